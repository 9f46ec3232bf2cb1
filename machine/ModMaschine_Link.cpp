#include "machine/ModMaschine_Link.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "core/ModDiverses_Lauf.h"
#include "core/ModEingabe.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassEing.h"
#include "machine/InterfaceDRV.h"
#include "machine/LinkSeiten.h"
#include "machine/SerialPort.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <ctime>

namespace ModMaschine {

namespace {
QElapsedTimer& Uhr()
{
    static QElapsedTimer t;
    if (!t.isValid())
        t.start();
    return t;
}

QTimer* WatchdogTimer()
{
    static QTimer* t = nullptr;
    if (!t) {
        t = new QTimer;
        t->setSingleShot(true);
        t->setInterval(LinkFristMs);
        QObject::connect(t, &QTimer::timeout, [] { M_TimeOut(); });
    }
    return t;
}
}

// ---- serial connection ----

void LinkEinrichten()
{
    TreiberErstellen = [] { return std::shared_ptr<InterfaceDRV>(std::make_shared<ModClass::ClassCncKavel>()); };
    EingNeu = [] { CEing = std::make_shared<ModClass::ClassEing>(); };
    if (!CEing)
        CEing = std::make_shared<ModClass::ClassEing>();
}

ModClass::ClassSerialPort& RS232()
{
    // Lives as long as the program; never deleted, so no event of it can run
    // after the application object is gone.
    static ModClass::ClassSerialPort* port = [] {
        auto* p = new ModClass::ClassSerialPort;
        p->DatenEmpfangen = [] {
            if (auto d = CDrv)
                d->Empfangen();
        };
        // Lines queued over a port that has closed are never handled: they
        // went with it, and nothing of them (a half line, the rest of an
        // acknowledgement) may turn up on the next connection.
        p->EmpfangWartet = [p] {
            return p->IstOffen() && ModClass::ClassCncKavel::EmpfAngehalten == 0
                   && !ModClass::ClassCncKavel::EmpfWarteschlange().empty();
        };
        QObject::connect(p, &ModClass::ClassSerialPort::Geschlossen,
                         [] { ModClass::ClassCncKavel::EmpfangZuruecksetzen(); });
        p->FehlerEreignis = [](int32_t nr, const QString& text) { PortFehler(nr, text); };
        return p;
    }();
    return *port;
}

// ---- machine state ----

enMasStat MaschStatus() { return enMasStat(mMaschStatus); }

void MaschStatus(enMasStat wert)
{
    if (wert == MasAlarm)
        ++AlarmZaehler;
    // An alarm or an abort stops the machine wherever it is.
    if (wert == MasAlarm || wert == MasAbgebrochen)
        BewegungUnterbrochen();
    mMaschStatus = wert;
    if (wert != LetztMaschStatus) {
        LetztMaschStatus = wert;
        Seite.FrsPosRefresh();
    }
}

// ---- commanded position ----

void LetztPosVergessen(int32_t achse)
{
    if (achse < 0 || achse > 2)
        return;
    M_LetztPosUnbekannt[size_t(achse)] = true;
    M_LetztPos[size_t(achse)] = M_Pos[size_t(achse)];
}

void LetztPosVergessen()
{
    for (int32_t a = 0; a < 3; ++a)
        LetztPosVergessen(a);
}

void BewegungUnterbrochen()
{
    LetztPosVergessen();
    ++AbbruchZaehler;
}

namespace {
int32_t AblaufTiefe = 0;
int64_t AblaufStart = 0;
}

BewegungsAblauf::BewegungsAblauf()
{
    if (AblaufTiefe++ == 0)
        AblaufStart = AbbruchZaehler;
}

BewegungsAblauf::~BewegungsAblauf() { --AblaufTiefe; }

bool BewegungsAblauf::Abgebrochen() { return AblaufTiefe > 0 && AbbruchZaehler != AblaufStart; }

// ---- link state ----

bool RefOk() { return mRefOk && DrvOk; }
void RefOk(bool wert) { mRefOk = wert; }

bool MaschineLaeuft() { return mMaschineLaeuft; }

void MaschineLaeuft(bool wert)
{
    mMaschineLaeuft = wert;
    // A rejected position ends the sending; the run's wait for idle then
    // reports the failure.
    if (!wert)
        LaufFehler = false;
}

void SetDrvOk(bool wert)
{
    if (wert) {
        AlarmText.clear();
        FehlerText.clear();
        Seite.MaschButFarbe(0x80FF80);
    } else if (DrvOk) {
        DrvOk = false;
        FrsMotGesendet = -1;
        Seite.FraesenStoppen();
        Seite.FrsMenuEnable(false);
        Seite.BalkenAus();
        Seite.MaschButFarbe(0xFF8040);
        Seite.HandFreigabeAus();
        if (auto d = CDrv)
            d->Trennen();
        else
            RS232().Schliessen();
        MaschStatus(MasAlarm);
        mRefOk = false;
    } else {
        mRefOk = false;
        FrsMotGesendet = -1;
    }
    Seite.FreigabeButEnable(wert);
    Seite.DeckelBut();
    DrvOk = wert;
}

// ---- waiting ----

namespace {
int32_t WarteTiefe = 0;
struct WarteSperre {
    WarteSperre() { ++WarteTiefe; }
    ~WarteSperre() { --WarteTiefe; }
    WarteSperre(const WarteSperre&) = delete;
    WarteSperre& operator=(const WarteSperre&) = delete;
};
}

double MikroSek() { return double(Uhr().nsecsElapsed()) / 1000.0; }

void EndeVorbereiten()
{
    Uhr();
    ModClass::ClassCncKavel::EmpfZeile();
    ModClass::ClassCncKavel::EmpfQuittiert();
    ModClass::ClassCncKavel::EmpfWarteschlange();
}

namespace {
// The processor time of the calling thread (the program's main thread, where
// the link is served), in microseconds.
double CpuMikroSek()
{
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0)
        return 0.0;
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1000.0;
}
constexpr double AufgehaltenUs = AufgehaltenMs * 1000.0;

Blick Blicken() { return {MikroSek(), CpuMikroSek()}; }

// The one rule for a hold-up of the program, in the waits and the watchdog
// alike: from the look `von` to the look `jetzt`, in which the program meant
// to wait for nothing but the board until `ruhigBis` (no longer than `von`
// outside a sleep), the time beyond that in which it was neither waiting
// nor on the processor. Its own work keeps it on the processor: a look put
// off by that is no hold-up, and gives the board no more time. Microseconds,
// 0 when it was not held up.
double Aufgehalten(const Blick& von, double ruhigBis, const Blick& jetzt)
{
    return std::max(0.0, (jetzt.uhr - std::max(von.uhr, ruhigBis)) - (jetzt.cpu - von.cpu));
}

// The board's lines so far (replies and reports), and when the last came.
int64_t BoardZeilen = 0;
double LetzteZeile = 0.0;
}

