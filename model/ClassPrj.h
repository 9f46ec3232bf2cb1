#pragma once
// The project: the one job that the program prepares and mills. It owns the
// groups, the paths, the engraving texts, the placed copies on the material
// sheet and the tool ranges of the milling order, and holds the project size,
// material height, help lines, perforation settings and the zero point.
// Exactly one project is current (ModContCls::CPrj); its operations and those
// of its groups and copies reach the current project, group and path through
// the registry.
#include "app/ModContCls.h"
#include "core/Dictionary.h"
#include "core/ModDiverses.h"
#include "model/ClassMinMax.h"
#include "model/PrjTestFelder.h"
#include "model/Rechenumfang.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <vector>

namespace ModContCls {
struct structNutz;
}

namespace ModText {
class ClassText;
}

namespace ModClass {

// The most a project holds. No real job comes near these; a project file
// beyond them is refused before it is read, since a damaged or hostile file
// could otherwise keep the program busy for minutes or exhaust the memory.
inline constexpr int32_t PrjMaxGruppen = 1000;
inline constexpr int32_t PrjMaxPfade = 50000;
inline constexpr int32_t PrjMaxTexte = 10000;
// All characters of all texts together (each becomes a glyph of strokes).
inline constexpr int64_t PrjMaxTextZeichen = 50000;
// The characters of the project's description: a note of a few lines. The
// file page shows it in a field that lays out all of it.
inline constexpr int64_t PrjMaxBeschreibung = 10000;

class ClassGruppe;
class ClassMaschine;
class ClassMotor;
class ClassNutzen;
class ClassPfad;
class ClassWkzBereich;

// What the pages show for the project (the project data panel); the pages
// copy it into their controls.
struct PrjAnzeige {
    QString Caption;               // main window
    QString TextBeschreibung;      // file page, "~" turned into line breaks
    bool ImportFarbSeite = false;  // edit sub-menu to its import colour page (4)
    QString TextPerforTiefe;       // contour page
    QString ButPerfBreiteCap;
    bool TextButtonsEna = false;   // text data page: delete and convert-to-group
    int32_t SpezFkt = 0;           // 1, 2 fret board, 3 guitar neck page refreshed
};

class ClassPrj {
public:
    using Eintraege = std::vector<ModDiverses::Dictionary::Entry>;

    // A new project of 100 x 50 mm with one ordinary group and one placed
    // copy; its group and a fresh path become the registry's current group
    // and path.
    ClassPrj();
    ~ClassPrj();
    ClassPrj(const ClassPrj&) = delete;
    ClassPrj& operator=(const ClassPrj&) = delete;

    // ---- data ----
    std::shared_ptr<ClassMinMax> CDimMat;     // material: 0, 0 to width, height
    std::shared_ptr<ClassMinMax> CDimKontur;  // contours of ordinary groups and texts
    std::shared_ptr<ClassMinMax> CDimFrsPfad; // tool-centre paths
    std::shared_ptr<ClassMinMax> CDimFrsBahn; // milled area
    int32_t GroesseZ = 0;                     // material height
    int32_t RandTyp = 0;                      // borders to 0 the milling path, 1 the contour
    std::vector<std::shared_ptr<ClassGruppe>> ClsGrp;
    std::vector<std::shared_ptr<ClassPfad>> ClsPfad;
    std::vector<std::shared_ptr<ModText::ClassText>> ClsText;
    std::vector<std::shared_ptr<ClassNutzen>> ClsNutz;
    // The tool ranges; an empty entry (nullptr) holds no range.
    std::vector<std::shared_ptr<ClassWkzBereich>> ClsWkzBereich;
    std::shared_ptr<ClassWkzBereich> CAktWB;
    int32_t HatSpezFkt = 0;                   // 0 none, 1 scale, 2 grid, 3 guitar neck
    std::shared_ptr<ClassGruppe> CGrpMens;    // the fret-board group, when there is one
    std::array<std::array<int32_t, 5>, 2> HilfLin; // row 0 horizontal (y), row 1 vertical (x); -1 free
    int32_t NullpunktTyp = 0;                 // 0..8 grid point, 9 free position
    ModDiverses::PosStruct mNullpunktPos;     // the free zero point
    int32_t NullpMatNutz = 0;                 // 0 whole sheet, else the project (one copy)
    int32_t NullpNutzNr = 0;                  // copy that carries the zero point
    std::array<int32_t, 2> MatPos{};          // material on the machine
    std::array<int32_t, 2> GesMat{};          // whole sheet
    std::array<int32_t, 2> EckePos{};         // corner of the nesting layout
    int32_t PerforBreite = 0;                 // choice index of the perforation width
    int32_t PerforTiefe = 0;
    int32_t ImportFormat = 0;                 // 1 DXF, 2 HPGL/PLT colours not yet assigned
    // An import whose colours have not been taken over to tools yet.
    bool FarbenOffen() const { return ImportFormat == 1 || ImportFormat == 2; }
    QString DatumErstellt;
    QString Beschreibung;                     // line breaks stored as "~"

