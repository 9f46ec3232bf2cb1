#include "model/ClassWkzWechsler.h"

#include "machine/MaschUmgebung.h"

#include <initializer_list>
#include <utility>

using ModClass::ClassWkzWechsler;
using ModClass::ClassWwWkz;

class Wechsler : public MaschUmgebung {
protected:
    // A settings section of the given keys and values.
    static ModDiverses::Dictionary Dict(std::initializer_list<std::pair<const char*, const char*>> werte)
    {
        ModDiverses::Dictionary d;
        for (const auto& [key, wert] : werte)
            d.set(key, wert);
        return d;
    }
    ClassWkzWechsler& ww() { return *ModContCls::CWW; }

    // A magazine of `n` empty stations.
    void Stationen(int32_t n)
    {
        ww().AnzStationen = n;
        ww().Station.assign(size_t(n) + 1, nullptr);
        for (int32_t s = 1; s <= n; ++s)
            ww().Station[size_t(s)] = std::make_shared<ClassWwWkz>(0);
        ww().Status.assign(size_t(n) + 1, ModMaschine::structWwStatus());
    }
    // Tool n of the table with type and radius.
    std::shared_ptr<ModClass::ClassWkz> Werkzeug(int32_t n, int32_t typ, int32_t radius, int32_t winkel = 0)
    {
        auto w = ModContCls::ClsWkz[size_t(n)];
        w->SetWkzTyp(typ);
        w->Radius = radius;
        w->SpitzenWinkel = winkel;
        return w;
    }
};

TEST_F(Wechsler, NeuerWechslerIstLeer)
{
    ClassWkzWechsler w;
    EXPECT_FALSE(w.Vorhanden());
    EXPECT_EQ(w.WkzImMagazin(5), 0);
    EXPECT_EQ(w.WW_PosStat(3), 0);
    EXPECT_EQ(w.Richtung, 0);
    EXPECT_TRUE(w.Station.empty());
}

TEST_F(Wechsler, LayoutNachFormat)
{
    struct {
        int32_t format, ecke, richtung, achse;
    } const faelle[] = {{1, 0, 1, 1},  {2, 2, 1, 1},  {3, 1, -1, 1}, {4, 3, -1, 1},
                        {5, 0, -2, 0}, {6, 1, -2, 0}, {7, 2, 2, 0},  {8, 3, 2, 0}};
    for (const auto& f : faelle) {
        ClassWkzWechsler w;
        w.AchseEinfahren = 7;
        w.Format = f.format;
        w.BerechnePositionen();
        EXPECT_EQ(w.Ecke, f.ecke) << f.format;
        EXPECT_EQ(w.Richtung, f.richtung) << f.format;
        EXPECT_EQ(w.AchseEinfahren, f.achse) << f.format;
    }
    ClassWkzWechsler w;
    w.AchseEinfahren = 1;
    w.Format = 0;
    w.BerechnePositionen();
    EXPECT_EQ(w.AchseEinfahren, 1);
    EXPECT_EQ(w.Richtung, 0);
}

TEST_F(Wechsler, StationsPositionJedesFormats)
{
    struct {
        int32_t format, eckeX, eckeY, abstand, anzahl, station, pos;
    } const faelle[] = {
        {1, 10000, 0, 60000, 8, 1, 10000},      {1, 10000, 0, 60000, 8, 8, 430000},
        {2, 10000, 0, 60000, 8, 8, 430000},     {3, 800000, 0, 60000, 8, 8, 800000},
        {3, 800000, 0, 60000, 8, 1, 380000},    {4, 800000, 0, 60000, 8, 1, 380000},
        {5, 0, 600000, 50000, 10, 1, 600000},   {5, 0, 600000, 50000, 10, 10, 150000},
        {6, 0, 600000, 50000, 10, 1, 600000},   {6, 0, 600000, 50000, 10, 10, 150000},
        {7, 0, 100000, 50000, 10, 10, 100000},  {7, 0, 100000, 50000, 10, 1, 550000},
        {8, 0, 100000, 50000, 10, 10, 100000},  {8, 0, 100000, 50000, 10, 1, 550000},
        {0, 500, 500, 50000, 10, 3, 0},
    };
    for (const auto& f : faelle) {
        ClassWkzWechsler w;
        w.Format = f.format;
        w.PosStationEcke = {f.eckeX, f.eckeY};
        w.StatAbstand = f.abstand;
        w.AnzStationen = f.anzahl;
        EXPECT_EQ(w.WW_PosStat(f.station), f.pos) << "format " << f.format << " station " << f.station;
    }
}

TEST_F(Wechsler, WerkzeugSuche)
{
    Stationen(8);
    Werkzeug(5, 1, 3000);
    ww().WkzEintragen(3, 5);
    ww().WkzEintragen(7, 5);
    EXPECT_EQ(ww().WkzImMagazin(5), 3);
    EXPECT_EQ(ww().WkzImMagazin(0), 0);
    EXPECT_EQ(ww().WkzImMagazin(6), 0);
    // Station 3's snapshot no longer matches: -1, even though station 7 matches too.
    ww().Station[3]->Radius = 2000;
    EXPECT_EQ(ww().WkzImMagazin(5), -1);
    // The radius changed in the table after loading; entered again it is found.
    ModContCls::ClsWkz[5]->Radius = 2000;
    EXPECT_EQ(ww().WkzImMagazin(5), 3);
}

