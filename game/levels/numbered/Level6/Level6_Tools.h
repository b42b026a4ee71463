#pragma once
// The rug's tools. A painting tool paints its own layer on (the layer is
// filled, laid on the rug and the tool switched on 1 s after its first
// frame and again at every new cycle); released it drops back to its place
// below the rug, and at 10 % or less left unpainted it switches off and
// tells the controller 0.2 s later. The rinse follows the finger's height
// (drawn to the middle sideways); every frame it is dragged with the finger
// in the band from y -1.5 to 6.5, the three layers fade together, over
// 1.5 s in all. Released at 5 % opacity or less it switches off and tells
// the controller 0.2 s later, then sparkles when the dirty rug is gone.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/HeldScratchTool.h"

class Level6_AllPhase;

class Level6_Scratch : public HeldScratchTool {
public:
    eng::Ref<eng::GameObject> trfActiveWhenMove;  // optional, shown while held
    eng::Ref<eng::Transform> trfScrath;
    eng::Ref<Level6_AllPhase> Level6;
    float progressClean = 0.1f;

    static constexpr float kArmDelay = 1;
    static constexpr float kTell = 0.2f;
    static constexpr eng::Vector3 kRest{0, -5, 0};

    Level6_Scratch() : HeldScratchTool(Painting(0.1f, kArmDelay).Resting(kRest)) {}
    void Start() override;
    // The layer gone again, laid on the rug, the tool on.
    void OnReset();
    TouchSpriteRenderer* GetTouch() const { return touch.get(); }

protected:
    void Effect(bool on) override {
        if (trfActiveWhenMove) trfActiveWhenMove->SetActive(on);
    }
    void Arm() override { OnReset(); }
    void Finish() override;
};

class Level6_CleanWater : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<Level6_AllPhase> Level6;
    eng::Ref<eng::SpriteRenderer> renderWater, renderBot, renderDat;
    eng::Ref<eng::GameObject> trfEffect;  // optional
    eng::Ref<eng::AudioSource> source;
    float time = 1.5f;
    float currentTime = 1.5f;
    eng::Color col = eng::Color::white();
    eng::Ref<eng::GameObject> trfThamban;

    static constexpr float kBandLow = -1.5f, kBandHigh = 6.5f;
    static constexpr float kRinsed = 0.05f;
    static constexpr float kTell = 0.2f;

    void Start() override;
    void OnReset();
    void ResetRender();
    TouchSpriteRenderer* GetTouch() const { return touch.get(); }

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void Paint(eng::Color c);
};
