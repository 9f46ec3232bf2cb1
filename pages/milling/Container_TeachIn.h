#pragma once
// The teach-in panel: jogs the machine by hand in steps or continuously, from
// its own jog pad and from the keyboard or an external keypad, chooses step
// width and feed level, checks the taught zero point against the area in
// which the whole material fits on the machine's travel, and, during a run,
// turns the milling keys into override, hold, restart, pause and cancel.
//
// There is always one current panel, ModContCls::ContTeachIn. The main menu
// makes a fresh one each time it shows the milling page or the machine page
// (PanelNeu); the one it replaces is deleted with its timers, so only the
// newest polls keys.
#include "core/ClassKey.h"
#include "core/ModDiverses.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Canvas;
class QGroupBox;
class QLabel;
class QPainter;
class QTimer;

class Container_TeachIn : public QWidget {
public:
    // Move modes: one step per press, steps repeated while the key of a step
    // of 1 mm or less is held, continuous jog while a 0 key is held.
    enum enMovMod : int32_t { MovSchritt = 0, MovWiederholen = 1, MovDauer = 2 };

    // The panel is built with both key timers off; Event_Opening sets it up.
    explicit Container_TeachIn(QWidget* parent = nullptr);
    // Clears the registry slot and the hooks when this is the current panel.
    ~Container_TeachIn() override;

    // Makes a new panel the registry's and embeds it where the main menu
    // `menu` shows it: 3 the milling page's zero-point side page at 0, 200,
    // 5 the machine page's placeholder at 0, 0. The panel it replaces is
    // deleted (after the event that is running now).
    static Container_TeachIn* PanelNeu(int32_t menu);
    // The entries that the menus, the shell, the milling and machine pages and
    // the controller link call; they reach the current panel. Once at start.
    static void HooksInstallieren();
    // Empties those entries; the last current panel does it when it goes.
    static void HooksEntfernen();

    // ---- controls ----
    QGroupBox* GrpTeach = nullptr;
    std::array<QLabel*, 4> Lab{};
    std::array<Canvas*, 6> CanvTeachPos{};
    std::array<Canvas*, 2> CanvTeachSchritt{};
    std::array<Canvas*, 4> CanvTeachGeschw{};
    QLabel* LabTeachSchrittw = nullptr;
    QLabel* LabTeachGeschw = nullptr;
    QTimer* TimerKeyTeach = nullptr;
    QTimer* TimerKeyFrs = nullptr;

    // ---- jogging and teaching ----
    std::array<int32_t, 6> H_HandSchrittw{};
    int32_t H_HandSchrittwWahl = 0;
    int32_t H_HandVorschWahl = 0;
    std::array<double, 3> VorschFaktor{};
    int32_t MoveModus = MovSchritt;
    // X1, Y1, X2, Y2, X2 - X1, Y2 - Y1 of the teach area.
    std::array<int32_t, 6> TeachPosRahmen{};
    ModDiverses::PosStruct TeachMatOfs;
    ModDiverses::PosStruct TeachMatPos;
    int32_t TeachPosXok = 0;
    int32_t TeachPosYok = 0;
    bool NullpPosOk = false;

    // ---- keys ----
    using KeyPtr = std::shared_ptr<ModClass::ClassKey>;
    std::vector<KeyPtr> CKeyTeach;
    std::vector<KeyPtr> CKeyFrs;
    KeyPtr CKeyCycStart;
    KeyPtr CKeyCycHold;
    KeyPtr CKeyESC;
    KeyPtr CKeyEnter;
    KeyPtr CKeyEnterKP;

    // State of the teach poll, one for the whole program (it survives ticks
    // and panels, and nested ticks share it).
    static inline int32_t LetztKeyNr = -1;
    static inline QString KeyRepeat;
    static inline double Pause = 0.0;
    static inline int32_t Ticker = 0;
    static inline int32_t LetztX = 0;
    static inline int32_t LetztY = 0;
    // The microsecond clock of the step repeat; tests put their own clock here.
    static inline std::function<double()> Uhr;
    // Puts the poll state back to its start values.
    static void PollZuruecksetzen();

    // ---- form ----
    void Event_Opening();
    void SpracheEinstellen();
    void DatenAnzeigen();
    void CanvTeachPosRefresh();
    void CanvTeachGeschw_Paint(int32_t i, QPainter& g);
    void CanvTeachSchritt_Paint(int32_t i, QPainter& g);
    void CanvTeachPos_Paint(int32_t i, QPainter& g);
    void CanvTeachGeschw_MouseUp(int32_t i);
    void CanvTeachSchritt_MouseUp(int32_t i);
    void CanvTeachPos_MouseUp(int32_t i);

    // ---- keys and polls ----
    void KeyInit();
    void TimerKeyTeach_Action();
    void TimerKeyFrs_Action();
    void KeyTeach(const QString& name);
    void KeyFrs(const QString& name);
    void H_FraesenVorschub(const QString& name);
    void H_FraesenDrehzahl(const QString& name);
    // Escape was pressed while the run is paused; the cancel waits until it
    // is released.
    bool EscWartet() const { return mEscWartet; }
    // One of the panel's handlers is running (it may be waiting for the
    // machine).
    bool IstBeschaeftigt() const { return mBeschaeftigt > 0; }

    // ---- jogging and the teach area ----
    void H_TeachPosMove(const QString& name);
    void H_TeachPosTippen(const QString& name);
    void H_TeachParameter(const QString& name);
    void TeachBereichBerechnen(bool test);
    void TeachPosTesten();
    // The axis targets of a jog command for the distance d (the most negative
    // value for an axis that stays) and the number of moving axes.
    static int32_t JogZiele(const QString& name, int32_t d, std::array<int32_t, 3>& ziel);

private:
    // Marks the panel busy while one of its handlers runs: a step waits for
    // the machine and lets other events run meanwhile, and a menu switch
    // among them must not delete the panel under the waiting handler. A
    // panel replaced while busy is deleted once its last handler has ended.
    class Beschaeftigt {
    public:
        explicit Beschaeftigt(Container_TeachIn& p);
        ~Beschaeftigt();
        Beschaeftigt(const Beschaeftigt&) = delete;
        Beschaeftigt& operator=(const Beschaeftigt&) = delete;

    private:
        Container_TeachIn& mPanel;
    };
    // Deleted now when idle, else when the running handler ends.
    void Entfernen();

    static double Jetzt();
    void FeldRahmen(QPainter& g, const QColor& farbe, int w, int h) const;

    // The run's keys and the feed while a message box stands (see UnterBox).
    void UnterBox();
    // The hold and the release that the operator's keys send; in a laser
    // run that sends its lines the hold parks it instead (the board's hold
    // would leave the laser burning).
    static void Halten();
    static void Loslassen();
    // Follows the operator's hold until the board has let the machine go.
    static void HaltVerfolgen();

    bool mEscWartet = false;
    // The last poll saw a box standing.
    static inline bool mBoxStand = false;
    // The boxes hold the feed: released once the last has gone, unless the
    // operator holds the machine himself.
    static inline bool mBoxHalt = false;
    static inline double mBoxHaltNaechst = 0.0;
    // The operator's keys held the machine (before a box or under it), and
    // the board has not let it go since; `mHaltGemeldet`: the board has
    // reported the hold.
    static inline bool mBedienerHalt = false;
    static inline bool mHaltGemeldet = false;
    int32_t mBeschaeftigt = 0;
    bool mEntfernen = false;
};