TEST_F(Wechsler, SchnappschussVergleich)
{
    Stationen(2);
    Werkzeug(4, 2, 500, 30);
    Werkzeug(9, 1, 500, 30);
    ww().WkzEintragen(1, 4);
    ww().WkzEintragen(2, 9);
    EXPECT_TRUE(ww().Station[1]->WkzKompatibel(4));
    EXPECT_FALSE(ww().Station[1]->WkzKompatibel(9));
    ModContCls::ClsWkz[4]->SpitzenWinkel = 45;
    ModContCls::ClsWkz[9]->SpitzenWinkel = 45;
    EXPECT_FALSE(ww().Station[1]->WkzKompatibel(4)); // graver: tip angle counts
    EXPECT_TRUE(ww().Station[2]->WkzKompatibel(9));  // cutter: it does not
    ModContCls::ClsWkz[9]->SetWkzTyp(3);
    EXPECT_FALSE(ww().Station[2]->WkzKompatibel(9));
}

TEST_F(Wechsler, EintragenUndEntfernen)
{
    Stationen(3);
    Werkzeug(7, 2, 300, 60);
    ww().WkzEintragen(2, 7);
    const auto& e = *ww().Station[2];
    EXPECT_EQ(e.WkzNr, 7);
    EXPECT_EQ(e.WkzTyp, 2);
    EXPECT_EQ(e.Radius, 300);
    EXPECT_EQ(e.SpitzenWinkel, 60);
    ww().WkzEntfernen(2);
    EXPECT_EQ(e.WkzNr, 0);
    EXPECT_EQ(e.WkzTyp, 0);
    EXPECT_EQ(e.Radius, 0);
    EXPECT_EQ(e.SpitzenWinkel, 0);
    // Stations outside the magazine are ignored rather than written.
    ww().WkzEintragen(0, 7);
    ww().WkzEintragen(4, 7);
    ww().WkzEntfernen(-1);
    EXPECT_FALSE(ww().Station[0]);
    EXPECT_EQ(ww().Station.size(), 4u);
}

TEST_F(Wechsler, AktWkzNieDieSpindelZeile)
{
    Stationen(3);
    Werkzeug(6, 1, 1000);
    ww().WkzEintragen(2, 6);
    ww().StatAuswahl = -1;
    EXPECT_EQ(ww().AktWkz(), 0);
    ww().StatAuswahl = 0; // the spindle row
    EXPECT_EQ(ww().AktWkz(), 0);
    ww().StatAuswahl = 1;
    EXPECT_EQ(ww().AktWkz(), 0);
    ww().StatAuswahl = 2;
    EXPECT_EQ(ww().AktWkz(), 6);
    EXPECT_EQ(ww().AktStation(), 2);
    ww().StatAuswahl = 9;
    EXPECT_EQ(ww().AktWkz(), 0);
}

// ---- changer keys of the machine file ----

TEST_F(Wechsler, SchluesselZeileFuerZeile)
{
    ww().Typ = 2;
    ww().Format = 6;
    ww().StatAbstand = 50000;
    ww().PosStationEcke = {795000, 600000};
    ww().PosAblageZ = 40000;
    ww().PosAnfahrenXY = 720000;
    ww().PosAnfahrenZ = 20000;
    ww().PosMaxWegXY = 650000;
    ww().WkzImMotor = 4;
    Stationen(3);
    Werkzeug(4, 1, 1500);
    Werkzeug(9, 2, 250, 30);
    ww().WkzEintragen(1, 4);
    ww().WkzEintragen(2, 9);
    ModDiverses::Dictionary d;
    ww().DictErstellen(d);
    const QStringList erwartet = {
        "WW_Mag_Anf:---", "WW_Typ:2", "WW_Anz:3", "WW_WiM:4", "WW_Frm:6", "WW_Abs:50000",
        "WW_Sta:795000,600000", "WW_Abl:40000", "WW_Anf:720000,20000", "WW_Max:650000", "WW_Mag_End:---",
        "WW_Stat_Anf:---", "WW_WTy_1:1", "WW_WNr_1:4", "WW_WRd_1:1500", "WW_WTy_2:2", "WW_WNr_2:9",
        "WW_WRd_2:250", "WW_WWi_2:30", "WW_WTy_3:0", "WW_WNr_3:0", "WW_WRd_3:0", "WW_Stat_End:---"};
    EXPECT_EQ(Zeilen(d), erwartet);

    ClassWkzWechsler r;
    r.DictAuslesen(d);
    ModDiverses::Dictionary d2;
    r.DictErstellen(d2);
    EXPECT_EQ(Zeilen(d2), erwartet);
    EXPECT_EQ(r.Richtung, -2);
    EXPECT_EQ(r.Ecke, 1);
    EXPECT_EQ(r.AchseEinfahren, 0);
    EXPECT_EQ(r.Status.size(), 4u);
}

