#pragma once
// One path of the project: a polyline of vertices in micrometres (open,
// closed, or a single point standing for a circle), the tool that machines it,
// the path's own machining values where they differ from the tool's presets,
// and what is computed from it.
#include "core/EmpfaengerListe.h"
#include "core/ModDiverses.h"
#include "model/ClassFrsCode.h"
#include "model/ClassKontKreis.h"
#include "model/ClassLinie.h"
#include "model/ClassMinMax.h"
#include "model/ClassVector.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ModClass {

class ClassBogen;
class ClassKontKreis;
class ClassTasche;
class ClassMatrix;
class ClassFrsCode;
class ClassWkz;
class ClassPfad;
class ClassPrj;

// Where a path stands among the paths the window's path counter counts: the
// paths the drawing shows, a text group's placeholder path not among them.
struct PfadZaehler {
    int32_t Nr = 0;           // its place, from 0
    int32_t Last = -1;        // the last place
    bool Gezaehlt = true;     // false: not one of them (not in the project)
};

// Whether the path counter counts this path of a project.
bool PfadGezaehlt(const ClassPfad& p);
// The place of `pfad` among the counted paths of `prj`; not counted when it
// is none of them or there is no project.
PfadZaehler PfadZaehlerIn(const ClassPrj* prj, const ClassPfad& pfad);

// What the path data page, the contour page and the main window's path
// browser show for one path; filled by ClassPfad::AnzeigeErmitteln, copied into
// the controls by the pages. "VonWkz" marks a value taken from the tool's
// preset (tool picture, italic text), "Gelb" a field that needs attention.
struct PfadAnzeige {
    // main window
    bool ButPfadZurueckEna = false;   // previous path
    bool ButPfadVorEna = false;       // next path
    QString LabPfadNr;
    bool LabPfadNrSichtbar = true;    // false: the path is none of the counted
    // path data page
    // Colour of the values: black for the current path, red for a path
    // previewed under the pointer.
    uint32_t TextCol = 0x000000;
    bool TascheCapNeu = false;        // the pocket caption below is to be set
    QString ButTascheAuswahlCap;
    QString ButWkzAuswahlCap;
    QString TextDatTiefe;
    QString TextDatAbstechen;
    QString TextDatEiltiefe;
    QString TextDatSchlichtXY;
    QString TextDatSchlichtZ;
    bool TiefeVonWkz = false;
    bool AbstechenVonWkz = false;
    bool SchlichtXYVonWkz = false;
    bool SchlichtZVonWkz = false;
    bool TiefeGelb = false;
    bool EilTiefeGelb = false;
    bool SchlichtXYGelb = false;
    bool SchlichtZGelb = false;
    QString ButVorschubCap;
    int32_t IcoTasche = 29;           // icon of the pocket type
    int32_t BildNachBearb = 0;        // toggle picture: 0 from the tool, 1 own
    QString ButNachBearbCap;
    int32_t BildGanzSchlicht = 0;
    QString ButGanzSchlichtXYCap;
    bool GanzSchlichtEna = false;     // button, its caption label and toggle
    // contour page
    bool GrpEckenEna = false;
    bool GrpLinTeilenEna = false;     // also perforation and flush ends
    QString TextEckeAbrunden;
    bool EckeAbrundenVonWkz = false;
    int32_t IcoEckeAbrunden = 23;     // 23 off, 24 on
    QString ButEckeInnenCap;
    int32_t IcoEckeInnen = 25;        // 25 off, 26 on
    int32_t BildBuendig = 0;          // 0 from the tool, 2 own
    int32_t IndexButBuendig = -1;     // marked flush side, -1 none
};

class ClassPfad;

// What the path's display needs of the pages it fills: each page installs its
// entry when it is created; an empty entry is skipped.
struct PfadSeitenHooks {
    // The main page on show (the menu bar's selected page).
    std::function<int32_t()> HauptSeite;
    // The path data page, the contour page and the main window's path browser
    // copy the record into their controls; the path data page keeps the path.
    ModDiverses::EmpfaengerListe<const PfadAnzeige&, const ClassPfad&> PfadAnzeigen;
    // The contour page's flush-ends toggle picture and marked flush side.
    std::function<void(int32_t bild, int32_t index)> BuendigAnzeigen;
};
inline PfadSeitenHooks PfadSeiten;

