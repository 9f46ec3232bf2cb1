// End to end: the inputs/outputs page while the program talks to the board
// simulator program on a pseudo-terminal in the test's own device folder.
#include "machine_page/MaschSimUmgebung.h"

#include "machine/ClassEing.h"
#include "machine_data/ListenUmgebung.h"
#include "pages/machine/Container_MaschEA.h"

#include <QTableWidget>

using namespace MaschSeiteTest;
using SimProgramm::Laufen;
using SimProgramm::LaufenBis;

namespace {

class MaschEASim : public MaschSimFixture {
protected:
    void SetUp() override
    {
        MaschSimFixture::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        Seite().setIndexButMaschMenu(1);
    }

    Container_MaschEA& EA() { return *ModContCls::ContMasEA; }

    QColor Pin(int r) { return ZellenFarbe(EA().ListEing(), r, 0); }
};

TEST_F(MaschEASim, FunktionsWahlLaedtDieEingaengeHoch)
{
    RiegelAuf();
    const qsizetype ab = Still();
    // Tool-length sensor and emergency stop inverted.
    WaehleTag(1);
    ZelleDruecken(EA().ListEing(), 6, 2);
    ZelleDruecken(EA().ListEing(), 8, 2);
    EXPECT_EQ(ModContCls::CMas->FktWkzKorSchalter, 1);
    EXPECT_EQ(ModContCls::CMas->FktNotStopSchalter, 1);
    Still();
    const QStringList neu = mSim.Empfangen().mid(ab);
    EXPECT_EQ(neu.filter(QRegularExpression(QStringLiteral("^\\$I"))), (QStringList{"$IK", "$IKN"}))
        << neu.join(" | ").toStdString();
    // Uploads of the list ask for no check of the configuration.
    EXPECT_FALSE(neu.contains(QStringLiteral("$?"))) << neu.join(" | ").toStdString();
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
}

TEST_F(MaschEASim, AusgaengeSchaltenDieSteuerungUndDenDeckel)
{
    Klick(Seite().CButFreigabe[1]);
    ASSERT_TRUE(ModMaschine::H_HandFreigabe) << mMeldungen.join(" | ").toStdString();
    auto e = ModMaschine::CEing;
    ASSERT_TRUE(e);
    ASSERT_TRUE(LaufenBis([&] { return e->Input(1) == 1 && e->Input(2) == 0; }, 3000)) << "the lid starts closed";
    const qsizetype ab = Still();
    WaehleTag(1);
    for (int row : {0, 1, 3})
        ZelleDruecken(EA().ListAusg(), row, 0);
    Still();
    EXPECT_EQ(mSim.Empfangen().mid(ab).filter(QRegularExpression(QStringLiteral("^>"))),
              (QStringList{">K1", ">11", ">31"}));
    EXPECT_EQ(ModMaschine::M_Ausgaenge, (std::array<int32_t, 5>{1, 1, 0, 1, 0}));
    EXPECT_EQ(EA().ListAusg()->item(1, 0)->text(), QStringLiteral("EIN"));
    // Output 1 opens the simulator's lid: its switches report, and the pins
    // of inputs 1 and 2 follow.
    ASSERT_TRUE(LaufenBis([&] { return e->Input(2) == 1 && e->Input(1) == 0; }, 3000));
    EXPECT_EQ(Pin(13), QColor(128, 255, 128));
    EXPECT_EQ(Pin(12), QColor(192, 192, 192));
    EXPECT_FALSE(ModDiverses::MaschGeandert) << "outputs are no machine data";
}

TEST_F(MaschEASim, EingaengeDerSteuerungFaerbenDiePins)
{
    EXPECT_EQ(Pin(0), QColor(192, 192, 192));
    mSim.Befehl(QStringLiteral("input X 1"));
    ASSERT_TRUE(LaufenBis([] { return ModMaschine::CEing->Ref(0) == 1; }, 3000));
    EXPECT_EQ(Pin(0), QColor(128, 255, 128));
    mSim.Befehl(QStringLiteral("input X 0"));
    ASSERT_TRUE(LaufenBis([] { return ModMaschine::CEing->Ref(0) == 0; }, 3000));
    EXPECT_EQ(Pin(0), QColor(192, 192, 192));
}

}
