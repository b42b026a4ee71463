/*
 * Drives a popcorn level through small components that pass control by touch events, flags and
 * per-frame timers. Rubbing progress is turned into kernels, and Throw copies a kernel template
 * and hands it to Level27_Flight, which moves it, hides it on landing and plays its sound. The
 * cob, the bowl and the popcorn streams call Throw at a fixed interval from counters kept between
 * frames. The machine obeys an order: the corn's IsDone flag opens the power button, and the
 * button's disabled touch opens the lever. On the flavour screen the lever's short wait starts the
 * switch, whose own clock later begins the three streams.
 */
#include "game/levels/numbered/Level27/Level27_Popcorn.h"

#include <cmath>
#include <numbers>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConfig.h"
#include "game/core/Module.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/LevelScript.h"
#include "game/toolkit/MultiPositionControl.h"
#include "game/toolkit/Rubsheet.h"
#include "game/toolkit/TouchItem2.h"

namespace {

constexpr const char* kPutPop = "event:/common/Put Pop ";

float RandomIn(eng::Vector2 range) { return Module::EasyRandom(range.x, range.y); }

// A copy of a random template at `at`, unrotated and active, flying to
// `landing`.
Level27_Flight* Throw(const std::vector<eng::Ref<eng::GameObject>>& templates, eng::Vector3 at, eng::Vector3 landing,
                      float duration, float height, Level27_Flight::Landing sound) {
    // An empty list or an empty chosen entry gives null, so callers that use the flight must test
    // it first.
    if (templates.empty()) return nullptr;
    const eng::GameObject* original = templates[Module::EasyRandom(0, static_cast<int>(templates.size()))].get();
    if (!original) return nullptr;
    eng::GameObject* copy = eng::Instantiate(*original, at, eng::Quaternion::identity());
    copy->SetActive(true);
    auto* flight = copy->AddComponent<Level27_Flight>();
    flight->start = at;
    flight->landing = landing;
    flight->duration = duration;
    flight->height = height;
    flight->sound = sound;
    return flight;
}

}  // namespace

// ---- rubbing the cob ----

void Level27_Phase1::Start() {
    if (!eraseProgress) return;
    token_ = eraseProgress->OnProgress.Subscribe(*this, &Level27_Phase1::OnProgress);
    listening_ = true;
}

void Level27_Phase1::Update() {
    // Runs before the surface's own frame (made first in the scene).
    if (rubsheet) rubsheet->IsAction = !LevelScript::Paused();
}

void Level27_Phase1::OnDestroy() { StopListening(); }

// Reached both from the finishing report and from destruction; the flag makes the second call do
// nothing, and the reference test covers a progress source that is already gone.
void Level27_Phase1::StopListening() {
    if (listening_ && eraseProgress) eraseProgress->OnProgress.Unsubscribe(token_);
    listening_ = false;
}

void Level27_Phase1::OnProgress(float p) {
    if (!listening_) return;
    // Finishing does not return early, so the report that ends the rub still pays out the kernels
    // it owes below.
    if (p >= kDone) {
        StopListening();  // no later report is taken
        if (touch) touch->ActiveFalse();
        Done();
    }
    if (p > progress) {
        // The debt is the total due at this progress minus the kernels already made, so one big
        // jump catches up at once. At p = 0.5 with 20 made, 24 are due and 4 hop out. Since Count2
        // does not fall when progress does, rubbing back up over the same range makes no extras.
        const int owed = static_cast<int>(p * kKernelsPerSurface) - Count2;
        const eng::Vector2 at = DragFollow::PointerWorld();
        for (int i = 0; i < owed; ++i) CreateCorn({at.x, at.y, 0});
    }
    progress = p;
}

void Level27_Phase1::CreateCorn(eng::Vector3 at) {
    // Without a landing place nothing is made and Count2 stays put, so the kernel remains owed to
    // a later report.
    if (!multiPosition || multiPosition->localPositions.empty()) return;
    eng::GameObject* corn = eng::GameObject::Create("Corn");
    corn->transform()->SetPosition(at);
    // The position is set in world space first, and the parenting keeps it, so the kernel starts
    // under the pointer wherever this object stands.
    corn->transform()->SetParent(transform(), true);
    auto* render = corn->AddComponent<eng::SpriteRenderer>();
    render->SetSortingLayerName("Item");
    render->SetSortingOrder(-14);
    if (!sprCorns.empty()) render->SetSprite(sprCorns[Module::EasyRandom(0, static_cast<int>(sprCorns.size()))]);
    eng::Tween::JumpTo(*corn->transform(), multiPosition->GetPosition(), 6, 1, 0.25f);
    ++Count2;
    // A sound still playing is left to finish, so several kernels made in one report share it.
    if (source && GameConfig::Data.VolumeSound && !source->isPlaying()) source->Play();
}

