// The machine page without a board: layout, captions in both languages, the
// input lock and its blink, hand operation and the port fault.
#include "MaschSeiteUmgebung.h"

#include "app/KavelSeiten.h"
#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "machine/LinkSeiten.h"

#include <QFile>

using namespace MaschSeiteTest;

namespace {

class SeiteT : public MaschFixture {};

TEST_F(SeiteT, AufbauUndMitglieder)
{
    Container_Maschine& s = Seite();
    EXPECT_EQ(s.size(), QSize(760, 545));
    EXPECT_EQ(s.PageMasch->geometry(), QRect(0, 40, 500, 500));
    EXPECT_EQ(s.PageMasch->count(), 6);
    EXPECT_EQ(s.CButRefFahren[3], nullptr) << "there is no homing button 3";
    EXPECT_EQ(s.ButRefFahren[3], nullptr);
    // Homing rows 25 apart, the all-axes button 34 under Z; page coordinates.
    for (int i : {0, 1, 2, 4})
        EXPECT_EQ(s.CButRefFahren[size_t(i)]->mapTo(&s, QPoint(0, 0)), QPoint(685, i == 4 ? 185 : 101 + 25 * i)) << i;
    // Tab buttons: selection first at x 10, then every 70 pixels.
    const int links[6] = {80, 150, 220, 290, 10, 360};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(s.CButMaschMenu[size_t(i)]->geometry(), QRect(links[i], 10, 65, 20)) << i;
    EXPECT_EQ(s.CIcoRiegel->geometry(), QRect(450, 5, 32, 28));
    EXPECT_EQ(s.LabHandPos[0]->mapTo(&s, QPoint(0, 0)), QPoint(530, 101));
    EXPECT_EQ(s.LabHandPos[0]->text(), QStringLiteral(".00")) << "the read-out of the main menu's switch";
    EXPECT_EQ(s.LabHandPos[5]->text(), QStringLiteral("Z"));
    EXPECT_EQ(s.CanvTeachPlatzHalter->geometry(), QRect(505, 235, 125, 295));
    EXPECT_EQ(s.TimerMaschTicker->interval(), 100);
    EXPECT_FALSE(s.TimerMaschTicker->isActive()) << "no link, no ticker";

    // The selection tab: panel 4 at (0, 10).
    Container_MaschWahl& w = Wahl();
    EXPECT_EQ(w.parentWidget(), s.PageMasch->widget(4));
    EXPECT_EQ(w.geometry(), QRect(0, 10, 276, 334));
    EXPECT_EQ(w.GrpMaschWahl->geometry(), QRect(5, 5, 263, 319));
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(w.CButMaschWahl[size_t(n)]->mapTo(&w, QPoint(0, 0)), QPoint(20, 45 + 30 * n)) << n;
    EXPECT_EQ(w.Lab[0], nullptr);
    EXPECT_EQ(w.Lab[4]->text(), QStringLiteral("Nr."));
    EXPECT_EQ(w.TextMaschName->mapTo(&w, QPoint(0, 0)), QPoint(69, 253));

    // Opening: tab 0 shown, lock closed, hand operation off, step widths set.
    EXPECT_EQ(s.IndexButMaschMenu(), 0);
    EXPECT_EQ(MenuTest::Farbe(s.CButMaschMenu[0]), MenuTest::Gewaehlt);
    EXPECT_EQ(MenuTest::Farbe(s.CButMaschMenu[4]), MenuTest::Normal);
    EXPECT_FALSE(s.RiegelOffen());
    EXPECT_FALSE(s.IcoRiegel->Value());
    EXPECT_FALSE(ModMaschine::H_HandFreigabe);
    EXPECT_EQ(ModMaschine::TxtHandSchrittw,
              (QStringList{"0.01", "0.1", "1", "10", "50", "100"}));
    EXPECT_EQ(ModMaschine::Seite.MaschMenuIndex(), 0);
}

TEST_F(SeiteT, BeschriftungInBeidenSprachen)
{
    struct Fall {
        int32_t spr;
        QStringList tabs, freigabe, ref;
        QString hand, wahl, neu, kopie, loesch, info;
        QStringList vorsch;
    };
    const Fall faelle[] = {
        {0,
         {"Daten", "Eing/Ausg", "Positionen", "Antriebe", "Auswahl", "Magazin"},
         {"Sperren [ESC]", "Freigabe"},
         {"Ref X", "Ref Y", "Ref Z", "-", "Ref XYZ"},
         "Handbetrieb", "Maschine auswählen", "Neu", "Kopieren", "Löschen", "Maschine : 1) Fräse",
         {"Sehr Langsam", "Langsam", "Schnell", "Eilgang"}},
        {1,
         {"Data", "Inp./Outp.", "Positions", "Motors", "Selection", "Magazine"},
         {"Disable [ESC]", "Enable"},
         {"Home X", "Home Y", "Home Z", "-", "Home XYZ"},
         "Manual operation", "Select machine", "New", "Copy", "Delete", "Machine : 1) Fräse",
         {"Very slow", "Slowly", "Fast", "Rapid"}},
    };
    bool teachIn = false;
    MaschSeiten::UnterSeiten.TeachInDatenAnzeigen = [&] { teachIn = true; };
    for (const Fall& f : faelle) {
        ModContCls::Cfg.Spr = f.spr;
        ModEingabe::SpracheText();
        teachIn = false;
        Kavel::Seiten::SpracheEinstellen();
        ModContCls::CMas->DatenAnzeigen();
        Container_Maschine& s = Seite();
        QStringList tabs, freigabe;
        for (const auto& b : s.ButMaschMenu)
            tabs << b->Caption();
        for (const auto& b : s.ButFreigabe)
            freigabe << b->Caption();
        EXPECT_EQ(tabs, f.tabs);
        EXPECT_EQ(freigabe, f.freigabe);
        EXPECT_EQ(Captions(s.ButRefFahren), f.ref);
        EXPECT_EQ(s.GrpHand->title(), f.hand);
        EXPECT_EQ(s.InfoMasch->Caption(), f.info);
        EXPECT_EQ(Wahl().GrpMaschWahl->title(), f.wahl);
        EXPECT_EQ(Wahl().ButTreiberNeu->Caption(), f.neu);
        EXPECT_EQ(Wahl().ButTreiberKopie->Caption(), f.kopie);
        EXPECT_EQ(Wahl().ButTreiberLoesch->Caption(), f.loesch);
        EXPECT_EQ(Wahl().Lab[5]->text(), f.spr == 0 ? QStringLiteral("Treiber") : QStringLiteral("Driver"));
        EXPECT_EQ(ModMaschine::TxtHandVorsch(), f.vorsch);
        EXPECT_EQ(ModMaschine::TxtHandSchrittw[5], QStringLiteral("100"));
        EXPECT_EQ(ModMaschine::TxtSchalterFkt().value(2), f.spr == 0 ? QStringLiteral("Nicht vorhanden ")
                                                                     : QStringLiteral("Not available "));
        EXPECT_TRUE(teachIn);
    }
    ModContCls::Cfg.Spr = 0;
    ModEingabe::SpracheText();
}

TEST_F(SeiteT, MaschinenAnzeigeUndReferenzStatus)
{
    Container_Maschine& s = Seite();
    ModMaschine::DrvOk = true;
    ModMaschine::mRefOk = true;
    ModMaschine::M_RefOk = {true, false, true};
    ModContCls::CMas->DatenAnzeigen();
    EXPECT_EQ(s.LabRefStatus[0]->text(), QStringLiteral("Ref. OK"));
    EXPECT_EQ(TextFarbe(s.LabRefStatus[0]), QColor(0, 153, 0));
    EXPECT_EQ(s.LabRefStatus[1]->text(), QStringLiteral("! Ohne Ref !"));
    EXPECT_EQ(TextFarbe(s.LabRefStatus[1]), QColor(248, 24, 24));
    // The link's homing marks one axis as not homed while it runs.
    ModMaschine::Seite.LabRefStatus(2, false);
    EXPECT_EQ(s.LabRefStatus[2]->text(), QStringLiteral("! Ohne Ref !"));
    // The position read-out while the machine page is shown.
    ModMaschine::M_Pos = {12340, -500, 100000};
    ModMaschine::M_PosAnzeigen();
    EXPECT_EQ(s.LabHandPos[0]->text(), QStringLiteral("12.34"));
    EXPECT_EQ(s.LabHandPos[1]->text(), QStringLiteral("-.50"));
    EXPECT_EQ(s.LabHandPos[2]->text(), QStringLiteral("100.00"));
    ModMaschine::DrvOk = false;
}

// ---- input lock ----

TEST_F(SeiteT, RiegelWahrheitstafel)
{
    Container_Maschine& s = Seite();
    struct Fall {
        bool offen, kavelOpen, antwort, blinkt;
    };
    for (const Fall f : {Fall{false, false, true, false}, Fall{true, false, true, false}, Fall{true, true, true, false},
                         Fall{false, true, false, true}}) {
        s.TimerRiegel->stop();
        s.setRiegelEingabe(f.offen);
        ModDiverses::KavelOpen = f.kavelOpen;
        EXPECT_EQ(s.RiegelEingabe(), f.antwort) << f.offen << f.kavelOpen;
        EXPECT_EQ(s.BlinkLaeuft(), f.blinkt) << f.offen << f.kavelOpen;
        EXPECT_EQ(s.RiegelOffen(), f.offen) << "asking never changes the lock";
    }
    ModDiverses::KavelOpen = true;
}

TEST_F(SeiteT, BlinkDreimalUndEndetGeschlossen)
{
    Container_Maschine& s = Seite();
    s.setRiegelEingabe(false);
    ASSERT_FALSE(s.RiegelEingabe());
    // The test steps the blink itself: 150 ms each.
    ASSERT_TRUE(s.TimerRiegel->isActive());
    EXPECT_EQ(s.TimerRiegel->interval(), 150);
    s.TimerRiegel->stop();
    QList<int32_t> icons{s.IcoRiegel->Value() ? 45 : 46};
    for (int i = 0; i < 5; ++i) {
        s.TimerRiegel->start();
        // A further question while it blinks does not make the blink longer.
        EXPECT_FALSE(s.RiegelEingabe());
        s.TimerRiegel_Action();
        icons << (s.IcoRiegel->Value() ? 45 : 46);
    }
    EXPECT_EQ(icons, (QList<int32_t>{45, 46, 45, 46, 45, 46}));
    EXPECT_FALSE(s.BlinkLaeuft());
    EXPECT_FALSE(s.RiegelOffen());
    // The next question starts a new blink.
    EXPECT_FALSE(s.RiegelEingabe());
    EXPECT_TRUE(s.BlinkLaeuft());
}

TEST_F(SeiteT, RiegelIconUndSeitenwechsel)
{
    Container_Maschine& s = Seite();
    Klick(s.CIcoRiegel);
    EXPECT_TRUE(s.RiegelOffen());
    EXPECT_TRUE(s.IcoRiegel->Value());
    Klick(s.CIcoRiegel);
    EXPECT_FALSE(s.RiegelOffen());
    // With hand operation on, the icon only closes.
    s.setIndexButFreigabe(1);
    Klick(s.CIcoRiegel);
    EXPECT_FALSE(s.RiegelOffen());
    s.setIndexButFreigabe(0);
    Klick(s.CIcoRiegel);
    ASSERT_TRUE(s.RiegelOffen());
    // Another main page and back: closed again, hand operation off.
    s.setIndexButFreigabe(1);
    ModContCls::ContMenu->setIndexButMenu(4);
    EXPECT_FALSE(ModMaschine::H_HandFreigabe);
    ModContCls::ContMenu->setIndexButMenu(5);
    EXPECT_FALSE(s.RiegelOffen());
}

TEST_F(SeiteT, TabsUndProjektLaden)
{
    Container_Maschine& s = Seite();
    int zurueck = 0;
    MaschSeiten::UnterSeiten.FrsMotTabZurueck = [&] { ++zurueck; };
    ModDiverses::MaschGeandert = true;
    Klick(s.CButMaschMenu[4]);
    EXPECT_EQ(s.IndexButMaschMenu(), 4);
    EXPECT_EQ(s.PageMasch->currentWidget(), Wahl().parentWidget());
    EXPECT_EQ(MenuTest::Farbe(s.CButMaschMenu[4]), MenuTest::Gewaehlt);
    EXPECT_EQ(MenuTest::Farbe(s.CButMaschMenu[0]), MenuTest::Normal);
    EXPECT_EQ(zurueck, 1);
    EXPECT_FALSE(ModDiverses::MaschGeandert) << "the machine file was saved";
    EXPECT_EQ(ModMaschine::Seite.MaschMenuIndex(), 4);
    // After a project load the menus go back to their first entries.
    Kavel::Seiten::MenusZumAnfang();
    EXPECT_EQ(s.IndexButMaschMenu(), 0);
}

// ---- hand operation without a board ----

TEST_F(SeiteT, HandbetriebSperrtUndGibtFrei)
{
    Container_Maschine& s = Seite();
    Container_MaschWahl& w = Wahl();
    EXPECT_FALSE(s.ButFreigabe[1]->Enabled()) << "no link, no release";
    EXPECT_TRUE(s.ButFreigabe[0]->Enabled());
    std::vector<std::pair<bool, bool>> posit;
    std::vector<bool> masDat;
    MaschSeiten::UnterSeiten.PositHand = [&](bool h, bool f) { posit.emplace_back(h, f); };
    MaschSeiten::UnterSeiten.MasDatHand = [&](bool h) { masDat.push_back(h); };

    s.setIndexButFreigabe(1);
    EXPECT_TRUE(ModMaschine::H_HandFreigabe);
    EXPECT_FALSE(s.Freigabe()) << "not homed";
    for (int i : {0, 1, 2, 4})
        EXPECT_TRUE(s.ButRefFahren[size_t(i)]->Enabled()) << i;
    EXPECT_EQ(MenuTest::Farbe(s.CButFreigabe[1]), MenuTest::Gewaehlt);
    EXPECT_FALSE(w.GrpMaschWahl->isEnabled());
    for (const auto& b : w.ButMaschWahl)
        EXPECT_FALSE(b->Enabled());
    EXPECT_FALSE(w.ButTreiberWahl->Enabled());

    // Homed: the move buttons of the set-up pages are released.
    ModMaschine::DrvOk = true;
    ModMaschine::mRefOk = true;
    s.setIndexButFreigabe(1);
    EXPECT_TRUE(s.Freigabe());
    ModMaschine::DrvOk = false;

    Klick(s.CButFreigabe[0]);
    EXPECT_FALSE(ModMaschine::H_HandFreigabe);
    EXPECT_FALSE(s.Freigabe());
    for (int i : {0, 1, 2, 4})
        EXPECT_FALSE(s.ButRefFahren[size_t(i)]->Enabled()) << i;
    EXPECT_TRUE(w.GrpMaschWahl->isEnabled());
    EXPECT_TRUE(w.ButTreiberWahl->Enabled());
    EXPECT_TRUE(w.ButMaschWahl[0]->Enabled());
    EXPECT_FALSE(w.ButMaschWahl[1]->Enabled()) << "slot 2 holds no machine";
    EXPECT_EQ(posit, (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}, {false, false}}));
    EXPECT_EQ(masDat, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(s.RiegelOffen());

    // The link lost, or the machine locked: hand operation off.
    s.setIndexButFreigabe(1);
    ModMaschine::M_Sperren();
    EXPECT_FALSE(ModMaschine::H_HandFreigabe);
    // The link's seam enables the release button.
    ModMaschine::Seite.FreigabeButEnable(true);
    EXPECT_TRUE(s.ButFreigabe[1]->Enabled());
}

