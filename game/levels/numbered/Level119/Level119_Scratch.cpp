/*
 * Gives each rubbing tool its reactions, extra effects and exit on top of HeldScratchTool, which
 * supplies the drag handling and the progress value. The pad and swab hide their surface at once
 * and call the next tool immediately; the spray and massage tool go through FadeOut, which delays
 * both until the look is gone. Spots wiped by the tip are a side effect: Finish never checks
 * posDichs.
 */
#include "game/levels/numbered/Level119/Level119_Scratch.h"

#include "engine/render/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/ColorsGame.h"
#include "game/levels/numbered/Level119/Level119_AllPhase.h"

namespace {

constexpr float kFadeDelay = 0.5f;
constexpr float kFade = 0.5f;

// The first spot of the list within reach of the tip fades and leaves it.
void WipeSpot(std::vector<eng::Ref<eng::SpriteRenderer>>& spots, const eng::Vector3& tip, eng::Vector2 reach) {
    const int i = Level119_Tool::FirstInReach(spots, tip, reach);
    if (i < 0) return;
    if (eng::SpriteRenderer* spot = spots[static_cast<size_t>(i)].get()) eng::Tween::ColorTo(*spot, ColorsGame::colClear, kFade);
    // Leaving the list at once keeps a fading spot from being hit again by the next drag event.
    spots.erase(spots.begin() + i);
}

void Tint(const eng::Ref<eng::SpriteRenderer>& render, eng::Color base, float alpha) {
    if (render) render->SetColor({base.r, base.g, base.b, alpha});
}

void ShowScratch(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

}  // namespace

// ---- shared ----

void Level119_ScratchTool::OnDown() {
    HeldScratchTool::OnDown();
    if (!IsFisrt) return;
    // Cleared before the call so the reaction belongs to the tool's first press only, even when it
    // is put down and picked up again.
    IsFisrt = false;
    FirstPress();
}

// Delay and fade add up to 1 s, the length of the slide: touch goes off at 0, the fade runs from
// 0.5 to 1.0, then the surface is hidden and the callback runs. With no render it ends at 0.5.
void Level119_ScratchTool::FadeOut(const eng::Ref<eng::SpriteRenderer>& render, std::function<void()> then) {
    if (touch) touch->ActiveFalse();
    Level119_AllPhase::SlideOut(eng::Ref<eng::Transform>(transform()));
    eng::Tween::DelayedCall(kFadeDelay, [this, render, then = std::move(then)] {
        auto end = [this, then] {
            HideSurface();
            then();
        };
        if (render)
            eng::Tween::ColorTo(*render, ColorsGame::colClear, kFade).OnComplete(end).SetLink(*this);
        else
            end();
    }).SetLink(*this);
}

// ---- cotton pad ----

void Level119_Bong::FirstPress() { Level119_AllPhase::Emo(1); }

void Level119_Bong::OnDrag() {
    HeldScratchTool::OnDrag();
    Tint(renderBong, col, progress);
    WipeSpot(posDichs, Tip(trfCenter), kReach);
}

void Level119_Bong::Finish() {
    HideSurface();
    if (touch) touch->ActiveFalse();
    Level119_AllPhase::SlideOut(eng::Ref<eng::Transform>(transform()));
    if (Level119_AllPhase* phase = Level119_AllPhase::Instance.get()) Level119_AllPhase::SlideIn(phase->trfTamBong);
    Level119_AllPhase::EmoHappy();
}

// ---- cotton swab ----

void Level119_TamBong::FirstPress() { Level119_AllPhase::Emo(3); }

void Level119_TamBong::OnDrag() {
    HeldScratchTool::OnDrag();
    // Twice the pad's rate: 0.3 gone gives alpha 0.6, and full colour comes at 0.5, well before
    // the tool is done at 0.95.
    Tint(renderBong1, col1, 2 * progress);
}

void Level119_TamBong::Finish() {
    if (renderTham) eng::Tween::ColorTo(*renderTham, ColorsGame::colClear, kFade);
    HideSurface();
    if (touch) touch->ActiveFalse();
    Level119_AllPhase::SlideOut(eng::Ref<eng::Transform>(transform()));
    if (Level119_AllPhase* phase = Level119_AllPhase::Instance.get()) phase->ShowNhip();
    Level119_AllPhase::EmoHappy();
}

// ---- mineral spray ----

void Level119_XitKhoang::FirstPress() { Level119_AllPhase::EmoHappy(); }

void Level119_XitKhoang::Effect(bool on) {
    if (trfNap) trfNap->SetLocalPosition(on ? kCapDown : kCapUp);
    ShowScratch(trfWater, on);
}

void Level119_XitKhoang::Finish() {
    FadeOut(render, [] {
        Level119_AllPhase::EmoHappy();
        if (Level119_AllPhase* phase = Level119_AllPhase::Instance.get()) phase->ShowTinhdau();
    });
}

// ---- massage tool ----

void Level119_Massage::FirstPress() { Level119_AllPhase::Emo(1); }

void Level119_Massage::OnDrag() {
    HeldScratchTool::OnDrag();
    WipeSpot(posDichs, Tip(trfCenter), kReach);
}

void Level119_Massage::Finish() {
    // Runs up to 1 s after the rubbing ends, so the level is looked up then and not now.
    FadeOut(render, [] {
        Level119_AllPhase::Emo(5);
        if (Level119_AllPhase* phase = Level119_AllPhase::Instance.get()) phase->ShowKhuyen();
    });
}
