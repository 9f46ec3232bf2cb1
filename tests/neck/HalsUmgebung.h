#pragma once
// Shared set-up of the guitar-neck tests: a fresh tool table and project, a
// neck installed in the project model's hooks, message boxes answered at once
// (yes or no from a queue) with their texts collected.
#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "machine/ModMaschine.h"
#include "model/ClassFrsCode.h"
#include "model/ClassGitarrenHals.h"
#include "model/ClassGruppe.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassVector.h"
#include "model/ClassWkz.h"
#include "model/PrjSeiten.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QStringList>
#include <deque>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

namespace HalsTest {

constexpr int32_t U = std::numeric_limits<int32_t>::min();

struct Punkt {
    int32_t x, y;
    bool operator==(const Punkt&) const = default;
};

inline void PrintTo(const Punkt& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

// A machine position as a row of a table.
struct Satz {
    int32_t x, y, z, code;
    bool operator==(const Satz&) const = default;
};

inline void PrintTo(const Satz& s, std::ostream* os)
{
    auto a = [](int32_t v) { return v == U ? std::string("U") : std::to_string(v); };
    *os << "(" << a(s.x) << ", " << a(s.y) << ", " << a(s.z) << ", " << s.code << ")";
}

inline std::vector<Satz> Saetze(const ModClass::ClassFrsCode& l)
{
    std::vector<Satz> r;
    for (const auto& p : l.FrsDat)
        r.push_back({p.x, p.y, p.z, p.code});
    return r;
}

// Two profile contours in the project, 56 and 40 mm wide, their middles
// `mitte` above their ends (18 mm; below them when negative: drawn hollow),
// drawn with tool wkz, which becomes a ball cutter of radius 3 mm (depth step
// 2 mm, finishing allowance 0.5 mm): ready for the group page's neck choice.
inline void ZweiProfile(ModClass::ClassPrj& prj, int32_t wkz, int32_t mitte = 18000)
{
    auto& w = *ModContCls::ClsWkz[size_t(wkz)];
    w.SetWkzTyp(3);
    w.Radius = 3000;
    w.VorgAbstechen = 2000;
    w.VorgSchlichtXY = 500;
    for (const int32_t breite : {56000, 40000}) {
        auto p = prj.AddPfad();
        p->SetWkzNr(wkz);
        for (const auto& [x, y] : {std::pair{0, 0}, {breite / 2, mitte}, {breite, 0}}) {
            auto v = std::make_shared<ModClass::ClassVector>();
            v->X = x;
            v->Y = y;
            p->CVec.push_back(v);
        }
    }
}

class HalsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Zuruecksetzen();
        ModClass::WkzTabelleErstellen();
        ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
        mHals = std::make_shared<ModClass::ClassGitarrenHals>();
        ModClass::GitarrenHalsEinrichten(mHals);
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.text();
            bool ja = true;
            if (!mAntworten.empty()) {
                ja = mAntworten.front();
                mAntworten.pop_front();
            }
            for (QAbstractButton* b : box.buttons()) {
                const auto r = box.buttonRole(b);
                if (ja ? (r == QMessageBox::AcceptRole || r == QMessageBox::YesRole)
                       : (r == QMessageBox::RejectRole || r == QMessageBox::NoRole))
                    return b;
            }
            return nullptr;
        };
    }
    void TearDown() override
    {
        ModDiverses::MsgAntwort = nullptr;
        Zuruecksetzen();
    }
    static void Zuruecksetzen()
    {
        ModClass::GitarrenHalsLoesen();
        ModClass::CGH.reset();
        ModClass::PrjSeiten = ModClass::PrjSeitenHooks{};
        ModContCls::CPrj.reset();
        ModContCls::CAktGrp.reset();
        ModContCls::CAktPfad.reset();
        ModContCls::CMas.reset();
        ModContCls::CZ.reset();
        ModContCls::CZGHQ.reset();
        ModMaschine::CFrsWkz.reset();
        for (auto& w : ModContCls::ClsWkz)
            w.reset();
        ModDiverses::FilePrj.clear();
        ModDiverses::PrjGeandert = false;
        ModDiverses::WkzGeandert = false;
        ModDiverses::KeyStrCR = QStringLiteral("\r");
    }

    ModClass::ClassPrj& Prj() { return *ModContCls::CPrj; }
    ModClass::ClassGitarrenHals& Hals() { return *mHals; }
    static ModClass::ClassWkz& Wkz(int nr) { return *ModContCls::ClsWkz[size_t(nr)]; }

    // A ball cutter of this radius as tool nr.
    static void RadiusFraeser(int nr, int32_t radius, int32_t abstechen = 2000, int32_t schlichtXY = 500)
    {
        Wkz(nr).SetWkzTyp(3);
        Wkz(nr).Radius = radius;
        Wkz(nr).VorgAbstechen = abstechen;
        Wkz(nr).VorgSchlichtXY = schlichtXY;
    }

    // The neck bound to tool 4, a ball cutter of radius 3 mm with a depth
    // step of 2 mm and a finishing allowance of 0.5 mm.
    ModClass::ClassGitarrenHals& MitKugelFraeser()
    {
        RadiusFraeser(4, 3000, 2000, 500);
        Hals().SetWkzNr(4);
        return Hals();
    }

    // A project path with tool `wkz`, path kind `typ` and these vertices.
    std::shared_ptr<ModClass::ClassPfad> Pfad(int32_t wkz, std::vector<Punkt> punkte, int32_t typ = 0)
    {
        auto p = Prj().AddPfad();
        p->SetWkzNr(wkz);
        p->PfadTyp = typ;
        for (const auto& q : punkte) {
            auto v = std::make_shared<ModClass::ClassVector>();
            v->X = q.x;
            v->Y = q.y;
            p->CVec.push_back(v);
        }
        p->MinMaxKonturErmitteln();
        return p;
    }

    static std::vector<Punkt> Ecken(const ModClass::ClassPfad& p)
    {
        std::vector<Punkt> r;
        for (const auto& v : p.CVec)
            r.push_back({v->X, v->Y});
        return r;
    }

    // The two profiles of the worked example: 40 mm wide and 18 mm high,
    // 56 mm wide and 21 mm high, the wider drawn first; tool 4 a ball cutter
    // of radius 3 mm.
    void BeispielProfile()
    {
        RadiusFraeser(4, 3000);
        Pfad(4, {{0, 0}, {10000, 15000}, {28000, 21000}, {46000, 15000}, {56000, 0}});
        Pfad(4, {{100000, 5000}, {110000, 17000}, {120000, 18000}, {130000, 17000}, {140000, 5000}});
    }

    std::shared_ptr<ModClass::ClassGitarrenHals> mHals;
    QStringList mMeldungen;
    std::deque<bool> mAntworten;
};

}