TEST_F(SeiteT, ReferenzOhneVerbindungMeldetFehler)
{
    Container_Maschine& s = Seite();
    s.setIndexButFreigabe(1);
    Klick(s.CButRefFahren[4]);
    EXPECT_EQ(mMeldungen, QStringList{QStringLiteral("Referenzfahrt fehlgeschlagen !")});
    EXPECT_EQ(mTitel, QStringList{QStringLiteral("ACHTUNG !")});
    EXPECT_TRUE(ModMaschine::H_HandFreigabe) << "hand operation stays as it was";
}

// ---- port fault and ticker ----

TEST_F(SeiteT, PortFehlerProtokolliertSpeichertUndMeldet)
{
    const QString logDatei = mWurzel + QStringLiteral("/Protokoll.txt");
    struct Fall {
        int32_t spr;
        QString alarm, text;
    };
    for (const Fall& f : {Fall{0, QString(), QStringLiteral("Probleme mit der RS232/USB !\n\n")},
                          Fall{1, QStringLiteral("Limit X"), QStringLiteral("Problems with the RS232/USB  !\n\nLimit X")}}) {
        ModContCls::Cfg.Spr = f.spr;
        ModMaschine::AlarmText = f.alarm;
        QFile::remove(logDatei);
        ModContCls::ProtokollDat.clear();
        mMeldungen.clear();
        mTitel.clear();
        bool logVorDerMeldung = false;
        mBeiMeldung = [&](QMessageBox&) {
            logVorDerMeldung = TestHilfe::DateiZeilen(logDatei).contains(QStringLiteral("RS232-Error 9 Device gone"));
        };
        // The page handles the faults of the one serial connection.
        ASSERT_TRUE(ModMaschine::RS232().FehlerEreignis);
        ModMaschine::RS232().FehlerEreignis(9, QStringLiteral("Device gone"));
        EXPECT_EQ(ModContCls::ProtokollDat.count(QStringLiteral("RS232-Error 9 Device gone")), 1);
        EXPECT_TRUE(ModContCls::ProtokollDat.filter(QStringLiteral("Stack")).isEmpty());
        EXPECT_TRUE(logVorDerMeldung);
        EXPECT_EQ(mMeldungen, QStringList{f.text});
        EXPECT_EQ(mTitel, QStringList{QStringLiteral("Alarm !")});
        EXPECT_FALSE(ModMaschine::RS232().IstOffen());
    }
    mBeiMeldung = nullptr;
    ModContCls::Cfg.Spr = 0;
}

