#pragma once
// A store of objects that a recomputation no longer needs, so that the next
// one takes them up (with their storage) instead of allocating anew. Only
// objects that nothing else holds are taken: what was handed out elsewhere
// keeps its values.
#include <memory>
#include <vector>

namespace ModClass {

template <class T>
class Vorrat {
public:
    // Takes p when nothing else holds it; p is empty afterwards either way.
    void Zurueckgeben(std::shared_ptr<T>&& p)
    {
        if (p && p.use_count() == 1)
            mFrei.push_back(std::move(p));
        p.reset();
    }
    // An object from the store, as it was left there, or a new one.
    std::shared_ptr<T> Nehmen()
    {
        if (mFrei.empty())
            return std::make_shared<T>();
        auto p = std::move(mFrei.back());
        mFrei.pop_back();
        return p;
    }
    // Frees what was not taken up again.
    void Leeren() { mFrei.clear(); }

private:
    std::vector<std::shared_ptr<T>> mFrei;
};

}
