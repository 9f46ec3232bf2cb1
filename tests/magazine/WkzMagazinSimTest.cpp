// End to end: fetching and putting back through the loading page's spindle
// column, and the lid buttons, against the board simulator program on a
// pseudo-terminal in the test's own device folder.
#include "MagazinUmgebung.h"

#include "common/DateiHilfe.h"
#include "link/SimProgramm.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine.h"
#include "machine/SerialPort.h"

using namespace MagazinTest;
using SimProgramm::LaufenBis;

namespace {

class MagazinSim : public MagazinFixture {
protected:
    void SetUp() override
    {
        MagazinFixture::SetUp();
        if (HasFatalFailure())
            return;
        mAltOrdner = ModMaschine::DevOrdner;
        ModMaschine::DevOrdner = mTmp.path() + QStringLiteral("/dev/");
        ASSERT_TRUE(QDir().mkpath(ModMaschine::DevOrdner));
        // The changer's runs are long: simulated time runs faster.
        if (!mSim.Starten(ModMaschine::DevOrdner + QStringLiteral("ttyUSB0"), {"--period", "200", "--speed", "100"}))
            GTEST_SKIP() << "board simulator not available";
        auto masch = ModContCls::CMas;
        ASSERT_TRUE(masch);
        masch->ComName = QStringLiteral("ttyUSB0");
        masch->DrvNr = 1;
        masch->VorschEil = {50000, 50000, 20000};
        masch->VorschRef = {20000, 20000, 10000};
        masch->WkzWechselPos = {50000, 5000};
        masch->VerfahrWegMax = {300000, 150000, 100000};
        // Three stations along Y in front of X 250 mm: tool 2 in station 1,
        // tool 5 in station 2, station 3 empty.
        Magazin(3);
        auto& w = Ww();
        w.Format = 7;
        w.PosStationEcke.x = 250000;
        w.PosStationEcke.y = 10000;
        w.PosAnfahrenXY = 230000;
        w.PosAnfahrenZ = 80000;
        w.PosAblageZ = 60000;
        w.PosMaxWegXY = 200000;
        w.WkzEintragen(1, 2);
        w.WkzEintragen(2, 5);
        ModMaschine::CEing = std::make_shared<ModClass::ClassEing>();
        ModMaschine::CDrv = std::make_shared<ModClass::ClassCncKavel>();
        ModMaschine::VerbindungTesten();
        ASSERT_TRUE(ModMaschine::DrvOk) << ModContCls::ProtokollDat.join(" | ").toStdString();
        ModContCls::ContWkz->WkzAuswahl(9);
    }

    void TearDown() override
    {
        ModMaschine::WatchdogStop();
        ModMaschine::RS232().Schliessen();
        ModMaschine::CDrv.reset();
        ModMaschine::DevOrdner = mAltOrdner;
        ModDiverses::KavelClose = false;
        MagazinFixture::TearDown();
    }

    void Referenz()
    {
        Klick(Seite().CButReferenz);
        ASSERT_TRUE(ModMaschine::RefOk()) << mMeldungen.join(" | ").toStdString();
        mMeldungen.clear();
    }

    QStringList Zeilen(const QString& anfang) const
    {
        QStringList z;
        for (const QString& s : mSim.Empfangen())
            if (s.startsWith(anfang))
                z << s;
        return z;
    }

    // Index of the first received line equal to `zeile` from `ab` on, -1 when none.
    qsizetype Stelle(const QString& zeile, qsizetype ab = 0) const { return mSim.Empfangen().indexOf(zeile, ab); }

