// The fret board's record, its slot rows (scale and grid), slot paths, sawing
// positions and project-file section.
#include "model/ClassMensur.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "core/Wertebereich.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "machine/InterfaceDRV.h"
#include "machine/ModMaschine.h"
#include "model/ClassFrsCode.h"
#include "model/ClassGruppe.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassVector.h"
#include "model/ClassWkz.h"
#include "model/ModNutzen.h"
#include "model/PrjSeiten.h"
#include "model/Rechenumfang.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ModClass {

using ModEingabe::Fmt2;
using ModEingabe::Sprache;
using ModMathe::TruncInt;
using ModMathe::Wrap32;

namespace {

constexpr int32_t U = PosNichtGesetzt; // axis left where it is
constexpr int32_t WkzTypSaege = 5;
constexpr int32_t WkzTypLaser = 6;
// The ratio of two neighbouring frets as the fret tables give it, not the
// exact twelfth root of two.
constexpr double BundFaktor = 1.059463;

// The remaining length behind the next fret: each is reckoned from the one
// before as rounded, so the error of the rounding does not add up.
int32_t NaechsteRestlaenge(int32_t li)
{
    return TruncInt(std::round(double(li) / BundFaktor));
}

QString TextTrennen() { return Sprache(QStringLiteral("Trennen"), QStringLiteral("Cut")); }

}

BrettMassstab BrettEinpassen(int32_t w, int32_t h, int32_t groesseX, int32_t groesseY)
{
    // The board plus 5 mm all round.
    const int64_t links = -5000;
    const int64_t oben = int64_t(groesseY) + 5000;
    const int64_t breite = int64_t(groesseX) + 10000;
    const int64_t hoehe = int64_t(groesseY) + 10000;
    BrettMassstab m;
    if (w <= 0 || h <= 0 || breite <= 0 || hoehe <= 0)
        return m;
    // The choice compares with the picture less its frame, the scale divides
    // by the whole picture.
    const float sx = float(double(w - 2) / double(breite));
    const float sy = float(double(h - 2) / double(hoehe));
    if (sx > sy) {
        m.mmProPix = float(double(hoehe) / double(h));
        m.ZoomOfsLinks = TruncInt(double(links) + (double(breite) - double(m.mmProPix) * w) / 2.0);
        m.ZoomOfsOben = Wrap32(oben);
    } else {
        m.mmProPix = float(double(breite) / double(w));
        m.ZoomOfsLinks = int32_t(links);
        m.ZoomOfsOben = TruncInt(double(oben) + (double(m.mmProPix) * h - double(hoehe)) / 2.0);
    }
    return m;
}

ClassMensur::ClassMensur()
    : CPMen(std::make_shared<ClassPfad>())
{
}

void ClassMensur::SetWkzNr(int32_t n)
{
    if (n < 0 || n > 50)
        n = 0;
    mWkzNr = n;
    CWkz = ModContCls::ClsWkz[size_t(n)];
}

int32_t ClassMensur::Radius() const { return CWkz ? CWkz->Radius : 0; }

int32_t ClassMensur::HoechsteBundZahl() const
{
    if (Mensur < 1)
        return MensMaxReihen;
    // The remaining lengths as BerechneMensur reckons them; the set-back nut
    // and the offset move every fret alike and change no distance.
    const int64_t schnitt = std::max<int64_t>(2 * int64_t(Radius()), 1);
    int32_t li = Mensur;
    int32_t n = 0;
    while (n < MensMaxReihen) {
        const int32_t naechste = NaechsteRestlaenge(li);
        if (int64_t(li) - naechste < schnitt)
            break;
        li = naechste;
        ++n;
    }
    return n;
}

// ---- project file ----

