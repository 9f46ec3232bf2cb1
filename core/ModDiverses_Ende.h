#pragma once
// Module ModDiverses, the message box while the program ends on request (an
// end signal, an unhandled error): such an end cannot be held up by a
// question. Msg then shows no box; it writes the message to the run log
// ("Meldung (answer) text") with the answer it takes, that of its default
// button, and returns that answer.
#include <QString>
#include <functional>

namespace ModDiverses {

// Set once the program ends on request; tests that end the program in their
// own way clear it again.
inline bool EndeErzwungen = false;
// What the run log gives as the answer of a box that stood when the end
// came: "Meldung (ohne Antwort) text".
inline constexpr char MsgOhneAntwort[] = "ohne Antwort";
// Sets EndeErzwungen and closes every box that stands unanswered: each is
// written to the run log as not answered and goes; the end never returns to
// its caller.
void MsgEndeErzwingen();
// What a question that stands holds unsaved: MsgEndeErzwingen keeps it once
// the boxes are answered, as the end does not return to the question. Set
// by the asker only while its question stands.
inline std::function<void()> EndeVorsorge;


// A change that an end which may not wait kept away from its project's file,
// because that file's folder took no file (read-only, its disk full): the
// file it could not be saved into and the project file that holds it, in
// the program's data folder or else the user's home folder. The settings
// keep it until the next start has told the user where it is.
struct AmEndeBehaltenStruct {
    QString Projekt; // the project's own file
    QString Datei;   // where the change is kept
};
inline AmEndeBehaltenStruct AmEndeBehalten;
// At the start: tells the user, once, where the change of the last end is
// kept. A box the end answers unseen tells it again at the next start.
void AmEndeBehaltenMelden();

}
