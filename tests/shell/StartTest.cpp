// The start-up sequence: its order, the folders and files of a first start,
// the machine slot, the window's placement and the command line.
#include "ShellUmgebung.h"

#include "common/SchreibSperre.h"

#include "app/Container_Menu.h"
#include "app/ModFarben.h"
#include "core/ClassStdButton.h"
#include "core/ModMaschineText.h"
#include "fuzz/ImportSaat.h"
#include "machine/ClassMaschine.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "pages/file/Container_Datei.h"
#include "pages/file/ModDatei.h"
#include "view/ClassZeich.h"
#include "view/Container_Zeich.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <cstdio>
#include <map>

#include <sys/stat.h>

using namespace ShellTest;

namespace {

class StartTest : public ShellTest::ShellTest {
protected:
    // The `n`-th case's start of its own: the window and the modules as
    // before any start, a program folder with its data folder, and the
    // project folder `prj` holding the project "vorher" (77 mm wide).
    void EigenerStart(int n, QString& prj)
    {
        mFenster.reset();
        ModulZustandZuruecksetzen();
        mMeldungen.clear();
        mWurzel = mTmp.path() + QStringLiteral("/start%1").arg(n);
        mProg = mWurzel + QStringLiteral("/prog");
        prj = mWurzel + QStringLiteral("/PRJ/");
        ASSERT_TRUE(QDir().mkpath(Dat(QString())));
        ASSERT_TRUE(QDir().mkpath(prj));
        DateiSchreiben(prj + QStringLiteral("vorher.Kavel"),
                       "Kavel_Projekt:---\nPrjDat_Anf:---\nPGX:77000\nPGY:45000\nPGZ:20000\nPrjDat_End:---\nEND----:---\n");
    }
};

TEST_F(StartTest, FirstStartCreatesFoldersSettingsAndMachineFiles)
{
    Kavel::Kavel& k = Starten();

    EXPECT_EQ(ModDiverses::AppProgPath, mProg + u'/');
    EXPECT_EQ(ModDiverses::AppPath, mWurzel + u'/');
    EXPECT_EQ(ModDiverses::AppPrjPath, mWurzel + QStringLiteral("/PRJ/"));
    EXPECT_EQ(ModDiverses::ImportPfad, ModDiverses::AppPrjPath);
    for (const QString& ordner : {mProg + "/Dat", mProg + "/Font", mProg + "/Dok", mWurzel + "/PRJ"})
        EXPECT_TRUE(QFileInfo(ordner).isDir()) << ordner.toStdString();
    // Settings, machine 1, its tool table and corrections are written with
    // their defaults at the first start.
    EXPECT_EQ(DateiZeilen(Dat("Einstellungen.dat")).value(0), QStringLiteral("Kavel_Einstellungen:---"));
    EXPECT_EQ(DateiZeilen(Dat("Maschine_1.dat")).value(0), QStringLiteral("Kavel_Maschine:---"));
    EXPECT_EQ(DateiZeilen(Dat("Werkzeug_1.dat")).value(0), QStringLiteral("Kavel_WKZ:---"));
    EXPECT_EQ(DateiZeilen(Dat("Wkz_Kor_1.dat")).value(0), QStringLiteral("Kavel_WKZKOR:---"));
    // The version file is left to the deferred check.
    EXPECT_FALSE(QFileInfo::exists(mProg + "/Version.dat"));

    EXPECT_TRUE(ModDiverses::KavelOpen);
    ASSERT_TRUE(ModContCls::CMas);
    EXPECT_EQ(ModContCls::CMas->Nr, 0);
    for (size_t i = 0; i < ModContCls::ClsWkz.size(); ++i) {
        ASSERT_TRUE(ModContCls::ClsWkz[i]);
        EXPECT_EQ(ModContCls::ClsWkz[i]->WkzNr, int32_t(i));
    }
    EXPECT_EQ(ModContCls::ClsWkz[0]->Farbe, 25);
    EXPECT_EQ(ModContCls::CWkz, ModContCls::ClsWkz[0]);
    EXPECT_TRUE(ModContCls::CWW);
    EXPECT_TRUE(ModContCls::CAktPfad);
    ASSERT_TRUE(ModContCls::CPrj);
    EXPECT_TRUE(ModContCls::CAktText);
    ASSERT_TRUE(ModContCls::CAktGrp);
    // Without a listed project the file page puts an empty project in place,
    // whose first group is the current group.
    EXPECT_EQ(ModContCls::CAktGrp, ModContCls::CPrj->ClsGrp.front());
    EXPECT_TRUE(ModContCls::CDimZeich);
    EXPECT_TRUE(ModContCls::CZ);
    EXPECT_TRUE(ModContCls::CZB);
    EXPECT_TRUE(ModContCls::CZMR);
    EXPECT_NE(ModContCls::CZ, ModContCls::CZB);

    EXPECT_EQ(ModMaschine::TreiberListe.value(1), QStringLiteral("Kavel-Drive"));
    EXPECT_EQ(ModEingabe::TxtAchse, QStringList({"X", "Y", "Z"}));
    EXPECT_EQ(ModDiverses::SchwelleEcke, 100);
    EXPECT_EQ(ModDiverses::ZeichFkt, 0);
    EXPECT_EQ(ModEingabe::FontNameText, QStringLiteral("Nimbus Sans"));
    EXPECT_EQ(ModEingabe::FontSizeText, 12);

    EXPECT_EQ(k.LabVersion->text(), QStringLiteral("V 5.1.19 Lin"));
    for (QLabel* l : k.LabTmp)
        EXPECT_EQ(l, nullptr);
    EXPECT_TRUE(k.isVisible());
    EXPECT_EQ(k.PageMenu->currentIndex(), 0);
    EXPECT_FALSE(k.ButZurueck->Enabled());
    EXPECT_FALSE(k.ButMaschOk->Enabled());
    EXPECT_EQ(k.ButZurueck->Caption(), QStringLiteral("Zurück"));
    EXPECT_EQ(k.ButFehler->Caption(), QStringLiteral("Fehler"));
    // No link yet: the button offers the connection.
    EXPECT_EQ(k.ButMaschOk->Caption(), QStringLiteral("Verbinden"));
    // Nothing asked the user anything.
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
}

TEST_F(StartTest, StepsRunInOrderEachSeeingWhatTheEarlierOnesSetUp)
{
    // The six stroke fonts ship with the program.
    QDir().mkpath(mProg + "/Font");
    for (const QString& f : QDir(QStringLiteral(KAVEL_SOURCE_DIR "/Font")).entryList({"*.kvf"}))
        QFile::copy(QStringLiteral(KAVEL_SOURCE_DIR "/Font/") + f, mProg + "/Font/" + f);
    // English settings from an earlier run.
    QDir().mkpath(mProg + "/Dat");
    DateiSchreiben(Dat("Einstellungen.dat"),
                   "Kavel_Einstellungen:---\nOS_:L\nSpr:1\nWiW:900\nWiH:700\nLMN:3\nEND----:---\n");
    DateiSchreiben(Dat("Maschine_2.dat"), "Kavel_Maschine:---\nEND----:---\n");

    std::vector<int> schritte;
    std::map<int, std::function<void()>> pruefen;
    pruefen[7] = [] {
        EXPECT_EQ(ModContCls::ProtokollDat.size(), 3);
        EXPECT_EQ(ModContCls::ProtokollDat.value(0), QStringLiteral("Start"));
        EXPECT_EQ(ModContCls::ProtokollDat.value(1), QStringLiteral("/home"));
        EXPECT_EQ(ModContCls::ProtokollDat.value(2), ModDiverses::AppPath);
    };
    pruefen[8] = [] {
        ASSERT_EQ(ModContCls::ClsFont.size(), 6u);
        EXPECT_FALSE(ModContCls::ClsWkz[0]) << "fonts come before the registry";
    };
    pruefen[9] = [] {
        EXPECT_TRUE(ModContCls::ClsWkz[50]);
        EXPECT_EQ(ModZeich::FarbTab.size(), 26u);
        EXPECT_FALSE(ModContCls::CMas) << "the machine is loaded only after the settings";
        EXPECT_FALSE(ModContCls::CWkz);
        EXPECT_EQ(ModContCls::Cfg.WiW, 0) << "settings are not read yet";
    };
    pruefen[11] = [] {
        EXPECT_EQ(ModContCls::Cfg.Spr, 1);
        EXPECT_EQ(ModContCls::Cfg.WiW, 900);
        EXPECT_EQ(ModContCls::Cfg.LMN, 3);
    };
    pruefen[12] = [] { EXPECT_EQ(ModEingabe::TxtRefStatus.value(0), QStringLiteral("! No Homing !")); };
    pruefen[13] = [] {
        EXPECT_EQ(ModContCls::Cfg.LMN, 1) << "slot 4 has no file, slot 2 has";
        EXPECT_TRUE(ModDiverses::MaschVorh[1]);
        EXPECT_TRUE(ModDiverses::CfgGeandert);
    };
    pruefen[16] = [this] { EXPECT_TRUE(mFenster->isVisible()); };
    pruefen[17] = [] { EXPECT_FALSE(ModDiverses::KavelOpen); };
    pruefen[18] = [] {
        EXPECT_TRUE(ModDiverses::KavelOpen);
        ASSERT_TRUE(ModContCls::CMas);
        EXPECT_EQ(ModContCls::CMas->Nr, 1);
    };
    pruefen[19] = [this] { EXPECT_EQ(mFenster->ButZurueck->Caption(), QStringLiteral("Back")); };
    pruefen[21] = [] { EXPECT_EQ(ModContCls::ProtokollDat.last(), QStringLiteral("---")); };

    Kavel::StartBeobachter = [&](int n) {
        schritte.push_back(n);
        if (pruefen.count(n))
            pruefen[n]();
    };
    mFenster = std::make_unique<Kavel::Kavel>();
    mFenster->Event_Opening();

    std::vector<int> erwartet;
    for (int i = 1; i <= 25; ++i)
        erwartet.push_back(i);
    EXPECT_EQ(schritte, erwartet);
    EXPECT_EQ(mFenster->width(), 900);
    // No machine file of slot 1 existed before: it was written.
    EXPECT_FALSE(QFileInfo::exists(Dat("Maschine_1.dat")));
    EXPECT_TRUE(QFileInfo::exists(Dat("Werkzeug_2.dat")));
}

TEST_F(StartTest, VersionFileFollowsFourSecondsLater)
{
    Starten();
    EXPECT_FALSE(QFileInfo::exists(mProg + "/Version.dat"));
    ASSERT_TRUE(WarteBis([&] { return QFileInfo::exists(mProg + "/Version.dat"); }, 8000));
    EXPECT_TRUE(DateiZeilen(mProg + "/Version.dat").contains(QStringLiteral("VersionNr:50119")));
}

// ---- folders ----

// A folder the start cannot make is named on a line of its own below the
// message, as every message names a file, though the start has not set its
// texts yet when it makes the folders. Run in a fresh copy of the test
// program, as a start runs in a fresh program.
TEST_F(StartTest, AFolderThatCannotBeMadeIsNamedOnALineOfItsOwn)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // A file where the data folder belongs.
            DateiSchreiben(mProg + QStringLiteral("/Dat"), "");
            Starten();
            const QString alle = mMeldungen.join(u'|');
            const bool ok = alle.contains(QStringLiteral("Ordner konnte nicht angelegt werden:\n") + mProg
                                          + QStringLiteral("/Dat/"));
            if (!ok)
                std::fprintf(stderr, "messages: %s\n", qPrintable(alle));
            std::fflush(nullptr);
            ::_exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// ---- machine slot ----

TEST_F(StartTest, MachineSlotFallsBackToTheLowestExistingFile)
{
    struct Fall {
        int32_t lmn;
        std::vector<int> dateien;
        int32_t erwartet;
        bool geaendert;
    };
    const Fall faelle[] = {
        {2, {1}, 1, true},     // slots 0 and 2 missing, 1 present
        {2, {}, 0, true},      // no machine file at all
        {3, {0, 3}, 3, false}, // the stored slot exists
        {4, {2, 4}, 4, false},
        {7, {2}, 2, true},     // a slot outside 0..4 names no machine
        {-1, {}, 0, true},
    };
    Kavel::Kavel k;
    ModDiverses::PfadeSetzen(mProg);
    ModDiverses::OrdnerAnlegen();
    for (const Fall& f : faelle) {
        for (int n = 0; n < 5; ++n)
            QFile::remove(ModDiverses::MaschDateiName(n));
        for (int n : f.dateien)
            DateiSchreiben(ModDiverses::MaschDateiName(n), "Kavel_Maschine:---\n");
        ModContCls::Cfg.LMN = f.lmn;
        ModDiverses::CfgGeandert = false;
        k.MaschErmitteln();
        EXPECT_EQ(ModContCls::Cfg.LMN, f.erwartet) << "LMN " << f.lmn;
        EXPECT_EQ(bool(ModDiverses::CfgGeandert), f.geaendert) << "LMN " << f.lmn;
        for (int n = 0; n < 5; ++n)
            EXPECT_EQ(ModDiverses::MaschVorh[size_t(n)],
                      std::find(f.dateien.begin(), f.dateien.end(), n) != f.dateien.end());
    }
}

// ---- window placement ----

TEST_F(StartTest, PlacementIsClampedAndBroughtBackOnScreen)
{
    struct Fall {
        std::vector<QRect> schirme;
        int32_t wiL, wiT, wiW, wiH;
        QRect erwartet;     // window geometry afterwards
        bool zurueck;       // placement reset, settings marked changed
    };
    const std::vector<QRect> einer{QRect(0, 0, 1920, 1080)};
    const std::vector<QRect> zwei{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)};
    const Fall faelle[] = {
        {einer, 100, 100, 5000, 3000, QRect(100, 100, 4000, 2500), false},
        {einer, 100, 100, 500, 300, QRect(100, 100, 780, 680), false},
        {einer, 1870, 100, 800, 700, QRect(1870, 100, 800, 700), false},
        {einer, 1871, 100, 800, 700, QRect(50, 50, 780, 680), true},
        {einer, 100, 780, 800, 700, QRect(100, 780, 800, 700), false},
        {einer, 100, 781, 800, 700, QRect(50, 50, 780, 680), true},
        {zwei, 3000, 100, 800, 700, QRect(3000, 100, 800, 700), false},
        // Several screens, none of them holding the stored place.
        {zwei, 5000, 100, 800, 700, QRect(50, 50, 780, 680), true},
    };
    for (const Fall& f : faelle) {
        mSchirme = f.schirme;
        Kavel::Kavel k;
        auto& cfg = ModContCls::Cfg;
        cfg = CfgStruct{};
        cfg.WiL = f.wiL;
        cfg.WiT = f.wiT;
        cfg.WiW = f.wiW;
        cfg.WiH = f.wiH;
        ModDiverses::CfgGeandert = false;
        k.FensterPlatzieren();
        EXPECT_EQ(k.geometry().size(), f.erwartet.size()) << f.wiL << "," << f.wiT;
        EXPECT_EQ(k.geometry().topLeft(), f.erwartet.topLeft()) << f.wiL << "," << f.wiT;
        EXPECT_EQ(bool(ModDiverses::CfgGeandert), f.zurueck) << f.wiL << "," << f.wiT;
        if (f.zurueck) {
            EXPECT_EQ(cfg.WiL, 50);
            EXPECT_EQ(cfg.WiT, 50);
            EXPECT_EQ(cfg.WiW, 780);
            EXPECT_EQ(cfg.WiH, 680);
            EXPECT_EQ(cfg.Win, 0);
        }
    }
}

