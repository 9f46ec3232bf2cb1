// The project commands of the file page: open, new, save as, delete, remove
// from the list and clear the list.
#include "pages/file/Container_Datei.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/DateiDialog.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "model/ClassGruppe.h"
#include "model/ClassPrj.h"
#include "model/PrjSeiten.h"
#include "pages/file/ModDatei.h"
#include "view/ModZeich.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

using ModEingabe::Sprache;

namespace {

QString Jetzt()
{
    return QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

ModDiverses::DateiDialog SpeichernDialog(const QString& titel, const QString& vorschlag)
{
    ModDiverses::DateiDialog d;
    d.Art = ModDiverses::enDateiDialog::Speichern;
    d.Titel = titel;
    d.StartOrdner = ModDiverses::AktPath();
    d.VorschlagName = vorschlag;
    d.TypName = ModDiverses::TxtKavelProjekt();
    d.Endungen = {QStringLiteral("Kavel")};
    return d;
}

}

void Container_Datei::CButPrjLaden_MouseUp()
{
    using namespace ModDiverses;
    // The change saved before another project takes its place; one that
    // could not be written (the user has been told) keeps it open.
    if (!PrjSpeichern(false))
        return;
    DateiDialog d;
    d.Art = enDateiDialog::Oeffnen;
    d.Titel = Sprache(QStringLiteral("Öffne Kavel-Projekt"), QStringLiteral("Open Kavel project"));
    d.StartOrdner = AktPath().isEmpty() ? AppPrjPath : AktPath();
    d.TypName = ModDiverses::TxtKavelProjekt();
    d.Endungen = {QStringLiteral("Kavel"), QStringLiteral("KV5")};
    d.Mehrere = true;
    // A name typed into the dialog passes its filter: each file is taken by
    // its kind, as a drop takes it (a drawing imported, anything else
    // refused). A file that cannot be read leaves the project in memory and
    // its row, so nothing is ever saved under another project's name.
    if (const QStringList wahl = DateiDialogZeigen(d); !wahl.isEmpty()) {
        DateienNehmen(wahl);
        CfgGeandert = true;
        return;
    }
    // Cancelled: the top row is loaded.
    if (!LtzDatei.empty())
        LtzDateiIdx = 0;
    PrjLaden();
    LtzListeAnzeigen();
    ModZeich::AnzeigenVorschau();
}

void Container_Datei::CButPrjNeu_MouseUp()
{
    using namespace ModDiverses;
    if (!PrjSpeichern(false))
        return;
    const QStringList wahl =
        DateiDialogZeigen(SpeichernDialog(Sprache(QStringLiteral("Speichern Neues (Leeres) Kavel-Projekt"),
                                                    QStringLiteral("Save new (empty) Kavel project")),
                                            Sprache(QStringLiteral("Neu"), QStringLiteral("New"))));
    if (wahl.isEmpty())
        return;
    QString ordner;
    QString name;
    PrjDateiZerlegen(wahl.first(), ordner, name);
    DateiEinsort(ordner, name);
    CfgGeandert = true;

    auto prj = std::make_shared<ModClass::ClassPrj>();
    ModContCls::CPrj = prj;
    prj->DatumErstellt = Jetzt();
    prj->PerforBreite = ModContCls::Cfg.PBr;
    if (auto g = ModContCls::CAktGrp)
        g->GrpName = ModEingabe::Einzeilig(name);
    Kavel::Seiten::Rufen(ModClass::PrjSeiten.NutzInit);
    Kavel::Seiten::Rufen(ModClass::PrjSeiten.NutzLoeschen);

    // The new project is the chosen file's, also when that cannot be written.
    PrjNeuSpeichern(AktDateiName());
    LtzListeAnzeigen();
    ModZeich::AnzeigenVorschau();
    TitelSetzen(FensterTitel());
}

void Container_Datei::CButPrjSpeichern_MouseUp()
{
    using namespace ModDiverses;
    // The project goes where the dialog says, and only there: the open
    // file keeps what it held, also while the dialog stands, when the
    // auto-save waits. A change not saved under a new name (the dialog
    // cancelled) stays marked for the open file.
    QStringList wahl;
    {
        PrjNameWahl = true;
        struct Gewaehlt {
            ~Gewaehlt() { PrjNameWahl = false; }
        } gewaehlt;
        wahl = DateiDialogZeigen(SpeichernDialog(Sprache(QStringLiteral("Speichern Kavel-Projekt"), QStringLiteral("Save Kavel project")),
                                         AktName()));
    }
    if (wahl.isEmpty())
        return;
    QString ordner;
    QString name;
    PrjDateiZerlegen(wahl.first(), ordner, name);
    DateiEinsort(ordner, name);

    const auto prj = ModContCls::CPrj;
    if (prj && !GleicheDatei(AktDateiName(), PrjDateiName)) {
        prj->DatumErstellt = Jetzt();
        if (!prj->ClsGrp.empty())
            prj->ClsGrp.front()->GrpName = ModEingabe::Einzeilig(name);
        prj->WkzBereichErmitteln();
    }
    // The project in memory is now the new file's, also when the save below
    // fails: its change then waits for that file, and the file it came from
    // keeps what it held.
    PrjDateiName = AktDateiName();
    PrjSpeichern(true);
    TitelSetzen(FensterTitel());
    CfgGeandert = true;
}

void Container_Datei::CButPrjLoeschen_MouseUp()
{
    using namespace ModDiverses;
    const int32_t idx = LtzDateiIdx;
    if (idx < 0 || size_t(idx) >= LtzDatei.size())
        return;
    const QString datei = NameMitDrive(AktDateiName());
    // The file is gone for good: Return, or a key pressed without reading,
    // keeps it.
    if (!Msg(datei + KeyStrCR + ModEingabe::TxtWirklichLoeschen, QString(), MsgLoeschen, QString(), QString(), true))
        return;
    // A file that is already gone only leaves the list; one that cannot be
    // removed keeps its row.
    const QFileInfo info(datei);
    if ((info.exists() || info.isSymLink()) && !QFile::remove(datei)) {
        Msg(Sprache(QStringLiteral("Datei konnte nicht gelöscht werden:"), QStringLiteral("File could not be deleted:"))
                + KeyStrCR + datei,
            QString(), MsgOK);
        return;
    }
    CfgGeandert = true;
    LtzDatei.erase(LtzDatei.begin() + idx);
    // The project of the file gone is closed: no save writes it again.
    ProjektSchliessen();
    LtzDateiIdx = LtzDatei.empty() ? -1 : 0;
    if (!LtzDatei.empty()) {
        PrjLaden();
        ModZeich::AnzeigenVorschau();
    }
    LtzListeAnzeigen();
}

void Container_Datei::CButPrjEntfernen_MouseUp()
{
    using namespace ModDiverses;
    // The row the user chose, by its file: the save below may put a row
    // above it (the change kept beside a file another program changed), and
    // that row, which holds the change, stays.
    const int32_t gewaehlt = LtzDateiIdx;
    const bool gibtEs = gewaehlt >= 0 && size_t(gewaehlt) < LtzDatei.size();
    const LtzZeile zeile = gibtEs ? LtzDatei[size_t(gewaehlt)] : LtzZeile{};
    // The row goes, its file stays: with the change the user made, and a
    // change that could not be written keeps the project open.
    if (!PrjSpeichern(false))
        return;
    if (const int32_t idx = gibtEs ? LtzZeileSuchen(zeile) : -1; idx >= 0)
        LtzDatei.erase(LtzDatei.begin() + idx);
    CfgGeandert = true;
    // The open project whose row has gone is closed: what is open always
    // has its row.
    if (PrjZeile() < 0)
        ProjektSchliessen();
    LtzDateiIdx = LtzDatei.empty() ? -1 : 0;
    if (!LtzDatei.empty())
        PrjLaden();
    ModZeich::AnzeigenVorschau();
    LtzListeAnzeigen();
}

void Container_Datei::CButPrjListeLeeren_MouseUp()
{
    using namespace ModDiverses;
    // The files stay and no project stays open: the change made to it is
    // saved first, and one that could not be written (the user has been
    // told) keeps the project open with the list.
    if (!PrjSpeichern(false))
        return;
    LtzDatei.clear();
    LtzDateiIdx = -1;
    ProjektSchliessen();
    LtzListeAnzeigen();
    ModZeich::AnzeigenVorschau();
    CfgGeandert = true;
}
