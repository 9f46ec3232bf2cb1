// The whole import of awkward drawings, settings included, pinned down to
// every value it leaves in the project: each path's vertices with their
// flags, its kind, direction, tool and boxes, its contour lines bit for bit,
// the tool paths the pipeline computes, and the project's size and group.
// The reader and the pipeline are written for speed (vertices made in
// blocks, each line table built once); the values are those the
// straightforward reading gave, recorded here as a count and a checksum per
// drawing.
#include "ImportFixture.h"

#include "model/ClassGruppe.h"
#include "model/ClassLinie.h"
#include "model/ClassMinMax.h"
#include "model/ClassPrj.h"

#include <bit>
#include <functional>

namespace ImportTest {

namespace {

using ImportSaat::Dxf;
using ModClass::ClassPfad;

// FNV-1a over 64-bit values.
class Pruefsumme {
public:
    void operator()(int64_t v)
    {
        for (int i = 0; i < 8; ++i) {
            mH ^= uint64_t(v >> (8 * i)) & 0xff;
            mH *= 0x100000001b3ull;
        }
    }
    void operator()(float v) { (*this)(int64_t(std::bit_cast<uint32_t>(v))); }
    void Box(const ModClass::ClassMinMax& b)
    {
        for (const int32_t v : {b.Links, b.Rechts, b.Unten, b.Oben})
            (*this)(int64_t(v));
    }
    void Linien(const ModClass::LinienListe& l)
    {
        (*this)(int64_t(l.size()));
        for (const auto& z : l) {
            for (const int32_t v : {z.A.x, z.A.y, z.E.x, z.E.y, z.Laenge})
                (*this)(int64_t(v));
            (*this)(z.Winkel);
            (*this)(z.WinkelEcke);
            (*this)(int64_t(z.Richtung) * 1000 + z.EckTyp);
            (*this)(int64_t(z.Bog));
        }
        (*this)(int64_t(l.Boegen.size()));
    }
    uint64_t Wert() const { return mH; }

private:
    uint64_t mH = 0xcbf29ce484222325ull;
};

// Paths, vertices and contour lines counted, and the checksum of all values.
QString AbdruckVon(const ModImport::LeseErgebnis& erg)
{
    const auto& prj = *ModContCls::CPrj;
    Pruefsumme s;
    int64_t vec = 0, lin = 0;
    s(int64_t(erg.Status));
    s(int64_t(qHash(erg.HinweisDe)));
    for (const auto& p : prj.ClsPfad) {
        for (const int32_t v : {p->PfadTyp, p->FrsRichtung, p->WkzNr(), p->ImpFarbNr, p->WkzFrsPos,
                                p->FrsPos_InnenAussen, p->PfadNr, p->GrpNr, p->LastLin, p->IstSpezFkt})
            s(int64_t(v));
        s(int64_t(p->CVec.size()));
        for (const auto& v : p->CVec)
            for (const int32_t w : {v->X, v->Y, v->AuflSperre, v->Perfor})
                s(int64_t(w));
        s.Box(*p->CDimKontur);
        s.Box(*p->CDimFrsPfad);
        s.Box(*p->CDimFrsBahn);
        ModClass::ClassPfad::KonturSchnitt schnitt;
        p->KonturSchnittErmitteln(schnitt);
        for (const ModClass::LinienListe* l : {&p->CLin, &p->CFB1, &p->CFB2, &schnitt.Links, &schnitt.Rechts, &p->ClsKontLinie})
            s.Linien(*l);
        // A list the path once kept and never filled, taken as empty so that
        // the recorded sums stand.
        s.Linien({});
        s(int64_t(p->ClsKontKreis.size() + schnitt.Enden.size()));
        s(int64_t(p->ClsKontBogen.size() + schnitt.Rundungen.size()));
        vec += int64_t(p->CVec.size());
        lin += int64_t(p->CLin.size());
    }
    for (const int32_t v : {prj.GroesseX(), prj.GroesseY(), prj.PerforBreite, prj.ImportFormat})
        s(int64_t(v));
    s.Box(*prj.CDimKontur);
    s(int64_t(!prj.ClsPfad.empty() && ModContCls::CAktPfad == prj.ClsPfad.front()));
    for (const auto& g : prj.ClsGrp) {
        s(int64_t(g->GrpPos.x));
        s(int64_t(g->GrpPos.y));
        s.Box(*g->CDimKontur);
    }
    return QStringLiteral("%1 paths, %2 vertices, %3 lines, %4")
        .arg(prj.ClsPfad.size())
        .arg(vec)
        .arg(lin)
        .arg(s.Wert(), 16, 16, QLatin1Char('0'));
}

struct Fall {
    const char* name;
    // The import settings: start corner, direction, thinning, margin, catch radius.
    int32_t spo, vri, ial, mra, fra;
    std::function<void(Dxf&)> zeichnen;
    const char* abdruck;
};

void Formen(Dxf& d)
{
    d.Linie(0, 0, 8, 0, 1).Linie(8, 5, 0, 5, 1).Linie(8, 0, 8, 5, 1).Linie(0, 5, 0, 0.05, 1);
    d.Linie(20, 0, 27, 0, 2).Bogen(27, 1, 1, 270, 90, 2).Linie(27, 2, 20, 2, 2).Bogen(20, 1, 1, 90, 270, 2);
    d.Kreis(40, 40, 0.4, 3).Kreis(-40, 10, 25, 3).Kreis(60, -30, 200, 5);
    d.Bogen(10, 10, 3, 350, 10, 4).Bogen(10, 20, 3, 45, 45, 4).Bogen(12, 14, 0.002, 0, 360, 4);
    d.Punkt(5, 5, 2).Punkt(5, 5, 2);
    d.Linie(30, 30, 35, 30, 6).Linie(35, 30, 30, 30, 6);
}

void Polylinien(Dxf& d)
{
    d.Polylinie(1, {{0, 0, -1}, {10, 0, -1}, {10, 10, -1}, {0, 10, -1}}, 1);
    d.Polylinie(0, {{20, 0, -1}, {25, 5, -1}, {20, 10, -1}, {15, 5, -1}, {20, 0.001, -1}}, 2);
    d.Polylinie(5, {{40, 0, 16}, {41, 3, 8}, {44, 0, 16}, {47, 5, 16}, {50, 0, 1}}, 3);
    d.G(0, QStringLiteral("LWPOLYLINE")).G(8, QStringLiteral("0")).G(62, QStringLiteral("4")).G(70, QStringLiteral("1"));
    d.G(10, 60.0).G(20, 0.0).G(42, 0.41421356).G(10, 66.0).G(20, 0.0).G(42, -1.0).G(10, 66.0).G(20, 6.0);
    d.G(42, 0.0001).G(10, 60.0).G(20, 6.0);
    d.G(0, QStringLiteral("LWPOLYLINE")).G(8, QStringLiteral("0")).G(62, QStringLiteral("4")).G(230, -1.0);
    d.G(10, 70.0).G(20, 0.0).G(42, 2.5).G(10, 75.0).G(20, 2.0);
    d.Spline({{80, 0}, {85, 10}, {95, 10}, {100, 0}, {110, -5}}, 5);
    d.Spline({{120, 0}, {120, 0}}, 5);
}

void Gespiegelt(Dxf& d)
{
    d.G(0, QStringLiteral("ARC")).G(62, QStringLiteral("1")).G(10, 5.0).G(20, 5.0).G(40, 4.0);
    d.G(50, 30.0).G(51, 300.0).G(230, -1.0);
    d.G(0, QStringLiteral("CIRCLE")).G(62, QStringLiteral("1")).G(10, 5.0).G(20, 5.0).G(40, 1.0).G(230, -1.0);
    d.G(0, QStringLiteral("POLYLINE")).G(62, QStringLiteral("2")).G(70, QStringLiteral("1")).G(230, -1.0);
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {4.0, 3.0}})
        d.G(0, QStringLiteral("VERTEX")).G(10, x).G(20, y).G(42, 0.3);
    d.G(0, QStringLiteral("SEQEND"));
}