// The number of the path whose data were shown last (-1 none yet): a preview
// of that same path again leaves the pages as they are.
inline int32_t PfadNrAngezeigt = -1;

class ClassPfad {
public:
    using VecListe = std::vector<std::shared_ptr<ClassVector>>;
    // Lines of a path and their arcs are plain values: a recomputation
    // rebuilds the lists, and nothing outside the path keeps a line of them.
    using LinListe = LinienListe;
    using KreisListe = std::vector<std::shared_ptr<ClassKontKreis>>;

    ClassPfad();
    virtual ~ClassPfad();
    ClassPfad(const ClassPfad&) = delete;
    ClassPfad& operator=(const ClassPfad&) = delete;

    // ---- fields ----
    int32_t PfadTyp = 0;                 // 0 open, 1 closed, 2 circle (one vertex)
    int32_t mWkzNr = 0;
    std::shared_ptr<ClassMinMax> CDimFrsBahn; // area the tool path covers
    VecListe CVec;                       // vertices in the order of travel
    int32_t mWkzTiefe = -1;              // overrides: -1 takes the tool's preset
    int32_t mWkzAbstechen = -1;
    int32_t mWkzSchlichtXY = -1;
    int32_t mWkzSchlichtZ = -1;
    int32_t WkzEilTiefe = 0;             // depth reached at rapid feed
    int32_t Tasche = 0;                  // pocket type 0..5
    int32_t WkzVorschubProz = 100;       // feed in percent of the tool's feed
    int32_t WkzFrsPos = 0;               // 0 on the contour, 1 / -1 beside it
    int32_t TascheVersatz = 0;
    int32_t mDatBuendig = 0;
    int32_t PfadNr = 0;                  // index in the project's path list
    int32_t mWkzEckeAbrunden = -1;
    int32_t mWkzEckeInnen = -1;
    LinListe CLin;                       // contour lines, built by Init
    LinListe CFB1;                       // tool-centre line at the tool radius (beside the contour)
    LinListe CFB2;                       // ... plus the finishing allowance
    KreisListe ClsKontKreis;             // full circles of the tool path
    std::vector<ClassBogen> ClsKontBogen; // the tool's rounds in corners
    LinListe ClsKontLinie;
    int32_t LaengePfad = 0;
    int32_t LaengeFraesbahn = 0;
    int32_t FrsPos_InnenAussen = 0;
    int32_t LaengeKonturLinks = 0;
    int32_t FrsRichtung = 0;             // sense of rotation, set by Init
    int32_t mWkzBuendig = 0;
    int32_t ImpFarbNr = -1;              // colour of an imported drawing, -1 none
    int32_t IstKeineInsel = 0;
    int32_t DrvFrsElement = 0;
    std::shared_ptr<ClassTasche> CTasche;
    std::shared_ptr<ClassMatrix> CMatrix;
    std::shared_ptr<ClassFrsCode> ClsFrsBahnTasche;
    std::shared_ptr<ClassFrsCode> ClsFrsBahnSchrupp;
    std::shared_ptr<ClassFrsCode> ClsFrsBahnSchlicht;
    // The three position lists were computed from the tool path as it is;
    // false from every change of the tool path until they are again.
    bool MaschPosAktuell = false;
    // With mBedarf: whether the path is milled, has too many passes
    // (FrsVorarbeit::Art), and whether that computation's budget admitted it.
    uint8_t mBedarfArt = 0;
    bool mZugelassen = false;
    std::shared_ptr<ClassWkz> CWkz;      // the tool, bound by SetWkzNr
    int32_t IstSpezFkt = 0;              // 0 ordinary, 1/2 fret board, 3 neck, 4 text
    int32_t mWkzGanzSchlichtXY = 0;
    int32_t mWkzNachBearb = 0;
    int32_t mNachBearbRicht = 0;
    int32_t TextNr = 0;
    int32_t GrpNr = 0;
    bool Engstelle = false;
    bool Merker = false;
    int32_t WkzRueckzug = 0;
    int32_t LastLin = 0;
    std::shared_ptr<ClassMinMax> CDimKontur;  // box of the vertices
    std::shared_ptr<ClassMinMax> CDimFrsPfad; // box of the tool-centre path

