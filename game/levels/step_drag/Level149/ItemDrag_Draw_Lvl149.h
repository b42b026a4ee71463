#pragma once
// The brush that paints pictures in, one card per picture. When its step
// starts every card is wiped away (Restore mode, filled, measured afresh);
// wherever the tip passes on the card under it the picture comes back. The
// card under the tip is chosen by the cards' boxes; a card whose scratched
// share falls to the threshold is finished: its box is done (it is never
// chosen again) and its clean picture shows. A release in the step with
// every card finished ends the step.
//
// Before its step the brush may be dragged and the card under the tip takes
// paint, but nothing reaches the brush; the preparation at the step's start
// wipes the card again.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/step_drag/common/ItemTargetBox.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/ItemDrag_Vek.h"
#include "game/toolkit/Rubsheet.h"

class ItemStep;

class ItemDrag_Draw_Lvl149 : public ItemDrag_Vek {
public:
    struct TypeScratDraw {
        eng::Ref<eng::GameObject> scratManager;  // holds the card's manager
        eng::Ref<RubsheetAsset::Rubsheet> rubsheet;
        eng::Ref<RubsheetAsset::EraseProgress> eraseProgress;
        float progress = 1;       // the last scratched share reported
        float clearProcess = 0.2f;
        eng::Ref<ItemTargetBox> itemtarget;  // the card's area; done: finished
        eng::Ref<eng::SpriteRenderer> spr;   // the clean picture

        void OnProgress(float value);
        eng::EventToken token = 0;
    };

    static constexpr float kHeldTurn = -132.067f;  // the brush's slant while painting

    std::vector<eng::Ref<eng::GameObject>> brushs;  // one head per card
    int indexDraw = 0;
    eng::Ref<ItemStep> itemStep;
    std::vector<TypeScratDraw> typeScratDraws;  // at least one
    eng::Ref<eng::GameObject> pointTool;        // the tip
    float clearProcess = 0.2f;
    std::vector<eng::Ref<eng::GameObject>> ObjHideDones;
    std::vector<eng::Ref<eng::GameObject>> ObjShowDones;
    bool isDraw = false;

    void OffActive() override;
    void OnActive() override;
    void OnDrag() override;
    void OnDrop() override;
    void OnTrigger(eng::Collider2D&) override {}
    void OnExitTrigger(eng::Collider2D&) override {}
    void OnDestroy() override;

private:
    eng::Routine Prepare();
    void StartPreparing();
    void SetInput(int card, bool on);
    void Listen(size_t card, bool on);
};