// ---- flying kernels ----

void Level27_Flight::Update() {
    // Landing is tested before time advances, so it happens on the frame after the duration is
    // used up. A duration of zero lands on the first update.
    if (elapsed >= duration) {
        transform()->SetPosition(landing);
        gameObject()->SetActive(false);
        if (sound == Landing::PutObject) LevelScript::PutSound();
        else LevelScript::PlaySound(kPutPop);
        return;
    }
    elapsed += eng::Time::deltaTime();
    const float t = duration > 0 ? elapsed / duration : 1;
    eng::Vector3 p = start + (landing - start) * std::min(t, 1.0f);
    // Half a sine wave is added to the straight path. With duration 0.5 and height 2, at 0.25 s t
    // is 0.5, so the kernel is halfway along and 2 units above the line.
    p.y += height * std::sin(std::numbers::pi_v<float> * t);
    transform()->SetPosition(p);
}

// ---- separating the kernels ----

void Level27_Cob::OnSeparatecorn() {
    if (animSeparate) animSeparate->SetEnabled(true);
    // Added rather than assigned, so a repeated event while kernels are still leaving extends the
    // run instead of cutting it short.
    owed_ += loopCount;
}

void Level27_Cob::Update() {
    if (thrown_ >= owed_) return;
    wait_ -= eng::Time::deltaTime();
    if (wait_ > 0) return;
    const eng::Vector3 at = transSpawn ? transSpawn->position() : transform()->position();
    Throw(transCornKernels, at, {RandomIn(rangeX), RandomIn(rangeY), 0}, moveDuration, parabolHeight,
          Level27_Flight::Landing::PutObject);
    // Counted even when Throw returned null, so a missing template cannot keep the run going
    // forever.
    ++thrown_;
    wait_ = spawnInterval;
}

void Level27_Cob::EnableCorn1() {
    if (sprCornInBowl_1) eng::Tween::FadeTo(*sprCornInBowl_1, 1, 0.2f);
}

void Level27_Cob::EnableCorn2() {
    if (!sprCornInBowl_2) return;
    // The callback holds its own reference to the touch instead of this component, which may be
    // destroyed during the fade. The touch goes off only once the fade is complete.
    eng::Ref<TouchSpriteRenderer> done = touchDone;
    eng::Tween::FadeTo(*sprCornInBowl_2, 1, 0.2f).OnComplete([done] {
        if (done) done->SetEnabled(false);
    });
}

// ---- the corn into the hopper ----

void Level25_Corn::Start() {
    // Kept in local coordinates as the place a missed drop returns to.
    posBegin = {transform()->localPosition().x, transform()->localPosition().y};
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level25_Corn::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, [this] { LevelScript::Follow(*transform()); });
    touch->eventOnMouseUp.Subscribe(*this, &Level25_Corn::OnUp);
}

void Level25_Corn::OnDown() {
    eng::Tween::ScaleTo(*transform(), 1.1f, 0.2f);
    LevelScript::PickSound(clipPick);
}

