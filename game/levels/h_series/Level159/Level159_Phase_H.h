#pragma once
// The vehicle level's own row of screens, at most four. As the H-series row
// (framework/Phase_H.h) with these differences: the index rises only while
// it is at most 2; a screen found empty shows the love face, lets its
// special object leave it (put under the manager with its world placement,
// so it neither hides nor slides with the screen) and freezes the guide
// book; and each slide moves the level's hint on to its next picture.
//
// Reports made while play is held are kept and applied once play resumes
// (framework/ScreenRow_H.h); the manager applies them every frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/EmojiControl.h"
#include "game/levels/h_series/framework/ScreenRow_H.h"

class Level159_GuideBook_H;
class Level159_Phase_H;
class Level159_PhaseManager_H;

// Something a screen waits for; a part, a popped bag item or a cut piece,
// or the share of a decal or the cover. Without a screen it reports
// nowhere.
class Level159_ItemPhase_H : public eng::Component {
public:
    eng::Ref<Level159_Phase_H> phase_H;  // may be none

    void Done();
};

class Level159_Phase_H : public eng::Component {
public:
    static constexpr int kAdvanceCap = 2;  // four screens at most

    std::vector<eng::Ref<Level159_ItemPhase_H>> itemGames;  // still to finish
    eng::Ref<Level159_PhaseManager_H> phaseLevelManager_H;
    float timeTransitionPhases = 0;  // seconds from emptying to the slide
    eng::Ref<EmojiControl> emoji;    // may be none
    eng::Ref<eng::GameObject> _special;  // may be none
    bool _isSpecial = false;
    eng::Ref<Level159_GuideBook_H> guideBook;  // may be none

    static void RegisterMethods(eng::MethodTable& m);

    void DoneItemGamePhase(Level159_ItemPhase_H* itemGame);
    void ApplyHeldReports();
    int HeldReportCount() const { return held_.Count(); }

private:
    void IEDelayNextPhase();
    void Apply(eng::ObjectId item);

    RowH::HeldReports held_;
};

class Level159_PhaseManager_H : public eng::Component {
public:
    std::vector<eng::Ref<Level159_Phase_H>> phases;  // play order
    eng::Ref<eng::GameObject> currentPhase;          // the outgoing screen of the last slide
    eng::Ref<eng::GameObject> nextPhase;             // the incoming screen of the last slide
    int phaseIndex = 0;

    void Awake() override { ActiveNextPhase(phaseIndex); }
    void Update() override;

    // An index outside the row is a console line and changes nothing.
    void ActiveNextPhase(int _phaseIndex);
};