    // The nesting section as read, written back unchanged while the nesting
    // page is not there to read and write it.
    Eintraege NutzSektion;                    // "Nutz_Anf" .. "Nutz_End"
    // The tools of the texts in their milling order (kept by the text sort).
    std::vector<int32_t> ReihenfWkzText;

    // ---- sizes ----
    int32_t GroesseX() const { return CDimMat->Rechts; }
    void SetGroesseX(int32_t v) { CDimMat->Rechts = v; }
    int32_t GroesseY() const { return CDimMat->Oben; }
    void SetGroesseY(int32_t v) { CDimMat->Oben = v; }
    int32_t PrjGroesse(int32_t achse) const;
    int32_t MaxGroesse(int32_t achse) const;

    int32_t LastGrp() const { return int32_t(ClsGrp.size()) - 1; }
    int32_t LastPfad() const { return int32_t(ClsPfad.size()) - 1; }
    int32_t LastText() const { return int32_t(ClsText.size()) - 1; }
    int32_t LastNutz() const { return int32_t(ClsNutz.size()) - 1; }
    int32_t LastBereich() const { return int32_t(ClsWkzBereich.size()) - 1; }

    // ---- adding and numbering ----
    std::shared_ptr<ClassPfad> AddPfad();
    std::shared_ptr<ClassGruppe> AddGruppe();
    std::shared_ptr<ModText::ClassText> AddText();
    // Appends the text made beforehand.
    std::shared_ptr<ModText::ClassText> AddText(std::shared_ptr<ModText::ClassText> t);
    void NummerierePfade();
    void NummeriereGruppen();
    void NummeriereTexte();

    // ---- recomputation ----
    void BerechneFraesBahnen(bool alle);
    void RefreshTaschen();
    void Refresh();
    void DatenAenderung();
    void DatenAenderungMitWkz(bool zeichnen);

    // ---- geometry and zero point ----
    void MinMaxErmitteln();
    // The ordinary groups' boxes and the project's gathered anew from the
    // paths' and texts' tool paths as they stand, in one pass over the paths.
    void BoxenErmitteln();
    void SpiegelnDrehen(int32_t code);
    void Verschieben(int32_t dx, int32_t dy);
    // The zero point on the reference rectangle. A free point beyond the
    // rectangle is brought into it and stored so (the project is marked
    // changed).
    ModDiverses::PosStruct NullpunktPos();
    // Stores the free zero point and switches to type 9.
    void SetNullpunktPos(const ModDiverses::PosStruct& p);
    // The zero point on the sheet; copy -1 is the copy NullpNutzNr. A copy
    // number that names no copy places the zero point by no copy (as on the
    // whole sheet).
    ModDiverses::PosStruct NullpNutzPos(int32_t nutzNr);
    ModDiverses::PosStruct NullpunktTeachPos();

