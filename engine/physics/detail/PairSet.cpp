/*
 * Tells which pairs began, went on and ended by walking the old and new lists side by side. Both
 * must be sorted and unique for that, and Contains needs the same order.
 */
#include "engine/physics/detail/PairSet.h"

#include <algorithm>

namespace eng::detail {

// Old {1, 3} against new {3, 4}: 1 exited, 3 stayed, 4 entered. Results are appended, so out is
// not cleared here.
void PairSet::Update(std::vector<PairKey>& current, PairChanges& out) {
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end()), current.end());
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < current.size()) {
        if (j == current.size() || (i < pairs_.size() && pairs_[i] < current[j])) {
            out.exited.push_back(pairs_[i++]);
        } else if (i == pairs_.size() || current[j] < pairs_[i]) {
            out.entered.push_back(current[j++]);
        } else {
            out.stayed.push_back(current[j]);
            ++i;
            ++j;
        }
    }
    // The caller's vector is left holding the previous pairs.
    pairs_.swap(current);
}

void PairSet::RemoveId(uint32_t id, std::vector<PairKey>& removed) {
    std::erase_if(pairs_, [&](PairKey k) {
        if (PairFirst(k) != id && PairSecond(k) != id) return false;
        removed.push_back(k);
        return true;
    });
}

bool PairSet::Contains(PairKey key) const { return std::binary_search(pairs_.begin(), pairs_.end(), key); }

}  // namespace eng::detail
