// The checks of the paths and texts: whether each tool suits its geometry,
// whether the depths fit the material and each other, and the list of marked
// narrow spots.
#include "model/ClassPrj_Teste.h"

#include "app/ModContCls.h"
#include "core/ModEingabe.h"
#include "model/ClassMensur.h"
#include "model/ClassMinMax.h"
#include "model/ClassNutzen.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassTasche.h"
#include "model/ClassVector.h"
#include "model/ClassWkz.h"
#include "model/PrjSeiten.h"
#include "text/ClassText.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace ModClass {

using ModEingabe::FehlerAdd;
using ModEingabe::Sprache;

namespace {

constexpr int32_t TypKontur = 0;
constexpr int32_t TypBohrer = 4;
constexpr int32_t TypSaege = 5;
constexpr int32_t TypLaser = 6;
constexpr int32_t SpezFktHals = 3;

// Fret-board, guitar-neck and hidden text-group paths are checked by their
// own pages, not here.
bool IstSpezPfad(const ClassPfad& p)
{
    return p.IstSpezFkt >= 1 && p.IstSpezFkt <= 4;
}

// The fret board's path, laid out from the scale or as a grid.
bool IstBrettPfad(const ClassPfad& p)
{
    return p.IstSpezFkt == 1 || p.IstSpezFkt == 2;
}

QString TextAuswahl(const ModText::ClassText& t)
{
    return QStringLiteral("T") + QString::number(t.TextNr());
}

QString TextName(const ModText::ClassText& t)
{
    return QStringLiteral("Text : ") + t.Txt;
}

QString WkzName(const std::shared_ptr<ClassWkz>& w)
{
    return w ? w->Name().trimmed() : QString();
}

// Whether one of the board's slots saws through the board with slots on
// both sides of it along the board: the first slot may part the board from
// its start and the last may cut it to length, a cut between them leaves
// slots on the off-cut. Judged by the slots' places, not their order.
bool BrettVorEndeGetrennt(const std::vector<std::shared_ptr<ClassPfad>>& schlitze)
{
    auto x = [](const std::shared_ptr<ClassPfad>& s) -> std::optional<int32_t> {
        const ClassVector* a = SchlitzEnden(s.get()).first;
        return a ? std::optional<int32_t>(a->X) : std::nullopt;
    };
    std::optional<int32_t> min, max;
    for (const auto& s : schlitze)
        if (const auto v = x(s)) {
            min = min ? std::min(*min, *v) : *v;
            max = max ? std::max(*max, *v) : *v;
        }
    return std::any_of(schlitze.begin(), schlitze.end(), [&](const std::shared_ptr<ClassPfad>& s) {
        const auto v = x(s);
        return s && s->mWkzTiefe != -1 && v && *v > *min && *v < *max;
    });
}

}

// ---- tool suitability ----