// Lines that join while they are read, in all four ways, and pieces the
// pipeline joins, reverses and closes afterwards.
void Verbinden(Dxf& d)
{
    d.Linie(0, 0, 10, 0, 1).Linie(10, 0, 10, 10, 1).Linie(0, 0, 0, 10, 1).Linie(5, 10, 0, 10, 1);
    d.Linie(10, 10.05, 5, 10, 1);
    d.Bogen(50, 0, 5, 0, 180, 2).Linie(45, 0, 50, -5, 2).Linie(55, 0, 50, -5.02, 2);
    d.Linie(100, 0, 110, 0, 3).Linie(110, 0.01, 110, 10, 3).Linie(110, 10, 100, 10.01, 3).Linie(100, 10, 100.01, 0.01, 3);
    d.Linie(200, 0, 210, 0, 3).Linie(200, 0, 210, 0, 4).Punkt(200, 0, 3);
}

void Weit(Dxf& d)
{
    d.Linie(-2000000, -2000000, -1999990, -2000000, 1).Linie(2000000, 2000000, 2000000, 2000010, 1);
    d.Kreis(0, 0, 1, 2);
}

void Viele(Dxf& d)
{
    for (int i = 0; i < 40; ++i) {
        const double x = (i % 8) * 15.0, y = (i / 8) * 15.0;
        switch (i % 5) {
        case 0: d.Kreis(x, y, 0.5 + i * 0.3, i % 3); break;
        case 1: d.Bogen(x, y, 2 + i * 0.1, i * 17.0, i * 53.0, i % 3); break;
        case 2: d.Linie(x, y, x + 5, y + i * 0.1, 1).Linie(x + 5, y + i * 0.1, x, y + 4, 1).Linie(x, y + 4, x, y, 1); break;
        case 3: d.Polylinie(i % 2, {{x, y, -1}, {x + 3, y, -1}, {x + 3, y + 2, -1}, {x + 1, y + 3, -1}}, i % 4); break;
        default: d.Spline({{x, y}, {x + 2, y + 4}, {x + 4, y - 1}, {x + 6, y + 3}}, 2); break;
        }
    }
}

