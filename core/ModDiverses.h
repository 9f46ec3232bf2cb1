#pragma once
// Shared module state and services: message box, file dictionaries, control
// strings and change tracking. Several subsystems contribute to this module;
// each keeps its part in its own section below.
#include "core/Dictionary.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QAbstractButton;
class QMessageBox;

namespace ModDiverses {

// ---- control strings (set again by ModEingabe::SpracheText) ----
// Set from the start: a message of the start's first steps (a folder that
// cannot be made) breaks its lines before the texts are set.
inline QString KeyStrCR = QStringLiteral("\r");   // byte 13
inline QString KeyStrLF = QStringLiteral("\n");   // byte 10
inline QString KeyStrESC = QStringLiteral("\x1b"); // byte 27
inline QString KeyStrUp = QStringLiteral("\x1e");  // byte 30
inline QString KeyStrDown = QStringLiteral("\x1f"); // byte 31

// ---- message box ----
// The kind of a message box: chooses the buttons and their captions.
enum enMSG : int64_t {
    MsgOK = 1,          // one button "OK"
    MsgJaNein = 2,      // yes / no
    MsgUebernehmen = 3, // apply / keep
    MsgLoeschen = 4,    // delete / cancel
    MsgOKAbbruch = 5,   // OK / cancel
};

// The number of message boxes standing: a box may come up over another one
// (a failed save over a question), and whatever waits for the box waits
// for the last of them to go. Nonzero while any stands.
inline int MsgBoxOffen = 0;

// Counts every message told, shown or answered without a box: an action
// that failed tells its own word only when nothing on its way told one.
inline uint64_t MsgGezaehlt = 0;

// The one modal message box. Returns true when the action button was pressed.
// Return presses the default button: the action button, or the cancel button
// where `abbruchVorgewaehlt` says so (a question whose "yes" must not be
// given by a stray key).
bool Msg(const QString& message, const QString& title = QString(), enMSG kind = MsgOK,
         const QString& actionCaption = QString(), const QString& cancelCaption = QString(),
         bool abbruchVorgewaehlt = false);

// ---- texts, message box answerer, positions (texts and canvas widgets) ----
// A point in micrometres.
struct PosStruct {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const PosStruct&) const = default;
};

// The name of a path's cutter position: 1 outside, -1 inside, any other value
// on the contour; in the current language.
QString TxtFrsPos(int32_t position);

// Tests answer message boxes through this hook instead of a modal wait: when
// set, Msg builds the box as usual and hands it over; the answerer returns the
// button it "pressed", or nullptr for a box closed without a button.
using MsgAntwortFkt = std::function<QAbstractButton*(QMessageBox&)>;
inline MsgAntwortFkt MsgAntwort;
// The fuzz targets answer without any box: when set, Msg hands over only the
// message and its kind and returns what this returns (true: the action
// button), before MsgAntwort is asked and before any widget is built.
using MsgOhneBoxFkt = std::function<bool(const QString& message, enMSG kind)>;
inline MsgOhneBoxFkt MsgOhneBox;

// ---- controller link and shutdown ----
// Work without a board: set by every connection test when no board is
// connected afterwards.
inline bool Demo = false;
// The program is closing: every wait for the board ends at its next pass.
inline bool KavelClose = false;

// ---- file dictionaries ----
inline Dictionary FileCfg;
inline Dictionary FilePrj;
inline Dictionary FileMas;
inline Dictionary FileWkz;
inline Dictionary FileWkzKor;
// The project's undo copies, the newest first: the newest is the project as
// shown once it is taken, so one more than the steps "Zurück" can take back.
inline constexpr size_t ZurueckSchritte = 3;
inline std::array<Dictionary, ZurueckSchritte + 1> FilePrjBak;

}

// ======================================================================
// Settings, data files and change tracking
// ======================================================================
#include <QColor>
#include <QImage>
#include <QStringList>
#include <vector>

