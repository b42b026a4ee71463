#pragma once
// The blender jar's lid. Carried by the finger; let go within 1.78 x 0.76
// of its place on the jar it closes the jar, anywhere else (including a
// closed lid lifted and let go) it opens it and goes back to its start.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

class TouchSpriteRenderer;

class Level15_Lid : public eng::Component {
public:
    eng::AudioClipPtr clipPick;             // none: a random pick sound
    eng::AudioClipPtr clipPut;              // none: a random put sound
    eng::Ref<TouchSpriteRenderer> touch;    // the lid's bridge
    eng::Ref<eng::Transform> trfDrop;       // the lid's place on the jar (a sibling)
    eng::Vector2 posBegin{0, 0};            // local start position
    bool IsClose = false;                   // the lid is on the jar

    static constexpr eng::Vector2 kReach{1.78f, 0.76f};

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};
