#pragma once
#include <array>
#include <cstddef>
#include <memory>

namespace ModDiverses {

// Objects of one kind that live in a block made in one allocation, each held
// by a pointer of its own that keeps the whole block alive. A path is made
// for every imported line, every stroke of a text and every record of a
// project, and its boxes and recorders were most of the allocations that
// make one.
template <typename T, size_t N>
std::array<std::shared_ptr<T>, N> ImBlock(const std::shared_ptr<void>& block, std::array<T, N>& teile)
{
    std::array<std::shared_ptr<T>, N> r;
    for (size_t i = 0; i < N; ++i)
        r[i] = std::shared_ptr<T>(block, &teile[i]);
    return r;
}

}
