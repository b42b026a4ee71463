/*
 * Turns press, drag and release on the bottle and the boards into work on paired lists of places.
 * A release tests the object's own position against the places left. A board goes through the
 * shared place list, which calls in the single hammer instance; the bottle runs its own chain of
 * tilt, pour and return. Each pair of lists holds before and after looks at matching indexes, and
 * a used place is erased from both, so an empty first list means the work is finished.
 */
#include "Level40_Hammer.h"

#include <cmath>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/LevelScript.h"

namespace {

// Compares x and y only, so the differing depths of tools and places do not matter.
bool Within(eng::Vector3 a, eng::Vector3 b, eng::Vector2 half) {
    return LevelScript::Reach{.half = half}.Holds({a.x, a.y}, {b.x, b.y});
}

// Press of a dragged tool: the 0.2 s scale to 1.1, the pick sound, order 2.
void Lift(eng::Transform& t, eng::SpriteRenderer* render, const eng::AudioClipPtr& clipPick) {
    eng::Tween::ScaleTo(t, 1.1f, LevelScript::kStepTime);
    LevelScript::PickSound(clipPick);
    if (render) render->SetSortingOrder(2);
}

// Restores fixed values rather than remembered ones, so a tool has to rest at scale 1 and order 0.
void Lower(eng::Transform& t, eng::SpriteRenderer* render) {
    if (render) render->SetSortingOrder(0);
    eng::Tween::ScaleTo(t, 1, LevelScript::kStepTime);
}

}  // namespace

// ---- the hammer ----

void Level40_Hammer::InitAwake() { gameObject()->SetActive(false); }

void Level40_Hammer::SetPosition(eng::Transform* pos) {
    if (!pos) return;
    const eng::Vector3 at = pos->position();
    transform()->SetPosition({at.x, at.y, transform()->position().z});
    gameObject()->SetActive(true);
    if (anim) anim->Play("Base Layer.actionHammer");
    // A second board nailed 0.5 s after the first would otherwise be cut short by the old hide,
    // 0.33 s into its own stroke.
    twe.Kill();
    twe = eng::Tween::DelayedCall(kStroke, [this] { gameObject()->SetActive(false); }).SetLink(*gameObject());
}

// ---- the places ----

bool Level40_MultiPosition::Check(eng::Vector3 position) {
    for (size_t i = 0; i < trfOn.size() && i < trfOff.size(); ++i) {
        eng::GameObject* on = trfOn[i].get();
        if (!on || !Within(position, on->transform()->position(), hixBox)) continue;
        // Done while the place is still listed: the erase below drops the list's reference to it.
        if (Level40_Hammer* hammer = Level40_Hammer::Instance.get()) hammer->SetPosition(on->transform());
        on->SetActive(false);
        if (trfOff[i]) trfOff[i]->SetActive(true);
        trfOn.erase(trfOn.begin() + static_cast<std::ptrdiff_t>(i));
        trfOff.erase(trfOff.begin() + static_cast<std::ptrdiff_t>(i));
        if (trfOn.empty()) EventDone.Invoke();
        return true;
    }
    return false;
}

// ---- the bottle ----

void Level40_BinhNuoc::Start() {
    render_ = GetComponent<eng::SpriteRenderer>();
    const eng::Vector3 p = transform()->localPosition();
    posBegin = {p.x, p.y};
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level40_BinhNuoc::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level40_BinhNuoc::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level40_BinhNuoc::OnUp);
}

void Level40_BinhNuoc::OnDown() { Lift(*transform(), render_.get(), clipPick); }
void Level40_BinhNuoc::OnDrag() { LevelScript::Follow(*transform()); }

void Level40_BinhNuoc::OnUp() {
    Lower(*transform(), render_.get());
    const eng::Vector3 at = transform()->position();
    for (size_t i = 0; i < trfOn.size() && i < trfOff.size(); ++i) {
        if (!trfOn[i] || !Within(at, trfOn[i]->transform()->position(), kReach)) continue;
        // Copied before the erase, and captured by value in Pour, because the tween callbacks run
        // after this method has returned.
        eng::Ref<eng::GameObject> dry = trfOn[i], watered = trfOff[i];
        trfOn.erase(trfOn.begin() + static_cast<std::ptrdiff_t>(i));
        trfOff.erase(trfOff.begin() + static_cast<std::ptrdiff_t>(i));
        Pour(dry, watered);
        return;
    }
}

void Level40_BinhNuoc::Pour(eng::Ref<eng::GameObject> dry, eng::Ref<eng::GameObject> watered) {
    // Keeps a new drag from moving the bottle while the tweens below drive it.
    SetTouchable(false);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, kTilt}, LevelScript::kStepTime).OnComplete([this, dry, watered] {
        if (dry) {
            const eng::Vector3 spot = dry->transform()->position();
            // For a spot at (-3.4, -1.2) the bottle stands at (-1.15, 0.3); its own z is kept.
            transform()->SetPosition({spot.x + kOverSpot.x, spot.y + kOverSpot.y, transform()->position().z});
        }
        if (trfWater) trfWater->SetActive(true);
        LevelScript::Effect(clipPut);
        // Without a clip the pour lasts 0 s, and the spot still changes its look.
        const float pouring = clipPut ? clipPut->length() : 0;
        eng::Tween::DelayedCall(pouring, [this, dry, watered] {
            if (trfWater) trfWater->SetActive(false);
            if (dry) dry->SetActive(false);
            if (watered) watered->SetActive(true);
            ClickEvent.Invoke();
            eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, LevelScript::kStepTime).OnComplete([this] {
                LevelScript::Return(*transform(), posBegin).OnComplete([this] {
                    // With two plants, the first pour leaves one entry and touch comes back; the
                    // second leaves none, so the box stays off and the task reports.
                    if (!trfOn.empty()) {
                        SetTouchable(true);
                        return;
                    }
                    Done();
                    gameObject()->SetActive(false);
                });
            });
        }).SetLink(*gameObject());
    });
}

void Level40_BinhNuoc::SetTouchable(bool on) {
    if (touch && touch->box) touch->box->SetEnabled(on);
}

// ---- a board ----

void Level40_Windown::Start() {
    render_ = GetComponent<eng::SpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level40_Windown::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level40_Windown::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level40_Windown::OnUp);
}

void Level40_Windown::OnDown() { Lift(*transform(), render_.get(), clipPick); }
void Level40_Windown::OnDrag() { LevelScript::Follow(*transform()); }

void Level40_Windown::OnUp() {
    Lower(*transform(), render_.get());
    LevelScript::PutSound(clipPut);
    // A miss ends here with touch still on, so the board can be picked up again where it lies.
    if (!multiPosition || !multiPosition->Check(transform()->position())) return;
    // Check has already started the stroke, but its sound event comes partway through, so the clip
    // is set in time.
    if (Level40_Hammer* hammer = Level40_Hammer::Instance.get())
        if (hammer->animEvent) hammer->animEvent->clip = clip;
    if (touch) touch->ActiveFalse();
    ClickEvent.Invoke();
    Done();
    gameObject()->SetActive(false);
}