    // What the last computation of the tool path gives the parts of the cut
    // that are derived when drawn, besides the lines they are derived from:
    // the settings may change before the path is computed again. A tool on
    // the contour has its whole cut (KonturSchnitt), from the contour lines;
    // a tool beside it the far edge, from the tool-centre lines (the
    // roughing lines when an allowance was).
    struct KantenDaten {
        enum class Art : uint8_t { Keine, AufKontur, Ferne };
        Art Von = Art::Keine;
        bool Geschlossen = false;
        int32_t Radius = 0;
        int32_t Seite = 0;  // the side of the far edge
        int32_t Linien = 0; // the contour lines the edges of a tool on the contour follow
        bool operator==(const KantenDaten&) const = default;
    };
    // What the last computation of the tool path found and derived besides
    // its lines, in one block: the computation starts it anew, and a path
    // taken as read starts without it, each by one reset of the whole, so
    // that a field added here is cleared by both.
    struct Rechenstand {
        // The tool beside the contour fits nowhere into the shape on its
        // side, so the path has no tool path and no machine positions; the
        // project check names it.
        bool WkzZuGross = false;
        KantenDaten Kanten;
        // What FerneKanteGemerkt keeps; empty until it is asked for.
        mutable std::unique_ptr<LinListe> FerneGemerkt;
        bool operator==(const Rechenstand&) const = default;
    };
    Rechenstand Letzte;
    // The tool-centre line of the finishing cut: for a tool on the contour
    // the contour lines themselves, which CFB1 does not copy (a path at the
    // limits would hold its contour twice), else CFB1.
    const LinListe& MittelLinie() const
    {
        return Letzte.Kanten.Von == KantenDaten::Art::AufKontur ? CLin : CFB1;
    }