Nachfristen::Nachfristen()
    : mZeilen(BoardZeilen)
    , mBeginn(MikroSek())
{
}

bool Nachfristen::Geben(double aufgehalten, double jetzt)
{
    // A line from the board: it has not fallen silent, the count starts anew.
    if (mZeilen != BoardZeilen) {
        mZeilen = BoardZeilen;
        mBeginn = LetzteZeile;
        mGegeben = 0;
        mAufgehalten = 0.0;
    }
    mAufgehalten += aufgehalten;
    if (aufgehalten <= AufgehaltenUs || mGegeben >= AufgehaltenNachfristen)
        return false;
    // Silent for that long in time the program could listen: the board has
    // had all its periods, however they fell between the hold-ups.
    if ((jetzt - mBeginn) - mAufgehalten >= StilleHoechstMs * 1000.0)
        return false;
    ++mGegeben;
    return true;
}

bool AntwortFrist::Vorbei()
{
    const Blick jetzt = Blicken();
    if (!mAn) {
        mAn = true;
        mMarke = jetzt;
        mGrenze = jetzt.uhr + double(mMs) * 1000.0;
        mNachfrist = 0.0;
        mNachfristen = Nachfristen();
        return false;
    }
    const double aufgehalten = Aufgehalten(mMarke, mMarke.uhr + double(mRuhigMs) * 1000.0, jetzt);
    mMarke = jetzt;
    if (mNachfristen.Geben(aufgehalten, jetzt.uhr))
        mNachfrist = jetzt.uhr + LinkFristMs * 1000.0;
    return jetzt.uhr > std::max(mGrenze, mNachfrist);
}

bool BefehlGesperrt() { return WarteTiefe > 0; }

