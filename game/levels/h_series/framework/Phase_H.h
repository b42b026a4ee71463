#pragma once
// One screen of an H-series level. It waits for its items; when a report
// finds the list empty it moves the manager's index on at once (while the
// index is at most kAdvanceCap), asks for the slide after
// timeTransitionPhases seconds of game time, and fires Events, whether a
// slide was asked for or not. A report that finds the list already empty
// counts as the screen emptying again.
//
// Reports made while play is held (a popup or an ad is up, the time ran
// out) are kept by the screen, in their order, and applied on the first
// frame play resumes, as the level keeps its task reports; once the level
// is won or left they are dropped, and later reports change nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/levels/h_series/framework/ScreenRow_H.h"

class ItemPhase;
class PhaseLevelManager_H;

class Phase_H : public eng::Component {
public:
    // The index may rise while it is at most 4: six screens at most.
    static constexpr int kAdvanceCap = 4;

    std::vector<eng::Ref<ItemPhase>> itemGames;  // still to finish
    eng::Ref<PhaseLevelManager_H> phaseLevelManager_H;
    float timeTransitionPhases = 0;  // seconds from emptying to the slide
    eng::EventList Events;           // fired each time the screen is found empty

    static void RegisterMethods(eng::MethodTable& m);

    void DoneItemGamePhase(ItemPhase* itemGame);
    // Applies the reports kept while play was held, when it plays again
    // (the manager calls it every frame); drops them once the level is over.
    void ApplyHeldReports();
    int HeldReportCount() const { return held_.Count(); }

private:
    void IEDelayNextPhase();
    void Apply(eng::ObjectId item);

    RowH::HeldReports held_;
};
