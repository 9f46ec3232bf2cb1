#include "model/ClassWkz.h"

#include "machine/MaschUmgebung.h"
#include "machine/TreiberAttrappe.h"

using ModClass::ClassWkz;

class Wkz : public MaschUmgebung {};

TEST_F(Wkz, TabelleHat51WerkzeugeMitIhrenNummern)
{
    for (int i = 0; i <= 50; ++i) {
        ASSERT_TRUE(ModContCls::ClsWkz[size_t(i)]);
        EXPECT_EQ(ModContCls::ClsWkz[size_t(i)]->WkzNr, i);
    }
    EXPECT_EQ(ModContCls::ClsWkz[0]->Farbe, 25);
    EXPECT_EQ(ModContCls::ClsWkz[1]->Farbe, 0);
    const ClassWkz neu(9);
    EXPECT_EQ(neu.VorschZProz, 0);
    EXPECT_FALSE(neu.CMot);
}

TEST_F(Wkz, VorschZ)
{
    struct {
        int32_t xy, proz, z;
    } const faelle[] = {{0, 50, 100}, {10000, 25, 2500}, {150, 50, 100}, {20000, 100, 20000}, {333, 50, 166}};
    for (const auto& f : faelle) {
        ClassWkz w(1);
        w.VorschXY = f.xy;
        w.VorschZProz = f.proz;
        EXPECT_EQ(w.VorschZ(), f.z) << f.xy << " " << f.proz;
    }
}

TEST_F(Wkz, PerforWegNachBreitenCode)
{
    ClassWkz w(1);
    w.Radius = 1001;
    const int32_t erwartet[] = {3003, 3503, 4004, 500, 1000, 1500, 2000};
    for (int c = 0; c <= 6; ++c)
        EXPECT_EQ(w.PerforWeg(c), erwartet[c]) << c;
    EXPECT_EQ(w.PerforWeg(7), 0);
    EXPECT_EQ(w.PerforWeg(-1), 0);
}

TEST_F(Wkz, TypBindetDenAntriebDerAktuellenMaschine)
{
    const auto& m = *ModContCls::CMas;
    ClassWkz w(1);
    const struct {
        int32_t typ, motNr;
        std::shared_ptr<ModClass::ClassMotor> mot;
    } faelle[] = {{5, 1, m.CMotSaege}, {1, 0, m.CMotFrs}, {6, 2, m.CMotLaser}, {7, 0, m.CMotFrs}, {0, 0, m.CMotFrs}};
    for (const auto& f : faelle) {
        w.SetWkzTyp(f.typ);
        EXPECT_EQ(w.WkzTyp(), f.typ);
        EXPECT_EQ(w.MotNr, f.motNr) << f.typ;
        EXPECT_EQ(w.CMot, f.mot) << f.typ;
    }
}

TEST_F(Wkz, Kompatibilitaet)
{
    auto paar = [](int32_t t1, int32_t r1, int32_t w1, int32_t t2, int32_t r2, int32_t w2) {
        ClassWkz a(1), b(2);
        a.SetWkzTyp(t1);
        a.Radius = r1;
        a.SpitzenWinkel = w1;
        b.SetWkzTyp(t2);
        b.Radius = r2;
        b.SpitzenWinkel = w2;
        b.VorschXY = 999; // feeds, colour and lock never matter
        b.Farbe = 3;
        b.Verriegelt = true;
        return a.WkzKompatibel(b);
    };
    EXPECT_FALSE(paar(1, 1500, 0, 4, 1500, 0));  // cutter and drill
    EXPECT_TRUE(paar(1, 1500, 0, 1, 1500, 45));  // cutters: tip angle ignored
    EXPECT_FALSE(paar(1, 1500, 0, 1, 1501, 0));
    EXPECT_FALSE(paar(2, 500, 30, 2, 500, 45));  // gravers with different tips
    EXPECT_TRUE(paar(2, 500, 30, 2, 500, 30));
    EXPECT_FALSE(paar(2, 500, 30, 2, 600, 30));
    EXPECT_TRUE(paar(6, 100, 0, 6, 900, 0));     // lasers of any radii
    EXPECT_TRUE(paar(0, 0, 0, 0, 0, 0));
}

TEST_F(Wkz, LaserRadiusAusDemBrennpunkt)
{
    ModContCls::CMas->CMotLaser->LaserPoint = {300, 202};
    ClassWkz w(1);
    w.SetWkzTyp(6);
    EXPECT_EQ(w.LaserRadius(), 125);
    ModContCls::CMas->CMotLaser->LaserPoint = {400, 200};
    EXPECT_EQ(w.LaserRadius(), 150);
}

TEST_F(Wkz, AktivierenSetztRueckzugUndOffset)
{
    ModContCls::CMas->WkzRueckzug = 5000;
    ClassWkz w(1);
    w.mKorrektur = 1200;
    w.SetWkzTyp(1);
    w.WkzAktivieren(3000);
    EXPECT_EQ(ModMaschine::M_RueckzugZ, -5000);
    EXPECT_EQ(ModMaschine::OfsWkzKorZ, -1800);
    w.SetWkzTyp(6);
    w.WkzAktivieren(0);
    EXPECT_EQ(ModMaschine::M_RueckzugZ, 0);
    EXPECT_EQ(ModMaschine::OfsWkzKorZ, 1200);
}

TEST_F(Wkz, AktivierenGibtDieVorschuebeDemTreiber)
{
    auto drv = std::make_shared<TreiberAttrappe>();
    ModMaschine::CDrv = drv;
    ClassWkz w(1);
    w.SetWkzTyp(1);
    w.VorschXY = 10000;
    w.VorschZProz = 25;
    w.WkzAktivieren(0);
    EXPECT_EQ(drv->Aufrufe, 1);
    EXPECT_EQ(drv->VorschXY, 10000);
    EXPECT_EQ(drv->VorschZ, 2500);
    // Without a driver only the offsets are set.
    ModMaschine::CDrv.reset();
    w.WkzAktivieren(0);
    EXPECT_EQ(drv->Aufrufe, 1);
}

TEST_F(Wkz, DrehzahlUeberDenAntrieb)
{
    auto& spindel = *ModContCls::CMas->CMotFrs;
    spindel.DrehzMinUpm = 5000;
    spindel.DrehzMaxUpm = 24000;
    ClassWkz w(1);
    w.SetWkzTyp(1);
    w.DrehzUpm = 1000;
    EXPECT_EQ(w.GetDrehzUpm(), 5000);
    EXPECT_EQ(w.GetDrehzProz(), 20);
    w.DrehzUpm = 12000;
    EXPECT_EQ(w.GetDrehzProz(), 50);
    // Without a bound drive there is nothing to convert against.
    ClassWkz ohne(2);
    EXPECT_EQ(ohne.GetDrehzProz(), 0);
}

TEST_F(Wkz, AbstechTabelle)
{
    ClassWkz w(1);
    w.VorgAbstechen = 1000;
    w.VorgSchlichtZ = 200;
    w.AbstechTabBerechnen(3200, 0);
    EXPECT_EQ(ModMaschine::AbstechTab, (std::vector<int32_t>{0, 1000, 2000, 3000, 3200}));
    w.VorgSchlichtZ = 0;
    w.AbstechTabBerechnen(2500, 0);
    EXPECT_EQ(ModMaschine::AbstechTab, (std::vector<int32_t>{0, 833, 1666, 2500}));
    w.VorgAbstechen = 0;
    w.AbstechTabBerechnen(2500, -500);
    EXPECT_EQ(ModMaschine::AbstechTab, (std::vector<int32_t>{-500, 2500}));
}
