// A paste into the program's text fields on an X server, as a user pastes:
// the middle button (the X selection), Ctrl+V and Shift+Insert (the
// clipboard), with the clipboard and the selection owned by no program (as
// after a fresh start of the desktop), by one that offers no text, and by
// one that offers a text. A paste of nothing does nothing and the program
// keeps running; a text is pasted where it is offered, and kept by the close.
// A text dragged from that other program and dropped on a field is kept so
// too (on the text page by its font's rule), and the other program is
// answered with a copy, so it keeps its text; a field the machine page's
// lock keeps from typing refuses a drop and a paste as well.
#include "common/ProgrammAmBoard.h"

#include <QThread>

using namespace ProgrammTest;

namespace {

// Where the file page shows the project's description and the margin field.
constexpr QPoint Beschreibung(580, 575);
constexpr QPoint BeschreibungEnde(700, 610);
constexpr QPoint Raender(555, 222);

// Another program that owns the clipboard and the selection while it runs,
// with `args` (see tools/ablage).
class Ablage {
public:
    Ablage(const QProcessEnvironment& env, const QStringList& args)
    {
        mP.p.setProcessEnvironment(env);
        mP.p.start(QStringLiteral(ABLAGE_EXE), args);
    }
    bool Bereit()
    {
        QByteArray aus;
        while (!aus.contains("bereit") && mP.p.waitForReadyRead(10000))
            aus += mP.p.readAll();
        return aus.contains("bereit");
    }
    // What the target answered to the last drag: "kopiert", "verschoben" or
    // "abgelehnt"; empty when no answer came within `ms`.
    QString Antwort(int ms = 10000)
    {
        QString antwort;
        SimProgramm::LaufenBis(
            [&] {
                mAus += QString::fromLocal8Bit(mP.p.readAll());
                for (const char* a : {"kopiert", "verschoben", "abgelehnt"})
                    if (mAus.contains(QLatin1String(a)))
                        antwort = QString::fromLatin1(a);
                return !antwort.isEmpty();
            },
            ms);
        mAus.clear();
        return antwort;
    }
    // The window text is dragged from.
    QString Fenster(const QProcessEnvironment& env) const
    {
        return Xdo(env, {"search", "--sync", "--onlyvisible", "--name", "^Ablage$"}).split(u'\n').value(0).trimmed();
    }

private:
    Prozess mP;
    QString mAus;
};

class Einfuegen : public FahrtAmFenster {
protected:

    void Klick(QPoint at, int knopf = 1) const
    {
        Xdo(p.env, {"mousemove", "--window", p.fenster, QString::number(at.x()), QString::number(at.y()), "click",
                    QString::number(knopf)});
    }
    void Taste(const char* taste) const { Xdo(p.env, {"key", "--clearmodifiers", QString::fromLatin1(taste)}); }

    // Every way of a paste into the field at `feld`, which is first given
    // the focus by a click at `fokus`: the middle button, Ctrl+V, Shift+Insert.
    // The program still runs after each.
    void AlleWege(QPoint feld, QPoint fokus, const char* wem)
    {
        SCOPED_TRACE(wem);
        Klick(feld, 2);
        SimProgramm::Laufen(300);
        ASSERT_EQ(p.kavel.p.state(), QProcess::Running) << "the middle button killed it: " << Ende();
        Klick(fokus);
        for (const char* taste : {"ctrl+v", "shift+Insert"}) {
            Taste(taste);
            SimProgramm::Laufen(300);
            ASSERT_EQ(p.kavel.p.state(), QProcess::Running) << taste << " killed it: " << Ende();
        }
    }

    std::string Ende() { return p.kavel.p.readAll().toStdString(); }

    // Drags from the other program's window onto the point of the
    // program's window, with the mouse as the user drags, and drops there.
    void Ziehen(const QString& quelle, QPoint ziel) const
    {
        Xdo(p.env, {"mousemove", "--window", quelle, "60", "40", "mousedown", "1", "sleep", "0.3", "mousemove",
                    "--window", quelle, "70", "45", "sleep", "0.3", "mousemove", "--window", p.fenster,
                    QString::number(ziel.x() - 20), QString::number(ziel.y()), "sleep", "0.3", "mousemove", "--window",
                    p.fenster, QString::number(ziel.x()), QString::number(ziel.y()), "sleep", "0.5", "mouseup", "1"});
        SimProgramm::Laufen(500);
    }

