#include "pages/milling/FrsFortschritt.h"

#include <algorithm>
#include <cstddef>

void FrsFortschritt::Beginnen()
{
    mOffen.clear();
    mGewaehlt = {};
    mStand = {};
}

void FrsFortschritt::Zug(const Punkt& von, const Punkt& nach)
{
    mOffen.push_back({von, nach, mGewaehlt});
    if (mOffen.size() > MaxOffen) {
        Setzen(mOffen.front().Wahl);
        mOffen.pop_front();
    }
}

bool FrsFortschritt::Auf(const OffenerZug& z, const Punkt& p)
{
    double weg2 = 0, proj = 0, abstand2 = 0;
    std::array<double, 3> d{}, v{};
    for (size_t a = 0; a < 3; ++a) {
        d[a] = double(z.Nach[a]) - double(z.Von[a]);
        v[a] = double(p[a]) - double(z.Von[a]);
        weg2 += d[a] * d[a];
        proj += d[a] * v[a];
        abstand2 += v[a] * v[a];
    }
    const double tol = Toleranz;
    // Still at the start: the board may as well stand at the end of the
    // move before.
    if (abstand2 <= tol * tol)
        return false;
    const double t = weg2 > 0 ? std::clamp(proj / weg2, 0.0, 1.0) : 0.0;
    double quer2 = 0;
    for (size_t a = 0; a < 3; ++a) {
        const double q = v[a] - t * d[a];
        quer2 += q * q;
    }
    return quer2 <= tol * tol;
}

void FrsFortschritt::Position(const Punkt& p)
{
    // The earliest move the position lies on: a later one that passes the
    // same place never puts the display ahead of the board.
    for (size_t i = 0; i < mOffen.size(); ++i) {
        if (!Auf(mOffen[i], p))
            continue;
        mOffen.erase(mOffen.begin(), mOffen.begin() + std::ptrdiff_t(i));
        Setzen(mOffen.front().Wahl);
        return;
    }
}

void FrsFortschritt::AllesFertig()
{
    if (mOffen.empty())
        return;
    const Stand letzt = mOffen.back().Wahl;
    mOffen.clear();
    Setzen(letzt);
}

void FrsFortschritt::Setzen(const Stand& s)
{
    if (s == mStand)
        return;
    const Stand alt = mStand;
    mStand = s;
    if (Weiter)
        Weiter(alt, s);
}
