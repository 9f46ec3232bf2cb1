// The program on a disk that has run full, and the data files it finds cut
// short: the program folder lies on a small file system of its own (a tmpfs
// mounted for the test, which needs root), filled to the last block before the
// user's change is saved. Every file the program writes stays byte for byte
// as it was, and one message names each file not saved; a data file found
// without its end line is set aside and told, never read as a shorter table.
#include "file/DateiUmgebung.h"

#include "core/BenutzerAenderung.h"
#include "model/ClassWkz.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <iostream>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace DateiTest;

namespace {

// The files of the first machine and the settings, in the program folder.
const char* const DatenDateien[] = {"Einstellungen.dat", "Maschine_1.dat", "Werkzeug_1.dat", "Wkz_Kor_1.dat"};

// The messages that name `datei`.
int Nennungen(const QStringList& meldungen, const QString& datei)
{
    return int(meldungen.filter(datei).size());
}

}

class VollePlatte : public DateiFixture {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "a file system of its own for the program folder is mounted as root only";
        DateiFixture::SetUp();
        // Large enough for the program's first start, small enough to fill.
        ASSERT_EQ(::mount("tmpfs", QFile::encodeName(mWurzel).constData(), "tmpfs", 0, "size=2m"), 0)
            << "mount: " << strerror(errno);
        mGemountet = true;
        ASSERT_TRUE(QDir().mkpath(mProg));
        ASSERT_TRUE(QDir().mkpath(PrjOrdner()));
    }
    void TearDown() override
    {
        if (::geteuid() != 0)
            return;
        DateiFixture::TearDown();
        if (mGemountet) {
            EXPECT_EQ(::umount2(QFile::encodeName(mWurzel).constData(), MNT_DETACH), 0) << strerror(errno);
        }
    }

    // A project file of about `bytes` bytes: a description long enough.
    QString Projekt(qint64 bytes)
    {
        const QString datei = PrjOrdner() + QStringLiteral("Schild.Kavel");
        PrjDateiSchreiben(datei, 100000);
        const qint64 rest = bytes - QFileInfo(datei).size();
        // A character of three bytes: a description within its length
        // makes a file of some 25 KB.
        PrjDateiSchreiben(datei, 100000, QString(rest / 3, QChar(0x20AC)));
        return datei;
    }

    // The bytes of each file named, by name.
    static std::map<QString, QByteArray> Stand(const QStringList& dateien)
    {
        std::map<QString, QByteArray> m;
        for (const QString& d : dateien)
            m[d] = TestHilfe::DateiLesen(d);
        return m;
    }

    // Each file as it was, byte for byte, its sizes shown before and after.
    static void GleichGeblieben(const std::map<QString, QByteArray>& vorher)
    {
        for (const auto& [datei, bytes] : vorher) {
            const QByteArray jetzt = TestHilfe::DateiLesen(datei);
            std::cout << "  " << QFileInfo(datei).fileName().toStdString() << ": " << bytes.size() << " bytes before, "
                      << jetzt.size() << " after\n";
            EXPECT_TRUE(jetzt == bytes) << datei.toStdString() << " changed";
        }
    }

    // Types one letter into the project's description and presses Ctrl+S.
    void BeschreibungAendernUndSpeichern()
    {
        Container_Datei& s = Seite();
        ASSERT_TRUE(Fokus(s.TextBeschreibung)) << "the platform gives no keyboard focus";
        Tippen(QStringLiteral("a"));
        ASSERT_TRUE(ModDiverses::PrjGeandert);
        QKeyEvent ctrlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
        QApplication::sendEvent(mFenster.get(), &ctrlS);
    }

    // A project of `bytes` on a full disk: Ctrl+S after a change, then the
    // close after a change of every data file.
    void SpeichernAufVollerPlatte(qint64 bytes)
    {
        const QString prj = Projekt(bytes);
        mKommando = {QStringLiteral("prog/Kavel"), prj};
        Starten();
        ASSERT_EQ(ModDiverses::PrjDateiName, prj);
        QStringList daten;
        for (const char* d : DatenDateien)
            daten << Dat(QString::fromLatin1(d));
        // What the start changed is saved while the disk has room.
        QKeyEvent ctrlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
        QApplication::sendEvent(mFenster.get(), &ctrlS);
        const auto vorher = Stand(QStringList(daten) << prj);
        TestHilfe::Fuellen(mWurzel);
        mMeldungen.clear();

        BeschreibungAendernUndSpeichern();
        EXPECT_EQ(mMeldungen.size(), 1) << mMeldungen.join(" | ").toStdString();
        EXPECT_EQ(Nennungen(mMeldungen, prj), 1) << mMeldungen.join(" | ").toStdString();
        EXPECT_TRUE(ModDiverses::PrjGeandert) << "the change is kept for the next save";

        // The user's changes on the tool, machine and settings pages, then
        // the close: each file that cannot be saved is named once.
        ModContCls::ClsWkz[17]->DrehzUpm += 1000;
        ModContCls::ClsWkz[17]->SetKorrektur(ModContCls::ClsWkz[17]->Korrektur() + 10);
        ModDiverses::BackupPath = QStringLiteral("/media/anders");
        for (ModDiverses::GeaendertFlag* f : {&ModDiverses::CfgGeandert, &ModDiverses::MaschGeandert,
                                              &ModDiverses::WkzGeandert, &ModDiverses::WkzKorGeandert})
            ModDiverses::VomBenutzerGeaendert(*f);
        mMeldungen.clear();
        EXPECT_TRUE(mFenster->close());
        for (const QString& d : daten)
            EXPECT_EQ(Nennungen(mMeldungen, d), 1) << d.toStdString() << ": " << mMeldungen.join(" | ").toStdString();
        EXPECT_EQ(Nennungen(mMeldungen, prj), 1) << mMeldungen.join(" | ").toStdString();
        std::cout << "Project of " << bytes << " bytes on a full disk:\n";
        GleichGeblieben(vorher);
        // No temporary file is left beside the files.
        EXPECT_EQ(QDir(mProg + QStringLiteral("/Dat")).entryList(QDir::Files).size(), qsizetype(std::size(DatenDateien)))
            << QDir(mProg + QStringLiteral("/Dat")).entryList(QDir::Files).join(" ").toStdString();
        EXPECT_EQ(QDir(PrjOrdner()).entryList(QDir::Files), QStringList{QStringLiteral("Schild.Kavel")});
    }

    bool mGemountet = false;
};

