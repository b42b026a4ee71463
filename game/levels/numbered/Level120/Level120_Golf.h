#pragma once
// One ball of the mini-golf level. The player presses anywhere and pulls:
// the shot goes from the finger through the ball, the aim line runs in the
// shot direction up to the first wall (with a marker showing the bounce
// there) and its drawn length sets the strength. A ball rolling slowly
// enough over a hole drops in. A level may chain holes: the dropped ball
// slides its hole away, brings the next one in and hands play to that
// hole's ball; the last ball reports the task.
//
// The ball reads the raw pointer, so it gates itself as the touch bridge
// does: no aim and no shot while play is held, a popup is up or the level
// is over, and a press made under such a gate (a tap on a popup's button)
// does nothing until it is lifted.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/Contacts.h"
#include "game/core/ItemGame.h"

namespace eng {
class Animator;
class Camera;
class Rigidbody2D;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace eng

class Level120_Golf : public ItemGame, public eng::ICollisionHandler, public eng::ITriggerHandler {
public:
    eng::Ref<eng::Camera> cam;
    eng::Ref<eng::Rigidbody2D> rid;
    float force = 1;
    float limitVelocity = 0.05f;        // at or below: at rest
    float limitVelocityInHold = 3;      // at or below over a hole: drops in
    float maxDistance = 3;
    eng::Ref<eng::Transform> trfStick;           // aim point; its up axis is the shot direction
    eng::Ref<eng::SpriteRenderer> trfStick2;     // aim line, drawn by size
    eng::Ref<eng::Transform> trfStick3;          // bounce marker
    int layerHit = 0;
    eng::Ref<eng::Animator> anim;  // "OnShow" at rest, "OnHide" at the shot; resting clip "idleShow"
    eng::Ref<eng::Transform> trfTut;
    eng::AudioClipPtr clipHit, clipHole, clipWall;
    bool IsPhase = false;
    eng::Ref<eng::Transform> trfNewphase;  // the next hole's root; none on the last ball
    eng::Ref<Level120_Golf> golf;          // the next hole's ball
    eng::Ref<eng::Transform> trfHole;      // this hole, slid away when it is done
    eng::Ref<eng::Text> txt;
    std::string t;

    bool IsActive = true;
    bool IsDone = false;
    float currentForce = 0;

    static constexpr float kLineWidth = 0.06f;
    static constexpr float kLineStart = 0.35f;   // the aim line starts this far from the ball
    static constexpr float kStickRest = 0.689f;  // the aim point's rest place above the ball

    void FixedUpdate() override;
    void Update() override;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override { CheckHole(other); }
    void OnTriggerStay2D(eng::Collider2D& other) override { CheckHole(other); }

    // Aim and shot are taken only while this is true.
    static bool InputOpen();

private:
    void ShowAim(bool shown) const;
    void Aim();
    void Shoot();
    void CheckHole(eng::Collider2D& other);
    void Dropped();
    bool gestureBlocked_ = false;  // the press came while input was closed
};
