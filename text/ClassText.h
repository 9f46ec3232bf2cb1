#pragma once
// One engraved text of the project: a string set in a stroke font at a height,
// width and spacing, optionally italic, mirrored, turned by quarter turns and
// filled, anchored at a position by one of nine hot spots and milled with one
// tool at one depth. Its layout is a list of points in project coordinates,
// from which it builds one ordinary path per stroke.
#include "core/EmpfaengerListe.h"
#include "core/ModDiverses.h"
#include "model/InselSuche.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace ModClass {
class ClassGruppe;
class ClassMinMax;
class ClassPfad;
class ClassWkz;
}

class QPainter;

namespace ModText {

class ClassFont;
class ClassText;

// What the text pages show of one text: the text data page's fields and
// buttons and the text tool page's depth, tool and mill-position controls.
struct TextAnzeige {
    // Colour of every value: black for the current text, red F81818 for a
    // text previewed under the pointer.
    uint32_t TextCol = 0x000000;
    bool Aktuell = true;
    // text data page
    QString TextTxt;
    QString ButFontCap;
    QString TextHoehe;
    QString ButBreiteCap;
    QString ButAbstandCap;
    QString ButWinkelCap;
    QString TextPosX;
    QString TextPosY;
    bool IcoGefuelltEna = false;      // member 1 of the filled pair
    int32_t IndexButGefuellt = 0;
    int32_t IndexButKursiv = 0;
    int32_t IndexButFett = 0;
    int32_t IndexButGespiegelt = 0;
    // text tool page
    QString ButWkzAuswahlCap;
    QString TextTiefe;
    bool TiefeVonWkz = false;         // the tool's preset depth, shown in italics
    QString TextEiltiefe;
    bool GrpFrsPosEna = false;
    int32_t IndexButFrsPos = 1;       // 0, 1, 2 for tool side -1, 0, 1
    int32_t WkzNr = 0;                // the row to select in the tool-order list
};

// The text pages receive what a text shows; each page adds its receiver when
// it is created and removes it when it goes.
struct TextSeitenHooks {
    ModDiverses::EmpfaengerListe<const TextAnzeige&, const ClassText&> TextAnzeigen;
};
inline TextSeitenHooks TextSeiten;

class ClassText {
public:
    using PfadListe = std::vector<std::shared_ptr<ModClass::ClassPfad>>;

    // Binds tool 0 and the font "Standard"; height 4000, width factor 10, gap
    // factor 3, own depth -1 (the tool's preset). Does not lay the text out.
    ClassText();
    virtual ~ClassText();
    ClassText(const ClassText&) = delete;
    ClassText& operator=(const ClassText&) = delete;

    // ---- fields ----
    std::shared_ptr<ClassFont> CFont;         // bound by SetFontName; none when no font is loaded
    int32_t Winkel = 0;                       // quarter turns counterclockwise, 0..3
    int32_t Hoehe = 4000;                     // text height; the font's StdHoehe is scaled to it
    int32_t Kursiv = 0;                       // italic: slant of 0.4 x height above the baseline
    ModDiverses::PosStruct Pos;               // project position of the hot spot
    int32_t mWkzNr = 0;
    std::shared_ptr<ModClass::ClassWkz> CWkz; // bound by SetWkzNr
    int32_t mTextNr = 0;
    int32_t mWkzTiefe = -1;                   // own depth; -1 takes the tool's preset
    QString mFontName;
    std::shared_ptr<ModClass::ClassMinMax> CDimFrsBahn; // contour box grown by the cut's reach
    ModDiverses::PosStruct HotSpot;           // x -1 left, 0 centre, 1 right; y -1 baseline, 0 middle, 1 top
    int32_t Fett = 0;                         // bold: kept and saved, no effect on the layout
    int32_t FaktAbstand = 3;                  // gap between glyphs in tenths of the height
    int32_t FaktBreite = 10;                  // width factor in tenths
    QString Txt;
    int32_t Gespiegelt = 0;
    std::vector<ModDiverses::structPosTyp> FrsPos; // layout in project coordinates
    int32_t WkzFrsPos = 0;                    // tool side of the strokes: -1, 0 on the stroke, 1
    PfadListe ClsPfad;                        // the stroke paths
    int32_t WkzEilTiefe = 0;
    int32_t Gefuellt = 0;                     // glyphs cleared as pockets (outline fonts)
    int32_t FontNr = -1;                      // index of CFont in ModContCls::ClsFont
    bool SortMerker = false;                  // marks the current text while texts are ordered
    bool Sortiert = false;                    // already in a tool group while texts are ordered
    int32_t GrpNr = 0;
    ModDiverses::PosStruct PLiUn;             // block corner at the baseline's start, placed
    ModDiverses::PosStruct PReOb;             // opposite block corner (end, top), placed
    std::shared_ptr<ModClass::ClassMinMax> CDimKontur;  // box of PLiUn and PReOb
    std::shared_ptr<ModClass::ClassMinMax> CDimFrsPfad; // copy of the contour box

