#pragma once
// The milling page: a side panel of five pages (milling menu, tool, zero
// point, positions, selection) and the drawing area with the part view, the
// nesting view and the divider between them, or the teach-in view alone. It
// builds the job list from the operator's selection and runs it: one step per
// firing of its pacing timer, each on the user-interface thread.
#include "core/Canvas.h"
#include "core/CfgSeiten.h"
#include "core/ModDiverses_Lauf.h"
#include "machine/ModMaschine_Link.h"
#include "pages/milling/FraesenLauf.h"
#include "pages/milling/FraesenSeiten.h"
#include "pages/milling/FraesenTakt.h"
#include "pages/milling/FrsFortschritt.h"
#include "view/Container_Zeich.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

class QStackedWidget;
class FraesenTakt;
class FrsAnsichten;

namespace ModClass {
class ClassPfad;
class ClassWkzBereich;
}
namespace ModText {
class ClassText;
}

// A small round marker over a view: black border of 1 pixel, filled.
class FrsOval : public QWidget {
public:
    explicit FrsOval(QWidget* parent = nullptr);
    void setFuellFarbe(const QColor& farbe);
    QColor FuellFarbe() const { return mFarbe; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor mFarbe{255, 0, 0};
};

class Container_Fraesen : public QWidget {
public:
    explicit Container_Fraesen(QWidget* parent = nullptr);
    // Stops the run, clears the entries the page installed and empties its
    // registry slot.
    ~Container_Fraesen() override;

    // ---- controls ----
    QStackedWidget* PageFrsMenu = nullptr;
    CanvasZeich* CanvTeil = nullptr;
    CanvasZeich* CanvNutz = nullptr;
    CanvasZeich* CanvTeach = nullptr;
    Canvas* CanvTrenner = nullptr;
    FrsOval* OvalTeil = nullptr;
    FrsOval* OvalNutz = nullptr;
    FrsOval* OvalTeach = nullptr;
    FraesenTakt* ThreadFraesen = nullptr;

    // What the page asks of its panels and views.
    FraesenSeitenHooks Seiten;
    FraesenAnsichtHooks Ansichten;
    // The views' drawing, mouse handling and live position.
    std::unique_ptr<FrsAnsichten> Ansicht;

    // ---- job ----
    // Element 0 the selection in force, element 1 the one under the mouse.
    std::array<ModDiverses::AuswahlStruct, 2> Auswahl{};
    // One path per "P" entry of the job list, in order.
    std::vector<std::shared_ptr<ModClass::ClassPfad>> ClsFrsPfad;
    // The milled tool sections of the project, in milling order.
    std::vector<std::shared_ptr<ModClass::ClassWkzBereich>> ClsWkzBerFrs;
    int32_t LetztWkzNr = -1;
    int32_t NeueOverrideDrehzProz = 0;
    // How far the board has come: the copy and the path it is on.
    FrsFortschritt Fortschritt;
    // What the board has begun on each copy, each by the copy and
    // GefraestSchluessel: the part view draws it as milled on the copy the
    // board is on while the run goes on.
    std::set<std::tuple<int32_t, int32_t, int32_t>> GefraestePfade;
    // A project path by (-1, its number), a stroke of a text by (the text's
    // number, the stroke's number): a text's strokes are numbered within
    // their text, so their numbers alone would name project paths.
    static std::pair<int32_t, int32_t> GefraestSchluessel(const ModClass::ClassPfad& p);
    // Begun by the board on the copy it is on.
    bool IstGefraest(const ModClass::ClassPfad& p) const;
    int32_t AbFrsAbschnitt = 0;
    // The tool panel's start button was pressed in mode 9.
    bool PerMausStarten = false;
    // The teach-in view places the material at the project's position (0) or
    // the taught one.
    int32_t PosSollOderMasch = 0;

    // The view choice and split, kept in the settings section.
    int32_t FrsAnsicht() const { return ModDiverses::SekFraesen.FrsAnsicht; }
    void FrsAnsicht(int32_t v) { ModDiverses::SekFraesen.FrsAnsicht = v; }
    int32_t FrsAnsAuft() const { return ModDiverses::SekFraesen.FrsAnsAuft; }
    void FrsAnsAuft(int32_t v) { ModDiverses::SekFraesen.FrsAnsAuft = v; }

    // ---- page ----
    void Event_Opening();
    void Resized();
    // Lays the views out; the arguments are not read (see FensterAnordnen).
    void FensterAnordnen(int32_t ansicht, int32_t aufteilung);
    void CanvTrenner_Paint(QPainter& g);
    ModMaschine::enFrsMod FrsModus() const { return mFrsModus; }
    void FrsModus(ModMaschine::enFrsMod modus);
    int32_t LastBereich() const { return int32_t(ClsWkzBerFrs.size()) - 1; }
    // Prepares the page for the project as it now stands.
    void Init();
    void DatenAnzeigen();
    void SpracheEinstellen();
    void DictErstellen();
    void DictAuslesen();
    // The position lists of every path and text of the project.
    void AlleFrsBahnenBerechnen();

