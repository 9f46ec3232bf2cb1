#pragma once
// The projects made to cost the most within the readers' limits, in
// tests/readers/grenzen, for the tests and the benchmark; the milling menu's
// computation and the count of positions are the fuzz targets' own
// (FuzzZiele::FraesenMenuRechnen, FuzzZiele::Positionen).
#include "fuzz/FuzzZiele.h"

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace LeserTest {

// depth2e9-allpaths: paths two metres deep in passes of one micrometre;
// pocket-r50-800x800mm: a pocket of 800 x 800 mm with the finest cutter the
// tool page takes (0.05 mm radius), its raster beyond the limit;
// pockets-10x-475x475mm-r50: ten pockets each just within a pocket's raster;
// filled-20-r50-h280000: twenty filled texts each just within it;
// text5000-d100-s0.1 and text49000-d100-s0.1: a text of 5,000 and one of
// 49,000 characters whose graver is preset to 100 mm in 0.1 mm passes.
inline constexpr const char* ReproDateien[] = {"depth2e9-allpaths",   "pocket-r50-800x800mm",
                                               "pockets-10x-475x475mm-r50", "filled-20-r50-h280000",
                                               "text5000-d100-s0.1",  "text49000-d100-s0.1"};

// The vertices of a closed path, the first not repeated at the end.
using Punkte = std::vector<std::pair<int64_t, int64_t>>;

// A project of tool 1, a cutter of 1.5 mm radius, on 300 x 200 mm, with
// `anzahl` closed paths, path i through the points `pfad(i)`, each `tiefe`
// deep in passes of `abstechen`: the projects of many points times many
// passes, which the benchmark writes at run time as they are too large to
// keep, and the smaller ones of the tests.
inline QByteArray ProjektMit(int anzahl, const std::function<Punkte(int)>& pfad, int tiefe, int abstechen)
{
    QByteArray z = "Kavel_Projekt:---\nPrjDat_Anf:---\nPGX:300000\nPGY:200000\nPrjDat_End:---\n"
                   "Wkz_Anf_1:---\nW1_Typ:1\nW1_Rad:1500\nW1_VXY:20000\nW1_VTi:2000\nW1_VAb:0\nWkz_End_1:---\n"
                   "G_Anz:0\nP_Anz:"
                   + QByteArray::number(anzahl - 1) + '\n';
    for (int n = 0; n < anzahl; ++n) {
        Punkte pts = pfad(n);
        pts.push_back(pts.front());
        const QByteArray p = 'P' + QByteArray::number(n);
        z += "Pfad_Anf_" + QByteArray::number(n) + ":---\n" + p + "_GNr:0\n" + p + "_WNr:1\n" + p + "_Typ:1\n" + p
             + "_WTi:" + QByteArray::number(tiefe) + '\n' + p + "_WAb:" + QByteArray::number(abstechen) + '\n' + p
             + "_VAn:" + QByteArray::number(qsizetype(pts.size()) - 1) + '\n';
        for (size_t i = 0; i < pts.size(); ++i)
            z += p + 'V' + QByteArray::number(qsizetype(i)) + ':' + QByteArray::number(pts[i].first) + ','
                 + QByteArray::number(pts[i].second) + ",0\n";
        z += "Pfad_End_" + QByteArray::number(n) + ":---\n";
    }
    return z + "END----:---\n";
}

// Rectangle i of a grid of `proZeile` a row, `dx` and `dy` apart, `breite`
// by `hoehe`, from (5 mm, 5 mm).
inline Punkte Rechteck(int i, int proZeile, int64_t dx, int64_t dy, int64_t breite, int64_t hoehe)
{
    const int64_t x = 5000 + (i % proZeile) * dx;
    const int64_t y = 5000 + (i / proZeile) * dy;
    return {{x, y}, {x + breite, y}, {x + breite, y + hoehe}, {x, y + hoehe}};
}

}
