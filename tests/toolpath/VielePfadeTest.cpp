// The tool paths and machine positions of many paths at once, as a project's
// are computed, give exactly what computing the paths one after another
// gives: every line, arc, circle, box, relief mark and position, the change
// flag and each tool's deepest path.
#include "BahnHilfe.h"

#include "core/ModParallel.h"
#include "model/ClassGruppe.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

using namespace BahnTest;
using ModClass::ClassPfad;

namespace {

using Liste = std::vector<std::shared_ptr<ClassPfad>>;

// A path of every kind the computation knows, chosen by n: closed outside
// with allowance, rounding and bridges; a star inside with corner reliefs;
// an open zigzag on the contour with flush ends; a point; two equal vertices
// (which become a point); an open line for the laser. Contours differ in
// size, turn and number of vertices.
std::shared_ptr<ClassPfad> PfadNr(int n)
{
    const int art = n % 6;
    const double cx = (n % 40) * 20000.0, cy = (n / 40) * 20000.0;
    const double drehung = std::fmod(n * 0.6180339887, 1.0) * 6.283185307;
    const int ecken = 12 + (n * 7) % 40;
    std::vector<PfadTest::Punkt> punkte;
    auto p = std::make_shared<ClassPfad>();
    switch (art) {
    case 0:
    case 1:
        for (int i = 0; i < ecken; ++i) {
            const double w = 6.283185307 * i / ecken + drehung;
            const double r = art == 0 ? 6000.0 + (i % 3) * 300.0 : (i % 2 ? 3500.0 : 7000.0);
            punkte.push_back({int32_t(cx + r * std::cos(w)), int32_t(cy + r * std::sin(w)), i % 9 == 4 ? 1 : 0});
        }
        punkte.push_back(punkte.front());
        punkte.back().perfor = 0;
        p->SetWkzNr(art == 0 ? 1 : 2);
        p->WkzFrsPos = art == 0 ? 1 : -1;
        if (art == 0) {
            p->SetWkzSchlichtXY(300);
            p->SetWkzGanzSchlichtXY(n % 4 == 0 ? 1 : 0);
        }
        break;
    case 2:
        for (int i = 0; i < ecken; ++i)
            punkte.push_back({int32_t(cx + i * 400), int32_t(cy + (i % 2) * (900 + n % 500))});
        p->SetWkzNr(3);
        p->SetWkzBuendig(1);
        break;
    case 3:
        punkte.push_back({int32_t(cx), int32_t(cy)});
        p->SetWkzNr(1);
        break;
    case 4:
        punkte.push_back({int32_t(cx), int32_t(cy)});
        punkte.push_back({int32_t(cx), int32_t(cy)});
        p->SetWkzNr(1);
        break;
    default:
        for (int i = 0; i < 6; ++i)
            punkte.push_back({int32_t(cx + i * 1500), int32_t(cy + (i * i) * 100)});
        p->SetWkzNr(4);
        p->WkzFrsPos = 1;
        break;
    }
    PfadTest::EckenAnhaengen(*p, punkte);
    p->PfadNr = n;
    p->SetWkzTiefe(1000 + (n % 7) * 700);
    return p;
}

Liste Pfade(int anzahl)
{
    Liste l;
    for (int n = 0; n < anzahl; ++n)
        l.push_back(PfadNr(n));
    return l;
}

std::vector<ClassPfad*> Roh(const Liste& l)
{
    std::vector<ClassPfad*> r;
    for (const auto& p : l)
        r.push_back(p.get());
    return r;
}

// Everything the two computations produce for a path, as one row of numbers.
std::vector<int64_t> Abbild(const ClassPfad& p)
{
    std::vector<int64_t> a;
    auto f = [&a](float w) { a.push_back(std::bit_cast<int32_t>(w)); };
    auto bogen = [&](const ModClass::ClassBogen& b) {
        a.insert(a.end(), {b.X, b.Y, b.Rad});
        f(b.WiAnf);
        f(b.WiEnd);
        for (const auto& q : b.Pos)
            a.insert(a.end(), {q.x, q.y});
    };
    auto linien = [&](const ClassPfad::LinListe& l) {
        a.push_back(int64_t(l.size()));
        for (const auto& x : l) {
            a.insert(a.end(), {x.A.x, x.A.y, x.E.x, x.E.y, x.Richtung, x.Laenge, x.EckTyp});
            f(x.Winkel);
            if (const auto* b = l.Bogen(x))
                bogen(*b);
        }
    };
    auto box = [&](const ModClass::ClassMinMax& b) { a.insert(a.end(), {b.Links, b.Rechts, b.Unten, b.Oben}); };
    a.insert(a.end(), {p.PfadTyp, p.LastLin, p.FrsRichtung, p.WkzRueckzug, int64_t(p.CVec.size())});
    for (const auto& v : p.CVec) {
        a.insert(a.end(), {v->X, v->Y});
        if (v->InnenEckePos)
            a.insert(a.end(), {1, v->InnenEckePos->X, v->InnenEckePos->Y});
    }
    ClassPfad::LinListe ferne;
    p.FerneKante(ferne);
    ClassPfad::KonturSchnitt schnitt;
    p.KonturSchnittErmitteln(schnitt);
    for (const ClassPfad::LinListe* l : {&p.CFB1, &p.CFB2, &std::as_const(schnitt.Links), &std::as_const(schnitt.Rechts), &std::as_const(ferne), &p.ClsKontLinie, &p.ClsKontLinieZus()})
        linien(*l);
    for (const auto* boegen : {&p.ClsKontBogen, &std::as_const(schnitt.Rundungen)})
        for (const auto& b : *boegen)
            bogen(b);
    for (const auto* k : {&p.ClsKontKreis, &p.ClsKontKreisZus()})
        for (const auto& c : *k)
            a.insert(a.end(), {c->X, c->Y, c->Rad});
    for (const auto& c : schnitt.Enden)
        a.insert(a.end(), {c.X, c.Y, c.Rad});
    box(*p.CDimKontur);
    box(*p.CDimFrsPfad);
    box(*p.CDimFrsBahn);
    for (const auto* code : {&p.ClsFrsBahnTasche, &p.ClsFrsBahnSchrupp, &p.ClsFrsBahnSchlicht}) {
        a.push_back(int64_t((*code)->FrsDat.size()));
        for (const auto& q : (*code)->FrsDat)
            a.insert(a.end(), {q.x, q.y, q.z, q.code});
    }
    return a;
}

}