TEST_F(StartTest, MinimisedOrMaximisedStateKeepsTheStoredSize)
{
    for (int32_t win : {1, 2}) {
        Kavel::Kavel k;
        ModContCls::Cfg = CfgStruct{};
        ModContCls::Cfg.Win = win;
        ModContCls::Cfg.WiL = 100;
        ModContCls::Cfg.WiT = 100;
        ModContCls::Cfg.WiW = 1200;
        k.FensterPlatzieren();
        EXPECT_TRUE(k.windowState() & (win == 1 ? Qt::WindowMinimized : Qt::WindowMaximized));
        EXPECT_EQ(k.width(), 780) << "the stored size is not applied";
    }
}

// Copies a user keeps beside the data files, named as a save's temporary file
// would be or not, old or new, are left as they are by the start.
TEST_F(StartTest, StartKeepsEveryFileBesideTheDataFiles)
{
    ASSERT_TRUE(QDir().mkpath(Dat(QString())));
    const QStringList namen = {"Maschine_1.dat.backup", "Einstellungen.dat.Sicher", "Werkzeug_1.dat.kopie1",
                               "Wkz_Kor_1.dat.bak", "Maschine_2.dat.QgDdMo"};
    for (const QString& n : namen) {
        DateiSchreiben(Dat(n), "Kavel_Maschine:---\n");
        TestHilfe::Altern(Dat(n), 2 * 3600);
    }
    Starten();
    for (const QString& n : namen) {
        EXPECT_EQ(DateiZeilen(Dat(n)), QStringList{"Kavel_Maschine:---"}) << n.toStdString();
    }
}

