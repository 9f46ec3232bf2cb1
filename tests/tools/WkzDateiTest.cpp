#include "model/ClassWkz.h"

#include "machine/MaschUmgebung.h"

using ModClass::ClassWkz;

class WkzDatei : public MaschUmgebung {};

TEST_F(WkzDatei, DatensatzZeileFuerZeile)
{
    ClassWkz w(3);
    w.SetWkzTyp(1);
    w.Radius = 1500;
    w.Farbe = 2;
    w.VorschXY = 5000;
    w.DrehzUpm = 20000;
    w.VorschZProz = 50;
    w.VorgTiefe = 3000;
    w.VorgAbstechen = 1000;
    w.VorgSchlichtXY = 200;
    w.VorgSchlichtZ = 100;
    w.VorgEckeInnen = 1;
    w.AnzSchneiden = 2;
    w.Verriegelt = true;
    ModDiverses::Dictionary d;
    w.DictErstellen(d);
    const QStringList erwartet = {
        "Wkz_Anf_3:---", "W3_Typ:1", "W3_Rad:1500", "W3_SWi:0", "W3_Frb:2", "W3_VXY:5000",
        "W3_Drz:20000", "W3_VZP:50", "W3_Sch:0", "W3_VTi:3000", "W3_VAb:1000", "W3_VET:0",
        "W3_VSX:200", "W3_VSZ:100", "W3_VEA:0", "W3_VEI:1", "W3_VBu:0", "W3_VGS:0",
        "W3_ETa:0", "W3_ASp:0", "W3_VNA:0", "W3_AzS:2", "W3_Fix:1", "Wkz_End_3:---"};
    EXPECT_EQ(Zeilen(d), erwartet);

    ClassWkz r(3);
    r.DictAuslesen(d, -1);
    ModDiverses::Dictionary d2;
    r.DictErstellen(d2);
    EXPECT_EQ(Zeilen(d2), erwartet);
    EXPECT_EQ(r.CMot, ModContCls::CMas->CMotFrs);
}

TEST_F(WkzDatei, AlteNachbearbeitungsSchluessel)
{
    struct {
        const char* vna;
        const char* vnb;
        const char* vnr;
        int32_t erwartet;
    } const faelle[] = {
        {nullptr, "1", "1", 3}, {nullptr, "2", "0", 2}, {nullptr, nullptr, nullptr, 0},
        {"-1", "1", "1", 3},    {"4", "1", "0", 4},     {"0", "2", "1", 0},
        {nullptr, "2", "5", 4}, {"9", nullptr, nullptr, 0}, {nullptr, "7", "1", 0},
    };
    for (const auto& f : faelle) {
        ModDiverses::Dictionary d;
        if (f.vna)
            d.set("W5_VNA", f.vna);
        if (f.vnb)
            d.set("W5_VNB", f.vnb);
        if (f.vnr)
            d.set("W5_VNR", f.vnr);
        ClassWkz w(5);
        w.VorgNachBearb = 1;
        w.DictAuslesen(d, -1);
        EXPECT_EQ(w.VorgNachBearb, f.erwartet) << (f.vna ? f.vna : "-") << (f.vnb ? f.vnb : "-") << (f.vnr ? f.vnr : "-");
    }
}

