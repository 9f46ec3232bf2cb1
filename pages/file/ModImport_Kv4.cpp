// The reader of projects of the older binary format (kv4): little-endian
// tagged records with the project's size and material, its paths with their
// machining data, tool definitions (written, renumbered, into the current
// machine's tool table once the user agrees), engraving texts and the saw
// direction. Every count is checked against the bytes left, and the reading
// ends at the end of the bytes.
#include "pages/file/ModImport.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "core/Wertebereich.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "model/ClassGruppe.h"
#include "model/ClassMensur.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassVector.h"
#include "model/ClassWkz.h"
#include "model/PrjSeiten.h"
#include "text/ClassText.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace ModImport {

int16_t KV4WkzNrAendern(int16_t n, int16_t g)
{
    // Computed in 16 bits, as the old program stored them.
    const auto w = [](int32_t v) { return int16_t(uint16_t(uint32_t(v))); };
    if (n >= 1 && n <= 10)
        return w(int32_t(n) + 10 * int32_t(g));
    if (n == 11 || n == 12)
        return w(int32_t(n) - 10 + 10 * int32_t(g));
    return n;
}

namespace {

using ModClass::ClassPfad;
using ModClass::MaxVerfahrWeg;

class Strom {
public:
    explicit Strom(const QByteArray& d)
        : mDaten(d)
    {
    }
    qsizetype Rest() const { return mDaten.size() - mPos; }
    bool Ende() const { return mEnde; }
    // A read beyond the end gives 0 and marks the end.
    int32_t Lesen(int bytes)
    {
        if (Rest() < bytes) {
            mPos = mDaten.size();
            mEnde = true;
            return 0;
        }
        uint32_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= uint32_t(uint8_t(mDaten[mPos + i])) << (8 * i);
        mPos += bytes;
        if (bytes == 1)
            return int8_t(uint8_t(v));
        if (bytes == 2)
            return int16_t(uint16_t(v));
        return int32_t(v);
    }
    int32_t I8() { return Lesen(1); }
    int32_t I16() { return Lesen(2); }
    int32_t I32() { return Lesen(4); }
    // Skips n bytes; fewer left ends the reading.
    bool Ueberspringen(int64_t n)
    {
        if (n < 0 || n > Rest()) {
            mPos = mDaten.size();
            mEnde = true;
            return false;
        }
        mPos += qsizetype(n);
        return true;
    }
    QByteArray Bytes(int64_t n)
    {
        if (n <= 0)
            return {};
        if (n > Rest()) {
            Ueberspringen(n);
            return {};
        }
        QByteArray b = mDaten.mid(mPos, qsizetype(n));
        mPos += qsizetype(n);
        return b;
    }

private:
    const QByteArray& mDaten;
    qsizetype mPos = 0;
    bool mEnde = false;
};

// The tools the file defines, kept apart until the user agrees to take them
// into the machine.
struct WkzEintrag {
    std::shared_ptr<ModClass::ClassWkz> Wkz;
};

class Kv4Leser {
public:
    explicit Kv4Leser(const QByteArray& d)
        : mS(d)
        , mPrj(*ModContCls::CPrj)
    {
    }
    LeseErgebnis Lesen();

private:
    int32_t Projekt();
    int32_t Pfade(int32_t tag);
    int32_t Wkz(int32_t tag);
    int32_t Text(int32_t tag);
    int32_t Mensur(int32_t tag);
    int32_t GH(int32_t tag);
    int32_t CNC(int32_t tag);
    QString TextEinlesen();
    static int32_t Laenge(int32_t v, int32_t min) { return std::clamp(v, min, MaxVerfahrWeg); }
    // A value of the current tool within the range its field on the tool
    // page takes; one replaced is noted by its key in the tool table
    // ("W23_VXY"), for the one message after the file.
    int32_t Halten(int64_t v, const char* feld, const ModBereich::Bereich& b) const;
    static int32_t PrjFeld(int64_t v, const char* key);
    QString Key(const char* feld) const;

