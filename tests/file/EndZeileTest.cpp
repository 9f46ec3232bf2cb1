// What may follow a file's end line "END----:---", met as a user meets it: a
// project opened from the desktop (the program started with it) and the tool
// table read at that start. Blanks and tabs after the end line, and lines of
// only blanks or tabs after it (an editor's, in CR LF too), hold nothing: both
// files are read as they are, nothing is told, nothing set aside or written.
// Any other line after it, also one of a key that stood before (a file
// written over a longer one in place, a cut file pieced together), is no part
// of what was saved, as a missing end line is not: the project is refused
// and the table set aside as ".bad" and replaced by defaults, each with one
// message saying which of the two it is.
#include "file/DateiUmgebung.h"

#include "model/ClassWkz.h"

#include <QDir>
#include <functional>

namespace DateiTest {

namespace {

// A file as the program wrote it, and lines of keys it holds already, with
// values of their own.
struct Datei {
    QByteArray ganz;
    QByteArray wiederholt;
    QByteArray Kennzeile() const { return ganz.left(ganz.indexOf('\n') + 1); }
};

QByteArray CrLf(QByteArray b)
{
    return b.replace("\n", "\r\n");
}

}

class EndZeile : public DateiFixture {
protected:
    // Ends the program and starts it again with the project as its argument,
    // as the desktop opens one.
    void StartenMit(const QString& projekt)
    {
        if (mFenster) {
            mFenster->Event_Closing();
            mFenster.reset();
        }
        TearDown();
        SetUp();
        mMeldungen.clear();
        mKommando = {QStringLiteral("prog/Kavel"), projekt};
        Starten();
    }
    void Beenden()
    {
        mFenster->Event_Closing();
        mFenster.reset();
    }
};

TEST_F(EndZeile, WhatFollowsTheEndLineOfAProjectAndADataFile)
{
    // The program's own files of a first start; the tool table with a
    // radius of the user's, the project with the user's width and text.
    Starten();
    Beenden();
    const QString dat = mProg + QStringLiteral("/Dat/");
    QMap<QString, QByteArray> erste;
    for (const QString& d : QDir(dat).entryList(QDir::Files))
        erste[d] = TestHilfe::DateiLesen(dat + d);
    const QString wkzDatei = Dat(QStringLiteral("Werkzeug_1.dat"));
    ASSERT_TRUE(erste.contains(QStringLiteral("Werkzeug_1.dat")));
    Datei wkz{erste[QStringLiteral("Werkzeug_1.dat")], "W1_Rad:9999\n"};
    ASSERT_TRUE(wkz.ganz.contains("\nW1_Rad:0\n"));
    wkz.ganz.replace("\nW1_Rad:0\n", "\nW1_Rad:3175\n");
    ASSERT_TRUE(QDir().mkpath(PrjOrdner()));
    const QString prjDatei = PrjOrdner() + QStringLiteral("werkstueck.Kavel");
    PrjDateiSchreiben(prjDatei, 123000, QStringLiteral("Vorher"));
    const Datei prj{TestHilfe::DateiLesen(prjDatei), "Txt:Nachher\nPGX:300000\n"};
    for (const Datei* d : {static_cast<const Datei*>(&wkz), &prj}) {
        ASSERT_TRUE(d->ganz.endsWith("\nEND----:---\n"));
        for (const QByteArray& z : d->wiederholt.trimmed().split('\n'))
            ASSERT_TRUE(d->ganz.contains('\n' + z.left(z.indexOf(':') + 1))) << z.toStdString();
    }

    enum class Ende { Gelesen, Fehlt, Danach };
    struct Fall {
        const char* was;
        std::function<QByteArray(const Datei&)> inhalt;
        Ende ende;
        bool werte = true; // read: the user's values are those read
    };
    const Fall faelle[] = {
        {"as written", [](const Datei& d) { return d.ganz; }, Ende::Gelesen},
        {"without the last line feed", [](const Datei& d) { return d.ganz.chopped(1); }, Ende::Gelesen},
        {"an empty line after the end", [](const Datei& d) { return d.ganz + "\n"; }, Ende::Gelesen},
        {"a line of blanks after the end", [](const Datei& d) { return d.ganz + "   \n"; }, Ende::Gelesen},
        {"a line of a tab after the end, no line feed", [](const Datei& d) { return d.ganz + "\t"; }, Ende::Gelesen},
        {"blank and tab lines mixed", [](const Datei& d) { return d.ganz + " \t\n\n\t \n"; }, Ende::Gelesen},
        {"blanks after the end line", [](const Datei& d) { return d.ganz.chopped(1) + "  \n"; }, Ende::Gelesen},
        {"a tab after the end line, no line feed", [](const Datei& d) { return d.ganz.chopped(1) + "\t"; },
         Ende::Gelesen},
        {"CR LF", [](const Datei& d) { return CrLf(d.ganz + "\n"); }, Ende::Gelesen},
        {"CR LF, blanks after the end line and a line of blanks",
         [](const Datei& d) { return CrLf(d.ganz.chopped(1) + "  \n \n"); }, Ende::Gelesen},
        {"the end line only", [](const Datei& d) { return d.Kennzeile() + "END----:---\n"; }, Ende::Gelesen, false},
        {"a new key after the end", [](const Datei& d) { return d.ganz + "Zusatz:3\n"; }, Ende::Danach},
        {"keys that stood before after the end", [](const Datei& d) { return d.ganz + d.wiederholt; }, Ende::Danach},
        {"the same in CR LF, after a line of blanks",
         [](const Datei& d) { return CrLf(d.ganz + "  \n" + d.wiederholt); }, Ende::Danach},
        {"a second end line", [](const Datei& d) { return d.ganz + "END----:---\n"; }, Ende::Danach},
        {"no end line", [](const Datei& d) { return d.ganz.chopped(12); }, Ende::Fehlt},
        {"an end line of another value", [](const Datei& d) { return d.ganz.chopped(4) + "--x\n"; }, Ende::Fehlt},
        {"the marker line only", [](const Datei& d) { return d.Kennzeile(); }, Ende::Fehlt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        for (auto it = erste.cbegin(); it != erste.cend(); ++it)
            TestHilfe::DateiSchreiben(dat + it.key(), it.value());
        for (const QString& b : QDir(dat).entryList({QStringLiteral("*.bad*")}))
            ASSERT_TRUE(QFile::remove(dat + b));
        const QByteArray wkzInhalt = f.inhalt(wkz), prjInhalt = f.inhalt(prj);
        TestHilfe::DateiSchreiben(wkzDatei, wkzInhalt);
        TestHilfe::DateiSchreiben(prjDatei, prjInhalt);

        StartenMit(prjDatei);
        const QString text = f.ende == Ende::Fehlt    ? QStringLiteral("Die Datei ist beschädigt: ihr Ende fehlt.")
                             : f.ende == Ende::Danach ? QStringLiteral("Die Datei ist beschädigt: nach ihrem Ende "
                                                                       "folgen weitere Zeilen.")
                                                      : QString();
        const auto& prjJetzt = *ModContCls::CPrj;
        const int32_t radius = ModContCls::ClsWkz[1]->Radius;
        if (f.ende == Ende::Gelesen) {
            EXPECT_TRUE(mMeldungen.isEmpty()) << mMeldungen.join(" | ").toStdString();
            EXPECT_EQ(ModDiverses::AktDateiName().toStdString(), prjDatei.toStdString());
            EXPECT_EQ(prjJetzt.GroesseX() == 123000, f.werte) << prjJetzt.GroesseX();
            EXPECT_EQ(prjJetzt.Beschreibung.toStdString(), f.werte ? "Vorher" : "");
            EXPECT_EQ(radius, f.werte ? 3175 : 0);
        } else {
            // One message for each file, in the order they were read: the
            // tool table at the start, then the project.
            EXPECT_EQ(mMeldungen.size(), 2) << mMeldungen.join(" | ").toStdString();
            const QString zuWkz = mMeldungen.value(0), zuPrj = mMeldungen.value(1);
            EXPECT_TRUE(zuWkz.startsWith(text + u'\n' + wkzDatei + u'\n')) << zuWkz.toStdString();
            EXPECT_TRUE(zuWkz.contains(wkzDatei + QStringLiteral(".bad"))) << zuWkz.toStdString();
            EXPECT_TRUE(zuPrj.startsWith(QStringLiteral("Das Projekt wird nicht geöffnet.\n") + prjDatei + u'\n' + text))
                << zuPrj.toStdString();
            EXPECT_NE(ModDiverses::AktDateiName().toStdString(), prjDatei.toStdString());
            EXPECT_NE(prjJetzt.GroesseX(), 300000);
            EXPECT_NE(prjJetzt.Beschreibung.toStdString(), "Nachher");
            EXPECT_EQ(radius, 0);
        }
        Beenden();
        // The project is never written when it was not changed, nor the
        // table read as it is; a table set aside stays as it was beside the
        // defaults that take its place.
        EXPECT_TRUE(TestHilfe::DateiLesen(prjDatei) == prjInhalt);
        EXPECT_EQ(QDir(PrjOrdner()).entryList(QDir::Files).join(u' ').toStdString(), "werkstueck.Kavel");
        if (f.ende == Ende::Gelesen) {
            EXPECT_TRUE(TestHilfe::DateiLesen(wkzDatei) == wkzInhalt);
            EXPECT_EQ(QDir(dat).entryList({QStringLiteral("*.bad*")}).join(u' ').toStdString(), "");
        } else {
            EXPECT_TRUE(TestHilfe::DateiLesen(wkzDatei + QStringLiteral(".bad")) == wkzInhalt);
            EXPECT_EQ(QDir(dat).entryList({QStringLiteral("*.bad*")}).join(u' ').toStdString(), "Werkzeug_1.dat.bad");
            const QByteArray vorgaben = TestHilfe::DateiLesen(wkzDatei);
            EXPECT_TRUE(vorgaben.contains("\nW1_Rad:0\n") && vorgaben.endsWith("\nEND----:---\n"));
        }
    }
}

}
