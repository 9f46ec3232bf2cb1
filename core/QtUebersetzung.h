#pragma once
// Qt's own texts (file dialogs, standard buttons, the text fields' context
// menus) in the program's language. Qt speaks English by itself; for German
// its German catalogue is installed into the application.
#include <QString>
#include <cstdint>

namespace ModEingabe {

// Installs Qt's catalogue of the language (0 German, 1 English; any other
// value counts as German, as with the program's own texts) or removes it for
// English. A catalogue already installed for the language is kept. Without an
// application object nothing happens. Answers whether Qt's texts now follow
// the language: false when German is chosen but the catalogue is missing
// (Qt then stays English).
bool QtSpracheSetzen(int32_t spr);

// The catalogue file Qt's German texts are read from.
QString QtKatalogDeutsch();

}
