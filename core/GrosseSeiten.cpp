#include "core/GrosseSeiten.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Referred to weakly: only a program linked with mimalloc has them, and then
// they are its heap's.
#if __has_include(<mimalloc.h>)
#include <mimalloc.h>
#pragma weak mi_option_set_enabled
#define KAVEL_MIT_MIMALLOC 1
#endif

namespace GrosseSeiten {

namespace {

bool gEingeschaltet = false;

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
#if defined(KAVEL_MIT_MIMALLOC) && defined(__linux__)
    if (!mi_option_set_enabled || std::getenv("MIMALLOC_LARGE_OS_PAGES") || !KernelBietetAn())
        return;
    mi_option_set_enabled(mi_option_large_os_pages, true);
    gEingeschaltet = true;
#endif
}

bool Eingeschaltet() { return gEingeschaltet; }

}
