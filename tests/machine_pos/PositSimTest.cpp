// End to end: the machine positions page's buttons while the program talks
// to the board simulator program on a pseudo-terminal in the test's own
// device folder.
#include "PositUmgebung.h"

#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "link/SimProgramm.h"
#include "machine/InterfaceDRV.h"
#include "model/ClassWkzWechsler.h"
#include "machine_page/MaschSimUmgebung.h"

#include <QRegularExpression>

using namespace MaschSeiteTest;
using namespace PositTest;
using SimProgramm::Laufen;
using SimProgramm::LaufenBis;

namespace {

class PositSim : public PositBasis<MaschSimFixture> {
protected:
    void SetUp() override
    {
        PositBasis<MaschSimFixture>::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        PositZeigen();
    }

    // Hand operation on, then all axes homed as the user does it.
    void Referenzieren()
    {
        Klick(Seite().CButFreigabe[1]);
        ASSERT_TRUE(ModMaschine::H_HandFreigabe) << mMeldungen.join(" | ").toStdString();
        Klick(Seite().CButRefFahren[4]);
        ASSERT_TRUE(ModMaschine::RefOk()) << mMeldungen.join(" | ").toStdString();
        ASSERT_TRUE(Seite().Freigabe());
        ASSERT_TRUE(Posit().ButParkPos[1]->Enabled());
    }

    // Moves the board directly and waits until it reported the position.
    void Stelle(int32_t x, int32_t y, int32_t z)
    {
        ASSERT_TRUE(ModMaschine::CDrv->Pos(x, y, z, 1, false));
        ASSERT_TRUE(LaufenBis([&] { return ModMaschine::M_Pos == std::array<int32_t, 3>{x, y, z}; }, 5000))
            << ModMaschine::M_Pos[0] << " " << ModMaschine::M_Pos[1] << " " << ModMaschine::M_Pos[2];
    }


