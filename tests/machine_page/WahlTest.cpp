// The machine selection without a board: the slots and their menus, choosing,
// New, Copy and Delete with their files and settings, name and driver.
#include "MaschSeiteUmgebung.h"
#include "common/WieReturn.h"

#include "app/KavelSeiten.h"
#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"

#include <QFile>
#include <QFocusEvent>

using namespace MaschSeiteTest;

namespace {

class WahlT : public MaschFixture {
protected:
    QStringList Datei(const QString& name) const { return TestHilfe::DateiZeilen(Dat(name)); }
    bool Da(const QString& name) const { return QFile::exists(Dat(name)); }

    // The entries of the menu that a release of `c` opens (nothing chosen).
    QStringList Menu(Canvas* c)
    {
        mPopups.clear();
        mWahl = nullptr;
        Klick(c);
        return mPopups.empty() ? QStringList{QStringLiteral("(none)")} : Eintraege(mPopups.back());
    }

    void NameTippen(const QString& text)
    {
        QLineEdit* f = Wahl().TextMaschName;
        f->setFocus();
        QFocusEvent rein(QEvent::FocusIn);
        QCoreApplication::sendEvent(f, &rein);
        f->setText(text);
        QFocusEvent raus(QEvent::FocusOut);
        QCoreApplication::sendEvent(f, &raus);
    }
};

TEST_F(WahlT, SlotsUndKnoepfeFolgenDenMaschinen)
{
    struct Fall {
        std::array<bool, 5> vorh;
        QStringList captions;
        bool neu, loesch;
    };
    const Fall faelle[] = {
        {{true, false, true, false, false}, {"1) Fräse", "2) ", "3) Laser", "4) ", "5) "}, true, true},
        {{true, false, false, false, false}, {"1) Fräse", "2) ", "3) ", "4) ", "5) "}, true, false},
        {{true, true, true, true, true}, {"1) Fräse", "2) B", "3) Laser", "4) D", "5) E"}, false, true},
    };
    ModDiverses::MaschName = {"Fräse", "B", "Laser", "D", "E"};
    for (const Fall& f : faelle) {
        ModDiverses::MaschVorh = f.vorh;
        Wahl().DatenAnzeigen();
        EXPECT_EQ(Captions(Wahl().ButMaschWahl), f.captions);
        for (size_t n = 0; n < 5; ++n)
            EXPECT_EQ(Wahl().ButMaschWahl[n]->Enabled(), f.vorh[n]) << n;
        EXPECT_EQ(Wahl().ButTreiberNeu->Enabled(), f.neu);
        EXPECT_EQ(Wahl().ButTreiberKopie->Enabled(), f.neu);
        EXPECT_EQ(Wahl().ButTreiberLoesch->Enabled(), f.loesch);
    }
    EXPECT_EQ(Wahl().TextMaschName->text(), QStringLiteral("Fräse"));
    EXPECT_EQ(MenuTest::Farbe(Wahl().CButMaschWahl[0]), MenuTest::Gewaehlt) << "the current machine";
    EXPECT_EQ(MenuTest::Farbe(Wahl().CButMaschWahl[2]), MenuTest::Normal);
}

TEST_F(WahlT, DieVierMenues)
{
    RiegelAuf();
    ModContCls::CMas->DrvNr = 1;
    struct Fall {
        int32_t spr;
        QStringList neu, kopie, loesch;
    };
    const Fall faelle[] = {
        {0, {"Neu : 2)", "Neu : 4)", "Neu : 5)"}, {"Kopiere Nach : 2)", "Kopiere Nach : 4)", "Kopiere Nach : 5)"},
         {"Lösche : 3) Laser"}},
        {1, {"New : 2)", "New : 4)", "New : 5)"}, {"Copy to : 2)", "Copy to : 4)", "Copy to : 5)"},
         {"Delete : 3) Laser"}},
    };
    for (const Fall& f : faelle) {
        ModContCls::Cfg.Spr = f.spr;
        EXPECT_EQ(Menu(Wahl().CButTreiberNeu), f.neu);
        EXPECT_EQ(mPopups.back().Eintraege[0].Tag, 1);
        EXPECT_EQ(Menu(Wahl().CButTreiberKopie), f.kopie);
        EXPECT_EQ(Menu(Wahl().CButTreiberLoesch), f.loesch);
        EXPECT_EQ(mPopups.back().Eintraege[0].Tag, 2);
        // The driver menu always has four entries; the current one checked.
        const QString ohne = ModMaschine::TreiberListe[0];
        EXPECT_EQ(Menu(Wahl().CButTreiberWahl), (QStringList{ohne, "Kavel-Drive*", "", ""}));
    }
    ModContCls::Cfg.Spr = 0;
    // Nothing chosen changes nothing.
    EXPECT_EQ(ModContCls::Cfg.LMN, 0);
    EXPECT_EQ(ModContCls::CMas->DrvNr, 1);
    EXPECT_TRUE(mMeldungen.isEmpty());

    // The closed lock opens no menu and makes its icon blink.
    Klick(Seite().CIcoRiegel);
    ASSERT_FALSE(Seite().RiegelOffen());
    for (Canvas* c : {Wahl().CButTreiberNeu, Wahl().CButTreiberKopie, Wahl().CButTreiberLoesch, Wahl().CButTreiberWahl})
        EXPECT_EQ(Menu(c), QStringList{QStringLiteral("(none)")});
    EXPECT_TRUE(Seite().BlinkLaeuft());
}

TEST_F(WahlT, HoverUnterGeschlossenemRiegel)
{
    Container_MaschWahl& w = Wahl();
    Maus(w.CButMaschWahl[2], QEvent::Enter);
    EXPECT_FALSE(w.ButMaschWahl[2]->Enabled()) << "greyed while the lock is closed";
    Maus(w.CButMaschWahl[2], QEvent::Leave);
    EXPECT_TRUE(w.ButMaschWahl[2]->Enabled());
    Maus(w.CButMaschWahl[1], QEvent::Enter);
    Maus(w.CButMaschWahl[1], QEvent::Leave);
    EXPECT_FALSE(w.ButMaschWahl[1]->Enabled()) << "an empty slot stays disabled";
}

TEST_F(WahlT, MaschineWaehlen)
{
    Container_MaschWahl& w = Wahl();
    // The current machine, or the lock closed: no question.
    RiegelAuf();
    Klick(w.CButMaschWahl[0]);
    Seite().setRiegelEingabe(false);
    Klick(w.CButMaschWahl[2]);
    EXPECT_TRUE(mMeldungen.isEmpty());
    EXPECT_EQ(ModContCls::Cfg.LMN, 0);

    // No: nothing changes.
    RiegelAuf();
    mJa = false;
    Klick(w.CButMaschWahl[2]);
    EXPECT_EQ(mMeldungen, QStringList{QStringLiteral("Auf andere Maschine umschalten ?")});
    EXPECT_EQ(ModContCls::CMas->Nr, 0);

    // Yes: the machine of slot 3 with its tool table, stored at once.
    TestHilfe::DateiSchreiben(Dat("Werkzeug_3.dat"), "Kavel_WKZ:---\nW7_Rad:1500\nEND----:---\n");
    mJa = true;
    int listen = 0;
    Kavel::Seiten::Hooks.Werkz.WkzListeAnzeigen = [&] { ++listen; };
    Klick(w.CButMaschWahl[2]);
    EXPECT_EQ(ModContCls::Cfg.LMN, 2);
    EXPECT_EQ(ModContCls::CMas->Nr, 2);
    EXPECT_EQ(ModContCls::CMas->Name(), QStringLiteral("Laser"));
    EXPECT_EQ(w.TextMaschName->text(), QStringLiteral("Laser"));
    EXPECT_EQ(MenuTest::Farbe(w.CButMaschWahl[2]), MenuTest::Gewaehlt);
    EXPECT_EQ(MenuTest::Farbe(w.CButMaschWahl[0]), MenuTest::Normal);
    EXPECT_EQ(Seite().InfoMasch->Caption(), QStringLiteral("Maschine : 3) Laser"));
    EXPECT_EQ(listen, 1);
    EXPECT_EQ(ModContCls::ClsWkz[7]->Radius, 1500) << "the tool table of slot 3";
    EXPECT_TRUE(Datei("Einstellungen.dat").contains(QStringLiteral("LMN:2")));
    EXPECT_TRUE(Da("Wkz_Kor_3.dat")) << "a missing correction file is written";
    // The tools of the new machine are saved into its own file.
    ModContCls::ClsWkz[3]->Radius = 2500;
    ModDiverses::WkzGeandert = true;
    ModDiverses::AllesSpeichern(false);
    EXPECT_TRUE(Datei("Werkzeug_3.dat").contains(QStringLiteral("W3_Rad:2500")));
    EXPECT_FALSE(Datei("Werkzeug_1.dat").contains(QStringLiteral("W3_Rad:2500")));
}

TEST_F(WahlT, NeueMaschine)
{
    Container_MaschWahl& w = Wahl();
    RiegelAuf();
    ModContCls::ClsWkz[5]->SetKorrektur(300);
    ModDiverses::WkzKorGeandert = true;
    ModDiverses::MaschName[3] = QStringLiteral("Alt");
    ModMaschine::CDrv = ModMaschine::TreiberErstellen ? ModMaschine::TreiberErstellen() : nullptr;
    WaehleTag(3);
    Klick(w.CButTreiberNeu);
    EXPECT_EQ(mMeldungen, QStringList{QStringLiteral("Neue Maschine anlegen ?")});
    EXPECT_TRUE(Datei("Wkz_Kor_1.dat").contains(QStringLiteral("W5_Kor:300"))) << "saved before the question";
    EXPECT_EQ(ModContCls::Cfg.LMN, 3);
    EXPECT_EQ(ModContCls::CMas->Nr, 3);
    EXPECT_EQ(ModContCls::CMas->Name(), QStringLiteral("Alt")) << "the name last stored for the slot";
    EXPECT_EQ(ModContCls::CMas->DrvNr, 0);
    EXPECT_TRUE(ModDiverses::MaschVorh[3]);
    EXPECT_FALSE(ModMaschine::CDrv) << "the driver follows the new machine";
    EXPECT_FALSE(ModMaschine::DrvOk);
    EXPECT_TRUE(Da("Maschine_4.dat"));
    EXPECT_TRUE(Da("Werkzeug_4.dat"));
    EXPECT_TRUE(Datei("Wkz_Kor_4.dat").contains(QStringLiteral("W5_Kor:0")));
    EXPECT_EQ(ModContCls::ClsWkz[5]->Korrektur(), 0);
    EXPECT_TRUE(Datei("Einstellungen.dat").contains(QStringLiteral("LMN:3")));
    EXPECT_EQ(Captions(w.ButMaschWahl)[3], QStringLiteral("4) Alt"));
    EXPECT_EQ(QApplication::focusWidget(), w.TextMaschName);

    // No: nothing is made.
    mMeldungen.clear();
    mJa = false;
    w.NeueMasch(4);
    EXPECT_FALSE(Da("Maschine_5.dat"));
    EXPECT_EQ(ModContCls::Cfg.LMN, 3);
}

TEST_F(WahlT, MaschineKopieren)
{
    Container_MaschWahl& w = Wahl();
    RiegelAuf();
    const QStringList vorher = Datei("Maschine_1.dat");
    ModContCls::ClsWkz[2]->SetKorrektur(-250);
    WaehleTag(1);
    Klick(w.CButTreiberKopie);
    EXPECT_EQ(mMeldungen, QStringList{QStringLiteral("Maschine Kopieren ?")});
    EXPECT_EQ(ModContCls::Cfg.LMN, 1);
    EXPECT_EQ(ModContCls::CMas->Nr, 1);
    EXPECT_EQ(ModDiverses::MaschName[1], QStringLiteral("Fräse"));
    EXPECT_TRUE(ModDiverses::MaschVorh[1]);
    EXPECT_TRUE(Datei("Maschine_2.dat").contains(QStringLiteral("Nam:Fräse")));
    EXPECT_TRUE(Da("Werkzeug_2.dat"));
    EXPECT_TRUE(Datei("Wkz_Kor_2.dat").contains(QStringLiteral("W2_Kor:-250"))) << "the copy's corrections";
    EXPECT_EQ(Datei("Maschine_1.dat"), vorher);
    EXPECT_EQ(Seite().InfoMasch->Caption(), QStringLiteral("Maschine : 2) Fräse"));
    EXPECT_EQ(QApplication::focusWidget(), w.TextMaschName);
}

TEST_F(WahlT, MaschineLoeschen)
{
    Container_MaschWahl& w = Wahl();
    RiegelAuf();
    TestHilfe::DateiSchreiben(Dat("Wkz_Kor_3.dat"), "Kavel_WKZKOR:---\nEND----:---\n");
    ASSERT_FALSE(Da("Werkzeug_3.dat"));
    mJa = false;
    WaehleTag(2);
    Klick(w.CButTreiberLoesch);
    EXPECT_EQ(mMeldungen, QStringList{QStringLiteral("Maschine LÖSCHEN ?\n3) Laser")});
    EXPECT_TRUE(Da("Maschine_3.dat"));

    mMeldungen.clear();
    mJa = true;
    Klick(w.CButTreiberLoesch);
    EXPECT_EQ(mMeldungen.size(), 1) << "a missing file is passed over silently";
    EXPECT_FALSE(Da("Maschine_3.dat"));
    EXPECT_FALSE(Da("Wkz_Kor_3.dat"));
    EXPECT_FALSE(ModDiverses::MaschVorh[2]);
    EXPECT_TRUE(ModDiverses::MaschName[2].isEmpty());
    EXPECT_TRUE(Datei("Einstellungen.dat").contains(QStringLiteral("Mas_3:")));
    EXPECT_EQ(Captions(w.ButMaschWahl)[2], QStringLiteral("3) "));
    EXPECT_FALSE(w.ButTreiberLoesch->Enabled()) << "one machine left";
    EXPECT_EQ(ModContCls::CMas->Nr, 0) << "the current machine stays";
}

// Return at the question, a key pressed without reading, keeps the machine
// and its files.
TEST_F(WahlT, ReturnBeimLoeschenBehaeltDieMaschine)
{
    Container_MaschWahl& w = Wahl();
    RiegelAuf();
    QStringList texte;
    ModDiverses::MsgAntwort = TestHilfe::WieReturn(&texte);
    WaehleTag(2);
    Klick(w.CButTreiberLoesch);
    EXPECT_EQ(texte, QStringList{QStringLiteral("Maschine LÖSCHEN ?\n3) Laser → Nein")});
    EXPECT_TRUE(Da("Maschine_3.dat"));
    EXPECT_TRUE(ModDiverses::MaschVorh[2]);
}

TEST_F(WahlT, UnloeschbareMaschinendateiBleibtMitIhremSlot)
{
    // A folder in the place of the machine file cannot be deleted as a file.
    ASSERT_TRUE(QFile::remove(Dat("Maschine_3.dat")));
    ASSERT_TRUE(QDir().mkpath(Dat("Maschine_3.dat") + QStringLiteral("/x")));
    RiegelAuf();
    Wahl().LoescheMasch(2);
    ASSERT_EQ(mMeldungen.size(), 2) << mMeldungen.join(" | ").toStdString();
    EXPECT_TRUE(mMeldungen[1].contains(QStringLiteral("Maschine_3.dat")));
    EXPECT_TRUE(ModDiverses::MaschVorh[2]);
    EXPECT_EQ(ModDiverses::MaschName[2], QStringLiteral("Laser"));
}

TEST_F(WahlT, NameWirdBereinigtUndGespeichert)
{
    Container_MaschWahl& w = Wahl();
    struct Fall {
        QString getippt, name;
        bool geaendert;
    };
    const Fall faelle[] = {
        {QStringLiteral("  FRÄSE "), QStringLiteral("Fräse"), false},
        {QStringLiteral(" Portal\r\n2\t "), QStringLiteral("Portal2"), true},
        {QStringLiteral("   "), QString(), true},
    };
    for (const Fall& f : faelle) {
        ModDiverses::MaschGeandert = false;
        ModDiverses::CfgGeandert = false;
        NameTippen(f.getippt);
        EXPECT_EQ(ModContCls::CMas->Name(), f.name) << f.getippt.toStdString();
        EXPECT_EQ(bool(ModDiverses::MaschGeandert), f.geaendert);
        EXPECT_EQ(bool(ModDiverses::CfgGeandert), f.geaendert);
        EXPECT_FALSE(ModDiverses::KeyFokus);
    }
    EXPECT_EQ(Captions(w.ButMaschWahl)[0], QStringLiteral("1) "));
    ModDiverses::AllesSpeichern(false);
    EXPECT_TRUE(Datei("Maschine_1.dat").contains(QStringLiteral("Nam:")));
    EXPECT_TRUE(Datei("Einstellungen.dat").contains(QStringLiteral("Mas_1:")));

    // Return ends the edit and takes the name.
    w.TextMaschName->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w.TextMaschName);
    w.TextMaschName->setText(QStringLiteral("Neu"));
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(w.TextMaschName, &ret);
    EXPECT_NE(QApplication::focusWidget(), w.TextMaschName);
    EXPECT_EQ(ModContCls::CMas->Name(), QStringLiteral("Neu"));
    EXPECT_EQ(ModDiverses::MaschName[0], QStringLiteral("Neu"));
}

