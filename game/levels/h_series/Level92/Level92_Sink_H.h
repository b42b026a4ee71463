#pragma once
// The vegetable kitchen's sink: each dirty vegetable dropped in the sink
// area slides to its own place there; the plug onto the drain lets the tap
// run; the tap's button starts the water, whose clip marks the sink full,
// washes every vegetable at its sink place and reports the water task; a
// second tap stops it and frees the plug, which lifted from a full sink
// drains it. A washed vegetable goes onto the board, one at a time.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class Level92_Lid_H;
class Level92_Thot_H;
class Level92_Water_H;

enum class LV92_VegetableType : int32_t { CAROT = 0, ONION = 1, RADISH = 2, CACHUA = 3, REDCHILLI = 4, GREENCHILLE = 5 };

class Level92_Vegetable_H : public eng::Component {
public:
    static constexpr float kWashReach = 0.1f;  // distance from its sink place, inclusive
    static constexpr float kWashTime = 1.0f;
    static constexpr float kHideTime = 0.4f;

    eng::AudioClipPtr clipPut, clipPick, clipDone;
    eng::Ref<eng::SpriteRenderer> renderClean, renderDirty, renderPeel;  // peel: may be none
    int LayerDrop = 3, LayerDrag = 20;
    eng::Ref<TouchSpriteRenderer> touch;
    float distanceSinkX = 2.5f, distanceSinkY = 1.2f, distanceThotX = 2, distanceThotY = 1;  // world
    eng::Ref<eng::Transform> trfSink, trfThot, _trfTrueSink, _trfTrueThot;
    float rotateThot = 0;
    eng::Ref<Level92_Thot_H> _thot;
    eng::Ref<eng::GameObject> psDone;  // may be none
    LV92_VegetableType type = LV92_VegetableType::CAROT;
    bool isWashed = false;
    bool isPeeled = true;

    static void RegisterMethods(eng::MethodTable& m);

    void OnWash();
    void PlayVFX();
    void PlaySoundDone();
    void OnHide();

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void SetOrders(int order);
    void DisableVG();
};

class Level92_Thot_H : public eng::Component {
public:
    bool isHasItem = false;
    eng::Ref<Level92_Vegetable_H> _vegetable;

    void SetHasItem(Level92_Vegetable_H* vg) {
        _vegetable = vg;
        isHasItem = true;
    }
    void SetEmpty() {
        _vegetable = nullptr;
        isHasItem = false;
    }
};

class Level92_Lid_H : public eng::Component {
public:
    eng::AudioClipPtr clipPut, clipPick;
    eng::Ref<eng::SpriteRenderer> render;
    int LayerDrop = 2, LayerDrag = 20;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> trfDrop;
    float distanceX = 0.6f, distanceY = 0.6f;  // world
    eng::Ref<Level92_Water_H> level92_Water_H;
    bool canWater = false, waterFull = false, canMove = false;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

class Level92_ButtonWater_H : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> renderOff, renderOn;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<Level92_Lid_H> level92_Lid_H;
    eng::Ref<Level92_Water_H> water_H;
    eng::Ref<eng::GameObject> tapWater, soundWater;
    bool OnOff = false;

    void Start() override;

private:
    void OnDown();
    void Look(bool on);
};

class Level92_Water_H : public ItemGame {
public:
    static constexpr float kInTime = 0.1f, kFxOutTime = 3.0f, kOutTime = 4.0f;

    std::vector<eng::Ref<Level92_Vegetable_H>> vegetableGames;
    eng::Ref<Level92_Lid_H> level92_Lid_H;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<eng::Animator> animator;  // bool "tap_off"
    eng::Ref<eng::GameObject> waterFx;
    eng::AudioClipPtr clipWaterOff;

    static void RegisterMethods(eng::MethodTable& m);

    void WaterOn();
    void SwitchTapWater(bool active);
    void WaterOff();
    void SetFullWater();
    void WashVegetable();
    void TrackDoneWater() { Done(); }
};

// Fades its renderers in when asked (wired in the scene).
class Level92_OpacityObject_H : public eng::Component {
public:
    static constexpr float kShowTime = 0.4f;

    std::vector<eng::Ref<eng::SpriteRenderer>> objects;

    static void RegisterMethods(eng::MethodTable& m);

    void OnShow() { Invoke("Show", 0); }

private:
    void Show();
};