TEST_F(WkzDatei, ProjektFormLiestFremdenSatzOhneSperre)
{
    ClassWkz quelle(7);
    quelle.SetWkzTyp(2);
    quelle.Radius = 250;
    quelle.SpitzenWinkel = 30;
    quelle.VorschXY = 1234;
    quelle.Verriegelt = true;
    ModDiverses::Dictionary d;
    quelle.DictErstellen(d);

    ClassWkz w(12);
    w.Verriegelt = false;
    w.mKorrektur = 55;
    w.DictAuslesen(d, 7);
    EXPECT_EQ(w.WkzNr, 12);
    EXPECT_FALSE(w.Verriegelt);
    EXPECT_EQ(w.Korrektur(), 55);
    EXPECT_EQ(w.WkzTyp(), 2);
    EXPECT_EQ(w.Radius, 250);
    EXPECT_EQ(w.SpitzenWinkel, 30);
    EXPECT_EQ(w.VorschXY, 1234);

    // A locked tool stays locked whatever the project record says.
    ClassWkz g(7);
    g.Verriegelt = true;
    ModDiverses::Dictionary e;
    e.set("W7_Fix", "0");
    g.DictAuslesen(e, 7);
    EXPECT_TRUE(g.Verriegelt);
    // Other negative record numbers: own prefix, no lock flag.
    g.DictAuslesen(e, -2);
    EXPECT_TRUE(g.Verriegelt);
}

TEST_F(WkzDatei, SperreNurInDerWerkzeugTabelle)
{
    ModDiverses::Dictionary d;
    d.set("W4_Fix", "5");
    ClassWkz w(4);
    w.DictAuslesen(d, -1);
    EXPECT_TRUE(w.Verriegelt);
}

TEST_F(WkzDatei, FehlendeSchluesselGebenDieVorgaben)
{
    ModDiverses::Dictionary d;
    ClassWkz w(8);
    w.Radius = 77;
    w.Verriegelt = true;
    w.DictAuslesen(d, -1);
    EXPECT_EQ(w.WkzTyp(), 0);
    EXPECT_EQ(w.CMot, ModContCls::CMas->CMotFrs);
    EXPECT_EQ(w.Radius, 0);
    EXPECT_EQ(w.VorschZProz, 100);
    EXPECT_EQ(w.AnzSchneiden, 1);
    EXPECT_EQ(w.VorgNachBearb, 0);
    EXPECT_FALSE(w.Verriegelt);
}

TEST_F(WkzDatei, LaserRadiusErsetztDenGespeicherten)
{
    ModContCls::CMas->CMotLaser->LaserPoint = {300, 300};
    ModDiverses::Dictionary d;
    d.set("W6_Typ", "6");
    d.set("W6_Rad", "400");
    ClassWkz w(6);
    w.DictAuslesen(d, -1);
    EXPECT_EQ(w.Radius, 150);
    EXPECT_EQ(w.MotNr, 2);
    EXPECT_TRUE(ModDiverses::WkzGeandert);

    // A laser record that already holds the derived radius changes nothing.
    ModDiverses::WkzGeandert = false;
    d.set("W6_Rad", "150");
    w.DictAuslesen(d, -1);
    EXPECT_FALSE(ModDiverses::WkzGeandert);
}

TEST_F(WkzDatei, TabellenIndexeNehmenDieVorgabe)
{
    struct {
        const char* key;
        const char* wert;
        int32_t ClassWkz::*feld;
        int32_t vorgabe;
    } const faelle[] = {
        {"W2_Frb", "26", &ClassWkz::Farbe, 0},        {"W2_Frb", "-1", &ClassWkz::Farbe, 0},
        {"W2_ETa", "4", &ClassWkz::Eintauchen, 0},    {"W2_VGS", "2", &ClassWkz::VorgGanzSchlichtXY, 0},
        {"W2_Sch", "3", &ClassWkz::Kuehlmittel, 0},   {"W2_VNA", "5", &ClassWkz::VorgNachBearb, 0},
        {"W2_Typ", "7", &ClassWkz::mWkzTyp, 0},       {"W2_Typ", "-3", &ClassWkz::mWkzTyp, 0},
        {"W2_Frb", "25", &ClassWkz::Farbe, 25},       {"W2_ETa", "3", &ClassWkz::Eintauchen, 3},
    };
    for (const auto& f : faelle) {
        ModDiverses::Dictionary d;
        d.set(QString::fromLatin1(f.key), f.wert);
        ClassWkz w(2);
        w.DictAuslesen(d, -1);
        EXPECT_EQ(w.*(f.feld), f.vorgabe) << f.key << "=" << f.wert;
    }
}
