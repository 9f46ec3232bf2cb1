#pragma once
// What the project model needs of pages that the model cannot reach
// directly: the nesting, fret-board and guitar-neck pages keep their own
// sections of the project file and draw their pieces, the drawing view
// redraws. Each page installs its entries when it is
// created; an empty entry is skipped, and a section whose page is missing is
// carried through the file unchanged (see ClassPrj).
#include "core/EmpfaengerListe.h"
#include "model/ClassGruppe.h"
#include "model/ClassPrj.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ModClass {

class ClassMinMax;
class ClassPfad;
struct MensurWerte;

struct PrjSeitenHooks {
    // ---- nesting page ----
    std::function<void()> NutzInit;            // sets the page up for the project
    std::function<void()> NutzDictErstellen;   // puts "Nutz_Anf" .. "Nutz_End"
    std::function<void()> NutzDictAuslesen;
    std::function<void()> NutzLoeschen;        // one copy of the project size
    std::function<void(int32_t, int32_t)> NutzPfeilHoriz; // double arrows at a pixel
    std::function<void(int32_t, int32_t)> NutzPfeilVert;
    std::function<void()> NutzDatenAnzeigen;   // lays the copies out and shows them
    // The sheet of a layout of one copy follows the project's size at once.
    std::function<void()> NutzProjektFolgen;

    // ---- fret-board page ----
    std::function<void(int32_t)> MensDictErstellen; // with the special function 1 or 2
    std::function<void()> MensDictAuslesen;
    std::function<void()> MensDatenAnzeigen;   // lays the fret board out again
    std::function<int32_t()> MensWkzNr;
    std::function<void(int32_t)> MensSetWkzNr;
    std::function<void(int32_t, int32_t, bool)> MensAnzeigenFraesbahnen;
    std::function<void(int32_t, int32_t, bool)> MensNachZeichnen;
    // The old binary project reader starts a fret board (mode 1 or 2) and
    // sets its values directly.
    std::function<void(int32_t)> MensInit;
    std::function<MensurWerte*()> MensWerte;
    // The board's slot paths as the board was last laid out, one per row:
    // the paths the run saws, each with the depth it cuts (a row sawn
    // through the board has a depth of its own, every other row the saw's).
    // The depth check judges them, not the board's path.
    std::function<const std::vector<std::shared_ptr<ClassPfad>>&()> MensSchlitze;

    // ---- guitar-neck page ----
    std::function<void()> GHDictErstellen;     // puts "GitHals_Anf" .. "GitHals_End"
    std::function<void()> GHDictAuslesen;
    std::function<void(bool)> GHDatenAnzeigen;
    std::function<int32_t()> GHWkzNr;
    // The neck's contour, tool-centre and removed-area boxes.
    std::function<void(ClassMinMax&, ClassMinMax&, ClassMinMax&)> GHDim;
    std::function<void(int32_t, int32_t, bool)> GHAnzeigenUmrisse;
    std::function<void(int32_t, int32_t, bool)> GHAnzeigNormSchrupp;
    std::function<void(int32_t, int32_t, bool)> GHAnzeigNormSchlicht;
    // How deep below the top face the neck's passes cut at their deepest, as
    // the neck was last recomputed; 0 before that. The depth check judges
    // the neck's path by it.
    std::function<int32_t()> GHTiefe;

    // ---- milling: position lists of the special pieces ----
    // The fret-board page computes the slot positions into the fret-board
    // path's finishing list, the guitar-neck page the neck path's roughing and
    // finishing lists. Empty: those paths get no positions.
    std::function<void()> MensFrsBahnBerechnen;
    std::function<void()> GHFrsBahnBerechnen;
    // The neck's finishing feed in percent; empty: 100.
    std::function<int32_t()> GHVorschSchlichten;

    // ---- data panels: the pages copy the records into their controls ----
    // Several pages show parts of one record; each adds its receiver.
    ModDiverses::EmpfaengerListe<const PrjAnzeige&> ProjektAnzeigen;
    ModDiverses::EmpfaengerListe<const GrpAnzeige&> GruppeAnzeigen;
    // The tool ranges were rebuilt: the group list and the milling-order
    // list fill their rows from the project and select the current entry.
    ModDiverses::EmpfaengerListe<> WkzBereichListen;

    // ---- text pages ----
    ModDiverses::EmpfaengerListe<bool> TextGrpEnable;  // text data and text tool pages
    ModDiverses::EmpfaengerListe<> TextDatenAnzeigen;  // the current text on its page

    // ---- drawing view ----
    std::function<void()> ZeichAnzeigen;       // redraw of the edit view
    std::function<void(bool)> AnzeigeEnabled;  // edit view may draw
};

inline PrjSeitenHooks PrjSeiten;

}
