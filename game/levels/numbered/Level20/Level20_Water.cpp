/*
 * Runs the garden's worms, scissors, tap, hose and gnome, with no controller between them. The
 * order of play comes from state they share: the scissors look at the worms' touches, the tap at
 * the scissors' touch, and the hose at IsAction on the sheet, which the tap sets. A move out of
 * turn calls OnReduceLive, while a finished task switches off its own touch and calls Done.
 * Level20_RopeShow runs beside the hose and turns its parts to suit the side of the screen it is
 * on.
 */
#include "Level20_Water.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

namespace {

eng::Vector2 LocalXY(const eng::Transform& t) {
    const eng::Vector3 p = t.localPosition();
    return {p.x, p.y};
}

}  // namespace

// ---- a worm ----

void Level20_Worm::Start() {
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level20_Worm::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level20_Worm::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level20_Worm::OnUp);
    }
    posBegin = transform()->position();
}

void Level20_Worm::Pose(const std::string& name, eng::Vector3 at) {
    if (!anim) return;
    anim->Play(name, true, 1);
    // Shifts the picture's own transform, so the worm's root stays where the drag or the glide
    // home has put it.
    anim->transform()->SetLocalPosition(at);
}

void Level20_Worm::OnDown() {
    Pose(animAction, posAction);
    eng::Tween::ScaleTo(*transform(), 1.1f, LevelScript::kStepTime);
    // Without this, a press released with no drag would be judged by the speed left over from the
    // drag before.
    velocity = 0;
    const eng::Vector2 p = DragFollow::PointerWorld();
    oldPos = {p.x, p.y, transform()->position().z};
}

void Level20_Worm::OnDrag() {
    LevelScript::Follow(*transform());
    const eng::Vector2 p = DragFollow::PointerWorld();
    // A step with no sideways movement counts as left, so a flick straight up sends the worm to
    // the left.
    direction = p.x > oldPos.x ? 1 : -1;
    const eng::Vector3 now{p.x, p.y, transform()->position().z};
    // Distance covered in one drag event, not divided by time: from (0, 0) to (0.3, 0.4) gives
    // 0.5. Each event overwrites it, so the last step before release decides the flick.
    velocity = eng::Vector3::Distance(oldPos, now);
    oldPos = now;
}

void Level20_Worm::OnUp() {
    if (velocity >= kFlick) {
        if (touch) touch->ActiveFalse();
        eng::Tween::ScaleTo(*transform(), 1, LevelScript::kStepTime);
        const float y = transform()->position().y;
        // The arc's height follows the worm's height: below y -1 it arcs down.
        eng::Tween::JumpTo(*transform(), {static_cast<float>(direction) * kAway, y, 0}, y + 1, 1, kFlight);
        // Reported as the flight begins, not when the worm lands.
        Done();
        return;
    }
    Pose(animIdle, posIdle);
    eng::Tween::MoveTo(*transform(), posBegin, LevelScript::kStepTime);
    eng::Tween::ScaleTo(*transform(), 1, LevelScript::kStepTime);
}

// ---- the scissors ----

void Level20_Scissors::Start() {
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level20_Scissors::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level20_Scissors::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level20_Scissors::OnUp);
    }
    // A local position, unlike the worm's home, which is a world point.
    posBegin = LocalXY(*transform());
}

void Level20_Scissors::SetBladeOrder(int order) {
    if (render1) render1->SetSortingOrder(order);
    if (render2) render2->SetSortingOrder(order);
}

void Level20_Scissors::OnDown() {
    eng::Tween::ScaleTo(*transform(), 1.1f, LevelScript::kStepTime);
    SetBladeOrder(5);
}

void Level20_Scissors::OnDrag() { LevelScript::Follow(*transform()); }

void Level20_Scissors::OnUp() {
    eng::Tween::ScaleTo(*transform(), 1, LevelScript::kStepTime);
    LevelScript::Return(*transform(), posBegin);
    SetBladeOrder(1);
    // One worm still in place is enough to refuse the cut, wherever the scissors are let go. A
    // touch that is not set counts as a worm already gone.
    if ((touchWorm1 && touchWorm1->enabled()) || (touchWorm2 && touchWorm2->enabled())) {
        OnReduceLive();
        return;
    }
    if (!trfCenter) return;
    // Read after Return has been called, so it relies on Return starting a glide and not placing
    // the scissors at home at once.
    const eng::Vector3 c = trfCenter->position();
    const auto it = LevelScript::FirstWithin(trfBrushs, {c.x, c.y}, LevelScript::Reach{.half = kReach},
                                             [](const eng::Ref<eng::Transform>& t) {
                                                 // A twig that no longer exists is put at 1e9, out of
                                                 // reach, so the search passes over it.
                                                 return t ? t->position() : eng::Vector3{1e9f, 1e9f, 0};
                                             });
    if (it == trfBrushs.end()) return;
    // Copied before the erase, which makes the iterator invalid; the effects and the delayed call
    // still need the twig.
    eng::Ref<eng::Transform> twig = *it;
    trfBrushs.erase(it);
    for (auto* effect : {trfScissorAnim.get(), trfLeaf.get()}) {
        if (!effect) continue;
        const eng::Vector3 at = twig->position();
        effect->transform()->SetPosition({at.x, at.y, effect->transform()->position().z});
        effect->SetActive(true);
    }
    if (touch) touch->SetEnabled(false);
    if (trfScissor) trfScissor->SetActive(false);
    // The lambda uses this, so SetLink ties the call to the scissors' object.
    eng::Tween::DelayedCall(kCut, [this, twig] {
        if (twig) twig->gameObject()->SetActive(false);
        if (trfScissorAnim) trfScissorAnim->SetActive(false);
        if (trfLeaf) trfLeaf->SetActive(false);
        // Looks at the list when the call fires. With three twigs, 2 and then 1 remain after the
        // first two cuts and the scissors come back; after the third it is empty and they stay
        // hidden.
        if (trfBrushs.empty()) return;
        if (touch) touch->SetEnabled(true);
        if (trfScissor) trfScissor->SetActive(true);
    }).SetLink(*gameObject());
    if (trfBrushs.empty()) {
        if (touch) touch->ActiveFalse();
        Done();
    }
}

