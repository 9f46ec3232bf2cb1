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

#include <QFileInfo>
#include <QImage>
#include <QProcess>

using namespace ShellTest;

namespace {

class SimulatorTest : public ShellTest::ShellTest {
protected:
    void TearDown() override
    {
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
