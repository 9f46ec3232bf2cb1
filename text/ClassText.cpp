#include "text/ClassText.h"

#include "core/Wertebereich.h"

#include "app/ModContCls.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "core/SatzFelder.h"
#include "core/Wertebereich.h"
#include "machine/ClassMaschine.h"
#include "model/ClassGruppe.h"
#include "model/ClassMatrix.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassTasche.h"
#include "model/Rechenumfang.h"
#include "model/ClassVector.h"
#include "model/ClassWkz.h"
#include "text/ClassFont.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace ModText {

using ModDiverses::PosStruct;
using ModDiverses::structPosTyp;
using ModMathe::Saettigen;
using ModMathe::TruncInt;
using ModMathe::Wrap32;

namespace {

constexpr int32_t LetztesWkz = 50;

bool InInt32(int64_t v)
{
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

// The fields of text n's record ("T<n>_...").
class TextFelder : public ModDiverses::SatzFelder {
public:
    TextFelder(const ModDiverses::Dictionary& d, int32_t n)
        : SatzFelder(d, 'T', n)
    {
    }
};

QString KommaText(std::initializer_list<int32_t> werte)
{
    QStringList t;
    for (const int32_t w : werte)
        t << QString::number(w);
    return t.join(QLatin1Char(','));
}

}

ClassText::ClassText()
{
    // The three boxes.
    CDimFrsBahn = std::make_shared<ModClass::ClassMinMax>();
    CDimKontur = std::make_shared<ModClass::ClassMinMax>();
    CDimFrsPfad = std::make_shared<ModClass::ClassMinMax>();
    CDimKontur->Init();
    CDimFrsPfad->Init();
    CDimFrsBahn->Init();
    SetWkzNr(0);
    mWkzTiefe = -1;
    SetFontName(QStringLiteral("Standard"));
    Txt.clear();
    Hoehe = 4000;
    FaktBreite = 10;
    FaktAbstand = 3;
}

ClassText::~ClassText() = default;

// ---- properties ----

void ClassText::SetWkzNr(int32_t nr)
{
    // The tool table has the entries 0..50; a record from a file may hold any
    // number.
    ModMathe::Bereich(nr, 0, LetztesWkz);
    mWkzNr = nr;
    CWkz = ModContCls::ClsWkz[size_t(nr)];
}

int32_t ClassText::WkzTiefe() const
{
    if (mWkzTiefe != -1)
        return mWkzTiefe;
    return CWkz ? CWkz->VorgTiefe : 0;
}

void ClassText::SetTextNr(int32_t n)
{
    mTextNr = n;
    for (const auto& p : ClsPfad)
        p->TextNr = n;
}

void ClassText::SetFontName(const QString& name)
{
    const auto& fonts = ModContCls::ClsFont;
    mFontName = name;
    FontNr = FontErmitteln(name);
    // A font that is not loaded shows in "Standard" while the text keeps
    // asking for it, so the name survives saving.
    if (FontNr == -1)
        FontNr = FontErmitteln(QStringLiteral("Standard"));
    if (FontNr == -1 && !fonts.empty()) {
        FontNr = 0;
        mFontName = fonts[0] ? fonts[0]->FontName : QString();
    }
    // With no font loaded at all the text binds none and lays out no glyph.
    CFont = FontNr >= 0 && size_t(FontNr) < fonts.size() ? fonts[size_t(FontNr)] : nullptr;
}

QString ClassText::DatTiefe() const
{
    return ModEingabe::Fmt2Genau(WkzTiefe());
}

PosStruct ClassText::PosAnf() const
{
    if (ClsPfad.empty() || ClsPfad.front()->CVec.empty())
        return Pos;
    return ModMathe::VecToPos(ClsPfad.front()->CVec.front());
}

PosStruct ClassText::PosEnd() const
{
    if (ClsPfad.empty() || ClsPfad.back()->CVec.empty())
        return Pos;
    return ModMathe::VecToPos(ClsPfad.back()->CVec.back());
}

int32_t ClassText::WkzRadius() const
{
    const auto& t = ModContCls::ClsWkz[size_t(ModMathe::Begrenzung(mWkzNr, 0, LetztesWkz))];
    if (!t)
        return 0;
    if (t->WkzTyp() != 2)
        return t->Radius;
    // A graver cuts wider the deeper its tip goes below the rapid depth. The
    // divisor is the program's own approximation of 180 / pi.
    int64_t d = int64_t(WkzTiefe()) - WkzEilTiefe;
    if (d <= 0)
        d = 0;
    const float a = float(double(t->SpitzenWinkel) / 57.29578122);
    return TruncInt(double(t->Radius) + std::sin(double(a)) * double(d));
}

// ---- layout ----

PosStruct ClassText::PosDrehen(int64_t x, int64_t y, int64_t dx, int64_t dy, bool& ok) const
{
    if (Winkel >= 0 && Winkel <= 3) {
        x += dx;
        y += dy;
        // The mirror axis is the vertical through the hot spot.
        if (Gespiegelt == 1)
            x = -x;
        const int64_t ax = x, ay = y;
        switch (Winkel) {
        case 1:
            x = -ay;
            y = ax;
            break;
        case 2:
            x = -ax;
            y = -ay;
            break;
        case 3:
            x = ay;
            y = -ax;
            break;
        default:
            break;
        }
    }
    x += Pos.x;
    y += Pos.y;
    if (!InInt32(x) || !InInt32(y)) {
        ok = false;
        return Pos;
    }
    return {int32_t(x), int32_t(y)};
}

bool ClassText::LayoutRechnen(Layout& l) const
{
    l = Layout();
    bool ok = true;
    // Truncation toward zero into a 32-bit value; anything beyond refuses
    // the layout instead of wrapping or saturating.
    const auto trunc = [&ok](double v) -> int64_t {
        if (!(v > -2147483649.0 && v < 2147483648.0)) {
            ok = false;
            return 0;
        }
        return int64_t(v);
    };
    const auto pruef = [&ok](int64_t v) -> int64_t {
        if (!InInt32(v))
            ok = false;
        return v;
    };

    const ClassFont* f = CFont.get();
    // Without a font there is no glyph; the block is laid out with the
    // default metrics. A nominal height of 0 would divide by zero.
    int32_t stdHoehe = f ? f->StdHoehe : 1000;
    if (stdHoehe <= 0)
        stdHoehe = 1000;
    const int32_t unterLaenge = f ? f->UnterLaenge : 250;

    // Height x width factor is an integer product; one beyond 32 bits refuses
    // the layout rather than wrapping into a wrong scale.
    const float fx = float(double(pruef(int64_t(Hoehe) * FaktBreite)) / 10000.0);
    const float sy = float(double(Hoehe) / double(stdHoehe));
    const float fa = float(double(FaktAbstand) / 10.0);
    const int64_t a = trunc(double(Hoehe) * double(fa));
    const int64_t y0 = trunc(-double(unterLaenge) * double(sy));
    const int64_t top = pruef(y0 + Hoehe);
    int64_t x = pruef(-a);

    // The glyph of a character, none for one the font lacks (a code above
    // 255, a surrogate among them, never has one).
    const auto glyphe = [f](QChar ch) -> const ClassChar* {
        return f && ch.unicode() <= 255 ? f->ClsChar[ch.unicode()].get() : nullptr;
    };
    // Every point of the text at once rather than grown into.
    size_t punkte = 0;
    for (const QChar ch : Txt)
        if (const ClassChar* g = glyphe(ch))
            for (const auto& s : g->ClsSeg)
                punkte += s->Pos.size();
    l.Pkt.reserve(punkte);

    for (const QChar ch : Txt) {
        const ClassChar* gl = glyphe(ch);
        if (!gl)
            continue;
        const ClassChar& g = *gl;
        x = pruef(x + a);
        const size_t letzterStrich = g.ClsSeg.size() - 1;
        for (size_t j = 0; j < g.ClsSeg.size(); ++j) {
            const auto& pos = g.ClsSeg[j]->Pos;
            for (size_t k = 0; k < pos.size(); ++k) {
                const PosStruct& p = pos[k];
                const int64_t y = trunc(double(p.y) * double(sy) + double(y0));
                // The slant is taken from the already truncated y.
                const int64_t px = trunc(double(p.x) * double(fx) + double(x) + double(y) * 0.4 * double(Kursiv));
                int32_t typ = 0;
                if (k + 1 == pos.size())
                    typ = j == letzterStrich ? 2 : 1;
                l.Pkt.push_back({int32_t(px), int32_t(y), typ});
            }
        }
        x = trunc(double(g.Breite) * double(fx) + double(x));
        if (!ok)
            return false;
    }
    // The block runs from the first glyph's origin to the last advance, with
    // the slant of its top line.
    const int64_t w = trunc(double(top) * 0.4 * double(Kursiv) + double(x));

    int64_t dx = 0, dy = 0;
    if (HotSpot.x == 0)
        dx = trunc(double(-w) * 0.5);
    else if (HotSpot.x == 1)
        dx = -w;
    if (HotSpot.y == 0)
        dy = trunc(double(-top) * 0.5);
    else if (HotSpot.y == 1)
        dy = -top;
    if (!ok)
        return false;

    for (auto& p : l.Pkt) {
        const PosStruct q = PosDrehen(p.x, p.y, dx, dy, ok);
        p.x = q.x;
        p.y = q.y;
    }
    l.LiUn = PosDrehen(0, 0, dx, dy, ok);
    l.ReOb = PosDrehen(w, top, dx, dy, ok);
    return ok;
}

bool ClassText::TextBerechnen()
{
    FrsPos.clear();
    Layout l;
    const bool ok = LayoutRechnen(l);
    CDimKontur->Init();
    if (ok) {
        FrsPos = std::move(l.Pkt);
        PLiUn = l.LiUn;
        PReOb = l.ReOb;
        CDimKontur->DimErweiternPos(PLiUn);
        CDimKontur->DimErweiternPos(PReOb);
    } else {
        PLiUn = Pos;
        PReOb = Pos;
    }
    CDimKontur->CopyTo(*CDimFrsPfad);
    if (!ok) {
        CDimFrsPfad->CopyTo(*CDimFrsBahn);
        return false;
    }

    int64_t r = 0;
    if (WkzFrsPos == 0)
        r = WkzRadius();
    else if (WkzFrsPos == 1)
        r = 2 * int64_t(WkzRadius());
    CDimFrsBahn->Links = Saettigen(int64_t(CDimFrsPfad->Links) - r);
    CDimFrsBahn->Rechts = Saettigen(int64_t(CDimFrsPfad->Rechts) + r);
    CDimFrsBahn->Unten = Saettigen(int64_t(CDimFrsPfad->Unten) - r);
    CDimFrsBahn->Oben = Saettigen(int64_t(CDimFrsPfad->Oben) + r);
    return true;
}

// ---- stroke paths ----

size_t ClassText::StrichAnzahl() const
{
    size_t striche = 0;
    for (size_t i = 0; i < FrsPos.size(); ++i)
        if (StrichEnde(i))
            ++striche;
    return striche;
}

bool ClassText::StricheBezahlen()
{
    const ModClass::Rechnung rechnung;
    return ModClass::Rechnung::Striche(ModClass::StricheAnteil(int64_t(StrichAnzahl()), int64_t(FrsPos.size())),
                                       this, [this] { return ModClass::Rechnung::TextName(Txt); });
}

void ClassText::BerechneFrsBahn()
{
    TextBerechnen();
    ClsPfad.clear();
    const size_t n = FrsPos.size();
    const auto strichEnde = [this](size_t i) { return StrichEnde(i); };
    // The strokes are paid for before any is made: tens of thousands of
    // characters would otherwise take hundreds of megabytes before their
    // positions were found beyond the budget. A text beyond it keeps its
    // layout, which shows where it lies, and has no stroke to mill.
    const ModClass::Rechnung rechnung;
    if (!StricheBezahlen()) {
        mInselSuche = ModClass::InselSuche();
        return;
    }
    ClsPfad.reserve(StrichAnzahl());
    std::shared_ptr<ModClass::ClassPfad> pfad;
    for (size_t i = 0; i < n; ++i) {
        const structPosTyp& p = FrsPos[i];
        if (!pfad) {
            pfad = std::make_shared<ModClass::ClassPfad>();
            // The stroke's points up to its end, taken in at once rather
            // than grown into.
            size_t ende = i;
            while (!strichEnde(ende))
                ++ende;
            pfad->CVec.reserve(ende - i + 1);
            pfad->PfadNr = int32_t(ClsPfad.size());
            ClsPfad.push_back(pfad);
            pfad->IstSpezFkt = 4;
            pfad->TextNr = mTextNr;
            pfad->SetWkzNr(mWkzNr);
            pfad->SetWkzTiefe(mWkzTiefe);
            pfad->WkzEilTiefe = WkzEilTiefe;
            pfad->WkzFrsPos = WkzFrsPos;
        }
        auto v = std::make_shared<ModClass::ClassVector>();
        v->X = p.x;
        v->Y = p.y;
        pfad->CVec.push_back(std::move(v));
        if (p.Typ == 1 || p.Typ == 2) {
            pfad->BerechneFrsBahn();
            // The glyph's last stroke is its outer contour: the pocket; the
            // other strokes are its islands.
            if (p.Typ == 2 && Gefuellt == 1)
                pfad->Tasche = 2;
            pfad.reset();
        }
    }
    // The glyphs' pockets, and the count of what they build, look for their
    // islands among the strokes in their own box only.
    mInselSuche = Gefuellt == 1 ? ModClass::InselSuche(ClsPfad) : ModClass::InselSuche();
    if (Gefuellt == 1 && FuellungZulaessig()) {
        for (const auto& s : ClsPfad)
            s->BerechneTascheFraesbahn();
        // The strokes' raster matrices served the glyphs' pockets, which are
        // all made now; the next computation of the text makes new strokes.
        for (const auto& s : ClsPfad)
            s->CMatrix.reset();
    }
}

std::vector<size_t> ClassText::InselNummern(const ModClass::ClassPfad& tasche) const
{
    if (mInselSuche.Pfade() == ClsPfad.size())
        return mInselSuche.Innerhalb(*tasche.CDimFrsBahn);
    // Strokes not made by BerechneFrsBahn: every one is a candidate.
    std::vector<size_t> alle(ClsPfad.size());
    for (size_t i = 0; i < alle.size(); ++i)
        alle[i] = i;
    return alle;
}

ClassText::PfadListe ClassText::InselKandidaten(const ModClass::ClassPfad& tasche) const
{
    PfadListe r;
    for (const size_t i : InselNummern(tasche))
        r.push_back(ClsPfad[i]);
    return r;
}

int64_t ClassText::FuellungZellen() const
{
    // A stroke inside a glyph's pocket has its own raster built, to be taken
    // out as an island: once, however many pockets it lies in.
    std::vector<bool> insel(ClsPfad.size(), false);
    for (const auto& t : ClsPfad)
        if (t->Tasche >= 1)
            for (const size_t i : InselNummern(*t))
                if (ClsPfad[i]->Tasche < 1 && ClsPfad[i]->KoennteInselSein(*t))
                    insel[i] = true;
    int64_t zellen = 0;
    for (size_t i = 0; i < ClsPfad.size(); ++i) {
        const auto& s = *ClsPfad[i];
        if (s.Tasche >= 1)
            zellen += ModClass::ClassTasche::RasterZellen(s);
        else if (insel[i])
            zellen += ModClass::ClassMatrix::Zellen(s);
        if (zellen > ModClass::MaxTascheZellen)
            break;
    }
    return zellen;
}

bool ClassText::FuellungZulaessig()
{
    // The glyphs' pockets are paid for together, from the raster budget of
    // the computation: a fine cutter under many large glyphs would otherwise
    // keep the program busy for minutes. A fill is computed whole or not at
    // all. Contour tools, drills and saws clear no pocket.
    const int32_t typ = CWkz ? CWkz->WkzTyp() : 0;
    if (typ == 0 || typ == 4 || typ == 5)
        return true;
    // Paid from the open computation's budget, or from one of its own.
    const ModClass::Rechnung rechnung;
    if (ModClass::Rechnung::Zellen(FuellungZellen(), ModClass::Pruefung::Fuellungen, this, [this] {
            return ModEingabe::Sprache(QStringLiteral("Füllung des Textes \"%1\""),
                                       QStringLiteral("Fill of the text \"%1\""))
                .arg(Txt.left(20));
        }))
        return true;
    // Nothing of the fill is computed or milled; the strokes stay.
    for (const auto& s : ClsPfad) {
        s->Tasche = 0;
        s->BerechneTascheFraesbahn();
    }
    return false;
}

// ---- editing ----

bool ClassText::Verschieben(int32_t dx, int32_t dy)
{
    const int64_t x = int64_t(Pos.x) + dx;
    const int64_t y = int64_t(Pos.y) + dy;
    if (!InInt32(x) || !InInt32(y))
        return false;
    const PosStruct alt = Pos;
    Pos = {int32_t(x), int32_t(y)};
    Layout probe;
    if (!LayoutRechnen(probe)) {
        Pos = alt;
        return false;
    }
    BerechneFrsBahn();
    return true;
}

bool ClassText::SpiegelnDrehen(int32_t modus, int32_t bezug, int32_t prjX, int32_t prjY,
                               const PosStruct& grpPos)
{
    int64_t cx = grpPos.x, cy = grpPos.y;
    if (bezug == 1) {
        cx = TruncInt(double(prjX) * 0.5);
        cy = TruncInt(double(prjY) * 0.5);
    }
    int64_t x = Pos.x, y = Pos.y;
    int32_t winkel = Winkel;
    int32_t gespiegelt = Gespiegelt;
    switch (modus) {
    case 1:
        x = 2 * cx - Pos.x;
        gespiegelt = Wrap32(1 - int64_t(Gespiegelt));
        if (Winkel == 1)
            winkel = 3;
        else if (Winkel == 3)
            winkel = 1;
        break;
    case 2:
        y = 2 * cy - Pos.y;
        gespiegelt = Wrap32(1 - int64_t(Gespiegelt));
        if (Winkel == 0)
            winkel = 2;
        else if (Winkel == 2)
            winkel = 0;
        break;
    case 3:
        // Quarter turns keep the project's sheet, whatever the centre.
        x = int64_t(prjY) - Pos.y;
        y = Pos.x;
        winkel = Wrap32(int64_t(Winkel) + 1);
        if (winkel == 4)
            winkel = 0;
        break;
    case 4:
        x = Pos.y;
        y = int64_t(prjX) - Pos.x;
        winkel = Wrap32(int64_t(Winkel) - 1);
        if (winkel == -1)
            winkel = 3;
        break;
    case 5:
        x = 2 * cx - Pos.x;
        y = 2 * cy - Pos.y;
        winkel = Wrap32(int64_t(Winkel) + 2);
        if (winkel >= 4)
            winkel -= 4;
        break;
    default:
        break;
    }
    if (!InInt32(x) || !InInt32(y))
        return false;

    const PosStruct altPos = Pos;
    const int32_t altWinkel = Winkel;
    const int32_t altGespiegelt = Gespiegelt;
    Pos = {int32_t(x), int32_t(y)};
    Winkel = winkel;
    Gespiegelt = gespiegelt;
    Layout probe;
    if (!LayoutRechnen(probe)) {
        Pos = altPos;
        Winkel = altWinkel;
        Gespiegelt = altGespiegelt;
        return false;
    }
    BerechneFrsBahn();
    return true;
}

bool ClassText::SpiegelnDrehen(int32_t modus, int32_t bezug, const ModClass::ClassGruppe* grp)
{
    const auto& prj = ModContCls::CPrj;
    return SpiegelnDrehen(modus, bezug, prj ? prj->GroesseX() : 0, prj ? prj->GroesseY() : 0,
                          grp ? grp->GrpPos : PosStruct{});
}

bool ClassText::Aufloesen()
{
    const auto& prj = ModContCls::CPrj;
    if (!prj)
        return false;
    const QString name = QStringLiteral("Txt_") + Txt.left(8);
    {
        // Every stroke becomes a path with its vertices, one a line of the
        // file: 20,000 characters make some 80,000 paths.
        ModClass::ClassGruppe g;
        g.GrpNr = prj->LastGrp() + 1;
        g.GrpName = name;
        g.GrpPos = Pos;
        ModClass::ClassPrj::Umfang zuwachs = ModClass::ClassPrj::GruppeUmfang(g);
        for (size_t i = 0; i < ClsPfad.size(); ++i)
            zuwachs += ModClass::ClassPrj::PfadUmfang(*ClsPfad[i], prj->LastPfad() + 1 + int32_t(i), g.GrpNr, true);
        zuwachs -= ModClass::ClassPrj::TextUmfang(*this, TextNr());
        if (!prj->ZuwachsErlaubt(zuwachs))
            return false;
    }
    auto grp = prj->AddGruppe();
    ModContCls::CAktGrp = grp;
    grp->GrpName = name;
    grp->IstSpezFkt = 0;
    grp->GrpPos = Pos;
    for (const auto& p : ClsPfad) {
        prj->ClsPfad.push_back(p);
        p->GrpNr = grp->GrpNr;
        p->IstSpezFkt = 0;
    }
    prj->NummerierePfade();
    grp->MinMaxErmitteln();
    return true;
}

// ---- project file ----

void ClassText::DictErstellen(int32_t n) const
{
    auto& d = ModDiverses::FilePrj;
    const QString nr = QString::number(n);
    const QString k = QStringLiteral("T") + nr + QLatin1Char('_');
    d.set(QStringLiteral("Text_Anf_") + nr, "---");
    d.set(k + QStringLiteral("Txt"), Txt);
    d.set(k + QStringLiteral("Fnt"), mFontName);
    d.set(k + QStringLiteral("GNr"), GrpNr);
    d.set(k + QStringLiteral("Gro"), KommaText({Hoehe, FaktBreite, FaktAbstand}));
    d.set(k + QStringLiteral("HoS"), KommaText({HotSpot.x, HotSpot.y}));
    d.set(k + QStringLiteral("Pos"), KommaText({Pos.x, Pos.y}));
    d.set(k + QStringLiteral("WNr"), mWkzNr);
    d.set(k + QStringLiteral("FPo"), WkzFrsPos);
    if (mWkzTiefe >= 0)
        d.set(k + QStringLiteral("WTi"), mWkzTiefe);
    if (WkzEilTiefe >= 1)
        d.set(k + QStringLiteral("WET"), WkzEilTiefe);
    const QString des = KommaText({Kursiv, Fett, Gespiegelt, Gefuellt});
    if (des != QLatin1String("0,0,0,0"))
        d.set(k + QStringLiteral("Des"), des);
    if (Winkel >= 1)
        d.set(k + QStringLiteral("Win"), Winkel);
    d.set(QStringLiteral("Text_End_") + nr, "---");
}

void ClassText::DictAuslesen(int32_t n)
{
    const auto& prj = ModContCls::CPrj;
    DictAuslesen(n, prj ? prj->GroesseX() : 0, prj ? prj->GroesseY() : 0);
}

QString ClassText::TxtLesen(const ModDiverses::Dictionary& d, int32_t n)
{
    // Taken whole: a text beyond the project's limit refuses the file (the
    // file's limits count it so); cut here, it would be saved cut.
    return TextFelder(d, n).Text("Txt", QStringLiteral("TEXT"));
}

void ClassText::DictAuslesen(int32_t n, int32_t prjGroesseX, int32_t prjGroesseY)
{
    DictAuslesen(ModDiverses::FilePrj, n, prjGroesseX, prjGroesseY);
}

void ClassText::DictAuslesen(const ModDiverses::Dictionary& d, int32_t n, int32_t prjGroesseX, int32_t prjGroesseY)
{
    const TextFelder k(d, n);
    Txt = TxtLesen(d, n);
    SetFontName(k.Text("Fnt", QStringLiteral("Standard")));
    GrpNr = k.Im("GNr", ModBereich::GruppenNr);
    // Every value is one its field on the text page can hold: a value beyond
    // is replaced as it enters, and its key named in the file's one message.
    namespace B = ModBereich;
    Winkel = k.Im("Win", B::TextWinkel);
    SetWkzNr(k.Im("WNr", B::WkzNummer));
    mWkzTiefe = k.Im("WTi", B::EigeneLaenge);
    WkzEilTiefe = k.Im("WET", B::EilTiefe);
    WkzFrsPos = k.Im("FPo", B::FrsPos);
    // The lists of numbers, each part in its own range of the table.
    auto liste = [&]<size_t N>(const char* key, std::array<int32_t, N> ziel) {
        const auto& s = *B::PrjSchluesselFinden(QByteArray("T#_") + key);
        B::ListeLesen(k.Wert(key), k.Schluessel(key), std::span(s.Bereiche).first(s.Teile), ziel, 0);
        return ziel;
    };
    const auto gro = liste.operator()<3>("Gro", {1000, 10, 3});
    Hoehe = gro[0];
    FaktBreite = gro[1];
    FaktAbstand = gro[2];
    const auto hos = liste.operator()<2>("HoS", {0, 0});
    HotSpot = {hos[0], hos[1]};
    // Without a stored position the text lands at the centre of the project
    // it is read into (half a micrometre dropped).
    const auto pos = liste.operator()<2>("Pos", {prjGroesseX / 2, prjGroesseY / 2});
    Pos = {pos[0], pos[1]};
    const auto des = liste.operator()<4>("Des", {0, 0, 0, 0});
    Kursiv = des[0];
    Fett = des[1];
    Gespiegelt = des[2];
    Gefuellt = des[3];
}

}