    // ---- operations ----
    // Adds the text's record under number n to ModDiverses::FilePrj.
    virtual void DictErstellen(int32_t n) const;
    // Reads record n from ModDiverses::FilePrj into this (new) text. A record
    // without a position puts the text at the centre of the current project
    // (ModContCls::CPrj; 0, 0 without one). Does not lay the text out.
    virtual void DictAuslesen(int32_t n);
    // The same with the size of the project the text is read into given.
    void DictAuslesen(int32_t n, int32_t prjGroesseX, int32_t prjGroesseY);
    // The same from the dictionary d.
    void DictAuslesen(const ModDiverses::Dictionary& d, int32_t n, int32_t prjGroesseX, int32_t prjGroesseY);
    // The string of text record n as the reader takes it: "TEXT" when the
    // record has none.
    static QString TxtLesen(const ModDiverses::Dictionary& d, int32_t n);
    // Turns the text into a new ordinary group of the current project: the
    // group is named "Txt_" and the first 8 characters, placed at Pos and made
    // the current group; the stroke paths become its ordinary paths. The text
    // itself stays in the project; the caller deletes it. Refused (false,
    // the user told, nothing changed) when the project so changed, the text
    // deleted, would be beyond what its reader takes.
    virtual bool Aufloesen();
    // Mirrors (mode 1 left/right, 2 top/bottom) or turns (3 a quarter left,
    // 4 a quarter right, 5 half around) the text about the centre of the
    // current project (bezug 1) or about the group's position, then lays it
    // out again. Quarter turns keep the project's sheet.
    virtual bool SpiegelnDrehen(int32_t modus, int32_t bezug, const ModClass::ClassGruppe* grp);
    // The same about the centre of a project of prjX x prjY (bezug 1) or
    // about grpPos. Refused (false, nothing changed) when a position would
    // leave the 32-bit range.
    bool SpiegelnDrehen(int32_t modus, int32_t bezug, int32_t prjX, int32_t prjY,
                        const ModDiverses::PosStruct& grpPos);
    // Moves the text and lays it out again. Refused (false, nothing changed)
    // when a position would leave the 32-bit range.
    virtual bool Verschieben(int32_t dx, int32_t dy);
    // Lays the text out and rebuilds its stroke paths and their tool paths.
    virtual void BerechneFrsBahn();
    // Pays for the strokes of the text as laid out from the positions
    // budget of the open computation, or of one of its own
    // (Rechnung::Striche: once in a computation): false when they are
    // refused.
    bool StricheBezahlen();

