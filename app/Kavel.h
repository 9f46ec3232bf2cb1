#pragma once
// The main window: main-menu area at the top, the page panel with the main
// pages, and the status bar with the back and error buttons, the pointer
// position fields, the path browser, the machine button, the progress bar and
// the version label. Its opening handler runs the program's start-up; its
// closing handler stops the machine and saves.
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/PopupMenu.h"

class Canvas;
class QLabel;
class QPainter;
class QPushButton;
class QStackedWidget;

namespace ModClass {
class ClassStdButton;
struct PfadAnzeige;
}

namespace Kavel {

// The design size of the window's content area, also its minimum size.
inline constexpr int DesignBreite = 780;
inline constexpr int DesignHoehe = 680;

// The program folder the start-up works in: the test hook's folder, else
// the executable's.
QString ProgOrdner();

class Kavel : public QWidget {
public:
    explicit Kavel(QWidget* parent = nullptr);
    ~Kavel() override;

    // ---- controls (created in this order) ----
    QStackedWidget* PageMenu = nullptr;          // 11 main pages
    Canvas* CanvStatusLeiste = nullptr;
    QLabel* LabVersion = nullptr;
    std::array<QPushButton*, 2> BLabPos{};       // pointer position X, Y
    Canvas* CanvBalken = nullptr;                // progress bar
    Canvas* CanvPfadNr = nullptr;                // holds the path browser
    QLabel* LabPfadNr = nullptr;
    std::array<Canvas*, 2> CButPfadBlaettern{};  // "<", ">"
    std::array<QLabel*, 5> LabTmp{};             // placeholders, closed at start
    Canvas* CButZurueck = nullptr;
    Canvas* CButFehler = nullptr;
    Canvas* CButMaschOk = nullptr;

    // ---- canvas buttons ----
    std::array<std::unique_ptr<ModClass::ClassStdButton>, 2> ButPfadBlaettern;
    std::unique_ptr<ModClass::ClassStdButton> ButZurueck;
    std::unique_ptr<ModClass::ClassStdButton> ButFehler;
    std::unique_ptr<ModClass::ClassStdButton> ButMaschOk;

    // The machine button shows the link up (green), as last coloured.
    bool MaschVerbunden = false;
    // Main page shown before the current page change.
    int32_t LetztMenu = 0;
    // Group of the path the path browser moved to last.
    int32_t LetztGrpNr = 0;
    // Progress bar: maximum (-1 hidden) and value.
    int32_t mBalkenMaxWert = 0;
    int32_t mBalkenValue = 0;

    // ---- start-up ----
    // The start-up sequence; runs once, when the window has been created.
    void Event_Opening();
    void MaschErmitteln();
    void FensterPlatzieren();
    void InitContClassCol();
    void DatenInit();
    void SpracheEinstellen();
    // What the file named on the command line was taken as.
    enum class enArgument {
        Keins,     // no file named
        Projekt,   // a project: entered at the top of the recent list
        Zeichnung, // a drawing: imported as a drop of it is
        Fremd,     // neither: refused with one message
    };
    // What the file the arguments name is, written to the run log.
    enArgument KommandozeileAuswerten(const QStringList& argumente);
    // Takes that file: a project goes to the top of the recent list and is
    // loaded, a drawing is imported as a drop of it on the list is, any
    // other file, or a project that is not there, is refused with one
    // message that names it as given.
    void ArgumentNehmen(enArgument art);
    void ProjektOeffnen();
    // The file named on the command line, as given (empty: none), and the
    // whole folder and the name of the project it names.
    QString ArgumentDatei;
    QString ArgumentOrdner;
    QString ArgumentName;

    // ---- progress bar ----
    void BalkenInit(int32_t maximum);
    void BalkenValue(int32_t wert);

    // ---- window events ----
    void Event_Resized();
    void Event_Moved();
    void Event_Minimized();
    void Event_Maximized();
    void Event_Restored();
    // The closing sequence: stop the machine, save, write the run log; true
    // once it has run. The user's own close (`benutzer`, the window's close)
    // asks before it ends with a change that could not be saved, and answers
    // false, the program staying open, on "Nein". Ends once: a call after the
    // end does nothing, one while a close stands at a question (an end the
    // system forces, App::ProgrammBeenden) saves what it can and writes the
    // run log without asking.
    bool Event_Closing(bool benutzer = false);

