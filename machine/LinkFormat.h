#pragma once
// Number texts of the line protocol: coordinates with up to two decimals,
// configuration and probe values with up to three, feeds with exactly one,
// and the board's decimal millimetre values read back into micrometres.
#include <QString>
#include <cstdint>

namespace ModMaschine::LinkFmt {

QString Fmt1(int32_t wert);
QString Fmt2(int32_t wert);
QString Fmt2Kurz(int32_t wert);
QString Fmt3Kurz(int32_t wert);
// A decimal millimetre text to micrometres, truncated toward zero; ok false
// when the text is no number.
int32_t StrToInt(const QString& text, bool* ok = nullptr);

}