void ClassMensur::DictErstellen(int32_t mode) const
{
    auto& d = ModDiverses::FilePrj;
    const auto prj = ModContCls::CPrj;
    const int32_t grpNr = prj && prj->CGrpMens ? prj->CGrpMens->GrpNr : 0;
    d.set(QStringLiteral("Mens_Anf"), "---");
    d.set(QStringLiteral("R_GNr"), grpNr);
    d.set(QStringLiteral("R_WNr"), mWkzNr);
    d.set(QStringLiteral("R_RLi"), RandLinks);
    d.set(QStringLiteral("R_RUO"), RandUntenOben);
    if (mode == 1) {
        d.set(QStringLiteral("R_Ver"), Versatz);
        d.set(QStringLiteral("R_Men"), Mensur);
        d.set(QStringLiteral("R_ABu"), AnzBuende);
        d.set(QStringLiteral("R_ZuP"), ZusatzPos);
        d.set(QStringLiteral("R_AuL"), AufLaenge);
        d.set(QStringLiteral("R_TTi"), TrennTiefe);
        d.set(QStringLiteral("R_Ofs"), Offset);
        d.set(QStringLiteral("R_Aur"), Ausraeumen);
        d.set(QStringLiteral("R_AGD"), AnfGanzDurch);
    } else if (mode == 2) {
        d.set(QStringLiteral("R_Ras"), Raster);
        d.set(QStringLiteral("R_RaL"), RasterLaenge);
    }
    d.set(QStringLiteral("Mens_End"), "---");
}

void ClassMensur::DictAuslesen()
{
    const auto& d = ModDiverses::FilePrj;
    // Each key held within its range of the table (core/Wertebereich.h) and
    // named in the file's one message when it lay beyond: a scale of two
    // kilometres or two thousand million frets is no board.
    auto lesen = [&](const char* key) {
        return ModBereich::Lesen(d, QString::fromLatin1(key), ModBereich::PrjBereich(key));
    };
    const int32_t grpNr = lesen("R_GNr");
    SetWkzNr(lesen("R_WNr"));
    RandLinks = lesen("R_RLi");
    RandUntenOben = lesen("R_RUO");
    Versatz = lesen("R_Ver");
    Mensur = lesen("R_Men");
    AnzBuende = lesen("R_ABu");
    ZusatzPos = lesen("R_ZuP");
    AufLaenge = lesen("R_AuL");
    TrennTiefe = lesen("R_TTi");
    Offset = lesen("R_Ofs");
    Ausraeumen = lesen("R_Aur");
    AnfGanzDurch = lesen("R_AGD");
    Raster = lesen("R_Ras");
    RasterLaenge = lesen("R_RaL");
    // The board's group is one of the project's groups.
    if (const auto prj = ModContCls::CPrj; prj && prj->CGrpMens)
        prj->CGrpMens->GrpNr = ModBereich::Halten(grpNr, QStringLiteral("R_GNr"), 0, prj->LastGrp());
    mBundZahlGeladen = true;
}

// ---- slot rows ----

void ClassMensur::Anhaengen(StrucMensur z)
{
    if (int32_t(MensPos.size()) < MensMaxReihen)
        MensPos.push_back(std::move(z));
}

void ClassMensur::SwapMensPos(int32_t i)
{
    if (i < 0 || size_t(i) + 1 >= MensPos.size())
        return;
    std::swap(MensPos[size_t(i)], MensPos[size_t(i) + 1]);
}

