#pragma once
// An arc of a tool path: centre, radius, start and end angle (radians, single
// precision) and the points it is drawn and machined through. A plain value
// without virtual functions, like the line it follows.
#include "core/ModDiverses.h"

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <initializer_list>
#include <memory>

namespace ModClass {

// The points of an arc: up to three in place, more in one allocation of their
// own. Tool paths hold hundreds of thousands of short corner arcs of two or
// three points; they need no allocation at all. The room of the three points
// in place also holds the address and capacity of the points elsewhere, so an
// arc stays small; the address is kept as bytes there, which lets the whole
// record align to 4 bytes and sit in its arc without padding.
class BogenPunkte {
public:
    using value_type = ModDiverses::PosStruct;
    using const_iterator = const value_type*;

    BogenPunkte() = default;
    BogenPunkte(std::initializer_list<value_type> punkte) { Zuweisen(punkte.begin(), punkte.size()); }
    BogenPunkte(const BogenPunkte& b) { Zuweisen(b.data(), b.size()); }
    BogenPunkte& operator=(const BogenPunkte& b)
    {
        if (this != &b)
            Zuweisen(b.data(), b.size());
        return *this;
    }
    BogenPunkte& operator=(std::initializer_list<value_type> punkte)
    {
        Zuweisen(punkte.begin(), punkte.size());
        return *this;
    }
    ~BogenPunkte()
    {
        if (mIstFern)
            delete[] Fern();
    }

    bool empty() const { return mAnzahl == 0; }
    size_t size() const { return mAnzahl; }
    const value_type* data() const { return mIstFern ? Fern() : mRaum.Nah; }
    const value_type* begin() const { return data(); }
    const value_type* end() const { return data() + mAnzahl; }
    const value_type& operator[](size_t i) const { return data()[i]; }
    const value_type& front() const { return data()[0]; }
    const value_type& back() const { return data()[mAnzahl - 1]; }
    void clear() { mAnzahl = 0; }
    // Room for n points; what is there stays.
    void reserve(size_t n)
    {
        if (n <= Kapazitaet())
            return;
        auto* neu = new value_type[n];
        std::copy(begin(), end(), neu);
        if (mIstFern)
            delete[] Fern();
        WeitRaum weit;
        std::memcpy(weit.Adresse, &neu, sizeof neu);
        weit.Kapazitaet = uint32_t(n);
        mRaum.Weit = weit; // from here on the room holds where the points are
        mIstFern = 1;
    }
    void push_back(const value_type& p)
    {
        if (mAnzahl == Kapazitaet())
            reserve(std::max<size_t>(2 * Kapazitaet(), 8));
        Daten()[mAnzahl] = p;
        mAnzahl = mAnzahl + 1;
    }
    bool operator==(const BogenPunkte& b) const { return std::equal(begin(), end(), b.begin(), b.end()); }

private:
    static constexpr uint32_t NahKapazitaet = 3;
    struct WeitRaum {
        unsigned char Adresse[sizeof(value_type*)];
        uint32_t Kapazitaet;
    };
    union Raum {
        value_type Nah[NahKapazitaet] = {};
        WeitRaum Weit;
    };

    value_type* Fern() const
    {
        value_type* p;
        std::memcpy(&p, mRaum.Weit.Adresse, sizeof p);
        return p;
    }
    value_type* Daten() { return mIstFern ? Fern() : mRaum.Nah; }
    size_t Kapazitaet() const { return mIstFern ? mRaum.Weit.Kapazitaet : NahKapazitaet; }
    void Zuweisen(const value_type* von, size_t n)
    {
        clear();
        reserve(n);
        std::copy(von, von + n, Daten());
        mAnzahl = uint32_t(n);
    }

    Raum mRaum;
    uint32_t mAnzahl : 31 = 0;
    uint32_t mIstFern : 1 = 0; // the points are elsewhere, mRaum.Weit holds where
};
static_assert(sizeof(BogenPunkte) == 28 && alignof(BogenPunkte) == 4);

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
// Tool paths hold millions of arcs: keep them at 48 bytes.
static_assert(sizeof(ClassBogen) == 48);

}
