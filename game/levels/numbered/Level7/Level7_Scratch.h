#pragma once
// One of the sink's tools: the liquid (painting foam on, done at 10 % or
// less bare) or a wiping tool (done at or above its threshold). Held, it
// works the dish being washed; released it goes back to its place, and a
// release that ends its stage switches it off and tells the controller
// 0.2 s later. Its loop plays while held, only with the sound setting on.
// No task of the level.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/Rubsheet.h"

class Level7_Phase2;

class Level7_Scratch : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<Level7_Phase2> Level7;
    float progressClean = 0.1f;
    RubsheetAsset::Rubsheet::ScratchMode Mode = RubsheetAsset::Rubsheet::ScratchMode::Restore;
    eng::Ref<eng::AudioSource> source;

    static constexpr float kTell = 0.2f;

    void Start() override;
    void OnReset() {
        if (touch) touch->ActiveTrue();
    }
    TouchSpriteRenderer* GetTouch() const { return touch.get(); }

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void Gate(bool open) const;
};

// The level's sound names; nothing plays them.
struct Level7_SoundNameDefine {
    static constexpr const char* LV_7_CLEAN = "LV_7_CLEAN";
    static constexpr const char* LV_7_DISWASH_LIQUID = "LV_7_DISWASH_LIQUID";
    static constexpr const char* LV_7_SCURB_INOX = "LV_7_SCURB_INOX";
    static constexpr const char* LV_7_SCRUB_SPONGE = "LV_7_SCRUB_SPONGE";
};