class QIODevice;
class QWidget;

namespace ModDiverses {

// ---- key:value data files ----

// Writes the dictionary as key:value lines (UTF-8, each line ended by a line
// feed) to `path`. The file is replaced atomically: a failed write leaves the
// old file as it was. A line break inside a value is written as a blank so it
// can never split a line. Returns false when the file could not be written.
// Where the file system cannot hold a file without a name, a write cut short
// (the program killed) leaves its temporary file, the name and a dot and six
// letters, beside the file: it stays, as nothing tells it from a file of the
// user's named alike ("Gitarre.Kavel.backup"). `nachKennzeile`, when given,
// holds lines written right after the first (the marker line).
bool Dict_Speichern(const Dictionary& dict, const QString& path, const Dictionary* nachKennzeile = nullptr);

// The most a data file may hold. No file the program writes comes near these
// (a project of a million vertices has a million lines of some 25 bytes); a
// larger file is refused before it is read into memory.
inline constexpr qsizetype DateiMaxZeilen = 2'000'000;
inline constexpr qint64 DateiMaxBytes = qint64(128) << 20;
inline constexpr qsizetype DateiMaxZeilenLaenge = qsizetype(16) << 20;

// Whether the file Dict_Speichern writes of `dict` reads back, through
// DictLesen of this kind, as `dict` without its marker line: the first entry
// is the kind's marker, no key holds a ':' or a line break, no value a line
// break, and the file is within the limits above.
bool DictLiestSichZurueck(const Dictionary& dict, const QString& kind);
// Why the file that Dict_Speichern writes of `dict` would not be read as a
// file of `kind` (DictLesen), in a sentence; empty when it is read. A line
// break is no reason: it is written as a blank, and `umbruch` (when given)
// tells whether there is one.
QString DictUnlesbar(const Dictionary& dict, const QString& kind, bool* umbruch = nullptr);

// Reads the remaining lines of `stream` (the caller has read the marker line)
// into the emptied dictionary: the key is the text before the first ":", the
// value everything after it; a later line of the same key wins; a line ends
// at a line feed, a carriage return and line feed, or a carriage return alone
// (a file of an old editor), all read alike. At least one line is read, so a file
// of only its marker line gives one entry with empty key and value. Returns
// false when the stream reported a read error, or when what is left of it is
// beyond the limits above (the dictionary is then left empty).
bool Dict_Laden(Dictionary& dict, QIODevice& stream);

// What became of a data file that a loader asked for.
enum class enDateiStatus {
    Geladen, // present, marker found, read into the dictionary
    Fehlt,   // nothing at the path
    Fremd,   // present but its first line lacks the marker, or unreadable
    ZuGross, // beyond the limits of a data file (or of what it describes)
};

// Where a file read by DictLesen (a project, a data file) has the line that
// every file the program writes ends with, "END----:---", and what follows
// it. Decided line by line in the file's order: the finished dictionary
// cannot tell, as a key read a second time takes the place of the first.
// Blanks and tabs after the end line's text, and lines of only blanks and
// tabs after it, are what an editor or a shell leaves: they hold nothing.
enum class enEndZeile {
    Da,     // the last line
    Fehlt,  // none: the file was cut short (a disk that ran full, a copy
            // broken off), and what is missing cannot be told from the rest
    Danach, // other lines follow it, also of keys that stood before and a
            // second end line: no part of what was saved (an end line put
            // earlier, a file written over a longer one in place, the rest
            // of a cut file pieced to it)
};

// Reads a data file from a stream (a file, a byte array in memory): reads its
// first line, tests it for "_" + kind + ":" (letter case respected) and on
// success reads the rest into `dict` with Dict_Laden. The dictionary is
// touched only on success; then `ende` (when given) tells where the file
// ended. A stream beyond the limits is refused (ZuGross) before its lines are
// stored.
enDateiStatus DictLesen(Dictionary& dict, QIODevice& stream, const QString& kind, enEndZeile* ende = nullptr);
enDateiStatus DictLesen(Dictionary& dict, const QByteArray& inhalt, const QString& kind, enEndZeile* ende = nullptr);

// The same for the file that Dict_Speichern writes of `dict` (a file read
// back is asked of DictLesen): each key once, in the dictionary's order.
enEndZeile EndZeilePruefen(const Dictionary& dict);
// Why a file with its end so is damaged, in a sentence; empty for Da.
QString TxtEndZeile(enEndZeile ende);

// The loaders' road: tests that the file exists (Fehlt when it does not) and
// is a regular file (Fremd at once for a pipe or a device, which is never
// opened), opens it (Fremd when it cannot be opened) and hands it to the
// reader.
enDateiStatus DateiLesen(const QString& path, const std::function<enDateiStatus(QIODevice&)>& lesen);
// DateiLesen with DictLesen as the reader.
enDateiStatus DictDateiLaden(Dictionary& dict, const QString& path, const QString& kind);

// True when `line` carries the marker of the file kind ("_" + kind + ":").
bool MarkerTest(const QString& line, const QString& kind);

// A file that failed its marker test (Fremd) or was too large to be read
// (ZuGross) is about to be replaced by defaults: it is kept beside it as
// path + ".bad" (or ".bad1", ... when that name is taken, by a link too: no
// file is removed or written through), a copy, or the file itself when it is
// too large to copy cheaply, and the user is told why and where.
// When neither copy nor move is possible, the file itself is kept: the
// program works on the defaults in memory, and Dict_Speichern leaves the
// file as it is whatever it is asked to write (forced saves, the tool table
// after a project load or merge, the settings after a window move) until
// the user changes the file's own data on its page (VomBenutzerGeaendert,
// core/BenutzerAenderung.h). A later load that reads it ends the hold too.
void DateiBeiseitelegen(const QString& path, enDateiStatus grund = enDateiStatus::Fremd);
// Whether the file is kept so (for the tests that set the state anew).
bool DateiGehalten(const QString& path);
void GehalteneDateienVergessen();
// The message that a data file is beyond the limits and was not read.
QString TxtDateiZuGross(const QString& path);
// The question before a file of the name `name` is replaced.
QString TxtDateiUeberschreiben(const QString& name);
// The first line of the message about a file that is no project.
QString TxtKeinProjekt();
// The file type of the project files in a dialog's filter.
QString TxtKavelProjekt();

// Tells the user (through Msg) about a data file that could not be written or
// was set aside; a save of everything tells each text once per action of
// the user (DateiMeldungenJeAktion).
void DateiFehlerMelden(const QString& text);

// ---- settings ----
inline std::array<QString, 5> MaschName;       // names of machines 1 to 5
inline QString BackupPath;                     // backup folder of the file page
inline bool OS_Wechsel = false;                // file written by the other edition
// The main window's minimum size: default and lower bound of the stored size.
inline int32_t HauptMinBreite = 780;
inline int32_t HauptMinHoehe = 680;

void CfgLaden();
void CfgDictLaden();
// The settings from a stream (a file's content): read into FileCfg and, when
// it is a settings file within the limits, into the settings record.
enDateiStatus CfgLesen(QIODevice& stream);
void CfgSpeichern(bool force);

// ---- change flags ----
// A change flag: reading gives the stored value; writing stores it, and a
// write of true restarts the auto-save countdown and switches the auto-save
// timer on. The project flag also sets the enabled state of the save button.
class GeaendertFlag {
public:
    explicit GeaendertFlag(bool istPrj = false) : mIstPrj(istPrj) {}
    GeaendertFlag(const GeaendertFlag&) = delete;
    GeaendertFlag& operator=(bool wert);
    operator bool() const { return m; }
    // Puts the flag back to set without restarting the countdown (a save that
    // failed keeps its data marked as changed).
    void Wiederherstellen();

private:
    bool m = false;
    bool mIstPrj;
};

inline GeaendertFlag PrjGeandert{true};
inline GeaendertFlag CfgGeandert;
inline GeaendertFlag MaschGeandert;
inline GeaendertFlag WkzGeandert;
inline GeaendertFlag WkzKorGeandert;

// Ticks of 100 ms left before the automatic save.
inline int32_t AutoSaveTimer = 0;
inline constexpr int32_t AutoSaveTicks = 1200;

// The auto-save timer: period 100 ms while switched on. Its clock is a QTimer
// unless a test installs its own (`UhrSetzen`) and ticks it by hand.
class ClassAutoSave {
public:
    struct Uhr {
        virtual ~Uhr() = default;
        virtual void Schalten(bool ein) = 0;
        virtual bool Ein() const = 0;
    };
    void Enabled(bool ein);
    bool Enabled() const;
    // One tick of the timer; the clock calls it every 100 ms.
    void Tick();
    void UhrSetzen(std::unique_ptr<Uhr> uhr);

private:
    Uhr& DieUhr();
    std::unique_ptr<Uhr> mUhr;
};
inline ClassAutoSave TimerAutoSave;

// Saves every file whose flag is set, every file when forced (the tool
// corrections only when flagged). A failed file does not stop the others.
// False when the project's change could not be written (see PrjSpeichern).
bool AllesSpeichern(bool force);
// Saves every change (AllesSpeichern) and answers whether all of it is now
// in its file: the project, the machine, its tools and corrections, and the
// settings. The one rule for every action that reads the files anew, copies
// them or ends the program; the failed file has been named to the user, and
// its change stays marked for the next save. `einstellungenBleiben`: the
// action keeps the settings in memory and writes them itself afterwards (a
// machine slot chosen), so settings that could not be written do not stop
// it. `stoppSagen`: an action that stops here says why, in one message
// naming what is not in its file, unless the user's click or key has brought
// a message already (a failed file named now); the close asks instead.
bool AllesGesichert(bool einstellungenBleiben = false, bool stoppSagen = true);

// True while a project is being loaded or an undo copy taken back: the
// auto-save waits, and nothing writes the project half-read.
inline bool PrjLaedt = false;
// True while the user chooses the file "Speichern als" writes: the auto-save
// waits, as the change goes there, not into the open file.
inline bool PrjNameWahl = false;

// Displays that other parts of the program own. Each is called when set;
// the pages and the main window install them when they are created.
struct AnzeigeHooks {
    std::function<void(bool)> SpeichernButEnabled; // menu bar's save button
    std::function<void(bool)> ZurueckButEnabled;   // main window's back button
    std::function<void(int32_t)> MaschWahlIndex;   // machine selection highlight
    std::function<void()> MagazinInitListe;        // magazine page station list
    std::function<void(bool, const QColor&)> FehlerBut; // error button: enabled, background
    std::function<void(bool)> FrsButEnabled;       // main menu's milling button
    std::function<void(bool)> FrsMenuEnable;       // milling menu may enable its buttons
    std::function<int32_t()> BearbPanLesen;        // edit page's panel: selected page
    std::function<void(int32_t)> BearbPanSetzen;   // edit page's panel: select a page
    std::function<void()> MenusZumAnfang;          // after a project load: menus to entry 0
    std::function<bool()> FrsSeiteGezeigt;         // the milling page is the page shown
    // A project file the save wrote (its path) becomes the recent list's
    // top, selected row: the open project is now that file's.
    std::function<void(const QString&)> PrjEinsort;
};
inline AnzeigeHooks Anzeige;

// ---- file names and folders ----
inline QString Backslash = QStringLiteral("/");
inline QString AppDrive = QStringLiteral("/home");
inline QString AppProgPath; // folder of the executable, ending "/"
inline QString AppPath;     // its parent folder, ending "/"
inline QString AppFontPath;
inline QString AppDatPath;
inline QString AppDokPath;
inline QString AppPrjPath;
inline QString ImportPfad;
inline QString ImpPrjPfad;

// Sets the folder texts from the executable's folder (without trailing "/").
void PfadeSetzen(const QString& programmOrdner);
// Creates the folders Dat, Font, Dok and ../PRJ when they are missing.
void OrdnerAnlegen();
// A folder as the settings keep it: one within the program's own tree (the
// folder that holds the program folder, AppPath) relative to that tree, so
// that a copied or moved program keeps to its own folders; any other as it
// is. OrdnerAusEinstellungen gives it back, a relative one within the tree
// of the program that reads it.
QString OrdnerFuerEinstellungen(const QString& ordner);
QString OrdnerAusEinstellungen(const QString& text);

// One row of the file page's recent-projects list: folder ending with "/"
// (possibly drive-less, "/Kavel/..."), name without extension.
struct LtzZeile {
    QString Pfad;
    QString Name;
};
// The recent-projects list: the file page shows these rows; the selected row
// (-1 none) is the one a load reads, and, once a command has ended, the row
// of the open project's file (PrjDateiName) when the list holds one.
inline std::vector<LtzZeile> LtzDatei;
inline int32_t LtzDateiIdx = -1;

// Whether two file names or folders name the same file, compared as the file
// system compares them: letter case counts on Linux, not on Windows or macOS.
bool GleicheDatei(const QString& a, const QString& b);
// The folder as the list stores it: a folder whose text before its first
// "/Kavel/" is the drive folder (AppDrive, compared as the file system does)
// is kept from that "/Kavel/" on; any other folder stays.
QString LtzOrdner(const QString& pfad);
// The row of the recent list that names the file of `zeile` (folder and
// name compared as the file system compares them), -1 when none does. The
// one way a row is found by its file.
int32_t LtzZeileSuchen(const LtzZeile& zeile);

// The project file of the selected row (empty when none is selected): the
// file a load reads.
QString AktDateiName();
// The main window's title: "Kavel  " and the open project's file, or
// minimised "Kavel " and the project's name; "Kein Projekt geladen" when no
// project is open.
QString FensterTitel(bool minimiert = false);
QString AktName();
QString AktPath();
bool DateiVorhanden(const QString& path);
QString PathDriveEntfernen(const QString& path);
QString NameMitDrive(const QString& path);
// The name without its extension: the file-name part without its last "."
// and what follows ("Lampe.alt.Kavel" gives "Lampe.alt"); the folder part is
// kept and never cut. Every project name taken from a file name is made by
// this rule, so that the name with the extension names that file again.
QString NameOhneExt(const QString& name);
// Whether the file-name part of `pfad` names nothing: empty (a folder typed
// with its "/") or all extension (".Kavel", ".dxf"). Such a file is neither
// opened nor imported, and no save takes it as a new file's name.
bool OhneName(const QString& pfad);
// A chosen file split into its folder (up to and with its last "/"; empty
// for a bare file name) and its project name (NameOhneExt of the file name).
void PrjDateiZerlegen(const QString& datei, QString& ordner, QString& name);
// Moves the file at `alt` to `neu`; never replaces an existing file. Returns
// whether the move happened.
bool DateiUmbenennen(const QString& alt, const QString& neu);

// Lines of the drawing being imported, taken one at a time.
inline QStringList FileDat;
// Takes the next pending line; an empty text when none is left.
QString GetFileZeile();

// first * 10000 + second * 100 + third.
int32_t VersionNummer(int32_t major, int32_t minor, int32_t patch);
// Writes Version.dat when it is missing, unrecognised or holds another number.
void VersionFileChecken();
void VersionFileChecken(int32_t versionNr);

// ---- small services ----
// The main window's page panel; ContPos centres containers in it.
inline QWidget* PageMenu = nullptr;
void ContPos(QWidget* container);
inline std::array<QImage, 3> PicButWkzVorg;
void PicWkzVorgInit();
// Waits n milliseconds while the serial line and other events keep being
// served; sleeps instead of spinning.
void PauseMSek(int32_t n);
// The selected page of the edit page's page panel (-1 while there is none).
int32_t IdxBearbPan();
void IdxBearbPan(int32_t index);
inline bool DebugModus = false;
template <typename... T>
inline void DebSys(const T&...) {}

// ---- machine, tool table, tool corrections, fonts ----
// The last index of the tool table ModContCls::ClsWkz (50).
int32_t LastWkz();
// The stroke-font model: builds a font named `name` from the dictionary of its
// file and appends it to the font list.
inline std::function<void(const QString& name, const Dictionary&)> FontAnhaengen;

// The files of machine n (0..4) carry n + 1 in their names.
QString MaschDateiName(int32_t n);   // AppDatPath + "Maschine_" + (n+1) + ".dat"
QString WkzDateiName(int32_t n);     // AppDatPath + "Werkzeug_" + (n+1) + ".dat"
QString WkzKorDateiName(int32_t n);  // AppDatPath + "Wkz_Kor_" + (n+1) + ".dat"
void MaschSpeichern(bool force);
void MaschLaden(int32_t n);
void WkzSpeichern(bool force);
void WkzLaden();
void WkzKorSpeichern();
void WkzKorLaden();
void FontLaden(const QString& name);
// The readers behind the four loaders above, from a stream (a file's content
// or bytes in memory). Each reads the stream into its file dictionary and the
// model: the machine into CMas, the tool table and the tool corrections into
// the tools of ModContCls::ClsWkz, the font through FontAnhaengen. A stream
// that is not a file of its kind, or beyond the limits, gives the defaults
// (the font is then not added); nothing is written and nothing set aside.
enDateiStatus MaschLesen(QIODevice& stream);
enDateiStatus WkzLesen(QIODevice& stream);
enDateiStatus WkzKorLesen(QIODevice& stream);
enDateiStatus FontLesen(const QString& name, QIODevice& stream);
// Fills a tool-correction dictionary: marker, "Anz", "W1_Kor" .. "Wn_Kor",
// end key; kor[i] is the correction of tool i (index 0 is not written).
void WkzKorDictErstellen(Dictionary& d, const std::vector<int32_t>& kor);
// The correction of tool i as the file gives it (0 when the key is missing).
int32_t WkzKorAusDict(const Dictionary& d, int32_t i);

// ---- project file ----
// What the project model contributes to loading and saving the project file;
// installed by the project model. Until then there is no project object and
// the project file is neither read nor written.
struct PrjModellHooks {
    std::function<bool()> Vorhanden;       // a project object exists
    std::function<void()> DictErstellen;   // open project -> FilePrj
    std::function<void()> NeuAusDict;      // new open project read from FilePrj
    // Why a project file's dictionary is beyond what the program can hold or
    // damaged, the file ending as `ende` tells (an empty text when it is
    // not): it is then refused before it is read.
    std::function<QString(const Dictionary&, enEndZeile ende)> Grenzen;
    // Why the open project, as a save would write it now, is beyond what the
    // program can hold (an empty text when it is not).
    std::function<QString()> GrenzenBeimSpeichern;
    // After a load or an undo: current path, group, text, fret board or
    // neck, tool paths.
    std::function<void()> Berechnen;
    // After a load or an undo: used tools, displays, zoom.
    std::function<void()> Anzeigen;
    // The open project, just written to FilePrj and saved, made what reading
    // that file back gives (before Berechnen), without reading it.
    std::function<void()> WieGelesen;
};
inline PrjModellHooks PrjModell;
// The file the open project belongs to, in the form of AktDateiName (the
// folder as the list stores it), empty while it has none (no project is
// open: an empty list, a first start). Whatever makes a project the open one
// sets it: a load, a new project, an import, a save under a new name, a
// change kept beside a file another program changed; a new project's also
// when its first save fails. A save, the auto-save, the close and the backup
// write the project only there; the list's selected row and the window's
// title follow it. Nothing can be typed into a project without a file, and
// nothing of it is taken back ("Zurück" is grey).
inline QString PrjDateiName;
// The row of the open project's file (LtzZeileSuchen), -1 when it has none
// or the list holds none.
int32_t PrjZeile();
// Selects the open project's row (none when it has no row).
void PrjZeileWaehlen();
// Makes the project just put in memory (a new one, an imported drawing) the
// open project of the file `name` (AktDateiName's form; its row entered by
// the caller) and saves it there with everything else that changed. Saved,
// it is taken as read from its file; a save that failed (the user has been
// told) leaves it the open project of that file all the same, shown as it
// stands and marked changed, so that the next save writes there again and
// never into the file of the project before. No undo copy of the project
// before stays. Returns whether it was saved.
bool PrjNeuSpeichern(const QString& name);
// Closes the open project: an empty one without a file takes its place
// (the page that calls it installs the object), with no undo copy and no
// change mark.
void PrjSchliessen();
bool PrjVorhanden();
// Saves the project when it changed (always when forced). False only when
// its change could not be written, nor kept beside a file another wrote (the
// user has been told which file): what would replace the project (another
// opened, a new one, an import) must then leave it open with its change.
bool PrjSpeichern(bool force);
// Loads the project of the selected row: Geladen, or Fehlt when there is no
// row or no file (nothing is said; without a file the open project keeps its
// undo copies and its row is selected again), or the file is refused with one message
// naming it (Fremd: no project or unreadable; ZuGross: beyond the limits or
// its counts not borne out by its records). A refused file's row leaves the
// recent list, unless it is the open project's own. The freshly read project
// counts as unchanged.
enDateiStatus PrjLaden();
// The project `name` (its file's path) was to be opened and its file is not
// there (a project named on the command line): one message naming the file
// as the user gave it (`genannt`, or `name` when that is empty), and its row
// leaves the list.
void PrjOhneDateiMelden(const QString& name, const QString& genannt = QString());
// Right after the open project has been saved: takes it as the loaded
// project, as PrjLaden would give it by reading its file back, without reading
// the file. Does nothing and answers false where that cannot be told (the
// save failed, a line would not read back as written, the file is beyond the
// limits); the caller then loads the file.
bool PrjGespeichertLaden();
// The project reader behind PrjLaden, from a stream: a project file within
// the limits becomes the new open project (not yet computed), read from
// FilePrj, which is emptied once the project has read it. A
// file beyond them is refused with a message (ZuGross); FilePrj and the open
// project are then left as they were, as for a file that is no project.
enDateiStatus PrjLesen(QIODevice& stream);
// The project file of a selected list row whose ".Kavel" file is missing but
// whose older ".KV5" file exists is given the ".Kavel" name. Returns the path
// to read, or an empty text when neither exists.
QString PrjDateiFinden(const QString& pfad);

// ---- project check result ----
// Shows the result of the project checks (the error list) on the error button
// and the milling button of the main menu.
void TestErgebnissAnzeigen();
// Whether the milling page may be entered: an open project the checks found
// nothing in, and a connected board or the simulation without one. The one
// rule of the milling button; a run itself needs the connected board.
bool FraesenSeiteErlaubt();
// The error button alone: lit while anything is listed, orange for findings
// (milling stopped), yellow for notes only (what a computation left out;
// the rest is milled), grey for nothing.
void FehlerButAnzeigen();

// ---- project undo copies ----
// The copies are states of the project, the newest first; one "Zurück" is
// one change the user made. The newest copy is the open project as shown
// (StandGezeigt) from the moment it is taken (a save, a sub-menu entry, an
// opening, an undo) until the project changes.
//
// Whether "Zurück" may take a copy back now: there is one that differs from
// the project shown, no run is active, and the milling page is not shown
// (its job was made from the open project). The back button shows it and
// the undo asks it.
bool ZurueckMoeglich();
void ZurueckBakAnzeigen();
void ZurueckBakLoeschen();
// Pushes `FilePrj` onto the undo levels when it differs from level 0.
// Returns whether a copy was taken.
bool ZurueckBakAufnehmen();
// Takes back the newest copy that differs from the open project: the copies
// that hold just the project as it stands go first. The copy taken back
// stays the newest (it is the project now, and a change made next is taken
// back to it); it becomes the open project, shown as an opened project is
// (current group, path and text, every page, menus at their first entries),
// marked changed. Returns false (and takes nothing) when no copy differs.
bool ZurueckBakHolen();
// Lets the project fill FilePrj and takes an undo copy when it differs; the
// newest copy is then the project shown.
void ZurueckBakErstellen();
// The open project changed: the newest copy is a step back from it.
void ZurueckNachAenderung();

}

