#pragma once
// Popup menus as data: a page builds the entries from the current settings,
// shows them through PopupZeigen and acts on the entry that comes back.
// Tests answer popups through PopupAntwort instead of a real menu.
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ModDiverses {

struct PopupEintrag {
    QString Text;                   // "-" is a separator
    std::optional<int32_t> Tag;     // the entry's integer tag, if it has one
    bool Haken = false;             // check mark
    bool Enabled = true;
    std::vector<PopupEintrag> Untermenu;

    bool IstTrenner() const { return Text == QStringLiteral("-"); }
    // An entry the user can choose: enabled, no separator, no sub-menu.
    bool Waehlbar() const { return Enabled && !IstTrenner() && Untermenu.empty(); }
};

struct PopupMenu {
    std::vector<PopupEintrag> Eintraege;
    // Where the menu opens, a point of the screen; without one at the mouse.
    std::optional<QPoint> Pos;

    PopupEintrag& Add(const QString& text, std::optional<int32_t> tag = std::nullopt, bool haken = false,
                      bool enabled = true);
    void Trenner();
    // The first entry (sub-menus included, depth first) with this tag or
    // this text; nullptr when there is none.
    const PopupEintrag* SucheTag(int32_t tag) const;
    const PopupEintrag* SucheText(const QString& text) const;
    // Every entry in showing order, sub-menu entries after their heading.
    std::vector<const PopupEintrag*> AlleEintraege() const;
};

// Answers a popup in place of the user: returns the chosen entry (an entry of
// the menu handed in) or nullptr for a popup closed without a choice.
using PopupAntwortFkt = std::function<const PopupEintrag*(const PopupMenu&)>;
inline PopupAntwortFkt PopupAntwort;

// Shows the popup at its point or the mouse and waits for it to close. Returns the chosen
// entry, or nullptr when nothing was chosen; an entry that cannot be chosen
// (disabled, separator, sub-menu heading) counts as no choice.
const PopupEintrag* PopupZeigen(const PopupMenu& menu);

}