class VielePfade : public BahnFixture {
protected:
    void SetUp() override
    {
        BahnFixture::SetUp();
        ModContCls::CPrj->PerforBreite = 1;
        ModContCls::CPrj->PerforTiefe = 600;
        auto& a = Wkz(1);
        a.SetWkzTyp(1);
        a.Radius = 1500;
        a.VorgAbstechen = 800;
        a.VorgEckeAbrunden = 1000;
        auto& b = Wkz(2);
        b.SetWkzTyp(1);
        b.Radius = 800;
        b.VorgAbstechen = 1200;
        b.VorgEckeInnen = 1;
        auto& c = Wkz(3);
        c.SetWkzTyp(1);
        c.Radius = 500;
        c.VorgAbstechen = 900;
        auto& d = Wkz(4);
        d.SetWkzTyp(6);
        d.Radius = 100;
    }

    // Each tool's deepest path, reset first as the milling page does.
    static std::vector<int32_t> TiefsteJeWkz()
    {
        std::vector<int32_t> t;
        for (int nr = 1; nr <= 4; ++nr)
            t.push_back(Wkz(nr).MaxPrjFrsTiefe);
        return t;
    }
    static void TiefsteZuruecksetzen()
    {
        for (int nr = 1; nr <= 4; ++nr)
            Wkz(nr).MaxPrjFrsTiefe = 0;
    }
};

