#pragma once
// The typed length correction of the tool page and of the milling page's
// tool-change panel: the field shows the correction less the machine's Z, so
// what is typed (absolute, or relative after "+"/"-") has the machine Z added
// back.
#include <cstdint>
#include <optional>

class QLineEdit;

// The correction the field's entry asks for, before it is held at 0; nothing
// for a text without a number (it would store the machine Z on top of the old
// value) or a sum beyond 32 bits.
std::optional<int32_t> WkzKorAusEingabe(int32_t alt, QLineEdit* feld, int32_t maschZ);
