#pragma once
// The kitchen in four screens that slide in one after another. Screen 1:
// the parts the scene lists, each reporting here when done. Screen 2: each
// item held (or left) under the running water for a second in all is
// washed, its dirt and leaf staying behind under the water, and then goes
// onto its place. Screen 3: an item on the cutting board and a tap on the
// knife, whose animation slices it. Screen 4 (the blender and its lid) has
// no behaviour here: the scene's own tasks there win the level. None of
// these scripts reports to the level.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class Level35_Phase3_Dao;

class Level35_AllPhase : public eng::Component {
public:
    eng::Ref<eng::Transform> trfPhase1, trfPhase2, trfPhase3, trfPhase4;
    std::vector<eng::Ref<TouchSpriteRenderer>> touchPhase1;
    eng::Ref<eng::Camera> cam;
    eng::Color colPhase2{1, 1, 1, 1};
    std::vector<eng::Ref<TouchSpriteRenderer>> touchPhase2, touchPhase3;

    void EndPhase1(TouchSpriteRenderer* touch);
    void EndPhase2(TouchSpriteRenderer* touch);
    void EndPhase3(TouchSpriteRenderer* touch);

private:
    void Slide(eng::Transform* out, eng::Transform* in, bool colour);
};

class Level35_Phase2_Dao : public ItemGame {
public:
    eng::AudioClipPtr clipPut, clipPick;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render, renderDirty, renderLeef;
    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::Transform> trfWater, trfDrop, trfHand;
    eng::Ref<Level35_AllPhase> Level35;
    eng::Vector3 posDrop{0, 0, 0};
    bool Action = false;
    float TimeWater = 1;

    static constexpr eng::Vector2 kUnderWater{1.88f, 1.0f}, kPlaceReach{2.36f, 1.24f};

    void Start() override;
    void Update() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

class Level35_Knife : public eng::Component {
public:
    bool CanCut = false, CanPlaced = true;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Animator> anim;
    eng::Ref<Level35_Phase3_Dao> dao;

    void SetCut(Level35_Phase3_Dao* d) { dao = d; }
    void ResetKnife();
    void OnSlice();

    void Start() override;
    static void RegisterMethods(eng::MethodTable& m);

private:
    void OnDown();
};

class Level35_Phase3_Dao : public ItemGame {
public:
    eng::AudioClipPtr clipPut, clipPick;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> trfDrop;  // the board
    eng::Ref<Level35_Knife> Knife;
    eng::Vector2 posBegin{0, 0};
    std::vector<eng::Ref<eng::GameObject>> trfActive;  // its slices

    static constexpr eng::Vector2 kBoardReach{2.36f, 1.24f};

    void OnSlice();
    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

// The blender and its lid: nothing of their own; the scene's tasks drive them.
class Level35_Phase4_Blender : public ItemGame {};
class Level35_Phase4_Lid : public ItemGame {};
