// The backup of the file page: the command, the progress line with its bar
// and the two counts. The walk itself (pages/file/Kopierer) runs on a thread
// of its own and reports here through queued signals.
#include "pages/file/Container_Datei.h"

#include "core/BenutzerAenderung.h"
#include "core/Canvas.h"
#include "core/DatenDateien.h"
#include "core/ClassStdButton.h"
#include "core/DateiDialog.h"
#include "core/KeyState.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "pages/file/Kopierer.h"
#include "view/ModZeich.h"

#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

using ModEingabe::Sprache;

namespace {

constexpr int32_t MacEscape = 53;
const QString StandardZiel = QStringLiteral("/media/cnc");

QString Ueberschrift()
{
    return Sprache(QStringLiteral("Datensicherung"), QStringLiteral("Backup"));
}

}

bool Container_Datei::BackupLaeuft() const
{
    return mKopierThread != nullptr;
}

void Container_Datei::CButBackup_MouseUp()
{
    using namespace ModDiverses;
    if (BackupLaeuft())
        return;
    if (BackupPath.isEmpty())
        BackupPath = StandardZiel;
    // A stored text that names no folder gives way to the default.
    if (QDir::isRelativePath(BackupPath)) {
        BackupPath = StandardZiel;
        CfgGeandert = true;
    }
    DateiDialog d;
    d.Art = enDateiDialog::Ordner;
    d.Titel = Sprache(QStringLiteral("Ziel-Pfad für Datensicherung (Backup)"), QStringLiteral("Destinationpath for Backup"));
    d.StartOrdner = BackupPath;
    const QStringList wahl = DateiDialogZeigen(d);
    if (wahl.isEmpty())
        return;
    // Every file this click could not write is named in one message.
    const DateiMeldungenJeAktion einmal;
    const QString ziel = QDir::toNativeSeparators(wahl.first());
    if (ziel != BackupPath) {
        BackupPath = ziel;
        ModDiverses::VomBenutzerGeaendert(ModDiverses::CfgGeandert);
        CfgSpeichern(true);
    }
    // A destination inside the copied tree would meet its own copies without end.
    if (ModDatei::Kopierer::ZielInQuelle(AppPath, BackupPath)) {
        Msg(Sprache(QStringLiteral("Das Ziel liegt im gesicherten Ordner:"),
                    QStringLiteral("The destination lies inside the folder to be saved:"))
                + KeyStrCR + BackupPath + KeyStrCR + AppPath,
            Ueberschrift(), MsgOK);
        return;
    }
    // The backup holds what the user sees: every change is saved first. One
    // that could not be written stops it, so that no copy of a file's older
    // state passes for a backup of the work; the change stays marked.
    if (!AllesGesichert())
        return;

    mKopierer = new ModDatei::Kopierer;
    connect(mKopierer, &ModDatei::Kopierer::Fortschritt, this,
            [this](int32_t code, const QString& text) { KopiereFortschrittAnz(code, text); }, Qt::QueuedConnection);
    mKopierer->Abbruch = KeyState::TasteUnten(MacEscape);
    // The lock says that this copy runs here; in the mirror it would only
    // name this copy to a copy started there.
    mKopierer->Auslassen = {QDir::cleanPath(AppProgPath + SperrDatei)};
    ModDatei::Kopierer* kopierer = mKopierer;
    auto ergebnis = std::make_shared<std::atomic<int32_t>>(0);
    const QString quelle = AppPath;
    const QString zielOrdner = BackupPath;
    mKopierThread = QThread::create([kopierer, ergebnis, quelle, zielOrdner] {
        ergebnis->store(kopierer->KopiereBaum(quelle, zielOrdner));
    });
    // Sent from the walk's thread after its last report, so it arrives last.
    connect(mKopierThread, &QThread::finished, this, [this, ergebnis] { BackupEnde(ergebnis->load()); },
            Qt::QueuedConnection);
    ButBackup->setEnabled(false);
    mEscUhr->start();
    mKopierThread->start();
}

