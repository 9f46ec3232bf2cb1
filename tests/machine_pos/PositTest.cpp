// The machine positions page: where it sits, its captions in both languages,
// the rules of its entry fields, the input lock, the enabling by hand
// operation and the questions of its buttons.
#include "PositUmgebung.h"
#include "common/WieReturn.h"

#include "core/Canvas.h"
#include "machine/ClassCncKavel.h"
#include "model/ClassWkz.h"

#include <QGroupBox>

using namespace MaschSeiteTest;
using namespace PositTest;

namespace {

class PositT : public PositBasis<MaschFixture> {
protected:
    void SetUp() override
    {
        PositBasis<MaschFixture>::SetUp();
        if (HasFatalFailure())
            return;
        auto& m = Masch();
        m.VerfahrWegMax = {800000, 600000, 100000};
        m.WkzKorHoehe = 30000;
        m.VorschStart[2] = 2000;
        m.VorschEil[2] = 50000;
        m.DatenAnzeigen();
        PositZeigen();
        ModDiverses::MaschGeandert = false;
    }

    void TearDown() override
    {
        ModDiverses::MaschGeandert = false;
        PositBasis<MaschFixture>::TearDown();
    }

    // Types `text` into the field and ends the entry with `ende`: 'w' the
    // focus goes elsewhere, 'r' Return, 'e' Escape.
    void Eingeben(QLineEdit* f, const QString& text, char ende = 'w')
    {
        f->setFocus();
        ASSERT_TRUE(f->hasFocus());
        f->setText(text);
        if (ende == 'r')
            Return(f);
        else if (ende == 'e')
            Escape(f);
        else
            f->clearFocus();
    }

    // The machine as the button questions want it: linked, homed, in hand
    // operation, with a driver object (nothing is sent by these tests).
    void KnoepfeFrei()
    {
        ModMaschine::CDrv = std::make_shared<ModClass::ClassCncKavel>();
        ModMaschine::DrvOk = true;
        ModMaschine::mRefOk = true;
        Seite().setIndexButFreigabe(1);
        ASSERT_TRUE(Seite().Freigabe());
    }

