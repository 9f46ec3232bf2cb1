// The guitar-neck page: entry fields with their focus ring, the parallel
// option and the canvas buttons with their popups.
#include "pages/special/Container_Gitarrenhals.h"

#include "app/KavelSeiten.h"
#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/ClassStdButton.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "core/PopupMenu.h"
#include "model/ClassPrj.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

using ModClass::GHFeld;

namespace {

void FokusWeg()
{
    if (QWidget* w = QApplication::focusWidget())
        w->clearFocus();
}

}

// ---- fields ----

QLineEdit* Container_Gitarrenhals::Naechstes(QLineEdit* f, bool vor) const
{
    const bool frei = H().Parallel == 1;
    if (f == TextGesLaenge)
        return vor ? TextHalsHoehe : (frei ? TextAbstand[1] : TextHalsLaenge);
    if (f == TextHalsHoehe)
        return vor ? TextUnterlageHoehe : TextGesLaenge;
    if (f == TextUnterlageHoehe)
        return vor ? TextHalsBreite : TextHalsHoehe;
    if (f == TextHalsBreite)
        return vor ? TextAbstand[0] : TextUnterlageHoehe;
    if (f == TextAbstand[0])
        return vor ? TextRandLinks : TextHalsBreite;
    if (f == TextRandLinks)
        return vor ? TextHalsLaenge : TextAbstand[0];
    if (f == TextHalsLaenge)
        return vor ? (frei ? TextAbstand[1] : TextGesLaenge) : TextRandLinks;
    if (f == TextAbstand[1])
        return vor ? TextGesLaenge : TextHalsLaenge;
    return nullptr;
}

void Container_Gitarrenhals::Feld_FocusReceived(QLineEdit* f)
{
    // The second distance follows the first while the profiles are parallel.
    if (f == TextAbstand[1] && H().Parallel == 0) {
        FokusWeg();
        return;
    }
    ModDiverses::KeyFokus = true;
    QPalette pal = f->palette();
    pal.setColor(QPalette::Base, ModDiverses::ColWhite);
    f->setPalette(pal);
}

void Container_Gitarrenhals::Feld_FocusLost(QLineEdit* f)
{
    const auto it = mFelder.find(f);
    if (it == mFelder.end())
        return;
    f->deselect();
    if (it->second == GHFeld::Abstand1 && H().Parallel == 0) {
        FokusWeg();
        return;
    }
    ModDiverses::KeyFokus = false;
    auto& h = H();
    const GHFeld feld = it->second;
    // The tool values and the resolution are millimetres too.
    const int32_t einheit = feld == GHFeld::SchlichtenYZ || feld == GHFeld::Abstechen || feld == GHFeld::Aufloesung ? 1 : 2;
    // Text without a number, or beyond 32 bits, stores nothing; the field
    // then shows the stored value again.
    const auto eintrag = ModEingabe::FeldZahl(h.FeldWert(feld), f, einheit);
    // Bounds, storing, the change flags and the recomputation with redraw.
    auto vorher = h.AenderungVorher();
    if (!eintrag || !h.EintragSpeichern(feld, *eintrag))
        DatenAnzeigen(true);
    else
        vorher.Erlaubt();
    // The field left shows what is stored, also while the neck cannot be
    // computed (its tool is no ball cutter) and the page shows nothing new.
    f->setText(h.FeldText(feld));
}

bool Container_Gitarrenhals::Feld_KeyDown(QLineEdit* f, const QString& taste)
{
    using namespace ModDiverses;
    if (taste == QLatin1String("+") || taste == QLatin1String("-") || taste == KeyStrESC)
        return ModEingabe::FeldTaste(f, taste, nullptr, nullptr, [this] { DatenAnzeigen(true); });
    if (f == TextRandRechts) {
        // The end of the row: the entry is taken over, no field follows.
        if (taste == KeyStrCR || taste == KeyStrDown) {
            FokusWeg();
            DatenAnzeigen(true);
        }
        return false;
    }
    if (f == TextSchlichtenYZ || f == TextAbstechen || f == TextAufloesung) {
        // Return takes the entry over and stays in the field.
        if (taste == KeyStrCR) {
            FokusWeg();
            f->setFocus();
        }
        return false;
    }
    return ModEingabe::FeldTaste(f, taste, Naechstes(f, true), Naechstes(f, false), nullptr);
}

void Container_Gitarrenhals::OptParallel_ValueChanged(int32_t index)
{
    // The selection that DatenAnzeigen makes to match the value stores nothing.
    if (!ModDiverses::KeyFokus)
        return;
    FokusWeg();
    ModDiverses::KeyFokus = false;
    auto vorher = H().AenderungVorher();
    H().Parallel = index;
    ModDiverses::PrjGeandert = true;
    DatenAnzeigen(true);
    vorher.Erlaubt();
}

