#pragma once
// The kimbap level's rolling screen, once per finished roll: the top
// seaweed sheet of the stack onto the mat (moved by its rigid body in the
// physics step); the spoon spreads the rice layer (a scratch surface in
// Restore mode) until at most a tenth is bare at a release; the four
// filling strips onto the rice, one of each kind; an upward swipe on the
// mat rolls it (two materials scroll and an object moves along a path),
// and at three quarters a finished roll shows and the mat, the rice and
// its slots are reset; the roll onto the serving plate makes the next
// sheet takeable and the spoon touchable again and reports the roll.
//
// The sheets read the held pointer and move only while play runs with no
// popup up, as the touch bridge gates touches: a sheet held when a popup
// opens stands still under it. A sheet whose release was lost under a
// popup follows again when the pointer is held after it.
#include <vector>

#include "Level87_PhaseKit_H.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"

class EmojiControl;
class Level87_RicePhase2_H;
class Level87_Roll_H;
class Level87_Spoon_H;
class Level87_TargetPhase3_H;

// The strips, in this screen's own order (not the first screen's).
enum class FoodTypeLv87 { DUACHUOT = 0, CAROT = 1, XUCXICH = 2, EGG = 3 };

class Level87_SeaWeed_H : public eng::Component {
public:
    static constexpr float kOutside = 3;  // pulled this far off the stack, it turns upright

    eng::AudioClipPtr clipPick, clipPut;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::BoxCollider2D> boxCollider;
    eng::Ref<eng::Transform> trfDrop;
    float distanceX = 1.5f, distanceY = 1.5f;  // local
    eng::Ref<Level87_Roll_H> roll;
    eng::Ref<Level87_SeaWeed_H> botSeaWeed;  // the sheet below, may be none
    eng::Ref<Level87_Spoon_H> _spoon;
    eng::Ref<eng::Rigidbody2D> rid;
    bool canTake = false;
    bool IsMouse = false, IsTouch = false, outside = false;
    eng::Vector2 beginPos{0, 0};
    // Kept by the scene; nothing reads them.
    eng::Ref<eng::SpriteRenderer> render;
    int LayerDrag = 0, LayerDrop = 0;
    eng::Ref<eng::Transform> trfBox;

    void UnlockBot();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void OnDown();
    void OnUp();
};

class Level87_Spoon_H : public eng::Component {
public:
    static constexpr float kPrepareDelay = 1.0f;  // real seconds
    static constexpr float kDone = 0.1f;          // at most this share bare
    static constexpr float kTipY = 1.51f;         // the scratch point above the finger
    static inline const eng::Vector3 kLayerAt{2.31f, 1.344f, 0};
    static constexpr float kSoundHalfX = 2.14f, kSoundHalfY = 2.0f;

    eng::AudioClipPtr clipPick, clipPut;
    eng::Ref<eng::SpriteRenderer> render;
    eng::SpritePtr renderDrag, renderDrop;
    eng::Ref<TouchSpriteRenderer> touch;
    int LayerDrag = 20;
    int LayerDrop = 0;  // kept by the scene; nothing reads it
    int resetLayer = 0;
    eng::Vector2 posBegin{0, 0};
    bool CanUse = false;
    eng::Ref<Level87_RicePhase2_H> _rice;
    eng::Ref<RubsheetAsset::Rubsheet> rubsheet;
    eng::Ref<RubsheetAsset::EraseProgress> eraseProgress;
    eng::Ref<eng::GameObject> riceSurface;
    eng::Ref<eng::AudioSource> source;
    float progress = 1;

    void ResetRender();
    void ActiveSpoon();
    void DisableSpoon();

    void Start() override;
    void OnDestroy() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void OnProgress(float p) { progress = p; }
    eng::EventToken progressToken_{};
};

class Level87_FoodPhase2_H;

class Level87_RicePhase2_H : public eng::Component {
public:
    eng::Ref<Level87_FoodPhase2_H> _duachot, _carot, _xucxich, _egg;
    eng::Ref<Level87_Roll_H> _roll;
    eng::Ref<Level87_Spoon_H> _spoon;
    eng::Ref<eng::GameObject> _rice;
    bool IsDone = false;

    // The slot of that kind: free when it holds no strip.
    eng::Ref<Level87_FoodPhase2_H>& Slot(FoodTypeLv87 foodType);
    void SetFoodInside(Level87_FoodPhase2_H* food, FoodTypeLv87 foodType);
    void TrackFullFood();
    void ResetRice();

    void Start() override { IsDone = false; }
};

class Level87_FoodPhase2_H : public eng::Component {
public:
    eng::AudioClipPtr clipPick, clipPut;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<TouchSpriteRenderer> touch;
    int LayerDrag = 20, LayerDrop = 8;
    eng::Ref<eng::Transform> trfTarget, trfDrop;
    float distanceX = 2, distanceY = 1.5f;  // local
    eng::Ref<Level87_RicePhase2_H> _rice;
    FoodTypeLv87 _type = FoodTypeLv87::DUACHUOT;
    DragH::StartValues start;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

class Level87_KimbapPhase2_H;
class Level87_SeaWeed_H;

// The mat: rolled by an upward swipe on its own collider, taken at any time.
class Level87_Roll_H : public eng::Component, public eng::IPointerHandler {
public:
    static constexpr float kRolled = 0.75f;
    static constexpr const char* kScroll = "_Scroll";

    eng::Ref<Level87_SeaWeed_H> _seaweed;
    bool isSeaweedStay = false, canRoll = false;
    eng::Ref<eng::GameObject> kimbapCanRoll, seaweedRoll;
    std::vector<eng::Ref<Level87_KimbapPhase2_H>> kbDone;
    eng::Ref<Level87_RicePhase2_H> _rice;
    eng::MaterialPtr mat, matKB;
    float scrollAmount = 0;
    eng::Vector3 startMousePosition{0, 0, 0};
    bool isDragging = false;
    float rollspeed = 1, moveSpeed = 1, moveSpeedKB = 1;
    eng::Ref<eng::Transform> movingObject, startPoint, endPoint;
    eng::Ref<EmojiControl> emoji;

    void DisableSeaweed();
    void ResetRoll();
    void SetSeaWeed(Level87_SeaWeed_H* sw) { _seaweed = sw; }

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override { isDragging = false; }

private:
    void Scroll(float matValue, float kbValue);
};

class Level87_KimbapPhase2_H : public Level87_ItemPhase_H {
public:
    eng::AudioClipPtr clipPick, clipPut;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    int LayerDrag = 20;
    int LayerDrop = 0;  // kept by the scene; nothing reads it
    eng::Ref<eng::Transform> trfDrop;  // the serving plate
    std::vector<eng::Ref<Level87_TargetPhase3_H>> targets;
    float distanceX = 2, distanceY = 1.5f;  // local
    eng::Ref<Level87_Roll_H> _roll;
    eng::Ref<Level87_SeaWeed_H> _seaweed;  // the next cycle's sheet, may be none
    eng::Ref<Level87_Spoon_H> _spoon;
    eng::Ref<EmojiControl> emoji;
    bool isDone = false;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

// A place on a plate: shows what it took.
class Level87_TargetPhase3_H : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> render;
    bool HasItem = false;

    void SetHasItem();

    void Start() override;
};