    // The buttons free, the three positions known, nothing changed yet.
    void KnoepfeFreiMitPositionen()
    {
        KnoepfeFrei();
        auto& m = Masch();
        m.WkzWechselPos = {1000, 2000};
        m.WkzKorPos = {3000, 4000, 5000};
        m.ParkPos = {6000, 7000};
        m.DatenAnzeigen();
        ModDiverses::MaschGeandert = false;
    }
};

TEST_F(PositT, SitztImPositionsTabMitAllenControls)
{
    Container_MaschPosit& p = Posit();
    EXPECT_EQ(p.parentWidget(), Seite().PageMasch->widget(2));
    EXPECT_EQ(p.geometry(), QRect(0, 0, 500, 450));
    EXPECT_FALSE(p.autoFillBackground());
    // Places in page coordinates, also inside nested group boxes.
    const auto lage = [&p](QWidget* w) { return QRect(w->mapTo(&p, QPoint(0, 0)), w->size()); };
    EXPECT_EQ(lage(p.GrpWkz(4)), QRect(5, 5, 240, 440));
    EXPECT_EQ(lage(p.GrpWkz(3)), QRect(10, 388, 230, 50));
    EXPECT_EQ(lage(p.TextKorVorsch()), QRect(64, 406, 50, 22));
    EXPECT_EQ(lage(p.TextKorPos(2)), QRect(170, 324, 60, 22));
    EXPECT_EQ(lage(p.CButWkzKorPosZ(1)), QRect(20, 349, 90, 20));
    EXPECT_EQ(lage(p.LabWkzAutMan()), QRect(88, 94, 100, 22));
    EXPECT_EQ(lage(p.TextWkzKorEinstHoehe()), QRect(123, 44, 60, 22));
    EXPECT_EQ(lage(p.TextWkzWechsPos(1)), QRect(420, 56, 60, 22));
    EXPECT_EQ(lage(p.CButParkPos(0)), QRect(270, 126, 90, 20));
    EXPECT_EQ(lage(p.TextParkPos(1)), QRect(420, 151, 60, 22));
    EXPECT_EQ(lage(p.TextWkzRueckzug()), QRect(321, 219, 60, 22));
    EXPECT_EQ(p.TextKorPos(2)->parentWidget(), p.GrpWkz(2));
    EXPECT_EQ(p.TextWkzRueckzug()->parentWidget(), p.GrpDat(0));
    // Members that do not exist.
    EXPECT_EQ(p.LabCap(0), nullptr);
    EXPECT_EQ(p.LabCap(15), nullptr);
    EXPECT_EQ(p.TextKorPos(3), nullptr);
    EXPECT_EQ(p.CButParkPos(-1), nullptr);
    // The placeholders are gone; the read-only mode field is grey, the
    // entry fields white.
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(p.LabTmp(n), nullptr);
    EXPECT_TRUE(p.findChildren<QLabel*>(Qt::FindChildrenRecursively).size() == 2 + 14);
    EXPECT_TRUE(p.LabWkzAutMan()->isReadOnly());
    EXPECT_EQ(p.LabWkzAutMan()->palette().color(QPalette::Base), QColor(224, 224, 224));
    EXPECT_EQ(p.TextKorPos(0)->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(p.TextKorPos(0)->font().family(), ModEingabe::FontNameText);
    EXPECT_EQ(ModContCls::ContMasPos, &p);
}

TEST_F(PositT, ZeigtDieMaschineInDenFeldern)
{
    auto& m = Masch();
    m.WkzWechselPos = {12340, 5000};
    m.WkzKorPos = {100000, 200000, 15500};
    m.ParkPos = {1000, 599990};
    m.WkzRueckzug = 2600;
    m.VorschKor = 7250;
    m.WkzKorHoehe = 25000;
    m.FktWkzKorSchalter = 2;
    m.DatenAnzeigen();
    Container_MaschPosit& p = Posit();
    EXPECT_EQ(p.TextWkzWechsPos(0)->text(), QStringLiteral("12.34"));
    EXPECT_EQ(p.TextWkzWechsPos(1)->text(), QStringLiteral("5.00"));
    EXPECT_EQ(p.TextKorPos(0)->text(), QStringLiteral("100.00"));
    EXPECT_EQ(p.TextKorPos(1)->text(), QStringLiteral("200.00"));
    EXPECT_EQ(p.TextKorPos(2)->text(), QStringLiteral("15.50"));
    EXPECT_EQ(p.TextParkPos(1)->text(), QStringLiteral("599.99"));
    EXPECT_EQ(p.TextWkzRueckzug()->text(), QStringLiteral("2.6"));
    EXPECT_EQ(p.TextKorVorsch()->text(), QStringLiteral("7.25"));
    EXPECT_EQ(p.TextWkzKorEinstHoehe()->text(), QStringLiteral("25.00"));
    EXPECT_EQ(p.LabWkzAutMan()->text(), QStringLiteral("MANUELL"));
    m.FktWkzKorSchalter = 1;
    SpracheSetzen(1);
    EXPECT_EQ(p.LabWkzAutMan()->text(), QStringLiteral("AUTOMATICLY")) << "a language switch shows the mode anew";
    m.FktWkzKorSchalter = 2;
    m.DatenAnzeigen();
    EXPECT_EQ(p.LabWkzAutMan()->text(), QStringLiteral("MANUALLY"));
}

TEST_F(PositT, BeschriftungInBeidenSprachen)
{
    Container_MaschPosit& p = Posit();
    struct Fall {
        int32_t spr;
        QString ueb, anf, wechs, vorsch, kor, rueck, cap1, cap2, cap3, cap4, cap5, cap6, dat1, xy, z, vorschub;
    };
    const Fall faelle[] = {
        {0, "Übernehmen", "Anfahren", "Werkzeug-Wechsel-Position X/Y", "Vorschub bei Korrektur-Fahrt",
         "Werkzeug-Korrektur", "Werkzeug Rückzug", "Die Wkz.-Korrektur erfolgt :", "Einstellungen bei [Eing./Ausg.]",
         "Fährt Z-Achse im Eilgang über den", "Wkz.-Längen-Sensor. Auf ausreichend", "Sicherheitsabstand achten !",
         "Einstell-Höhe", "Wkz-Korr. Einstellen", "Wkz-Korr.-Position X/Y", "Wkz-Korr. Eilgang Z", "mm/Sek."},
        {1, "Apply", "Move to", "Tool change position X/Y", "Feed rate for length measurement", "Tool compensation",
         "Tool safety distance", "Measuring Tool length :", "Values are in [Inp./Outp.]",
         "Move the Axis Z quickly to the", "Measuring Device.", "Ensure sufficient safety distance !",
         "Meas.Dev. Height", "Tool setting type", "Tool setting position X/Y", "Tool setting quickly Z", "mm/Sec."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.spr);
        // Twice: a second run leaves the same texts.
        SpracheSetzen(f.spr);
        SpracheSetzen(f.spr);
        for (const auto* k : {&p.ButWkzWechPos, &p.ButWkzKorPosXY, &p.ButWkzKorPosZ, &p.ButParkPos}) {
            EXPECT_EQ((*k)[0]->Caption(), f.ueb);
            EXPECT_EQ((*k)[1]->Caption(), f.anf);
            EXPECT_EQ((*k)[1]->Caption2(), QString());
        }
        EXPECT_EQ(p.GrpWkz(0)->title(), f.wechs);
        EXPECT_EQ(p.GrpWkz(3)->title(), f.vorsch);
        EXPECT_EQ(p.GrpWkz(4)->title(), f.kor);
        EXPECT_EQ(p.GrpDat(0)->title(), f.rueck);
        EXPECT_EQ(p.LabCap(1)->text(), f.cap1);
        EXPECT_EQ(p.LabCap(2)->text(), f.cap2);
        EXPECT_EQ(p.LabCap(3)->text(), f.cap3);
        EXPECT_EQ(p.LabCap(4)->text(), f.cap4);
        EXPECT_EQ(p.LabCap(5)->text(), f.cap5);
        EXPECT_EQ(p.LabCap(6)->text(), f.cap6);
        EXPECT_EQ(p.GrpDat(1)->title(), f.dat1);
        EXPECT_EQ(p.GrpWkz(1)->title(), f.xy);
        EXPECT_EQ(p.GrpWkz(2)->title(), f.z);
        EXPECT_EQ(p.LabCap(12)->text(), f.vorschub);
        // The same in both languages.
        EXPECT_EQ(p.GrpDat(2)->title(), QStringLiteral("Park-Position"));
        EXPECT_EQ(p.Lab(0)->text(), QStringLiteral("mm"));
        EXPECT_EQ(p.Lab(1)->text(), QStringLiteral("mm"));
        for (int n : {7, 10, 13})
            EXPECT_EQ(p.LabCap(n)->text(), QStringLiteral("X"));
        for (int n : {8, 11, 14})
            EXPECT_EQ(p.LabCap(n)->text(), QStringLiteral("Y"));
        EXPECT_EQ(p.LabCap(9)->text(), QStringLiteral("Z"));
    }
}

// ---- entry fields ----

struct FeldFall {
    const char* name;
    // 0..1 tool change X/Y, 2..4 sensor X/Y/Z, 5..6 park X/Y, 7 retract,
    // 8 measuring feed, 9 setting height
    int feld;
    int32_t vorher;
    const char* eingabe;
    char ende;
    int32_t nachher;
    const char* text;      // the field's text afterwards
    bool geaendert;        // the machine marked changed
};

class PositFelder : public PositT, public ::testing::WithParamInterface<FeldFall> {
protected:
    QLineEdit* Feld(int n)
    {
        Container_MaschPosit& p = Posit();
        if (n < 2)
            return p.TextWkzWechsPos(n);
        if (n < 5)
            return p.TextKorPos(n - 2);
        if (n < 7)
            return p.TextParkPos(n - 5);
        return n == 7 ? p.TextWkzRueckzug() : n == 8 ? p.TextKorVorsch() : p.TextWkzKorEinstHoehe();
    }
    int32_t& Wert(int n)
    {
        auto& m = Masch();
        if (n < 2)
            return m.WkzWechselPos[size_t(n)];
        if (n < 5)
            return m.WkzKorPos[size_t(n - 2)];
        if (n < 7)
            return m.ParkPos[size_t(n - 5)];
        return n == 7 ? m.WkzRueckzug : n == 8 ? m.VorschKor : m.WkzKorHoehe;
    }
};

TEST_P(PositFelder, EingabeWirdBegrenztGespeichertUndGezeigt)
{
    const FeldFall& f = GetParam();
    Wert(f.feld) = f.vorher;
    Masch().DatenAnzeigen();
    ModDiverses::MaschGeandert = false;
    QLineEdit* feld = Feld(f.feld);
    Eingeben(feld, QString::fromUtf8(f.eingabe), f.ende);
    EXPECT_EQ(Wert(f.feld), f.nachher);
    EXPECT_EQ(feld->text(), QString::fromUtf8(f.text));
    EXPECT_EQ(bool(ModDiverses::MaschGeandert), f.geaendert);
    EXPECT_FALSE(ModDiverses::KeyFokus);
}

// X travel 800 mm, Y 600 mm, Z 100 mm, setting height 30 mm (Z cap 50 mm);
// Z start feed 2 mm/s, Z rapid feed 50 mm/s.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, PositFelder,
    ::testing::Values(
        FeldFall{"UeberDemWeg", 0, 100000, "900", 'w', 800000, "800.00", true},
        FeldFall{"Relativ", 0, 100000, "+50", 'w', 150000, "150.00", true},
        FeldFall{"RelativUnterNull", 0, 100000, "-150", 'w', 0, ".00", true},
        FeldFall{"YMitDemYWeg", 1, 100000, "650", 'w', 600000, "600.00", true},
        FeldFall{"ParkY", 6, 100000, "700.5", 'w', 600000, "600.00", true},
        FeldFall{"ParkXBruchteil", 5, 0, "12.3456", 'w', 12345, "12.345", true},
        FeldFall{"Unveraendert", 2, 100000, "100", 'w', 100000, "100.00", false},
        FeldFall{"UnveraendertMitReturn", 2, 100000, "100", 'r', 100000, "100.00", false},
        FeldFall{"UnveraendertMitEscape", 5, 100000, "100", 'e', 100000, "100.00", false},
        FeldFall{"EscapeSpeichert", 3, 100000, "120", 'e', 120000, "120.00", true},
        FeldFall{"GrenzeWiederGespeichert", 0, 800000, "900", 'w', 800000, "800.00", true},
        FeldFall{"LeerBehaeltDenWert", 6, 100000, "", 'w', 100000, "100.00", false},
        FeldFall{"KeineZahlBehaeltDenWert", 6, 100000, "abc", 'w', 100000, "100.00", false},
        FeldFall{"AusserhalbDes32BitBereichs", 0, 100000, "9999999", 'r', 100000, "100.00", false},
        FeldFall{"ZUeberDerGrenze", 4, 10000, "60", 'w', 50000, "50.00", true},
        FeldFall{"ZNichtUnterNull", 4, 10000, "-200", 'w', 0, ".00", true},
        FeldFall{"ZInnerhalb", 4, 10000, "+5.5", 'r', 15500, "15.50", true},
        FeldFall{"RueckzugMindestens1mm", 7, 2000, "0.5", 'w', 1000, "1", true},
        FeldFall{"RueckzugRelativ", 7, 2000, "+3", 'w', 5000, "5", true},
        FeldFall{"RueckzugRelativUnter1mm", 7, 2000, "-10", 'w', 1000, "1", true},
        FeldFall{"RueckzugGanzeMm", 7, 2000, "1.5", 'w', 1500, "1.5", true},
        FeldFall{"RueckzugGrenzeWiederGespeichert", 7, 1000, "0.2", 'w', 1000, "1", true},
        FeldFall{"RueckzugAusserhalb", 7, 2000, "-9999999", 'r', 2000, "2", false},
        FeldFall{"RueckzugUnveraendertMitReturn", 7, 2000, "2", 'r', 2000, "2", false},
        FeldFall{"VorschubUnten", 8, 10000, "1", 'w', 2000, "2.00", true},
        FeldFall{"VorschubOben", 8, 10000, "40", 'w', 25000, "25.00", true},
        FeldFall{"VorschubRelativ", 8, 10000, "+5", 'w', 15000, "15.00", true},
        FeldFall{"VorschubUnveraendertEscape", 8, 10000, "10", 'e', 10000, "10.00", false},
        FeldFall{"VorschubAusserhalb", 8, 10000, "9999999", 'w', 10000, "10.00", false},
        // The sensor height may lie below the reference, as far down as the
        // range table lets it, and no higher than the travel of Z, as the
        // file reader holds it.
        FeldFall{"HoeheRelativNegativ", 9, 10000, "-15", 'w', -5000, "-5.00", true},
        FeldFall{"HoeheUnterDerGrenze", 9, 10000, "-2500", 'w', -2000000, "-2000.00", true},
        FeldFall{"HoeheUeberDemZWeg", 9, 10000, "150", 'w', 100000, "100.00", true},
        FeldFall{"HoeheNull", 9, 10000, "0", 'w', 0, ".00", true},
        FeldFall{"HoeheAusserhalb", 9, 10000, "-9999999", 'w', 10000, "10.00", false}),
    [](const ::testing::TestParamInfo<FeldFall>& i) { return std::string(i.param.name); });

TEST_F(PositT, ZGrenzeUnterNullSpeichertNull)
{
    // Setting height above the Z travel less 20 mm: the cap lies above the
    // top, so every changed Z entry leaves Z at the top.
    auto& m = Masch();
    m.WkzKorHoehe = 90000;
    m.WkzKorPos[2] = 5000;
    m.DatenAnzeigen();
    for (const char* e : {"3", "0", "-1", "+70"}) {
        m.WkzKorPos[2] = 5000;
        Eingeben(Posit().TextKorPos(2), QString::fromUtf8(e));
        EXPECT_EQ(m.WkzKorPos[2], 0) << e;
    }
    // A cap computed in 64 bit: travel at its largest, setting height at the
    // most negative value does not wrap.
    m.VerfahrWegMax[2] = 2'000'000;
    m.WkzKorHoehe = std::numeric_limits<int32_t>::min() + 1;
    Eingeben(Posit().TextKorPos(2), QStringLiteral("1900"));
    EXPECT_EQ(m.WkzKorPos[2], 1'900'000);
    // A sensor 50 mm below the reference of a Z of 100 mm: the cap lies
    // beyond the end of the travel, and Z stays within it.
    m.VerfahrWegMax[2] = 100000;
    m.WkzKorHoehe = -50000;
    Eingeben(Posit().TextKorPos(2), QStringLiteral("120"));
    EXPECT_EQ(m.WkzKorPos[2], 100000);
}

TEST_F(PositT, VorschubGrenzen)
{
    auto& m = Masch();
    struct Fall {
        int32_t start, eil;
        const char* eingabe;
        int32_t nachher;
    };
    // The high bound is half the rapid feed, truncated; the low bound wins.
    for (const Fall& f : {Fall{2000, 25001, "40", 12500}, Fall{30000, 50000, "20", 30000},
                          Fall{30000, 50000, "40", 25000}, Fall{30000, 50000, "0", 30000}}) {
        m.VorschStart[2] = f.start;
        m.VorschEil[2] = f.eil;
        m.VorschKor = 10000;
        Eingeben(Posit().TextKorVorsch(), QString::fromUtf8(f.eingabe));
        EXPECT_EQ(m.VorschKor, f.nachher) << f.start << " " << f.eil << " " << f.eingabe;
    }
}

TEST_F(PositT, NeueEinstellHoeheVerwirftDieWerkzeugKorrekturen)
{
    auto& w = ModContCls::ClsWkz;
    ASSERT_TRUE(w[1] && w[2]);
    auto& m = Masch();
    m.WkzKorHoehe = 10000;
    m.DatenAnzeigen();
    w[1]->SetKorrektur(1500);
    w[2]->SetKorrektur(-700);
    // Unchanged: the corrections stay.
    Eingeben(Posit().TextWkzKorEinstHoehe(), QStringLiteral("10"));
    EXPECT_EQ(w[1]->Korrektur(), 1500);
    EXPECT_EQ(w[2]->Korrektur(), -700);
    // Out of range: nothing changes.
    Eingeben(Posit().TextWkzKorEinstHoehe(), QStringLiteral("+9999999"));
    EXPECT_EQ(m.WkzKorHoehe, 10000);
    EXPECT_EQ(w[1]->Korrektur(), 1500);
    // Changed: stored, and every correction is gone.
    Eingeben(Posit().TextWkzKorEinstHoehe(), QStringLiteral("12"), 'r');
    EXPECT_EQ(m.WkzKorHoehe, 12000);
    EXPECT_EQ(Posit().TextWkzKorEinstHoehe()->text(), QStringLiteral("12.00"));
    EXPECT_EQ(w[1]->Korrektur(), 0);
    EXPECT_EQ(w[2]->Korrektur(), 0);
    EXPECT_TRUE(ModDiverses::MaschGeandert);
}

TEST_F(PositT, VorzeichenBeginntEineRelativeEingabe)
{
    auto& m = Masch();
    m.ParkPos[0] = 100000;
    m.WkzRueckzug = 4000;
    m.DatenAnzeigen();
    Container_MaschPosit& p = Posit();
    // Typed as the user types, with the lock open.
    RiegelAuf();
    struct Fall {
        QLineEdit* feld;
        QString zeichen;
        int32_t* wert;
        int32_t nachher;
    };
    for (const Fall& f : {Fall{p.TextParkPos(0), QStringLiteral("-"), &m.ParkPos[0], 98000},
                          Fall{p.TextWkzRueckzug(), QStringLiteral("+"), &m.WkzRueckzug, 6000}}) {
        f.feld->setFocus();
        f.feld->selectAll();
        Taste(f.feld, Qt::Key_5, QStringLiteral("5"));
        Taste(f.feld, f.zeichen == u'+' ? Qt::Key_Plus : Qt::Key_Minus, f.zeichen);
        Taste(f.feld, Qt::Key_2, QStringLiteral("2"));
        EXPECT_EQ(f.feld->text(), f.zeichen + u'2') << "the sign replaced the 5";
        Return(f.feld);
        EXPECT_EQ(*f.wert, f.nachher);
        EXPECT_FALSE(f.feld->hasFocus());
    }
}

TEST_F(PositT, VorschubReturnBehaeltDenFokusEscapeNicht)
{
    auto& m = Masch();
    m.VorschKor = 10000;
    m.DatenAnzeigen();
    QLineEdit* f = Posit().TextKorVorsch();
    f->setFocus();
    f->setText(QStringLiteral("12"));
    Return(f);
    EXPECT_EQ(m.VorschKor, 12000);
    EXPECT_TRUE(f->hasFocus()) << "Return keeps the entry going";
    EXPECT_EQ(f->text(), QStringLiteral("12.00"));
    f->setText(QStringLiteral("14"));
    Escape(f);
    EXPECT_EQ(m.VorschKor, 14000);
    EXPECT_FALSE(f->hasFocus());
    // An unchanged entry shows the stored value again, also with Escape.
    f->setFocus();
    f->setText(QStringLiteral("14"));
    Escape(f);
    EXPECT_EQ(f->text(), QStringLiteral("14.00"));
}

TEST_F(PositT, ModusFeldNimmtNurZeichenUndEscape)
{
    Container_MaschPosit& p = Posit();
    QLineEdit* f = p.LabWkzAutMan();
    f->setFocus();
    ASSERT_TRUE(f->hasFocus());
    EXPECT_FALSE(ModDiverses::KeyFokus) << "the mode field leaves the entry flag alone";
    EXPECT_EQ(f->palette().color(QPalette::Base), ModDiverses::ColWhite) << "its focus colour without the lock";
    Taste(f, Qt::Key_Minus, QStringLiteral("-"));
    EXPECT_EQ(f->text(), QStringLiteral("-"));
    Return(f);
    EXPECT_EQ(f->text(), QStringLiteral("-")) << "Return does nothing";
    EXPECT_TRUE(f->hasFocus());
    Escape(f);
    EXPECT_EQ(f->text(), QStringLiteral("AUTOMATISCH"));
    EXPECT_TRUE(f->hasFocus()) << "Escape shows the mode again and keeps the focus";
    f->clearFocus();
    EXPECT_FALSE(ModDiverses::MaschGeandert);
}

TEST_F(PositT, KeinKontextMenue)
{
    Container_MaschPosit& p = Posit();
    for (QLineEdit* f : {p.TextKorPos(0), p.TextWkzRueckzug(), p.TextKorVorsch(), p.TextWkzKorEinstHoehe()}) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), f->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(f, &e);
        EXPECT_TRUE(e.isAccepted()) << "taken by the page";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

TEST_F(PositT, RiegelWirktAmZeigerUndAnDerFokusFarbe)
{
    Container_MaschPosit& p = Posit();
    Container_Maschine& s = Seite();
    ASSERT_FALSE(s.RiegelOffen());
    QLineEdit* f = p.TextWkzWechsPos(0);
    // Closed: the pointer over the field disables it and makes the lock
    // blink; leaving enables it again.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f, &enter);
    EXPECT_FALSE(f->isEnabled());
    EXPECT_TRUE(s.BlinkLaeuft());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(f, &leave);
    EXPECT_TRUE(f->isEnabled());
    // The focus gives no focus colour and no entry flag, but an entry made
    // all the same is stored.
    f->setFocus();
    EXPECT_FALSE(ModDiverses::KeyFokus);
    EXPECT_EQ(f->palette().color(QPalette::Base), QColor(255, 255, 255));
    f->setText(QStringLiteral("33"));
    Return(f);
    EXPECT_EQ(Masch().WkzWechselPos[0], 33000);

    // Open: the pointer leaves it enabled; the focus sets the flag and the
    // focus colour, which stays.
    s.TimerRiegel->stop();
    RiegelAuf();
    QApplication::sendEvent(f, &enter);
    EXPECT_TRUE(f->isEnabled());
    f->setFocus();
    EXPECT_TRUE(ModDiverses::KeyFokus);
    EXPECT_EQ(f->palette().color(QPalette::Base), ModDiverses::ColWhite);
    f->clearFocus();
    EXPECT_FALSE(ModDiverses::KeyFokus);
    EXPECT_EQ(f->palette().color(QPalette::Base), ModDiverses::ColWhite);
}

TEST_F(PositT, HandbetriebSchaltetKnoepfeUndSensorFelder)
{
    Container_MaschPosit& p = Posit();
    Container_Maschine& s = Seite();
    const auto knoepfe = [&p] {
        std::vector<bool> v;
        for (const auto* k : {&p.ButWkzWechPos, &p.ButWkzKorPosXY, &p.ButWkzKorPosZ, &p.ButParkPos})
            for (const auto& b : *k)
                v.push_back(b->Enabled() && b->canvas()->isEnabled());
        return v;
    };
    const std::vector<bool> alle(8, true), keine(8, false);
    // After the opening: hand operation off.
    EXPECT_EQ(knoepfe(), keine);
    struct Fall {
        bool ref;
        int32_t hand;
        bool knoepfeAn;
    };
    for (const Fall& f : {Fall{false, 1, false}, Fall{true, 1, true}, Fall{true, 0, false}}) {
        SCOPED_TRACE(testing::Message() << f.ref << f.hand);
        ModMaschine::DrvOk = f.ref;
        ModMaschine::mRefOk = f.ref;
        s.setIndexButFreigabe(f.hand);
        EXPECT_EQ(knoepfe(), f.knoepfeAn ? alle : keine);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(p.TextKorPos(i)->isEnabled(), f.hand == 0);
        EXPECT_EQ(p.GrpDat(0)->isEnabled(), f.hand == 0);
        EXPECT_EQ(p.TextWkzRueckzug()->isEnabled(), f.hand == 0);
        // The other fields are left alone.
        for (QWidget* w : {static_cast<QWidget*>(p.TextWkzWechsPos(0)), static_cast<QWidget*>(p.TextParkPos(1)),
                           static_cast<QWidget*>(p.TextKorVorsch()), static_cast<QWidget*>(p.LabWkzAutMan()),
                           static_cast<QWidget*>(p.TextWkzKorEinstHoehe())})
            EXPECT_TRUE(w->isEnabled());
    }
    // In hand operation the pointer leaving a sensor field keeps it locked.
    s.setIndexButFreigabe(1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(p.TextKorPos(1), &leave);
    EXPECT_FALSE(p.TextKorPos(1)->isEnabled());
    ModMaschine::DrvOk = false;
    ModMaschine::mRefOk = false;
}

TEST_F(PositT, FragenUndNeinAendertNichts)
{
    KnoepfeFreiMitPositionen();
    Container_MaschPosit& p = Posit();
    auto& m = Masch();
    ModMaschine::M_Pos = {11000, 12000, 13000};
    struct Fall {
        int32_t spr;
        Canvas* c;
        QString frage, titel;
    };
    const Fall faelle[] = {
        {0, p.CButWkzWechPos(0), "Werkzeug-Wechsel-Position XY Übernehmen ?", "Position ÜBERNEHMEN"},
        {0, p.CButWkzKorPosXY(0), "Werkzeug-Korrektur-Position XY Übernehmen ?", "Position ÜBERNEHMEN"},
        {0, p.CButWkzKorPosZ(0), "Werkzeug-Korrektur-Position Z Übernehmen ?", "Position ÜBERNEHMEN"},
        {0, p.CButParkPos(0), "Park-Position XY Übernehmen ?", "Position ÜBERNEHMEN"},
        {0, p.CButWkzWechPos(1), "Werkzeug-Wechsel-Position XY Anfahren ?", "Position ANFAHREN"},
        {0, p.CButWkzKorPosXY(1), "Werkzeug-Korrektur-Position XY Anfahren XY ?", "Position ANFAHREN"},
        {0, p.CButWkzKorPosZ(1), "Werkzeug-Korrektur-Position Z Anfahren Z ?", "Position ANFAHREN"},
        {0, p.CButParkPos(1), "Park-Position XY Anfahren ?", "Position ANFAHREN"},
        {1, p.CButWkzWechPos(0), "Tool change position XY Apply ?", "Position APPLY"},
        {1, p.CButWkzKorPosXY(0), "Tool correction position XY Apply ?", "Position APPLY"},
        {1, p.CButWkzKorPosZ(0), "Werkzeug-Korrektur-Position Z Apply ?", "Position APPLY"},
        {1, p.CButParkPos(0), "Park position XY Apply ?", "Position APPLY"},
        {1, p.CButWkzWechPos(1), "Move to Tool change position XY ?", "MOVE TO ..."},
        {1, p.CButWkzKorPosXY(1), "Move to Tool correction position XY ?", "MOVE TO ..."},
        {1, p.CButWkzKorPosZ(1), "Move to Tool correction position Z ?", "MOVE TO ..."},
        {1, p.CButParkPos(1), "Move to Park position XY ?", "MOVE TO ..."},
    };
    mJa = false;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.frage.toStdString());
        if (ModContCls::Cfg.Spr != f.spr)
            SpracheSetzen(f.spr);
        mMeldungen.clear();
        mTitel.clear();
        // Pressed on the button, released outside it: it acts all the same.
        Maus(f.c, QEvent::MouseButtonPress);
        Maus(f.c, QEvent::MouseButtonRelease, QPoint(300, 300));
        EXPECT_EQ(mMeldungen, QStringList{f.frage});
        EXPECT_EQ(mTitel, QStringList{f.titel});
    }
    EXPECT_EQ(m.WkzWechselPos, (ModClass::XYArray{1000, 2000}));
    EXPECT_EQ(m.WkzKorPos, (ModClass::AchsArray{3000, 4000, 5000}));
    EXPECT_EQ(m.ParkPos, (ModClass::XYArray{6000, 7000}));
    EXPECT_FALSE(ModDiverses::MaschGeandert);
}