    QString mAltOrdner;
    SimProgramm::Simulator mSim;
};

TEST_F(MagazinSim, HolenUndAblegenUeberDieStationsliste)
{
    Referenz();
    ASSERT_EQ(Ww().Status[2].Wechsel, 2);
    // While the fetch runs, both lists are disabled and a second press on
    // another station starts nothing.
    bool gesperrt = false;
    QTimer::singleShot(300, &Mag(), [&] {
        gesperrt = !Mag().ListStatBut->isEnabled() && !Mag().ListStatDat->isEnabled() && !Seite().ListWkz->isEnabled();
        Mag().ListStatBut_CellPressed(1, 2);
    });
    DrueckeBut(2, 2);
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
    EXPECT_TRUE(gesperrt);
    EXPECT_EQ(Ww().WkzImMotor, 5);
    EXPECT_TRUE(Mag().ListStatBut->isEnabled());
    EXPECT_TRUE(Seite().ListWkz->isEnabled());
    // Markers follow: station 2 now offers the put-back, station 1 the fetch.
    EXPECT_EQ(Ww().Status[2].Wechsel, 1);
    EXPECT_EQ(Ww().Status[2].Eintrag, 0);
    EXPECT_EQ(Ww().Status[1].Wechsel, 2);
    EXPECT_EQ(Seite().ListWkz->item(5, 4)->text(), QStringLiteral("M 2"));
    EXPECT_TRUE(TestHilfe::DateiZeilen(Dat("Maschine_1.dat")).contains(QStringLiteral("WW_WiM:5")));
    // Lid opened (output 1 on), clamp opened and closed (output 3).
    SimProgramm::Laufen(200);
    const qsizetype deckel = Stelle(QStringLiteral(">11"));
    const qsizetype auf = Stelle(QStringLiteral(">31"), deckel);
    const qsizetype zu = Stelle(QStringLiteral(">30"), auf);
    EXPECT_GE(deckel, 0);
    EXPECT_GT(auf, deckel);
    EXPECT_GT(zu, auf);

    // Put it back through station 2's down arrow.
    const qsizetype vorher = mSim.Empfangen().size();
    DrueckeBut(2, 2);
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
    EXPECT_EQ(Ww().WkzImMotor, 0);
    EXPECT_EQ(Ww().Status[2].Wechsel, 2);
    EXPECT_TRUE(TestHilfe::DateiZeilen(Dat("Maschine_1.dat")).contains(QStringLiteral("WW_WiM:0")));
    SimProgramm::Laufen(200);
    const qsizetype auf2 = Stelle(QStringLiteral(">31"), vorher);
    EXPECT_GT(auf2, vorher);
    EXPECT_GT(Stelle(QStringLiteral(">30"), auf2), auf2);
}

TEST_F(MagazinSim, KlemmenderDeckelMeldetZweimal)
{
    Referenz();
    mSim.Befehl(QStringLiteral("lidjam on"));
    SimProgramm::Laufen(100);
    DrueckeBut(2, 2);
    ASSERT_EQ(mMeldungen.size(), 2) << mMeldungen.join(" | ").toStdString();
    EXPECT_EQ(mMeldungen[0], QStringLiteral("Deckel klemmt !"));
    EXPECT_EQ(mMeldungen[1], QStringLiteral("Probleme beim Werkzeugwechsel !"));
    EXPECT_EQ(Ww().WkzImMotor, 0);
    EXPECT_TRUE(Mag().ListStatBut->isEnabled());
    EXPECT_EQ(Ww().Status[2].Wechsel, 2) << "the markers show the recorded state again";
}

TEST_F(MagazinSim, DeckelKnoepfeOeffnenUndSchliessen)
{
    // The connection test set the buttons: the lid starts closed.
    ASSERT_TRUE(LaufenBis([] { return ModMaschine::CEing->Input(1) == 1; }, 2000));
    ModMaschine::Seite.DeckelBut();
    EXPECT_FALSE(Mag().ButDeckel[0]->Enabled());
    ASSERT_TRUE(Mag().ButDeckel[1]->Enabled());

    bool tuerkis = false;
    QTimer::singleShot(100, &Mag(), [&] { tuerkis = MenuTest::Farbe(Mag().CButDeckel[1]).rgb() == MenuTest::Gewaehlt.rgb(); });
    Klick(Mag().CButDeckel[1]);
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
    EXPECT_TRUE(tuerkis);
    EXPECT_EQ(ModMaschine::CEing->Input(2), 1);
    EXPECT_TRUE(mSim.Erhalten(QStringLiteral(">11")));
    EXPECT_FALSE(Mag().ButDeckel[1]->Enabled());
    EXPECT_TRUE(Mag().ButDeckel[0]->Enabled());
    EXPECT_EQ(MenuTest::Farbe(Mag().CButDeckel[1]).rgb(), MenuTest::Normal.rgb());

    Klick(Mag().CButDeckel[0]);
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
    EXPECT_EQ(ModMaschine::CEing->Input(1), 1);
    EXPECT_TRUE(mSim.Erhalten(QStringLiteral(">10")));
    EXPECT_TRUE(Mag().ButDeckel[1]->Enabled());
    EXPECT_FALSE(Mag().ButDeckel[0]->Enabled());

    // Jammed: the message, then the buttons follow the inputs again.
    mSim.Befehl(QStringLiteral("lidjam on"));
    SimProgramm::Laufen(100);
    Klick(Mag().CButDeckel[1]);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_EQ(mMeldungen[0], QStringLiteral("Deckel klemmt !"));
    EXPECT_TRUE(Mag().ButDeckel[1]->Enabled());
    EXPECT_EQ(MenuTest::Farbe(Mag().CButDeckel[1]).rgb(), MenuTest::Normal.rgb());
}

}