void ClassMensur::BerechneMensur()
{
    MensPos.clear();
    const int32_t r = Radius();
    if (Mensur >= 1 && AnzBuende >= 1) {
        // Leading rows: the board start when the nut is set back, the nut.
        std::vector<int32_t> L;
        int64_t k0 = 1;
        if (Versatz >= 1) {
            L = {Wrap32(int64_t(Mensur) + Versatz), Mensur};
            Anhaengen({QStringLiteral("1"), RandLinks, {}, -1, Fmt2(L[0])});
            Anhaengen({QStringLiteral("2"), Wrap32(int64_t(RandLinks) + Versatz), {}, -1, Fmt2(Mensur)});
            k0 = 2;
        } else {
            L = {Mensur};
            Anhaengen({QStringLiteral("1"), RandLinks, {}, -1, Fmt2(Mensur)});
        }
        // The frets: each remaining length from the rounded one before.
        int32_t li = L.back();
        for (int64_t i = k0; i <= int64_t(AnzBuende) + k0 - 1; ++i) {
            if (int32_t(MensPos.size()) >= MensMaxReihen)
                break;
            li = NaechsteRestlaenge(li);
            int64_t p = int64_t(Mensur) - li + Versatz + RandLinks;
            if (Offset != 0)
                p += 300;
            Anhaengen({QString::number(i + 1), Wrap32(p), {}, -1, Fmt2(li)});
        }
        // Clear-out cuts in the first gap, closer than 1.8 saw radii so that
        // the kerfs overlap.
        if (Ausraeumen == 1 && MensPos.size() >= 2) {
            const int32_t pos0 = MensPos[0].Pos;
            const int32_t g = Wrap32(int64_t(MensPos[1].Pos) - pos0);
            const double q = double(g) / (1.8 * double(r));
            if (std::isfinite(q)) {
                int64_t n = TruncInt(std::round(q));
                n = std::min<int64_t>(n, MensMaxReihen - int64_t(MensPos.size()));
                const float s = float(double(g) / double(n + 1));
                for (int64_t j = 1; j <= n; ++j)
                    Anhaengen({{}, TruncInt(double(pos0) + double(j) * double(s)),
                               Sprache(QStringLiteral("Räumen"), QStringLiteral("Clear out")), -1, {}});
            }
        }
        if (ZusatzPos >= 1)
            Anhaengen({{}, Wrap32(int64_t(RandLinks) + ZusatzPos),
                       Sprache(QStringLiteral("Zusatzpos."), QStringLiteral("Addit. pos.")), -1, {}});
        if (AufLaenge >= 1)
            Anhaengen({{}, Wrap32(int64_t(RandLinks) + AufLaenge), TextTrennen(), TrennTiefe, {}});
        // Along the board; rows of equal position keep their creation order.
        std::stable_sort(MensPos.begin(), MensPos.end(),
                         [](const StrucMensur& a, const StrucMensur& b) { return a.Pos < b.Pos; });
        if (AnfGanzDurch == 1 && !MensPos.empty()) {
            MensPos[0].Text = TextTrennen();
            MensPos[0].Tiefe = TrennTiefe;
        }
    }
    GesLaenge = Wrap32(int64_t(MensPos.empty() ? 0 : MensPos.back().Pos) + r);
    LaengeUebernehmen();
}

void ClassMensur::LaengeUebernehmen() const
{
    const auto prj = ModContCls::CPrj;
    if (!prj || prj->GroesseX() >= GesLaenge)
        return;
    // The material box covers the board, and the project page says how long
    // it now is, rather than the length it was given.
    prj->SetGroesseX(GesLaenge);
    prj->GroesseAnzeigen();
}

void ClassMensur::BerechneRaster()
{
    MensPos.clear();
    const auto zeile = [](int64_t pos) { return StrucMensur{{}, Wrap32(pos), {}, -1, {}}; };
    if (RasterLaenge == 0 && Raster != 0) {
        Anhaengen(zeile(RandLinks));
    } else if (RasterLaenge != 0 && Raster == 0) {
        Anhaengen(zeile(RandLinks));
        Anhaengen(zeile(int64_t(RandLinks) + RasterLaenge));
    } else if (RasterLaenge != 0) {
        int32_t n = TruncInt(std::floor(double(RasterLaenge) / double(Raster)));
        n = std::min(n, MensMaxReihen - 1);
        Anhaengen(zeile(RandLinks));
        if (n >= 1) {
            const float s = float(double(RasterLaenge) / double(n));
            for (int32_t i = 1; i <= n - 1; ++i)
                Anhaengen({{}, TruncInt(double(i) * double(s) + double(RandLinks)), {}, -1, {}});
        }
        Anhaengen(zeile(int64_t(RandLinks) + RasterLaenge));
    }
    GesLaenge = Wrap32(int64_t(RasterLaenge) + RandLinks + Radius());
}

// ---- slot paths ----

void ClassMensur::VectorEintragen(ClassPfad& pfad, int32_t x) const
{
    auto a = std::make_shared<ClassVector>();
    a->X = x;
    a->Y = YA;
    auto e = std::make_shared<ClassVector>();
    e->X = x;
    e->Y = YE;
    pfad.CVec.push_back(a);
    pfad.CVec.push_back(e);
}

