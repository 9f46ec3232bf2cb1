// The checks against the machine: the tool paths within the travel, the tool
// magazine, and the board's start jumper against the start mode of a run.
#include "model/ClassPrj_Teste.h"

#include "app/ModContCls.h"
#include "core/ModEingabe.h"
#include "machine/ClassEing.h"
#include "machine/ClassMaschine.h"
#include "machine/ModMaschine_Link.h"
#include "model/ClassFrsCode.h"
#include "model/ClassMensur.h"
#include "model/ClassMinMax.h"
#include "model/ClassNutzen.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/ClassPrj.h"
#include "model/ClassWkzWechsler.h"
#include "model/PrjSeiten.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace ModClass {

using ModEingabe::FehlerAdd;
using ModEingabe::Sprache;

// ---- tool paths within the travel ----

namespace {

// A box in 64 bit, so that positions far off cannot wrap into the travel.
struct Kasten {
    int64_t links = std::numeric_limits<int64_t>::max();
    int64_t unten = std::numeric_limits<int64_t>::max();
    int64_t rechts = std::numeric_limits<int64_t>::min();
    int64_t oben = std::numeric_limits<int64_t>::min();
    bool Leer() const { return links > rechts || unten > oben; }
    void Dazu(int64_t x, int64_t y)
    {
        links = std::min(links, x);
        rechts = std::max(rechts, x);
        unten = std::min(unten, y);
        oben = std::max(oben, y);
    }
};

// Whether the machine position `pos` of axis `achse` lies within its travel.
bool ImWeg(const ClassMaschine& mas, int32_t achse, int64_t pos)
{
    return pos >= 0 && pos <= int64_t(mas.VerfahrWeg(achse));
}

}

ClassMinMax ClassPrj::LaufPositionen() const
{
    // The ordinary groups' and the texts' tool paths, gathered by
    // MinMaxErmitteln; the fret board and the neck are not among them.
    ClassMinMax b;
    CDimFrsPfad->CopyTo(b);
    // A fret board is sawn slot by slot between the ends of its slot paths.
    if (HatSpezFkt == 1 || HatSpezFkt == 2) {
        if (PrjSeiten.MensSchlitze)
            for (const auto& s : PrjSeiten.MensSchlitze()) {
                const auto [a, e] = SchlitzEnden(s.get());
                if (!a)
                    continue;
                b.DimErweiternVec(*a);
                b.DimErweiternVec(*e);
            }
    } else if (HatSpezFkt == 3 && PrjSeiten.GHDim) {
        // The neck's passes, by the neck's box of its tool centre.
        ClassMinMax k, fp, fb;
        k.Init();
        fp.Init();
        fb.Init();
        PrjSeiten.GHDim(k, fp, fb);
        b.DimErweitern(fp);
    }
    return b;
}

bool ClassPrj::ImVerfahrweg(int32_t x, int32_t y) const
{
    const auto mas = ModContCls::CMas;
    if (!mas)
        return true;
    for (const auto& n : ClsNutz) {
        if (!n)
            continue;
        int64_t mx = x, my = y;
        PosImLauf(n.get(), this, mx, my);
        if (!ImWeg(*mas, 0, mx) || !ImWeg(*mas, 1, my))
            return false;
    }
    return true;
}

QString ClassPrj::VerfahrwegKopf()
{
    return Sprache(QStringLiteral("--- Fräspfad außerhalb Verfahrweg ---"),
                   QStringLiteral("--- Milling path outside the travel path ---"));
}

std::vector<ClassPrj::VerfahrwegBefund> ClassPrj::VerfahrwegBefunde() const
{
    std::vector<VerfahrwegBefund> befunde;
    const auto mas = ModContCls::CMas;
    // Without a machine there is no travel to compare with.
    if (!mas)
        return befunde;
    const ClassMinMax b = LaufPositionen();
    if (b.Links > b.Rechts || b.Unten > b.Oben)
        return befunde;

    // Where the run puts a project position on the machine, for every copy
    // it mills (the material position among it): the positions the axes
    // move to.
    auto imLauf = [this](const ClassNutzen& n, int64_t x, int64_t y) {
        PosImLauf(&n, this, x, y);
        return std::pair{x, y};
    };
    Kasten maschine;
    for (const auto& n : ClsNutz) {
        if (!n)
            continue;
        // A quarter turn maps the box's corners onto the corners of its image.
        for (const int64_t x : {int64_t(b.Links), int64_t(b.Rechts)})
            for (const int64_t y : {int64_t(b.Unten), int64_t(b.Oben)}) {
                const auto [mx, my] = imLauf(*n, x, y);
                maschine.Dazu(mx, my);
            }
    }
    if (maschine.Leer())
        return befunde;

    auto pruefen = [&](size_t a, int64_t min, int64_t max) {
        if (ImWeg(*mas, int32_t(a), min) && ImWeg(*mas, int32_t(a), max))
            return;
        befunde.push_back({QStringLiteral("H3"),
                           Sprache(QStringLiteral("Materialposition "), QStringLiteral("Material position "))
                               + (a == 0 ? QStringLiteral("X") : QStringLiteral("Y")),
                           int32_t(a)});
    };
    pruefen(0, maschine.links, maschine.rechts);
    pruefen(1, maschine.unten, maschine.oben);

    // A fret board's slot beyond the travel is named by its row, the first
    // one of the list: the fret-board page lays the rows out.
    if (!befunde.empty() && (HatSpezFkt == 1 || HatSpezFkt == 2) && PrjSeiten.MensSchlitze) {
        auto draussen = [this](const ClassVector& v) { return !ImVerfahrweg(v.X, v.Y); };
        // Named as the board's path in the project, as the depth check names it.
        const auto brett = std::find_if(ClsPfad.begin(), ClsPfad.end(),
                                        [](const auto& p) { return p && (p->IstSpezFkt == 1 || p->IstSpezFkt == 2); });
        const int32_t brettNr = brett == ClsPfad.end() ? 0 : (*brett)->PfadNr;
        for (const auto& s : PrjSeiten.MensSchlitze()) {
            const auto [a, e] = SchlitzEnden(s.get());
            if (!a || (!draussen(*a) && !draussen(*e)))
                continue;
            befunde.push_back({QStringLiteral("H6"),
                               Teste::PfadText(*this, s->GrpNr, brettNr) + QStringLiteral(" >> ")
                                   + MensZeile(s->PfadNr)});
            break;
        }
    }
    return befunde;
}

