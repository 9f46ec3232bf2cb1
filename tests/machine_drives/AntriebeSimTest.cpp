// End to end: the drives page while the program talks to the board
// simulator program on a pseudo-terminal in the test's own device folder.
#include "machine_page/MaschSimUmgebung.h"

#include "core/ClassSlider.h"
#include "machine/ClassMotor.h"
#include "machine/InterfaceDRV.h"
#include "pages/machine/Container_MaschFrsMot.h"

#include <QRegularExpression>
#include <QTableWidget>

using namespace MaschSeiteTest;
using SimProgramm::Laufen;

namespace {

class AntriebeSim : public MaschSimFixture {
protected:
    void SetUp() override
    {
        MaschSimFixture::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        Seite().setIndexButMaschMenu(3);
    }

    Container_MaschFrsMot& Mot() { return *ModContCls::ContMasFrsMot; }

    // Waits until the simulator's output stands still; returns the number of
    // lines received so far.
    qsizetype Still()
    {
        qsizetype n = -1;
        while (n != mSim.Ausgabe.size()) {
            n = mSim.Ausgabe.size();
            Laufen(250);
        }
        return mSim.Empfangen().size();
    }

    // The lines received since `ab` that start with one of the prefixes.
    QStringList Seit(qsizetype ab, const QString& muster) const
    {
        return mSim.Empfangen().mid(ab).filter(QRegularExpression(muster));
    }

    void Freigeben()
    {
        Klick(Seite().CButFreigabe[1]);
        ASSERT_TRUE(ModMaschine::H_HandFreigabe) << mMeldungen.join(" | ").toStdString();
    }
};

TEST_F(AntriebeSim, TabSendetDenAntriebEinmal)
{
    Container_MaschFrsMot& p = Mot();
    const QString setup = QStringLiteral("^\\$[THMF?]");
    qsizetype ab = Still();
    Klick(p.CButMotorTyp(2));
    Still();
    const QStringList laser = Seit(ab, setup);
    ASSERT_EQ(laser.size(), 5) << laser.join(" | ").toStdString();
    EXPECT_TRUE(laser[0].startsWith(QStringLiteral("$T"))) << laser[0].toStdString();
    EXPECT_TRUE(laser[0].endsWith(u'1')) << "the laser drive";
    EXPECT_EQ(laser[4], QStringLiteral("$?"));
    EXPECT_EQ(ModMaschine::FrsMotGesendet, 2);

    // The same tab again sends nothing.
    ab = Still();
    Klick(p.CButMotorTyp(2));
    Still();
    EXPECT_TRUE(Seit(ab, setup).isEmpty());

    // A run's tool change sent the spindle in between: the tab sends again.
    ASSERT_TRUE(ModMaschine::CDrv->FrsMotor(ModContCls::CMas->CMotFrs.get()));
    ab = Still();
    Klick(p.CButMotorTyp(2));
    Still();
    EXPECT_EQ(Seit(ab, setup).size(), 5);
    EXPECT_EQ(Seit(ab, QStringLiteral("^\\$T")), QStringList{laser[0]});
}

TEST_F(AntriebeSim, EditsSendenDenAntrieb)
{
    Container_MaschFrsMot& p = Mot();
    Klick(p.CButMotorTyp(0));
    RiegelAuf();
    // The ramp-up menu's choice goes to the board with the drive's set-up.
    WaehleTag(7);
    qsizetype ab = Still();
    Klick(p.CButHochlaufDauer());
    Still();
    EXPECT_EQ(Seit(ab, QStringLiteral("^\\$H")), QStringList{QStringLiteral("$H7")});
    EXPECT_EQ(Seit(ab, QStringLiteral("^\\$\\?")).size(), 1);
    // Every loss of focus of a speed field sends, changed or not.
    ab = Still();
    p.TextDrehzMaxUpm()->setFocus(Qt::MouseFocusReason);
    p.TextDrehzMaxUpm()->clearFocus();
    Still();
    EXPECT_EQ(Seit(ab, QStringLiteral("^\\$M")).size(), 1);
}

TEST_F(AntriebeSim, TestAnAusUndHandbetriebAus)
{
    Container_MaschFrsMot& p = Mot();
    Klick(p.CButMotorTyp(0));
    Freigeben();
    p.SlideAusgDrehz()->setValue(60);
    qsizetype ab = Still();
    Klick(p.CButFrsMotAusg(1));
    Klick(p.CButFrsMotAusg(0));
    Still();
    EXPECT_EQ(Seit(ab, QStringLiteral("^>P")), (QStringList{">P60", ">P0"}));

    // While on, a drag sends the new value.
    Klick(p.CButFrsMotAusg(1));
    ab = Still();
    p.CSlideAusgDrehz_MouseDrag(5);
    Still();
    EXPECT_EQ(Seit(ab, QStringLiteral("^>P")), QStringList{QStringLiteral(">P") + QString::number(p.SlideAusgDrehz()->Value())});
    Klick(p.CButFrsMotAusg(0));

    // On again, then hand operation off: the output goes off.
    Klick(p.CButFrsMotAusg(1));
    ab = Still();
    Klick(Seite().CButFreigabe[0]);
    Still();
    EXPECT_FALSE(ModMaschine::H_HandFreigabe);
    EXPECT_EQ(Seit(ab, QStringLiteral("^>P")), QStringList{">P0"});
    EXPECT_EQ(p.IndexButFrsMotAusg(), 0);
}

TEST_F(AntriebeSim, EingangsFunktionLaedtDieKonfigurationHoch)
{
    Container_MaschFrsMot& p = Mot();
    Klick(p.CButMotorTyp(0));
    QTableWidget* l = p.ListEing();
    const QPoint zelle = l->visualRect(l->model()->index(0, 2)).center();
    RiegelAuf();
    struct Fall {
        std::function<void()> wahl;
        bool mitF;
    };
    const std::vector<Fall> faelle{
        {[this] { WaehleTag(1); }, true},
        {[this] { mWahl = nullptr; }, true}, // dismissed: uploaded all the same
        {[this] { WaehleTag(0); }, false},
    };
    for (const auto& f : faelle) {
        f.wahl();
        const qsizetype ab = Still();
        Klick(l->viewport(), zelle);
        Still();
        const QStringList eing = Seit(ab, QStringLiteral("^\\$I"));
        ASSERT_EQ(eing.size(), 1) << mSim.Empfangen().mid(ab).join(" | ").toStdString();
        EXPECT_EQ(eing[0].contains(u'F'), f.mitF) << eing[0].toStdString();
    }
}

}