void ClassMensur::BerechnePfade()
{
    const auto prj = ModContCls::CPrj;
    const int32_t r = Radius();
    const int32_t h = prj ? prj->GroesseY() : 0;
    const int32_t m = RandUntenOben;
    int32_t richt = 0;
    if (const auto mas = ModContCls::CMas; mas && mas->CMotSaege)
        richt = mas->CMotSaege->SaegeRicht;
    if (richt == 0) {
        YA = Wrap32(int64_t(h) - m);
        YE = m;
    } else {
        YA = m;
        YE = Wrap32(int64_t(h) - m);
    }
    for (const auto& l : {CPMen->ClsFrsBahnTasche, CPMen->ClsFrsBahnSchrupp, CPMen->ClsFrsBahnSchlicht})
        if (l)
            l->Init();
    CPMen->MaschPosAktuell = false;
    ClsPfad.clear();
    const auto grp = prj ? prj->CGrpMens : nullptr;
    if (grp)
        grp->CDimKontur->Init();
    const int32_t spez = prj ? prj->HatSpezFkt : 0;
    if (spez == 1 || spez == 2) {
        ClsPfad.reserve(MensPos.size());
        for (size_t i = 0; i < MensPos.size(); ++i) {
            auto p = std::make_shared<ClassPfad>();
            ClsPfad.push_back(p);
            p->PfadNr = int32_t(i);
            p->IstSpezFkt = spez;
            p->GrpNr = grp ? grp->GrpNr : 0;
            p->SetWkzNr(mWkzNr);
            p->SetWkzTiefe(MensPos[i].Tiefe);
            VectorEintragen(*p, MensPos[i].Pos);
            p->BerechneFrsBahn();
            if (grp)
                grp->CDimKontur->DimErweitern(*p->CDimKontur);
        }
    }
    if (grp && !ClsPfad.empty()) {
        ClassMinMax& k = *grp->CDimKontur;
        k.CopyTo(*grp->CDimFrsPfad);
        ClassMinMax& b = *grp->CDimFrsBahn;
        b.Links = ModMathe::Saettigen(int64_t(k.Links) - r);
        b.Rechts = ModMathe::Saettigen(int64_t(k.Rechts) + r);
        b.Unten = ModMathe::Saettigen(int64_t(k.Unten) - r);
        b.Oben = ModMathe::Saettigen(int64_t(k.Oben) + r);
        k.Links = 0;
        k.Rechts = GesLaenge;
        k.Unten = 0;
        k.Oben = h;
    }
    LaengeUebernehmen();
}

// ---- sawing positions ----

QString MensZeile(int32_t pfadNr)
{
    // Named by its number in the list's first column; a row without one (a
    // cut, a clear-out, an extra position) by its text and place.
    const auto& m = ModMensur::Mens();
    const auto prj = ModContCls::CPrj;
    QString nr = QString::number(int64_t(pfadNr) + 1);
    if (pfadNr >= 0 && size_t(pfadNr) < m.MensPos.size() && prj && prj->HatSpezFkt == 1) {
        const auto& z = m.MensPos[size_t(pfadNr)];
        nr = !z.Bund.isEmpty() ? z.Bund
                               : QStringLiteral("\"%1\" ").arg(z.Text)
                                     + Sprache(QStringLiteral("bei "), QStringLiteral("at ")) + ModEingabe::Fmt2(z.Pos);
    }
    return Sprache(QStringLiteral("Schlitz Nr. %1 der Bundliste"), QStringLiteral("Slot no. %1 of the fret list")).arg(nr);
}

std::pair<const ClassVector*, const ClassVector*> SchlitzEnden(const ClassPfad* p)
{
    if (!p || p->CVec.empty() || !p->CVec.front() || !p->CVec.back())
        return {nullptr, nullptr};
    return {p->CVec.front().get(), p->CVec.back().get()};
}

void ClassMensur::PfadSuchen()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    for (const auto& p : prj->ClsPfad) {
        if (p && (p->IstSpezFkt == 1 || p->IstSpezFkt == 2)) {
            CPMen = p;
            return;
        }
    }
}

