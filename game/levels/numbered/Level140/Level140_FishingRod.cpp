/*
 * Turns the pond and plays the catch. A hooked fish passes from the fishes list to currentFish,
 * and leaves that too when it is dropped, so the hook holds one fish at a time and both being
 * empty means the work is done. OnDrag catches and drops; OnUp drops what is still hooked and is
 * the one place that reports the task.
 */
#include "Level140_FishingRod.h"

#include <cmath>

#include "Level140_Fish.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/Module.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

namespace {
void Show(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
eng::Vector2 Flat(eng::Vector3 v) { return {v.x, v.y}; }
}  // namespace

bool Level140_FishingRod::OverBowl(eng::Vector2 world) {
    // A hook at (3, -4) passes, being 3 and 2.62 away from the centre; one at (0, -3) fails, as
    // 3.62 is more than 3.2.
    return LevelScript::ToleranceHit(world, kBowlCentre, kBowlHalf);
}

void Level140_FishingRod::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    posBegin = transform()->localPosition();
    SoundVolumeFollower::Follow(*this, source.get());
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level140_FishingRod::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level140_FishingRod::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level140_FishingRod::OnUp);
}

void Level140_FishingRod::Update() {
    if (!trfCenter || LevelScript::Paused()) return;  // the pond stands while play is held
    const eng::Vector3 e = trfCenter->localEulerAngles();
    trfCenter->SetLocalEulerAngles({e.x, e.y, e.z + speed * eng::Time::deltaTime()});
}

void Level140_FishingRod::OnDown() {
    LevelScript::PickSound();
    Show(trfOff, false);
    Show(trfOn, true);
}

void Level140_FishingRod::OnDrag() {
    LevelScript::Follow(*transform());
    if (!trfC) return;
    const eng::Vector2 hook = Flat(trfC->position());
    // The bowl is tested only when a fish was already on the hook, so a fresh catch can drop at
    // the next drag event at the earliest.
    if (!currentFish) {
        for (auto it = fishes.begin(); it != fishes.end(); ++it) {
            Level140_Fish* fish = it->get();
            if (!fish || !fish->CheckRod()) continue;
            if (!LevelScript::ToleranceHit(Flat(fish->transform()->position()), hook, {kHookReach, kHookReach}))
                continue;
            currentFish = fish;
            // Erasing invalidates the iterator, so the loop has to end with this catch; the steps
            // below use the plain pointer taken earlier.
            fishes.erase(it);
            fish->SetDone();
            fish->transform()->SetParent(trfC.get(), true);
            // Snaps the fish onto the hook from up to 0.78 away on each axis.
            fish->transform()->SetLocalPosition({0, 0, 0});
            LevelScript::Effect(clip);
            break;
        }
    } else if (OverBowl(hook)) {
        DropInBowl(*currentFish);
        currentFish = nullptr;
    }
}

void Level140_FishingRod::OnUp() {
    LevelScript::PutSound();
    Show(trfOff, true);
    Show(trfOn, false);
    // The rod goes home while a fish is still waiting or hooked, and dropping the last one here
    // reports at once. If the last fish already fell in during the drag, the other branch reports
    // and the rod stays where it was let go.
    if (!fishes.empty() || currentFish) {
        eng::Tween::LocalMoveTo(*transform(), posBegin, LevelScript::kStepTime);
        if (currentFish) {
            DropInBowl(*currentFish);
            currentFish = nullptr;
        }
        if (fishes.empty()) Done();
    } else {
        Done();
    }
}

void Level140_FishingRod::DropInBowl(Level140_Fish& fish) {
    if (!trfBowl) return;
    eng::Transform& t = *fish.transform();
    t.SetParent(trfBowl.get(), true);
    const float x = Module::EasyRandom(-2.29f, 2.29f);
    // Local to the bowl: with its centre at y = -6.62 the fish comes to rest between -7.40 and
    // -4.84 in the world.
    const float y = Module::EasyRandom(-0.78f, 1.78f);
    eng::Tween::LocalMoveTo(t, {x, y, 0}, LevelScript::kStepTime);
}
