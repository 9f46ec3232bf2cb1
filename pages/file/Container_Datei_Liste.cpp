// The recent-projects list: entering a project, the buttons that depend on
// the list, the width of its first column, click, double click, drop and the
// focus rule.
#include "pages/file/Container_Datei.h"

#include "app/Container_Menu.h"
#include "app/KavelSeiten.h"
#include "app/KavelSeitenHooks.h"
#include "app/ModContCls.h"
#include "core/CfgSeiten.h"
#include "core/ClassStdButton.h"
#include "core/ModDiverses.h"
#include "model/ClassPrj.h"
#include "pages/file/LtzListe.h"
#include "pages/file/ModDatei.h"
#include "view/ModZeich.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTextEdit>
#include <algorithm>

void Container_Datei::DateiEinsort(QString& pfad, QString& name)
{
    if (name.isEmpty()) {
        EintraegeVorhanden();
        return;
    }
    ModDatei::LtzEinsort(pfad, name);
    LtzListeAnzeigen();
}

void Container_Datei::EintraegeVorhanden()
{
    const bool an = !ModDiverses::LtzDatei.empty();
    if (!an)
        ProjektSchliessen();
    // Nothing can be typed into a project that no file backs: it would be
    // saved nowhere.
    const bool offen = !ModDiverses::PrjDateiName.isEmpty();
    TextBeschreibung->setReadOnly(!offen);
    const bool gewechselt = an != mEintraegeAngezeigt;
    mEintraegeAngezeigt = an;
    if (auto* m = ModContCls::ContMenu) {
        for (size_t i : {1, 2, 4})
            m->ButMenu[i]->setEnabled(an && offen);
        // The first project entered (or the last one removed) changes what
        // the main menu offers: unless a run holds the menu, it is set as a
        // start with this list would set it, so File and Machine do not stay
        // grey after the first import.
        if (gewechselt && m->HauptMenuEnable())
            m->setHauptMenuEnable(true);
    }
    for (auto* but : {&ButPrjLoeschen, &ButPrjSpeichern, &ButPrjEntfernen, &ButPrjListeLeeren})
        (*but)->setEnabled(an);
}

void Container_Datei::ProjektSchliessen()
{
    // An empty project, backed by no file, takes the open one's place.
    ModContCls::CPrj = std::make_shared<ModClass::ClassPrj>();
    ModDiverses::PrjSchliessen();
    TitelSetzen(ModDiverses::FensterTitel());
    // Nor does the window show the description, drawing and path count
    // of the one gone.
    mBeschreibungSetzen = true;
    TextBeschreibung->clear();
    mBeschreibungSetzen = false;
    TextBeschreibung->setReadOnly(true);
    ModZeich::AnzeigenVorschau();
    Kavel::Seiten::PfadAnzeigen();
}

void Container_Datei::LtzListeAnzeigen()
{
    // A new model state lays the header out afresh: the first column gets
    // its stored width again.
    mBreiteSetzen = true;
    mLtzModell->Neuladen();
    mBreiteSetzen = false;
    setCol1Width(ModDiverses::SekDatei.Col1Width);
    AuswahlZeigen();
    EintraegeVorhanden();
}

void Container_Datei::AuswahlZeigen()
{
    QItemSelectionModel* auswahl = ListLtzDatei->selectionModel();
    const int32_t idx = ModDiverses::LtzDateiIdx;
    if (idx < 0 || idx >= mLtzModell->rowCount()) {
        auswahl->clear();
        return;
    }
    const QModelIndex i = mLtzModell->index(idx, 0);
    auswahl->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ListLtzDatei->scrollTo(i);
}

bool Container_Datei::ZeileLaden()
{
    using namespace ModDiverses;
    // The project read stands on top of the list at once, as every other
    // way of opening puts it: the rows the user sees are the rows the next
    // click takes. A file that cannot be read leaves the project in memory
    // with its row. (The list's double click follows a row that moved.)
    const size_t zeilen = LtzDatei.size();
    const QString name = AktDateiName();
    const enDateiStatus st = PrjLaden();
    // A row whose file is gone (renamed or removed outside the program) is
    // told as a file that cannot be read, and leaves the list.
    if (st == enDateiStatus::Fehlt && !name.isEmpty()) {
        PrjOhneDateiMelden(name);
        PrjZeileWaehlen();
    }
    const bool gelesen = st == enDateiStatus::Geladen;
    if (gelesen && LtzDateiIdx > 0 && size_t(LtzDateiIdx) < LtzDatei.size()) {
        LtzZeile z = LtzDatei[size_t(LtzDateiIdx)];
        DateiEinsort(z.Pfad, z.Name);
    } else if (LtzDatei.size() != zeilen) {
        LtzListeAnzeigen();
    } else {
        AuswahlZeigen();
    }
    return gelesen;
}

