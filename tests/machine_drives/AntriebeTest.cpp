// The drives page inside the machine page: where it sits, its captions in
// both languages, the drive tabs and what they show, correction type,
// offsets, start modes with the jumper hint, the spindle-running input's
// level sense and the enabling under hand operation.
#include "machine_page/MaschSeiteUmgebung.h"

#include "app/KavelSeiten.h"
#include "core/Canvas.h"
#include "link/SimProgramm.h"
#include "core/ClassSlider.h"
#include "core/ClassStdButton.h"
#include "machine/ClassEing.h"
#include "machine/ClassMotor.h"
#include "machine/LinkSeiten.h"
#include "machine/SerialPort.h"
#include "machine/TreiberAttrappe.h"
#include "pages/machine/Container_MaschFrsMot.h"
#include "machine_drives/LaserEnden.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTableWidget>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

using namespace MaschSeiteTest;

namespace {

const QColor Gewaehlt(0x40, 0xE0, 0xD0);
const QColor Normal(0xE0, 0xE0, 0xE0);
const QColor Hinweis(0xFF, 0x80, 0x40);

// The other end of a pseudo-terminal that the program's serial port opens:
// what the page writes to the board is read back byte for byte.
class Gegenstelle {
public:
    Gegenstelle()
    {
        mFd = posix_openpt(O_RDWR | O_NOCTTY);
        if (mFd < 0 || grantpt(mFd) != 0 || unlockpt(mFd) != 0)
            return;
        fcntl(mFd, F_SETFL, fcntl(mFd, F_GETFL) | O_NONBLOCK);
        mGeraet = QString::fromLocal8Bit(ptsname(mFd));
    }
    ~Gegenstelle()
    {
        if (mFd >= 0)
            close(mFd);
    }
    QString Geraet() const { return mGeraet; }
    // Everything written so far.
    QByteArray Lesen()
    {
        QByteArray alles;
        pollfd p{mFd, POLLIN, 0};
        char puffer[256];
        while (poll(&p, 1, 20) > 0) {
            const ssize_t n = read(mFd, puffer, sizeof puffer);
            if (n <= 0)
                break;
            alles.append(puffer, qsizetype(n));
        }
        return alles;
    }

private:
    int mFd = -1;
    QString mGeraet;
};

// A driver that records the test speeds and whether one came while the
// link was still handling a speed-OK report or inside another wait on the
// board (where the board's driver refuses to send).
class DrehzahlTreiber : public TreiberAttrappe {
public:
    QList<int32_t> Drehzahlen;
    bool ImEmpfang = false;
    bool ZurUnzeit = false;
    bool Drehzahl(int32_t prozent, int32_t) override
    {
        Drehzahlen << prozent;
        ZurUnzeit = ZurUnzeit || ImEmpfang || ModMaschine::BefehlGesperrt();
        return true;
    }
};

class AntriebeT : public MaschFixture {
protected:
    void SetUp() override
    {
        MaschFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(ModContCls::ContMasFrsMot, nullptr);
        Seite().setIndexButMaschMenu(3);
    }

    void TearDown() override
    {
        ModContCls::Cfg.Spr = 0;
        ModEingabe::SpracheText();
        MaschFixture::TearDown();
    }

    Container_MaschFrsMot& Mot() { return *ModContCls::ContMasFrsMot; }

    void SpracheSetzen(int32_t spr)
    {
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
        Kavel::Seiten::SpracheEinstellen();
    }

    static QColor Flaeche(const Canvas* c) { return MenuTest::Farbe(c); }

    // Types into a field that holds the keyboard focus, then takes the focus
    // away, as a click elsewhere does.
    void Tippen(QLineEdit* f, const QString& text)
    {
        f->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), f);
        f->setText(text);
        f->clearFocus();
    }

    static void Taste(QWidget* w, int key)
    {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
};

TEST_F(AntriebeT, SitztImAntriebsTabUndIstVollstaendig)
{
    Container_MaschFrsMot& p = Mot();
    EXPECT_EQ(p.parentWidget(), Seite().PageMasch->widget(3));
    EXPECT_EQ(p.geometry(), QRect(0, 0, 456, 460));
    EXPECT_TRUE(p.isVisible());
    auto seitenRect = [&](QWidget* w) { return QRect(w->mapTo(&p, QPoint(0, 0)), w->size()); };
    EXPECT_EQ(seitenRect(p.GrpTest()), QRect(265, 53, 185, 135));
    EXPECT_EQ(seitenRect(p.GrpAntrieb()), QRect(5, 0, 250, 455));
    EXPECT_EQ(seitenRect(p.GrpDrehzahl()), QRect(15, 50, 230, 135));
    EXPECT_EQ(seitenRect(p.GrpOffset()), QRect(15, 255, 230, 50));
    EXPECT_EQ(seitenRect(p.TextOfs(1)), QRect(138, 275, 50, 22));
    EXPECT_EQ(seitenRect(p.TextDrehzMinProz()), QRect(170, 96, 40, 22));
    EXPECT_EQ(seitenRect(p.GrpEA(2)), QRect(265, 255, 150, 115));
    EXPECT_EQ(seitenRect(p.GrpEA(3)), QRect(265, 380, 150, 75));
    EXPECT_EQ(p.GrpEA(0), nullptr);
    EXPECT_EQ(seitenRect(p.LabJumper(2)), QRect(357, 341, 50, 20));
    EXPECT_EQ(p.LabJumper(2)->text(), QStringLiteral("[ E ]  x"));
    EXPECT_EQ(p.Lab(51), nullptr);
    EXPECT_EQ(seitenRect(p.Lab(50)), QRect(215, 131, 30, 20));
    // Canvases and the list lie on the page itself.
    for (Canvas* c : {p.CButMotorTyp(2), p.CButKorTyp(), p.CButStartLasMit(1), p.CSlideAusgDrehz(), p.CButSaegeRicht()})
        EXPECT_EQ(c->parentWidget(), &p);
    EXPECT_EQ(p.CButMotorTyp(2)->geometry(), QRect(169, 18, 75, 20));
    EXPECT_EQ(p.CButStartLasMit(1)->geometry(), QRect(275, 425, 70, 20));
    EXPECT_EQ(p.CIcoLaser()->geometry(), QRect(406, 73, 32, 29));
    EXPECT_EQ(p.ListEing()->parentWidget(), &p);
    EXPECT_EQ(p.ListEing()->geometry(), QRect(15, 378, 230, 67));
    EXPECT_EQ(p.ListEing()->rowCount(), 2);
    EXPECT_EQ(p.ListEing()->columnCount(), 3);
    EXPECT_FALSE(p.ListEing()->verticalScrollBar()->isVisible());
    // Both panels show their group in the same place.
    EXPECT_EQ(seitenRect(p.GrpSaegeRicht()), QRect(15, 315, 230, 50));
    EXPECT_EQ(QRect(p.GrpLaserPoint()->mapTo(&p, QPoint(0, 0)), p.GrpLaserPoint()->size()), QRect(15, 315, 230, 50));
    // The read-only speed fields take no typing and offer no menu.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(p.TextSlidDrehz(i)->isReadOnly());
        EXPECT_EQ(p.TextSlidDrehz(i)->contextMenuPolicy(), Qt::NoContextMenu);
    }
}

