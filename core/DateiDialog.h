#pragma once
// File and folder dialogs as data: a page describes the dialog it needs,
// shows it through DateiDialogZeigen and acts on the paths that come back.
// Tests answer dialogs through DateiDialogAntwort instead of a modal wait.
#include <QString>
#include <QStringList>
#include <functional>

namespace ModDiverses {

enum class enDateiDialog {
    Oeffnen,   // existing files
    Speichern, // one file, new or to be replaced (the dialog asks first)
    Ordner,    // one existing folder
};

struct DateiDialog {
    enDateiDialog Art = enDateiDialog::Oeffnen;
    QString Titel;
    QString StartOrdner;    // the folder shown first
    QString VorschlagName;  // save: the suggested file name
    QString TypName;        // the file type of the filter ("Kavel-Projekt")
    QStringList Endungen;   // its extensions without the dot ("Kavel", "KV5");
                            // a save dialog adds the first to a name that
                            // does not end with one, dotted or not
    bool Mehrere = false;   // open: several files may be chosen
};

// Answers a dialog in place of the user: the chosen paths, empty for a
// dialog that was cancelled.
using DateiDialogAntwortFkt = std::function<QStringList(const DateiDialog&)>;
inline DateiDialogAntwortFkt DateiDialogAntwort;

// Shows the dialog and waits for it to close; it removes nothing from the
// folders it lists. Returns absolute paths: the chosen files in the order the
// dialog gives them, the one file to save (with the first extension, see
// Endungen), or the one folder (without a trailing "/"); empty when it was
// cancelled. A save whose chosen name is empty or all extension (OhneName)
// is told so and the dialog shown again.
QStringList DateiDialogZeigen(const DateiDialog& d);

// The filter text of the dialog: "Kavel-Projekt (*.Kavel *.KV5)"; empty
// without extensions.
QString DateiDialogFilter(const DateiDialog& d);

}
