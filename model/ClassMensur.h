#pragma once
// The fret board: a board into which a saw cuts straight slots across its
// width, laid out from the scale length of the instrument or as an even grid.
// One record exists for the whole run of the program; it belongs to no
// project, so a new fret board starts with the values last used. It computes
// the slot rows, one straight slot path per row and the saw's machine
// positions, and it writes and reads its section of the project file. The
// page shows it; nothing here touches a widget.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ModClass {

class ClassPfad;
class ClassWkz;

// One slot row. The texts are whole texts: the list shows them as they are.
struct StrucMensur {
    QString Bund;        // row number in scale mode, empty for extra and grid rows
    int32_t Pos = 0;     // X of the slot, from the material's left edge
    QString Text;        // label of an extra row, empty for an ordinary one
    int32_t Tiefe = -1;  // sawing depth, -1 the saw's own depth
    QString TxtMens;     // remaining string length (scale mode), else empty
};

// The stored parameters of a fret board, lengths in micrometres. The old
// binary project reader fills them directly.
struct MensurWerte {
    int32_t Mensur = 0;        // scale length, nut to bridge
    int32_t Versatz = 0;       // board start to nut; above 0 adds a row
    int32_t AnzBuende = 0;     // number of frets
    int32_t ZusatzPos = 0;     // one extra slot from the left border; < 1 none
    int32_t AufLaenge = 0;     // saw-off position from the left border; < 1 none
    int32_t TrennTiefe = 0;    // depth of the saw-off row and a first slot cut through
    int32_t Offset = 0;        // "+ 0.3 mm" on the fret rows
    int32_t Ausraeumen = 0;    // clear out the gap before the first fret
    int32_t AnfGanzDurch = 0;  // saw the first slot right through
    int32_t Raster = 0;        // grid pitch
    int32_t RasterLaenge = 0;  // grid length, first to last slot
    int32_t RandLinks = 0;     // left border, added to every slot
    int32_t RandUntenOben = 0; // slots stop this far from both long edges
};

class ClassVector;

// The two ends of a slot path, between which the saw travels at every pass:
// where it goes down and where it comes out; none for no path or a path
// without vertices. The run saws from them and the travel check judges them.
std::pair<const ClassVector*, const ClassVector*> SchlitzEnden(const ClassPfad* p);

// A slot named as the slot list shows it: "Schlitz Nr. 12 der Bundliste" by
// the number in its first column, a row without one (a cut, a clear-out) by
// its text and place; `pfadNr` is its row.
QString MensZeile(int32_t pfadNr);

// No fret board has more rows: a huge fret count or a tiny grid pitch is cut
// there instead of taking the program's memory and time.
inline constexpr int32_t MensMaxReihen = 10000;

// The scale and offsets that fit a board into a picture of w x h pixels.
struct BrettMassstab {
    float mmProPix = 0.0f;
    int32_t ZoomOfsLinks = 0;
    int32_t ZoomOfsOben = 0;
};
// The board of groesseX x groesseY micrometres plus 5 mm all round, fitted
// into the picture with its aspect kept and centred in the other direction.
BrettMassstab BrettEinpassen(int32_t w, int32_t h, int32_t groesseX, int32_t groesseY);

class ClassMensur : public MensurWerte {
public:
    ClassMensur();
    ClassMensur(const ClassMensur&) = delete;
    ClassMensur& operator=(const ClassMensur&) = delete;

    // ---- the saw ----
    int32_t WkzNr() const { return mWkzNr; }
    // Stores the number and binds CWkz to that entry of the tool table; a
    // number outside the table takes tool 0.
    void SetWkzNr(int32_t n);
    std::shared_ptr<ClassWkz> CWkz;
    // Half the kerf; 0 without a tool.
    int32_t Radius() const;
    // The most frets the saw can saw apart on the scale: neighbouring frets
    // come closer towards the bridge, and the count ends before the first
    // whose distance to the one before is below the kerf (or nothing, when
    // there is no saw). At most the row limit; without a scale there is
    // nothing to judge and the row limit counts.
    int32_t HoechsteBundZahl() const;

    // ---- derived ----
    int32_t GesLaenge = 0;     // position of the last slot plus the saw radius
    int32_t YA = 0;            // Y at which every slot starts
    int32_t YE = 0;            // Y at which every slot ends
    std::vector<StrucMensur> MensPos;
    std::vector<std::shared_ptr<ClassPfad>> ClsPfad; // one slot path per row
    std::shared_ptr<ClassPfad> CPMen; // the fret board's path in the project

    // ---- project file ----
    // Appends the section "Mens_Anf" .. "Mens_End" to the project dictionary;
    // mode 1 adds the scale keys, 2 the grid keys.
    void DictErstellen(int32_t mode) const;
    // Reads all fifteen keys whatever the mode; a missing key reads 0.
    void DictAuslesen();

    // ---- slot rows ----
    void BerechneMensur();
    void SwapMensPos(int32_t i);
    void BerechneRaster();

    // ---- slot paths and sawing positions ----
    void BerechnePfade();
    void VectorEintragen(ClassPfad& pfad, int32_t x) const;
    void PfadSuchen();
    // The saw's moves for every slot into the finishing list of CPMen.
    void UI_DrvFrsBahnBerechnen();

    // ---- start and recomputation ----
    // Makes the current project a fret board of mode 1 (scale) or 2 (grid).
    void Init(int32_t mode);
    // The model's part of a refresh: the saw bound again with its defaults
    // cleared, the nesting material height, the rows and the slot paths.
    void Berechnen();
    // The whole refresh: the page's when it installed one, else Berechnen.
    std::function<void()> Anzeigen;
    void DatenAnzeigen();

private:
    int32_t mWkzNr = 0;
    // The saw the fret count was last fitted to, by number and kerf; none
    // until a board chooses one. A loaded board keeps the count of its file:
    // its first layout takes the saw as the file's tools left it.
    struct Saege {
        int32_t Nr = -1;
        int32_t Radius = -1;
        bool operator==(const Saege&) const = default;
    };
    Saege mBundSaege;
    bool mBundZahlGeladen = false;
    void Anhaengen(StrucMensur z);
    // The project grows to the board's length (it never shrinks) and shows
    // it.
    void LaengeUebernehmen() const;
    // The board's group and path in the project mill with the board's saw,
    // and the project's tool ranges follow it.
    void SaegeInsProjekt();
    // A saw other than the one the count was fitted to cuts the fret count
    // down to what it can saw apart, as a typed count is refused beyond it.
    void BundZahlEinpassen();
};

}

namespace ModMensur {

// The one fret board of the program.
ModClass::ClassMensur& Mens();

// Installs the project model's fret-board entries (file section, tool number,
// recomputation, sawing positions, slot paths for the view); `anzeigen` is
// the page's refresh. Entfernen empties them again.
void Einrichten(std::function<void()> anzeigen);
void Entfernen();

}