bool Container_Gitarrenhals::eventFilter(QObject* obj, QEvent* e)
{
    const auto typ = e->type();
    if (auto* o = qobject_cast<QRadioButton*>(obj); o && (o == OptParallel[0] || o == OptParallel[1])) {
        if (typ == QEvent::FocusIn)
            ModDiverses::KeyFokus = true;
        else if (typ == QEvent::FocusOut)
            ModDiverses::KeyFokus = false;
        return QWidget::eventFilter(obj, e);
    }
    auto* f = qobject_cast<QLineEdit*>(obj);
    if (f && (f == LabAbstand[0] || f == LabAbstand[1])) {
        // The free widths are shown, never entered.
        if (typ == QEvent::FocusIn)
            FokusWeg();
        return QWidget::eventFilter(obj, e);
    }
    if (!f || !mFelder.count(f))
        return QWidget::eventFilter(obj, e);
    if (typ == QEvent::FocusIn) {
        Feld_FocusReceived(f);
    } else if (typ == QEvent::FocusOut) {
        Feld_FocusLost(f);
    } else if (typ == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            return QWidget::eventFilter(obj, e);
        return Feld_KeyDown(f, KeyState::TastenText(*k));
    }
    return QWidget::eventFilter(obj, e);
}

// ---- buttons ----

void Container_Gitarrenhals::CButTauschen_MouseUp()
{
    auto vorher = H().AenderungVorher();
    H().SeitenTauschen();
    DatenAnzeigen(true);
    ModDiverses::PrjGeandert = true;
    vorher.Erlaubt();
}

void Container_Gitarrenhals::CButZentrieren_MouseUp(int32_t index)
{
    const auto prj = ModContCls::CPrj;
    if (!prj || index < 0 || index > 1)
        return;
    auto& h = H();
    auto vorher = h.AenderungVorher();
    const int32_t diff = ModMathe::Wrap32(int64_t(prj->GroesseY()) - h.KonturBreite[size_t(index)]);
    h.Abstand[size_t(index)] = int32_t(double(diff) * 0.5);
    ModDiverses::PrjGeandert = true;
    DatenAnzeigen(true);
    vorher.Erlaubt();
}

void Container_Gitarrenhals::CButWkzAuswahl_MouseUp()
{
    // The tool page takes the neck's ball cutter over in its mode 4 and
    // comes back here.
    Kavel::Seiten::Rufen(Kavel::Seiten::Hooks.Werkz.WkzSeiteOeffnen, 4, H().WkzNr());
}

namespace {

// The chosen tag, or nothing for a popup closed without a choice.
std::optional<int32_t> Auswahl(const std::vector<std::pair<QString, int32_t>>& eintraege, int32_t aktuell)
{
    ModDiverses::PopupMenu m;
    for (const auto& [text, tag] : eintraege)
        m.Add(text, tag, tag == aktuell);
    const ModDiverses::PopupEintrag* e = ModDiverses::PopupZeigen(m);
    if (!e || !e->Tag)
        return std::nullopt;
    return *e->Tag;
}

}

void Container_Gitarrenhals::CButVorschub_MouseUp()
{
    std::vector<std::pair<QString, int32_t>> l;
    for (int32_t k = 0; k < 10; ++k)
        l.emplace_back(QString::number(20 * (k + 1)) + QStringLiteral(" %"), 20 * (k + 1));
    const auto wahl = Auswahl(l, H().VorschSchlichten);
    if (!wahl)
        return;
    auto vorher = H().AenderungVorher();
    H().VorschSchlichten = *wahl;
    ModDiverses::PrjGeandert = true;
    DatenAnzeigen(true);
    vorher.Erlaubt();
}

void Container_Gitarrenhals::CButSchlichtSchrupp_MouseUp()
{
    const auto wahl = Auswahl({{TxtSchliSchr[0], 0}, {TxtSchliSchr[1], 1}}, H().AnzeigeSchliSchr);
    if (!wahl)
        return;
    H().AnzeigeSchliSchr = *wahl;
    EinstellungAnzeigen();
    H().AnzeigenQuerschnitt();
    AnzeigenNormal();
}

void Container_Gitarrenhals::CButLinksRechts_MouseUp()
{
    const auto wahl = Auswahl({{TxtLinksRechts[0], 0}, {TxtLinksRechts[1], 1}}, H().AnzeigeLinksRechts);
    if (!wahl)
        return;
    H().AnzeigeLinksRechts = *wahl;
    EinstellungAnzeigen();
    H().AnzeigenQuerschnitt();
}
