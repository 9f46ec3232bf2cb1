// What an end that could not wait kept in files of their own, told at the
// next start: each kept file once, a change kept from a kept file too. With
// a data folder that takes no file, the settings cannot note what was told:
// every start names the kept files without claiming that the last end kept
// them, says why in the same message, and an end keeps no settings file for
// a mark the program could not write.
#include "ShellUmgebung.h"

#include "app/App.h"
#include "common/SchreibSperre.h"
#include "core/ModDiverses_Ende.h"
#include "model/ClassPrj.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

using namespace ShellTest;

namespace {

class BehaltenMelden : public ShellTest::ShellTest {
protected:
    // A first start and close, so that the data files of an earlier run are
    // there.
    void SetUp() override
    {
        ShellTest::ShellTest::SetUp();
        Starten().Event_Closing();
        mFenster.reset();
        mMeldungen.clear();
    }

    // A change an end kept in the data folder under `name`, that belongs in
    // the project `von`, as such an end writes it.
    void Behalten(const QString& name, const QString& von)
    {
        ModDiverses::Dictionary d;
        d.set(QStringLiteral("Kavel_Projekt"), QStringLiteral("---"));
        d.set(QStringLiteral("PGX"), QStringLiteral("100000"));
        d.set(QStringLiteral("END----"), QStringLiteral("---"));
        ASSERT_TRUE(ModDiverses::NebenSchreiben(d, Dat(name), von)) << name.toStdString();
    }

    QString Prj(const QString& name) const { return mWurzel + QStringLiteral("/PRJ/") + name; }

    // The files kept under the settings' name in the places an end keeps
    // them.
    QStringList BehalteneEinstellungen() const
    {
        QStringList l;
        for (const QString& ordner : {Dat(QString()), QDir::homePath(), QDir::tempPath()})
            for (const QString& n : QDir(ordner).entryList({QStringLiteral("Einstellungen (Kavel *")}, QDir::Files))
                l << QDir(ordner).filePath(n);
        return l;
    }
};

// A change kept from a project that was itself a kept change is named with
// the others; a file whose note names a file of another name is none. The
// next start names none of them again.
TEST_F(BehaltenMelden, EachKeptFileIsToldOnceAlsoOneKeptFromAKeptFile)
{
    struct Fall {
        const char* name;
        const char* von;
        bool genannt;
    };
    const Fall faelle[] = {
        {"Schild (Kavel 2026-12-29 10.00).Kavel", "Schild.Kavel", true},
        {"Schild (Kavel 2026-12-30 11.00).Kavel", "Schild (Kavel 2026-12-29 10.00).Kavel", true},
        {"Schild (Kavel 2026-12-30 11.00 2).Kavel", "Schild (Kavel 2026-12-29 10.00 3).Kavel", true},
        {"Anders (Kavel 2026-12-30 11.00).Kavel", "Schild.Kavel", false},
    };
    for (const Fall& f : faelle)
        ASSERT_NO_FATAL_FAILURE(Behalten(QString::fromUtf8(f.name), Prj(QString::fromUtf8(f.von))));
    Starten();
    ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
    const QString& m = mMeldungen[0];
    EXPECT_TRUE(m.startsWith(QStringLiteral("Als Kavel zuletzt beendet wurde"))) << m.toStdString();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(m.contains(Dat(QString::fromUtf8(f.name))), f.genannt) << m.toStdString();
        if (f.genannt) {
            EXPECT_TRUE(m.contains(Prj(QString::fromUtf8(f.von)))) << m.toStdString();
        }
    }
    mFenster->Event_Closing();
    mFenster.reset();
    mMeldungen.clear();
    Starten();
    EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(u'|').toStdString();
}