void Level25_Corn::OnUp() {
    eng::Tween::ScaleTo(*transform(), 1.0f, 0.2f);
    LevelScript::PutSound(clipPut);
    if (!trfDrop) return;
    const eng::Vector3 p = transform()->position(), d = trfDrop->position();
    // The target is a box around the drop point, not a circle: 2 across and 4 up is accepted,
    // while 3 across is sent back whatever the height.
    if (std::abs(p.x - d.x) > 2.5f || std::abs(p.y - d.y) > 4.25f) {
        LevelScript::Return(*transform(), posBegin);
        return;
    }
    eng::Tween::LocalMoveTo(*transform(), {3.7f, 6.42f, 0}, 0.5f);
    // Switched off as the tipping begins, so the corn cannot be dragged while the tweens move it.
    if (touch) touch->ActiveFalse();
    // The move and the turn both last 0.5 s, so the end of the turn stands for both. The reference
    // is tested here and again after the delay because the corn may be destroyed in between.
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 50}, 0.5f).OnComplete([ref = eng::Ref<Level25_Corn>(this)] {
        if (!ref) return;
        if (ref->render) ref->render->SetSortingOrder(-10);
        if (ref->anim) {
            ref->anim->SetEnabled(true);
            // Detached with its world position kept, so the animated object does not slide away
            // with the corn in OnDone.
            ref->anim->transform()->SetParent(nullptr, true);
        }
        LevelScript::Effect(ref->clip);
        eng::Tween::DelayedCall(1.5f, [ref] {
            if (ref) ref->OnDone();
        });
    });
}

void Level25_Corn::OnDone() {
    // Set before the slide starts, so the power button answers while the corn is still leaving.
    IsDone = true;
    eng::Tween::MoveX(*transform(), 14.5f, 1.0f);
}

// ---- the machine ----

void Level27_Machine::Start() {
    if (touchMachineOn) touchMachineOn->eventOnMouseDown.Subscribe(*this, &Level27_Machine::OnPower);
    if (touchCangat) touchCangat->eventOnMouseDown.Subscribe(*this, &Level27_Machine::OnLever);
}

void Level27_Machine::OnPower() {
    if (!corn || !corn->IsDone) return;
    if (renderMachineOn) eng::Tween::ColorTo(*renderMachineOn, eng::Color(1, 1, 1, 1), 0.5f);
    if (touchMachineOn) touchMachineOn->ActiveFalse();
}

void Level27_Machine::OnLever() {
    // The disabled power touch is the record that power is on. With no power touch assigned the
    // lever refuses to move.
    if (!corn || !corn->IsDone || !touchMachineOn || touchMachineOn->enabled()) return;
    if (touchCangat) touchCangat->ActiveFalse();
    if (anim) anim->SetEnabled(true);
}

void Level27_Machine::OnShowMachine() {
    if (source && GameConfig::Data.VolumeSound) source->Play();
}

void Level27_Machine::OffMachine() {
    if (source) source->Stop();
    LevelScript::Effect(clip);
}

void Level27_Machine::OnDone() {
    if (trfKhudung) eng::Tween::MoveX(*trfKhudung, 0, 1.0f);
    // The pieces are handled only after the rise ends, so the positions read as their homes are
    // taken with the machine at rest.
    eng::Tween::LocalMoveY(*transform(), 5.25f, 1.0f).OnComplete([ref = eng::Ref<Level27_Machine>(this)] {
        if (!ref || !ref->trfCenter) return;
        const float frame = eng::Time::deltaTime();
        for (size_t i = 0; i < ref->trfCorns.size(); ++i) {
            eng::Transform* piece = ref->trfCorns[i].get();
            if (!piece) continue;
            // Read before the piece is moved to the centre, since this is where it later flies
            // back to.
            const eng::Vector3 home = piece->position();
            piece->SetPosition(ref->trfCenter->position());
            if (auto* r = piece->GetComponent<eng::SpriteRenderer>()) r->SetEnabled(true);
            if (auto* b = piece->GetComponent<eng::BoxCollider2D>()) b->SetEnabled(true);
            eng::Ref<eng::Transform> p(piece);
            // Pieces leave 0.125 s apart, plus one frame: the third, i = 2, starts 0.25 s and a
            // frame after this point. An empty entry still uses up its slot in the timing.
            eng::Tween::DelayedCall(0.125f * static_cast<float>(i) + frame, [p, home] {
                if (!p) return;
                LevelScript::PutSound();
                eng::Tween::MoveTo(*p, home, 0.25f).SetEase(eng::Ease::OutCubic).OnComplete([] { LevelScript::PutSound(); });
            });
        }
    });
}

// ---- hopping kernels ----

void Level27_ChaoticMovement::Awake() {
    const eng::Vector3 p = transform()->localPosition();
    // The stored point is a floor one unit below where the kernel was placed. A hop ends on
    // reaching it, and Update adds the unit back to restore the placed position.
    startPosition = {p.x, p.y - 1, p.z};
}

