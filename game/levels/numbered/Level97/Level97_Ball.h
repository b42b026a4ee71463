#pragma once
// The basketball. A swipe anywhere on the screen throws the resting ball
// in the swipe's direction; it shrinks as it flies away from the viewer,
// passes in front of the hoop while rising and behind it while falling,
// meets nothing until it is above the rim, can bounce off the rim, and
// scores when it falls through the hoop's trigger (once a throw). Touching
// "Back" fades it out and puts it back to rest. Five baskets report the
// task.
//
// The ball reads the raw pointer, so it applies the game's gates itself:
// no aim, no shrinking and no rim pass while play is not running, the game
// is held or a popup is up.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/physics/Contacts.h"
#include "game/core/ItemGame.h"

namespace eng {
class Camera;
class Collider2D;
class LineRenderer;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace eng

// Moves the basket to a new random place a second after each score.
class Level97_Basket : public eng::Component {
public:
    static constexpr float kWait = 1, kMove = 1;
    static constexpr float kMinX = -2.42f, kMaxX = 2.42f, kMinY = 4.1f, kMaxY = 6;

    eng::Ref<eng::Transform> trfBasket;
    void OnMove();
};

// The drawn rope: its second point follows `trfEnd`.
class Level97_Rope : public eng::Component {
public:
    eng::Ref<eng::LineRenderer> line;
    eng::Ref<eng::Transform> trfEnd;
    void Update() override;
};

class Level97_Ball : public ItemGame, public eng::ICollisionHandler, public eng::ITriggerHandler {
public:
    static constexpr float kRimHeight = 6.32f;  // the collider comes on at this world y
    static constexpr float kRestY = -4.31f;
    static constexpr float kMinScale = 0.7f;
    static constexpr float kNoLength = 0.00001f;
    static constexpr float kFade = 1, kEffectShown = 1.75f, kPulse = 1.5f, kPulseBack = 0.25f;

    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<eng::Rigidbody2D> rid;
    eng::Ref<eng::Collider2D> col;
    float Power = 16;
    float SpeedScale = 0.5f;
    float GravityScale = 1;
    eng::Ref<eng::Camera> cam;
    eng::Ref<eng::TextMesh> txtCount;
    eng::Ref<Level97_Basket> basket;
    eng::Ref<eng::Transform> trfBack;
    eng::Ref<eng::ParticleSystem> effect;
    eng::Vector2 oldPos{0, 0};
    bool IsWin = false;
    bool IsCollect = false;
    eng::Color colClear{1, 1, 1, 0};
    int Count = 5;
    eng::AudioClipPtr clipThrow, clipCollsion, clipCollect;
    eng::Ref<eng::Transform> trfEffect;
    eng::Ref<eng::Transform> trfBasket;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    bool Resting() const;
    void ResetBall();

private:
    bool InFlight() const;
    void Throw(eng::Vector2 release);
    void EndThrow();
    bool ending_ = false;  // the fade that ends this throw has begun
};
