// The copy grid, the milling order of the copies and the nesting section of
// the project file. Lengths are computed in 64 bit and narrowed only where a
// value is stored, so no layout can overflow on its way.
#include "model/ModNutzen.h"

#include "app/ModContCls.h"
#include "core/Dictionary.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "model/ClassNutzen.h"
#include "model/ClassPrj.h"
#include "model/PrjSeiten.h"

#include <algorithm>
#include <limits>

namespace ModNutzen {

using ModContCls::structNutz;
using ModClass::ClassNutzen;
using ModClass::ClassPrj;

namespace {

constexpr int64_t I32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t I32Max = std::numeric_limits<int32_t>::max();

bool In32(int64_t v) { return v >= I32Min && v <= I32Max; }
int32_t Sat32(int64_t v) { return int32_t(std::clamp(v, I32Min, I32Max)); }

// The handle code of the copy in row r, column c.
int32_t SpotCode(int32_t r, int32_t c, int32_t paarGedreht)
{
    if (r == 0 && c == 0)
        return 3;
    if (r == 0 && c == 1)
        return 7;
    if (r == 0 && c == 2 && paarGedreht == 1)
        return 1;
    if (r == 1 && c == 0)
        return 2;
    return 0;
}

// The size of one copy as laid: turned a quarter, width and height swap.
std::array<int32_t, 2> KopieGroesse(const ClassPrj& prj, const structNutz& n)
{
    if (n.EckeDrehen == 1 || n.EckeDrehen == 3)
        return {prj.GroesseY(), prj.GroesseX()};
    return {prj.GroesseX(), prj.GroesseY()};
}

// Where no nesting is set up on an axis (one copy, or a layout not yet
// counted, on a material that holds exactly that copy beyond the border)
// the axis follows the project: when
// the copy's size changes, the material and the pitches take the new size.
// Otherwise a project that grew and shrank again would leave the material
// of its larger size behind, where the pitches of its first size lay copies
// over each other.
void ProjektFolgen(ClassPrj& prj, structNutz& n, const std::array<int32_t, 2>& vorher)
{
    for (size_t a = 0; a < 2; ++a) {
        const int32_t neu = n.PrjGroesse[a];
        if (vorher[a] < 1 || neu == vorher[a] || n.AnzColRow[a] > 1
            || int64_t(prj.GesMat[a]) != int64_t(prj.EckePos[a]) + vorher[a])
            continue;
        const int64_t gm = int64_t(prj.EckePos[a]) + neu;
        if (!In32(gm))
            continue;
        prj.GesMat[a] = int32_t(gm);
        n.ColRowOfs[a] = neu;
        if (a == 0)
            n.PaarOfs[0] = neu;
    }
}

}

void ProjektFolgen(ClassPrj& prj, structNutz& n)
{
    const auto vorher = n.PrjGroesse;
    n.PrjGroesse = KopieGroesse(prj, n);
    ProjektFolgen(prj, n, vorher);
}

void Berechnen(ClassPrj& prj, structNutz& n, NutzGitter& g)
{
    ProjektFolgen(prj, n);
    const int64_t pgx = n.PrjGroesse[0];
    const int64_t pgy = n.PrjGroesse[1];

    // Rows first. A pitch below 1 micrometre would never reach the top, so it
    // ends the counting after the row just counted.
    int32_t reihen = 0;
    {
        int64_t y = prj.EckePos[1];
        while (y + pgy <= prj.GesMat[1] && reihen < MaxNutzen) {
            n.MaxRestRand[1] = Sat32(y + pgy);
            ++reihen;
            if (n.ColRowOfs[1] < 1)
                break;
            y += n.ColRowOfs[1];
        }
        if (reihen == 0) {
            reihen = 1;
            const int64_t gm = int64_t(prj.EckePos[1]) + pgy;
            if (In32(gm))
                prj.GesMat[1] = int32_t(gm);
            n.MaxRestRand[1] = Sat32(gm);
        }
    }
    // Columns: the pitches alternate, beginning with the pair pitch.
    int32_t spalten = 0;
    {
        const int32_t maxSpalten = std::max(1, MaxNutzen / reihen);
        int64_t x = prj.EckePos[0];
        while (spalten < maxSpalten && x + pgx <= prj.GesMat[0]) {
            n.MaxRestRand[0] = Sat32(x + pgx);
            const int32_t schritt = (spalten % 2 == 0) ? n.PaarOfs[0] : n.ColRowOfs[0];
            ++spalten;
            if (schritt < 1)
                break;
            x += schritt;
        }
        if (spalten == 0) {
            spalten = 1;
            const int64_t gm = int64_t(prj.EckePos[0]) + pgx;
            if (In32(gm))
                prj.GesMat[0] = int32_t(gm);
            n.MaxRestRand[0] = Sat32(gm);
        }
    }
    n.AnzColRow = {spalten, reihen};

    // Keep the copies (and the user's blocks) while the counts stay.
    if (spalten != g.LetztAnzSpalten || reihen != g.LetztAnzReihen
        || int64_t(g.ClsNutzen.size()) != int64_t(spalten) * reihen) {
        g.ClsNutzen.clear();
        g.ClsNutzen.reserve(size_t(spalten) * size_t(reihen));
        for (int64_t i = 0; i < int64_t(spalten) * reihen; ++i)
            g.ClsNutzen.push_back(std::make_shared<ClassNutzen>());
        prj.NullpNutzNr = 0;
        g.LetztAnzSpalten = spalten;
        g.LetztAnzReihen = reihen;
    }

    // Placing.
    int64_t y = prj.EckePos[1];
    for (int32_t r = 0; r < reihen; ++r) {
        int64_t x = prj.EckePos[0];
        for (int32_t c = 0; c < spalten; ++c) {
            ClassNutzen& k = *g.ClsNutzen[size_t(r) * size_t(spalten) + size_t(c)];
            k.Spot = SpotCode(r, c, n.PaarGedreht);
            k.Dreh = (c % 2 == 1 && n.PaarGedreht == 1) ? (n.EckeDrehen + 2) % 4 : n.EckeDrehen;
            k.XP = Sat32(x);
            k.YP = Sat32(y);
            k.XS = ModMathe::TruncInt(double(x) + double(pgx) * 0.5);
            k.YS = ModMathe::TruncInt(double(y) + double(pgy) * 0.5);
            k.Breite = n.PrjGroesse[0];
            k.Hoehe = n.PrjGroesse[1];
            k.Spalte = c;
            k.Reihe = r;
            if (k.Gesperrt == 2)
                k.Gesperrt = 0;
            if (c % 2 == 1) {
                x += n.ColRowOfs[0];
                const int64_t yp = int64_t(k.YP) + n.PaarOfs[1];
                k.YP = Sat32(yp);
                k.YS = Sat32(int64_t(k.YS) + n.PaarOfs[1]);
                if (n.PaarOfs[1] > 0) {
                    if (yp + pgy > prj.GesMat[1])
                        k.Gesperrt = 2;
                    else
                        n.MaxRestRand[1] = std::max(n.MaxRestRand[1], Sat32(yp + pgy));
                }
            } else {
                x += n.PaarOfs[0];
            }
        }
        y += n.ColRowOfs[1];
    }

    g.AnzNutzProduz = 0;
    for (const auto& k : g.ClsNutzen)
        if (k->Gesperrt == 0)
            ++g.AnzNutzProduz;
}

QString AbstandText(const structNutz& n, int32_t achse, bool& enabled)
{
    if (n.AnzColRow[size_t(achse)] < 2) {
        enabled = false;
        return QStringLiteral("---");
    }
    enabled = true;
    if (achse == 1)
        return ModEingabe::Fmt2Genau(n.ColRowOfs[1]);
    if (n.PaarOfs[0] == n.ColRowOfs[0])
        return ModEingabe::Fmt2Genau(n.PaarOfs[0]);
    return ModEingabe::Fmt2Genau(ModMathe::Wrap32(int64_t(n.ColRowOfs[0]) + n.PaarOfs[0]));
}

NutzAnzeige AnzeigeErmitteln(const ClassPrj& prj, const structNutz& n, const NutzGitter& g)
{
    NutzAnzeige a;
    a.Gitarrenhals = prj.HatSpezFkt == 3;
    for (size_t i = 0; i < 2; ++i) {
        a.TextAnzColRow[i] = QString::number(n.AnzColRow[i]);
        a.TextGesMat[i] = ModEingabe::Fmt2Genau(prj.GesMat[i]);
        a.TextRand[i] = ModEingabe::Fmt2Genau(prj.EckePos[i]);
        a.TextRestRand[i] = ModEingabe::Fmt2(ModMathe::Wrap32(int64_t(prj.GesMat[i]) - n.MaxRestRand[i]));
        a.TextAbstand[i] = AbstandText(n, int32_t(i), a.AbstandEnabled[i]);
    }
    a.TextAnzProduz = QString::number(g.AnzNutzProduz);
    a.ButEckeDrehenCap = QString::number(int64_t(n.EckeDrehen) * 90) + QChar(0x00B0);
    return a;
}

std::array<bool, 3> NutzFelderGelb(const ClassPrj& prj, const structNutz& n, int32_t achse)
{
    const size_t i = achse == 1 ? 1 : 0;
    return {prj.EckePos[i] >= 1, n.AnzColRow[i] >= 2, n.MaxRestRand[i] >= 2};
}

bool EinfacherNutzen(const structNutz& n) { return n.AnzColRow[0] == 1 && n.AnzColRow[1] == 1; }

void Loeschen(ClassPrj& prj, structNutz& n)
{
    const int32_t x = prj.GroesseX();
    const int32_t y = prj.GroesseY();
    n.PaarOfs = {x, 0};
    n.ColRowOfs = {x, y};
    n.AnzColRow = {1, 1};
    n.EckeDrehen = 0;
    n.PaarGedreht = 0;
    n.PrjGroesse = {x, y};
    prj.EckePos = {0, 0};
    prj.GesMat = {x, y};
}

void DatenAnzeigen()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    structNutz& n = ModContCls::Nutz;
    if (prj->HatSpezFkt == 3) {
        n.EckeDrehen = 0;
        n.PaarGedreht = 0;
    }
    Berechnen(*prj, n, Gitter);
    if (Seite.Anzeigen)
        Seite.Anzeigen(AnzeigeErmitteln(*prj, n, Gitter));
    if (Seite.IndexButReihenfolge)
        Seite.IndexButReihenfolge(n.Reihenfolge);
    ReihenfolgeErmitteln(*prj, n, Gitter);
    if (Seite.GesMatAnzeigen)
        Seite.GesMatAnzeigen();
    if (Seite.NullpDatenAnzeigen)
        Seite.NullpDatenAnzeigen();
    ModClass::PrjTesten();
}

