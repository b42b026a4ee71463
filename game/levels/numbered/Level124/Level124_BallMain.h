#pragma once
// The cue ball of the pool level. Press on it and pull back: the cue stick
// follows the finger behind the ball (no further than maxDistance), the
// camera zooms out with the pull, and the aim line runs from the ball to
// the first ball or cushion in the shot direction, where a marker shows the
// contact. On release the stick draws back and strikes; the ball then
// takes a velocity proportional to the pull. Press, drag and release do
// nothing unless the level is being played and not held (a popup, an ad,
// the end of the level), nor while the ball rolls or a strike runs.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/physics/Contacts.h"

namespace eng {
class Camera;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace eng

class Level124_BallMain : public eng::Component, public eng::IPointerHandler, public eng::ICollisionHandler {
public:
    eng::Ref<eng::Camera> cam;
    eng::Ref<eng::Rigidbody2D> rid;
    float force = 4;
    float limitVelocity = 0.05f;
    float maxDistance = 3;
    float deltaScaleCamera = 0.3f;
    eng::Ref<eng::Transform> trfStick;   // its up axis points from the stick to the ball
    eng::Ref<eng::Transform> trfStick2;  // aim line from the ball (sliced sprite)
    eng::Ref<eng::Transform> trfStick3;  // contact marker
    eng::Ref<eng::Transform> trfTut;
    int layer = 0;  // what the aim cast stops at
    eng::AudioClipPtr clipHitBall, clipHitTable, clipHit;

    eng::Ref<eng::SpriteRenderer> stickRender;
    float defaultSizeCamera = 0;
    bool IsActive = true;
    bool IsAttacking = false;

    static constexpr float kStickRest = -0.37f;
    static constexpr float kLineStart = 0.369f;
    static constexpr float kCastRadius = 0.32f;
    static constexpr float kLineWidth = 0.06f;

    void Start() override;
    void FixedUpdate() override;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

    // Pointer gestures are taken only while the level is played and not held.
    static bool IsPlaying();

private:
    bool CanAim() const { return IsPlaying() && IsActive && !IsAttacking; }
    void SetShown(bool shown) const;
    void Strike(eng::Vector3 target);
};
