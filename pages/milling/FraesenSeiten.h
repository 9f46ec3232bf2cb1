#pragma once
// What the milling page asks of the panels it carries (milling menu, selection
// panel, tool, zero-point and position panels, teach-in keys) and of its
// views. Each panel installs its entries when it is embedded and clears them
// when it goes; an empty entry is skipped, so the page and its run work (and
// are tested) without any panel.
#include "pages/milling/FraesenLauf.h"
#include "core/ModDiverses.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

// The start, pause and continue controls of the tool and position panels for
// the run's state, start mode and language.
namespace ModClass {
class ClassPfad;
}

struct StartPauseWeiterAnzeige {
    // Started with the on-screen buttons (ButWkzStart, ButFrsWeiter shown);
    // otherwise by an input (InfoWkzStart, InfoFrsWeiter shown).
    bool PerKnopf = true;
    // Start by an input: the hints and whether the tool panel's hint is
    // enabled (the tool has a length correction).
    QString InfoWkzStartCap;
    bool InfoWkzStartEna = false;
    QString InfoFrsWeiterCap;
    // Start by button: continue is enabled while paused.
    bool ButFrsWeiterEna = false;
    QString ButFrsPauseCap;
    // The banner of the paused and held states.
    bool InfoFrsPauseSichtbar = false;
    QString InfoFrsPauseCap;
};

// The material and teach positions of the milling menu, two decimals.
struct FrsMenuPositionen {
    std::array<QString, 2> MatPos;
    std::array<QString, 2> TeachPos;
};

struct FraesenSeitenHooks {
    // ---- milling menu (side panel page 0) ----
    std::function<void(bool)> FrsMenuEnable;
    std::function<void(const FrsMenuPositionen&)> FrsMenuPosAnzeigen;
    std::function<void()> FrsMenuSprache;

    // ---- selection panel (page 4) ----
    std::function<void(const ModDiverses::AuswahlStruct&)> AuswahlAnzeigen;
    std::function<void(bool)> AuswahlStartEnable;     // its start button
    // Its list of tool sections: one row per section of ClsWkzBerFrs.
    std::function<void(int32_t zeilen)> AuswahlListeFuellen;
    std::function<void(ModMaschine::enFrsMod)> FrsBereich; // the kind of job
    std::function<void()> AuswahlSprache;

    // ---- tool panel (page 1) ----
    std::function<void()> FrsWkzDatenAnzeigen;
    std::function<void(const StartPauseWeiterAnzeige&)> FrsWkzStartAnzeigen;
    std::function<void(const QString&)> FrsWkzDrehz;  // speed label
    std::function<void()> FrsWkzSprache;

    // ---- zero-point panel (page 2) ----
    std::function<void(const QString&)> NullpTeachWkz; // the run tool's name
    std::function<void(bool rot)> NullpTeachZRot;      // Z label red: no correction
    std::function<void()> NullpSprache;
    // The teach-in keys take the taught position over, and their position
    // test enables the take-over button exactly while the position is valid.
    std::function<void()> NullpUebernehmen;
    std::function<void(bool)> NullpPosOkEnable;

    // ---- position panel (page 3) ----
    std::function<void(const StartPauseWeiterAnzeige&)> FrsPosStartAnzeigen;
    std::function<void(bool)> FrsPauseEnable;
    // Copy (element 1) and path (element 3) counters.
    std::function<void(int32_t element, const QString&)> FrsPosNutzPfad;
    std::function<void(const QString&)> FrsPosDrehz;   // speed label
    std::function<void()> FrsPosVorschOverride;
    std::function<void()> FrsPosDrehzOverride;
    std::function<void()> FrsPosDatenAnzeigen;
    std::function<void()> FrsPosSprache;

    // ---- teach-in keys ----
    std::function<void(bool)> TimerKeyFrs;
    std::function<void(bool)> TimerKeyTeach;
    std::function<void(const ModDiverses::PosStruct&)> TeachMatPosSetzen;
    // Computes the allowed teach area and checks the position against it.
    std::function<void()> TeachBereichPruefen;
};

// The drawing of the part, nesting and teach-in views and the live tool
// position, installed by the views' code.
struct FraesenAnsichtHooks {
    std::function<void(const ModDiverses::AuswahlStruct&)> AnzeigenTeil;
    // Draws one path the board has begun as milled onto the part view's
    // picture as it stands.
    std::function<void(const ModClass::ClassPfad&)> PfadGefraest;
    std::function<void()> ZoomVollTeil;
    std::function<void()> ZoomVollNutz;
    std::function<void()> ZoomVollTeach;
    std::function<void()> PosAnzeigen;
    std::function<void(const ModDiverses::AuswahlStruct&)> AnzeigenNutzen;
    std::function<void(int32_t nutzNr)> ZeigeReihenfolge;
};
