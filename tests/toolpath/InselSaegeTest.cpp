// Whether a path may be an island of a pocket, and whether it can be sawn.
#include "BahnHilfe.h"

#include "machine/ClassMotor.h"

#include <functional>

using namespace BahnTest;
using ModClass::ClassPfad;

namespace {

void Box(ClassPfad& p, int32_t l, int32_t r, int32_t u, int32_t o)
{
    p.CDimFrsBahn->Links = l;
    p.CDimFrsBahn->Rechts = r;
    p.CDimFrsBahn->Unten = u;
    p.CDimFrsBahn->Oben = o;
}

}

class InselTest : public BahnFixture {
protected:
    void SetUp() override
    {
        BahnFixture::SetUp();
        tasche = Pfad({{0, 0}, {100000, 0}, {100000, 100000}, {0, 100000}, {0, 0}});
        tasche->PfadNr = 1;
        tasche->PfadTyp = 1;
        Fraeser(*tasche, 2, 1000);
        tasche->SetWkzTiefe(1500);
        Box(*tasche, 0, 100000, 0, 100000);

        insel = Pfad({{10000, 10000}, {20000, 10000}, {20000, 20000}, {10000, 10000}});
        insel->PfadNr = 2;
        insel->PfadTyp = 1;
        Fraeser(*insel, 2, 1000);
        insel->SetWkzTiefe(1500);
        Box(*insel, 9000, 21000, 9000, 21000);
    }
    std::shared_ptr<ClassPfad> tasche, insel;
};

TEST_F(InselTest, ClosedPathWithTheSameToolInsideThePocketIsAnIsland)
{
    EXPECT_TRUE(insel->KoennteInselSein(*tasche));
}

TEST_F(InselTest, EachConditionAloneRefusesTheIsland)
{
    struct Fall {
        const char* name;
        std::function<void(ClassPfad& c, ClassPfad& t)> aendern;
    };
    const Fall faelle[] = {
        {"same path number", [](ClassPfad& c, ClassPfad& t) { c.PfadNr = t.PfadNr; }},
        {"open path", [](ClassPfad& c, ClassPfad&) { c.PfadTyp = 0; }},
        {"single point", [](ClassPfad& c, ClassPfad&) { c.PfadTyp = 2; }},
        {"marked as no island", [](ClassPfad& c, ClassPfad&) { c.IstKeineInsel = 1; }},
        {"another tool", [](ClassPfad& c, ClassPfad&) { c.SetWkzNr(4); }},
        {"box beyond the left edge", [](ClassPfad& c, ClassPfad&) { c.CDimFrsBahn->Links = -1; }},
        {"box beyond the top edge", [](ClassPfad& c, ClassPfad&) { c.CDimFrsBahn->Oben = 100001; }},
        {"fret-board path", [](ClassPfad& c, ClassPfad&) { c.IstSpezFkt = 1; }},
        {"guitar-neck path", [](ClassPfad& c, ClassPfad&) { c.IstSpezFkt = 3; }},
        {"ordinary path in a fret-board pocket", [](ClassPfad&, ClassPfad& t) { t.IstSpezFkt = 2; }},
    };
    for (const auto& f : faelle) {
        SetUp();
        f.aendern(*insel, *tasche);
        EXPECT_FALSE(insel->KoennteInselSein(*tasche)) << f.name;
    }
}

TEST_F(InselTest, TouchingBoxesStillPass)
{
    Box(*insel, 0, 100000, 0, 100000);
    EXPECT_TRUE(insel->KoennteInselSein(*tasche));
}

TEST_F(InselTest, GraverDepthsMustMatchCutterDepthsNeedNot)
{
    insel->SetWkzTiefe(1000);
    Wkz(2).SetWkzTyp(2);
    EXPECT_FALSE(insel->KoennteInselSein(*tasche));
    Wkz(2).SetWkzTyp(1);
    EXPECT_TRUE(insel->KoennteInselSein(*tasche));
}

TEST_F(InselTest, TextPathMayBeAnIslandOfAnyPocket)
{
    insel->IstSpezFkt = 4;
    tasche->IstSpezFkt = 1;
    EXPECT_TRUE(insel->KoennteInselSein(*tasche));
}

