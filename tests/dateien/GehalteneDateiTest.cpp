// A data file that is unusable and cannot be set aside (no copy beside it is
// possible) is kept as it is: the program works on defaults in memory and
// writes the file only once the user has changed its data.
#include "DatenFixture.h"

#include "common/SchreibSperre.h"
#include "core/BenutzerAenderung.h"

#include <QFile>
#include <functional>

using namespace ModDiverses;
using TestDaten::DateiLesen;
using TestDaten::DateiSchreiben;
using TestDaten::Zeilen;

namespace {

class GehalteneDatei : public TestDaten::DatenTest {
protected:
    void SetUp() override
    {
        DatenTest::SetUp();
        TestDaten::MaschineAnlegen(0);
    }
};

// Each data file, unusable and with no copy beside it possible, is loaded:
// one message, the defaults in memory, the file as it was. Saves that are
// no change of the user to its data leave it so: a forced one, the save of
// everything (auto-save and close), and one after its change flag was set
// by something else than the user's change (a project load, a merge, a
// window move set it so). The user's change to its data, as its page marks
// it, is saved, and from then on the file is saved as any other.
TEST_F(GehalteneDatei, AFileThatCannotBeSetAsideIsKeptUntilTheUserChangesItsData)
{
    struct Art {
        const char* name;
        const char* marker;
        std::function<void()> laden;
        std::function<bool()> vorgabe;        // the defaults are in memory
        std::function<void()> erzwungen;      // a save that writes whether changed or not
        std::function<void()> anders;         // its data changed, not by the user
        std::function<void()> aendern;        // the user changes a value on its page
    };
    auto wkz = [](int i) -> ModClass::ClassWkz& { return *ModContCls::ClsWkz[size_t(i)]; };
    const Art arten[] = {
        {"Einstellungen.dat", "Kavel_Einstellungen:---", [] { CfgLaden(); },
         [] { return ModContCls::Cfg.MxL == 10 && BackupPath == QStringLiteral("/media/cnc"); },
         [] { CfgSpeichern(true); },
         [] {
             ModContCls::Cfg.WiL += 40;
             LtzDatei.push_back({QStringLiteral("/x/"), QStringLiteral("y")});
             CfgGeandert = true;
         },
         [] {
             ModContCls::Cfg.MxL = 20;
             VomBenutzerGeaendert(CfgGeandert);
         }},
        {"Werkzeug_1.dat", "Kavel_WKZ:---", [] { WkzLaden(); }, [&] { return wkz(0).WkzTyp() == 0; },
         [] { WkzSpeichern(true); },
         [&] {
             wkz(5).Radius += 321;
             WkzGeandert = true;
         },
         [&] {
             wkz(3).Radius += 100;
             VomBenutzerGeaendert(WkzGeandert);
         }},
        {"Wkz_Kor_1.dat", "Kavel_WKZKOR:---", [] { WkzKorLaden(); }, [&] { return wkz(1).Korrektur() == 0; },
         [] {
             WkzKorGeandert = true;
             WkzKorSpeichern();
         },
         [&] { wkz(2).SetKorrektur(-400); },
         [&] {
             wkz(1).SetKorrektur(-250);
             VomBenutzerGeaendert(WkzKorGeandert);
         }},
        {"Maschine_1.dat", "Kavel_Maschine:---", [] { MaschLaden(0); },
         [] { return ModContCls::CMas && ModContCls::CMas->Nr == 0; }, [] { MaschSpeichern(true); },
         [] {
             ModContCls::CMas->VerfahrWegMax[0] += 1000;
             MaschGeandert = true;
         },
         [] {
             ModContCls::CMas->SetName(QStringLiteral("Fräse Neu"));
             VomBenutzerGeaendert(MaschGeandert);
         }},
    };
    const QByteArray kaputt = "kein Kavel:---\nW1_Rad:77\nSpr:1\n";

    for (const Art& a : arten) {
        const QString pfad = Dat(QString::fromLatin1(a.name));
        SCOPED_TRACE(a.name);
        QFile::remove(pfad);
        DateiSchreiben(pfad, kaputt);
        mMeldungen.clear();
        ModContCls::Cfg = CfgStruct{};
        {
            TestHilfe::SchreibSperre sperre(AppDatPath.chopped(1), mTmp.path());
            a.laden();
        }
        ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
        EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("Eine Kopie war nicht möglich"))) << mMeldungen[0].toStdString();
        EXPECT_TRUE(mMeldungen[0].contains(pfad));
        EXPECT_TRUE(a.vorgabe());
        EXPECT_EQ(DateiLesen(pfad), kaputt) << "after the load";
        EXPECT_FALSE(QFileInfo::exists(pfad + QStringLiteral(".bad")));

