#pragma once
// What the H-series screen rows share, whatever their screen classes: the
// reports a screen keeps while play is held, and the showing of one screen
// of a row (in place for the first; for a later one, a slide in from local
// x -14 while the one before it slides out to 15 and hides).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace RowH {

// Play runs: playing and not held.
bool Playing();
// The level is over for good: won, or no longer the level being played.
bool LevelOver();

// A screen's reports made while play is held: kept in their order unless
// the level is over, and applied on the first frame play resumes; dropped
// once the level is over.
class HeldReports {
public:
    void Keep(eng::ObjectId item) {
        if (!LevelOver()) held_.push_back(item);
    }
    // A report as it comes: applied now while play runs, otherwise kept.
    void ApplyOrKeep(eng::ObjectId item, const std::function<void(eng::ObjectId)>& apply) {
        if (Playing())
            apply(item);
        else
            Keep(item);
    }
    // Applies the kept reports in order while play runs. A report that
    // holds play again keeps the rest, in order, ahead of anything held
    // meanwhile.
    void Replay(const std::function<void(eng::ObjectId)>& apply);
    int Count() const { return static_cast<int>(held_.size()); }

private:
    std::vector<eng::ObjectId> held_;
};

// Shows screen `i` of the row as the opening of the row or a slide from
// screen i - 1, and records the slide's two screens. An index outside the
// row is a console line naming `owner` and changes nothing.
void ShowScreen(const std::vector<eng::Component*>& screens, int i, const std::string& owner,
                eng::Ref<eng::GameObject>& currentPhase, eng::Ref<eng::GameObject>& nextPhase);
template <class Screen>
void ShowScreen(const std::vector<eng::Ref<Screen>>& phases, int i, const std::string& owner,
                eng::Ref<eng::GameObject>& currentPhase, eng::Ref<eng::GameObject>& nextPhase) {
    std::vector<eng::Component*> screens;
    screens.reserve(phases.size());
    for (const eng::Ref<Screen>& p : phases) screens.push_back(p.get());
    ShowScreen(screens, i, owner, currentPhase, nextPhase);
}

}  // namespace RowH
