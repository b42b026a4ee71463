#pragma once
// The bow of the park. Started, it sets the first couple walking and takes
// touches: a drag aims it (its right axis points from the finger to the
// bow, so the arrow flies toward the finger), a release shoots. While an
// arrow flies or fades (`render` off) the bow takes no aim and no shot.
// A shot: the archer plays "Shoot" once, then "Idle", and the arrow leaves
// from trfStart at SpeedArrow units a second. It hits a person of a
// started couple when it is within 1.25 of them across and 1 to 5 above
// them (inclusive): the person stops with their love effect and the arrow
// fades where it is (0.5 s), after which the bow is loaded again. An arrow
// beyond x +-14.5 or y +-20 fades the same way.
//
// Only couples that have started walking can be hit: a couple hidden until
// its turn is never completed early, and starting a couple that is empty
// does nothing. The couple's completion (when its second person is hit)
// empties it, reports the level's task once every couple is empty, and
// starts the next couple. The flight stands still while the game is paused.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace eng {
class SpriteRenderer;
}
class SpineAnim;
class SPCLV5_Human;
class TouchSpriteRenderer;

class SPCLV5_Cupid : public eng::Component {
public:
    using Couple = std::vector<eng::Ref<SPCLV5_Human>>;
    Couple couper1, couper2, couper3;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<eng::Transform> trfStart;
    eng::Ref<eng::SpriteRenderer> trfArrow;
    eng::Ref<SpineAnim> anim;
    float SpeedArrow = 18;
    bool IsAttack = false;

    static constexpr float kReachX = 1.25f;
    static constexpr float kAboveLow = 1.0f, kAboveHigh = 5.0f;
    static constexpr float kOutX = 14.5f, kOutY = 20.0f;
    static constexpr float kFade = 0.5f;

    // Whether an arrow at `arrow` hits a person standing at `person`.
    static bool InReach(eng::Vector2 arrow, eng::Vector2 person);

    void Update() override;
    void CallStart();

private:
    void OnDown() {}
    void OnDrag();
    void OnUp();
    Couple& CoupleAt(int i) { return i == 0 ? couper1 : i == 1 ? couper2 : couper3; }
    // Starts couple `i` walking, when it has anyone in it.
    void StartCouple(int i);
    void Completed(int i);
    void Fade();
    int started_ = 0;  // couples started so far
    bool listening_ = false;
};
