/*
 * Runs the decorating screens as drag tools that test their reach while held or on release. Hook
 * wires a touch bridge to virtual handlers, so a tool overrides just those it needs. Tweezers fill
 * the bowls, the stick fades the paste in and makes the bowl carriable, the dropped bowl shows its
 * paste, and the stamp prints there and calls OnNextPhase3 after the last print. Glue then sets a
 * tray's Active flag, without which the tray refuses to be placed.
 */
#include "Level95_Decor.h"

#include <cmath>

#include "Level95_AllPhase.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConfig.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

namespace {
// The box holds half-sizes and its edge counts: with {1.22, 0.82} an offset of (1.2, 0.8) is
// inside, while (1.2, 0.9) is outside. Depth is ignored.
bool Within(eng::Vector3 a, eng::Vector3 b, eng::Vector2 box) {
    return std::fabs(a.x - b.x) <= box.x && std::fabs(a.y - b.y) <= box.y;
}
void Order(eng::GameObject* go, int order) {
    if (auto* r = go ? go->GetComponent<eng::SpriteRenderer>() : nullptr) r->SetSortingOrder(order);
}
void Order(const eng::Ref<eng::SpriteRenderer>& r, int order) {
    if (r) r->SetSortingOrder(order);
}
// Opaque white within the usual colour tolerance.
bool Opaque(const eng::Color& c) {
    // The distance is squared, so the real limit is 0.00001: alpha 0.99 gives 0.0001 here and
    // still fails.
    const float d = (c.r - 1) * (c.r - 1) + (c.g - 1) * (c.g - 1) + (c.b - 1) * (c.b - 1) + (c.a - 1) * (c.a - 1);
    return d < 1e-10f;
}
}  // namespace

void Level95_Handled::Hook() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, [this] { OnDown(); });
    touch->eventOnMouseDrag.Subscribe(*this, [this] { OnDrag(); });
    touch->eventOnMouseUp.Subscribe(*this, [this] { OnUp(); });
    // Home is where the object stands when Hook runs, in local space; for a bowl that is the
    // moment it becomes carriable, not the start.
    const eng::Vector3 at = transform()->localPosition();
    posBegin = {at.x, at.y};
}

void Level95_Handled::OnDown() { LevelScript::PickSound(); }

void Level95_Handled::OnDrag() { LevelScript::Follow(*transform()); }

void Level95_Handled::GoHome() { LevelScript::Return(*transform(), posBegin); }

// ---- tweezers ----

void Level95_Tweezers::OnDrag() {
    Level95_Handled::OnDrag();
    if (!trfCenter) return;
    const eng::Vector3 tip = trfCenter->position();
    if (!trfObject) {
        // Null entries report a position far out of reach, so they are not picked.
        const auto it = LevelScript::FirstWithin(trfObjects, {tip.x, tip.y}, {.half = kPick},
                                                 [](const eng::Ref<eng::Transform>& t) { return t ? t->position() : eng::Vector3{1e9f, 1e9f, 0}; });
        if (it == trfObjects.end()) return;
        trfObject = *it;
        trfObjects.erase(it);
        Order(trfObject->gameObject(), 2);
        trfObject->SetParent(trfCenter.get(), true);
        trfObject->SetLocalPosition({0, 0, 0});
        LevelScript::PutSound();
        return;
    }
    // A held bit drops as soon as the tip passes over a bowl of its own name, without waiting for
    // release; over other bowls it stays on the tip.
    const std::string& name = trfObject->gameObject()->name;
    for (const auto& bowl : trfBowl) {
        if (!bowl || bowl->gameObject()->name != name || !Within(bowl->position(), tip, kDrop)) continue;
        trfObject->SetParent(bowl.get(), true);
        trfObject->SetLocalPosition({0, 0, 0});
        Order(trfObject->gameObject(), 0);
        trfObject.Reset();
        LevelScript::PutSound();
        return;
    }
}

void Level95_Tweezers::OnUp() {
    GoHome();
    // A bit on the tip has already left trfObjects, so both must be empty before the tweezers are
    // finished.
    if (!trfObjects.empty() || trfObject) return;
    LevelScript::Love();
    if (touch) touch->ActiveFalse();
}

// ---- grinding ----

void Level95_GrindingStick::OnDown() {
    Level95_Handled::OnDown();
    const eng::Vector2 p = DragFollow::PointerWorld();
    oldPos = {p.x, p.y, transform()->position().z};
    eng::Tween::LocalRotateTo(*transform(), {0, 0, kTilt}, LevelScript::kStepTime).SetLink(*this);
}

void Level95_GrindingStick::OnDrag() {
    Level95_Handled::OnDrag();
    const eng::Vector2 p = DragFollow::PointerWorld();
    const float dx = p.x - oldPos.x, dy = p.y - oldPos.y;
    // A finger held still grinds nothing, since only a moved pointer gets past here.
    if (dx * dx + dy * dy < 1e-10f || !trfCenter) return;
    oldPos = {p.x, p.y, oldPos.z};
    const eng::Vector3 tip = trfCenter->position();
    for (const auto& bowl : bowls) {
        if (!bowl || !Within(bowl->transform()->position(), tip, kReach)) continue;
        bowl->OnProgress();
        if (source && GameConfig::Data.VolumeSound) source->volume = 1;
        return;
    }
    if (source) source->volume = 0;
}

void Level95_GrindingStick::OnUp() {
    GoHome();
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, LevelScript::kStepTime).SetLink(*this);
    // Bowls are checked only on release, so none becomes carriable while the stick is still
    // grinding.
    for (const auto& bowl : bowls)
        if (bowl) bowl->CallStart();
}