// Taking a position over writes over the one taught before: Return at its
// question, a key pressed without reading, keeps that one.
TEST_F(PositT, ReturnBeimUebernehmenBehaeltDieGelehrtePosition)
{
    KnoepfeFreiMitPositionen();
    Container_MaschPosit& p = Posit();
    auto& m = Masch();
    ModMaschine::M_Pos = {11000, 12000, 13000};
    QStringList texte;
    ModDiverses::MsgAntwort = TestHilfe::WieReturn(&texte);
    for (Canvas* c : {p.CButWkzWechPos(0), p.CButWkzKorPosXY(0), p.CButWkzKorPosZ(0), p.CButParkPos(0)})
        Klick(c);
    EXPECT_EQ(texte, (QStringList{QStringLiteral("Werkzeug-Wechsel-Position XY Übernehmen ? → Nein"),
                                  QStringLiteral("Werkzeug-Korrektur-Position XY Übernehmen ? → Nein"),
                                  QStringLiteral("Werkzeug-Korrektur-Position Z Übernehmen ? → Nein"),
                                  QStringLiteral("Park-Position XY Übernehmen ? → Nein")}));
    EXPECT_EQ(m.WkzWechselPos, (ModClass::XYArray{1000, 2000}));
    EXPECT_EQ(m.WkzKorPos, (ModClass::AchsArray{3000, 4000, 5000}));
    EXPECT_EQ(m.ParkPos, (ModClass::XYArray{6000, 7000}));
    EXPECT_FALSE(ModDiverses::MaschGeandert);
}

