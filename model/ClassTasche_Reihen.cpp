// The rows of a pocket: zig-zag sub-paths for cutters, straight rows for the
// laser, and the cutters' moves kept clear of the islands and the wall.
#include "model/ClassTasche.h"

#include "model/ClassMatrix.h"
#include "model/ClassPfad.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace ModClass {

using ModDiverses::PosStruct;

// ---- zig-zag rows ----

bool ClassTasche::MatrixSucheStartPos(int32_t& col, int32_t& row)
{
    // The lowest row with a cell to clear, at its lowest such column. The
    // search goes on where the last one stopped: the rows are built upwards
    // and only ever clear cells, so nothing before that place turns to 1.
    // The cells lie row after row in one block: the search is one scan.
    const int64_t breite = TascheMatrix.Spalten();
    const int64_t ende = breite * TascheMatrix.Zeilen();
    if (mSuchAb < ende) {
        const uint8_t* anfang = TascheMatrix.Reihe(0);
        if (const void* z = std::memchr(anfang + mSuchAb, 1, size_t(ende - mSuchAb))) {
            const int64_t i = static_cast<const uint8_t*>(z) - anfang;
            col = int32_t(i % breite);
            row = int32_t(i / breite);
            mSuchAb = i;
            return true;
        }
    }
    mSuchAb = ende;
    return false;
}

int32_t ClassTasche::MatrixSucheReihenEnde(int32_t col, int32_t row, int32_t richt) const
{
    if (richt == 1) {
        for (int32_t c = col; c <= MaxCol; ++c)
            if (TascheMatrix.Wert(c, row) == 0)
                return c - 1;
    } else {
        for (int32_t c = col; c >= 0; --c)
            if (TascheMatrix.Wert(c, row) == 0)
                return c + 1;
    }
    return col;
}

void ClassTasche::MatrixReiheEntfernen(int32_t col, int32_t row)
{
    for (int32_t c = col + 1; c <= MaxCol && TascheMatrix.Wert(c, row) == 1; ++c)
        TascheMatrix.Setzen(c, row, 0);
    for (int32_t c = col - 1; c >= 0 && TascheMatrix.Wert(c, row) == 1; --c)
        TascheMatrix.Setzen(c, row, 0);
    TascheMatrix.Setzen(col, row, 0);
}

int32_t ClassTasche::MatrixAnschluss(int32_t col, int32_t row, int32_t richt, int32_t schritt) const
{
    // The current row from the end inward, the next row from above the end
    // inward and outward.
    int32_t C[6], N[6], O[6];
    for (int32_t i = 0; i < 6; ++i) {
        C[i] = TascheMatrix.Wert(col - i * richt, row);
        N[i] = TascheMatrix.Wert(col - i * richt, row + schritt);
        O[i] = TascheMatrix.Wert(col + i * richt, row + schritt);
    }
    auto alle1 = [](const int32_t* z, int32_t von, int32_t bis) {
        for (int32_t i = von; i <= bis; ++i)
            if (z[i] != 1)
                return false;
        return true;
    };
    if (O[1] == 0 && N[0] == 1)
        return 1;
    for (int32_t k = 1; k <= 4; ++k)
        if (N[k - 1] == 0 && N[k] == 1 && alle1(C, 1, k))
            return k + 1;
    for (int32_t k = 1; k <= 4; ++k)
        if (alle1(O, 0, k) && O[k + 1] == 0)
            return k + 5;
    for (int32_t k = 0; k <= 4; ++k)
        if (alle1(N, 0, k) && N[k + 1] == 0)
            return k + 10;
    return 0;
}

