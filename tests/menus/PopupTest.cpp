// The View, settings and Info popups of the menu bar, answered through the
// popup seam.
#include "MenuUmgebung.h"

#include "core/ModEingabe.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

using namespace MenuTest;

namespace {

class Popups : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        AnordnungHier();
    }

    // The milling page's arrangement, kept here in its place (also over the
    // entries of the milling page that the window brings).
    void AnordnungHier()
    {
        auto& f = Kavel::Seiten::Hooks.Fraesen;
        f.FrsAnsichtLesen = [this] { return mAnsicht; };
        f.FrsAnsichtSetzen = [this](int32_t v) { mAnsicht = v; };
        f.FrsAnsAuftLesen = [this] { return mAuft; };
        f.FrsAnsAuftSetzen = [this](int32_t v) { mAuft = v; };
        f.FensterAnordnen = [this] { ++mAnordnen; };
    }

    // Releases the View button on main menu `menu`.
    void Ansicht(Container_Menu& m, int32_t menu)
    {
        if (m.IndexButMenu() != menu)
            m.setIndexButMenu(menu);
        ModDiverses::CfgGeandert = false;
        mPopups.clear();
        m.CButAnsicht_MouseUp(0, 0);
    }

    int32_t mAnsicht = 2;
    int32_t mAuft = 2;
    int mAnordnen = 0;
};

// ---- View: edit page ----

TEST_F(Popups, EditViewEntriesAndCheckMarks)
{
    Container_Menu& m = MitProjektdatei();
    auto& cfg = ModContCls::Cfg;
    cfg.FPA = 1;
    cfg.TaA = 2;
    Ansicht(m, 1);
    ASSERT_EQ(mPopups.size(), 1u);
    EXPECT_EQ(Eintraege(mPopups[0]), (QStringList{"Fräspfad", "  Aus", "  Einfach*", "  Komplett", "-", "Taschen",
                                                  "  Aus", "  Ein", "  Mit Reihenfolge*"}));
    EXPECT_TRUE(ModDiverses::CfgGeandert) << "every release marks the settings changed";

    // English: every entry follows.
    cfg.Spr = 1;
    cfg.FPA = 5; // out of range: no check mark in its group
    Ansicht(m, 1);
    EXPECT_EQ(Eintraege(mPopups[0]), (QStringList{"Toolpath", "  Off", "  Simple", "  Complete", "-",
                                                  "Mill pockets", "  Off", "  On", "  Show order*"}));
}

TEST_F(Popups, EditViewChoicesSetTheSettings)
{
    Container_Menu& m = MitProjektdatei();
    auto& cfg = ModContCls::Cfg;
    struct Fall {
        int32_t tag;
        int32_t fpa, taa;
    };
    const Fall faelle[] = {{100, 0, 1}, {102, 2, 1}, {30, 2, 0}, {32, 2, 2}, {101, 1, 2}};
    cfg.TaA = 1;
    for (const Fall& f : faelle) {
        WaehleTag(f.tag);
        Ansicht(m, 1);
        EXPECT_EQ(cfg.FPA, f.fpa) << f.tag;
        EXPECT_EQ(cfg.TaA, f.taa) << f.tag;
        EXPECT_TRUE(ModDiverses::CfgGeandert);
    }
    // Choosing nothing changes nothing.
    mWahl = nullptr;
    Ansicht(m, 1);
    EXPECT_EQ(cfg.FPA, 1);
    EXPECT_EQ(cfg.TaA, 2);
}

TEST_F(Popups, RapidTraversesOnlyOnTheSortingPage)
{
    Container_Menu& m = MitProjektdatei();
    auto& cfg = ModContCls::Cfg;
    ModContCls::ContPfadMenu->setIndexPfadMenu(2);
    Ansicht(m, 1);
    EXPECT_FALSE(mPopups[0].SucheTag(40));
    ModContCls::ContPfadMenu->setIndexPfadMenu(3);
    WaehleTag(40);
    Ansicht(m, 1);
    const QStringList e = Eintraege(mPopups[0]);
    EXPECT_EQ(e.mid(e.size() - 2), (QStringList{"-", "Eilgänge anzeigen"}));
    EXPECT_TRUE(cfg.EiA);
    Ansicht(m, 1);
    EXPECT_EQ(Eintraege(mPopups[0]).last(), QStringLiteral("Eilgänge anzeigen*"));
    EXPECT_FALSE(cfg.EiA) << "choosing it twice restores the first state";
}