namespace {
// Holds on the receiver taken by the Yield calls under way, and how often an
// event loop that waits inside one of them has let them go.
int32_t YieldHalte = 0;
int64_t YieldFreigaben = 0;

// A Yield only lets the window repaint, but what runs in it (a timer of the
// milling run asking for a tool change, a dialog opened from a queued call)
// may start an event loop of its own that waits for the user for as long as
// he likes. The board's lines must not wait with it: as soon as an event
// loop is about to wait inside a Yield, the holds are let go and the lines
// that were kept back are handled.
void InnereSchleifeBeobachten()
{
    static QPointer<QAbstractEventDispatcher> beobachtet;
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
    if (!d || d == beobachtet)
        return;
    beobachtet = d;
    QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, [] {
        if (YieldHalte == 0)
            return;
        ModClass::ClassCncKavel::EmpfAngehalten -= YieldHalte;
        YieldHalte = 0;
        ++YieldFreigaben;
        QTimer::singleShot(0, &RS232(), [] { RS232().Poll(); });
    });
}
}

void Yield()
{
    WarteSperre s;
    // The forced end's waits read the port themselves.
    if (OhneSchleife)
        return;
    InnereSchleifeBeobachten();
    // Inside a handler of the receiver, lines that come meanwhile wait for
    // the handler's run to reach them.
    const bool halten = ModClass::ClassCncKavel::EmpfTiefe > 0;
    if (halten) {
        ++ModClass::ClassCncKavel::EmpfAngehalten;
        ++YieldHalte;
    }
    const int64_t freigaben = YieldFreigaben;
    // Clicks and keys wait for the next full pass of the event loop (the
    // main loop or the sleep of a wait): a click here would run its action,
    // a dialog among them, in the middle of whatever yields.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (halten && freigaben == YieldFreigaben) {
        --ModClass::ClassCncKavel::EmpfAngehalten;
        --YieldHalte;
    }
}

Warter::Warter()
    : mMarke(Blicken())
{
    mUhr.setSingleShot(true);
    mUhr.setTimerType(Qt::PreciseTimer);
    QObject::connect(&mUhr, &QTimer::timeout, &mLoop, &QEventLoop::quit);
    QObject::connect(&RS232(), &ModClass::ClassSerialPort::DatenAngekommen, &mLoop, &QEventLoop::quit);
    QObject::connect(&RS232(), &ModClass::ClassSerialPort::Geschlossen, &mLoop, &QEventLoop::quit);
}

double Warter::Jetzt()
{
    const Blick jetzt = Blicken();
    mAufgehalten += Aufgehalten(mMarke, mMarke.uhr, jetzt);
    mMarke = jetzt;
    if (mNachfristen.Geben(mAufgehalten, jetzt.uhr))
        mNachfrist = jetzt.uhr + LinkFristMs * 1000.0;
    mAufgehalten = 0.0;
    return jetzt.uhr;
}

void Warter::Schlafen(double bis)
{
    const double rest = (bis - MikroSek()) / 1000.0;
    if (!(rest > 0))
        return;
    WarteSperre s;
    // Lines already read (queued behind a handler that waits) are handled
    // without sleeping; no data event would come for them.
    if (RS232().EmpfangWartet && RS232().EmpfangWartet()) {
        RS232().Poll();
        return;
    }
    if (OhneSchleife) {
        // The watchdog's timer needs the event loop: this wait looks at it
        // itself, no later than it would have run out.
        QTimer* hund = WatchdogTimer();
        double ms = std::min(std::ceil(rest), 3600000.0);
        if (hund->isActive())
            ms = std::min(ms, double(std::max(0, hund->remainingTime())));
        RS232().DatenAbwarten(int(ms));
        if (hund->isActive() && hund->remainingTime() == 0) {
            hund->stop();
            M_TimeOut();
        }
        mMarke = Blicken();
        return;
    }
    const Blick vorher = Blicken();
    mAufgehalten += Aufgehalten(mMarke, mMarke.uhr, vorher);
    mUhr.start(int(std::min(std::ceil(rest), 3600000.0)));
    mLoop.exec();
    mUhr.stop();
    // The sleep itself is no time lost, up to `bis`.
    mMarke = Blicken();
    mAufgehalten += Aufgehalten(vorher, bis, mMarke);
}