    // The move lines received since `ab`.
    QStringList Fahrten(qsizetype ab) const
    {
        return mSim.Empfangen().mid(ab).filter(QRegularExpression(QStringLiteral("^%T?[XYZ]")));
    }
};

TEST_F(PositSim, UebernehmenNimmtDieGemeldetePosition)
{
    Referenzieren();
    Stelle(83450, 67890, 15000);
    Container_MaschPosit& p = Posit();
    auto& m = Masch();
    Klick(p.CButParkPos(0));
    Klick(p.CButWkzKorPosZ(0));
    EXPECT_EQ(mMeldungen, (QStringList{QStringLiteral("Park-Position XY Übernehmen ?"),
                                       QStringLiteral("Werkzeug-Korrektur-Position Z Übernehmen ?")}));
    EXPECT_EQ(m.ParkPos, (ModClass::XYArray{83450, 67890}));
    EXPECT_EQ(m.WkzKorPos[2], 15000);
    EXPECT_EQ(p.TextParkPos(0)->text(), QStringLiteral("83.45"));
    EXPECT_EQ(p.TextKorPos(2)->text(), QStringLiteral("15.00"));
    EXPECT_TRUE(ModDiverses::MaschGeandert);
}

TEST_F(PositSim, AnfahrenHebtZZuerst)
{
    Referenzieren();
    Container_MaschPosit& p = Posit();
    auto& m = Masch();
    m.WkzWechselPos = {50000, 40000};
    m.ParkPos = {10000, 90000};
    m.WkzKorPos = {60000, 30000, 25000};
    struct Fall {
        const char* name;
        Canvas* knopf;
        QStringList zeilen;
        std::array<int32_t, 3> ziel;
    };
    const Fall faelle[] = {
        {"Wechselposition", p.CButWkzWechPos(1), {"%ZE", "%X50Y40E"}, {50000, 40000, 0}},
        {"Parkposition", p.CButParkPos(1), {"%ZE", "%X10Y90E"}, {10000, 90000, 0}},
        {"Sensor XY", p.CButWkzKorPosXY(1), {"%ZE", "%X60Y30E"}, {60000, 30000, 0}},
        // Z goes down to the sensor only after X/Y stand over it.
        {"Sensor Z", p.CButWkzKorPosZ(1), {"%ZE", "%X60Y30E", "%Z25E"}, {60000, 30000, 25000}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Z down somewhere else first.
        Stelle(5000, 5000, 30000);
        const qsizetype ab = Still();
        mMeldungen.clear();
        Klick(f.knopf);
        ASSERT_EQ(mMeldungen.size(), 1);
        EXPECT_EQ(ModMaschine::M_Pos, f.ziel) << "the move has ended when the button returns";
        Still();
        EXPECT_EQ(Fahrten(ab), f.zeilen);
    }
    // The sensor-Z move from over the sensor: the same road, Z last.
    const qsizetype ab = Still();
    Klick(p.CButWkzKorPosZ(1));
    Still();
    EXPECT_EQ(Fahrten(ab), (QStringList{"%ZE", "%Z25E"}));
    EXPECT_TRUE(mMeldungen.filter(QStringLiteral("fehl")).isEmpty()) << mMeldungen.join(" | ").toStdString();
}

// With a magazine the way to the sensor leaves the magazine's zone first, on
// the magazine's own entry axis: from beyond the bound in front of it along
// the row alone, else by the bound at the target's place along the row.
TEST_F(PositSim, ZumSensorAusDerZoneDesMagazins)
{
    Referenzieren();
    Container_MaschPosit& p = Posit();
    Masch().WkzKorPos = {60000, 30000, 25000};
    auto& w = *ModContCls::CWW;
    const ModClass::ClassWkzWechsler alt = w;
    struct Fall {
        int32_t format;
        std::array<int32_t, 2> start;
        QStringList zeilen;
    };
    // The bound in front of the magazine is 80 mm on its entry axis: X for
    // format 6 (row along Y), Y for format 1 (row along X).
    const Fall faelle[] = {
        {6, {90000, 50000}, {"%ZE", "%Y30E", "%X60E"}},
        {6, {20000, 50000}, {"%ZE", "%X80Y30E", "%X60E"}},
        {1, {50000, 90000}, {"%ZE", "%X60E", "%Y30E"}},
        {1, {50000, 20000}, {"%ZE", "%X60Y80E", "%Y30E"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QStringLiteral("format %1 from %2, %3").arg(f.format).arg(f.start[0]).arg(f.start[1]).toStdString());
        w.Typ = 1;
        w.Format = f.format;
        w.PosMaxWegXY = 80000;
        w.BerechnePositionen();
        Stelle(f.start[0], f.start[1], 30000);
        const qsizetype ab = Still();
        mMeldungen.clear();
        Klick(p.CButWkzKorPosXY(1));
        Still();
        EXPECT_EQ(Fahrten(ab), f.zeilen);
        EXPECT_EQ(ModMaschine::M_Pos, (std::array<int32_t, 3>{60000, 30000, 0}));
    }
    w = alt;
}

TEST_F(PositSim, OhneReferenzOderMitNeinWirdNichtsGesendet)
{
    Container_MaschPosit& p = Posit();
    auto& m = Masch();
    m.ParkPos = {10000, 90000};
    // Connected but not homed: the buttons are disabled, and a release that
    // still arrived does nothing.
    Klick(Seite().CButFreigabe[1]);
    ASSERT_TRUE(ModMaschine::H_HandFreigabe);
    EXPECT_FALSE(p.ButParkPos[1]->Enabled());
    qsizetype ab = Still();
    for (Canvas* c : {p.CButParkPos(1), p.CButWkzKorPosZ(1), p.CButWkzWechPos(1), p.CButParkPos(0)})
        c->MouseUp(5, 5);
    EXPECT_EQ(Still(), ab) << mSim.Empfangen().mid(ab).join(" | ").toStdString();
    EXPECT_TRUE(mMeldungen.isEmpty());
    EXPECT_EQ(m.ParkPos, (ModClass::XYArray{10000, 90000}));

    // Homed, but every question answered no.
    Klick(Seite().CButRefFahren[4]);
    ASSERT_TRUE(Seite().Freigabe());
    Stelle(5000, 5000, 30000);
    ab = Still();
    mJa = false;
    for (Canvas* c : {p.CButParkPos(1), p.CButWkzKorPosZ(1), p.CButWkzKorPosXY(1), p.CButWkzWechPos(1)})
        Klick(c);
    EXPECT_EQ(mMeldungen.size(), 4);
    EXPECT_EQ(Still(), ab) << mSim.Empfangen().mid(ab).join(" | ").toStdString();
    EXPECT_EQ(ModMaschine::M_Pos, (std::array<int32_t, 3>{5000, 5000, 30000}));
}

// The layer that writes motion refuses a position beyond the axis's travel,
// whatever asked for it: a park position the travel no longer holds is not
// sent, Z goes up and stays, and the user is told once; the board never
// receives it.
TEST_F(PositSim, EinePositionJenseitsDesWegesWirdNichtGesendet)
{
    Referenzieren();
    Container_MaschPosit& p = Posit();
    auto& m = Masch();
    Stelle(5000, 5000, 30000);
    m.ParkPos = {m.VerfahrWegMax[0] + 10, 20000};
    const qsizetype ab = Still();
    mMeldungen.clear();
    Klick(p.CButParkPos(1));
    Still();
    EXPECT_EQ(Fahrten(ab), QStringList{QStringLiteral("%ZE")});
    ASSERT_EQ(mMeldungen.size(), 2) << mMeldungen.join(" | ").toStdString();
    EXPECT_TRUE(mMeldungen[1].startsWith(QStringLiteral("Position X ") + ModEingabe::Fmt2(m.VerfahrWegMax[0] + 10)
                                         + QStringLiteral(" liegt außerhalb des Verfahrwegs")))
        << mMeldungen[1].toStdString();
    // Within the travel, the same move goes out.
    m.ParkPos = {m.VerfahrWegMax[0], 20000};
    const qsizetype ab2 = Still();
    Klick(p.CButParkPos(1));
    Still();
    EXPECT_EQ(Fahrten(ab2), QStringList{QStringLiteral("%X") + ModEingabe::Fmt2Kurz(m.VerfahrWegMax[0])
                                        + QStringLiteral("Y20E")});
}

}