TEST_F(Popups, NoViewPopupOffTheDrawingPages)
{
    Container_Menu& m = MitProjektdatei();
    for (int32_t menu : {0, 4, 5, 6}) {
        Ansicht(m, menu);
        EXPECT_TRUE(mPopups.empty()) << menu;
        EXPECT_TRUE(ModDiverses::CfgGeandert) << menu;
    }
}

// ---- View: nesting and milling pages ----

TEST_F(Popups, NestingViewChoosesThePathsOnTheCopies)
{
    Container_Menu& m = MitProjektdatei();
    int zoom = 0;
    Kavel::Seiten::Hooks.Nutzen.ZoomVoll = [&] { ++zoom; };
    auto& cfg = ModContCls::Cfg;
    cfg.NFB = 1;
    Ansicht(m, 2);
    EXPECT_EQ(Eintraege(mPopups[0]), (QStringList{"Ohne Fräsbahnen", "Nur notwendige Fräsbahnen anzeigen*",
                                                  "Alle Fräsbahnen anzeigen"}));
    EXPECT_EQ(zoom, 0);
    WaehleTag(2);
    Ansicht(m, 2);
    EXPECT_EQ(cfg.NFB, 2);
    EXPECT_EQ(zoom, 1);
    cfg.Spr = 1;
    cfg.NFB = 3;
    Ansicht(m, 2);
    EXPECT_EQ(Eintraege(mPopups[0]), (QStringList{"Without milling paths", "Only display necessary milling paths",
                                                  "Show all milling paths"}));
}

TEST_F(Popups, MillingViewArrangesTheTwoViews)
{
    Container_Menu& m = MitProjektdatei();
    AnordnungHier();
    struct Fall {
        int32_t ansicht, auft;
        QString haken;
    };
    const Fall faelle[] = {{3, 2, "50 : 50*"}, {2, 1, "25 : 75*"}, {0, 3, "75 : 25*"}};
    for (const Fall& f : faelle) {
        mAnsicht = f.ansicht;
        mAuft = f.auft;
        Ansicht(m, 3);
        const QStringList e = Eintraege(mPopups[0]);
        const int pos = int(e.indexOf(f.haken));
        EXPECT_EQ(pos, f.ansicht == 3 ? f.auft + 5 : f.auft) << f.ansicht;
        EXPECT_EQ(e.filter(QStringLiteral("*")).size(), 1);
    }
    EXPECT_EQ(mAnsicht, 2) << "an arrangement below 2 becomes 2 before the popup, chosen or not";
    EXPECT_EQ(mAnordnen, 0);
    EXPECT_EQ(Eintraege(mPopups[0]),
              (QStringList{"Nebeneinander(x)", "25 : 75", "50 : 50", "75 : 25*", "-", "Übereinander(x)", "25 : 75",
                           "50 : 50", "75 : 25"}));

    // The headings cannot be chosen.
    WaehleText(QStringLiteral("Übereinander"));
    Ansicht(m, 3);
    EXPECT_EQ(mAnordnen, 0);

    WaehleTag(31);
    Ansicht(m, 3);
    EXPECT_EQ(mAnsicht, 3);
    EXPECT_EQ(mAuft, 2);
    EXPECT_EQ(mAnordnen, 1);
    EXPECT_TRUE(ModDiverses::CfgGeandert);
    WaehleTag(20);
    Ansicht(m, 3);
    EXPECT_EQ(mAnsicht, 2);
    EXPECT_EQ(mAuft, 1);

    // Without the milling page there is nothing to arrange.
    Kavel::Seiten::Hooks.Fraesen = {};
    Ansicht(m, 3);
    EXPECT_TRUE(mPopups.empty());
}

// ---- settings: language and keypad ----