    // ---- display ----
    // What the text pages show of the text, as the current text (aktuell) or
    // as a preview. A text in a font that is not an outline font loses its
    // filled flag here: only outline fonts can be filled.
    TextAnzeige AnzeigeErmitteln(bool aktuell);
    // Hands that record to the text pages (TextSeiten.TextAnzeigen).
    void DatenAnzeigen(bool aktuell);
    // Whether the text's milling box meets the visible part of the current
    // view.
    bool ImFenster() const;
    // The laid-out strokes shifted by (dx, dy) micrometres into the current
    // view, in the colour and pen set on g.
    void NachZeichnen(QPainter* g, int32_t dx, int32_t dy) const;
    // A black dashed frame (3 on, 6 off) round the milling box; the dash is
    // switched off afterwards, colour and pen size stay.
    void ZeichneRahmen(QPainter* g) const;

    // ---- properties ----
    int32_t WkzNr() const { return mWkzNr; }
    // Binds entry nr of the tool table; a number outside 0..50 is brought
    // into that range.
    void SetWkzNr(int32_t nr);
    // The own depth, or the tool's preset depth while it is -1.
    int32_t WkzTiefe() const;
    void SetWkzTiefe(int32_t v) { mWkzTiefe = v; }
    int32_t TextNr() const { return mTextNr; }
    // Stores the number and hands it to every stroke path.
    void SetTextNr(int32_t n);
    // The font name the text asks for (it may differ from the bound font).
    QString FontName() const { return mFontName; }
    // Stores the name and binds that font, else "Standard", else the first
    // loaded font (whose name is then stored). Does not lay the text out.
    void SetFontName(const QString& name);
    // The effective depth in millimetres with two decimals.
    QString DatTiefe() const;
    // First vertex of the first and last vertex of the last stroke path; the
    // text's position when it has no stroke path.
    ModDiverses::PosStruct PosAnf() const;
    ModDiverses::PosStruct PosEnd() const;
    // The radius that the cut reaches around a stroke.
    int32_t WkzRadius() const;
    // The raster cells the fill builds, its glyphs' pockets and the rasters of
    // the strokes taken out of them as islands, held just beyond the limit
    // of one pocket once beyond it.
    int64_t FuellungZellen() const;
    // The strokes that may be islands of the pocket of the stroke `tasche`:
    // those whose milled box lies inside its own, in their order. Any other
    // stroke fails ClassPfad::KoennteInselSein for that pocket anyway.
    PfadListe InselKandidaten(const ModClass::ClassPfad& tasche) const;

private:
    // The strokes ordered by their milled boxes, made with the strokes of a
    // filled text, for the island search of its glyphs' pockets.
    ModClass::InselSuche mInselSuche;
    // The places in ClsPfad of those strokes.
    std::vector<size_t> InselNummern(const ModClass::ClassPfad& tasche) const;

    struct Layout {
        std::vector<ModDiverses::structPosTyp> Pkt;
        ModDiverses::PosStruct LiUn;
        ModDiverses::PosStruct ReOb;
    };
    // The layout of the current properties; false when a position would
    // leave the 32-bit range.
    bool LayoutRechnen(Layout& l) const;
    // Whether the fill's raster cells, all glyphs together, keep to the
    // limit of one pocket; a fill beyond is dropped (its strokes lose their
    // pocket kind) and the user is told.
    bool FuellungZulaessig();
    // Fills FrsPos, the block corners and the three boxes. A layout that would
    // leave the 32-bit range is refused: no points, empty boxes, false.
    bool TextBerechnen();
    // Whether layout point i ends a stroke: a point of kind 1 or 2, or the
    // layout's last.
    bool StrichEnde(size_t i) const
    {
        return i + 1 == FrsPos.size() || FrsPos[i].Typ == 1 || FrsPos[i].Typ == 2;
    }
    // The strokes of the layout.
    size_t StrichAnzahl() const;
    // A layout point (x, y) moved by the hot-spot offset (dx, dy), mirrored,
    // turned and placed at Pos. Computed in 64 bit; ok turns false when the
    // result does not fit 32 bits.
    ModDiverses::PosStruct PosDrehen(int64_t x, int64_t y, int64_t dx, int64_t dy, bool& ok) const;
};

}
