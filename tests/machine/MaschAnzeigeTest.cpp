#include "machine/ClassMaschine.h"

#include "machine/MaschUmgebung.h"

using ModClass::ClassMaschine;
using ModClass::ClassMotor;

class MaschAnzeigeT : public MaschUmgebung {
protected:
    ClassMaschine& M() { return *ModContCls::CMas; }
};

TEST_F(MaschAnzeigeT, NameAufDenKnoepfen)
{
    ModContCls::CMas = std::make_shared<ClassMaschine>(2);
    M().mName = QStringLiteral("Fräse");
    auto a = M().AnzeigeErmitteln(false, {});
    EXPECT_EQ(a.InfoMaschFrsMenu, QStringLiteral("Maschine;3) Fräse"));
    EXPECT_EQ(a.InfoMaschMasch, QStringLiteral("Maschine : 3) Fräse"));
    Sprache(1);
    a = M().AnzeigeErmitteln(false, {});
    EXPECT_EQ(a.InfoMaschFrsMenu, QStringLiteral("Machine;3) Fräse"));
    EXPECT_EQ(a.InfoMaschMasch, QStringLiteral("Machine : 3) Fräse"));
}

TEST_F(MaschAnzeigeT, PositionsSeite)
{
    M().WkzKorHoehe = 52500;
    M().VorschKor = 1000;
    M().WkzKorPos = {1000, 2000, -3000};
    M().WkzWechselPos = {15000, 25000};
    M().ParkPos = {5, 0};
    M().WkzRueckzug = 5500;
    auto a = M().AnzeigeErmitteln(true, {});
    EXPECT_EQ(a.TextWkzKorEinstHoehe, QStringLiteral("52.50"));
    EXPECT_EQ(a.TextKorVorsch, QStringLiteral("1.00"));
    EXPECT_EQ(a.TextKorPos, (std::array<QString, 3>{"1.00", "2.00", "-3.00"}));
    EXPECT_EQ(a.TextWkzWechsPos, (std::array<QString, 2>{"15.00", "25.00"}));
    // Every digit a value holds, so that a field left without typing stores
    // what it held.
    EXPECT_EQ(a.TextParkPos, (std::array<QString, 2>{".005", ".00"}));
    EXPECT_EQ(a.TextWkzRueckzug, QStringLiteral("5.5"));
    EXPECT_EQ(a.LabWkzAutMan, QStringLiteral("AUTOMATISCH"));
    EXPECT_TRUE(a.ButWkzKorMachenEna);
    EXPECT_FALSE(M().AnzeigeErmitteln(false, {}).ButWkzKorMachenEna);

    M().WkzRueckzug = 2000;
    EXPECT_EQ(M().AnzeigeErmitteln(true, {}).TextWkzRueckzug, QStringLiteral("2"));
}

TEST_F(MaschAnzeigeT, HandMessungSperrtDenMessKnopf)
{
    M().FktWkzKorSchalter = 2;
    auto a = M().AnzeigeErmitteln(true, {true, true, true});
    EXPECT_EQ(a.LabWkzAutMan, QStringLiteral("MANUELL"));
    EXPECT_FALSE(a.ButWkzKorMachenEna);
    Sprache(1);
    EXPECT_EQ(M().AnzeigeErmitteln(true, {}).LabWkzAutMan, QStringLiteral("MANUALLY"));
    M().FktWkzKorSchalter = 1;
    EXPECT_EQ(M().AnzeigeErmitteln(true, {}).LabWkzAutMan, QStringLiteral("AUTOMATICLY"));
}

TEST_F(MaschAnzeigeT, ReferenzStatusUndKnoepfe)
{
    M().InvPls = 1;
    const auto a = M().AnzeigeErmitteln(false, {true, false, true});
    EXPECT_EQ(a.LabRefStatus, (std::array<QString, 3>{"Ref. OK", "! Ohne Ref !", "Ref. OK"}));
    EXPECT_EQ(a.LabRefStatusFarbe[0], QColor(0, 153, 0));
    EXPECT_EQ(a.LabRefStatusFarbe[1], QColor(248, 24, 24));
    EXPECT_EQ(a.ButFrsMotAusgCap, (std::array<QString, 2>{"A U S", "E I N"}));
    EXPECT_EQ(a.ButInvPlsCap, QStringLiteral("Schritt PLS Negativ"));
    Sprache(1);
    const auto e = M().AnzeigeErmitteln(false, {false, false, false});
    EXPECT_EQ(e.LabRefStatus[0], QStringLiteral("! No Homing !"));
    EXPECT_EQ(e.ButFrsMotAusgCap, (std::array<QString, 2>{"O F F", "O N"}));
    EXPECT_EQ(e.ButInvPlsCap, QStringLiteral("Step PLS Negativ"));
}

TEST_F(MaschAnzeigeT, DatenAnzeigenPrueftAchsenUndZOben)
{
    M().StepsUmdr[0] = 0;
    M().VerfahrWegMax[2] = 3000000;
    M().RefPosEcke[2] = 1;
    M().DatenAnzeigen();
    EXPECT_EQ(M().StepsUmdr[0], 100);
    EXPECT_EQ(ModMaschine::M_ZPosOben, 2000000);
}

// ---- drives page ----

class MotorAnzeigeT : public MaschUmgebung {};

