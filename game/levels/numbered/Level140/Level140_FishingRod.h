#pragma once
// The toy fishing rod. The pond turns all the time; while the rod is held,
// its hook catches the first fish with an open mouth that comes within
// 0.78 of it on both axes, and a fish brought over the bowl drops in (a
// fish still on the hook when the rod is let go drops in too). The task is
// reported at the release that leaves no fish outside the bowl.
//
// The bowl test is in world coordinates: |x| <= 3.62 and |y + 6.62| <= 3.2,
// so the scene puts its bowl at (0, -6.62).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/core/ItemGame.h"

class Level140_Fish;
class TouchSpriteRenderer;

class Level140_FishingRod : public ItemGame {
public:
    float speed = 20;  // the pond's turn, degrees per second
    eng::Ref<eng::Transform> trfCenter;  // the pond
    std::vector<eng::Ref<Level140_Fish>> fishes;  // not caught yet
    eng::Ref<Level140_Fish> currentFish;         // on the hook
    eng::Ref<eng::Transform> trfOn, trfOff;      // the rod held and at rest
    eng::Ref<eng::Transform> trfC;               // the hook point
    eng::Ref<eng::Transform> trfBowl;
    eng::Ref<TouchSpriteRenderer> touch;         // on this object, on its first frame
    eng::Vector3 posBegin;
    eng::Ref<eng::AudioSource> source;
    eng::AudioClipPtr clip;  // a fish is hooked

    static constexpr float kHookReach = 0.78f;
    static constexpr eng::Vector2 kBowlCentre{0, -6.62f};
    static constexpr eng::Vector2 kBowlHalf{3.62f, 3.2f};

    static bool OverBowl(eng::Vector2 world);

    void Start() override;
    void Update() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void DropInBowl(Level140_Fish& fish);
};