// Data files that are unusable and cannot be copied aside (the data folder
// cannot be written) are kept as they are through the whole start and the
// close: each is told once, the program runs on the defaults, and nothing is
// written over them while the user changes nothing.
TEST_F(StartTest, UnusableDataFilesThatCannotBeSetAsideOutlastStartAndClose)
{
    // The folders of an earlier run.
    for (const QString& ordner : {Dat(QString()), mProg + QStringLiteral("/Font"), mProg + QStringLiteral("/Dok"),
                                  mWurzel + QStringLiteral("/PRJ")})
        ASSERT_TRUE(QDir().mkpath(ordner));
    const QStringList namen = {"Einstellungen.dat", "Maschine_1.dat", "Werkzeug_1.dat", "Wkz_Kor_1.dat"};
    const QByteArray kaputt = "kein Kavel:---\nSpr:1\nW1_Rad:77\n";
    for (const QString& n : namen)
        DateiSchreiben(Dat(n), kaputt);
    TestHilfe::SchreibSperre sperre(Dat(QString()).chopped(1), mTmp.path());
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        mMeldungen << box.text();
        // Open again once the last of the four is told.
        if (mMeldungen.filter(QStringLiteral("Eine Kopie war nicht möglich")).size() == namen.size())
            sperre.Aufheben();
        return box.buttons().isEmpty() ? nullptr : box.buttons().first();
    };
    Kavel::Kavel& k = Starten();
    EXPECT_FALSE(sperre.Aktiv());
    EXPECT_EQ(mMeldungen.size(), namen.size()) << mMeldungen.join(u'|').toStdString();
    for (const QString& n : namen) {
        EXPECT_EQ(mMeldungen.filter(Dat(n)).size(), 1) << n.toStdString();
        EXPECT_EQ(TestHilfe::DateiLesen(Dat(n)), kaputt) << n.toStdString() << " after the start";
        EXPECT_FALSE(QFileInfo::exists(Dat(n) + QStringLiteral(".bad"))) << n.toStdString();
    }
    EXPECT_EQ(mMeldungen.filter(QStringLiteral("Eine Kopie war nicht möglich")).size(), namen.size());
    EXPECT_EQ(ModContCls::Cfg.Spr, 0);
    ASSERT_TRUE(ModContCls::CMas);
    k.Event_Closing();
    for (const QString& n : namen)
        EXPECT_EQ(TestHilfe::DateiLesen(Dat(n)), kaputt) << n.toStdString() << " after the close";
    EXPECT_EQ(mMeldungen.size(), namen.size()) << mMeldungen.join(u'|').toStdString();
}