    Strom mS;
    ModClass::ClassPrj& mPrj;
    std::shared_ptr<ClassPfad> mCP;
    std::shared_ptr<ModClass::ClassWkz> mCW;
    std::shared_ptr<ModText::ClassText> mCT;
    std::map<int32_t, std::shared_ptr<ModClass::ClassWkz>> mWkz; // by new number
    std::optional<int32_t> mSaegeRicht;
    int64_t mAnzVec = 0;
    int64_t mAnzZeichen = 0;
    bool mVoll = false;
};

QString Kv4Leser::TextEinlesen()
{
    const int32_t n = mS.I16();
    // Bytes 128 to 255 are taken as Latin-1.
    QString t = QString::fromLatin1(mS.Bytes(n));
    mAnzZeichen += t.size();
    return t;
}

int32_t Kv4Leser::Pfade(int32_t tag)
{
    switch (tag) {
    case 1:
        mS.I32();
        mS.I32();
        return 0;
    case 2: {
        mS.I32();
        const int64_t erst = mS.I32();
        const int64_t letzt = mS.I32();
        const int64_t anz = letzt >= erst ? letzt - erst + 1 : 0;
        mCP.reset();
        if (anz * 8 > mS.Rest()) {
            mS.Ueberspringen(anz * 8);
            return 0;
        }
        if (mPrj.LastPfad() + 1 >= Grenzen.Pfade || mAnzVec + anz > Grenzen.Vec) {
            mVoll = true;
            mS.Ueberspringen(anz * 8);
            return 0;
        }
        // A path without vertices is read over: the records after it have no
        // path to act on.
        if (anz == 0)
            return 0;
        mCP = mPrj.AddPfad();
        mCP->CVec.reserve(size_t(anz));
        for (int64_t i = 0; i < anz; ++i) {
            auto v = std::make_shared<ModClass::ClassVector>();
            v->X = mS.I32();
            v->Y = mS.I32();
            mCP->CVec.push_back(std::move(v));
        }
        mAnzVec += anz;
        const int32_t n = mCP->LastVec();
        const auto& a = *mCP->CVec.front();
        const auto& e = *mCP->CVec.back();
        mCP->PfadTyp = 0;
        if (n == 0)
            mCP->PfadTyp = 2;
        else if (a.X == e.X && a.Y == e.Y)
            mCP->PfadTyp = n == 1 ? 2 : 1;
        return 0;
    }
    case 3: {
        const int32_t v = mS.I16();
        if (mCP)
            mCP->WkzVorschubProz = int32_t(std::floor(double(v) / 20.0)) * 20;
        return 0;
    }
    case 5: {
        const int32_t start = mS.I32();
        const int32_t d = mS.I16();
        const int32_t tasche = mS.I8();
        if (mCP) {
            mCP->WkzEilTiefe = Laenge(start, 0);
            mCP->SetWkzAbstechen(d < 1 ? -1 : Laenge(d, 1));
            mCP->Tasche = std::clamp(tasche, 0, 5);
        }
        return 0;
    }
    case 6: {
        const int32_t xy = mS.I16();
        const int32_t z = mS.I16();
        if (mCP) {
            mCP->SetWkzSchlichtXY(Laenge(xy, -1));
            mCP->SetWkzSchlichtZ(Laenge(z, -1));
        }
        return 0;
    }
    case 8: {
        const int32_t nr = mS.I16();
        const int32_t seite = mS.I16();
        const int32_t tiefe = mS.I32();
        if (mCP) {
            mCP->mWkzNr = nr;
            if (seite == 0)
                mCP->WkzFrsPos = 0;
            else if (seite == 1)
                mCP->WkzFrsPos = 1;
            else if (seite == 2)
                mCP->WkzFrsPos = -1;
            mCP->SetWkzTiefe(tiefe < 1 ? -1 : Laenge(tiefe, 1));
        }
        return 0;
    }
    case 9: {
        const int64_t n = int64_t(mS.I16()) + 1;
        if (n * 2 > mS.Rest()) {
            mS.Ueberspringen(n * 2);
            return 0;
        }
        for (int64_t i = 0; i < n; ++i) {
            const int32_t k = mS.I16();
            // Marks beyond the path's last vertex are ignored.
            if (mCP && k >= 1 && k <= mCP->LastVec())
                mCP->CVec[size_t(k)]->Perfor = 1;
        }
        return 0;
    }
    case 16:
        mS.I16();
        return 0;
    case 17: {
        const int32_t v = mS.I16();
        if (mCP) {
            if (v == 0)
                mCP->mWkzNachBearb = -1;
            else if (v == 2)
                mCP->mWkzNachBearb = 0;
            else if (v == 3)
                mCP->mWkzNachBearb = 1;
        }
        return 0;
    }
    case 19:
        mS.I16();
        mS.I16();
        return 0;
    default:
        return tag;
    }
}

QString Kv4Leser::Key(const char* feld) const
{
    return QStringLiteral("W") + QString::number(mCW->WkzNr) + u'_' + QLatin1String(feld);
}

int32_t Kv4Leser::Halten(int64_t v, const char* feld, const ModBereich::Bereich& b) const
{
    return ModBereich::Halten(v, Key(feld), b);
}

// A value of the project, the fret board or the neck held within the range
// that the project file's key of it has (core/Wertebereich.h): one rule for
// its field, this import and the project's reader.
int32_t Kv4Leser::PrjFeld(int64_t v, const char* key)
{
    return ModBereich::Halten(v, QString::fromLatin1(key), ModBereich::PrjBereich(key));
}

// A tool in use (of a type other than contour) holds every value the tool
// page shows within its field's range, as a tool read from the tool table
// does: a feed of 3 m/s or a tip angle of 3000 degrees never goes into the
// machine's table, nor to the board. Lengths of every tool lie within the
// travel.
int32_t Kv4Leser::Wkz(int32_t tag)
{
    namespace B = ModBereich;
    const auto vorschub = [&](int32_t f) {
        return mCW->WkzTyp() != 0 ? Halten(int64_t(f) * 100, "VXY", B::WkzVorschXY) : f * 100;
    };
    switch (tag) {
    case 101: {
        const int16_t n = int16_t(mS.I16());
        const int16_t g = int16_t(mS.I16());
        const int32_t k = mS.I16();
        const int32_t radius = mS.I16();
        const int32_t f = mS.I16();
        const int32_t abst = mS.I16();
        const int32_t a = mS.I16();
        const int32_t s = mS.I16();
        mS.I16();
        mS.I16();
        const int32_t m = KV4WkzNrAendern(n, g);
        // A number outside the tool table is not taken: its paths get tool 0.
        if (m < 0 || m > ModDiverses::LastWkz()) {
            Zustand.Kv4WkzTab.erase(n);
            mCW.reset();
            return 0;
        }
        Zustand.Kv4WkzTab[n] = m;
        auto& w = mWkz[m];
        if (!w)
            w = std::make_shared<ModClass::ClassWkz>(*ModContCls::ClsWkz[size_t(m)]);
        mCW = w;
        int32_t typ = w->WkzTyp();
        if (n == 0)
            typ = 0;
        else if (k == 0)
            typ = 1;
        else if (k == 1)
            typ = 2;
        else if (k == 2)
            typ = 4;
        else if (k == 3)
            typ = 0;
        else if (k == 4)
            typ = 5;
        w->mWkzTyp = typ;
        // A laser's radius follows its spot, as its tool page shows it.
        w->Radius = Halten(radius, "Rad", typ != 0 && typ != 6 ? B::WkzRadius : B::WkzLaenge);
        w->VorschXY = vorschub(f);
        w->VorschZProz = 100;
        w->VorgAbstechen = Halten(abst, "VAb", B::WkzLaenge);
        w->SpitzenWinkel = typ == 2 ? Halten(a / 10, "SWi", B::SpitzenWinkel) : a / 10;
        // s per cent of the spindle's maximum, within its range.
        if (const auto mas = ModContCls::CMas; mas && mas->CMotFrs) {
            w->DrehzUpm = mas->CMotFrs->GetProzUpm(s);
            if (typ != 0 && int64_t(mas->CMotFrs->DrehzMaxUpm) * s / 100 != w->DrehzUpm)
                ModBereich::Notieren(Key("Drz"));
        }
        return 0;
    }
    case 102: {
        const int32_t t = mS.I32();
        if (mCW)
            mCW->VorgTiefe = Halten(t, "VTi", B::WkzLaenge);
        return 0;
    }
    case 103:
        mSaegeRicht = mS.I16();
        return 0;
    case 104: {
        const int32_t f = mS.I16();
        if (mCW) {
            mCW->VorschXY = vorschub(f);
            mCW->VorschZProz = 100;
        }
        return 0;
    }
    case 105: {
        const int32_t v = mS.I16();
        if (mCW)
            mCW->VorgNachBearb = Halten(v, "VNA", B::NachBearb);
        return 0;
    }
    default:
        return tag;
    }
}

int32_t Kv4Leser::Text(int32_t tag)
{
    switch (tag) {
    case 300: {
        const QString t = TextEinlesen();
        mCT.reset();
        if (mPrj.LastText() + 1 >= ModClass::PrjMaxTexte || mAnzZeichen > ModClass::PrjMaxTextZeichen) {
            mVoll = true;
            return 0;
        }
        mCT = mPrj.AddText();
        mCT->Txt = t;
        return 0;
    }
    case 301: {
        const int32_t n = mS.I16();
        const QString name = QString::fromLatin1(mS.Bytes(n)).toLower();
        if (mCT)
            mCT->SetFontName(name);
        return 0;
    }
    case 302: {
        const int32_t x = mS.I32(), y = mS.I32(), w = mS.I32(), h = mS.I32();
        const int32_t abstand = mS.I32(), winkel = mS.I32();
        const int32_t hx = mS.I16(), hy = mS.I16(), kursiv = mS.I16(), fett = mS.I16();
        const int32_t wkz = mS.I16();
        const int32_t tiefe = mS.I32();
        if (!mCT)
            return 0;
        auto& t = *mCT;
        t.Pos = {x, y};
        t.Hoehe = Laenge(h, 0);
        // A height of 0 keeps the width factor: there is no ratio to take.
        if (h != 0)
            t.FaktBreite = ModMathe::Begrenzung(
                ModMathe::TruncInt(std::round(double(int64_t(w) * 100) / double(h) / 10.0)), 3, 15);
        t.FaktAbstand = abstand;
        if (winkel == 0)
            t.Winkel = 0;
        else if (winkel == 900)
            t.Winkel = 1;
        else if (winkel == 1800)
            t.Winkel = 2;
        else if (winkel == 2700)
            t.Winkel = 3;
        t.HotSpot = {hx, -hy};
        t.Kursiv = kursiv;
        t.Fett = fett;
        t.SetWkzNr(wkz >= 0 && wkz <= ModDiverses::LastWkz() ? wkz : 0);
        mPrj.TextGruppeNeu(t);
        t.SetWkzTiefe(tiefe == 0 ? -1 : Laenge(tiefe, -1));
        return 0;
    }
    case 303:
        mS.I32();
        return 0;
    case 304:
        mS.I16();
        return 0;
    case 305: {
        const int32_t start = mS.I32();
        mS.I16();
        mS.I16();
        if (mCT)
            mCT->WkzEilTiefe = Laenge(start, 0);
        return 0;
    }
    default:
        return tag;
    }
}

// The fret board's records go to the fret board when its page is there: the
// mode starts it on the project, the values are its parameters. Without the
// page they are read over.
int32_t Kv4Leser::Mensur(int32_t tag)
{
    const auto& h = ModClass::PrjSeiten;
    ModClass::MensurWerte* m = h.MensWerte ? h.MensWerte() : nullptr;
    switch (tag) {
    case 400: {
        const int32_t mode = mS.I16();
        if (!mS.Ende() && (mode == 1 || mode == 2) && h.MensInit)
            h.MensInit(mode);
        return 0;
    }
    case 401: {
        const int32_t versatz = mS.I32(), mensur = mS.I32(), anz = mS.I32(), ofs = mS.I16();
        const int32_t raster = mS.I32();
        mS.I32();
        const int32_t links = mS.I32(), rand = mS.I32();
        if (m && !mS.Ende()) {
            m->Versatz = PrjFeld(versatz, "R_Ver");
            m->Mensur = PrjFeld(mensur, "R_Men");
            m->AnzBuende = PrjFeld(anz, "R_ABu");
            m->Offset = PrjFeld(ofs, "R_Ofs");
            m->Raster = PrjFeld(raster, "R_Ras");
            m->RandLinks = PrjFeld(links, "R_RLi");
            m->RandUntenOben = PrjFeld(rand, "R_RUO");
        }
        return 0;
    }
    case 403: {
        const int32_t zusatz = mS.I32();
        if (m && !mS.Ende())
            m->ZusatzPos = PrjFeld(zusatz, "R_ZuP");
        return 0;
    }
    case 404: {
        const int32_t aur = mS.I32(), agd = mS.I32(), aufL = mS.I32(), trenn = mS.I32();
        if (m && !mS.Ende()) {
            m->Ausraeumen = PrjFeld(aur, "R_Aur");
            m->AnfGanzDurch = PrjFeld(agd, "R_AGD");
            m->AufLaenge = PrjFeld(aufL, "R_AuL");
            m->TrennTiefe = PrjFeld(trenn, "R_TTi");
        }
        return 0;
    }
    default:
        return tag;
    }
}

int32_t Kv4Leser::GH(int32_t tag)
{
    switch (tag) {
    case 200: mS.I16(); return 0;
    case 201: mS.Ueberspringen(30); return 0;
    case 202: mS.I32(), mS.I32(); return 0;
    case 203: mS.I32(); return 0;
    case 204: mS.I32(), mS.I32(); return 0;
    case 205: mS.I32(); return 0;
    default: return tag;
    }
}

int32_t Kv4Leser::CNC(int32_t tag)
{
    switch (tag) {
    case 350: mS.I32(), mS.I32(); return 0;
    case 351: {
        mS.I32();
        const int64_t erst = mS.I32();
        const int64_t letzt = mS.I32();
        const int64_t anz = letzt >= erst ? letzt - erst + 1 : 0;
        mS.Ueberspringen(anz * 14);
        return 0;
    }
    case 352: mS.I16(), mS.I16(); return 0;
    case 360: mS.I32(); return 0;
    case 361: mS.I16(); return 0;
    default: return tag;
    }
}

int32_t Kv4Leser::Projekt()
{
    Zustand.Kv4WkzTab.clear();
    while (!mVoll) {
        const int32_t tag = mS.I16();
        if (mS.Ende())
            return 0;
        int32_t r = 0;
        switch (tag) {
        case -2: mPrj.Beschreibung = TextEinlesen().left(ModClass::PrjMaxBeschreibung); break;
        case -1: mS.I32(), mS.I32(); break;
        case 10: {
            const int32_t x = mS.I32(), y = mS.I32(), z = mS.I32();
            mPrj.SetGroesseX(PrjFeld(x, "PGX"));
            mPrj.SetGroesseY(PrjFeld(y, "PGY"));
            mPrj.GroesseZ = PrjFeld(z, "PGZ");
            break;
        }
        case 11: {
            const int32_t x = mS.I32(), y = mS.I32();
            mPrj.MatPos = {PrjFeld(x, "MPX"), PrjFeld(y, "MPY")};
            break;
        }
        case 12: {
            const int32_t x = mS.I32(), y = mS.I32();
            mPrj.mNullpunktPos = {PrjFeld(x, "NPX"), PrjFeld(y, "NPY")};
            break;
        }
        case 13: {
            const int32_t t = mS.I16();
            mPrj.NullpunktTyp = (t == 0 || t < 0 || t > 9) ? 9 : t - 1;
            break;
        }
        case 14: {
            mPrj.PerforTiefe = PrjFeld(mS.I32(), "PeT");
            const int32_t p = mS.I16();
            mPrj.PerforBreite = p <= 50 ? 0 : (p <= 79 ? 1 : 2);
            break;
        }
        case 15: case 18: case 24: case 31: case 45: case 120: mS.I16(); break;
        case 20: mS.I16(), mS.I16(); break;
        case 21: mS.I32(), mS.I32(); break;
        case 22: mS.I8(), mS.I8(); break;
        case 23: mS.I32(), mS.I16(), mS.I16(), mS.I16(); break;
        case 30: mS.Ueberspringen(160); break;
        case 40: mS.I16(), mS.I16(); break;
        case 41: mS.Ueberspringen(mS.I16()); break;
        case 42: case 43: mS.I32(); break;
        case 44: {
            mS.I32();
            mS.Ueberspringen(8);
            const QByteArray datum = mS.Bytes(8);
            if (!mS.Ende())
                mPrj.DatumErstellt = QString::fromLatin1(datum);
            break;
        }
        case 990: break;
        case 999: return 0;
        default:
            if (tag >= 1 && tag <= 19)
                r = Pfade(tag);
            else if (tag >= 100 && tag <= 109)
                r = Wkz(tag);
            else if (tag >= 200 && tag <= 209)
                r = GH(tag);
            else if (tag >= 300 && tag <= 349)
                r = Text(tag);
            else if (tag >= 400 && tag <= 409)
                r = Mensur(tag);
            else if (tag >= 350 && tag <= 399)
                r = CNC(tag);
            else
                return tag;
            if (r != 0)
                return r;
        }
    }
    return 0;
}

LeseErgebnis Kv4Leser::Lesen()
{
    Zustand.CTextGrp.reset();
    ModBereich::Ersetzt.clear();
    Projekt();
    // Nothing of a file that is not imported is told.
    auto ohne = [](LeseErgebnis erg) {
        ModBereich::Ersetzt.clear();
        return erg;
    };
    if (mVoll)
        return ohne(ZuGrossErgebnis());
    // A file of no path and no text is refused before it may change the
    // machine's tools.
    if (NichtsGelesen(mPrj))
        return ohne(NichtsGelesenErgebnis());
    // Tools and the saw direction go into the machine only when the user
    // agrees; without that nothing of the file is imported.
    if (!mWkz.empty() || mSaegeRicht) {
        QStringList nr;
        for (const auto& [m, w] : mWkz)
            nr << QString::number(m);
        const QString liste = nr.join(QStringLiteral(", "));
        QString de = QStringLiteral("Die Datei überschreibt in der Werkzeugtabelle der Maschine");
        QString en = QStringLiteral("The file overwrites in the machine's tool table");
        de += nr.isEmpty() ? QStringLiteral(" nichts") : QStringLiteral(" die Werkzeuge ") + liste;
        en += nr.isEmpty() ? QStringLiteral(" nothing") : QStringLiteral(" the tools ") + liste;
        if (mSaegeRicht) {
            de += QStringLiteral(" und setzt die Sägerichtung");
            en += QStringLiteral(" and sets the saw direction");
        }
        de += QStringLiteral(".\rImportieren ?");
        en += QStringLiteral(".\rImport ?");
        if (!ModDiverses::Msg(ModEingabe::Sprache(de, en), QString(), ModDiverses::MsgJaNein, QString(), QString(), true))
            return ohne({enLeseStatus::Abgebrochen, {}, {}});
        for (const auto& [m, w] : mWkz) {
            auto& ziel = *ModContCls::ClsWkz[size_t(m)];
            ziel = *w;
            ziel.SetWkzTyp(ziel.WkzTyp());
        }
        if (!mWkz.empty())
            ModDiverses::WkzGeandert = true;
        if (mSaegeRicht) {
            if (const auto mas = ModContCls::CMas; mas && mas->CMotSaege)
                mas->CMotSaege->SaegeRicht = *mSaegeRicht;
            ModDiverses::MaschGeandert = true;
        }
    }

    if (ModClass::PrjSeiten.NutzLoeschen)
        ModClass::PrjSeiten.NutzLoeschen();
    if (!mPrj.ClsGrp.empty())
        ModContCls::CAktGrp = mPrj.ClsGrp.front();
    if (!mPrj.ClsPfad.empty()) {
        ModContCls::CAktPfad = mPrj.ClsPfad.front();
        for (const auto& p : mPrj.ClsPfad) {
            // A kv4 tool the file did not define gives tool 0.
            const auto it = Zustand.Kv4WkzTab.find(p->mWkzNr);
            p->SetWkzNr(it != Zustand.Kv4WkzTab.end() ? it->second : 0);
            if (p->IstSpezFkt == 0)
                p->Init();
        }
    }
    mPrj.ImportFormat = 0;
    mPrj.NummerierePfade();
    mPrj.BerechneFraesBahnen(true);
    mPrj.RefreshTaschen();
    mPrj.WkzBereichErmitteln();
    mPrj.MinMaxErmitteln();
    if (const auto grp = ModContCls::CAktGrp) {
        grp->MinMaxErmitteln();
        grp->GrpPos = {grp->CDimKontur->MitteX(), grp->CDimKontur->MitteY()};
    }
    // Tool values no field accepts were replaced as the file was read: the
    // import tells them with the file's name, once.
    const auto [de, en] = ModBereich::ErsetztHinweis();
    return {enLeseStatus::Gelesen, de, en};
}

}

LeseErgebnis Kv4Lesen(const QByteArray& inhalt)
{
    if (!ModContCls::CPrj)
        return {enLeseStatus::Fehler, {}, {}};
    Kv4Leser l(inhalt);
    return l.Lesen();
}

}
