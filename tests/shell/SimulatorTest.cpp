// Trying Kavel without a machine, as the README describes it, end to end: the
// board simulator program makes its link "ttyUSB0" in a device folder,
// KAVEL_DEVDIR names that folder, the machine file names the board's driver
// (Drv) and the link (CmN), and the connection test of the start-up turns the
// machine button green.
#include "ShellUmgebung.h"

#include "core/Canvas.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"
#include "core/Wertebereich.h"
#include "link/SimProgramm.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>

using namespace ShellTest;

namespace {

class SimulatorTest : public ShellTest::ShellTest {
protected:
    void TearDown() override
    {
        // The link's watchdog of one test must not find the next test's link.
        ModMaschine::WatchdogStop();
        ModMaschine::RS232().Schliessen();
        ModMaschine::CDrv.reset();
        ModMaschine::DevOrdner = QStringLiteral("/dev/");
        qunsetenv(ModMaschine::DevOrdnerVariable);
        if (mSim.state() != QProcess::NotRunning) {
            mSim.terminate();
            mSim.waitForFinished(5000);
        }
        ShellTest::ShellTest::TearDown();
    }

    static QColor KnopfFarbe(const Kavel::Kavel& k)
    {
        return QColor(k.CButMaschOk->grab().toImage().pixel(5, 10));
    }

