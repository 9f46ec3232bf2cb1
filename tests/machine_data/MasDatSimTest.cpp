// End to end: the machine data page while the program talks to the board
// simulator program on a pseudo-terminal in the test's own device folder.
#include "machine_page/MaschSeiteUmgebung.h"

#include "app/Kavel.h"
#include "link/SimProgramm.h"
#include "machine/InterfaceDRV.h"
#include "pages/machine/Container_MasDat.h"

#include <QCheckBox>
#include <QElapsedTimer>

using namespace MaschSeiteTest;
using SimProgramm::Laufen;
using SimProgramm::LaufenBis;

namespace {

class MasDatSim : public MaschFixture {
protected:
    void SetUp() override
    {
        QElapsedTimer seitStart;
        seitStart.start();
        MaschFixture::SetUp();
        if (HasFatalFailure())
            return;
        mAltOrdner = ModMaschine::DevOrdner;
        ModMaschine::DevOrdner = mTmp.path() + QStringLiteral("/dev/");
        ASSERT_TRUE(QDir().mkpath(ModMaschine::DevOrdner));
        if (!mSim.Starten(ModMaschine::DevOrdner + QStringLiteral("ttyUSB0")))
            GTEST_SKIP() << "board simulator not available";
        MaschineSchreiben(2, QStringLiteral("Laser"), [](ModClass::ClassMaschine& m) {
            m.DrvNr = 1;
            m.ComName = QStringLiteral("ttyUSB0");
        });
        // The start-up's own connection test finds the first machine without
        // a driver; it is let pass before the board's machine is chosen.
        Laufen(std::max<int>(0, Kavel::TreiberInitVerzoegerung + 200 - int(seitStart.elapsed())));
        // Status lines the link writes, in their order.
        QObject::connect(Dat().TextConfFehler(), &QLineEdit::textChanged,
                         [this](const QString& t) { mStatus << t; });
        RiegelAuf();
        Klick(Wahl().CButMaschWahl[2]);
        ASSERT_TRUE(ModMaschine::DrvOk) << ModContCls::ProtokollDat.join(" | ").toStdString();
        ASSERT_EQ(mMeldungen, QStringList{QStringLiteral("Auf andere Maschine umschalten ?")});
        mMeldungen.clear();
    }

    void TearDown() override
    {
        ModMaschine::WatchdogStop();
        ModMaschine::RS232().Schliessen();
        ModMaschine::DevOrdner = mAltOrdner;
        MaschFixture::TearDown();
    }

    Container_MasDat& Dat() { return *ModContCls::ContMasDat; }

    QString mAltOrdner;
    QStringList mStatus;
    SimProgramm::Simulator mSim;
};

TEST_F(MasDatSim, KonfigurationZeigtIhrenStatusUndDieBoardDaten)
{
    Container_MasDat& d = Dat();
    // The connection test asked the board for its data; its data line with
    // the key L captions the hidden check box.
    EXPECT_EQ(d.ChkLattePanda()->text(), QStringLiteral("LattePanda 0"));
    EXPECT_FALSE(d.ChkLattePanda()->isVisibleTo(&d));
    EXPECT_TRUE(d.ButComWahl()->Enabled()) << "the port button is enabled again after the test";

    mStatus.clear();
    const qsizetype ab = mSim.Empfangen().size();
    ASSERT_TRUE(ModMaschine::CDrv->ConfigUpload(-1)) << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_EQ(mStatus, (QStringList{QStringLiteral("Config zur Steuerung ..."), QStringLiteral("Ok")}));
    EXPECT_EQ(d.TextConfFehler()->text(), QStringLiteral("Ok"));
    // The upload reached the board, the step pulse polarity last.
    EXPECT_TRUE(LaufenBis([&] { return mSim.Empfangen().mid(ab).filter(QStringLiteral("$P")).size() >= 1; }, 3000))
        << mSim.Empfangen().mid(ab).join(" | ").toStdString();
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
}

}