ModClass::DateiVorher AenderungVorher()
{
    std::vector<std::shared_ptr<ModClass::ClassNutzen>> kopien;
    kopien.reserve(Gitter.ClsNutzen.size());
    for (const auto& k : Gitter.ClsNutzen)
        kopien.push_back(k ? std::make_shared<ModClass::ClassNutzen>(*k) : nullptr);
    // The layout itself (ModContCls::Nutz) is put back by DateiVorher with
    // the project; the copies and their grid are this page's own.
    return ModClass::DateiVorher([g = Gitter, kopien = std::move(kopien)] {
        Gitter = g;
        Gitter.ClsNutzen = kopien;
        DatenAnzeigen();
    });
}

// ---- milling order ----

void ReihenfolgeErmitteln(ClassPrj& prj, const structNutz& n, const NutzGitter& g)
{
    prj.ClsNutz.clear();
    int32_t zaehler = 0;
    const int64_t cs = n.AnzColRow[0];
    const int64_t rs = n.AnzColRow[1];
    auto setzen = [&](int64_t r, int64_t c) {
        const int64_t idx = r * cs + c;
        if (idx < 0 || idx >= int64_t(g.ClsNutzen.size()))
            return;
        const auto& k = g.ClsNutzen[size_t(idx)];
        if (!k || k->Gesperrt != 0)
            return;
        k->Nr = ++zaehler;
        prj.ClsNutz.push_back(k);
    };
    if (cs < 1 || rs < 1)
        return;
    switch (n.Reihenfolge) {
    case 0:
        for (int64_t r = 0; r < rs; ++r)
            for (int64_t i = 0; i < cs; ++i)
                setzen(r, r % 2 == 0 ? i : cs - 1 - i);
        break;
    case 1:
        for (int64_t r = 0; r < rs; ++r)
            for (int64_t c = 0; c < cs; ++c)
                setzen(r, c);
        break;
    case 2:
        for (int64_t c = 0; c < cs; ++c)
            for (int64_t i = 0; i < rs; ++i)
                setzen(c % 2 == 0 ? i : rs - 1 - i, c);
        break;
    case 3:
        for (int64_t c = 0; c < cs; ++c)
            for (int64_t r = 0; r < rs; ++r)
                setzen(r, c);
        break;
    default: break;
    }
}

