#pragma once
// Small pieces the sketch files of the help window share: list entries that
// may be missing, numbers for scripts and the mouse-pointer idioms.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace MsgHelpTeile {

// An entry of a shared text list; empty when the list is shorter (the lists
// are filled by the language routine, which may not have run yet).
inline QString Eintrag(const QStringList& liste, qsizetype i)
{
    return i >= 0 && i < liste.size() ? liste[i] : QString();
}

// A whole number as a script writes it.
inline QString N(int32_t wert)
{
    return QString::number(wert);
}

// A position item "S<x>,<y>;".
inline QString Pos(int32_t x, int32_t y)
{
    return QStringLiteral("S") + N(x) + QLatin1Char(',') + N(y) + QLatin1Char(';');
}

}
