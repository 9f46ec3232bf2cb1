// The import command of the file page: drawings chosen in a file dialog or
// dropped on the recent list become projects, one per file, saved in the
// folder for imported projects, entered on top of the recent list and loaded.
#include "pages/file/ModImport.h"

#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/Canvas.h"
#include "core/CfgSeiten.h"
#include "core/DateiDialog.h"
#include "core/ModDiverses.h"
#include "core/ModEingabe.h"
#include "core/Wertebereich.h"
#include "model/ClassGruppe.h"
#include "model/ClassPfad.h"
#include "model/ClassPrj.h"
#include "pages/file/Container_Datei.h"
#include "pages/file/ModDatei.h"
#include "pages/file/MsgAltWkz.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace ModImport {

using ModEingabe::Sprache;

LeseErgebnis ZuGrossErgebnis()
{
    LeseErgebnis erg;
    erg.Status = enLeseStatus::Fehler;
    erg.HinweisDe = QStringLiteral("Die Zeichnung ist zu groß: mehr als %1 Pfade oder %2 Punkte.")
                        .arg(Grenzen.Pfade)
                        .arg(Grenzen.Vec);
    erg.HinweisEn = QStringLiteral("The drawing is too large: more than %1 paths or %2 points.")
                        .arg(Grenzen.Pfade)
                        .arg(Grenzen.Vec);
    return erg;
}

LeseErgebnis ZuBreitErgebnis(int64_t breite, int64_t hoehe)
{
    // The sizes lie beyond 32 bits, where the program's formats stop.
    const auto mm = [](int64_t um) { return QString::number(double(um) / 1000.0, 'f', 2); };
    const QString gross = mm(breite) + QStringLiteral(" × ") + mm(hoehe);
    const QString hoechstens = mm(ModBereich::PrjGroesse.Max);
    LeseErgebnis erg;
    erg.Status = enLeseStatus::Fehler;
    erg.HinweisDe = QStringLiteral("Die Zeichnung ist zu groß: mit den Rändern %1 mm, ein Projekt höchstens %2 × %2 mm.")
                        .arg(gross, hoechstens);
    erg.HinweisEn = QStringLiteral("The drawing is too large: with its margins %1 mm, a project at most %2 × %2 mm.")
                        .arg(gross, hoechstens);
    return erg;
}

bool NichtsGelesen(const ModClass::ClassPrj& prj)
{
    return prj.ClsPfad.empty() && prj.ClsText.empty();
}

LeseErgebnis NichtsGelesenErgebnis(const LeseErgebnis& notiz)
{
    LeseErgebnis erg;
    erg.Status = enLeseStatus::Fehler;
    erg.HinweisDe = QStringLiteral("Die Datei enthält nichts, was sich importieren lässt: kein Pfad wurde gelesen.");
    erg.HinweisEn = QStringLiteral("The file holds nothing that can be imported: no path was read.");
    if (!notiz.HinweisDe.isEmpty())
        erg.HinweisDe += u'\r' + notiz.HinweisDe;
    if (!notiz.HinweisEn.isEmpty())
        erg.HinweisEn += u'\r' + notiz.HinweisEn;
    return erg;
}

void UnbrauchbareNotieren(int32_t anzahl, QStringList& de, QStringList& en)
{
    if (anzahl <= 0)
        return;
    de << QStringLiteral("%1 Elemente mit unbrauchbaren Werten wurden übergangen.").arg(anzahl);
    en << QStringLiteral("%1 entities with unusable values were passed over.").arg(anzahl);
}

