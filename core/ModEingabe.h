#pragma once
// Texts of the two languages, micrometre formatting and parsing, and the
// error list of the project checks.
#include <QString>

namespace ModEingabe {

// Picks the German (first) or English (second) text by the language setting.
// A language value other than 0 or 1 counts as German.
QString Sprache(const QString& deutsch, const QString& english);

}