    // ---- handlers of the status bar ----
    void PageMenu_PanelChanged(int index);
    void CButPfadBlaettern_MouseUp(int i);
    void CButZurueck_MouseUp();
    void CButFehler_MouseUp();
    void CButMaschOk_MouseUp();
    // The pop-up of the error button, one item per finding (an empty finding
    // is a separator); item i is finding i of the error list.
    ModDiverses::PopupMenu FehlerMenuErstellen() const;
    // The navigation code of finding i (empty when there is none).
    static QString FehlerCode(size_t i);
    // Acts on the chosen finding's navigation code.
    void FehlerWahlAusfuehren(const QString& code);

    // The path browser and the path number as a path's display gives them:
    // the window receives every display of a path.
    void PfadBrowserAnzeigen(const ModClass::PfadAnzeige& a);

    void CanvStatusLeiste_Paint(QPainter& g);
    void CanvBalken_Paint(QPainter& g);

    // The status bar's top edge and the milling page's height follow the
    // window; exposed for the page that lays itself out from it.
    int FraesenHoehe() const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ControlsErstellen();
    void LayoutAnpassen();
    Canvas* CanvButton(QWidget* parent, int links, int oben, int breite, int hoehe);
    // The window's own controls in creation order (the start-up sets them up).
    std::vector<QWidget*> mControls;
    // Where the closing sequence stands: not begun, under way (the machine
    // stopped, the save or its question still to come), or ended.
    enum class enSchliessen { Offen, Laeuft, Fertig };
    enSchliessen mSchliessen = enSchliessen::Offen;
    // The machine's stop has come back (parked, the board stopped).
    bool mGestoppt = false;
    // Parks a run and stops the board, once.
    void MaschineAnhalten();
};

// The display has gone away: the end draws nothing more.
inline bool AnzeigeWeg = false;

// The one main window while it exists; empty before and after.
Kavel* Instanz();

// ---- what the controller link shows on the main window ----
// Each does nothing while there is no main window.
// The machine button's colour (RRGGBB): FF8040 link down, 80FF80 link up.
// The machine button's colour while the link is up.
inline constexpr uint32_t MaschButGruen = 0x80FF80;
// The machine button's caption for a link that is up or not.
QString MaschButText(bool verbunden);
void MaschButFarbe(uint32_t rgb);
void MaschButEnable(bool an);
// Hides the progress bar (BalkenInit with -1).
void BalkenAus();

// ---- what the start-up reads of the platform (tests set their own) ----
// The folder that holds the executable, without a trailing "/".
inline std::function<QString()> ProgrammOrdner;
// The program's arguments, the program itself first.
inline std::function<QStringList()> Kommandozeile;
// The sizes of the screens present, the main screen first.
inline std::function<std::vector<QRect>()> Bildschirme;
// Called after each numbered step of the start-up (tests watch the order).
inline std::function<void(int schritt)> StartBeobachter;
// What follows the window's close once its closing sequence has run (the
// machine parked and stopped, what changed saved, the run log written). The
// program ends its process right there (App::Starten): the close may come
// inside a wait (for the board, a park, a read), and what that wait would
// go on with after it must not run. Empty, the window only closes.
inline std::function<void()> NachDemSchliessen;

// The deferred calls of the start-up, in milliseconds.
inline constexpr int TreiberInitVerzoegerung = 2000;
inline constexpr int VersionVerzoegerung = 4000;

// ---- pure helpers (tested on their own) ----
// The version label: "V 5.1.19 Lin".
QString VersionText();
// Menu and edit sub-menu for a path of the given kind, as the path browser
// chooses them; -1 keeps the current one.
struct SeitenWahl {
    int32_t Menu = -1;
    int32_t Bearb = -1;
};
SeitenWahl SeiteFuerPfad(int32_t istSpezFkt);
// One token of a navigation code: letter (upper case) and number.
struct CodeToken {
    QChar Buchstabe;
    int32_t Nummer = 0;
    bool Gueltig = false;
};
// Splits a finding's navigation code into its menu and object tokens.
void FehlerCodeZerlegen(const QString& code, std::vector<CodeToken>& menu, std::vector<CodeToken>& objekt);

}
