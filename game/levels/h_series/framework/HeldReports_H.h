#pragma once
// The reports a screen of an H-series row keeps while play is held (a popup
// or an ad is up, the time ran out): kept in their order and applied on the
// first frame play resumes, as the level keeps its task reports; once the
// level is won or left they are dropped, and later reports change nothing.
// A report is the reporting item's identity, so an item destroyed since its
// report is still that item.
#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace PhaseH {

// Play runs: playing and not held.
bool Playing();
// The level is over for good: won, or no longer the level being played.
bool LevelOver();

class HeldReports {
public:
    using Apply = std::function<void(eng::ObjectId)>;

    // Applies the report now while play runs; otherwise keeps it, unless
    // the level is over.
    void Report(eng::ObjectId item, const Apply& apply);
    // Applies the kept reports once play runs again (call it every frame);
    // drops them once the level is over.
    void ApplyHeld(const Apply& apply);
    int Count() const { return static_cast<int>(held_.size()); }

private:
    std::vector<eng::ObjectId> held_;
};

}  // namespace PhaseH