TEST_F(Popups, LanguageChoiceRecaptionsEveryPageInOrder)
{
    Container_Menu& m = MitProjektdatei();
    QStringList reihe;
    auto& h = Kavel::Seiten::Hooks;
    auto merke = [&](const char* name) { return [&reihe, name] { reihe << QString::fromLatin1(name); }; };
    h.Datei.SpracheEinstellen = merke("Datei");
    h.Fraesen.SpracheEinstellen = merke("Fraesen");
    h.Spezial.GitarrenhalsSprache = merke("GH");
    h.Maschine.SpracheEinstellen = merke("Masch");
    h.Maschine.MasDatSprache = merke("MasDat");
    h.Maschine.MasEASprache = merke("MasEA");
    h.Maschine.MasPosSprache = merke("MasPos");
    h.Maschine.MasFrsMotSprache = merke("MasFrsMot");
    h.Spezial.MensurSprache = merke("Mens");
    h.Nutzen.SpracheEinstellen = merke("Nutzen");
    h.Bearb.ProjektSprache = merke("Projekt");
    h.Werkz.SpracheEinstellen = merke("Werkz");
    h.TeachIn.SpracheEinstellen = merke("TeachIn");
    h.Hilfe.SpracheEinstellen = merke("Hilfe");
    h.Bearb.GruppeSprache = merke("Gruppe");
    h.Pfad.SortierenSprache = merke("Sortieren");

    ModDiverses::CfgGeandert = false;
    WaehleTag(11);
    EXPECT_FALSE(m.CanvEinstell_MouseDown(3, 3)) << "the press never ends in a release";
    EXPECT_EQ(ModContCls::Cfg.Spr, 1);
    EXPECT_TRUE(ModDiverses::CfgGeandert);
    EXPECT_EQ(reihe, (QStringList{"Gruppe", "Sortieren", "Datei", "Fraesen", "GH", "Masch", "MasDat", "MasEA",
                                  "MasPos", "MasFrsMot", "Mens", "Nutzen", "Projekt", "Werkz", "TeachIn", "Hilfe"}));
    EXPECT_EQ(m.ButMenu[0]->Caption(), QStringLiteral("File"));
    EXPECT_EQ(ModContCls::ContBearb->ButBearbMenu[0]->Caption(), QStringLiteral("Project"));
    EXPECT_EQ(ModContCls::ContPfadMenu->ButPfadMenu[2]->Caption(), QStringLiteral("Graphics"));
    EXPECT_EQ(mFenster->ButZurueck->Caption(), QStringLiteral("Back"));
    EXPECT_EQ(ModEingabe::TxtAbbruch, QStringLiteral("Abort")) << "the texts are filled for the new language";

    // The same language again still re-captions and marks the change.
    reihe.clear();
    ModDiverses::CfgGeandert = false;
    m.CanvEinstell_MouseDown(0, 0);
    EXPECT_EQ(reihe.size(), 16);
    EXPECT_TRUE(ModDiverses::CfgGeandert);
    EXPECT_EQ(Eintraege(mPopups.back()),
              (QStringList{"Deutsch", "English*", "-", "Only keyboard*", "Keypad Renkforce IP68"}));

    WaehleTag(10);
    m.CanvEinstell_MouseDown(0, 0);
    EXPECT_EQ(m.ButMenu[0]->Caption(), QStringLiteral("Datei"));
    EXPECT_EQ(m.ButInfo->Caption(), QStringLiteral("Info"));
}

TEST_F(Popups, KeypadChoiceRebuildsTheKeyListsAndNoChoiceChangesNothing)
{
    Container_Menu& m = MitProjektdatei();
    int keyInit = 0;
    Kavel::Seiten::Hooks.TeachIn.KeyInit = [&] { ++keyInit; };
    WaehleTag(21);
    m.CanvEinstell_MouseDown(0, 0);
    EXPECT_EQ(ModContCls::Cfg.Key, 1);
    EXPECT_EQ(keyInit, 1);
    WaehleTag(20);
    m.CanvEinstell_MouseDown(0, 0);
    EXPECT_EQ(Eintraege(mPopups.back()),
              (QStringList{"Deutsch*", "English", "-", "Nur Tastatur", "Keypad Renkforce IP68*"}));
    EXPECT_EQ(ModContCls::Cfg.Key, 0);
    EXPECT_EQ(keyInit, 2);

    mWahl = nullptr;
    ModDiverses::CfgGeandert = false;
    ModContCls::Cfg.Spr = 7; // out of range: no check mark
    m.CanvEinstell_MouseDown(0, 0);
    EXPECT_FALSE(ModDiverses::CfgGeandert);
    EXPECT_EQ(ModContCls::Cfg.Spr, 7);
    EXPECT_EQ(Eintraege(mPopups.back()).filter(QStringLiteral("*")), QStringList{"Nur Tastatur*"});
}