void ClassTasche::MatrixFrsBahn()
{
    mSuchAb = 0;
    int32_t a = 0, r = 0;
    while (MatrixSucheStartPos(a, r)) {
        auto bahn = std::make_shared<ClassTascheFrsBahn>();
        auto& pos = bahn->Pos;
        const int32_t b = MatrixSucheReihenEnde(a, r, 1);
        const int32_t links = MatrixAnschluss(a, r, -1, 1);
        const int32_t rechts = MatrixAnschluss(b, r, 1, 1);
        if (links == 0 && rechts == 0) {
            MatrixReiheEntfernen(a, r);
            pos.push_back({a, r});
            if (b != a)
                pos.push_back({b, r});
            CFrsBahn.push_back(bahn);
            continue;
        }
        // Leave the first run at an end that joins the row above; between two
        // joins the better (lower) code, a tie going to the right end.
        int32_t c, d, code;
        if (links == 0 || (rechts != 0 && links >= rechts)) {
            pos.push_back({a, r});
            c = b;
            d = 1;
            code = rechts;
        } else {
            pos.push_back({b, r});
            c = a;
            d = -1;
            code = links;
        }
        for (;;) {
            if (code == 0) {
                MatrixReiheEntfernen(c, r);
                pos.push_back({c, r});
                break;
            }
            pos.push_back({c, r});
            int32_t weiter = c;
            if (code == 1 || code == 10) {
                pos.push_back({c, r + 1});
            } else if (code <= 5) {
                weiter = c - (code - 1) * d;
                pos.push_back({weiter, r + 1});
            } else if (code <= 9) {
                weiter = c + (code - 5) * d;
                pos.push_back({weiter, r + 1});
            } else {
                pos.push_back({c, r + 1});
                pos.push_back({c - (code - 10) * d, r + 1});
                pos.push_back({c, r + 1});
            }
            if (code <= 9)
                d = -d;
            MatrixReiheEntfernen(c, r);
            ++r;
            c = MatrixSucheReihenEnde(weiter, r, d);
            code = MatrixAnschluss(c, r, d, 1);
        }
        CFrsBahn.push_back(bahn);
    }
}

// ---- laser rows ----

int32_t ClassTasche::MatrixSucheReihenAnfang(int32_t col, int32_t row, int32_t richt) const
{
    if (richt == 1) {
        if (col > MaxCol)
            return -1;
        for (int32_t c = col < 0 ? 0 : col; c <= MaxCol; ++c)
            if (TascheMatrix.Wert(c, row) == 1)
                return c;
    } else {
        if (col < 0)
            return -1;
        for (int32_t c = col > MaxCol ? MaxCol : col; c >= 0; --c)
            if (TascheMatrix.Wert(c, row) == 1)
                return c;
    }
    return -1;
}

void ClassTasche::MatrixLaserBahn()
{
    // The highest row first, left to right; every row that holds a run turns
    // the direction for the next one.
    int32_t d = 1;
    for (int32_t row = MaxRow; row >= 0; --row) {
        int32_t col = d == 1 ? 0 : MaxCol;
        bool gefunden = false;
        for (;;) {
            const int32_t s = MatrixSucheReihenAnfang(col, row, d);
            if (s == -1) {
                if (gefunden)
                    d = -d;
                break;
            }
            auto bahn = std::make_shared<ClassTascheFrsBahn>();
            bahn->Pos.push_back({s, row});
            const int32_t e = MatrixSucheReihenEnde(s, row, d);
            if (e != s)
                bahn->Pos.push_back({e, row});
            CFrsBahn.push_back(bahn);
            col = e + d;
            gefunden = true;
        }
    }
}

}

// ---- clearance of the moves ----

namespace ModClass {

namespace {

// How far a move may reach beyond a tool-centre line and still count as
// touching it: the crossings that decide the cells are truncated to the
// micrometre, so a raster position may lie up to a micrometre beyond the
// line it was judged to be inside of.
constexpr int64_t Spiel = 2;

struct PunktD {
    double x = 0, y = 0;
};

struct RandKante {
    PosStruct a, e;
    int32_t rand; // 0 the pocket's own line, then the islands
};
struct RandEintrag {
    int64_t x0, x1; // the edge's x within the band, widened by the play
    uint32_t kante;
};

// The lists of the lines below, kept on each thread from pocket to pocket
// rather than made for each of the many pockets of a filled text.
struct RaenderListen {
    std::vector<RandKante> kante;
    std::vector<int64_t> anfang, weit, breite;
    std::vector<RandEintrag> eintrag;
    std::vector<uint8_t> innen;
    std::vector<uint32_t> nah;
    std::vector<double> t;
    std::vector<int32_t> beruehrt;

