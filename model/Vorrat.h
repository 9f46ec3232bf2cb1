#pragma once
// Where a tool-path computation takes its arcs from: objects of one
// computation lie side by side in blocks sized from the counts the
// computation knows in advance, instead of one allocation per object. Each
// object is still handed out as a shared reference of its own; a block lives
// as long as any of its objects is referred to, so an arc kept elsewhere
// keeps its values while the path computes anew into new blocks.
#include <cstddef>
#include <memory>
#include <vector>

namespace ModClass {

template <class T>
class Vorrat {
public:
    // Makes room for n more objects in one block, unless the current block
    // still has that room.
    void Vorsehen(size_t n)
    {
        if (n == 0 || (mBlock && mBlock->capacity() - mBlock->size() >= n))
            return;
        mBlock = std::make_shared<std::vector<T>>();
        mBlock->reserve(n);
    }
    // A new object with its default values: from the current block while it
    // has room, else one of its own.
    std::shared_ptr<T> Nehmen()
    {
        if (mBlock && mBlock->size() < mBlock->capacity()) {
            T& t = mBlock->emplace_back(); // within the reserved room: no object moves
            return std::shared_ptr<T>(mBlock, &t);
        }
        return std::make_shared<T>();
    }
    // Lets go of the current block; what was handed out from it stays.
    void Leeren() { mBlock.reset(); }

private:
    std::shared_ptr<std::vector<T>> mBlock;
};

}
