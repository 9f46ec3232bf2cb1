// A project whose file something else saved over while it was open here
// (a second copy of the program, an editor): the save asks before it
// replaces that file; "Nein" leaves the file as the other one wrote it and
// keeps the change here beside it, in a project file of its own that is then
// the open project. A file that only got a new time is saved over at once.
#include "DateiUmgebung.h"

#include "common/SchreibSperre.h"
#include "pages/file/ModImport.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QUrl>

#include <map>

using namespace DateiTest;

class GeaendertAufPlatte : public DateiFixture {
protected:
    void SetUp() override
    {
        DateiFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(PrjOrdner()));
        mPrj = PrjOrdner() + QStringLiteral("Schild.Kavel");
        mZweit = PrjOrdner() + QStringLiteral("Zweit.Kavel");
        PrjDateiSchreiben(mPrj, 100000, QStringLiteral("hier"));
        PrjDateiSchreiben(mZweit, 222000, QStringLiteral("zwei"));
        // Questions are answered with the caption the test sets.
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.text();
            for (QAbstractButton* b : box.buttons())
                if (b->text() == mAntwort)
                    return b;
            return box.buttons().value(0);
        };
        mKommando = {QStringLiteral("prog/Kavel"), mPrj};
        Starten();
        ASSERT_EQ(ModDiverses::PrjDateiName, mPrj);
        mMeldungen.clear();
    }

    // One letter into the description.
    void Aendern()
    {
        ASSERT_TRUE(Fokus(Seite().TextBeschreibung)) << "the platform gives no keyboard focus";
        Tippen(QStringLiteral("x"));
    }

    static void StrgS(QWidget* fenster)
    {
        QKeyEvent ctrlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
        QApplication::sendEvent(fenster, &ctrlS);
    }

    // One letter into the description, then Ctrl+S.
    void AendernUndSpeichern()
    {
        ASSERT_NO_FATAL_FAILURE(Aendern());
        StrgS(mFenster.get());
    }

    // The description as saved: the project's, with the letters typed.
    bool Gespeichert(const QString& vorher) const
    {
        const QString& b = ModContCls::CPrj->Beschreibung;
        return b.contains(vorher) && b.count(u'x') == 2
               && TestHilfe::DateiZeilen(mPrj).contains(QStringLiteral("Txt:") + b);
    }

    // The other copy saves its own project, of the same size, over the file.
    void AndererSpeichert()
    {
        PrjDateiSchreiben(mPrj, 100000, QStringLiteral("dort"));
        mAnderer = TestHilfe::DateiLesen(mPrj);
    }

    // The project files kept beside the project's own.
    QStringList Daneben() const
    {
        QStringList l;
        for (const QString& n :
             QDir(PrjOrdner()).entryList({QStringLiteral("Schild (Kavel *).Kavel")}, QDir::Files | QDir::System))
            l << PrjOrdner() + n;
        return l;
    }

    // A drawing to import, in the import folder.
    QString Zeichnung() const
    {
        const QString dxf = mWurzel + QStringLiteral("/Import/Platte.dxf");
        EXPECT_TRUE(QDir().mkpath(mWurzel + QStringLiteral("/Import")));
        TestHilfe::DateiSchreiben(
            dxf, "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n50\n21\n0\n0\nENDSEC\n0\nEOF\n");
        return dxf;
    }

    // The project written anew as at the start, no project kept beside it,
    // both projects in the recent list, and the top row (the project)
    // pressed.
    void WieAmAnfang()
    {
        for (const QString& n : Daneben())
            ASSERT_TRUE(QFile::remove(n));
        PrjDateiSchreiben(mPrj, 100000, QStringLiteral("hier"));
        for (const QString& datei : {mZweit, mPrj}) {
            QString ordner;
            QString name;
            ModDiverses::PrjDateiZerlegen(datei, ordner, name);
            Seite().DateiEinsort(ordner, name);
        }
        Seite().ListLtzDatei_CellPressed(0);
        ASSERT_EQ(ModDiverses::PrjDateiName, mPrj);
    }

    // The roads that put another project in the project's place.
    void Oeffnen(Container_Datei& s)
    {
        mAntworten.push_back({mZweit});
        Klick(s.CButPrjLaden);
    }
    void Neu(Container_Datei& s)
    {
        mAntworten.push_back({PrjOrdner() + QStringLiteral("Leer.Kavel")});
        Klick(s.CButPrjNeu);
    }
    void Importieren(Container_Datei& s, const QString& zeichnung)
    {
        ModDatei::Import.DateiImportieren = [](const QString& d) { ModImport::DateiImportieren(d); };
        mAntworten.push_back({zeichnung});
        Klick(s.CButImportieren);
    }
    // The second project dropped on the recent list.
    void Ablegen(Container_Datei& s)
    {
        QMimeData d;
        d.setUrls({QUrl::fromLocalFile(mZweit)});
        QDragEnterEvent eintritt(QPoint(20, 20), Qt::CopyAction, &d, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s.ListLtzDatei->viewport(), &eintritt);
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &d, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(s.ListLtzDatei->viewport(), &drop);
    }

    QString Frage() const
    {
        return QStringLiteral("Die Datei wurde geändert, seit Kavel sie geöffnet hat:\n") + mPrj
               + QStringLiteral("\nÜberschreiben ?");
    }

    QString mPrj;
    QString mZweit;
    QString mAntwort;
    QByteArray mAnderer;
};

