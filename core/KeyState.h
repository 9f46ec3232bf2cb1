#pragma once
// Asynchronous keyboard state: is a key down right now, asked by Macintosh
// virtual key code (1 the S key, 36 Return, 83 keypad 1, 123 to 126 the cursor
// keys ...). An application-wide event filter records the keys; tests set
// the state directly.
#include <QHash>
#include <QString>
#include <Qt>
#include <cstdint>

class QKeyEvent;

namespace KeyState {

// Key codes used by the program's own code.
inline constexpr int32_t MacShift = 56;
inline constexpr int32_t MacRechtsShift = 60;

// True while the key is down.
bool TasteUnten(int32_t macCode);
// True while either Shift key is down.
bool ShiftUnten();
// Records a key as down or up (the filter, and tests).
void TasteSetzen(int32_t macCode, bool unten);
// Forgets every key (the application lost the keyboard).
void AlleLoesen();
// Installs the recording filter on the application, once.
void FilterInstallieren();

// The Macintosh code of a key, -1 for a key without one. A keypad key is
// recognised by its modifier, with or without Num Lock.
int32_t MacCode(int qtKey, Qt::KeyboardModifiers modifiers);

// The one-character text by which handlers receive a key: 13 Return and
// Enter, 27 Escape, 30 up, 31 down; any other key its typed text.
QString TastenText(const QKeyEvent& e);

// Tells a held key's repeats from presses. The window system does not always
// mark them: under X a held key comes as a release and a press at the same
// moment, often both unmarked. A press that follows the key's release sooner
// than a finger can press it again is such a repeat, but only while no other
// key (a modifier too) went down since the key's last press: only the key
// pressed last repeats. Typed text gives such gaps too (Shift pressed
// between "a" and "A", a loaded machine, a remote desktop or a typing tool
// that delivers keys in bursts), and those presses are the user's. Fed every
// key event its owner receives (press, release, shortcut override); a
// widget's own one sees only what reaches that widget. A key let go that it
// did not see go down went down elsewhere (a box, another widget) after the
// presses it saw: the key pressed last.
class Wiederholungen {
public:
    // True when `e` repeats a key held down; a release is never a repeat.
    bool Wiederholung(const QKeyEvent& e);

private:
    struct Taste {
        bool unten = false;        // its press seen here, its release not yet
        bool losBekannt = false;   // a release of it seen here
        quint64 losgelassen = 0;   // the time of its last release
        quint64 gedrueckt = 0;     // the time of its last press
        quint64 anschlag = 0;      // its last press, counted among all presses
        bool wiederholung = false; // the answer to that press
    };
    QHash<int, Taste> mTasten; // by key
    quint64 mAnschlaege = 0;   // the presses seen, or told by a release
};

}
