// A data file that is unusable and cannot be set aside (no copy beside it is
// possible) is kept as it is: the program works on defaults in memory and
// writes the file only once the user has changed something.
#include "DatenFixture.h"

#include <QFile>
#include <functional>
#include <unistd.h>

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
    void TearDown() override
    {
        QFile::setPermissions(AppDatPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        DatenTest::TearDown();
    }
};

// How the copy beside the file is made impossible: a link to nowhere where
// the copy would go (it exists, and nothing may be written through it or
// over it), or, for a user who is not root, a folder that cannot be written.
enum class enSperre { LinkInsLeere, OrdnerNurLesen };

TEST_F(GehalteneDatei, AFileThatCannotBeSetAsideIsKeptUntilTheUserChangesSomething)
{
    struct Art {
        const char* name;
        const char* marker;
        std::function<void()> laden;
        std::function<bool()> vorgabe;        // the defaults are in memory
        std::function<void()> erzwungen;      // a save that writes whether changed or not
        std::function<void()> aendern;        // the user changes a value
    };
    auto wkz = [](int i) -> ModClass::ClassWkz& { return *ModContCls::ClsWkz[size_t(i)]; };
    const Art arten[] = {
        {"Einstellungen.dat", "Kavel_Einstellungen:---", [] { CfgLaden(); },
         [] { return ModContCls::Cfg.MxL == 10 && BackupPath == QStringLiteral("/media/cnc"); },
         [] { CfgSpeichern(true); },
         [] {
             ModContCls::Cfg.MxL = 20;
             CfgGeandert = true;
         }},
        {"Werkzeug_1.dat", "Kavel_WKZ:---", [] { WkzLaden(); }, [&] { return wkz(0).WkzTyp() == 0; },
         [] { WkzSpeichern(true); },
         [&] {
             wkz(3).Radius += 100;
             WkzGeandert = true;
         }},
        {"Wkz_Kor_1.dat", "Kavel_WKZKOR:---", [] { WkzKorLaden(); }, [&] { return wkz(1).Korrektur() == 0; },
         [] {
             WkzKorGeandert = true;
             WkzKorSpeichern();
         },
         [&] { wkz(1).SetKorrektur(-250); }},
        {"Maschine_1.dat", "Kavel_Maschine:---", [] { MaschLaden(0); },
         [] { return ModContCls::CMas && ModContCls::CMas->Nr == 0; }, [] { MaschSpeichern(true); },
         [] {
             ModContCls::CMas->SetName(QStringLiteral("Fräse Neu"));
             MaschGeandert = true;
         }},
    };
    std::vector<enSperre> sperren = {enSperre::LinkInsLeere};
    // Root writes into any folder; there only the link stops the copy.
    if (::geteuid() != 0)
        sperren.push_back(enSperre::OrdnerNurLesen);
    const QByteArray kaputt = "kein Kavel:---\nW1_Rad:77\nSpr:1\n";

    for (const enSperre sperre : sperren)
        for (const Art& a : arten) {
            const QString pfad = Dat(QString::fromLatin1(a.name));
            SCOPED_TRACE(std::string(a.name) + (sperre == enSperre::LinkInsLeere ? ", link" : ", read-only folder"));
            QFile::remove(pfad);
            QFile::remove(pfad + QStringLiteral(".bad"));
            DateiSchreiben(pfad, kaputt);
            if (sperre == enSperre::LinkInsLeere) {
                ASSERT_TRUE(QFile::link(mTmp.path() + QStringLiteral("/nirgends/datei"), pfad + QStringLiteral(".bad")));
            } else {
                ASSERT_TRUE(QFile::setPermissions(AppDatPath, QFile::ReadOwner | QFile::ExeOwner));
            }
            mMeldungen.clear();
            ModContCls::Cfg = CfgStruct{};

            a.laden();
            ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
            EXPECT_TRUE(mMeldungen[0].contains(QStringLiteral("Eine Kopie war nicht möglich"))) << mMeldungen[0].toStdString();
            EXPECT_TRUE(mMeldungen[0].contains(pfad));
            EXPECT_TRUE(a.vorgabe());
            EXPECT_EQ(DateiLesen(pfad), kaputt) << "after the load";

            // Saves without a change of the user, forced ones too, and the
            // auto-save and the close.
            a.erzwungen();
            AllesSpeichern(false);
            AllesSpeichern(true);
            EXPECT_EQ(DateiLesen(pfad), kaputt) << "after saving without a change";
            EXPECT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();

            // A change of the user is saved.
            if (sperre == enSperre::OrdnerNurLesen) {
                ASSERT_TRUE(QFile::setPermissions(AppDatPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            }
            a.aendern();
            AllesSpeichern(false);
            EXPECT_EQ(Zeilen(pfad).value(0), QString::fromLatin1(a.marker)) << "after a change";
            EXPECT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
            // From then on it is saved as any file.
            const QByteArray geschrieben = DateiLesen(pfad);
            DateiSchreiben(pfad, kaputt);
            a.erzwungen();
            EXPECT_EQ(DateiLesen(pfad), geschrieben) << "a forced save after the change";
            QFile::remove(pfad + QStringLiteral(".bad"));
        }
}

// A kept file that reads again (the user has put a good one in its place)
// is a file like any other: a change to it is saved, and nothing else of
// the defaults it was held against is written over it.
TEST_F(GehalteneDatei, AKeptFileThatReadsAgainIsSavedAsAnyOther)
{
    const QString pfad = Dat(QStringLiteral("Werkzeug_1.dat"));
    DateiSchreiben(pfad, "kein Kavel\n");
    ASSERT_TRUE(QFile::link(mTmp.path() + QStringLiteral("/nirgends"), pfad + QStringLiteral(".bad")));
    WkzLaden();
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