TEST_F(AntriebeT, BeschriftungenInBeidenSprachen)
{
    struct Fall {
        int32_t spr;
        QStringList tabs;
        QString drehzahl, hochlauf, sekunden, pwm, offset, korTyp, saege, laser, frsStart, lasStart, maus;
        QStringList kopf, zeilen;
    };
    const std::vector<Fall> faelle{
        {0, {"Spindel", "Säge", "Laser"}, "Drehzahl", "Hochlaufdauer", "Sek.", "PWM-Frequenz", "Offset XY zur Spindel",
         "Werkzeug-Korrektur", "Erlaubte Sägerichtung", "Laser Brennpunkt", "Fräsen Start mit...",
         "Laser Start mit...", "Maus", {"Pegel", "Eingang", "Funktion"}, {"Mot ist Ein", "Drehzahl Ok"}},
        {1, {"Spindle", "Saw", "Laser"}, "Speed RPM", "Acceleration", "Sec.", "PWM-Frequency", "Offset XY to spindle",
         "Tool compensation", "Allowed sawing direction", "Laser focal point", "Milling start with...",
         "Laser start with...", "Mouse", {"Level", "Input", "Function"}, {"Spindle is on", "Speed ok"}},
    };
    Container_MaschFrsMot& p = Mot();
    for (const auto& f : faelle) {
        SpracheSetzen(f.spr);
        SCOPED_TRACE(f.spr);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(p.ButMotorTyp(i)->Caption(), f.tabs[i]);
        EXPECT_EQ(p.Lab(4)->text(), f.drehzahl);
        EXPECT_EQ(p.LabHochlaufDauer()->text(), f.hochlauf);
        EXPECT_EQ(p.Lab(50)->text(), f.sekunden);
        EXPECT_EQ(p.LabPwmFreq()->text(), f.pwm);
        EXPECT_EQ(p.GrpOffset()->title(), f.offset);
        EXPECT_EQ(p.GrpKorTyp()->title(), f.korTyp);
        EXPECT_EQ(p.GrpSaegeRicht()->title(), f.saege);
        EXPECT_EQ(p.GrpLaserPoint()->title(), f.laser);
        EXPECT_EQ(p.GrpEA(2)->title(), f.frsStart);
        EXPECT_EQ(p.GrpEA(3)->title(), f.lasStart);
        EXPECT_EQ(p.ButStartFrsMit(0)->Caption(), f.maus);
        EXPECT_EQ(p.ButStartLasMit(0)->Caption(), f.maus);
        EXPECT_EQ(p.ButStartFrsMit(1)->Caption(), QStringLiteral("Cycle Start"));
        EXPECT_EQ(p.ButStartFrsMit(2)->Caption(), f.spr == 0 ? QStringLiteral("Extern") : QStringLiteral("External"));
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(p.ListEing()->horizontalHeaderItem(c)->text(), f.kopf[c]);
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(p.ListEing()->item(r, 1)->text(), f.zeilen[r]);
        // The machine display in the new language: test captions and the
        // level sense.
        ModContCls::CMas->DatenAnzeigen();
        EXPECT_EQ(p.ButFrsMotAusg(0)->Caption(), f.spr == 0 ? QStringLiteral("A U S") : QStringLiteral("O F F"));
        EXPECT_EQ(p.ListEing()->item(0, 2)->text(), ModMaschine::TxtSchalterFkt().value(0));
    }
}

TEST_F(AntriebeT, TabsZeigenIhrenAntrieb)
{
    Container_MaschFrsMot& p = Mot();
    auto m = ModContCls::CMas;
    m->CMotLaser->Offset = {1250, -300};
    m->CMotLaser->LaserPoint = {150, 80};
    m->CMotFrs->DrehzMaxUpm = 24000;
    m->CMotFrs->DrehzMinUpm = 6000;
    struct Fall {
        int32_t tab;
        std::shared_ptr<ModClass::ClassMotor> mot;
        int panel;
        bool laserIcon, offset, liste;
        QString einheit, gruppe;
    };
    const std::vector<Fall> faelle{
        {2, m->CMotLaser, 1, true, true, false, "%", "Leistung"},
        {1, m->CMotSaege, 0, false, true, true, "1/min", "Drehzahl"},
        {0, m->CMotFrs, 0, false, true, true, "1/min", "Drehzahl"},
    };
    ModDiverses::MaschGeandert = false;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tab);
        Klick(p.CButMotorTyp(f.tab));
        EXPECT_EQ(p.CAktMot, f.mot);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Flaeche(p.CButMotorTyp(i)), i == f.tab ? Gewaehlt : Normal) << i;
        EXPECT_EQ(p.PageSaegeLaser()->currentIndex(), f.panel);
        EXPECT_EQ(p.CIcoLaser()->isVisible(), f.laserIcon);
        EXPECT_EQ(p.CButSaegeAchse()->isVisible(), f.panel == 0);
        EXPECT_EQ(p.GrpOffset()->isEnabled(), f.offset);
        EXPECT_EQ(p.ListEing()->isEnabled(), f.liste);
        EXPECT_EQ(p.LabDrzEinheit(0)->text(), f.einheit);
        EXPECT_EQ(p.GrpDrehzahl()->title(), f.gruppe);
        EXPECT_EQ(p.ButKorTyp()->Caption(), ModEingabe::TxtKorTyp.value(f.mot->KorTyp));
    }
    EXPECT_EQ(p.TextDrehzMaxUpm()->text(), QStringLiteral("24000"));
    EXPECT_EQ(p.TextDrehzMinUpm()->text(), QStringLiteral("6000"));
    EXPECT_EQ(p.TextDrehzMinProz()->text(), QStringLiteral("25"));
    EXPECT_EQ(p.SlideAusgDrehz()->Value(), 25);
    Klick(p.CButMotorTyp(2));
    EXPECT_EQ(p.TextOfs(0)->text(), QStringLiteral("1.25"));
    EXPECT_EQ(p.TextOfs(1)->text(), QStringLiteral("-.30"));
    EXPECT_EQ(p.TextDatLaser(0)->text(), QStringLiteral(".15"));
    EXPECT_FALSE(ModDiverses::MaschGeandert) << "a tab changes no machine data";
    // Without a link nothing is sent, and the tab to the spindle comes back
    // with every set-up tab.
    Klick(Seite().CButMaschMenu[3]);
    EXPECT_EQ(p.CAktMot, m->CMotFrs);
}

