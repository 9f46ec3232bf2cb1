// The typed length correction, and what the measuring buttons do before any
// board is involved (the board runs are in WerkzSimTest).
#include "WerkzUmgebung.h"

#include "core/HilfeDrop.h"
#include "machine/ClassMaschine.h"
#include "pages/machine/Container_MaschEA.h"

#include <QTableWidget>

using namespace WerkzTest;

namespace {

class WerkzKor : public WerkzFixture {
protected:
    // "Eingabe", the text typed, Return.
    void Tippen(const QString& text)
    {
        Container_Werkz& s = Seite();
        Klick(s.CButWkzKorEingabe);
        ASSERT_FALSE(s.TextWkzKor->isReadOnly());
        ASSERT_TRUE(s.TextWkzKor->hasFocus());
        s.TextWkzKor->setText(text);
        Taste(s.TextWkzKor, Qt::Key_Return, QStringLiteral("\r"));
    }
    ModClass::ClassWkz& Wkz() { return *ModContCls::ClsWkz[4]; }
};

TEST_F(WerkzKor, GetippteKorrekturPlusMaschinenZ)
{
    struct Fall {
        int32_t z, vorher;
        const char* text;
        int32_t erwartet;
    };
    for (const Fall& f : {Fall{12500, 0, "3", 15500}, Fall{0, 20000, "+1", 21000}, Fall{0, 20000, "-30", 0},
                          Fall{5000, 20000, "+1", 26000}, Fall{0, 0, "7,25", 7250}}) {
        Seite().WkzAuswahl(4);
        Wkz().SetKorrektur(f.vorher);
        ModDiverses::WkzKorGeandert = false;
        ModMaschine::M_Pos[2] = f.z;
        Tippen(QString::fromUtf8(f.text));
        EXPECT_EQ(Wkz().Korrektur(), f.erwartet) << f.text;
        EXPECT_EQ(Seite().TextWkzKor->text(), ModEingabe::Fmt2(f.erwartet)) << f.text;
        EXPECT_TRUE(Seite().TextWkzKor->isReadOnly());
        EXPECT_FALSE(ModDiverses::WkzKorGeandert) << "the correction file is written at once";
    }
    const QStringList datei = TestHilfe::DateiZeilen(Dat("Wkz_Kor_1.dat"));
    EXPECT_TRUE(datei.contains(QStringLiteral("W4_Kor:7250"))) << datei.join(u'|').toStdString();
}

TEST_F(WerkzKor, GleicherWertUndUeberlaufAendernNichts)
{
    Seite().WkzAuswahl(4);
    struct Fall {
        int32_t z, vorher;
        const char* text;
    };
    // A text without a number would otherwise store the machine Z on top.
    for (const Fall& f : {Fall{5000, 20000, "15"}, Fall{2000000000, 2000000000, "+1000"},
                          Fall{0, 0, "99999999999"}, Fall{5000, 20000, "abc"}, Fall{5000, 20000, "+"}}) {
        Wkz().SetKorrektur(f.vorher);
        ModDiverses::WkzKorGeandert = false;
        ModMaschine::M_Pos[2] = f.z;
        Tippen(QString::fromUtf8(f.text));
        EXPECT_EQ(Wkz().Korrektur(), f.vorher) << f.text;
        EXPECT_FALSE(ModDiverses::WkzKorGeandert) << f.text;
    }
    // The equal value shows the stored correction again.
    Wkz().SetKorrektur(20000);
    ModMaschine::M_Pos[2] = 5000;
    Tippen(QStringLiteral("15.0"));
    EXPECT_EQ(Seite().TextWkzKor->text(), QStringLiteral("20.00"));
}

TEST_F(WerkzKor, OhneEingabeSpeichertEinFokusverlustNichts)
{
    Container_Werkz& s = Seite();
    s.WkzAuswahl(4);
    Wkz().SetKorrektur(10000);
    ModMaschine::M_Pos[2] = 3000;
    s.TextWkzKor->setFocus();
    s.TextWkzKor_FocusReceived();
    s.TextWkzKor_FocusLost();
    EXPECT_EQ(Wkz().Korrektur(), 10000);
    EXPECT_TRUE(s.TextWkzKor->isReadOnly());
}

TEST_F(WerkzKor, VorzeichenBeginntEineRelativeEingabeUndEscapeZeigtNeu)
{
    Container_Werkz& s = Seite();
    s.WkzAuswahl(4);
    Wkz().SetKorrektur(10000);
    Klick(s.CButWkzKorEingabe);
    s.TextWkzKor->setText(QStringLiteral("12.34"));
    Taste(s.TextWkzKor, Qt::Key_Plus, QStringLiteral("+"));
    EXPECT_EQ(s.TextWkzKor->text(), QStringLiteral("+"));
    EXPECT_EQ(s.TextWkzKor->cursorPosition(), 1);
    // Escape commits "+" (no amount, nothing changes) and shows the tool again.
    Taste(s.TextWkzKor, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(Wkz().Korrektur(), 10000);
    EXPECT_EQ(s.TextWkzKor->text(), QStringLiteral("10.00"));
}

TEST_F(WerkzKor, AutomatischOhneVerbindungUndMitNein)
{
    Container_Werkz& s = Seite();
    s.WkzAuswahl(4);
    Wkz().SetKorrektur(10000);
    // No link: no question, no message.
    ModMaschine::DrvOk = false;
    s.CButWkzKorMachen_MouseUp();
    EXPECT_TRUE(mMeldungen.isEmpty());
    // A link, but the machine not homed, or homed without a length sensor:
    // no question either.
    ModMaschine::DrvOk = true;
    s.CButWkzKorMachen_MouseUp();
    EXPECT_TRUE(mMeldungen.isEmpty());
    ModMaschine::mRefOk = true;
    ModContCls::CMas->FktWkzKorSchalter = 2;
    s.CButWkzKorMachen_MouseUp();
    EXPECT_TRUE(mMeldungen.isEmpty());
    // Homed with a sensor, no changer, "No": no change, no message after the
    // question.
    ModContCls::CMas->FktWkzKorSchalter = 0;
    mJa = false;
    s.CButWkzKorMachen_MouseUp();
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_EQ(mMeldungen[0], QStringLiteral("Werkzeug-Korrektur Ausführen ?"));
    EXPECT_EQ(Wkz().Korrektur(), 10000);
    ModMaschine::DrvOk = false;
    ModMaschine::mRefOk = false;
}

// The sensor input chosen on the input/output page reaches the tool page's
// measuring button with the machine display, while the same tool stays shown.
TEST_F(WerkzKor, MessknopfFolgtDemSensorDerMaschine)
{
    Container_Werkz& s = Seite();
    // Linked and homed (nothing is sent to a board here).
    ModMaschine::DrvOk = true;
    ModMaschine::mRefOk = true;
    ModContCls::CMas->FktWkzKorSchalter = 0;
    s.WkzAuswahl(4);
    ASSERT_TRUE(s.ButWkzKorMachen->Enabled());
    Container_MaschEA* ea = ModContCls::ContMasEA;
    ASSERT_NE(ea, nullptr);
    ea->setGrpEna(true);
    QTableWidget* t = ea->ListEing();
    const QRect sensor = t->visualItemRect(t->item(6, 2));
    struct Fall {
        int32_t wahl;
        bool ena;
    };
    for (const Fall f : {Fall{2, false}, Fall{1, true}, Fall{2, false}, Fall{0, true}}) {
        WaehleTag(f.wahl);
        ea->ListEing_MouseUp(sensor.center().x(), sensor.center().y());
        ASSERT_EQ(ModContCls::CMas->FktWkzKorSchalter, f.wahl);
        EXPECT_EQ(s.ButWkzKorMachen->Enabled(), f.ena) << "sensor function " << f.wahl;
    }
    // Not homed: disabled whatever the sensor.
    ModMaschine::mRefOk = false;
    ModContCls::CMas->DatenAnzeigen();
    EXPECT_FALSE(s.ButWkzKorMachen->Enabled());
    ModMaschine::DrvOk = false;
}

TEST_F(WerkzKor, HilfeAufFeldUndMessknoepfen)
{
    Container_Werkz& s = Seite();
    for (QWidget* w : {static_cast<QWidget*>(s.TextWkzKor), static_cast<QWidget*>(s.CButWkzKorEingabe),
                       static_cast<QWidget*>(s.CButWkzKorMachen)})
        EXPECT_EQ(ModDiverses::HilfeCode(w), std::optional<ModDiverses::enHlp>(32));
    EXPECT_FALSE(ModDiverses::HilfeCode(s.CButReferenz).has_value());
}

TEST_F(WerkzKor, ReferenzknopfFolgtDemVerbindungstest)
{
    Container_Werkz& s = Seite();
    ModMaschine::Seite.ReferenzButEnable(true);
    EXPECT_TRUE(s.ButReferenz->Enabled());
    ModMaschine::Seite.ReferenzButEnable(false);
    EXPECT_FALSE(s.ButReferenz->Enabled());
    // Homing without a link fails with its message.
    ModMaschine::DrvOk = false;
    s.CButReferenz_MouseUp();
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_EQ(mMeldungen[0], QStringLiteral("Referenzfahrt fehlgeschlagen !"));
}

// ---- the magazine's choice ----

class WerkzMagazin : public WerkzFixture {
protected:
    void SetUp() override
    {
        WerkzFixture::SetUp();
        auto ww = ModContCls::CWW;
        ww->Typ = 1;
        ww->AnzStationen = 3;
        ww->Station.assign(4, nullptr);
        for (auto& st : ww->Station)
            st = std::make_shared<ModClass::ClassWwWkz>(0);
    }
    void Station(int s, int32_t n)
    {
        auto& st = *ModContCls::CWW->Station[size_t(s)];
        st.WkzNr = n;
        st.WkzTyp = ModContCls::ClsWkz[size_t(n)]->WkzTyp();
        st.Radius = ModContCls::ClsWkz[size_t(n)]->Radius;
    }
};

TEST_F(WerkzMagazin, AuswahlZeigtSpindelStationUndAlle)
{
    auto ww = ModContCls::CWW;
    const QString alle = QStringLiteral("Alle Wkz. im Magazin");
    struct Fall {
        int32_t imMotor, station; // station selected on the magazine page (-1 none)
        QStringList eintraege;
    };
    Station(1, 3);
    Station(2, 5);
    for (const Fall& f :
         {Fall{0, -1, {alle}},
          Fall{3, 1, {QStringLiteral("Werkzeug im Motor : ") + ModContCls::ClsWkz[3]->Name(), alle}},
          Fall{3, 2,
               {QStringLiteral("Werkzeug im Motor : ") + ModContCls::ClsWkz[3]->Name(),
                QStringLiteral("Ausgewählte Station : ") + ModContCls::ClsWkz[5]->Name(), alle}}}) {
        mPopups.clear();
        ww->WkzImMotor = f.imMotor;
        ww->StatAuswahl = f.station;
        EXPECT_TRUE(Seite().WW_WkzKor()) << "a popup closed without a choice";
        ASSERT_EQ(mPopups.size(), 1u);
        EXPECT_EQ(Eintraege(mPopups[0]), f.eintraege);
    }
    EXPECT_TRUE(mMeldungen.isEmpty());
    EXPECT_TRUE(Seite().ListWkz->isEnabled());
}

TEST_F(WerkzMagazin, FehlschlagMeldetUndGibtDieListenFrei)
{
    Station(1, 3);
    ModContCls::CWW->StatAuswahl = 1;
    std::vector<bool> listen;
    Kavel::Seiten::Hooks.WerkzZiel.WkzMagListenEnable = [&](bool an) {
        listen.push_back(an);
        EXPECT_EQ(Seite().ListWkz->isEnabled(), an);
    };
    // The link flag is up on a homed machine but no board answers: the fetch
    // fails.
    ModMaschine::DrvOk = true;
    ModMaschine::mRefOk = true;
    WaehleTag(3);
    Seite().CButWkzKorMachen_MouseUp();
    ModMaschine::DrvOk = false;
    ModMaschine::mRefOk = false;
    EXPECT_EQ(listen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Seite().ListWkz->isEnabled());
    ASSERT_FALSE(mMeldungen.isEmpty());
    EXPECT_EQ(mMeldungen.last(), QStringLiteral("Probleme bei Werkzeug-Korrektur !"));
}

}
