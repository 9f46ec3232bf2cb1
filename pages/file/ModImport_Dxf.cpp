// The DXF reader: the ENTITIES of a DXF drawing in text form, read as pairs
// of a group-code line and a value line, become open paths of the current
// project in micrometres, each with its entity's colour number; straight lines
// are joined end to end while they are read. Then the pipeline runs.
#include "pages/file/ModImport.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModMathe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassVector.h"
#include "pages/file/ImportText.h"
#include "pages/file/ImportEndIndex.h"
#include "pages/file/ModImport_Spline.h"

#include <QByteArrayView>
#include <QHash>
#include <QLatin1StringView>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace ModImport {

namespace {

using ModClass::ClassPfad;
using ModClass::ClassVector;

constexpr double GradZuRad = 0.017453292;

// ---- lines and numbers ----

using intern::Trimmen;

// Numbers are read as the file writes them, in the C locale, exponents
// included; a leading "+" is allowed.
std::optional<double> Zahl(QByteArrayView z)
{
    if (!z.isEmpty() && z[0] == '+')
        z = z.sliced(1);
    if (z.isEmpty())
        return std::nullopt;
    double v = 0;
    const auto [p, ec] = std::from_chars(z.data(), z.data() + z.size(), v);
    if (ec != std::errc() || p != z.data() + z.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int32_t> GanzZahl(QByteArrayView z)
{
    if (!z.isEmpty() && z[0] == '+')
        z = z.sliced(1);
    int64_t v = 0;
    const auto [p, ec] = std::from_chars(z.data(), z.data() + z.size(), v);
    if (ec != std::errc() || p != z.data() + z.size() || z.isEmpty())
        return std::nullopt;
    if (v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return int32_t(v);
}

// Millimetres to whole micrometres, rounded; none outside 32 bits.
std::optional<int32_t> Mikrometer(QByteArrayView z)
{
    const auto v = Zahl(z);
    if (!v)
        return std::nullopt;
    const double um = std::round(*v * 1000.0);
    if (!(um >= -2147483648.0 && um <= 2147483647.0))
        return std::nullopt;
    return int32_t(um);
}

// Degrees as a single.
std::optional<float> Winkel(QByteArrayView z)
{
    const auto v = Zahl(z);
    if (!v)
        return std::nullopt;
    const float f = float(*v);
    if (!std::isfinite(f))
        return std::nullopt;
    return f;
}

class Zeilen {
public:
    explicit Zeilen(const QByteArray& d)
        : mAnf(d.constData())
        , mEnde(d.constData() + d.size())
    {
    }
    bool Zeile(QByteArrayView& z)
    {
        if (mAnf >= mEnde)
            return false;
        const char* lf = static_cast<const char*>(std::memchr(mAnf, '\n', size_t(mEnde - mAnf)));
        const char* e = lf ? lf : mEnde;
        z = Trimmen(QByteArrayView(mAnf, e - mAnf));
        mAnf = lf ? lf + 1 : mEnde;
        return true;
    }

private:
    const char* mAnf;
    const char* mEnde;
};

// ---- one entity as its groups are read ----

// Ebene: a LAYER record of the TABLES section, which gives a layer its colour.
enum class enArt { Keine, Linie, Punkt, Kreis, Bogen, Polylinie, Vertex, Seqend, Spline, LwPolylinie, Fremd, Ebene };

enArt ArtVon(QByteArrayView n)
{
    static const std::pair<const char*, enArt> namen[] = {
        {"SPLINE", enArt::Spline}, {"VERTEX", enArt::Vertex}, {"POLYLINE", enArt::Polylinie},
        {"SEQEND", enArt::Seqend}, {"LINE", enArt::Linie},    {"POINT", enArt::Punkt},
        {"CIRCLE", enArt::Kreis},  {"ARC", enArt::Bogen},     {"LWPOLYLINE", enArt::LwPolylinie},
    };
    for (const auto& [name, art] : namen)
        if (n.compare(QByteArrayView(name), Qt::CaseInsensitive) == 0)
            return art;
    return enArt::Fremd;
}

// One vertex of a polyline: its position and the bulge of the segment that
// starts at it (the tangent of a quarter of the arc's angle, positive
// counter-clockwise; 0 straight).
struct PolyVec {
    int32_t X = 0, Y = 0;
    double Bulge = 0;
};

// A vertex as the reader computes it, before it becomes a vertex of a path.
struct VecWert {
    int32_t X = 0, Y = 0;
    int32_t Sperre = 0; // 1: thinning keeps it
};
using VecWerte = std::vector<VecWert>;

// The values of one entity; its lists follow in Entity.
struct EntityWerte {
    enArt Art = enArt::Keine;
    bool Ungueltig = false;
    int32_t X10 = 0, Y20 = 0, X11 = 0, Y21 = 0, R40 = 0;
    float W50 = 0, W51 = 0; // degrees
    double Z230 = 1; // z of the extrusion direction
    double B42 = 0;
    std::optional<int32_t> Farbe;
    QByteArray Ebene; // the entity's layer; of a LAYER record, its name
    std::optional<int32_t> Flags;
    std::optional<int32_t> Grad;
    int32_t SplineX = 0;
    int32_t FitX = 0;
};

struct Entity : EntityWerte {
    intern::SplineDaten Spline;
    std::vector<PolyVec> Ecken; // of a LWPOLYLINE

    // As new, the room of its lists kept for the next entity.
    void Leeren()
    {
        static_cast<EntityWerte&>(*this) = EntityWerte{};
        Spline.Grad = intern::SplineDaten{}.Grad;
        Spline.Knoten.clear();
        Spline.Gewichte.clear();
        Spline.Kontrolle.clear();
        Spline.Fit.clear();
        Ecken.clear();
    }
};

class DxfLeser {
public:
    // Reading builds the paths; counting only counts what they would hold.
    enum class enModus { Lesen, Zaehlen };
    explicit DxfLeser(enModus modus = enModus::Lesen)
        : mPrj(*ModContCls::CPrj)
        , mZaehlen(modus == enModus::Zaehlen)
        , mRadius(ModContCls::Cfg.FRa)
        , mIndex(ModContCls::Cfg.FRa)
        , mErsterPfad(mPrj.ClsPfad.size())
    {
        for (const auto& p : mPrj.ClsPfad) {
            mAnzVec += int64_t(p->CVec.size());
            if (!p->CVec.empty())
                mMindestVec += int64_t(p->CVec.size()) - 1;
        }
    }

    // The bytes are let go once the entities are read.
    LeseErgebnis Lesen(QByteArray inhalt, bool sortieren);
    // Whether the drawing surely gives more points than a project holds,
    // found without a path built (a counting reader).
    bool ZuGross(const QByteArray& inhalt);

private:
    // The entities from the first line to "EOF" (true) or the end.
    bool Durchgang(const QByteArray& inhalt);
    void Beenden(Entity& e);
    // Counts an entity the reader passes over by its name (upper case, at
    // most 40 bytes; at most 100 names).
    void NichtGelesen(QByteArrayView name);
    void PolyBeenden();
    std::shared_ptr<ClassPfad> NeuerPfad(int32_t farbe, int64_t vec);
    // Room while reading: the pieces may far exceed what a project holds,
    // since joining makes fewer and the limits are checked on its result;
    // this bound only keeps the memory of a runaway drawing in check.
    bool Platz(int64_t vec) const
    {
        return mPrj.LastPfad() + 1 < Grenzen.LesePfade() && mAnzVec + vec <= Grenzen.LeseVec();
    }
    bool BogenPunkte(double x, double y, double radius, double wA, double wE, VecWerte& aus);
    void BogenMachen(double x, double y, int32_t radius, double wA, double wE, int32_t farbe);
    void PolyMachen(const std::vector<PolyVec>& ecken, bool geschlossen, int32_t farbe);
    void SplineMachen(Entity& e);
    // A new path of the colour with these vertices, when there is room;
    // counting, the vertices are counted.
    void PfadAblegen(int32_t farbe, const VecWerte& werte);
    // Counts the vertices of a piece of the drawing (see ZuGross).
    void Zaehlen(int64_t vec)
    {
        if (vec > 0)
            mMindestVec += vec - 1;
        if (mMindestVec > Grenzen.Vec)
            mVoll = true;
    }
    void AddLinie(int32_t farbe, std::shared_ptr<ClassVector> a, std::shared_ptr<ClassVector> e);
    void Merken(const std::shared_ptr<ClassPfad>& p)
    {
        if (p && p->PfadNr >= 0)
            mIndex.Eintragen(p->PfadNr, *p);
        if (!mIndex.Veraltet())
            return;
        // The present ends of every path this drawing made that a line may
        // join; the others are passed over by the joining all the same.
        const size_t n = mPrj.ClsPfad.size();
        mIndex.Erneuern(n - mErsterPfad, [&] {
            for (size_t k = mErsterPfad; k < n; ++k)
                if (mPrj.ClsPfad[k]->LastVec() >= 1)
                    mIndex.Eintragen(int32_t(k), *mPrj.ClsPfad[k]);
        });
    }

    ModClass::ClassPrj& mPrj;
    const bool mZaehlen;
    // The least number of points the joined drawing has: joining two pieces
    // drops one vertex, and removing a return leg one of a piece, so each
    // piece of n vertices keeps at least n - 1 of them.
    int64_t mMindestVec = 0;
    // The vertices of the path being made and the points of one arc of a
    // polyline, kept from entity to entity for their room.
    VecWerte mWerte;
    VecWerte mBogen;
    int32_t mRadius;
    intern::EndIndex mIndex;
    // The first path of this drawing: those before it are never joined.
    size_t mErsterPfad = 0;
    int64_t mAnzVec = 0;
    bool mVoll = false;

    int32_t mFarbe = 0;
    // The colours the layer table gives, by layer name.
    QHash<QByteArray, int32_t> mEbenenFarbe;
    // The POLYLINE being read: its vertices are gathered up to its SEQEND
    // (or the next entity that is no VERTEX) and then become one path.
    bool mPolyOffen = false;
    bool mGeschlossen = false;
    bool mPolyGespiegelt = false;
    int32_t mPolyArt = 0;
    int32_t mPolyFarbe = 0;
    std::vector<PolyVec> mPolyEcken;
    // The names of entities passed over, in the order of their bytes, with
    // their counts: at most 100 names of at most 40 bytes, in one array.
    struct Fremde {
        char Name[40];
        int32_t Laenge;
        int32_t Anzahl;
        std::string_view Sicht() const { return {Name, size_t(Laenge)}; }
    };
    std::vector<Fremde> mNichtGelesen;
    int32_t mUngueltig = 0;
};

std::shared_ptr<ClassPfad> DxfLeser::NeuerPfad(int32_t farbe, int64_t vec)
{
    if (!Platz(vec)) {
        mVoll = true;
        return nullptr;
    }
    auto p = mPrj.AddPfad();
    p->ImpFarbNr = farbe;
    mAnzVec += vec;
    Zustand.CPfad = p;
    return p;
}

// A polyline vertex mirrored in the y axis, as on a flipped plane: x becomes
// -x and its bulge turns the other way. False when -x leaves 32 bits.
bool Spiegeln(PolyVec& v)
{
    if (v.X == INT32_MIN)
        return false;
    v.X = -v.X;
    v.Bulge = -v.Bulge;
    return true;
}

std::shared_ptr<ClassVector> Vec(int32_t x, int32_t y)
{
    auto v = std::make_shared<ClassVector>();
    v->X = x;
    v->Y = y;
    return v;
}

// The vertices of one path, each an object of its own: the thinning drops
// some of them, which then go at once.
std::vector<std::shared_ptr<ClassVector>> Vertices(const VecWerte& werte)
{
    std::vector<std::shared_ptr<ClassVector>> aus;
    aus.reserve(werte.size());
    for (const auto& w : werte) {
        aus.push_back(Vec(w.X, w.Y));
        aus.back()->AuflSperre = w.Sperre;
    }
    return aus;
}

// The chord points of an arc about (x, y), counter-clockwise from wA to wE
// (radians, wE above wA): the start, the points between, the end; each
// locked against thinning. False when the arc needs more chords than an arc
// may have or leaves the 32-bit range.
bool DxfLeser::BogenPunkte(double x, double y, double radius, double wA, double wE, VecWerte& aus)
{
    using ModMathe::TruncInt;
    const double c = std::trunc(radius * ModMathe::Pi2);
    const double sweep = wE - wA;
    double n = 0;
    if (c > 360000) {
        n = std::ceil(std::trunc(sweep * radius) / 1000.0);
    } else {
        int32_t m = ModMathe::Map(int32_t(c), 3000, 360000, 36, 360);
        if (m < 36)
            m = 36;
        n = std::ceil(sweep / ModMathe::Pi2 * double(m));
    }
    // A sweep that is not forward still gets one chord rather than a
    // division by zero.
    if (!(n >= 1))
        n = 1;
    if (n > double(Grenzen.Sehnen))
        return false;
    const int64_t sehnen = int64_t(n);
    const double step = sweep / n;
    bool imBereich = true;
    auto punkt = [&](double a) {
        const auto sc = ModMathe::SinCos(a);
        const double px = sc.cos * radius + x, py = sc.sin * radius + y;
        if (!(px > -2147483648.0 && px < 2147483648.0 && py > -2147483648.0 && py < 2147483648.0)) {
            imBereich = false;
            return VecWert{0, 0, 1};
        }
        return VecWert{TruncInt(px), TruncInt(py), 1};
    };
    aus.clear();
    aus.reserve(size_t(sehnen) + 1);
    aus.push_back(punkt(wA));
    // The angles between are counted from the start, so that rounding
    // neither drops nor adds a chord.
    for (int64_t k = 1; k < sehnen && imBereich; ++k)
        aus.push_back(punkt(wA + double(k) * step));
    if (sehnen < 2)
        aus.push_back(punkt((wA + wE) / 2));
    aus.push_back(punkt(wE));
    if (!imBereich)
        aus.clear();
    return imBereich;
}

void DxfLeser::BogenMachen(double x, double y, int32_t radius, double wA, double wE, int32_t farbe)
{
    if (!BogenPunkte(x, y, double(radius), wA, wE, mWerte)) {
        ++mUngueltig;
        return;
    }
    PfadAblegen(farbe, mWerte);
}

void DxfLeser::PfadAblegen(int32_t farbe, const VecWerte& werte)
{
    if (mZaehlen) {
        Zaehlen(int64_t(werte.size()));
        return;
    }
    auto p = NeuerPfad(farbe, int64_t(werte.size()));
    if (!p)
        return;
    p->CVec = Vertices(werte);
    Merken(p);
}

void DxfLeser::PolyMachen(const std::vector<PolyVec>& ecken, bool geschlossen, int32_t farbe)
{
    if (ecken.empty())
        return;
    VecWerte& vec = mWerte;
    vec.clear();
    vec.push_back({ecken.front().X, ecken.front().Y, 0});
    VecWerte& bogen = mBogen;
    // The segment from a to e with the bulge of a: an arc of the angle
    // 4 atan(bulge) (counter-clockwise when positive), its points between
    // the two vertices made as for an ARC.
    auto segment = [&](const PolyVec& a, const PolyVec& e) -> bool {
        const double dx = double(e.X) - a.X, dy = double(e.Y) - a.Y;
        const double sehne = std::hypot(dx, dy);
        // An arc whose height over its chord stays below half a micrometre
        // is the chord.
        if (a.Bulge != 0 && std::abs(a.Bulge) * sehne / 2 >= 0.5) {
            const double b = a.Bulge;
            const double theta = 4.0 * std::atan(b);
            const double radius = sehne / (2.0 * std::sin(std::abs(theta) / 2.0));
            const double f = (1.0 - b * b) / (4.0 * b);
            const double cx = (a.X + double(e.X)) / 2.0 - f * dy;
            const double cy = (a.Y + double(e.Y)) / 2.0 + f * dx;
            const double wa = std::atan2(double(a.Y) - cy, double(a.X) - cx);
            const bool ok = theta > 0 ? BogenPunkte(cx, cy, radius, wa, wa + theta, bogen)
                                      : BogenPunkte(cx, cy, radius, wa + theta, wa, bogen);
            if (!ok)
                return false;
            if (theta < 0)
                std::reverse(bogen.begin(), bogen.end());
            // The vertices themselves stay exact; the arc gives the points
            // between them.
            vec.insert(vec.end(), bogen.begin() + 1, bogen.end() - 1);
        }
        vec.push_back({e.X, e.Y, 0});
        return true;
    };
    for (size_t i = 0; i + 1 < ecken.size(); ++i)
        if (!segment(ecken[i], ecken[i + 1])) {
            ++mUngueltig;
            return;
        }
    // A closed polyline ends with a repeat of its first vertex.
    if (geschlossen && !segment(ecken.back(), ecken.front())) {
        ++mUngueltig;
        return;
    }
    PfadAblegen(farbe, vec);
}

void DxfLeser::NichtGelesen(QByteArrayView name)
{
    // The name is made upper case on the stack and looked up in the sorted
    // names.
    char gross[40];
    const qsizetype n = std::min<qsizetype>(name.size(), qsizetype(sizeof gross));
    for (qsizetype i = 0; i < n; ++i) {
        const char c = name[i];
        gross[i] = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    }
    const std::string_view sicht(gross, size_t(n));
    if (mNichtGelesen.capacity() == 0)
        mNichtGelesen.reserve(100);
    const auto it = std::lower_bound(mNichtGelesen.begin(), mNichtGelesen.end(), sicht,
                                     [](const Fremde& f, std::string_view s) { return f.Sicht() < s; });
    if (it != mNichtGelesen.end() && it->Sicht() == sicht) {
        ++it->Anzahl;
    } else if (mNichtGelesen.size() < 100) {
        Fremde f{};
        std::memcpy(f.Name, gross, size_t(n));
        f.Laenge = int32_t(n);
        f.Anzahl = 1;
        mNichtGelesen.insert(it, f);
    }
}

void DxfLeser::PolyBeenden()
{
    if (!mPolyOffen)
        return;
    mPolyOffen = false;
    PolyMachen(mPolyEcken, mGeschlossen, mPolyFarbe);
    mPolyEcken.clear();
}

void DxfLeser::SplineMachen(Entity& e)
{
    e.Spline.Grad = e.Grad.value_or(3);
    // Flattened within the import's resolution, the finest step of the
    // machine where no resolution is set.
    const double toleranz = ModContCls::Cfg.IAl >= 1 ? double(ModContCls::Cfg.IAl) : 1.0;
    std::vector<intern::Punkt2> punkte;
    if (!intern::SplineFlach(e.Spline, toleranz, size_t(Grenzen.Sehnen), punkte)) {
        ++mUngueltig;
        return;
    }
    VecWerte& vec = mWerte;
    vec.clear();
    vec.reserve(punkte.size());
    for (const auto& [x, y] : punkte) {
        const double rx = std::round(x), ry = std::round(y);
        if (!(rx >= -2147483648.0 && rx <= 2147483647.0 && ry >= -2147483648.0 && ry <= 2147483647.0)) {
            ++mUngueltig;
            return;
        }
        vec.push_back({int32_t(rx), int32_t(ry), 0});
    }
    PfadAblegen(mFarbe, vec);
}

void DxfLeser::AddLinie(int32_t farbe, std::shared_ptr<ClassVector> a, std::shared_ptr<ClassVector> e)
{
    using ModMathe::AbstandVec;
    // The path made last whose nearest end lies within the catch radius of
    // the line: the last to the first path, as a scan over all would find.
    int32_t bestNr = -1;
    int32_t bestFall = 0;
    auto pruefen = [&](int32_t nr) {
        if (nr <= bestNr || nr > mPrj.LastPfad())
            return;
        const ClassPfad& p = *mPrj.ClsPfad[size_t(nr)];
        if (p.PfadTyp != 0 || p.ImpFarbNr != farbe || p.LastVec() < 1)
            return;
        const ClassVector& pa = *p.CVec.front();
        const ClassVector& pb = *p.CVec.back();
        const int32_t d[4] = {AbstandVec(pb, *a), AbstandVec(pb, *e), AbstandVec(pa, *e), AbstandVec(pa, *a)};
        int32_t fall = 0;
        for (int32_t k = 1; k < 4; ++k)
            if (d[k] < d[fall])
                fall = k;
        if (d[fall] < mRadius) {
            bestNr = nr;
            bestFall = fall;
        }
    };
    if (mRadius > 0) {
        mIndex.Nachbarn(a->X, a->Y, pruefen);
        mIndex.Nachbarn(e->X, e->Y, pruefen);
    }
    if (bestNr >= 0) {
        if (mAnzVec + 1 > Grenzen.LeseVec()) {
            mVoll = true;
            return;
        }
        auto p = mPrj.ClsPfad[size_t(bestNr)];
        switch (bestFall) {
        case 0: p->CVec.push_back(e); break;
        case 1: p->CVec.push_back(a); break;
        case 2: p->CVec.insert(p->CVec.begin(), a); break;
        default: p->CVec.insert(p->CVec.begin(), e); break;
        }
        ++mAnzVec;
        Merken(p);
        return;
    }
    auto p = NeuerPfad(farbe, 2);
    if (!p)
        return;
    p->CVec.reserve(2);
    p->CVec.push_back(std::move(a));
    p->CVec.push_back(std::move(e));
    Merken(p);
}

void DxfLeser::Beenden(Entity& e)
{
    if (e.Art == enArt::Keine || e.Art == enArt::Fremd)
        return;
    if (e.Ungueltig) {
        ++mUngueltig;
        return;
    }
    if (e.Art == enArt::Ebene) {
        // A negative colour is that of a layer switched off: its colour all
        // the same.
        if (e.Farbe && !e.Ebene.isEmpty())
            mEbenenFarbe.insert(e.Ebene, std::abs(*e.Farbe));
        return;
    }
    // An entity without a colour of its own, or "by layer" (256), takes its
    // layer's colour where the layer table gives one; a vertex follows its
    // polyline.
    if ((!e.Farbe || *e.Farbe == 256) && e.Art != enArt::Seqend && e.Art != enArt::Vertex) {
        const auto ebene = mEbenenFarbe.constFind(e.Ebene);
        if (ebene != mEbenenFarbe.cend())
            e.Farbe = *ebene;
    }
    // The colour of an entity counts from the entity on; a POLYLINE header's
    // colour is that of its vertices unless they name their own.
    if (e.Farbe && e.Art != enArt::Seqend)
        mFarbe = *e.Farbe;
    // An entity drawn on a flipped plane (extrusion z negative) is the mirror
    // image of its values in the y axis.
    const bool gespiegelt = e.Z230 < 0;
    switch (e.Art) {
    case enArt::Linie: {
        if (mZaehlen) {
            Zaehlen(2);
            break;
        }
        // Each end its own object: the joining keeps one of them or both.
        AddLinie(mFarbe, Vec(e.X10, e.Y20), Vec(e.X11, e.Y21));
        break;
    }
    case enArt::Punkt:
        if (mZaehlen)
            break;
        if (auto p = NeuerPfad(mFarbe, 1))
            p->CVec.push_back(Vec(e.X10, e.Y20));
        break;
    case enArt::Kreis:
        BogenMachen(gespiegelt ? -double(e.X10) : double(e.X10), e.Y20, e.R40, 0, ModMathe::Pi2, mFarbe);
        break;
    case enArt::Bogen: {
        float gA = e.W50, gE = e.W51;
        if (gespiegelt) {
            // The mirror image runs the other way: 180° - angle, start and
            // end swapped, kept within a turn.
            gA = 180.0f - e.W51;
            gE = 180.0f - e.W50;
            if (gA < 0)
                gA += 360.0f;
            if (gE < 0)
                gE += 360.0f;
        }
        // An arc turns once at most: an end angle more than a turn from the
        // start names the direction it has within the turn. Taken as it
        // stood, an end angle of 90150° drew the circle 250 times over, one
        // on top of the other.
        const double dreh = double(gE) - double(gA);
        if (dreh > 360.0 || dreh < -360.0) {
            double a = std::fmod(double(gA), 360.0);
            if (a < 0)
                a += 360.0;
            gA = float(a);
            gE = float(a + std::fmod(dreh, 360.0));
        }
        const double wA = double(gA) * GradZuRad;
        double wE = double(gE) * GradZuRad;
        if (wE <= wA)
            wE += ModMathe::Pi2;
        BogenMachen(gespiegelt ? -double(e.X10) : double(e.X10), e.Y20, e.R40, wA, wE, mFarbe);
        break;
    }
    case enArt::Polylinie: {
        const int32_t f = e.Flags.value_or(0);
        mPolyOffen = true;
        mPolyEcken.clear();
        mGeschlossen = (f & 1) != 0;
        mPolyArt = (f == 4 || f == 5) ? 2 : 1;
        // The vertices of a 2D polyline lie in the plane of the header's
        // extrusion; those of a 3D polyline or a mesh (flags 8, 16, 64) are
        // given as they stand.
        mPolyGespiegelt = gespiegelt && (f & (8 | 16 | 64)) == 0;
        break;
    }
    case enArt::Vertex: {
        if (!mPolyOffen)
            break;
        // Of a spline-fit polyline only the frame points are kept.
        if (mPolyArt != 1 && e.Flags && *e.Flags != 16)
            break;
        if (mPolyEcken.empty())
            mPolyFarbe = mFarbe;
        if (int64_t(mPolyEcken.size()) + mAnzVec >= Grenzen.LeseVec()) {
            mVoll = true;
            break;
        }
        PolyVec v{e.X10, e.Y20, e.B42};
        if (mPolyGespiegelt && !Spiegeln(v)) {
            // A vertex that has no mirror image within 32 bits spoils its
            // polyline.
            ++mUngueltig;
            mPolyOffen = false;
            mPolyEcken.clear();
            break;
        }
        mPolyEcken.push_back(v);
        break;
    }
    case enArt::LwPolylinie:
        if (gespiegelt)
            for (PolyVec& v : e.Ecken)
                if (!Spiegeln(v)) {
                    ++mUngueltig;
                    return;
                }
        // Bit 0 of its flags closes it, as for POLYLINE.
        PolyMachen(e.Ecken, (e.Flags.value_or(0) & 1) != 0, mFarbe);
        break;
    case enArt::Spline:
        SplineMachen(e);
        break;
    default:
        break;
    }
}

bool DxfLeser::Durchgang(const QByteArray& inhalt)
{
    Zeilen zeilen(inhalt);
    // A drawing without sections counts as one ENTITIES section.
    bool abschnitte = false;
    bool inEntities = true;
    bool inTabellen = false;
    bool abschnittName = false;
    bool eof = false;
    Entity e;
    QByteArrayView code, wert;
    while (!mVoll && zeilen.Zeile(code)) {
        if (!zeilen.Zeile(wert)) {
            wert = {};
            break;
        }
        const auto gc = GanzZahl(code);
        if (!gc) {
            // A group code that is no number: the entity it stands in cannot
            // be trusted to have all its values.
            if (e.Art != enArt::Keine && e.Art != enArt::Fremd)
                e.Ungueltig = true;
            continue;
        }
        if (*gc == 0) {
            // Group 0 ends the entity before and names the next.
            Beenden(e);
            e.Leeren();
            abschnittName = false;
            // The vertices of a polyline end with the first entity that is
            // none.
            if (wert.compare(QByteArrayView("VERTEX"), Qt::CaseInsensitive) != 0)
                PolyBeenden();
            if (mVoll)
                break;
            if (wert.compare(QByteArrayView("EOF"), Qt::CaseInsensitive) == 0) {
                eof = true;
                break;
            }
            if (wert.compare(QByteArrayView("SECTION"), Qt::CaseInsensitive) == 0) {
                abschnitte = true;
                inEntities = false;
                abschnittName = true;
                continue;
            }
            if (wert.compare(QByteArrayView("ENDSEC"), Qt::CaseInsensitive) == 0) {
                inEntities = !abschnitte;
                inTabellen = false;
                continue;
            }
            if (inTabellen && wert.compare(QByteArrayView("LAYER"), Qt::CaseInsensitive) == 0) {
                e.Art = enArt::Ebene;
                continue;
            }
            if (!inEntities)
                continue;
            e.Art = ArtVon(wert);
            if (e.Art == enArt::Fremd)
                NichtGelesen(wert);
            continue;
        }
        if (abschnittName && *gc == 2) {
            inEntities = wert.compare(QByteArrayView("ENTITIES"), Qt::CaseInsensitive) == 0;
            inTabellen = wert.compare(QByteArrayView("TABLES"), Qt::CaseInsensitive) == 0;
            abschnittName = false;
            continue;
        }
        if (e.Art == enArt::Keine || e.Art == enArt::Fremd || e.Ungueltig)
            continue;
        auto pos = [&](int32_t& ziel) {
            if (const auto v = Mikrometer(wert))
                ziel = *v;
            else
                e.Ungueltig = true;
        };
        auto ganz = [&](std::optional<int32_t>& ziel) {
            if (const auto v = GanzZahl(wert))
                ziel = *v;
            else
                e.Ungueltig = true;
        };
        auto winkel = [&](float& ziel) {
            if (const auto v = Winkel(wert))
                ziel = *v;
            else
                e.Ungueltig = true;
        };
        auto zahl = [&](double& ziel) {
            if (const auto v = Zahl(wert))
                ziel = *v;
            else
                e.Ungueltig = true;
        };
        // A list that grows with the entity's values stays within what an
        // entity may hold.
        auto anfuegen = [&](auto& liste, auto v) {
            if (liste.size() >= size_t(Grenzen.SplinePunkte))
                e.Ungueltig = true;
            else
                liste.push_back(v);
        };
        const int32_t g = *gc;
        if (g == (e.Art == enArt::Ebene ? 2 : 8)) {
            e.Ebene = wert.toByteArray();
            continue;
        }
        switch (e.Art) {
        case enArt::Ebene:
            if (g == 62) ganz(e.Farbe);
            break;
        case enArt::Linie:
            if (g == 10) pos(e.X10);
            else if (g == 20) pos(e.Y20);
            else if (g == 11) pos(e.X11);
            else if (g == 21) pos(e.Y21);
            else if (g == 62) ganz(e.Farbe);
            break;
        case enArt::Punkt:
            if (g == 10) pos(e.X10);
            else if (g == 20) pos(e.Y20);
            else if (g == 62) ganz(e.Farbe);
            break;
        case enArt::Kreis:
        case enArt::Bogen:
            if (g == 10) pos(e.X10);
            else if (g == 20) pos(e.Y20);
            else if (g == 40) pos(e.R40);
            else if (g == 62) ganz(e.Farbe);
            else if (g == 230) zahl(e.Z230);
            else if (e.Art == enArt::Bogen && g == 50) winkel(e.W50);
            else if (e.Art == enArt::Bogen && g == 51) winkel(e.W51);
            break;
        case enArt::Polylinie:
            if (g == 70) ganz(e.Flags);
            else if (g == 62) ganz(e.Farbe);
            else if (g == 230) zahl(e.Z230);
            break;
        case enArt::Vertex:
            if (g == 10) pos(e.X10);
            else if (g == 20) pos(e.Y20);
            else if (g == 42) zahl(e.B42);
            else if (g == 62) ganz(e.Farbe);
            else if (g == 70) ganz(e.Flags);
            break;
        case enArt::LwPolylinie:
            // Each group 10 starts a vertex; its 20 and 42 follow it.
            if (g == 10) {
                int32_t x = 0;
                pos(x);
                // A polyline may hold as many points as a project: beyond
                // them the drawing is too large, and the message says so.
                if (int64_t(e.Ecken.size()) >= Grenzen.Vec)
                    mVoll = true;
                else
                    e.Ecken.push_back(PolyVec{x, 0, 0});
            } else if (g == 20 || g == 42) {
                if (e.Ecken.empty())
                    e.Ungueltig = true;
                else if (g == 20)
                    pos(e.Ecken.back().Y);
                else
                    zahl(e.Ecken.back().Bulge);
            } else if (g == 62) {
                ganz(e.Farbe);
            } else if (g == 70) {
                ganz(e.Flags);
            } else if (g == 230) {
                zahl(e.Z230);
            }
            break;
        case enArt::Spline:
            if (g == 10) {
                pos(e.SplineX);
            } else if (g == 20) {
                int32_t y = 0;
                pos(y);
                anfuegen(e.Spline.Kontrolle, intern::Punkt2{e.SplineX, y});
            } else if (g == 11) {
                pos(e.FitX);
            } else if (g == 21) {
                int32_t y = 0;
                pos(y);
                anfuegen(e.Spline.Fit, intern::Punkt2{e.FitX, y});
            } else if (g == 40) {
                double k = 0;
                zahl(k);
                anfuegen(e.Spline.Knoten, k);
            } else if (g == 41) {
                double w = 0;
                zahl(w);
                anfuegen(e.Spline.Gewichte, w);
            } else if (g == 71) {
                ganz(e.Grad);
            } else if (g == 62) {
                ganz(e.Farbe);
            }
            break;
        default:
            break;
        }
    }
    PolyBeenden();
    // An entity cut off by the end of the file is not complete: not read.
    return eof;
}

bool DxfLeser::ZuGross(const QByteArray& inhalt)
{
    Durchgang(inhalt);
    return mVoll;
}

LeseErgebnis DxfLeser::Lesen(QByteArray inhalt, bool sortieren)
{
    LeseErgebnis erg;
    // A binary drawing holds NUL bytes at its very start; no text drawing does.
    if (inhalt.left(64).contains('\0')) {
        erg.Status = enLeseStatus::Fehler;
        erg.HinweisDe = QStringLiteral("Binäre DXF-Dateien können nicht gelesen werden.");
        erg.HinweisEn = QStringLiteral("Binary DXF files cannot be read.");
        return erg;
    }
    const bool eof = Durchgang(inhalt);
    inhalt = QByteArray();
    if (mVoll)
        return ZuGrossErgebnis();
    mPrj.ImportFormat = 1;
    // The limits of a project hold for what the joining makes of the pieces.
    if (sortieren)
        if (LeseErgebnis zuGross = ImportSortieren(); zuGross.Status != enLeseStatus::Gelesen)
            return zuGross;

    QStringList de, en;
    if (!eof && NichtsGelesen(mPrj)) {
        // What was read is told only where something was.
        de << QStringLiteral("Die Datei endet ohne \"EOF\".");
        en << QStringLiteral("The file ends without \"EOF\".");
    } else if (!eof) {
        de << QStringLiteral("Die Datei endet ohne \"EOF\": gelesen wurde, was vollständig war.");
        en << QStringLiteral("The file ends without \"EOF\": what was complete has been read.");
    }
    if (!mNichtGelesen.empty()) {
        // "3 × ELLIPSE, 1 × INSERT", written into one string.
        QString teile;
        for (const Fremde& f : mNichtGelesen) {
            if (!teile.isEmpty())
                teile += u", ";
            char zahl[16];
            const auto ende = std::to_chars(zahl, zahl + sizeof zahl, f.Anzahl).ptr;
            teile += QLatin1StringView(zahl, ende - zahl);
            teile += u" × ";
            teile += QLatin1StringView(f.Name, f.Laenge);
        }
        de << QStringLiteral("Nicht gelesen: ") + teile;
        en << QStringLiteral("Not read: ") + teile;
    }
    UnbrauchbareNotieren(mUngueltig, de, en);
    erg.HinweisDe = de.join(u'\r');
    erg.HinweisEn = en.join(u'\r');
    if (NichtsGelesen(mPrj))
        return NichtsGelesenErgebnis(erg);
    return erg;
}

}

LeseErgebnis DxfLesen(QByteArray inhalt, bool sortieren)
{
    if (!ModContCls::CPrj)
        return {enLeseStatus::Fehler, {}, {}};
    // A fresh store for every import: nothing of an earlier file is left.
    ModDiverses::FileDat.clear();
    // The points are counted before a path is built: a drawing that gives
    // more than a project holds, even after joining, is refused before its
    // vertices take their memory (some 64 bytes each, millions of them).
    if (DxfLeser(DxfLeser::enModus::Zaehlen).ZuGross(inhalt))
        return ZuGrossErgebnis();
    DxfLeser l;
    return l.Lesen(std::move(inhalt), sortieren);
}

}