TEST_F(AntriebeT, NeueMaschineZeigtIhrenLetztenAntrieb)
{
    Container_MaschFrsMot& p = Mot();
    Klick(p.CButMotorTyp(1));
    const auto alt = ModContCls::CMas;
    // A machine read in place of the current one: its drives are new, and
    // the page follows the drive the run last used.
    ModMaschine::M_LetzterMotor = 2;
    ModContCls::CMas = std::make_shared<ModClass::ClassMaschine>(0);
    ModContCls::CMas->DatenAnzeigen();
    EXPECT_EQ(p.CAktMot, ModContCls::CMas->CMotLaser);
    EXPECT_EQ(Flaeche(p.CButMotorTyp(2)), Gewaehlt);
    // An edit reaches the new machine's drive only.
    RiegelAuf();
    WaehleTag(1);
    Klick(p.CButKorTyp());
    EXPECT_EQ(ModContCls::CMas->CMotLaser->KorTyp, 1);
    EXPECT_EQ(alt->CMotSaege->KorTyp, 0);
    ModMaschine::M_LetzterMotor = 0;
}

TEST_F(AntriebeT, KorrekturTypUeberDasMenu)
{
    Container_MaschFrsMot& p = Mot();
    auto mot = ModContCls::CMas->CMotFrs;
    Klick(p.CButMotorTyp(0));
    // Locked: no menu.
    Klick(p.CButKorTyp());
    EXPECT_TRUE(mPopups.empty());
    RiegelAuf();
    // Dismissed: nothing changes.
    ModDiverses::MaschGeandert = false;
    Klick(p.CButKorTyp());
    ASSERT_EQ(mPopups.size(), 1u);
    EXPECT_EQ(Eintraege(mPopups.back()), (QStringList{"Immer Erforderlich*", "Bleibt gespeichert"}));
    EXPECT_EQ(mot->KorTyp, 0);
    EXPECT_FALSE(ModDiverses::MaschGeandert);
    WaehleTag(1);
    Klick(p.CButKorTyp());
    EXPECT_EQ(mot->KorTyp, 1);
    EXPECT_EQ(p.ButKorTyp()->Caption(), QStringLiteral("Bleibt gespeichert"));
    EXPECT_TRUE(ModDiverses::MaschGeandert);
    // A stored value outside the menu checks no entry.
    mot->KorTyp = 7;
    mWahl = nullptr;
    Klick(p.CButKorTyp());
    EXPECT_EQ(Eintraege(mPopups.back()), (QStringList{"Immer Erforderlich", "Bleibt gespeichert"}));
    EXPECT_EQ(mot->KorTyp, 7);
}

TEST_F(AntriebeT, OffsetFelderLesenAbsolutUndBegrenzen)
{
    Container_MaschFrsMot& p = Mot();
    Klick(p.CButMotorTyp(2));
    auto mot = ModContCls::CMas->CMotLaser;
    // The range is on the group's tooltip.
    EXPECT_TRUE(p.GrpOffset()->toolTip().startsWith(QStringLiteral("Offset XY zur Spindel: erlaubt sind -2.00 bis 2.00 mm.")))
        << p.GrpOffset()->toolTip().toStdString();
    struct Fall {
        int feld;
        QString text;
        int32_t erwartet;
        QString angezeigt;
        const char* gesagt; // the message about a value cut to the range
    };
    const std::vector<Fall> faelle{
        {0, "1.5", 1500, "1.50", nullptr},
        {0, "-0,25", -250, "-.25", nullptr},
        {1, "3", 2000, "2.00", "Y 3.00 mm ist auf 2.00 mm gesetzt."},
        {1, "-7.5", -2000, "-2.00", "Y -7.50 mm ist auf -2.00 mm gesetzt."},
        {0, "12", 2000, "2.00", "X 12.00 mm ist auf 2.00 mm gesetzt."},
        {0, "4", 2000, "2.00", "X 4.00 mm ist auf 2.00 mm gesetzt."}, // the value stays: told all the same
        {0, "+0.3", 300, ".30", nullptr},     // a sign never means "relative"
        {0, "0.3009", 300, ".30", nullptr},    // same value after truncation: shown as stored
        {1, "abc", -2000, "-2.00", nullptr},   // no number: the value stays and is shown
        {1, "-9999999999", -2000, "-2.00", nullptr}, // beyond 32 bits: the same
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        ModDiverses::MaschGeandert = false;
        mMeldungen.clear();
        const int32_t vorher = mot->Offset[size_t(f.feld)];
        Tippen(p.TextOfs(f.feld), f.text);
        EXPECT_EQ(mot->Offset[size_t(f.feld)], f.erwartet);
        EXPECT_EQ(p.TextOfs(f.feld)->text(), f.angezeigt);
        EXPECT_EQ(bool(ModDiverses::MaschGeandert), vorher != f.erwartet);
        EXPECT_FALSE(ModDiverses::KeyFokus);
        if (f.gesagt) {
            ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
            EXPECT_EQ(mMeldungen[0], QStringLiteral("Offset XY zur Spindel: erlaubt sind -2.00 bis 2.00 mm.\n")
                                         + QString::fromUtf8(f.gesagt));
        } else {
            EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(u'|').toStdString();
        }
    }
}

