#pragma once
// The machine page against the board simulator program on a pseudo-terminal
// in the test's own device folder. The machine of slot 3 uses the board;
// choosing it connects.
#include "MaschSeiteUmgebung.h"

#include "app/Kavel.h"
#include "link/SimProgramm.h"

#include <QElapsedTimer>

namespace MaschSeiteTest {

class MaschSimFixture : public MaschFixture {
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
            m.VorschEil = {50000, 50000, 20000};
            m.VorschRef = {2000, 20000, 10000};
        });
        // The start-up's own connection test (2 s after the window opened)
        // finds the first machine without a driver; it is let pass first.
        SimProgramm::Laufen(std::max<int>(0, Kavel::TreiberInitVerzoegerung + 200 - int(seitStart.elapsed())));
        Verbinden();
    }

    void TearDown() override
    {
        ModMaschine::WatchdogStop();
        ModMaschine::RS232().Schliessen();
        ModMaschine::DevOrdner = mAltOrdner;
        MaschFixture::TearDown();
    }

    // Chooses the machine of slot 3 as the user does; its connection test
    // finds the board.
    void Verbinden()
    {
        RiegelAuf();
        Klick(Wahl().CButMaschWahl[2]);
        ASSERT_EQ(mMeldungen, QStringList{QStringLiteral("Auf andere Maschine umschalten ?")});
        ASSERT_TRUE(ModMaschine::DrvOk) << ModContCls::ProtokollDat.join(" | ").toStdString();
        mMeldungen.clear();
        mTitel.clear();
    }

    // Waits until the simulator has echoed everything sent so far (its
    // output stands still for a while); returns the number of lines received.
    qsizetype Still()
    {
        qsizetype n = -1;
        while (n != mSim.Ausgabe.size()) {
            n = mSim.Ausgabe.size();
            SimProgramm::Laufen(250);
        }
        return mSim.Empfangen().size();
    }

    QString mAltOrdner;
    SimProgramm::Simulator mSim;
};

}