// ---- file section ----

QString SperrListe(const NutzGitter& g)
{
    QString s;
    QString sep;
    for (size_t i = 0; i < g.ClsNutzen.size(); ++i) {
        if (g.ClsNutzen[i] && g.ClsNutzen[i]->Gesperrt == 1) {
            s += sep + QString::number(i);
            sep = QStringLiteral(";");
        }
    }
    return s;
}

void DictErstellen(ModDiverses::Dictionary& d, const structNutz& n, const NutzGitter& g)
{
    d.set(QStringLiteral("Nutz_Anf"), "---");
    d.set(QStringLiteral("N_EDr"), n.EckeDrehen);
    d.set(QStringLiteral("N_POX"), n.PaarOfs[0]);
    d.set(QStringLiteral("N_POY"), n.PaarOfs[1]);
    d.set(QStringLiteral("N_PGd"), n.PaarGedreht);
    d.set(QStringLiteral("N_ROX"), n.ColRowOfs[0]);
    d.set(QStringLiteral("N_ROY"), n.ColRowOfs[1]);
    d.set(QStringLiteral("N_CRX"), n.AnzColRow[0]);
    d.set(QStringLiteral("N_CRY"), n.AnzColRow[1]);
    d.set(QStringLiteral("N_RFo"), n.Reihenfolge);
    d.set(QStringLiteral("N_Spe"), SperrListe(g));
    d.set(QStringLiteral("Nutz_End"), "---");
}

