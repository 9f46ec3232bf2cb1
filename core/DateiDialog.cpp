#include "core/DateiDialog.h"

#include "core/ModDiverses.h"
#include "core/ModEingabe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

namespace ModDiverses {

QString DateiDialogFilter(const DateiDialog& d)
{
    if (d.Endungen.isEmpty())
        return QString();
    QStringList muster;
    for (const QString& e : d.Endungen)
        muster << QStringLiteral("*.") + e;
    return d.TypName + QStringLiteral(" (") + muster.join(u' ') + u')';
}

namespace {

QStringList DialogAusfuehren(const DateiDialog& d)
{
    QFileDialog dlg(QApplication::activeWindow(), d.Titel, d.StartOrdner);
    const QString filter = DateiDialogFilter(d);
    if (!filter.isEmpty())
        dlg.setNameFilter(filter);
    switch (d.Art) {
    case enDateiDialog::Oeffnen:
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(d.Mehrere ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        break;
    case enDateiDialog::Speichern:
        // The dialog asks before it replaces a file; with the extension added
        // it asks about the file that will really be written.
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        if (!d.Endungen.isEmpty())
            dlg.setDefaultSuffix(d.Endungen.first());
        if (!d.VorschlagName.isEmpty())
            dlg.selectFile(d.VorschlagName);
        break;
    case enDateiDialog::Ordner:
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(QFileDialog::Directory);
        dlg.setOption(QFileDialog::ShowDirsOnly, true);
        break;
    }
    // The dialog takes the file selected in its list for the name only
    // while the name field is typed into; a name dropped or pasted into the
    // field without its focus would be shown while the list's file is the
    // one chosen (and its replacing asked). Any edit of the field lets go of
    // the list's selection, so the name shown is the name chosen.
    if (auto* feld = dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        QObject::connect(feld, &QLineEdit::textEdited, &dlg, [&dlg, feld] {
            if (feld->hasFocus())
                return;
            for (const char* name : {"listView", "treeView"})
                if (auto* v = dlg.findChild<QAbstractItemView*>(QString::fromLatin1(name)); v && v->selectionModel())
                    v->selectionModel()->clearSelection();
        });
    if (dlg.exec() != QDialog::Accepted)
        return {};
    return dlg.selectedFiles();
}

// The file a save writes for the chosen path: the path as chosen when its
// name ends with one of the dialog's extensions (with the letter case of the
// extension as the dialog gives it), else the path with the first extension
// added. The dialog adds it only to a name without any dot, so "Gitarre.v2"
// is "Gitarre.v2.Kavel" here, never a file of the name "Gitarre". The
// dialog asked before replacing the file chosen, not this one: an existing
// file of the path with the extension is replaced only when the user says so;
// Return keeps it. Empty when the user says no.
QString SpeicherDatei(const DateiDialog& d, const QString& gewaehlt)
{
    if (d.Endungen.isEmpty())
        return gewaehlt;
    const qsizetype schnitt = gewaehlt.lastIndexOf(u'/') + 1;
    QString datei = gewaehlt + u'.' + d.Endungen.first();
    for (const QString& e : d.Endungen)
        if (gewaehlt.size() - schnitt > e.size() + 1 && gewaehlt.endsWith(u'.' + e, Qt::CaseInsensitive)) {
            datei = gewaehlt.left(gewaehlt.size() - e.size()) + e;
            break;
        }
    if (datei != gewaehlt && QFileInfo::exists(datei)
        && !Msg(TxtDateiUeberschreiben(datei.mid(schnitt)), QString(), MsgJaNein, QString(), QString(), true))
        return QString();
    return datei;
}

}

QStringList DateiDialogZeigen(const DateiDialog& d)
{
    // A field being edited commits in its focus-out handler before the dialog.
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
    for (;;) {
        QStringList wahl = DateiDialogAntwort ? DateiDialogAntwort(d) : DialogAusfuehren(d);
        if (d.Art != enDateiDialog::Speichern || wahl.isEmpty())
            return wahl;
        // A name that is all extension, or none at all (a folder typed with
        // its "/", to which the dialog adds the extension), would make a file
        // that names no project and that "Öffnen" refuses: it is told, and
        // the dialog asks again.
        if (OhneName(wahl.first())) {
            Msg(ModEingabe::Sprache(QStringLiteral("Die Datei braucht einen Namen:"),
                                    QStringLiteral("The file needs a name:"))
                + KeyStrCR + wahl.first());
            continue;
        }
        const QString datei = SpeicherDatei(d, wahl.first());
        return datei.isEmpty() ? QStringList() : QStringList{datei};
    }
}

}
