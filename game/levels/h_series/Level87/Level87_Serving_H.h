#pragma once
// The kimbap level's last screen: each roll onto the board, the knife onto
// it hides both and plays its "Kimbap_Slice" clip (a cut sound at each
// "Cut"; at "End" the knife is back at its place and the roll shows
// sliced), the sliced roll onto the serving plate's first free place, and
// the serving items onto their places. Rolls and serving items are the
// level's tasks; each also reports an item of this screen: a roll reports
// its task first, a serving item its screen item first.
#include <vector>

#include "Level87_PhaseKit_H.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class Level87_KimbapPhase3_H;
class Level87_TargetPhase3_H;

class Level87_ThotPhase3_H : public eng::Component {
public:
    eng::Ref<Level87_KimbapPhase3_H> _kimbap;
    bool HasItem = false;

    void OnSliceKB();
    void DoneSliceKB();
    void SetEmptyKB() {
        _kimbap = nullptr;
        HasItem = false;
    }
    void SetKimbap(Level87_KimbapPhase3_H* kb) { _kimbap = kb; }
};

class Level87_KimbapPhase3_H : public ItemGame {
public:
    eng::AudioClipPtr clipPick, clipPut;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    eng::SpritePtr renderDone;  // the sliced roll
    int LayerDrag = 20, LayerDrop = 6;
    eng::Ref<eng::Transform> trfDrop;  // its place on the board
    eng::Ref<Level87_ThotPhase3_H> _thot;
    eng::Ref<eng::Transform> trfDisk;  // the serving plate
    std::vector<eng::Ref<Level87_TargetPhase3_H>> targets;
    float distanceX = 2, distanceY = 1.2f;  // local
    bool canSlice = false, isDoneSlice = false;
    eng::Ref<Level87_ItemPhase_H> level87_ItemPhase_H;

    void DisableRender();
    void ActiveRender();
    void DoneSlice();

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

class Level87_KnifePhase3_H : public eng::Component {
public:
    static constexpr const char* kSlice = "Kimbap_Slice";

    eng::AudioClipPtr clipPick, clipPut, clipCut;
    eng::Ref<eng::SpriteRenderer> render;
    eng::SpritePtr renderTouch, renderDrop;
    eng::Ref<TouchSpriteRenderer> touch;
    int LayerDrag = 20, LayerDrop = 4;
    eng::Ref<eng::Transform> trfDrop;  // the cutting spot
    float distanceX = 1.5f, distanceY = 1.2f;  // local
    eng::Ref<eng::SkeletonAnimation> anim;  // may be none; hidden until used
    eng::Ref<Level87_ThotPhase3_H> _thot;
    eng::Vector2 beginPos{0, 0};

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void HandleAnimationEvent(eng::TrackEntry& trackEntry, const eng::SkeletonEvent& e);
};

class Level87_DragDropItemPhase3_H : public ItemGame {
public:
    eng::AudioClipPtr clipPick, clipPut;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<TouchSpriteRenderer> touch;
    int LayerDrag = 20, LayerDrop = 4;
    eng::Ref<eng::Transform> trfDrop;
    float distanceX = 1, distanceY = 1;  // local
    eng::Ref<Level87_ItemPhase_H> level87_ItemPhase_H;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};
