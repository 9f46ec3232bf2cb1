// End to end: the machine data page while the program talks to the board
// simulator program on a pseudo-terminal in the test's own device folder.
#include "machine_page/MaschSimUmgebung.h"

#include "machine/InterfaceDRV.h"
#include "pages/machine/Container_MasDat.h"

#include <QCheckBox>

using namespace MaschSeiteTest;
using SimProgramm::LaufenBis;

namespace {

class MasDatSim : public MaschSimFixture {
protected:
    void SetUp() override
    {
        MaschSimFixture::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // Status lines the link writes, in their order.
        QObject::connect(Dat().TextConfFehler(), &QLineEdit::textChanged,
                         [this](const QString& t) { mStatus << t; });
    }

    Container_MasDat& Dat() { return *ModContCls::ContMasDat; }

    QStringList mStatus;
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
