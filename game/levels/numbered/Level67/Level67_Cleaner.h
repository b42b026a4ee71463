#pragma once
// A cleaning tool that is one of the level's tasks. It waits where the scene
// put it (out of view) until every prerequisite of its list has been
// reported through OnShow, then slides to local x 0 in 1 s. Presses are
// never gated: the list only decides when it comes into view. Held, it
// erases its dirty layer; released it stays where the finger left it. At
// 98 % erased it hides the layer, switches itself off, shows its sparkle
// with the finish jingle, runs Event, switches on its follow-up objects and
// leaves; its clip plays 0.85 s later and the task reports 1.5 s later.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/toolkit/HeldScratchTool.h"
#include "game/toolkit/TouchList.h"

class Level67_Cleaner : public ItemGame {
public:
    eng::Ref<eng::Transform> trfScrath;  // the dirty layer's object
    TouchList::Touches touchRequirment;  // prerequisites still open
    eng::Ref<eng::Transform> trfEffect;  // optional
    std::vector<eng::Ref<eng::Transform>> anims;
    eng::Ref<eng::SpriteRenderer> render;
    eng::AudioClipPtr clip;
    eng::EventList Event;

    static constexpr float kClean = 0.98f;
    static constexpr float kSlideTime = 1;
    static constexpr float kClipDelay = 0.85f;
    static constexpr float kReportDelay = 1.5f;

    // The held part: the scratch tool that erases the layer.
    HeldScratchTool* Tool() const { return tool_.get(); }
    void SetTool(HeldScratchTool* tool) { tool_ = tool; }

    // Takes `touch` off the prerequisites; the last one brings the cleaner in.
    void OnShow(TouchSpriteRenderer* touch);
    void Finish();

private:
    eng::Ref<HeldScratchTool> tool_;
};

// The held scratch part of a cleaner: no gate on the press, no way home on
// a release short of clean, and the cleaner's finish past it.
class Level67_CleanerTool : public HeldScratchTool {
public:
    eng::Ref<Level67_Cleaner> cleaner;

    Level67_CleanerTool() : HeldScratchTool(Scrubbing(Level67_Cleaner::kClean, 0)) {}

protected:
    bool MayPress() const override { return true; }
    void Missed() override {}
    void Finish() override {
        if (cleaner) cleaner->Finish();
    }
};