TEST_F(Wechsler, LeereStationsListe)
{
    ModDiverses::Dictionary d;
    ww().DictErstellen(d);
    const QStringList z = Zeilen(d);
    const auto i = z.indexOf("WW_Stat_Anf:---");
    ASSERT_GE(i, 0);
    EXPECT_EQ(z.value(i + 1), QStringLiteral("WW_Stat_End:---"));

    ModDiverses::Dictionary e;
    e.set("WW_Anz", "0");
    ww().DictAuslesen(e);
    EXPECT_EQ(ww().Station.size(), 1u);
    EXPECT_FALSE(ww().Station[0]);
    EXPECT_EQ(ww().Status.size(), 1u);
}

TEST_F(Wechsler, PositionsPaare)
{
    struct {
        const char* sta;
        int32_t x, y;
    } const faelle[] = {{"12", 0, 0}, {"1,2,3", 0, 0}, {nullptr, 0, 0}, {"5,7", 5, 7},
                                                    // No position lies before the machine's zero.
                                                    {"-5,7", 0, 7}};
    for (const auto& f : faelle) {
        // A machine read before leaves other values behind.
        const auto alt = Dict({{"WW_Sta", "111,222"}, {"WW_Anf", "333,444"}, {"WW_Frm", "6"}});
        ww().DictAuslesen(alt);
        ASSERT_EQ(ww().PosStationEcke.x, 111);
        ModDiverses::Dictionary d;
        if (f.sta)
            d.set("WW_Sta", f.sta);
        ww().DictAuslesen(d);
        EXPECT_EQ(ww().PosStationEcke.x, f.x) << (f.sta ? f.sta : "-");
        EXPECT_EQ(ww().PosStationEcke.y, f.y) << (f.sta ? f.sta : "-");
        EXPECT_EQ(ww().PosAnfahrenXY, 0);
        EXPECT_EQ(ww().PosAnfahrenZ, 0);
        EXPECT_EQ(ww().AchseEinfahren, 0);
    }
}

TEST_F(Wechsler, NichtsVomVorigenMaschineBleibt)
{
    const auto alt = Dict({{"WW_Typ", "2"}, {"WW_Anz", "2"}, {"WW_Frm", "3"}, {"WW_Anf", "5,6"}, {"WW_WNr_1", "8"}});
    ww().DictAuslesen(alt);
    ww().TxtFehler << "alt";
    ASSERT_EQ(ww().AchseEinfahren, 1);

    const auto d = Dict({{"WW_Anf", "kaputt"}, {"WW_Frm", "0"}});
    ww().DictAuslesen(d);
    EXPECT_EQ(ww().Typ, 0);
    EXPECT_EQ(ww().AnzStationen, 0);
    EXPECT_EQ(ww().PosAnfahrenXY, 0);
    EXPECT_EQ(ww().PosAnfahrenZ, 0);
    EXPECT_EQ(ww().AchseEinfahren, 0);
    EXPECT_TRUE(ww().TxtFehler.isEmpty());
}

TEST_F(Wechsler, TypEinsNimmtAnfahrXAusDerEcke)
{
    const auto d = Dict({{"WW_Typ", "1"}, {"WW_Sta", "795000,300000"}, {"WW_Anf", "100,25000"}});
    ww().DictAuslesen(d);
    EXPECT_EQ(ww().PosAnfahrenXY, 795000);
    EXPECT_EQ(ww().PosAnfahrenZ, 25000);
}

TEST_F(Wechsler, SpitzenwinkelNurFuerStichel)
{
    const auto d = Dict({
        {"WW_Anz", "4"},
        {"WW_WTy_4", "1"},
        {"WW_WWi_4", "60"},
        {"WW_WTy_2", "2"},
        {"WW_WWi_2", "45"}
    });
    ww().DictAuslesen(d);
    EXPECT_EQ(ww().Station[4]->SpitzenWinkel, 0);
    EXPECT_EQ(ww().Station[2]->SpitzenWinkel, 45);
    EXPECT_EQ(ww().Station[3]->WkzNr, 0);
}

TEST_F(Wechsler, TabellenIndexeBeimLesenGeprueft)
{
    const auto d = Dict({{"WW_Frm", "9"}, {"WW_Anz", "-3"}, {"WW_Typ", "5"}});
    ww().DictAuslesen(d);
    EXPECT_EQ(ww().Format, 0);
    EXPECT_EQ(ww().AnzStationen, 0);
    EXPECT_EQ(ww().Typ, 0);
    EXPECT_EQ(ww().Station.size(), 1u);

    const auto e = Dict({
        {"WW_Anz", "2"},
        {"WW_WNr_1", "51"},
        {"WW_WTy_1", "1"},
        {"WW_WNr_2", "-1"},
        {"WW_WTy_2", "8"},
        {"WW_WiM", "99"}
    });
    ww().DictAuslesen(e);
    EXPECT_EQ(ww().Station[1]->WkzNr, 0);
    EXPECT_EQ(ww().Station[2]->WkzNr, 0);
    EXPECT_EQ(ww().Station[2]->WkzTyp, 0);
    EXPECT_EQ(ww().WkzImMotor, 0);
}
