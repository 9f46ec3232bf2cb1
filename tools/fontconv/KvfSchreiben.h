#pragma once
// Writes a stroke font as a ".kvf" file: a marker line, the metrics, then per
// character its advance ("C_" + code) and its strokes ("C_" + code + "_" + k).
#include "FontBau.h"

#include <QByteArray>

QByteArray KvfText(const KvfFont& font);

// Writes `ordner`/<name>.kvf; false with a reason in `fehler` on failure.
bool KvfSpeichern(const KvfFont& font, const QString& ordner, QString& fehler);
