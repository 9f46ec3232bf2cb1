#include "FontBau.h"

#include "Geometrie.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>

double UmrissSchrumpf(double stift)
{
    return (FontHoehe - FontUnterLaenge - stift) / double(FontHoehe - FontUnterLaenge);
}

QList<int> Zeichensatz()
{
    QList<int> codes;
    for (int c = 32; c <= 126; ++c)
        codes.append(c);
    // ° Ä Ö Ü ß ä ö ü
    codes << 176 << 196 << 214 << 220 << 223 << 228 << 246 << 252;
    return codes;
}

namespace {

QList<Strich> Verschoben(const QList<Strich>& striche, const QPointF& d)
{
    QList<Strich> r;
    for (const Strich& s : striche) {
        Strich t;
        for (const QPointF& p : s)
            t.append(p + d);
        r.append(t);
    }
    return r;
}

// Slants a stroke drawn upright: points above the baseline move right.
Strich Geneigt(const Strich& s, double neigung)
{
    Strich r;
    for (const QPointF& p : s)
        r.append(QPointF(p.x() + neigung * (9.0 - p.y()), p.y()));
    return r;
}

// The strokes of the i's dot, centred on (0, 0), and the height of its centre.
// The dot is everything that lies wholly above the top of the i's stem.
QList<Strich> IPunkt(const std::map<int, HGlyph>& glyphen, double& mitteY)
{
    QList<Strich> punkt;
    auto it = glyphen.find('i');
    if (it != glyphen.end()) {
        double stammOben = 0, hoechste = -1;
        for (const Strich& s : it->second.striche) {
            const QRectF r = Umriss({s});
            if (r.height() > hoechste) {
                hoechste = r.height();
                stammOben = r.top();
            }
        }
        for (const Strich& s : it->second.striche)
            if (Umriss({s}).bottom() < stammOben)
                punkt.append(s);
    }
    if (punkt.isEmpty()) {
        // A face without a dotted i: a small diamond at the usual height.
        punkt.append(Strich{{0, -13}, {-1, -12}, {0, -11}, {1, -12}, {0, -13}});
    }
    const QPointF m = Umriss(punkt).center();
    mitteY = m.y();
    return Verschoben(punkt, -m);
}

// The sharp s of an upright sans face in Hershey units: the stem rising from
// the baseline into an arch, the small upper bowl closing at the waist, the
// larger lower bowl running back to the baseline.
const Strich& SzVorlage()
{
    static const Strich s{{-5, 9},      {-5, -6},     {-4.5, -8.8}, {-3.2, -10.9}, {-1.2, -12},
                          {1.2, -12},   {3, -11.3},   {4.2, -10},   {4.6, -8.3},   {4.1, -6.5},
                          {2.7, -5},    {0.2, -4},    {2.8, -3.6},  {4.8, -2.5},   {6.1, -0.7},
                          {6.6, 1.6},   {6.5, 4.4},   {5.6, 6.8},   {3.9, 8.5},    {1.8, 9.1},
                          {-0.2, 9},    {-1.8, 8.4}};
    return s;
}

Strich Kreis(const QPointF& m, double r, int teile)
{
    Strich s;
    for (int k = 0; k < teile; ++k) {
        const double w = 2 * M_PI * k / teile;
        s.append(QPointF(m.x() + r * std::sin(w), m.y() - r * std::cos(w)));
    }
    s.append(s.first());
    return s;
}

} // namespace

