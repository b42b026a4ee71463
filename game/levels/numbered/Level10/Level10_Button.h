#pragma once
// The blender's switch, pressed only: with the lid on and the milk, sugar
// and orange in the jug it runs the blender once (the ingredients turn into
// the drink, and 1.5 s later the jug can be picked up); otherwise the face
// is angry and the switch stays usable. OnEnd is the scene's finale: the
// cup is handed over and the character plays "Action".
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/SpineAnim.h"
#include "game/core/TouchSpriteRenderer.h"

class Level10_Lig;

class Level10_Button : public eng::Component {
public:
    eng::Ref<Level10_Lig> lig;
    eng::Ref<eng::GameObject> trfMilk, trfSugar, trfOrange;  // the ingredients in the jug
    eng::Ref<eng::GameObject> trfObject;   // hidden when blending starts
    eng::Ref<eng::GameObject> trfBlender;  // shown when blending starts
    eng::Ref<eng::BoxCollider2D> boxBlender;  // the jug's collider, enabled after blending
    eng::AudioClipPtr clip;
    eng::Ref<eng::GameObject> trfWater, trfCup;  // hidden by OnEnd
    eng::Ref<SpineAnim> anim;

    eng::Ref<TouchSpriteRenderer> touch;

    static constexpr float kBlendSeconds = 1.5f;
    static constexpr float kEndDelay = 1.5f;

    void Start() override;
    void OnDown();
    void OnEnd();

private:
    bool Ready() const;
};
