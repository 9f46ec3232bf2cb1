#pragma once
// Shared set-up of the tool-path tests: a fresh tool table, a machine, the
// corner threshold of the running program, empty project values; paths built
// from vertex lists; records of machine positions written as tables.
#include "app/ModContCls.h"
#include "model/PfadTestHilfe.h"
#include "core/ModDiverses.h"
#include "machine/ClassMaschine.h"
#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine.h"
#include "model/ClassBogen.h"
#include "model/ClassFrsCode.h"
#include "model/ClassKontKreis.h"
#include "model/ClassLinie.h"
#include "model/ClassPfad.h"
#include "model/ClassPos.h"
#include "model/ClassWkz.h"
#include "model/ClassNutzen.h"
#include "model/ClassPrj.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

namespace ModDiverses {
inline void PrintTo(const PosStruct& p, std::ostream* os)
{
    *os << "(" << p.x << "," << p.y << ")";
}
inline void PrintTo(const PosGCodeStruct& p, std::ostream* os)
{
    auto achse = [os](int32_t v) {
        if (v == PosNichtGesetzt)
            *os << "U";
        else
            *os << v;
    };
    *os << "(";
    achse(p.x);
    *os << ",";
    achse(p.y);
    *os << ",";
    achse(p.z);
    *os << "," << p.code << ")";
}
}

namespace BahnTest {

using ModDiverses::PosGCodeStruct;
using ModDiverses::PosStruct;
using PosListe = std::vector<PosGCodeStruct>;

// The unchanged-axis mark.
constexpr int32_t U = PosNichtGesetzt;

using PfadTest::Punkt;

using PfadTest::Pfad;


inline PosStruct P(int32_t x, int32_t y)
{
    return {x, y};
}

inline void ErwarteBox(const ModClass::ClassMinMax& b, int32_t links, int32_t rechts, int32_t unten, int32_t oben)
{
    EXPECT_EQ(b.Links, links);
    EXPECT_EQ(b.Rechts, rechts);
    EXPECT_EQ(b.Unten, unten);
    EXPECT_EQ(b.Oben, oben);
}

class BahnFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModClass::WkzTabelleErstellen();
        ModContCls::CMas = std::make_shared<ModClass::ClassMaschine>(0);
        ModContCls::CMas->WkzRueckzug = 5000;
        ModDiverses::SchwelleEcke = 100;
        ModDiverses::PrjGeandert = false;
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
        ModMaschine::ClsFrsDat = std::make_shared<ModClass::ClassFrsCode>();
        ModMaschine::AbstechTab.clear();
        ModMaschine::ErsterPfad = false;
    }
    void TearDown() override
    {
        ModDiverses::PrjGeandert = false;
        ModDiverses::TimerAutoSave.Enabled(false);
        ModMaschine::ClsFrsDat.reset();
        ModMaschine::AbstechTab.clear();
        ModContCls::CPrj.reset();
        ModContCls::CAktPfad.reset();
        ModContCls::CMas.reset();
    }
    static ModClass::ClassWkz& Wkz(int nr) { return *ModContCls::ClsWkz[size_t(nr)]; }
    // Tool nr as a cutter (type 1) of the given radius, bound to the path.
    static ModClass::ClassWkz& Fraeser(ModClass::ClassPfad& p, int nr, int32_t radius, int32_t typ = 1)
    {
        auto& w = Wkz(nr);
        w.SetWkzTyp(typ);
        w.Radius = radius;
        p.SetWkzNr(nr);
        return w;
    }
    static const PosListe& Aufgezeichnet() { return ModMaschine::ClsFrsDat->FrsDat; }
};

}
