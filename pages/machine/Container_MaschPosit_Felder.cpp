// The machine positions page's entry fields: an entry is read in
// millimetres when the field loses the focus, limited, stored in the current
// machine and shown again; the machine page's input lock acts when the
// pointer enters a field and on the focus colour.
#include "pages/machine/Container_MaschPosit.h"

#include "app/ModContCls.h"
#include "core/BenutzerAenderung.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/ModMathe.h"
#include "core/Wertebereich.h"
#include "machine/ClassMaschine.h"
#include "pages/machine/Container_Maschine.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <limits>

Container_MaschPosit::Feld* Container_MaschPosit::FeldVon(QObject* obj)
{
    for (int i = 0; i < mFeldAnzahl; ++i)
        if (mFelder[size_t(i)].edit == obj)
            return &mFelder[size_t(i)];
    return nullptr;
}

Container_MaschPosit::Feld& Container_MaschPosit::FeldVon(QLineEdit* edit)
{
    return *FeldVon(static_cast<QObject*>(edit));
}

bool Container_MaschPosit::eventFilter(QObject* obj, QEvent* e)
{
    Feld* f = FeldVon(obj);
    if (!f)
        return QWidget::eventFilter(obj, e);
    const bool eingabe = f->art != Art::WkzAutMan;
    switch (e->type()) {
    case QEvent::FocusIn:
        Feld_FocusReceived(*f);
        break;
    case QEvent::FocusOut:
        Feld_FocusLost(*f);
        break;
    case QEvent::KeyPress:
        if (Feld_KeyDown(*f, KeyState::TastenText(*static_cast<QKeyEvent*>(e))))
            return true;
        break;
    case QEvent::ContextMenu:
        // No menu, not even the field's own edit menu.
        return eingabe;
    case QEvent::Enter:
        if (eingabe)
            Feld_MouseEnter(*f);
        break;
    case QEvent::Leave:
        if (eingabe)
            Feld_MouseExit(*f);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(obj, e);
}

bool Container_MaschPosit::RiegelOffen() const
{
    // Without the machine page nothing guards the page.
    auto* m = ModContCls::ContMasch;
    return !m || m->RiegelEingabe();
}

void Container_MaschPosit::Feld_FocusReceived(Feld& f)
{
    // The mode field shows the focus colour without asking the lock.
    if (f.art != Art::WkzAutMan) {
        if (!RiegelOffen())
            return;
        ModDiverses::KeyFokus = true;
    }
    QPalette pal = f.edit->palette();
    pal.setColor(QPalette::Base, ModDiverses::ColWhite);
    f.edit->setPalette(pal);
}

void Container_MaschPosit::Feld_FocusLost(Feld& f)
{
    if (f.art == Art::WkzAutMan)
        return;
    f.edit->deselect();
    ModDiverses::KeyFokus = false;
    const auto m = ModContCls::CMas;
    if (!m)
        return;
    const size_t i = size_t(f.index);
    int32_t* p = nullptr;
    switch (f.art) {
    case Art::WkzWechsPos:
        p = &m->WkzWechselPos[i];
        break;
    case Art::KorPos:
        p = &m->WkzKorPos[i];
        break;
    case Art::ParkPos:
        p = &m->ParkPos[i];
        break;
    case Art::WkzRueckzug:
        p = &m->WkzRueckzug;
        break;
    case Art::KorVorsch:
        p = &m->VorschKor;
        break;
    case Art::WkzKorEinstHoehe:
        p = &m->WkzKorHoehe;
        break;
    case Art::WkzAutMan:
        return;
    }
    // Text without a number, or beyond the 32-bit range, changes nothing;
    // the field then shows the stored value again.
    const auto eintrag = ModEingabe::FeldZahl(*p, f.edit, 2);
    if (!eintrag || *eintrag == *p) {
        m->DatenAnzeigen();
        return;
    }
    namespace B = ModBereich;
    int32_t v = *eintrag;
    switch (f.art) {
    case Art::WkzWechsPos:
    case Art::ParkPos:
    case Art::KorPos:
        // Z grows downward from the top at 0: above the sensor Z keeps the
        // setting height and a margin to the end of its travel.
        v = B::Position.Begrenzt(std::clamp<int32_t>(
            v, 0, f.art == Art::KorPos && i == 2 ? m->WkzKorZMax() : m->VerfahrWegMax[i]));
        *p = v;
        m->DatenAnzeigen();
        ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
        break;
    case Art::WkzRueckzug:
        *p = B::WkzRueckzug.Begrenzt(v);
        m->DatenAnzeigen();
        ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
        break;
    case Art::KorVorsch:
        // The low bound first: a start feed above half the rapid feed wins
        // below it.
        *p = B::VorschKor.Begrenzt(ModMathe::Begrenzung(v, m->VorschStart[2], m->VorschEil[2] / 2));
        ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
        m->DatenAnzeigen();
        break;
    case Art::WkzKorEinstHoehe:
        v = std::clamp(B::WkzKorHoehe.Begrenzt(v), B::WkzKorHoehe.Min, m->VerfahrWegMax[2]);
        if (v == *p) {
            m->DatenAnzeigen();
            return;
        }
        // Every measured tool length refers to the old height.
        m->WkzKorUngueltig();
        *p = v;
        m->DatenAnzeigen();
        ModDiverses::VomBenutzerGeaendert(ModDiverses::MaschGeandert);
        break;
    case Art::WkzAutMan:
        break;
    }
}

bool Container_MaschPosit::Feld_KeyDown(Feld& f, const QString& taste)
{
    const auto anzeigen = [] {
        if (auto m = ModContCls::CMas)
            m->DatenAnzeigen();
    };
    if (taste == QStringLiteral("+") || taste == QStringLiteral("-")) {
        // A fresh relative entry.
        f.edit->setText(taste);
        f.edit->setCursorPosition(1);
        return true;
    }
    const bool cr = taste == ModDiverses::KeyStrCR;
    const bool esc = taste == ModDiverses::KeyStrESC;
    if (!cr && !esc)
        return false;
    switch (f.art) {
    case Art::WkzAutMan:
        if (cr)
            return false;
        anzeigen();
        return true;
    case Art::KorVorsch:
        // Return stores and keeps editing; Escape stores and leaves.
        f.edit->clearFocus();
        if (cr) {
            f.edit->setFocus(Qt::OtherFocusReason);
            return false;
        }
        return true;
    default:
        // Both store the entry, then the field shows the stored value.
        f.edit->clearFocus();
        anzeigen();
        return true;
    }
}

void Container_MaschPosit::Feld_MouseEnter(Feld& f)
{
    const bool offen = RiegelOffen();
    f.edit->setEnabled(offen && f.ena);
}

void Container_MaschPosit::Feld_MouseExit(Feld& f)
{
    // The sensor fields stay locked while hand operation is on.
    f.edit->setEnabled(f.ena);
}
