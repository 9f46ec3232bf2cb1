// End to end: teaching the magazine positions against the board simulator
// program. The machine is homed and jogged by the board; each teach button
// takes over the position the board reported, and the live check colours the
// set-up page's labels after every position report.
#include "MaschMagazinUmgebung.h"

#include "machine/InterfaceDRV.h"
#include "machine_page/MaschSimUmgebung.h"

using namespace MagazinTest;
using MaschSeiteTest::TextFarbe;
using SimProgramm::LaufenBis;

namespace {

const QColor Rot(0xF8, 0x18, 0x18);
const QColor Schwarz(0, 0, 0);

class MaschMagazinSim : public MaschSeiteTest::MaschSimFixture {
protected:
    void SetUp() override
    {
        MaschSeiteTest::MaschSimFixture::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_NE(ModContCls::ContMasMag, nullptr);
        ModContCls::CMas->VerfahrWegMax = {300000, 150000, 100000};
        Seite().setIndexButMaschMenu(5);
        // Slide-in magazine, format 6: 4 stations of 20 mm along Y.
        auto& w = *ModContCls::CWW;
        w.Typ = 2;
        w.Format = 6;
        w.AnzStationen = 4;
        w.StatAbstand = 20000;
        w.Station.assign(5, nullptr);
        w.Status.assign(5, ModMaschine::structWwStatus());
        for (int i = 1; i <= 4; ++i)
            w.Station[size_t(i)] = std::make_shared<ModClass::ClassWwWkz>(0);
        w.BerechnePositionen();
        w.DatenAnzeigen();
        // Hand operation on, then homing: the teach buttons are released.
        ASSERT_TRUE(Seite().ButFreigabe[1]->Enabled());
        Klick(Seite().CButFreigabe[1]);
        Klick(Seite().CButRefFahren[4]);
        ASSERT_TRUE(ModMaschine::RefOk()) << mMeldungen.join(" | ").toStdString();
        ASSERT_TRUE(Mag().ButPosStatEcke[0]->Enabled());
        mMeldungen.clear();
        mTitel.clear();
    }

    Container_MaschMagazin& Mag() { return *ModContCls::ContMasMag; }
    ModClass::ClassWkzWechsler& Ww() { return *ModContCls::CWW; }

    // Moves the machine and waits for the board to report the position.
    void Fahren(int32_t x, int32_t y, int32_t z)
    {
        auto d = ModMaschine::CDrv;
        ASSERT_TRUE(d);
        ASSERT_TRUE(d->Pos(x, y, z, 1, false)) << mSim.Empfangen().mid(mSim.Empfangen().size() - 8).join(" | ").toStdString()
            << " || " << ModContCls::ProtokollDat.mid(ModContCls::ProtokollDat.size() - 5).join(" | ").toStdString()
            << " || " << mMeldungen.join(" | ").toStdString();
        ASSERT_TRUE(LaufenBis([&] { return ModMaschine::M_Pos == std::array<int32_t, 3>{x, y, z}; }, 8000))
            << ModMaschine::M_Pos[0] << "," << ModMaschine::M_Pos[1] << "," << ModMaschine::M_Pos[2];
        // One report more, so the live check has seen the place.
        SimProgramm::Laufen(400);
    }

    std::vector<QColor> Farben()
    {
        return {TextFarbe(Mag().LabPosStatEcke[0]), TextFarbe(Mag().LabPosStatEcke[1]),
                TextFarbe(Mag().LabPosStatEcke[2]), TextFarbe(Mag().LabPosAnfahren[0]),
                TextFarbe(Mag().LabPosAnfahren[1]), TextFarbe(Mag().LabPosMaxWeg)};
    }
};

TEST_F(MaschMagazinSim, JederTeachKnopfNachGemeldeterPosition)
{
    auto& w = Ww();
    // At the corner station: its labels stay black, the approach and the
    // farthest travel (nothing taught yet) are red.
    Fahren(280000, 100000, 40000);
    EXPECT_EQ(Farben(), (std::vector<QColor>{Schwarz, Schwarz, Schwarz, Rot, Rot, Rot}));
    // Answered no: nothing stored.
    mJa = false;
    Klick(Mag().CButPosStatEcke[0]);
    EXPECT_EQ(mMeldungen, QStringList{QStringLiteral("Position XYZ von Station 1 Übernehmen ?")});
    EXPECT_EQ(w.PosAblageZ, 0);
    mJa = true;
    Klick(Mag().CButPosStatEcke[0]);
    EXPECT_EQ(w.PosStationEcke, (ModDiverses::PosStruct{280000, 100000}));
    EXPECT_EQ(w.PosAblageZ, 40000);
    EXPECT_EQ(Mag().TextPosStatEcke[2]->text(), QStringLiteral("40.00"));
    EXPECT_TRUE(ModDiverses::MaschGeandert);

    // In front of the station, 30 mm up: passes now that the station is set.
    Fahren(250000, 100000, 30000);
    EXPECT_EQ(Farben()[3], Schwarz);
    EXPECT_EQ(Farben()[4], Schwarz);
    mMeldungen.clear();
    Klick(Mag().CButPosAnfahr);
    EXPECT_EQ(w.PosAnfahrenXY, 250000);
    EXPECT_EQ(w.PosAnfahrenZ, 30000);

    // Farthest travel: too near the magazine is refused and turns red.
    Fahren(245000, 100000, 30000);
    EXPECT_EQ(Farben()[5], Rot);
    mMeldungen.clear();
    Klick(Mag().CButPosMotor);
    // The refusal names the rule the position broke.
    EXPECT_EQ(mMeldungen, QStringList{QStringLiteral("Position nicht erlaubt !\nX 245.00 mm: erlaubt 50.00 bis 240.00 mm "
                                                     "(10 bis 200 mm vor dem X vor der Station)")});
    EXPECT_EQ(w.PosMaxWegXY, 0);
    Fahren(200000, 100000, 30000);
    EXPECT_EQ(Farben()[5], Schwarz);
    mMeldungen.clear();
    Klick(Mag().CButPosMotor);
    EXPECT_EQ(w.PosMaxWegXY, 200000);
    EXPECT_EQ(Mag().TextPosMotor->text(), QStringLiteral("200.00"));
}

}
