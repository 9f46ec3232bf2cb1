// The guitar neck's data, tool binding, conversion of two drawn profiles, size
// test and project-file block.
#include "model/ClassGitarrenHals.h"

#include "app/ModContCls.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "core/Wertebereich.h"
#include "model/ClassFrsCode.h"
#include "model/ClassGruppe.h"
#include "model/ClassMinMax.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassVector.h"
#include "model/ClassWkz.h"
#include "model/PrjSeiten.h"

#include <algorithm>
#include <cstdlib>

namespace ModClass {

using ModEingabe::Sprache;
using ModMathe::Begrenzung;
using ModMathe::MaxInt;
using ModMathe::MinInt;
using ModMathe::TruncInt;
using ModMathe::Wrap32;

namespace {

constexpr int32_t WkzTypRadius = 3;
constexpr int32_t SpezFktHals = 3;

int32_t Plus(int64_t a, int64_t b) { return Wrap32(a + b); }

}

ClassGitarrenHals::ClassGitarrenHals()
{
    CPO[0] = std::make_shared<ClassPfad>();
    CPO[1] = std::make_shared<ClassPfad>();
    CDimKontur = std::make_shared<ClassMinMax>();
    CDimFrsPfad = std::make_shared<ClassMinMax>();
    CDimFrsBahn = std::make_shared<ClassMinMax>();
}

void ClassGitarrenHals::SetWkzNr(int32_t n)
{
    const int32_t last = int32_t(ModContCls::ClsWkz.size()) - 1;
    if (n < 0 || n > last)
        n = 0;
    mWkzNr = n;
    CWkz = ModContCls::ClsWkz[size_t(n)];
    Rad = CWkz ? CWkz->Radius : 0;
    MindRandY = Wrap32(int64_t(Rad) * 3);
}

// ---- conversion ----

bool ClassGitarrenHals::PrjUmwandeln()
{
    const auto prj = ModContCls::CPrj;
    if (!prj || prj->ClsPfad.size() != 2 || !prj->ClsPfad[0] || !prj->ClsPfad[1])
        return false;
    const std::array<std::shared_ptr<ClassPfad>, 2> p = {prj->ClsPfad[0], prj->ClsPfad[1]};

    // Shape: open, at least three vertices, ends at most 10 um apart in height.
    for (const auto& q : p) {
        if (q->PfadTyp != 0 || q->LastVec() <= 1)
            return false;
        if (std::llabs(int64_t(q->CVec.front()->Y) - q->CVec.back()->Y) > 10)
            return false;
    }
    // Orientation and monotony, tested on the order the path will have, so
    // that a refusal leaves every path as it was drawn.
    std::array<bool, 2> drehen{};
    for (size_t i = 0; i < 2; ++i) {
        const auto& v = p[i]->CVec;
        drehen[i] = v.back()->X < v.front()->X;
        for (size_t k = 0; k + 1 < v.size(); ++k) {
            const int32_t a = v[k]->X, b = v[k + 1]->X;
            if (drehen[i] ? b > a : b < a)
                return false;
        }
    }

    // Tool: the first contour's radius cutter, else one the user confirms.
    int32_t wkz = 0;
    if (p[0]->CWkz && p[0]->CWkz->WkzTyp() == WkzTypRadius) {
        wkz = p[0]->CWkz->WkzNr;
    } else {
        const int32_t last = ModDiverses::LastWkz();
        for (int32_t t = 1; t <= last; ++t) {
            const auto& w = ModContCls::ClsWkz[size_t(t)];
            if (!w || w->WkzTyp() != WkzTypRadius)
                continue;
            if (ModDiverses::Msg(Sprache(QStringLiteral("Werkzeug [") + w->Name() + QStringLiteral("] übernehmen ?"),
                                         QStringLiteral("Select tool [") + w->Name() + QStringLiteral("] ?")),
                                 QString(), ModDiverses::MsgJaNein)) {
                wkz = t;
                break;
            }
        }
        if (wkz == 0) {
            ModDiverses::Msg(Sprache(QStringLiteral("Kein Radiusfräser vorhanden !"),
                                     QStringLiteral("Radius cutter not available !")),
                             QString(), ModDiverses::MsgOK);
            return false;
        }
    }

    for (size_t i = 0; i < 2; ++i)
        if (drehen[i])
            p[i]->DrehePfad();
    SetWkzNr(wkz);
    p[1]->SetWkzNr(wkz);

    for (size_t i = 0; i < 2; ++i) {
        CPO[i] = p[i];
        CPO[i]->PfadNr = int32_t(i);
        CPO[i]->GrpNr = 0;
        CPO[i]->IstSpezFkt = SpezFktHals;
        CPO[i]->SetWkzNr(mWkzNr);
        CPO[i]->WkzFrsPos = -1;
    }
    prj->ClsPfad.clear();
    CPGH = prj->AddPfad();
    CPGH->IstSpezFkt = SpezFktHals;
    CPGH->GrpNr = 0;
    CPGH->SetWkzNr(mWkzNr);

    for (size_t i = 0; i < 2; ++i) {
        auto& v = CPO[i]->CVec;
        const int32_t ende = MinInt(v.front()->Y, v.back()->Y);
        v.front()->Y = ende;
        v.back()->Y = ende;
        int32_t hoehe = 0;
        for (auto& e : v) {
            e->Y = Wrap32(int64_t(e->Y) - ende);
            hoehe = MaxInt(hoehe, e->Y);
        }
        KonturBreite[i] = TruncInt(std::abs(double(v.back()->X) - double(v.front()->X)));
        KonturHoehe[i] = hoehe;
        CPO[i]->BerechneFrsBahn();
    }
    MaxKonturHoehe = MaxInt(KonturHoehe[0], KonturHoehe[1]);
    MaxKonturBreite = MaxInt(KonturBreite[0], KonturBreite[1]);
    if (KonturBreite[0] == MaxKonturBreite)
        SeitenTauschen();

    // The height the user gave the blank: every Z of the run is figured from
    // its top. Where the neck stands on it with at least the base the size
    // test keeps, the base is what the neck leaves of it and the height
    // stays; otherwise the neck sets the height and says so below.
    const int32_t getippt = prj->GroesseZ;
    const bool passt = getippt > 0 && int64_t(getippt) - MaxKonturHoehe >= int64_t(Rad) + 10;
    UnterlageHoehe = passt ? Wrap32(int64_t(getippt) - MaxKonturHoehe) : MaxInt(UnterlageHoehe, Rad);
    prj->SetGroesseY(Plus(MaxKonturBreite, int64_t(MindRandY) * 2));
    HalsHoehe = MaxKonturHoehe;
    RandLinks = 20000;
    HalsLaenge = Wrap32(int64_t(MaxKonturBreite) * 3);
    RandRechts = 20000;
    prj->SetGroesseX(Wrap32(int64_t(RandLinks) + HalsLaenge + RandRechts));
    prj->GroesseZ = passt ? getippt : Wrap32(int64_t(MaxKonturHoehe) + UnterlageHoehe + Rad);

    if (PrjSeiten.NutzLoeschen)
        PrjSeiten.NutzLoeschen();
    if (!prj->ClsGrp.empty() && prj->ClsGrp[0]) {
        ModContCls::CAktGrp = prj->ClsGrp[0];
        prj->ClsGrp[0]->IstSpezFkt = SpezFktHals;
        prj->ClsGrp[0]->WkzNr = mWkzNr;
    }
    prj->HatSpezFkt = SpezFktHals;
    // The drawn profiles left the project: the neck's path is its one path
    // now, and the current one.
    ModContCls::CAktPfad = CPGH;
    if (PrjSeiten.GHDatenAnzeigen)
        PrjSeiten.GHDatenAnzeigen(true);
    CPGH->DatenAnzeigen(true);
    ModDiverses::PrjGeandert = true;
    // A height the neck could not keep (the size test has had its say).
    if (getippt > 0 && prj->GroesseZ != getippt)
        ModDiverses::Msg(Sprache(QStringLiteral("Materialhöhe geändert : %1 -> %2 (Halshöhe %3 + Unterlage %4)"),
                                 QStringLiteral("Material height changed : %1 -> %2 (neck height %3 + base %4)"))
                             .arg(ModEingabe::Fmt2(getippt), ModEingabe::Fmt2(prj->GroesseZ),
                                  ModEingabe::Fmt2(HalsHoehe), ModEingabe::Fmt2(UnterlageHoehe)),
                         QString(), ModDiverses::MsgOK);
    return true;
}

void ClassGitarrenHals::SeitenTauschen()
{
    std::swap(CPO[0], CPO[1]);
    if (CPO[0])
        CPO[0]->PfadNr = 0;
    if (CPO[1])
        CPO[1]->PfadNr = 1;
    std::swap(KonturBreite[0], KonturBreite[1]);
    std::swap(KonturHoehe[0], KonturHoehe[1]);
    std::swap(Abstand[0], Abstand[1]);
    MaxHoehePfad ^= 1;
    MaxBreitePfad ^= 1;
}

void ClassGitarrenHals::PfadSuchen()
{
    const auto prj = ModContCls::CPrj;
    if (!prj)
        return;
    for (const auto& p : prj->ClsPfad)
        if (p && p->IstSpezFkt == SpezFktHals) {
            CPGH = p;
            return;
        }
}

// ---- size test ----

void ClassGitarrenHals::GroesseTesten()
{
    const auto prj = ModContCls::CPrj;
    const int32_t m = Plus(MindRandY, Rad);
    MaxKonturHoehe = MaxInt(KonturHoehe[0], KonturHoehe[1]);
    MaxKonturBreite = MaxInt(KonturBreite[0], KonturBreite[1]);
    UnterlageHoehe = MaxInt(UnterlageHoehe, Plus(Rad, 10));
    HalsHoehe = MaxInt(HalsHoehe, MaxKonturHoehe);
    if (prj)
        prj->GroesseZ = Plus(UnterlageHoehe, HalsHoehe);
    RandLinks = MaxInt(RandLinks, 0);
    HalsLaenge = MaxInt(HalsLaenge, Wrap32(int64_t(Rad) * 2));
    RandRechts = MaxInt(RandRechts, 0);
    if (prj)
        prj->SetGroesseX(Wrap32(int64_t(RandLinks) + HalsLaenge + RandRechts));

    auto schieben = [this](int32_t d) {
        Abstand[0] = Plus(Abstand[0], d);
        Abstand[1] = Plus(Abstand[1], d);
    };
    if (Parallel == 0) {
        Abstand[0] = MaxInt(Abstand[0], m);
        Abstand[1] = TruncInt(double(Abstand[0]) + double(KonturBreite[0]) * 0.5 - double(KonturBreite[1]) * 0.5);
        if (Abstand[1] < m)
            schieben(Wrap32(int64_t(m) - Abstand[1]));
    } else {
        if (Abstand[0] < m)
            schieben(Wrap32(int64_t(m) - Abstand[0]));
        if (Abstand[1] < m)
            schieben(Wrap32(int64_t(m) - Abstand[1]));
    }
    if (prj)
        prj->SetGroesseY(MaxInt(prj->GroesseY(), Plus(MaxInt(Plus(Abstand[0], KonturBreite[0]),
                                                               Plus(Abstand[1], KonturBreite[1])),
                                                        m)));
    for (size_t i = 0; i < 2; ++i) {
        const auto& c = CPO[i];
        if (!c || c->CVec.empty())
            continue;
        c->Verschieben(Wrap32(int64_t(Abstand[i]) - c->CVec[0]->X),
                       Wrap32(int64_t(UnterlageHoehe) - c->CVec[0]->Y));
    }
    MinMaxErmitteln();

    Aufloesung = Begrenzung(Aufloesung, 200, Rad);
    VorschSchlichten = Begrenzung(VorschSchlichten, 20, 200);
    if (CWkz) {
        const int32_t ab = Begrenzung(CWkz->VorgAbstechen, 100, Wrap32(int64_t(Rad) * 33));
        const int32_t sxy = Begrenzung(CWkz->VorgSchlichtXY, 100, TruncInt(double(Rad) * 0.5));
        // The bounded defaults are the tool table's own: it must be saved.
        if (ab != CWkz->VorgAbstechen || sxy != CWkz->VorgSchlichtXY)
            ModDiverses::WkzGeandert = true;
        CWkz->VorgAbstechen = ab;
        CWkz->VorgSchlichtXY = sxy;
    }
}

void ClassGitarrenHals::MinMaxErmitteln()
{
    ClassMinMax& k = *CDimKontur;
    k.Links = RandLinks;
    k.Rechts = Plus(RandLinks, HalsLaenge);
    k.Unten = Wrap32(int64_t(MinInt(Abstand[0], Abstand[1])) - MindRandY);
    k.Oben = Plus(MaxInt(Plus(Abstand[0], KonturBreite[0]), Plus(Abstand[1], KonturBreite[1])), MindRandY);
    ClassMinMax& b = *CDimFrsBahn;
    b.Links = ModMathe::Saettigen(int64_t(k.Links) - Rad);
    b.Rechts = ModMathe::Saettigen(int64_t(k.Rechts) + Rad);
    b.Unten = ModMathe::Saettigen(int64_t(k.Unten) - Rad);
    b.Oben = ModMathe::Saettigen(int64_t(k.Oben) + Rad);
    k.CopyTo(*CDimFrsPfad);
}

// ---- recomputation ----

bool ClassGitarrenHals::Berechnen()
{
    mBerechnet = false;
    // The neck's position lists no longer follow it: emptied, so that no
    // check judges the neck as it was; the milling menu computes them.
    PfadSuchen();
    if (CPGH) {
        for (const auto& l : {CPGH->ClsFrsBahnTasche, CPGH->ClsFrsBahnSchrupp, CPGH->ClsFrsBahnSchlicht})
            if (l)
                l->Init();
        CPGH->MaschPosAktuell = false;
    }
    // The tool as the table has it now: an opened file's tool records are
    // read after the neck, whose radius bounds the resolution.
    SetWkzNr(mWkzNr);
    if (!CWkz || CWkz->WkzTyp() != WkzTypRadius) {
        const QString cr = ModDiverses::KeyStrCR.isEmpty() ? QString(QChar(13)) : ModDiverses::KeyStrCR;
        ModDiverses::Msg(Sprache(QStringLiteral("Werkzeug ungeeignet !") + cr + QStringLiteral("Wähle Radius-Fräser !"),
                                 QStringLiteral("Tool unsuitable !") + cr + QStringLiteral("Choose a radius cutter !")),
                         QString(), ModDiverses::MsgOK);
        return false;
    }
    for (const auto& c : CPO)
        if (c)
            c->SetWkzNr(mWkzNr);
    GroesseTesten();
    for (const auto& c : CPO) {
        if (!c)
            continue;
        c->SetWkzNr(mWkzNr);
        c->WkzFrsPos = -1;
        c->SetWkzTiefe(HalsHoehe);
        c->SetWkzSchlichtZ(0);
        c->SetWkzEckeAbrunden(0);
        c->SetWkzEckeInnen(0);
        c->SetWkzBuendig(0);
    }
    KonturBerechnen();
    QuerschnitteBerechnen();
    PfadSuchen();
    if (const auto prj = ModContCls::CPrj)
        prj->MinMaxErmitteln();
    return true;
}

DateiVorher ClassGitarrenHals::AenderungVorher()
{
    struct Stand {
        std::array<int32_t, 2> KonturBreite, KonturHoehe, Abstand;
        int32_t MaxKonturBreite, MaxKonturHoehe, MaxBreitePfad, MaxHoehePfad;
        int32_t HalsLaenge, RandLinks, RandRechts, HalsHoehe, UnterlageHoehe, Parallel;
        int32_t Aufloesung, VorschSchlichten, AnzeigeSchliSchr, AnzeigeLinksRechts;
        std::array<std::shared_ptr<ClassPfad>, 2> CPO;
        std::array<std::vector<std::pair<int32_t, int32_t>>, 2> Punkte;
        std::shared_ptr<ClassWkz> Wkz;
        int32_t VorgAbstechen = 0, VorgSchlichtXY = 0;
    };
    Stand s{KonturBreite, KonturHoehe, Abstand, MaxKonturBreite, MaxKonturHoehe, MaxBreitePfad, MaxHoehePfad,
            HalsLaenge, RandLinks, RandRechts, HalsHoehe, UnterlageHoehe, Parallel, Aufloesung, VorschSchlichten,
            AnzeigeSchliSchr, AnzeigeLinksRechts, CPO, {}, CWkz};
    for (size_t i = 0; i < 2; ++i)
        if (CPO[i])
            for (const auto& v : CPO[i]->CVec)
                s.Punkte[i].emplace_back(v->X, v->Y);
    if (CWkz) {
        s.VorgAbstechen = CWkz->VorgAbstechen;
        s.VorgSchlichtXY = CWkz->VorgSchlichtXY;
    }
    return DateiVorher([this, s = std::move(s)] {
        KonturBreite = s.KonturBreite;
        KonturHoehe = s.KonturHoehe;
        Abstand = s.Abstand;
        MaxKonturBreite = s.MaxKonturBreite;
        MaxKonturHoehe = s.MaxKonturHoehe;
        MaxBreitePfad = s.MaxBreitePfad;
        MaxHoehePfad = s.MaxHoehePfad;
        HalsLaenge = s.HalsLaenge;
        RandLinks = s.RandLinks;
        RandRechts = s.RandRechts;
        HalsHoehe = s.HalsHoehe;
        UnterlageHoehe = s.UnterlageHoehe;
        Parallel = s.Parallel;
        Aufloesung = s.Aufloesung;
        VorschSchlichten = s.VorschSchlichten;
        AnzeigeSchliSchr = s.AnzeigeSchliSchr;
        AnzeigeLinksRechts = s.AnzeigeLinksRechts;
        CPO = s.CPO;
        for (size_t i = 0; i < 2; ++i) {
            if (!CPO[i])
                continue;
            CPO[i]->PfadNr = int32_t(i);
            auto& v = CPO[i]->CVec;
            for (size_t j = 0; j < v.size() && j < s.Punkte[i].size(); ++j) {
                v[j]->X = s.Punkte[i][j].first;
                v[j]->Y = s.Punkte[i][j].second;
            }
        }
        if (s.Wkz) {
            s.Wkz->VorgAbstechen = s.VorgAbstechen;
            s.Wkz->VorgSchlichtXY = s.VorgSchlichtXY;
        }
        if (PrjSeiten.GHDatenAnzeigen)
            PrjSeiten.GHDatenAnzeigen(true);
        else
            Berechnen();
    });
}

// ---- project file ----

void ClassGitarrenHals::DictErstellen() const
{
    auto& d = ModDiverses::FilePrj;
    d.set(QStringLiteral("GitHals_Anf"), "---");
    auto gh = [&d](const char* k, int32_t v) { d.set(QStringLiteral("GH_") + QLatin1String(k), v); };
    gh("WNr", mWkzNr);
    gh("MKB", MaxKonturBreite);
    gh("MKH", MaxKonturHoehe);
    gh("KB0", KonturBreite[0]);
    gh("KB1", KonturBreite[1]);
    gh("KH0", KonturHoehe[0]);
    gh("KH1", KonturHoehe[1]);
    gh("HHo", HalsHoehe);
    gh("HLa", HalsLaenge);
    gh("Ab0", Abstand[0]);
    gh("Ab1", Abstand[1]);
    gh("RLi", RandLinks);
    gh("RRe", RandRechts);
    gh("Par", Parallel);
    gh("ULH", UnterlageHoehe);
    gh("Afl", Aufloesung);
    gh("VoS", VorschSchlichten);
    gh("MBP", MaxBreitePfad);
    gh("MHP", MaxHoehePfad);
    gh("ASS", AnzeigeSchliSchr);
    gh("ALR", AnzeigeLinksRechts);
    d.set(QStringLiteral("GH_Pfad_Anf"), "---");
    d.set(QStringLiteral("P_Anz"), int32_t(1));
    if (CPO[0])
        CPO[0]->DictErstellen(QStringLiteral("GH0"), true);
    if (CPO[1])
        CPO[1]->DictErstellen(QStringLiteral("GH1"), true);
    d.set(QStringLiteral("GH_Pfad_End"), "---");
    d.set(QStringLiteral("GitHals_End"), "---");
}

void ClassGitarrenHals::DictAuslesen()
{
    const auto& d = ModDiverses::FilePrj;
    // Each key held within its range of the table (core/Wertebereich.h) and
    // named in the file's one message when it lay beyond; a missing one
    // takes its own default.
    auto gh = [&d](const char* k, int32_t def) {
        const QByteArray key = QByteArray("GH_") + k;
        ModBereich::Bereich b = ModBereich::PrjBereich(key);
        b.Def = def;
        return ModBereich::Lesen(d, QString::fromLatin1(key), b);
    };
    SetWkzNr(gh("WNr", 0));
    MaxKonturBreite = gh("MKB", 0);
    MaxKonturHoehe = gh("MKH", 0);
    KonturBreite = {gh("KB0", 0), gh("KB1", 0)};
    KonturHoehe = {gh("KH0", 0), gh("KH1", 0)};
    HalsHoehe = gh("HHo", 0);
    HalsLaenge = gh("HLa", 100000);
    Abstand = {gh("Ab0", 0), gh("Ab1", 0)};
    RandLinks = gh("RLi", 10000);
    RandRechts = gh("RRe", 10000);
    Parallel = gh("Par", 0);
    UnterlageHoehe = gh("ULH", 0);
    Aufloesung = gh("Afl", 0);
    // A file without it gives 0, which the size check brings to its least.
    VorschSchlichten = gh("VoS", 0);
    MaxBreitePfad = gh("MBP", 0);
    MaxHoehePfad = gh("MHP", 0);
    AnzeigeSchliSchr = gh("ASS", 0);
    AnzeigeLinksRechts = gh("ALR", 0);
    for (size_t i = 0; i < 2; ++i) {
        if (!CPO[i])
            CPO[i] = std::make_shared<ClassPfad>();
        CPO[i]->DictAuslesen(i == 0 ? QStringLiteral("GH0") : QStringLiteral("GH1"));
        CPO[i]->PfadNr = int32_t(i);
    }
    mBerechnet = false;
}

}
