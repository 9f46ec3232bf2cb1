#pragma once
// The raster matrix of one path: a grid of raster points anchored at the
// coordinate origin, every point inside the path's tool-centre line marked.
// Pocket clearing builds one for the pocket's own path and one for every path
// that serves as an island of it.
#include "core/ModDiverses.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace ModDiverses {

// A crossing of a raster line with a tool-centre line (and the record of a
// raster cell, whose other members are always 0): the crossing's x in
// micrometres, a reserve member and the number of the path that gave it.
struct TascheMatrixStruct {
    int32_t Wert = 0;
    int32_t Reserve = 0;
    int32_t PfadNr = 0;
    bool operator==(const TascheMatrixStruct&) const = default;
};

}

namespace ModClass {

class ClassLinie;
class ClassPfad;

// The cells of a raster, indexed (column, row) from 0. Each cell holds only
// its state (0 nothing to clear, 1 to clear, 2 a row with an odd number of
// crossings, 3 such a cell toggled by an island), one byte per cell, so that
// fine rasters stay affordable. Reads outside the grid give 0 and writes
// there are dropped.
class ClassZellen {
public:
    // The grid of cols x rows cells, all 0. A size below one cell gives the
    // single cell (0, 0).
    void Anlegen(int32_t cols, int32_t rows);
    int32_t Spalten() const { return mCols; }
    int32_t Zeilen() const { return mRows; }
    bool Innen(int32_t c, int32_t r) const { return c >= 0 && r >= 0 && c < mCols && r < mRows; }
    uint8_t Wert(int32_t c, int32_t r) const
    {
        return Innen(c, r) ? mZelle[size_t(r) * size_t(mCols) + size_t(c)] : uint8_t(0);
    }
    void Setzen(int32_t c, int32_t r, uint8_t w)
    {
        if (Innen(c, r))
            mZelle[size_t(r) * size_t(mCols) + size_t(c)] = w;
    }
    // The cells of row r, columns 0 to Spalten() - 1 (r must lie inside).
    uint8_t* Reihe(int32_t r) { return mZelle.data() + size_t(r) * size_t(mCols); }
    const uint8_t* Reihe(int32_t r) const { return mZelle.data() + size_t(r) * size_t(mCols); }
    // Number of cells in the given state.
    int64_t Anzahl(uint8_t w) const;

private:
    int32_t mCols = 1;
    int32_t mRows = 1;
    std::vector<uint8_t> mZelle = std::vector<uint8_t>(1, 0);
};

// The largest raster (columns x rows) a pocket computes; a finer or larger
// raster is refused with a message instead of exhausting the memory.
inline constexpr int64_t MaxTascheZellen = 50'000'000;

// The cells of a raster of cols x rows, each factor held just beyond the
// limit so that the product cannot overflow: a raster too large reads as more
// than MaxTascheZellen, never as a wrapped small number.
inline int64_t RasterZellenBegrenzt(int64_t cols, int64_t rows)
{
    return std::clamp<int64_t>(cols, 0, MaxTascheZellen + 1) * std::clamp<int64_t>(rows, 0, MaxTascheZellen + 1);
}

// Whether a raster of cols x rows cells may be built. A raster beyond the
// limit is reported through ModDiverses::Msg (when `melden`) and refused.
bool RasterZulaessig(int64_t cols, int64_t rows, bool melden);

// The raster step of a path's pocket, in x and y: the laser drive's spot size
// for a laser tool, else the tool radius times 1.4, truncated. 0 when there is
// no step (no laser drive, a radius below 1 micrometre).
void RasterSchritt(const ClassPfad& pfad, int32_t& rasterX, int32_t& rasterY);

// Where a straight edge from a (the lower end) up to e crosses the horizontal
// line at height y: the ratio of the heights in single precision, the x
// truncated toward zero.
int32_t SchnittX(const ModDiverses::PosStruct& a, const ModDiverses::PosStruct& e, int32_t y);

// The crossings of one raster row.
class ClassTaschePos {
public:
    virtual ~ClassTaschePos() = default;
    std::vector<ModDiverses::TascheMatrixStruct> Schnitt;
    // Orders the crossings by Wert, ascending; equal values keep their order.
    virtual void Sort();
};

class ClassMatrix {
public:
    virtual ~ClassMatrix() = default;

    ClassPfad* CPT = nullptr;    // the path the matrix belongs to (it owns the matrix)
    int32_t RasterX = 0;
    int32_t RasterY = 0;
    int32_t ErsteCol = 0;        // raster index of column 0
    int32_t ErsteRow = 0;        // raster index of row 0
    int32_t MaxCol = 0;
    int32_t MaxRow = 0;
    ClassZellen PfadMatrix;
    std::vector<std::shared_ptr<ClassTaschePos>> CPos; // only while computing
    std::vector<int32_t> PosX;   // never filled
    std::vector<int32_t> PosY;
    // The raster was refused as too large: the matrix holds nothing to clear.
    bool ZuGross = false;
    // Per row, what of the outline the raster points of the row do not
    // show: 1 a stretch inside it between two crossings that holds no raster
    // point, 2 a stretch outside it between two such that holds none
    // strictly within. A straight move along the row can only pass into or
    // out of the outline there.
    std::vector<uint8_t> Verborgen;

    virtual int32_t SchnittLinieX(const ClassLinie& linie, int32_t y) const;
    virtual bool BeruehrtLinie(int32_t a, int32_t b, int32_t c) const;
    // Fills the matrix from the path's tool-centre line. A raster beyond
    // MaxTascheZellen is refused with a message and leaves nothing to clear.
    virtual void Berechnen(ClassPfad& pfad);
    // The raster cells Berechnen would lay out for the path (0 when it has
    // no raster), for paying them before they are built.
    static int64_t Zellen(const ClassPfad& pfad);

    // True while the matrix still matches the path: same raster step, same box
    // of the tool-centre path and the same outline as when it was computed.
    // A matrix kept on another path is computed again when this is false.
    bool Aktuell(const ClassPfad& pfad) const;

    // The closed outline of the path's tool-centre line: each line's start
    // point and its rounding arc up to the arc's last but one point, and the
    // first point again at the end.
    static std::vector<ModDiverses::PosStruct> Umriss(const ClassPfad& pfad);
    // That outline as the matrix was computed from it.
    const std::vector<ModDiverses::PosStruct>& Linie() const { return mUmriss; }

private:
    // What the matrix was computed from, for Aktuell.
    std::vector<ModDiverses::PosStruct> mUmriss;
    int32_t mBox[4] = {0, 0, 0, 0};
};

}
