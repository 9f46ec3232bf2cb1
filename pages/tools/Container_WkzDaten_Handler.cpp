// The tool data page: what each control changes in the chosen tool, and what
// the project recomputes after a change of a tool it uses.
#include "pages/tools/Container_WkzDaten.h"

#include "app/ModContCls.h"
#include "core/BenutzerAenderung.h"
#include "core/Canvas.h"
#include "core/ClassSlider.h"
#include "core/ClassStdButton.h"
#include "core/ClassStdIcon.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "core/PopupMenu.h"
#include "core/Wertebereich.h"
#include "machine/ClassMaschine.h"
#include "machine/ClassMotor.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "model/ClassWkz.h"
#include "model/ClassWkzWechsler.h"
#include "model/PrjSeiten.h"
#include "pages/tools/Container_Werkz.h"
#include "text/ClassText.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>

using ModClass::ClassWkz;

namespace {

// Millimetre mode of the field reader (any unit but 0).
constexpr int32_t Mm = 1;

std::shared_ptr<ClassWkz> Wahl()
{
    return ModContCls::CWkzWahl;
}

void FokusWeg()
{
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
}

}

// ---- change marking and recomputation ----

void Container_WkzDaten::Geaendert()
{
    ModDiverses::VomBenutzerGeaendert(ModDiverses::WkzGeandert);
    if (auto w = Wahl(); w && w->Verwendet)
        ModDiverses::PrjGeandert = true;
}

void Container_WkzDaten::TesteProjekt()
{
    if (auto prj = ModContCls::CPrj)
        prj->TesteProjekt();
}

void Container_WkzDaten::PfadeNeuberechnen()
{
    const auto w = Wahl();
    const auto prj = ModContCls::CPrj;
    if (!w || !w->Verwendet || !prj)
        return;
    const int32_t n = w->WkzNr;
    // The lists are copied: a recomputation must not see them change. The
    // loops run to their end without handing control to the event loop, so
    // no other tool choice or project load comes in between.
    const auto pfade = prj->ClsPfad;
    for (const auto& p : pfade) {
        if (p && p->IstSpezFkt == 0 && p->WkzNr() == n) {
            p->BerechneFrsBahn();
            p->BerechneTascheFraesbahn();
        }
    }
    const auto texte = prj->ClsText;
    for (const auto& t : texte)
        if (t && t->WkzNr() == n)
            t->BerechneFrsBahn();
    const auto& ps = ModClass::PrjSeiten;
    switch (prj->HatSpezFkt) {
    case 1:
    case 2:
        if (ps.MensWkzNr && ps.MensWkzNr() == n && ps.MensDatenAnzeigen)
            ps.MensDatenAnzeigen();
        break;
    case 3:
        if (ps.GHWkzNr && ps.GHWkzNr() == n && ps.GHDatenAnzeigen)
            ps.GHDatenAnzeigen(false);
        break;
    default:
        break;
    }
    prj->MinMaxErmitteln();
    ModDiverses::PrjGeandert = true;
}

void Container_WkzDaten::ModusPfadeNeuberechnen(bool buendig)
{
    const auto w = Wahl();
    const auto prj = ModContCls::CPrj;
    if (!w || !w->Verwendet || !prj)
        return;
    // Only paths that take the mode from the tool; inner corners leave the
    // pieces of fret boards, guitar necks and text groups alone.
    const auto pfade = prj->ClsPfad;
    for (const auto& p : pfade) {
        if (!p || p->WkzNr() != w->WkzNr)
            continue;
        const bool vomWkz = buendig ? p->mWkzBuendig == -1 : (p->mWkzEckeInnen == -1 && p->IstSpezFkt == 0);
        if (vomWkz)
            p->BerechneFrsBahn();
    }
    prj->TesteProjekt();
}

void Container_WkzDaten::AussenRadNeuberechnen()
{
    const auto w = Wahl();
    const auto prj = ModContCls::CPrj;
    if (!w || !prj)
        return;
    // Every path of the tool, also those with a radius of their own.
    const auto pfade = prj->ClsPfad;
    for (const auto& p : pfade)
        if (p && p->WkzNr() == w->WkzNr)
            p->BerechneFrsBahn();
    prj->RefreshTaschen();
    prj->TesteProjekt();
}

void Container_WkzDaten::ListeZeile(int32_t n)
{
    if (auto* wkz = ModContCls::ContWkz)
        wkz->WkzListeZeile(n);
}

// ---- menus ----