    // Drags from the other program once it is ready, its window the active
    // one, onto the point of the program's window; the program still runs.
    void AusAblageZiehen(Ablage& quelle, QPoint ziel)
    {
        ASSERT_TRUE(quelle.Bereit());
        const QString fenster = quelle.Fenster(p.env);
        ASSERT_FALSE(fenster.isEmpty());
        Xdo(p.env, {"windowactivate", "--sync", fenster});
        ASSERT_NO_FATAL_FAILURE(Ziehen(fenster, ziel));
        ASSERT_EQ(p.kavel.p.state(), QProcess::Running) << Ende();
    }
};

TEST_F(Einfuegen, APasteOfNothingDoesNothingAndATextIsPasted)
{
    // The file page is the first. No program owns the clipboard or the
    // selection.
    ASSERT_NO_FATAL_FAILURE(AlleWege(Beschreibung, BeschreibungEnde, "the description, owned by none"));
    ASSERT_NO_FATAL_FAILURE(AlleWege(Raender, Raender, "a line field, owned by none"));
    {
        // Another program owns both and offers no text.
        Ablage fremd(p.env, {"--fremd"});
        ASSERT_TRUE(fremd.Bereit());
        ASSERT_NO_FATAL_FAILURE(AlleWege(Beschreibung, BeschreibungEnde, "the description, no text offered"));
        ASSERT_NO_FATAL_FAILURE(AlleWege(Raender, Raender, "a line field, no text offered"));
    }
    {
        // Another program offers a text: each way pastes it once, at the
        // end of what the description holds.
        Ablage text(p.env, {"--text", "Kavel-Test"});
        ASSERT_TRUE(text.Bereit());
        ASSERT_NO_FATAL_FAILURE(AlleWege(BeschreibungEnde, BeschreibungEnde, "the description, a text offered"));
    }
    // The close keeps the description in the project's file and ends the
    // program.
    Xdo(p.env, {"windowactivate", "--sync", p.fenster});
    Taste("alt+F4");
    ASSERT_TRUE(p.kavel.p.waitForFinished(20000)) << "the close did not end the program";
    EXPECT_EQ(p.kavel.p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.kavel.p.exitCode(), 0);
    const QStringList zeilen = TestHilfe::DateiZeilen(p.projekt);
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Txt:Kavel-TestKavel-TestKavel-Test"))) << zeilen.join(" | ").toStdString();
}

// Text dragged from another program onto the description and onto the
// margin field, neither clicked into before and the other program's window
// the active one: each field takes its text at once, and the close keeps
// both, in the project's file and in the settings.
TEST_F(Einfuegen, ADropFromAnotherProgramIsKeptWithoutAClick)
{
    for (const auto& [text, ziel] : {std::pair{"Abgelegt", BeschreibungEnde}, std::pair{"7", Raender}}) {
        SCOPED_TRACE(text);
        Ablage quelle(p.env, {"--ziehen", text});
        ASSERT_NO_FATAL_FAILURE(AusAblageZiehen(quelle, ziel));
        // Copied: the other program keeps what was dragged from it.
        EXPECT_EQ(quelle.Antwort().toStdString(), "kopiert");
    }
    Xdo(p.env, {"windowactivate", "--sync", p.fenster});
    Taste("alt+F4");
    ASSERT_TRUE(p.kavel.p.waitForFinished(20000)) << "the close did not end the program";
    EXPECT_EQ(p.kavel.p.exitCode(), 0);
    const QStringList zeilen = TestHilfe::DateiZeilen(p.projekt);
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Txt:Abgelegt"))) << zeilen.join(" | ").toStdString();
    const QStringList einstellungen = TestHilfe::DateiZeilen(p.prog + QStringLiteral("/Dat/Einstellungen.dat"));
    // The margin field shows "5.00"; the "7" dropped behind it makes 5.007 mm.
    EXPECT_TRUE(einstellungen.contains(QStringLiteral("D_MRa:5007")))
        << einstellungen.filter(QStringLiteral("D_MRa:")).join(" | ").toStdString();
}

// A line of 1,048,576 characters without a blank dragged from another
// program onto the description: refused with the limit's message (answered
// as the user answers it), the other program keeps the line, the window
// takes the close after it and the project keeps its empty description.
TEST_F(Einfuegen, AMegabyteLineDroppedOnTheDescriptionIsRefused)
{
    const QString datei = p.tmp.path() + QStringLiteral("/zeile.txt");
    TestHilfe::DateiSchreiben(datei, QByteArray(1 << 20, 'w'));
    Ablage quelle(p.env, {"--ziehen-aus", datei});
    ASSERT_NO_FATAL_FAILURE(AusAblageZiehen(quelle, BeschreibungEnde));
    ASSERT_TRUE(p.Antworten(60000)) << "no message of the limit: " << Ende();
    EXPECT_NE(quelle.Antwort().toStdString(), "verschoben");
    Xdo(p.env, {"windowactivate", "--sync", p.fenster});
    Taste("alt+F4");
    ASSERT_TRUE(p.kavel.p.waitForFinished(20000)) << "the close did not end the program";
    EXPECT_EQ(p.kavel.p.exitCode(), 0);
    const QStringList zeilen = TestHilfe::DateiZeilen(p.projekt);
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Txt:"))) << zeilen.join(" | ").left(300).toStdString();
}

// The machine page as every start leaves it, its lock closed: a text
// dragged from another program onto its fields is refused before they take
// it, the other program is told so (it keeps its text), a paste of the X
// selection with the middle button is refused too, and the close writes
// none of it into the machine's file.
TEST_F(Einfuegen, TheMachinePagesLockRefusesADropAndAPaste)
{
    // The machine page, its positions tab.
    Klick(QPoint(457, 14));
    SimProgramm::Laufen(500);
    Klick(QPoint(262, 126));
    SimProgramm::Laufen(500);
    struct Feld {
        const char* was;
        QPoint wo;
    };
    const Feld felder[] = {
        {"the setting height", {185, 201}},     {"the tool change position X", {485, 188}},
        {"the park position X", {485, 283}}, {"the tool retract", {385, 376}},
    };
    for (const Feld& f : felder) {
        SCOPED_TRACE(f.was);
        Ablage quelle(p.env, {"--ziehen", "7"});
        ASSERT_NO_FATAL_FAILURE(AusAblageZiehen(quelle, f.wo));
        EXPECT_EQ(quelle.Antwort().toStdString(), "abgelehnt");
    }
    {
        // Another program owns the X selection; the middle button on the
        // park position Y.
        Ablage text(p.env, {"--text", "7"});
        ASSERT_TRUE(text.Bereit());
        Xdo(p.env, {"windowactivate", "--sync", p.fenster});
        Klick(QPoint(485, 308), 2);
        SimProgramm::Laufen(300);
        Klick(QPoint(700, 600));
        SimProgramm::Laufen(300);
    }
    Xdo(p.env, {"windowactivate", "--sync", p.fenster});
    Taste("alt+F4");
    ASSERT_TRUE(p.kavel.p.waitForFinished(20000)) << "the close did not end the program";
    EXPECT_EQ(p.kavel.p.exitCode(), 0);
    const QStringList maschine = TestHilfe::DateiZeilen(p.prog + QStringLiteral("/Dat/Maschine_1.dat"));
    // The file is written again only for a change; if it is, it holds the
    // values shown before.
    for (const QString wert : {"WKH:0", "WWX:0", "PPX:0", "PPY:0", "WRz:2000"}) {
        const QStringList z = maschine.filter(QRegularExpression(u'^' + wert.section(u':', 0, 0) + u':'));
        EXPECT_TRUE(z.isEmpty() || z == QStringList{wert}) << maschine.join(" | ").toStdString();
    }
}

// The program with its fonts in its folder, as it is installed: a text is
// drawn in its font, and a field takes only the characters the font draws.
class EinfuegenMitSchriften : public Einfuegen {
protected:
    void SetUp() override
    {
        if (!p.XDa())
            GTEST_SKIP() << "Xvfb, openbox or xdotool is not installed";
        ASSERT_NO_FATAL_FAILURE(p.Vorbereiten("", {"--period", "200", "--speed", "20"}));
        const QString fonts = p.prog + QStringLiteral("/Font/");
        ASSERT_TRUE(QDir().mkpath(fonts));
        for (const QString& name : QDir(QStringLiteral(KAVEL_SOURCE_DIR "/Font")).entryList({"*.kvf"}))
            ASSERT_TRUE(QFile::copy(QStringLiteral(KAVEL_SOURCE_DIR "/Font/") + name, fonts + name));
        ASSERT_NO_FATAL_FAILURE(p.FahrtStarten());
    }
};

// The text page of a project that holds a text, opened by a start of the
// program: text dragged from another program is dropped on the text's
// field, never clicked into in that run, and the page is left. The
// project's file holds the text with the dropped text in it, the character
// its font cannot draw left out, as typing leaves it out, and told.
TEST_F(EinfuegenMitSchriften, ADropOnTheTextPageIsKeptWithoutAClick)
{
    const auto textSeite = [this] {
        Klick(QPoint(107, 14)); // Edit
        SimProgramm::Laufen(500);
        Klick(QPoint(100, 66)); // its text page
        SimProgramm::Laufen(500);
    };
    // The text "TEXT" made by New and kept by the close.
    textSeite();
    Klick(QPoint(31, 167));
    SimProgramm::Laufen(500);
    Taste("alt+F4");
    ASSERT_TRUE(p.kavel.p.waitForFinished(20000)) << "the close did not end the program";
    ASSERT_TRUE(TestHilfe::DateiZeilen(p.projekt).contains(QStringLiteral("T0_Txt:TEXT")));
    ASSERT_NO_FATAL_FAILURE(p.Starten({p.projekt}));
    textSeite();
    {
        // Behind the end of what the field shows.
        Ablage quelle(p.env, {"--ziehen", "Ab€c"});
        ASSERT_NO_FATAL_FAILURE(AusAblageZiehen(quelle, QPoint(120, 143)));
        EXPECT_EQ(quelle.Antwort().toStdString(), "kopiert");
    }
    EXPECT_TRUE(p.Antworten(10000)) << "no message of the missing character";
    Xdo(p.env, {"windowactivate", "--sync", p.fenster});
    Klick(QPoint(38, 14)); // the file page
    SimProgramm::Laufen(500);
    Taste("alt+F4");
    ASSERT_TRUE(p.kavel.p.waitForFinished(20000)) << "the close did not end the program";
    EXPECT_EQ(p.kavel.p.exitCode(), 0);
    const QStringList zeilen = TestHilfe::DateiZeilen(p.projekt);
    EXPECT_TRUE(zeilen.contains(QStringLiteral("T0_Txt:TEXTAbc"))) << zeilen.filter("T0_").join(" | ").toStdString();
}

}
