#pragma once
// Red light, green light. The walker is the level's one task: while the
// finger is held anywhere (not on a HUD button) the background scrolls
// left past it, and the bar and its marker show how far it has come; at
// world x -75 of the background the walker reports, once. The guard turns
// away for a period, blinks its red cone in during the last 1.5 s, then
// watches for a period; a ray of the watching cone that reaches the
// walker's body (layer 6) starts the catch, and each "Hit" of the catch's
// animation stuns the walker for 2 s and takes 20 s off the clock. Every
// per-frame step stands still while play is held.
#include <memory>
#include <vector>

#include "game/levels/numbered/common/RunCourse.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/SpineAnim.h"

class Level171_Capu : public ItemGame {
public:
    eng::Ref<SpineAnim> anim;  // "Idle", "Walk", "Stun"
    eng::Ref<eng::Transform> trfBG;
    float speed = 4;  // background units per second
    eng::MaterialPtr mat;
    eng::Ref<eng::Transform> trfIcon;
    eng::Ref<eng::SpriteRenderer> renderProgress;
    eng::Ref<eng::Transform> trf;  // hidden when the walker arrives
    bool IsStun = false;
    eng::AudioClipPtr clip;

    static constexpr float kEnd = -75;
    static constexpr float kTimeLost = 20;

    void Start() override;
    void Update() override;
    void OnHit(float time);

private:
    RawPointer pointer_;
};

enum class Level171_State : int32_t { Sad = 0, Action = 1, Happy = 2 };

class Level171_FieldOfView;

class Level171_TungTung : public eng::Component {
public:
    eng::Ref<SpineAnim> anim;  // "Lose", "Idle", "Action", "Win"
    Level171_State State = Level171_State::Sad;
    float timeSwitchState = 5;
    eng::Ref<Level171_FieldOfView> fieldOfView;
    eng::Ref<Level171_Capu> capu;

    static constexpr float kFirstPeriod = 5;
    static constexpr float kWarning = 1.5f;
    static constexpr float kStun = 2;

    void Start() override;
    void Update() override;
    void OnHappy();
    void OnSad();
    float TimeLeft() const { return _timeSwitchState; }

private:
    float _timeSwitchState = kFirstPeriod;
};

// The cone: rayCount + 1 rays from the origin, clockwise from
// startingAngle over fov degrees, each stopped by the first collider it
// meets; the mesh is made of their end points, written as world points (the
// object stands at the world origin, unturned and unscaled).
class Level171_FieldOfView : public eng::Component {
public:
    float fov = 60;
    float startingAngle = -60;
    int rayCount = 50;
    eng::Ref<Level171_TungTung> tungtung;
    eng::MaterialPtr mat;  // "_Color" tints the cone

    static constexpr float kViewDistance = 12.5f;
    static constexpr int kLayer = 6;  // the walker's body

    void Start() override;
    void LateUpdate() override;
    void AnimCheck(float time);
    void SetOrigin(eng::Vector3 o) { origin = o; }
    void CheckCapu(bool on) { IsCapu = on; }
    bool Watching() const { return IsCapu; }
    const eng::MeshPtr& Mesh() const { return mesh; }

private:
    eng::MeshPtr mesh;
    eng::Vector3 origin{0, 5, 0};
    float angle = 0, angleIncrease = 0;
    float viewDistance = kViewDistance;
    std::vector<eng::Vector3> vertices;
    std::vector<eng::Vector2> uv;
    std::vector<int> triangles;
    bool IsCapu = false;
};

// The walker's body on layer 6: the cone can see it only while the walker
// walks (standing still on a red light is safe).
class Level171_Body : public eng::Component {
public:
    eng::Ref<SpineAnim> anim;
    eng::Ref<eng::Collider2D> body;

    void Update() override;
};
