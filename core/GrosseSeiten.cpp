#include "core/GrosseSeiten.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace GrosseSeiten {

namespace {

// Carries the user's own value of the library's settings over the new start:
// "-" when there was none, "=" and the value otherwise.
constexpr const char* Merker = "KAVEL_GLIBC_TUNABLES_VORHER";
constexpr const char* Variable = "GLIBC_TUNABLES";
constexpr const char* Einstellung = "glibc.malloc.hugetlb";

bool gEingeschaltet = false;

// The kernel hands out huge pages to memory that asks for them ("madvise"),
// to all memory ("always") or to none ("never"). Only in the first mode does
// the library's setting change anything: under "always" the heap gets them
// anyway, and the library then leaves the setting unused.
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

void Zuruecksetzen(const char* vorher)
{
    if (vorher[0] == '=')
        setenv(Variable, vorher + 1, 1);
    else
        unsetenv(Variable);
    unsetenv(Merker);
}

} // namespace

void Einschalten(char** argv)
{
#if defined(__linux__) && defined(__GLIBC__)
    if (const char* vorher = std::getenv(Merker)) {
        // The second start: the library has read its settings.
        const std::string kopie = vorher;
        const char* jetzt = std::getenv(Variable);
        gEingeschaltet = jetzt && std::strstr(jetzt, Einstellung);
        Zuruecksetzen(kopie.c_str());
        return;
    }
    const char* alt = std::getenv(Variable);
    if ((alt && std::strstr(alt, Einstellung)) || !argv || !argv[0] || !KernelBietetAn())
        return;
    const std::string altWert = alt ? std::string("=") + alt : std::string("-");
    std::string neu = std::string(Einstellung) + "=1";
    if (alt && *alt)
        neu = std::string(alt) + ':' + neu;
    setenv(Merker, altWert.c_str(), 1);
    setenv(Variable, neu.c_str(), 1);
    std::fflush(nullptr);
    execv("/proc/self/exe", argv);
    // Could not start anew (no /proc, say): go on as we are.
    Zuruecksetzen(altWert.c_str());
#else
    (void)argv;
#endif
}

bool Eingeschaltet() { return gEingeschaltet; }

}
