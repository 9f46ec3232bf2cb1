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
#include "core/Regeln.h"

#include <QPainter>
#include <algorithm>
#include <optional>
#include <variant>

namespace ModClass {

namespace {

// What a collected command draws, one record per kind. The lists are not
// copied: they are the model's own, which outlive the redraw (see Sammeln).
struct ListeSatz {
    const LinienListe* linien;
};
struct BoegenSatz {
    const std::vector<ClassBogen>* boegen;
};
struct VektorenSatz {
    const std::vector<std::shared_ptr<ClassVector>>* vec;
};
// Pixel points copied into Zustand::zugPunkte: the first and how many.
struct ZugSatz {
    int32_t erster, anzahl;
};
// A stamp (kept by the view for its size) at pixel (x, y).
struct StempelSatz {
    const std::vector<QPoint>* punkte;
    int32_t x, y;
};

struct Auftrag {
    uint32_t farbe;
    uint32_t sicht; // index into Zustand::sichten
    std::variant<ListeSatz, BoegenSatz, VektorenSatz, ZugSatz, StempelSatz> was;
    size_t groesse = 0; // of the list as collected where the rules are checked
};

// std::visit with one lambda per kind.
template <class... F>
struct Je : F... {
    using F::operator()...;
};
template <class... F>
Je(F...) -> Je<F...>;

// The rows a command's pixels can reach (none when yMin > yMax).
struct Zeilen {
    int32_t yMin = INT32_MAX, yMax = INT32_MIN;
};

struct Zustand {
    int tiefe = 0;
    // The frame of the outermost Sammlung's constructor, on the stack of the
    // thread that redraws: the frames below the one that made the Sammlung,
    // and what lies in them, end before the Sammlung does.
    const void* rahmen = nullptr;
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
    auto pixel = [&z](const QPoint* p, size_t n, int32_t dy) {
        for (size_t i = 0; i < n; ++i) {
            z.yMin = std::min(z.yMin, p[i].y() + dy);
            z.yMax = std::max(z.yMax, p[i].y() + dy);
        }
    };
    YBereich y;
    std::visit(Je{[&](const ZugSatz& k) { pixel(s.zugPunkte.data() + k.erster, size_t(k.anzahl), 0); },
                  [&](const StempelSatz& k) { pixel(k.punkte->data(), k.punkte->size(), k.y); },
                  [&](const ListeSatz& k) {
                      for (const auto& l : *k.linien) {
                          y(l.A.y);
                          y(l.E.y);
                      }
                      for (const auto& b : k.linien->Boegen)
                          y.Bogen(b);
                  },
                  [&](const BoegenSatz& k) {
                      for (const auto& b : *k.boegen)
                          y.Bogen(b);
                  },
                  [&](const VektorenSatz& k) {
                      for (const auto& v : *k.vec)
                          y(v->Y);
                  }},
               a.was);
    if (y.min <= y.max) {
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

// The size of what a command draws from a list, as it was collected.
size_t Groesse(const Auftrag& a)
{
    return std::visit(Je{[](const ListeSatz& k) { return k.linien->size(); },
                         [](const BoegenSatz& k) { return k.boegen->size(); },
                         [](const VektorenSatz& k) { return k.vec->size(); },
                         [](const ZugSatz& k) { return size_t(k.anzahl); },
                         [](const StempelSatz& k) { return k.punkte->size(); }},
                      a.was);
}

// The command's pixels within the rows von to bis - 1 that p is limited to.
void InBand(const Zustand& s, const Auftrag& a, PixelLinien& p, int von, int bis)
{
    KAVEL_REGEL(Groesse(a) == a.groesse, "a list changed between collecting and drawing it");
    p.SetzeFarbe(a.farbe);
    auto ziel = [&]() { return BandZiel(p, s.sichten[a.sicht], von, bis); };
    std::visit(Je{[&](const StempelSatz& k) {
                      for (const QPoint& q : *k.punkte)
                          p.Punkt(k.x + q.x(), k.y + q.y());
                  },
                  [&](const ZugSatz& k) {
                      BandZugZiel z{p, von, bis, {}};
                      const QPoint* q = s.zugPunkte.data() + k.erster;
                      z.Anfang(q[0]);
                      for (int32_t i = 1; i < k.anzahl; ++i)
                          z.Weiter(q[i]);
                  },
                  [&](const ListeSatz& k) {
                      BandZiel z = ziel();
                      ListeAblaufen(*k.linien, z);
                  },
                  [&](const BoegenSatz& k) {
                      BandZiel z = ziel();
                      BoegenAblaufen(*k.boegen, z);
                  },
                  [&](const VektorenSatz& k) {
                      BandZiel z = ziel();
                      VektorenAblaufen(*k.vec, z);
                  }},
               a.was);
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

// Whether `daten`, given by the caller of a drawing function, lies on this
// thread's stack in a frame called since the outermost Sammlung was made: a
// list of that frame is freed before the collected commands are drawn. The
// model's lists (a path's lines, arcs and vertices, a text's strokes) live
// on the heap and outlive the redraw. (A list made after the Sammlung in
// the same scope is not seen: it would be freed first as well.)
// Not inlined: its own frame lies below every frame of its callers.
[[gnu::noinline]] bool StirbtVorher(const void* daten)
{
    const void* hier = __builtin_frame_address(0);
    const auto a = reinterpret_cast<uintptr_t>(daten);
    return a >= reinterpret_cast<uintptr_t>(hier) && a < reinterpret_cast<uintptr_t>(Z().rahmen);
}

// Collects the command; z is the view whose transform it is drawn through
// (none for pixels).
template <class Satz>
bool Sammeln(const QPainter& g, const ClassZeich* z, const Satz& satz, const void* daten)
{
    // A list that would be gone by then is drawn at once instead.
    if (StirbtVorher(daten))
        return false;
    uint32_t farbe = 0;
    if (!Bereit(g, farbe))
        return false;
    Zustand& s = Z();
    s.auftraege.push_back({farbe, z ? Sicht(*z) : 0, satz});
    if (Regeln::An())
        s.auftraege.back().groesse = Groesse(s.auftraege.back());
    return true;
}

}

namespace Stapel {

bool Liste(const QPainter& g, const ClassZeich& z, const LinienListe& linien)
{
    return Sammeln(g, &z, ListeSatz{&linien}, &linien);
}

bool Boegen(const QPainter& g, const ClassZeich& z, const std::vector<ClassBogen>& boegen)
{
    return Sammeln(g, &z, BoegenSatz{&boegen}, &boegen);
}

bool Vektoren(const QPainter& g, const ClassZeich& z, const std::vector<std::shared_ptr<ClassVector>>& vec)
{
    return Sammeln(g, &z, VektorenSatz{&vec}, &vec);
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
    s.auftraege.push_back({farbe, 0, ZugSatz{int32_t(s.zugPunkte.size()), int32_t(n)}});
    s.auftraege.back().groesse = n;
    s.zugPunkte.insert(s.zugPunkte.end(), p, p + n);
    return true;
}

bool Stempel(const QPainter& g, int32_t x, int32_t y, const std::vector<QPoint>& punkte)
{
    return Sammeln(g, nullptr, StempelSatz{&punkte, x, y}, &punkte);
}

}

// Not inlined, so that its own frame lies below the one making the Sammlung.
[[gnu::noinline]] ClassZeich::Sammlung::Sammlung()
{
    Zustand& s = Z();
    if (s.tiefe++ == 0)
        s.rahmen = __builtin_frame_address(0);
}

ClassZeich::Sammlung::~Sammlung()
{
    Zustand& s = Z();
    if (--s.tiefe == 0) {
        Nachholen();
        s.rahmen = nullptr;
    }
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