    // ---- operations ----
    // Reverses the vertex order and the tool side and sense of rotation.
    virtual void DrehePfad();
    // Moves every vertex and the boxes, drops the pocket data and builds the
    // contour lines anew. A move that would take a coordinate out of the
    // 32-bit range changes nothing and returns false.
    virtual bool Verschieben(int32_t dx, int32_t dy);
    // True when the path's box overlaps the visible area of the current view.
    virtual bool ImFenster() const;
    // The contour in the colour and pen width set, then its extra circles and
    // lines.
    virtual void AnzeigenPfad() const;
    // The start arrow, silver when grau, else black.
    virtual void AnzeigenHotSpot(bool grau) const;
    virtual void AnzeigenFraesbahn() const;
    // The far edge of the cut of a tool beside the contour, one tool radius
    // beyond the outermost tool-centre line, with its arcs, as the last
    // computation of the tool path left it; empty for any other tool path.
    // It is only drawn, so it is derived when drawn instead of being kept
    // with the path: a large job would hold another copy of its tool path.
    void FerneKante(LinListe& ziel) const;
    // The far edge as drawn: derived at the first redraw that shows it and
    // kept until the contour or the tool path is computed anew, so that a
    // zoom or pan of a large job does not derive every far edge again.
    const LinListe& FerneKanteGemerkt() const;
    // The cut of a tool on the contour as drawn: its two edges, one tool
    // radius to the left and to the right of the contour lines and trimmed
    // where they cross inside a corner, the tool's rounds outside the
    // corners, and the tool at both ends of an open path.
    struct KonturSchnitt {
        LinListe Links;
        LinListe Rechts;
        std::vector<ClassBogen> Rundungen;
        std::vector<ClassKontKreis> Enden;
    };
    // The cut of a tool on the contour as the last computation of the tool
    // path left it, at the tool's radius then; all empty for any other tool
    // path. Derived when drawn, never kept: a text's strokes are paths by the
    // hundred thousand, and each would hold two more copies of its contour
    // and the arcs and circles of its cut.
    // Collected from pieces of `stueck` lines, the same cut.
    void KonturSchnittErmitteln(KonturSchnitt& s, size_t stueck = SIZE_MAX) const;
    // The same cut in pieces of at most `stueck` contour lines each, handed
    // to `nimm` with the number of the piece's first line, so that a path of
    // millions of lines is drawn without its whole cut held. The rounds and
    // ends come in the order the whole cut lists them; the first edges of a
    // closed path come last, once the last corner has trimmed their start.
    static inline size_t SchnittStueck = size_t(1) << 16; // contour lines a drawn piece holds
    void KonturSchnittStueckweise(size_t stueck,
                                  const std::function<void(const KonturSchnitt&, size_t)>& nimm) const;
    // Makes vertex k the start point of a closed path; the last vertex, or
    // vertex 0 of an open path, reverses the path instead. Returns false when
    // the path is left unchanged because k does not fit it (out of range, or
    // an inner vertex of an open path).
    virtual bool StartPosVerschieben(int32_t k);
    // Stores the nearest vertex inside the current view's window in its VecNr.
    virtual void FangeNaechsterVec(int32_t x, int32_t y) const;
    virtual void AnzeigenPerfor() const;
    // Copies the tool and machining settings, and unless nurDaten the vertex
    // coordinates, into `ziel`.
    virtual void CopyNach(ClassPfad& ziel, bool nurDaten) const;
    // Another tool; every override back to the tool's preset.
    virtual void WkzUebernehmen(int32_t nr);
    virtual void MinMaxKonturErmitteln();
    // Removes vertices closer than `abstand` to the last kept vertex.
    virtual void AufloesungReduzieren(int32_t abstand);
    // Mirrors or turns the vertices: mode 1 left/right, 2 top/bottom, 3 a
    // quarter turn counter-clockwise, 4 clockwise, 5 a half turn. Reference 1
    // turns about the project (size prjX x prjY), any other about grpPos.
    // Refused (false, nothing changed) when a coordinate would leave the
    // 32-bit range.
    virtual bool SpiegelnDrehen(int32_t modus, int32_t bezug, int32_t prjX, int32_t prjY,
                                const ModDiverses::PosStruct& grpPos);
    // Reads the path's block from ModDiverses::FilePrj.
    virtual void DictAuslesen(const QString& prefix);
    // Reads the block of the keys that start with `praefix` (UTF-8) from d.
    void DictAuslesen(const ModDiverses::Dictionary& d, QByteArrayView praefix);
    // What a path read from a file starts without: contour lines and a sense
    // of rotation (made from the vertices where the tool path needs them),
    // the tool-too-large finding of its last tool path, and what its
    // vertices start without. The reader starts from it and
    // ClassPrj::WieGelesen makes a path just saved so, so that a field
    // derived from the vertices is cleared by both or by neither.
    void WieGelesen();
    // Adds the path's block to ModDiverses::FilePrj.
    virtual void DictErstellen(const QString& prefix, bool mitVec) const;
    // The lines and bytes of the path's block in the project file, as
    // DictErstellen writes it for path number `nr` in group `grpNr`, counted
    // without writing it (a large project is mostly vertex lines).
    struct DateiZeilen {
        int64_t Zeilen = 0;
        int64_t Bytes = 0;
    };
    DateiZeilen DateiUmfang(int32_t nr, int32_t grpNr, bool mitVec) const;
    // The line of vertex i of path number `nr` in the project file.
    static DateiZeilen VecUmfang(int32_t nr, int32_t i, const ClassVector& v);
    // Divides every line longer than the settings' maximum line length.
    virtual void LinienTeilen();
    // The vertices the division gives, the path left as it is; none when
    // no line is longer than the maximum.
    VecListe LinienGeteilt() const;
    // How many vertices the division adds, counted without making them.
    int64_t LinienTeilenNeueVec() const;
    // Takes the vertices of LinienGeteilt (none: the path stays as it is).
    void LinienTeilen(VecListe geteilt);
    // Rebuilds the kind of path, the contour lines and the sense of rotation.
    virtual void Init();
    // The kind of path Init gives the vertices now: 2 for a single vertex or
    // two at one place (Init then drops the second), 1 when the last vertex
    // lies on the first, else 0. Meaningless without vertices.
    int32_t TypDerVertices() const;

    // Index of the vertex nearest (x, y); 0 for a path without vertices.
    int32_t ErmittelnNaechsterVec(int32_t x, int32_t y) const;

