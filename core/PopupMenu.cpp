#include "core/PopupMenu.h"

#include <QAction>
#include <QCursor>
#include <QHash>
#include <QMenu>
#include <algorithm>

namespace ModDiverses {

PopupEintrag& PopupMenu::Add(const QString& text, std::optional<int32_t> tag, bool haken, bool enabled)
{
    PopupEintrag e;
    e.Text = text;
    e.Tag = tag;
    e.Haken = haken;
    e.Enabled = enabled;
    Eintraege.push_back(std::move(e));
    return Eintraege.back();
}

void PopupMenu::Trenner()
{
    Add(QStringLiteral("-"));
}

namespace {

void Sammeln(const std::vector<PopupEintrag>& liste, std::vector<const PopupEintrag*>& ziel)
{
    for (const PopupEintrag& e : liste) {
        ziel.push_back(&e);
        Sammeln(e.Untermenu, ziel);
    }
}

// The entry's text as a menu shows it: an "&" would otherwise mark the next
// letter as the entry's key and vanish ("Tisch & Stuhl", "R&D").
QString Zeigbar(const QString& text)
{
    QString t = text;
    return t.replace(u'&', QStringLiteral("&&"));
}

void Fuellen(QMenu& menu, const std::vector<PopupEintrag>& liste, QHash<QAction*, const PopupEintrag*>& zuordnung)
{
    for (const PopupEintrag& e : liste) {
        if (e.IstTrenner()) {
            menu.addSeparator();
            continue;
        }
        if (!e.Untermenu.empty()) {
            QMenu* unter = menu.addMenu(Zeigbar(e.Text));
            unter->setEnabled(e.Enabled);
            Fuellen(*unter, e.Untermenu, zuordnung);
            continue;
        }
        QAction* a = menu.addAction(Zeigbar(e.Text));
        a->setEnabled(e.Enabled);
        if (e.Haken) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        zuordnung.insert(a, &e);
    }
}

}

std::vector<const PopupEintrag*> PopupMenu::AlleEintraege() const
{
    std::vector<const PopupEintrag*> alle;
    Sammeln(Eintraege, alle);
    return alle;
}

const PopupEintrag* PopupMenu::SucheTag(int32_t tag) const
{
    for (const PopupEintrag* e : AlleEintraege())
        if (e->Tag && *e->Tag == tag)
            return e;
    return nullptr;
}

const PopupEintrag* PopupMenu::SucheText(const QString& text) const
{
    for (const PopupEintrag* e : AlleEintraege())
        if (e->Text == text)
            return e;
    return nullptr;
}

const PopupEintrag* PopupZeigen(const PopupMenu& menu)
{
    const PopupEintrag* wahl = nullptr;
    if (PopupAntwort) {
        wahl = PopupAntwort(menu);
        // Only an entry of this menu can come back.
        const auto alle = menu.AlleEintraege();
        if (std::find(alle.begin(), alle.end(), wahl) == alle.end())
            wahl = nullptr;
    } else {
        QMenu qmenu;
        QHash<QAction*, const PopupEintrag*> zuordnung;
        Fuellen(qmenu, menu.Eintraege, zuordnung);
        if (QAction* a = qmenu.exec(menu.Pos.value_or(QCursor::pos())))
            wahl = zuordnung.value(a, nullptr);
    }
    return wahl && wahl->Waehlbar() ? wahl : nullptr;
}

}
