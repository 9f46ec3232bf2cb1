// A redraw of a large job is tens of thousands of line lists, each a few
// hundred segments a pixel or two long. Drawn one after another on one core
// they take most of a redraw's time. Collected instead, they are drawn in
// two steps shared out over the cores: first the rows each collected element
// can reach are found (from the range of its points), then the picture is
// cut into bands of rows and each band draws, in the order they were drawn,
// the elements that reach it, setting only the pixels of its own rows. Each
// line is stepped exactly as on the whole picture, and within each band the
// later drawing still covers the earlier, so the picture is pixel for pixel
// the one drawing them one by one gives.
#include "view/ClassZeich_Stapel.h"

#include "core/ModParallel.h"

#include <QPainter>
#include <algorithm>
#include <optional>

namespace ModClass {

namespace {

struct Auftrag {
    enum class Art : uint8_t { Liste, Boegen, Vektoren, Zug, Stempel };
    Art art;
    uint32_t farbe;
    uint32_t sicht;       // index into Zustand::sichten
    const void* daten;    // the list, arcs, vertices or stamp
    int32_t a = 0, b = 0; // Zug: first point and count in zugPunkte; Stempel: x, y
};

// The rows a command's pixels can reach (none when yMin > yMax).
struct Zeilen {
    int32_t yMin = INT32_MAX, yMax = INT32_MIN;
};

struct Zustand {
    int tiefe = 0;
    const QPainter* maler = nullptr;
    std::optional<PixelLinien> ziel;
    std::vector<Auftrag> auftraege;
    std::vector<PixSicht> sichten;
    std::vector<QPoint> zugPunkte;
    std::vector<Zeilen> zeilen;
};

Zustand& Z()
{
    static Zustand z;
    return z;
}

// Fewer commands than this are drawn on the calling thread, whole: a
// Sammlung interrupted by other drawing after every path draws small pieces.
constexpr size_t ProStueck = 64;

// The range of the y coordinates (micrometres) of a command's points.
struct YBereich {
    int32_t min = INT32_MAX, max = INT32_MIN;
    void operator()(int32_t y)
    {
        min = std::min(min, y);
        max = std::max(max, y);
    }
    void Bogen(const ClassBogen& b)
    {
        if (const auto* p = b.Pos.FernDaten()) {
            for (size_t i = 0; i < b.Pos.size(); ++i)
                (*this)(p[i].y);
            return;
        }
        for (const auto& q : b.Pos)
            (*this)(q.y);
    }
};

// The rows the command's pixels can reach: those of its points (the view's
// transform keeps their order, turned over), and as many more as a line
// clipped at an edge can reach beyond them.
Zeilen ZeilenVon(const Zustand& s, const Auftrag& a)
{
    Zeilen z;
    if (a.art == Auftrag::Art::Stempel || a.art == Auftrag::Art::Zug) {
        const bool zug = a.art == Auftrag::Art::Zug;
        const auto* stempel = static_cast<const std::vector<QPoint>*>(a.daten);
        const QPoint* p = zug ? s.zugPunkte.data() + a.a : stempel->data();
        const size_t n = zug ? size_t(a.b) : stempel->size();
        const int32_t dy = zug ? 0 : a.b;
        for (size_t i = 0; i < n; ++i) {
            z.yMin = std::min(z.yMin, p[i].y() + dy);
            z.yMax = std::max(z.yMax, p[i].y() + dy);
        }
    } else {
        YBereich y;
        switch (a.art) {
        case Auftrag::Art::Liste: {
            const auto& linien = *static_cast<const LinienListe*>(a.daten);
            for (const auto& l : linien) {
                y(l.A.y);
                y(l.E.y);
            }
            for (const auto& b : linien.Boegen)
                y.Bogen(b);
            break;
        }
        case Auftrag::Art::Boegen:
            for (const auto& b : *static_cast<const std::vector<ClassBogen>*>(a.daten))
                y.Bogen(b);
            break;
        case Auftrag::Art::Vektoren:
            for (const auto& v : *static_cast<const std::vector<std::shared_ptr<ClassVector>>*>(a.daten))
                y(v->Y);
            break;
        default:
            break;
        }
        if (y.min > y.max)
            return z;
        PixUmrechner pix(s.sichten[a.sicht]);
        z.yMin = pix(0, y.max).y();
        z.yMax = pix(0, y.min).y();
    }
    if (z.yMin <= z.yMax) {
        z.yMin = z.yMin > INT32_MIN + 2 ? z.yMin - 2 : INT32_MIN;
        z.yMax = z.yMax < INT32_MAX - 2 ? z.yMax + 2 : INT32_MAX;
    }
    return z;
}

// Draws the polylines into one band of rows, leaving out the segments whose
// ends both lie well beyond it: a segment sets pixels only in the rows
// between its ends, and one more either side where an end is clipped. A
// point's column is only worked out for a segment that is drawn.
class BandZiel {
public:
    BandZiel(PixelLinien& p, const PixSicht& sicht, int von, int bis)
        : mP(p), mPix(sicht), mVon(von - 2), mBis(bis + 1)
    {
    }
    void Anfang(int32_t x, int32_t y)
    {
        // A line mostly starts where the last one or its arc ended: its
        // pixel is known.
        if (mHatPunkt && x == mX && y == mY)
            return;
        mX = x;
        mY = y;
        mPy = mPix.Y(y);
        mHatPx = false;
        mHatPunkt = true;
    }
    void Weiter(int32_t x, int32_t y)
    {
        if (x == mX && y == mY) {
            if (mPy >= mVon && mPy <= mBis)
                mP.Linie(Punkt(), Punkt());
            return;
        }
        const int32_t py = y == mY ? mPy : mPix.Y(y);
        if (std::max(py, mPy) >= mVon && std::min(py, mPy) <= mBis) {
            const QPoint a = Punkt();
            mPx = x == mX ? mPx : mPix.X(x);
            mPy = py;
            mP.Linie(a, QPoint(mPx, py));
            mHatPx = true;
        } else {
            mPy = py;
            mHatPx = false;
        }
        mX = x;
        mY = y;
    }

private:
    QPoint Punkt()
    {
        if (!mHatPx) {
            mPx = mPix.X(mX);
            mHatPx = true;
        }
        return QPoint(mPx, mPy);
    }