// Data files that are no regular files (a link to /dev/zero, a named pipe)
// are never opened: each is told once as unusable and kept, the start runs
// on the defaults to its end (a pipe would keep it waiting for a writer, the
// device would be read up to the size limit), and the close leaves them.
TEST_F(StartTest, DataFilesThatAreNoRegularFilesAreNeverOpened)
{
    ASSERT_TRUE(QDir().mkpath(Dat(QString())));
    const QStringList namen = {"Einstellungen.dat", "Maschine_1.dat", "Werkzeug_1.dat", "Wkz_Kor_1.dat"};
    for (const QString& n : namen) {
        if (n == QStringLiteral("Werkzeug_1.dat"))
            ASSERT_EQ(::mkfifo(QFile::encodeName(Dat(n)).constData(), 0600), 0);
        else
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Dat(n)));
    }
    Kavel::Kavel& k = Starten();
    EXPECT_TRUE(ModDiverses::KavelOpen);
    EXPECT_EQ(mMeldungen.size(), namen.size()) << mMeldungen.join(u'|').toStdString();
    for (const QString& n : namen) {
        const QStringList m = mMeldungen.filter(Dat(n));
        ASSERT_EQ(m.size(), 1) << n.toStdString() << ": " << mMeldungen.join(u'|').toStdString();
        EXPECT_TRUE(m[0].contains(QStringLiteral("unbrauchbar"))) << m[0].toStdString();
    }
    k.Event_Closing();
    for (const QString& n : namen) {
        const QFileInfo f(Dat(n));
        EXPECT_TRUE(f.exists() && !f.isFile()) << n.toStdString();
        EXPECT_EQ(f.isSymLink(), n != QStringLiteral("Werkzeug_1.dat")) << n.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Dat(n) + QStringLiteral(".bad"))) << n.toStdString();
    }
}

// ---- command line ----

