#pragma once
// The guitar neck: a neck carved with a ball cutter between two cross-section
// profiles that stand at its two ends. It holds the neck's dimensions and the
// two profile paths, samples both profiles alike, blends them into cross
// sections along the neck and computes the neck path's roughing and finishing
// positions. Widget-free: the guitar-neck page shows and edits it, the project
// file, the drawing views and the milling run reach it through the project
// model's page hooks (PrjSeiten), which GitarrenHalsEinrichten installs.
//
// Plan coordinates: X along the neck, Y across it. A profile is drawn as a
// cross section: its x is the position across the neck (plan Y), its y the
// height above the bottom of the base board.
#include "core/ModDiverses.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace ModClass {

class ClassFrsCode;
class ClassLinie;
class ClassMinMax;
class ClassPfad;
class ClassWkz;
class DateiVorher;

// The entry fields of the neck page, by the value each one edits.
enum class GHFeld {
    GesLaenge,      // the blank's total length (project GroesseX)
    RandLinks,
    HalsLaenge,
    RandRechts,
    HalsHoehe,
    UnterlageHoehe,
    HalsBreite,     // the blank's width (project GroesseY)
    Abstand0,
    Abstand1,
    SchlichtenYZ,   // the neck tool's finishing allowance
    Abstechen,      // the neck tool's depth step
    Aufloesung,
};

// What the neck page shows after a recomputation, as plain values.
struct GHAnzeige {
    QString ButWkzAuswahlCap;          // the tool's name and a blank
    int32_t OptParallel = 0;           // the option to select
    bool ButZentrieren1Ena = false;
    QString ButVorschubCap;            // "100 %"
    QString TextGesLaenge, TextHalsBreite, TextHalsLaenge, TextRandLinks, TextRandRechts;
    QString TextHalsHoehe, TextUnterlageHoehe, TextAufloesung, TextSchlichtenYZ, TextAbstechen;
    std::array<QString, 2> LabKonturHoehe, LabKonturBreite, TextAbstand, LabAbstand;
    bool TextAbstand1NurLesen = true;  // the second distance follows the first
};

class ClassGitarrenHals {
public:
    using Pos3d = ModDiverses::Pos3dStruct;

    ClassGitarrenHals();
    ClassGitarrenHals(const ClassGitarrenHals&) = delete;
    ClassGitarrenHals& operator=(const ClassGitarrenHals&) = delete;

    // ---- tool ----
    int32_t WkzNr() const { return mWkzNr; }
    // Binds the neck to tool n of the tool table: CWkz, Rad and MindRandY
    // follow. A number outside the table binds tool 0, which the tool check
    // then refuses.
    void SetWkzNr(int32_t n);
    std::shared_ptr<ClassWkz> CWkz;
    int32_t Rad = 0;
    int32_t MindRandY = 0;                 // smallest margin across: 3 x Rad

    // ---- the profiles ----
    std::array<std::shared_ptr<ClassPfad>, 2> CPO;
    std::array<int32_t, 2> KonturBreite{};
    std::array<int32_t, 2> KonturHoehe{};
    int32_t MaxKonturBreite = 0;
    int32_t MaxKonturHoehe = 0;
    int32_t MaxBreitePfad = 0;             // picture selectors of the diagram
    int32_t MaxHoehePfad = 0;

    // ---- dimensions and placement ----
    int32_t HalsLaenge = 0;
    int32_t RandLinks = 0;
    int32_t RandRechts = 0;
    int32_t HalsHoehe = 0;
    int32_t UnterlageHoehe = 0;
    std::array<int32_t, 2> Abstand{};
    int32_t Parallel = 0;                  // 0 one centre line, 1 both distances free

    // ---- machining ----
    int32_t Aufloesung = 1000;
    int32_t VorschSchlichten = 100;        // percent

    // ---- samples and cross sections (rebuilt by Berechnen) ----
    int32_t AnzPos = 0;
    // Pos[kind][profile][sample]: kind 0 at the tool radius, kind 1 at the
    // radius plus the finishing allowance.
    std::array<std::array<std::vector<Pos3d>, 2>, 2> Pos;
    int32_t AnzQuer = 0;
    int32_t AnzQuerPos = 0;
    std::vector<std::vector<Pos3d>> QPos;  // [section][point]
    std::vector<int32_t> QPosX;
    int32_t AnzAbstech = 0;

    // ---- boxes and milling state ----
    std::shared_ptr<ClassMinMax> CDimKontur;
    std::shared_ptr<ClassMinMax> CDimFrsPfad;
    std::shared_ptr<ClassMinMax> CDimFrsBahn;
    std::shared_ptr<ClassPfad> CPGH;       // the project path standing for the neck
    std::shared_ptr<ClassFrsCode> CFrsDat; // the list being filled
    int32_t StartPfad = 0;                 // end where the cutter stands
    // Retract level of the passes: above the material by the current
    // machine's tool retract (0 without a machine or for a laser).
    int32_t RueckzugZ = 0;