// ---- drawing of the current view ----
class QPainter;
namespace ModDiverses {

// The graphics of the current drawing: a painter that the current view opens
// on its picture for the length of one redraw (or a page on its own canvas).
// Empty outside a redraw; drawing code does nothing then.
inline QPainter* Graph = nullptr;

// The kind of mouse event a view keeps and a drawing tool receives:
// 0 nothing pending, 1 press, 2 drag, 12 release, 15 hover or paint,
// 16 reset; 3, 4 and 5 are the zoom-gesture states of a view's ZoomKey
// (right button pressed, zoom window dragged, pan).
using enMaus = int32_t;

}

// ======================================================================
// Tool-path computation: machine-position records
// ======================================================================
namespace ModDiverses {

// A point of three 32-bit integers (x, y, z), micrometres.
struct Pos3dStruct {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    bool operator==(const Pos3dStruct&) const = default;
};

// A machine position: X, Y, Z in micrometres (the most negative 32-bit value
// leaves that axis where it is) and a code: 0 feed, 1 rapid, 2 laser off,
// 3 laser on. The point lists of the tool-path computation use it with code 0.
struct PosGCodeStruct {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    int16_t code = 0;
    bool operator==(const PosGCodeStruct&) const = default;
};

// Corner threshold of the corner handling, micrometres; 100 from start-up on.
inline int32_t SchwelleEcke = 0;

}

