#pragma once
// One keyboard key polled from a timer: turns the key's momentary state into
// press, hold and release edges and carries the key's command names.
#include <QString>
#include <cstdint>

namespace ModClass {

class ClassKey {
public:
    // nr: Macintosh virtual key code of the key.
    ClassKey(int32_t nr, const QString& name, const QString& nameShift = QString());

    // 1 press edge (Shift latched), 2 held, -1 release edge, 0 idle.
    int32_t Check(bool shift);
    // The Shift name while the current press began with Shift held.
    QString Name() const { return Shift ? NameShift : mName; }

    int32_t Nr = 0;
    QString mName;
    bool Press = false;
    QString NameShift;
    bool Shift = false;
};

}