    // ---- for the import only ----
    // The import changes the vertices of each path several times (thinning,
    // direction, the move to the margin, the start point) and builds its
    // contour lines once, at its end. The methods below leave the lines out
    // of step with the vertices: no lines at all, or lines of vertices that
    // have changed since. Until Init has built them, such a path must not be
    // drawn, computed or saved. Every other caller uses the methods above,
    // which keep the lines in step.
    //
    // True while the contour lines are not built (LastLin -1), as the first
    // two below leave them.
    bool OhneLinien() const { return LastLin < 0; }
    // The first step of Init: drops the contour lines and sets the kind of
    // path from the vertices, a point's second vertex dropped. True when the
    // path has lines to build (not a point, not empty).
    bool LinienLeerenUndArt();
    // The kind of path and the sense of rotation that Init gives, a point's
    // second vertex dropped as Init drops it, but no contour lines.
    void ArtOhneLinien();
    // DrehePfad without building the contour lines again.
    void Umkehren();
    // Moves the vertices and boxes as Verschieben does, with the same
    // refusal, but builds no lines: for a path without them (a rule,
    // core/Regeln.h).
    bool VerticesVerschieben(int32_t dx, int32_t dy);

    // ---- pocket (ClassPfad_Tasche.cpp) ----
    // Starts the pocket anew (raster matrix and pocket computation) for a
    // pocket kind of 1 or more, drops both for 0 or less; a path whose tool
    // mills no area (contour only, drill, saw) keeps what it has.
    virtual void BerechneTascheFraesbahn();

    // ---- properties ----
    int32_t WkzNr() const { return mWkzNr; }
    // Stores the number and binds CWkz to that entry of the tool table; a
    // number outside the table takes tool 0.
    void SetWkzNr(int32_t nr);
    int32_t WkzTiefe() const;
    void SetWkzTiefe(int32_t v) { mWkzTiefe = v; }
    int32_t WkzAbstechen() const;
    void SetWkzAbstechen(int32_t v) { mWkzAbstechen = v; }
    int32_t WkzSchlichtXY() const;
    void SetWkzSchlichtXY(int32_t v) { mWkzSchlichtXY = v; }
    int32_t WkzSchlichtZ() const;
    void SetWkzSchlichtZ(int32_t v) { mWkzSchlichtZ = v; }
    int32_t WkzEckeAbrunden() const;
    void SetWkzEckeAbrunden(int32_t v) { mWkzEckeAbrunden = v; }
    int32_t WkzEckeInnen() const;
    void SetWkzEckeInnen(int32_t v) { mWkzEckeInnen = v; }
    int32_t WkzBuendig() const;
    void SetWkzBuendig(int32_t v) { mWkzBuendig = v; }
    int32_t WkzGanzSchlichtXY() const;
    void SetWkzGanzSchlichtXY(int32_t v) { mWkzGanzSchlichtXY = v; }
    int32_t WkzNachBearb() const;
    int32_t WkzNachBearbTyp() const;
    int32_t WkzNachBearbRicht() const;
    int32_t WkzRadius() const;
    int32_t GetWkzTyp() const;
    // Whether the run cuts the path at all: it has a tool of the table that
    // cuts. Tool 0 and a contour tool only draw it; such a path gets no
    // positions, and the checks of the material and the travel leave it out.
    bool WirdGeschnitten() const;
    int32_t TascheInt() const { return Tasche; }
    int32_t LastVec() const { return int32_t(CVec.size()) - 1; }

    // ---- display texts ----
    QString DatTiefe() const;
    QString DatAbstechen() const;
    QString DatSchlichtXY() const;
    QString DatSchlichtZ() const;
    QString DatEilTiefe() const;
    QString DatEckeAbrunden() const;
    QString DatEckeInnen() const;
    QString DatNachBearb() const;

    // Runs the project checks and shows the path on the path data page, the
    // contour page and the main window's path browser.
    virtual void DatenAnzeigen(bool alles = true);
    // Shows the flush-ends setting on the contour page.
    virtual void DatenAnzeigenBuendig();
    // Everything the pages show for this path. hauptSeite is the main page on
    // show (1 the drawing view with the edit page), lastPfad the project's
    // last path index and materialHoehe its material height.
    PfadAnzeige AnzeigeErmitteln(int32_t hauptSeite, int32_t lastPfad, int32_t materialHoehe) const;
    // The same with the path's place among the counted paths of a project.
    PfadAnzeige AnzeigeErmitteln(int32_t hauptSeite, const PfadZaehler& zaehler, int32_t materialHoehe) const;

