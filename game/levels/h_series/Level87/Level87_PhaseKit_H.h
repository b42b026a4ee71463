#pragma once
// The kimbap level's own row of three screens. As the shared H-series row,
// with these differences: the manager always opens on screen 0 (its start
// value is not read); a screen moves the index on only while it is at most
// 1; a screen found empty shows the level's love face instead of firing an
// event list, also when the last screen empties; and each slide moves the
// level's hint picture on once it has started.
//
// Reports made while play is held are kept by their screen and applied on
// the first frame play resumes, as the shared row does; once the level is
// won or left they are dropped. The manager refuses an index outside its
// row with a console line.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/levels/h_series/framework/ScreenRow_H.h"

class EmojiControl;
class Level87_Phase_H;
class Level87_PhaseLevelManager_H;

// Something a screen of the kimbap level waits for.
class Level87_ItemPhase_H : public eng::Component {
public:
    eng::Ref<Level87_Phase_H> phase_H;  // may be none

    void Done();
};

class Level87_Phase_H : public eng::Component {
public:
    static constexpr int kAdvanceCap = 1;  // three screens: indexes 0, 1, 2

    std::vector<eng::Ref<Level87_ItemPhase_H>> itemGames;  // still to finish
    eng::Ref<Level87_PhaseLevelManager_H> phaseLevelManager_H;
    float timeTransitionPhases = 0;
    eng::Ref<EmojiControl> emoji;  // may be none

    static void RegisterMethods(eng::MethodTable& m);

    void DoneItemGamePhase(Level87_ItemPhase_H* itemGame);
    void ApplyHeldReports();
    int HeldReportCount() const { return held_.Count(); }

private:
    void IEDelayNextPhase();
    void Apply(eng::ObjectId item);

    RowH::HeldReports held_;
};

class Level87_PhaseLevelManager_H : public eng::Component {
public:
    std::vector<eng::Ref<Level87_Phase_H>> phases;  // play order
    eng::Ref<eng::GameObject> currentPhase, nextPhase;
    int phaseIndex = 0;

    void Awake() override {
        phaseIndex = 0;
        ActiveNextPhase(0);
    }
    void Update() override;

    void ActiveNextPhase(int _phaseIndex);
};

// Marks the scene carries, without behaviour: the rice drawn on the sheet
// and the serving plate of the last screen.
class DrawRice_H : public eng::Component {};
class Level87_DiskPhase3_H : public eng::Component {};
