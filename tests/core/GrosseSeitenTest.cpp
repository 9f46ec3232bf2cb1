// The program's start with a huge-page heap: it starts itself once more with
// the C library's setting added, the second start puts the user's environment
// back, and the heap then really lies in huge pages. Each case runs this test
// program as a child that calls the start-up function with its own command
// line, as main() does.
#include "core/GrosseSeiten.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* KindVariable = "KAVEL_TEST_GROSSE_SEITEN_KIND";

bool KernelBietetAn()
{
    std::ifstream f("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string zeile;
    std::getline(f, zeile);
    return zeile.find("[always]") != std::string::npos || zeile.find("[madvise]") != std::string::npos;
}

// Kilobytes of this process's memory that lie in huge pages.
long HugePagesKB()
{
    std::ifstream f("/proc/self/smaps_rollup");
    std::string zeile;
    while (std::getline(f, zeile))
        if (zeile.rfind("AnonHugePages:", 0) == 0)
            return std::atol(zeile.c_str() + std::strlen("AnonHugePages:"));
    return -1;
}

struct Kindbericht {
    bool gelaufen = false;
    int neuGestartet = -1;
    std::string tunables;   // as the child's code sees it after the start
    std::string merker;     // the carrier of the user's value, if left behind
    long hugeKB = -1;       // after touching a large block
    int prozesse = -1;      // 1: the same process id before and after the new start
};

// Runs the child case with `tunables` (nullptr: unset) in its environment.
Kindbericht KindStarten(const char* tunables)
{
    QTemporaryDir tmp; // the child's own temporary folder, which its first start leaves behind
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(KindVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("TMPDIR"), tmp.path());
    env.remove(QStringLiteral("KAVEL_GLIBC_TUNABLES_VORHER"));
    if (tunables)
        env.insert(QStringLiteral("GLIBC_TUNABLES"), QString::fromLatin1(tunables));
    else
        env.remove(QStringLiteral("GLIBC_TUNABLES"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("/proc/self/exe"), {QStringLiteral("--gtest_filter=GrosseSeitenKind.*")});
    Kindbericht b;
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return b;
    std::istringstream aus(p.readAllStandardOutput().toStdString());
    std::string zeile;
    while (std::getline(aus, zeile)) {
        if (zeile.rfind("KIND ", 0) != 0)
            continue;
        std::istringstream z(zeile.substr(5));
        z >> b.neuGestartet >> b.tunables >> b.merker >> b.hugeKB >> b.prozesse;
        b.gelaufen = true;
    }
    return b;
}

// The child: what main() does, then a report of what came of it.
TEST(GrosseSeitenKind, Bericht)
{
    if (!std::getenv(KindVariable))
        GTEST_SKIP() << "runs only as the child of the cases below";
    // The pid the first start wrote down survives the new start in the
    // environment, which exec keeps.
    if (!std::getenv("KAVEL_TEST_ERSTE_PID"))
        setenv("KAVEL_TEST_ERSTE_PID", std::to_string(getpid()).c_str(), 1);
    std::ifstream f("/proc/self/cmdline", std::ios::binary);
    std::string befehl((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<std::string> teile;
    for (size_t a = 0; a < befehl.size();) {
        const size_t e = befehl.find('\0', a);
        teile.push_back(befehl.substr(a, e - a));
        a = e == std::string::npos ? befehl.size() : e + 1;
    }
    std::vector<char*> argv;
    for (auto& t : teile)
        argv.push_back(t.data());
    argv.push_back(nullptr);

    GrosseSeiten::Einschalten(argv.data());

    // A block as large as a big job's positions, touched once.
    const size_t n = 64u << 20;
    auto* block = static_cast<char*>(std::malloc(n));
    ASSERT_NE(block, nullptr);
    for (size_t i = 0; i < n; i += 4096)
        block[i] = char(i);
    const long huge = HugePagesKB();
    std::free(block);
    const char* t = std::getenv("GLIBC_TUNABLES");
    const char* m = std::getenv("KAVEL_GLIBC_TUNABLES_VORHER");
    std::printf("KIND %d %s %s %ld %d\n", GrosseSeiten::Eingeschaltet() ? 1 : 0, t ? (*t ? t : "(empty)") : "(unset)",
                m ? "left" : "(gone)", huge, std::atoi(std::getenv("KAVEL_TEST_ERSTE_PID")) == getpid() ? 1 : 0);
    std::fflush(stdout);
}

TEST(GrosseSeiten, StartsOnceMoreWithHugePagesAndPutsTheEnvironmentBack)
{
    if (std::getenv(KindVariable))
        GTEST_SKIP();
    struct Fall {
        const char* tunables;    // the user's own value; nullptr: unset
        bool neu;                // a new start is expected
        const char* danach;      // what programs started later see
    };
    const bool kernel = KernelBietetAn();
    const Fall faelle[] = {
        {nullptr, kernel, "(unset)"},
        {"", kernel, "(empty)"},
        // Other settings of the user's own pass through and come back unchanged.
        {"glibc.malloc.top_pad=1048576", kernel, "glibc.malloc.top_pad=1048576"},
        // The user chose about huge pages either way: the program leaves it.
        {"glibc.malloc.hugetlb=0", false, "glibc.malloc.hugetlb=0"},
        {"glibc.malloc.hugetlb=1", false, "glibc.malloc.hugetlb=1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tunables ? f.tunables : "(unset)");
        const Kindbericht b = KindStarten(f.tunables);
        ASSERT_TRUE(b.gelaufen);
        EXPECT_EQ(b.neuGestartet, f.neu ? 1 : 0);
        EXPECT_EQ(b.tunables, f.danach);
        EXPECT_EQ(b.merker, "(gone)");
        // exec keeps the process: whoever started the program still waits on it.
        EXPECT_EQ(b.prozesse, 1);
        if (f.neu) {
            EXPECT_GE(b.hugeKB, 2048) << "the heap should lie in huge pages after the new start";
        } else if (f.tunables && std::strcmp(f.tunables, "glibc.malloc.hugetlb=0") == 0 && kernel) {
            // Without the setting the library does not ask for huge pages;
            // under "madvise" none are given.
            std::ifstream e("/sys/kernel/mm/transparent_hugepage/enabled");
            std::string z;
            std::getline(e, z);
            if (z.find("[madvise]") != std::string::npos) {
                EXPECT_EQ(b.hugeKB, 0);
            }
        }
    }
}

}