// A project below the size of a write buffer reaches the disk only when the
// file is completed; one above it while it is written. Both stay whole.
TEST_F(VollePlatte, SmallProjectAndEveryDataFileStayWholeAndAreNamed)
{
    SpeichernAufVollerPlatte(4800);
}

TEST_F(VollePlatte, LargeProjectStaysWholeAndIsNamed)
{
    SpeichernAufVollerPlatte(24900);
}

// Each data file cut inside its lines (as a full disk cut it before), found
// at the next start: one message names the file and its missing end, the cut
// file is kept beside it as ".bad", and the program works on a whole file of
// defaults, never on what was left of the old one.
class Abgeschnitten : public DateiFixture {};

TEST_F(Abgeschnitten, DataFileWithoutItsEndLineIsSetAsideAndTold)
{
    Starten();
    mFenster->Event_Closing();
    mFenster.reset();
    for (const char* name : DatenDateien) {
        SCOPED_TRACE(name);
        const QString datei = Dat(QString::fromLatin1(name));
        const QByteArray ganz = TestHilfe::DateiLesen(datei);
        ASSERT_TRUE(ganz.endsWith("END----:---\n"));
        // Cut at a line end within the file, as a block boundary of the
        // disk may fall: every line left is whole.
        const QByteArray cut = ganz.left(ganz.lastIndexOf('\n', ganz.size() * 2 / 5) + 1);
        TestHilfe::DateiSchreiben(datei, cut);

        ::ShellTest::ModulZustandZuruecksetzen();
        mMeldungen.clear();
        Starten();
        EXPECT_EQ(mMeldungen.size(), 1) << mMeldungen.join(" | ").toStdString();
        EXPECT_EQ(Nennungen(mMeldungen, datei), 1) << mMeldungen.join(" | ").toStdString();
        EXPECT_TRUE(mMeldungen.value(0).startsWith(QStringLiteral("Die Datei ist beschädigt: ihr Ende fehlt.\n")))
            << mMeldungen.value(0).toStdString();
        EXPECT_TRUE(TestHilfe::DateiLesen(datei + QStringLiteral(".bad")) == cut);
        EXPECT_TRUE(TestHilfe::DateiLesen(datei).endsWith("END----:---\n"));
        mFenster->Event_Closing();
        mFenster.reset();
        QFile::remove(datei + QStringLiteral(".bad"));
    }
}