    // ---- view state ----
    int32_t AnzeigeSchliSchr = 0;          // 0 finishing, 1 roughing
    int32_t AnzeigeLinksRechts = 0;        // 0 left, 1 right

    // ---- conversion ----
    // Turns the current project's two open contours into a neck. False when
    // refused; a refusal leaves the project and the neck as they were.
    bool PrjUmwandeln();
    // Exchanges the two profiles with their widths, heights and distances.
    void SeitenTauschen();
    // CPGH := the first project path with special function 3 (kept when none).
    void PfadSuchen();

    // ---- size test and extent ----
    void GroesseTesten();
    void MinMaxErmitteln();

    // ---- recomputation ----
    // The model's part of the page's recomputation: tool check (message and
    // false for a tool that is not a radius cutter), size test, the profile
    // paths' milling settings, sampling, cross sections, the neck path and the
    // project's boxes.
    bool Berechnen();
    void KonturBerechnen();
    // The points of a line set no more than 50 um apart along each line; z
    // holds the running length from the set's start.
    static std::vector<Pos3d> Verdichten(const std::vector<ClassLinie>& linien);
    void QuerschnitteBerechnen();
    // Whether the samples and sections of the last recomputation can be milled.
    bool Berechnet() const { return mBerechnet; }
    // The depth of the ball's tip below the top face at the deepest point
    // the roughing or the finishing reaches, from the last recomputation; 0
    // when there is nothing to mill. A profile drawn hollow (its middle below
    // its ends) sends the cutter below the base board.
    int32_t TiefsterSchnitt() const;

    // ---- the page's values ----
    GHAnzeige AnzeigeErmitteln() const;
    // The value field f shows; a relative entry is read against it.
    int32_t FeldWert(GHFeld f) const;
    // That value as the field shows it (the resolution with one decimal,
    // every length with two); empty for a tool value without a tool.
    QString FeldText(GHFeld f) const;
    // Takes an entry read from field f over: an entry equal to the stored
    // value changes nothing (false). Otherwise the field's bound applies (the
    // margins at least Rad, the neck length at least 3 Rad, the total length
    // only through the right margin), the value is stored, the project (and
    // for a tool value the tool table) marked changed and the neck recomputed
    // through the page's recomputation. The second distance is not entered
    // while it follows the first.
    bool EintragSpeichern(GHFeld f, int32_t eintrag);

    // ---- machine positions ----
    Pos3d FrsPosSchrupp(float f, int32_t i, int32_t j) const;
    void FrsSchruppQuerschnitt(int32_t i, int32_t dj, float f);
    void UI_DrvFrsSchruppen();
    Pos3d FrsPosSchlicht(int32_t kind, int32_t profil, int32_t j) const;
    void UI_DrvFrsSchlichten();
    // Empties the neck path's three lists and fills roughing and finishing.
    // False (lists empty) when there is nothing to mill: no neck path, no
    // samples or sections, no tool radius.
    bool UI_DrvFrsBahnBerechnen();

    // ---- plan drawings, through the current drawing view ----
    // Each adds the offset to every point; with wkzFarbe it draws in the
    // neck tool's colour (the corner circles in light grey), otherwise in the
    // caller's colour.
    void AnzeigenUmrisse(int32_t ofsX, int32_t ofsY, bool wkzFarbe) const;
    void AnzeigNormSchrupp(int32_t ofsX, int32_t ofsY, bool wkzFarbe) const;
    void AnzeigNormSchlicht(int32_t ofsX, int32_t ofsY, bool wkzFarbe) const;

    // ---- cross section, x across the blank, y the height ----
    // Redraws the cross-section view (ModContCls::CZGHQ) and leaves it the
    // current view; nothing without that view.
    void AnzeigenQuerschnitt() const;
    // The blank, the cutter's side limits and the finishing or roughing
    // picture as the two view switches choose, into the current view.
    void QuerschnittZeichnen() const;
    // The cutter with its tip at (x, y): shank and lower half of the ball.
    void WkzZeichnen(int32_t x, int32_t y) const;

    // The project file measured before a change made on the neck page (a
    // size, a distance, the profiles exchanged: longer numbers, profiles
    // moved to longer coordinates): a change the file cannot take gives the
    // neck's values, its profiles' places and its tool's values back and
    // computes the neck again.
    DateiVorher AenderungVorher();

    // ---- project file ----
    void DictErstellen() const;
    void DictAuslesen();

private:
    void Anhaengen(int32_t x, int32_t y, int32_t z, int32_t code);
    int32_t mWkzNr = 0;
    bool mBerechnet = false;
};

// The one neck of the program (the page and the hooks share it).
inline std::shared_ptr<ClassGitarrenHals> CGH;

// Makes `hals` the program's neck and installs its entries in the project
// model's page hooks: file block, boxes, tool, recomputation, positions and
// finishing feed. The page replaces the recomputation entry with its own,
// which also shows the values.
void GitarrenHalsEinrichten(const std::shared_ptr<ClassGitarrenHals>& hals);
// Clears the neck's hook entries.
void GitarrenHalsLoesen();

}
