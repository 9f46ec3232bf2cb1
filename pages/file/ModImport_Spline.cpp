// B-spline and NURBS evaluation for the DXF reader: basis functions by the
// Cox-de Boor recursion, interpolation of fit points by a banded solve, and
// flattening by halving each knot span until its chords keep to the curve.
#include "pages/file/ModImport_Spline.h"

#include <algorithm>
#include <cmath>

namespace ModImport::intern {

namespace {

constexpr int32_t MaxGrad = 25;

// The span k with knots[k] <= u < knots[k + 1] inside [knots[p], knots[n + 1]],
// the last non-empty one at the domain's end.
size_t Spanne(const std::vector<double>& knoten, int32_t p, size_t n, double u)
{
    if (u >= knoten[n + 1]) {
        size_t k = n;
        while (k > size_t(p) && knoten[k] >= knoten[k + 1])
            --k;
        return k;
    }
    const auto it = std::upper_bound(knoten.begin() + p, knoten.begin() + std::ptrdiff_t(n) + 2, u);
    return size_t(it - knoten.begin()) - 1;
}

// The p + 1 basis functions that are not zero at u in span k.
void Basis(const std::vector<double>& knoten, int32_t p, size_t k, double u, double* nb)
{
    double links[MaxGrad + 1], rechts[MaxGrad + 1];
    nb[0] = 1.0;
    for (int32_t j = 1; j <= p; ++j) {
        links[j] = u - knoten[k + 1 - size_t(j)];
        rechts[j] = knoten[k + size_t(j)] - u;
        double rest = 0.0;
        for (int32_t r = 0; r < j; ++r) {
            const double nenner = rechts[r + 1] + links[j - r];
            const double t = nenner != 0.0 ? nb[r] / nenner : 0.0;
            nb[r] = rest + rechts[r + 1] * t;
            rest = links[j - r] * t;
        }
        nb[j] = rest;
    }
}

struct Kurve {
    int32_t p;
    std::vector<double> knoten;
    std::vector<double> gewichte;
    std::vector<Punkt2> kontrolle;