    static RaenderListen& DesFadens()
    {
        thread_local RaenderListen l;
        return l;
    }
    // What one large pocket needed is not kept for the next.
    void Kuerzen()
    {
        if (eintrag.capacity() > (size_t(1) << 16))
            *this = RaenderListen{};
    }
};

// The tool-centre lines that bound a pocket's cells, their edges looked up
// by the band between two raster rows they pass through: a move runs within
// a row or from one row to another, and meets only the edges of its bands.
class Raender {
public:
    Raender(const std::vector<const std::vector<PosStruct>*>& raender, int32_t art, int64_t y0, int64_t schritt,
            int32_t baender, int64_t breit)
        : mArt(art), mY0(y0), mSchritt(std::max<int64_t>(schritt, 1)), mBaender(std::max(baender, 1)),
          mBreit(breit)
    {
        mKante.clear();
        for (size_t i = 0; i < raender.size(); ++i) {
            const auto& r = *raender[i];
            for (size_t k = 0; k + 1 < r.size(); ++k)
                if (!(r[k] == r[k + 1]))
                    mKante.push_back({r[k], r[k + 1], int32_t(i)});
        }
        mInnen.assign(raender.size(), 0);
        // Each edge's part in each band it passes, counted first and then
        // filled in: one list for all bands.
        auto jedesBand = [this](const Kante& k, auto&& mit) {
            const int64_t lo = std::min(k.a.y, k.e.y), hi = std::max(k.a.y, k.e.y);
            for (int32_t band = Band(lo - Spiel), bis = Band(hi + Spiel); band <= bis; ++band)
                mit(band);
        };
        mAnfang.assign(size_t(mBaender) + 1, 0);
        for (const Kante& k : mKante)
            jedesBand(k, [this](int32_t band) { ++mAnfang[size_t(band) + 1]; });
        for (size_t band = 1; band < mAnfang.size(); ++band)
            mAnfang[band] += mAnfang[band - 1];
        mEintrag.resize(size_t(mAnfang.back()));
        // mWeit serves as each band's next free place while filling.
        mWeit.assign(mAnfang.begin(), mAnfang.end() - 1);
        for (uint32_t i = 0; i < mKante.size(); ++i) {
            const Kante& k = mKante[i];
            if (k.a.y == k.e.y) {
                const Eintrag e{int64_t(std::min(k.a.x, k.e.x)) - Spiel, int64_t(std::max(k.a.x, k.e.x)) + Spiel, i};
                jedesBand(k, [&](int32_t band) { mEintrag[size_t(mWeit[size_t(band)]++)] = e; });
                continue;
            }
            const int64_t lo = std::min(k.a.y, k.e.y), hi = std::max(k.a.y, k.e.y);
            const double dxdy = (double(k.e.x) - k.a.x) / (double(k.e.y) - k.a.y);
            auto xBei = [&k, lo, hi, dxdy](int64_t y) {
                return double(k.a.x) + double(std::clamp(y, lo, hi) - k.a.y) * dxdy;
            };
            jedesBand(k, [&](int32_t band) {
                const int64_t ylo = mY0 + int64_t(band) * mSchritt - Spiel;
                const double x0 = xBei(ylo), x1 = xBei(ylo + mSchritt + 2 * Spiel);
                // Cut toward zero and widened by one: no slower rounding needed.
                mEintrag[size_t(mWeit[size_t(band)]++)] = {int64_t(std::min(x0, x1)) - 1 - Spiel,
                                                          int64_t(std::max(x0, x1)) + 1 + Spiel, i};
            });
        }
        // Within a band the narrow edges in the order of their left ends,
        // the wide ones (a wall along a row) at the band's end: a move then
        // looks only at the narrow edges near it.
        mWeit.assign(size_t(mBaender), 0);
        mBreite.assign(size_t(mBaender), 0);
        for (int32_t b = 0; b < mBaender; ++b) {
            auto von = mEintrag.begin() + mAnfang[size_t(b)];
            auto bis = mEintrag.begin() + mAnfang[size_t(b) + 1];
            // A band of few edges is looked through whole.
            if (bis - von <= 16) {
                mWeit[size_t(b)] = mAnfang[size_t(b)];
                continue;
            }
            auto weit = std::partition(von, bis, [this](const Eintrag& e) { return e.x1 - e.x0 <= mBreit; });
            std::sort(von, weit, [](const Eintrag& p, const Eintrag& q) { return p.x0 < q.x0; });
            mWeit[size_t(b)] = int64_t(weit - mEintrag.begin());
            for (auto it = von; it != weit; ++it)
                mBreite[size_t(b)] = std::max(mBreite[size_t(b)], it->x1 - it->x0);
        }
    }

