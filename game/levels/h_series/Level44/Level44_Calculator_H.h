#pragma once
// The calculator level. Each button is carried one unit above the finger by
// the engine's own input on its collider, with no test of held play or open
// popups; let go within reach of its place (world positions) it moves there,
// reports and tells the intro-outro, which, with every button placed, shows
// the outro a second later. The outro's clip presses the finished calculator
// (PlaySoundFX) and ends the level (EndLevel), the calculator being the
// level's last task. A button let go off its place stays there, upright.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/IPointerHandler.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"

class Level44_IntroOutro_H : public eng::Component {
public:
    static constexpr float kOutroAfter = 1;

    std::vector<eng::Ref<ItemGame>> itemGames;
    eng::Ref<eng::GameObject> _outroAnim;

    static void RegisterMethods(eng::MethodTable& m);
    void Start() override;
    void TrackDoneLevel(ItemGame* item);

private:
    void PlayAnim();
};

class Level44_Calculator_H : public ItemGame {
public:
    eng::AudioClipPtr clipPress;
    eng::Ref<eng::Animator> animator;

    static void RegisterMethods(eng::MethodTable& m);
    void Start() override { animator = GetComponent<eng::Animator>(); }
    // Called by the outro's clip.
    void EndLevel() { Done(); }
    void PlaySoundFX();
};

class Level44_DragDropButton_H : public ItemGame, public eng::IPointerHandler {
public:
    eng::AudioClipPtr clipPut, clipPick;
    eng::Ref<Level44_IntroOutro_H> level44_IntroOutro_H;
    eng::Ref<eng::BoxCollider2D> boxCollider;
    eng::Ref<eng::Transform> dropTarget;
    int LayerDrop = 0;
    int LayerDrag = 10;
    eng::Ref<eng::SpriteRenderer> render;
    float distanceX = 0.5f, distanceY = 0.5f;
    bool isNewCheck = false;
    int resetLayerDrop = 0;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

private:
    void OnUpTrue(eng::Vector3 localPositionDrop);
};
