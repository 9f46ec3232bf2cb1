#include "model/ClassLinie.h"

#include "app/ModContCls.h"
#include "core/ModMathe.h"
#include "model/ClassBogen.h"
#include "model/ClassMinMax.h"
#include "model/ClassVector.h"
#include "view/ClassZeich.h"

#include <algorithm>
#include <cmath>

namespace ModClass {

using ModMathe::TruncInt;
using ModMathe::Wrap32;

namespace {

int32_t Vorzeichen(int32_t v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

}

void ClassLinie::Anzeigen(const ClassBogen* bogen) const
{
    if (const auto& z = ModContCls::CZ)
        z->Z_LiniePos(A.x, A.y, E.x, E.y);
    if (bogen)
        bogen->Anzeigen();
}

void ClassLinie::ErmittleLaenge()
{
    Laenge = ModMathe::AbstandXY(A.x, A.y, E.x, E.y);
}

void ClassLinie::Parallele(ClassLinie& ziel, int32_t abstand, int32_t seite) const
{
    const double w = double(Winkel) - 1.570796327;
    const double f = double(abstand) * double(seite);
    const auto sc = ModMathe::SinCos(w);
    const int32_t dx = TruncInt(sc.cos * f);
    const int32_t dy = TruncInt(sc.sin * f);
    ziel.A = {Wrap32(int64_t(A.x) + dx), Wrap32(int64_t(A.y) + dy)};
    ziel.E = {Wrap32(int64_t(E.x) + dx), Wrap32(int64_t(E.y) + dy)};
    ziel.Richtung = Richtung;
    ziel.Winkel = Winkel;
    ziel.WinkelEcke = WinkelEcke;
    ziel.Laenge = Laenge;
}

void ClassLinie::Schnittpunkt(ClassLinie& andere)
{
    // Parallel lines give this line's end point, so in both cases this line
    // ends and the other starts at p.
    ModDiverses::PosStruct p;
    ModMathe::SchnittpunktPos(*this, andere, p);
    E = p;
    andere.A = p;
}

void ClassLinie::LinieErstellen(const ClassVector& von, const ClassVector& nach)
{
    A = {von.X, von.Y};
    E = {nach.X, nach.Y};
    Init();
}

void ClassLinie::Abrunden(int32_t x, int32_t y, int32_t rad, float wA, float wE, ClassLinie& naechste,
                          ClassMinMax& box, std::vector<ClassBogen>& boegen)
{
    auto punkt = [&](double w) {
        const auto sc = ModMathe::SinCos(w);
        return ModDiverses::PosStruct{TruncInt(sc.cos * rad + x), TruncInt(sc.sin * rad + y)};
    };
    // A new arc each time: one the line named before stays unused until
    // the list is emptied.
    Bog = uint32_t(boegen.size());
    ClassBogen& b = boegen.emplace_back();
    b.Setzen(x, y, rad, wA, wE);
    // The arc's first and last points are these same points, computed the
    // same way, unless it moved its end angle.
    E = b.Pos.front();
    naechste.A = b.WiEnd == wE ? b.Pos.back() : punkt(wE);
    box.DimErweiternPos(E);
    box.DimErweiternPos(naechste.A);
    if (wA > wE)
        ModMathe::SwapSingle(wA, wE);
    // The box takes in every quadrant point the arc passes.
    for (int32_t k = -3; k <= 4; ++k) {
        const float q = float(k * 1.570796327);
        if (q > wE)
            break;
        if (q > wA) {
            const auto p = punkt(q);
            box.DimErweiternXY(p.x, p.y);
        }
    }
}

void ClassLinie::LinieKuerzen(int32_t laenge, int32_t ende)
{
    // Without a length the line has no direction to keep.
    if (Laenge == 0)
        return;
    const double f = float(double(laenge) / double(Laenge));
    if (ende == 0) {
        A.x = TruncInt(E.x - f * Wrap32(int64_t(E.x) - A.x));
        A.y = TruncInt(E.y - f * Wrap32(int64_t(E.y) - A.y));
    } else {
        E.x = TruncInt(A.x - f * Wrap32(int64_t(A.x) - E.x));
        E.y = TruncInt(A.y - f * Wrap32(int64_t(A.y) - E.y));
    }
    ErmittleLaenge();
}

ModDiverses::PosStruct ClassLinie::Mitte() const
{
    return {TruncInt(Wrap32(int64_t(A.x) + E.x) * 0.5), TruncInt(Wrap32(int64_t(A.y) + E.y) * 0.5)};
}

void ClassLinie::LinToPos3D(ModDiverses::Pos3dStruct& a, ModDiverses::Pos3dStruct& e) const
{
    a.x = A.x;
    a.y = A.y;
    e.x = E.x;
    e.y = E.y;
}

int32_t ClassLinie::ErmittleRichtung() const
{
    const int32_t dx = Wrap32(int64_t(E.x) - A.x);
    const int32_t dy = Wrap32(int64_t(E.y) - A.y);
    return 10 * Vorzeichen(dy) + Vorzeichen(dx) + 11;
}

float ClassLinie::ErmittleWinkel() const
{
    return ModMathe::WinkelOfs(Wrap32(int64_t(E.x) - A.x), Wrap32(int64_t(E.y) - A.y));
}

void ClassLinie::CopyTo(ClassLinie& ziel) const
{
    ziel.A = A;
    ziel.E = E;
    ziel.Richtung = Richtung;
}

void ClassLinie::Init()
{
    Richtung = ErmittleRichtung();
    Winkel = ErmittleWinkel();
    ErmittleLaenge();
}

void ClassLinie::Deb() const
{
    ModDiverses::DebSys(QStringLiteral("AX"), A.x, QStringLiteral("AY"), A.y, QStringLiteral("EX"), E.x,
                        QStringLiteral("EY"), E.y);
}

bool ClassLinie::PosIstAufLinie(const ModDiverses::PosStruct& p) const
{
    return p.x >= std::min(A.x, E.x) && p.x <= std::max(A.x, E.x) && p.y >= std::min(A.y, E.y)
        && p.y <= std::max(A.y, E.y);
}

}
