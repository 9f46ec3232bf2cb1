#pragma once
// Shared set-up of the path tests: a fresh tool table, an empty project
// dictionary and cleared change flags; paths built from vertex lists.
#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <vector>

namespace PfadTest {

struct Punkt {
    int32_t x, y;
    int32_t perfor = 0;
};

// Appends these vertices to the path.
inline void EckenAnhaengen(ModClass::ClassPfad& p, const std::vector<Punkt>& punkte)
{
    for (const auto& q : punkte) {
        auto v = std::make_shared<ModClass::ClassVector>();
        v->X = q.x;
        v->Y = q.y;
        v->Perfor = q.perfor;
        p.CVec.push_back(v);
    }
}

inline std::shared_ptr<ModClass::ClassPfad> Pfad(const std::vector<Punkt>& punkte)
{
    auto p = std::make_shared<ModClass::ClassPfad>();
    EckenAnhaengen(*p, punkte);
    return p;
}

inline std::shared_ptr<ModClass::ClassPfad> Pfad(std::initializer_list<Punkt> punkte)
{
    return Pfad(std::vector<Punkt>(punkte));
}

// A path of the project in group `grp` with tool `wkz`, path kind `typ` and
// these vertices, its contour box computed.
inline std::shared_ptr<ModClass::ClassPfad> ProjektPfad(ModClass::ClassPrj& prj, int32_t grp, int32_t wkz,
                                                        std::initializer_list<Punkt> punkte, int32_t typ)
{
    auto p = prj.AddPfad();
    p->GrpNr = grp;
    p->SetWkzNr(wkz);
    p->PfadTyp = typ;
    EckenAnhaengen(*p, punkte);
    p->MinMaxKonturErmitteln();
    return p;
}

inline std::vector<Punkt> Punkte(const ModClass::ClassPfad& p)
{
    std::vector<Punkt> r;
    for (const auto& v : p.CVec)
        r.push_back({v->X, v->Y, v->Perfor});
    return r;
}

inline bool operator==(const Punkt& a, const Punkt& b)
{
    return a.x == b.x && a.y == b.y && a.perfor == b.perfor;
}

inline void PrintTo(const Punkt& p, std::ostream* os)
{
    *os << "(" << p.x << "," << p.y << "," << p.perfor << ")";
}

// A set, non-owning reference for the pocket fields, whose classes the path
// only refers to: enough to see whether an operation drops them.
template <class T>
std::shared_ptr<T> Platzhalter()
{
    static int ort = 0;
    return std::shared_ptr<T>(std::shared_ptr<void>(), reinterpret_cast<T*>(&ort));
}

class PfadFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModClass::WkzTabelleErstellen();
        ModDiverses::FilePrj.clear();
        ModDiverses::PrjGeandert = false;
        ModContCls::Cfg.MxL = 10;
        ModContCls::Cfg.FPA = 0;
        ModContCls::Cfg.TaA = 0;
        ModContCls::CAktPfad.reset();
        ModContCls::CZ.reset();
    }
    void TearDown() override
    {
        ModDiverses::PrjGeandert = false;
        ModDiverses::TimerAutoSave.Enabled(false);
        ModDiverses::FilePrj.clear();
        ModContCls::CAktPfad.reset();
        ModContCls::CZ.reset();
    }
    static ModClass::ClassWkz& Wkz(int nr) { return *ModContCls::ClsWkz[size_t(nr)]; }
};

}