// The start reads the settings before its window shows and the tool table
// before the window has its captions: their messages come once the window
// stands built, each box over it (its parent), in the order the files were
// read, so that the window coming up never covers a box.
TEST_F(Abgeschnitten, StartMessagesStandOverTheShownWindow)
{
    Starten();
    mFenster->Event_Closing();
    mFenster.reset();
    const QString cfg = Dat(QStringLiteral("Einstellungen.dat")), wkz = Dat(QStringLiteral("Werkzeug_1.dat"));
    for (const QString& d : {cfg, wkz}) {
        const QByteArray ganz = TestHilfe::DateiLesen(d);
        TestHilfe::DateiSchreiben(d, ganz.left(ganz.indexOf("END----")));
    }
    ::ShellTest::ModulZustandZuruecksetzen();
    struct Box {
        QString text;
        QWidget* eltern;
        bool fensterSichtbar;
        QString beschriftung;
    };
    std::vector<Box> boxen;
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        auto* k = Kavel::Instanz();
        boxen.push_back({box.text(), box.parentWidget(), k && k->isVisible(),
                         k && k->ButZurueck ? k->ButZurueck->Caption() : QString()});
        return box.buttons().value(0);
    };
    Starten();
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_TRUE(boxen[0].text.contains(cfg)) << boxen[0].text.toStdString();
    EXPECT_TRUE(boxen[1].text.contains(wkz)) << boxen[1].text.toStdString();
    for (const Box& b : boxen) {
        EXPECT_EQ(b.eltern, mFenster.get()) << b.text.toStdString();
        EXPECT_TRUE(b.fensterSichtbar) << b.text.toStdString();
        EXPECT_EQ(b.beschriftung, QStringLiteral("Zurück")) << b.text.toStdString();
    }
}

// ---- one user action, one message per file; the user's close ----

class VollePlatteAktion : public VollePlatte {
protected:
    // A project opened, what the start changed saved, then the disk filled
    // and the settings, the tool table and the project (its description
    // typed) changed: every save of these files then fails.
    void AufVollerPlatteGeaendert()
    {
        mPrj = Projekt(4800);
        mKommando = {QStringLiteral("prog/Kavel"), mPrj};
        Starten();
        ASSERT_EQ(ModDiverses::PrjDateiName, mPrj);
        StrgS();
        TestHilfe::Fuellen(mWurzel);
        ASSERT_TRUE(Fokus(Seite().TextBeschreibung)) << "the platform gives no keyboard focus";
        Tippen(QStringLiteral("a"));
        ModContCls::ClsWkz[17]->DrehzUpm += 1000;
        ModDiverses::VomBenutzerGeaendert(ModDiverses::WkzGeandert);
        ModDiverses::BackupPath = QStringLiteral("/media/anders");
        ModDiverses::VomBenutzerGeaendert(ModDiverses::CfgGeandert);
        QApplication::processEvents();
        mMeldungen.clear();
    }

    QStringList Geaendert() const { return {Dat(QStringLiteral("Einstellungen.dat")), Dat(QStringLiteral("Werkzeug_1.dat")), mPrj}; }

    // Each changed file named exactly once, and its change still marked.
    void JedeDateiEinmalGenannt()
    {
        for (const QString& d : Geaendert())
            EXPECT_EQ(Nennungen(mMeldungen, d), 1) << d.toStdString() << ": " << mMeldungen.join(" | ").toStdString();
        EXPECT_TRUE(ModDiverses::PrjGeandert);
        EXPECT_TRUE(ModDiverses::WkzGeandert);
        EXPECT_TRUE(ModDiverses::CfgGeandert);
    }