void WartePass(int32_t ms)
{
    Warter w;
    w.Schlafen(MikroSek() + double(std::max<int32_t>(1, ms)) * 1000.0);
}

void EventsMSek(int32_t ms)
{
    WarteSperre s;
    // Between the steps of a machine operation: the window and the link are
    // served, clicks and keys wait for the operation's next wait. The
    // forced end serves only the link.
    if (OhneSchleife) {
        RS232().Poll();
        return;
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, std::max<int32_t>(0, ms));
}

void PauseMSek(int32_t ms)
{
    const double ende = MikroSek() + double(ms) * 1000.0;
    Warter w;
    for (;;) {
        RS232().Poll();
        if (MikroSek() >= ende)
            return;
        w.Schlafen(ende);
    }
}

// ---- watchdog ----

namespace {
// Where the clocks stood when the watchdog was armed, and its extra periods.
Blick WatchdogArmiert;
Nachfristen WatchdogFristen;
void WatchdogStarten()
{
    WatchdogArmiert = Blicken();
    WatchdogTimer()->start();
}
}

void WatchdogNeu()
{
    ++BoardZeilen;
    LetzteZeile = MikroSek();
    WatchdogStarten();
}
void WatchdogStop() { WatchdogTimer()->stop(); }
bool WatchdogAktiv() { return WatchdogTimer()->isActive(); }
void M_TimeOut()
{
    if (!DrvOk) {
        SetDrvOk(false);
        return;
    }
    // The program may have been held up itself (busy, or the receiver kept
    // back) while the board went on reporting: what waits is taken in first,
    // and only a board that has really fallen silent has lost the link. A
    // check after a hold-up of the program gives the board one more period:
    // the whole machine may have stood still with the program, the board's
    // link too.
    const Blick jetzt = Blicken();
    const double aufgehalten = Aufgehalten(WatchdogArmiert, WatchdogArmiert.uhr + LinkFristMs * 1000.0, jetzt);
    RS232().Poll();
    if (!DrvOk)
        return;
    if (WatchdogAktiv())
        return;
    if (ModClass::ClassCncKavel::LebenszeichenWartet()) {
        WatchdogNeu();
        return;
    }
    if (WatchdogFristen.Geben(aufgehalten, jetzt.uhr)) {
        WatchdogStarten();
        return;
    }
    VerbindungVerloren(QStringLiteral("TimeOut"));
}

void VerbindungVerloren(const QString& grund)
{
    WatchdogStop();
    if (!DrvOk)
        return;
    Protokoll(QStringLiteral("Verbindung unterbrochen ") + grund);
    ProtokollSpeichern();
    SetDrvOk(false);
    LinkMeldung(ModEingabe::Sprache(QStringLiteral("Verbindung zur Steuerung unterbrochen !"),
                                    QStringLiteral("Connection to the controller lost !")),
                QStringLiteral("Alarm !"));
}

void PortFehler(int32_t nr, const QString& text)
{
    // The reset byte written to a device that has gone raises a further
    // error while this one is handled; the first one tells it all.
    static bool aktiv = false;
    if (aktiv)
        return;
    aktiv = true;
    struct Aus {
        ~Aus() { aktiv = false; }
    } aus;
    Protokoll(QStringLiteral("RS232-Error ") + QString::number(nr) + QLatin1Char(' ') + text);
    ProtokollSpeichern();
    VerbindungVerloren(QStringLiteral("RS232"));
    RS232().Schliessen();
}

// ---- run log ----

void Protokoll(const QString& zeile) { ModContCls::ProtokollDat.append(zeile); }

void ProtokollSpeichern()
{
    ModContCls::ProtokollSpeichern();
}

// ---- messages ----

void LinkMeldung(const QString& text, const QString& titel)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    ModDiverses::Msg(text, titel, ModDiverses::MsgOK);
}

// ---- connection ----

void VerbindungTesten()
{
    // The test resets the board: never while a run owns the machine, and
    // never inside a wait for the board.
    if (BefehlGesperrt() || ModDiverses::LaufAktiv())
        return;
    Seite.MaschButEnable(false);
    Seite.ComWahlEnable(false);
    if (auto d = CDrv) {
        d->VerbindungTesten();
    } else {
        // Without a driver there is no board to talk to.
        SetDrvOk(false);
        ModDiverses::Demo = true;
    }
    Seite.ComWahlEnable(true);
    Seite.MaschButEnable(true);
}

}
