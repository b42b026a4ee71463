#pragma once
// Buffers kept from call to call for the UI's per-frame passes, so a pass
// allocates nothing once its buffers have grown. One set per nesting depth:
// a pass started from inside another (a handler that raycasts, a visitor
// that walks) takes a set of its own instead of clobbering the one in use.
// A deque, so a deeper set is added without moving the ones in use.
// Callers clear what they use.
#include <cstddef>
#include <deque>

namespace eng::detail {

template <class Buffers>
class ScratchPool {
public:
    class Lease {
    public:
        explicit Lease(ScratchPool& pool) : pool_(pool), buffers_(pool.Take()) {}
        ~Lease() { --pool_.depth_; }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Buffers& operator*() const { return buffers_; }
        Buffers* operator->() const { return &buffers_; }

    private:
        ScratchPool& pool_;
        Buffers& buffers_;
    };

private:
    Buffers& Take() {
        if (levels_.size() <= depth_) levels_.emplace_back();
        return levels_[depth_++];
    }
    std::deque<Buffers> levels_;
    size_t depth_ = 0;
};

}  // namespace eng::detail
