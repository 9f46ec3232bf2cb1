// Project files that are not what they claim, met as a user meets them: named
// on the command line, dropped on the recent list or picked in it. Each is
// refused with one message naming it, the project before stays (at the start:
// the project on top is loaded as without the argument), the list does not
// stand on the refused file, and no file is written. A project that opens is
// not written back when the program closes unless the user changed it.
#include "file/DateiUmgebung.h"
#include "text/ClassText.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <functional>

namespace DateiTest {

using ModDiverses::LtzDatei;

namespace {

// A project in UTF-16, as an editor may save a copy of one.
QByteArray Utf16(const QByteArray& text)
{
    QByteArray b("\xff\xfe", 2);
    for (const char c : text)
        b.append(c).append('\0');
    return b;
}

QByteArray Inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Zufall(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char((i * 7919 + 13) % 256));
    return b;
}

}

class FremdeProjekte : public DateiFixture {
protected:
    void SetUp() override
    {
        DateiFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(PrjOrdner()));
        mGut = PrjOrdner() + QStringLiteral("gut.Kavel");
    }

    // The project a test writes through the model, changed by `aendern`
    // before it is written.
    void PrjSchreiben(const QString& datei, const std::function<void(ModClass::ClassPrj&)>& aendern)
    {
        const auto alt = ModContCls::CPrj;
        auto prj = std::make_shared<ModClass::ClassPrj>();
        prj->SetGroesseX(123000);
        aendern(*prj);
        ModContCls::CPrj = prj;
        ModDiverses::FilePrj.clear();
        prj->DictErstellen();
        ASSERT_TRUE(ModDiverses::Dict_Speichern(ModDiverses::FilePrj, datei));
        ModContCls::CPrj = alt;
    }

    // Starts the program with the file as its argument, as the desktop does.
    void StartenMit(const QString& datei)
    {
        mKommando = {QStringLiteral("prog/Kavel"), datei};
        Starten();
    }

    // Closes the program and starts it again: the settings written at the
    // close are what the second start reads.
    void Neustart(const QString& datei)
    {
        mFenster->Event_Closing();
        mFenster.reset();
        TearDown();
        SetUp();
        StartenMit(datei);
    }

    QString mGut;
};

// Random bytes, NULs, a UTF-16 copy of a project, projects whose counts
// their records do not bear out, one cut short and one with a text beyond
// the limit, each as the argument of a start after one with a good project:
// one message naming the file, the good project loaded and current, the
// refused file not in the list, and after closing both files as they were.
TEST_F(FremdeProjekte, AnArgumentThatIsNoProjectLeavesTheStartAsWithoutIt)
{
    // Projects as the program writes them, then changed as a file may be.
    auto geschrieben = [this](const std::function<void(ModClass::ClassPrj&)>& aendern, const QByteArray& alt,
                              const QByteArray& neu) {
        PrjSchreiben(mGut, aendern);
        QByteArray b = Inhalt(mGut);
        EXPECT_TRUE(b.contains(alt)) << alt.toStdString();
        return b.replace(alt, neu);
    };
    const auto leer = [](ModClass::ClassPrj&) {};
    const QByteArray gezaehlt = geschrieben(leer, "P_Anz:-1", "P_Anz:99999999999999999999");
    const QByteArray dreiPfade = geschrieben(
        [](ModClass::ClassPrj& p) {
            for (int i = 0; i < 3; ++i)
                p.AddPfad();
        },
        "P_Anz:2", "P_Anz:2147483647");
    const QByteArray werkzeuge = geschrieben(leer, "W_Anz:-1", "W_Anz:2147483647");
    PrjSchreiben(mGut, leer);
    const QByteArray ganz = Inhalt(mGut);
    ASSERT_TRUE(ganz.endsWith("\nEND----:---\n"));
    const QByteArray langerText = geschrieben(
        [](ModClass::ClassPrj& p) { p.AddText()->Txt = QString(100000, u'A'); }, "T_Anz:0", "T_Anz:0");
    struct Fall {
        const char* was;
        QByteArray inhalt;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"random bytes", Zufall(2048), "kein Kavel-Projekt"},
        {"NULs", QByteArray(2048, '\0'), "kein Kavel-Projekt"},
        {"a UTF-16 copy", Utf16("Kavel_Projekt:---\nP_Anz:-1\nEND----:---\n"), "kein Kavel-Projekt"},
        {"counts beyond its records", gezaehlt, "2147483648 Pfade, enthält aber nur 0"},
        {"counts beyond its lines", dreiPfade, "2147483648 Pfade, enthält aber nur 3"},
        {"a tool count beyond its records", werkzeuge, "2147483648 Werkzeuge, enthält aber nur 0"},
        {"cut in its last line", ganz.left(ganz.size() - 3), "Ende fehlt"},
        {"cut in a line", ganz.left(ganz.indexOf("\nPrjGrp_Anf") - 2), "Ende fehlt"},
        {"a text beyond the limit", langerText, "100000 Zeichen"},
        // No file at all (a null content writes none).
        {"a file that is not there", QByteArray(), "kann nicht gelesen werden"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        PrjSchreiben(mGut, [](ModClass::ClassPrj&) {});
        const QByteArray gut = Inhalt(mGut);
        const QString fremd = PrjOrdner() + QStringLiteral("fremd.Kavel");
        if (!f.inhalt.isNull())
            TestHilfe::DateiSchreiben(fremd, f.inhalt);
        else
            QFile::remove(fremd);
        StartenMit(mGut);
        ASSERT_EQ(ModContCls::CPrj->GroesseX(), 123000);
        mMeldungen.clear();

        Neustart(fremd);
        ASSERT_EQ(mMeldungen.size(), 1) << mMeldungen.join(u'|').toStdString();
        EXPECT_TRUE(mMeldungen[0].contains(fremd)) << mMeldungen[0].toStdString();
        EXPECT_TRUE(mMeldungen[0].contains(QString::fromUtf8(f.meldung))) << mMeldungen[0].toStdString();
        EXPECT_EQ(Zeilen(), QStringList{PrjOrdner() + QStringLiteral("|gut")});
        EXPECT_EQ(ModDiverses::AktDateiName(), mGut);
        EXPECT_EQ(GezeigteZeile(Seite()), 0);
        EXPECT_EQ(ModContCls::CPrj->GroesseX(), 123000);
        EXPECT_EQ(mFenster->windowTitle(), QStringLiteral("Kavel  ") + mGut);

        mFenster->Event_Closing();
        EXPECT_EQ(QFileInfo::exists(fremd), !f.inhalt.isNull());
        EXPECT_EQ(Inhalt(fremd), f.inhalt);
        EXPECT_EQ(Inhalt(mGut), gut);
        mFenster.reset();
        TearDown();
        SetUp();
    }
}

