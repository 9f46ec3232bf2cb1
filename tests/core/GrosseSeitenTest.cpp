// The program's heap in huge pages, asked for from inside the process: the
// program starts once, keeps its name and its environment, and a large block
// of its heap is marked for huge pages where the kernel gives them on request.
// This test program is linked with the program's heap (mimalloc) where the
// program is; each case runs it as a child that calls the start-up function
// first, as main() does.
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
#include <unistd.h>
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
// flags of its mapping): what mimalloc asks of the kernel for its segments
// once its option for large pages is on. Whether the kernel then grants them
// depends on its free memory, so the mark is what is checked.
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
    int eingeschaltet = -1;
    std::string name;       // the process's name after the start-up function
    std::string tunables;   // GLIBC_TUNABLES as the child sees it
    int markiert = -1;      // a large block is marked for huge pages
    int prozesse = -1;      // 1: the same process id before and after
};

// Runs the child case with MIMALLOC_LARGE_OS_PAGES set to `wahl` (nullptr:
// unset) in its environment.
Kindbericht KindStarten(const char* wahl)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(KindVariable), QStringLiteral("1"));
    env.remove(QStringLiteral("GLIBC_TUNABLES"));
    if (wahl)
        env.insert(QStringLiteral("MIMALLOC_LARGE_OS_PAGES"), QString::fromLatin1(wahl));
    else
        env.remove(QStringLiteral("MIMALLOC_LARGE_OS_PAGES"));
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
        z >> b.eingeschaltet >> b.name >> b.tunables >> b.markiert >> b.prozesse;
        b.gelaufen = true;
    }
    return b;
}

std::string ProzessName()
{
    std::ifstream f("/proc/self/comm");
    std::string name;
    std::getline(f, name);
    return name;
}

// Whether this test program's heap is mimalloc, as the program's is.
bool MitMimalloc()
{
    const std::string name = "mimalloc";
    std::ifstream f("/proc/self/maps");
    std::string zeile;
    while (std::getline(f, zeile))
        if (zeile.find(name) != std::string::npos)
            return true;
    return false;
}

// The child: what main() does, then a report of what came of it.
TEST(GrosseSeitenKind, Bericht)
{
    if (!std::getenv(KindVariable))
        GTEST_SKIP() << "runs only as the child of the cases below";
    const pid_t vorher = getpid();
    const std::string name = ProzessName();
    GrosseSeiten::Einschalten();

    // A block as large as a big job's positions, touched once.
    const size_t n = 64u << 20;
    auto* block = static_cast<char*>(std::malloc(n));
    ASSERT_NE(block, nullptr);
    for (size_t i = 0; i < n; i += 4096)
        block[i] = char(i);
    const bool markiert = FuerGrosseSeitenMarkiert(block + n / 2);
    std::free(block);
    const char* t = std::getenv("GLIBC_TUNABLES");
    std::printf("KIND %d %s %s %d %d\n", GrosseSeiten::Eingeschaltet() ? 1 : 0,
                ProzessName() == name ? "same" : ProzessName().c_str(), t ? (*t ? t : "(empty)") : "(unset)",
                markiert ? 1 : 0, vorher == getpid() ? 1 : 0);
    std::fflush(stdout);
}

TEST(GrosseSeiten, AskedForInsideTheProcessWhichKeepsItsNameAndEnvironment)
{
    if (std::getenv(KindVariable))
        GTEST_SKIP();
    struct Fall {
        const char* wahl;     // the user's own choice for mimalloc; nullptr: none
        bool gefragt;         // the heap asks for huge pages
    };
    // Only where huge pages are given on request does asking matter, and
    // only mimalloc is asked.
    const bool kernel = ThpModus() == "madvise";
    const bool mimalloc = MitMimalloc();
    const Fall faelle[] = {
        {nullptr, kernel && mimalloc},
        // The user chose either way: the program leaves it.
        {"0", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wahl ? f.wahl : "(unset)");
        const Kindbericht b = KindStarten(f.wahl);
        ASSERT_TRUE(b.gelaufen);
        EXPECT_EQ(b.eingeschaltet, f.gefragt ? 1 : 0);
        // Asked for from inside: the process goes on as it was started (the
        // same process id and name), and its environment, which the
        // programs it starts inherit, is left as it was.
        EXPECT_EQ(b.prozesse, 1);
        EXPECT_EQ(b.name, "same");
        EXPECT_EQ(b.tunables, "(unset)");
        if (kernel && mimalloc) {
            EXPECT_EQ(b.markiert, f.gefragt ? 1 : 0);
        }
    }
}

}
