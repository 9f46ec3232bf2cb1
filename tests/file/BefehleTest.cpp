// The project commands with answered dialogs: open, new, save as, delete,
// remove and clear.
#include "file/DateiUmgebung.h"

#include "app/KavelSeiten.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <functional>

namespace DateiTest {

using ModDiverses::LtzDatei;
using ModDiverses::LtzDateiIdx;

class Befehle : public DateiFixture {
protected:
    void SetUp() override
    {
        DateiFixture::SetUp();
        Seite();
        for (int i = 0; i < 4; ++i)
            PrjDateiSchreiben(Datei(i), 100000 + 1000 * i);
    }

    // Project files p0 .. p3 of widths 100, 101, 102 and 103 mm.
    QString Datei(int i) const { return PrjOrdner() + QStringLiteral("p%1.Kavel").arg(i); }

    void Liste(std::initializer_list<int> dateien, int32_t auswahl)
    {
        LtzDatei.clear();
        for (int i : dateien)
            LtzDatei.push_back({PrjOrdner(), QStringLiteral("p%1").arg(i)});
        LtzDateiIdx = auswahl;
        ModDiverses::PrjLaden();
        ModContCls::ContDatei->LtzListeAnzeigen();
    }

    // The project as the file holds it.
    std::shared_ptr<ModClass::ClassPrj> Gelesen(const QString& datei)
    {
        const auto alt = ModContCls::CPrj;
        ModDiverses::FilePrj.clear();
        EXPECT_EQ(ModDiverses::DictDateiLaden(ModDiverses::FilePrj, datei, QStringLiteral("Projekt")),
                  ModDiverses::enDateiStatus::Geladen)
            << datei.toStdString();
        auto p = std::make_shared<ModClass::ClassPrj>();
        ModContCls::CPrj = p;
        p->DictAuslesen();
        ModContCls::CPrj = alt;
        return p;
    }
};

TEST_F(Befehle, OpenEntersEveryChosenFileAndLoadsTheLast)
{
    Container_Datei& s = Seite();
    Liste({0}, 0);
    // A name with leading blanks is its own file, not that of the name
    // without them.
    PrjDateiSchreiben(PrjOrdner() + QStringLiteral("  p3.Kavel"), 113000);
    mAntworten.push_back({Datei(1), Datei(2), PrjOrdner() + QStringLiteral("  p3.Kavel")});
    s.CButPrjLaden_MouseUp();

    ASSERT_EQ(mDialoge.size(), 1u);
    const ModDiverses::DateiDialog& d = mDialoge.front();
    EXPECT_EQ(d.Art, ModDiverses::enDateiDialog::Oeffnen);
    EXPECT_EQ(d.Titel, QStringLiteral("Öffne Kavel-Projekt"));
    EXPECT_EQ(ModDiverses::DateiDialogFilter(d), QStringLiteral("Kavel-Projekt (*.Kavel *.KV5)"));
    EXPECT_TRUE(d.Mehrere);
    EXPECT_EQ(d.StartOrdner, PrjOrdner());

    EXPECT_EQ(Zeilen(), (QStringList{PrjOrdner() + "|  p3", PrjOrdner() + "|p2", PrjOrdner() + "|p1",
                                     PrjOrdner() + "|p0"}));
    EXPECT_EQ(LtzDateiIdx, 0);
    EXPECT_EQ(GezeigteZeile(s), 0);
    EXPECT_EQ(ModContCls::CPrj->GroesseX(), 113000);
}

TEST_F(Befehle, OpenCancelledLoadsTheTopRow)
{
    Container_Datei& s = Seite();
    Liste({0, 1, 2, 3}, 3);
    ASSERT_EQ(ModContCls::CPrj->GroesseX(), 103000);
    s.CButPrjLaden_MouseUp();
    EXPECT_EQ(LtzDateiIdx, 0);
    EXPECT_EQ(ModContCls::CPrj->GroesseX(), 100000);
    EXPECT_EQ(Zeilen().size(), 4);
}

// Files a user keeps beside the projects, hours old, named like a save's
// temporary file or not, are never removed by a dialog that lists them: not
// by open, new, save as, the import or the folder of imported projects,
// chosen or cancelled.
TEST_F(Befehle, EveryDialogLeavesTheFilesBesideTheProjects)
{
    Container_Datei& s = Seite();
    ModDiverses::ImportPfad = PrjOrdner();
    const QStringList namen = {"p0.Kavel.backup", "p0.Kavel.Sicher", "p0.Kavel.kopie1", "p0.Kavel.bak",
                               "p0.v2.Kavel.backup", "p0.Kavel.QgDdMo", ".p0.Kavel.Hxmosg"};
    for (const QString& n : namen) {
        TestHilfe::DateiSchreiben(PrjOrdner() + n, "Kavel_Projekt:---\n");
        TestHilfe::Altern(PrjOrdner() + n, 2 * 3600);
    }
    struct Fall {
        const char* was;
        std::function<void()> befehl;
        QStringList antwort;
    };
    const Fall faelle[] = {
        {"open", [&s] { s.CButPrjLaden_MouseUp(); }, {Datei(1)}},
        {"open cancelled", [&s] { s.CButPrjLaden_MouseUp(); }, {}},
        {"new", [&s] { s.CButPrjNeu_MouseUp(); }, {PrjOrdner() + QStringLiteral("neu.Kavel")}},
        {"new cancelled", [&s] { s.CButPrjNeu_MouseUp(); }, {}},
        {"save as", [&s] { s.CButPrjSpeichern_MouseUp(); }, {PrjOrdner() + QStringLiteral("kopie.Kavel")}},
        {"save as cancelled", [&s] { s.CButPrjSpeichern_MouseUp(); }, {}},
        {"import cancelled", [&s] { s.CButImportieren_MouseUp(); }, {}},
        {"folder of imported projects", [&s] { s.CButZielPfad_MouseUp(); }, {PrjOrdner()}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Liste({0}, 0);
        mAntworten.push_back(f.antwort);
        const size_t dialoge = mDialoge.size();
        f.befehl();
        ASSERT_EQ(mDialoge.size(), dialoge + 1);
        EXPECT_EQ(QDir(mDialoge.back().StartOrdner).canonicalPath(), QDir(PrjOrdner()).canonicalPath());
        for (const QString& n : namen)
            EXPECT_EQ(TestHilfe::DateiZeilen(PrjOrdner() + n), QStringList{"Kavel_Projekt:---"}) << n.toStdString();
    }
}

TEST_F(Befehle, OpenOfAnOlderTextProjectGivesItTheProjectExtension)
{
    Container_Datei& s = Seite();
    Liste({0}, 0);
    const QString alt = PrjOrdner() + QStringLiteral("alt.KV5");
    PrjDateiSchreiben(alt, 55000);
    mAntworten.push_back({alt});
    s.CButPrjLaden_MouseUp();
    EXPECT_EQ(Zeilen().first(), PrjOrdner() + QStringLiteral("|alt"));
    EXPECT_EQ(ModContCls::CPrj->GroesseX(), 55000);
    EXPECT_TRUE(QFileInfo::exists(PrjOrdner() + QStringLiteral("alt.Kavel")));
}

TEST_F(Befehle, NewWritesAnEmptyProjectAtOnce)
{
    Container_Datei& s = Seite();
    Liste({0}, 0);
    ModContCls::Cfg.PBr = 5;
    QStringList rufe;
    ModClass::PrjSeiten.NutzInit = [&] { rufe << QStringLiteral("Init"); };
    ModClass::PrjSeiten.NutzLoeschen = [&] { rufe << QStringLiteral("Loeschen"); };
    // The project in memory was changed: it is saved before the dialog.
    ModContCls::CPrj->SetGroesseX(150000);
    ModDiverses::PrjGeandert = true;
    mAntworten.push_back({PrjOrdner() + QStringLiteral("Neu.Kavel")});
    s.CButPrjNeu_MouseUp();

    ASSERT_EQ(mDialoge.size(), 1u);
    const ModDiverses::DateiDialog& d = mDialoge.front();
    EXPECT_EQ(d.Art, ModDiverses::enDateiDialog::Speichern);
    EXPECT_EQ(d.Titel, QStringLiteral("Speichern Neues (Leeres) Kavel-Projekt"));
    EXPECT_EQ(d.VorschlagName, QStringLiteral("Neu"));
    EXPECT_EQ(d.StartOrdner, PrjOrdner());
    EXPECT_EQ(ModDiverses::DateiDialogFilter(d), QStringLiteral("Kavel-Projekt (*.Kavel)"));

    EXPECT_EQ(Gelesen(Datei(0))->GroesseX(), 150000);
    EXPECT_EQ(rufe, (QStringList{"Init", "Loeschen"}));
    EXPECT_EQ(Zeilen().first(), PrjOrdner() + QStringLiteral("|Neu"));
    const auto neu = Gelesen(PrjOrdner() + QStringLiteral("Neu.Kavel"));
    EXPECT_EQ(neu->LastPfad(), -1);
    EXPECT_EQ(neu->ClsGrp.front()->GrpName, QStringLiteral("Neu"));
    EXPECT_EQ(neu->PerforBreite, 5);
    EXPECT_FALSE(neu->DatumErstellt.isEmpty());
    // Read back and current; the title names the new file.
    EXPECT_EQ(ModContCls::CPrj->ClsGrp.front()->GrpName, QStringLiteral("Neu"));
    EXPECT_EQ(mFenster->windowTitle(), QStringLiteral("Kavel  ") + PrjOrdner() + QStringLiteral("Neu.Kavel"));
}

// The new project's dialog speaks the language chosen, the name it
// suggests too.
TEST_F(Befehle, NewSuggestsItsNameInTheLanguage)
{
    Container_Datei& s = Seite();
    Liste({0}, 0);
    struct Fall {
        int32_t spr;
        QString titel, name;
    };
    const Fall faelle[] = {{0, "Speichern Neues (Leeres) Kavel-Projekt", "Neu"},
                           {1, "Save new (empty) Kavel project", "New"}};
    for (const Fall& f : faelle) {
        ModContCls::Cfg.Spr = f.spr;
        mDialoge.clear();
        s.CButPrjNeu_MouseUp(); // cancelled
        ASSERT_EQ(mDialoge.size(), 1u);
        EXPECT_EQ(mDialoge.front().Titel, f.titel);
        EXPECT_EQ(mDialoge.front().VorschlagName, f.name);
    }
}

// A project whose name holds dots is the file chosen: "Gitarre.v2.Kavel"
// beside "Gitarre.Kavel" opens as itself, keeps its row when the file page is
// left, and what changes in it goes to its own file.
TEST_F(Befehle, ADottedNameOpensAndSavesItsOwnFile)
{
    Container_Datei& s = Seite();
    const QString gitarre = PrjOrdner() + QStringLiteral("Gitarre.Kavel");
    const QString v2 = PrjOrdner() + QStringLiteral("Gitarre.v2.Kavel");
    PrjDateiSchreiben(gitarre, 110000);
    PrjDateiSchreiben(v2, 120000);
    const QStringList gitarreVorher = DateiZeilen(gitarre);
    Liste({0}, 0);
    mAntworten.push_back({v2});
    s.CButPrjLaden_MouseUp();
    EXPECT_EQ(Zeilen(), (QStringList{PrjOrdner() + "|Gitarre.v2", PrjOrdner() + "|p0"}));
    EXPECT_EQ(ModContCls::CPrj->GroesseX(), 120000);
    EXPECT_EQ(ModDiverses::PrjDateiName, v2);

    ModContCls::CPrj->SetGroesseX(125000);
    ModDiverses::PrjGeandert = true;
    // Leaving the file page enters the current project again, by its name.
    Kavel::Seiten::HauptMenu(1);
    Kavel::Seiten::HauptMenu(0);
    EXPECT_EQ(Zeilen(), (QStringList{PrjOrdner() + "|Gitarre.v2", PrjOrdner() + "|p0"}));
    ModDiverses::PrjSpeichern(false);
    EXPECT_EQ(Gelesen(v2)->GroesseX(), 125000);
    EXPECT_EQ(DateiZeilen(gitarre), gitarreVorher);
}

// New and save as: the name is the file name without its last extension.
// The dialog adds the extension only to a name without a dot, so a dotted
// name comes back as typed and gets the extension here; either way no file of
// the name's first piece is written.
TEST_F(Befehle, NewAndSaveAsKeepEveryDotOfTheName)
{
    Container_Datei& s = Seite();
    for (const char* n : {"Lampe.Kavel", "Gitarre.Kavel", "Tisch.Kavel"})
        PrjDateiSchreiben(PrjOrdner() + QString::fromLatin1(n), 110000);
    struct Fall {
        const char* was;
        bool neu;
        QString gewaehlt;
        QString name;
    };
    const Fall faelle[] = {
        {"new, extension typed", true, "Lampe.alt.Kavel", "Lampe.alt"},
        {"new, a dotted name as the dialog gives it", true, "Lampe.neu", "Lampe.neu"},
        {"save as, extension typed", false, "Tisch.v1.Kavel", "Tisch.v1"},
        {"save as, a dotted name as the dialog gives it", false, "Gitarre.v3", "Gitarre.v3"},
        {"save as, extension in other letters", false, "Hocker.KAVEL", "Hocker"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Liste({0}, 0);
        mAntworten.push_back({PrjOrdner() + f.gewaehlt});
        if (f.neu)
            s.CButPrjNeu_MouseUp();
        else
            s.CButPrjSpeichern_MouseUp();
        const QString datei = PrjOrdner() + f.name + QStringLiteral(".Kavel");
        EXPECT_EQ(Zeilen().first(), PrjOrdner() + u'|' + f.name);
        EXPECT_EQ(ModDiverses::AktDateiName(), datei);
        EXPECT_EQ(Gelesen(datei)->ClsGrp.front()->GrpName, f.name);
        EXPECT_EQ(mFenster->windowTitle(), QStringLiteral("Kavel  ") + datei);
    }
    for (const char* n : {"Lampe.Kavel", "Gitarre.Kavel", "Tisch.Kavel"})
        EXPECT_EQ(Gelesen(PrjOrdner() + QString::fromLatin1(n))->GroesseX(), 110000) << n;
    EXPECT_FALSE(QFileInfo::exists(PrjOrdner() + QStringLiteral("Gitarre.v3")));
}

// The dialog asked about the name as typed; the file the name gives, when it
// exists, is replaced only after a yes to the question that names it.
TEST_F(Befehle, SaveAsAsksBeforeReplacingTheFileTheDottedNameGives)
{
    Container_Datei& s = Seite();
    const QString v2 = PrjOrdner() + QStringLiteral("Gitarre.v2.Kavel");
    PrjDateiSchreiben(v2, 120000);
    Liste({0}, 0);
    bool ja = false;
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        mMeldungen << box.text();
        return box.buttons().value(ja ? 0 : 1);
    };
    for (const bool antwort : {false, true}) {
        ja = antwort;
        mMeldungen.clear();
        mAntworten.push_back({PrjOrdner() + QStringLiteral("Gitarre.v2")});
        s.CButPrjSpeichern_MouseUp();
        ASSERT_EQ(mMeldungen.size(), 1);
        EXPECT_TRUE(mMeldungen.first().startsWith(QStringLiteral("Datei Gitarre.v2.Kavel bereits vorhanden !")))
            << mMeldungen.first().toStdString();
        EXPECT_EQ(Gelesen(v2)->GroesseX(), antwort ? 100000 : 120000);
        EXPECT_EQ(Zeilen().first(), PrjOrdner() + (antwort ? QStringLiteral("|Gitarre.v2") : QStringLiteral("|p0")));
    }
    // With the extension typed the dialog itself has asked.
    mMeldungen.clear();
    mAntworten.push_back({v2});
    s.CButPrjSpeichern_MouseUp();
    EXPECT_TRUE(mMeldungen.isEmpty());
}

TEST_F(Befehle, NewOrSaveAsCancelledChangesNothing)
{
    Container_Datei& s = Seite();
    Liste({0, 1}, 0);
    const auto prj = ModContCls::CPrj;
    const QStringList vorher = Zeilen();
    s.CButPrjNeu_MouseUp();
    s.CButPrjSpeichern_MouseUp();
    EXPECT_EQ(mDialoge.size(), 2u);
    EXPECT_EQ(Zeilen(), vorher);
    EXPECT_EQ(ModContCls::CPrj, prj);
    EXPECT_EQ(QDir(PrjOrdner()).entryList(QDir::Files).size(), 4);
}

TEST_F(Befehle, SaveAsToANewNameKeepsTheOldFile)
{
    Container_Datei& s = Seite();
    Liste({0, 1}, 0);
    const QByteArray vorher = TestHilfe::DateiLesen(Datei(0));
    ModContCls::CPrj->ClsGrp.front()->GrpName = QStringLiteral("Alt");
    ModContCls::CPrj->SetGroesseX(140000);
    ModDiverses::PrjGeandert = true;
    mAntworten.push_back({PrjOrdner() + QStringLiteral("kopie.Kavel")});
    s.CButPrjSpeichern_MouseUp();

    ASSERT_EQ(mDialoge.size(), 1u);
    EXPECT_EQ(mDialoge.front().Titel, QStringLiteral("Speichern Kavel-Projekt"));
    EXPECT_EQ(mDialoge.front().VorschlagName, QStringLiteral("p0"));
    EXPECT_EQ(Zeilen(), (QStringList{PrjOrdner() + "|kopie", PrjOrdner() + "|p0", PrjOrdner() + "|p1"}));
    // The old file holds what it held: the change went into the copy only.
    EXPECT_TRUE(TestHilfe::DateiLesen(Datei(0)) == vorher);
    const auto alt = Gelesen(Datei(0));
    const auto kopie = Gelesen(PrjOrdner() + QStringLiteral("kopie.Kavel"));
    EXPECT_EQ(kopie->GroesseX(), 140000);
    EXPECT_EQ(kopie->ClsGrp.front()->GrpName, QStringLiteral("kopie"));
    EXPECT_NE(kopie->DatumErstellt, alt->DatumErstellt);
    EXPECT_EQ(mFenster->windowTitle(), QStringLiteral("Kavel  ") + PrjOrdner() + QStringLiteral("kopie.Kavel"));

    // A later click on a row whose file is gone falls back to the copy's row,
    // never to the file the copy came from.
    LtzDatei.push_back({PrjOrdner(), QStringLiteral("fehlt")});
    s.LtzListeAnzeigen();
    s.ListLtzDatei_CellPressed(3);
    EXPECT_EQ(ModDiverses::AktDateiName(), PrjOrdner() + QStringLiteral("kopie.Kavel"));
}

TEST_F(Befehle, SaveAsToItsOwnFileKeepsDateAndGroupName)
{
    Container_Datei& s = Seite();
    Liste({0}, 0);
    ModContCls::CPrj->DatumErstellt = QStringLiteral("1.1.20");
    ModContCls::CPrj->ClsGrp.front()->GrpName = QStringLiteral("Gruppe");
    mAntworten.push_back({Datei(0)});
    s.CButPrjSpeichern_MouseUp();
    const auto p = Gelesen(Datei(0));
    EXPECT_EQ(p->DatumErstellt, QStringLiteral("1.1.20"));
    EXPECT_EQ(p->ClsGrp.front()->GrpName, QStringLiteral("Gruppe"));
    EXPECT_EQ(Zeilen(), QStringList{PrjOrdner() + QStringLiteral("|p0")});
}

TEST_F(Befehle, DeleteAsksAndRemovesFileAndRow)
{
    Container_Datei& s = Seite();
    Liste({0, 1, 2}, 1);
    QStringList knoepfe;
    bool loeschen = false;
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        mMeldungen << box.windowTitle() + u'|' + box.text();
        knoepfe.clear();
        for (auto* b : box.buttons())
            knoepfe << b->text();
        return box.buttons().value(loeschen ? 0 : 1);
    };
    s.CButPrjLoeschen_MouseUp();
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_EQ(mMeldungen.first(), QStringLiteral("ACHTUNG !|") + Datei(1) + QStringLiteral("\n wirklich LÖSCHEN ???"));
    EXPECT_EQ(knoepfe, (QStringList{"LÖSCHEN", "ABBRECHEN"}));
    EXPECT_TRUE(QFileInfo::exists(Datei(1)));
    EXPECT_EQ(Zeilen().size(), 3);

    loeschen = true;
    s.CButPrjLoeschen_MouseUp();
    EXPECT_FALSE(QFileInfo::exists(Datei(1)));
    EXPECT_EQ(Zeilen(), (QStringList{PrjOrdner() + "|p0", PrjOrdner() + "|p2"}));
    EXPECT_EQ(LtzDateiIdx, 0);
    EXPECT_EQ(ModContCls::CPrj->GroesseX(), 100000);
}

// The file is gone for good once deleted: Return, the key a user presses
// without reading (or a stray one), gives the answer that keeps it.
TEST_F(Befehle, ReturnAtTheDeleteQuestionKeepsTheFile)
{
    Container_Datei& s = Seite();
    Liste({0, 1, 2}, 1);
    QString vorgabe;
    // Return presses the box's default button.
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        vorgabe = box.defaultButton() ? box.defaultButton()->text() : QString();
        return box.defaultButton();
    };
    Klick(s.CButPrjLoeschen);
    EXPECT_EQ(vorgabe, QStringLiteral("ABBRECHEN"));
    EXPECT_TRUE(QFileInfo::exists(Datei(1)));
    EXPECT_EQ(Zeilen(), (QStringList{PrjOrdner() + "|p0", PrjOrdner() + "|p1", PrjOrdner() + "|p2"}));
    EXPECT_EQ(ModDiverses::AktDateiName(), Datei(1));
}