bool ClassPrj::Teste_PasstAufMaschine()
{
    auto& f = TestFelder;
    f.MatPos = {enFeldFarbe::Weiss, enFeldFarbe::Weiss};
    const auto befunde = VerfahrwegBefunde();
    if (befunde.empty())
        return true;
    FehlerAdd(QString(), QString(), VerfahrwegKopf());
    for (const auto& b : befunde) {
        FehlerAdd(b.code, QString(), b.text);
        if (b.achse >= 0)
            f.MatPos[size_t(b.achse)] = enFeldFarbe::Gelb;
    }
    return false;
}

// ---- tool magazine ----

bool ClassPrj::Teste_Magazin()
{
    const auto ww = ModContCls::CWW;
    if (!ww || ww->Typ == 0)
        return true;
    auto& f = TestFelder;
    bool ok = true;
    Teste::Kopf kopf(Sprache(QStringLiteral("--- Magazin ---"), QStringLiteral("--- Magazine ---")));

    if (ww->Typ == 2) {
        // A sideways magazine is approached along its in-feed axis from a
        // point 10 mm to 100 mm before the corner station, the window the
        // changer's own approach test accepts.
        const int64_t ecke = ww->AchseEinfahren == 0 ? ww->PosStationEcke.x : ww->PosStationEcke.y;
        const int64_t vor = ww->PosAnfahrenXY;
        if (vor < ecke - 100000 || vor > ecke - 10000) {
            kopf.Melden();
            FehlerAdd(QStringLiteral("H5 M5"), QString(),
                      QStringLiteral("Position '")
                          + Sprache(QStringLiteral("Vor der Station"), QStringLiteral("In front of the station"))
                          + Sprache(QStringLiteral("' falsch"), QStringLiteral("' wrong")));
            ok = false;
        }
    }

    const bool lenOk = ww->MagLenOk();
    f.StatAbstand = lenOk ? enFeldFarbe::Weiss : enFeldFarbe::Gelb;
    f.AnzStationen = f.StatAbstand;
    if (!lenOk) {
        kopf.Melden();
        FehlerAdd(QStringLiteral("H5 M5"), QString(),
                  Sprache(QStringLiteral("Zu viele Stationen oder zu große Abstände"),
                          QStringLiteral("Too many stations or too large distances")));
        ok = false;
    }

    if (!ww->TxtFehler.isEmpty()) {
        FehlerAdd(QString(), QString(), Sprache(QStringLiteral("--- Werkzeugwechsel ---"), QStringLiteral("--- Tool change ---")));
        // The changer's entries are complete and stand beyond the list's limit.
        ModEingabe::Fehler.append(ww->TxtFehler);
        ok = false;
    }
    return ok;
}

// ---- start jumper of the board ----

bool ClassPrj::Teste_Driver()
{
    const auto mas = ModContCls::CMas;
    const auto eing = ModMaschine::CEing;
    if (!ModMaschine::DrvOk || !ModMaschine::CFrsWkz || !mas || !eing)
        return true;
    const QString anfang = QStringLiteral("Kavel-Drive : Jumper ")
                           + Sprache(QStringLiteral("ist nicht auf "), QStringLiteral("is not on "));
    const int32_t pegel = eing->ExternStart();
    QString text;
    if (mas->StartMit() == 2) {
        if (pegel == 1)
            text = anfang + Sprache(QStringLiteral("[Extern]"), QStringLiteral("[External]"));
    } else if (pegel == 0) {
        text = anfang + Sprache(QStringLiteral("[Direkt]"), QStringLiteral("[Direct]"));
    }
    if (text.isEmpty())
        return true;
    FehlerAdd(QStringLiteral("H5 M1"), QString(), text);
    return false;
}

}