TEST_F(StartTest, CommandLineNamesAProjectForTheRecentList)
{
    using enArgument = Kavel::Kavel::enArgument;
    // A name given without a folder is one in the folder the program was
    // started in.
    const QString hier = QDir::currentPath() + u'/';
    struct Fall {
        QStringList argumente;
        enArgument art;
        QString pfad; // the whole folder of a project
        QString name;
    };
    const Fall faelle[] = {
        {{"prog/Kavel", "/x/y/part1"}, enArgument::Projekt, "/x/y/", "part1"},
        {{"prog/Kavel", "VonKavel", "/x/y/part1"}, enArgument::Projekt, "/x/y/", "part1"},
        {{"prog/Kavel", "vonkavel", "/x/y/part1.Kavel"}, enArgument::Projekt, "/x/y/", "part1"},
        {{"prog/Kavel", "VonKavel/x/y/part1"}, enArgument::Keins, "", ""},
        {{"prog/Kavel", "part2"}, enArgument::Projekt, hier, "part2"},
        {{"prog/Kavel", "Gitarre.v2.Kavel"}, enArgument::Projekt, hier, "Gitarre.v2"},
        {{"prog/Kavel", "werk/../werk/Gitarre.Kavel"}, enArgument::Projekt, hier + "werk/", "Gitarre"},
        {{"prog/Kavel"}, enArgument::Keins, "", ""},
        {{"prog/Kavel", "/home/Kavel/PRJ/a.Kavel"}, enArgument::Projekt, "/home/Kavel/PRJ/", "a"},
        // An argument is one file name, blanks and all.
        {{"prog/Kavel", "/x/my part"}, enArgument::Projekt, "/x/", "my part"},
        {{"prog/Kavel", "VonKavel", "/x/Fräse 2/Hals 2.Kavel", "mehr"}, enArgument::Projekt, "/x/Fräse 2/", "Hals 2"},
        // Only the last extension goes: the name names the file given.
        {{"prog/Kavel", "/x/y/name.with.dot.Kavel"}, enArgument::Projekt, "/x/y/", "name.with.dot"},
        {{"prog/Kavel", "VonKavel", "/x/v1.2/Gitarre.v2.Kavel"}, enArgument::Projekt, "/x/v1.2/", "Gitarre.v2"},
        {{"prog/Kavel", "/x/Gitarre.dxf"}, enArgument::Zeichnung, "/x/", "Gitarre"},
        {{"prog/Kavel", "notiz.txt"}, enArgument::Fremd, hier, "notiz"},
    };
    Kavel::Kavel k;
    for (const Fall& f : faelle) {
        ModContCls::ProtokollDat.clear();
        const std::string zeile = f.argumente.join(u' ').toStdString();
        EXPECT_EQ(k.KommandozeileAuswerten(f.argumente), f.art) << zeile;
        const QStringList& log = ModContCls::ProtokollDat;
        EXPECT_EQ(log.first(), QStringLiteral("Command : ") + f.argumente.join(u' '));
        EXPECT_EQ(log.last(), QStringLiteral("---"));
        EXPECT_TRUE(ModDiverses::LtzDatei.empty()) << "taken only once the start has shown its project";
        if (f.art == enArgument::Keins) {
            EXPECT_EQ(log.size(), 2) << zeile;
            continue;
        }
        ASSERT_EQ(log.size(), 4) << zeile;
        EXPECT_EQ(log[1], f.pfad) << zeile;
        EXPECT_EQ(k.ArgumentOrdner, f.pfad) << zeile;
        EXPECT_EQ(k.ArgumentName, f.name) << zeile;
    }
}

TEST_F(StartTest, ProjectNamedOnTheCommandLineIsLoadedAtStart)
{
    // A project file written by the project model, 123 x 45 mm.
    // Beside it a project whose name is the first piece of its name.
    const QString ordner = mTmp.path() + QStringLiteral("/werk/");
    ASSERT_TRUE(QDir().mkpath(ordner));
    ModClass::PrjModellAnbinden();
    for (const auto& [name, breite] : {std::pair{"teil.v2.Kavel", 123000}, std::pair{"teil.Kavel", 99000}}) {
        auto prj = std::make_shared<ModClass::ClassPrj>();
        prj->SetGroesseX(breite);
        prj->SetGroesseY(45000);
        ModContCls::CPrj = prj;
        ModDiverses::FilePrj.clear();
        prj->DictErstellen();
        ASSERT_TRUE(ModDiverses::Dict_Speichern(ModDiverses::FilePrj, ordner + QString::fromLatin1(name)));
        ModContCls::CPrj.reset();
    }
    mKommando = {QStringLiteral("prog/Kavel"), QStringLiteral("VonKavel"), ordner + QStringLiteral("teil.v2.Kavel")};
    Starten();
    ASSERT_EQ(ModDiverses::LtzDatei.size(), 1u);
    EXPECT_EQ(ModDiverses::LtzDatei[0].Name, QStringLiteral("teil.v2"));
    EXPECT_EQ(ModDiverses::AktDateiName(), ordner + QStringLiteral("teil.v2.Kavel"));
    ASSERT_TRUE(ModContCls::CPrj);
    EXPECT_EQ(ModContCls::CPrj->GroesseX(), 123000);
    EXPECT_EQ(ModContCls::CPrj->GroesseY(), 45000);
    EXPECT_EQ(ModDiverses::PrjDateiName, ordner + QStringLiteral("teil.v2.Kavel"));
}