TEST_F(Befehle, DeletingTheOnlyRowLeavesAnEmptyProject)
{
    Container_Datei& s = Seite();
    Liste({2}, 0);
    // The description the user typed for it.
    ASSERT_TRUE(Fokus(s.TextBeschreibung)) << "the platform gives no keyboard focus";
    Tippen(QStringLiteral("aaa"));
    ASSERT_EQ(ModContCls::CPrj->Beschreibung, QStringLiteral("aaa"));
    s.CButPrjLoeschen_MouseUp();
    EXPECT_FALSE(QFileInfo::exists(Datei(2)));
    EXPECT_TRUE(LtzDatei.empty());
    EXPECT_EQ(mFenster->windowTitle(), QStringLiteral("Kein Projekt geladen"));
    EXPECT_EQ(s.TextBeschreibung->toPlainText(), QString()) << "the description of the deleted project";
    for (auto* but : {&s.ButPrjLoeschen, &s.ButPrjSpeichern, &s.ButPrjEntfernen, &s.ButPrjListeLeeren})
        EXPECT_FALSE((*but)->Enabled());
    for (size_t i : {1, 2, 4})
        EXPECT_FALSE(ModContCls::ContMenu->ButMenu[i]->Enabled()) << i;
}

TEST_F(Befehle, ADeleteThatFailsKeepsTheRowAndSaysSo)
{
    Container_Datei& s = Seite();
    // The project's name is taken by a folder with content: it cannot go.
    const QString ordner = PrjOrdner() + QStringLiteral("fest.Kavel");
    ASSERT_TRUE(QDir().mkpath(ordner + QStringLiteral("/inhalt")));
    LtzDatei = {{PrjOrdner(), "fest"}, {PrjOrdner(), "p0"}};
    LtzDateiIdx = 0;
    s.LtzListeAnzeigen();
    s.CButPrjLoeschen_MouseUp();
    ASSERT_EQ(mMeldungen.size(), 2);
    EXPECT_TRUE(mMeldungen[1].startsWith(QStringLiteral("Datei konnte nicht gelöscht werden:")));
    EXPECT_EQ(Zeilen().size(), 2);
    EXPECT_EQ(LtzDateiIdx, 0);
    EXPECT_TRUE(QFileInfo(ordner).isDir());

    // A file that is already gone only leaves the list.
    LtzDatei = {{PrjOrdner(), "weg"}, {PrjOrdner(), "p0"}};
    s.CButPrjLoeschen_MouseUp();
    EXPECT_EQ(Zeilen(), QStringList{PrjOrdner() + QStringLiteral("|p0")});
}

