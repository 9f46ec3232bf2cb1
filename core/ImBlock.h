#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace ModDiverses {

// Objects that live in a block made in one allocation, each held by a
// pointer of its own that keeps the whole block alive: the block is freed
// with the last of them, and one element still held keeps all the others'
// memory. So it is for objects that live and die together (the parts of
// one object, the rows of one pocket), where it makes fewer allocations;
// AddressSanitizer sees no use of one element after the others are gone.
//
// Pointers to the parts `teile` of an object that `block` holds: a path is
// made for every imported line, every stroke of a text and every record of
// a project, and its boxes and recorders were most of the allocations that
// make one.
template <typename T, size_t N>
std::array<std::shared_ptr<T>, N> TeileImBlock(const std::shared_ptr<void>& block, std::array<T, N>& teile)
{
    std::array<std::shared_ptr<T>, N> r;
    for (size_t i = 0; i < N; ++i)
        r[i] = std::shared_ptr<T>(block, &teile[i]);
    return r;
}

// `n` new objects of one kind in one block: the strokes of a text and their
// vertices, laid out again at every change, the rows of a pocket. None for
// n 0.
template <typename T>
std::vector<std::shared_ptr<T>> NeueImBlock(size_t n)
{
    std::vector<std::shared_ptr<T>> r;
    if (n == 0)
        return r;
    // Value-initialised as make_shared would, which for an array asks for a
    // copyable kind; a path is not.
    const std::shared_ptr<T[]> block(new T[n]());
    r.reserve(n);
    for (size_t i = 0; i < n; ++i)
        r.emplace_back(block, &block[i]);
    return r;
}

}
