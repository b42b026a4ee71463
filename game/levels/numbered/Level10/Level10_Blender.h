#pragma once
// The blender jug, touchable once the blender has run: with the lid off,
// released over the cup it tips, pours the drink into the cup and reports;
// with the lid on it stays put and the face is angry.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class Level10_Lig;

class Level10_Blender : public ItemGame {
public:
    eng::Ref<Level10_Lig> lig;
    eng::Ref<eng::GameObject> trfOrange;       // the drink in the jug
    eng::Ref<eng::GameObject> trfOrangeInCup;  // the drink in the cup
    eng::AudioClipPtr clip;                    // pouring

    eng::Ref<TouchSpriteRenderer> touch;

    static constexpr float kPourSeconds = 1.0f;

    void Start() override;
    void OnDown();
    void OnDrag();
    void OnUp();

private:
    bool LidOn() const;
    void Poured();
};