TEST_F(PositT, UebernehmenSpeichertDieGemeldetePosition)
{
    KnoepfeFreiMitPositionen();
    Container_MaschPosit& p = Posit();
    auto& m = Masch();
    // The board reports while the question is open: the position of the
    // answer counts.
    ModMaschine::M_Pos = {1, 2, 3};
    mBeiMeldung = [](QMessageBox&) { ModMaschine::M_Pos = {-1500, 700000, 42000}; };
    Klick(p.CButParkPos(0));
    // The park position as reported, below 0 and beyond the travel: held
    // within the travel, as every position the machine moves to.
    EXPECT_EQ(m.ParkPos, (ModClass::XYArray{0, 600000}));
    EXPECT_EQ(p.TextParkPos(0)->text(), QStringLiteral(".00"));
    EXPECT_EQ(p.TextParkPos(1)->text(), QStringLiteral("600.00"));
    EXPECT_TRUE(ModDiverses::MaschGeandert);
    // Sensor X/Y leaves Z; the display holds X/Y within the travel.
    Klick(p.CButWkzKorPosXY(0));
    EXPECT_EQ(m.WkzKorPos, (ModClass::AchsArray{0, 600000, 5000}));
    Klick(p.CButWkzKorPosZ(0));
    EXPECT_EQ(m.WkzKorPos, (ModClass::AchsArray{0, 600000, 42000}));
    EXPECT_EQ(p.TextKorPos(2)->text(), QStringLiteral("42.00"));
    ModMaschine::M_Pos = {1, 2, 3};
    Klick(p.CButWkzWechPos(0));
    EXPECT_EQ(m.WkzWechselPos, (ModClass::XYArray{0, 600000}));
    EXPECT_EQ(mMeldungen.size(), 4);
}

