#pragma once
// The program's own data files (settings, machine, tool table, tool
// corrections) as their loaders read them, and the messages about them that
// the start-up holds until its window shows.
#include "core/ModDiverses.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPointer>

class QWidget;

namespace ModDiverses {

// DictLesen for a data file: a file whose end line is not its last
// (enEndZeile: blank lines after it hold nothing) was cut short (a disk that
// ran full, a copy broken off) or has lines after its end that are no part of
// it, and is not read: Fremd, `dict` left as it was. DateiBeiseitelegen of
// that file then names where it ends as the reason (TxtEndZeile).
enDateiStatus DatenDictLesen(Dictionary& dict, QIODevice& stream, const QString& kind);

// What a data file holds, in the form its writer gives it: the data as they
// were read from the file (when nothing in them was replaced) or as they were
// last written there, while the file keeps the size and time it had then.
// Data that give the same are not written again, so a file stays as it is,
// byte for byte, until something in it changes: a start that opens a project
// and shows its pages rewrites no data file (a read-only program folder
// starts without a message), and a tool table of three tools is not filled up
// with the other tools' empty records.
struct DateiStand {
    QString Pfad;
    qint64 Groesse = -1;
    QDateTime Zeit;
    Dictionary Inhalt;

    void Merken(const QString& pfad, const Dictionary& inhalt)
    {
        const QFileInfo i(pfad);
        *this = {pfad, i.size(), i.lastModified(), inhalt};
    }
    // The file as its reader gave it (`gelesen`: its lines after the marker
    // line `marke`), in the writer's form.
    void Gelesen(const QString& pfad, const QString& marke, const Dictionary& gelesen)
    {
        Dictionary d;
        d.set(marke, QStringLiteral("---"));
        for (qsizetype n = 0; n < gelesen.size(); ++n)
            d.set(gelesen.keyAt(n), gelesen.valueAt(n));
        Merken(pfad, d);
    }
    bool Haelt(const QString& pfad, const Dictionary& inhalt) const
    {
        const QFileInfo i(pfad);
        return pfad == Pfad && i.exists() && i.size() == Groesse && i.lastModified() == Zeit && inhalt == Inhalt;
    }
};

// Writes the data file `pfad` of `d`, whose change flag the caller has just
// cleared; a failed write puts the flag back and tells the user `text` (empty:
// "Datei konnte nicht gespeichert werden:") with the file, so the change is
// not lost. An end that may not wait keeps it elsewhere (AmEndeAblegen).
bool Schreiben(const Dictionary& d, const QString& pfad, GeaendertFlag& flag, const QString& text = QString());

// The start-up reads the data files before its window shows and is built:
// DateiFehlerMelden holds their messages from DateiMeldungenHalten on, and
// DateiMeldungenZeigen shows them in their order, once the window stands
// under them.
void DateiMeldungenHalten();
void DateiMeldungenZeigen();
// While one lives (a save of everything), DateiFehlerMelden tells each text
// once per action of the user: a save the same action repeats names no file
// a second time.
class DateiMeldungenJeAktion {
public:
    DateiMeldungenJeAktion();
    ~DateiMeldungenJeAktion();
    DateiMeldungenJeAktion(const DateiMeldungenJeAktion&) = delete;
    DateiMeldungenJeAktion& operator=(const DateiMeldungenJeAktion&) = delete;
};
// Forgets which files the current action has told: what comes next is told
// again.
void DateiMeldungenVergessen();
// Shows `text` unless the user's last click, key or drop has brought a
// message of a failed file already: one input, one message.
void NachMeldungSagen(const QString& text);
// A change flag was set: the next button the user presses begins a new
// action, whose saves tell again what they cannot write.
void DateiAenderungNeu();

// The main window, named here while it lives. Msg puts its box over the
// active window, or over this one when none of the program's windows is
// active (the start, another program in front): a box with a parent stays
// above it, so the main window coming up or raised never covers a box that
// waits for its answer.
inline QPointer<QWidget> MsgHauptfenster;

// The single-instance lock's file in the program folder: it says that a copy
// runs here, so no backup copies it.
inline const QString SperrDatei = QStringLiteral("Kavel.lock");

}