void HersheyErgaenzen(std::map<int, HGlyph>& glyphen, const Schnitt& schnitt)
{
    double iPunktY = 0;
    const QList<Strich> punkt = IPunkt(glyphen, iPunktY);
    const QRectF punktBox = Umriss(punkt);
    double seiteMin = schnitt.punktSeite;
    double luft = schnitt.punktLuft;
    if (schnitt.umrissStift > 0) {
        // The pen in Hershey units; the skeletons must lie a pen width plus
        // the clear gap apart.
        const double stift = schnitt.umrissStift / (HersheyMassstab * UmrissSchrumpf(schnitt.umrissStift));
        luft = std::max(luft, 1.35 * stift);
        seiteMin = std::max(seiteMin, punktBox.width() / 2 + 0.675 * stift);
    }

    struct Umlaut {
        int code;
        int basis;
        bool gross;
    };
    const Umlaut umlaute[] = {{196, 'A', true},  {214, 'O', true},  {220, 'U', true},
                              {228, 'a', false}, {246, 'o', false}, {252, 'u', false}};
    for (const Umlaut& u : umlaute) {
        auto it = glyphen.find(u.basis);
        if (it == glyphen.end())
            continue;
        const HGlyph& basis = it->second;
        const QRectF box = Umriss(basis.striche);
        // Centre the dots over the top of the letter, which also follows
        // the slant of a slanted face.
        const double grenze = box.top() + 0.35 * box.height();
        double x0 = std::numeric_limits<double>::max(), x1 = -x0;
        for (const Strich& s : basis.striche)
            for (const QPointF& p : s)
                if (p.y() <= grenze) {
                    x0 = std::min(x0, p.x());
                    x1 = std::max(x1, p.x());
                }
        const double xm = x0 <= x1 ? (x0 + x1) / 2 : box.center().x();
        const double halb = std::max(seiteMin, std::min(0.22 * box.width(), 4.0));
        const double ueberBuchstabe = box.top() - luft - punktBox.height() / 2;
        const double ym = u.gross ? ueberBuchstabe : std::min(iPunktY, ueberBuchstabe);
        HGlyph g = basis;
        g.striche += Verschoben(punkt, QPointF(xm - halb, ym));
        g.striche += Verschoben(punkt, QPointF(xm + halb, ym));
        glyphen[u.code] = g;
    }

    HGlyph sz;
    sz.striche.append(SzVorlage());
    if (schnitt.duplex)
        sz.striche.append(Parallel(SzVorlage(), 1.0));
    for (Strich& s : sz.striche)
        s = Geneigt(s, schnitt.neigung);
    glyphen[223] = sz;

    // The Hershey faces draw an upward arrow for the circumflex; a caret
    // is what a text expects there.
    HGlyph dach;
    dach.striche.append(Strich{{-4, -6}, {0, -12}, {4, -6}});
    if (schnitt.duplex)
        dach.striche.append(Parallel(dach.striche.first(), -1.0));
    for (Strich& s : dach.striche)
        s = Geneigt(s, schnitt.neigung);
    glyphen['^'] = dach;

    // The degree sign: a small circle hanging from the capital height.
    HGlyph grad;
    grad.striche.append(Kreis(QPointF(0, -9), 3.0, 16));
    if (schnitt.duplex)
        grad.striche.append(Kreis(QPointF(0, -9), 2.0, 12));
    for (Strich& s : grad.striche)
        s = Geneigt(s, schnitt.neigung);
    glyphen[176] = grad;
}

std::map<int, FGlyph> InFontEinheiten(const std::map<int, HGlyph>& glyphen)
{
    std::map<int, FGlyph> r;
    for (int code : Zeichensatz()) {
        auto it = glyphen.find(code);
        if (it == glyphen.end())
            continue;
        FGlyph f;
        const QRectF box = Umriss(it->second.striche);
        if (it->second.striche.isEmpty()) {
            f.breite = BlankBreite;
        } else {
            for (const Strich& s : it->second.striche) {
                Strich t;
                for (const QPointF& p : s)
                    t.append(QPointF((p.x() - box.left()) * HersheyMassstab,
                                     FontUnterLaenge + (9.0 - p.y()) * HersheyMassstab));
                f.striche.append(t);
            }
            f.breite = box.width() * HersheyMassstab;
        }
        r[code] = f;
    }
    return r;
}

KvfFont StrichFont(const QString& name, const std::map<int, FGlyph>& glyphen, double toleranz)
{
    KvfFont font;
    font.name = name;
    for (const auto& [code, f] : glyphen) {
        KvfGlyph k;
        k.breite = int32_t(std::lround(f.breite));
        for (const Strich& s : f.striche) {
            const QList<QPoint> p = Gerundet(toleranz > 0 ? Vereinfachen(s, toleranz) : s);
            if (!p.isEmpty())
                k.striche.append(p);
        }
        StricheBegrenzen(k.striche, MaxStriche);
        font.glyphen[code] = k;
    }
    return font;
}

