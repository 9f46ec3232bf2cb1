// End to end: the machine data page while the program talks to the board
// simulator program on a pseudo-terminal in the test's own device folder.
#include "machine_page/MaschSimUmgebung.h"

#include "machine/InterfaceDRV.h"
#include "machine_data/ListenUmgebung.h"
#include "pages/machine/Container_MasDat.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QTableWidget>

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

    // Types into a cell of the axis table and ends the edit with Return.
    void Eingeben(int r, int c, const QString& text)
    {
        ZelleDruecken(Dat().ListDat(), r, c);
        ASSERT_TRUE(Dat().CellEditor()->hasFocus());
        Dat().CellEditor()->setText(text);
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(Dat().CellEditor(), &e);
    }
    qsizetype Uploads(qsizetype ab) const { return mSim.Empfangen().mid(ab).filter(QStringLiteral("$P")).size(); }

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

TEST_F(MasDatSim, EingabenLadenEinmalHoch)
{
    Container_MasDat& d = Dat();
    Seite().setIndexButMaschMenu(0);
    RiegelAuf();
    const qsizetype ab = Still();
    mStatus.clear();
    // Three cells in a row with Return: the upload waits for the last one.
    Eingeben(5, 1, QStringLiteral("3"));
    ASSERT_TRUE(LaufenBis([&] { return d.CellEditor()->hasFocus(); }, 1000));
    d.CellEditor()->setText(QStringLiteral("3"));
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(d.CellEditor(), &ret);
    ASSERT_TRUE(LaufenBis([&] { return d.CellEditor()->hasFocus(); }, 1000));
    d.CellEditor()->setText(QStringLiteral("3"));
    d.CellEditor()->clearFocus();
    EXPECT_EQ(ModContCls::CMas->VorschStart, (ModClass::AchsArray{3000, 3000, 3000}));
    EXPECT_TRUE(mStatus.isEmpty()) << "nothing is uploaded while the edits go on";
    ASSERT_TRUE(LaufenBis([&] { return mStatus.contains(QStringLiteral("Ok")); }, 3000))
        << mStatus.join(" | ").toStdString();
    EXPECT_EQ(mStatus, (QStringList{QStringLiteral("Config zur Steuerung ..."), QStringLiteral("Ok")}));
    Still();
    EXPECT_EQ(Uploads(ab), 1) << mSim.Empfangen().mid(ab).join(" | ").toStdString();
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
}

// A travel typed shorter with Return moves the park position and tells so in
// a box; once it is answered the board gets the shorter travel, while the
// next cell's editor is open, and the status line tells the upload's result.
TEST_F(MasDatSim, EinKuerzererWegGehtNachDerMeldungGleichZumBoard)
{
    Container_MasDat& d = Dat();
    Seite().setIndexButMaschMenu(0);
    RiegelAuf();
    auto& m = *ModContCls::CMas;
    // Half the travel of X, the park position near its end.
    const int32_t halb = m.VerfahrWegMax[0] / 2000;
    ASSERT_GE(halb, 10);
    m.ParkPos[0] = m.VerfahrWegMax[0] - 1000;
    const qsizetype ab = Still();
    mStatus.clear();
    mMeldungen.clear();
    Eingeben(1, 1, QString::number(halb));
    EXPECT_EQ(m.VerfahrWegMax[0], halb * 1000);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_TRUE(mMeldungen[0].startsWith(QStringLiteral("Mit dem kürzeren Verfahrweg verschoben:"))) << mMeldungen[0].toStdString();
    ASSERT_TRUE(LaufenBis([&] { return d.CellEditor()->hasFocus(); }, 1000)) << "the next cell opens";
    const auto gesendet = [&] { return mSim.Empfangen().mid(ab).filter(QRegularExpression(QStringLiteral("^\\$L%1(\\D|$)").arg(halb))); };
    EXPECT_TRUE(LaufenBis([&] { return !gesendet().isEmpty(); }, 3000))
        << mSim.Empfangen().mid(ab).join(" | ").toStdString();
    EXPECT_TRUE(d.CellEditor()->hasFocus()) << "the editor stays open on the next cell";
    EXPECT_TRUE(LaufenBis([&] { return mStatus.contains(QStringLiteral("Ok")); }, 3000)) << mStatus.join(" | ").toStdString();
    EXPECT_EQ(mStatus.value(0), QStringLiteral("Config zur Steuerung ...")) << mStatus.join(" | ").toStdString();
    // The editor's close afterwards sends the data once more, not before.
    d.CellEditor()->clearFocus();
    Still();
    EXPECT_LE(Uploads(ab), 2) << mSim.Empfangen().mid(ab).join(" | ").toStdString();
}

TEST_F(MasDatSim, PortWahlVerbindetNeu)
{
    Container_MasDat& d = Dat();
    Seite().setIndexButMaschMenu(0);
    RiegelAuf();
    ASSERT_TRUE(ModMaschine::DrvOk);
    bool getrennt = false;
    mWahl = [&](const ModDiverses::PopupMenu& m) {
        getrennt = false;
        return m.SucheText(QStringLiteral("ttyUSB0"));
    };
    const qsizetype ab = Still();
    mStatus.clear();
    ModMaschine::Seite.ComWahlEnable = [&](bool v) {
        if (!v)
            getrennt = !ModMaschine::DrvOk;
        d.ButComWahl()->setEnabled(v);
    };
    Klick(d.CButComWahl());
    ASSERT_EQ(mPopups.size(), 1u);
    EXPECT_EQ(Eintraege(mPopups.back()), QStringList{QStringLiteral("ttyUSB0*")});
    EXPECT_TRUE(getrennt) << "the link is down while the test runs";
    EXPECT_TRUE(ModMaschine::DrvOk) << ModContCls::ProtokollDat.join(" | ").toStdString();
    EXPECT_EQ(ModContCls::CMas->ComName, QStringLiteral("ttyUSB0"));
    EXPECT_EQ(d.ButComWahl()->Caption(), QStringLiteral("ttyUSB0"));
    EXPECT_TRUE(d.ButComWahl()->Enabled());
    EXPECT_TRUE(ModDiverses::MaschGeandert);
    // The new connection initialised the board with an upload.
    EXPECT_TRUE(LaufenBis([&] { return Uploads(ab) >= 1; }, 3000));
    EXPECT_TRUE(mStatus.contains(QStringLiteral("Ok"))) << mStatus.join(" | ").toStdString();
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
}

}
