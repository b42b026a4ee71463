#pragma once
// Tweens a sprite's colour from a start colour to an end colour, on demand
// or each time the component is enabled, and reports the end of the tween.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"

class AutoChangeColor : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> spriteRenderer;  // the own object's when unset in the scene
    bool activeOnEnable = false;
    float changeDuration = 0.2f;
    eng::Color colorStart{1, 1, 1, 0.2f};
    eng::Color colorEnd{1, 1, 1, 1};
    eng::Ease easeType = eng::Ease::Linear;
    eng::EventList onChangeColorCompleted;

    void Awake() override;
    void OnEnable() override;
    void ChangeColor();
    void RemapRefs(const eng::RefRemap& remap) override { remap.Remap(spriteRenderer); }
    static void RegisterMethods(eng::MethodTable& m);
};