// ---- Info: manuals ----

TEST_F(Popups, ManualsAreTheFilesEndingInPdfOrTxt)
{
    Container_Menu& m = MitProjektdatei();
    const QString dok = ModDiverses::AppDokPath;
    const QString heikel = QStringLiteral("a b;$(touch x)'q\".pdf");
    for (const QString& n : {QStringLiteral("manual.pdf"), QStringLiteral("Anleitung.TXT"), heikel,
                             QStringLiteral("brief.odt"), QStringLiteral("seite.html"), QStringLiteral("pdf")})
        TestHilfe::DateiSchreiben(dok + n, QByteArray("x"));
    ASSERT_TRUE(QDir().mkpath(dok + QStringLiteral("ordner.pdf")));

    const auto liste = Container_Menu::HandbuecherListe(dok);
    QStringList anzeige, datei;
    for (const auto& h : liste) {
        anzeige << h.Anzeige;
        datei << h.Datei;
    }
    // In the order of the folder listing.
    QStringList erwartet;
    for (const QString& n : QDir(dok).entryList(QDir::Files, QDir::Unsorted))
        if (n.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) || n.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
            erwartet << n;
    EXPECT_EQ(datei, erwartet);
    QStringList sortiert = anzeige;
    sortiert.sort();
    EXPECT_EQ(sortiert, (QStringList{"Anleitung.TXT", "a b;$(touch x)'q\".PDF", "manual.PDF"}));

    // The chosen manual opens under its stored name, the path one argument.
    QStringList geoeffnet;
    Container_Menu::HandbuchOeffnen = [&](const QString& pfad) { geoeffnet << pfad; };
    WaehleText(QStringLiteral("a b;$(touch x)'q\".PDF"));
    m.CButInfo_MouseUp(0, 0);
    EXPECT_EQ(geoeffnet, QStringList{dok + heikel});
    const auto befehl = Container_Menu::HandbuchBefehl(dok + heikel);
    EXPECT_EQ(befehl.Programm, QStringLiteral("xdg-open"));
    EXPECT_EQ(befehl.Argumente, QStringList{dok + heikel});

    WaehleText(QStringLiteral("Anleitung.TXT"));
    m.CButInfo_MouseUp(0, 0);
    EXPECT_EQ(geoeffnet.last(), dok + QStringLiteral("Anleitung.TXT"));
    mWahl = nullptr;
    m.CButInfo_MouseUp(0, 0);
    EXPECT_EQ(geoeffnet.size(), 2);
}

