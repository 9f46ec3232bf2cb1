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

#include <QByteArrayView>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>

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

// Degrees as a single, turned into radians.
std::optional<double> Winkel(QByteArrayView z)
{
    const auto v = Zahl(z);
    if (!v)
        return std::nullopt;
    const float f = float(*v);
    if (!std::isfinite(f))
        return std::nullopt;
    return double(f) * GradZuRad;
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

enum class enArt { Keine, Linie, Punkt, Kreis, Bogen, Polylinie, Vertex, Seqend, Spline, Fremd };

enArt ArtVon(QByteArrayView n)
{
    static const std::pair<const char*, enArt> namen[] = {
        {"SPLINE", enArt::Spline}, {"VERTEX", enArt::Vertex}, {"POLYLINE", enArt::Polylinie},
        {"SEQEND", enArt::Seqend}, {"LINE", enArt::Linie},    {"POINT", enArt::Punkt},
        {"CIRCLE", enArt::Kreis},  {"ARC", enArt::Bogen},
    };
    for (const auto& [name, art] : namen)
        if (n.compare(QByteArrayView(name), Qt::CaseInsensitive) == 0)
            return art;
    return enArt::Fremd;
}

struct Entity {
    enArt Art = enArt::Keine;
    bool Ungueltig = false;
    int32_t X10 = 0, Y20 = 0, X11 = 0, Y21 = 0, R40 = 0;
    double W50 = 0, W51 = 0;
    std::optional<int32_t> Farbe;
    std::optional<int32_t> Flags;
    int32_t SplineX = 0;
    std::vector<ModDiverses::PosStruct> Kontrolle; // element 0 unused
};

class DxfLeser {
public:
    DxfLeser()
        : mPrj(*ModContCls::CPrj)
        , mRadius(ModContCls::Cfg.FRa)
        , mIndex(ModContCls::Cfg.FRa)
    {
        for (const auto& p : mPrj.ClsPfad)
            mAnzVec += int64_t(p->CVec.size());
    }

    LeseErgebnis Lesen(const QByteArray& inhalt, bool sortieren);

private:
    void Beenden(Entity& e);
    std::shared_ptr<ClassPfad> NeuerPfad(int32_t farbe, int64_t vec);
    bool Platz(int64_t vec) const
    {
        return mPrj.LastPfad() + 1 < ImpMaxPfade && mAnzVec + vec <= ImpMaxVec;
    }
    void BogenMachen(int32_t x, int32_t y, int32_t radius, double wA, double wE, int32_t farbe);
    void AddLinie(int32_t farbe, std::shared_ptr<ClassVector> a, std::shared_ptr<ClassVector> e);
    void Merken(const std::shared_ptr<ClassPfad>& p)
    {
        if (p && p->PfadNr >= 0)
            mIndex.Eintragen(p->PfadNr, *p);
    }

    ModClass::ClassPrj& mPrj;
    int32_t mRadius;
    intern::EndIndex mIndex;
    int64_t mAnzVec = 0;
    bool mVoll = false;

    int32_t mFarbe = 0;
    bool mPolyOffen = false;
    bool mErsterVecOffen = false;
    bool mGeschlossen = false;
    int32_t mPolyArt = 0;
    ModDiverses::PosStruct mErsterVec;
    std::shared_ptr<ClassPfad> mPolyPfad;
    std::map<QByteArray, int32_t> mNichtGelesen;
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

std::shared_ptr<ClassVector> Vec(int32_t x, int32_t y, int32_t sperre = 0)
{
    auto v = std::make_shared<ClassVector>();
    v->X = x;
    v->Y = y;
    v->AuflSperre = sperre;
    return v;
}

void DxfLeser::BogenMachen(int32_t x, int32_t y, int32_t radius, double wA, double wE, int32_t farbe)
{
    using ModMathe::TruncInt;
    // The arc must lie within 32-bit micrometres.
    const int64_t r = std::abs(int64_t(radius));
    if (int64_t(x) - r < INT32_MIN || int64_t(x) + r > INT32_MAX || int64_t(y) - r < INT32_MIN
        || int64_t(y) + r > INT32_MAX) {
        ++mUngueltig;
        return;
    }
    const int32_t c = TruncInt(double(radius) * ModMathe::Pi2);
    const double sweep = wE - wA;
    double n = 0;
    if (c > 360000) {
        n = std::ceil(double(TruncInt(sweep * double(radius))) / 1000.0);
    } else {
        int32_t m = ModMathe::Map(c, 3000, 360000, 36, 360);
        if (m < 36)
            m = 36;
        n = std::ceil(sweep / ModMathe::Pi2 * double(m));
    }
    // A sweep that is not forward still gets one chord rather than a
    // division by zero.
    if (!(n >= 1))
        n = 1;
    if (n > double(DxfMaxSehnen)) {
        ++mUngueltig;
        return;
    }
    const int64_t sehnen = int64_t(n);
    auto p = NeuerPfad(farbe, sehnen + 1);
    if (!p)
        return;
    const double step = sweep / n;
    auto punkt = [&](double a) {
        const auto sc = ModMathe::SinCos(a);
        return Vec(TruncInt(sc.cos * double(radius) + double(x)), TruncInt(sc.sin * double(radius) + double(y)), 1);
    };
    p->CVec.reserve(size_t(sehnen) + 1);
    p->CVec.push_back(punkt(wA));
    double a = wA + step;
    const double grenze = wE - step;
    bool innen = false;
    // The angle advances by adding the step; the count bounds the loop
    // whatever rounding does.
    for (int64_t k = 0; k < sehnen && (step >= 0 ? a <= grenze : a >= grenze); ++k) {
        p->CVec.push_back(punkt(a));
        a += step;
        innen = true;
    }
    if (!innen)
        p->CVec.push_back(punkt((wA + wE) / 2));
    p->CVec.push_back(punkt(wE));
    mAnzVec += int64_t(p->CVec.size()) - (sehnen + 1);
    Merken(p);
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
        if (mAnzVec + 1 > ImpMaxVec) {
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
    // The colour of an entity counts from the entity on (a POLYLINE header's
    // colour is not read).
    if (e.Farbe && e.Art != enArt::Polylinie && e.Art != enArt::Seqend)
        mFarbe = *e.Farbe;
    switch (e.Art) {
    case enArt::Linie:
        AddLinie(mFarbe, Vec(e.X10, e.Y20), Vec(e.X11, e.Y21));
        break;
    case enArt::Punkt:
        if (auto p = NeuerPfad(mFarbe, 1))
            p->CVec.push_back(Vec(e.X10, e.Y20));
        break;
    case enArt::Kreis:
        BogenMachen(e.X10, e.Y20, e.R40, 0, ModMathe::Pi2, mFarbe);
        break;
    case enArt::Bogen: {
        double wE = e.W51;
        if (wE <= e.W50)
            wE += ModMathe::Pi2;
        BogenMachen(e.X10, e.Y20, e.R40, e.W50, wE, mFarbe);
        break;
    }
    case enArt::Polylinie: {
        const int32_t f = e.Flags.value_or(0);
        Merken(mPolyPfad);
        mPolyOffen = true;
        mErsterVecOffen = true;
        mGeschlossen = (f & 1) != 0;
        mPolyArt = (f == 4 || f == 5) ? 2 : 1;
        mPolyPfad.reset();
        break;
    }
    case enArt::Vertex: {
        if (!mPolyOffen)
            break;
        // Of a spline-fit polyline only the frame points are kept.
        if (mPolyArt != 1 && e.Flags && *e.Flags != 16)
            break;
        if (mErsterVecOffen) {
            auto p = NeuerPfad(mFarbe, 1);
            if (!p)
                break;
            mErsterVec = {e.X10, e.Y20};
            mErsterVecOffen = false;
            p->CVec.push_back(Vec(e.X10, e.Y20));
            mPolyPfad = p;
        } else if (mPolyPfad) {
            if (mAnzVec + 1 > ImpMaxVec) {
                mVoll = true;
                break;
            }
            mPolyPfad->CVec.push_back(Vec(e.X10, e.Y20));
            ++mAnzVec;
        }
        break;
    }
    case enArt::Seqend:
        if (!mPolyOffen)
            break;
        if (mGeschlossen && mPolyPfad) {
            mPolyPfad->CVec.push_back(Vec(mErsterVec.x, mErsterVec.y));
            ++mAnzVec;
        }
        Merken(mPolyPfad);
        mPolyPfad.reset();
        mPolyOffen = false;
        break;
    case enArt::Spline: {
        const int32_t anz = int32_t(e.Kontrolle.size()) - 1;
        if (anz < 2)
            break;
        int64_t l = 0;
        for (int32_t i = 1; i < anz; ++i)
            l += ModMathe::AbstandPos(e.Kontrolle[size_t(i)], e.Kontrolle[size_t(i) + 1]);
        const int32_t n = int32_t(std::max<int64_t>(std::min<int64_t>(l / 1000, 1500), 50));
        auto p = NeuerPfad(mFarbe, int64_t(n) + 1);
        if (!p)
            break;
        ModMathe::Spline = std::move(e.Kontrolle);
        ModMathe::SplineBerechnen(ModMathe::Spline, n);
        p->CVec.reserve(ModMathe::SplinePos.size());
        for (const auto& s : ModMathe::SplinePos)
            p->CVec.push_back(Vec(s.x, s.y));
        ModMathe::Spline.assign(1, {});
        ModMathe::SplinePos.assign(1, {});
        Merken(p);
        break;
    }
    default:
        break;
    }
}

LeseErgebnis DxfLeser::Lesen(const QByteArray& inhalt, bool sortieren)
{
    LeseErgebnis erg;
    // A binary drawing holds NUL bytes at its very start; no text drawing does.
    if (inhalt.left(64).contains('\0')) {
        erg.Status = enLeseStatus::Fehler;
        erg.HinweisDe = QStringLiteral("Binäre DXF-Dateien können nicht gelesen werden.");
        erg.HinweisEn = QStringLiteral("Binary DXF files cannot be read.");
        return erg;
    }
    Zeilen zeilen(inhalt);
    // A drawing without sections counts as one ENTITIES section.
    bool abschnitte = false;
    bool inEntities = true;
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
        if (!gc)
            continue; // a pair out of step is passed over
        if (*gc == 0) {
            // Group 0 ends the entity before and names the next.
            Beenden(e);
            e = Entity{};
            abschnittName = false;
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
                continue;
            }
            if (!inEntities)
                continue;
            e.Art = ArtVon(wert);
            if (e.Art == enArt::Fremd) {
                const QByteArray name = wert.toByteArray().toUpper().left(40);
                if (mNichtGelesen.size() < 100 || mNichtGelesen.count(name))
                    ++mNichtGelesen[name];
            }
            if (e.Art == enArt::Spline)
                e.Kontrolle.assign(1, {});
            continue;
        }
        if (abschnittName && *gc == 2) {
            inEntities = wert.compare(QByteArrayView("ENTITIES"), Qt::CaseInsensitive) == 0;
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
        auto winkel = [&](double& ziel) {
            if (const auto v = Winkel(wert))
                ziel = *v;
            else
                e.Ungueltig = true;
        };
        const int32_t g = *gc;
        switch (e.Art) {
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
            else if (e.Art == enArt::Bogen && g == 50) winkel(e.W50);
            else if (e.Art == enArt::Bogen && g == 51) winkel(e.W51);
            break;
        case enArt::Polylinie:
            if (g == 70) ganz(e.Flags);
            break;
        case enArt::Vertex:
            if (g == 10) pos(e.X10);
            else if (g == 20) pos(e.Y20);
            else if (g == 62) ganz(e.Farbe);
            else if (g == 70) ganz(e.Flags);
            break;
        case enArt::Spline:
            if (g == 10) {
                pos(e.SplineX);
            } else if (g == 20) {
                int32_t y = 0;
                pos(y);
                if (int32_t(e.Kontrolle.size()) > DxfMaxSplinePunkte)
                    e.Ungueltig = true;
                else if (!e.Ungueltig)
                    e.Kontrolle.push_back({e.SplineX, y});
            } else if (g == 62) {
                ganz(e.Farbe);
            }
            break;
        default:
            break;
        }
    }
    // An entity cut off by the end of the file is not complete: not read.

    if (mVoll)
        return ZuGrossErgebnis();
    mPrj.ImportFormat = 1;
    if (sortieren)
        ImportSortieren();

    QStringList de, en;
    if (!eof) {
        de << QStringLiteral("Die Datei endet ohne \"EOF\": gelesen wurde, was vollständig war.");
        en << QStringLiteral("The file ends without \"EOF\": what was complete has been read.");
    }
    if (!mNichtGelesen.empty()) {
        QStringList teile;
        for (const auto& [name, anz] : mNichtGelesen)
            teile << QStringLiteral("%1 × %2").arg(anz).arg(QString::fromLatin1(name));
        de << QStringLiteral("Nicht gelesen: ") + teile.join(QStringLiteral(", "));
        en << QStringLiteral("Not read: ") + teile.join(QStringLiteral(", "));
    }
    if (mUngueltig > 0) {
        de << QStringLiteral("%1 Elemente mit unbrauchbaren Werten wurden übergangen.").arg(mUngueltig);
        en << QStringLiteral("%1 entities with unusable values were passed over.").arg(mUngueltig);
    }
    erg.HinweisDe = de.join(u'\r');
    erg.HinweisEn = en.join(u'\r');
    return erg;
}

}

LeseErgebnis DxfLesen(const QByteArray& inhalt, bool sortieren)
{
    if (!ModContCls::CPrj)
        return {enLeseStatus::Fehler, {}, {}};
    // A fresh store for every import: nothing of an earlier file is left.
    ModDiverses::FileDat.clear();
    DxfLeser l;
    return l.Lesen(inhalt, sortieren);
}

}
