#pragma once
// An arc of a tool path: centre, radius, start and end angle (radians, single
// precision) and the points it is drawn and machined through. A plain value
// without virtual functions, like the line it follows.
#include "core/ModDiverses.h"

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>

namespace ModClass {

// The points of an arc, kept in 20 bytes. Tool paths hold hundreds of
// thousands of short corner arcs of two or three points, whose neighbouring
// points lie close together: up to three such points stay in the arc itself,
// the first in full and each further one as its step from the one before in
// 16 bits, so they need no allocation at all. Points that do not fit that way
// (a step too long, or more than three points) go to one allocation of their
// own holding full points; the room of the points in place then holds its
// address and capacity. The address is kept as bytes, which lets the whole
// record align to 4 bytes and sit in its arc without padding.
//
// Points are read by value: in place they exist only as steps. Every read
// gives exactly the point that was stored.
class BogenPunkte {
public:
    using value_type = ModDiverses::PosStruct;

    // Reads the points in order, each by value.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using iterator_concept = std::random_access_iterator_tag;
        using value_type = ModDiverses::PosStruct;
        using difference_type = std::ptrdiff_t;
        using reference = value_type;
        using pointer = void;

        const_iterator() = default;
        const_iterator(const BogenPunkte* b, difference_type i) : mB(b), mI(i) {}

        value_type operator*() const { return (*mB)[size_t(mI)]; }
        value_type operator[](difference_type n) const { return (*mB)[size_t(mI + n)]; }
        const_iterator& operator++() { ++mI; return *this; }
        const_iterator operator++(int) { auto a = *this; ++mI; return a; }
        const_iterator& operator--() { --mI; return *this; }
        const_iterator operator--(int) { auto a = *this; --mI; return a; }
        const_iterator& operator+=(difference_type n) { mI += n; return *this; }
        const_iterator& operator-=(difference_type n) { mI -= n; return *this; }
        friend const_iterator operator+(const_iterator a, difference_type n) { return a += n; }
        friend const_iterator operator+(difference_type n, const_iterator a) { return a += n; }
        friend const_iterator operator-(const_iterator a, difference_type n) { return a -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) { return a.mI - b.mI; }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.mI == b.mI; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.mI <=> b.mI; }

    private:
        const BogenPunkte* mB = nullptr;
        difference_type mI = 0;
    };

    BogenPunkte() = default;
    BogenPunkte(std::initializer_list<value_type> punkte) { Zuweisen(punkte.begin(), punkte.end(), punkte.size()); }
    BogenPunkte(const BogenPunkte& b) { Zuweisen(b); }
    BogenPunkte& operator=(const BogenPunkte& b)
    {
        if (this != &b)
            Zuweisen(b);
        return *this;
    }
    BogenPunkte& operator=(std::initializer_list<value_type> punkte)
    {
        Zuweisen(punkte.begin(), punkte.end(), punkte.size());
        return *this;
    }
    ~BogenPunkte()
    {
        if (mIstFern)
            delete[] Fern();
    }

    bool empty() const { return mAnzahl == 0; }
    size_t size() const { return mAnzahl; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, std::ptrdiff_t(mAnzahl)}; }
    value_type operator[](size_t i) const
    {
        if (mIstFern)
            return Fern()[i];
        // Each step leads to a stored point, so no sum leaves the int32 range.
        value_type p = mRaum.Nah.Erster;
        for (size_t k = 0; k < i; ++k) {
            p.x += mRaum.Nah.Schritt[k].x;
            p.y += mRaum.Nah.Schritt[k].y;
        }
        return p;
    }
    value_type front() const { return (*this)[0]; }
    value_type back() const { return (*this)[mAnzahl - 1]; }
    // Where the points are kept when not in the arc itself, else nullptr.
    const value_type* FernDaten() const { return mIstFern ? Fern() : nullptr; }

    void clear() { mAnzahl = 0; }
    // Room for n points; what is there stays. Up to three the room in place
    // is kept: whether the points fit it shows only as they come.
    void reserve(size_t n)
    {
        if (n > Kapazitaet())
            Umziehen(n);
    }
    void push_back(const value_type& p)
    {
        const uint32_t n = mAnzahl;
        if (!mIstFern && n < NahKapazitaet) {
            if (n == 0) {
                mRaum.Nah.Erster = p;
                mAnzahl = 1;
                return;
            }
            value_type vor = mRaum.Nah.Erster;
            if (n == 2) {
                vor.x += mRaum.Nah.Schritt[0].x;
                vor.y += mRaum.Nah.Schritt[0].y;
            }
            const int64_t dx = int64_t(p.x) - vor.x;
            const int64_t dy = int64_t(p.y) - vor.y;
            if (PasstInSchritt(dx) && PasstInSchritt(dy)) {
                mRaum.Nah.Schritt[n - 1] = {int16_t(dx), int16_t(dy)};
                mAnzahl = n + 1;
                return;
            }
        }
        FernAnhaengen(p);
    }
    bool operator==(const BogenPunkte& b) const { return std::equal(begin(), end(), b.begin(), b.end()); }

