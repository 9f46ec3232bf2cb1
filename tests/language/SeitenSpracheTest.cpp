// The language switch of the settings popup, seen on the whole main window:
// every page and every panel of it is opened in German, the language is
// switched to English as the user does it, and every caption then on screen
// (labels, buttons, group titles, tabs, list headers, the captions of the
// painted buttons) must have changed, unless it is one of the texts that read
// the same in both languages. A new caption that a page forgets to set again
// shows up here as a German leftover. Qt's own dialogs follow the language too.
#include "language/SpracheUmgebung.h"

#include "core/DateiDialog.h"
#include "pages/edit/Container_Gruppe.h"
#include "pages/file/Container_Datei.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>

using namespace SpracheTest;
using namespace Qt::StringLiterals;

namespace {

// The main menu of the milling page.
constexpr int32_t MenuFraesen = 3;

// Every page and panel, opened in German, shows only English captions after
// the switch (bar the texts that read the same in both languages).
TEST_F(SeitenSprache, NachDemUmschaltenStehtAufKeinerSeiteMehrEinDeutscherText)
{
    auto* fenster = Kavel::Instanz();
    auto* fraesen = ModContCls::ContFraesen;
    ASSERT_TRUE(fraesen);
    for (int32_t menu : {0, 1, 2, 3, 4, 5, 6, 8, 9}) {
        mMenu->setIndexButMenu(menu);
        const QString wo = QStringLiteral("menu %1").arg(menu);
        Pruefen(wo);
        QWidget* seite = fenster->PageMenu->currentWidget();
        for (QStackedWidget* stapel : seite->findChildren<QStackedWidget*>()) {
            // The job selection panel opens only through a milling mode, below.
            if (stapel == fraesen->PageFrsMenu || stapel->parentWidget() == ModContCls::ContFrsAuswahl ||
                (ModContCls::ContFrsAuswahl && ModContCls::ContFrsAuswahl->isAncestorOf(stapel)))
                continue;
            std::map<QStackedWidget*, int> vorher;
            for (QStackedWidget* s : seite->findChildren<QStackedWidget*>())
                vorher[s] = s->currentIndex();
            for (int i = 0; i < stapel->count(); ++i) {
                PanelZeigen(stapel, i);
                Pruefen(wo + QStringLiteral(" panel %1").arg(i));
            }
            for (auto [s, i] : vorher)
                s->setCurrentIndex(i);
        }
        if (menu == MenuFraesen) {
            for (int i = 0; i < fraesen->PageFrsMenu->count(); ++i) {
                if (i == 4)
                    continue;
                fraesen->PageFrsMenu->setCurrentIndex(i);
                Pruefen(wo + QStringLiteral(" side panel %1").arg(i));
            }
            // The job selection of each milling mode.
            for (int32_t modus : {1, 4, 5, 6}) {
                fraesen->FrsModus(modus);
                Pruefen(wo + QStringLiteral(" mode %1").arg(modus));
            }
            fraesen->FrsModus(0);
        }
    }
    EXPECT_TRUE(mGemeldet.isEmpty()) << "German left on screen after the switch to English:\n"
                                     << mGemeldet.join(u'\n').toStdString();
}

// A caption on screen changes the moment the language is switched, and back.
TEST_F(SeitenSprache, DieAuftragsauswahlFolgtDemUmschaltenSofort)
{
    mMenu->setIndexButMenu(MenuFraesen);
    auto* fraesen = ModContCls::ContFraesen;
    auto* wahl = ModContCls::ContFrsAuswahl;
    ASSERT_TRUE(fraesen && wahl);
    struct Fall {
        int32_t modus;
        QString deutsch, englisch;
    };
    const Fall faelle[] = {{1, u"Alles"_s, u"Complete"_s},
                           {4, u"Ab Pfad"_s, u"Starting path"_s},
                           {5, u"Nur dieser Pfad"_s, u"Only this Path"_s},
                           {6, u"Bereich"_s, u"Section"_s}};
    for (const Fall& f : faelle) {
        fraesen->FrsModus(f.modus);
        ASSERT_TRUE(wahl->isVisible()) << f.modus;
        EXPECT_EQ(wahl->LabAuswahl->text(), f.deutsch);
        Sprache(1);
        EXPECT_EQ(wahl->LabAuswahl->text(), f.englisch) << "title of mode " << f.modus;
        EXPECT_EQ(wahl->LabNutzenWahl->text(), u"1 from 1"_s);
        EXPECT_EQ(wahl->GrpWahlBereich->title(), u"Tools section"_s);
        if (f.modus == 4 || f.modus == 5) {
            EXPECT_EQ(wahl->LabPfadWahl->text(), u"1 from 2"_s);
        }
        // The longer English start sections stay whole.
        for (QRadioButton* o : wahl->OptAbFrsAbschnitt)
            EXPECT_LE(o->sizeHint().width(), o->width()) << o->text().toStdString();
        Sprache(0);
        EXPECT_EQ(wahl->LabAuswahl->text(), f.deutsch);
        EXPECT_EQ(wahl->LabNutzenWahl->text(), u"1 von 1"_s);
        EXPECT_EQ(wahl->GrpWahlBereich->title(), u"Werkzeug-Bereich"_s);
        if (f.modus == 4 || f.modus == 5) {
            EXPECT_EQ(wahl->LabPfadWahl->text(), u"1 von 2"_s);
        }
    }
    fraesen->FrsModus(0);
}

// Qt's own buttons and file dialog speak the program's language and follow
// the switch.
TEST_F(SeitenSprache, QtsEigeneTexteFolgenDerSprache)
{
    if (!QFileInfo::exists(ModEingabe::QtKatalogDeutsch()))
        GTEST_SKIP() << "Qt's German catalogue is not installed (" << ModEingabe::QtKatalogDeutsch().toStdString()
                     << "); the install script installs it with qt6-translations-l10n";
    auto abbrechen = [] {
        QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
        return box.button(QDialogButtonBox::Cancel)->text() + u'|' + box.button(QDialogButtonBox::Open)->text();
    };
    // The file dialog's own labels.
    auto dialogTexte = [] {
        QFileDialog d;
        d.setOption(QFileDialog::DontUseNativeDialog);
        QStringList l;
        for (QLabel* lab : d.findChildren<QLabel*>())
            l << lab->text();
        return l;
    };
    ASSERT_EQ(ModContCls::Cfg.Spr, 0);
    EXPECT_EQ(abbrechen(), u"Abbrechen|Öffnen"_s) << "German from the start-up on";
    EXPECT_FALSE(dialogTexte().contains(u"Look in:"_s));
    Sprache(1);
    EXPECT_EQ(abbrechen(), u"Cancel|Open"_s);
    EXPECT_TRUE(dialogTexte().contains(u"Look in:"_s));
    Sprache(0);
    EXPECT_EQ(abbrechen(), u"Abbrechen|Öffnen"_s);
    EXPECT_FALSE(dialogTexte().contains(u"Look in:"_s));
}

// The program's own file dialogs, opened from their buttons (open, new and
// save as on the file page, the import, a project taken into a group), carry
// their title and the file type of their filter in the language chosen.
TEST_F(SeitenSprache, DieDateiDialogeFolgenDerSprache)
{
    std::vector<ModDiverses::DateiDialog> dialoge;
    ModDiverses::DateiDialogAntwort = [&dialoge](const ModDiverses::DateiDialog& d) {
        dialoge.push_back(d);
        return QStringList();
    };
    struct Weg {
        ~Weg() { ModDiverses::DateiDialogAntwort = nullptr; }
    } weg;
    auto alle = [&] {
        dialoge.clear();
        mMenu->setIndexButMenu(0);
        auto* datei = ModContCls::ContDatei;
        for (QWidget* knopf : {static_cast<QWidget*>(datei->CButPrjLaden), static_cast<QWidget*>(datei->CButPrjNeu),
                               static_cast<QWidget*>(datei->CButPrjSpeichern),
                               static_cast<QWidget*>(datei->CButImportieren)})
            Klick(knopf);
        mMenu->setIndexButMenu(1);
        Klick(ModContCls::ContGruppe->CButGrpNeu);
        QStringList l;
        for (const auto& d : dialoge)
            l << d.Titel + u" | "_s + ModDiverses::DateiDialogFilter(d).section(u" ("_s, 0, 0);
        return l;
    };
    const QStringList deutsch = {
        u"Öffne Kavel-Projekt | Kavel-Projekt"_s,
        u"Speichern Neues (Leeres) Kavel-Projekt | Kavel-Projekt"_s,
        u"Speichern Kavel-Projekt | Kavel-Projekt"_s,
        u"Importieren | Import-Dateien"_s,
        u"Importiere Kavel-Projekt zu Gruppe | Kavel-Projekt"_s,
    };
    EXPECT_EQ(alle(), deutsch);
    Sprache(1);
    EXPECT_EQ(alle(), (QStringList{
                          u"Open Kavel project | Kavel project"_s,
                          u"Save new (empty) Kavel project | Kavel project"_s,
                          u"Save Kavel project | Kavel project"_s,
                          u"Import | Import files"_s,
                          u"Import Kavel project to group | Kavel project"_s,
                      }));
    Sprache(0);
    EXPECT_EQ(alle(), deutsch);
}

}
