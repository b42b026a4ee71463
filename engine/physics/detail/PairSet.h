#pragma once
// The set of collider pairs in contact, kept from one physics step to the
// next, so that each step can tell which pairs began, went on and ended.
#include <cstdint>
#include <vector>

namespace eng::detail {

using PairKey = uint64_t;

// The key of an unordered pair of collider ids.
constexpr PairKey MakePair(uint32_t a, uint32_t b) {
    return a < b ? (PairKey(a) << 32) | b : (PairKey(b) << 32) | a;
}
constexpr uint32_t PairFirst(PairKey k) { return static_cast<uint32_t>(k >> 32); }
constexpr uint32_t PairSecond(PairKey k) { return static_cast<uint32_t>(k & 0xffffffffu); }

struct PairChanges {
    std::vector<PairKey> entered, stayed, exited;
    void Clear() {
        entered.clear();
        stayed.clear();
        exited.clear();
    }
};

class PairSet {
public:
    // Replaces the set by `current` (any order, duplicates allowed) and
    // reports the differences in ascending key order.
    void Update(std::vector<PairKey>& current, PairChanges& out);
    // Removes every pair holding `id`, appending those pairs to `removed`.
    void RemoveId(uint32_t id, std::vector<PairKey>& removed);
    bool Contains(PairKey key) const;
    const std::vector<PairKey>& Pairs() const { return pairs_; }
    void Clear() { pairs_.clear(); }

private:
    std::vector<PairKey> pairs_;  // sorted, unique
};

}  // namespace eng::detail
