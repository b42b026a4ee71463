#pragma once
// The garden over three screens. Screen 1: the shovel digs the soil out of
// the hole onto the pile one piece per scoop, the seed bag (unlocked once
// the hole is empty) drops the seed in, and the shovel carries the soil
// back; the filled hole slides the shovel and bag away and brings the can
// in. Screen 2: the can, filled at the tap and tilted over the planted
// spot, waters it and a sprout shows; the can slides away and the cloud
// comes in. Screen 3: the cloud, charged over the pond and let go over the
// sprout, rains, the plant grows, and the cloud drifts off and reports.
//
// Every tool scales to 1.1 with the pick sound when pressed, follows the
// finger, and scales back with the put sound when released. Only the cloud
// reports; the other tools never do and stay off the level's list.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class Level19_HatGiong;

class Level19_AllPhase : public eng::Component {
public:
    eng::Ref<eng::Transform> trfHatGiong, trfXeng, trfBinhNuoc, trfMay;

    static constexpr float kAway = -20, kSlideTime = 1;

    void Phase2();
    void Phase3();
};

// What the four tools share: the press, the follow and the release.
class Level19_Tool : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Vector2 posBegin{0, 0};

    void Start() override;

protected:
    virtual void OnPress() {}
    virtual void OnRelease() = 0;
    // Within a box of half size `half` around the target (edges included).
    bool Near(const eng::Transform* target, eng::Vector2 half) const;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

// The shovel: digs each piece of trfDat1 (in the hole) onto its pair in
// trfDat2 (on the pile), then, with the seed planted, carries them back.
class Level19_Xeng : public Level19_Tool {
public:
    eng::Ref<eng::Transform> trfDrop, trfDrop2;  // the hole, the pile
    eng::Ref<Level19_HatGiong> hatGiong;
    eng::Ref<Level19_AllPhase> level19;
    std::vector<eng::Ref<eng::Transform>> trfDat1, trfDat2;
    eng::Ref<eng::SpriteRenderer> render;  // the hole
    eng::Ref<eng::SpriteRenderer> xeng;    // the shovel's picture
    eng::SpritePtr spr;                    // the filled hole
    bool IsCheck = false;                  // filling
    int Index = 0;

    static constexpr eng::Vector2 kReach{2.5f, 1.5f};
    static constexpr float kScoopTime = 0.25f;

protected:
    void OnPress() override;
    void OnRelease() override;

private:
    void Scoop(std::vector<eng::Ref<eng::Transform>>& source, std::vector<eng::Ref<eng::Transform>>& target);
    void Arrive(eng::Vector3 pieceAt);
};

class Level19_HatGiong : public Level19_Tool {
public:
    eng::Ref<eng::Transform> trfDrop;          // the hole
    eng::Ref<eng::GameObject> trfHatGiong;     // the planted seed
    bool IsAction = false;                     // unlocked once the hole is dug

    static constexpr eng::Vector2 kReach{4, 2};

    bool GetActionDone() const { return trfHatGiong && trfHatGiong->activeSelf(); }
    void DeactiveHatGiong() {
        if (trfHatGiong) trfHatGiong->SetActive(false);
    }
    void Start() override;

protected:
    void OnRelease() override;
};

class Level19_BinhNuoc : public Level19_Tool {
public:
    eng::Ref<eng::Transform> trfDrop1, trfDrop2;  // the planted spot, the tap
    eng::Ref<eng::SpriteRenderer> render;
    eng::SpritePtr spr;                          // the full can
    eng::Ref<eng::GameObject> trfAnim, trfCay;   // the water, the sprout
    eng::Ref<Level19_AllPhase> level19;

    static constexpr eng::Vector2 kFillReach{3.5f, 4.5f}, kSpotReach{1.5f, 0.85f};
    static constexpr eng::Vector3 kPour{2.73f, 2.52f, 0};
    static constexpr float kPourTurn = 37.85f, kWater = 1;
    static constexpr float kHomeShift = 20;  // it stands this far right of its home

    void Start() override;

protected:
    void OnRelease() override;
};

class Level19_Cloud : public Level19_Tool {
public:
    eng::Ref<eng::Transform> trfDrop1, trfDrop2;  // the sprout, the pond
    eng::Ref<eng::SpriteRenderer> render;
    eng::SpritePtr spr;  // the rain cloud
    eng::Ref<eng::GameObject> trfAnim;  // the rain
    eng::Ref<eng::Animator> trfCay;     // the plant, off until the rain

    static constexpr eng::Vector2 kChargeReach{3.5f, 4.5f}, kSproutReach{1.5f, 2};
    static constexpr float kRainY = 3.23f, kRain = 1, kDrift = 2;

protected:
    void OnRelease() override;
};
