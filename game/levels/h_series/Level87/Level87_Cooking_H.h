#pragma once
// The rice of the kimbap level's first screen: the pot goes into the sink,
// the tap's button fills it (the water's filling clip calls OnWashRice when
// the pot is full), the full pot goes into the cooker, the lid goes on and
// the cooker's button starts the cooking. The cooker finishes at the last
// report of the preparation tasks it waits for (listTask), or 2 s after
// its press when every task had reported already. The lid lifted off then
// uncovers the steaming rice and goes back to its start; the pot goes to
// its last place. Pot, cooker and lid are items of the first screen.
//
// Every finish reports once: the cooker's finish (either way) marks it
// cooked, so a later report of a task cannot report the cooker again, and
// the lid reports when it first goes back after the cooking, not at each
// release after. Both used to report again to the emptied screen, which
// then slid on past the rolling screen.
#include <vector>

#include "Level87_PhaseKit_H.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/TouchSpriteRenderer.h"

class EmojiControl;
class Level87_Button_H;
class Level87_ElectricCooker_H;
class Level87_LidCooker_H;
class Level87_WaterRice_H;

class Level87_Rice_H : public Level87_ItemPhase_H {
public:
    eng::AudioClipPtr clipPick, clipPut;
    eng::Ref<eng::SpriteRenderer> renderCooker, renderWater;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> trfDropSink, trfDropElectric, trfDropThot;
    int LayerDragRice = 10, LayerDropRice = 0, LayerDragWater = 11, LayerDropWater = 1;
    int resetLayerCooker = 0, resetLayerWater = 0;
    float distanceX = 1, distanceY = 1;  // local
    eng::Ref<Level87_ElectricCooker_H> _electricCooker;
    eng::Ref<eng::Collider2D> col;
    eng::Ref<eng::GameObject> vfxSmokeRice;
    bool isWater = false;
    bool isDoneCook = false;
    eng::Ref<EmojiControl> emoji;
    eng::Ref<Level87_Button_H> buttonWater;

    // Within 0.02 of the sink's place.
    bool IsPositionWaterSink() const;
    void DoneRice();

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

class Level87_Button_H : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> renderOff, renderOn;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<Level87_Rice_H> _rice;
    eng::Ref<Level87_WaterRice_H> waterRice;
    eng::Ref<eng::GameObject> tapWater, soundWater;
    bool OnOff = false;
    eng::AudioClipPtr clipOn, clipOff;  // kept by the scene; the tap plays neither

    void DisableWater();

    void Start() override;

private:
    void OnDown();
    void Look(bool on);
};

class Level87_WaterRice_H : public eng::Component {
public:
    eng::Ref<Level87_Rice_H> rice;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<eng::Animator> animator;
    bool hasWater = false;

    static void RegisterMethods(eng::MethodTable& m);

    void OnWater();
    // The filling clip's bool "on" is the tap's state inverted: running
    // water sets it false, a stopped tap true.
    void RunWater();
    void StopWater();

    void Start() override;

private:
    void OnWashRice();
};

class Level87_ElectricCooker_H : public Level87_ItemPhase_H {
public:
    static constexpr float kEmptyListFinish = 2.0f;  // real seconds

    eng::AudioClipPtr clipPick, clipCountDown;
    eng::Ref<eng::GameObject> clipBoiling;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> renderButton;
    eng::SpritePtr _btnCooking, _btnDone, _btnOff;
    eng::Ref<eng::GameObject> vfxSmoke;
    eng::Ref<eng::Animator> anim;
    bool isLidOn = false, isRiceInside = false;
    eng::Ref<Level87_LidCooker_H> _lid;
    std::vector<eng::Ref<eng::GameObject>> listTask;
    bool isCooking = false, cookDone = false, isClick = false;
    eng::Ref<EmojiControl> emoji;

    static void RegisterMethods(eng::MethodTable& m);

    // A preparation task has finished (its own object).
    void CookDone(eng::GameObject* obj);

    void Start() override;

private:
    void OnDown();
    void Finish();
    void CountDown();
    void OnCook() {}
    void PlayAudioCountDown();
    eng::TweenHandle emptyListFinish_;
};

class Level87_LidCooker_H : public Level87_ItemPhase_H {
public:
    eng::AudioClipPtr clipPick, clipPut;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> trfDrop;
    int LayerDrag = 10, LayerDrop = 2;
    eng::Ref<Level87_ElectricCooker_H> _electricCooker;
    eng::Ref<Level87_Rice_H> _rice;
    float distanceX = 1, distanceY = 1;  // world
    eng::Vector2 beginPos{0, 0};
    int reserLayer = 0;
    bool isDoneCook = false;
    bool isWater = false;  // kept by the scene; nothing reads it
    eng::Ref<eng::GameObject> vfxSmoke;

    void ActiveTouch();
    bool Reported() const { return reported_; }

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    bool reported_ = false;
};