    ~Raender() { mL.Kuerzen(); }
    Raender(const Raender&) = delete;
    Raender& operator=(const Raender&) = delete;

    // Whether the straight move from a (in row ra) to b (in row rb) keeps to
    // the cells' side of every line: it may touch one, but reach no further
    // beyond it than the raster's own rounding.
    bool Frei(const PosStruct& a, const PosStruct& b, int32_t ra, int32_t rb) const
    {
        if (a == b)
            return true;
        auto& nah = mNah;
        auto& t = mT;
        nah.clear();
        t.clear();
        const int64_t qx0 = int64_t(std::min(a.x, b.x)) - Spiel;
        const int64_t qx1 = int64_t(std::max(a.x, b.x)) + Spiel;
        const int64_t qy0 = int64_t(std::min(a.y, b.y)) - Spiel;
        const int64_t qy1 = int64_t(std::max(a.y, b.y)) + Spiel;
        auto pruefen = [&](const Eintrag& e) {
            if (e.x1 < qx0 || e.x0 > qx1)
                return;
            const Kante& k = mKante[e.kante];
            if (std::max(k.a.y, k.e.y) < qy0 || std::min(k.a.y, k.e.y) > qy1)
                return;
            nah.push_back(e.kante);
            Schnitte(a, b, k, t);
        };
        // The bands between the move's rows; every edge that comes within
        // the play of a row is also in the band above it (the top row's in
        // the band below).
        const int32_t rVon = std::clamp(std::min(ra, rb), 0, mBaender - 1);
        const int32_t rBis = std::clamp(std::max(std::min(ra, rb), std::max(ra, rb) - 1), 0, mBaender - 1);
        for (int32_t band = rVon; band <= rBis; ++band) {
            const Eintrag* anfang = mEintrag.data() + mAnfang[size_t(band)];
            const Eintrag* weit = mEintrag.data() + mWeit[size_t(band)];
            const Eintrag* bis = mEintrag.data() + mAnfang[size_t(band) + 1];
            const int64_t ab = qx0 - mBreite[size_t(band)];
            const Eintrag* z =
                std::lower_bound(anfang, weit, ab, [](const Eintrag& e, int64_t x) { return e.x0 < x; });
            for (; z != weit && z->x0 <= qx1; ++z)
                pruefen(*z);
            for (z = weit; z != bis; ++z)
                pruefen(*z);
        }
        if (t.empty())
            return true;
        // Between two places where the move meets a line it lies wholly on
        // one side of every line: a piece is judged by points of its own.
        std::sort(t.begin(), t.end());
        t.insert(t.begin(), 0.0);
        t.push_back(1.0);
        const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
        const double laenge = std::sqrt(dx * dx + dy * dy);
        for (size_t i = 0; i + 1 < t.size(); ++i) {
            if ((t[i + 1] - t[i]) * laenge < 0.5)
                continue;
            for (const double s : {0.25, 0.5, 0.75}) {
                const double u = t[i] + s * (t[i + 1] - t[i]);
                const PunktD m{double(a.x) + u * dx, double(a.y) + u * dy};
                if (!FreierPunkt(m) && Tiefe(m, nah) > double(Spiel))
                    return false;
            }
        }
        return true;
    }

private:
    using Kante = RandKante;
    using Eintrag = RandEintrag;