namespace {

// The bytes of a file within the limits of a data file; a failure says why.
LeseErgebnis DateiBytes(const QString& pfad, QByteArray& inhalt)
{
    LeseErgebnis erg;
    erg.Status = enLeseStatus::Fehler;
    QFile f(pfad);
    if (!QFileInfo(pfad).isFile() || !f.open(QIODevice::ReadOnly)) {
        erg.HinweisDe = QStringLiteral("Die Datei kann nicht gelesen werden.");
        erg.HinweisEn = QStringLiteral("The file cannot be read.");
        return erg;
    }
    if (f.size() > ModDiverses::DateiMaxBytes) {
        erg.HinweisDe = QStringLiteral("Die Datei ist größer als %1 MB.").arg(ModDiverses::DateiMaxBytes >> 20);
        erg.HinweisEn = QStringLiteral("The file is larger than %1 MB.").arg(ModDiverses::DateiMaxBytes >> 20);
        return erg;
    }
    inhalt = f.read(ModDiverses::DateiMaxBytes + 1);
    if (inhalt.size() > ModDiverses::DateiMaxBytes || f.error() != QFileDevice::NoError) {
        erg.HinweisDe = QStringLiteral("Die Datei kann nicht gelesen werden.");
        erg.HinweisEn = QStringLiteral("The file cannot be read.");
        inhalt.clear();
        return erg;
    }
    erg.Status = enLeseStatus::Gelesen;
    return erg;
}

LeseErgebnis AusDatei(const QString& pfad, LeseErgebnis (*lesen)(QByteArray))
{
    if (auto* d = ModContCls::ContDatei)
        d->Augenblick(true);
    QByteArray inhalt;
    LeseErgebnis erg = DateiBytes(pfad, inhalt);
    if (erg.Status != enLeseStatus::Gelesen)
        return erg;
    return lesen(std::move(inhalt));
}

void Augenblick(bool zeigen)
{
    if (auto* d = ModContCls::ContDatei)
        d->Augenblick(zeigen);
}

// Lets the alternative-tool dialog choose for every tool list of the plot
// file that holds alternatives.
void AlternativeWkz()
{
    const auto prj = ModContCls::CPrj;
    for (const QString& zeile : Zustand.WkzTab) {
        if (!zeile.contains(u';'))
            continue;
        QApplication::processEvents();
        MsgAltWkz& dlg = MsgAltWkz::Instanz();
        dlg.Init(zeile);
        if (MsgAltWkzAntwort) {
            MsgAltWkzAntwort(dlg);
            if (dlg.Antwort < 0)
                dlg.CButWkzWahl_MouseUp(0);
        } else {
            // The event loop runs in 20 ms steps while the dialog waits; a
            // dialog closed without a click keeps the chosen tool.
            while (dlg.Antwort < 0) {
                ModDiverses::PauseMSek(20);
                if (dlg.Antwort < 0 && !dlg.isVisible())
                    dlg.Antwort = 0;
            }
        }
        if (dlg.Antwort >= 1 && prj) {
            const int32_t n = zeile.section(u';', 0, 0).trimmed().toInt();
            for (const auto& p : prj->ClsPfad)
                if (p->WkzNr() == n)
                    p->SetWkzNr(dlg.Antwort);
        }
    }
}

void Melden(const QString& datei, const LeseErgebnis& erg)
{
    if (erg.HinweisDe.isEmpty() && erg.HinweisEn.isEmpty())
        return;
    ModDiverses::Msg(QFileInfo(datei).fileName() + u'\r' + Sprache(erg.HinweisDe, erg.HinweisEn));
}

}

LeseErgebnis DxfImport(const QString& pfad)
{
    return AusDatei(pfad, [](QByteArray b) { return DxfLesen(std::move(b)); });
}

LeseErgebnis HpglImport(const QString& pfad)
{
    return AusDatei(pfad, [](QByteArray b) { return HpglLesen(b); });
}

LeseErgebnis KV4Import(const QString& pfad)
{
    return AusDatei(pfad, [](QByteArray b) { return Kv4Lesen(b); });
}

bool ZeichnungPruefen(const QString& datei)
{
    if (ModDatei::DateiArt(datei) == ModDatei::enDateiArt::Zeichnung)
        return true;
    // The project that stays is what the user sees while told why.
    ModZeich::AnzeigenVorschau();
    Augenblick(false);
    ModDatei::ArtAbweisen(datei, false);
    return false;
}

bool DateiImportieren(const QString& datei)
{
    using namespace ModDiverses;
    // Before the question about the project file: nothing is asked about a
    // file that would give none.
    if (!ZeichnungPruefen(datei))
        return false;
    const QString name = QFileInfo(datei).fileName();
    // The project is named as the drawing is, as every project name is
    // taken from a file name: "haus.neu.dxf" gives the project "haus.neu".
    const QString basis = NameOhneExt(name);
    const QString art = name.section(u'.', -1).toUpper();
    // Imported projects go to their folder, never beside the program.
    if (ImpPrjPfad.isEmpty())
        ImpPrjPfad = AppPrjPath;
    // The file there may be the open project's own: Return keeps it.
    const QString prjDatei = NameMitDrive(ImpPrjPfad) + basis + QStringLiteral(".Kavel");
    if (DateiVorhanden(prjDatei)
        && !Msg(TxtDateiUeberschreiben(basis + QStringLiteral(".Kavel")), QString(), MsgJaNein, QString(), QString(),
                true))
        return false;

    // The project before stays current when nothing of the file is kept.
    const auto altPrj = ModContCls::CPrj;
    const auto altGrp = ModContCls::CAktGrp;
    const auto altPfad = ModContCls::CAktPfad;
    ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
    Zustand.WkzTab.clear();
    Zustand.CPfad.reset();
    LeseErgebnis erg;
    if (art == QStringLiteral("DXF"))
        erg = DxfImport(datei);
    else if (art == QStringLiteral("PLT"))
        erg = HpglImport(datei);
    else if (art == QStringLiteral("KV4"))
        erg = KV4Import(datei);
    else
        erg.Status = enLeseStatus::Fehler;
    // The drawing's limits keep what is read within a project's memory;
    // what the project becomes must also open again once saved.
    if (erg.Status == enLeseStatus::Gelesen) {
        const QString grund = ModClass::ClassPrj::GrenzenText(ModContCls::CPrj->DateiGroesse());
        if (!grund.isEmpty()) {
            erg = {};
            erg.Status = enLeseStatus::Fehler;
            erg.HinweisDe = erg.HinweisEn = grund;
        }
    }
    if (erg.Status != enLeseStatus::Gelesen) {
        ModContCls::CPrj = altPrj;
        ModContCls::CAktGrp = altGrp;
        ModContCls::CAktPfad = altPfad;
        Zustand.CPfad.reset();
        // The preview the import command took away shows the project that
        // stays while the user reads why the file was not taken.
        ModZeich::AnzeigenVorschau();
        Augenblick(false);
        if (erg.Status == enLeseStatus::Fehler) {
            if (erg.HinweisDe.isEmpty()) {
                erg.HinweisDe = QStringLiteral("Die Datei wurde nicht importiert.");
                erg.HinweisEn = QStringLiteral("The file was not imported.");
            }
            Melden(datei, erg);
        }
        return false;
    }

    AlternativeWkz();
    const auto prj = ModContCls::CPrj;
    if (!prj->ClsGrp.empty()) {
        ModContCls::CAktGrp = prj->ClsGrp.front();
        ModContCls::CAktGrp->GrpName = ModEingabe::Einzeilig(basis);
    }
    QString ordner = ImpPrjPfad;
    QString eintrag = basis;
    if (auto* d = ModContCls::ContDatei)
        d->DateiEinsort(ordner, eintrag);
    else
        ModDatei::LtzEinsort(ordner, eintrag);
    ImpPrjPfad = ordner;
    // The drawing is the project of its file from now on, also when the
    // project folder refuses that file: the next save goes there again,
    // never over the project open before.
    PrjNeuSpeichern(AktDateiName());
    Augenblick(false);
    Kavel::Seiten::Rufen(Kavel::Seiten::Hooks.Werkz.WkzListeAnzeigen);
    Zustand.CPfad.reset();
    Melden(datei, erg);
    return true;
}