TEST_F(SeiteT, TickerOhneTreiberTutNichts)
{
    Container_Maschine& s = Seite();
    ModMaschine::CDrv.reset();
    ModMaschine::mMaschStatus = ModMaschine::MasReferenz;
    KeyState::TasteSetzen(53, true);
    s.TimerMaschTicker_Action();
    EXPECT_EQ(ModMaschine::MaschStatus(), ModMaschine::MasReferenz);
    // The link's position wait restarts a running ticker only.
    ModMaschine::Seite.TickerNeuStarten();
    EXPECT_FALSE(s.TimerMaschTicker->isActive());
    Kavel::Seiten::Hooks.Maschine.TimerMaschTicker(true);
    EXPECT_TRUE(s.TimerMaschTicker->isActive());
    s.TimerMaschTicker->stop();
}

TEST_F(SeiteT, TastenDerSeiteWerdenGeschluckt)
{
    QKeyEvent e(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    e.ignore();
    QCoreApplication::sendEvent(&Seite(), &e);
    EXPECT_TRUE(e.isAccepted());
}

TEST_F(SeiteT, SeiteGehtUndNimmtIhreEintraegeMit)
{
    // The machine page and its selection clear what they installed.
    mFenster.reset();
    EXPECT_EQ(ModContCls::ContMasch, nullptr);
    EXPECT_EQ(ModContCls::ContMasWahl, nullptr);
    EXPECT_FALSE(ModMaschine::Seite.HandFreigabeAus);
    EXPECT_EQ(ModMaschine::Seite.MaschMenuIndex(), -1);
    EXPECT_FALSE(Kavel::Seiten::Hooks.Maschine.TreiberInit);
    EXPECT_FALSE(ModDiverses::Anzeige.MaschWahlIndex);
    EXPECT_TRUE(ModClass::MaschSeiten.MaschAnzeigen.Leer());
    ModClass::ClassMaschine m(0);
    m.DatenAnzeigen();
}

}