TEST_F(AntriebeT, OffsetTastenWechselnUndVerwerfen)
{
    Container_MaschFrsMot& p = Mot();
    Klick(p.CButMotorTyp(2));
    auto mot = ModContCls::CMas->CMotLaser;
    p.TextOfs(0)->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(ModDiverses::KeyFokus);
    p.TextOfs(0)->setText(QStringLiteral("1"));
    // Return commits and goes to the other field.
    Taste(p.TextOfs(0), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), p.TextOfs(1));
    EXPECT_EQ(mot->Offset[0], 1000);
    // Up goes back.
    Taste(p.TextOfs(1), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), p.TextOfs(0));
    // Escape commits what was typed and shows the model again.
    p.TextOfs(0)->setText(QStringLiteral("0.5"));
    Taste(p.TextOfs(0), Qt::Key_Escape);
    EXPECT_NE(QApplication::focusWidget(), p.TextOfs(0));
    EXPECT_EQ(mot->Offset[0], 500);
    EXPECT_EQ(p.TextOfs(0)->text(), QStringLiteral(".50"));
}

TEST_F(AntriebeT, DrehzahlFelderBegrenzenUndSpeichernImmer)
{
    Container_MaschFrsMot& p = Mot();
    Klick(p.CButMotorTyp(0));
    auto mot = ModContCls::CMas->CMotFrs;
    struct Fall {
        int feld; // 0 maximum, 1 minimum
        QString text;
        int32_t max, min;
    };
    const std::vector<Fall> faelle{
        {0, "50", 100, 100},          // the maximum's floor lowers the minimum
        {0, "250000", 100000, 6000},
        {0, "12000", 12000, 6000},
        {0, "6000", 6000, 6000},      // an equal minimum stays
        {0, "5000", 5000, 5000},
        {0, "24000", 24000, 6000},    // unchanged text: stored and marked all the same
        {1, "30000", 24000, 24000},   // the minimum never passes the maximum
        {1, "-5", 24000, 0},
        {1, "abc", 24000, 6000},      // no number: the value stays
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        mot->DrehzMaxUpm = 24000;
        mot->DrehzMinUpm = 6000;
        mot->DatenAnzeigen();
        ModDiverses::MaschGeandert = false;
        Tippen(f.feld == 0 ? p.TextDrehzMaxUpm() : p.TextDrehzMinUpm(), f.text);
        EXPECT_EQ(mot->DrehzMaxUpm, f.max);
        EXPECT_EQ(mot->DrehzMinUpm, f.min);
        // Marked when the drive changed, and only then.
        EXPECT_EQ(bool(ModDiverses::MaschGeandert), f.max != 24000 || f.min != 6000);
        EXPECT_EQ(p.TextDrehzMaxUpm()->text(), QString::number(f.max));
        EXPECT_EQ(p.TextDrehzMinUpm()->text(), QString::number(f.min));
    }

    // "+" and "-" start a new, absolute entry.
    mot->DrehzMaxUpm = 24000;
    mot->DrehzMinUpm = 6000;
    mot->DatenAnzeigen();
    QLineEdit* max = p.TextDrehzMaxUpm();
    max->setFocus(Qt::MouseFocusReason);
    Taste(max, Qt::Key_Plus);
    EXPECT_EQ(max->text(), QStringLiteral("+"));
    max->insert(QStringLiteral("8000"));
    // Return commits and moves to the minimum.
    Taste(max, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), p.TextDrehzMinUpm());
    EXPECT_EQ(mot->DrehzMaxUpm, 8000);
    QLineEdit* min = p.TextDrehzMinUpm();
    Taste(min, Qt::Key_Minus);
    min->insert(QStringLiteral("300"));
    Taste(min, Qt::Key_Escape);
    EXPECT_EQ(mot->DrehzMinUpm, 0);
    EXPECT_EQ(min->text(), QStringLiteral("0"));
    EXPECT_EQ(p.TextDrehzMinProz()->text(), QStringLiteral("0"));
}

TEST_F(AntriebeT, HochlaufUndPwmMenues)
{
    Container_MaschFrsMot& p = Mot();
    Klick(p.CButMotorTyp(1));
    auto mot = ModContCls::CMas->CMotSaege;
    mot->HochlaufDauer = 3;
    mot->PwmFreq = 2;
    // PWM asks the lock at the release.
    Klick(p.CButPwmFreq());
    EXPECT_TRUE(mPopups.empty());
    RiegelAuf();
    ModDiverses::MaschGeandert = false;
    Klick(p.CButHochlaufDauer());
    ASSERT_EQ(mPopups.size(), 1u);
    QStringList sek;
    for (int i = 0; i <= 10; ++i)
        sek << QString::number(i) + QStringLiteral(" Sek") + (i == 3 ? QStringLiteral("*") : QString());
    EXPECT_EQ(Eintraege(mPopups.back()), sek);
    EXPECT_FALSE(ModDiverses::MaschGeandert) << "dismissed";
    WaehleTag(10);
    Klick(p.CButHochlaufDauer());
    EXPECT_EQ(mot->HochlaufDauer, 10);
    EXPECT_EQ(p.ButHochLaufDauer()->Caption(), QStringLiteral("10"));
    EXPECT_TRUE(ModDiverses::MaschGeandert);

    WaehleTag(8);
    Klick(p.CButPwmFreq());
    EXPECT_EQ(Eintraege(mPopups.back()), (QStringList{"1 kHz", "2 kHz*", "3 kHz", "4 kHz", "5 kHz", "6 kHz",
                                                      "7 kHz", "8 kHz"}));
    EXPECT_EQ(mot->PwmFreq, 8);
    EXPECT_EQ(p.ButPwmFreq()->Caption(), QStringLiteral("8"));
    // Values from a damaged file check no entry.
    mot->HochlaufDauer = 12;
    mWahl = nullptr;
    Klick(p.CButHochlaufDauer());
    EXPECT_FALSE(Eintraege(mPopups.back()).join(u' ').contains(u'*'));
    EXPECT_EQ(mot->HochlaufDauer, 12);
}