void Container_Datei::BackupEnde(int32_t code)
{
    mEscUhr->stop();
    mKopierThread->wait();
    delete mKopierThread;
    mKopierThread = nullptr;
    delete mKopierer;
    mKopierer = nullptr;
    ButBackup->setEnabled(true);

    QString text;
    if (code == ModDatei::Kopierer::Fertig)
        text = Sprache(QStringLiteral("Fertig"), QStringLiteral("Ready"));
    else if (code == ModDatei::Kopierer::AbbruchEsc)
        text = Sprache(QStringLiteral("Abbruch mit ESC"), QStringLiteral("Abort with ESC"));
    else
        text = Sprache(QStringLiteral("Probleme bei "), QStringLiteral("Error by ")) + Ueberschrift();
    ModDiverses::Msg(text, Ueberschrift(), ModDiverses::MsgOK);
}

void Container_Datei::KopiereFortschrittAnz(int32_t code, const QString& text)
{
    auto zuruecksetzen = [this] {
        KopiereAnzBytes = 0;
        KopiereAnzGesamt = 0;
        KopiereAnzKopiert = 0;
        TextBackGesamt->clear();
        TextBackKopiert->clear();
    };
    if (code >= 0 && !text.isEmpty()) {
        ++KopiereAnzGesamt;
        ++KopiereAnzKopiert;
        KopiereAnzBytes = code;
        KopiereBytesKopiert = code;
        KopiereBackText = text;
        TextBackGesamt->setText(QString::number(KopiereAnzGesamt));
        TextBackKopiert->setText(QString::number(KopiereAnzKopiert));
    } else if (code >= 0) {
        KopiereBytesKopiert = code;
    } else if (code == -1 && !text.isEmpty()) {
        ++KopiereAnzGesamt;
        KopiereBackText = text;
        TextBackGesamt->setText(QString::number(KopiereAnzGesamt));
    } else if (code == -1) {
        KopiereAnzBytes = 0;
        KopiereBackText = Sprache(QStringLiteral("--- Fertig ---"), QStringLiteral("--- Ready ---"));
    } else {
        zuruecksetzen();
        if (code == -2)
            KopiereBackText = Sprache(QStringLiteral("Ziel : "), QStringLiteral("Destination : ")) + ModDiverses::BackupPath;
        else if (code == -3)
            KopiereBackText = Sprache(QStringLiteral("Abbruch mit ESC"), QStringLiteral("Abort with ESC"));
        else if (code == -4)
            KopiereBackText = Sprache(QStringLiteral("Fehler beim kopieren"), QStringLiteral("Error while copying"));
    }
    JetztZeigen(CanvBackText);
    JetztZeigen(TextBackGesamt);
    JetztZeigen(TextBackKopiert);
}

void Container_Datei::CanvBackText_Paint(QPainter& g)
{
    ModZeich::CanvTextReadOnly(g);
    const int32_t w = CanvBackText->width() - 2;
    const int32_t h = CanvBackText->height() - 2;
    if (KopiereAnzBytes >= 0) {
        int32_t balken = 0;
        if (KopiereAnzBytes != 0) {
            const double anteil = std::trunc(double(KopiereBytesKopiert) / double(KopiereAnzBytes) * w);
            balken = int32_t(std::clamp(anteil, 0.0, double(w)));
        }
        if (balken > 0)
            g.fillRect(1, 1, balken, h, QColor(128, 255, 128));
    }
    QFont f = g.font();
    f.setFamily(ModEingabe::FontNameCaption);
    if (ModEingabe::FontSizeCaption > 0)
        f.setPixelSize(ModEingabe::FontSizeCaption);
    g.setFont(f);
    g.setPen(Qt::black);
    g.drawText(3, 15, KopiereBackText);
}