TEST_F(GeaendertAufPlatte, OwnSavesAskNothing)
{
    AendernUndSpeichern();
    AendernUndSpeichern();
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_TRUE(Gespeichert(QStringLiteral("hier"))) << TestHilfe::DateiZeilen(mPrj).join(" | ").toStdString();
}

// A backup or sync tool, `touch`, an editor that wrote the same bytes again
// or a copy put back: the file holds what this program read, and the save
// writes over it without a question.
TEST_F(GeaendertAufPlatte, AFileThatOnlyGotANewTimeIsSavedOverWithoutAQuestion)
{
    struct Fall {
        const char* was;
        std::function<void(const QString&)> tun;
    };
    const Fall faelle[] = {
        {"touched", [](const QString& p) { TestHilfe::Altern(p, -3600); }},
        {"the same bytes written in place",
         [](const QString& p) {
             TestHilfe::DateiSchreiben(p, TestHilfe::DateiLesen(p));
             TestHilfe::Altern(p, -7200);
         }},
        {"a copy put back",
         [](const QString& p) {
             const QString kopie = p + QStringLiteral(".kopie");
             ASSERT_TRUE(QFile::copy(p, kopie));
             ASSERT_TRUE(QFile::remove(p));
             ASSERT_TRUE(QFile::rename(kopie, p));
             TestHilfe::Altern(p, -10800);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        mMeldungen.clear();
        f.tun(mPrj);
        ASSERT_NO_FATAL_FAILURE(Aendern());
        const QString getippt = ModContCls::CPrj->Beschreibung;
        StrgS(mFenster.get());
        EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
        EXPECT_FALSE(ModDiverses::PrjGeandert);
        EXPECT_TRUE(TestHilfe::DateiZeilen(mPrj).contains(QStringLiteral("Txt:") + getippt));
        EXPECT_TRUE(Daneben().isEmpty()) << Daneben().join(" | ").toStdString();
    }
}

// "Nein" keeps the other copy's file byte for byte and the change here in a
// new project beside it, which the question names and which is then the
// open project, the list's top row: the saves and page changes that follow
// write there and ask nothing more.
TEST_F(GeaendertAufPlatte, NoKeepsTheChangeBesideTheFileOnceForAllThatFollows)
{
    Container_Datei& s = Seite();
    AndererSpeichert();
    mAntwort = QStringLiteral("Nein");
    ASSERT_NO_FATAL_FAILURE(AendernUndSpeichern());
    ASSERT_EQ(Daneben().size(), 1) << Daneben().join(" | ").toStdString();
    const QString neben = Daneben().first();
    ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(" | ").toStdString();
    EXPECT_TRUE(mMeldungen.first().startsWith(Frage())) << mMeldungen.first().toStdString();
    EXPECT_TRUE(mMeldungen.first().endsWith(u'\n' + neben)) << mMeldungen.first().toStdString();
    EXPECT_EQ(TestHilfe::DateiLesen(mPrj), mAnderer);
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_EQ(ModDiverses::NameMitDrive(ModDiverses::AktDateiName()), neben);
    EXPECT_EQ(ModDiverses::LtzDateiIdx, 0);
    EXPECT_EQ(GezeigteZeile(s), 0);
    EXPECT_EQ(mFenster->windowTitle(), QStringLiteral("Kavel  ") + ModDiverses::AktDateiName())
        << mFenster->windowTitle().toStdString();

    // Five rounds of a letter typed and the edit page and back, then Ctrl+S.
    auto& menu = *ModContCls::ContMenu;
    for (int i = 0; i < 5; ++i) {
        ASSERT_NO_FATAL_FAILURE(Aendern());
        Klick(menu.CButMenu[1]);
        ASSERT_EQ(menu.IndexButMenu(), 1);
        Klick(menu.CButMenu[0]);
        ASSERT_EQ(menu.IndexButMenu(), 0);
    }
    ASSERT_NO_FATAL_FAILURE(AendernUndSpeichern());
    EXPECT_EQ(mMeldungen.size(), 1) << mMeldungen.join(" | ").toStdString();
    const QString& b = ModContCls::CPrj->Beschreibung;
    EXPECT_EQ(b.count(u'x'), 7) << b.toStdString();
    EXPECT_TRUE(TestHilfe::DateiZeilen(neben).contains(QStringLiteral("Txt:") + b));
    EXPECT_EQ(TestHilfe::DateiLesen(mPrj), mAnderer);
    EXPECT_EQ(Daneben(), QStringList{neben});
}

// A name the question proposed that something takes while it stands (here a
// link to a file of the user's) is neither written over nor through: the
// change goes under the next free name, which one message names.
TEST_F(GeaendertAufPlatte, ANameTakenWhileTheQuestionStandsIsNotWrittenOver)
{
    const QString ziel = PrjOrdner() + QStringLiteral("Notiz.txt");
    TestHilfe::DateiSchreiben(ziel, "meins\n");
    QString vorgeschlagen;
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        mMeldungen << box.text();
        if (vorgeschlagen.isEmpty()) {
            vorgeschlagen = box.text().section(u'\n', -1);
            EXPECT_TRUE(QFile::link(ziel, vorgeschlagen)) << vorgeschlagen.toStdString();
        }
        for (QAbstractButton* b : box.buttons())
            if (b->text() == QStringLiteral("Nein"))
                return b;
        return box.buttons().value(0);
    };
    AndererSpeichert();
    ASSERT_NO_FATAL_FAILURE(AendernUndSpeichern());
    EXPECT_EQ(TestHilfe::DateiLesen(ziel), "meins\n");
    EXPECT_EQ(QFileInfo(vorgeschlagen).symLinkTarget(), ziel);
    const QString neu = ModDiverses::NameMitDrive(ModDiverses::AktDateiName());
    EXPECT_NE(neu, vorgeschlagen);
    EXPECT_TRUE(Daneben().contains(neu)) << Daneben().join(" | ").toStdString();
    EXPECT_TRUE(TestHilfe::DateiZeilen(neu).contains(QStringLiteral("Txt:") + ModContCls::CPrj->Beschreibung));
    ASSERT_EQ(mMeldungen.size(), 2) << mMeldungen.join(" | ").toStdString();
    EXPECT_TRUE(mMeldungen[1].endsWith(u'\n' + neu)) << mMeldungen[1].toStdString();
    EXPECT_EQ(TestHilfe::DateiLesen(mPrj), mAnderer);
}

// "Ja" writes this one's project over the other's file, and the file is then
// this copy's again: the next save asks nothing.
TEST_F(GeaendertAufPlatte, YesWritesOverTheFileSavedElsewhere)
{
    AndererSpeichert();
    mAntwort = QStringLiteral("Ja");
    AendernUndSpeichern();
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_TRUE(mMeldungen.first().startsWith(Frage())) << mMeldungen.first().toStdString();
    EXPECT_FALSE(ModDiverses::PrjGeandert);
    EXPECT_TRUE(Daneben().isEmpty());

    mMeldungen.clear();
    AendernUndSpeichern();
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
    EXPECT_TRUE(Gespeichert(QStringLiteral("hier"))) << TestHilfe::DateiZeilen(mPrj).join(" | ").toStdString();
}

// A project kept beside a file another program saved over, and that kept
// file saved over in its turn, round after round: each "Nein" keeps the
// change under the project's own name and a time, never nested
// ("Schild (Kavel …) (Kavel …)"), under a name still free, and every file
// the other program wrote stays as it wrote it.
TEST_F(GeaendertAufPlatte, RoundsOfNoKeepTheChangeUnderTheProjectsOwnName)
{
    static const QRegularExpression eigenerName(
        QStringLiteral(R"(^Schild \(Kavel \d{4}-\d{2}-\d{2} \d{2}\.\d{2}(?: \d+)?\)\.Kavel$)"));
    mAntwort = QStringLiteral("Nein");
    std::map<QString, QByteArray> andere; // each file the other program wrote, its bytes
    QString offen = mPrj;
    for (int runde = 1; runde <= 3; ++runde) {
        SCOPED_TRACE(runde);
        PrjDateiSchreiben(offen, 100000, QStringLiteral("dort ") + QString::number(runde));
        andere[offen] = TestHilfe::DateiLesen(offen);
        mMeldungen.clear();
        ASSERT_NO_FATAL_FAILURE(AendernUndSpeichern());
        const QString neu = ModDiverses::NameMitDrive(ModDiverses::AktDateiName());
        EXPECT_TRUE(eigenerName.match(QFileInfo(neu).fileName()).hasMatch()) << neu.toStdString();
        EXPECT_FALSE(andere.count(neu)) << neu.toStdString();
        ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(" | ").toStdString();
        EXPECT_TRUE(mMeldungen.first().startsWith(QStringLiteral("Die Datei wurde geändert, seit Kavel sie geöffnet hat:\n")
                                                  + offen + u'\n'))
            << mMeldungen.first().toStdString();
        EXPECT_TRUE(mMeldungen.first().endsWith(u'\n' + neu)) << mMeldungen.first().toStdString();
        EXPECT_TRUE(TestHilfe::DateiZeilen(neu).contains(QStringLiteral("Txt:") + ModContCls::CPrj->Beschreibung));
        for (const auto& [datei, bytes] : andere)
            EXPECT_TRUE(TestHilfe::DateiLesen(datei) == bytes) << datei.toStdString();
        offen = neu;
    }
    EXPECT_EQ(Daneben().size(), 3) << Daneben().join(" | ").toStdString();
}

// "Speichern als" writes the project where the dialog says and only there:
// no question about the open file, which another program may have saved
// over meanwhile, and that file keeps its bytes, also when the auto-save's
// countdown runs out while the dialog stands. The new file is then the open
// project, where the next Ctrl+S goes without a question. Cancelled, the
// dialog writes nothing, and the change stays marked for the open file.
TEST_F(GeaendertAufPlatte, SaveAsWritesOnlyWhereTheDialogSays)
{
    const QString kopie = PrjOrdner() + QStringLiteral("Kopie.Kavel");
    struct Fall {
        const char* was;
        bool anderer;     // another program saved over the open file
        bool abgebrochen; // the dialog cancelled
    };
    const Fall faelle[] = {
        {"another program saved over the open file", true, false},
        {"nobody else wrote the open file", false, false},
        {"another program saved over it, the dialog cancelled", true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        QFile::remove(kopie);
        ASSERT_NO_FATAL_FAILURE(WieAmAnfang());
        ASSERT_NO_FATAL_FAILURE(Aendern());
        const QString getippt = ModContCls::CPrj->Beschreibung;
        if (f.anderer)
            AndererSpeichert();
        const QByteArray alt = TestHilfe::DateiLesen(mPrj);
        // A question about the open file, answered "Ja", would write over it.
        mAntwort = QStringLiteral("Ja");
        mMeldungen.clear();
        mDialoge.clear();
        ModDiverses::DateiDialogAntwort = [&](const ModDiverses::DateiDialog& d) {
            mDialoge.push_back(d);
            ModDiverses::AutoSaveTimer = 0;
            ModDiverses::TimerAutoSave.Tick();
            return f.abgebrochen ? QStringList() : QStringList{kopie};
        };

        Klick(Seite().CButPrjSpeichern);
        EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
        ASSERT_EQ(mDialoge.size(), 1u);
        EXPECT_EQ(mDialoge.front().VorschlagName, QStringLiteral("Schild"));
        EXPECT_TRUE(TestHilfe::DateiLesen(mPrj) == alt);
        EXPECT_TRUE(Daneben().isEmpty()) << Daneben().join(" | ").toStdString();
        if (f.abgebrochen) {
            EXPECT_FALSE(QFileInfo::exists(kopie));
            EXPECT_EQ(ModDiverses::NameMitDrive(ModDiverses::AktDateiName()), mPrj);
            EXPECT_TRUE(ModDiverses::PrjGeandert);
            continue;
        }
        EXPECT_TRUE(TestHilfe::DateiZeilen(kopie).contains(QStringLiteral("Txt:") + getippt))
            << TestHilfe::DateiZeilen(kopie).join(" | ").toStdString();
        EXPECT_EQ(ModDiverses::NameMitDrive(ModDiverses::AktDateiName()), kopie);
        EXPECT_EQ(ModDiverses::PrjDateiName, ModDiverses::AktDateiName());
        EXPECT_EQ(ModDiverses::LtzDateiIdx, 0);
        EXPECT_FALSE(ModDiverses::PrjGeandert);

        ASSERT_NO_FATAL_FAILURE(AendernUndSpeichern());
        EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
        EXPECT_TRUE(TestHilfe::DateiZeilen(kopie).contains(QStringLiteral("Txt:") + ModContCls::CPrj->Beschreibung));
        EXPECT_TRUE(TestHilfe::DateiLesen(mPrj) == alt);
    }
}

// Every road that saves and then puts another project in its place: after
// "Nein" the change typed is in the project kept beside the other's file,
// which the recent list offers, and the road goes on to the project it was
// asked for. "Entfernen" takes the row the user chose, the project's own,
// out of the list, not the kept one's that the save put above it: the kept
// project is then the top row and opens with the change.
TEST_F(GeaendertAufPlatte, ARoadThatReplacesTheProjectAfterNoKeepsTheChange)
{
    const QString dxf = Zeichnung();
    struct Fall {
        const char* was;
        std::function<void(Container_Datei&)> tun;
        QString danach; // the file of the project open afterwards; empty: the kept one
        bool zeileBleibt = true; // the project's own row stays in the list
    };
    const Fall faelle[] = {
        {"a click on another row of the recent list",
         [](Container_Datei& s) {
             const int zeile = ModDiverses::LtzDateiIdx == 0 ? 1 : 0;
             ASSERT_EQ(ModDiverses::LtzDatei[size_t(zeile)].Name, QStringLiteral("Zweit"));
             Klick(s.ListLtzDatei->viewport(),
                   s.ListLtzDatei->visualRect(s.ListLtzDatei->model()->index(zeile, 1)).center());
         },
         mZweit},
        {"Öffnen", [this](Container_Datei& s) { Oeffnen(s); }, mZweit},
        {"Neu", [this](Container_Datei& s) { Neu(s); }, PrjOrdner() + QStringLiteral("Leer.Kavel")},
        {"an import", [this, dxf](Container_Datei& s) { Importieren(s, dxf); },
         PrjOrdner() + QStringLiteral("Platte.Kavel")},
        {"a drop on the recent list", [this](Container_Datei& s) { Ablegen(s); }, mZweit},
        {"Entfernen of its row", [](Container_Datei& s) { Klick(s.CButPrjEntfernen); }, {}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // The project opened again as at the start, changed here and saved
        // elsewhere.
        ASSERT_NO_FATAL_FAILURE(WieAmAnfang());
        ASSERT_NO_FATAL_FAILURE(Aendern());
        const QString getippt = ModContCls::CPrj->Beschreibung;
        AndererSpeichert();
        mMeldungen.clear();
        mAntwort = QStringLiteral("Nein");

        f.tun(Seite());
        ASSERT_EQ(Daneben().size(), 1) << mMeldungen.join(" | ").toStdString();
        const QString neben = Daneben().first();
        EXPECT_TRUE(TestHilfe::DateiZeilen(neben).contains(QStringLiteral("Txt:") + getippt))
            << TestHilfe::DateiZeilen(neben).join(" | ").toStdString();
        EXPECT_EQ(TestHilfe::DateiLesen(mPrj), mAnderer);
        EXPECT_EQ(mMeldungen.filter(QStringLiteral("Überschreiben ?")).size(), 1)
            << mMeldungen.join(" | ").toStdString();
        EXPECT_TRUE(Zeilen().contains(PrjOrdner() + u'|' + QFileInfo(neben).completeBaseName()))
            << Zeilen().join(" ; ").toStdString();
        EXPECT_EQ(Zeilen().contains(PrjOrdner() + QStringLiteral("|Schild")), f.zeileBleibt)
            << Zeilen().join(" ; ").toStdString();
        EXPECT_TRUE(Zeilen().contains(PrjOrdner() + QStringLiteral("|Zweit"))) << Zeilen().join(" ; ").toStdString();
        EXPECT_EQ(ModDiverses::NameMitDrive(ModDiverses::AktDateiName()), f.danach.isEmpty() ? neben : f.danach);
        EXPECT_EQ(ModDiverses::PrjDateiName, ModDiverses::AktDateiName());
        if (f.danach.isEmpty()) {
            EXPECT_EQ(ModContCls::CPrj->Beschreibung, getippt);
        }
    }
}

// "Liste Leeren" leaves every file as it is and no project open: the change
// typed is saved first, into the project's own file, or, when another writer
// saved over that file meanwhile, over it after "Ja" and beside it after
// "Nein" or a box closed without an answer (the question names where).
TEST_F(GeaendertAufPlatte, ClearingTheListSavesTheChangeFirstWhateverTheAnswer)
{
    struct Fall {
        const char* was;
        bool anderer;    // another writer saved over the file meanwhile
        QString antwort; // the button pressed; empty: the box closed without one
        bool daneben;    // the change is kept beside the other's file
    };
    const Fall faelle[] = {
        {"nobody else wrote the file", false, {}, false},
        {"Ja", true, QStringLiteral("Ja"), false},
        {"Nein", true, QStringLiteral("Nein"), true},
        {"closed without an answer", true, {}, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_NO_FATAL_FAILURE(WieAmAnfang());
        ASSERT_NO_FATAL_FAILURE(Aendern());
        const QString getippt = ModContCls::CPrj->Beschreibung;
        if (f.anderer)
            AndererSpeichert();
        mMeldungen.clear();
        ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.text();
            for (QAbstractButton* b : box.buttons())
                if (!f.antwort.isEmpty() && b->text() == f.antwort)
                    return b;
            return nullptr;
        };

        Klick(Seite().CButPrjListeLeeren);
        EXPECT_TRUE(ModDiverses::LtzDatei.empty()) << Zeilen().join(" ; ").toStdString();
        EXPECT_EQ(mFenster->windowTitle(), QStringLiteral("Kein Projekt geladen"));
        EXPECT_EQ(Daneben().size(), f.daneben ? 1 : 0) << Daneben().join(" | ").toStdString();
        const QString gesichert = f.daneben ? Daneben().value(0) : mPrj;
        EXPECT_TRUE(TestHilfe::DateiZeilen(gesichert).contains(QStringLiteral("Txt:") + getippt))
            << TestHilfe::DateiZeilen(gesichert).join(" | ").toStdString();
        if (f.daneben) {
            EXPECT_EQ(TestHilfe::DateiLesen(mPrj), mAnderer);
        }
        EXPECT_EQ(mMeldungen.size(), f.anderer ? 1 : 0) << mMeldungen.join(" | ").toStdString();
        const QString frage = mMeldungen.value(0);
        if (f.anderer) {
            EXPECT_TRUE(frage.startsWith(Frage())) << frage.toStdString();
        }
        if (f.daneben) {
            EXPECT_TRUE(frage.endsWith(u'\n' + gesichert)) << frage.toStdString();
        }
    }
}

// Not another writer this time: the project's folder takes no file (full,
// or made read-only). A road that would replace the project leaves it open
// with the change the user typed, after the message that names its file,
// and once the folder takes files again, Ctrl+S writes the change.
TEST_F(GeaendertAufPlatte, ARoadThatWouldReplaceAProjectWhoseSaveFailedLeavesItOpen)
{
    const QString dxf = Zeichnung();
    const auto zeileVon = [](const QString& name) {
        for (size_t i = 0; i < ModDiverses::LtzDatei.size(); ++i)
            if (ModDiverses::LtzDatei[i].Name == name)
                return int(i);
        return -1;
    };
    const auto zeileMitte = [](Container_Datei& s, int zeile) {
        return s.ListLtzDatei->visualRect(s.ListLtzDatei->model()->index(zeile, 1)).center();
    };
    struct Fall {
        const char* was;
        std::function<void(Container_Datei&)> tun;
    };
    const Fall faelle[] = {
        {"a click on another row of the recent list",
         [&](Container_Datei& s) { Klick(s.ListLtzDatei->viewport(), zeileMitte(s, zeileVon(QStringLiteral("Zweit")))); }},
        {"a double click on its own row",
         [&](Container_Datei& s) {
             // As the window system gives it: press, release, double click,
             // release.
             QWidget* w = s.ListLtzDatei->viewport();
             const QPointF p = zeileMitte(s, zeileVon(QStringLiteral("Schild")));
             for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                          QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
                 const bool los = t == QEvent::MouseButtonRelease;
                 QMouseEvent e(t, p, w->mapToGlobal(p), Qt::LeftButton, los ? Qt::NoButton : Qt::LeftButton,
                               Qt::NoModifier);
                 QApplication::sendEvent(w, &e);
             }
         }},
        {"Öffnen", [this](Container_Datei& s) { Oeffnen(s); }},
        {"Neu", [this](Container_Datei& s) { Neu(s); }},
        {"an import", [this, dxf](Container_Datei& s) { Importieren(s, dxf); }},
        {"a drop on the recent list", [this](Container_Datei& s) { Ablegen(s); }},
        {"Entfernen of its row", [](Container_Datei& s) { Klick(s.CButPrjEntfernen); }},
        {"Liste Leeren", [](Container_Datei& s) { Klick(s.CButPrjListeLeeren); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_NO_FATAL_FAILURE(WieAmAnfang());
        const QByteArray vorher = TestHilfe::DateiLesen(mPrj);
        mAntworten.clear();
        // What the roads would open stays readable for the user the lock
        // acts as.
        for (const QString& datei : {mPrj, mZweit, dxf})
            ASSERT_TRUE(QFile::setPermissions(datei, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                         | QFile::ReadOther));
        {
            TestHilfe::SchreibSperre sperre(PrjOrdner(), mWurzel);
            ASSERT_NO_FATAL_FAILURE(Aendern());
            const QString getippt = ModContCls::CPrj->Beschreibung;
            mMeldungen.clear();

            f.tun(Seite());
            EXPECT_EQ(ModDiverses::PrjDateiName, mPrj);
            EXPECT_EQ(ModDiverses::NameMitDrive(ModDiverses::AktDateiName()), mPrj);
            EXPECT_EQ(ModContCls::CPrj->Beschreibung, getippt);
            EXPECT_TRUE(ModDiverses::PrjGeandert);
            EXPECT_FALSE(mMeldungen.filter(QStringLiteral("Projekt konnte nicht gespeichert werden")).filter(mPrj).isEmpty())
                << mMeldungen.join(" | ").toStdString();
            EXPECT_GE(zeileVon(QStringLiteral("Schild")), 0);
            EXPECT_EQ(mFenster->windowTitle(), QStringLiteral("Kavel  ") + ModDiverses::AktDateiName())
                << mFenster->windowTitle().toStdString();
            EXPECT_FALSE(QFileInfo::exists(PrjOrdner() + QStringLiteral("Leer.Kavel")));
            EXPECT_FALSE(QFileInfo::exists(PrjOrdner() + QStringLiteral("Platte.Kavel")));
        }
        EXPECT_EQ(TestHilfe::DateiLesen(mPrj), vorher);
        // The folder takes files again: the change goes where it belongs.
        StrgS(mFenster.get());
        EXPECT_TRUE(TestHilfe::DateiZeilen(mPrj).contains(QStringLiteral("Txt:") + ModContCls::CPrj->Beschreibung))
            << TestHilfe::DateiZeilen(mPrj).join(" | ").toStdString();
        EXPECT_FALSE(ModDiverses::PrjGeandert);
    }
}