std::optional<int32_t> Container_WkzDaten::MenuWahl(const ModDiverses::PopupMenu& menu)
{
    const ModDiverses::PopupEintrag* e = ModDiverses::PopupZeigen(menu);
    if (!e || !e->Tag)
        return std::nullopt;
    return *e->Tag;
}

void Container_WkzDaten::TextMenu(const QStringList& texte, int32_t ClassWkz::*wert)
{
    auto w = Wahl();
    if (!w)
        return;
    // A stored value that no row holds has no check mark; a choice replaces it.
    ModDiverses::PopupMenu m;
    for (int32_t i = 0; i < int32_t(texte.size()); ++i)
        m.Add(texte[i], i, i == (*w).*wert);
    const auto tag = MenuWahl(m);
    if (!tag)
        return;
    (*w).*wert = *tag;
    w->DatenAnzeigen();
    Geaendert();
}

void Container_WkzDaten::CButGanzSchlichtXY_MouseUp()
{
    TextMenu(ModEingabe::TxtGanzSchlichtXY, &ClassWkz::VorgGanzSchlichtXY);
}

void Container_WkzDaten::CButNachBearb_MouseUp()
{
    TextMenu(ModEingabe::TxtNachBearb, &ClassWkz::VorgNachBearb);
}

void Container_WkzDaten::CButAnzSchneiden_MouseUp()
{
    auto w = Wahl();
    if (!w)
        return;
    ModDiverses::PopupMenu m;
    for (int32_t i = 1; i <= 4; ++i)
        m.Add(QString::number(i), i, i == w->AnzSchneiden);
    const auto tag = MenuWahl(m);
    if (!tag)
        return;
    w->AnzSchneiden = *tag;
    w->DatenAnzeigen();
    Geaendert();
}

void Container_WkzDaten::CButKuehlmittel_MouseUp()
{
    TextMenu(ModEingabe::TxtEinAus, &ClassWkz::Kuehlmittel);
}

void Container_WkzDaten::CButWkzTyp_MouseUp()
{
    auto w = Wahl();
    if (!w)
        return;
    // Saws and lasers cannot be changed into the magazine's stations.
    const bool magazin = ModContCls::CWW && ModContCls::CWW->Typ >= 1;
    ModDiverses::PopupMenu m;
    for (int32_t i = 0; i <= 6; ++i)
        m.Add(ModEingabe::TxtWkzBezLang.value(i), i, i == w->WkzTyp(), !(magazin && i >= 5));
    const auto tag = MenuWahl(m);
    if (!tag)
        return;
    w->SetWkzTyp(*tag);
    w->DatenAnzeigen();
    Geaendert();
    ListeZeile(w->WkzNr);
    if (auto* wkz = ModContCls::ContWkz)
        wkz->ListFarbe->viewport()->update();
    if (w->Verwendet) {
        PfadeNeuberechnen();
        TesteProjekt();
    }
}

void Container_WkzDaten::CButVorsZProz_MouseUp()
{
    auto w = Wahl();
    if (!w)
        return;
    // The steps, and in its place among them the tool's own percentage when
    // its file gave one between them: what is stored can be chosen again.
    std::vector<int32_t> liste = VorsZProzTab;
    const int32_t v = w->VorschZProz;
    if (ModBereich::VorschZProz.Enthaelt(v) && std::find(liste.begin(), liste.end(), v) == liste.end())
        liste.insert(std::upper_bound(liste.begin(), liste.end(), v), v);
    ModDiverses::PopupMenu m;
    for (int32_t i = 0; i < int32_t(liste.size()); ++i) {
        const int32_t p = liste[size_t(i)];
        m.Add(QString::number(p) + QStringLiteral(" %"), i, p == v);
    }
    const auto tag = MenuWahl(m);
    if (!tag || *tag < 0 || *tag >= int32_t(liste.size()))
        return;
    w->VorschZProz = liste[size_t(*tag)];
    w->DatenAnzeigen();
    ListeZeile(w->WkzNr);
    Geaendert();
}

// ---- icons ----

void Container_WkzDaten::CIcoVorgEintauch_MouseUp(int32_t index)
{
    auto w = Wahl();
    if (!w)
        return;
    w->Eintauchen = index;
    setIndexButEintauch(index);
    Geaendert();
}

void Container_WkzDaten::CIcoVorgBuendig_MouseUp(int32_t index)
{
    ModusIcon_MouseUp(index, true);
}

void Container_WkzDaten::CIcoVorgEckeInnen_MouseUp(int32_t index)
{
    ModusIcon_MouseUp(index, false);
}