    int32_t Band(int64_t y) const
    {
        int64_t b = (y - mY0) / mSchritt;
        if ((y - mY0) % mSchritt != 0 && y < mY0)
            --b;
        return int32_t(std::clamp<int64_t>(b, 0, mBaender - 1));
    }

    // Where the move from a to b meets the edge, as fractions of the move:
    // a crossing or a touch, the ends of a common stretch.
    static void Schnitte(const PosStruct& a, const PosStruct& b, const Kante& k, std::vector<double>& t)
    {
        using I = __int128;
        auto kreuz = [](const PosStruct& p, const PosStruct& q, const PosStruct& r) {
            return I(int64_t(q.x) - p.x) * I(int64_t(r.y) - p.y) - I(int64_t(q.y) - p.y) * I(int64_t(r.x) - p.x);
        };
        const I d1 = kreuz(a, b, k.a), d2 = kreuz(a, b, k.e);
        if ((d1 > 0 && d2 > 0) || (d1 < 0 && d2 < 0))
            return;
        const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
        const double ll = dx * dx + dy * dy;
        if (d1 == 0 && d2 == 0) {
            for (const PosStruct& p : {k.a, k.e}) {
                const double u = ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy) / ll;
                if (u > 0 && u < 1)
                    t.push_back(u);
            }
            return;
        }
        const I d3 = kreuz(k.a, k.e, a), d4 = kreuz(k.a, k.e, b);
        if ((d3 > 0 && d4 > 0) || (d3 < 0 && d4 < 0))
            return;
        const double u = double(d3) / (double(d3) - double(d4));
        if (u > 0 && u < 1)
            t.push_back(u);
    }

    // Whether a point lies where the pocket clears: inside its own line,
    // and under as many islands as its kind clears.
    bool FreierPunkt(const PunktD& m) const
    {
        const int32_t band = Band(int64_t(std::floor(m.y)));
        auto& beruehrt = mBeruehrt;
        beruehrt.clear();
        for (int64_t i = mAnfang[size_t(band)]; i < mAnfang[size_t(band) + 1]; ++i) {
            const Kante& k = mKante[mEintrag[size_t(i)].kante];
            if ((double(k.a.y) > m.y) == (double(k.e.y) > m.y))
                continue;
            const double x = double(k.a.x) + (m.y - k.a.y) * (double(k.e.x) - k.a.x) / (double(k.e.y) - k.a.y);
            if (x > m.x) {
                if (!mInnen[size_t(k.rand)])
                    beruehrt.push_back(k.rand);
                mInnen[size_t(k.rand)] ^= 1;
            }
        }
        bool tasche = false;
        int32_t inseln = 0;
        for (const int32_t r : beruehrt) {
            if (mInnen[size_t(r)]) {
                if (r == 0)
                    tasche = true;
                else
                    ++inseln;
            }
            mInnen[size_t(r)] = 0;
        }
        if (!tasche)
            return false;
        if (mArt == 3)
            return inseln % 2 == 0;
        if (mArt == 4)
            return inseln % 2 == 1;
        return inseln == 0;
    }

    // The distance of a point from the nearest of the given edges.
    double Tiefe(const PunktD& m, const std::vector<uint32_t>& kanten) const
    {
        double best = std::numeric_limits<double>::max();
        for (const uint32_t i : kanten) {
            const Kante& k = mKante[i];
            const double ex = double(k.e.x) - k.a.x, ey = double(k.e.y) - k.a.y;
            const double px = m.x - k.a.x, py = m.y - k.a.y;
            const double q = std::clamp((px * ex + py * ey) / (ex * ex + ey * ey), 0.0, 1.0);
            const double rx = px - q * ex, ry = py - q * ey;
            best = std::min(best, std::sqrt(rx * rx + ry * ry));
        }
        return best;
    }

