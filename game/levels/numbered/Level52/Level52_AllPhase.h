#pragma once
// The laundry in two phases. Phase 1: with the machine's door open the
// dirty clothes go in; with the drawer open both detergents are poured in;
// drawer and door shut, the start button runs the machine for 3 s (the
// clothes come out clean after 0.5 s, the drum turns from 1 s to 3 s). The
// door opened again, the clean clothes go into the bag, and the last one
// slides over to phase 2, where each cloth hung on its peg is a task.
//
// The start button takes a press only with every cloth in the machine, the
// drawer finished (shut with both detergents) and the door shut. The door
// cannot be moved while the machine runs, and clean clothes ignore touches
// while it is shut.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/IDragDropItem.h"

class Level52_Phase1_Cloth;
class Level52_Phase1_Power;

class Level52_AllPhase : public eng::Component {
public:
    std::vector<eng::Ref<Level52_Phase1_Cloth>> touchCloths;           // still outside the machine
    std::vector<eng::Ref<Level52_Phase1_Cloth>> touchClothsInMachine;  // in it, then on the way to the bag
    eng::Ref<eng::Transform> trfPhase1, trfPhase2;
    eng::Color colPhase2{1, 1, 1, 1};

    void ClothInMachine(Level52_Phase1_Cloth* cloth);
    bool CheckClothInMachine() const { return touchCloths.empty(); }
    void ClothInBag(Level52_Phase1_Cloth* cloth);
    void SetClean();
    void SetResetTouchCloths();
};

class Level52_Phase1_Door : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    eng::SpritePtr sprOpen, sprClose;
    eng::Ref<eng::BoxCollider2D> box;
    eng::Ref<Level52_Phase1_Power> power;
    eng::AudioClipPtr clipOpen, clipClose;

    // The box swung open beside the hinge, and shut over the drum.
    static constexpr eng::Vector2 kOpenOffset{-1.36f, 0}, kOpenSize{2.72f, 4.44f};
    static constexpr eng::Vector2 kShutOffset{2.36f, 0}, kShutSize{4.72f, 4.44f};

    bool CheckCloseDoor() const { return render && render->sprite() == sprClose; }
    void Start() override;

private:
    void OnDown();
};

class Level52_Phase1_Cloth : public eng::Component {
public:
    eng::AudioClipPtr clipPut, clipPick;
    eng::Ref<eng::Transform> trfMachine, trfBag;
    eng::Ref<Level52_AllPhase> level52;
    eng::Ref<Level52_Phase1_Door> door;
    eng::Vector3 posInMachine{0, 0, 0}, posInBag{0, 0, 0};
    eng::Vector2 posBegin{0, 0};
    eng::SpritePtr sprClean;

    static constexpr eng::Vector2 kMachineReach{1.65f, 1.65f}, kBagReach{1.7f, 0.7f};

    bool IsClean() const { return render_ && render_->sprite() == sprClean; }
    void SetCleanDirty();
    void ResetTouch();
    void Start() override;

private:
    bool Locked() const;
    void OnDown();
    void OnDrag();
    void OnUp();

    eng::Ref<TouchSpriteRenderer> touch_;
    eng::Ref<eng::SpriteRenderer> render_;
};

class Level52_Phase1_Shelf : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    eng::SpritePtr sprOpen, sprClose;
    eng::Ref<eng::GameObject> trfWaterBlue, trfWaterPink;
    bool HaveBlue = false, HavePink = false;

    bool CheckCloseShelf() const { return render && render->sprite() == sprClose; }
    bool CheckDone() const { return CheckCloseShelf() && HaveBlue && HavePink; }
    void SetWater(bool IsBlue);
    void Start() override;

private:
    void OnDown();
};

class Level52_Phase1_Water : public eng::Component {
public:
    eng::AudioClipPtr clipPut, clipPick;
    bool IsBlue = true;
    eng::Ref<eng::GameObject> trfNap;     // the cap
    eng::Ref<Level52_Phase1_Shelf> shelf;
    eng::Ref<eng::Transform> trfCenter;   // the point tested against the drawer
    eng::Ref<eng::GameObject> trfWater;   // the stream
    eng::Vector2 posBegin{0, 0};

    static constexpr eng::Vector2 kReach{0.8f, 0.5f};
    static constexpr eng::Vector3 kPour{-0.761f, 3.904f, 0};
    static constexpr float kPourTurn = 120, kTilt = 0.5f, kStream = 0.25f;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();

    eng::Ref<TouchSpriteRenderer> touch_;
    eng::Ref<eng::SpriteRenderer> render_;
};

class Level52_Phase1_Power : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touchShelf;
    eng::Ref<Level52_AllPhase> level52;
    eng::Ref<Level52_Phase1_Door> door;
    eng::Ref<eng::Animator> animCountDown, animMachine, animWater;
    eng::AudioClipPtr clipPower, clipRun;
    bool CheckMachineRun = false;

    static constexpr float kClean = 0.5f, kDrum = 0.5f, kSpin = 2;

    TouchSpriteRenderer* GetTouch() const { return touch_.get(); }
    void Start() override;

private:
    void OnDown();

    eng::Ref<TouchSpriteRenderer> touch_;
};

class Level52_Phase2_Cloth : public IDragDropItem {
public:
    eng::SpritePtr sprOn, sprOff;
    bool IsChangeLayer = false;
    eng::EventList EventDone;

protected:
    void Start() override;
    void OnDown() override;
    void OnUpTrue() override;
    void OnUpFalse() override;
};