    size_t n() const { return kontrolle.size() - 1; }
    Punkt2 Wert(double u) const
    {
        double nb[MaxGrad + 1];
        const size_t k = Spanne(knoten, p, n(), u);
        Basis(knoten, p, k, u, nb);
        double x = 0, y = 0, w = 0;
        for (int32_t j = 0; j <= p; ++j) {
            const size_t i = k - size_t(p) + size_t(j);
            const double g = gewichte.empty() ? 1.0 : gewichte[i];
            x += nb[j] * g * kontrolle[i].first;
            y += nb[j] * g * kontrolle[i].second;
            w += nb[j] * g;
        }
        if (w == 0.0)
            return kontrolle[k];
        return {x / w, y / w};
    }
};

std::vector<double> Geklemmt(int32_t p, size_t anzahl)
{
    // p + 1 equal knots at each end, the inner ones evenly spaced.
    std::vector<double> k;
    const size_t innen = anzahl - size_t(p) - 1;
    for (int32_t i = 0; i <= p; ++i)
        k.push_back(0.0);
    for (size_t i = 1; i <= innen; ++i)
        k.push_back(double(i));
    for (int32_t i = 0; i <= p; ++i)
        k.push_back(double(innen + 1));
    return k;
}

// The control points of the curve of degree p through the fit points, with
// parameters by chord length and knots by averaging them.
bool Interpolieren(const std::vector<Punkt2>& fit, int32_t p, Kurve& c)
{
    const size_t m = fit.size();
    std::vector<double> t(m, 0.0);
    double summe = 0.0;
    for (size_t i = 1; i < m; ++i) {
        summe += std::hypot(fit[i].first - fit[i - 1].first, fit[i].second - fit[i - 1].second);
        t[i] = summe;
    }
    if (!(summe > 0.0))
        return false;
    for (auto& v : t)
        v /= summe;
    t.back() = 1.0;
    std::vector<double> knoten(m + size_t(p) + 1, 0.0);
    for (size_t j = 1; j + size_t(p) < m; ++j) {
        double s = 0.0;
        for (size_t i = j; i < j + size_t(p); ++i)
            s += t[i];
        knoten[j + size_t(p)] = s / double(p);
    }
    for (size_t j = m; j < knoten.size(); ++j)
        knoten[j] = 1.0;
    // The collocation matrix is banded (p below and above the diagonal) and
    // totally positive, so elimination needs no pivoting.
    const size_t breite = 2 * size_t(p) + 1;
    std::vector<double> band(m * breite, 0.0);
    auto a = [&](size_t i, size_t j) -> double& { return band[i * breite + (j + size_t(p) - i)]; };
    double nb[MaxGrad + 1];
    for (size_t i = 0; i < m; ++i) {
        const size_t k = Spanne(knoten, p, m - 1, t[i]);
        Basis(knoten, p, k, t[i], nb);
        for (int32_t j = 0; j <= p; ++j) {
            const size_t spalte = k - size_t(p) + size_t(j);
            if (spalte + size_t(p) < i || spalte > i + size_t(p))
                return false;
            a(i, spalte) = nb[j];
        }
    }
    std::vector<Punkt2> rhs = fit;
    for (size_t j = 0; j < m; ++j) {
        const double d = a(j, j);
        if (std::abs(d) < 1e-12)
            return false;
        for (size_t i = j + 1; i <= std::min(m - 1, j + size_t(p)); ++i) {
            const double f = a(i, j) / d;
            if (f == 0.0)
                continue;
            for (size_t s = j; s <= std::min(m - 1, j + size_t(p)); ++s)
                a(i, s) -= f * a(j, s);
            rhs[i].first -= f * rhs[j].first;
            rhs[i].second -= f * rhs[j].second;
        }
    }
    c.kontrolle.assign(m, {0.0, 0.0});
    for (size_t j = m; j-- > 0;) {
        double x = rhs[j].first, y = rhs[j].second;
        for (size_t s = j + 1; s <= std::min(m - 1, j + size_t(p)); ++s) {
            x -= a(j, s) * c.kontrolle[s].first;
            y -= a(j, s) * c.kontrolle[s].second;
        }
        c.kontrolle[j] = {x / a(j, j), y / a(j, j)};
    }
    c.knoten = std::move(knoten);
    c.p = p;
    return true;
}

double AbstandZurSehne(const Punkt2& a, const Punkt2& e, const Punkt2& q)
{
    const double dx = e.first - a.first, dy = e.second - a.second;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((q.first - a.first) * dx + (q.second - a.second) * dy) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(a.first + t * dx - q.first, a.second + t * dy - q.second);
}

}

bool SplineFlach(const SplineDaten& s, double toleranz, size_t maxPunkte, std::vector<Punkt2>& aus)
{
    aus.clear();
    if (s.Grad < 1 || s.Grad > MaxGrad)
        return false;
    Kurve c;
    if (!s.Kontrolle.empty()) {
        if (s.Kontrolle.size() < 2)
            return false;
        // A writer that gives fewer control points than the degree needs
        // means the highest degree they carry.
        c.p = std::min<int32_t>(s.Grad, int32_t(s.Kontrolle.size()) - 1);
        c.kontrolle = s.Kontrolle;
        c.knoten = s.Knoten.empty() ? Geklemmt(c.p, c.kontrolle.size()) : s.Knoten;
        if (!s.Gewichte.empty()) {
            if (s.Gewichte.size() != c.kontrolle.size())
                return false;
            for (double w : s.Gewichte)
                if (!(w > 0.0) || !std::isfinite(w))
                    return false;
            c.gewichte = s.Gewichte;
        }
    } else {
        if (s.Fit.size() < 2)
            return false;
        if (!Interpolieren(s.Fit, std::min<int32_t>(s.Grad, int32_t(s.Fit.size()) - 1), c))
            return false;
    }
    const size_t n = c.n();
    if (c.knoten.size() != n + size_t(c.p) + 2)
        return false;
    for (size_t i = 0; i < c.knoten.size(); ++i)
        if (!std::isfinite(c.knoten[i]) || (i > 0 && c.knoten[i] < c.knoten[i - 1]))
            return false;
    const double u0 = c.knoten[size_t(c.p)], u1 = c.knoten[n + 1];
    if (!(u0 < u1))
        return false;

    const double tol = toleranz > 0 ? toleranz : 1.0;
    // Each knot span is a polynomial piece: it starts as a few parts, and a
    // part is halved while its middle or its quarter points lie farther than
    // the tolerance from its chord.
    const int32_t teile = std::max(4, 2 * c.p);
    // The work is bounded whatever the file holds: an evaluation costs the
    // square of the order, and all of them together some 60 steps for each
    // point allowed (60 million for a million points).
    const int64_t schritte = int64_t(std::min<size_t>(maxPunkte, size_t(1) << 40)) * 60;
    int64_t auswertungen = schritte / (int64_t(c.p + 1) * (c.p + 1));
    bool ok = true;
    auto wert = [&](double u) {
        if (--auswertungen < 0)
            ok = false;
        return c.Wert(u);
    };
    Punkt2 vorher = wert(u0);
    aus.push_back(vorher);
    auto teil = [&](auto&& selbst, double ua, const Punkt2& pa, double ue, const Punkt2& pe, int32_t tiefe) -> void {
        if (!ok)
            return;
        const double um = 0.5 * (ua + ue);
        const Punkt2 pm = wert(um);
        const double d = std::max({AbstandZurSehne(pa, pe, pm), AbstandZurSehne(pa, pe, wert(0.5 * (ua + um))),
                                   AbstandZurSehne(pa, pe, wert(0.5 * (um + ue)))});
        if (d > tol && tiefe < 30) {
            selbst(selbst, ua, pa, um, pm, tiefe + 1);
            selbst(selbst, um, pm, ue, pe, tiefe + 1);
            return;
        }
        if (aus.size() >= maxPunkte) {
            ok = false;
            return;
        }
        aus.push_back(pe);
    };
    for (size_t k = size_t(c.p); k <= n && ok; ++k) {
        const double ka = c.knoten[k], ke = c.knoten[k + 1];
        if (!(ke > ka))
            continue;
        for (int32_t i = 1; i <= teile && ok; ++i) {
            const double ua = ka + (ke - ka) * double(i - 1) / teile;
            const double ue = i == teile ? ke : ka + (ke - ka) * double(i) / teile;
            const Punkt2 pe = wert(ue);
            teil(teil, ua, vorher, ue, pe, 0);
            vorher = pe;
        }
    }
    for (const auto& q : aus)
        if (!std::isfinite(q.first) || !std::isfinite(q.second))
            ok = false;
    if (!ok) {
        aus.clear();
        return false;
    }
    // A point on the straight line between its neighbours adds nothing.
    size_t k = 0;
    for (size_t i = 0; i < aus.size(); ++i) {
        if (k >= 1 && i + 1 < aus.size() && AbstandZurSehne(aus[k - 1], aus[i + 1], aus[i]) < 1e-6)
            continue;
        aus[k++] = aus[i];
    }
    aus.resize(k);
    return true;
}

}