void ClassMensur::UI_DrvFrsBahnBerechnen()
{
    // One computation: slots beyond the passes a path may take are named in
    // its message, as paths are.
    const Rechnung rechnung;
    PfadSuchen();
    const auto liste = CPMen->ClsFrsBahnSchlicht;
    DatenAnzeigen();
    CPMen->MaschPosAktuell = true;
    if (!liste)
        return;
    const bool laser = CWkz && CWkz->WkzTyp() == WkzTypLaser;
    const auto mas = ModContCls::CMas;
    const int32_t rueckzug = (laser || !mas) ? 0 : Wrap32(-int64_t(mas->WkzRueckzug));
    bool erster = true;
    for (const auto& p : ClsPfad) {
        const auto [anfang, ende] = SchlitzEnden(p.get());
        if (!anfang)
            continue;
        // A slot that would take more passes than any path may is not sawn:
        // rather than cutting deeper per pass than the saw was given.
        if (!p->DurchgaengeZulaessig([&p] { return MensZeile(p->PfadNr); }))
            continue;
        const ClassVector& a = *anfang;
        const ClassVector& e = *ende;
        p->AbstechTabBerechnen();
        const std::vector<int32_t> tab = ModMaschine::AbstechTab;
        // Every position from here to the next slot's is this slot's.
        liste->Markieren(p->PfadNr);
        if (erster) {
            // Lift first, then travel: never a rapid across the board at the
            // height the tool happens to have. The lift is a feed move: the
            // list starts where the saw change left the machine, and there a
            // rapid Z move is refused as a start before its time.
            liste->SetPos(U, U, rueckzug, 0);
            liste->SetPos(a.X, a.Y, U, 1);
            erster = false;
        }
        for (size_t j = 1; j < tab.size(); ++j) {
            liste->SetPos(a.X, a.Y, U, 1);
            liste->SetPos(U, U, tab[j], 0);
            liste->SetPos(e.X, e.Y, U, 0);
            liste->SetPos(U, U, rueckzug, 1);
        }
        // The deepest slot counts for the run's depth and travel checks.
        if (p->CWkz)
            p->CWkz->MaxPrjFrsTiefe = std::max(p->CWkz->MaxPrjFrsTiefe, p->WkzTiefe());
    }
}

// ---- start and recomputation ----

void ClassMensur::Init(int32_t mode)
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    int32_t nr = 0;
    const auto istSaege = [](int32_t n) {
        const auto& w = ModContCls::ClsWkz[size_t(n)];
        return w && w->WkzTyp() == WkzTypSaege;
    };
    if (!istSaege(0)) {
        const int32_t last = std::min(ModDiverses::LastWkz(), 50);
        for (int32_t n = 1; n <= last; ++n) {
            if (istSaege(n)) {
                nr = n;
                break;
            }
        }
    }
    SetWkzNr(nr);
    // The values come from the last board: its count is fitted to this saw.
    mBundSaege = {};
    mBundZahlGeladen = false;
    if (!prj->ClsGrp.empty()) {
        prj->CGrpMens = prj->ClsGrp.front();
        prj->CGrpMens->IstSpezFkt = mode;
        prj->CGrpMens->WkzNr = nr;
    }
    prj->HatSpezFkt = mode;
    prj->ClsPfad.clear();
    CPMen = prj->AddPfad();
    CPMen->IstSpezFkt = mode;
    CPMen->GrpNr = prj->CGrpMens ? prj->CGrpMens->GrpNr : 0;
    CPMen->SetWkzNr(nr);
    // The board's path is the project's first; its texts stay milled.
    prj->TextGruppenPfadeErgaenzen();
    DatenAnzeigen();
    prj->WkzBereichErmitteln();
    // The values of the last board, its depth of sawing through among them,
    // meet this project's material: the checks judge them at once.
    PrjTesten();
}

void ClassMensur::Berechnen()
{
    SetWkzNr(mWkzNr);
    if (CWkz) {
        // A fret saw has no rapid infeed depth, XY finishing or flush ends.
        if (CWkz->VorgEilTiefe != 0 || CWkz->VorgSchlichtXY != 0 || CWkz->VorgBuendig != 0)
            ModDiverses::WkzGeandert = true;
        CWkz->VorgEilTiefe = 0;
        CWkz->VorgSchlichtXY = 0;
        CWkz->VorgBuendig = 0;
    }
    const auto prj = ModContCls::CPrj;
    if (prj && ModContCls::Nutz.AnzColRow[1] == 1)
        prj->GesMat[1] = prj->PrjGroesse(1);
    SaegeInsProjekt();
    const int32_t spez = prj ? prj->HatSpezFkt : 0;
    if (spez == 1) {
        BundZahlEinpassen();
        BerechneMensur();
    } else if (spez == 2) {
        BerechneRaster();
    }
    BerechnePfade();
}