void Level27_ChaoticMovement::Start() { hops_ = 0; }

void Level27_ChaoticMovement::Aim() {
    const float x = Module::EasyRandom(minX, maxX) + Module::EasyRandom(-randomness, randomness);
    const float y = Module::EasyRandom(minY, maxY) + Module::EasyRandom(-randomness, randomness);
    const float length = std::sqrt(x * x + y * y);
    // Reduced to unit length so that the speed alone sets how far the kernel goes: x = 3, y = 4
    // becomes 0.6, 0.8. A near-zero pick gives no direction instead of dividing by almost nothing.
    direction = length > 0.00001f ? eng::Vector3{x / length, y / length, 0} : eng::Vector3{0, 0, 0};
    verticalSpeed = explosionForce;
}

void Level27_ChaoticMovement::Update() {
    if (!falling_) {
        if (hops_ >= loopCount) return;
        // Drawn afresh for each hop, so a value set in explosionForce beforehand is overwritten.
        explosionForce = RandomIn(RangeExplosionForce);
        Aim();
        // Stays true for the whole hop, the rise included; it is cleared at the floor, and the
        // next hop begins on a later frame.
        falling_ = true;
    }
    eng::Vector3 p = transform()->localPosition();
    if (!(p.y > startPosition.y)) {
        transform()->SetLocalPosition({startPosition.x, startPosition.y + 1, startPosition.z});
        falling_ = false;
        ++hops_;
        return;
    }
    const float dt = eng::Time::deltaTime();
    // Gravity lowers the speed along the aimed line, and once it is negative the kernel runs back
    // down that line. From a speed of 10 with gravity 20 it turns after about 0.5 s.
    p = p + direction * (verticalSpeed * dt);
    p.y -= gravity * dt * dt;
    verticalSpeed -= gravity * dt;
    transform()->SetLocalPosition(p);
}

// ---- the flavour screen: the bowl ----

void Level27_Phase2_Bowl::StartAnimBowl() {
    eng::Tween::LocalMoveTo(*transform(), {4.56f, 7.29f, 0}, 0.15f);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 40.77f}, 0.15f);
    // The delay equals the length of both tweens, so pouring starts when the bowl is tipped.
    eng::Tween::DelayedCall(0.15f, [ref = eng::Ref<Level27_Phase2_Bowl>(this)] {
        if (ref) ref->OnDropCornEnd();
    });
}

void Level27_Phase2_Bowl::OnDropCornEnd() {
    pouring_ = true;
    dropped_ = 0;
    wait_ = 0;
}

void Level27_Phase2_Bowl::Update() {
    if (!pouring_) return;
    wait_ -= eng::Time::deltaTime();
    if (wait_ > 0) return;
    if (dropped_ >= loopCount) {
        // One interval after the last kernel the bowl is empty and leaves.
        pouring_ = false;
        if (sprCoinInBowl) eng::Tween::FadeTo(*sprCoinInBowl, 1, 0.2f);
        eng::Tween::LocalMoveX(*transform(), transform()->localPosition().x + 10, 0.2f);
        return;
    }
    Drop();
    // The count is compared before it is raised. With loopCount 8, corn_1 goes after the fifth
    // kernel, when the count is 4, and corn_2 after the eighth, when it is 7.
    if (dropped_ == loopCount / 2) {
        if (corn_1) corn_1->SetActive(false);
    } else if (dropped_ == loopCount - 1) {
        if (corn_2) corn_2->SetActive(false);
    }
    ++dropped_;
    wait_ = spawnInterval;
}

void Level27_Phase2_Bowl::Drop() {
    const eng::Vector3 at = transSpawn ? transSpawn->position() : transform()->position();
    // A height of 0 makes the flight a straight line. The copy is remembered so that OnDisable can
    // halt it.
    if (auto* f = Throw(transCornKernels, at, {RandomIn(rangeX), RandomIn(rangeY), 0}, moveDuration, 0,
                        Level27_Flight::Landing::PutPop))
        drops_.emplace_back(f->gameObject());
}

void Level27_Phase2_Bowl::OnDisable() {
    pouring_ = false;
    // The kernels in the air stop where they are.
    for (auto& d : drops_)
        if (d)
            if (auto* f = d->GetComponent<Level27_Flight>()) f->SetEnabled(false);
    drops_.clear();
}