void Importieren()
{
    using namespace ModDiverses;
    auto* seite = ModContCls::ContDatei;
    // The import becomes the open project: one whose change could not be
    // written stays open instead.
    if (!PrjSpeichern(false))
        return;
    ModZeich::PicVorschau = QImage();
    if (seite && seite->CanvVorschau)
        seite->CanvVorschau->setBackdrop(QImage());
    if (ImportPfad.isEmpty())
        ImportPfad = AppPath + QStringLiteral("Import") + Backslash;
    const QString altPfad = ImportPfad;
    DateiDialog d;
    d.Art = enDateiDialog::Oeffnen;
    d.Titel = Sprache(QStringLiteral("Importieren"), QStringLiteral("Import"));
    d.StartOrdner = NameMitDrive(ImportPfad);
    d.Mehrere = true;
    d.TypName = Sprache(QStringLiteral("Import-Dateien"), QStringLiteral("Import files"));
    for (const QString& art : ModDatei::ZeichnungsArten)
        d.Endungen << art << art.toLower();
    // A name typed into the dialog passes its filter: a file the import does
    // not read is refused here, before anything is asked, written or loaded.
    QStringList dateien;
    for (const QString& datei : DateiDialogZeigen(d))
        if (ZeichnungPruefen(datei))
            dateien << datei;
    if (dateien.isEmpty()) {
        SekDatei.ImportSicherung = 0;
        CfgSpeichern(true);
        return;
    }
    Augenblick(true);
    SekDatei.ImportSicherung = 1;
    ImportPfad = QFileInfo(dateien.first()).absolutePath() + u'/';
    if (ImportPfad.compare(altPfad, Qt::CaseInsensitive) != 0)
        CfgSpeichern(true);
    if (seite && seite->TextImpPfad)
        seite->TextImpPfad->setText(ImportPfad);
    bool zuletztGeladen = false;
    for (const QString& datei : dateien) {
        zuletztGeladen = DateiImportieren(datei);
        QApplication::processEvents();
    }
    // The row shown is the open project's: the last drawing taken, or the
    // project before when none was.
    PrjZeileWaehlen();
    if (seite)
        seite->LtzListeAnzeigen();
    // The project the last import has just loaded is not read again while
    // it is the one selected and nothing has changed it since (its one undo
    // copy is the one its opening took).
    const bool unveraendert = zuletztGeladen && !PrjGeandert && FilePrjBak[1].isEmpty()
                              && !PrjDateiName.isEmpty() && PrjDateiName == AktDateiName();
    if (!unveraendert)
        PrjLaden();
    ModZeich::AnzeigenVorschau();
    Augenblick(false);
    SekDatei.ImportSicherung = 0;
    CfgSpeichern(true);
}

void HooksInstallieren()
{
    // An entry already served (a test recording the calls) is kept.
    auto& h = ModDatei::Import;
    if (!h.Importieren)
        h.Importieren = [] { Importieren(); };
    if (!h.DateiImportieren)
        h.DateiImportieren = [](const QString& datei) { DateiImportieren(datei); };
}

void HooksEntfernen()
{
    ModDatei::Import = {};
}

}