// The file named on the command line is taken by its kind, as a drop of it
// on the recent list would be. Each case is a start of its own, with the
// project "vorher" at the top of the list and beside the file named a
// project of the name a cut-off extension would give ("Gitarre.Kavel"):
// - a drawing (DXF, PLT, KV4) is imported into the folder for imported
//   projects, listed on top and loaded; the project beside it stays as it is;
// - a project opens as itself, dots in its name and all;
// - any other file is refused with one message that names it as given, and
//   "vorher" stays the current project;
// - a drawing or project that is not there is told once, naming it.
TEST_F(StartTest, FileOnTheCommandLineIsTakenByItsKind)
{
    const QString werk = mTmp.path() + QStringLiteral("/werk/");
    ASSERT_TRUE(QDir().mkpath(werk));
    auto projekt = [](int32_t breite) {
        return QByteArray("Kavel_Projekt:---\nPrjDat_Anf:---\nPGX:") + QByteArray::number(breite)
               + "\nPGY:45000\nPGZ:20000\nPrjDat_End:---\nEND----:---\n";
    };
    const QByteArray neben = projekt(99000);
    DateiSchreiben(werk + QStringLiteral("Gitarre.Kavel"), neben);
    DateiSchreiben(werk + QStringLiteral("Gitarre.dxf"), ImportSaat::DxfAlles());
    DateiSchreiben(werk + QStringLiteral("Gitarre.PLT"), ImportSaat::HpglAlles());
    DateiSchreiben(werk + QStringLiteral("Gitarre.v2"), "v2\n");
    DateiSchreiben(werk + QStringLiteral("Gitarre.hpgl"), ImportSaat::HpglAlles());
    DateiSchreiben(werk + QStringLiteral("Gitarre.kavel"), neben);
    DateiSchreiben(werk + QStringLiteral("name.with.dot.Kavel"),
                   "Kavel_Projekt:---\nPrjDat_Anf:---\nPGX:100000\nPGY:100000\nPGZ:20000\nPrjDat_End:---\n"
                   "Wkz_Anf_1:---\nW1_Typ:1\nW1_Rad:1500\nW1_VXY:20000\nW1_Drz:18000\nW1_VTi:2000\nW1_VAb:0\n"
                   "Wkz_End_1:---\nG_Anz:0\nP_Anz:0\nPfad_Anf_0:---\nP0_GNr:0\nP0_WNr:1\nP0_Typ:1\nP0_WTi:2000\n"
                   "P0_WAb:0\nP0_VAn:4\nP0V0:10000,10000,0\nP0V1:50000,10000,0\nP0V2:50000,50000,0\n"
                   "P0V3:10000,50000,0\nP0V4:10000,10000,0\nPfad_End_0:---\nEND----:---\n");

    enum Erwartet { Importiert, Geoeffnet, Abgelehnt, Fehlt };
    struct Fall {
        const char* datei;
        Erwartet erwartet;
        int32_t format = 0; // of an imported drawing
    };
    const Fall faelle[] = {
        {"Gitarre.dxf", Importiert, 1},
        {"Gitarre.PLT", Importiert, 2},
        {"name.with.dot.Kavel", Geoeffnet},
        {"Gitarre.v2", Abgelehnt},
        {"Gitarre.hpgl", Abgelehnt},
        {"Gitarre.kavel", Abgelehnt},
        {"Gitarre.v3", Abgelehnt},
        {"Fehlt.dxf", Fehlt},
        {"Fehlt.Kavel", Fehlt},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        const QString datei = werk + QString::fromLatin1(f.datei);
        SCOPED_TRACE(f.datei);
        QString prj;
        ASSERT_NO_FATAL_FAILURE(EigenerStart(++n, prj));
        DateiSchreiben(Dat(QStringLiteral("Einstellungen.dat")),
                       "Kavel_Einstellungen:---\nOS_:L\nDat_Anf:---\nDL_Anz:0\nD0_LPf:" + prj.toUtf8()
                           + "\nD0_LPj:vorher\nDat_End:---\nEND----:---\n");
        mKommando = {QStringLiteral("prog/Kavel"), QStringLiteral("VonKavel"), datei};
        Starten();

        const QString stamm = QFileInfo(datei).completeBaseName();
        switch (f.erwartet) {
        case Importiert:
            // At most the import's note of what it passed over.
            for (const QString& m : mMeldungen)
                EXPECT_TRUE(m.startsWith(QFileInfo(datei).fileName()) && m.contains(QStringLiteral("Nicht gelesen")))
                    << m.toStdString();
            ASSERT_EQ(ModDiverses::LtzDatei.size(), 2u);
            EXPECT_EQ(ModDiverses::LtzDatei[0].Name, stamm);
            EXPECT_EQ(ModDiverses::PrjDateiName, prj + stamm + QStringLiteral(".Kavel"));
            EXPECT_TRUE(QFileInfo::exists(prj + stamm + QStringLiteral(".Kavel")));
            EXPECT_EQ(ModContCls::CPrj->ImportFormat, f.format);
            EXPECT_FALSE(ModContCls::CPrj->ClsPfad.empty());
            break;
        case Geoeffnet:
            EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(u'|').toStdString();
            ASSERT_EQ(ModDiverses::LtzDatei.size(), 2u);
            EXPECT_EQ(ModDiverses::LtzDatei[0].Name, stamm);
            EXPECT_EQ(ModDiverses::PrjDateiName, datei);
            EXPECT_EQ(ModContCls::CPrj->ClsPfad.size(), 1u);
            EXPECT_EQ(ModContCls::CPrj->GroesseX(), 100000);
            break;
        case Abgelehnt:
        case Fehlt:
            ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
            EXPECT_TRUE(mMeldungen[0].contains(f.erwartet == Fehlt ? QFileInfo(datei).fileName() : datei))
                << mMeldungen[0].toStdString();
            EXPECT_FALSE(mMeldungen[0].contains(QStringLiteral("Gitarre.Kavel")));
            ASSERT_EQ(ModDiverses::LtzDatei.size(), 1u);
            EXPECT_EQ(ModDiverses::LtzDatei[0].Name, QStringLiteral("vorher"));
            EXPECT_EQ(ModDiverses::PrjDateiName, prj + QStringLiteral("vorher.Kavel"));
            EXPECT_EQ(ModContCls::CPrj->GroesseX(), 77000);
            EXPECT_FALSE(QFileInfo::exists(prj + stamm + QStringLiteral(".Kavel")));
            break;
        }
        EXPECT_EQ(TestHilfe::DateiLesen(werk + QStringLiteral("Gitarre.Kavel")), neben);
    }
}

