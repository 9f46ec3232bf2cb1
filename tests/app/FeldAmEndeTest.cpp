// A value typed into a field that is still being edited when the built
// program ends (the field takes its value when it loses the focus): the
// close the user asks for and the end the system forces both take the value
// before they save, so that it is in its file afterwards.
#include "common/ProgrammAmBoard.h"

#include <csignal>

using namespace ProgrammTest;

namespace {

// The file page's field "Ränder" (settings key MRa, micrometres), in the
// window's coordinates.
const QRect MatRand(535, 218, 50, 22);

QStringList MatRandZeilen(const ProgrammAmBoard& k)
{
    return TestHilfe::DateiZeilen(k.prog + QStringLiteral("/Dat/Einstellungen.dat")).filter(QRegularExpression("^MRa:"));
}

struct Ende {
    const char* was;
    // Ends the program as the user or the system does.
    std::function<void(ProgrammAmBoard&)> beenden;
};

void PrintTo(const Ende& e, std::ostream* os)
{
    *os << e.was;
}

class FeldAmEnde : public ::testing::TestWithParam<Ende> {
protected:
    void SetUp() override
    {
        if (!k.XDa() || !k.BildDa())
            GTEST_SKIP() << "Xvfb, openbox, xdotool or import is not installed";
        ASSERT_NO_FATAL_FAILURE(k.Vorbereiten("", {"--period", "200", "--speed", "20"}));
        ASSERT_NO_FATAL_FAILURE(k.XStarten());
        ASSERT_NO_FATAL_FAILURE(k.Starten());
        ASSERT_TRUE(k.Verbunden()) << BoardLog(k.log).join(" | ").toStdString();
    }

    ProgrammAmBoard k;
};

TEST_P(FeldAmEnde, AValueTypedIntoAFieldBeingEditedIsSaved)
{
    ASSERT_EQ(MatRandZeilen(k), QStringList{QStringLiteral("MRa:5000")});
    k.Klick(MatRand.center().x(), MatRand.center().y());
    Xdo(k.env, {"key", "--clearmodifiers", "ctrl+a"});
    const QImage vorher = k.Fenster().copy(MatRand);
    ASSERT_FALSE(vorher.isNull());
    Xdo(k.env, {"type", "--delay", "30", "7"});
    // The end comes once the field shows what was typed (the program has
    // taken the key).
    ASSERT_TRUE(SimProgramm::LaufenBis([&] { return k.Fenster().copy(MatRand) != vorher; }, 10000)) << "nothing typed";
    GetParam().beenden(k);
    ASSERT_TRUE(k.kavel.p.waitForFinished(15000)) << "the program still runs";
    EXPECT_EQ(k.kavel.p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(k.kavel.p.exitCode(), 0);
    EXPECT_EQ(MatRandZeilen(k), QStringList{QStringLiteral("MRa:7000")}) << k.RunLog().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Enden, FeldAmEnde,
    ::testing::Values(Ende{"Sigterm", [](ProgrammAmBoard& k) { ::kill(pid_t(k.kavel.p.processId()), SIGTERM); }},
                      Ende{"AltF4",
                           [](ProgrammAmBoard& k) {
                               Xdo(k.env, {"windowactivate", "--sync", k.fenster});
                               Xdo(k.env, {"key", "--clearmodifiers", "alt+F4"});
                           }}),
    [](const ::testing::TestParamInfo<Ende>& i) { return std::string(i.param.was); });

}
