#pragma once
// Shares independent pieces of work out over the processor's cores, for the
// few computations of a whole project that are large enough to need it. The
// caller waits until every piece is done and works on pieces itself, so the
// work gets done even where no thread can be started.
#include <cstddef>
#include <functional>

namespace ModParallel {

// Threads used at most, the calling one included.
inline constexpr unsigned FaedenMax = 8;

// The processor's cores this process may run on (all of them, unless it was
// started on some only, as `taskset` does), at least 1. Asked anew each time.
unsigned Kerne();

// The threads FuerAlle uses: Kerne() as it is at the first call of this
// function (or of FuerAlle), up to FaedenMax, at least 1, kept from then on.
// A process kept to one core computes on its calling thread alone, without
// starting threads that could only take turns.
unsigned Faeden();

// Calls arbeit(i) once for every i in [0, anzahl), handing out `portion`
// indices at a time. The first exception thrown is passed on once every
// thread has stopped; pieces not yet begun are then left undone.
void FuerAlle(size_t anzahl, size_t portion, const std::function<void(size_t)>& arbeit);

}
