#pragma once
// The pacing of the milling run on the user-interface thread: a single-shot
// timer runs one step of the run per firing and is armed again only after
// the step has returned, so a step never starts inside another one or inside
// a wait for the board, and inside a message box only a step that asks the
// operator nothing. The run is woken by data from
// the board, by the operator (Wecken) or by a deadline; it does not poll on
// a clock while it only waits.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

class FraesenTakt : public QObject {
public:
    explicit FraesenTakt(QObject* parent = nullptr);

    // The next step at once (the run has work), or only when the board
    // sends, the operator acts, or this deadline in milliseconds has passed:
    // a reply that is never coming must not stall the run for good.
    static constexpr int SofortMs = 0;
    static constexpr int FristMs = 1000;
    // While a message box or a wait for the board has the event loop, the
    // step is put off by this long and then tried again.
    static constexpr int WarteMs = 50;

    // One step of the run; returns false when the stepping is to pause until
    // it is started again.
    std::function<bool()> Schritt;
    // True when the next step asks the operator nothing (no box of its
    // own): it runs also while a message box is open. Empty: every step
    // waits for the box.
    std::function<bool()> OhneFrage;
    // The pause before the next step (FristMs when empty).
    std::function<int()> Intervall;

    // Starts (or resumes) the stepping.
    void Start();
    // Ends the stepping; a step under way finishes, no further step follows.
    void Stop();
    // Something the run waits for happened (the operator's start, say): the
    // next step follows at once instead of at its deadline.
    void Wecken() { Frueh(); }
    // Steps run since the start of this object: what a test counts to see
    // that a wait does not poll.
    uint64_t Schritte() const { return mSchritte; }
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
    uint64_t mSchritte = 0;
};