    // ---- job list ----
    void FraesenWkzBereich();
    void FraesenAbHier();
    void FraesenNurDieserPfad();
    void FraesenAbschnitt(const std::shared_ptr<ModClass::ClassPfad>& pfad, int32_t start);
    void FrsCode_WkzWechsel(int32_t wkz);
    void FrsCode_Pfad(const std::shared_ptr<ModClass::ClassPfad>& pfad, int32_t start);
    void FrsCode_Text(const ModText::ClassText& text);
    int32_t ErmittleCwbVonPfad(int32_t pfadNr) const;
    int32_t ErmittleCwbVonText(int32_t textNr) const;

    // ---- run ----
    void F_Starten();
    bool F_VerarbeiteBef();
    // Each false when the entry names nothing the run has.
    bool F_BefNutzen(int32_t n);
    bool F_BefPfad(int32_t i);
    bool F_BefSpezFkt(int32_t n);
    bool F_BefPosSenden(int32_t s);
    // A position the sending refused as beyond the travel: the run ends
    // (the motion stopped, the drives off, parked) with one message that
    // names the position.
    void F_WegVerweigert();
    bool F_PosSenden();
    bool F_WarteAufIdle();
    bool F_WarteAufStart();
    bool F_WkzWechsel();
    bool F_MotAusZurWkzPos();
    void F_Beenden(int32_t modus);
    void ParkenStarten();
    // The run's tool drives the laser.
    static bool LaserLauf();
    void ParkenWeiter();
    void ParkenGanzAbbrechen();
    void CapStartPauseWeiter();
    bool WkzKorTesten(int32_t wkzNr);
    bool WkzKorWwTesten();
    bool DrehzKuehlEinAus(bool an);
    void WkzDatenGeandert();
    void PosMaschToPrj(int32_t& x, int32_t& y) const;
    // A run has been started and not yet ended (the program's one rule,
    // which only this page's start and end set).
    bool LaufAktiv() const { return ModDiverses::LaufAktiv(); }
    // The part and nesting views show the run: running, and while the run
    // waits parked or for a tool change, so what it has milled stays marked
    // until it ends.
    bool ZeigtLauf() const { return mFrsModus == 3 || (LaufAktiv() && (mFrsModus == 8 || mFrsModus == 9)); }

    // The cycle of the pacing: the key of the run state, empty for none.
    QString ThreadFraesen_Run() const;
    // Runs the step of one key; false when the stepping ends.
    bool ThreadFraesen_UserInterfaceUpdate(const QString& key);

    // ---- views (drawn by the views' code) ----
    void AnzeigenTeil(const ModDiverses::AuswahlStruct& a);
    void ZoomVollTeil();
    void ZoomVollNutz();
    void ZoomVollTeach();
    void PosAnzeigen();
    void AnzeigenNutzen(const ModDiverses::AuswahlStruct& a);
    void ZeigeReihenfolge(int32_t nutzNr);
    void AnzeigenDrehz();

    // The link stopped the run: ends it without sending, page back to its menu.
    void FraesenStoppen();

private:
    void StartPauseWeiterErmitteln(StartPauseWeiterAnzeige& a) const;
    // The board has come onto another copy or path: its counters, the
    // copies' order and what is drawn as milled follow.
    void LaufStandAnzeigen(const FrsFortschritt::Stand& alt, const FrsFortschritt::Stand& neu);
    // State 5: the motion stopped, then the drives off; the run stays
    // active until the operator cancels it.
    void LaufFehlerAus();
    // The last step of every end: the run gives the machine and the project
    // back, and the main menu is enabled again.
    void LaufAbschliessen();
    // Sends the laser off when the run's tool is a laser tool.
    void LaserAus();
    bool JobNeu();
    void JobAbschliessen();
    // Whether the job list of the sections von to bis on every copy (or of
    // only the chosen path or text) fits the positions budget beside the
    // project's own positions; when not, the budget's message says so and
    // nothing is built. Counted before the list is made.
    bool JobPasst(int32_t von, int32_t bis, bool nurAuswahl) const;
    void MarkerVerstecken();
    // A line of the run is still counted open while the board, after the
    // last line was written, has reported standing idle (its planner empty)
    // for longer than the answer limit: that line's answer was lost, and so
    // is the link. A hold keeps lines open rightly and is no idle.
    bool AntwortVerloren();
    // The state reports counted when the run last wrote a line, and the
    // limit on the answer of a line open while the board reports idle.
    int64_t mMeldungenBeimSchreiben = 0;
    ModMaschine::AntwortFrist mOffenIdle{ModMaschine::QuittungMs, FraesenTakt::FristMs};

    ModMaschine::enFrsMod mFrsModus = 0;
    // Counts starts and ends of runs: a step that sees it change while it
    // waited stops at once.
    uint64_t mLaufNr = 0;
    // The wait for the start acts on a press of the cycle-start input (its
    // reading at the last step) and sends spindle and coolant once for each
    // change of what it wants (-1 nothing yet, 0 off, 1 on): an operator
    // holding the button must not fill the board's input with commands.
    int32_t mStartVorher = 0;
    int32_t mStartGewollt = -1;
    // The run asked the board to park and has not yet been taken up again
    // from the park position: it goes on to no next entry meanwhile.
    bool mParkOffen = false;
    void StartWartenBeginnen();
    bool StartDrehzKuehl(bool an);
};
