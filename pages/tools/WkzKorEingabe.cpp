// The typed length correction.
#include "pages/tools/WkzKorEingabe.h"

#include "core/ModEingabe.h"

#include <QLineEdit>
#include <limits>

std::optional<int32_t> WkzKorAusEingabe(int32_t alt, QLineEdit* feld, int32_t maschZ)
{
    const QString text = feld->text().trimmed();
    const bool relativ = text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'));
    // The typed amount alone; the sum with the old correction and the machine
    // Z is made in 64 bit.
    const auto betrag = ModEingabe::FeldZahl(relativ ? 0 : alt, feld, 2);
    if (!betrag)
        return std::nullopt;
    const int64_t summe = (relativ ? int64_t(alt) : 0) + int64_t(*betrag) + int64_t(maschZ);
    if (summe > std::numeric_limits<int32_t>::max() || summe < std::numeric_limits<int32_t>::min())
        return std::nullopt;
    return int32_t(summe);
}
