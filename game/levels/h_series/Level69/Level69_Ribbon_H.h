#pragma once
// The gift box, in three stages. The gifts go into the open box, each into
// its first free place. With the box full the lid appears and swings to its
// waiting point, local (2.7, 1.77), tilted 40 degrees; dropped on the box it
// closes it (a miss sends it back to that point, tilted). Then the ribbon
// is dragged to either side of the box: the left side first when both are
// in reach; each hit plays that side's clip, which ties it ("_Cutoff" of the
// side's material from 0 to 1 in 0.3 s, OnLeft or OnRight) and gives the
// ribbon back (ResetRibbon). With both sides tied the sparkle shows, and a
// second later the ribbon, the level's last task, reports. All three take
// touch input and follow the finger without lift.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/TransformTargetDrop.h"

class Level69_Ribbon_H;
class Level69_TrackFillBox_H;

class Level69_DragDropOneToMany_H : public ItemGame {
public:
    eng::AudioClipPtr clipPut, clipPick;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Collider2D> col;
    int LayerDrop = 0;
    int LayerDrag = 10;
    eng::Ref<eng::Transform> trfDrop;
    float distanceX = 1, distanceY = 1;
    std::vector<eng::Ref<TransformTargetDrop>> dropTargets;
    eng::Ref<Level69_TrackFillBox_H> trackFill;
    bool IsDeactive = true;
    float rotateBegin = 0;
    eng::Vector2 posBegin{0, 0};
    int resetLayerDrop = 0;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

class Level69_Lid_H : public ItemGame {
public:
    static constexpr float kTilt = 40;

    eng::AudioClipPtr clipPut, clipPick;
    eng::Ref<eng::Transform> trfDrop;
    int LayerDrop = 0;
    int LayerDrag = 10;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<TouchSpriteRenderer> touch;
    float distanceX = 0.6f, distanceY = 0.6f;
    eng::Ref<Level69_Ribbon_H> level69_Ribbon_H;
    float rotateBegin = kTilt;
    eng::Vector2 posBegin{0, 0};
    int resetLayerDrop = 0;

    void Start() override;
    // Called when the lid has arrived: its waiting point.
    void CallStart();

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

class Level69_TrackFillBox_H : public eng::Component {
public:
    static constexpr float kArriveTime = 1, kTiltTime = 0.2f;
    static constexpr eng::Vector3 kWaitAt{2.7f, 1.77f, 0};

    std::vector<eng::Ref<ItemGame>> itemGames;
    eng::Ref<Level69_Lid_H> lidBox;

    void Start() override;
    void TrackFill(ItemGame* item);
};

class Level69_Ribbon_H : public ItemGame {
public:
    static constexpr const char* kCutoff = "_Cutoff";
    static constexpr float kTieTime = 0.3f, kDoneAfter = 1;

    eng::AudioClipPtr clipPut, clipPick, clipDone, clipAction;
    eng::Ref<eng::Transform> trfDropLeft, trfDropRight;
    float distanceX = 0.8f, distanceY = 0.8f;
    int LayerDrop = 0;
    int LayerDrag = 10;
    eng::Ref<eng::SpriteRenderer> render;
    eng::SpritePtr renderDown, renderUp;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::MaterialPtr ribbonMaterialLeft, ribbonMaterialRight;
    eng::Ref<eng::GameObject> vfxClean;
    eng::Ref<eng::Animator> anim;  // triggers "left" and "right"
    bool canAction = false;
    bool doneLeft = false, doneRight = false;
    float rotateBegin = 0;
    eng::Vector2 posBegin{0, 0};
    int resetLayerDrop = 0;

    static void RegisterMethods(eng::MethodTable& m);
    void Start() override;
    // Called by the "left" and "right" clips.
    void OnLeft();
    void OnRight();
    void ResetRibbon();

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void Tie(const char* trigger);
    void OnDone() { Done(); }
};