// Dropped on the recent list, or picked in it once its file has turned into
// something else: the open project stays with its row, the refused file's
// row leaves the list, one message.
TEST_F(FremdeProjekte, ADroppedOrPickedFileThatIsNoProjectLeavesTheOpenProject)
{
    PrjSchreiben(mGut, [](ModClass::ClassPrj&) {});
    const QString fremd = PrjOrdner() + QStringLiteral("fremd.Kavel");
    const QString anders = PrjOrdner() + QStringLiteral("anders.Kavel");
    PrjSchreiben(anders, [](ModClass::ClassPrj& p) { p.SetGroesseX(55000); });
    TestHilfe::DateiSchreiben(fremd, Zufall(2048));
    StartenMit(mGut);
    Container_Datei& s = Seite();
    mMeldungen.clear();

    auto daten = std::make_unique<QMimeData>();
    daten->setUrls({QUrl::fromLocalFile(fremd)});
    s.ListLtzDatei_DropObject(*daten);
    ASSERT_EQ(mMeldungen.size(), 1);
    EXPECT_TRUE(mMeldungen[0].contains(fremd));
    EXPECT_EQ(Zeilen(), QStringList{PrjOrdner() + QStringLiteral("|gut")});
    EXPECT_EQ(ModDiverses::AktDateiName(), mGut);
    EXPECT_EQ(GezeigteZeile(s), 0);
    EXPECT_EQ(ModContCls::CPrj->GroesseX(), 123000);

    // The open project's own file has since become something else: picked
    // again, it is refused, and its row stays, so the project in memory
    // keeps the name it is saved under.
    daten->setUrls({QUrl::fromLocalFile(anders)});
    s.ListLtzDatei_DropObject(*daten);
    ASSERT_EQ(ModContCls::CPrj->GroesseX(), 55000);
    TestHilfe::DateiSchreiben(anders, Zufall(100));
    mMeldungen.clear();
    s.ListLtzDatei_CellPressed(0);
    EXPECT_EQ(mMeldungen.size(), 1);
    EXPECT_EQ(Zeilen(), (QStringList{PrjOrdner() + QStringLiteral("|anders"), PrjOrdner() + QStringLiteral("|gut")}));
    EXPECT_EQ(ModDiverses::AktDateiName(), anders);
    EXPECT_EQ(ModContCls::CPrj->GroesseX(), 55000);
    // Another row whose file is no project: it leaves the list.
    TestHilfe::DateiSchreiben(mGut, Zufall(300));
    mMeldungen.clear();
    s.ListLtzDatei_CellPressed(1);
    EXPECT_EQ(mMeldungen.size(), 1);
    EXPECT_EQ(Zeilen(), QStringList{PrjOrdner() + QStringLiteral("|anders")});
    EXPECT_EQ(ModDiverses::AktDateiName(), anders);
    EXPECT_EQ(GezeigteZeile(s), 0);
    mFenster->Event_Closing();
    EXPECT_EQ(Inhalt(fremd), Zufall(2048));
    EXPECT_EQ(Inhalt(anders), Zufall(100));
    EXPECT_EQ(Inhalt(mGut), Zufall(300));
}

// A project that the opening sets right in memory (a material position
// beyond the machine's travel, a free zero point outside the project) is
// opened and the program closed: the file is as it was. Changed by the user,
// it is saved.
TEST_F(FremdeProjekte, OpeningAndClosingWritesNothingBack)
{
    struct Fall {
        const char* was;
        std::function<void(ModClass::ClassPrj&)> aendern;
    };
    const Fall faelle[] = {
        {"material beyond the travel", [](ModClass::ClassPrj& p) { p.MatPos[0] = 20'000'000; }},
        {"free zero point outside",
         [](ModClass::ClassPrj& p) {
             p.NullpunktTyp = 9;
             p.SetNullpunktPos({900000, 900000});
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        PrjSchreiben(mGut, f.aendern);
        const QByteArray vorher = Inhalt(mGut);
        StartenMit(mGut);
        ASSERT_EQ(ModDiverses::PrjGeladenName, mGut);
        EXPECT_FALSE(ModDiverses::PrjGeandert);
        mFenster->Event_Closing();
        EXPECT_EQ(Inhalt(mGut), vorher);
        mFenster.reset();
        TearDown();
        SetUp();
    }

    // A change of the user's is saved.
    PrjSchreiben(mGut, [](ModClass::ClassPrj&) {});
    StartenMit(mGut);
    ModContCls::CPrj->Beschreibung = QStringLiteral("geändert");
    ModContCls::CPrj->DatenAenderung();
    mFenster->Event_Closing();
    EXPECT_TRUE(Inhalt(mGut).contains("Txt:geändert"));
}

}