    int32_t mArt;
    int64_t mY0;
    int64_t mSchritt;
    int32_t mBaender;
    int64_t mBreit;
    RaenderListen& mL = RaenderListen::DesFadens();
    std::vector<Kante>& mKante = mL.kante;
    std::vector<int64_t>& mAnfang = mL.anfang; // each band's first entry, and the end
    std::vector<int64_t>& mWeit = mL.weit;     // each band's first wide entry
    std::vector<int64_t>& mBreite = mL.breite; // each band's widest narrow entry
    std::vector<Eintrag>& mEintrag = mL.eintrag;
    std::vector<uint8_t>& mInnen = mL.innen;
    // Working lists of one move, kept from move to move.
    std::vector<uint32_t>& mNah = mL.nah;
    std::vector<double>& mT = mL.t;
    std::vector<int32_t>& mBeruehrt = mL.beruehrt;
};

}

void ClassTasche::FrsbahnFreihalten()
{
    if (!CPT || CFrsBahn.empty() || PosX.empty() || PosY.empty())
        return;
    if (!CPT->CMatrix)
        return;
    auto mm = [this](const PosStruct& p) {
        const size_t x = size_t(std::clamp<int32_t>(p.x, 0, int32_t(PosX.size()) - 1));
        const size_t y = size_t(std::clamp<int32_t>(p.y, 0, int32_t(PosY.size()) - 1));
        return PosStruct{PosX[x], PosY[y]};
    };
    const ClassMatrix& eigene = *CPT->CMatrix;
    std::vector<const std::vector<PosStruct>*> raender{&eigene.Linie()};
    for (const auto& m : mInselRaender)
        raender.push_back(&m->Linie());
    // The rows along which a move may pass into an island or out of the
    // pocket: where one of the lines has a stretch between two crossings
    // that no raster point of the row shows. Elsewhere a move along a row
    // runs through cells of one state only. Where islands are cleared again
    // (kinds 3 and 4) two lines may cross between two raster points and
    // hide each other: every move is looked at.
    const int32_t art = CPT->Tasche;
    std::vector<uint8_t> reihe(size_t(MaxRow) + 1, uint8_t(art == 3 || art == 4));
    auto merken = [this, &reihe](const ClassMatrix& m, uint8_t bit) {
        // A matrix that does not say (not computed here) hides every row.
        const bool alle = m.Verborgen.size() != size_t(m.MaxRow) + 1;
        for (int64_t i = 0; i <= m.MaxRow; ++i) {
            const int64_t z = i + m.ErsteRow - ErsteRow;
            if ((alle || (m.Verborgen[size_t(i)] & bit)) && z >= 0 && z <= MaxRow)
                reihe[size_t(z)] = 1;
        }
    };
    merken(eigene, 2);
    for (const auto& m : mInselRaender)
        merken(*m, 1);
    // The lines' edges are looked up only once a move needs them.
    std::optional<Raender> r;
    auto frei = [&](const PosStruct& a, const PosStruct& b) {
        if (a.y == b.y && !reihe[size_t(std::clamp<int32_t>(a.y, 0, MaxRow))])
            return true;
        if (!r)
            r.emplace(raender, art, PosY.front(), RasterY, MaxRow, 8 * int64_t(std::max(RasterX, 1)));
        return r->Frei(mm(a), mm(b), a.y, b.y);
    };
    // The list is made anew only from the first sub-path that is divided.
    BahnListe neu;
    bool geteilt = false;
    for (size_t i = 0; i < CFrsBahn.size(); ++i) {
        const auto& bahn = CFrsBahn[i];
        auto& p = bahn->Pos;
        size_t anfang = 0;
        for (size_t k = 0; k + 1 < p.size(); ++k) {
            if (frei(p[k], p[k + 1]))
                continue;
            if (!geteilt) {
                neu.reserve(CFrsBahn.size() + 8);
                neu.assign(CFrsBahn.begin(), CFrsBahn.begin() + std::ptrdiff_t(i));
                geteilt = true;
            }
            auto teil = std::make_shared<ClassTascheFrsBahn>();
            teil->Pos.assign(p.begin() + std::ptrdiff_t(anfang), p.begin() + std::ptrdiff_t(k) + 1);
            neu.push_back(std::move(teil));
            anfang = k + 1;
        }
        p.erase(p.begin(), p.begin() + std::ptrdiff_t(anfang));
        if (geteilt)
            neu.push_back(bahn);
    }
    if (geteilt)
        CFrsBahn = std::move(neu);
}

}