// While the message about a file named on the command line is open (a
// project that is not there, a file of another kind, a project the reader
// refuses, the question before a drawing's import replaces a project), the
// window shows the project that stays: it is loaded and drawn, its title
// stands, nothing is marked to save, the error button shows its checks, and
// the recent list holds no row of the file named. As it is once the
// message is answered.
TEST_F(StartTest, TheMessageAboutAnArgumentShowsTheProjectThatStays)
{
    const QString werk = mTmp.path() + QStringLiteral("/werk/");
    ASSERT_TRUE(QDir().mkpath(werk));
    DateiSchreiben(werk + QStringLiteral("x.kavel"), "Kavel_Projekt:---\nEND----:---\n");
    DateiSchreiben(werk + QStringLiteral("notiz.txt"), "Notiz\n");
    DateiSchreiben(werk + QStringLiteral("gezaehlt.Kavel"),
                   "Kavel_Projekt:---\nPrjDat_Anf:---\nPGX:50000\nPGY:45000\nPGZ:20000\nPrjDat_End:---\n"
                   "P_Anz:2147483647\nEND----:---\n");
    DateiSchreiben(werk + QStringLiteral("Deckel.dxf"), ImportSaat::DxfAlles());

    struct Zustand {
        int32_t breite = 0;
        QString titel;
        bool speichern = false;
        bool fehler = false;
        QStringList zeilen;
        bool vorschau = false;
        bool operator==(const Zustand&) const = default;
    };
    auto zustand = [this] {
        Zustand z;
        z.breite = ModContCls::CPrj ? ModContCls::CPrj->GroesseX() : -1;
        z.titel = mFenster->windowTitle();
        z.speichern = ModContCls::ContMenu->ButSpeichern->Enabled();
        z.fehler = mFenster->ButFehler->Enabled();
        for (const auto& r : ModDiverses::LtzDatei)
            z.zeilen << r.Pfad + u'|' + r.Name;
        z.vorschau = ModContCls::ContDatei->CanvVorschau->isVisible()
                     && !ModContCls::ContDatei->CanvVorschau->backdrop().isNull();
        return z;
    };
    auto text = [](const Zustand& z) {
        return QStringLiteral("%1 '%2' save %3 error %4 preview %5 rows %6")
            .arg(z.breite)
            .arg(z.titel)
            .arg(z.speichern)
            .arg(z.fehler)
            .arg(z.vorschau)
            .arg(z.zeilen.join(u','))
            .toStdString();
    };
    struct Fall {
        const char* datei;
        const char* meldung;
        bool zeilePruefen; // a project the reader refuses stands in the list while it is read
    };
    const Fall faelle[] = {
        {"Fehlt.Kavel", "kann nicht gelesen werden", true},
        {"x.kavel", "weder ein Kavel-Projekt noch eine Zeichnung", true},
        {"notiz.txt", "weder ein Kavel-Projekt noch eine Zeichnung", true},
        {"gezaehlt.Kavel", "2147483648 Pfade", false},
        {"Deckel.dxf", "Überschreiben", true},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        QString prj;
        ASSERT_NO_FATAL_FAILURE(EigenerStart(++n, prj));
        // The drawing's project is there already: its import asks first.
        const QByteArray deckel = "Kavel_Projekt:---\nEND----:---\n";
        DateiSchreiben(prj + QStringLiteral("Deckel.Kavel"), deckel);
        DateiSchreiben(Dat(QStringLiteral("Einstellungen.dat")),
                       "Kavel_Einstellungen:---\nOS_:L\nDat_Anf:---\nD_PPf:" + prj.toUtf8()
                           + "\nDL_Anz:0\nD0_LPf:" + prj.toUtf8() + "\nD0_LPj:vorher\nDat_End:---\nEND----:---\n");
        std::vector<Zustand> offen;
        ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.text();
            offen.push_back(zustand());
            // "Nein" to the question, "OK" to a message.
            return box.buttons().size() == 1 ? box.buttons().first() : nullptr;
        };
        mKommando = {QStringLiteral("prog/Kavel"), werk + QString::fromLatin1(f.datei)};
        Starten();
        ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
        EXPECT_TRUE(mMeldungen[0].contains(QString::fromUtf8(f.meldung))) << mMeldungen[0].toStdString();
        const Zustand danach = zustand();
        EXPECT_EQ(danach.breite, 77000);
        EXPECT_EQ(danach.zeilen, QStringList{ModDiverses::LtzOrdner(prj) + QStringLiteral("|vorher")});
        ASSERT_EQ(offen.size(), 1u);
        Zustand waehrend = offen[0];
        if (!f.zeilePruefen)
            waehrend.zeilen = danach.zeilen;
        EXPECT_EQ(waehrend, danach) << "while the message is open: " << text(waehrend) << "\n  after it: "
                                    << text(danach);
        EXPECT_EQ(TestHilfe::DateiLesen(prj + QStringLiteral("Deckel.Kavel")), deckel);
    }
}

