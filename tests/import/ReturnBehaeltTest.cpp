// A question whose "Ja" writes over what exists: Return, the key pressed
// without reading, keeps it. A project file: The drawing "p.dxf"
// imported while the project "p" is open, its import target p's own folder,
// by the import dialog, a drop and the program's argument; and a name typed
// with a dot but without ".Kavel" ("q.v2") for a new empty project or a
// save under a new name, which would go over "q.v2.Kavel". And the machine's
// tool table, which a kv4 file's tools would replace.
#include "file/DateiUmgebung.h"
#include "import/AufDieListe.h"

#include "core/ModEingabe.h"
#include "fuzz/ImportSaat.h"
#include "model/ClassWkz.h"
#include "pages/file/ModImport.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>

namespace ImportTest {

using DateiTest::Klick;

class ReturnBehaelt : public DateiTest::DateiFixture {
protected:
    enum class enWeg { Import, Drop, Argument, NeuLeer, SpeichernAls };

    // A program folder of its own whose recent list holds the project "p"
    // (a path, a description typed by hand) in the folder imported projects
    // go to, beside "q.v2.Kavel" of its own description.
    void FrischerStart(int n)
    {
        mFenster.reset();
        ::ShellTest::ModulZustandZuruecksetzen();
        ModDatei::Import = {};
        mMeldungen.clear();
        mVorgaben.clear();
        mWurzel = mTmp.path() + QStringLiteral("/weg%1").arg(n);
        mProg = mWurzel + QStringLiteral("/prog");
        mPrj = mWurzel + QStringLiteral("/PRJ/");
        ASSERT_TRUE(QDir().mkpath(Dat(QString())));
        ASSERT_TRUE(QDir().mkpath(mPrj));
        ASSERT_TRUE(QDir().mkpath(mWurzel + QStringLiteral("/zeich")));
        QByteArray p = TestHilfe::DateiLesen(QStringLiteral(KAVEL_SOURCE_DIR "/tools/zufallsfahrer/fahrt.Kavel"));
        ASSERT_TRUE(p.contains("\nTxt:\n"));
        TestHilfe::DateiSchreiben(mPrj + QStringLiteral("p.Kavel"),
                                  QByteArray(p).replace("\nTxt:\n", "\nTxt:von Hand getippt\n"));
        TestHilfe::DateiSchreiben(mPrj + QStringLiteral("q.v2.Kavel"),
                                  QByteArray(p).replace("\nTxt:\n", "\nTxt:die zweite Fassung\n"));
        TestHilfe::DateiSchreiben(Dat(QStringLiteral("Einstellungen.dat")),
                                  "Kavel_Einstellungen:---\nOS_:L\nDat_Anf:---\nD_PPf:" + mPrj.toUtf8()
                                      + "\nDL_Anz:0\nD0_LPf:" + mPrj.toUtf8() + "\nD0_LPj:p\nDat_End:---\nEND----:---\n");
        mKommando = {QStringLiteral("prog/Kavel")};
        // Every box is answered as Return answers it: its default button.
        ModDiverses::MsgAntwort = [this](QMessageBox& box) -> QAbstractButton* {
            mMeldungen << box.text();
            if (box.buttons().size() > 1)
                mVorgaben << (box.defaultButton() ? box.defaultButton()->text() : QString());
            return box.defaultButton();
        };
    }