TEST_F(AntriebeT, SaegeMenuesBearbeitenImmerDieSaege)
{
    Container_MaschFrsMot& p = Mot();
    auto saege = ModContCls::CMas->CMotSaege;
    // Spindle tab: panel 0, saw buttons "-" and disabled; a pass of the
    // pointer leaves them disabled.
    Klick(p.CButMotorTyp(0));
    EXPECT_EQ(p.ButSaegeAchse()->Caption(), QStringLiteral("-"));
    EXPECT_FALSE(p.ButSaegeAchse()->Enabled());
    p.CButSaegeAchse()->MouseEnter();
    p.CButSaegeAchse()->MouseExit();
    EXPECT_FALSE(p.ButSaegeAchse()->Enabled());

    Klick(p.CButMotorTyp(1));
    EXPECT_TRUE(p.ButSaegeAchse()->Enabled());
    Klick(p.CButSaegeAchse());
    EXPECT_TRUE(mPopups.empty()) << "locked";
    RiegelAuf();
    struct Fall {
        int32_t spr;
        Canvas* (Container_MaschFrsMot::*canvas)() const;
        QStringList eintraege;
        int32_t ModClass::ClassMotor::*feld;
    };
    const std::vector<Fall> faelle{
        {0, &Container_MaschFrsMot::CButSaegeAchse, {"X-Achse*", "Y-Achse"}, &ModClass::ClassMotor::SaegeAchse},
        {1, &Container_MaschFrsMot::CButSaegeRicht, {"Minus direction*", "Plus direction"}, &ModClass::ClassMotor::SaegeRicht},
    };
    for (const auto& f : faelle) {
        SpracheSetzen(f.spr);
        ModDiverses::MaschGeandert = false;
        WaehleTag(1);
        Klick((p.*f.canvas)());
        EXPECT_EQ(Eintraege(mPopups.back()), f.eintraege);
        EXPECT_EQ((*saege).*f.feld, 1);
        EXPECT_EQ(((p.*f.canvas)() == p.CButSaegeAchse() ? p.ButSaegeAchse() : p.ButSaegeRicht())->Caption(),
                  f.eintraege[1]);
        EXPECT_TRUE(ModDiverses::MaschGeandert);
    }
    // Laser tab: panel 1, the saw buttons hidden.
    Klick(p.CButMotorTyp(2));
    EXPECT_EQ(p.PageSaegeLaser()->currentIndex(), 1);
    EXPECT_FALSE(p.CButSaegeAchse()->isVisible());
    EXPECT_FALSE(p.CButSaegeRicht()->isVisible());
    EXPECT_TRUE(p.GrpLaserPoint()->isVisible());
}

TEST_F(AntriebeT, LaserPunktRelativUndBegrenzt)
{
    Container_MaschFrsMot& p = Mot();
    Klick(p.CButMotorTyp(2));
    auto mot = ModContCls::CMas->CMotLaser;
    struct Fall {
        int32_t alt;
        QString text;
        int32_t neu;
        bool geaendert;
        QString angezeigt;
    };
    const std::vector<Fall> faelle{
        {200, "0.35", 350, true, ".35"},
        {200, "2", 500, true, ".50"},
        {200, "0", 10, true, ".01"},
        {200, "+0.05", 250, true, ".25"},   // a sign changes by the amount
        {200, "-0.5", 10, true, ".01"},
        {500, "0.6", 500, true, ".50"},     // compared before the clamp
        {200, "0.2", 200, false, ".20"},    // the same value is shown as stored
        {200, "9999999", 200, false, ".20"}, // beyond 32 bits: nothing
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        mot->LaserPoint = {f.alt, 80};
        mot->DatenAnzeigen();
        ModDiverses::MaschGeandert = false;
        Tippen(p.TextDatLaser(0), f.text);
        EXPECT_EQ(mot->LaserPoint[0], f.neu);
        EXPECT_EQ(bool(ModDiverses::MaschGeandert), f.geaendert);
        EXPECT_EQ(p.TextDatLaser(0)->text(), f.angezeigt);
        EXPECT_EQ(mot->LaserPoint[1], 80);
    }
    // Tab and Return keep the focus in the field; "+" starts a change.
    QLineEdit* h = p.TextDatLaser(1);
    h->setFocus(Qt::MouseFocusReason);
    for (int key : {int(Qt::Key_Tab), int(Qt::Key_Return)}) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(h, &e);
        EXPECT_EQ(QApplication::focusWidget(), h) << key;
    }
    EXPECT_EQ(mot->LaserPoint[1], 80) << "Return does not commit";
    Taste(h, Qt::Key_Plus);
    EXPECT_EQ(h->text(), QStringLiteral("+"));
    h->insert(QStringLiteral("0.1"));
    h->clearFocus();
    EXPECT_EQ(mot->LaserPoint[1], 180);
}