bool ClassPrj::Teste_PfadWkz()
{
    Teste::Kopf kopf(Sprache(QStringLiteral("--- Ungeeignetes Werkzeug ---"),
                             QStringLiteral("--- Unsuitable tool  ---")));
    for (const auto& p : ClsPfad) {
        if (!p || IstSpezPfad(*p))
            continue;
        const int32_t typ = Teste::WkzTyp(p->CWkz);
        bool ungeeignet = false;
        QString grund;
        if (p->PfadTyp == 2) {
            ungeeignet = typ == TypSaege;
        } else if (typ == TypBohrer) {
            // A drill bores where it stands: the user is told which paths
            // it takes, so a circle drawn as a line can be given a cutter or
            // drawn as its centre point.
            ungeeignet = true;
            grund = Sprache(QStringLiteral(": nimmt nur Punkt-Pfade (ein Punkt je Bohrloch)"),
                            QStringLiteral(": takes point paths only (one point per hole)"));
        } else if (typ == TypSaege) {
            // A check never changes a path: the saw test must not turn it.
            // Each copy lays the path on the machine as it is turned: one
            // turned a quarter puts a line along the saw's axis across it.
            // Without a copy the path as drawn.
            if (ClsNutz.empty())
                grund = p->SaegeTest(false);
            for (size_t n = 0; grund.isEmpty() && n < ClsNutz.size(); ++n) {
                const int32_t dreh = ClsNutz[n] ? ClsNutz[n]->DrehWirksam() : 0;
                grund = p->SaegeTest(false, dreh);
                // A copy turned so is named with its turn, as the nesting
                // page's "Winkel" shows it.
                if (grund.isEmpty() || dreh == 0)
                    continue;
                if (ClsNutz.size() > 1)
                    grund += Sprache(QStringLiteral(" >> Nutzen "), QStringLiteral(" >> Part ")) + QString::number(n + 1);
                grund += QStringLiteral(" >> Winkel ") + QString::number(dreh * 90) + QChar(0xB0);
            }
            ungeeignet = !grund.isEmpty();
        }
        if (!ungeeignet)
            continue;
        kopf.Melden();
        QString text = Teste::PfadText(*this, p->GrpNr, p->PfadNr) + QStringLiteral(" >> ")
                       + ModEingabe::TxtWkzBezLang.value(typ);
        if (!grund.isEmpty())
            text += u' ' + grund;
        FehlerAdd(QStringLiteral("H1 B1 P0"), Teste::PfadAuswahl(*this, p->GrpNr, p->PfadNr), text);
    }
    for (const auto& t : ClsText) {
        if (!t)
            continue;
        const int32_t typ = Teste::WkzTyp(t->CWkz);
        if (typ != TypBohrer && typ != TypSaege)
            continue;
        kopf.Melden();
        FehlerAdd(QStringLiteral("H1 B3 T1"), TextAuswahl(*t),
                  TextName(*t) + QStringLiteral(" >> ") + ModEingabe::TxtWkzBezLang.value(typ));
    }

    // A path or text with no tool is left uncut by the run without a word
    // (an import's colour taken over to none, a path never given one, a new
    // text keeping the tool it started with); one to be drawn but not milled
    // has a contour tool of the table. A text's finding leads to the text
    // page where its tool is chosen.
    Teste::Kopf ohneKopf(Sprache(QStringLiteral("--- Kein Werkzeug ---"), QStringLiteral("--- No tool ---")));
    for (const auto& p : ClsPfad) {
        if (!p || IstSpezPfad(*p) || p->WkzNr() != 0)
            continue;
        ohneKopf.Melden();
        FehlerAdd(QStringLiteral("H1 B1 P0"), Teste::PfadAuswahl(*this, p->GrpNr, p->PfadNr),
                  Teste::PfadText(*this, p->GrpNr, p->PfadNr));
    }
    for (const auto& t : ClsText) {
        if (!t || t->WkzNr() != 0)
            continue;
        ohneKopf.Melden();
        FehlerAdd(QStringLiteral("H1 B3 T1"), TextAuswahl(*t), TextName(*t));
    }

    // A cutting tool whose speed (a laser's power) stands at 0 % (a new
    // tool's value until its slider is moved) would make the run wait for a
    // spindle that never turns or a laser that never burns: each such tool
    // once, in the order of first use, pointing to its slider on the tool
    // page.
    Teste::Kopf drehzKopf(Sprache(QStringLiteral("--- Keine Drehzahl / Leistung ---"),
                                  QStringLiteral("--- No spindle speed / power ---")));
    std::vector<int32_t> gemeldet;
    auto drehzahlTesten = [&](const std::shared_ptr<ClassWkz>& w) {
        if (!w || !w->DrehzahlFehlt() || std::find(gemeldet.begin(), gemeldet.end(), w->WkzNr) != gemeldet.end())
            return;
        gemeldet.push_back(w->WkzNr);
        drehzKopf.Melden();
        FehlerAdd(QStringLiteral("H4"), QStringLiteral("W") + QString::number(w->WkzNr),
                  w->Name()
                      + (w->WkzTyp() == 6 ? Sprache(QStringLiteral(" : Leistung 0 %"), QStringLiteral(" : power 0 %"))
                                             : Sprache(QStringLiteral(" : Drehzahl 0 %"), QStringLiteral(" : speed 0 %"))));
    };
    for (const auto& p : ClsPfad)
        if (p && p->IstSpezFkt != 4)
            drehzahlTesten(p->CWkz);
    for (const auto& t : ClsText)
        if (t)
            drehzahlTesten(t->CWkz);

    // A path whose tool fits nowhere into its shape on the milling side has
    // no tool path: the run would leave it uncut. So has each such stroke of
    // a text (a letter narrower than the cutter): the text is named once.
    Teste::Kopf grossKopf(Sprache(QStringLiteral("--- Werkzeug zu groß für Pfad ---"),
                                  QStringLiteral("--- Tool too large for path ---")));
    for (const auto& p : ClsPfad) {
        if (!p || IstSpezPfad(*p) || !p->Letzte.WkzZuGross)
            continue;
        grossKopf.Melden();
        FehlerAdd(QStringLiteral("H1 B1 P0"), Teste::PfadAuswahl(*this, p->GrpNr, p->PfadNr),
                  Teste::PfadText(*this, p->GrpNr, p->PfadNr) + QStringLiteral(" >> ") + WkzName(p->CWkz));
    }
    for (const auto& t : ClsText) {
        if (!t || std::none_of(t->ClsPfad.begin(), t->ClsPfad.end(),
                               [](const auto& s) { return s && s->Letzte.WkzZuGross; }))
            continue;
        grossKopf.Melden();
        FehlerAdd(QStringLiteral("H1 B3 T1"), TextAuswahl(*t), TextName(*t) + QStringLiteral(" >> ") + WkzName(t->CWkz));
    }

    // A pocket clears to the cutter's centre on the tool-centre lines that
    // bound it; on a closed path left on the line that is the drawn line.
    // The pocket's own line bounds the cavity, one radius wider all round
    // than drawn, in every kind but "Vertieft", which clears inside its
    // islands only. An island's line bounds what is cleared around it: a
    // kept island ("Mit Inseln", one inside no other; "Erhaben" at an odd
    // depth) comes out one radius smaller, a cleared one ("Vertieft" at an
    // odd depth, "Erhaben" at an even one) one radius wider. Each names the
    // side that keeps the drawing, on the path's contour page ("Fräspos."),
    // where the finding leads; a filled text, whose glyphs are such pockets,
    // leads to its tool page, where its side is set.
    Teste::Kopf linieKopf(Sprache(QStringLiteral("--- Tasche auf der Linie ---"),
                                  QStringLiteral("--- Pocket on the line ---")));
    const auto raeumt = [](const std::shared_ptr<ClassWkz>& w) {
        const int32_t typ = Teste::WkzTyp(w);
        return typ != 0 && typ != TypBohrer && typ != TypSaege;
    };
    const auto seite = [](bool innen) {
        return innen ? Sprache(QStringLiteral("Fräspos. : Innen"), QStringLiteral("Milling Pos. : Inside"))
                     : Sprache(QStringLiteral("Fräspos. : Außen"), QStringLiteral("Milling Pos. : Outside"));
    };
    std::vector<const ClassPfad*> aufLinie;
    const auto linieMelden = [&](const ClassPfad& p, bool innen) {
        if (p.WkzFrsPos != 0 || IstSpezPfad(p) || std::find(aufLinie.begin(), aufLinie.end(), &p) != aufLinie.end())
            return;
        aufLinie.push_back(&p);
        linieKopf.Melden();
        FehlerAdd(QStringLiteral("H1 B1 P1"), Teste::PfadAuswahl(*this, p.GrpNr, p.PfadNr),
                  Teste::PfadText(*this, p.GrpNr, p.PfadNr) + QStringLiteral(" >> ") + seite(innen));
    };
    for (const auto& p : ClsPfad) {
        if (!p || IstSpezPfad(*p) || p->PfadTyp != 1 || p->Tasche < 1 || !raeumt(p->CWkz))
            continue;
        if (p->Tasche != 4)
            linieMelden(*p, true);
        if (!p->CTasche || p->Tasche < 2 || p->Tasche > 4)
            continue;
        // An island's depth: it and the pocket's islands whose box holds
        // its own, the box the island search itself goes by.
        std::vector<std::shared_ptr<ClassPfad>> inseln;
        for (const auto& w : p->CTasche->Inseln)
            if (auto i = w.lock())
                inseln.push_back(std::move(i));
        for (const auto& i : inseln) {
            if (i->WkzFrsPos != 0)
                continue;
            const ClassMinMax& b = *i->CDimFrsBahn;
            const int64_t tiefe = 1 + std::count_if(inseln.begin(), inseln.end(), [&](const auto& a) {
                                     const ClassMinMax& h = *a->CDimFrsBahn;
                                     return a != i && h.Links <= b.Links && h.Unten <= b.Unten && h.Rechts >= b.Rechts
                                            && h.Oben >= b.Oben
                                            && (h.Links != b.Links || h.Unten != b.Unten || h.Rechts != b.Rechts
                                                || h.Oben != b.Oben);
                                 });
            if (p->Tasche == 2 && tiefe > 1)
                continue; // inside a kept island: nothing is cleared at it
            const bool ausgeraeumt = (p->Tasche == 4) == (tiefe % 2 == 1);
            linieMelden(*i, ausgeraeumt);
        }
    }
    for (const auto& t : ClsText) {
        if (!t || t->WkzFrsPos != 0 || !raeumt(t->CWkz)
            || std::none_of(t->ClsPfad.begin(), t->ClsPfad.end(), [](const auto& s) { return s && s->Tasche >= 1; }))
            continue;
        linieKopf.Melden();
        FehlerAdd(QStringLiteral("H1 B3 T1"), TextAuswahl(*t), TextName(*t) + QStringLiteral(" >> ") + seite(true));
    }

    // A fret board cut to length before its last slot: the slots beyond the
    // cut would be sawn into the off-cut (a layout grown longer than the
    // length it took over from the board before). The cut is set on the
    // fret-board page, whose field is marked.
    Teste::Kopf trennKopf(Sprache(QStringLiteral("--- Auf Länge sägen vor letztem Schlitz ---"),
                                  QStringLiteral("--- Saw to length before last slot ---")));
    for (const auto& p : ClsPfad) {
        if (!p || !IstBrettPfad(*p) || !PrjSeiten.MensSchlitze)
            continue;
        TestFelder.AufLaenge = enFeldFarbe::Weiss;
        if (!BrettVorEndeGetrennt(PrjSeiten.MensSchlitze()))
            break;
        trennKopf.Melden();
        TestFelder.AufLaenge = enFeldFarbe::Gelb;
        FehlerAdd(QStringLiteral("H6"), QString(),
                  Teste::PfadText(*this, p->GrpNr, p->PfadNr) + QStringLiteral(" >> ")
                      + Sprache(QStringLiteral("Auf Länge sägen"), QStringLiteral("Saw to length")));
        break;
    }
    return kopf.Offen() && ohneKopf.Offen() && drehzKopf.Offen() && grossKopf.Offen() && linieKopf.Offen()
           && trennKopf.Offen();
}

