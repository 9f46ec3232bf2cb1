#pragma once
// What the controller link asks of the pages and of the main window: one
// record of entries that the pages install when they are created and clear
// when they go. An empty entry is skipped, and a question to an empty entry
// answers its default, so the link runs (and is tested) without any page.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>

namespace ModMaschine {

// One installable entry: assign a callable to install it, nullptr to clear
// it. Calling an empty entry does nothing and returns Leer.
template <class Sig, auto Leer = 0>
class SeiteEintrag;

template <class R, class... A, auto Leer>
class SeiteEintrag<R(A...), Leer> : public std::function<R(A...)> {
public:
    using Basis = std::function<R(A...)>;
    using Basis::Basis;
    using Basis::operator=;

    R operator()(A... a) const
    {
        if (*this)
            return Basis::operator()(std::forward<A>(a)...);
        if constexpr (!std::is_void_v<R>)
            return R(Leer);
    }
};

struct SeiteHooks {
    // Main window machine button: colour (RRGGBB) and enabled state; status
    // bar progress off. The main window installs these.
    SeiteEintrag<void(uint32_t)> MaschButFarbe;
    SeiteEintrag<void(bool)> MaschButEnable;
    SeiteEintrag<void()> BalkenAus;
    // Port button of the machine data page.
    SeiteEintrag<void(bool)> ComWahlEnable;
    SeiteEintrag<void()> ComWahlKeinePorts;
    // Teach-in panel: step width and feed level back to 0.
    SeiteEintrag<void()> TeachInZuruecksetzen;
    // Milling page: stop the run's stepping and go to its first mode.
    SeiteEintrag<void()> FraesenStoppen;
    SeiteEintrag<void(bool)> FrsMenuEnable;
    // Machine page: hand operation off; release button enabled.
    SeiteEintrag<void()> HandFreigabeAus;
    SeiteEintrag<void(bool)> FreigabeButEnable;
    SeiteEintrag<void()> DeckelBut;
    SeiteEintrag<void(bool)> ReferenzButEnable;
    SeiteEintrag<void(bool)> SimulationAnzeigen; // true: without machine
    SeiteEintrag<void()> HauptMenuEnable;
    // The machine's display; by default the current machine checks its axes
    // and keeps its Z top current (see LinkSeiten.cpp).
    SeiteEintrag<void()> MaschDatenAnzeigen;
    // Index of the main menu shown; -1 without a menu bar.
    SeiteEintrag<int32_t(), -1> HauptMenuIndex;
    SeiteEintrag<void()> FrsPosRefresh;
    SeiteEintrag<void()> CapStartPauseWeiter;
    SeiteEintrag<void()> FraesenPosAnzeigen;
    SeiteEintrag<void()> AnzeigenDrehzOverride;
    SeiteEintrag<void()> AnzeigenVorschOverride;
    SeiteEintrag<void(const QString&)> LattePandaCaption;
    // One input cell (its row) of each page that shows input levels, by
    // page: 0 input/output page, 1 drives page.
    std::array<SeiteEintrag<void(int32_t)>, 2> EingZelle;
    SeiteEintrag<void()> FrsMotDatenAnzeigen;
    // The drives page's output test: read and set its state.
    SeiteEintrag<int32_t()> FrsMotAusgTest;
    SeiteEintrag<void(int32_t)> FrsMotAusgTestSetzen;
    SeiteEintrag<void(const QString&)> ConfFehlerText;
    SeiteEintrag<void(int32_t, bool)> LabRefStatus;   // axis, homed
    SeiteEintrag<void(int32_t, const QString&)> LabHandPos;
    SeiteEintrag<void()> TickerNeuStarten;
    // The machine page's set-up tab shown (5 the magazine); -1 without the page.
    SeiteEintrag<int32_t(), -1> MaschMenuIndex;
    SeiteEintrag<void()> WkzMagDatenAnzeigen;
    SeiteEintrag<void(int32_t, int32_t)> WkzMagZelle;
    // The teach-in zero point of the current project in machine coordinates;
    // false without a project.
    SeiteEintrag<bool(int32_t&, int32_t&), false> NullpunktTeachPos;

    // ---- what the milling page's live position display writes ----
    // Zero-point panel: teach positions 0 X, 1 Y, 2 Z and the material
    // position labels 0 X, 1 Y.
    SeiteEintrag<void(int32_t, const QString&)> LabTeachPos;
    SeiteEintrag<void(int32_t, const QString&)> LabTeachMatPos;
    // Position panel: the position on the material and the depth (um).
    SeiteEintrag<void(int32_t x, int32_t y, int32_t d)> FrsPosLabels;
    // Teach-in keys: checks the position against the allowed area; whether
    // the zero point there is valid; the taught material position, the
    // offset of the material labels and the allowed area (x1, y1, x2, y2,
    // width, height), each false without the panel.
    SeiteEintrag<void()> TeachPosTesten;
    SeiteEintrag<bool(), false> NullpPosOk;
    SeiteEintrag<bool(int32_t&, int32_t&), false> TeachMatPos;
    SeiteEintrag<bool(int32_t&, int32_t&), false> TeachMatOfs;
    SeiteEintrag<bool(std::array<int32_t, 6>&), false> TeachPosRahmen;
};

// Starts with the defaults that need no page (MaschDatenAnzeigen).
SeiteHooks SeiteStandard();

inline SeiteHooks Seite = SeiteStandard();

}
