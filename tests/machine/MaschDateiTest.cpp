#include "machine/ClassMaschine.h"

#include "machine/MaschUmgebung.h"

using ModClass::ClassMaschine;

class MaschDatei : public MaschUmgebung {
protected:
    // What the machine file writer puts into the dictionary around the machine.
    static ModDiverses::Dictionary Schreiben(const ClassMaschine& m)
    {
        ModDiverses::Dictionary d;
        d.set("Kavel_Maschine", "---");
        m.DictErstellen(d);
        d.set("END----", "---");
        return d;
    }
};

TEST_F(MaschDatei, FehlendeDateiWirdZeileFuerZeileGeschrieben)
{
    // A missing file: read from an empty dictionary, the drives once more, then saved.
    auto m = std::make_shared<ClassMaschine>(2);
    ModContCls::CMas = m;
    ModDiverses::FileMas.clear();
    m->DictAuslesen();
    m->CMotFrs->DictAuslesen();
    m->CMotSaege->DictAuslesen();
    m->CMotLaser->DictAuslesen();
    EXPECT_EQ(Zeilen(Schreiben(*m)), NeueMaschDateiZeilen());
}

TEST_F(MaschDatei, LeereDateiGibtDieLeseVorgaben)
{
    ClassMaschine m(0);
    ModDiverses::Dictionary d;
    d.set("Kavel_Maschine", "---");
    d.set("END----", "---");
    m.DictAuslesen(d);
    EXPECT_EQ(m.Name(), QString());
    EXPECT_EQ(m.DrvNr, 0);
    EXPECT_EQ(m.RefPosEcke, (ModClass::AchsArray{0, 0, 1}));
    EXPECT_EQ(m.WkzRueckzug, 2000);
    EXPECT_EQ(m.VorschKor, 5000);
    EXPECT_EQ(m.VerfahrWegMax, (ModClass::AchsArray{100000, 100000, 100000}));
    EXPECT_EQ(m.Steigung, (ModClass::AchsArray{1000, 1000, 1000}));
    EXPECT_EQ(m.StepsUmdr, (ModClass::AchsArray{200, 200, 200}));
    EXPECT_EQ(m.VorschStart, (ModClass::AchsArray{1000, 1000, 1000}));
    EXPECT_EQ(m.VorschRef, (ModClass::AchsArray{1000, 1000, 1000}));
    EXPECT_EQ(m.VorschEil, (ModClass::AchsArray{20000, 20000, 20000}));
    EXPECT_EQ(m.Beschleunig, (ModClass::AchsArray{100, 100, 100}));
    EXPECT_EQ(m.PhasenStrom, (ModClass::AchsArray{4, 4, 4}));
    for (const auto& mot : {m.CMotFrs, m.CMotSaege, m.CMotLaser}) {
        EXPECT_TRUE(mot->Vorhanden);
        EXPECT_EQ(mot->DrehzMinUpm, 0);
        EXPECT_EQ(mot->HochlaufDauer, 1);
        EXPECT_EQ(mot->PwmFreq, 2);
        EXPECT_EQ(mot->LaserPoint, (std::array<int32_t, 2>{10, 10}));
    }
    EXPECT_EQ(m.CMotFrs->DrehzMaxUpm, 1000);
    EXPECT_EQ(m.CMotSaege->DrehzMaxUpm, 1000);
    EXPECT_EQ(m.CMotLaser->DrehzMaxUpm, 100);
}

TEST_F(MaschDatei, SchreibenUndLesenGibtDieWerteZurueck)
{
    ClassMaschine a(1);
    a.mName = QStringLiteral("Fräse");
    a.DrvNr = 1;
    a.ComName = "ttyUSB1";
    a.RefPosEcke = {1, 0, 0};
    a.WkzRueckzug = 5500;
    a.ParkPos = {12000, 3};
    a.WkzWechselPos = {1, 2};
    a.WkzKorPos = {3, 4, 5};
    a.WkzKorMaxZPos = 6;
    a.WkzKorHoehe = 7;
    a.WkzKorAuto = 1;
    a.FktRefSchalter = 1;
    a.FktBremsSchalter = 2;
    a.FktEndSchalter = 1;
    a.FktInpSchalter = 2;
    a.FktWkzKorSchalter = 2;
    a.FktNotStopSchalter = 1;
    a.FktFrsMotIstEinSchalter = 1;
    a.FktDrvAlarmSchalter = 2;
    a.FktDrehzOkSchalter = 1;
    a.FktTuerStopSchalter = 2;
    a.FktStartStopSchalter = 1;
    a.StartFrsMit = 2;
    a.StartLasMit = 1;
    a.DrehzPwmAnalog = 1;
    ModMaschine::M_LetzterMotor = 2;
    ModMaschine::M_LetztesWkz = 17;
    a.InvPls = 1;
    a.VorschKor = 1777;
    a.VerfahrWegMax = {800000, 600000, 90000};
    a.DrehRichtung = {1, 0, 1};
    a.Steigung = {5000, 4000, 3000};
    a.StepsUmdr = {1600, 800, 400};
    a.VorschStart = {2000, 1500, 900};
    a.VorschEil = {40000, 30000, 9000};
    a.VorschRef = {3000, 2500, 1200};
    a.Beschleunig = {500, 400, 300};
    a.PhasenStrom = {1, 2, 3};
    int k = 0;
    for (const auto& mot : {a.CMotFrs, a.CMotSaege, a.CMotLaser}) {
        ++k;
        mot->Offset = {-100 * k, 200 * k};
        mot->DrehzMinUpm = 10 * k;
        mot->DrehzMaxUpm = mot->MotNr == 2 ? 100 : 20000 * k;
        mot->HochlaufDauer = k;
        mot->SaegeAchse = k % 2;
        mot->SaegeRicht = (k + 1) % 2;
        mot->PwmFreq = 2 * k;
        mot->KorTyp = 1;
        mot->LaserPoint = {100 * k, 150 * k};
    }
    const auto d1 = Schreiben(a);

    ModMaschine::M_LetzterMotor = 0;
    ModMaschine::M_LetztesWkz = 0;
    ClassMaschine b(1);
    b.DictAuslesen(d1);
    EXPECT_EQ(Zeilen(Schreiben(b)), Zeilen(d1));
    EXPECT_EQ(b.Name(), QStringLiteral("Fräse"));
    EXPECT_EQ(ModMaschine::M_LetztesWkz, 17);
}

