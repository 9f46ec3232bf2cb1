// The program's heap in huge pages, asked for from inside the process: a
// large block of its heap is marked for huge pages where the kernel gives
// them on request, unless the user chose mimalloc's setting.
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
    int markiert = -1; // a large block is marked for huge pages
};

// Runs the child case with MIMALLOC_LARGE_OS_PAGES set to `wahl` (nullptr:
// unset) in its environment.
Kindbericht KindStarten(const char* wahl)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(KindVariable), QStringLiteral("1"));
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
        z >> b.eingeschaltet >> b.markiert;
        b.gelaufen = true;
    }
    return b;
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
    GrosseSeiten::Einschalten();

    // A block as large as a big job's positions, touched once.
    const size_t n = 64u << 20;
    auto* block = static_cast<char*>(std::malloc(n));
    ASSERT_NE(block, nullptr);
    for (size_t i = 0; i < n; i += 4096)
        block[i] = char(i);
    const bool markiert = FuerGrosseSeitenMarkiert(block + n / 2);
    std::free(block);
    std::printf("KIND %d %d\n", GrosseSeiten::Eingeschaltet() ? 1 : 0, markiert ? 1 : 0);
    std::fflush(stdout);
}

TEST(GrosseSeiten, AskedForWhereTheKernelGivesThemOnRequestUnlessTheUserChose)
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
        if (kernel && mimalloc) {
            EXPECT_EQ(b.markiert, f.gefragt ? 1 : 0);
        }
    }
}

}
