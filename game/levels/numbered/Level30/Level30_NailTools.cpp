/*
 * Gives the clipper and the file their shared dragging and their own way of treating a nail. On
 * release OnUp checks the turn, looks for an untreated nail within reach of the tool's tip and
 * passes its index to Treat. Treat swaps the old nail for the new one and calls Forget, so the
 * lists hold only nails still to do. When they run empty, EndStep hands the turn to the next tool.
 */
#include "Level30_NailTools.h"

#include "Level30_AllPhase.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/levels/numbered/common/LevelMechanics.h"

void Level30_NailTool::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, &Level30_NailTool::OnDown);
        touch->eventOnMouseDrag.Subscribe(*this, &Level30_NailTool::OnDrag);
        touch->eventOnMouseUp.Subscribe(*this, &Level30_NailTool::OnUp);
    }
    const eng::Vector3 at = transform()->localPosition();
    posBegin = {at.x, at.y};
}

void Level30_NailTool::OnDown() { eng::Tween::ScaleTo(*transform(), 1.1f, LevelScript::kStepTime).SetLink(*this); }

void Level30_NailTool::OnDrag() { LevelScript::Follow(*transform()); }

void Level30_NailTool::OnUp() {
    eng::Tween::ScaleTo(*transform(), 1, LevelScript::kStepTime).SetLink(*this);
    LevelScript::Return(*transform(), posBegin);
    // Out of turn, any release costs a life, even one far from the nails; in turn, a miss costs
    // nothing.
    if (!Level30_AllPhase::Turn(step_)) {
        LevelMechanics::ReduceLive();
        return;
    }
    if (!trfCenter) return;
    const eng::Vector3 c = trfCenter->position();
    const auto nail = LevelScript::FirstWithin(trfNailOld, {c.x, c.y}, reach_, [](const eng::Ref<eng::Transform>& t) {
        // An expired reference is placed far outside any reach, so it is never chosen.
        return t ? t->position() : eng::Vector3{1e9f, 1e9f, 0};
    });
    if (nail == trfNailOld.end()) return;
    Treat(static_cast<size_t>(nail - trfNailOld.begin()));
}

// Erases the same index from both lists, because old and new nails are paired by position. After
// index 1 goes, the former index 2 is at 1 in both.
void Level30_NailTool::Forget(size_t i) {
    trfNailOld.erase(trfNailOld.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < trfNailNew.size()) trfNailNew.erase(trfNailNew.begin() + static_cast<std::ptrdiff_t>(i));
}

void Level30_NailTool::EndStep() {
    // The turn moves on first, so listeners to ClickEvent already see the new step.
    Level30_AllPhase::Next(step_ + 1);
    ClickEvent.Invoke();
    gameObject()->SetActive(false);
}

namespace {
void Swap(const eng::Ref<eng::Transform>& old, const std::vector<eng::Ref<eng::Transform>>& fresh, size_t i) {
    if (old) old->gameObject()->SetActive(false);
    if (i < fresh.size() && fresh[i]) fresh[i]->gameObject()->SetActive(true);
}
}  // namespace

void Level30_NailClipper::Treat(size_t i) {
    LevelScript::Effect(9);
    Swap(trfNailOld[i], trfNailNew, i);
    if (i < renders.size() && renders[i]) {
        eng::SpriteRenderer& piece = *renders[i];
        // The scene gives the tip zero alpha, so it must be made opaque before it can be seen to
        // fade.
        piece.SetColor(eng::Color::white());
        eng::Tween::FadeTo(piece, 0, kFallTime);
        eng::Transform& t = *piece.transform();
        eng::Tween::MoveY(t, t.position().y - kFall, kFallTime).SetLink(t);
        renders.erase(renders.begin() + static_cast<std::ptrdiff_t>(i));
    }
    Forget(i);
    if (trfNailOld.empty()) EndStep();
}

void Level30_NailFile::Treat(size_t i) {
    Swap(trfNailOld[i], trfNailNew, i);
    if (trfAnim) {
        // Reads the old nail's position, so it has to run before Forget removes that entry.
        trfAnim->transform()->SetPosition(trfNailOld[i]->position());
        trfAnim->SetActive(true);
    }
    auto* sprite = GetComponent<eng::SpriteRenderer>();
    if (sprite) sprite->SetEnabled(false);
    // With its box off, the file cannot be grabbed again until the filing time is over.
    if (touch && touch->box) touch->box->SetEnabled(false);
    LevelScript::Effect(10);
    Forget(i);
    eng::Tween::DelayedCall(kFiling, [this, sprite] {
        if (trfAnim) trfAnim->SetActive(false);
        if (sprite) sprite->SetEnabled(true);
        if (touch && touch->box) touch->box->SetEnabled(true);
        // Tested only after the delay, so the last nail's filing is shown in full before EndStep
        // deactivates the tool.
        if (trfNailOld.empty()) EndStep();
    }).SetLink(*this);
}
