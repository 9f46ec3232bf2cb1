#pragma once
// What the machine page asks of its set-up tabs: the machine data,
// inputs/outputs, positions, drives and magazine pages and the teach-in
// panel. Each of those pages embeds itself into its panel of
// `Container_Maschine::PageMasch` (tab n is panel n) and fills its entries
// here when it is created, and empties them when it goes; an empty entry is
// skipped. Every edit or hover handler of those pages asks
// `ModContCls::ContMasch->RiegelEingabe()` before it acts.
#include <cstdint>
#include <functional>

namespace MaschSeiten {

struct UnterSeitenHooks {
    // Hand operation switched: `hand` on or off, `freigabe` on and the
    // machine homed. Called in this order, each page enabling its own
    // controls:
    // positions page: move/take buttons by freigabe, sensor fields and its
    // data group by !hand;
    std::function<void(bool hand, bool freigabe)> PositHand;
    // magazine set-up page: its teach buttons by freigabe;
    std::function<void(bool freigabe)> MagazinHand;
    // drives page: test group, output-test buttons and speed slider by hand,
    // drive settings by !hand, the shown motor redisplayed, and with hand
    // off its test output switched off;
    std::function<void(bool hand)> FrsMotHand;
    // machine data page: its data groups by !hand;
    std::function<void(bool hand)> MasDatHand;
    // inputs/outputs page: inputs group by !hand, outputs group and list by
    // hand.
    std::function<void(bool hand)> MaschEAHand;

    // A tab button was released: the drives page goes back to its spindle tab.
    std::function<void()> FrsMotTabZurueck;
    // Language: the magazine set-up page's captions; the teach-in panel shows
    // its step width and feed level texts again.
    std::function<void()> MagazinSprache;
    std::function<void()> TeachInDatenAnzeigen;
};

inline UnterSeitenHooks UnterSeiten;

}
