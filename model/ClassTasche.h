#pragma once
// The pocket of one path: a raster laid over the path's milled area, the
// path's cells taken over, its pocket kind and islands applied, and the cells
// turned into sub-paths (zig-zag rows for cutters, straight rows for the
// laser), in micrometres at the end.
#include "core/ModDiverses.h"
#include "model/ClassMatrix.h"
#include "model/ClassTascheFrsBahn.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ModClass {

class ClassLinie;
class ClassPfad;

class ClassTasche {
public:
    virtual ~ClassTasche() = default;

    using BahnListe = std::vector<std::shared_ptr<ClassTascheFrsBahn>>;
    using PfadListe = std::vector<std::shared_ptr<ClassPfad>>;

    ClassPfad* CPT = nullptr;   // the path of the pocket (it owns the pocket)
    int32_t WkzRad = 0;
    int32_t RasterX = 0;
    int32_t RasterY = 0;
    int32_t ErsteCol = 0;       // raster index of column 0
    int32_t ErsteRow = 0;       // raster index of row 0
    int32_t MaxCol = 0;
    int32_t MaxRow = 0;
    ClassZellen TascheMatrix;   // after Berechnen one empty cell, or what the laser's rows left
    std::vector<int32_t> PosX;  // micrometre x of each column
    std::vector<int32_t> PosY;  // micrometre y of each row
    BahnListe CFrsBahn;         // the sub-paths in milling order
    // The paths whose cells the island search took out or toggled, in the
    // order it found them; empty when the pocket was refused.
    std::vector<std::weak_ptr<ClassPfad>> Inseln;

    // The number of raster cells the pocket of `pfad` takes (its milled area
    // grown by seven steps on every side), 0 when it has no raster. Needs
    // the path's tool path computed.
    static int64_t RasterZellen(const ClassPfad& pfad);

    // The whole pocket of CPT; its islands are sought among the paths of the
    // path's engraving text, or else among all paths of the project.
    virtual void Berechnen();
    // The same with the island candidates given, in their order.
    void Berechnen(const PfadListe& kandidaten);
    // Draws the sub-paths (and with the pocket display setting 2 the moves
    // between them) into the current drawing view.
    virtual void Anzeigen() const;

    // Takes the islands out of the pocket, from the candidates of
    // InselKandidaten. False when the raster of a candidate that had to be
    // built was refused by the computation's budget: without that island
    // the pocket would cut it away, so the pocket is not to be milled.
    bool ErmittleInseln();
    // The same over the given candidates, in their order.
    bool ErmittleInseln(const PfadListe& kandidaten);
    // The paths that may be islands of this pocket: those of the path's
    // engraving text whose milled box lies inside the pocket's, or else all
    // paths of the project.
    PfadListe InselKandidaten() const;
    int32_t SchnittLinieX(const ClassLinie& linie, int32_t y) const;
    // True when a lies between b and c, both included, in either order.
    static bool BeruehrtLinie(int32_t a, int32_t b, int32_t c)
    {
        return (b <= c) ? (b <= a && a <= c) : (c <= a && a <= b);
    }

    // ---- zig-zag rows ----
    void MatrixFrsBahn();
    bool MatrixSucheStartPos(int32_t& col, int32_t& row);
    int32_t MatrixSucheReihenEnde(int32_t col, int32_t row, int32_t richt) const;
    int32_t MatrixAnschluss(int32_t col, int32_t row, int32_t richt, int32_t schritt) const;
    void MatrixReiheEntfernen(int32_t col, int32_t row);

    // ---- clearance of the moves ----
    // Ends a sub-path at every move that would pass into an island or out of
    // the pocket, and goes on with the rest as a sub-path of its own: the
    // raster keeps every position clear of them, not the straight line
    // between two positions. The tool lifts between sub-paths. Needs PosX
    // and PosY and the islands taken out by ErmittleInseln.
    void FrsbahnFreihalten();

    // ---- laser rows ----
    void MatrixLaserBahn();
    int32_t MatrixSucheReihenAnfang(int32_t col, int32_t row, int32_t richt) const;

    // ---- micrometres ----
    void KonvertMatrixpos2mm();

    // ---- optimisation of the sub-paths ----
    void FrsbahnOptimPunkte();
    void FrsbahnOptimVert();
    void FrsbahnOptimParallel();
    void FrsbahnOptimReihenfolge();
    static int32_t AbstandTaschePos(const ModDiverses::PosStruct& p, const ModDiverses::PosStruct& q);

private:
    // Where the start search goes on: every cell before it is known to be
    // cleared, and cells are only ever cleared while the rows are built.
    int64_t mSuchAb = 0;
    // The matrices of the islands ErmittleInseln took out, in the order
    // they were applied: the tool-centre lines they were computed from.
    std::vector<std::shared_ptr<const ClassMatrix>> mInselRaender;
};

}
