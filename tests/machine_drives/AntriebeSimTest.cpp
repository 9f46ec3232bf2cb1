// End to end: the drives page while the program talks to the board
// simulator program on a pseudo-terminal in the test's own device folder.
#include "machine_page/MaschSimUmgebung.h"

#include "core/Canvas.h"
#include "core/ClassSlider.h"
#include "core/ClassStdIcon.h"
#include "machine/ClassEing.h"
#include "machine/LinkSeiten.h"
#include "machine/ClassMotor.h"
#include "machine/InterfaceDRV.h"
#include "pages/machine/Container_MaschFrsMot.h"
#include "machine_drives/LaserEnden.h"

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

    // The board's laser, read from its own state line.
    bool LaserAn() { return mSim.Status().contains(QRegularExpression(QStringLiteral("\\blaser 1\\b"))); }
    bool LaserWird(bool an)
    {
        return SimProgramm::LaufenBis([&] { return LaserAn() == an; }, 3000);
    }

    // Hand operation, the laser tab and the test on: the icon can be pressed.
    void LaserBereit()
    {
        Container_MaschFrsMot& p = Mot();
        if (!ModMaschine::H_HandFreigabe)
            Freigeben();
        Seite().setIndexButMaschMenu(3);
        Klick(p.CButMotorTyp(2));
        p.SlideAusgDrehz()->setValue(60);
        Klick(p.CButFrsMotAusg(1));
        ASSERT_TRUE(p.IcoLaser()->Enabled());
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
    // A speed field left without a change sends nothing; a change sends
    // the drive's set-up.
    ab = Still();
    p.TextDrehzMaxUpm()->setFocus(Qt::MouseFocusReason);
    p.TextDrehzMaxUpm()->clearFocus();
    Still();
    EXPECT_TRUE(Seit(ab, QStringLiteral("^\\$M")).isEmpty());
    p.TextDrehzMaxUpm()->setFocus(Qt::MouseFocusReason);
    p.TextDrehzMaxUpm()->setText(QString::number(ModContCls::CMas->CMotFrs->DrehzMaxUpm + 1000));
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

TEST_F(AntriebeSim, LaserBrenntNurWaehrendDesDrucks)
{
    Container_MaschFrsMot& p = Mot();
    Canvas* c = p.CIcoLaser();
    auto faelle = AntriebeTest::LaserEnden(p, Seite());
    faelle.push_back({"the board loses the speed", [&] {
        ASSERT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::CEing->DrehzOk() == 1; }, 5000));
        mSim.Befehl(QStringLiteral("input D 0"));
        SimProgramm::LaufenBis([&] { return !p.IcoLaser()->Enabled(); }, 3000);
    }});
    const qsizetype ab = Still();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ende);
        LaserBereit();
        if (HasFatalFailure())
            return;
        Maus(c, QEvent::MouseButtonPress);
        EXPECT_TRUE(LaserWird(true));
        f.tun();
        EXPECT_TRUE(LaserWird(false));
        // The button comes up at last: nothing more goes out.
        Maus(c, QEvent::MouseButtonRelease);
    }
    Still();
    // One ">E" and one ">A" per press, in turn.
    QStringList erwartet;
    for (size_t i = 0; i < faelle.size(); ++i)
        erwartet << QStringLiteral(">E") << QStringLiteral(">A");
    EXPECT_EQ(Seit(ab, QStringLiteral("^>[EA]$")), erwartet);
}

TEST_F(AntriebeSim, LaserAusBevorDasProgrammEndet)
{
    LaserBereit();
    const qsizetype ab = Still();
    Maus(Mot().CIcoLaser(), QEvent::MouseButtonPress);
    ASSERT_TRUE(LaserWird(true));
    mFenster->close();
    Still();
    // The beam goes out by its own line before the closing stops the board.
    const QStringList z = mSim.Empfangen().mid(ab);
    const qsizetype aus = z.indexOf(QStringLiteral(">A"));
    ASSERT_GE(aus, 0) << z.join(" | ").toStdString();
    EXPECT_EQ(z.count(QStringLiteral(">A")), 1);
    const qsizetype halt = z.indexOf(QRegularExpression(QStringLiteral("^byte ")));
    EXPECT_TRUE(halt < 0 || aus < halt) << z.join(" | ").toStdString();
    EXPECT_FALSE(LaserAn());
}

TEST_F(AntriebeSim, DrehzahlVerlorenZeigtAusUndSendetEinmalNull)
{
    Container_MaschFrsMot& p = Mot();
    Klick(p.CButMotorTyp(0));
    Freigeben();
    p.SlideAusgDrehz()->setValue(60);
    Klick(p.CButFrsMotAusg(1));
    ASSERT_TRUE(SimProgramm::LaufenBis([] { return ModMaschine::CEing->DrehzOk() == 1; }, 5000));
    // What the link hands the page when the report comes.
    QList<int32_t> gesetzt;
    auto seite = ModMaschine::Seite.FrsMotAusgTestSetzen;
    ModMaschine::Seite.FrsMotAusgTestSetzen = [&](int32_t v) {
        gesetzt << v;
        seite(v);
    };
    const qsizetype ab = Still();
    mSim.Befehl(QStringLiteral("input D 0"));
    SimProgramm::LaufenBis([&] { return !gesetzt.isEmpty(); }, 3000);
    Still();
    ModMaschine::Seite.FrsMotAusgTestSetzen = seite;
    EXPECT_EQ(gesetzt, QList<int32_t>{2});
    EXPECT_EQ(p.IndexButFrsMotAusg(), 0);
    EXPECT_EQ(Seit(ab, QStringLiteral("^>P")), QStringList{QStringLiteral(">P0")});
    EXPECT_TRUE(mSim.Status().contains(QStringLiteral("spindle 0%")));
}

}
