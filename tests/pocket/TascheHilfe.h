#pragma once
// Shared set-up of the pocket tests: a tool table with a cutter (tool 1,
// radius 1000), a second cutter (tool 2) and a laser (tool 3); paths whose
// tool-centre line is given directly as a closed polygon, with the boxes the
// tool-path computation would give them; raster matrices drawn from text.
#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "model/ClassLinie.h"
#include "model/ClassMatrix.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassTasche.h"
#include "model/ClassVector.h"
#include "model/ClassWkz.h"
#include "TaschePolygon.h"

#include <gtest/gtest.h>
#include <QMessageBox>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>
#include <array>

namespace TascheTest {

using ModDiverses::PosStruct;

inline void PrintTo(const PosStruct& p, std::ostream* os)
{
    *os << "(" << p.x << "," << p.y << ")";
}

inline Punkte Rechteck(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// The cells of a pocket (or matrix) in the given state.
inline Punkte Zellen(const ModClass::ClassZellen& z, uint8_t w)
{
    Punkte r;
    for (int32_t y = 0; y < z.Zeilen(); ++y)
        for (int32_t x = 0; x < z.Spalten(); ++x)
            if (z.Wert(x, y) == w)
                r.push_back({x, y});
    return r;
}

// A pocket of cols x rows cells, all 0, with the given cells set to 1.
inline std::shared_ptr<ModClass::ClassTasche> Raster(int32_t cols, int32_t rows, const Punkte& eins = {})
{
    auto t = std::make_shared<ModClass::ClassTasche>();
    t->MaxCol = cols - 1;
    t->MaxRow = rows - 1;
    t->TascheMatrix.Anlegen(cols, rows);
    for (const auto& p : eins)
        t->TascheMatrix.Setzen(p.x, p.y, 1);
    return t;
}

// Sets the cells of row r from column von to column bis to 1.
inline void Reihe(ModClass::ClassTasche& t, int32_t r, int32_t von, int32_t bis, uint8_t w = 1)
{
    for (int32_t c = von; c <= bis; ++c)
        t.TascheMatrix.Setzen(c, r, w);
}

// The raster positions of every sub-path.
inline std::vector<Punkte> Bahnen(const ModClass::ClassTasche& t)
{
    std::vector<Punkte> r;
    for (const auto& b : t.CFrsBahn)
        r.push_back(b->Pos);
    return r;
}

inline void BahnenSetzen(ModClass::ClassTasche& t, const std::vector<Punkte>& bahnen)
{
    t.CFrsBahn.clear();
    for (const auto& p : bahnen) {
        auto b = std::make_shared<ModClass::ClassTascheFrsBahn>();
        b->Pos = p;
        t.CFrsBahn.push_back(b);
    }
}

class TascheFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModContCls::CMas = std::make_shared<ModClass::ClassMaschine>(1);
        ModContCls::CMas->CMotLaser->LaserPoint = {100, 100};
        ModClass::WkzTabelleErstellen();
        Wkz(1).SetWkzTyp(1);
        Wkz(1).Radius = 1000;
        Wkz(2).SetWkzTyp(1);
        Wkz(2).Radius = 1000;
        Wkz(3).SetWkzTyp(6);
        Wkz(3).Radius = 50;
        ModContCls::Cfg.TaA = 0;
        ModContCls::CZ.reset();
        meldungen.clear();
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            meldungen.push_back(box.text());
            return box.buttons().isEmpty() ? nullptr : box.buttons().front();
        };
    }
    void TearDown() override
    {
        ModDiverses::MsgAntwort = nullptr;
        ModContCls::CZ.reset();
        ModContCls::Cfg.TaA = 0;
        ModDiverses::PrjGeandert = false;
    }
    static ModClass::ClassWkz& Wkz(int nr) { return *ModContCls::ClsWkz[size_t(nr)]; }

    std::vector<QString> meldungen;
};

}