// A project named without its folder, as the program is started in that
// folder ("Kavel Gitarre.v2.Kavel"), is listed with its whole folder: the
// next start without an argument opens it from the top of the list.
TEST_F(StartTest, AProjectNamedWithoutItsFolderIsListedWithIt)
{
    const QString werk = mTmp.path() + QStringLiteral("/werk/");
    ASSERT_TRUE(QDir().mkpath(werk));
    DateiSchreiben(werk + QStringLiteral("Gitarre.v2.Kavel"),
                   "Kavel_Projekt:---\nPrjDat_Anf:---\nPGX:66000\nPGY:45000\nPGZ:20000\nPrjDat_End:---\nEND----:---\n");
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(werk));
    mKommando = {QStringLiteral("Kavel"), QStringLiteral("Gitarre.v2.Kavel")};
    Starten();
    ASSERT_TRUE(QDir::setCurrent(vorher));
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(u'|').toStdString();
    ASSERT_EQ(ModDiverses::LtzDatei.size(), 1u);
    EXPECT_EQ(ModDiverses::LtzDatei[0].Pfad, werk);
    EXPECT_EQ(ModDiverses::LtzDatei[0].Name, QStringLiteral("Gitarre.v2"));
    EXPECT_EQ(ModContCls::CPrj->GroesseX(), 66000);
    mFenster->Event_Closing();
    EXPECT_TRUE(DateiZeilen(Dat(QStringLiteral("Einstellungen.dat"))).contains(QStringLiteral("D0_LPf:") + werk));

    mFenster.reset();
    ModulZustandZuruecksetzen();
    mKommando = {QStringLiteral("Kavel")};
    Starten();
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(u'|').toStdString();
    ASSERT_EQ(ModDiverses::LtzDatei.size(), 1u);
    EXPECT_EQ(ModDiverses::PrjDateiName, werk + QStringLiteral("Gitarre.v2.Kavel"));
    EXPECT_EQ(ModContCls::CPrj->GroesseX(), 66000);
}

TEST_F(StartTest, ProjectFromTheCommandLineMovesToTheTopOfTheList)
{
    const QString prj = mWurzel + QStringLiteral("/PRJ/");
    ASSERT_TRUE(QDir().mkpath(prj));
    ASSERT_TRUE(QDir().mkpath(Dat(QString())));
    QByteArray liste = "Kavel_Einstellungen:---\nOS_:L\nDat_Anf:---\nDL_Anz:2\n";
    int i = 0;
    for (const char* name : {"eins", "part1", "zwei"}) {
        DateiSchreiben(prj + QString::fromLatin1(name) + QStringLiteral(".Kavel"),
                       "Kavel_Projekt:---\nPrjDat_Anf:---\nPGX:50000\nPGY:45000\nPGZ:20000\nPrjDat_End:---\nEND----:---\n");
        liste += "D" + QByteArray::number(i) + "_LPf:" + prj.toUtf8() + "\nD" + QByteArray::number(i) + "_LPj:" + name + "\n";
        ++i;
    }
    DateiSchreiben(Dat(QStringLiteral("Einstellungen.dat")), liste + "Dat_End:---\nEND----:---\n");
    mKommando = {QStringLiteral("Kavel"), QStringLiteral("VonKavel"), prj + QStringLiteral("part1")};
    Starten();
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(u'|').toStdString();
    ASSERT_EQ(ModDiverses::LtzDatei.size(), 3u);
    EXPECT_EQ(ModDiverses::LtzDatei[0].Name, QStringLiteral("part1"));
    EXPECT_EQ(ModDiverses::LtzDatei[1].Name, QStringLiteral("eins"));
    EXPECT_EQ(ModDiverses::LtzDatei[2].Name, QStringLiteral("zwei"));
    EXPECT_EQ(ModDiverses::PrjDateiName, prj + QStringLiteral("part1.Kavel"));
    EXPECT_TRUE(ModDiverses::CfgGeandert);
}

}

namespace {

TEST_F(StartTest, DrawingContainerIsEmbeddedBesideTheEditPageAndLeavesWithTheWindow)
{
    Kavel::Kavel& k = Starten();
    auto* zeich = ModContCls::ContZeich;
    ASSERT_NE(zeich, nullptr);
    EXPECT_EQ(zeich->parentWidget(), k.PageMenu->widget(1));
    EXPECT_EQ(zeich->pos(), QPoint(128, 0));
    EXPECT_EQ(ModDiverses::Zeich, zeich->CanvZeich);
    ASSERT_TRUE(ModContCls::CZB);
    EXPECT_EQ(ModContCls::CZB->Canvas.data(), zeich->CanvZeich);
    EXPECT_TRUE(ModContCls::CSkizze);

    // A snapped position reaches the status bar's position fields.
    zeich->MausFangAnzeigen(12500, -500);
    EXPECT_EQ(k.BLabPos[0]->text(), QStringLiteral("X 12.50"));
    EXPECT_EQ(k.BLabPos[1]->text(), QStringLiteral("Y -.50"));

    // Without the window the slots are empty again, never dangling.
    mFenster.reset();
    EXPECT_EQ(ModContCls::ContZeich, nullptr);
    EXPECT_EQ(ModDiverses::Zeich, nullptr);
}

}