    // ---- project file ----
    struct Umfang;
    // With `pfadeZaehlen`, the paths' records are not written but their
    // lines and bytes added to it.
    void DictErstellen(Umfang* pfadeZaehlen = nullptr);
    void DictAuslesen();
    // Makes this project, just written to FilePrj and saved, what DictAuslesen
    // of that file gives: what the file does not hold takes the value a
    // project read from a file starts with.
    void WieGelesen();
    // Merges the project in FilePrj, whose file ended as `ende` tells, as a
    // new group named `name`: 0 done, -1 the other project has a special
    // piece, -2 a tool does not fit a tool that this project uses, -3
    // together the two projects would hold more than a project may, or the
    // other project's file is damaged (the user has been told; nothing was
    // merged).
    int32_t DictGrpAuslesen(const QString& name, ModDiverses::enEndZeile ende);
    // What a project holds, as counted against the limits above and those of
    // a data file (ModDiverses::DateiMaxZeilen, DateiMaxBytes). What an
    // operation adds to a project is one too, with negative parts for what
    // it takes away.
    struct Umfang {
        int64_t Gruppen = 0;
        int64_t Pfade = 0;
        int64_t Texte = 0;
        int64_t Zeichen = 0;
        // The lines and bytes of the project file.
        int64_t Zeilen = 0;
        int64_t Bytes = 0;
        int64_t Beschreibung = 0; // characters
        Umfang& operator+=(const Umfang& u);
        Umfang& operator-=(const Umfang& u);
    };
    // What the reader would take of the project file in `d`: the counts as
    // bounded by the lines the file has, the characters of the texts, and
    // the lines and bytes that `d` is written in.
    static Umfang DateiUmfang(const ModDiverses::Dictionary& d);
    // The groups, paths, texts and characters the project holds.
    Umfang Groesse() const;
    // The same with the lines and bytes of the file that saving the project
    // would write now, counted without writing it: all but the paths'
    // records is written into a dictionary of its own and measured, the
    // paths' records (mostly vertex lines) are only counted.
    Umfang DateiGroesse();
    // The lines and bytes that `schreiben` adds to ModDiverses::FilePrj,
    // measured in a dictionary of their own; FilePrj stays as it is.
    static Umfang SchreibUmfang(const std::function<void()>& schreiben);
    // Why a project of this size is beyond the limits above, or an empty text
    // when it is within them.
    static QString GrenzenText(const Umfang& u);
    // The same for a project that an operation brings to `nachher` by adding
    // `zuwachs`: only a limit that the operation adds to is named, so that
    // what leaves a project alone or makes it smaller is never refused.
    static QString GrenzenText(const Umfang& nachher, const Umfang& zuwachs);
    // The one check before an operation grows this project by `zuwachs`:
    // true when the project stays within what its reader takes; otherwise
    // the user is told the reader's reason (ModDiverses::Msg) and the
    // operation must leave the project as it is.
    // With `angewandt`, the operation has been applied already (to be given
    // back on a refusal): the project as it stands is the one after it.
    bool ZuwachsErlaubt(const Umfang& zuwachs, bool angewandt = false);
    // The reason ZuwachsErlaubt tells, an empty text when there is none.
    QString ZuwachsText(const Umfang& zuwachs, bool angewandt = false);
    // What a record adds when it is written under the number given: a group,
    // a path (with its vertices when `mitVec`), a text, and the text group
    // that TextGruppeHolen makes for a tool with its placeholder path.
    static Umfang GruppeUmfang(const ClassGruppe& g);
    static Umfang PfadUmfang(const ClassPfad& p, int32_t nr, int32_t grpNr, bool mitVec);
    static Umfang TextUmfang(const ModText::ClassText& t, int32_t nr);
    static Umfang TextGruppeUmfang(int32_t wkz, int32_t grpNr, int32_t pfadNr);
    // What path `p` adds to the file when the vertices `neu` take the place
    // of its own; measured with them in place, then both are given back.
    static Umfang VecTauschUmfang(ClassPfad& p, std::vector<std::shared_ptr<ClassVector>>& neu);
    // The lines and bytes the records of the paths `pfade` (without their
    // vertices) and the tools' records write: measured before and after a
    // change of the paths' settings or tools, the difference is what the
    // change adds (see PfadDatenVorher).
    Umfang PfadDatenUmfang(const std::vector<std::shared_ptr<ClassPfad>>& pfade);
    // Why the project file in `d`, ending as `ende` tells, is damaged, or an
    // empty text when it is whole: it lacks its end line (it was cut short)
    // or has lines after it, it announces tools, groups, texts or paths that
    // it holds no record of (reading it would make up the records it lacks),
    // holds group, text or path records beyond its count (the next save
    // would drop them), or a path holds other vertex lines than its count
    // names. Names what the file holds.
    static QString BeschaedigtText(const ModDiverses::Dictionary& d, ModDiverses::enEndZeile ende);
    // Why the project file in `d` is not read: beyond the limits, or damaged;
    // an empty text when it can be read.
    static QString DateiFehlerText(const ModDiverses::Dictionary& d, ModDiverses::enEndZeile ende);

    // ---- tools ----
    void WkzVerwendet();
    void WkzBereichErmitteln();
    void WkzNrAendern(int32_t alt, int32_t neu);

    // ---- deleting, text groups ----
    void LoescheGruppe(int32_t g);
    int32_t LoescheSpzFktPfade(int32_t g);
    int32_t TextGruppeErmitteln(int32_t wkz) const;
    void LoescheText(int32_t a);
    // Puts the text into the text group of its tool (made when the tool has
    // none) and makes that group current.
    void TextGruppeNeu(ModText::ClassText& text);
    // What giving `text` the tool `wkz` adds to the project, TextGruppeNeu
    // included: the change of its record, the tool's record when no path or
    // text uses the tool yet, the tool's text group with its placeholder path
    // when it has none, less the old tool's text group that it leaves empty.
    Umfang TextWkzUmfang(ModText::ClassText& text, int32_t wkz);
    void TextAusGrpEntfernen(const ModText::ClassText& text);
    int32_t ErsterTextVonWkz(int32_t wkz) const;
    int32_t LetzterTextVonWkz(int32_t wkz) const;
    // The texts of a text group are drawn and milled through the group's
    // placeholder path. Gives every text group that has none its path again,
    // at the end of the path list: for whoever rebuilds the list (a fret
    // board), so that the project's texts are not silently left out.
    void TextGruppenPfadeErgaenzen();
    // Enables the text pages' controls when the project has a text.
    void TextVorhanden();