// The real opener, found through PATH: a folder without it stands for a
// system without xdg-utils, small scripts for an opener that fails or works.
TEST_F(Popups, AnOpenerThatIsMissingOrFailsIsSaidOnce)
{
    Container_Menu& m = MitProjektdatei();
    const QString dok = ModDiverses::AppDokPath;
    TestHilfe::DateiSchreiben(dok + QStringLiteral("README.txt"), QByteArray("x"));
    const QString datei = QDir::toNativeSeparators(dok + QStringLiteral("README.txt"));
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString opener = bin.path() + QStringLiteral("/xdg-open");
    const QByteArray altPath = qgetenv("PATH");
    struct Fall {
        const char* name;
        int32_t sprache;
        const char* skript; // nullptr: no opener in the folder
        QStringList teile;  // what the one message says; none when empty
    };
    const Fall faelle[] = {
        {"no opener", 0, nullptr, {datei, "xdg-open fehlt", "xdg-utils"}},
        {"no opener, English", 1, nullptr, {datei, "xdg-open is missing", "xdg-utils"}},
        {"opener without a viewer", 0, "exit 3", {datei, "kein Programm", "Fehler 3"}},
        {"opener without a viewer, English", 1, "exit 3", {datei, "no program", "error 3"}},
        {"opener that works", 0, "exit 0", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModContCls::Cfg.Spr = f.sprache;
        ModEingabe::SpracheText();
        QFile::remove(opener);
        if (f.skript) {
            TestHilfe::DateiSchreiben(opener, QByteArray("#!/bin/sh\n") + f.skript + "\n");
            ASSERT_TRUE(QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner));
        }
        qputenv("PATH", bin.path().toLocal8Bit());
        mMeldungen.clear();
        WaehleText(QStringLiteral("README.TXT"));
        m.CButInfo_MouseUp(0, 0);
        qputenv("PATH", altPath);
        // The opener answers later; a working one is given the same time.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < (f.teile.isEmpty() ? 1500 : 5000) && mMeldungen.isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        if (f.teile.isEmpty()) {
            EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(u'|').toStdString();
            continue;
        }
        ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
        for (const QString& teil : f.teile)
            EXPECT_TRUE(mMeldungen[0].contains(teil)) << mMeldungen[0].toStdString() << " lacks " << teil.toStdString();
    }
    ModContCls::Cfg.Spr = 0;
    ModEingabe::SpracheText();
}

TEST_F(Popups, WithoutManualsNoPopupIsShown)
{
    // An empty popup would show nothing and swallow the next click.
    Container_Menu& m = MitProjektdatei();
    const QString dok = ModDiverses::AppDokPath;
    int geoeffnet = 0;
    Container_Menu::HandbuchOeffnen = [&](const QString&) { ++geoeffnet; };
    struct Fall {
        const char* name;
        std::function<void()> stellen;
    };
    const Fall faelle[] = {
        {"no folder", [&] { ASSERT_TRUE(QDir(dok).removeRecursively()); }},
        {"no manual in it", [&] {
             ASSERT_TRUE(QDir().mkpath(dok + QStringLiteral("ordner.pdf")));
             TestHilfe::DateiSchreiben(dok + QStringLiteral("brief.odt"), QByteArray("x"));
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        f.stellen();
        mPopups.clear();
        m.CButInfo_MouseUp(0, 0);
        EXPECT_TRUE(mPopups.empty());
        EXPECT_EQ(geoeffnet, 0);
    }
}

}

namespace {

TEST_F(Popups, InstallationPutsTheReadmeIntoDokAsATextManual)
{
    // What `make install` does for the manuals, into a folder of its own.
    QTemporaryDir ziel;
    ASSERT_TRUE(ziel.isValid());
    QProcess cmake;
    cmake.start(QStringLiteral("cmake"), {QStringLiteral("--install"), QStringLiteral(KAVEL_BINARY_DIR),
                                          QStringLiteral("--component"), QStringLiteral("Dok"),
                                          QStringLiteral("--prefix"), ziel.path()});
    ASSERT_TRUE(cmake.waitForFinished(60000));
    ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
    const QString dok = ziel.path() + QStringLiteral("/Kavel/Dok/");
    const auto liste = Container_Menu::HandbuecherListe(dok);
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].Anzeige, QStringLiteral("README.TXT"));
    QFile installiert(dok + liste[0].Datei);
    QFile quelle(QStringLiteral(KAVEL_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(installiert.open(QIODevice::ReadOnly));
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    EXPECT_EQ(installiert.readAll(), quelle.readAll());

    // Info offers it and opens it.
    Container_Menu& m = MitProjektdatei();
    ModDiverses::AppDokPath = dok;
    QStringList geoeffnet;
    Container_Menu::HandbuchOeffnen = [&](const QString& pfad) { geoeffnet << pfad; };
    WaehleText(QStringLiteral("README.TXT"));
    m.CButInfo_MouseUp(0, 0);
    EXPECT_EQ(geoeffnet, QStringList{dok + QStringLiteral("README.txt")});
}

}