    // Ctrl+S as the keyboard gives it, the keys let go afterwards.
    void StrgS()
    {
        for (QEvent::Type typ : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent strg(typ, Qt::Key_Control, typ == QEvent::KeyPress ? Qt::ControlModifier : Qt::NoModifier);
            QKeyEvent s(typ, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
            QApplication::sendEvent(mFenster.get(), typ == QEvent::KeyPress ? &strg : &s);
            QApplication::sendEvent(mFenster.get(), typ == QEvent::KeyPress ? &s : &strg);
        }
        QApplication::processEvents();
    }

    // The main menu's button `i` clicked, as the mouse does.
    void MenuKlick(int i)
    {
        Klick(ModContCls::ContMenu->CButMenu[size_t(i)]);
        QApplication::processEvents();
    }

    QString mPrj;
};

// A page switch saves on leaving the page and again after the click: each
// file that cannot be written is named once, and its change stays marked for
// the next try. The click back, which changed nothing, tries the same saves
// and names no file again.
TEST_F(VollePlatteAktion, APageSwitchNamesEachFailedFileOnce)
{
    AufVollerPlatteGeaendert();
    MenuKlick(4);
    ASSERT_EQ(ModContCls::ContMenu->IndexButMenu(), 4);
    JedeDateiEinmalGenannt();
    mMeldungen.clear();
    MenuKlick(0);
    ASSERT_EQ(ModContCls::ContMenu->IndexButMenu(), 0);
    EXPECT_EQ(mMeldungen, QStringList());
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_TRUE(ModDiverses::WkzGeandert);
    EXPECT_TRUE(ModDiverses::CfgGeandert);
}

// One Ctrl+S whose first message stands until the auto-save's countdown
// runs out: the auto-save's try belongs to the same action and names no file
// a second time. The next Ctrl+S names them again.
TEST_F(VollePlatteAktion, OneCtrlSNamesEachFailedFileOnceWhileItsBoxStands)
{
    AufVollerPlatteGeaendert();
    ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
        mMeldungen << box.text();
        if (mMeldungen.size() == 1) {
            // The countdown runs out while the first box stands.
            ModDiverses::AutoSaveTimer = 0;
            ModDiverses::TimerAutoSave.Tick();
        }
        return box.buttons().value(0);
    };
    StrgS();
    JedeDateiEinmalGenannt();
    mMeldungen.clear();
    StrgS();
    JedeDateiEinmalGenannt();
}

// "Liste Leeren" and the backup's "Start" on a full disk stop after the one
// message that names the files they could not save, each once: the recent
// list and the project stay, with every change marked, and nothing is
// copied.
TEST_F(VollePlatteAktion, ClearingTheListAndTheBackupStopAfterTheFailedSave)
{
    AufVollerPlatteGeaendert();
    const QString getippt = ModContCls::CPrj->Beschreibung;
    ASSERT_TRUE(getippt.contains(u'a'));
    // On a disk of its own, with room.
    const QString ziel = mTmp.path() + QStringLiteral("/sicherung");
    ASSERT_TRUE(QDir().mkpath(ziel));
    ModDiverses::BackupPath = ziel;
    struct Fall {
        const char* was;
        Canvas* Container_Datei::*knopf;
        QStringList genannt; // the files it saves, all changed
    };
    const Fall faelle[] = {
        {"Liste Leeren", &Container_Datei::CButPrjListeLeeren, {mPrj}},
        {"the backup", &Container_Datei::CButBackup, Geaendert()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Container_Datei& s = Seite();
        const QStringList zeilen = Zeilen();
        mMeldungen.clear();
        mAntworten = {{ziel}};
        Klick(s.*f.knopf);
        QApplication::processEvents();
        EXPECT_EQ(mMeldungen.size(), 1) << "one click, one message: " << mMeldungen.join(" | ").toStdString();
        for (const QString& d : f.genannt)
            EXPECT_EQ(Nennungen(mMeldungen, d), 1) << d.toStdString() << ": " << mMeldungen.join(" | ").toStdString();
        EXPECT_EQ(Zeilen(), zeilen);
        EXPECT_EQ(ModDiverses::NameMitDrive(ModDiverses::AktDateiName()), mPrj);
        EXPECT_EQ(mFenster->windowTitle(), QStringLiteral("Kavel  ") + ModDiverses::AktDateiName());
        EXPECT_TRUE(ModContCls::CPrj->Beschreibung == getippt);
        EXPECT_TRUE(ModDiverses::PrjGeandert && ModDiverses::WkzGeandert && ModDiverses::CfgGeandert);
        EXPECT_FALSE(s.BackupLaeuft());
        EXPECT_TRUE(QDir(ziel).isEmpty()) << QDir(ziel).entryList().join(" ").toStdString();
    }
}

// "Nein" to the question about a project file another program saved over,
// on a full disk: the other program's file stays as it wrote it, no new file
// is left beside it, the change stays marked, and the message names the new
// file that could not be written, the one the question proposed.
TEST_F(VollePlatte, NoOnAFullDiskNamesTheNewFileThatFailed)
{
    const QString prj = Projekt(4800);
    mKommando = {QStringLiteral("prog/Kavel"), prj};
    Starten();
    ASSERT_EQ(ModDiverses::PrjDateiName, prj);
    // What the start changed is saved while the disk has room.
    QKeyEvent ctrlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
    QApplication::sendEvent(mFenster.get(), &ctrlS);
    // Another program saves its own project over the file.
    PrjDateiSchreiben(prj, 100000, QStringLiteral("dort"));
    const QByteArray anderer = TestHilfe::DateiLesen(prj);
    TestHilfe::Fuellen(mWurzel);
    ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
        mMeldungen << box.text();
        for (QAbstractButton* b : box.buttons())
            if (b->text() == QStringLiteral("Nein"))
                return b;
        return box.buttons().value(0);
    };
    mMeldungen.clear();

    BeschreibungAendernUndSpeichern();
    ASSERT_EQ(mMeldungen.size(), 2) << mMeldungen.join(" | ").toStdString();
    EXPECT_TRUE(mMeldungen[0].startsWith(QStringLiteral("Die Datei wurde geändert, seit Kavel sie geöffnet hat:\n")
                                         + prj + u'\n'))
        << mMeldungen[0].toStdString();
    const QString vorgeschlagen = mMeldungen[0].section(u'\n', -1);
    EXPECT_TRUE(vorgeschlagen.startsWith(PrjOrdner() + QStringLiteral("Schild (Kavel ")))
        << vorgeschlagen.toStdString();
    EXPECT_EQ(mMeldungen[1], QStringLiteral("Projekt konnte nicht gespeichert werden:\n") + vorgeschlagen);
    EXPECT_TRUE(TestHilfe::DateiLesen(prj) == anderer);
    EXPECT_EQ(QDir(PrjOrdner()).entryList(QDir::Files), QStringList{QStringLiteral("Schild.Kavel")});
    EXPECT_TRUE(ModDiverses::PrjGeandert);
    EXPECT_EQ(ModDiverses::NameMitDrive(ModDiverses::AktDateiName()), prj);
}