void Container_WkzDaten::ModusIcon_MouseUp(int32_t index, bool buendig)
{
    auto w = Wahl();
    if (!w)
        return;
    if (buendig) {
        w->VorgBuendig = index;
        setIndexButBuendig(index);
    } else {
        setIndexButEckeInnen(index);
        w->VorgEckeInnen = index;
    }
    Geaendert();
    ModusPfadeNeuberechnen(buendig);
}

// ---- speed slider ----

bool Container_WkzDaten::CSliderDrehz_MouseDown(int32_t, int32_t y)
{
    FokusWeg();
    return SlideDrehz->MausDown(y);
}

void Container_WkzDaten::CSliderDrehz_MouseMove(int32_t, int32_t y)
{
    SlideDrehz->MausMove(y);
}

void Container_WkzDaten::CSliderDrehz_MouseDrag(int32_t, int32_t y)
{
    if (y == mLetztDragY)
        return;
    mLetztDragY = y;
    SlideDrehz->MausMove(y);
    auto w = Wahl();
    if (!w)
        return;
    const int64_t v = SlideDrehz->Value();
    const int64_t lo = w->CMot ? w->CMot->DrehzMinUpm : 0;
    const int64_t hi = w->CMot ? w->CMot->DrehzMaxUpm : 0;
    // The top (value 0) is the drive's maximum, the bottom (100) its minimum.
    w->DrehzUpm = ModMathe::Wrap32(lo + (hi - lo) * (100 - v) / 100);
    TextDatDrehz[0]->setText(QString::number(w->DrehzUpm));
    TextDatDrehz[3]->setText(QString::number(w->GetDrehzProz()));
    DrehzahlMarkieren(w->DrehzahlFehlt());
    Geaendert();
}

void Container_WkzDaten::CSliderDrehz_MouseUp(int32_t, int32_t)
{
    SlideDrehz->MausUp();
    // The chip thickness follows the new speed.
    auto w = Wahl();
    if (!w)
        return;
    ModClass::WkzAnzeige a;
    w->VorsSchneideErmitteln(a);
    TextDatAnzSchneiden->setText(a.TextDatAnzSchneiden);
    TextDatAnzSchneiden->setEnabled(a.TextDatAnzSchneidenEna);
    ButAnzSchneiden->setCaption(a.ButAnzSchneidenCap);
    ButAnzSchneiden->setEnabled(a.ButAnzSchneidenEna);
    // A speed of 0 % is a finding of the project check: the list follows the
    // new speed now, as after every other edit of the tool.
    TesteProjekt();
}

// ---- check box ----

void Container_WkzDaten::ChkAusspitzen_ValueChanged()
{
    // Only the user's change counts, not the display's.
    if (!ModDiverses::KeyFokus)
        return;
    auto w = Wahl();
    if (!w)
        return;
    w->Ausspitzen = ChkAusspitzen->isChecked() ? 1 : 0;
    Geaendert();
    TesteProjekt();
}

// ---- text fields ----

QLineEdit* Container_WkzDaten::NaechstesFeld(QLineEdit* feld, bool zurueck) const
{
    const std::array<QLineEdit*, 5> ring = {TextVorgTiefe, TextVorgAbstech, TextVorgSchlichtXY, TextVorgSchlichtZ,
                                            TextVorgAussenRad};
    const auto it = std::find(ring.begin(), ring.end(), feld);
    if (it != ring.end()) {
        const size_t i = size_t(it - ring.begin());
        return ring[(i + (zurueck ? 4 : 1)) % 5];
    }
    if (feld == TextDatDurchm)
        return TextDatVorschXY;
    if (feld == TextDatVorschXY)
        return TextDatDurchm;
    if (feld == TextDatSpitzenWinkel)
        return zurueck ? TextDatVorschZ : TextDatDurchm;
    return nullptr;
}

bool Container_WkzDaten::Feld_KeyDown(QLineEdit* feld, const QString& taste)
{
    if (taste == QStringLiteral("+") || taste == QStringLiteral("-")) {
        // The amount typed next is added to or taken from the value.
        feld->setText(taste);
        feld->setCursorPosition(1);
        return true;
    }
    if (taste == ModDiverses::KeyStrESC) {
        // The entry is taken, then the tool is shown as it is.
        feld->clearFocus();
        if (auto w = Wahl())
            w->DatenAnzeigen();
        return true;
    }
    const bool vor = taste == ModDiverses::KeyStrCR || taste == ModDiverses::KeyStrDown;
    const bool zurueck = taste == ModDiverses::KeyStrUp;
    if (vor || zurueck)
        if (QLineEdit* n = NaechstesFeld(feld, zurueck))
            n->setFocus(Qt::OtherFocusReason);
    return false;
}

