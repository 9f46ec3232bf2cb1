#pragma once
// The run's buttons and hints take their caption and enabled state anew at
// every report of the board's state (several a second while the machine is
// held); a button is repainted only when what it shows changes.
#include "core/ClassStdButton.h"

#include <QString>
#include <QStringList>

namespace FrsKnopf {

inline void Caption(ModClass::ClassStdButton& b, const QString& text)
{
    // The button splits its caption into two lines at ";".
    const QStringList teile = text.split(u';');
    const bool gleich = teile.size() == 1   ? b.Caption() == text && b.Caption2().isEmpty()
                        : teile.size() == 2 ? b.Caption() == teile[0] && b.Caption2() == teile[1]
                                            : false;
    if (!gleich)
        b.setCaption(text);
}

inline void Enabled(ModClass::ClassStdButton& b, bool an)
{
    if (b.Enabled() != an)
        b.setEnabled(an);
}

}