TEST_F(PositT, KnoepfeTunNichtsOhneVerbindungReferenzOderHandbetrieb)
{
    Container_MaschPosit& p = Posit();
    auto& m = Masch();
    m.ParkPos = {6000, 7000};
    ModMaschine::M_Pos = {11000, 12000, 13000};
    struct Fall {
        const char* name;
        std::function<void()> stoeren;
    };
    const Fall faelle[] = {
        {"ohne Verbindung", [] { ModMaschine::DrvOk = false; }},
        {"ohne Referenz", [] { ModMaschine::mRefOk = false; }},
        {"ohne Handbetrieb", [] { ModMaschine::H_HandFreigabe = false; }},
        {"ohne Treiber", [] { ModMaschine::CDrv.reset(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        KnoepfeFrei();
        mMeldungen.clear();
        // The button is still enabled; the state changed since.
        f.stoeren();
        for (Canvas* c : {p.CButParkPos(0), p.CButParkPos(1)})
            c->MouseUp(5, 5);
        EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
        EXPECT_EQ(m.ParkPos, (ModClass::XYArray{6000, 7000}));
    }
    // The link lost while the question was open: nothing is taken over.
    KnoepfeFrei();
    mBeiMeldung = [](QMessageBox&) { ModMaschine::DrvOk = false; };
    Klick(p.CButParkPos(0));
    EXPECT_EQ(mMeldungen.size(), 1);
    EXPECT_EQ(m.ParkPos, (ModClass::XYArray{6000, 7000}));
    ModMaschine::DrvOk = false;
    ModMaschine::mRefOk = false;
}

}
