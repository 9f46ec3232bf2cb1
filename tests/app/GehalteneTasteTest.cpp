// A key held down as a question comes up, on the built program under Xvfb
// with the window system's own key repeat: the question is answered only by
// a key pressed while it stands, and the held key's repeats reach neither
// the question nor the field behind it; nor does the description take the
// repeats of a key pressed elsewhere. Text typed quickly is no held key: it
// reaches the description whole.
#include "common/ProgrammAmBoard.h"

#include <QFile>

using namespace ProgrammTest;

namespace {

QByteArray Inhalt(const QString& datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The description line of the project file.
QByteArray Beschreibung(const QByteArray& datei)
{
    for (const QByteArray& z : datei.split('\n'))
        if (z.startsWith("Txt:"))
            return z;
    return {};
}

// The program on its X server with a copy of the project `fahrt.Kavel`,
// whose description is empty, named on its command line; connected.
class GehalteneTaste : public FahrtAmFenster {
protected:
    void SetUp() override
    {
        FahrtAmFenster::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        projekt = p.projekt;
        ASSERT_EQ(Beschreibung(Inhalt(projekt)), QByteArray("Txt:"));
        ASSERT_TRUE(p.Verbunden()) << BoardLog(p.log).join(" | ").toStdString();
    }

    QString projekt;
};

TEST_F(GehalteneTaste, AReturnHeldAcrossTheDeleteQuestionNeitherDeletesNorTypesBehindIt)
{
    const QByteArray vorher = Inhalt(projekt);

    // A letter typed into the description of the file page.
    p.Klick(579, 582);
    Xdo(p.env, {"type", "A"});
    // "Löschen" clicked with Return pressed at once and held for a second
    // and a half: the delete question, whose default is "LÖSCHEN", comes up
    // under the held key, which repeats into it.
    Xdo(p.env, {"mousemove", "--window", p.fenster, "376", "160", "click", "1", "keydown", "Return", "sleep", "1.5",
                "keyup", "Return"});
    const QString frage = p.Box(3000);
    ASSERT_FALSE(frage.isEmpty()) << "the held key answered the question";
    EXPECT_EQ(Inhalt(projekt), vorher) << "the project file changed under the question";

    // Escape, pressed while the question stands, answers "ABBRECHEN".
    Xdo(p.env, {"windowactivate", "--sync", frage});
    Xdo(p.env, {"key", "Escape"});
    ASSERT_TRUE(SimProgramm::LaufenBis(
        [&] { return !Xdo(p.env, {"search", "--onlyvisible", "--pid", p.pid}).split(u'\n').contains(frage); }, 10000));
    ASSERT_TRUE(QFile::exists(projekt)) << "the project was deleted";

    // Return pressed in the margin field and held while the description is
    // clicked: the key's repeats follow the keyboard there.
    p.Klick(554, 225);
    Xdo(p.env, {"keydown", "Return", "sleep", "0.3", "mousemove", "--window", p.fenster, "579", "582", "click", "1",
                "sleep", "1.2", "keyup", "Return"});
    Xdo(p.env, {"type", "B"});

    // Saved: the letters typed, and no line break of either held Return.
    Xdo(p.env, {"key", "ctrl+s"});
    EXPECT_TRUE(SimProgramm::LaufenBis([&] { return Inhalt(projekt) != vorher; }, 10000)) << "nothing was saved";
    EXPECT_EQ(Beschreibung(Inhalt(projekt)), QByteArray("Txt:AB"));
}

// Alt+F4 at the delete question, the window manager closing the box: the
// project is not deleted, and the program's own close follows and ends it,
// the project kept. A box answered with a key is no close of the program.
TEST_F(GehalteneTaste, AltF4AtTheDeleteQuestionClosesTheProgramAndDeletesNothing)
{
    p.Klick(376, 160);
    QString frage = p.Box(3000);
    ASSERT_FALSE(frage.isEmpty()) << "no delete question";
    // Escape answers it "ABBRECHEN": the program stays.
    ASSERT_TRUE(SimProgramm::LaufenBis(
        [&] {
            Xdo(p.env, {"windowactivate", "--sync", frage});
            Xdo(p.env, {"key", "--clearmodifiers", "Escape"});
            return SimProgramm::LaufenBis(
                [&] { return !Xdo(p.env, {"search", "--onlyvisible", "--pid", p.pid}).split(u'\n').contains(frage); },
                1000);
        },
        10000));
    ASSERT_FALSE(p.kavel.p.waitForFinished(3000)) << "an answered box closed the program";
    // Alt+F4 while it stands again.
    p.Klick(376, 160);
    frage = p.Box(3000);
    ASSERT_FALSE(frage.isEmpty()) << "no delete question";
    SimProgramm::Laufen(500);
    Xdo(p.env, {"windowactivate", "--sync", frage});
    Xdo(p.env, {"key", "--clearmodifiers", "alt+F4"});
    ASSERT_TRUE(p.kavel.p.waitForFinished(20000)) << "Alt+F4 at the question did not end the program";
    EXPECT_EQ(p.kavel.p.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(projekt)) << "the project was deleted";
}

// A typing tool (as a loaded machine or a remote desktop) brings a
// capital's press (Shift, then the letter) within moments of the same
// letter's release: Shift went down between them, so it is a press of its
// own and not the letter held. Typed at small delays between keys, the
// description is saved whole.
TEST_F(GehalteneTaste, TextTypedQuicklyReachesTheDescriptionWhole)
{
    struct Fall {
        const char* text;
        const char* ms; // between the keys
    };
    const Fall faelle[] = {
        {"aAbBcCdDeE", "60"},
        {"fFgGhHiIjJ", "44"},
        {"Hallo Welt aAoOuU", "5"},
        {"kKlLmMnNoOpP", "1"},
    };
    QByteArray vorher = Inhalt(projekt);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ms);
        // The description's text selected and typed over, then saved.
        p.Klick(579, 582);
        Xdo(p.env, {"key", "ctrl+a"});
        Xdo(p.env, {"type", "--delay", f.ms, f.text});
        Xdo(p.env, {"key", "ctrl+s"});
        ASSERT_TRUE(SimProgramm::LaufenBis([&] { return Inhalt(projekt) != vorher; }, 10000)) << "nothing was saved";
        vorher = Inhalt(projekt);
        EXPECT_EQ(Beschreibung(vorher), QByteArray("Txt:") + f.text);
    }
}

}
