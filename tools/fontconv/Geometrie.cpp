#include "Geometrie.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

QRectF Umriss(const QList<Strich>& striche)
{
    double x0 = std::numeric_limits<double>::max(), y0 = x0;
    double x1 = -x0, y1 = -x0;
    bool leer = true;
    for (const Strich& s : striche)
        for (const QPointF& p : s) {
            x0 = std::min(x0, p.x());
            y0 = std::min(y0, p.y());
            x1 = std::max(x1, p.x());
            y1 = std::max(y1, p.y());
            leer = false;
        }
    if (leer)
        return QRectF();
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

static double AbstandZurStrecke(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double l2 = dx * dx + dy * dy;
    if (l2 == 0)
        return std::hypot(p.x() - a.x(), p.y() - a.y());
    double t = ((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / l2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x() - (a.x() + t * dx), p.y() - (a.y() + t * dy));
}

Strich Vereinfachen(const Strich& s, double toleranz)
{
    const qsizetype n = s.size();
    if (n <= 2)
        return s;
    std::vector<char> behalten(size_t(n), 0);
    behalten.front() = behalten.back() = 1;
    std::vector<std::pair<qsizetype, qsizetype>> stapel{{0, n - 1}};
    while (!stapel.empty()) {
        auto [a, b] = stapel.back();
        stapel.pop_back();
        double weitester = -1;
        qsizetype w = -1;
        for (qsizetype i = a + 1; i < b; ++i) {
            const double d = AbstandZurStrecke(s[i], s[a], s[b]);
            if (d > weitester) {
                weitester = d;
                w = i;
            }
        }
        if (w >= 0 && weitester > toleranz) {
            behalten[size_t(w)] = 1;
            stapel.emplace_back(a, w);
            stapel.emplace_back(w, b);
        }
    }
    Strich r;
    for (qsizetype i = 0; i < n; ++i)
        if (behalten[size_t(i)])
            r.append(s[i]);
    return r;
}

double Flaeche(const Strich& s)
{
    double a = 0;
    for (qsizetype i = 0; i + 1 < s.size(); ++i)
        a += s[i].x() * s[i + 1].y() - s[i + 1].x() * s[i].y();
    return a / 2;
}

double Flaeche(const QList<QPoint>& s)
{
    int64_t a = 0;
    for (qsizetype i = 0; i + 1 < s.size(); ++i)
        a += int64_t(s[i].x()) * s[i + 1].y() - int64_t(s[i + 1].x()) * s[i].y();
    return double(a) / 2;
}

static QPointF Normale(const QPointF& a, const QPointF& b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double l = std::hypot(dx, dy);
    if (l == 0)
        return QPointF(0, 0);
    return QPointF(-dy / l, dx / l);
}

Strich Parallel(const Strich& s, double abstand)
{
    const qsizetype n = s.size();
    Strich r;
    if (n < 2)
        return s;
    const bool geschlossen = n > 2 && s.first() == s.last();
    for (qsizetype i = 0; i < n; ++i) {
        QPointF vor, nach;
        if (i > 0)
            vor = Normale(s[i - 1], s[i]);
        else if (geschlossen)
            vor = Normale(s[n - 2], s[0]);
        if (i + 1 < n)
            nach = Normale(s[i], s[i + 1]);
        else if (geschlossen)
            nach = Normale(s[0], s[1]);
        QPointF m = vor + nach;
        if (i == 0 && !geschlossen)
            m = nach;
        if (i + 1 == n && !geschlossen)
            m = vor;
        const double l = std::hypot(m.x(), m.y());
        if (l == 0) {
            r.append(s[i]);
            continue;
        }
        m /= l;
        // Mitre: the corner point keeps the distance to both edges.
        const QPointF bezug = (i > 0 || geschlossen) ? vor : nach;
        const double cosHalb = std::max(0.5, m.x() * bezug.x() + m.y() * bezug.y());
        r.append(s[i] + m * (abstand / cosHalb));
    }
    return r;
}

QList<QPoint> Gerundet(const Strich& s)
{
    QList<QPoint> r;
    for (const QPointF& p : s) {
        const QPoint q(int(std::lround(p.x())), int(std::lround(p.y())));
        if (r.isEmpty() || r.last() != q)
            r.append(q);
    }
    return r;
}

static double Abstand2(const QPoint& a, const QPoint& b)
{
    const double dx = double(a.x()) - b.x(), dy = double(a.y()) - b.y();
    return dx * dx + dy * dy;
}

void StricheBegrenzen(QList<QList<QPoint>>& striche, int maximal)
{
    while (striche.size() > maximal) {
        // Find the closest pair of ends; ties keep the earliest strokes.
        double best = std::numeric_limits<double>::max();
        qsizetype bi = 0, bj = 1;
        bool drehI = false, drehJ = false;
        for (qsizetype i = 0; i < striche.size(); ++i)
            for (qsizetype j = i + 1; j < striche.size(); ++j)
                for (int v = 0; v < 4; ++v) {
                    const bool di = v & 1, dj = v & 2;
                    const QPoint ende = di ? striche[i].first() : striche[i].last();
                    const QPoint anfang = dj ? striche[j].last() : striche[j].first();
                    const double d = Abstand2(ende, anfang);
                    if (d < best) {
                        best = d;
                        bi = i;
                        bj = j;
                        drehI = di;
                        drehJ = dj;
                    }
                }
        QList<QPoint> a = striche[bi];
        QList<QPoint> b = striche[bj];
        if (drehI)
            std::reverse(a.begin(), a.end());
        if (drehJ)
            std::reverse(b.begin(), b.end());
        for (const QPoint& p : b)
            if (a.last() != p)
                a.append(p);
        striche[bi] = a;
        striche.removeAt(bj);
    }
}