void ClassMensur::BundZahlEinpassen()
{
    const Saege jetzt{mWkzNr, Radius()};
    const bool geladen = std::exchange(mBundZahlGeladen, false);
    if (jetzt == mBundSaege)
        return;
    mBundSaege = jetzt;
    if (geladen)
        return;
    const int32_t hoechste = HoechsteBundZahl();
    if (AnzBuende <= hoechste)
        return;
    AnzBuende = hoechste;
    ModDiverses::PrjGeandert = true;
}

void ClassMensur::SaegeInsProjekt()
{
    const auto prj = ModContCls::CPrj;
    if (!prj || (prj->HatSpezFkt != 1 && prj->HatSpezFkt != 2))
        return;
    PfadSuchen();
    bool geaendert = false;
    if (const auto& g = prj->CGrpMens; g && g->WkzNr != mWkzNr) {
        g->WkzNr = mWkzNr;
        geaendert = true;
    }
    const bool imProjekt = std::find(prj->ClsPfad.begin(), prj->ClsPfad.end(), CPMen) != prj->ClsPfad.end();
    if (imProjekt && CPMen->WkzNr() != mWkzNr) {
        CPMen->SetWkzNr(mWkzNr);
        geaendert = true;
    }
    // Every slot is sawn to the saw's depths, or to the depth of sawing
    // through set on this page: the board's path carries none of its own,
    // so that no page shows a depth the saw does not cut. A file of an older
    // version may still bring one; it is dropped, as it never was sawn.
    if (imProjekt) {
        CPMen->SetWkzTiefe(-1);
        CPMen->SetWkzAbstechen(-1);
        CPMen->SetWkzSchlichtZ(-1);
        CPMen->WkzEilTiefe = 0;
    }
    if (geaendert)
        prj->WkzBereichErmitteln();
}

void ClassMensur::DatenAnzeigen()
{
    if (Anzeigen)
        Anzeigen();
    else
        Berechnen();
}

}

namespace ModMensur {

ModClass::ClassMensur& Mens()
{
    static ModClass::ClassMensur m;
    return m;
}

void Einrichten(std::function<void()> anzeigen)
{
    auto& m = Mens();
    m.Anzeigen = std::move(anzeigen);
    auto& h = ModClass::PrjSeiten;
    h.MensDictErstellen = [](int32_t mode) { Mens().DictErstellen(mode); };
    h.MensDictAuslesen = [] { Mens().DictAuslesen(); };
    h.MensDatenAnzeigen = [] { Mens().DatenAnzeigen(); };
    h.MensWkzNr = [] { return Mens().WkzNr(); };
    h.MensSetWkzNr = [](int32_t n) { Mens().SetWkzNr(n); };
    h.MensFrsBahnBerechnen = [] { Mens().UI_DrvFrsBahnBerechnen(); };
    h.MensInit = [](int32_t mode) { Mens().Init(mode); };
    h.MensWerte = []() -> ModClass::MensurWerte* { return &Mens(); };
    h.MensSchlitze = []() -> const std::vector<std::shared_ptr<ModClass::ClassPfad>>& { return Mens().ClsPfad; };
}

void Entfernen()
{
    Mens().Anzeigen = nullptr;
    auto& h = ModClass::PrjSeiten;
    h.MensDictErstellen = nullptr;
    h.MensDictAuslesen = nullptr;
    h.MensDatenAnzeigen = nullptr;
    h.MensWkzNr = nullptr;
    h.MensSetWkzNr = nullptr;
    h.MensFrsBahnBerechnen = nullptr;
    h.MensInit = nullptr;
    h.MensWerte = nullptr;
    h.MensSchlitze = nullptr;
}

}
