#include "core/GrosseSeiten.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define KAVEL_GLIBC_HEAP 1
#endif

namespace GrosseSeiten {

namespace {

std::atomic<bool> gEingeschaltet{false};

#ifdef KAVEL_GLIBC_HEAP
// The C library gives each further thread heap a region of its own, aligned
// to and at most this large (64 MiB on 64-bit systems), and takes a block's
// heap from its address by that alignment.
constexpr uintptr_t HeapGroesse = uintptr_t(2) * 4 * 1024 * 1024 * sizeof(long);
// A heap grows by at least this much beyond what it needs at a time, so that
// the memory it makes usable fills whole huge pages (2 MiB); the part not
// touched takes no memory.
constexpr int Vorrat = 32 << 20;
#endif

// The kernel hands out huge pages to memory that asks for them ("madvise"),
// to all memory ("always") or to none ("never"). Only in the first mode does
// asking change anything.
bool KernelBietetAn()
{
    FILE* f = std::fopen("/sys/kernel/mm/transparent_hugepage/enabled", "r");
    if (!f)
        return false;
    char zeile[128] = {};
    const bool gelesen = std::fgets(zeile, sizeof zeile, f) != nullptr;
    std::fclose(f);
    return gelesen && std::strstr(zeile, "[madvise]");
}

} // namespace

void Einschalten()
{
#ifdef KAVEL_GLIBC_HEAP
    const char* t = std::getenv("GLIBC_TUNABLES");
    if ((t && std::strstr(t, "glibc.malloc.hugetlb")) || !KernelBietetAn())
        return;
    if (mallopt(M_TOP_PAD, Vorrat) != 1)
        return;
    gEingeschaltet = true;
#endif
}

bool Eingeschaltet() { return gEingeschaltet; }

void FadenBeginnt()
{
#ifdef KAVEL_GLIBC_HEAP
    if (!gEingeschaltet)
        return;
    void* p = std::malloc(1);
    const auto a = reinterpret_cast<uintptr_t>(p);
    // The main thread's heap lies below the program break and grows with
    // it: not one of the aligned regions.
    if (p && a >= reinterpret_cast<uintptr_t>(sbrk(0)))
        madvise(reinterpret_cast<void*>(a & ~(HeapGroesse - 1)), HeapGroesse, MADV_HUGEPAGE);
    std::free(p);
#endif
}

}
