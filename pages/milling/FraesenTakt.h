#pragma once
// The pacing of the milling run on the user-interface thread: a short
// single-shot timer runs one step of the run per firing and is armed again
// only after the step has returned, so a step never starts inside another
// one, inside a message box or inside a wait for the board. Data from the
// board fires it early, so the run follows the board's replies without
// polling faster.
#include <QObject>
#include <QTimer>
#include <functional>

class FraesenTakt : public QObject {
public:
    explicit FraesenTakt(QObject* parent = nullptr);

    // Pause between two steps while nothing arrives, milliseconds: while
    // the run works, and while it only waits for the board or the operator.
    static constexpr int TaktMs = 5;
    static constexpr int WarteMs = 50;

    // One step of the run; returns false when the stepping is to pause until
    // it is started again.
    std::function<bool()> Schritt;
    // The pause before the next step (TaktMs when empty).
    std::function<int()> Intervall;

    // Starts (or resumes) the stepping.
    void Start();
    // Ends the stepping; a step under way finishes, no further step follows.
    void Stop();
    // Started and neither stopped nor paused by its step.
    bool Laeuft() const { return mLaeuft; }
    // A step is under way.
    bool ImSchritt() const { return mImSchritt; }

private:
    void Takt();
    void Frueh();
    void Planen(int ms);

    QTimer mTimer;
    bool mLaeuft = false;
    bool mImSchritt = false;
    bool mFrueh = false;
};