private:
    static constexpr uint32_t NahKapazitaet = 3;
    struct NahSchritt {
        int16_t x;
        int16_t y;
    };
    struct NahRaum {
        value_type Erster;
        NahSchritt Schritt[NahKapazitaet - 1];
    };
    struct WeitRaum {
        unsigned char Adresse[sizeof(value_type*)];
        uint32_t Kapazitaet;
    };
    union Raum {
        NahRaum Nah = {};
        WeitRaum Weit;
    };

    static bool PasstInSchritt(int64_t d) { return d >= INT16_MIN && d <= INT16_MAX; }
    value_type* Fern() const
    {
        value_type* p;
        std::memcpy(&p, mRaum.Weit.Adresse, sizeof p);
        return p;
    }
    size_t Kapazitaet() const { return mIstFern ? mRaum.Weit.Kapazitaet : NahKapazitaet; }
    // The rare ways, kept out of the arcs' computation.
    void Umziehen(size_t n);
    void FernAnhaengen(const value_type& p);
    template <typename It>
    void Zuweisen(It von, It bis, size_t n)
    {
        clear();
        reserve(n);
        for (; von != bis; ++von)
            push_back(*von);
    }
    void Zuweisen(const BogenPunkte& b)
    {
        if (!mIstFern && !b.mIstFern) {
            mRaum.Nah = b.mRaum.Nah;
            mAnzahl = b.mAnzahl;
            return;
        }
        Zuweisen(b.begin(), b.end(), b.size());
    }

    Raum mRaum;
    uint32_t mAnzahl : 31 = 0;
    uint32_t mIstFern : 1 = 0; // the points are elsewhere, mRaum.Weit holds where
};
static_assert(sizeof(BogenPunkte) == 20 && alignof(BogenPunkte) == 4);
static_assert(std::random_access_iterator<BogenPunkte::const_iterator>);

class ClassBogen {
public:
    int32_t Rad = 0;
    float WiAnf = 0.0f;
    float WiEnd = 0.0f;
    BogenPunkte Pos; // from start to end
    int32_t Y = 0;
    int32_t X = 0;

    // Draws the points as connected lines in the current view.
    void Anzeigen() const;
    // Rebuilds the points. The end angle is first brought to the short way
    // round from the start angle; equal angles make a full circle.
    void Berechnen();
    // Takes centre, radius and angles and computes the points.
    void Setzen(int32_t x, int32_t y, int32_t rad, float wiAnf, float wiEnd);
    // Makes d the concentric arc of radius `rad` and computes it.
    void CopyTo(ClassBogen& d, int32_t rad) const;

    bool operator==(const ClassBogen&) const = default;
};
// Tool paths hold millions of arcs: keep them at 40 bytes.
static_assert(sizeof(ClassBogen) == 40);

}
