#include "pages/milling/FraesenTakt.h"

#include "core/ModDiverses.h"
#include "machine/ModMaschine_Link.h"
#include "machine/SerialPort.h"

FraesenTakt::FraesenTakt(QObject* parent) : QObject(parent)
{
    mTimer.setSingleShot(true);
    connect(&mTimer, &QTimer::timeout, this, [this] { Takt(); });
    connect(&ModMaschine::RS232(), &ModClass::ClassSerialPort::DatenAngekommen, this, [this] { Frueh(); });
}

void FraesenTakt::Start()
{
    mLaeuft = true;
    if (!mImSchritt)
        Planen(0);
}

void FraesenTakt::Stop()
{
    mLaeuft = false;
    mFrueh = false;
    mTimer.stop();
}

void FraesenTakt::Planen(int ms)
{
    if (mLaeuft)
        mTimer.start(ms);
}

void FraesenTakt::Frueh()
{
    if (!mLaeuft)
        return;
    // A step under way takes the data itself; the next one follows at once.
    if (mImSchritt) {
        mFrueh = true;
        return;
    }
    // Never the step from here: this runs inside the port's data event, and
    // a step asks the port for more (Poll). Read in the same event-loop pass
    // as the data that woke it, the port takes the bytes its pending read
    // notification was raised for; that read then finds nothing, Qt reports
    // a read error and the link is closed. The step follows in the next pass.
    if (mTimer.isActive() && mTimer.remainingTime() > 0)
        Planen(0);
}

void FraesenTakt::Takt()
{
    if (!mLaeuft || mImSchritt)
        return;
    // The timer may fire in the event loop of a message box or of a wait for
    // the board: a step that may ask the operator itself, and every step
    // inside a wait, waits until that has ended. Sending the positions asks
    // nothing: it goes on while a box is open, or the board would run out of
    // lines and the cutter stand in the cut with the spindle on.
    const bool ohneFrage = OhneFrage && OhneFrage();
    if ((ModDiverses::MsgBoxOffen && !ohneFrage) || ModMaschine::BefehlGesperrt()) {
        Planen(WarteMs);
        return;
    }
    mImSchritt = true;
    mFrueh = false;
    ++mSchritte;
    const bool weiter = !Schritt || Schritt();
    mImSchritt = false;
    if (!weiter) {
        mLaeuft = false;
        return;
    }
    Planen(mFrueh ? SofortMs : Intervall ? Intervall() : FristMs);
    mFrueh = false;
}