    // ---- tool path and machine positions (ClassPfad_Bahn.cpp, ClassPfad_FrsPos.cpp) ----
    // Rebuilds the tool path from the vertices and the effective values: the
    // finishing and roughing lines, the outline of the cut, its arcs and
    // circles and the three boxes. Every call starts from empty lists.
    virtual void BerechneFrsBahn();
    // BerechneFrsBahn of many paths at once, as a whole project needs it when
    // it is opened or milled. A large job is shared out over the processor's
    // cores; the call returns when every path is done, with the same result as
    // computing them one after another.
    static void BerechneFrsBahnen(const std::vector<ClassPfad*>& pfade);
    // Whether this path may be an island of the pocket of `tasche`.
    virtual bool KoennteInselSein(const ClassPfad& tasche) const;
    // Rebuilds ModMaschine::AbstechTab, the depth of each pass.
    virtual void AbstechTabBerechnen();
    // The number of depth passes the path's values ask for, however many.
    int64_t AbstechDurchgaenge() const;
    // Whether the path's depth passes are within the limit. A path beyond it
    // is not to be milled at all: it is noted under the name `wer` gives, for
    // the message of the computation, with the least pass step that would do.
    // The name is made only then: most paths are within the limit.
    bool DurchgaengeZulaessig(const std::function<QString()>& wer) const;
    // Whether the path can be sawn, laid on the machine as a copy turned by
    // `dreh` quarter turns lays it: the empty text, else the finding. Turns
    // a path that runs against the saw's direction so, unless `drehen` is
    // false.
    virtual QString SaegeTest(bool drehen = true, int32_t dreh = 0);
    // An ordinary path sawn with a saw tool (not the fret board's slots).
    bool IstSaegePfad() const;
    // How a copy turned by `dreh` quarter turns places the positions of
    // this path: mirrored along it about its middle when it is a saw path
    // the turn lays against the saw's direction, so that copy's cut starts
    // at the end the saw may start from; unmirrored otherwise.
    SaegeSpiegel SaegeSpiegelung(int32_t dreh) const;
    // Fills the pocket, roughing and finishing recorders anew, as
    // UI_DrvFrsBahnenBerechnen does for this path alone. On the
    // user-interface thread.
    virtual void UI_DrvFrsBahnBerechnen();
    // UI_DrvFrsBahnBerechnen of many paths at once, shared out over the
    // cores like BerechneFrsBahnen, as one computation (Rechnung): the paths
    // and texts draw their positions from its budget in the order given, a
    // text's paths together, and what would exceed it gets none. On the
    // user-interface thread.
    // `nurVeraltete`: only the lists that no longer follow their paths
    // (MaschPosAktuell false; a text's strokes all or none) are made anew;
    // the others draw from the budget what they took when they were made, so
    // that every path is admitted or refused as a computation of them all
    // would, and one that loses or gains its place is emptied or made.
    static void UI_DrvFrsBahnenBerechnen(const std::vector<ClassPfad*>& pfade, bool nurVeraltete = false);
    // A point at distance d from vertex k on the bisector of the corner between
    // line j and line k.
    virtual ModDiverses::PosStruct SollPos(int32_t j, int32_t unbenutzt, int32_t k, int32_t d) const;
    virtual void AddKreis(int32_t x, int32_t y, int32_t rad);
    // Extra circles and lines drawn with the contour, dropped by
    // BerechneFrsBahn.
    virtual void AddKreisZus(int32_t x, int32_t y, int32_t rad);
    virtual void AddLinieZus(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    const KreisListe& ClsKontKreisZus() const;
    const LinListe& ClsKontLinieZus() const;
    void AddLinie(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    // Steps of the tool-path computation.
    void BerechneFrsPosLiRe();
    void BerechneEckeInnen(int32_t i, int32_t k, int32_t j);
    void BerechneEckeInnenSchrup(int32_t i, int32_t k, int32_t j);
    void BerechneEckeAussen(int32_t i, int32_t j);
    // What BahnBereinigen did to a tool-centre line.
    enum class Bereinigt { Unveraendert, Geaendert, NichtsUebrig };
    // Drops the lines of a tool-centre line (one per contour line, the tool
    // `abstand` beside it) that run against their contour line, and joins
    // the lines left (see the .cpp).
    Bereinigt BahnBereinigen(LinListe& bahn, int32_t abstand, std::vector<ModDiverses::PosStruct>* weggefallen) const;
    void BerechneFrsPosAuf();
    void BerechneBuendig();
    void SchnittpunktKontur(ClassLinie& l1, ClassLinie& l2) const;

    // Steps of the machine positions; each appends to ModMaschine::ClsFrsDat.
    using PosListe = std::vector<ModDiverses::PosGCodeStruct>;
    void FraesenAnfang(int32_t x, int32_t y);
    // The finishing (kind 1) or roughing (kind 2) line as a list of points:
    // arcs cut into chords, inner-corner reliefs, perforation bridges.
    void KonvFrsb2Pos(int32_t art, PosListe& ziel, bool perforieren);
    // The same with the chord angle of an arc chosen from its size at
    // `mmProPix` micrometres per pixel; with `fehlerGrenze` no chord strays
    // more than 10 micrometres from its arc.
    void KonvFrsb2Pos(int32_t art, PosListe& ziel, bool perforieren, float mmProPix, bool fehlerGrenze);
    bool PerfRestWegBerechnen(ClassLinie& linie, int32_t& rest, ModDiverses::PosGCodeStruct& pos) const;
    void UI_DrvFrsBahn(const PosListe& p, int32_t startTiefe, int32_t endTiefe);
    void UI_DrvEintauchen(const PosListe& p, int32_t oben, int32_t endTiefe, int32_t eintauchen);
    void UI_DrvLaserBahn(const PosListe& p, int32_t startTiefe, int32_t endTiefe);
    // Every pass of the depth table over the pocket's sub-paths, the whole
    // pocket at one depth before the next.
    void TascheDurchgaenge(const std::vector<const PosListe*>& bahnen);

private:
    // The path's block as key and value lines handed to `ziel`, in file
    // order: the writer stores them, the count only measures them.
    // Its keys start with `praefix`, its first and last line name `nr`.
    template <class Ziel>
    void SatzSchreiben(Ziel&& ziel, const QByteArray& praefix, int32_t nr, int32_t grpNr, bool mitVec) const;
    // Entry nr of the tool table, or none.
    static ClassWkz* TabellenWkz(int32_t nr);
    // The saw test laid on the machine by `dreh` quarter turns: the finding
    // (empty when it can be sawn), whether it runs against the saw's
    // direction, and its axis in the project (0 X, 1 Y) with the sum of
    // its two ends on that axis.
    struct SaegeBefund {
        QString grund;
        bool gegen = false;
        int32_t achse = 0;
        int64_t summe = 0;
    };
    SaegeBefund SaegePruefen(int32_t dreh) const;
    // The move of Verschieben and VerticesVerschieben, the lines left as
    // they are.
    bool EckenUndBoxenVerschieben(int32_t dx, int32_t dy);

    // The machine positions in two rounds (ClassPfad_FrsPos.cpp): the first
    // finds whether the path is milled, its point lists and the most
    // positions they give; the second, for a path the budget admitted,
    // writes them. Each on any thread, for this path only.
    struct FrsVorarbeit;
    // Empties the three position lists and gives their memory back.
    void PositionenLoslassen();
    void FrsVorbereiten(FrsVorarbeit& v);
    void FrsPositionen(const FrsVorarbeit& v);
    // What the last computation of the lists found the path to need (the
    // most positions of its recorders together, FrsVorbereiten): while
    // MaschPosAktuell holds, what a computation of only the changed paths
    // draws from the budget for this one.
    int64_t mBedarf = 0;

    // Paths handed to a thread at a time by the computations of many paths:
    // few enough that unequal paths still share out evenly, enough that the
    // threads seldom meet at the counter.
    static constexpr size_t PfadPortion = 8;
    // Whether so many paths are worth the threads; never when a path is
    // listed twice, as two threads would then write it at once.
    static bool FaedenLohnen(const std::vector<ClassPfad*>& pfade);

    // The extra circles and lines: few paths have any, so they are kept in
    // a block of their own, made by the first one added.
    struct Zusatz {
        KreisListe Kreise;
        LinListe Linien;
    };
    std::unique_ptr<Zusatz> mZusatz;
    Zusatz& ZusatzAnlegen();
};

}
