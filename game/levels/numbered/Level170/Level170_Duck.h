#pragma once
// The charge-jump duck, the level's one task. Standing on ground (its foot
// trigger touching a layer-6 platform) the duck charges while the finger is
// held anywhere (not on a HUD button), up to timeMax, and a release jumps
// with the charge's share of (powerJumpX, powerJumpY); a charge under
// minPercent does not jump. Spikes and bombs kill it: it flies up, falls
// through the platforms and, 3 s later, comes back at the last checkpoint
// it passed. The flag ("Hold") reports the run done. The bar shows how far
// along the course (59 long, from x -2) it is. Nothing runs while play is
// held.
#include "game/levels/numbered/common/RunCourse.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/CameraView.h"
#include "game/core/ItemGame.h"
#include "game/core/SpineAnim.h"

class Level170_Duck : public ItemGame, public eng::ITriggerHandler {
public:
    eng::Ref<eng::Rigidbody2D> rid;
    bool CanJump = false;
    eng::Ref<eng::Transform> trfPowerJump;
    eng::Ref<eng::SpriteRenderer> renderPowerJump;
    eng::Ref<eng::BoxCollider2D> trfCollision;
    float timeMax = 1.5f;
    float powerJumpX = 5, powerJumpY = 5;
    float minPercent = 0.1f;
    eng::Vector2 savePoint{-2, 1.5f};
    eng::Ref<CameraView> view;
    bool IsDie = false;
    eng::Ref<eng::Transform> trfIcon;
    eng::Ref<eng::SpriteRenderer> renderProgress;
    eng::AudioClipPtr clipJump, clipHitLand, clipDie;
    eng::Ref<SpineAnim> anim;  // "Idle", "Fly", "Die"
    eng::Ref<eng::GameObject> go;

    static constexpr int kGround = 6;
    static constexpr float kStart = -2, kLength = 59;
    static constexpr float kBarWidth = 2.08f, kBarHeight = 0.44f;
    static constexpr float kRespawn = 3;
    static constexpr eng::Vector2 kDeathKick{0, 10};

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;
    float TimePower() const { return timePower; }

private:
    void Die();
    void Respawn();
    float timePower = 0;
    RawPointer pointer_;
};