TEST_F(AntriebeT, StartArtenUndJumperHinweis)
{
    Container_MaschFrsMot& p = Mot();
    auto m = ModContCls::CMas;
    auto farben = [&](auto canvas, int n) {
        QList<QColor> l;
        for (int i = 0; i < n; ++i)
            l << Flaeche((p.*canvas)(i));
        return l;
    };
    // Locked: a release changes nothing.
    Klick(p.CButStartFrsMit(2));
    EXPECT_EQ(m->StartFrsMit, 0);
    RiegelAuf();
    ModDiverses::MaschGeandert = false;
    Klick(p.CButStartFrsMit(2));
    EXPECT_EQ(m->StartFrsMit, 2);
    EXPECT_TRUE(ModDiverses::MaschGeandert);
    EXPECT_EQ(farben(&Container_MaschFrsMot::CButStartFrsMit, 3), (QList<QColor>{Normal, Normal, Gewaehlt}));
    Klick(p.CButStartLasMit(1));
    EXPECT_EQ(m->StartLasMit, 1);
    EXPECT_EQ(farben(&Container_MaschFrsMot::CButStartLasMit, 2), (QList<QColor>{Normal, Gewaehlt}));

    // With the board connected its external-start level is checked.
    ASSERT_TRUE(ModMaschine::CEing);
    ModMaschine::DrvOk = true;
    struct Fall {
        int32_t modus, pegel;
        bool hinweis;
    };
    for (const Fall f : {Fall{2, 1, true}, Fall{2, 0, false}, Fall{0, 0, true}, Fall{1, 1, false}, Fall{1, 0, true}}) {
        SCOPED_TRACE(testing::Message() << f.modus << "/" << f.pegel);
        ModMaschine::CEing->ExternStart(f.pegel);
        Klick(p.CButStartFrsMit(f.modus));
        for (int i = 0; i < 3; ++i) {
            const QColor soll = i != f.modus ? Normal : f.hinweis ? Hinweis : Gewaehlt;
            EXPECT_EQ(Flaeche(p.CButStartFrsMit(i)), soll) << i;
            EXPECT_EQ(TextFarbe(p.LabJumper(i)), i == f.modus && f.hinweis ? QColor(0xF8, 0x18, 0x18) : QColor(Qt::black)) << i;
        }
    }
    // The board's input reports redraw the page (DatenAnzeigen) without a
    // click: the mark follows the reported level, and the link going down
    // takes it away.
    for (const Fall f : {Fall{1, 1, false}, Fall{1, 0, true}, Fall{1, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "report " << f.pegel);
        ModMaschine::CEing->ExternStart(f.pegel);
        p.DatenAnzeigen();
        EXPECT_EQ(Flaeche(p.CButStartFrsMit(1)), f.hinweis ? Hinweis : Gewaehlt);
    }
    ModMaschine::CEing->ExternStart(0);
    p.DatenAnzeigen();
    EXPECT_EQ(Flaeche(p.CButStartFrsMit(1)), Hinweis);
    ModMaschine::DrvOk = false;
    p.DatenAnzeigen();
    EXPECT_EQ(Flaeche(p.CButStartFrsMit(1)), Gewaehlt);
    ModMaschine::DrvOk = true;
    // A laser mode never marks a jumper label; a mode out of range from the
    // file highlights nothing.
    m->StartFrsMit = 5;
    m->StartLasMit = 2;
    p.DatenAnzeigen();
    EXPECT_EQ(farben(&Container_MaschFrsMot::CButStartFrsMit, 3), (QList<QColor>{Normal, Normal, Normal}));
    EXPECT_EQ(farben(&Container_MaschFrsMot::CButStartLasMit, 2), (QList<QColor>{Normal, Normal}));
    ModMaschine::DrvOk = false;
}

TEST_F(AntriebeT, EingangsListeWaehltDieFunktion)
{
    Container_MaschFrsMot& p = Mot();
    Klick(p.CButMotorTyp(0));
    auto m = ModContCls::CMas;
    QTableWidget* l = p.ListEing();
    const QRect zelle = l->visualRect(l->model()->index(0, 2));
    const QRect andere = l->visualRect(l->model()->index(1, 2));
    // Row 1 and the other columns open nothing.
    Klick(l->viewport(), andere.center());
    Klick(l->viewport(), l->visualRect(l->model()->index(0, 1)).center());
    EXPECT_TRUE(mPopups.empty());
    WaehleTag(1);
    Klick(l->viewport(), zelle.center());
    ASSERT_EQ(mPopups.size(), 1u);
    EXPECT_EQ(Eintraege(mPopups.back()),
              (QStringList{ModMaschine::TxtSchalterFkt().value(0) + u'*', ModMaschine::TxtSchalterFkt().value(1)}));
    EXPECT_EQ(mPopups.back().Pos, l->mapToGlobal(QPoint(122, 45))) << "beside row 0's function cell";
    EXPECT_EQ(m->FktFrsMotIstEinSchalter, 1);
    EXPECT_EQ(l->item(0, 2)->text(), ModMaschine::TxtSchalterFkt().value(1));
    // The laser tab disables the list: a click does nothing.
    Klick(p.CButMotorTyp(2));
    Klick(l->viewport(), zelle.center());
    EXPECT_EQ(mPopups.size(), 1u);
}

// What the window shows on the screen, not a fresh rendering: a cell that
// is not repainted keeps its old picture.
QColor AufDemSchirm(QTableWidget* l, int r, int c)
{
    QCoreApplication::processEvents();
    QWidget* w = l->window();
    const QImage bild = w->screen()->grabWindow(w->winId()).toImage();
    const QPoint punkt = l->viewport()->mapTo(w, l->visualRect(l->model()->index(r, c)).center());
    return QColor(bild.pixel(punkt));
}

TEST_F(AntriebeT, PegelZellenFolgenDenEingaengen)
{
    Container_MaschFrsMot& p = Mot();
    Klick(p.CButMotorTyp(0));
    QTableWidget* l = p.ListEing();
    ASSERT_TRUE(ModMaschine::CEing);
    const auto& farbe = ModDiverses::PinFillCol;
    struct Fall {
        int32_t motorEin, drehzOk;
    };
    const std::vector<Fall> faelle{{1, 0}, {0, 1}, {1, 1}, {0, 0}, {2, 2}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.motorEin << "/" << f.drehzOk);
        // The board's input report, as the link hands it on.
        ModMaschine::CEing->FrsMotIstEin(f.motorEin);
        ModMaschine::CEing->DrehzOk(f.drehzOk);
        EXPECT_EQ(AufDemSchirm(l, 0, 0), farbe.at(size_t(f.motorEin)));
        EXPECT_EQ(AufDemSchirm(l, 1, 0), farbe.at(size_t(f.drehzOk)));
    }
    // Only row 0's function cell carries the drop arrow, 8 pixels from its
    // right edge.
    const QImage bild = l->viewport()->grab().toImage();
    for (int r = 0; r < 2; ++r) {
        const QRect z = l->visualRect(l->model()->index(r, 2));
        EXPECT_EQ(QColor(bild.pixel(z.left() + z.width() - 8, z.top() + z.height() / 2)) == QColor(Qt::black), r == 0) << r;
    }
}