    // ---- data panel ----
    PrjAnzeige AnzeigeErmitteln() const;
    void DatenAnzeigen();
    // The project's own values on the pages that show them, and the copies'
    // turn offsets, which follow its size: the first part of DatenAnzeigen,
    // for a size changed by a special function's layout.
    void GroesseAnzeigen() const;
    // The rows of the group page's group list: one name per group.
    QStringList GruppenListe() const;

    // ---- project checks ----
    // Empties the error list, runs the checks in their order until one fails,
    // hands the field states to the pages and shows the result on the error
    // button and the milling menu.
    void TesteProjekt();
    // Each check adds its findings to the error list and returns true when it
    // passed; false stops the run.
    bool Teste_Material();
    bool Teste_PfadWkz();
    bool Teste_PfadTiefe();
    bool Teste_PasstAufMat();
    // What the material check holds against the material, by the border
    // type (milled area or contours): what the run cuts of an ordinary group
    // (its paths that ClassPfad::WirdGeschnitten), of a text (its strokes,
    // not its layout box), and the two together over the whole project;
    // empty when there is nothing.
    ClassMinMax AufMatBox(const ClassGruppe& g) const;
    ClassMinMax AufMatBox(const ModText::ClassText& t) const;
    ClassMinMax AufMatBox() const;
    bool Teste_PasstAufMaschine();
    bool Teste_Magazin();
    // Computes the machine positions the run sends (the position lists of
    // every path, text stroke, fret-board slot and neck pass) with the
    // run's own code: of every path, or only of those whose lists no longer
    // follow their tool path. Either way every path and text is admitted or
    // refused by the one budget in the order the run's computation takes
    // them, so the check judges the positions the run would send. Nothing
    // while a run is sending them.
    void MaschPositionenBerechnen(bool nurVeraltete);
    // Turns each ordinary saw path that can be sawn but runs against the
    // direction the machine's saw may cut, before the run's tool paths are
    // computed; marks the project changed when it turns one. Nothing while
    // a run is going.
    void SaegePfadeRichten();
    // One machine position the run sends for this project, placed as the
    // run places it (copy, material position, the drive's offset), and what
    // it belongs to as the user sees it.
    struct LaufPosition {
        int64_t x = 0;
        int64_t y = 0;
        const ClassPfad* pfad = nullptr;           // the path, stroke, fret board or neck
        const ModText::ClassText* text = nullptr;  // the text of a stroke
        const ClassMotor* mot = nullptr;           // the drive that sends it
        int32_t nutz = 0;                          // the copy
        int32_t marke = -1;                        // within the path: a slot's row
    };
    // Hands to `fn` every position of the position lists the run sends that
    // may lie beyond the travel of `mas` on the axes `achsen` names (read
    // anew at each list and copy), for every copy, in the run's placement
    // and order; stops when `fn` says false. A list whose positions all lie
    // within the travel in a copy is passed over there.
    void LaufPositionenDurchgehen(const std::function<bool(const LaufPosition&)>& fn, const ClassMaschine& mas,
                                  const std::array<bool, 2>& achsen) const;
    // Whether the run puts project position (x, y) of a fret board's slot
    // within the machine's travel in every copy it mills, with the board's
    // drive; true without a machine.
    bool ImVerfahrweg(int32_t x, int32_t y, const ClassMotor* mot) const;
    // What the travel check finds in the positions the run sends: a line
    // per axis they leave (code "H3", `achse` 0 or 1, leading to the
    // material position) and, after them, what they belong to (a path, a
    // text, a fret board's slot, the neck, in which copy, at which machine
    // position) and a drive whose offset takes them out; empty when all lie
    // within it or no machine is set. The run refuses to start on it.
    struct VerfahrwegBefund {
        QString code;
        QString text;
        int32_t achse = -1;
        QString auswahl;
    };
    std::vector<VerfahrwegBefund> VerfahrwegBefunde() const;
    // The heading the travel check lists its lines under.
    static QString VerfahrwegKopf();
    // A machine position in millimetres as the travel check's lines and the
    // sending's refusal name it: "X 302.00 Y 50.00".
    static QString VerfahrwegOrt(int64_t x, int64_t y);
    // Not part of the run.
    bool Teste_Engstellen();
    bool Teste_Driver();
    // The input fields the last run judged.
    TestFelderStruct TestFelder;
    // What the computations of this project refuse, as its user was last told
    // (kept by Rechnung, which tells only what differs from it). It lives
    // with the project, so a project opened or made new, the same file opened
    // again too, starts without it: its first computation tells all.
    Ablehnungen Abgelehnte;
    // Lists Abgelehnte as the project check's notes (ModEingabe::Hinweise),
    // which do not stop milling; the caller shows them on the error button.
    void AbgelehnteListen() const;

