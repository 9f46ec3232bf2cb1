// Switching to another machine slot reads the machine, its tools and the
// project anew from their files: a change the save before the question could
// not write (a full or read-only disk) stops the switch, and stays for the
// next save; the way to the slot (the machine page, its selection, the lock,
// the slot) names that file once. The settings, which the switch writes
// again with the new slot, are named once per click.
#include "MaschSeiteUmgebung.h"

#include "common/SchreibSperre.h"
#include "core/ModDiverses_Lauf.h"
#include "model/ClassPrj.h"
#include "pages/file/Container_Datei.h"
#include "pages/file/LtzListe.h"
#include "core/DateiDialog.h"

#include <QFile>
#include <QKeyEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QProcess>
#include <QTextEdit>
#include <optional>

using namespace MaschSeiteTest;

namespace {

const QString Frage = QStringLiteral("Auf andere Maschine umschalten ?");
const QString Stopp = QStringLiteral("Nicht ausgeführt: diese Änderungen sind noch nicht gespeichert");

class WechselGesichert : public MaschFixture {
protected:
    void SetUp() override
    {
        MaschFixture::SetUp();
        // The project of the recent list's top row, opened.
        mPrj = mWurzel + QStringLiteral("/PRJ/Teil.Kavel");
        ASSERT_TRUE(QDir().mkpath(mWurzel + QStringLiteral("/PRJ")));
        auto prj = std::make_shared<ModClass::ClassPrj>();
        prj->Beschreibung = QStringLiteral("hier");
        ModContCls::CPrj = prj;
        ModDiverses::FilePrj.clear();
        prj->DictErstellen();
        ASSERT_TRUE(ModDiverses::Dict_Speichern(ModDiverses::FilePrj, mPrj));
        ASSERT_EQ(ModDiverses::PrjLaden(), ModDiverses::enDateiStatus::Geladen);
        ASSERT_EQ(ModDiverses::PrjDateiName, mPrj);
        // Readable for the user that a closed folder makes the test act as.
        for (const QString& d : {mPrj, Dat(QStringLiteral("Maschine_3.dat"))})
            ASSERT_TRUE(QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        mMeldungen.clear();
    }

    void TearDown() override
    {
        mSperre.reset();
        MaschFixture::TearDown();
    }

    // The keys of `text` as the keyboard gives them to the control that has
    // the focus; false when the platform gives the control no focus.
    bool Tippen(QWidget* feld, const QString& text)
    {
        mFenster->show();
        mFenster->activateWindow();
        QApplication::setActiveWindow(mFenster.get());
        feld->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        if (QApplication::focusWidget() != feld)
            return false;
        for (QChar c : text)
            for (QEvent::Type typ : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent e(typ, Qt::Key_A, Qt::NoModifier, QString(c));
                QApplication::sendEvent(feld, &e);
            }
        return true;
    }

    // The machine page's tab "Auswahl" with its padlock open, as the user
    // opens them.
    void AuswahlOffen()
    {
        Klick(Seite().CButMaschMenu[4]);
        ASSERT_EQ(Seite().PageMasch->currentWidget(), Wahl().parentWidget());
        RiegelAuf();
    }

    void Menu(int i)
    {
        Klick(ModContCls::ContMenu->CButMenu[size_t(i)]);
        QApplication::processEvents();
        ASSERT_EQ(ModContCls::ContMenu->IndexButMenu(), i);
    }

    // The messages that name `datei` as failed, not those of an action that
    // stops because of it.
    int Nennungen(const QString& datei) const
    {
        return int(mMeldungen.filter(datei).size() - Stopps().filter(datei).size());
    }
    // The messages of an action that stops because of a failure named before.
    QStringList Stopps() const { return mMeldungen.filter(Stopp); }
    QString Meldungen() const { return mMeldungen.join(QStringLiteral(" | ")); }

    QString mPrj;
    std::optional<TestHilfe::SchreibSperre> mSperre;
};

// The project's description typed on the file page, or the machine's name
// typed and still being edited when the slot is clicked, whose file cannot be
// written: the clicks from the change to the slot name that file once, and
// the slot asks nothing; the machine, its slot and the change stay. Once the
// file can be written, the same click saves the change, asks and switches,
// and the change is in its file.
TEST_F(WechselGesichert, AChangeThatCouldNotBeSavedStopsTheSwitch)
{
    struct Fall {
        const char* was;
        QString datei;
        // Closes the file to writing and types the change.
        std::function<void(const QString&)> aendern;
        // Opens the file again.
        std::function<void()> freigeben;
        // The line of the file that holds the change, as it stands in memory.
        std::function<QString()> zeile;
    };
    const QString masch = Dat(QStringLiteral("Maschine_1.dat"));
    const Fall faelle[] = {
        {"the project's folder closed to writing", mPrj,
         [this](const QString& getippt) {
             Menu(0);
             ASSERT_TRUE(Tippen(ModContCls::ContDatei->TextBeschreibung, getippt))
                 << "the platform gives no keyboard focus";
             ASSERT_TRUE(ModDiverses::PrjGeandert);
             mSperre.emplace(mWurzel + QStringLiteral("/PRJ"), mTmp.path());
             // The page switch saves and names the file; the selection, the
             // lock and the slot try the same save again.
             Menu(5);
             AuswahlOffen();
         },
         [this] { mSperre.reset(); }, [] { return QStringLiteral("Txt:") + ModContCls::CPrj->Beschreibung; }},
        {"a folder in the place of the machine file", masch,
         [&](const QString& getippt) {
             ASSERT_TRUE(QFile::remove(masch));
             ASSERT_TRUE(QDir().mkpath(masch + QStringLiteral("/x")));
             AuswahlOffen();
             // Typed, not committed: the click takes it first.
             ASSERT_TRUE(Tippen(Wahl().TextMaschName, getippt))
                 << "the platform gives no keyboard focus";
         },
         [&] { ASSERT_TRUE(QDir(masch).removeRecursively()); },
         [] { return QStringLiteral("Nam:") + ModContCls::CMas->Name(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const QByteArray vorher = TestHilfe::DateiLesen(mPrj);
        const QString getippt = QStringLiteral("x");
        mMeldungen.clear();
        ASSERT_NO_FATAL_FAILURE(f.aendern(getippt));
        const QString beschreibung = ModContCls::CPrj->Beschreibung;
        Klick(Wahl().CButMaschWahl[2]);
        EXPECT_EQ(Nennungen(f.datei), 1) << Meldungen().toStdString();
        EXPECT_FALSE(mMeldungen.contains(Frage)) << "asked after a save that failed";
        EXPECT_EQ(ModContCls::Cfg.LMN, 0);
        EXPECT_EQ(ModContCls::CMas->Nr, 0);
        EXPECT_EQ(MenuTest::Farbe(Wahl().CButMaschWahl[0]), MenuTest::Gewaehlt);
        EXPECT_EQ(ModContCls::CPrj->Beschreibung, beschreibung);
        const QString zeile = f.zeile();
        EXPECT_TRUE(zeile.contains(getippt)) << zeile.toStdString() << ": the change kept in memory";
        EXPECT_FALSE(TestHilfe::DateiZeilen(f.datei).contains(zeile));

        ASSERT_NO_FATAL_FAILURE(f.freigeben());
        EXPECT_EQ(TestHilfe::DateiLesen(mPrj), vorher);
        mMeldungen.clear();
        Klick(Wahl().CButMaschWahl[2]);
        EXPECT_EQ(mMeldungen, QStringList{Frage});
        EXPECT_EQ(ModContCls::Cfg.LMN, 2);
        EXPECT_EQ(ModContCls::CMas->Name(), QStringLiteral("Laser"));
        EXPECT_TRUE(TestHilfe::DateiZeilen(f.datei).contains(zeile)) << zeile.toStdString() << ": "
            << TestHilfe::DateiZeilen(f.datei).join(" | ").toStdString();
        EXPECT_EQ(ModContCls::CPrj->Beschreibung, beschreibung) << "the project read again holds the change";

        // Back to the first machine for the next case.
        Klick(Wahl().CButMaschWahl[0]);
        ASSERT_EQ(ModContCls::Cfg.LMN, 0);
    }
}

// Named once on the way to the slot, the project's file that cannot be
// written is named again when the user asks for a save with the save
// button, and when a new change is saved (typed, then the page left); a
// click that changes nothing names it no more. The slot clicked again stops
// as before, and says why in one message.
TEST_F(WechselGesichert, AFailedSaveIsNamedAgainForANewChangeOrTheSaveButton)
{
    Menu(0);
    ASSERT_TRUE(Tippen(ModContCls::ContDatei->TextBeschreibung, QStringLiteral("x")))
        << "the platform gives no keyboard focus";
    mSperre.emplace(mWurzel + QStringLiteral("/PRJ"), mTmp.path());
    mMeldungen.clear();
    // With KAVEL_WECHSEL_BILD naming a file, the screen with each box is
    // saved there as a picture (the last one stays), for a look at it.
    if (const QString bild = qEnvironmentVariable("KAVEL_WECHSEL_BILD"); !bild.isEmpty())
        mBeiMeldung = [bild](QMessageBox& box) {
            box.show();
            QApplication::processEvents();
            QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), bild});
            box.hide();
        };
    Menu(5);
    AuswahlOffen();
    Klick(Wahl().CButMaschWahl[2]);
    mBeiMeldung = nullptr;
    EXPECT_EQ(Nennungen(mPrj), 1) << Meldungen().toStdString();
    EXPECT_EQ(ModContCls::Cfg.LMN, 0);

    struct Fall {
        const char* was;
        std::function<void()> tun;
        int nennungen;
        int stopps;
    };
    const Fall faelle[] = {
        {"the slot clicked again", [this] { Klick(Wahl().CButMaschWahl[2]); }, 0, 1},
        {"the slot clicked once more", [this] { Klick(Wahl().CButMaschWahl[2]); }, 0, 1},
        {"\"Neu\"",
         [this] {
             WaehleTag(3);
             Klick(Wahl().CButTreiberNeu);
         },
         0, 1},
        {"the save button", [] { Klick(ModContCls::ContMenu->CButSpeichern); }, 1, 0},
        {"the menu clicked again", [this] { Menu(5); }, 0, 0},
        {"a new change typed, the page left",
         [this] {
             Menu(0);
             ASSERT_TRUE(Tippen(ModContCls::ContDatei->TextBeschreibung, QStringLiteral("y")));
             Menu(5);
         },
         1, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        mMeldungen.clear();
        ASSERT_NO_FATAL_FAILURE(f.tun());
        EXPECT_EQ(Nennungen(mPrj), f.nennungen) << Meldungen().toStdString();
        EXPECT_EQ(Stopps().size(), f.stopps) << Meldungen().toStdString();
        EXPECT_EQ(Stopps().filter(mPrj).size(), f.stopps) << "the message names what is not saved";
        EXPECT_TRUE(ModDiverses::PrjGeandert);
    }
    EXPECT_EQ(ModContCls::Cfg.LMN, 0);
}

// One intention, one message: a project dropped on the recent list while the
// open project's change cannot be written names the file and opens nothing;
// a click on the page already shown, which asks for nothing new, names it no
// more, nor does a second click on the machine page's tab; the slot clicked
// after them stops and says why, once.
TEST_F(WechselGesichert, ADropsFailureIsNamedOnceAndTheNextIntentionSaysWhyOnce)
{
    Menu(0);
    ASSERT_TRUE(Tippen(ModContCls::ContDatei->TextBeschreibung, QStringLiteral("x")))
        << "the platform gives no keyboard focus";
    const QString anderes = mTmp.path() + QStringLiteral("/Anderes.Kavel");
    ASSERT_TRUE(QFile::copy(mPrj, anderes));
    ASSERT_TRUE(QFile::setPermissions(anderes, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    mSperre.emplace(mWurzel + QStringLiteral("/PRJ"), mTmp.path());
    mMeldungen.clear();
    QMimeData daten;
    daten.setUrls({QUrl::fromLocalFile(anderes)});
    QWidget* liste = ModContCls::ContDatei->ListLtzDatei->viewport();
    QDragEnterEvent eintritt(QPoint(20, 20), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(liste, &eintritt);
    ASSERT_TRUE(eintritt.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(liste, &drop);
    EXPECT_EQ(Nennungen(mPrj), 1) << Meldungen().toStdString();
    EXPECT_EQ(ModDiverses::PrjDateiName, mPrj) << "the project with the change stays open";

    struct Fall {
        const char* was;
        std::function<void()> tun;
        int meldungen;
        int stopps;
    };
    const Fall faelle[] = {
        {"the page shown clicked", [this] { Menu(0); }, 0, 0},
        {"the machine page", [this] { Menu(5); }, 0, 0},
        {"its selection", [this] { AuswahlOffen(); }, 0, 0},
        {"the slot", [this] { Klick(Wahl().CButMaschWahl[2]); }, 1, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        mMeldungen.clear();
        ASSERT_NO_FATAL_FAILURE(f.tun());
        EXPECT_EQ(mMeldungen.size(), f.meldungen) << Meldungen().toStdString();
        EXPECT_EQ(Stopps().size(), f.stopps) << Meldungen().toStdString();
    }
    EXPECT_EQ(ModContCls::Cfg.LMN, 0);
    EXPECT_TRUE(ModDiverses::PrjGeandert);
}

// A settings file that cannot be written (a folder in its place) while the
// machine's name typed is saved: the switch goes on, as the settings stay
// in memory and are written with the new slot; the click names the settings
// file once, and its change stays marked.
TEST_F(WechselGesichert, SettingsThatCannotBeWrittenAreNamedOncePerClick)
{
    const QString cfg = Dat(QStringLiteral("Einstellungen.dat"));
    ASSERT_TRUE(QFile::remove(cfg));
    ASSERT_TRUE(QDir().mkpath(cfg + QStringLiteral("/x")));
    AuswahlOffen();
    ASSERT_TRUE(Tippen(Wahl().TextMaschName, QStringLiteral("2"))) << "the platform gives no keyboard focus";
    Klick(Wahl().CButMaschWahl[2]);
    EXPECT_EQ(Nennungen(cfg), 1) << Meldungen().toStdString();
    EXPECT_TRUE(mMeldungen.contains(Frage));
    EXPECT_EQ(ModContCls::Cfg.LMN, 2);
    EXPECT_TRUE(TestHilfe::DateiZeilen(Dat(QStringLiteral("Maschine_1.dat"))).contains(QStringLiteral("Nam:Fräse2")));
    EXPECT_TRUE(ModDiverses::CfgGeandert) << "kept for the next save";
    EXPECT_TRUE(QFileInfo(cfg).isDir());
}

// "Neu" puts a new machine in the place of the current one in memory, with
// no corrections: a change of the current machine that could not be saved
// (a folder in the place of its file) stops it after the message that names
// the file, before its question, and stays. Once the file can be written,
// the same click saves the change, asks and makes the new machine.
TEST_F(WechselGesichert, ANewMachineWaitsUntilTheCurrentOnesChangeIsSaved)
{
    const QString masch = Dat(QStringLiteral("Maschine_1.dat"));
    const QString neu = QStringLiteral("Neue Maschine anlegen ?");
    ASSERT_TRUE(QFile::remove(masch));
    ASSERT_TRUE(QDir().mkpath(masch + QStringLiteral("/x")));
    AuswahlOffen();
    // Typed, not committed: the click takes it first.
    ASSERT_TRUE(Tippen(Wahl().TextMaschName, QStringLiteral("x"))) << "the platform gives no keyboard focus";
    WaehleTag(3);
    Klick(Wahl().CButTreiberNeu);
    EXPECT_EQ(Nennungen(masch), 1) << Meldungen().toStdString();
    EXPECT_FALSE(mMeldungen.contains(neu)) << "asked after a save that failed";
    EXPECT_EQ(ModContCls::Cfg.LMN, 0);
    EXPECT_EQ(ModContCls::CMas->Nr, 0);
    EXPECT_EQ(ModContCls::CMas->Name(), QStringLiteral("Fräsex")) << "the change kept in memory";
    EXPECT_FALSE(QFile::exists(Dat(QStringLiteral("Maschine_4.dat"))));

    ASSERT_TRUE(QDir(masch).removeRecursively());
    mMeldungen.clear();
    Klick(Wahl().CButTreiberNeu);
    EXPECT_EQ(mMeldungen, QStringList{neu});
    EXPECT_TRUE(TestHilfe::DateiZeilen(masch).contains(QStringLiteral("Nam:Fräsex")))
        << TestHilfe::DateiZeilen(masch).join(" | ").toStdString();
    EXPECT_EQ(ModContCls::Cfg.LMN, 3);
    EXPECT_TRUE(QFile::exists(Dat(QStringLiteral("Maschine_4.dat"))));
}

// ---- one rule for "everything is saved" ----

// What could not be written when the user's action saves everything.
enum class Fehlt { Nichts, Projekt, Maschine, Einstellungen };
// The actions that read the files anew, copy them or end the program.
enum class Aktion { SlotWechsel, NeueMaschine, Backup, Schliessen };

struct Regel {
    Fehlt fehlt;
    Aktion aktion;
    bool weiter; // the action goes on
};

std::ostream& operator<<(std::ostream& os, const Regel& r)
{
    static const char* const fehlt[] = {"nothing", "project", "machine", "settings"};
    static const char* const aktion[] = {"slot switch", "new machine", "backup", "close"};
    return os << aktion[int(r.aktion)] << " with the " << fehlt[int(r.fehlt)] << " file not writable";
}

class AllesGesichertRegel : public WechselGesichert, public ::testing::WithParamInterface<Regel> {
protected:
    void SetUp() override
    {
        WechselGesichert::SetUp();
        // "Ja" to every question but the close's "Nicht alles konnte
        // gespeichert werden … trotzdem beenden?", which keeps the program.
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.text();
            const bool ja = !box.text().startsWith(QStringLiteral("Nicht alles"));
            for (QAbstractButton* b : box.buttons()) {
                const auto rolle = box.buttonRole(b);
                if (ja ? rolle == QMessageBox::AcceptRole || rolle == QMessageBox::YesRole
                       : rolle == QMessageBox::RejectRole || rolle == QMessageBox::NoRole)
                    return b;
            }
            return box.buttons().isEmpty() ? nullptr : box.buttons().first();
        };
        mZiel = mTmp.path() + QStringLiteral("/sicherung");
        ASSERT_TRUE(QDir().mkpath(mZiel));
        ModDiverses::DateiDialogAntwort = [this](const ModDiverses::DateiDialog&) { return QStringList{mZiel}; };
    }

    void TearDown() override
    {
        ModDiverses::DateiDialogAntwort = nullptr;
        ModDiverses::BackupPath.clear();
        WechselGesichert::TearDown();
    }

    // A folder in the place of a file: no user can write it.
    static void OrdnerStatt(const QString& datei)
    {
        ASSERT_TRUE(QFile::remove(datei));
        ASSERT_TRUE(QDir().mkpath(datei + QStringLiteral("/x")));
    }

    QString mZiel;
};

// Every action that reads the files anew (a slot switch, a new machine),
// copies them (the backup) or ends the program (the close) asks one rule
// whether everything the user changed is in its file, and stops where it is
// not: after the one message that names the file, the action goes no
// further (the close asks first, and "Nein" keeps the program), and the
// change stays in memory, marked for the next save. The settings are the
// one part a slot switch and a new machine keep in memory and write
// themselves, so they stop only the backup and the close.
TEST_P(AllesGesichertRegel, TheActionGoesOnOnlyWhenEverythingItDropsIsInItsFile)
{
    const Regel& r = GetParam();
    const QString cfg = Dat(QStringLiteral("Einstellungen.dat"));
    const QString masch = Dat(QStringLiteral("Maschine_1.dat"));
    QString datei; // the file that cannot be written
    // The change, made as the user makes it, and how it shows in memory.
    std::function<bool()> geaendert;
    switch (r.fehlt) {
    case Fehlt::Nichts:
    case Fehlt::Projekt:
        Menu(0);
        ASSERT_TRUE(Tippen(ModContCls::ContDatei->TextBeschreibung, QStringLiteral("x")))
            << "the platform gives no keyboard focus";
        ASSERT_TRUE(ModDiverses::PrjGeandert);
        if (r.fehlt == Fehlt::Projekt) {
            datei = mPrj;
            mSperre.emplace(mWurzel + QStringLiteral("/PRJ"), mTmp.path());
        }
        geaendert = [besch = ModContCls::CPrj->Beschreibung] { return ModContCls::CPrj->Beschreibung == besch; };
        break;
    case Fehlt::Maschine:
    case Fehlt::Einstellungen:
        datei = r.fehlt == Fehlt::Maschine ? masch : cfg;
        ASSERT_NO_FATAL_FAILURE(OrdnerStatt(datei));
        AuswahlOffen();
        // The name is the machine file's and the slot's in the settings.
        ASSERT_TRUE(Tippen(Wahl().TextMaschName, QStringLiteral("x"))) << "the platform gives no keyboard focus";
        geaendert = [] { return ModDiverses::MaschName[0] == QStringLiteral("Fräsex"); };
        break;
    }
    mMeldungen.clear();

    bool weiter = false;
    // The messages before the action's own click.
    qsizetype vorher = 0;
    switch (r.aktion) {
    case Aktion::SlotWechsel:
    case Aktion::NeueMaschine:
        if (ModContCls::ContMenu->IndexButMenu() != 5) {
            Menu(5);
            AuswahlOffen();
        }
        vorher = mMeldungen.size();
        if (r.aktion == Aktion::SlotWechsel) {
            Klick(Wahl().CButMaschWahl[2]);
            weiter = ModContCls::Cfg.LMN == 2;
        } else {
            WaehleTag(3);
            Klick(Wahl().CButTreiberNeu);
            weiter = ModContCls::Cfg.LMN == 3;
        }
        break;
    case Aktion::Backup: {
        Menu(0);
        ModDiverses::BackupPath = mZiel;
        Container_Datei& s = *ModContCls::ContDatei;
        vorher = mMeldungen.size();
        Klick(s.CButBackup);
        ASSERT_TRUE(::ShellTest::WarteBis([&] { return !s.BackupLaeuft(); }, 60000));
        weiter = !QDir(mZiel).isEmpty();
        break;
    }
    case Aktion::Schliessen:
        vorher = mMeldungen.size();
        weiter = mFenster->close();
        break;
    }
    EXPECT_EQ(weiter, r.weiter) << Meldungen().toStdString();
    if (datei.isEmpty()) {
        EXPECT_FALSE(ModDiverses::PrjGeandert);
        EXPECT_TRUE(TestHilfe::DateiZeilen(mPrj).contains(QStringLiteral("Txt:") + ModContCls::CPrj->Beschreibung));
        EXPECT_TRUE(geaendert()) << "the project read again holds the change";
        return;
    }
    EXPECT_EQ(Nennungen(datei), 1) << Meldungen().toStdString();
    EXPECT_EQ(mMeldungen.filter(QStringLiteral("Nicht alles konnte gespeichert werden.")).size(),
              r.aktion == Aktion::Schliessen ? 1 : 0);
    if (r.weiter)
        return;
    // The click that stops brings one message: the failed file named, or,
    // named by an earlier click already, why it stops (the close asks).
    if (r.aktion != Aktion::Schliessen) {
        EXPECT_EQ(mMeldungen.size() - vorher, 1) << Meldungen().toStdString();
        EXPECT_FALSE(mMeldungen.mid(vorher).filter(datei).isEmpty()) << Meldungen().toStdString();
    }
    EXPECT_TRUE(geaendert()) << "the change kept in memory";
    EXPECT_TRUE(r.fehlt == Fehlt::Projekt ? bool(ModDiverses::PrjGeandert)
                                          : ModDiverses::CfgGeandert || ModDiverses::MaschGeandert)
        << "marked for the next save";
    EXPECT_EQ(ModContCls::CMas->Nr, 0);
    EXPECT_FALSE(mMeldungen.contains(Frage) || mMeldungen.contains(QStringLiteral("Neue Maschine anlegen ?")))
        << "asked after a save that failed";
}

INSTANTIATE_TEST_SUITE_P(
    JedeAktion, AllesGesichertRegel,
    ::testing::Values(Regel{Fehlt::Nichts, Aktion::SlotWechsel, true}, Regel{Fehlt::Nichts, Aktion::NeueMaschine, true},
                      Regel{Fehlt::Nichts, Aktion::Backup, true}, Regel{Fehlt::Nichts, Aktion::Schliessen, true},
                      Regel{Fehlt::Projekt, Aktion::SlotWechsel, false},
                      Regel{Fehlt::Projekt, Aktion::NeueMaschine, false}, Regel{Fehlt::Projekt, Aktion::Backup, false},
                      Regel{Fehlt::Projekt, Aktion::Schliessen, false},
                      Regel{Fehlt::Maschine, Aktion::SlotWechsel, false},
                      Regel{Fehlt::Maschine, Aktion::NeueMaschine, false},
                      Regel{Fehlt::Maschine, Aktion::Backup, false}, Regel{Fehlt::Maschine, Aktion::Schliessen, false},
                      Regel{Fehlt::Einstellungen, Aktion::SlotWechsel, true},
                      Regel{Fehlt::Einstellungen, Aktion::NeueMaschine, true},
                      Regel{Fehlt::Einstellungen, Aktion::Backup, false},
                      Regel{Fehlt::Einstellungen, Aktion::Schliessen, false}));

// A run owns the machine and the project it mills: no slot is switched to
// while it is active, whatever its save did.
TEST_F(WechselGesichert, NoSwitchWhileARunIsActive)
{
    AuswahlOffen();
    ModDiverses::LaufAktiv(true);
    Klick(Wahl().CButMaschWahl[2]);
    ModDiverses::LaufAktiv(false);
    EXPECT_TRUE(mMeldungen.isEmpty()) << Meldungen().toStdString();
    EXPECT_EQ(ModContCls::Cfg.LMN, 0);
    EXPECT_EQ(ModContCls::CMas->Nr, 0);
}

}