void Container_Datei::LtzListeFokus()
{
    AuswahlZeigen();
    // The list never keeps the focus: receiving it saves what changed.
    ListLtzDatei_FocusReceived();
}

int32_t Container_Datei::Col1Width()
{
    // The list reports the width as it was set until the user drags it.
    const int pixel = ListLtzDatei->horizontalHeader()->sectionSize(0);
    int32_t n = pixel == mCol1Pixel ? mCol1Prozent : int32_t(int64_t(pixel) * 100 / ListLtzDatei->SpaltenRaum());
    n = std::clamp(n, 25, 75);
    setCol1Width(n);
    return n;
}

void Container_Datei::setCol1Width(int32_t n)
{
    const int raum = ListLtzDatei->SpaltenRaum();
    auto pixel = [raum](int64_t prozent) { return int(std::clamp<int64_t>(raum * prozent / 100, 0, 100000)); };
    mBreiteSetzen = true;
    QHeaderView* kopf = ListLtzDatei->horizontalHeader();
    kopf->resizeSection(0, pixel(n));
    kopf->resizeSection(1, pixel(101 - int64_t(n)));
    mBreiteSetzen = false;
    mCol1Prozent = n;
    mCol1Pixel = kopf->sectionSize(0);
    ModDiverses::SekDatei.Col1Width = n;
}

void Container_Datei::ListLtzDatei_CellPressed(int zeile)
{
    if (zeile < 0 || size_t(zeile) >= ModDiverses::LtzDatei.size())
        return;
    ModDiverses::LtzDateiIdx = zeile;
    Augenblick(true);
    mZeileGeoeffnet = ZeileLaden();
    ModZeich::AnzeigenVorschau();
    ModDiverses::CfgGeandert = true;
    Augenblick(false);
}

void Container_Datei::ListLtzDatei_DoublePressed()
{
    // Its press saved the open project before it took the row; a change
    // still marked could not be written, and the row is not read again
    // over it. A row its press could not open (its file gone, or refused)
    // has been told once: the project still open is not shown as if it
    // were the row's.
    if (!mZeileGeoeffnet || (ModDiverses::PrjVorhanden() && ModDiverses::PrjGeandert))
        return;
    Augenblick(true);
    ZeileLaden();
    ModZeich::AnzeigenVorschau();
    Augenblick(false);
    Kavel::Seiten::HauptMenu(1);
    ModDiverses::IdxBearbPan(0);
    Kavel::Seiten::BearbMenu(0);
}

bool Container_Datei::ListLtzDatei_FocusReceived()
{
    // Every press on the list comes here first: what the press before it
    // opened is no longer what a double click follows.
    mZeileGeoeffnet = false;
    if (QWidget* f = QApplication::focusWidget())
        f->clearFocus();
    return ModDiverses::AllesSpeichern(false);
}

void Container_Datei::ListLtzDatei_DropObject(const QMimeData& daten)
{
    // What is dropped replaces the open project: one whose change could
    // not be written stays open instead.
    if (!ModDiverses::AllesSpeichern(false))
        return;
    QStringList dateien;
    for (const ModDatei::DropDatei& d : ModDatei::DropDateien(daten))
        dateien << d.Pfad;
    if (dateien.empty())
        return;
    DateienNehmen(dateien);
    ModDiverses::CfgGeandert = true;
    ModDiverses::AllesSpeichern(false);
}

void Container_Datei::DateienNehmen(const QStringList& dateien)
{
    using namespace ModDiverses;
    for (const QString& pfad : dateien) {
        const ModDatei::enDateiArt art = ModDatei::DateiArt(pfad);
        if (art == ModDatei::enDateiArt::Zeichnung) {
            Kavel::Seiten::Rufen(ModDatei::Import.DateiImportieren, pfad);
        } else if (art == ModDatei::enDateiArt::Projekt) {
            QString ordner;
            QString name;
            PrjDateiZerlegen(QFileInfo(pfad).absoluteFilePath(), ordner, name);
            // A project that is not there is told, and gets no row that a
            // save would fill with the project open now.
            if (PrjDateiFinden(ordner + name + QStringLiteral(".Kavel")).isEmpty()) {
                PrjOhneDateiMelden(ordner + name + QStringLiteral(".Kavel"), pfad);
                continue;
            }
            DateiEinsort(ordner, name);
            ZeileLaden();
        } else {
            ModDatei::ArtAbweisen(pfad, true);
        }
    }
    LtzListeAnzeigen();
    ModZeich::AnzeigenVorschau();
}
