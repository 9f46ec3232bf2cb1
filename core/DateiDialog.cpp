#include "core/DateiDialog.h"

#include "core/ModDiverses.h"

#include <QApplication>
#include <QFileDialog>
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

QStringList DateiDialogZeigen(const DateiDialog& d)
{
    // A field being edited commits in its focus-out handler before the dialog.
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
    // A project folder is listed: what saves cut short left beside its
    // projects goes first, so that it never piles up.
    if (d.Endungen.contains(QStringLiteral("Kavel")))
        ProjektResteEntfernen(d.StartOrdner);
    if (DateiDialogAntwort)
        return DateiDialogAntwort(d);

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
    if (dlg.exec() != QDialog::Accepted)
        return {};
    return dlg.selectedFiles();
}

}
