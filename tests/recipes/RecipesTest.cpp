// The README's recipes as a newcomer runs them: what `make run`, `make sim`
// and `make test` build, `make run` without a desktop, and the simulator
// script that `make sim` runs.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Quelle = QStringLiteral(KAVEL_SOURCE_DIR);

// The environment of a shell without a make around it (ctest may run under
// one) and, with `desktop` false, without a display.
QProcessEnvironment Umgebung(bool desktop)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* n : {"MAKEFLAGS", "MFLAGS", "MAKELEVEL", "MAKEFILES"})
        env.remove(QString::fromLatin1(n));
    if (!desktop) {
        for (const char* n : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(n));
    } else {
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99"));
    }
    return env;
}

struct Lauf {
    int rc = -1;
    QString ausgabe;
};

Lauf Make(const QStringList& args, bool desktop, int ms = 60000)
{
    QProcess p;
    p.setProcessEnvironment(Umgebung(desktop));
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("make"), QStringList{"--no-print-directory", "-C", Quelle} + args);
    Lauf l;
    if (!p.waitForStarted(5000))
        return l;
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished(5000);
    }
    l.rc = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    l.ausgabe = QString::fromLocal8Bit(p.readAll());
    return l;
}

// The build commands of a dry run ("cmake --build ...").
QStringList BauBefehle(const QString& ausgabe)
{
    QStringList l;
    for (const QString& z : ausgabe.split(u'\n'))
        if (z.contains(QStringLiteral("cmake --build")))
            l << z.trimmed();
    return l;
}

TEST(RecipesTest, WithoutADesktopRunAndSimStopWithOneLineBeforeBuilding)
{
    for (const char* ziel : {"run", "sim"}) {
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        const Lauf l = Make({QString::fromLatin1(ziel), "BUILD=" + tmp.filePath("build"), "DIST=" + tmp.filePath("dist")},
                            false);
        EXPECT_NE(l.rc, 0) << ziel;
        const QStringList zeilen = l.ausgabe.trimmed().split(u'\n');
        EXPECT_EQ(zeilen.size(), 1) << ziel << ": " << l.ausgabe.toStdString();
        EXPECT_TRUE(l.ausgabe.contains(QStringLiteral(
            "Kavel needs a desktop session; for a check without one use QT_QPA_PLATFORM=offscreen")))
            << ziel << ": " << l.ausgabe.toStdString();
        EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
            << ziel << ": nothing is built or installed";
    }
}

// `make run` builds the program alone (a first run takes minutes, not the
// half hour of every test), `make sim` adds the simulator, `make test` builds
// everything and runs the tests. Read from make's dry run.
TEST(RecipesTest, EachRecipeBuildsWhatItNeeds)
{
    struct Fall {
        const char* ziel;
        QStringList ziele; // targets of the build commands; empty: the whole build
        bool ctest;
    };
    const Fall faelle[] = {
        {"run", {"Kavel"}, false},
        {"sim", {"Kavel", "kavel-boardsim"}, false},
        {"test", {}, true},
    };
    for (const Fall& f : faelle) {
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        const Lauf l = Make({"-n", QString::fromLatin1(f.ziel), "BUILD=" + tmp.filePath("build"),
                             "DIST=" + tmp.filePath("dist"), "JOBS=3"},
                            true);
        ASSERT_EQ(l.rc, 0) << f.ziel << ": " << l.ausgabe.toStdString();
        const QStringList bau = BauBefehle(l.ausgabe);
        ASSERT_FALSE(bau.isEmpty()) << f.ziel;
        QStringList ziele;
        for (const QString& b : bau) {
            EXPECT_TRUE(b.contains(QStringLiteral("-j 3"))) << b.toStdString() << ": JOBS limits the build";
            const qsizetype i = b.indexOf(QStringLiteral("--target "));
            if (i >= 0)
                ziele << b.mid(i + 9).section(u' ', 0, 0);
        }
        EXPECT_EQ(ziele, f.ziele) << f.ziel << ": " << bau.join(u'\n').toStdString();
        if (f.ziele.isEmpty()) {
            EXPECT_EQ(bau.size(), 1) << f.ziel;
        }
        EXPECT_EQ(l.ausgabe.contains(QStringLiteral("ctest")), f.ctest) << f.ziel;
        EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) << f.ziel;
    }
}

// scripts/sim.sh with a stand-in for the program that notes what it was
// given: the real simulator's link in the device folder named by
// KAVEL_DEVDIR, and a machine on the board's driver at that link. An existing
// machine file keeps its other values. When the program ends, the simulator
// stops and its device folder goes.
TEST(RecipesTest, SimScriptStartsTheSimulatorAndPointsTheProgramAtIt)
{
    for (const bool vorhanden : {false, true}) {
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        const QString prog = tmp.filePath("sim/Kavel");
        ASSERT_TRUE(QDir().mkpath(prog + "/Dat"));
        if (vorhanden) {
            QFile m(prog + "/Dat/Maschine_1.dat");
            ASSERT_TRUE(m.open(QIODevice::WriteOnly));
            m.write("Kavel_Maschine:---\nNam:Fraese\nDrv:0\nCmN:ttyS3\nVoK:1234\nEND----:---\n");
        }
        QFile kavel(prog + "/Kavel");
        ASSERT_TRUE(kavel.open(QIODevice::WriteOnly));
        kavel.write("#!/bin/sh\n"
                    "{ echo \"devdir=$KAVEL_DEVDIR\"; echo \"link=$(readlink \"$KAVEL_DEVDIR/ttyUSB0\")\";\n"
                    "  echo \"cwd=$(pwd)\"; cat Dat/Maschine_1.dat; } > ../bericht.txt\n");
        kavel.close();
        ASSERT_TRUE(kavel.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

        QProcess p;
        QProcessEnvironment env = Umgebung(false);
        env.insert(QStringLiteral("TMPDIR"), tmp.path());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(Quelle + "/scripts/sim.sh", {QStringLiteral(KAVEL_BINARY_DIR "/tools/boardsim/kavel-boardsim"), prog});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();

        QFile b(tmp.filePath("sim/bericht.txt"));
        ASSERT_TRUE(b.open(QIODevice::ReadOnly)) << "the program was not started";
        const QStringList z = QString::fromUtf8(b.readAll()).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_GE(z.size(), 3);
        const QString devdir = z[0].mid(7);
        EXPECT_TRUE(z[0].startsWith(QStringLiteral("devdir=") + tmp.path() + "/")) << z[0].toStdString();
        EXPECT_TRUE(z[1].startsWith(QStringLiteral("link=/dev/pts/"))) << z[1].toStdString();
        EXPECT_EQ(z[2], QStringLiteral("cwd=") + QFileInfo(prog).canonicalFilePath());
        EXPECT_TRUE(z.contains(QStringLiteral("Drv:1")));
        EXPECT_TRUE(z.contains(QStringLiteral("CmN:ttyUSB0")));
        EXPECT_FALSE(z.contains(QStringLiteral("Drv:0")));
        if (vorhanden) {
            EXPECT_TRUE(z.contains(QStringLiteral("Nam:Fraese")));
            EXPECT_TRUE(z.contains(QStringLiteral("VoK:1234")));
        }
        EXPECT_FALSE(QFileInfo::exists(devdir)) << "the device folder is removed";
    }
}

}
