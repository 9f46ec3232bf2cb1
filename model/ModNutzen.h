#pragma once
// Nesting: copies of the project laid out in columns and rows on the sheet of
// material, the order in which they are milled and their section of the
// project file. Everything here is free of widgets; the nesting page shows
// what it computes through the hooks below, and without the page the layout
// is still computed, ordered, saved and read.
#include "core/ModDiverses.h"
#include "core/Wertebereich.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ModClass {
class ClassNutzen;
class ClassPrj;
class DateiVorher;
}

namespace ModContCls {

// The layout of the open project; exactly one exists.
struct structNutz {
    std::array<int32_t, 2> AnzColRow{};   // columns, rows
    std::array<int32_t, 2> ColRowOfs{};   // pitch after an odd column, row pitch
    int32_t EckeDrehen = 0;               // quarter turns of every copy
    std::array<int32_t, 2> MaxRestRand{}; // far edges of the used area (derived)
    std::array<int32_t, 2> PrjGroesse{};  // one copy as laid (derived)
    int32_t PaarGedreht = 0;              // 0 plain copies, 1 rotated pairs
    std::array<int32_t, 2> PaarOfs{};     // pitch after an even column, upward shift of odd columns
    int32_t Reihenfolge = 0;              // milling-order pattern 0..3
};
inline structNutz Nutz;

}

namespace ModNutzen {

// No grid holds more copies: the counting stops there, and a file asking for
// more builds none.
inline constexpr int32_t MaxNutzen = ModBereich::NutzAnzahl.Max;

// The copy grid of the nesting page: every copy, blocked ones included; the
// copy in column c of row r is element columns x r + c.
struct NutzGitter {
    std::vector<std::shared_ptr<ModClass::ClassNutzen>> ClsNutzen;
    int32_t LetztAnzSpalten = 0;
    int32_t LetztAnzReihen = 0;
    int32_t AnzNutzProduz = 0;
};
inline NutzGitter Gitter;

// What the layout panel shows after a computation.
struct NutzAnzeige {
    bool Gitarrenhals = false;           // counts and rotation disabled, material and borders read-only
    std::array<QString, 2> TextAnzColRow;
    std::array<QString, 2> TextGesMat;
    std::array<QString, 2> TextRand;
    std::array<QString, 2> TextRestRand;
    QString TextAnzProduz;
    std::array<QString, 2> TextAbstand;
    std::array<bool, 2> AbstandEnabled{};
    QString ButEckeDrehenCap;
};

// What the nesting page serves; an empty entry is skipped.
struct NutzSeitenHooks {
    std::function<void(const NutzAnzeige&)> Anzeigen;  // layout panel fields
    std::function<void(int32_t)> IndexButReihenfolge;  // order panel buttons
    std::function<void()> GesMatAnzeigen;              // material view, when shown
    std::function<void()> NullpDatenAnzeigen;          // zero-point panel
};
inline NutzSeitenHooks Seite;

// ---- the grid ----
// Counts, builds or keeps the copies and places them (without refreshing
// anything). Rows are counted first; at least one column and row remain.
void Berechnen(ModClass::ClassPrj& prj, ModContCls::structNutz& n, NutzGitter& g);
// Computes, shows, orders the copies and runs the project checks.
void DatenAnzeigen();
// Where the layout is one copy on a sheet that holds just that copy, the
// sheet takes the project's size now, as the next computation of the layout
// would make it; nothing else of the layout changes.
void ProjektFolgen(ModClass::ClassPrj& prj, ModContCls::structNutz& n);
// One copy that fills the material; shows nothing.
void Loeschen(ModClass::ClassPrj& prj, ModContCls::structNutz& n);
bool EinfacherNutzen(const ModContCls::structNutz& n);
// The panel's texts for the layout as computed.
NutzAnzeige AnzeigeErmitteln(const ModClass::ClassPrj& prj, const ModContCls::structNutz& n, const NutzGitter& g);
// The column (0) and row (1) distance text; "---" and disabled below 2.
QString AbstandText(const ModContCls::structNutz& n, int32_t achse, bool& enabled);
// TesteNutzen: yellow (true) or white for border, count and rest-border field.
std::array<bool, 3> NutzFelderGelb(const ModClass::ClassPrj& prj, const ModContCls::structNutz& n, int32_t achse);

// ---- milling order ----
// Rebuilds the project's copy list from the grid in the record's pattern.
void ReihenfolgeErmitteln(ModClass::ClassPrj& prj, const ModContCls::structNutz& n, const NutzGitter& g);

// ---- the project file section "Nutz_Anf" .. "Nutz_End" ----
void DictErstellen(ModDiverses::Dictionary& d, const ModContCls::structNutz& n, const NutzGitter& g);
void DictAuslesen(const ModDiverses::Dictionary& d, const ModClass::ClassPrj& prj, ModContCls::structNutz& n,
                  NutzGitter& g);
// The blocked copies as "3;7", ascending.
QString SperrListe(const NutzGitter& g);

// ---- layout panel arithmetic ----
// Centring and border fitting by menu tag 10, 11, 12, 20, 21, 22. A result
// that leaves 32 bits changes nothing on its axis.
void Zentrieren(ModClass::ClassPrj& prj, const ModContCls::structNutz& n, int32_t tag);
// Sizes the material to the count just typed into AnzColRow(achse). Returns
// false (and changes nothing) when the material would leave 32 bits.
bool AnpassenAnzColRow(ModClass::ClassPrj& prj, ModContCls::structNutz& n, int32_t achse);

// ---- the material view's release on a copy ----
// Applies the release on copy nutzNr of the grid with handle spot (0 centre,
// 1 X handle, 2 Y handle) after a drag by dx, dy: blocks or frees the copy, or
// moves a border or distance and grows the material to hold it. False when the
// copy no longer exists (the grid was rebuilt meanwhile) or a value would
// leave 32 bits; nothing changes then.
bool Loslassen(ModClass::ClassPrj& prj, ModContCls::structNutz& n, NutzGitter& g, int32_t nutzNr, int32_t spot,
               int32_t dx, int32_t dy);

// The project file measured before a change of the layout (counts, pitches,
// borders, blocked copies, the copy that carries the zero point): a change
// the file cannot take gives the layout and every copy back as they were
// and computes and shows them again.
ModClass::DateiVorher AenderungVorher();

// Installs the project file's nesting entries, the reset and the display in
// ModClass::PrjSeiten; called once at start.
void Einrichten();

}
