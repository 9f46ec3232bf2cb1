// Change flags, the auto-save countdown and saving everything that changed.
#include "app/ModContCls.h"
#include "core/DatenDateien.h"
#include "core/ModDiverses.h"
#include "core/ModDiverses_Lauf.h"
#include "core/KeyState.h"
#include "core/BenutzerAenderung.h"
#include "core/ModEingabe.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace ModDiverses {


GeaendertFlag& GeaendertFlag::operator=(bool wert)
{
    m = wert;
    if (mIstPrj && Anzeige.SpeichernButEnabled)
        Anzeige.SpeichernButEnabled(wert);
    if (mIstPrj && wert)
        ZurueckNachAenderung();
    if (wert) {
        AutoSaveTimer = AutoSaveTicks;
        TimerAutoSave.Enabled(true);
        DateiAenderungNeu();
    }
    return *this;
}

void GeaendertFlag::Wiederherstellen()
{
    m = true;
    if (mIstPrj && Anzeige.SpeichernButEnabled)
        Anzeige.SpeichernButEnabled(true);
}

namespace {

// The clock of the running program: a repeating 100 ms QTimer. It belongs to
// the application object, so it ends with the event loop and never outlives it.
class QtUhr : public ClassAutoSave::Uhr {
public:
    explicit QtUhr(ClassAutoSave* owner)
        : mTimer(new QTimer(QCoreApplication::instance()))
    {
        mTimer->setInterval(100);
        mTimer->setSingleShot(false);
        QObject::connect(mTimer, &QTimer::timeout, [owner] { owner->Tick(); });
    }
    ~QtUhr() override
    {
        // Already gone when the application object ended first.
        delete mTimer.data();
    }
    void Schalten(bool ein) override
    {
        if (!mTimer)
            return;
        if (ein && !mTimer->isActive())
            mTimer->start();
        else if (!ein)
            mTimer->stop();
    }
    bool Ein() const override { return mTimer && mTimer->isActive(); }

private:
    QPointer<QTimer> mTimer;
};

}

ClassAutoSave::Uhr& ClassAutoSave::DieUhr()
{
    if (!mUhr)
        mUhr = std::make_unique<QtUhr>(this);
    return *mUhr;
}

void ClassAutoSave::UhrSetzen(std::unique_ptr<Uhr> uhr)
{
    mUhr = std::move(uhr);
}

void ClassAutoSave::Enabled(bool ein)
{
    DieUhr().Schalten(ein);
}

bool ClassAutoSave::Enabled() const
{
    return mUhr && mUhr->Ein();
}

void ClassAutoSave::Tick()
{
    // A project load in progress may let the event loop run once; saving then
    // would write a half-read project. The countdown simply waits, as it
    // does while the user names the file the project is saved as.
    if (PrjLaedt || PrjNameWahl)
        return;
    // Ctrl held and the S key down (keyboard state, Macintosh codes 59 and 1).
    if (KeyState::TasteUnten(59) && KeyState::TasteUnten(1)) {
        AllesSpeichern(false);
        Enabled(false);
        return;
    }
    if (AutoSaveTimer > 0) {
        --AutoSaveTimer;
        return;
    }
    AllesSpeichern(false);
    Enabled(false);
}

namespace {
// A change of the open project that is not in its file. A project without a
// file has nowhere to be saved, and nothing the user made in it.
bool PrjUngesichert()
{
    return PrjVorhanden() && PrjGeandert && !PrjDateiName.isEmpty();
}
}

bool AllesSpeichern(bool force)
{
    // An action that saves everything more than once names each file once.
    const DateiMeldungenJeAktion einmal;
    MaschSpeichern(force);
    WkzSpeichern(force);
    WkzKorSpeichern();
    // The project file is left alone while a run mills the project; a change
    // made meanwhile keeps its flag and is saved once the run has ended.
    const bool prjWartet = PrjVorhanden() && LaufAktiv();
    const bool prjGesichert = prjWartet || PrjSpeichern(force);
    // After the project: a project kept beside its changed file is the
    // recent list's new row, which the settings keep for the next start.
    CfgSpeichern(force);
    // The button stays while a change is unsaved: one waiting for the run's
    // end, or one whose save failed or was refused. A project without a file
    // has nowhere to be saved.
    if (Anzeige.SpeichernButEnabled)
        Anzeige.SpeichernButEnabled(PrjUngesichert());
    return prjGesichert;
}

bool AllesGesichert(bool einstellungenBleiben, bool stoppSagen)
{
    const bool prjGesichert = AllesSpeichern(false);
    // The machine's files have no place without a machine.
    QStringList offen;
    if (!prjGesichert || PrjUngesichert())
        offen << NameMitDrive(PrjDateiName);
    if (ModContCls::CMas)
        for (const GeaendertFlag* f : {&MaschGeandert, &WkzGeandert, &WkzKorGeandert})
            if (*f)
                offen << DateiDerAenderung(*f);
    if (!einstellungenBleiben && CfgGeandert)
        offen << DateiDerAenderung(CfgGeandert);
    if (offen.isEmpty())
        return true;
    // The failed files were named when they failed; an action asked for
    // since that stops here tells why, once.
    if (stoppSagen)
        NachMeldungSagen(ModEingabe::Sprache(QStringLiteral("Nicht ausgeführt: diese Änderungen sind noch nicht "
                                                            "gespeichert, wie gemeldet:"),
                                             QStringLiteral("Not done: these changes are not saved yet, as "
                                                            "reported:"))
                         + KeyStrCR + offen.join(KeyStrCR));
    return false;
}

}