void Level95_Bowl::OnProgress() {
    // Both pictures cross-fade by the same step: at speed 1 a frame of 0.02 seconds moves alpha by
    // 0.02, so paste starting at 0 needs about 50 grinding calls.
    const float step = speed * eng::Time::deltaTime();
    if (renderNormal) renderNormal->SetColor(eng::Color(1, 1, 1, renderNormal->color().a - step));
    if (!renderFinal) return;
    const float a = renderFinal->color().a + step;
    // Capped at exactly 1, because an overshoot such as 1.01 would fail the Opaque test in
    // CallStart.
    renderFinal->SetColor(eng::Color(1, 1, 1, a >= 1 ? 1 : a));
}

void Level95_Bowl::CallStart() {
    // ready_ keeps later releases of the stick from subscribing the handlers a second time.
    if (ready_ || !renderFinal || !Opaque(renderFinal->color())) return;
    ready_ = true;
    Hook();
}

void Level95_Bowl::OnUp() {
    GoHome();
    if (!trfDrop || !Within(transform()->position(), trfDrop->position(), kReach)) return;
    LevelScript::PutSound();
    if (renderFinal) renderFinal->SetEnabled(false);
    if (trfFinal) trfFinal->gameObject()->SetActive(true);
    if (touch) touch->ActiveFalse();
    LevelScript::Love();
}

// ---- the stamp ----

void Level95_Stamp::OnUp() {
    const eng::Vector3 at = transform()->position();
    for (size_t i = 0; i < renderFinal.size(); ++i) {
        eng::Ref<eng::SpriteRenderer> target = renderFinal[i];
        if (!target || !target->gameObject()->activeInHierarchy()) continue;
        const eng::Vector3 t = target->transform()->position();
        if (!Within(t, at, kReach)) continue;
        // Closed until the last tween ends, so the stamp cannot be grabbed while it is being
        // moved.
        if (touch && touch->box) touch->box->SetEnabled(false);
        // Target and picture share an index, so the picture is read before both entries are
        // erased; the callbacks carry their own copies because i no longer points at them.
        eng::SpritePtr picture = i < sprFinal.size() ? sprFinal[i] : nullptr;
        renderFinal.erase(renderFinal.begin() + static_cast<long>(i));
        if (i < sprFinal.size()) sprFinal.erase(sprFinal.begin() + static_cast<long>(i));
        // With the target at y 3 the stamp jumps to 5, presses down to 3.2, swaps the sprite
        // there, then rises to 4 before going home.
        transform()->SetPosition({t.x, t.y + kLift, at.z});
        eng::Tween::MoveY(*transform(), t.y + kPress, kMoveTime).SetEase(eng::Ease::OutQuart).SetLink(*this)
            .OnComplete([this, target, picture, t] {
                if (target && picture) target->SetSprite(picture);
                LevelScript::Effect(clip);
                eng::Tween::MoveY(*transform(), t.y + kUp, kMoveTime).SetLink(*this).OnComplete([this] {
                    GoHome();
                    if (touch && touch->box) touch->box->SetEnabled(true);
                    // The entry left the list before the tween began, so empty here means this was
                    // the last print.
                    if (!renderFinal.empty()) return;
                    if (touch) touch->ActiveFalse();
                    if (Level95_AllPhase::Instance) Level95_AllPhase::Instance->OnNextPhase3();
                });
            });
        return;
    }
    GoHome();
    LevelScript::Angry();
}

// ---- glue and trays ----

void Level95_Glue::OnDown() {
    Order(render, 4);
    Level95_Handled::OnDown();
}

void Level95_Glue::OnDrag() {
    Level95_Handled::OnDrag();
    if (!trfCenter) return;
    const eng::Vector3 tip = trfCenter->position();
    for (size_t i = 0; i < trfGel.size(); ++i) {
        if (!trfGel[i] || !Within(trfGel[i]->position(), tip, kReach)) continue;
        LevelScript::PutSound();
        // Trays and gel spots are paired by index and must shrink together: dabbing spot 1 of
        // three removes entry 1 from both lists, and the old entries 2 meet again at 1.
        if (i < level95_Trays.size()) {
            if (level95_Trays[i]) level95_Trays[i]->Active = true;
            level95_Trays.erase(level95_Trays.begin() + static_cast<long>(i));
        }
        trfGel[i]->gameObject()->SetActive(true);
        trfGel.erase(trfGel.begin() + static_cast<long>(i));
        return;
    }
}

void Level95_Glue::OnUp() {
    Order(render, 0);
    GoHome();
    if (!trfGel.empty()) return;
    LevelScript::Love();
    gameObject()->SetActive(false);
}

void Level95_Tray::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, [this] {
        Order(render, 2);
        LevelScript::PickSound();
    });
    touch->eventOnMouseDrag.Subscribe(*this, [this] { LevelScript::Follow(*transform()); });
    touch->eventOnMouseUp.Subscribe(*this, &Level95_Tray::OnUp);
    const eng::Vector3 at = transform()->localPosition();
    posBegin = {at.x, at.y};
}

void Level95_Tray::OnUp() {
    Order(render, 0);
    LevelScript::Return(*transform(), posBegin);
    // An unglued tray is refused wherever it is let go, even right on its spot; a glued one that
    // misses goes home without the angry response.
    if (!Active) {
        LevelScript::Angry();
        return;
    }
    if (!trfDrop || !Within(transform()->position(), trfDrop->position(), kReach)) return;
    trfDrop->gameObject()->SetActive(true);
    if (touch) touch->ActiveFalse();
    Done();
    gameObject()->SetActive(false);
    LevelScript::Love();
    LevelScript::PutSound();
}