// ---- depths ----

bool ClassPrj::Teste_PfadTiefe()
{
    // The kinds of findings in their order; the first kind that finds
    // something ends the check.
    enum Art { Fehlt = 1, GroesserMaterial, EilTiefe, SchlichtZ, KleinerMaterial };
    const QString koepfe[] = {
        QString(),
        Sprache(QStringLiteral("--- Tiefe fehlt ---"), QStringLiteral("--- Depth missing ---")),
        Sprache(QStringLiteral("--- Tiefe größer als Materialhöhe ---"),
                QStringLiteral("--- Depth greater than material height ---")),
        Sprache(QStringLiteral("--- Eiltiefe größer Tiefe ---"), QStringLiteral("--- Rapid depth greater than depth ---")),
        Sprache(QStringLiteral("--- Schlichten-Z  zu groß ---"), QStringLiteral("--- Finish-Z to big ---")),
        Sprache(QStringLiteral("--- Tiefe kleiner als Materialhöhe ---"),
                QStringLiteral("--- Depth less than material height ---")),
    };

    for (int art = Fehlt; art <= KleinerMaterial; ++art) {
        Teste::Kopf kopf(koepfe[art]);
        auto melden = [&] {
            const bool erster = kopf.Offen();
            kopf.Melden();
            if (erster && (art == GroesserMaterial || art == KleinerMaterial)) {
                FehlerAdd(QStringLiteral("H1 B0"), QString(),
                          Sprache(QStringLiteral("Materialhöhe"), QStringLiteral("Material height")));
                TestFelder.PrjGroesse[2] = enFeldFarbe::Gelb;
            }
        };
        // Whether a piece with this tool type, depth, rapid depth and
        // finishing allowance is a finding of this kind; 64 bit, so a depth
        // far below the rapid depth cannot wrap into a large remainder. A cut
        // meant to go through the material (`durch`) reaches its bottom
        // exactly: not beyond, and not short of it, which would leave the
        // piece whole (a laser burns through at any depth).
        auto befund = [&](int32_t typ, int32_t tiefe, int32_t eil, int32_t schlichtZ, bool durch) {
            switch (art) {
            case Fehlt: return typ != TypKontur && typ != TypLaser && tiefe == 0;
            case GroesserMaterial: return typ != TypKontur && (durch ? tiefe > GroesseZ : tiefe >= GroesseZ);
            case KleinerMaterial: return durch && typ != TypKontur && typ != TypLaser && tiefe < GroesseZ;
            case EilTiefe: return typ != TypKontur && typ != TypLaser && eil >= tiefe;
            default: return typ != TypKontur && typ != TypLaser && int64_t(schlichtZ) >= int64_t(tiefe) - eil;
            }
        };

        for (const auto& p : ClsPfad) {
            if (!p || (art == Fehlt && IstSpezPfad(*p)))
                continue;
            if (IstBrettPfad(*p) && PrjSeiten.MensSchlitze) {
                // The fret board is sawn slot by slot, each slot to the
                // values of its own path, which are the run's: those are
                // judged, not the board's path, which carries none. A slot
                // with a depth of its own is a row sawn through the board,
                // set on the fret-board page; every other value is the
                // saw's, set on the tool page. Each of the two places is
                // named once, however many slots it is found on.
                bool saegeGemeldet = false;
                bool durchGemeldet = false;
                // The depth of sawing through, judged against the material
                // from here on, is marked on its field of the fret-board
                // page: white until a row sawn through is found wanting.
                if (art == GroesserMaterial)
                    TestFelder.TrennTiefe = enFeldFarbe::Weiss;
                for (const auto& s : PrjSeiten.MensSchlitze()) {
                    if (!s)
                        continue;
                    const bool durch = s->mWkzTiefe != -1;
                    if (!befund(Teste::WkzTyp(s->CWkz), s->WkzTiefe(), s->WkzEilTiefe, s->WkzSchlichtZ(), durch))
                        continue;
                    // The finishing allowance is the saw's on every slot.
                    const bool brettSeite = durch && art != SchlichtZ;
                    if (brettSeite)
                        TestFelder.TrennTiefe = enFeldFarbe::Gelb;
                    bool& gemeldet = brettSeite ? durchGemeldet : saegeGemeldet;
                    if (gemeldet)
                        continue;
                    gemeldet = true;
                    melden();
                    const QString name = Teste::PfadText(*this, p->GrpNr, p->PfadNr) + QStringLiteral(" >> ");
                    if (brettSeite)
                        FehlerAdd(QStringLiteral("H6"), QString(),
                                  name + Sprache(QStringLiteral("Sägetiefe beim durchtrennen"),
                                                 QStringLiteral("Depth on Saw trough")));
                    else // the tool page's data tab, the saw chosen
                        FehlerAdd(QStringLiteral("H4 W0"), QStringLiteral("W") + QString::number(s->WkzNr()),
                                  name + WkzName(s->CWkz));
                }
                continue;
            }
            // The neck's path reaches as deep as the neck's passes go, not to
            // a depth of its own.
            const bool hals = p->IstSpezFkt == SpezFktHals && PrjSeiten.GHTiefe;
            const int32_t tiefe = hals ? PrjSeiten.GHTiefe() : p->WkzTiefe();
            if (!befund(Teste::WkzTyp(p->CWkz), tiefe, p->WkzEilTiefe, p->WkzSchlichtZ(), false))
                continue;
            melden();
            // A neck too deep for its material is changed on the neck page;
            // the special menu opens it.
            if (art == GroesserMaterial && hals)
                FehlerAdd(QStringLiteral("H6"), QString(),
                          Teste::PfadText(*this, p->GrpNr, p->PfadNr) + QStringLiteral(" >> ")
                              + Sprache(QStringLiteral("Gitarrenhals"), QStringLiteral("Guitar neck")));
            else
                FehlerAdd(QStringLiteral("H1 B1 P0"), Teste::PfadAuswahl(*this, p->GrpNr, p->PfadNr),
                          Teste::PfadText(*this, p->GrpNr, p->PfadNr));
        }
        for (const auto& t : ClsText) {
            if (!t)
                continue;
            // A text has no finishing allowance of its own: its tool's counts.
            const int32_t schlichtZ = t->CWkz ? t->CWkz->VorgSchlichtZ : 0;
            if (!befund(Teste::WkzTyp(t->CWkz), t->WkzTiefe(), t->WkzEilTiefe, schlichtZ, false))
                continue;
            melden();
            // The allowance of a text is set on its tool.
            if (art == SchlichtZ)
                FehlerAdd(QStringLiteral("H4"), QStringLiteral("W") + QString::number(t->WkzNr()), TextName(*t));
            else
                FehlerAdd(QStringLiteral("H1 B3 T1"), TextAuswahl(*t), TextName(*t));
        }

        if (!kopf.Offen())
            return false;
        if (art == GroesserMaterial || art == KleinerMaterial)
            TestFelder.PrjGroesse[2] = enFeldFarbe::Weiss;
    }
    return true;
}

// ---- narrow spots ----

bool ClassPrj::Teste_Engstellen()
{
    Teste::Kopf kopf(Sprache(QStringLiteral("--- Engstellen ---"), QStringLiteral("--- Bottlenecks  ---")));
    for (const auto& p : ClsPfad) {
        if (!p || IstSpezPfad(*p) || !p->Engstelle)
            continue;
        kopf.Melden();
        FehlerAdd(QStringLiteral("H1 B1 P0"), Teste::PfadAuswahl(*this, p->GrpNr, p->PfadNr),
                  Teste::PfadText(*this, p->GrpNr, p->PfadNr));
    }
    for (const auto& t : ClsText) {
        if (!t)
            continue;
        for (const auto& s : t->ClsPfad) {
            if (!s || !s->Engstelle)
                continue;
            kopf.Melden();
            FehlerAdd(QStringLiteral("H1 B3 T1"), TextAuswahl(*t), TextName(*t));
        }
    }
    return kopf.Offen();
}

}