    PixelLinien& mP;
    PixUmrechner mPix;
    int mVon, mBis;
    int32_t mX = 0, mY = 0, mPx = 0, mPy = 0;
    bool mHatPx = false;
    bool mHatPunkt = false;
};

// Pixel polylines as they were given, into one band of rows.
struct BandZugZiel {
    PixelLinien& p;
    int von, bis;
    QPoint letzter;
    void Anfang(const QPoint& a) { letzter = a; }
    void Weiter(const QPoint& e)
    {
        if (std::max(letzter.y(), e.y()) >= von - 2 && std::min(letzter.y(), e.y()) <= bis + 1)
            p.Linie(letzter, e);
        letzter = e;
    }
};

// The command's pixels within the rows von to bis - 1 that p is limited to.
void InBand(const Zustand& s, const Auftrag& a, PixelLinien& p, int von, int bis)
{
    p.SetzeFarbe(a.farbe);
    switch (a.art) {
    case Auftrag::Art::Stempel:
        for (const QPoint& q : *static_cast<const std::vector<QPoint>*>(a.daten))
            p.Punkt(a.a + q.x(), a.b + q.y());
        return;
    case Auftrag::Art::Zug: {
        BandZugZiel ziel{p, von, bis, {}};
        const QPoint* q = s.zugPunkte.data() + a.a;
        ziel.Anfang(q[0]);
        for (int32_t i = 1; i < a.b; ++i)
            ziel.Weiter(q[i]);
        return;
    }
    default:
        break;
    }
    BandZiel ziel(p, s.sichten[a.sicht], von, bis);
    switch (a.art) {
    case Auftrag::Art::Liste:
        ListeAblaufen(*static_cast<const LinienListe*>(a.daten), ziel);
        break;
    case Auftrag::Art::Boegen:
        BoegenAblaufen(*static_cast<const std::vector<ClassBogen>*>(a.daten), ziel);
        break;
    case Auftrag::Art::Vektoren:
        VektorenAblaufen(*static_cast<const std::vector<std::shared_ptr<ClassVector>>*>(a.daten), ziel);
        break;
    default:
        break;
    }
}

void Leeren(Zustand& s)
{
    s.auftraege.clear();
    s.sichten.clear();
    s.zugPunkte.clear();
    s.ziel.reset();
    s.maler = nullptr;
}

void Zeichnen()
{
    Zustand& s = Z();
    if (s.auftraege.empty() || !s.ziel) {
        Leeren(s);
        return;
    }
    struct Aufraeumen {
        Zustand& s;
        ~Aufraeumen() { Leeren(s); }
    } aufraeumen{s};

    const size_t n = s.auftraege.size();
    const int hoehe = s.ziel->Hoehe();
    if (n <= ProStueck || ModParallel::Faeden() < 2) {
        PixelLinien p = *s.ziel;
        for (const auto& a : s.auftraege)
            InBand(s, a, p, 0, hoehe);
        return;
    }
    // First the rows of every command, then the bands, each drawing the
    // commands that reach it in their order.
    s.zeilen.resize(n);
    ModParallel::FuerAlle(n, ProStueck, [&s](size_t i) { s.zeilen[i] = ZeilenVon(s, s.auftraege[i]); });
    const int baender = std::min(hoehe, int(ModParallel::Faeden()));
    ModParallel::FuerAlle(size_t(baender), 1, [&s, n, hoehe, baender](size_t b) {
        const int von = int(int64_t(hoehe) * int64_t(b) / baender);
        const int bis = int(int64_t(hoehe) * int64_t(b + 1) / baender);
        PixelLinien p = *s.ziel;
        p.NurZeilen(von, bis);
        for (size_t i = 0; i < n; ++i)
            if (s.zeilen[i].yMax >= von && s.zeilen[i].yMin < bis)
                InBand(s, s.auftraege[i], p, von, bis);
    });
}

// The target of a command drawn on g, when it can be collected.
bool Bereit(const QPainter& g, uint32_t& farbe)
{
    Zustand& s = Z();
    if (s.tiefe == 0 || ClassZeich::LinienzugVoll)
        return false;
    const auto direkt = PixelLinien::FuerMaler(g);
    if (!direkt)
        return false;
    // Another painter or picture: what was collected for the old one first.
    if (s.ziel && (s.maler != &g || !s.ziel->GleichesBild(*direkt)))
        ClassZeich::Nachholen();
    if (!s.ziel) {
        s.ziel = direkt;
        s.maler = &g;
    }
    farbe = direkt->Farbe();
    return true;
}

uint32_t Sicht(const ClassZeich& z)
{
    Zustand& s = Z();
    const PixSicht v = PixSicht::Von(z);
    if (s.sichten.empty() || !(s.sichten.back() == v))
        s.sichten.push_back(v);
    return uint32_t(s.sichten.size() - 1);
}

bool Sammeln(const QPainter& g, const ClassZeich& z, Auftrag::Art art, const void* daten)
{
    uint32_t farbe = 0;
    if (!Bereit(g, farbe))
        return false;
    Z().auftraege.push_back({art, farbe, Sicht(z), daten});
    return true;
}

}

namespace Stapel {

bool Liste(const QPainter& g, const ClassZeich& z, const LinienListe& linien)
{
    return Sammeln(g, z, Auftrag::Art::Liste, &linien);
}

bool Boegen(const QPainter& g, const ClassZeich& z, const std::vector<ClassBogen>& boegen)
{
    return Sammeln(g, z, Auftrag::Art::Boegen, &boegen);
}

bool Vektoren(const QPainter& g, const ClassZeich& z, const std::vector<std::shared_ptr<ClassVector>>& vec)
{
    return Sammeln(g, z, Auftrag::Art::Vektoren, &vec);
}

bool Zug(const QPainter& g, const QPoint* p, size_t n)
{
    Zustand& s = Z();
    if (n > size_t(INT32_MAX))
        return false;
    // The points are kept with 32-bit indices.
    if (s.zugPunkte.size() + n > size_t(INT32_MAX))
        ClassZeich::Nachholen();
    uint32_t farbe = 0;
    if (!Bereit(g, farbe))
        return false;
    s.auftraege.push_back({Auftrag::Art::Zug, farbe, 0, nullptr, int32_t(s.zugPunkte.size()), int32_t(n)});
    s.zugPunkte.insert(s.zugPunkte.end(), p, p + n);
    return true;
}

bool Stempel(const QPainter& g, int32_t x, int32_t y, const std::vector<QPoint>& punkte)
{
    uint32_t farbe = 0;
    if (!Bereit(g, farbe))
        return false;
    Z().auftraege.push_back({Auftrag::Art::Stempel, farbe, 0, &punkte, x, y});
    return true;
}

}

ClassZeich::Sammlung::Sammlung()
{
    ++Z().tiefe;
}

ClassZeich::Sammlung::~Sammlung()
{
    if (--Z().tiefe == 0)
        Nachholen();
}

void ClassZeich::Nachholen()
{
    Zustand& s = Z();
    if (s.auftraege.empty())
        return;
    // Out of memory for the polylines: the picture lacks them, the program
    // goes on.
    try {
        Zeichnen();
    } catch (...) {
        Leeren(s);
    }
}

}