void Container_WkzDaten::Feld_FocusLost(QLineEdit* feld)
{
    feld->deselect();
    ModDiverses::KeyFokus = false;
    if (feld == TextDatDurchm)
        Durchm_FocusLost();
    else if (feld == TextDatVorschXY)
        VorschXY_FocusLost();
    else if (feld == TextDatSpitzenWinkel)
        SpitzenWinkel_FocusLost();
    else
        VorgabeFeld_FocusLost(feld);
}

void Container_WkzDaten::VorgabeFeld_FocusLost(QLineEdit* feld)
{
    auto w = Wahl();
    if (!w)
        return;
    enum Folge { Keine, Neuberechnen, AussenRad };
    int32_t ClassWkz::*wert = nullptr;
    Folge folge = Keine;
    if (feld == TextVorgTiefe) {
        wert = &ClassWkz::VorgTiefe;
        folge = Neuberechnen;
    } else if (feld == TextVorgAbstech) {
        wert = &ClassWkz::VorgAbstechen;
    } else if (feld == TextVorgSchlichtXY) {
        wert = &ClassWkz::VorgSchlichtXY;
        folge = Neuberechnen;
    } else if (feld == TextVorgSchlichtZ) {
        wert = &ClassWkz::VorgSchlichtZ;
    } else if (feld == TextVorgAussenRad) {
        wert = &ClassWkz::VorgEckeAbrunden;
        folge = AussenRad;
    } else {
        return;
    }
    int32_t& ziel = (*w).*wert;
    // Never negative nor beyond the longest travel; text without a number,
    // or beyond 32 bits, keeps it.
    const ModEingabe::FeldRegel regel = ModEingabe::BereichRegel(ModBereich::WkzLaenge, Mm);
    const int32_t neu = ModEingabe::FeldWert(ziel, feld, regel).value_or(ziel);
    if (neu == ziel) {
        w->DatenAnzeigen();
        return;
    }
    Geaendert();
    ziel = neu;
    w->DatenAnzeigen();
    if (!w->Verwendet)
        return;
    switch (folge) {
    case Neuberechnen:
        PfadeNeuberechnen();
        TesteProjekt();
        break;
    case AussenRad:
        AussenRadNeuberechnen();
        break;
    default:
        break;
    }
}

void Container_WkzDaten::Durchm_FocusLost()
{
    auto w = Wahl();
    if (!w)
        return;
    const int32_t alt = ModMathe::Wrap32(int64_t(w->Radius) * 2);
    // A tool without diameter (0 or less) is refused like text without a
    // number: the tool keeps its diameter and the field shows it again.
    ModEingabe::FeldRegel regel;
    regel.Einheit = Mm;
    regel.UnterGrenze = 1;
    int32_t neu = ModEingabe::FeldWert(alt, TextDatDurchm, regel).value_or(alt);
    // A laser's width is its drive's focal point: the field is shut for it,
    // and nothing typed before it was shut is taken.
    if (neu == alt || w->WkzTyp() == 6) {
        w->DatenAnzeigen();
        return;
    }
    ModMathe::Bereich(neu, 2 * ModBereich::WkzRadius.Min, 2 * ModBereich::WkzRadius.Max);
    Geaendert();
    w->Radius = neu / 2;
    w->DatenAnzeigen();
    ListeZeile(w->WkzNr);
    if (w->Verwendet) {
        PfadeNeuberechnen();
        TesteProjekt();
    }
}

void Container_WkzDaten::VorschXY_FocusLost()
{
    auto w = Wahl();
    if (!w)
        return;
    const int32_t neu = ModEingabe::FeldZahl(w->VorschXY, TextDatVorschXY, Mm).value_or(w->VorschXY);
    if (neu == w->VorschXY) {
        w->DatenAnzeigen();
        return;
    }
    Geaendert();
    w->VorschXY = ModBereich::WkzVorschXY.Begrenzt(neu);
    w->DatenAnzeigen();
    ListeZeile(w->WkzNr);
}

void Container_WkzDaten::SpitzenWinkel_FocusLost()
{
    auto w = Wahl();
    if (!w)
        return;
    int32_t neu = ModEingabe::FeldZahl(w->SpitzenWinkel, TextDatSpitzenWinkel, 0).value_or(w->SpitzenWinkel);
    if (neu == w->SpitzenWinkel) {
        w->DatenAnzeigen();
        return;
    }
    neu = ModBereich::SpitzenWinkel.Begrenzt(neu);
    w->SpitzenWinkel = neu;
    w->DatenAnzeigen();
    Geaendert();
    if (w->Verwendet) {
        PfadeNeuberechnen();
        TesteProjekt();
    }
}