TEST_F(Befehle, RemoveAndClearLeaveTheFiles)
{
    Container_Datei& s = Seite();
    Liste({0, 1, 2}, 1);
    ModDiverses::CfgGeandert = false;
    s.CButPrjEntfernen_MouseUp();
    EXPECT_EQ(Zeilen(), (QStringList{PrjOrdner() + "|p0", PrjOrdner() + "|p2"}));
    EXPECT_EQ(LtzDateiIdx, 0);
    EXPECT_EQ(ModContCls::CPrj->GroesseX(), 100000);
    EXPECT_TRUE(ModDiverses::CfgGeandert);

    s.CButPrjListeLeeren_MouseUp();
    EXPECT_TRUE(LtzDatei.empty());
    EXPECT_EQ(LtzDateiIdx, -1);
    EXPECT_EQ(ModContCls::CPrj->LastPfad(), -1);
    EXPECT_EQ(ModContCls::CPrj->GroesseX(), 100000) << "the empty project of the constructor";
    EXPECT_EQ(mFenster->windowTitle(), QStringLiteral("Kein Projekt geladen"));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(QFileInfo::exists(Datei(i))) << i;
    EXPECT_EQ(s.ListLtzDatei->model()->rowCount(), 0);
}

// Every route that gives the window a project shows "Kavel  " and its file,
// the buttons that write a new file too.
TEST_F(Befehle, NewAndSaveAsTitleTheWindowAsEveryRouteDoes)
{
    Container_Datei& s = Seite();
    struct Fall {
        const char* was;
        Canvas* knopf;
        QString datei;
    };
    const Fall faelle[] = {
        {"save as", s.CButPrjSpeichern, PrjOrdner() + QStringLiteral("kopie.Kavel")},
        {"new", s.CButPrjNeu, PrjOrdner() + QStringLiteral("leer.Kavel")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Liste({0}, 0);
        ASSERT_EQ(mFenster->windowTitle(), QStringLiteral("Kavel  ") + Datei(0));
        mAntworten.push_back({f.datei});
        Klick(f.knopf);
        ASSERT_EQ(ModDiverses::AktDateiName(), f.datei);
        EXPECT_EQ(mFenster->windowTitle(), QStringLiteral("Kavel  ") + f.datei);
    }
}

// A name with nothing before the extension: a folder that is not there typed
// with its "/" (the dialog gives the folder with the extension added, or the
// folder as typed) or the extension alone. It would make a row ".Kavel" whose
// every save fails, on a file that "Öffnen" refuses; instead it is told once
// and the dialog asked again, and the name then given is the project's. The
// project open before is neither replaced nor written by the refused name.
TEST_F(Befehle, NewAndSaveAsRefuseANameWithNothingBeforeTheExtension)
{
    Container_Datei& s = Seite();
    const QString fehlt = PrjOrdner() + QStringLiteral("fehlt/");
    struct Fall {
        const char* was;
        Canvas* knopf;
        QString gewaehlt;
    };
    const Fall faelle[] = {
        {"save as, a folder typed with its /", s.CButPrjSpeichern, fehlt + QStringLiteral(".Kavel")},
        {"new, a folder typed with its /", s.CButPrjNeu, fehlt + QStringLiteral(".Kavel")},
        {"save as, the folder as typed", s.CButPrjSpeichern, fehlt},
        {"new, the extension alone", s.CButPrjNeu, PrjOrdner() + QStringLiteral(".kavel")},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Liste({0}, 0);
        mMeldungen.clear();
        mDialoge.clear();
        const QString name = QStringLiteral("gut%1").arg(++n);
        mAntworten.push_back({f.gewaehlt});
        mAntworten.push_back({PrjOrdner() + name});
        Klick(f.knopf);
        EXPECT_EQ(mDialoge.size(), 2u) << "the dialog was not asked again";
        EXPECT_EQ(mMeldungen, QStringList{QStringLiteral("Die Datei braucht einen Namen:\n") + f.gewaehlt});
        EXPECT_EQ(Zeilen().first(), PrjOrdner() + u'|' + name);
        EXPECT_EQ(ModDiverses::AktDateiName(), PrjOrdner() + name + QStringLiteral(".Kavel"));
        EXPECT_TRUE(QFileInfo::exists(PrjOrdner() + name + QStringLiteral(".Kavel")));
        EXPECT_EQ(Gelesen(Datei(0))->GroesseX(), 100000);
    }
    EXPECT_FALSE(QFileInfo::exists(fehlt));
    EXPECT_TRUE(QDir(PrjOrdner()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden).isEmpty());

    // Cancelled after the refusal: nothing changes.
    Liste({0, 1}, 0);
    const QStringList vorher = Zeilen();
    mMeldungen.clear();
    mAntworten.push_back({fehlt});
    Klick(s.CButPrjSpeichern);
    EXPECT_EQ(mMeldungen.size(), 1);
    EXPECT_EQ(Zeilen(), vorher);
    EXPECT_EQ(ModDiverses::AktDateiName(), Datei(0));
}

TEST_F(Befehle, CommandsRunFromTheirButtons)
{
    Container_Datei& s = Seite();
    Liste({0, 1}, 0);
    Klick(s.CButPrjEntfernen);
    EXPECT_EQ(Zeilen(), QStringList{PrjOrdner() + QStringLiteral("|p1")});
    Klick(s.CButPrjLaden);
    Klick(s.CButPrjNeu);
    Klick(s.CButPrjSpeichern);
    ASSERT_EQ(mDialoge.size(), 3u);
    EXPECT_EQ(mDialoge[0].Titel, QStringLiteral("Öffne Kavel-Projekt"));
    EXPECT_EQ(mDialoge[1].Titel, QStringLiteral("Speichern Neues (Leeres) Kavel-Projekt"));
    EXPECT_EQ(mDialoge[2].Titel, QStringLiteral("Speichern Kavel-Projekt"));
    Klick(s.CButPrjListeLeeren);
    EXPECT_TRUE(LtzDatei.empty());
    // Disabled buttons take no presses.
    Klick(s.CButPrjSpeichern);
    EXPECT_EQ(mDialoge.size(), 3u);
}

}