// ---- engraving text ----
namespace ModDiverses {

// One laid-out point of an engraved text: position in micrometres and its kind
// (0 the stroke goes on to the next point, 1 last point of a stroke that is not
// the glyph's last, 2 last point of the glyph's last stroke).
struct structPosTyp {
    int32_t x = 0;
    int32_t y = 0;
    int32_t Typ = 0;
    bool operator==(const structPosTyp&) const = default;
};
}

// ======================================================================
// Application shell: start-up state and shared colours
// ======================================================================
#include <QColor>

namespace ModDiverses {

// The start-up has finished (set as the last act of loading the first data).
inline bool KavelOpen = false;
// Whether the machine file of slot n (0..4) exists; found at start-up.
inline std::array<bool, 5> MaschVorh{};
// Cell fills of the input lists: level 0, level 1, not present.
inline std::array<QColor, 3> PinFillCol{};
// The white of canvases and normal text fields: white, nearly transparent.
inline QColor ColWhite;

}

// ---- drawing view: keyboard focus of the pages' input fields ----
namespace ModDiverses {

// True while an input field of a page holds the keyboard focus; the drawing
// canvases stay passive then.
inline bool KeyFokus = false;

}

// ---- drawing view: tool mode ----
namespace ModDiverses {

// The tool mode of the edit canvas, 0 none.
inline int64_t ZeichFkt = 0;
// The edit page's drawing canvas (the help lines span it).
inline QWidget* Zeich = nullptr;

}