        // Saves without a change of the user, forced ones too, and the
        // auto-save and the close, also of data changed otherwise.
        a.erzwungen();
        AllesSpeichern(false);
        a.anders();
        AllesSpeichern(false);
        AllesSpeichern(true);
        a.erzwungen();
        EXPECT_EQ(DateiLesen(pfad), kaputt) << "after saving without a change of the user";
        EXPECT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();

        // A change of the user is saved.
        a.aendern();
        AllesSpeichern(false);
        EXPECT_EQ(Zeilen(pfad).value(0), QString::fromLatin1(a.marker)) << "after a change";
        EXPECT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
        // From then on it is saved as any file.
        const QByteArray geschrieben = DateiLesen(pfad);
        DateiSchreiben(pfad, kaputt);
        a.erzwungen();
        EXPECT_EQ(DateiLesen(pfad), geschrieben) << "a forced save after the change";
    }
}

// The copy of an unusable file goes beside it under a name nothing holds: a
// link there, to nowhere or to a file, takes its name as a file does, and
// nothing is written through it.
TEST_F(GehalteneDatei, ALinkTakesTheNameOfTheCopyAside)
{
    const QString pfad = Dat(QStringLiteral("Werkzeug_1.dat"));
    const QString ziel = mTmp.path() + QStringLiteral("/ziel.dat");
    const QByteArray kaputt = "kein Kavel\n";
    struct Fall {
        const char* was;
        std::function<void()> vorbereiten;
        const char* frei;
    };
    const Fall faelle[] = {
        {"a link to nowhere",
         [&] { ASSERT_TRUE(QFile::link(mTmp.path() + QStringLiteral("/nirgends/x"), pfad + QStringLiteral(".bad"))); },
         ".bad1"},
        {"a link to a file",
         [&] {
             DateiSchreiben(ziel, "fremd\n");
             ASSERT_TRUE(QFile::link(ziel, pfad + QStringLiteral(".bad")));
         },
         ".bad1"},
        {"a file and a link to nowhere",
         [&] {
             DateiSchreiben(pfad + QStringLiteral(".bad"), "alt\n");
             ASSERT_TRUE(QFile::link(mTmp.path() + QStringLiteral("/nirgends/y"), pfad + QStringLiteral(".bad1")));
         },
         ".bad2"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        for (const char* e : {".bad", ".bad1", ".bad2"})
            QFile::remove(pfad + QString::fromLatin1(e));
        QFile::remove(ziel);
        DateiSchreiben(pfad, kaputt);
        f.vorbereiten();
        mMeldungen.clear();
        WkzLaden();
        const QString kopie = pfad + QString::fromLatin1(f.frei);
        ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
        EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("Der alte Inhalt liegt in ") + kopie))
            << mMeldungen[0].toStdString();
        EXPECT_FALSE(DateiGehalten(pfad));
        EXPECT_EQ(DateiLesen(kopie), kaputt);
        EXPECT_EQ(Zeilen(pfad).value(0), QStringLiteral("Kavel_WKZ:---"));
        EXPECT_FALSE(QFileInfo::exists(mTmp.path() + QStringLiteral("/nirgends")));
        if (QFileInfo::exists(ziel)) {
            EXPECT_EQ(DateiLesen(ziel), QByteArray("fremd\n"));
        }
    }
}

// A kept file that reads again (the user has put a good one in its place)
// is a file like any other: a change to it is saved, and nothing else of
// the defaults it was held against is written over it.
TEST_F(GehalteneDatei, AKeptFileThatReadsAgainIsSavedAsAnyOther)
{
    const QString pfad = Dat(QStringLiteral("Werkzeug_1.dat"));
    DateiSchreiben(pfad, "kein Kavel\n");
    {
        TestHilfe::SchreibSperre sperre(AppDatPath.chopped(1), mTmp.path());
        WkzLaden();
    }
    ASSERT_TRUE(DateiGehalten(pfad));
    DateiSchreiben(pfad, "Kavel_WKZ:---\nW2_Rad:1234\nEND----:---\n");
    WkzLaden();
    EXPECT_EQ(ModContCls::ClsWkz[2]->Radius, 1234);
    EXPECT_FALSE(DateiGehalten(pfad));
    ModContCls::ClsWkz[2]->Radius = 2000;
    WkzSpeichern(true);
    EXPECT_TRUE(Zeilen(pfad).contains(QStringLiteral("W2_Rad:2000"))) << Zeilen(pfad).join(u'|').toStdString();
}

}
