#include "model/ClassPfad.h"

#include "app/ModContCls.h"
#include "core/ImBlock.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "core/Regeln.h"
#include "core/SatzFelder.h"
#include "machine/ClassMaschine.h"
#include "model/ClassBogen.h"
#include "model/ClassFrsCode.h"
#include "model/ClassKontKreis.h"
#include "model/ClassPrj.h"
#include "model/ClassTasche.h"
#include "model/ClassWkz.h"
#include "model/PrjSeiten.h"
#include "view/ClassZeich.h"
#include "view/ModZeich.h"

#include <QColor>
#include <QPoint>
#include <QStringList>
#include <charconv>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

namespace ModClass {

using ModMathe::TruncInt;
using ModMathe::Wrap32;

namespace {

// Tool numbers run from 0 to the last index of the tool table.
constexpr int32_t AnzahlWkz = int32_t(std::tuple_size_v<decltype(ModContCls::ClsWkz)>);

bool InInt32(int64_t v)
{
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

// A vertex field of the project file: a decimal integer read in 64 bit (the
// reader holds it within its range). Empty or not a number gives ok = false.
int64_t VecFeld(QStringView text, bool& ok)
{
    const qlonglong v = text.trimmed().toLongLong(&ok);
    return ok ? int64_t(v) : 0;
}

// A vertex field as a number: the fast road for the plain digits the writer
// puts there, anything else as text.
int64_t VecFeld(QByteArrayView feld, bool& ok)
{
    QByteArrayView f = feld;
    while (!f.isEmpty() && (f.front() == ' ' || f.front() == '\t'))
        f = f.sliced(1);
    while (!f.isEmpty() && (f.back() == ' ' || f.back() == '\t'))
        f.chop(1);
    const bool neg = !f.isEmpty() && f.front() == '-';
    const QByteArrayView ziffern = neg ? f.sliced(1) : f;
    if (ziffern.isEmpty() || ziffern.size() > 18)
        return VecFeld(QString::fromUtf8(feld), ok);
    int64_t v = 0;
    for (const char c : ziffern) {
        if (c < '0' || c > '9')
            return VecFeld(QString::fromUtf8(feld), ok);
        v = v * 10 + (c - '0');
    }
    ok = true;
    return neg ? -v : v;
}

// True when `key` is the prefix, "V" and the number i: the key of vertex i.
bool IstVecSchluessel(QByteArrayView key, QByteArrayView praefix, int32_t i)
{
    if (key.size() <= praefix.size() + 1 || !key.startsWith(praefix) || key[praefix.size()] != 'V')
        return false;
    char buf[16];
    const auto [ende, ec] = std::to_chars(buf, buf + sizeof buf, i);
    return ec == std::errc() && key.sliced(praefix.size() + 1) == QByteArrayView(buf, ende - buf);
}

// Whole numbers written as text with one allocation.
void ZahlAnhaengen(char*& z, int64_t v)
{
    z = std::to_chars(z, z + 24, v).ptr;
}

}

// A text's strokes are paths by the hundred thousand: with its shared count
// (made by make_shared) a path fits the heap's blocks of 640 bytes; the next
// size up is 768. Whatever most paths leave empty belongs in a block of its
// own, as the extra circles and lines are.
static_assert(sizeof(ClassPfad) + 16 <= 640);

ClassPfad::ClassPfad()
{
    // The three boxes and the three machine-position recorders (pocket,
    // roughing, finishing) in one block.
    struct Teile {
        std::array<ClassMinMax, 3> dim;
        std::array<ClassFrsCode, 3> rec;
    };
    const auto block = std::make_shared<Teile>();
    auto dim = ModDiverses::TeileImBlock(block, block->dim);
    CDimFrsBahn = std::move(dim[0]);
    CDimKontur = std::move(dim[1]);
    CDimFrsPfad = std::move(dim[2]);
    auto rec = ModDiverses::TeileImBlock(block, block->rec);
    ClsFrsBahnTasche = std::move(rec[0]);
    ClsFrsBahnSchrupp = std::move(rec[1]);
    ClsFrsBahnSchlicht = std::move(rec[2]);
    CDimKontur->Init();
    CDimFrsPfad->Init();
    CDimFrsBahn->Init();
    GrpNr = 0;
    SetWkzNr(0);
    mWkzTiefe = -1;
    WkzEilTiefe = 0;
    mWkzAbstechen = -1;
    mWkzSchlichtXY = -1;
    mWkzSchlichtZ = -1;
    mWkzEckeAbrunden = -1;
    mWkzEckeInnen = -1;
    WkzVorschubProz = 100;
    ImpFarbNr = -1;
}

ClassPfad::~ClassPfad() = default;

ClassWkz* ClassPfad::TabellenWkz(int32_t nr)
{
    if (nr < 0 || nr >= AnzahlWkz)
        return nullptr;
    return ModContCls::ClsWkz[size_t(nr)].get();
}

// ---- tool and effective values ----

void ClassPfad::SetWkzNr(int32_t nr)
{
    if (nr < 0 || nr >= AnzahlWkz)
        nr = 0;
    mWkzNr = nr;
    CWkz = ModContCls::ClsWkz[size_t(nr)];
}

void ClassPfad::WkzUebernehmen(int32_t nr)
{
    SetWkzNr(nr);
    mWkzEckeInnen = -1;
    mWkzEckeAbrunden = -1;
    mWkzNachBearb = -1;
    mWkzGanzSchlichtXY = -1;
    mWkzBuendig = -1;
    mWkzSchlichtZ = -1;
    mWkzSchlichtXY = -1;
    mWkzAbstechen = -1;
    mWkzTiefe = -1;
}

int32_t ClassPfad::WkzTiefe() const
{
    if (mWkzTiefe != -1)
        return mWkzTiefe;
    return CWkz ? CWkz->VorgTiefe : 0;
}

int32_t ClassPfad::WkzAbstechen() const
{
    if (mWkzAbstechen != -1)
        return mWkzAbstechen;
    return CWkz ? CWkz->VorgAbstechen : 0;
}

int32_t ClassPfad::WkzSchlichtXY() const
{
    // A tool on the contour leaves no allowance beside it.
    if (WkzFrsPos == 0)
        return 0;
    if (mWkzSchlichtXY != -1)
        return mWkzSchlichtXY;
    return CWkz ? CWkz->VorgSchlichtXY : 0;
}

int32_t ClassPfad::WkzSchlichtZ() const
{
    if (mWkzSchlichtZ != -1)
        return mWkzSchlichtZ;
    return CWkz ? CWkz->VorgSchlichtZ : 0;
}

int32_t ClassPfad::WkzEckeAbrunden() const
{
    if (mWkzEckeAbrunden != -1)
        return mWkzEckeAbrunden;
    return CWkz ? CWkz->VorgEckeAbrunden : 0;
}

int32_t ClassPfad::WkzEckeInnen() const
{
    if (mWkzEckeInnen == -1)
        return CWkz ? CWkz->VorgEckeInnen : 0;
    return mWkzEckeInnen == 0 ? 0 : 1;
}

int32_t ClassPfad::WkzBuendig() const
{
    if (mWkzBuendig != -1)
        return mWkzBuendig;
    return CWkz ? CWkz->VorgBuendig : 0;
}

int32_t ClassPfad::WkzGanzSchlichtXY() const
{
    if (mWkzGanzSchlichtXY != -1)
        return mWkzGanzSchlichtXY;
    return CWkz ? CWkz->VorgGanzSchlichtXY : 0;
}

int32_t ClassPfad::WkzNachBearb() const
{
    if (mWkzNachBearb != -1)
        return mWkzNachBearb;
    return CWkz ? CWkz->VorgNachBearb : 0;
}

int32_t ClassPfad::WkzNachBearbTyp() const
{
    const int32_t v = WkzNachBearb();
    return v < 3 ? v : v - 2;
}

int32_t ClassPfad::WkzNachBearbRicht() const
{
    return WkzNachBearb() >= 3 ? 1 : 0;
}

int32_t ClassPfad::WkzRadius() const
{
    // Read from the tool table, not from CWkz.
    const ClassWkz* t = TabellenWkz(mWkzNr);
    if (!t)
        return 0;
    if (t->WkzTyp() != 2)
        return t->Radius;
    // A graver cuts wider the deeper its tip goes below the rapid depth.
    int32_t d = Wrap32(int64_t(WkzTiefe()) - WkzEilTiefe);
    if (d <= 0)
        d = 0;
    const float a = float(double(t->SpitzenWinkel) / 57.29578122);
    return TruncInt(std::sin(double(a)) * double(d) + double(t->Radius));
}

int32_t ClassPfad::GetWkzTyp() const
{
    return CWkz ? CWkz->WkzTyp() : 0;
}

bool ClassPfad::WirdGeschnitten() const
{
    return WkzNr() != 0 && GetWkzTyp() != 0;
}

// ---- contour lines ----

bool ClassPfad::LinienLeerenUndArt()
{
    CLin.clear();
    Letzte.FerneGemerkt.reset();
    LastLin = -1;
    const int32_t n = LastVec();
    if (n < 0)
        return false;
    PfadTyp = TypDerVertices();
    if (PfadTyp == 2) {
        // Two vertices at one place are one.
        if (n == 1) {
            CVec.erase(CVec.begin() + 1);
            ModDiverses::PrjGeandert = true;
        }
        return false;
    }
    return true;
}

void ClassPfad::ArtOhneLinien()
{
    if (!LinienLeerenUndArt())
        return;
    // The turns between the directions of consecutive lines (closed: from
    // the last line to the first as well), each direction and turn as Init
    // computes it and summed in Init's order.
    auto winkel = [this](int32_t i) { return ModMathe::WinkelVec(CVec[size_t(i)], CVec[size_t(i) + 1]); };
    const int32_t letzte = LastVec() - 1;
    const float erster = winkel(0);
    float vorher = erster;
    float summe = 0.0f;
    for (int32_t i = 1; i <= letzte; ++i) {
        const float w = winkel(i);
        summe += ModMathe::WinkelDifMitVZ(vorher, w);
        vorher = w;
    }
    if (PfadTyp == 1)
        summe += ModMathe::WinkelDifMitVZ(vorher, erster);
    FrsRichtung = summe > 0 ? -1 : 1;
}

void ClassPfad::Init()
{
    float summe = 0.0f;
    if (!LinienLeerenUndArt())
        return;
    const int32_t n = LastVec();
    LastLin = n - 1;
    CLin.assign(size_t(n), ClassLinie());
    for (int32_t i = 0; i <= LastLin; ++i)
        CLin[size_t(i)].LinieErstellen(*CVec[size_t(i)], *CVec[size_t(i) + 1]);
    auto ecke = [&summe](ClassLinie& l, const ClassLinie& naechste) {
        l.WinkelEcke = ModMathe::WinkelDifMitVZ(l.Winkel, naechste.Winkel);
        l.EckTyp = l.WinkelEcke > 0 ? 1 : (l.WinkelEcke < 0 ? -1 : 0);
        summe += l.WinkelEcke;
    };
    for (int32_t i = 0; i < LastLin; ++i)
        ecke(CLin[size_t(i)], CLin[size_t(i) + 1]);
    if (PfadTyp == 1)
        ecke(CLin[size_t(LastLin)], CLin[0]);
    FrsRichtung = summe > 0 ? -1 : 1;
}

int32_t ClassPfad::TypDerVertices() const
{
    const int32_t n = LastVec();
    if (n <= 0)
        return 2;
    const ClassVector& a = *CVec[0];
    const ClassVector& e = *CVec[size_t(n)];
    if (a.X != e.X || a.Y != e.Y)
        return 0;
    return n == 1 ? 2 : 1;
}

// ---- editing ----

void ClassPfad::Umkehren()
{
    std::reverse(CVec.begin(), CVec.end());
    WkzFrsPos = Wrap32(-int64_t(WkzFrsPos));
    FrsRichtung = Wrap32(-int64_t(FrsRichtung));
}

void ClassPfad::DrehePfad()
{
    Umkehren();
    Init();
}

bool ClassPfad::VerticesVerschieben(int32_t dx, int32_t dy)
{
    // Lines built before the move would be left where the vertices were.
    KAVEL_REGEL(OhneLinien(), "vertices moved under contour lines built before the move");
    return EckenUndBoxenVerschieben(dx, dy);
}

bool ClassPfad::EckenUndBoxenVerschieben(int32_t dx, int32_t dy)
{
    for (const auto& v : CVec)
        if (!InInt32(int64_t(v->X) + dx) || !InInt32(int64_t(v->Y) + dy))
            return false;
    for (const auto& v : CVec) {
        v->X += dx;
        v->Y += dy;
    }
    CDimKontur->Verschieben(dx, dy);
    CDimFrsPfad->Verschieben(dx, dy);
    CDimFrsBahn->Verschieben(dx, dy);
    CMatrix.reset();
    CTasche.reset();
    return true;
}

bool ClassPfad::Verschieben(int32_t dx, int32_t dy)
{
    if (!EckenUndBoxenVerschieben(dx, dy))
        return false;
    Init();
    return true;
}

bool ClassPfad::StartPosVerschieben(int32_t k)
{
    const int32_t n = LastVec();
    if (k < 0 || k > n)
        return false;
    if (k == n) {
        DrehePfad();
        return true;
    }
    if (k == 0) {
        if (PfadTyp != 0)
            Init();
        else
            DrehePfad();
        return true;
    }
    // Rotating the start point drops vertex 0 in favour of the closing
    // vertex, which only a closed path has.
    const auto& v0 = *CVec.front();
    const auto& vn = *CVec.back();
    if (v0.X != vn.X || v0.Y != vn.Y)
        return false;
    for (int32_t i = 1; i <= k - 1; ++i)
        CVec.push_back(CVec[size_t(i)]);
    auto kopie = std::make_shared<ClassVector>();
    CVec[size_t(k)]->CopyTo(*kopie);
    CVec.push_back(kopie);
    CVec.erase(CVec.begin(), CVec.begin() + k);
    CVec.front()->Perfor = 0;
    Init();
    return true;
}

void ClassPfad::FangeNaechsterVec(int32_t x, int32_t y) const
{
    const auto& z = ModContCls::CZ;
    if (!z)
        return;
    const ClassMinMax& b = *z->CDimFenster;
    int32_t best = -1;
    int32_t min = std::numeric_limits<int32_t>::max();
    for (int32_t i = 0; i <= LastVec(); ++i) {
        const ClassVector& v = *CVec[size_t(i)];
        if (v.X < b.Links || v.X > b.Rechts || v.Y < b.Unten || v.Y > b.Oben)
            continue;
        const int32_t d = ModMathe::AbstandXY(x, y, v.X, v.Y);
        if (d < min) {
            min = d;
            best = i;
        }
    }
    z->VecNr = best;
}

int32_t ClassPfad::ErmittelnNaechsterVec(int32_t x, int32_t y) const
{
    int32_t best = 0;
    int32_t min = std::numeric_limits<int32_t>::max();
    for (int32_t i = 0; i <= LastVec(); ++i) {
        const int32_t d = ModMathe::AbstandXY(x, y, CVec[size_t(i)]->X, CVec[size_t(i)]->Y);
        if (d < min) {
            min = d;
            best = i;
        }
    }
    return best;
}

void ClassPfad::MinMaxKonturErmitteln()
{
    if (CVec.empty())
        return;
    ClassMinMax& b = *CDimKontur;
    b.Links = b.Rechts = CVec[0]->X;
    b.Unten = b.Oben = CVec[0]->Y;
    for (size_t i = 1; i < CVec.size(); ++i) {
        const ClassVector& v = *CVec[i];
        if (v.X < b.Links)
            b.Links = v.X;
        else if (v.X > b.Rechts)
            b.Rechts = v.X;
        if (v.Y < b.Unten)
            b.Unten = v.Y;
        else if (v.Y > b.Oben)
            b.Oben = v.Y;
    }
}

void ClassPfad::AufloesungReduzieren(int32_t t)
{
    if (LastVec() < 2 || (PfadTyp == 1 && LastVec() <= 2))
        return;
    // A closed path keeps its closing vertex, or it would open.
    const bool geschlossen = PfadTyp == 1
        || (CVec.front()->X == CVec.back()->X && CVec.front()->Y == CVec.back()->Y);
    auto gesperrt = [this](int32_t i) { return CVec[size_t(i)]->AuflSperre == 1; };
    auto abstand = [this](int32_t i, int32_t j) { return ModMathe::AbstandVec(CVec[size_t(i)], CVec[size_t(j)]); };

    const int32_t n = LastVec();
    if (!gesperrt(n - 1) && abstand(n, n - 1) < t)
        CVec.erase(CVec.begin() + (n - 1));

    int32_t i = 0;
    while (i < LastVec()) {
        const bool letzter = i + 1 == LastVec();
        if (gesperrt(i + 1) || (letzter && geschlossen))
            ++i;
        else if (abstand(i, i + 1) < t)
            CVec.erase(CVec.begin() + (i + 1));
        else
            ++i;
    }
}

bool ClassPfad::SpiegelnDrehen(int32_t modus, int32_t bezug, int32_t prjX, int32_t prjY,
                               const ModDiverses::PosStruct& grpPos)
{
    int64_t cx = grpPos.x, cy = grpPos.y;
    if (bezug == 1) {
        cx = TruncInt(double(prjX) * 0.5);
        cy = TruncInt(double(prjY) * 0.5);
    }
    auto neu = [&](const ClassVector& v, int64_t& x, int64_t& y) {
        x = v.X;
        y = v.Y;
        switch (modus) {
        case 1:
            x = 2 * cx - v.X;
            break;
        case 2:
            y = 2 * cy - v.Y;
            break;
        case 3:
            if (bezug == 1) {
                x = int64_t(prjY) - v.Y;
                y = v.X;
            } else {
                x = cx + cy - v.Y;
                y = int64_t(v.X) - cx + cy;
            }
            break;
        case 4:
            if (bezug == 1) {
                x = v.Y;
                y = int64_t(prjX) - v.X;
            } else {
                x = int64_t(v.Y) + cx - cy;
                y = cx + cy - v.X;
            }
            break;
        case 5:
            x = 2 * cx - v.X;
            y = 2 * cy - v.Y;
            break;
        default:
            break;
        }
    };
    // Every vertex must stay within the 32-bit range, or none is touched.
    for (const auto& v : CVec) {
        int64_t x, y;
        neu(*v, x, y);
        if (!InInt32(x) || !InInt32(y))
            return false;
    }
    for (const auto& v : CVec) {
        int64_t x, y;
        neu(*v, x, y);
        v->X = int32_t(x);
        v->Y = int32_t(y);
    }
    if (modus == 1 || modus == 2) {
        // Reversing keeps the tool on the same side of the mirrored contour.
        WkzFrsPos = Wrap32(-int64_t(WkzFrsPos));
        DrehePfad();
    } else {
        Init();
    }
    CMatrix.reset();
    CTasche.reset();
    return true;
}

// ---- copying and dividing ----

void ClassPfad::CopyNach(ClassPfad& ziel, bool nurDaten) const
{
    ziel.SetWkzNr(mWkzNr);
    ziel.WkzFrsPos = WkzFrsPos;
    ziel.WkzEilTiefe = WkzEilTiefe;
    ziel.WkzVorschubProz = WkzVorschubProz;
    ziel.PfadTyp = PfadTyp;
    ziel.Tasche = Tasche;
    ziel.FrsPos_InnenAussen = FrsPos_InnenAussen;
    ziel.FrsRichtung = FrsRichtung;
    ziel.IstKeineInsel = IstKeineInsel;
    ziel.IstSpezFkt = IstSpezFkt;
    ziel.mWkzTiefe = mWkzTiefe;
    ziel.mWkzAbstechen = mWkzAbstechen;
    ziel.mWkzSchlichtXY = mWkzSchlichtXY;
    ziel.mWkzSchlichtZ = mWkzSchlichtZ;
    ziel.mWkzEckeAbrunden = mWkzEckeAbrunden;
    ziel.mWkzEckeInnen = mWkzEckeInnen;
    ziel.mWkzBuendig = mWkzBuendig;
    ziel.mNachBearbRicht = mNachBearbRicht;
    ziel.mWkzGanzSchlichtXY = mWkzGanzSchlichtXY;
    ziel.mWkzNachBearb = mWkzNachBearb;
    if (nurDaten)
        return;

    // The destination keeps its own vertex objects; missing ones are created.
    ziel.CVec.resize(CVec.size());
    for (size_t i = 0; i < CVec.size(); ++i) {
        if (!ziel.CVec[i])
            ziel.CVec[i] = std::make_shared<ClassVector>();
        ziel.CVec[i]->X = CVec[i]->X;
        ziel.CVec[i]->Y = CVec[i]->Y;
        ziel.CVec[i]->Perfor = CVec[i]->Perfor;
    }
    ziel.Init();
    ziel.MinMaxKonturErmitteln();
    ziel.BerechneFrsBahn();
}

namespace {

// The longest line the division leaves, in micrometres: at least 1 mm, and
// within the range whose micrometres fit 32 bits.
int32_t TeilLaenge()
{
    const int32_t mxl = std::clamp<int32_t>(ModContCls::Cfg.MxL, 1, std::numeric_limits<int32_t>::max() / 1000);
    return mxl * 1000;
}

// Into how many pieces the division cuts a line of length d.
int32_t Teilstuecke(int32_t d, int32_t l)
{
    return d <= l ? 1 : TruncInt(std::ceil(double(d) / double(l)));
}

}

int64_t ClassPfad::LinienTeilenNeueVec() const
{
    const int32_t l = TeilLaenge();
    int64_t neu = 0;
    for (int32_t k = 0; k < LastVec(); ++k)
        neu += Teilstuecke(ModMathe::AbstandVec(CVec[size_t(k)], CVec[size_t(k) + 1]), l) - 1;
    return neu;
}

ClassPfad::VecListe ClassPfad::LinienGeteilt() const
{
    const int32_t l = TeilLaenge();
    const int64_t neu = LinienTeilenNeueVec();
    if (neu == 0)
        return {};
    VecListe liste;
    liste.reserve(CVec.size() + size_t(neu));
    for (int32_t k = 0; k <= LastVec(); ++k) {
        const auto a = CVec[size_t(k)];
        liste.push_back(a);
        if (k == LastVec())
            break;
        const auto b = CVec[size_t(k) + 1];
        const int32_t d = ModMathe::AbstandVec(a, b);
        const int32_t n = Teilstuecke(d, l);
        if (n <= 1)
            continue;
        const int32_t s = TruncInt(double(d) / double(n));
        const int32_t dx = Wrap32(int64_t(b->X) - a->X);
        const int32_t dy = Wrap32(int64_t(b->Y) - a->Y);
        for (int32_t j = 1; j <= n - 1; ++j) {
            const float t = float(double(Wrap32(int64_t(j) * s)) / double(d));
            auto v = std::make_shared<ClassVector>();
            v->X = TruncInt(double(a->X) + double(dx) * double(t));
            v->Y = TruncInt(double(a->Y) + double(dy) * double(t));
            liste.push_back(std::move(v));
        }
    }
    return liste;
}

void ClassPfad::LinienTeilen()
{
    LinienTeilen(LinienGeteilt());
}

void ClassPfad::LinienTeilen(VecListe geteilt)
{
    if (geteilt.empty())
        return;
    CVec = std::move(geteilt);
    Init();
    BerechneFrsBahn();
    ModDiverses::PrjGeandert = true;
}

// ---- project file ----

namespace {

// A vertex line's value: x, y and the perforation flag.
qsizetype VecWert(char* buf, const ClassVector& v)
{
    char* z = buf;
    ZahlAnhaengen(z, v.X);
    *z++ = ',';
    ZahlAnhaengen(z, v.Y);
    *z++ = ',';
    ZahlAnhaengen(z, v.Perfor);
    return z - buf;
}

}

template <class Ziel>
void ClassPfad::SatzSchreiben(Ziel&& ziel, const QByteArray& praefixText, int32_t nr, int32_t grpNr, bool mitVec) const
{
    // Every key is the prefix and a field, and every value a number, made in
    // one buffer each without a text of their own: a large project has tens
    // of thousands of paths and a million vertices.
    QByteArray key = praefixText;
    const qsizetype praefix = key.size();
    char buf[80];
    auto setze = [&](const char* feld, int64_t wert) {
        key.truncate(praefix);
        key.append(feld);
        char* z = buf;
        ZahlAnhaengen(z, wert);
        ziel(key, QByteArrayView(buf, z - buf));
    };
    const QByteArray n = QByteArray::number(nr);
    ziel("Pfad_Anf_" + n, "---");
    setze("_GNr", grpNr);
    setze("_SpF", IstSpezFkt);
    setze("_WNr", WkzNr());
    setze("_Typ", PfadTyp);
    auto wennAb = [&](const char* feld, int32_t wert, int32_t ab) {
        if (wert >= ab)
            setze(feld, wert);
    };
    wennAb("_WTi", mWkzTiefe, 0);
    wennAb("_WAb", mWkzAbstechen, 0);
    wennAb("_WSX", mWkzSchlichtXY, 0);
    wennAb("_WSZ", mWkzSchlichtZ, 0);
    wennAb("_WEA", mWkzEckeAbrunden, 0);
    wennAb("_WEI", mWkzEckeInnen, 0);
    wennAb("_WNB", mWkzNachBearb, 0);
    wennAb("_WGS", mWkzGanzSchlichtXY, 0);
    wennAb("_WBu", mWkzBuendig, 0);
    if (WkzFrsPos != 0)
        setze("_WFP", WkzFrsPos);
    wennAb("_WET", WkzEilTiefe, 1);
    if (WkzVorschubProz != 100)
        setze("_WVP", WkzVorschubProz);
    wennAb("_Tas", Tasche, 1);
    wennAb("_IKI", IstKeineInsel, 1);
    wennAb("_IFN", ImpFarbNr, 0);
    if (mitVec) {
        setze("_VAn", LastVec());
        key.truncate(praefix);
        key.append('V');
        const qsizetype vPraefix = key.size();
        for (int32_t i = 0; i <= LastVec(); ++i) {
            char* z = buf;
            ZahlAnhaengen(z, i);
            key.truncate(vPraefix);
            key.append(buf, z - buf);
            ziel(key, QByteArrayView(buf, VecWert(buf, *CVec[size_t(i)])));
        }
        key.truncate(praefix);
        key.append("V_End");
        ziel(key, "-");
    } else {
        setze("_VAn", -1);
    }
    ziel("Pfad_End_" + n, "---");
}

void ClassPfad::DictErstellen(const QString& p, bool mitVec) const
{
    auto& d = ModDiverses::FilePrj;
    SatzSchreiben([&d](QByteArrayView key, QByteArrayView wert) { d.setUtf8(key, wert); }, p.toUtf8(), PfadNr, GrpNr,
                  mitVec);
}

ClassPfad::DateiZeilen ClassPfad::DateiUmfang(int32_t nr, int32_t grpNr, bool mitVec) const
{
    DateiZeilen u;
    SatzSchreiben(
        [&u](QByteArrayView key, QByteArrayView wert) {
            ++u.Zeilen;
            // The key, its colon, the value and the line feed.
            u.Bytes += key.size() + wert.size() + 2;
        },
        "P" + QByteArray::number(nr), nr, grpNr, mitVec);
    return u;
}

ClassPfad::DateiZeilen ClassPfad::VecUmfang(int32_t nr, int32_t i, const ClassVector& v)
{
    char buf[80];
    const qsizetype wert = VecWert(buf, v);
    char* z = buf;
    ZahlAnhaengen(z, nr);
    *z++ = 'V';
    ZahlAnhaengen(z, i);
    return {1, 1 + (z - buf) + wert + 2};
}

void ClassPfad::DictAuslesen(const QString& p)
{
    DictAuslesen(ModDiverses::FilePrj, p.toUtf8());
}

void ClassPfad::WieGelesen()
{
    CLin.clear();
    FrsRichtung = 0;
    LastLin = 0;
    // Found anew by the tool-path computation that follows every reading.
    Letzte = {};
    for (const auto& v : CVec)
        v->WieGelesen();
}

void ClassPfad::DictAuslesen(const ModDiverses::Dictionary& d, QByteArrayView praefix)
{
    const ModDiverses::SatzFelder k(d, praefix);
    auto lese = [&](const char* key, int32_t def) { return k.Int(key, def); };
    // Every value is one its field on the pages can hold: a value beyond is
    // replaced as it enters, and its key named in the file's one message
    // (a feed of two million percent would reach the board as it stands).
    namespace B = ModBereich;
    auto im = [&](const char* key, const B::Bereich& b) { return k.Im(key, b); };
    GrpNr = im("_GNr", B::GruppenNr);
    IstSpezFkt = im("_SpF", B::SpezFkt);
    SetWkzNr(im("_WNr", B::WkzNummer));
    PfadTyp = im("_Typ", B::PfadTyp);
    mWkzTiefe = im("_WTi", B::EigeneLaenge);
    mWkzAbstechen = im("_WAb", B::EigeneLaenge);
    mWkzSchlichtXY = im("_WSX", B::EigeneLaenge);
    mWkzSchlichtZ = im("_WSZ", B::EigeneLaenge);
    mWkzEckeAbrunden = im("_WEA", B::EigeneLaenge);
    mWkzEckeInnen = im("_WEI", B::EigeneWahl);
    mWkzBuendig = im("_WBu", B::EigeneWahl);
    mWkzGanzSchlichtXY = im("_WGS", B::EigeneWahl);
    WkzEilTiefe = im("_WET", B::EilTiefe);
    WkzFrsPos = im("_WFP", B::FrsPos);
    WkzVorschubProz = im("_WVP", B::PfadVorschubProz);
    Tasche = im("_Tas", B::TascheTyp);
    // Kind 4 marks the stand-in path of a text's group. A text's pockets are
    // those of the strokes it lays out, paid for with its fill; one read from
    // a file clears none, or it would be computed beyond every budget.
    if (IstSpezFkt == 4)
        Tasche = 0;
    IstKeineInsel = im("_IKI", B::JaNein);
    ImpFarbNr = im("_IFN", B::ImpFarbe);
    mWkzNachBearb = im("_WNB", B::EigeneNachBearb);

    const int32_t letzter = lese("_VAn", 0);
    CVec.clear();
    // Room for the vertices the path names, but never for more than the
    // file has lines: a project holds tens of thousands of paths, and the
    // list's growth would leave most of them with room for eight pointers
    // where five are used.
    CVec.reserve(size_t(std::clamp<int64_t>(int64_t(letzter) + 1, 0, d.size())));
    // The vertex lines follow one another; a count beyond the lines present
    // ends at the first missing one. A line without a readable x and y is
    // skipped; a missing perforation flag reads as 0.
    // The writer puts them one after another, so each is first looked for
    // right after the one before.
    qsizetype idx = -1;
    for (int32_t i = 0; i <= letzter; ++i) {
        if (idx < 0 || idx >= d.size() || !IstVecSchluessel(d.keyUtf8(idx), praefix, i)) {
            char nr[16] = {'V'};
            *std::to_chars(nr + 1, nr + sizeof nr - 1, i).ptr = '\0';
            idx = k.Index(nr);
            if (idx < 0)
                break;
        }
        const QByteArrayView wert = d.valueUtf8(idx);
        ++idx;
        // The fields before the first, second and third comma.
        QByteArrayView f[3];
        qsizetype anf = 0;
        for (int j = 0; j < 3 && anf <= wert.size(); ++j) {
            qsizetype e = wert.indexOf(',', anf);
            if (e < 0)
                e = wert.size();
            f[j] = wert.sliced(anf, e - anf);
            anf = e + 1;
        }
        bool okX = false, okY = false, okP = false;
        const int64_t x = VecFeld(f[0], okX);
        const int64_t y = VecFeld(f[1], okY);
        int64_t perfor = VecFeld(f[2], okP);
        if (!okP)
            perfor = 0;
        if (!okX || !okY)
            continue;
        // Held within the ranges of the table, the key named when it was
        // not (a coordinate beyond 32 bits, a perforation flag of 7).
        if (!B::VecKoordinate.Enthaelt(x) || !B::VecKoordinate.Enthaelt(y) || !B::JaNein.Enthaelt(perfor))
            B::Notieren(k.Schluessel("V") + QString::number(i));
        auto v = std::make_shared<ClassVector>();
        v->X = int32_t(std::clamp<int64_t>(x, B::VecKoordinate.Min, B::VecKoordinate.Max));
        v->Y = int32_t(std::clamp<int64_t>(y, B::VecKoordinate.Min, B::VecKoordinate.Max));
        v->Perfor = B::JaNein.Enthaelt(perfor) ? int32_t(perfor) : B::JaNein.Def;
        CVec.push_back(std::move(v));
    }
    // Fewer vertices than the count named: the room left over goes.
    if (CVec.capacity() > CVec.size())
        CVec.shrink_to_fit();
    WieGelesen();
}

// ---- drawing ----

namespace {

const QColor ColRot(248, 24, 24);
const QColor ColHellgruen(128, 255, 128);
const QColor ColSilber(192, 192, 192);
const QColor ColGrau(128, 128, 128);
const QColor ColSchwarz(0, 0, 0);

}

bool ClassPfad::ImFenster() const
{
    const auto& z = ModContCls::CZ;
    if (!z)
        return false;
    return z->Z_ImFenster(GetWkzTyp() == 0 ? *CDimKontur : *CDimFrsBahn);
}

void ClassPfad::AnzeigenPfad() const
{
    const auto& z = ModContCls::CZ;
    if (!z || !ModDiverses::Graph || IstSpezFkt == 4 || CVec.empty())
        return;
    const int32_t px = z->mm2PixX(CVec[0]->X);
    const int32_t py = z->mm2PixY(CVec[0]->Y);
    if (PfadTyp != 2) {
        z->Z_Vektorzug(CVec);
    } else if (ClassZeich::GraphPenSizeLesen() == 1) {
        ClassZeich::GraphRechteckFill(px - 1, py - 1, 3, 3);
    } else {
        ClassZeich::GraphRechteckFill(px - 2, py - 2, 5, 5);
    }
    ClassZeich::GraphFarbe(ColRot);
    for (const auto& k : ClsKontKreisZus())
        z->Z_KreisMM(k->X, k->Y, k->Rad);
    ClassZeich::GraphFarbe(ColHellgruen);
    for (const auto& l : ClsKontLinieZus())
        z->Z_LiniePos(l.A.x, l.A.y, l.E.x, l.E.y);
}

void ClassPfad::AnzeigenHotSpot(bool grau) const
{
    const auto& z = ModContCls::CZ;
    if (!z || !ModDiverses::Graph || PfadTyp == 2 || CVec.size() < 2)
        return;
    const double a = ModMathe::WinkelVec(CVec[0], CVec[1]);
    const int32_t p0x = z->mm2PixX(CVec[0]->X);
    const int32_t p0y = z->mm2PixY(CVec[0]->Y);
    const int32_t tx = TruncInt(p0x + 13.0 * std::cos(a));
    const int32_t ty = TruncInt(p0y - 13.0 * std::sin(a));
    ClassZeich::GraphFarbe(grau ? ColSilber : ColSchwarz);
    ClassZeich::GraphPenSize(2);
    ClassZeich::GraphLinie(p0x, p0y, tx, ty);
    for (const double b : {a - 0.7853981635, a + 0.7853981635}) {
        const int32_t bx = TruncInt(tx - 6.0 * std::cos(b));
        const int32_t by = TruncInt(ty + 6.0 * std::sin(b));
        ClassZeich::GraphLinie(bx, by, tx, ty);
    }
    ClassZeich::GraphPenSize(1);
}

void ClassPfad::AnzeigenPerfor() const
{
    const auto& z = ModContCls::CZ;
    if (!z || !ModDiverses::Graph)
        return;
    ClassZeich::GraphFarbe(ColSchwarz);
    ClassZeich::GraphPenSize(1);
    const int32_t s = 5;
    for (int32_t i = 1; i <= LastVec() - 1; ++i) {
        const ClassVector& v = *CVec[size_t(i)];
        if (v.Perfor != 1)
            continue;
        const int32_t px = z->mm2PixX(v.X);
        const int32_t py = z->mm2PixY(v.Y);
        ClassZeich::GraphLinie(px + s, py, px, py + s);
        ClassZeich::GraphLinie(px, py + s, px - s, py);
        ClassZeich::GraphLinie(px - s, py, px, py - s);
        ClassZeich::GraphLinie(px, py - s, px + s, py);
    }
}

void ClassPfad::AnzeigenFraesbahn() const
{
    const auto& z = ModContCls::CZ;
    if (!z || !ModDiverses::Graph)
        return;
    const auto& akt = ModContCls::CAktPfad;
    const bool zeigen = ModZeich::ZeichPar.ZeigeFrsBahn || (akt && akt->PfadNr == PfadNr);
    const int32_t r = WkzRadius();
    const float rp = float(double(r) / double(z->mmProPix));
    // A tool on the contour shows from one pixel of radius, beside it from half.
    if (zeigen && (WkzFrsPos != 0 || rp >= 1.0f) && rp >= 0.5f) {
        const auto& cfg = ModContCls::Cfg;
        if (WkzFrsPos != 0 && cfg.FPA >= 1) {
            if (cfg.FPA >= 2 && rp > 1.0f) {
                ClassZeich::GraphFarbe(ColSilber);
                for (const auto& l : CFB1)
                    z->Z_KreisMM(l.E.x, l.E.y, r);
                if (WkzSchlichtXY() >= 1)
                    for (const auto& l : CFB2)
                        z->Z_KreisMM(l.E.x, l.E.y, r);
            }
            ClassZeich::GraphFarbe(ColGrau);
            z->Z_Linien(CFB1);
            z->Z_Linien(CFB2);
        }
        ClassZeich::GraphFarbe(ColSilber);
        // The cut's edges and rounds, all in one colour, are drawn piece by
        // piece: the whole cut of a path at the limits would hold two more
        // copies of its contour while drawn. Only its ends are kept for the
        // circles drawn over the edges.
        std::vector<ClassKontKreis> enden;
        KonturSchnittStueckweise(SchnittStueck, [&z, &enden](const KonturSchnitt& s, size_t) {
            z->Z_Linien(s.Links);
            z->Z_Linien(s.Rechts);
            z->Z_Boegen(s.Rundungen);
            enden.insert(enden.end(), s.Enden.begin(), s.Enden.end());
        });
        if (ClassZeich::LinienzugVoll) {
            // The picture the kept far edge is compared with.
            LinListe ferne;
            FerneKante(ferne);
            z->Z_Linien(ferne);
        } else {
            z->Z_Linien(FerneKanteGemerkt());
        }
        z->Z_Linien(ClsKontLinie);
        z->Z_Boegen(ClsKontBogen);
        if (rp > 1.0f) {
            for (const auto& k : ClsKontKreis)
                k->Anzeigen();
            for (const auto& k : enden)
                k.Anzeigen();
        }
    }
    // The pocket, whatever became of the tool path above.
    if (CTasche && ModContCls::Cfg.TaA >= 1)
        CTasche->Anzeigen();
}

// ---- display texts ----

QString ClassPfad::DatTiefe() const
{
    if (mWkzTiefe == -1)
        return ModEingabe::Fmt2Genau(CWkz ? CWkz->VorgTiefe : 0);
    return ModEingabe::Fmt2Genau(mWkzTiefe);
}

QString ClassPfad::DatAbstechen() const
{
    if (mWkzAbstechen == -1) {
        const ClassWkz* t = TabellenWkz(mWkzNr);
        return ModEingabe::Fmt2Genau(t ? t->VorgAbstechen : 0);
    }
    return ModEingabe::Fmt2Genau(mWkzAbstechen);
}

QString ClassPfad::DatSchlichtXY() const
{
    if (mWkzSchlichtXY == -1) {
        const ClassWkz* t = TabellenWkz(mWkzNr);
        return ModEingabe::Fmt2Genau(t ? t->VorgSchlichtXY : 0);
    }
    return ModEingabe::Fmt2Genau(mWkzSchlichtXY);
}

QString ClassPfad::DatSchlichtZ() const
{
    if (mWkzSchlichtZ == -1) {
        const ClassWkz* t = TabellenWkz(mWkzNr);
        return ModEingabe::Fmt2Genau(t ? t->VorgSchlichtZ : 0);
    }
    return ModEingabe::Fmt2Genau(mWkzSchlichtZ);
}

QString ClassPfad::DatEilTiefe() const
{
    // Fmt2 alone would show 0 as ".00".
    if (WkzEilTiefe != 0)
        return ModEingabe::Fmt2Genau(WkzEilTiefe);
    return QStringLiteral("0.00");
}

QString ClassPfad::DatEckeAbrunden() const
{
    if (mWkzEckeAbrunden == -1) {
        const ClassWkz* t = TabellenWkz(mWkzNr);
        return ModEingabe::Fmt2Genau(t ? t->VorgEckeAbrunden : 0);
    }
    return ModEingabe::Fmt2Genau(mWkzEckeAbrunden);
}

QString ClassPfad::DatEckeInnen() const
{
    if (mWkzEckeInnen == -1) {
        const ClassWkz* t = TabellenWkz(mWkzNr);
        if (t && t->VorgEckeInnen != 0)
            return ModEingabe::Sprache(QStringLiteral("Wkz.Ein"), QStringLiteral("Tool On"));
        return ModEingabe::Sprache(QStringLiteral("Wkz.Aus"), QStringLiteral("Tool Off"));
    }
    if (mWkzEckeInnen == 0)
        return ModEingabe::Sprache(QStringLiteral("Immer Aus "), QStringLiteral("Always Off "));
    return ModEingabe::Sprache(QStringLiteral("Immer Ein "), QStringLiteral("Always On "));
}

QString ClassPfad::DatNachBearb() const
{
    const auto& kurz = ModEingabe::TxtNachBearbKurz;
    if (mWkzNachBearb == -1)
        return ModEingabe::Sprache(QStringLiteral("Wkz:"), QStringLiteral("Tool:"))
            + kurz.value(CWkz ? CWkz->VorgNachBearb : 0);
    return kurz.value(mWkzNachBearb);
}

bool PfadGezaehlt(const ClassPfad& p)
{
    // A text group's placeholder has no contour: the drawing shows nothing
    // of it.
    return p.IstSpezFkt != 4;
}

PfadZaehler PfadZaehlerIn(const ClassPrj* prj, const ClassPfad& pfad)
{
    PfadZaehler z;
    z.Gezaehlt = false;
    if (!prj)
        return z;
    for (const auto& p : prj->ClsPfad) {
        if (!p || !PfadGezaehlt(*p))
            continue;
        ++z.Last;
        if (p.get() == &pfad) {
            z.Nr = z.Last;
            z.Gezaehlt = true;
        }
    }
    return z;
}

PfadAnzeige ClassPfad::AnzeigeErmitteln(int32_t hauptSeite, int32_t lastPfad, int32_t materialHoehe) const
{
    return AnzeigeErmitteln(hauptSeite, PfadZaehler{PfadNr, lastPfad, true}, materialHoehe);
}

PfadAnzeige ClassPfad::AnzeigeErmitteln(int32_t hauptSeite, const PfadZaehler& zaehler, int32_t materialHoehe) const
{
    using ModEingabe::Sprache;
    PfadAnzeige a;
    const ClassWkz* tab = TabellenWkz(mWkzNr);

    if (hauptSeite == 1 && zaehler.Gezaehlt) {
        a.ButPfadZurueckEna = zaehler.Nr != 0;
        a.ButPfadVorEna = zaehler.Nr != zaehler.Last;
    }
    if (Tasche == 0 || Tasche == 1 || Tasche == 2 || Tasche == 5) {
        a.TascheCapNeu = true;
        a.ButTascheAuswahlCap = ModEingabe::TxtTascheTyp.value(Tasche);
    } else if (Tasche == 3 || Tasche == 4) {
        // The stamp types take two lines.
        a.TascheCapNeu = true;
        a.ButTascheAuswahlCap = Sprache(QStringLiteral("Stempel;"), QStringLiteral("Stamp;"))
            + ModEingabe::TxtTascheTyp.value(Tasche);
    }
    a.LabPfadNrSichtbar = zaehler.Gezaehlt;
    if (zaehler.Gezaehlt)
        a.LabPfadNr = Sprache(QStringLiteral("Pfad"), QStringLiteral("Path"))
            + (QStringLiteral("    ") + QString::number(int64_t(zaehler.Nr) + 1)).right(6) + QStringLiteral(" / ")
            + QString::number(int64_t(zaehler.Last) + 1);

    a.ButWkzAuswahlCap = (CWkz ? CWkz->Name() : QString()) + QLatin1Char(' ');
    a.TextDatTiefe = DatTiefe();
    a.TextDatAbstechen = DatAbstechen();
    a.TextDatEiltiefe = DatEilTiefe();
    a.TextDatSchlichtXY = DatSchlichtXY();
    a.TextDatSchlichtZ = DatSchlichtZ();
    a.TiefeVonWkz = mWkzTiefe == -1;
    a.AbstechenVonWkz = mWkzAbstechen == -1;
    a.SchlichtXYVonWkz = mWkzSchlichtXY == -1;
    a.SchlichtZVonWkz = mWkzSchlichtZ == -1;

    a.SchlichtXYGelb = WkzSchlichtXY() >= WkzRadius();
    const int32_t tiefe = WkzTiefe();
    const int32_t schlichtZ = WkzSchlichtZ();
    // Rapid depth and finishing allowance use up the whole depth.
    if (tiefe <= Wrap32(int64_t(WkzEilTiefe) + schlichtZ)) {
        a.EilTiefeGelb = WkzEilTiefe >= 1;
        a.SchlichtZGelb = schlichtZ >= 1;
        a.TiefeGelb = true;
    }
    if (tiefe > materialHoehe)
        a.TiefeGelb = true;

    a.ButVorschubCap = QString::number(WkzVorschubProz) + QStringLiteral(" %");
    a.IcoTasche = Wrap32(29 + int64_t(Tasche));

    a.BildNachBearb = mWkzNachBearb != -1 ? 1 : 0;
    a.ButNachBearbCap = DatNachBearb();
    a.BildGanzSchlicht = mWkzGanzSchlichtXY != -1 ? 1 : 0;
    if (WkzSchlichtXY() >= 1) {
        a.ButGanzSchlichtXYCap = ModEingabe::TxtGanzSchlichtXY.value(WkzGanzSchlichtXY());
        a.GanzSchlichtEna = true;
    } else {
        a.ButGanzSchlichtXYCap = ModEingabe::TxtGanzSchlichtXY.value(0);
    }

    a.GrpEckenEna = WkzFrsPos != 0;
    a.GrpLinTeilenEna = PfadTyp != 2;
    a.TextEckeAbrunden = DatEckeAbrunden();
    a.EckeAbrundenVonWkz = mWkzEckeAbrunden == -1;
    const int32_t abrunden = mWkzEckeAbrunden == -1 ? (tab ? tab->VorgEckeAbrunden : 0) : mWkzEckeAbrunden;
    a.IcoEckeAbrunden = abrunden == 0 ? 23 : 24;
    a.ButEckeInnenCap = DatEckeInnen();
    if (mWkzEckeInnen == -1)
        a.IcoEckeInnen = tab && tab->VorgEckeInnen != 0 ? 26 : 25;
    else
        a.IcoEckeInnen = mWkzEckeInnen == 0 ? 25 : 26;

    a.BildBuendig = mWkzBuendig == -1 ? 0 : 2;
    a.IndexButBuendig = PfadTyp == 0 ? WkzBuendig() : -1;
    return a;
}

void ClassPfad::DatenAnzeigen(bool alles)
{
    if (!alles && PfadNr == PfadNrAngezeigt)
        return;
    PfadNrAngezeigt = PfadNr;
    PrjTesten();
    const auto& prj = ModContCls::CPrj;
    const int32_t seite = PfadSeiten.HauptSeite ? PfadSeiten.HauptSeite() : 0;
    // A path the project no longer holds (none left, the profiles a neck
    // replaced) shows no counter and no arrow.
    PfadAnzeige a = AnzeigeErmitteln(seite, PfadZaehlerIn(prj.get(), *this), prj ? prj->GroesseZ : 0);
    a.TextCol = alles ? 0x000000 : 0xF81818;
    // A path shown only in passing (under the pointer) is not the one the
    // arrows step from: they stay off until the current path is shown again.
    if (!alles) {
        a.ButPfadZurueckEna = false;
        a.ButPfadVorEna = false;
    }
    if (PfadSeiten.PfadAnzeigen)
        PfadSeiten.PfadAnzeigen(a, *this);
}

void ClassPfad::DatenAnzeigenBuendig()
{
    if (PfadSeiten.BuendigAnzeigen)
        PfadSeiten.BuendigAnzeigen(mWkzBuendig == -1 ? 0 : 2, PfadTyp == 0 ? WkzBuendig() : -1);
}

}