void Leer(Dxf&) {}

class Abdruck : public ImportFixture {};

TEST_F(Abdruck, AwkwardDrawingsImportToTheValuesTheyAlwaysGave)
{
    // Every start corner (8: the centre), both directions, thinning, margin
    // and catch radius; the same drawings in different settings.
    const Fall faelle[] = {
        {"shapes, corner 0", 0, 0, 0, 0, 100, Formen,
         "10 paths, 1613 vertices, 1603 lines, 05bd8bae10c36e3b"},
        {"shapes, corner 3, direction 1", 3, 1, 50, 5000, 100, Formen,
         "10 paths, 1613 vertices, 1603 lines, 299f1b87bcec8dbf"},
        {"shapes, centre, radius 10", 8, 0, 200, 2000, 10, Formen,
         "10 paths, 1613 vertices, 1603 lines, 4513ecb06be27750"},
        {"polylines, corner 1", 1, 0, 50, 5000, 100, Polylinien,
         "7 paths, 123 vertices, 116 lines, ac6a1193e3b17f58"},
        {"polylines, corner 6, direction 1", 6, 1, 0, 0, 200, Polylinien,
         "7 paths, 246 vertices, 239 lines, 1dbfbe17e1e24264"},
        {"mirrored, corner 4", 4, 0, 50, 5000, 100, Gespiegelt,
         "3 paths, 114 vertices, 111 lines, b4a88ac9649a252c"},
        {"mirrored, corner 7, direction 1", 7, 1, 0, 100, 100, Gespiegelt,
         "3 paths, 114 vertices, 111 lines, 6deda667231c6dd2"},
        {"joining, corner 2", 2, 0, 50, 5000, 100, Verbinden,
         "5 paths, 49 vertices, 44 lines, d47541a4a638b293"},
        {"joining, corner 5, radius 200", 5, 1, 10, 0, 200, Verbinden,
         "5 paths, 49 vertices, 44 lines, ca4145aa3f3a071c"},
        // 4000 m across, beyond the largest project: refused before its
        // lines are built.
        {"far apart: too large for a project", 0, 0, 50, 5000, 100, Weit,
         "3 paths, 43 vertices, 0 lines, 719f6206b3215aea"},
        // Six of its arcs run more than a turn; each turns once.
        {"forty pieces, corner 0", 0, 0, 50, 5000, 100, Viele,
         "40 paths, 848 vertices, 808 lines, f98980b419fb17d9"},
        {"forty pieces, corner 4, direction 1", 4, 1, 1, 300, 50, Viele,
         "40 paths, 1392 vertices, 1352 lines, 4d3832ea3484cd7e"},
        // Refused; the pipeline leaves its project as it was made.
        {"empty", 0, 0, 50, 5000, 100, Leer,
         "0 paths, 0 vertices, 0 lines, e19e537328af24d2"},
    };
    for (const auto& f : faelle) {
        FuzzZiele::intern::ImportAnfang();
        auto& cfg = ModContCls::Cfg;
        cfg.SPo = f.spo;
        cfg.VRi = f.vri;
        cfg.IAl = f.ial;
        cfg.MRa = f.mra;
        cfg.FRa = f.fra;
        Dxf d;
        d.Abschnitt("ENTITIES");
        f.zeichnen(d);
        d.Ende().Eof();
        const auto erg = ModImport::DxfLesen(d.Bytes());
        EXPECT_EQ(AbdruckVon(erg).toStdString(), f.abdruck) << f.name;
    }
}

}

}
