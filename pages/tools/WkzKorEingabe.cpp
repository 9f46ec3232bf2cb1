// The typed length correction.
#include "pages/tools/WkzKorEingabe.h"

#include "core/ModEingabe.h"

#include <QLineEdit>
#include <limits>

std::optional<int32_t> WkzKorAusEingabe(int32_t alt, QLineEdit* feld, int32_t maschZ)
{
    const QString text = feld->text().trimmed();
    bool zahl = false;
    for (QChar c : text)
        zahl = zahl || c.isDigit();
    if (!zahl)
        return std::nullopt;
    const bool relativ = text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'));
    // The typed amount alone; the sum with the old correction and the machine
    // Z is made in 64 bit.
    const int32_t betrag = ModEingabe::TextToInt(relativ ? 0 : alt, feld, 2);
    if (betrag == std::numeric_limits<int32_t>::min())
        return std::nullopt;
    const int64_t summe = (relativ ? int64_t(alt) : 0) + int64_t(betrag) + int64_t(maschZ);
    if (summe > std::numeric_limits<int32_t>::max() || summe < std::numeric_limits<int32_t>::min())
        return std::nullopt;
    return int32_t(summe);
}
