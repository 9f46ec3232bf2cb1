// `make sim` as it runs: scripts/sim.sh starts the real simulator with the
// options make gives it, and the simulator's file beside the program folder
// holds what the program wrote, in order, up to the reset byte of its close.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Quelle = QStringLiteral(KAVEL_SOURCE_DIR);

QStringList Zeilen(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// A stand-in for the program that writes to the board what Kavel writes
// last (a line, an override byte, a line, the reset byte of its close) and
// ends at once, after noting the command lines of the processes beside it
// (the simulator among them).
void StellvertreterSchreiben(const QString& prog)
{
    ASSERT_TRUE(QDir().mkpath(prog + "/Dat"));
    QFile kavel(prog + "/Kavel");
    ASSERT_TRUE(kavel.open(QIODevice::WriteOnly));
    kavel.write("#!/bin/sh\n"
                "for d in /proc/[0-9]*; do\n"
                "  read -r pid name status ppid rest <\"$d/stat\" || continue\n"
                "  [ \"$ppid\" = \"$PPID\" ] && tr '\\000' ' ' <\"$d/cmdline\" && echo\n"
                "done >../nachbarn.txt 2>/dev/null\n"
                "printf '?\\r\\220>K1\\r\\205' >\"$KAVEL_DEVDIR/ttyUSB0\"\n");
    kavel.close();
    ASSERT_TRUE(kavel.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

TEST(SimSkript, FileHoldsWhatTheProgramWroteUpToItsCloseAndTheOptionsReachTheSimulator)
{
    const QStringList echo{"> ?", "> byte 144", "> >K1", "> byte 133"};
    for (const QStringList& optionen : {QStringList{}, QStringList{"--speed", "20"}}) {
        SCOPED_TRACE(optionen.join(u' ').toStdString());
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        const QString prog = tmp.filePath("sim/Kavel");
        StellvertreterSchreiben(prog);

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), tmp.path());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(Quelle + "/scripts/sim.sh",
                QStringList{QStringLiteral(KAVEL_BINARY_DIR "/tools/boardsim/kavel-boardsim"), prog} + optionen);
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();

        const QStringList datei = Zeilen(tmp.filePath("sim/boardsim.txt"));
        EXPECT_EQ(datei.filter(QRegularExpression("^> ")).join(u'|').toStdString(), echo.join(u'|').toStdString());

        const QStringList sim = Zeilen(tmp.filePath("sim/nachbarn.txt")).filter(QStringLiteral("kavel-boardsim"));
        ASSERT_EQ(sim.size(), 1) << "the simulator runs beside the program";
        EXPECT_EQ(sim[0].contains(QStringLiteral(" --speed 20")), !optionen.isEmpty()) << sim[0].toStdString();
    }
}

// `make sim SPEED=20` gives the simulator --speed 20; without it the
// simulator runs in real time. Read from make's dry run.
TEST(SimSkript, MakeSimPassesTheSpeed)
{
    struct Fall {
        QStringList args;
        QString erwartet; // the end of the script's command line
    };
    const Fall faelle[] = {
        {{}, QStringLiteral("sim/Kavel")},
        {{"SPEED=20"}, QStringLiteral("sim/Kavel --speed 20")},
        {{"SPEED=2.5"}, QStringLiteral("sim/Kavel --speed 2.5")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.args.join(u' ').toStdString());
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* n : {"MAKEFLAGS", "MFLAGS", "MAKELEVEL", "MAKEFILES"})
            env.remove(QString::fromLatin1(n));
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("make"), QStringList{"--no-print-directory", "-C", Quelle, "-n", "sim",
                                                    "BUILD=" + tmp.filePath("build"), "DIST=" + tmp.filePath("dist")}
                                            + f.args);
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString ausgabe = QString::fromLocal8Bit(p.readAll());
        ASSERT_EQ(p.exitCode(), 0) << ausgabe.toStdString();
        const QStringList skript = ausgabe.split(u'\n').filter(QStringLiteral("scripts/sim.sh"));
        ASSERT_EQ(skript.size(), 1) << ausgabe.toStdString();
        EXPECT_TRUE(skript[0].trimmed().endsWith(f.erwartet)) << skript[0].toStdString();
    }
}

}
