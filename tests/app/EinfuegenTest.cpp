// A paste into the program's text fields on an X server, as a user pastes:
// the middle button (the X selection), Ctrl+V and Shift+Insert (the
// clipboard), with the clipboard and the selection owned by no program (as
// after a fresh start of the desktop), by one that offers no text, and by
// one that offers a text. A paste of nothing does nothing and the program
// keeps running; a text is pasted where it is offered, and kept by the close.
// A text dragged from that other program and dropped on a field is kept so too.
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

private:
    Prozess mP;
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
        Ablage quelle(p.env, {"--ziehen", text});
        ASSERT_TRUE(quelle.Bereit());
        const QString fenster =
            Xdo(p.env, {"search", "--sync", "--onlyvisible", "--name", "^Ablage$"}).split(u'\n').value(0).trimmed();
        ASSERT_FALSE(fenster.isEmpty());
        Xdo(p.env, {"windowactivate", "--sync", fenster});
        ASSERT_NO_FATAL_FAILURE(Ziehen(fenster, ziel));
        ASSERT_EQ(p.kavel.p.state(), QProcess::Running) << Ende();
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

}