TEST_F(VielePfade, AllAtOnceGiveExactlyWhatOneAfterAnotherGives)
{
    // Enough vertices that the work is shared out where the processor has
    // more than one core.
    constexpr int Anzahl = 600;

    const Liste einzeln = Pfade(Anzahl);
    TiefsteZuruecksetzen();
    for (const auto& p : einzeln)
        p->BerechneFrsBahn();
    const bool geaendertEinzeln = ModDiverses::PrjGeandert;
    for (const auto& p : einzeln)
        p->UI_DrvFrsBahnBerechnen();
    const auto tiefsteEinzeln = TiefsteJeWkz();

    ModDiverses::PrjGeandert = false;
    const Liste alle = Pfade(Anzahl);
    TiefsteZuruecksetzen();
    const auto roh = Roh(alle);
    ClassPfad::BerechneFrsBahnen(roh);
    EXPECT_EQ(ModDiverses::PrjGeandert, geaendertEinzeln);
    ClassPfad::UI_DrvFrsBahnenBerechnen(roh);

    // The two vertices that were one point became a point path.
    EXPECT_TRUE(geaendertEinzeln);
    EXPECT_EQ(alle[4]->PfadTyp, 2);
    EXPECT_EQ(alle[4]->CVec.size(), 1u);
    EXPECT_EQ(TiefsteJeWkz(), tiefsteEinzeln);
    EXPECT_EQ(tiefsteEinzeln[0], 1000 + 6 * 700);
    size_t positionen = 0;
    for (int n = 0; n < Anzahl; ++n) {
        const auto a = Abbild(*einzeln[size_t(n)]);
        EXPECT_TRUE(a == Abbild(*alle[size_t(n)])) << "path " << n;
        positionen += alle[size_t(n)]->ClsFrsBahnSchlicht->FrsDat.size();
    }
    EXPECT_GT(positionen, size_t(Anzahl) * 20);

    // Once more over the lists just computed: every list starts from empty.
    ClassPfad::BerechneFrsBahnen(roh);
    ClassPfad::UI_DrvFrsBahnenBerechnen(roh);
    for (int n = 0; n < Anzahl; ++n)
        EXPECT_TRUE(Abbild(*einzeln[size_t(n)]) == Abbild(*alle[size_t(n)])) << "again, path " << n;
}

TEST_F(VielePfade, APathListedTwiceIsComputedSafely)
{
    const Liste einzeln = Pfade(300);
    for (const auto& p : einzeln) {
        p->BerechneFrsBahn();
        p->UI_DrvFrsBahnBerechnen();
    }
    const Liste alle = Pfade(300);
    auto roh = Roh(alle);
    roh.push_back(roh[17]);
    ClassPfad::BerechneFrsBahnen(roh);
    ClassPfad::UI_DrvFrsBahnenBerechnen(roh);
    for (size_t n = 0; n < alle.size(); ++n)
        EXPECT_TRUE(Abbild(*einzeln[n]) == Abbild(*alle[n])) << "path " << n;
}

TEST_F(VielePfade, AProjectComputesItsOrdinaryGroupsPathsAndLeavesTheNecksAlone)
{
    auto& prj = *ModContCls::CPrj;
    const Liste vorlage = Pfade(400);
    for (const auto& p : vorlage)
        p->BerechneFrsBahn();
    // Two ordinary groups, one of them listed twice, and a guitar neck's.
    auto gruppe = [&](int32_t nr, int32_t spez) {
        auto g = prj.AddGruppe();
        g->GrpNr = nr;
        g->IstSpezFkt = spez;
    };
    gruppe(1, 0);
    gruppe(2, 0);
    gruppe(2, 0);
    gruppe(3, 3);
    for (int n = 0; n < 400; ++n) {
        auto p = PfadNr(n);
        p->GrpNr = n < 380 ? 1 + n % 2 : 3;
        prj.ClsPfad.push_back(p);
    }
    prj.BerechneFraesBahnen(true);
    for (int n = 0; n < 380; ++n)
        EXPECT_TRUE(Abbild(*vorlage[size_t(n)]) == Abbild(*prj.ClsPfad[prj.ClsPfad.size() - 400 + size_t(n)]))
            << "path " << n;
    for (size_t n = prj.ClsPfad.size() - 20; n < prj.ClsPfad.size(); ++n) {
        EXPECT_TRUE(prj.ClsPfad[n]->CFB1.empty()) << n;
        EXPECT_TRUE(prj.ClsPfad[n]->ClsKontKreis.empty()) << n;
    }
    // The ordinary groups' boxes take in their paths' tool paths.
    int32_t links = std::numeric_limits<int32_t>::max(), oben = std::numeric_limits<int32_t>::min();
    for (int n = 0; n < 380; n += 2) {
        links = std::min(links, vorlage[size_t(n)]->CDimFrsBahn->Links);
        oben = std::max(oben, vorlage[size_t(n)]->CDimFrsBahn->Oben);
    }
    const auto& g1 = *prj.ClsGrp[prj.ClsGrp.size() - 4];
    EXPECT_EQ(g1.CDimFrsBahn->Links, links);
    EXPECT_EQ(g1.CDimFrsBahn->Oben, oben);
}