// ---- the tap ----

void Level20_Voinuoc::Start() {
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &Level20_Voinuoc::OnDown);
}

void Level20_Voinuoc::OnDown() {
    if (touchScissors && touchScissors->enabled()) {
        OnReduceLive();
        return;
    }
    transform()->SetLocalScale({-1, 1, 1});
    transform()->SetLocalPosition(kOpenAt);
    if (touch) touch->ActiveFalse();
    if (rubsheet) rubsheet->IsAction = true;
    if (trfWater) trfWater->SetActive(true);
    Done();
}

// ---- the hose ----

void Level20_Water::Start() {
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level20_Water::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level20_Water::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level20_Water::OnUp);
    }
    // Keeps the meter's latest value for OnUp to judge. The handler captures this, so the token is
    // kept for OnDestroy to remove it.
    if (eraseProgress) progressToken_ = eraseProgress->OnProgress.Subscribe(*this, [this](float p) { progress = p; });
    posBegin = transform()->position();
    // Progress falls towards 0 as the patio gets clean, so 1 stands for untouched.
    progress = 1;
    // In Restore mode strokes paint the surface back instead of rubbing it away. The fill comes
    // before UpdateProgress so that the meter measures the filled sheet.
    eng::Tween::DelayedCall(kArm, [this] {
        if (rubsheet) {
            rubsheet->SetMode(RubsheetAsset::Rubsheet::ScratchMode::Restore);
            rubsheet->FillInstantly();
        }
        if (eraseProgress) {
            eraseProgress->UpdateProgress();
            eraseProgress->ResetProgress();
        }
    }).SetLink(*gameObject());
}

void Level20_Water::OnDestroy() {
    if (eraseProgress && progressToken_) eraseProgress->OnProgress.Unsubscribe(progressToken_);
}

void Level20_Water::OnDown() {
    if (render) render->SetSortingOrder(5);
}

void Level20_Water::OnDrag() { LevelScript::Follow(*transform()); }

void Level20_Water::OnUp() {
    if (render) render->SetSortingOrder(3);
    // Its home is a world point put back as a local one: its parent sits at the origin.
    eng::Tween::LocalMoveTo(*transform(), posBegin, LevelScript::kStepTime);
    if (!rubsheet || !rubsheet->IsAction) {
        OnReduceLive();
        return;
    }
    // Not clean enough yet: the touch stays on and no life is at stake, so the player can go on
    // spraying.
    if (progress > progressClean) return;
    if (touch) touch->ActiveFalse();
    // The threshold may be met with spots still unpainted; hiding the mud removes what would show
    // through them.
    if (trfScrath) trfScrath->SetActive(false);
    Done();
    LevelScript::Effect(kCleanSound);
}

void Level20_RopeShow::Update() {
    if (!trfEnd1) return;
    // Exactly 0 counts as right. At x 2.6 the brush offset is +1.1, the hose end sits at -0.45,
    // the spray at 1.65, and both sprites are flipped.
    const bool left = trfEnd1->position().x < 0;
    if (rubsheet) rubsheet->offset = left ? eng::Vector3{-1.1f, -0.525f, 0} : eng::Vector3{1.1f, -0.525f, 0};
    if (render) render->SetFlipX(!left);
    if (trfEnd) trfEnd->SetLocalPosition({left ? 0.45f : -0.45f, 0, trfEnd->localPosition().z});
    if (trfEnd2) {
        if (auto* spray = trfEnd2->GetComponent<eng::SpriteRenderer>()) spray->SetFlipX(!left);
        trfEnd2->SetLocalPosition({left ? -1.65f : 1.65f, -0.9f, trfEnd2->localPosition().z});
    }
}

// ---- the gnome ----

void Level20_ReduceLive::Start() {
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level20_ReduceLive::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level20_ReduceLive::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level20_ReduceLive::OnUp);
    }
    posBegin = LocalXY(*transform());
}

void Level20_ReduceLive::OnDown() {
    eng::Tween::ScaleTo(*transform(), 1.1f, LevelScript::kStepTime);
    if (render) render->SetSortingOrder(5);
}

void Level20_ReduceLive::OnDrag() { LevelScript::Follow(*transform()); }

// Any release counts against the player, even a tap that did not move the gnome.
void Level20_ReduceLive::OnUp() {
    eng::Tween::ScaleTo(*transform(), 1, LevelScript::kStepTime);
    LevelScript::Return(*transform(), posBegin);
    OnReduceLive();
    if (render) render->SetSortingOrder(1);
}