TEST_F(MaschDatei, AbschnitteInDerReihenfolgeVorDemWechsler)
{
    ClassMaschine m(0);
    ModContCls::CWW->Typ = 1;
    const QStringList z = Zeilen(Schreiben(m));
    QStringList rahmen;
    for (const QString& s : z)
        if (s.endsWith(":---"))
            rahmen << s.left(s.size() - 4);
    EXPECT_EQ(rahmen, (QStringList{"Kavel_Maschine", "Masch_Anf", "Masch_End", "Achs_Anf", "Achs_End", "Mot_Anf",
                                   "Mot_Anf_0", "Mot_End_0", "Mot_Anf_1", "Mot_End_1", "Mot_Anf_2", "Mot_End_2",
                                   "Mot_End", "WW_Mag_Anf", "WW_Mag_End", "WW_Stat_Anf", "WW_Stat_End", "END----"}));
    // Not written: number, old port number, port list, frequencies.
    for (const QString& s : z) {
        EXPECT_FALSE(s.startsWith("Com:")) << s.toStdString();
        EXPECT_FALSE(s.startsWith("Nr:")) << s.toStdString();
    }
}

TEST_F(MaschDatei, AlterPortSchluessel)
{
    ModDiverses::Dictionary d;
    d.set("Com", "3");
    d.set("CmN", "ttyUSB0");
    ClassMaschine m(0);
    m.DictAuslesen(d);
    EXPECT_EQ(m.ComNr, 3);
    EXPECT_EQ(m.ComName, QStringLiteral("COM3"));

    ModDiverses::Dictionary e;
    e.set("CmN", "ttyUSB0");
    m.DictAuslesen(e);
    EXPECT_EQ(m.ComNr, -1);
    EXPECT_EQ(m.ComName, QStringLiteral("ttyUSB0"));
}

TEST_F(MaschDatei, PortNameAusserhalbDesGeraeteOrdnersWirdVerworfen)
{
    for (const char* bad : {"../../etc/shadow", "/etc/passwd", "pts/0", "..", "ttyUSB0\u2028x", " "}) {
        ModDiverses::Dictionary d;
        d.set("CmN", bad);
        ClassMaschine m(0);
        m.ComName = "alt";
        m.DictAuslesen(d);
        EXPECT_EQ(m.ComName, QString()) << bad;
    }
}

TEST_F(MaschDatei, LaserMaximumUndVorhandenBeimLesen)
{
    ModDiverses::Dictionary d;
    d.set("M2_DMa", "5000");
    d.set("M1_Vhd", "0");
    ClassMaschine m(0);
    m.DictAuslesen(d);
    EXPECT_EQ(m.CMotLaser->DrehzMaxUpm, 100);
    EXPECT_TRUE(m.CMotSaege->Vorhanden);
    const QStringList z = Zeilen(Schreiben(m));
    for (const char* k : {"M0_Vhd:1", "M1_Vhd:1", "M2_Vhd:1"})
        EXPECT_TRUE(z.contains(QString::fromLatin1(k))) << k;
}

struct UngueltigFall {
    const char* key;
    const char* wert;
};

TEST_F(MaschDatei, TabellenIndexeUndTeilerNehmenBeimLesenDieVorgabe)
{
    const UngueltigFall faelle[] = {
        {"Drv", "7"},   {"SRf", "3"},   {"SWK", "-1"},  {"FSM", "5"},   {"LSM", "-2"},  {"DPA", "2"},
        {"IvP", "9"},   {"LMo", "3"},   {"LWz", "51"},  {"X_DRi", "2"}, {"M0_KTy", "2"}, {"M1_SAc", "4"},
        {"M1_SRi", "-1"},
    };
    for (const auto& f : faelle) {
        ModDiverses::Dictionary d;
        d.set(QString::fromLatin1(f.key), f.wert);
        ClassMaschine m(0);
        m.DictAuslesen(d);
        ModDiverses::Dictionary leer;
        ClassMaschine v(0);
        v.DictAuslesen(leer);
        EXPECT_EQ(Zeilen(Schreiben(m)), Zeilen(Schreiben(v))) << f.key << "=" << f.wert;
    }
}

TEST_F(MaschDatei, LesenLeitetZReferenzAusDemTreiberAb)
{
    // Loading derives the Z homing end, without any page being shown.
    ModDiverses::Dictionary d;
    d.set("Drv", "1");
    d.set("RPZ", "1");
    d.set("Z_VfW", "70000");
    auto& m = *ModContCls::CMas;
    ModMaschine::M_ZPosOben = 123;
    m.DictAuslesen(d);
    EXPECT_EQ(m.RefPosEcke[2], 0);
    EXPECT_EQ(ModMaschine::M_ZPosOben, 0);

    d.set("Drv", "0");
    m.DictAuslesen(d);
    EXPECT_EQ(m.RefPosEcke[2], 1);
    EXPECT_EQ(ModMaschine::M_ZPosOben, 70000);
}
