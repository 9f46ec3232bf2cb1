#include "machine/LinkFormat.h"

#include "core/ModMathe.h"

#include <cmath>

namespace ModMaschine::LinkFmt {

namespace {
// Millimetres with `stellen` decimals ("." separator, no leading zero before
// the point); kurz drops trailing zeros and a trailing point.
QString Formatieren(int32_t wert, int stellen, bool kurz)
{
    double mm = double(wert) / 1000.0;
    QString t = QString::number(std::fabs(mm), 'f', stellen);
    bool null = true;
    for (QChar c : t)
        if (c.isDigit() && c != QLatin1Char('0'))
            null = false;
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    if (kurz) {
        while (t.contains(QLatin1Char('.')) && t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    if (mm < 0 && !null)
        t.prepend(QLatin1Char('-'));
    return t;
}
}

QString Fmt1(int32_t wert) { return Formatieren(wert, 1, false); }
QString Fmt2(int32_t wert) { return Formatieren(wert, 2, false); }
QString Fmt2Kurz(int32_t wert) { return Formatieren(wert, 2, true); }
QString Fmt3Kurz(int32_t wert) { return Formatieren(wert, 3, true); }

int32_t StrToInt(const QString& text, bool* ok)
{
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool gut = false;
    double v = t.toDouble(&gut);
    if (ok)
        *ok = gut;
    if (!gut)
        return 0;
    double mikro = v * 1000.0;
    if (!(mikro > -2147483649.0 && mikro < 2147483648.0))
        return -2147483647 - 1;
    return ModMathe::TruncInt(mikro);
}

}