class SaegeTest : public BahnFixture {
protected:
    void Saege(int32_t achse, int32_t richt)
    {
        ModContCls::CMas->CMotSaege->SaegeAchse = achse;
        ModContCls::CMas->CMotSaege->SaegeRicht = richt;
    }
    static std::shared_ptr<ClassPfad> Offen(std::initializer_list<Punkt> punkte)
    {
        auto p = Pfad(punkte);
        p->Init();
        return p;
    }
};

TEST_F(SaegeTest, FindingsOfShapeAndStraightness)
{
    struct Fall {
        const char* name;
        int32_t achse;
        std::vector<Punkt> punkte;
        const char* text;
    };
    const Fall faelle[] = {
        {"point", 0, {{5, 5}}, "Pfad ist Punkt !"},
        {"closed", 0, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 0}}, "Pfad ist geschlossen !"},
        {"10 off the X axis", 0, {{0, 0}, {100000, 10}}, ""},
        {"11 off the X axis", 0, {{0, 0}, {100000, 11}}, "Pfad ist schräg !"},
        {"off the first vertex, not the neighbour", 0, {{0, 0}, {50000, 8}, {100000, 16}}, "Pfad ist schräg !"},
        {"10 off the Y axis", 1, {{0, 0}, {-10, 100000}}, ""},
        {"11 off the Y axis", 1, {{0, 0}, {-11, 100000}}, "Pfad ist schräg !"},
    };
    for (const auto& f : faelle) {
        Saege(f.achse, 1);
        auto p = Pfad(f.punkte);
        p->Init();
        EXPECT_EQ(p->SaegeTest(), QString::fromUtf8(f.text)) << f.name;
    }
}

TEST_F(SaegeTest, PathAgainstThePlusDirectionIsTurned)
{
    Saege(0, 1);
    auto p = Offen({{100000, 0}, {0, 0}});
    EXPECT_EQ(p->SaegeTest(), QString());
    EXPECT_EQ(p->CVec[0]->X, 0);
    EXPECT_EQ(p->CVec[1]->X, 100000);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

TEST_F(SaegeTest, PathAlongTheSawDirectionIsLeftAlone)
{
    Saege(0, 1);
    auto p = Offen({{0, 0}, {100000, 0}});
    EXPECT_EQ(p->SaegeTest(), QString());
    EXPECT_EQ(p->CVec[0]->X, 0);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
}

TEST_F(SaegeTest, BothSawDirectionsAreHandledAlike)
{
    struct Fall {
        int32_t achse, richt;
        std::vector<Punkt> punkte;
        const char* text;
        int32_t ersterVec; // coordinate along the axis of vertex 0 afterwards
        bool gedreht;
    };
    const Fall faelle[] = {
        {0, 1, {{0, 0}, {50000, 0}, {20000, 0}}, "Richtungswechsel mitten im Pfad !", 0, false},
        {0, 0, {{0, 0}, {50000, 0}, {20000, 0}}, "Richtungswechsel mitten im Pfad !", 0, false},
        {0, 0, {{50000, 0}, {0, 0}, {20000, 0}}, "Richtungswechsel mitten im Pfad !", 50000, false},
        {0, 0, {{0, 0}, {100000, 0}}, "", 100000, true},
        {0, 0, {{100000, 0}, {0, 0}}, "", 100000, false},
        {1, 0, {{0, 0}, {0, 100000}}, "", 100000, true},
        {1, 1, {{0, 100000}, {0, 0}}, "", 0, true},
        {1, 1, {{0, 0}, {0, 40000}, {0, 40000}}, "Richtungswechsel mitten im Pfad !", 0, false},
    };
    for (const auto& f : faelle) {
        ModDiverses::PrjGeandert = false;
        Saege(f.achse, f.richt);
        auto p = Pfad(f.punkte);
        p->Init();
        EXPECT_EQ(p->SaegeTest(), QString::fromUtf8(f.text)) << f.achse << f.richt << " " << f.punkte[0].x;
        const auto& v0 = *p->CVec[0];
        EXPECT_EQ(f.achse == 0 ? v0.X : v0.Y, f.ersterVec) << f.achse << f.richt;
        EXPECT_EQ(bool(ModDiverses::PrjGeandert), f.gedreht) << f.achse << f.richt;
    }
}

TEST_F(SaegeTest, WithoutAMachineTheSawDefaultsApply)
{
    ModContCls::CMas.reset();
    auto p = Offen({{0, 0}, {100000, 11}});
    EXPECT_EQ(p->SaegeTest(), QString::fromUtf8("Pfad ist schräg !"));
}
