// The program's start with a huge-page heap: it starts itself once more with
// the C library's setting added, the second start puts the user's environment
// back, and the heap is then marked for huge pages. Each case runs this test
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

// The kernel's huge-page mode: "always", "madvise" or "never".
std::string ThpModus()
{
    std::ifstream f("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string zeile;
    std::getline(f, zeile);
    for (const char* m : {"always", "madvise", "never"})
        if (zeile.find(std::string("[") + m + "]") != std::string::npos)
            return m;
    return "never";
}

// Whether the memory at `adresse` is marked for huge pages ("hg" among the
// flags of its mapping): what the C library asks of the kernel once the
// setting is on. Whether the kernel then grants them depends on its free
// memory, so the mark is what is checked.
bool FuerGrosseSeitenMarkiert(const void* adresse)
{
    const auto a = reinterpret_cast<uintptr_t>(adresse);
    std::ifstream f("/proc/self/smaps");
    std::string zeile;
    bool drin = false;
    while (std::getline(f, zeile)) {
        unsigned long von = 0, bis = 0;
        if (std::sscanf(zeile.c_str(), "%lx-%lx ", &von, &bis) == 2 && zeile.find(':') > zeile.find(' ')) {
            drin = a >= von && a < bis;
            continue;
        }
        if (drin && zeile.rfind("VmFlags:", 0) == 0)
            return (zeile + ' ').find(" hg ") != std::string::npos;
    }
    return false;
}

struct Kindbericht {
    bool gelaufen = false;
    int neuGestartet = -1;
    std::string tunables;   // as the child's code sees it after the start
    std::string merker;     // the carrier of the user's value, if left behind
    int markiert = -1;      // a large block is marked for huge pages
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
        z >> b.neuGestartet >> b.tunables >> b.merker >> b.markiert >> b.prozesse;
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
    const bool markiert = FuerGrosseSeitenMarkiert(block + n / 2);
    std::free(block);
    const char* t = std::getenv("GLIBC_TUNABLES");
    const char* m = std::getenv("KAVEL_GLIBC_TUNABLES_VORHER");
    std::printf("KIND %d %s %s %d %d\n", GrosseSeiten::Eingeschaltet() ? 1 : 0, t ? (*t ? t : "(empty)") : "(unset)",
                m ? "left" : "(gone)", markiert ? 1 : 0, std::atoi(std::getenv("KAVEL_TEST_ERSTE_PID")) == getpid() ? 1 : 0);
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
    // Only where huge pages are given on request does the setting matter.
    const std::string modus = ThpModus();
    const bool kernel = modus == "madvise";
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
        // Where the kernel gives huge pages only on request, the library asks
        // for them exactly when it was started with the setting on: after the
        // new start, or when the user set it.
        if (kernel) {
            const bool gesetzt = f.neu || (f.tunables && std::strcmp(f.tunables, "glibc.malloc.hugetlb=1") == 0);
            EXPECT_EQ(b.markiert, gesetzt ? 1 : 0);
        }
    }
}

}
