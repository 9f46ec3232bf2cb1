#include "core/ModParallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace ModParallel {

unsigned Kerne()
{
#ifdef __linux__
    // The cores of the process's own mask: the count of the machine's cores
    // would start threads on a process kept to fewer.
    cpu_set_t maske;
    CPU_ZERO(&maske);
    if (sched_getaffinity(0, sizeof maske, &maske) == 0 && CPU_COUNT(&maske) > 0)
        return unsigned(CPU_COUNT(&maske));
#endif
    return std::max(std::thread::hardware_concurrency(), 1u);
}

unsigned Faeden()
{
    // The C library reads the count of processors from /sys at every call:
    // asked once, not for every path computed.
    static const unsigned faeden = std::clamp(Kerne(), 1u, FaedenMax);
    return faeden;
}

void FuerAlle(size_t anzahl, size_t portion, const std::function<void(size_t)>& arbeit)
{
    portion = std::max<size_t>(portion, 1);
    std::atomic<size_t> naechste{0};
    std::mutex fehlerSperre;
    std::exception_ptr fehler;
    auto arbeiten = [&] {
        for (;;) {
            const size_t von = naechste.fetch_add(portion, std::memory_order_relaxed);
            if (von >= anzahl)
                return;
            const size_t bis = std::min(von + portion, anzahl);
            try {
                for (size_t i = von; i < bis; ++i)
                    arbeit(i);
            } catch (...) {
                const std::lock_guard<std::mutex> sperre(fehlerSperre);
                if (!fehler)
                    fehler = std::current_exception();
                naechste.store(anzahl, std::memory_order_relaxed);
                return;
            }
        }
    };

    const size_t portionen = (anzahl + portion - 1) / portion;
    const size_t faeden = std::min<size_t>(Faeden(), portionen);
    std::vector<std::thread> helfer;
    if (faeden > 1)
        helfer.reserve(faeden - 1);
    for (size_t i = 1; i < faeden; ++i) {
        try {
            helfer.emplace_back(arbeiten);
        } catch (const std::system_error&) {
            break; // no more threads to be had: those there share the work
        }
    }
    arbeiten();
    for (auto& t : helfer)
        t.join();
    if (fehler)
        std::rethrow_exception(fehler);
}

}