void DictAuslesen(const ModDiverses::Dictionary& d, const ClassPrj& prj, structNutz& n, NutzGitter& g)
{
    // A value that reads as the most negative 32-bit number means "unchanged".
    // Any other is held within what the copy page sets and the program
    // writes (core/Wertebereich.h); a replaced one's key is named in the
    // file's one message.
    namespace B = ModBereich;
    auto lesen = [&](const char* key, const B::Bereich& b, int32_t fehlt, int32_t& ziel) {
        const QString k = QString::fromUtf8(key);
        const qsizetype i = d.indexOf(k);
        if (i < 0) {
            ziel = fehlt;
            return;
        }
        const auto z = B::GanzeZahl(d.valueUtf8(i));
        if (z == std::numeric_limits<int32_t>::min())
            return;
        if (!z) {
            B::Notieren(k);
            ziel = fehlt;
            return;
        }
        ziel = B::Halten(*z, k, b);
    };
    lesen("N_EDr", B::NutzEckeDrehen, 0, n.EckeDrehen);
    lesen("N_POX", B::NutzAbstand, prj.GroesseX(), n.PaarOfs[0]);
    lesen("N_POY", B::NutzPaarVersatz, 0, n.PaarOfs[1]);
    lesen("N_PGd", B::NutzPaarGedreht, 0, n.PaarGedreht);
    lesen("N_ROX", B::NutzAbstand, prj.GroesseX(), n.ColRowOfs[0]);
    lesen("N_ROY", B::NutzAbstand, prj.GroesseY(), n.ColRowOfs[1]);
    lesen("N_CRX", B::NutzAnzahl, 1, n.AnzColRow[0]);
    lesen("N_CRY", B::NutzAnzahl, 1, n.AnzColRow[1]);
    lesen("N_RFo", B::NutzReihenfolge, 0, n.Reihenfolge);
    // The copy as this project lays it, so that the next computation
    // compares the project with itself and not with the one open before.
    n.PrjGroesse = KopieGroesse(prj, n);
    const QString spe = d.value(QStringLiteral("N_Spe"), QString());

    g.ClsNutzen.clear();
    const int64_t anz = int64_t(n.AnzColRow[0]) * n.AnzColRow[1];
    if (n.AnzColRow[0] > 0 && n.AnzColRow[1] > 0 && anz <= MaxNutzen) {
        g.ClsNutzen.reserve(size_t(anz));
        for (int64_t i = 0; i < anz; ++i)
            g.ClsNutzen.push_back(std::make_shared<ClassNutzen>());
    }
    g.LetztAnzSpalten = n.AnzColRow[0];
    g.LetztAnzReihen = n.AnzColRow[1];

    for (const QString& teil : spe.split(u';', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qlonglong idx = teil.toLongLong(&ok, 10);
        if (ok && idx >= 0 && idx < qlonglong(g.ClsNutzen.size()))
            g.ClsNutzen[size_t(idx)]->Gesperrt = 1;
    }
}

// ---- layout panel arithmetic ----

void Zentrieren(ClassPrj& prj, const structNutz& n, int32_t tag)
{
    auto mitte = [&](size_t i) {
        const int32_t summe = ModMathe::Wrap32(int64_t(prj.EckePos[i]) + prj.GesMat[i] - n.MaxRestRand[i]);
        prj.EckePos[i] = ModMathe::TruncInt(double(summe) * 0.5);
    };
    auto anpassen = [&](size_t i) {
        const int64_t v = int64_t(n.MaxRestRand[i]) + prj.EckePos[i];
        if (In32(v))
            prj.GesMat[i] = int32_t(v);
    };
    if (tag == 10 || tag == 12)
        mitte(0);
    if (tag == 11 || tag == 12)
        mitte(1);
    if (tag == 20 || tag == 22)
        anpassen(0);
    if (tag == 21 || tag == 22)
        anpassen(1);
}

bool AnpassenAnzColRow(ClassPrj& prj, structNutz& n, int32_t achse)
{
    if (achse != 0 && achse != 1)
        return false;
    const int64_t anz = std::max<int64_t>(n.AnzColRow[size_t(achse)], 1);
    int64_t gm = 0;
    if (achse == 0) {
        const int64_t paar = n.PaarGedreht == 0 ? n.PrjGroesse[0] : n.PaarOfs[0];
        // EckePos + ceil((n-1)/2) pair pitches + floor((n-1)/2) column pitches + one copy
        gm = int64_t(prj.EckePos[0]) + (anz / 2) * paar + ((anz - 1) / 2) * int64_t(n.PrjGroesse[0])
             + n.PrjGroesse[0];
    } else {
        gm = int64_t(prj.EckePos[1]) + (anz - 1) * int64_t(n.PrjGroesse[1]) + n.PrjGroesse[1] + n.PaarOfs[1];
    }
    if (!In32(gm))
        return false;
    n.ColRowOfs[size_t(achse)] = n.PrjGroesse[size_t(achse)];
    if (achse == 0 && n.PaarGedreht == 0)
        n.PaarOfs[0] = n.PrjGroesse[0];
    prj.GesMat[size_t(achse)] = int32_t(gm);
    return true;
}

bool Loslassen(ClassPrj& prj, structNutz& n, NutzGitter& g, int32_t nutzNr, int32_t spot, int32_t dx, int32_t dy)
{
    if (nutzNr < 0 || nutzNr >= int32_t(g.ClsNutzen.size()) || !g.ClsNutzen[size_t(nutzNr)])
        return false;
    ClassNutzen& k = *g.ClsNutzen[size_t(nutzNr)];
    const int32_t c = k.Spalte;
    const int32_t r = k.Reihe;
    // The new values first, all in 64 bit; stored only when each fits.
    std::array<int64_t, 2> ecke = {prj.EckePos[0], prj.EckePos[1]};
    std::array<int64_t, 2> gm = {prj.GesMat[0], prj.GesMat[1]};
    const std::array<int64_t, 2> pg = {n.PrjGroesse[0], n.PrjGroesse[1]};
    std::array<int64_t, 2> paar = {n.PaarOfs[0], n.PaarOfs[1]};
    std::array<int64_t, 2> crOfs = {n.ColRowOfs[0], n.ColRowOfs[1]};
    if (spot == 0) {
        if (k.Gesperrt != 2) {
            k.Gesperrt = k.Gesperrt == 0 ? 1 : 0;
            prj.NullpNutzNr = 0;
        }
        return true;
    }
    if (spot == 1) {
        if (c == 0) {
            ecke[0] = std::max<int64_t>(int64_t(k.XP) + dx, 0);
            gm[0] = std::max(gm[0], ecke[0] + pg[0]);
        } else if (c == 1) {
            const int64_t v = std::max<int64_t>(paar[0] + dx, 1000);
            if (n.PaarGedreht == 0)
                crOfs[0] = v;
            paar[0] = v;
            gm[0] = std::max(gm[0], paar[0] + ecke[0] + pg[0]);
        } else if (c == 2) {
            crOfs[0] = std::max<int64_t>(crOfs[0] + dx, 1000);
            gm[0] = std::max(gm[0], paar[0] + ecke[0] + crOfs[0] + pg[0]);
        } else {
            return true;
        }
    } else if (spot == 2) {
        if (r == 0 && c == 0) {
            ecke[1] = std::max<int64_t>(int64_t(k.YP) + dy, 0);
            gm[1] = std::max(gm[1], ecke[1] + pg[1]);
        } else if (r == 0 && c == 1) {
            int64_t v = paar[1] + dy;
            const int64_t oben = pg[1] - 1000;
            if (v <= 0)
                v = 0;
            else if (v >= oben)
                v = oben;
            paar[1] = v;
            gm[1] = std::max(gm[1], paar[1] + ecke[1] + pg[1]);
        } else if (r == 1) {
            crOfs[1] = std::max<int64_t>(crOfs[1] + dy, 1000);
            gm[1] = std::max(gm[1], paar[1] + ecke[1] + pg[1]);
        } else {
            return true;
        }
    } else {
        return true;
    }
    for (int64_t v : {ecke[0], ecke[1], gm[0], gm[1], paar[0], paar[1], crOfs[0], crOfs[1]})
        if (!In32(v))
            return false;
    prj.EckePos = {int32_t(ecke[0]), int32_t(ecke[1])};
    prj.GesMat = {int32_t(gm[0]), int32_t(gm[1])};
    n.PaarOfs = {int32_t(paar[0]), int32_t(paar[1])};
    n.ColRowOfs = {int32_t(crOfs[0]), int32_t(crOfs[1])};
    return true;
}

void Einrichten()
{
    auto& h = ModClass::PrjSeiten;
    h.NutzDictErstellen = [] { DictErstellen(ModDiverses::FilePrj, ModContCls::Nutz, Gitter); };
    h.NutzDictAuslesen = [] {
        if (const auto prj = ModContCls::CPrj)
            DictAuslesen(ModDiverses::FilePrj, *prj, ModContCls::Nutz, Gitter);
    };
    h.NutzLoeschen = [] {
        if (const auto prj = ModContCls::CPrj)
            Loeschen(*prj, ModContCls::Nutz);
    };
    h.NutzDatenAnzeigen = [] { DatenAnzeigen(); };
    h.NutzProjektFolgen = [] {
        if (const auto prj = ModContCls::CPrj)
            ProjektFolgen(*prj, ModContCls::Nutz);
    };
}

}