TEST_F(AntriebeT, EingangsListeUnterDemZeigerFolgtDemRiegel)
{
    Container_MaschFrsMot& p = Mot();
    QTableWidget* l = p.ListEing();
    struct Fall {
        int32_t tab;
        bool riegelOffen, beimZeigen, danach;
    };
    const std::vector<Fall> faelle{
        {0, true, true, true},
        {0, false, false, true},
        {1, false, false, true},
        // The laser has no spindle inputs: the pointer does not enable them.
        {2, true, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.tab << " " << f.riegelOffen);
        Klick(p.CButMotorTyp(f.tab));
        if (Seite().RiegelOffen() != f.riegelOffen)
            Klick(Seite().CIcoRiegel);
        ASSERT_EQ(Seite().RiegelOffen(), f.riegelOffen);
        QEvent rein(QEvent::Enter);
        QCoreApplication::sendEvent(l, &rein);
        EXPECT_EQ(l->isEnabled(), f.beimZeigen);
        QEvent raus(QEvent::Leave);
        QCoreApplication::sendEvent(l, &raus);
        EXPECT_EQ(l->isEnabled(), f.danach);
    }
}

TEST_F(AntriebeT, HandbetriebSchaltetEinstellungenUndTestUm)
{
    Container_MaschFrsMot& p = Mot();
    Klick(p.CButMotorTyp(1));
    Seite().setIndexButFreigabe(1);
    ASSERT_TRUE(ModMaschine::H_HandFreigabe);
    EXPECT_FALSE(p.GrpAntrieb()->isEnabled());
    EXPECT_FALSE(p.TextOfs(0)->isEnabled());
    EXPECT_FALSE(p.GrpEA(2)->isEnabled());
    EXPECT_FALSE(p.ButKorTyp()->Enabled());
    EXPECT_FALSE(p.ButStartFrsMit(1)->Enabled());
    EXPECT_FALSE(p.ButStartLasMit(0)->Enabled());
    EXPECT_FALSE(p.ButPwmFreq()->Enabled());
    EXPECT_FALSE(p.ListEing()->isEnabled());
    EXPECT_FALSE(p.GrpSaegeRicht()->isEnabled());
    // The tabs and the test keep theirs.
    EXPECT_TRUE(p.ButMotorTyp(2)->Enabled());
    EXPECT_TRUE(p.GrpTest()->isEnabled());
    EXPECT_TRUE(p.ButFrsMotAusg(1)->Enabled());
    Klick(p.CButFrsMotAusg(1));
    EXPECT_EQ(p.IndexButFrsMotAusg(), 1);
    EXPECT_EQ(ModMaschine::Seite.FrsMotAusgTest(), 1);

    // Hand operation off: settings back, test off.
    Klick(Seite().CButFreigabe[0]);
    EXPECT_TRUE(p.GrpAntrieb()->isEnabled());
    EXPECT_TRUE(p.ButKorTyp()->Enabled());
    EXPECT_TRUE(p.ListEing()->isEnabled());
    EXPECT_TRUE(p.GrpSaegeRicht()->isEnabled());
    EXPECT_FALSE(p.GrpTest()->isEnabled());
    EXPECT_EQ(p.IndexButFrsMotAusg(), 0);
    EXPECT_EQ(Flaeche(p.CButFrsMotAusg(0)), Gewaehlt);
    // "Shown as off" from the link.
    ModMaschine::Seite.FrsMotAusgTestSetzen(2);
    EXPECT_EQ(p.IndexButFrsMotAusg(), 0);
}

TEST_F(AntriebeT, SchiebereglerZeigtUndWeistAufDenTestHin)
{
    Container_MaschFrsMot& p = Mot();
    auto mot = ModContCls::CMas->CMotFrs;
    mot->DrehzMaxUpm = 20000;
    mot->DrehzMinUpm = 0;
    Klick(p.CButMotorTyp(0));
    Seite().setIndexButFreigabe(1);
    Canvas* c = p.CSlideAusgDrehz();
    // Onto the knob without a button, then press and drag to the middle.
    QMouseEvent ueber(QEvent::MouseMove, QPointF(5, 12), c->mapToGlobal(QPointF(5, 12)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(c, &ueber);
    Maus(c, QEvent::MouseButtonPress, QPoint(5, 12));
    Maus(c, QEvent::MouseMove, QPoint(c->width() / 2, 12));
    const int32_t wert = p.SlideAusgDrehz()->Value();
    EXPECT_GT(wert, 40);
    EXPECT_LT(wert, 60);
    EXPECT_EQ(p.TextSlidDrehz(1)->text(), QString::number(wert));
    EXPECT_EQ(p.TextSlidDrehz(0)->text(), QString::number(mot->GetProzUpm(wert)));
    // The test is off: the ON button hints, and stops hinting later.
    EXPECT_EQ(Flaeche(p.CButFrsMotAusg(1)), Hinweis);
    Maus(c, QEvent::MouseButtonRelease, QPoint(c->width() / 2, 12));
    SimProgramm::LaufenBis([&] { return Flaeche(p.CButFrsMotAusg(1)) == Normal; }, 2000);
    EXPECT_EQ(Flaeche(p.CButFrsMotAusg(1)), Normal);
}

TEST_F(AntriebeT, SeiteGehtUndNimmtIhreEintraegeMit)
{
    mFenster.reset();
    EXPECT_EQ(ModContCls::ContMasFrsMot, nullptr);
    EXPECT_FALSE(ModClass::MotorSeiten.MotorAnzeigen);
    EXPECT_FALSE(ModMaschine::Seite.FrsMotDatenAnzeigen);
    EXPECT_EQ(ModMaschine::Seite.FrsMotAusgTest(), 0);
    EXPECT_FALSE(MaschSeiten::UnterSeiten.FrsMotHand);
    EXPECT_FALSE(Kavel::Seiten::Hooks.Maschine.MasFrsMotSprache);
    ModClass::ClassMotor(0).DatenAnzeigen();
}

// The page as the user sees it, spindle and laser tab in both languages.
// With KAVEL_BILDER set, the pictures are saved into that folder.
TEST_F(AntriebeT, BildDerSeite)
{
    const QByteArray ordner = qgetenv("KAVEL_BILDER");
    for (int32_t spr : {0, 1})
        for (int32_t tab : {0, 2}) {
            SpracheSetzen(spr);
            ModContCls::CMas->DatenAnzeigen();
            Klick(Mot().CButMotorTyp(tab));
            QCoreApplication::processEvents();
            const QImage bild = mFenster->grab().toImage();
            ASSERT_FALSE(bild.isNull());
            // The chosen tab is drawn in its colour on the window.
            const QPoint punkt = Mot().CButMotorTyp(tab)->mapTo(mFenster.get(), QPoint(4, 4));
            EXPECT_EQ(QColor(bild.pixel(punkt)), Gewaehlt);
            if (!ordner.isEmpty()) {
                EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ordner) + QStringLiteral("/Antriebe_%1_%2.png").arg(spr).arg(tab)));
            }
        }
}

}

