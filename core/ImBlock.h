#pragma once
#include <array>
#include <cstddef>
#include <memory>

namespace ModDiverses {

// Pointers to the parts `teile` of an object that `block` holds, made in one
// allocation: each part is held by a pointer of its own that keeps the whole
// block alive, and the block is freed with the last of them. So it is for
// parts that live and die together. A path is made for every record of a
// project, and its boxes and recorders were most of the allocations that
// make one: opening a project of 40,000 paths measured a quarter faster on
// the program's heap with them in one block. (Elsewhere, as for an imported
// drawing's vertices or a text's strokes, one element still held would keep
// all the others' memory, and AddressSanitizer sees no use of one after the
// others are gone.)
template <typename T, size_t N>
std::array<std::shared_ptr<T>, N> TeileImBlock(const std::shared_ptr<void>& block, std::array<T, N>& teile)
{
    std::array<std::shared_ptr<T>, N> r;
    for (size_t i = 0; i < N; ++i)
        r[i] = std::shared_ptr<T>(block, &teile[i]);
    return r;
}

}