    QString mPrj;
    QStringList mVorgaben;
};

TEST_F(ReturnBehaelt, ReturnAtTheOverwriteQuestionKeepsTheProject)
{
    struct Fall {
        const char* name;
        enWeg weg;
        const char* ziel; // the project file the question is about
    };
    const Fall faelle[] = {
        {"import dialog", enWeg::Import, "p.Kavel"},
        {"drop", enWeg::Drop, "p.Kavel"},
        {"argument", enWeg::Argument, "p.Kavel"},
        {"new empty project named q.v2", enWeg::NeuLeer, "q.v2.Kavel"},
        {"save as q.v2", enWeg::SpeichernAls, "q.v2.Kavel"},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(FrischerStart(++n));
        const QString zeichnung = mWurzel + QStringLiteral("/zeich/p.dxf");
        TestHilfe::DateiSchreiben(zeichnung, ImportSaat::DxfAlles());
        const QString ziel = mPrj + QString::fromLatin1(f.ziel);
        const QByteArray vorher = TestHilfe::DateiLesen(ziel);
        if (f.weg == enWeg::Argument) {
            mKommando << zeichnung;
            Starten();
        } else {
            Container_Datei& s = Seite();
            ASSERT_EQ(ModDiverses::PrjDateiName, mPrj + QStringLiteral("p.Kavel"));
            ASSERT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(u'|').toStdString();
            switch (f.weg) {
            case enWeg::Import:
                mAntworten.push_back({zeichnung});
                Klick(s.CButImportieren);
                break;
            case enWeg::Drop:
                ASSERT_NO_FATAL_FAILURE(AufDieListe(s, zeichnung));
                break;
            case enWeg::NeuLeer:
                // Typed without the extension; the dialog asked about "q.v2".
                mAntworten.push_back({mPrj + QStringLiteral("q.v2")});
                Klick(s.CButPrjNeu);
                break;
            default:
                mAntworten.push_back({mPrj + QStringLiteral("q.v2")});
                Klick(s.CButPrjSpeichern);
                break;
            }
        }
        const std::string meldungen = mMeldungen.join(u'|').toStdString();
        // One question, about the file that would have been written over,
        // its default the answer that keeps it.
        ASSERT_EQ(mVorgaben.size(), 1) << meldungen;
        EXPECT_TRUE(mMeldungen.filter(QString::fromLatin1(f.ziel)).size() == 1) << meldungen;
        EXPECT_EQ(mVorgaben.first().toStdString(), ModEingabe::TxtNeinJa.value(0).toStdString()) << meldungen;
        EXPECT_TRUE(TestHilfe::DateiLesen(ziel) == vorher)
            << TestHilfe::DateiZeilen(ziel).mid(0, 6).join(u'|').toStdString();
        // The project open before stays open, with what was typed.
        EXPECT_EQ(ModDiverses::PrjDateiName.toStdString(), (mPrj + QStringLiteral("p.Kavel")).toStdString());
        EXPECT_EQ(ModContCls::CPrj->Beschreibung.toStdString(), "von Hand getippt");
        EXPECT_FALSE(ModContCls::CPrj->ClsPfad.empty());
        EXPECT_FALSE(QFileInfo::exists(mPrj + QStringLiteral("q.v2")));
    }
}

// A kv4 file brings tools that would write over the machine's tool table:
// Return at that question keeps the tools, and nothing is imported.
TEST_F(ReturnBehaelt, ReturnAtTheToolTableQuestionKeepsTheTools)
{
    ASSERT_NO_FATAL_FAILURE(FrischerStart(1));
    const QString zeichnung = mWurzel + QStringLiteral("/zeich/alt.kv4");
    TestHilfe::DateiSchreiben(zeichnung, ImportSaat::Kv4Alles());
    Container_Datei& s = Seite();
    const int32_t radius = ModContCls::ClsWkz[23]->Radius;
    const QByteArray werkzeuge = TestHilfe::DateiLesen(Dat(QStringLiteral("Werkzeug_1.dat")));
    mAntworten.push_back({zeichnung});
    Klick(s.CButImportieren);
    ASSERT_EQ(mVorgaben.size(), 1) << mMeldungen.join(u'|').toStdString();
    EXPECT_TRUE(mMeldungen.value(0).contains(QStringLiteral("überschreibt in der Werkzeugtabelle")));
    EXPECT_EQ(mVorgaben.first().toStdString(), ModEingabe::TxtNeinJa.value(0).toStdString());
    EXPECT_EQ(ModContCls::ClsWkz[23]->Radius, radius);
    EXPECT_TRUE(TestHilfe::DateiLesen(Dat(QStringLiteral("Werkzeug_1.dat"))) == werkzeuge);
    EXPECT_FALSE(QFileInfo::exists(mPrj + QStringLiteral("alt.Kavel")));
    EXPECT_EQ(ModDiverses::PrjDateiName.toStdString(), (mPrj + QStringLiteral("p.Kavel")).toStdString());
}

}
