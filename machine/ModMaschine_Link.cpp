#include "machine/ModMaschine_Link.h"

#include "app/ModContCls.h"
#include "core/ModDiverses.h"
#include "machine/ClassCncKavel.h"
#include "machine/ClassEing.h"
#include "machine/InterfaceDRV.h"
#include "machine/LinkSeiten.h"
#include "machine/SerialPort.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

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
        t->setInterval(500);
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
        return p;
    }();
    return *port;
}

// ---- machine state ----

enMasStat MaschStatus() { return enMasStat(mMaschStatus); }

void MaschStatus(enMasStat wert)
{
    mMaschStatus = wert;
    if (wert != LetztMaschStatus) {
        LetztMaschStatus = wert;
        Seite.FrsPosRefresh();
    }
}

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

bool BefehlGesperrt() { return WarteTiefe > 0; }

void Yield()
{
    WarteSperre s;
    QCoreApplication::processEvents();
}

void WartePass(int32_t ms)
{
    WarteSperre s;
    QEventLoop loop;
    QObject::connect(&RS232(), &ModClass::ClassSerialPort::DatenAngekommen, &loop, &QEventLoop::quit);
    QTimer::singleShot(std::max<int32_t>(1, ms), &loop, &QEventLoop::quit);
    loop.exec();
}

void EventsMSek(int32_t ms)
{
    WarteSperre s;
    QCoreApplication::processEvents(QEventLoop::AllEvents, std::max<int32_t>(0, ms));
}

void PauseMSek(int32_t ms)
{
    double ende = MikroSek() + double(ms) * 1000.0;
    for (;;) {
        RS232().Poll();
        double rest = (ende - MikroSek()) / 1000.0;
        if (rest <= 0)
            return;
        WartePass(int32_t(std::min(rest + 1.0, 20.0)));
    }
}

// ---- watchdog ----

void WatchdogNeu() { WatchdogTimer()->start(); }
void WatchdogStop() { WatchdogTimer()->stop(); }
bool WatchdogAktiv() { return WatchdogTimer()->isActive(); }
void M_TimeOut() { SetDrvOk(false); }

// ---- run log ----

void Protokoll(const QString& zeile) { ModContCls::ProtokollDat.append(zeile); }

void ProtokollSpeichern()
{
    ModContCls::ProtokollSpeichern();
}

// ---- messages ----

void LinkMeldung(const QString& text, const QString& titel)
{
    ModDiverses::Msg(text, titel, ModDiverses::MsgOK);
}

// ---- connection ----

void VerbindungTesten()
{
    if (BefehlGesperrt())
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