namespace {

struct Kontur {
    Strich punkte;       // closed, in font units
    double flaeche = 0;  // absolute area
    int tiefe = 0;       // number of contours around it: even = outer, odd = hole
    int eltern = -1;     // the contour a hole lies in
    QList<QPoint> rund;  // reduced and rounded
    bool weg = false;
};

bool VorLinks(const QList<QPoint>& a, const QList<QPoint>& b)
{
    auto minPunkt = [](const QList<QPoint>& s) {
        QPoint m = s.first();
        for (const QPoint& p : s)
            if (p.x() < m.x() || (p.x() == m.x() && p.y() < m.y()))
                m = p;
        return m;
    };
    const QPoint pa = minPunkt(a), pb = minPunkt(b);
    return pa.x() != pb.x() ? pa.x() < pb.x() : pa.y() < pb.y();
}

// Contour reduction tolerance in font units.
constexpr double UmrissToleranz = 2.0;

KvfGlyph UmrissGlyph(const FGlyph& g, double stift)
{
    KvfGlyph k;
    if (g.striche.isEmpty()) {
        k.breite = int32_t(std::lround(g.breite));
        return k;
    }
    QPainterPath pfad;
    for (const Strich& s : g.striche) {
        pfad.moveTo(s.first());
        for (qsizetype i = 1; i < s.size(); ++i)
            pfad.lineTo(s[i]);
        if (s.size() > 2 && s.first() == s.last())
            pfad.closeSubpath();
    }
    QPainterPathStroker stift_;
    stift_.setWidth(stift);
    stift_.setCapStyle(Qt::RoundCap);
    stift_.setJoinStyle(Qt::RoundJoin);
    const QPainterPath tinte = stift_.createStroke(pfad).simplified();

    QList<Kontur> konturen;
    for (const QPolygonF& poly : tinte.toSubpathPolygons()) {
        Kontur c;
        for (const QPointF& p : poly)
            if (c.punkte.isEmpty() || c.punkte.last() != p)
                c.punkte.append(p);
        if (c.punkte.size() > 1 && c.punkte.first() != c.punkte.last())
            c.punkte.append(c.punkte.first());
        if (c.punkte.size() < 4)
            continue;
        c.flaeche = std::abs(Flaeche(c.punkte));
        if (c.flaeche < 1.0)
            continue;
        konturen.append(c);
    }
    // Nesting: the union's contours do not cross, so one point tells inside.
    // The probe sits a hair off a vertex, so that it never shares its height
    // with a vertex of the other contour (a ray through a vertex miscounts).
    auto sonde = [](const Kontur& c) { return c.punkte.first() + QPointF(0.000137, 0.000291); };
    for (qsizetype i = 0; i < konturen.size(); ++i)
        for (qsizetype j = 0; j < konturen.size(); ++j)
            if (i != j && QPolygonF(konturen[j].punkte).containsPoint(sonde(konturen[i]), Qt::OddEvenFill))
                ++konturen[i].tiefe;
    for (qsizetype i = 0; i < konturen.size(); ++i) {
        if (konturen[i].tiefe % 2 == 0)
            continue;
        double kleinste = std::numeric_limits<double>::max();
        for (qsizetype j = 0; j < konturen.size(); ++j)
            if (konturen[j].tiefe == konturen[i].tiefe - 1 && konturen[j].flaeche < kleinste
                && QPolygonF(konturen[j].punkte).containsPoint(sonde(konturen[i]), Qt::OddEvenFill)) {
                kleinste = konturen[j].flaeche;
                konturen[i].eltern = int(j);
            }
    }
    // Reduce, round, orient: outer contours counter-clockwise, holes clockwise.
    for (Kontur& c : konturen) {
        c.rund = Gerundet(Vereinfachen(c.punkte, UmrissToleranz));
        if (c.rund.size() > 1 && c.rund.first() != c.rund.last())
            c.rund.append(c.rund.first());
        const double a = Flaeche(c.rund);
        if (c.rund.size() < 4 || a == 0) {
            c.weg = true;
            continue;
        }
        const bool aussen = c.tiefe % 2 == 0;
        if ((a > 0) != aussen)
            std::reverse(c.rund.begin(), c.rund.end());
        // From here on the written contour counts.
        c.flaeche = std::abs(a);
    }
    // A hole whose outer contour vanished goes with it.
    for (Kontur& c : konturen)
        if (c.eltern >= 0 && konturen[c.eltern].weg)
            c.weg = true;

    // Main contour: the largest outer one; it is written last.
    int haupt = -1;
    for (qsizetype i = 0; i < konturen.size(); ++i)
        if (!konturen[i].weg && konturen[i].tiefe % 2 == 0
            && (haupt < 0 || konturen[i].flaeche > konturen[haupt].flaeche))
            haupt = int(i);
    if (haupt < 0) {
        k.breite = int32_t(std::lround(g.breite));
        return k;
    }
    // Too many contours: the smallest holes go first.
    auto anzahl = [&] { return std::count_if(konturen.begin(), konturen.end(), [](const Kontur& c) { return !c.weg; }); };
    while (anzahl() > MaxStriche) {
        int kleinstes = -1;
        for (int pass = 0; pass < 2 && kleinstes < 0; ++pass)
            for (qsizetype i = 0; i < konturen.size(); ++i) {
                const Kontur& c = konturen[i];
                if (c.weg || int(i) == haupt || (pass == 0 && c.tiefe % 2 == 0))
                    continue;
                if (kleinstes < 0 || c.flaeche < konturen[kleinstes].flaeche)
                    kleinstes = int(i);
            }
        konturen[kleinstes].weg = true;
        for (Kontur& c : konturen)
            if (c.eltern == kleinstes)
                c.weg = true;
    }

    auto holeGruppe = [&](int aussen) {
        QList<QList<QPoint>> loecher;
        for (const Kontur& c : konturen)
            if (!c.weg && c.eltern == aussen)
                loecher.append(c.rund);
        std::sort(loecher.begin(), loecher.end(), VorLinks);
        loecher.append(konturen[aussen].rund);
        return loecher;
    };
    QList<int> andere;
    for (qsizetype i = 0; i < konturen.size(); ++i)
        if (!konturen[i].weg && konturen[i].tiefe % 2 == 0 && int(i) != haupt)
            andere.append(int(i));
    std::sort(andere.begin(), andere.end(),
              [&](int a, int b) { return VorLinks(konturen[a].rund, konturen[b].rund); });
    for (int a : andere)
        k.striche += holeGruppe(a);
    k.striche += holeGruppe(haupt);

    // The ink starts at x = 0; the advance is its width.
    int x0 = std::numeric_limits<int>::max(), x1 = std::numeric_limits<int>::min();
    for (const auto& s : k.striche)
        for (const QPoint& p : s) {
            x0 = std::min(x0, p.x());
            x1 = std::max(x1, p.x());
        }
    for (auto& s : k.striche)
        for (QPoint& p : s)
            p.rx() -= x0;
    k.breite = x1 - x0;
    return k;
}

} // namespace

KvfFont OutlineFont(const QString& name, const std::map<int, FGlyph>& glyphen, double stift)
{
    KvfFont font;
    font.name = name;
    font.outline = 1;
    // The strokes shrink toward the baseline by the pen's width, so that the
    // outlines of the capitals, like the strokes of a stroke font, run from
    // the baseline to the nominal height.
    const double r = stift / 2;
    const double k = UmrissSchrumpf(stift);
    for (const auto& [code, f] : glyphen) {
        FGlyph g;
        g.breite = f.breite * k;
        for (const Strich& s : f.striche) {
            Strich t;
            for (const QPointF& p : s)
                t.append(QPointF(p.x() * k, FontUnterLaenge + r + (p.y() - FontUnterLaenge) * k));
            g.striche.append(t);
        }
        font.glyphen[code] = UmrissGlyph(g, stift);
    }
    return font;
}