// The user's close whose save fails names each file once and asks; the
// default "Nein" keeps the program open with every change marked, so that
// the user can free space and save; "Ja" ends it.
TEST_F(VollePlatteAktion, TheUsersCloseWhoseSaveFailsEndsOnlyOnTheUsersWord)
{
    AufVollerPlatteGeaendert();
    QStringList fragen;
    bool beenden = false;
    ModDiverses::MsgAntwort = [&](QMessageBox& box) -> QAbstractButton* {
        mMeldungen << box.text();
        if (box.buttons().size() < 2)
            return box.buttons().value(0);
        fragen << box.text();
        return beenden ? box.buttons().value(0) : static_cast<QAbstractButton*>(box.defaultButton());
    };
    EXPECT_FALSE(mFenster->close()) << "ended with the change lost";
    EXPECT_TRUE(mFenster->isVisible());
    EXPECT_EQ(fragen.size(), 1) << mMeldungen.join(" | ").toStdString();
    JedeDateiEinmalGenannt();
    EXPECT_FALSE(ModDiverses::KavelClose) << "the program goes on";
    EXPECT_FALSE(QFileInfo::exists(mWurzel + QStringLiteral("/Protokoll.txt"))) << "no close was made";

    // Room again: the next Ctrl+S saves what the close could not.
    ASSERT_TRUE(QFile::remove(mWurzel + QStringLiteral("/Fueller")));
    mMeldungen.clear();
    StrgS();
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
    EXPECT_FALSE(ModDiverses::PrjGeandert || ModDiverses::WkzGeandert || ModDiverses::CfgGeandert);
    EXPECT_TRUE(TestHilfe::DateiLesen(mPrj).contains("a"));

    // Full again, a change, the close: "Ja" ends it.
    TestHilfe::Fuellen(mWurzel);
    ModDiverses::BackupPath = QStringLiteral("/media/dritte");
    ModDiverses::VomBenutzerGeaendert(ModDiverses::CfgGeandert);
    mMeldungen.clear();
    fragen.clear();
    beenden = true;
    EXPECT_TRUE(mFenster->close());
    EXPECT_EQ(fragen.size(), 1);
    EXPECT_EQ(Nennungen(mMeldungen, Dat(QStringLiteral("Einstellungen.dat"))), 1) << mMeldungen.join(" | ").toStdString();
}