// ---- the switch ----

void Level27_Phase2_Switch::TurnSwitchOn() {
    LevelScript::PlaySound("event:/common/Switch On");
    if (cornInMachine) eng::Tween::FadeTo(*cornInMachine, 1, 0.2f);
}

void Level27_Phase2_Switch::StartCorn() {
    if (transCornResult) transCornResult->SetActive(true);
    if (cornInMachine) cornInMachine->SetEnabled(false);
    // Zero starts the clock in Update; calling this again during a run restarts the wait.
    popping_ = 0;
}

void Level27_Phase2_Switch::Update() {
    if (popping_ < 0) return;
    const float before = popping_;
    popping_ += eng::Time::deltaTime();
    // True only on the frame that crosses the threshold, for example from 4.49 to 4.51, so the
    // streams begin once per run although the clock goes on to hide the result.
    if (before < kPopWait && popping_ >= kPopWait && phase2PopCorn) {
        phase2PopCorn->SpawnCornNormal();
        phase2PopCorn->SpawnCornCheese();
        phase2PopCorn->SpawnCornCaramel();
    }
    if (popping_ >= kPopWait + kHeapAfter) {
        if (transCornResult) transCornResult->SetActive(false);
        popping_ = -1;
    }
}

// ---- the lever ----

void Level27_Phase_2_CanGat::OnCheckTouchDisable(TouchSpriteRenderer* t) {
    Level_ItemHandler::OnCheckTouchDisable(t);
    if (t && t == touchRequirement.get() && touchItem2) touchItem2->SetEnabled(true);
}

void Level27_Phase_2_CanGat::OnStartCorn() { waiting_ = kWait; }

void Level27_Phase_2_CanGat::Update() {
    if (waiting_ < 0) return;
    waiting_ -= eng::Time::deltaTime();
    if (waiting_ > 0) return;
    // Back to idle before the call, so the lever starts the switch once per pull.
    waiting_ = -1;
    if (phase2_switch) phase2_switch->StartCorn();
}

// ---- the popcorn streams ----

void Level27_Phase2_PopCorn::Start() {
    if (source && !GameConfig::Data.VolumeSound) source->SetEnabled(false);
    Level_ItemHandler::Start();
}

void Level27_Phase2_PopCorn::SpawnCornNormal() { Begin(transCornNormals, transEndNormal.get()); }
void Level27_Phase2_PopCorn::SpawnCornCheese() { Begin(transCornNormalCheeses, transEndCheese.get()); }
void Level27_Phase2_PopCorn::SpawnCornCaramel() { Begin(transCornNormalCaramels, transEndCaramel.get()); }

void Level27_Phase2_PopCorn::Begin(const std::vector<eng::Ref<eng::GameObject>>& templates, eng::Transform* end) {
    if (!end) return;
    end->gameObject()->SetActive(true);
    // The stream points at the member list and does not copy it, so the templates must stay in
    // this component while it runs.
    streams_.push_back({&templates, eng::Ref<eng::Transform>(end)});
}

void Level27_Phase2_PopCorn::Update() {
    const float dt = eng::Time::deltaTime();
    for (auto& s : streams_) {
        if (!s.end) continue;
        s.wait -= dt;
        if (s.wait > 0) continue;
        // Tested after the wait, so a stream ends one interval after its last kernel: with 6
        // kernels at 0.1 s, about 0.6 s after its first.
        if (s.made >= loopCount) {
            if (touchDone) touchDone->SetEnabled(false);
            // Clearing the end marks the stream as finished; its entry stays in the list and is
            // skipped from then on.
            s.end = nullptr;
            continue;
        }
        const eng::Vector3 at = transSpawnCorn ? transSpawnCorn->position() : transform()->position();
        LevelScript::PutSound();
        if (auto* f = Throw(*s.templates, at, s.end->position(), moveDuration, 0, Level27_Flight::Landing::PutPop))
            if (auto* r = f->GetComponent<eng::SpriteRenderer>()) r->SetSortingOrder(18);
        // Raised even if nothing was thrown, so a stream without templates still finishes and
        // switches the touch off.
        ++s.made;
        s.wait = spawnInterval;
    }
}