TEST_F(WahlT, TreiberWahlSpeichertUndFolgtSofort)
{
    Container_MaschWahl& w = Wahl();
    RiegelAuf();
    ASSERT_EQ(ModContCls::CMas->DrvNr, 0);
    ASSERT_FALSE(ModMaschine::CDrv);
    // The same driver: nothing.
    WaehleTag(0);
    Klick(w.CButTreiberWahl);
    EXPECT_FALSE(ModMaschine::CDrv);
    // The board's driver: made at once and stored; the connection test finds
    // no board on the machine's (missing) port.
    WaehleTag(1);
    Klick(w.CButTreiberWahl);
    EXPECT_EQ(ModContCls::CMas->DrvNr, 1);
    EXPECT_TRUE(ModMaschine::CDrv);
    EXPECT_EQ(w.ButTreiberWahl->Caption(), QStringLiteral("Kavel-Drive"));
    EXPECT_TRUE(Datei("Maschine_1.dat").contains(QStringLiteral("Drv:1")));
    EXPECT_FALSE(ModMaschine::DrvOk);
    // And back: the driver object goes.
    WaehleTag(0);
    Klick(w.CButTreiberWahl);
    EXPECT_FALSE(ModMaschine::CDrv);
    EXPECT_EQ(w.ButTreiberWahl->Caption(), ModMaschine::TreiberListe[0]);
}

TEST_F(WahlT, TreiberInitIstDieDerSeite)
{
    // The shell's deferred connection test reaches the selection page.
    ASSERT_TRUE(Kavel::Seiten::Hooks.Maschine.TreiberInit);
    ModMaschine::CDrv.reset();
    Kavel::Seiten::TreiberInit();
    EXPECT_TRUE(mMeldungen.isEmpty());
    EXPECT_FALSE(ModMaschine::DrvOk);
}

}
