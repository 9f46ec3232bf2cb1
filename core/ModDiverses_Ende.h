#pragma once
// Module ModDiverses, the message box while the program ends on request (an
// end signal, an unhandled error): such an end cannot be held up by a
// question. Msg then shows no box; it writes the message to the run log
// ("Meldung (answer) text") with the answer it takes, that of its default
// button, and returns that answer.
#include <QString>
#include "core/Dictionary.h"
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


// A change that an end which may not wait could not write into its own file
// (its folder read-only, its disk full, the file one that cannot be
// replaced): kept whole in a file of its own under the file's name, with the
// time added, in the first place that takes it: beside the file, in the
// program's data folder, the user's home folder, the temporary folder. The
// run log names where, or that the change is lost and the places tried.
// `was` begins the run log's line ("Projekt", "Datei"); `nebenVersucht`: the
// file's own folder was tried already. The file written, empty when none.
QString AmEndeAblegen(const Dictionary& d, const QString& pfad, const QString& was, bool nebenVersucht = false);

// A name in the folder `ordner` (empty: the folder of `pfad`) that names
// nothing yet, not even a link: "Schild (Kavel 2026-12-17 13.40).Kavel",
// a number added when that is taken. A file kept so once is kept under its
// own file's name again, not under "Schild (Kavel …) (Kavel …)".
QString NebenName(const QString& pfad, const QString& ordner = QString());
// Writes `d` under `neu`, a name taken for it alone: the name is made here
// and only then written whole, so no file or link that appeared there
// meanwhile is written over or through. `von`, when given, is the file the
// change belongs in, noted in the file's first lines for the next start.
bool NebenSchreiben(const Dictionary& d, const QString& neu, const QString& von = QString());

// A file kept so, as the next start finds it: the file it belongs in, where
// it is kept, when (milliseconds since 1970).
struct AmEndeBehaltenStruct {
    QString Projekt; // the file the change belongs in
    QString Datei;   // where the change is kept
    qint64 Zeit = 0;
};
// The time of the newest kept file the user was told of; the settings keep it.
inline qint64 AmEndeGemeldetBis = 0;
// The newest file that ends which may not wait kept from the project file
// `datei`, from a file kept from it, and so on, not yet told: the one that
// holds every change. Empty when there is none.
QString AmEndeNeuesteKopie(const QString& datei);
// At the start: tells the user, in one message, where the changes kept by
// ends since the last one told are (found in the places they are kept in,
// so also when the settings could not note them; a change kept from a kept
// file among them). A box the end answers unseen tells it again at the next
// start. Where the settings cannot be written, nothing notes what was told:
// the message names them as kept by an end, not by the last one, and says
// that every start names them again; the settings are left unchanged.
void AmEndeBehaltenMelden();

}
