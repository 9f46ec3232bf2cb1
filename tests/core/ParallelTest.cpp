// Sharing work out over threads: every piece is done exactly once, whatever
// the number of pieces and the portion size, and a failure reaches the caller.
#include "core/ModParallel.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace {

struct Fall {
    size_t anzahl;
    size_t portion;
};

class FuerAlle : public ::testing::TestWithParam<Fall> {};

TEST_P(FuerAlle, CallsEveryIndexExactlyOnce)
{
    const Fall f = GetParam();
    const auto zaehler = std::make_unique<std::atomic<int>[]>(f.anzahl + 1);
    ModParallel::FuerAlle(f.anzahl, f.portion, [&](size_t i) {
        ASSERT_LT(i, f.anzahl);
        zaehler[i].fetch_add(1);
    });
    for (size_t i = 0; i < f.anzahl; ++i)
        EXPECT_EQ(zaehler[i].load(), 1) << "index " << i;
    EXPECT_EQ(zaehler[f.anzahl].load(), 0);
}

// No pieces, fewer pieces than threads, a last portion cut short, portion 0
// (taken as 1), one portion holding everything, many small portions.
INSTANTIATE_TEST_SUITE_P(Faelle, FuerAlle,
                         ::testing::Values(Fall{0, 8}, Fall{1, 8}, Fall{3, 1}, Fall{17, 8}, Fall{50, 0},
                                           Fall{100, 1000}, Fall{10007, 8}, Fall{20000, 1}));

TEST(ModParallel, TheFirstFailureReachesTheCallerAfterEveryThreadHasStopped)
{
    std::atomic<int> laufend{0}, gesamt{0};
    std::mutex sperre;
    std::set<size_t> getan;
    auto werfen = [&] {
        ModParallel::FuerAlle(5000, 4, [&](size_t i) {
            laufend.fetch_add(1);
            ++gesamt;
            {
                const std::lock_guard<std::mutex> s(sperre);
                EXPECT_TRUE(getan.insert(i).second) << "index " << i << " twice";
            }
            if (i == 1234) {
                laufend.fetch_sub(1);
                throw std::runtime_error("Teil 1234");
            }
            laufend.fetch_sub(1);
        });
    };
    try {
        werfen();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Teil 1234");
    }
    // No piece is still running once the call has returned.
    EXPECT_EQ(laufend.load(), 0);
    EXPECT_TRUE(getan.count(1234));
    EXPECT_LE(gesamt.load(), 5000);
}

TEST(ModParallel, ThreadsStayWithinTheLimit)
{
    EXPECT_GE(ModParallel::Faeden(), 1u);
    EXPECT_LE(ModParallel::Faeden(), ModParallel::FaedenMax);
    std::mutex sperre;
    std::set<std::thread::id> faeden;
    ModParallel::FuerAlle(4000, 1, [&](size_t) {
        const std::lock_guard<std::mutex> s(sperre);
        faeden.insert(std::this_thread::get_id());
    });
    EXPECT_GE(faeden.size(), 1u);
    EXPECT_LE(faeden.size(), size_t(ModParallel::Faeden()));
}

#ifdef __linux__
// A process kept to some cores (taskset) counts those, not the machine's.
TEST(ModParallel, CoresAreThoseTheProcessMayRunOn)
{
    cpu_set_t vorher;
    CPU_ZERO(&vorher);
    ASSERT_EQ(sched_getaffinity(0, sizeof vorher, &vorher), 0);
    std::vector<int> erlaubt;
    for (int c = 0; c < CPU_SETSIZE && int(erlaubt.size()) < CPU_COUNT(&vorher); ++c)
        if (CPU_ISSET(c, &vorher))
            erlaubt.push_back(c);
    EXPECT_EQ(ModParallel::Kerne(), unsigned(erlaubt.size()));
    for (size_t n = 1; n <= std::min<size_t>(erlaubt.size(), 2); ++n) {
        cpu_set_t maske;
        CPU_ZERO(&maske);
        for (size_t i = 0; i < n; ++i)
            CPU_SET(erlaubt[i], &maske);
        ASSERT_EQ(sched_setaffinity(0, sizeof maske, &maske), 0);
        EXPECT_EQ(ModParallel::Kerne(), unsigned(n));
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof vorher, &vorher), 0);
}
#endif

}
