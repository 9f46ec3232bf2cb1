#pragma once
// An arc of a tool path: centre, radius, start and end angle (radians, single
// precision) and the points it is drawn and machined through. A plain value
// without virtual functions, like the line it follows.
#include "core/ModDiverses.h"
#include "model/Vorrat.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>

namespace ModClass {

// The points of an arc: a few in place, more in one allocation of their own.
// Tool paths hold hundreds of thousands of short corner arcs of two or three
// points; they need no allocation at all.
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

    bool empty() const { return mAnzahl == 0; }
    size_t size() const { return mAnzahl; }
    const value_type* data() const { return mFern ? mFern.get() : mNah; }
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
        auto neu = std::make_unique<value_type[]>(n);
        std::copy(begin(), end(), neu.get());
        mFern = std::move(neu);
        mFernKapazitaet = uint32_t(n);
    }
    void push_back(const value_type& p)
    {
        if (mAnzahl == Kapazitaet())
            reserve(std::max<size_t>(2 * Kapazitaet(), 8));
        (mFern ? mFern.get() : mNah)[mAnzahl++] = p;
    }
    bool operator==(const BogenPunkte& b) const { return std::equal(begin(), end(), b.begin(), b.end()); }

private:
    static constexpr size_t NahKapazitaet = 3;
    size_t Kapazitaet() const { return mFern ? mFernKapazitaet : NahKapazitaet; }
    void Zuweisen(const value_type* von, size_t n)
    {
        clear();
        reserve(n);
        std::copy(von, von + n, mFern ? mFern.get() : mNah);
        mAnzahl = uint32_t(n);
    }

    value_type mNah[NahKapazitaet];
    std::unique_ptr<value_type[]> mFern;
    uint32_t mAnzahl = 0;
    uint32_t mFernKapazitaet = 0;
};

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
    // Makes d the concentric arc of radius `rad` and computes it.
    void CopyTo(ClassBogen& d, int32_t rad) const;
};

// Where new arcs (`ModContCls::Bogen`) come from: in blocks sized from known
// counts during a tool-path computation, one by one elsewhere.
inline Vorrat<ClassBogen> BogenVorrat;

}
