#pragma once
// The driver of the maker's controller board: a line protocol over the serial
// connection. The program writes command lines ended by CR and counts the
// board's one-character answers ("&" acknowledged, "!" error); the board sends
// state ("/"), input ("<") and data ("%") reports of its own accord, at least
// every 500 ms while the link stands.
#include "machine/InterfaceDRV.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <deque>
#include <cstdint>
#include <functional>

namespace ModClass {

class ClassCncKavel : public InterfaceDRV {
public:
    ClassCncKavel() = default;

    // ---- driver interface ----
    bool Pos(int32_t x, int32_t y, int32_t z, int32_t mode, bool noWait) override;
    bool Referenzfahrt(int32_t code) override;
    void Empfangen() override;
    void VerbindungTesten() override;
    bool Init() override;
    bool SendenWarte(const QString& befehl, int32_t timeoutMs, bool flag) override;
    void StatusAnzeigen(const QString&) override {}
    bool FrsMotor(const ModClass::ClassMotor* motor) override;
    bool Kuehlung(int32_t an) override;
    bool WkzKorrektur() override;
    void Vorschub(int32_t vorschXY, int32_t vorschZ) override;
    bool WarteBisMaschSteht() override;
    bool ConfigUpload(int32_t pruefen) override;
    bool ParkenStart() override;
    bool ParkenGanzAbbrechen() override;
    bool ParkenWeiter() override;
    bool Drehzahl(int32_t prozent, int32_t frei) override;
    bool Ausgaenge(int32_t nr, int32_t wert) override;
    void DrehzahlOverride(int32_t richtung) override;
    void VorschubOverride(int32_t richtung) override;
    void MaschTicker() override {}
    void Trennen() override;

    // ---- inside the driver ----
    // Axis part of a move line; updates M_LetztPos for the axes it writes and
    // gives them in maske (1 X, 2 Y, 4 Z).
    QString PosCode(int32_t x, int32_t y, int32_t z, int32_t& maske);
    // Whether every axis given lies within the axis's travel (Z only for a
    // move of the machine's own: a run's depths are the start's depth
    // check's). What lies beyond is logged and, unless `stumm`, told once.
    bool ImVerfahrweg(int32_t x, int32_t y, int32_t z, bool mitZ, bool stumm) const;
    // Writes a command and waits for its answer as long as the board reports
    // progress (a move, a measurement).
    bool SendenWarteOk(const QString& befehl);
    // Writes a command the board acknowledges as soon as it reads it. The
    // answer is due QuittungMs after every line written before it has been
    // answered; until then the command waits its turn as a move does (as
    // long as the board reports and moves on, or holds the motion). A lost
    // answer takes the link down.
    bool SendenWarteSofort(const QString& befehl);
    bool WarteAufOk();
    void EmpfangsPufferLeeren();
    void StatusMaschStat(const QString& text);
    void StatusEingaenge(const QString& text);
    void StatusDaten(const QString& text);
    bool ConfigPar(const QString& key, const QString& wert);
    QString ConfSingle(const std::array<int32_t, 3>& werte);
    QString ConfWord(const std::array<int32_t, 3>& werte);
    bool Referenz(int32_t achse);
    // Waits until the board reports a state other than idle after the report
    // count `vorher`, or any state after its "&" (at most two seconds).
    bool WarteBisVerlassen(int64_t vorher);

    // Writes a command line (text + CR) and counts it; false when it was not
    // written (port closed). The one writer of every command line.
    bool ZeileSchreiben(const QString& befehl) override;
    // Writes one real-time byte alone.
    bool ByteSchreiben(uint8_t b);

    // The line being assembled by the receiver, shared by the whole program.
    static QString& EmpfZeile();
    // The line under way began with "&" and was handed on as an
    // acknowledgement at that first character; the rest of it, up to its
    // line end, says nothing more.
    static bool& EmpfQuittiert();
    // Whole lines read from the port and not yet handled, oldest first; a
    // byte of 160 or more (logged, never part of a line) keeps its place
    // among them.
    struct EmpfEintrag {
        QString zeile;
        uint8_t byte = 0;
    };
    static std::deque<EmpfEintrag>& EmpfWarteschlange();
    // Forgets everything received over a connection: the whole lines not yet
    // handled, the line being assembled and whether it is an acknowledgement's
    // rest. Runs whenever the port closes, so the next connection's first line
    // is read from its first byte.
    static void EmpfangZuruecksetzen();
    // Runs of the receiver under way (a handler may run it again inside
    // itself), and repaints inside one of them: while EmpfAngehalten is
    // above 0, the receiver reads and queues but handles nothing, so a
    // handler that only lets the window repaint never has newer lines take
    // effect before the rest of its own.
    static inline int32_t EmpfTiefe = 0;
    static inline int32_t EmpfAngehalten = 0;
    // Handles one whole line of the board (without its line end) as the
    // receiver does with each line it has assembled; an empty line is
    // ignored, as the receiver ignores it. Replies recorded or made up can
    // be handed in here without a serial line.
    void ZeileEmpfangen(const QString& zeile)
    {
        if (!zeile.isEmpty())
            ZeileBehandeln(zeile);
    }
    // True for a line that is one of the board's replies or reports (by its
    // first character); anything else is noise on the line.
    static bool Lebenszeichen(const QString& zeile);
    // True when a line that is a sign of life has been read and waits to be
    // handled.
    static bool LebenszeichenWartet();

    int32_t VorschXY = 0;
    int32_t VorschZ = 0;
    int32_t LetztVorsch = 0;
    bool StatusAktuell = false;
    bool CfgLesenFertig = false;
    // Count of state reports that left the machine in a state other than idle.
    static inline int64_t ZustandsMeldungen = 0;
    // Count of all state reports, and its value when the last "&" came.
    static inline int64_t AlleMeldungen = 0;
    static inline int64_t MeldungenBeiAck = 0;
    // The answers ("&" or "!") received so far. The lines written and not yet
    // answered are counted in the one count ModMaschine::BefImPuffer: every
    // line goes out through ZeileSchreiben, every answer takes one off. The
    // board reads its lines in order: a line that waits for a planner slot
    // holds back every line behind it, whatever it is, so a command is
    // answered only after the lines ahead of it. A reset, an abort, an alarm
    // or a closed port drops the lines still waiting, unanswered.
    static inline int64_t Antworten = 0;

private:
    // Writes a command line for a waiting send (its answer not yet come);
    // false when none may go out now or the port is closed.
    bool BefehlSenden(const QString& befehl);
    void ZeileBehandeln(const QString& zeile);
    // Splits received bytes into the line being assembled and the queue of
    // whole lines.
    static void Zerlegen(const QByteArray& daten);
    // The answer that decides a waiting send: 0 none yet, 1 "&", -1 error.
    static int32_t Antwort();
    // The wait on the board's reports: true as soon as `fertig` holds; false
    // on closing, an alarm, an error reply, a closed port, when the board
    // stays silent for the link deadline (every report renews it), when
    // `ende` (in microseconds) has passed, or when for StillstandMs no new
    // position or machine state has come (the link is then lost as well).
    // `name` heads the log lines. With `endeVerliertLink`, `ende` is the
    // limit of a command whose answer is lost when it passes: the link is
    // lost too. With `dran`, `ende` runs only from the moment `dran` holds
    // (the command's turn on the board has come); before, the wait lasts
    // while the board moves on, and also while a paused run stands parked.
    bool WarteAufMeldung(const QString& name, const std::function<bool()>& fertig, double ende, bool zeigen,
                         bool endeVerliertLink = false, const std::function<bool()>& dran = {});
};

}
