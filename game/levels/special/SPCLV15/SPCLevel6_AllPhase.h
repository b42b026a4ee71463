#pragma once
// Cleaning the computer, the level's one task, in four phases whose
// containers wait to the side and slide to local x 0 in 1 s while the
// finished one leaves to local x 14.5.
//
//   phase 1   the power button lights, the screen fades, the case view
//             leaves and the cleaning view comes in (TouchPowerPhase1,
//             once); the foam and then the towel clean it (EndPhase1).
//   phase 2   the towel wipes its queue of cards: the first unlocks the
//             clutter, which must all fly off before the towel moves again
//             and the broom comes in; the second card and the broom's card
//             together show the clean mark and change view; each further
//             card changes view once more, and the last view gone brings
//             the pieces, placed in two groups.
//   phase 3   the pieces go on; the broom, slime and vacuum clean.
//   phase 4   the power button fades, the screen lights up white and the
//             level is won (TouchPowerPhase4, once, and only once phase 3
//             is over).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LevelInstance.h"
#include "game/toolkit/TouchList.h"

class SPCLevel6_TowelPhase2_1;

class SPCLevel6_AllPhase : public LevelInstance<SPCLevel6_AllPhase> {
public:
    static constexpr float kOutX = 14.5f;
    static constexpr float kSlide = 1;
    static constexpr float kViewDelay = 0.5f;
    static constexpr float kTowelRestY = 3.5f;
    static constexpr int kDoneJingle = 8;

    eng::Ref<eng::SpriteRenderer> renderScreenPhase1, renderPowerPhase1;
    eng::Ref<eng::Transform> trfCase, trfPhase1_2;
    eng::Ref<eng::Transform> trfPhase1, trfPhase2, trfPhase3, trfPhase4;
    TouchList::Touches touchDragDropPhase2_1s;
    eng::Ref<SPCLevel6_TowelPhase2_1> towelPhase2_1;
    eng::Ref<eng::Transform> trfBroom;
    std::vector<eng::Ref<eng::Transform>> trfPhase2_1_2s;  // the views, current first
    eng::Ref<eng::Transform> trfPhase2_1_2, trfPhase2_1_3;
    eng::Ref<eng::Transform> trfClean;
    TouchList::Touches touchPhase2_2_1s;
    eng::Ref<eng::Transform> trfPhase2_2_2;
    TouchList::Touches touchPhase2_2_3s;
    TouchList::Touches touchPhase3s;
    eng::Ref<eng::SpriteRenderer> renderScreenPhase4, renderPowerPhase4;

    void TouchPowerPhase1();
    void EndPhase1();
    void ActivePhase2_1();
    void OnEndDragDropPhase2_1(TouchSpriteRenderer* touch);
    void CheckPhase2_1_1();
    void ShowPhase2_1_2();
    void CheckEndPhase2_2_1(TouchSpriteRenderer* touch);
    void CheckEndPhase2_2_2(TouchSpriteRenderer* touch);
    void CheckEndPhase3(TouchSpriteRenderer* touch);
    void TouchPowerPhase4();

    bool PhaseThreeOver() const { return phase3Over_; }

private:
    // The view at the head of the list leaves after kViewDelay and the
    // next comes in; `arrived` runs when the leaving one is hidden and off
    // the list.
    void ChangeView(void (SPCLevel6_AllPhase::*arrived)());
    void FirstViewGone();
    void ViewGone();

    bool powered1_ = false, powered4_ = false, firstViewDone_ = false, phase3Over_ = false;
};