namespace {

// The machine page as the user sees it, with the selection tab shown, in both
// languages. With KAVEL_BILDER set, the pictures are saved into that folder
// to be looked at.
TEST_F(SeiteT, BildDerSeite)
{
    const QByteArray ordner = qgetenv("KAVEL_BILDER");
    ModDiverses::MaschName[2] = QStringLiteral("Laser");
    for (int32_t spr : {0, 1}) {
        ModContCls::Cfg.Spr = spr;
        ModEingabe::SpracheText();
        Kavel::Seiten::SpracheEinstellen();
        ModContCls::CMas->DatenAnzeigen();
        Seite().setIndexButMaschMenu(4);
        Wahl().DatenAnzeigen();
        QCoreApplication::processEvents();
        const QImage bild = mFenster->grab().toImage();
        ASSERT_FALSE(bild.isNull());
        // The page is drawn: the info field's yellow is on the window.
        const QPoint info = Seite().CInfoMasch->mapTo(mFenster.get(), QPoint(20, 3));
        EXPECT_EQ(QColor(bild.pixel(info)), QColor(255, 255, 0));
        if (!ordner.isEmpty()) {
            EXPECT_TRUE(bild.save(QString::fromLocal8Bit(ordner) + QStringLiteral("/Maschine_%1.png").arg(spr)));
        }
    }
    ModContCls::Cfg.Spr = 0;
    ModEingabe::SpracheText();
}

}