    QProcess mSim;
};

TEST_F(SimulatorTest, ReadmeRezeptVerbindetUndDerMaschinenKnopfWirdGruen)
{
    const QString devOrdner = mTmp.path() + QStringLiteral("/kaveldev");
    const QString link = devOrdner + QStringLiteral("/ttyUSB0");
    // kavel-boardsim --link <folder>/ttyUSB0
    mSim.start(QStringLiteral(KAVEL_BINARY_DIR "/tools/boardsim/kavel-boardsim"), {"--link", link, "--quiet"});
    ASSERT_TRUE(mSim.waitForStarted(5000));
    mSim.closeWriteChannel();
    ASSERT_TRUE(WarteBis([&] { return QFileInfo(link).isSymLink(); }, 5000)) << "the simulator made no link";

    // KAVEL_DEVDIR=<folder> and a machine on the board (Drv:1) at the link (CmN:ttyUSB0).
    qputenv(ModMaschine::DevOrdnerVariable, QFile::encodeName(devOrdner));
    ASSERT_TRUE(QDir().mkpath(mProg + QStringLiteral("/Dat")));
    DateiSchreiben(Dat("Maschine_1.dat"), "Kavel_Maschine:---\nDrv:1\nCmN:ttyUSB0\nEND----:---\n");

    Kavel::Kavel& k = Starten();
    EXPECT_EQ(ModMaschine::DevOrdner, devOrdner + u'/');
    EXPECT_EQ(KnopfFarbe(k).rgb(), QColor(0xFF, 0x80, 0x40).rgb()) << "orange until the board answers";
    ASSERT_TRUE(WarteBis([&] { return KnopfFarbe(k).rgb() == QColor(0x80, 0xFF, 0x80).rgb(); }, 15000))
        << "the machine button did not turn green";
    EXPECT_TRUE(ModMaschine::DrvOk);
    EXPECT_TRUE(ModContCls::CMas->ComListe.contains(QStringLiteral("ttyUSB0")));
}

// A machine file of garbage (no numbers, 20 digits, 2^31, NaN, inf, 1e308)
// with the board's driver and link kept: the start-up connects and uploads
// the machine, and every value the board receives lies within the range its
// field on the pages accepts; one message names the file.
TEST_F(SimulatorTest, MuellWerteErreichenDasBoardNicht)
{
    namespace B = ModBereich;
    const QString devOrdner = mTmp.path() + QStringLiteral("/kaveldev");
    ASSERT_TRUE(QDir().mkpath(devOrdner));
    SimProgramm::Simulator sim;
    if (!sim.Starten(devOrdner + QStringLiteral("/ttyUSB0")))
        GTEST_SKIP() << "board simulator not available";
    qputenv(ModMaschine::DevOrdnerVariable, QFile::encodeName(devOrdner));
    ASSERT_TRUE(QDir().mkpath(mProg + QStringLiteral("/Dat")));
    const QByteArray muell[] = {"99999999999999999999", "-2147483648", "2147483647", "-1", "0", "2147483646",
                                "-5", "NaN", "inf", "-inf", "1e308", "-0"};
    const char* const keys[] = {"RPX", "RPY", "RPZ", "WRz", "PPX", "PPY", "WWX", "WWY", "WKX", "WKY", "WKZ",
                                "WKH", "SRf", "SWK", "SNS", "SFM", "SSS", "SIn", "SDA", "IvP", "VoK"};
    QByteArray text = "Kavel_Maschine:---\nNam:Simulator\nDrv:1\nCmN:ttyUSB0\n";
    size_t n = 0;
    for (const char* k : keys)
        text += QByteArray(k) + ':' + muell[n++ % std::size(muell)] + '\n';
    for (const char* a : {"X_", "Y_", "Z_"})
        for (const char* f : {"VfW", "DRi", "Stg", "StU", "VoS", "VoE", "VoR", "Bsg"})
            text += QByteArray(a) + f + ':' + muell[n++ % std::size(muell)] + '\n';
    for (const char* m : {"M0_", "M1_", "M2_"})
        for (const char* f : {"DMi", "DMa", "HLD", "Frq", "KTy", "OfX", "LPX"})
            text += QByteArray(m) + f + ':' + muell[n++ % std::size(muell)] + '\n';
    text += "END----:---\n";
    const QString pfad = Dat(QStringLiteral("Maschine_1.dat"));
    DateiSchreiben(pfad, text);

    Starten();
    // The connection test two seconds after the start uploads the machine;
    // the step pulse polarity ($P) comes last.
    ASSERT_TRUE(SimProgramm::LaufenBis([&] { return !sim.Empfangen().filter(QRegularExpression("^\\$P")).isEmpty(); },
                                       20000))
        << sim.Empfangen().join(" | ").toStdString();
    ASSERT_TRUE(ModMaschine::DrvOk);

    // Each setting with the range of its field, in the board's units: the
    // lengths and feeds in millimetres.
    struct Einstellung {
        const char* Key;
        B::Bereich Bereich;
        double Einheit;
    };
    const Einstellung einstellungen[] = {
        {"$L", B::VerfahrWeg, 1000.0},  {"$V", B::Steigung, 1000.0},   {"$U", B::StepsUmdr, 1.0},
        {"$D", B::DrehRichtung, 1.0},   {"$N", B::RefPosEcke, 1.0},    {"$S", B::VorschStart, 1000.0},
        {"$E", B::VorschEil, 1000.0},   {"$R", B::VorschRef, 1000.0},  {"$B", B::Beschleunig, 1.0},
        {"$P", B::InvPls, 1.0},         {"$H", B::HochlaufDauer, 1.0}, {"$F", B::PwmFreq, 1.0},
        {"$M", {0, 100, 0}, 1.0},
    };
    QStringList geprueft;
    for (const QString& zeile : sim.Empfangen()) {
        for (const Einstellung& e : einstellungen) {
            if (!zeile.startsWith(QLatin1String(e.Key)))
                continue;
            geprueft << zeile;
            for (const QString& teil : zeile.mid(2).split(u',')) {
                bool ok = false;
                const double wert = teil.toDouble(&ok) * e.Einheit;
                EXPECT_TRUE(ok && wert >= e.Bereich.Min && wert <= e.Bereich.Max) << zeile.toStdString();
            }
        }
    }
    for (const Einstellung& e : einstellungen)
        EXPECT_FALSE(geprueft.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(e.Key)))
                         .isEmpty())
            << e.Key << " was not sent";
    ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(" | ").toStdString();
    EXPECT_TRUE(mMeldungen[0].contains(pfad)) << mMeldungen[0].toStdString();
    EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("X_VoE"))) << mMeldungen[0].toStdString();
    // Nothing is written back that the user did not change.
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), text);
}

// Without the variable the program scans "/dev/"; an empty one changes nothing.
TEST_F(SimulatorTest, OhneVariableBleibtDerGeraeteOrdner)
{
    struct Fall {
        const char* wert; // nullptr: not set
        QString ordner;
    };
    for (const Fall& f : {Fall{nullptr, QStringLiteral("/dev/")}, Fall{"", QStringLiteral("/dev/")},
                          Fall{"/x/kaveldev", QStringLiteral("/x/kaveldev/")},
                          Fall{"/x/kaveldev/", QStringLiteral("/x/kaveldev/")}}) {
        ModMaschine::DevOrdner = QStringLiteral("/dev/");
        if (f.wert)
            qputenv(ModMaschine::DevOrdnerVariable, f.wert);
        else
            qunsetenv(ModMaschine::DevOrdnerVariable);
        ModMaschine::DevOrdnerAusUmgebung();
        EXPECT_EQ(ModMaschine::DevOrdner, f.ordner) << (f.wert ? f.wert : "(not set)");
    }
}

}