// A project whose change an end kept in a file of its own, and whose next
// change a second end kept from that kept file: the start opens the newest,
// which holds both changes, on top of the list, whether the start between
// told the first kept file (it was then on top) or nothing could note it
// (the project itself still on top). The message names the files kept.
TEST_F(BehaltenMelden, TheStartOpensTheNewestKeptCopyWhichHoldsEveryChange)
{
    // A project with the description `txt`.
    const auto projekt = [](const QString& txt) {
        return "Kavel_Projekt:---\nPrjDat_Anf:---\nTxt:" + txt.toUtf8()
               + "\nPGX:100000\nPGY:100000\nPGZ:20000\nPrjDat_End:---\nG_Anz:0\nP_Anz:0\nPfad_Anf_0:---\nP0_GNr:0\n"
                 "P0_WNr:1\nP0_Typ:1\nP0_WTi:2000\nP0_WAb:0\nP0_VAn:4\nP0V0:10000,10000,0\nP0V1:50000,10000,0\n"
                 "P0V2:50000,50000,0\nP0V3:10000,50000,0\nP0V4:10000,10000,0\nPfad_End_0:---\nEND----:---\n";
    };
    // Kept by an end under a name made as such an end makes it, in `ordner`.
    const auto behalten = [&](const QString& von, const QString& ordner, const QString& txt) {
        ModDiverses::Dictionary d;
        for (const QByteArray& z : projekt(txt).split('\n'))
            if (const qsizetype i = z.indexOf(':'); i > 0)
                d.set(QString::fromUtf8(z.left(i)), QString::fromUtf8(z.mid(i + 1)));
        const QString neu = ModDiverses::NebenName(von, ordner);
        EXPECT_TRUE(ModDiverses::NebenSchreiben(d, neu, von)) << neu.toStdString();
        // Each end at its own time.
        QThread::msleep(5);
        return neu;
    };
    // The file of the open project.
    const auto Offen = [] { return QFileInfo(ModDiverses::NameMitDrive(ModDiverses::PrjDateiName)).canonicalFilePath(); };
    struct Fall {
        const char* was;
        bool ersteGesagt; // the start between told the first kept file and opened it
    };
    for (const Fall& f : {Fall{"the first told", true}, Fall{"nothing noted", false}}) {
        SCOPED_TRACE(f.was);
        const QString prj = Prj(QStringLiteral("Schild.Kavel"));
        TestHilfe::DateiSchreiben(prj, projekt(QStringLiteral("null")));
        QString erste;
        if (f.ersteGesagt) {
            erste = behalten(prj, Dat(QString()), QStringLiteral("eins"));
            mKommando = {QStringLiteral("prog/Kavel"), erste};
        } else {
            mKommando = {QStringLiteral("prog/Kavel"), prj};
        }
        Starten();
        ASSERT_EQ(Offen(), QFileInfo(f.ersteGesagt ? erste : prj).canonicalFilePath()) << mMeldungen.join(u'|').toStdString();
        mFenster->Event_Closing();
        mFenster.reset();
        if (!f.ersteGesagt)
            erste = behalten(prj, Prj(QString()), QStringLiteral("eins"));
        const QString zweite = behalten(erste, Dat(QString()), QStringLiteral("eins zwei"));

        mMeldungen.clear();
        mKommando = {QStringLiteral("prog/Kavel")};
        Starten();
        EXPECT_EQ(Offen(), QFileInfo(zweite).canonicalFilePath());
        ASSERT_TRUE(ModContCls::CPrj);
        EXPECT_EQ(ModContCls::CPrj->Beschreibung, QStringLiteral("eins zwei"));
        ASSERT_FALSE(ModDiverses::LtzDatei.empty());
        EXPECT_EQ(ModDiverses::LtzDatei[0].Name, QFileInfo(zweite).completeBaseName());
        ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
        EXPECT_TRUE(mMeldungen[0].contains(zweite)) << mMeldungen[0].toStdString();
        // The first kept file named again only where nothing noted it.
        EXPECT_EQ(mMeldungen[0].count(QStringLiteral("behalten in:")), f.ersteGesagt ? 1 : 2) << mMeldungen[0].toStdString();
        mFenster->Event_Closing();
        mFenster.reset();
        for (const QString& d : {prj, erste, zweite})
            QFile::remove(d);
    }
}

// The data folder takes no file: the start names the kept change, says that
// it cannot note that, and claims no end kept it last; an end the system
// forces keeps no settings file; the next start names it so again.
TEST_F(BehaltenMelden, WhereTheSettingsCannotNoteItEveryStartSaysSoAndNoEndKeepsTheMark)
{
    ASSERT_NO_FATAL_FAILURE(Behalten(QStringLiteral("Schild (Kavel 2026-12-29 10.00).Kavel"), Prj(QStringLiteral("Schild.Kavel"))));
    const QStringList vorher = BehalteneEinstellungen();
    const QByteArray einstellungen = TestHilfe::DateiLesen(Dat(QStringLiteral("Einstellungen.dat")));
    TestHilfe::SchreibSperre sperre(Dat(QString()).chopped(1), mTmp.path());
    App::Beenden = [] {};
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        mMeldungen.clear();
        Starten();
        ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
        const QString& m = mMeldungen[0];
        EXPECT_TRUE(m.startsWith(QStringLiteral("Änderungen, die Kavel bei einem Ende nicht in ihre Dateien speichern "
                                                "konnte, sind behalten:")))
            << m.toStdString();
        EXPECT_FALSE(m.contains(QStringLiteral("zuletzt"))) << m.toStdString();
        EXPECT_TRUE(m.contains(Dat(QStringLiteral("Schild (Kavel 2026-12-29 10.00).Kavel")))) << m.toStdString();
        EXPECT_TRUE(m.contains(QStringLiteral("Kavel kann nicht notieren, dass es sie genannt hat"))) << m.toStdString();
        EXPECT_TRUE(m.contains(Dat(QStringLiteral("Einstellungen.dat")))) << m.toStdString();
        // The system ends the program.
        App::ProgrammBeenden(App::EndeAnlass::Signal);
        const QStringList jetzt = BehalteneEinstellungen();
        for (const QString& d : jetzt)
            if (!vorher.contains(d))
                ADD_FAILURE() << "a settings file kept for the mark alone: " << d.toStdString();
        mFenster.reset();
    }
    sperre.Aufheben();
    for (const QString& d : BehalteneEinstellungen())
        if (!vorher.contains(d))
            QFile::remove(d);
    EXPECT_EQ(TestHilfe::DateiLesen(Dat(QStringLiteral("Einstellungen.dat"))), einstellungen);
}

}