    // The notice of the tool pass (also used by the tests).
    static QString TxtWkzNichtKompatibel();

    // Hands material position and perforation to the tool-path computation.

private:
    void WkzPass();
    // The tools' section of the project file: the record of every tool a
    // path or text uses. With `dazu`, also the record it gives of a tool
    // none uses yet (the tools an operation would bring into use; nullptr
    // for the others), for measuring the section the operation would write.
    void WkzDictErstellen(const std::function<const ClassWkz*(int32_t)>& dazu = nullptr);
    // The number of the text group of tool wkz; a new text group with its
    // placeholder path when the tool has none.
    int32_t TextGruppeHolen(int32_t wkz);
};

// The settings of paths (their tool among them) before a page changes them,
// for the one check of the change: a setting of a path's own writes a line
// that following the tool's preset does not, and a tool no path or text used
// so far writes its record. Taken before the change, Erlaubt after it; a
// change the project cannot take is given back, so the pages change their
// paths as they always do and check once where they apply it.
class PfadDatenVorher {
public:
    // Paths of the current project.
    explicit PfadDatenVorher(std::vector<std::shared_ptr<ClassPfad>> pfade);
    ~PfadDatenVorher();
    // True when the project takes the change; otherwise the user is told the
    // reader's reason (ClassPrj::ZuwachsErlaubt) and every path has its
    // settings and tool path back.
    bool Erlaubt();

private:
    std::shared_ptr<ClassPrj> mPrj;
    std::vector<std::shared_ptr<ClassPfad>> mPfade;
    std::vector<std::unique_ptr<ClassPfad>> mAlt;
    ClassPrj::Umfang mVorher;
};

// The project's file measured before a page changes records of the
// project's own that no path holds: its size, material and zero point, the
// nesting, the fret board, the neck. The growth depends on what the change
// computes (a longer number, a zero point of its own, a fret board laid out
// wider), so it is measured after the change: Erlaubt tells the user the
// reader's reason when the file would be beyond its limits, gives the
// project's own values and change marks back and calls `zurueck`, which
// gives back the page's record and lays it out again.
class DateiVorher {
public:
    explicit DateiVorher(std::function<void()> zurueck = nullptr);
    ~DateiVorher();
    bool Erlaubt();

private:
    std::shared_ptr<ClassPrj> mPrj;
    std::function<void()> mZurueck;
    ClassPrj::Umfang mVorher;
    std::array<int32_t, 3> mGroesse{};
    std::array<int32_t, 2> mMatPos{}, mGesMat{}, mEckePos{};
    int32_t mNullpunktTyp = 0, mNullpMatNutz = 0, mNullpNutzNr = 0;
    ModDiverses::PosStruct mNullpunktPos;
    // The nesting layout lives beside the project, and the checks let a
    // one-copy layout follow the project's size: a refused change puts it
    // back too, or the file would keep the refused size in its layout.
    std::shared_ptr<ModContCls::structNutz> mNutz;
    bool mPrjGeandert = false, mWkzGeandert = false;
};

// A section of FilePrj as it stands: the entries from key `anf` to key `end`
// (both included with mitRahmen), nothing when either key is missing.
ClassPrj::Eintraege SektionLesen(const QString& anf, const QString& end, bool mitRahmen);
// Puts the entries into FilePrj in their order.
void SektionSchreiben(const ClassPrj::Eintraege& s);

// Runs the project checks on the current project, when there is one.
void PrjTesten();

// Installs the project model into the project file's loading and saving,
// and creates the first project when there is none and `mitProjekt` is set
// (a caller that reads or makes its own project at once needs none).
void PrjModellAnbinden(bool mitProjekt = true);

}

namespace ModDiverses {
// Makes the current group and path agree: a special current group gives way
// to the first ordinary group; a current path outside the current group gives
// way to the group's first path (path 0 when it has none, a fresh path outside
// the project when the project has no path).
void GruppeCheck();
}
