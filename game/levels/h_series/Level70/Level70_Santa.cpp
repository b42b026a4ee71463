/*
 * Steers Santa from two flags that must both be set: IsTouch, kept by the touch bridge's press and
 * release, and IsMouse, read from the pointer each frame. FixedUpdate turns them into moves of the
 * rigid body, and the trigger contact ends the run.
 */
#include "Level70_Santa.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/core/GameControl.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/ReachArea.h"

namespace {
void Play(const eng::Ref<eng::AudioSource>& source, bool on) {
    if (!source) return;
    if (on)
        source->Play();
    else
        source->Stop();
}
void SetBool(eng::Animator* animator, const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}
}  // namespace

bool Level70_Santa::Steerable() {
    const GameControl* gc = GameControl::Instance.get();
    return gc && gc->isGamePlay && !TouchSpriteRenderer::IsInputBlocked();
}

void Level70_Santa::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    rid = GetComponent<eng::Rigidbody2D>();
    animator = GetComponent<eng::Animator>();
    // No drag handler is given, since the moving is done in FixedUpdate.
    DragH::Subscribe<Level70_Santa>(touch.get(), *this, &Level70_Santa::OnDown, nullptr, &Level70_Santa::OnUp);
    Play(sourceLaugh, false);
    Play(sourceRun, false);
}

void Level70_Santa::Update() {
    // While play is held IsMouse keeps its last value, so FixedUpdate has to ask Steerable for
    // itself.
    if (Steerable()) IsMouse = eng::Input::PrimaryHeld();
}

void Level70_Santa::OnDown() {
    IsTouch = true;
    SetBool(animator.get(), "run", true);
    Play(sourceLaugh, true);
    Play(sourceRun, true);
}

void Level70_Santa::OnUp() {
    IsTouch = false;
    SetBool(animator.get(), "run", false);
    Play(sourceLaugh, false);
    Play(sourceRun, false);
}

void Level70_Santa::FixedUpdate() {
    if (!IsMouse || !IsTouch || !rid || !Steerable()) return;
    const eng::Vector3 p = touch ? touch->transform()->position() : transform()->position();
    const eng::Vector2 finger = ReachArea::Clamp(DragFollow::PointerWorld());
    // Each step leaves a tenth of the gap: from x -2.4 with the finger at 2.6 he is sent to 2.1,
    // then to 2.55.
    rid->MovePosition({p.x + kFollowShare * (finger.x - p.x), p.y + kFollowShare * (finger.y - p.y)});
}

void Level70_Santa::OnTriggerEnter2D(eng::Collider2D& other) {
    // The bridge is turned off on arrival, so a second contact does not report again.
    if (!touch || !touch->enabled() || !other.gameObject()->CompareTag(kHiveTag)) return;
    Play(sourceLaugh, true);
    Play(sourceRun, false);
    SetBool(animator.get(), "run", false);
    SetBool(animator.get(), "end", true);
    Done();
    touch->ActiveFalse();
    gameObject()->SetActive(false);
    if (santaEnd) santaEnd->SetActive(true);
}
