#include "core/ClassKey.h"

#include "core/KeyState.h"

namespace ModClass {

ClassKey::ClassKey(int32_t nr, const QString& name, const QString& nameShift)
    : Nr(nr), mName(name), NameShift(nameShift)
{
    KeyState::FilterInstallieren();
}

int32_t ClassKey::Check(bool shift)
{
    const bool unten = KeyState::TasteUnten(Nr);
    if (unten) {
        if (!Press) {
            Press = true;
            Shift = shift;
            return 1;
        }
        return 2;
    }
    if (Press) {
        Press = false;
        Shift = false;
        return -1;
    }
    return 0;
}

}
