#pragma once
// Module ModMaschine, controller link: the link state that every page reads,
// the machine state the board reports, the serial connection, the waits that
// keep the program responsive while the board works, and the machine
// operations built on the driver.
#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class InterfaceDRV;

namespace ModClass {
class ClassEing;
class ClassSerialPort;
class ClassWkz;
}

// The machine model's part of the module (driver object, reported position,
// run tool, hand operation, device folder).
#include "machine/ModMaschine.h"

namespace ModMaschine {

// The machine state that the board reports. Values 4 and 5 are not used.
enum enMasStat : int32_t {
    MasIdle = 0,       // stands and accepts commands
    MasLaeuft = 1,     // a motion is being executed
    MasReferenz = 2,   // homing
    MasAlarm = 3,      // alarm
    MasAbgebrochen = 6,// aborted
    MasKorrektur = 7,  // tool-length probe running
    MasGestoppt = 8,   // motion held by the board
};

// ---- driver and connection ----
// Registers the board's driver and the input levels with the machine model,
// so that loading a machine makes them; called once at start.
void LinkEinrichten();
// The one serial connection to the board; lives as long as the program. Its
// data-received handler runs the receiver of CDrv.
ModClass::ClassSerialPort& RS232();

// ---- line protocol ----
// Command lines written and not yet answered by "&" or "!"; never below 0.
inline int32_t BefImPuffer = 0;
// Answer to the last waiting send: 0 none yet, 1 "&", -1 error.
inline int32_t RsEmpfang = 0;
// The first answer since RsEmpfang was last set to 0: the one that decides a
// waiting send, also when further answers come in the same data.
inline int32_t RsErste = 0;
// Error answers received ("!" or an unrecognised line) and alarm states set:
// a wait fails when one of them changes while it runs, also when the state
// has moved on again within the same data.
inline int64_t FehlerZaehler = 0;
inline int64_t AlarmZaehler = 0;
// The last "!" line received, whole.
inline QString FehlerText;
// Coordinate last written per axis in a move line (X, Y, Z), micrometres.
inline std::array<int32_t, 3> M_LetztPos{};
// Axes whose coordinate in M_LetztPos is not known to be where the machine
// is (nothing sent yet, or motion ended other than at its target): the next
// move writes each of them that it names, also to the same value. While an
// axis is unknown, M_LetztPos follows the board's reported position, so a
// jog starts from where the machine is.
inline std::array<bool, 3> M_LetztPosUnbekannt{true, true, true};
// Ends of motion other than at its target (abort, cancel, alarm, link lost,
// connection test); a compound move and a wait that see it change are over.
inline int64_t AbbruchZaehler = 0;
// The board reported the machine standing this far (micrometres) from the
// commanded position on an axis: the commanded position is not where the
// machine is. Above what the millimetre texts and a motor step round away.
constexpr int32_t PosAbweichungMax = 100;
// The machine stands at a fixed position; every move line clears it.
inline bool IstAufFixPos = false;
// An error reply came while a milling run was sending positions; no further
// position goes out until the next run starts or the link is set up again.
inline bool LaufFehler = false;

// The commanded position of every axis is unknown from now on (taken from
// the board's report).
void LetztPosVergessen();
void LetztPosVergessen(int32_t achse);
// Motion ended other than at its target: every axis unknown, and a compound
// move under way is over.
void BewegungUnterbrochen();
// One compound move (Z up, then sideways; a tool-changer sequence; a
// measurement), the outermost one counting: once motion is interrupted after
// it began, no further waiting move of it goes out.
class BewegungsAblauf {
public:
    BewegungsAblauf();
    ~BewegungsAblauf();
    BewegungsAblauf(const BewegungsAblauf&) = delete;
    BewegungsAblauf& operator=(const BewegungsAblauf&) = delete;
    // True when a compound move runs and motion was interrupted since its
    // start.
    static bool Abgebrochen();
};

// ---- machine state ----
inline int32_t mMaschStatus = 0;
inline int32_t LetztMaschStatus = 0;
enMasStat MaschStatus();
void MaschStatus(enMasStat wert);

// ---- link state ----
inline bool DrvOk = false;
void SetDrvOk(bool wert);
inline bool mRefOk = false;
bool RefOk();
void RefOk(bool wert);
inline bool mMaschineLaeuft = false;
bool MaschineLaeuft();
void MaschineLaeuft(bool wert);
inline std::array<bool, 3> M_RefOk{};
// The outputs switched on by the inputs/outputs page: 0 coolant, 1 to 4 the
// board's outputs; 1 or more is on.
inline std::array<int32_t, 5> M_Ausgaenge{};

// ---- values the board reports (and M_Pos of the machine model) ----
inline int32_t KorPos = 0;
// Both overrides in per cent of the commanded value; 100 (none) until the
// board reports one, so the position panel shows the tool's own feed and
// speed before that.
constexpr int32_t OverrideOhne = 100;
inline int32_t OverrideDrehzProz = OverrideOhne;
inline int32_t OverrideVorschProz = OverrideOhne;
inline QString AlarmText;
inline int32_t LattePanda = 0;
// Live input levels; a new object per loaded machine.
inline std::shared_ptr<ModClass::ClassEing> CEing;

// Memory of the state handler for the whole run (never reset by a connection).
inline int32_t LetztParkNr = 0;
// The program parks the machine because it ends: the park position is
// final, and no external start continues the run from it.
inline bool ParkZumEnde = false;
inline double ParkTi = 0.0;

// Milling run state (owned by the milling run): 2 sends positions, 4 paused,
// 6 waits until idle; the board's park reports set 4 and 2.
inline int64_t F_Status = 0;

// ---- waiting for the board ----
// The board reports at least every LinkFristMs while the link stands; a wait
// fails, and the watchdog takes the link down, after that long without one.
constexpr int32_t LinkFristMs = 500;
// The longest a motion command takes while nothing moves on: a wait on the
// board's reports fails after this long without a new position or machine
// state (an acknowledgement that never comes, a machine that reports running
// but stands), and the link counts as lost.
constexpr int32_t StillstandMs = 3000;
// The longest the board takes to acknowledge a command it carries out at
// once (spindle, coolant, configuration), whatever else it is doing; an
// acknowledgement that has not come by then is lost, and so is the link.
constexpr int32_t QuittungMs = 1000;
// Microsecond clock.
double MikroSek();
// The program held up by more than this (the computer busy with other work,
// a disk that blocked it, the whole machine paused) could not listen to the
// board meanwhile: the board then gets one more report period (LinkFristMs)
// before its silence ends a wait or the link, at most AufgehaltenNachfristen
// times in a row (a line from the board starts the count anew). Its own work
// is no hold-up: it only puts off the program's next look at the board.
constexpr int32_t AufgehaltenMs = 100;
constexpr int32_t AufgehaltenNachfristen = 3;
// So a board that has fallen silent is found at the program's first look
// after this much silence, not counting the time the program was held up:
// its report period and the extra periods after hold-ups. No extra period
// is given once the board has been silent this long.
constexpr int32_t StilleHoechstMs = LinkFristMs * (1 + AufgehaltenNachfristen);
// A look at the clocks: the microsecond clock and the processor time the
// thread that serves the link has used, in microseconds.
struct Blick {
    double uhr = 0.0;
    double cpu = 0.0;
};
// The board's extra periods after hold-ups of the program, for one wait or
// the watchdog; counted from its start or from the board's last line.
class Nachfristen {
public:
    Nachfristen();
    // Whether the board gets one more period at `jetzt` (microsecond
    // clock), the program having been held up for `aufgehalten` microseconds
    // since the last look, as the link's one rule for a hold-up measures it.
    bool Geben(double aufgehalten, double jetzt);

private:
    int64_t mZeilen;
    double mBeginn;
    int32_t mGegeben = 0;
    double mAufgehalten = 0.0;
};
// The limit on an answer the board owes, watched from the looks of a
// stepped state machine (the milling run) rather than from a wait: counted
// from the first look at which it is owed, and held to the link's one rule
// for a hold-up of the program, as the waits are: after a look that finds
// the program held up, the board gets one more report period. So an answer
// counts as lost for the board's silence, never because the computer was
// held up (its reply may lie unread meanwhile).
class AntwortFrist {
public:
    // `ms`: the limit; `ruhigMs`: how long the program means to wait for
    // nothing but the board between two looks (the longest step interval).
    AntwortFrist(int32_t ms, int32_t ruhigMs) : mMs(ms), mRuhigMs(ruhigMs) {}
    // A look while the answer is owed: whether its limit has passed.
    bool Vorbei();
    // Nothing is owed any more; the next look starts the limit anew.
    void Aus() { mAn = false; }

private:
    int32_t mMs;
    int32_t mRuhigMs;
    bool mAn = false;
    Blick mMarke;
    double mGrenze = 0.0;
    double mNachfrist = 0.0;
    Nachfristen mNachfristen;
};
// The program's forced end is under way (a signal, the display gone, a
// fatal error): its waits for the board run no event loop. They read the
// board's replies straight from the port, each bounded by its own limit;
// an event loop could meet a broken display connection, whose handling
// ends the process on the spot, or run work that the end has stopped.
inline bool OhneSchleife = false;
// Makes what those waits use (the clock, the receiver's queue), so that an
// end from inside exit(), after the destructors of everything made later
// have run, still finds it.
void EndeVorbereiten();
// True while a wait is handing control to the event loop: no machine operation
// may start then (it would take the board's replies away from the wait).
bool BefehlGesperrt();
// Lets pending events run once; counts as a wait.
void Yield();
// The sleep of one wait: one event loop and one timer for the whole wait.
// Each Schlafen lets events run until the board's data has been handled, the
// port is closed, or the microsecond clock reaches `bis`, whichever comes
// first; there is no polling tick.
class Warter {
public:
    Warter();
    Warter(const Warter&) = delete;
    Warter& operator=(const Warter&) = delete;
    void Schlafen(double bis);
    // The clock for the wait's limits, read once per pass before the port
    // is read: a limit has passed only when a read begun after it found
    // nothing. A pass in which the program was held up gives the board its
    // period.
    double Jetzt();
    // `grenze`, or later while the board has its period after a hold-up.
    double Grenze(double grenze) const { return std::max(grenze, mNachfrist); }

private:
    QEventLoop mLoop;
    QTimer mUhr;
    // Where the clocks stood at the start of the time not yet looked at,
    // and how long the program was held up in the time looked at since the
    // last pass.
    Blick mMarke;
    double mAufgehalten = 0.0;
    Nachfristen mNachfristen;
    double mNachfrist = 0.0;
};
// One pass of a wait: runs the event loop until data arrives or at most ms.
void WartePass(int32_t ms);
// Lets events run for up to ms milliseconds.
void EventsMSek(int32_t ms);
// Waits ms milliseconds while the port keeps being polled.
void PauseMSek(int32_t ms);

// ---- link watchdog and loss of the link ----
// Called for every line from the board that is one of its replies or
// reports: re-arms the watchdog, and the counts of extra periods after
// hold-ups (the watchdog's and the waits') start anew. 500 ms without such a
// line take the link down; a check that comes after the program was held up
// gives the board one more such period first, as a wait does.
void WatchdogNeu();
void WatchdogStop();
bool WatchdogAktiv();
void M_TimeOut();
// The link is lost (port error, a silent or garbled board, a command that is
// never answered): run-log line "Verbindung unterbrochen " + grund, the
// link taken down as SetDrvOk(false) does (byte 133 while the port can still
// be written, then the port closed), and one message to the user. Nothing
// when the link is not up, so one loss gives one message.
void VerbindungVerloren(const QString& grund);
// Handler of the port's error event: run-log line "RS232-Error " + number +
// " " + message (saved at once), the link lost, the port closed.
void PortFehler(int32_t nr, const QString& text);

// ---- messages ----
// The link's one way to show a message box (kind OK). A process without a
// window system (a tool using the link) shows none.
void LinkMeldung(const QString& text, const QString& titel);

// ---- run log ----
void Protokoll(const QString& zeile);
void ProtokollSpeichern();

// ---- connection ----
// The connection test as the pages call it (buttons disabled meanwhile).
void VerbindungTesten();
// Emergency stop at shutdown, on an unhandled error and when homing is
// aborted: the board's reset byte goes out whenever the port is open, and the
// link ends without a message of its own (run-log line "NotAus").
void MaschineNotAus();
void NotAusLinkAus();

// ---- values of the current machine that the link reads ----
// Start mode of the current run (2: external start); 0 without a machine.
int32_t MaschStartMit();
// Height of the tool-length sensor; 0 without a machine.
int32_t MaschWkzKorHoehe();
// Driver number of the current machine; 1 (the board) without a machine.
int32_t MaschDrvNr();
// A tool length can be measured: the machine has a length sensor and is
// homed.
bool WkzKorMoeglich();

// ---- machine operations ----
// Stops the motion that is queued or under way, as an operator would before
// switching anything off: feed hold, wait until the machine stands (held,
// parked or idle; at most StillstandMs), then the queue is dropped (abort).
// Sends nothing when the machine stands with every line answered, or when
// the abort has been sent already. False when the link is down: nothing else
// may then be sent.
bool M_BewegungAnhalten();
// The park at the program's end: `parken` is the one way a run is parked
// (the milling page's, which first lets a held machine go on so that the
// board can park it); then at most `ms` are waited for the board's report
// that it is parked (Z up), and the external start does not continue from
// it. A park already under way is only waited for. True once parked.
bool M_ParkZumEnde(const std::function<void()>& parken, int32_t ms);
bool M_WarteBisMaschSteht();
bool M_NachOben();
bool M_ZurWkzWechselPos();
bool M_ZurWkzKorPos();
bool M_ZurRefPos();
bool M_ZurNullpPos();
bool M_ZurParkPos();
bool M_ReferenzFahrt(int32_t code);
// True when the machine is NOT ready (emergency stop or drive alarm).
bool M_NotStopTesten();
void M_Sperren();
bool ImHandbetrieb();
void M_PosAnzeigen();
void AlarmMeldung();
void MsgMaschFehler(const QString& text);

// ---- tool changer ----
bool M_WwWkzAblegen();
bool M_WwWkzAbholen(int32_t n);
bool WwDeckel(int32_t v);
bool M_WwDeckel(int32_t v);
bool M_WwKlemmung(int32_t v);

}