namespace {

// The laser test with a "connected" board whose line the test reads.
class LaserT : public AntriebeT {
protected:
    void SetUp() override
    {
        AntriebeT::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_FALSE(mLeitung.Geraet().isEmpty());
        ModMaschine::RS232().Geraet(mLeitung.Geraet());
        ASSERT_TRUE(ModMaschine::RS232().Verbinden());
        ModMaschine::CDrv = mTreiber;
        ModMaschine::DrvOk = true;
    }
    void TearDown() override
    {
        ModMaschine::DrvOk = false;
        ModMaschine::RS232().Schliessen();
        AntriebeT::TearDown();
    }

    // Hand operation, the laser tab shown and the test switched on: the icon
    // can be pressed.
    void Bereit()
    {
        Container_MaschFrsMot& p = Mot();
        if (!ModMaschine::H_HandFreigabe)
            Seite().setIndexButFreigabe(1);
        Seite().setIndexButMaschMenu(3);
        Klick(p.CButMotorTyp(2));
        Klick(p.CButFrsMotAusg(1));
        ASSERT_TRUE(p.IcoLaser()->Enabled());
        ASSERT_TRUE(p.CIcoLaser()->isVisible());
        mLeitung.Lesen();
    }

    Gegenstelle mLeitung;
    std::shared_ptr<DrehzahlTreiber> mTreiber = std::make_shared<DrehzahlTreiber>();
};

TEST_F(LaserT, JederDruckFeuertEinmalUndJedesEndeLoeschtEinmal)
{
    Container_MaschFrsMot& p = Mot();
    Canvas* c = p.CIcoLaser();
    auto faelle = AntriebeTest::LaserEnden(p, Seite());
    faelle.push_back({"speed lost during the test", [] {
        ModMaschine::CEing->DrehzOk(1);
        ModMaschine::CEing->DrehzOk(0);
        QCoreApplication::processEvents();
    }});
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ende);
        Bereit();
        if (HasFatalFailure())
            return;
        QEvent rein(QEvent::Enter);
        QCoreApplication::sendEvent(c, &rein);
        Maus(c, QEvent::MouseButtonPress);
        EXPECT_TRUE(p.LaserFeuert());
        EXPECT_EQ(mLeitung.Lesen(), QByteArray(">E\r"));
        // A second button of the same press fires nothing more.
        QMouseEvent zweiter(QEvent::MouseButtonPress, QPointF(5, 5), c->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                            Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(c, &zweiter);
        f.tun();
        EXPECT_FALSE(p.LaserFeuert());
        // The button comes up at last: the beam is out already.
        Maus(c, QEvent::MouseButtonRelease);
        QCoreApplication::processEvents();
        EXPECT_EQ(mLeitung.Lesen(), QByteArray(">A\r"));
    }
}

TEST_F(LaserT, OhneTestUndOhneLeitungFeuertNichts)
{
    Container_MaschFrsMot& p = Mot();
    Canvas* c = p.CIcoLaser();
    Bereit();
    // Test off: the icon takes no press.
    Klick(p.CButFrsMotAusg(0));
    EXPECT_FALSE(p.IcoLaser()->Enabled());
    Klick(c);
    EXPECT_FALSE(p.LaserFeuert());
    // Another tab and back: still off until ON is pressed again.
    Klick(p.CButFrsMotAusg(1));
    Klick(p.CButMotorTyp(0));
    Klick(p.CButMotorTyp(2));
    EXPECT_FALSE(p.IcoLaser()->Enabled());
    Klick(c);
    EXPECT_EQ(mLeitung.Lesen(), QByteArray());

    // The line went away after the icon was enabled: the press and its end
    // are dropped quietly.
    Bereit();
    ModMaschine::RS232().Schliessen();
    Maus(c, QEvent::MouseButtonPress);
    EXPECT_TRUE(p.LaserFeuert());
    Maus(c, QEvent::MouseButtonRelease);
    EXPECT_FALSE(p.LaserFeuert());
    EXPECT_EQ(mLeitung.Lesen(), QByteArray());
}

TEST_F(LaserT, BeimBeendenGehtDerLaserAus)
{
    Bereit();
    Maus(Mot().CIcoLaser(), QEvent::MouseButtonPress);
    mFenster.reset();
    EXPECT_EQ(mLeitung.Lesen(), QByteArray(">E\r>A\r"));
}

TEST_F(LaserT, DrehzahlVerlorenSendetNachDemEmpfangEinmalNull)
{
    Container_MaschFrsMot& p = Mot();
    for (int32_t tab : {0, 2}) {
        SCOPED_TRACE(tab);
        Bereit();
        Klick(p.CButMotorTyp(tab));
        Klick(p.CButFrsMotAusg(1));
        mTreiber->Drehzahlen.clear();
        ModMaschine::CEing->DrehzOk(1);
        // The board reports the speed lost; the page answers only after the
        // report has been handled.
        mTreiber->ImEmpfang = true;
        ModMaschine::CEing->DrehzOk(0);
        mTreiber->ImEmpfang = false;
        EXPECT_EQ(p.IndexButFrsMotAusg(), 0);
        EXPECT_EQ(Flaeche(p.CButFrsMotAusg(0)), Gewaehlt);
        // The link goes on waiting for the board first.
        ModMaschine::Yield();
        EXPECT_TRUE(mTreiber->Drehzahlen.isEmpty());
        SimProgramm::LaufenBis([&] { return !mTreiber->Drehzahlen.isEmpty(); }, 2000);
        SimProgramm::Laufen(100);
        EXPECT_EQ(mTreiber->Drehzahlen, QList<int32_t>{0});
        EXPECT_FALSE(mTreiber->ZurUnzeit);
        EXPECT_FALSE(p.IcoLaser()->Enabled());
        // Falling again with the test off changes nothing.
        ModMaschine::CEing->DrehzOk(1);
        ModMaschine::CEing->DrehzOk(0);
        SimProgramm::Laufen(100);
        EXPECT_EQ(mTreiber->Drehzahlen, QList<int32_t>{0});
    }
}

}
