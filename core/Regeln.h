#pragma once
// Rules the code relies on that its types cannot say: a computation opened
// on the user-interface thread, a painter still active after a paint, a list
// unchanged between collecting and drawing it, and the like. Each is written
// where it is needed as KAVEL_REGEL(condition, "what went wrong").
//
// The tests and the fuzz targets switch the rules on before anything else
// runs, so every suite checks them in the build it runs. The program leaves
// them off: a broken rule must never stop a machine in mid-job, and a rule
// that is off costs the load of one flag, its condition is not evaluated.
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace Regeln {

inline std::atomic<bool> gAn{false};

inline bool An()
{
    return gAn.load(std::memory_order_relaxed);
}

// Before any thread or widget is made (the paint guard is installed with the
// first canvas).
inline void Einschalten()
{
    gAn.store(true, std::memory_order_relaxed);
}

// Ends the process, naming the rule and where it was broken: a death test
// sees the text, a fuzzer records the input.
[[noreturn]] inline void Verletzt(const char* was, const char* datei, int zeile)
{
    std::fprintf(stderr, "Kavel: rule broken at %s:%d: %s\n", datei, zeile, was);
    std::fflush(stderr);
    std::abort();
}

}

#define KAVEL_REGEL(bedingung, was)                                                                            \
    do {                                                                                                       \
        if (::Regeln::An() && !(bedingung))                                                                    \
            ::Regeln::Verletzt(was, __FILE__, __LINE__);                                                       \
    } while (0)