TEST_F(MotorAnzeigeT, Spindel)
{
    ClassMotor m(0);
    m.DrehzMinUpm = 6000;
    m.DrehzMaxUpm = 24000;
    m.HochlaufDauer = 3;
    m.PwmFreq = 5;
    m.Offset = {1500, -250};
    const auto a = m.AnzeigeErmitteln();
    EXPECT_EQ(a.GrpTestCap, QStringLiteral("Test Spindel"));
    // The spindle's offset counts in every run: its tab sets it.
    EXPECT_TRUE(a.GrpOffsetEna);
    EXPECT_FALSE(a.GrpSaegeRichtEna);
    EXPECT_EQ(a.ButSaegeAchseCap, QStringLiteral("-"));
    EXPECT_EQ(a.ButSaegeRichtCap, QStringLiteral("-"));
    EXPECT_EQ(a.GrpDrehzahlCap, QStringLiteral("Drehzahl"));
    EXPECT_EQ(a.LabDrzEinheit, (std::array<QString, 2>{"1/min", "1/min"}));
    EXPECT_TRUE(a.ListEingEna);
    EXPECT_EQ(a.PageSaegeLaser, 0);
    EXPECT_EQ(a.TextDrehzMinProz, QStringLiteral("25"));
    EXPECT_EQ(a.SlideMin, 25);
    EXPECT_EQ(a.SlideMax, 100);
    EXPECT_EQ(a.SlideValue, 25);
    EXPECT_EQ(a.TextSlidDrehz[0], QStringLiteral("6000"));
    EXPECT_EQ(a.TextDrehzMaxUpm, QStringLiteral("24000"));
    EXPECT_EQ(a.TextDrehzMinUpm, QStringLiteral("6000"));
    EXPECT_EQ(a.ButHochLaufDauerCap, QStringLiteral("3"));
    EXPECT_EQ(a.ButPwmFreqCap, QStringLiteral("5"));
    EXPECT_EQ(a.TextOfs, (std::array<QString, 2>{"1.50", "-.25"}));
    EXPECT_EQ(a.ButKorTypCap, QStringLiteral("Immer Erforderlich"));
    EXPECT_TRUE(a.GrpDrehzahlEna);
}

TEST_F(MotorAnzeigeT, GerundetesMinimumKannVomSchieberAbweichen)
{
    ClassMotor m(0);
    m.DrehzMinUpm = 5000;
    m.DrehzMaxUpm = 24000;
    const auto a = m.AnzeigeErmitteln();
    EXPECT_EQ(a.TextDrehzMinProz, QStringLiteral("21")); // 20.83 rounded
    EXPECT_EQ(a.SlideValue, 20);                          // truncated
}

TEST_F(MotorAnzeigeT, Laser)
{
    ClassMotor m(2);
    m.LaserPoint = {200, 400};
    m.KorTyp = 1;
    Sprache(1);
    const auto a = m.AnzeigeErmitteln();
    EXPECT_EQ(a.GrpTestCap, QStringLiteral("Check Laser"));
    EXPECT_EQ(a.LabDrzEinheit, (std::array<QString, 2>{"%", "%"}));
    EXPECT_EQ(a.PageSaegeLaser, 1);
    EXPECT_TRUE(a.GrpOffsetEna);
    EXPECT_EQ(a.ButSaegeAchseCap, QStringLiteral("-"));
    EXPECT_EQ(a.ButSaegeRichtCap, QStringLiteral("-"));
    EXPECT_FALSE(a.ListEingEna);
    EXPECT_EQ(a.GrpDrehzahlCap, QStringLiteral("Power"));
    EXPECT_EQ(a.TextDatLaser, (std::array<QString, 2>{".20", ".40"}));
    EXPECT_EQ(a.ButKorTypCap, QStringLiteral("Remains saved"));
}

TEST_F(MotorAnzeigeT, SaegeBeiHandbetrieb)
{
    ClassMotor m(1);
    m.DrehzMaxUpm = 3000;
    m.SaegeAchse = 1;
    m.SaegeRicht = 1;
    ModMaschine::H_HandFreigabe = true;
    auto a = m.AnzeigeErmitteln();
    EXPECT_EQ(a.ButSaegeAchseCap, QStringLiteral("Y-Achse"));
    EXPECT_EQ(a.ButSaegeRichtCap, QStringLiteral("Nach Plus"));
    EXPECT_FALSE(a.GrpSaegeRichtEna);
    EXPECT_FALSE(a.ListEingEna);
    EXPECT_FALSE(a.GrpDrehzahlEna);
    // The saw's offset counts in its runs: its tab sets it.
    EXPECT_TRUE(a.GrpOffsetEna);
    ModMaschine::H_HandFreigabe = false;
    a = m.AnzeigeErmitteln();
    EXPECT_TRUE(a.GrpSaegeRichtEna);
    EXPECT_TRUE(a.ListEingEna);
    EXPECT_TRUE(a.GrpDrehzahlEna);
}

TEST_F(MotorAnzeigeT, MaximumNullZeigtNullProzent)
{
    ClassMotor m(0);
    m.DrehzMinUpm = 500;
    const auto a = m.AnzeigeErmitteln();
    EXPECT_EQ(a.TextDrehzMinProz, QStringLiteral("0"));
    EXPECT_EQ(a.SlideValue, 0);
}
