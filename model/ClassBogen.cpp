#include "model/ClassBogen.h"

#include "app/ModContCls.h"
#include "core/ModMathe.h"
#include "view/ClassZeich.h"

#include <QPoint>
#include <algorithm>
#include <cmath>

namespace ModClass {

void BogenPunkte::Umziehen(size_t n)
{
    auto* neu = new value_type[n];
    for (size_t i = 0; i < mAnzahl; ++i)
        neu[i] = (*this)[i];
    if (mIstFern)
        delete[] Fern();
    WeitRaum weit;
    std::memcpy(weit.Adresse, &neu, sizeof neu);
    weit.Kapazitaet = uint32_t(n);
    mRaum.Weit = weit; // from here on the room holds where the points are
    mIstFern = 1;
}

// A point that does not fit in place: all of them move elsewhere, or more
// room is made there.
void BogenPunkte::FernAnhaengen(const value_type& p)
{
    if (mAnzahl == Kapazitaet() || !mIstFern)
        Umziehen(std::max<size_t>(2 * Kapazitaet(), 8));
    Fern()[mAnzahl] = p;
    mAnzahl = mAnzahl + 1;
}

void ClassBogen::Anzeigen() const
{
    const auto& z = ModContCls::CZ;
    if (!z || Pos.empty())
        return;
    thread_local std::vector<QPoint> punkte;
    punkte.clear();
    punkte.reserve(Pos.size());
    for (const auto& q : Pos)
        punkte.emplace_back(z->mm2PixX(q.x), z->mm2PixY(q.y));
    ClassZeich::GraphLinienzug(punkte.data(), punkte.size());
}

void ClassBogen::Berechnen()
{
    Pos.clear();
    if (double(WiEnd) > double(WiAnf) + ModMathe::Pi)
        WiEnd = float(double(WiEnd) - ModMathe::Pi2);
    else if (double(WiEnd) < double(WiAnf) - ModMathe::Pi)
        WiEnd = float(double(WiEnd) + ModMathe::Pi2);
    if (WiEnd == WiAnf)
        WiEnd = float(double(WiAnf) + ModMathe::Pi2);

    const float zehnGrad = 0.17453292f;
    const double spanne = double(WiEnd) - double(WiAnf);
    const int32_t n = std::max(ModMathe::TruncInt(std::fabs(spanne) / double(zehnGrad)), 1);
    const float s = float(spanne / double(n));

    auto punkt = [this](float w) {
        const auto sc = ModMathe::SinCos(double(w));
        return ModDiverses::PosStruct{ModMathe::TruncInt(sc.cos * Rad + X), ModMathe::TruncInt(sc.sin * Rad + Y)};
    };
    Pos.reserve(size_t(n) + 1);
    Pos.push_back(punkt(WiAnf));
    for (int32_t i = 1; i < n; ++i)
        Pos.push_back(punkt(float(double(i) * double(s) + double(WiAnf))));
    Pos.push_back(punkt(WiEnd));
}

void ClassBogen::Setzen(int32_t x, int32_t y, int32_t rad, float wiAnf, float wiEnd)
{
    X = x;
    Y = y;
    Rad = rad;
    WiAnf = wiAnf;
    WiEnd = wiEnd;
    Berechnen();
}

void ClassBogen::CopyTo(ClassBogen& d, int32_t rad) const
{
    d.X = X;
    d.Y = Y;
    d.WiAnf = WiAnf;
    d.WiEnd = WiEnd;
    d.Rad = rad;
    d.Berechnen();
}

}

namespace ModContCls {

std::shared_ptr<ModClass::ClassBogen> Bogen(int32_t x, int32_t y, int32_t rad, float wiAnf, float wiEnd)
{
    auto b = std::make_shared<ModClass::ClassBogen>();
    b->Setzen(x, y, rad, wiAnf, wiEnd);
    return b;
}

}
