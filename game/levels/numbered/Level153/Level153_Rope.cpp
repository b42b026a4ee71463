/*
 * Runs the claw as three states held in two flags: swinging while extending is false, going out
 * while HitDone is also false, and coming back once it is true. Shoot fixes the target and the
 * catch before the claw moves, so the flight itself tests no colliders. Arrive attaches the catch
 * to the claw, and Home hides it, counts diamonds and lets the swing resume.
 */
#include "Level153_Rope.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameControl.h"
#include "game/core/LevelManager.h"
#include "game/core/SpineAnim.h"
#include "game/toolkit/LevelScript.h"

namespace {
constexpr const char* kOf = "/3";

// A vector of almost no length gives zero instead of a division by zero, so a claw already on its
// target stays put.
eng::Vector3 Normalise(eng::Vector3 v) {
    const float m = v.magnitude();
    return m < 0.00001f ? eng::Vector3{0, 0, 0} : v / m;
}
// Without a GameControl nothing is played, while a missing LevelManager just counts as not
// pending.
bool Playing() {
    const bool play = GameControl::Instance && GameControl::Instance->isGamePlay;
    const bool pending = LevelManager::Instance && LevelManager::Instance->PendingGame;
    return play && !pending;
}
}  // namespace

int Level153_Rope::KindOf(const std::string& name) {
    if (name == "stone") return 0;
    if (name == "gold") return 1;
    if (name == "diamond") return 2;
    return -1;
}

void Level153_Rope::Start() {
    LevelScript::FaceCamera(canvas.get());
    SoundVolumeFollower::Follow(*this, source.get());
}

void Level153_Rope::Update() {
    if (!Playing()) return;
    if (!extending) {
        Swing();
        return;
    }
    if (!HitDone)
        GoOut();
    else
        ComeBack();
    // The picture is 0.04 tall at scale 1, so a distance d needs d * 25: 4 units give 100, and 100
    // * 0.04 is 4. Swinging skips this, since turning the pivot leaves the rope's length
    // unchanged.
    if (trfRope && trfCenter2) {
        const float d = (trfCenter2->position() - transform()->position()).magnitude();
        trfRope->SetLocalScale({1, d * 25, 1});
    }
}

void Level153_Rope::Swing() {
    // The limit is checked before the step, so the angle may pass 55 by one frame's turn, then is
    // set back to 55 and reversed.
    if (angle >= kSwing) {
        direction = -1;
        angle = kSwing;
    } else if (angle <= -kSwing) {
        direction = 1;
        angle = -kSwing;
    }
    angle += eng::Time::deltaTime() * speedRotate * 110 * static_cast<float>(direction);
    transform()->SetEulerAngles({0, 0, angle});
    if (!eng::Input::PrimaryDown()) return;
    // A press on a HUD button belongs to the button, as in the golf level.
    const eng::Vector3 screen = eng::Input::PointerScreenPos();
    if (eng::EventSystem::IsPointerOverUI({screen.x, screen.y})) return;
    Shoot();
}

void Level153_Rope::Shoot() {
    extending = true;
    const eng::Vector3 pivot = transform()->position();
    // The claw hangs along minus up. At an angle of 30 up is about (-0.5, 0.87), so the shot goes
    // down to the right.
    const eng::Vector3 up = transform()->up();
    const eng::RaycastHit2D hit = eng::Physics2D::Raycast({pivot.x, pivot.y}, {-up.x, -up.y}, kReach);
    if (hit) {
        // The target lies 0.25 short of the hit point, back along the rope.
        posTarget = eng::Vector3{hit.point.x, hit.point.y, 0} - up * kNear;
        posTarget.z = 0;
        eng::GameObject* object = hit.gameObject();
        // An object of no known kind keeps the last shot's kind; it is
        // still carried home and hidden like any catch.
        if (const int kind = KindOf(object->name); kind >= 0) TypeHit = kind;
        trfHit = object->transform();
    } else {
        TypeHit = -1;
        trfHit = nullptr;
        // With nothing in the way the claw runs the full 15 units from the pivot and returns at
        // speedMove.
        posTarget = pivot - up * kReach;
    }
    HitDone = false;
    if (source) {
        source->clip = clipRope;
        source->Play();
    }
}

eng::Vector3 Level153_Rope::StepClaw(eng::Vector3 to, float speed, float maxDistance) {
    eng::Transform& claw = *trfCenter;
    const eng::Vector3 p = claw.position();
    // A negative distance counts as zero, so the claw can never be pushed away from its goal.
    const float step = std::min(eng::Time::deltaTime() * speed, std::max(maxDistance, 0.0f));
    const eng::Vector3 next = p + Normalise(to - p) * step;
    claw.SetPosition(next);
    return next;
}

void Level153_Rope::GoOut() {
    if (!trfCenter) return;
    const eng::Vector3 p = trfCenter->position();
    const eng::Vector3 next = StepClaw(posTarget, speedMove, (posTarget - p).magnitude());
    if ((posTarget - next).magnitude() <= kNear) Arrive();
}

void Level153_Rope::Arrive() {
    HitDone = true;
    if (source) {
        source->clip = clipCrack;
        source->Play();
    }
    if (anim) {
        if (TypeHit == 2) {
            LevelScript::Effect(clipDiamond);
            anim->Play("Diamond", true, 1);
        } else if (TypeHit == 1) {
            LevelScript::Effect(clipGold);
            anim->Play("Gold", true, 1);
        } else if (TypeHit == 0) {
            LevelScript::Effect(clipRock);
            anim->Play("Rock", true, 1);
        }
    }
    // As a child of the claw the catch is carried home by the claw's own movement.
    if (trfHit) trfHit->SetParent(trfCenter.get(), true);
}

void Level153_Rope::ComeBack() {
    if (!trfCenter) return;
    const float speed = TypeHit == 0 ? speedStone : TypeHit >= 1 ? speedGold : speedMove;
    const eng::Vector3 pivot = transform()->position();
    // The pivot does not turn while the claw is out, so claw, rest point and pivot stay on one
    // line; heading for the pivot but stopping at the distance to rest therefore ends at rest.
    const eng::Vector3 rest = pivot - trfCenter->up() * kRest;
    // Toward the pivot, never past the rest point.
    const eng::Vector3 next = StepClaw(pivot, speed, (rest - trfCenter->position()).magnitude());
    if ((rest - next).magnitude() <= kNear) Home();
}

void Level153_Rope::Home() {
    extending = false;
    if (trfHit) trfHit->gameObject()->SetActive(false);
    trfHit = nullptr;
    if (anim) anim->Play("Idle", true, 1);
    if (TypeHit == 2) {
        ++CountDiamond;
        LevelScript::ShowCount(txt.get(), CountDiamond, kOf);
        // True from the third diamond on: 3 > 3 - 1.
        if (CountDiamond > kDiamondsToWin - 1) Done();
    }
    if (source) source->Stop();
}
