#pragma once
// Module ModDiverses, the message box while the program ends on request (an
// end signal, an unhandled error): such an end cannot be held up by a
// question. Msg then shows no box; it writes the message to the run log
// ("Meldung (answer) text") with the answer it takes, that of its default
// button, and returns that answer.
#include <functional>

namespace ModDiverses {

// Set once the program ends on request; tests that end the program in their
// own way clear it again.
inline bool EndeErzwungen = false;
// Sets EndeErzwungen and answers every box that stands the same way: each
// is written to the run log and goes, its Msg returning its default.
void MsgEndeErzwingen();
// What a question that stands holds unsaved: MsgEndeErzwingen keeps it once
// the boxes are answered, as the end does not return to the question. Set
// by the asker only while its question stands.
inline std::function<void()> EndeVorsorge;

}
