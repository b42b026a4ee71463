/*
 * Runs the pair quiz as a chain of tweens and delayed calls. Presses come in through ShowPopup2
 * and ShowAnswer; a right answer goes on through Merge and AfterMerge, which brings the first page
 * back or ends the quiz. Selection1 must be set before ShowAnswer is called, because the
 * comparison and the choice of merged picture both read it.
 */
#include "Level170_AllPhase.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace {
void PageTo(eng::Transform* page, float x) {
    if (page) eng::Tween::LocalMoveX(*page, x, Level170_AllPhase::kPageTime);
}
void SetShown(const eng::Ref<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
void Show(const eng::Ref<eng::SpriteRenderer>& r, eng::SpritePtr s) {
    if (r) r->SetSprite(std::move(s));
}
void Replay(const eng::Ref<eng::ParticleSystem>& effect) {
    if (!effect) return;
    effect->Stop();
    effect->Play();
}
void StopAndClear(const eng::Ref<eng::ParticleSystem>& effect) {
    if (!effect) return;
    effect->Stop();
    effect->Clear();
}
}  // namespace

void Level170_AllPhase::ShowPopup1() {
    Choosing = false;
    PageTo(popup1.get(), 0);
    PageTo(popup2.get(), kPageX);
}

void Level170_AllPhase::ShowPopup2(eng::SpritePtr spr) {
    Choosing = true;
    // The first page leaves to x -14.5 while the second comes in from +14.5, so going back runs
    // the same slide in reverse.
    PageTo(popup1.get(), -kPageX);
    PageTo(popup2.get(), 0);
    Show(render1, std::move(spr));
    SetShown(goCong, true);
}

void Level170_AllPhase::ShowAnswer(int Selection2, eng::SpritePtr spr) {
    if (Selection2 == static_cast<int>(Selection1)) {
        ++Count;
        PageTo(popup2.get(), kPageX);
        SetShown(goX, false);
        eng::Tween::DelayedCall(kWait, [this] { Merge(); }).SetLink(*this);
    } else {
        FlashCross();
    }
    // Runs for a wrong answer too: the tried picture stays in render2 until the next answer
    // replaces it.
    Show(render2, std::move(spr));
}

// Grows the cross to 1.2 and back in 0.1 s each, holds it for 0.5 s, then hides it: about 0.7 s in
// all.
void Level170_AllPhase::FlashCross() {
    // A press while the cross shows leaves it running as it is.
    if (!goX || goX->activeSelf()) return;
    goX->SetActive(true);
    eng::Transform& x = *goX->transform();
    x.SetLocalScale({1, 1, 1});
    eng::Ref<Level170_AllPhase> self(this);
    eng::Tween::ScaleTo(x, 1.2f, 0.1f).OnComplete([self] {
        if (!self || !self->goX) return;
        eng::Tween::ScaleTo(*self->goX->transform(), 1, 0.1f).OnComplete([self] {
            if (!self) return;
            eng::Tween::DelayedCall(kWait, [self] {
                if (self) SetShown(self->goX, false);
            }).SetLink(*self);
        });
    });
}

void Level170_AllPhase::Merge() {
    SetShown(goCong, false);
    if (render1) eng::Tween::LocalMoveX(*render1->transform(), 0, kMerge).SetEase(eng::Ease::InBack);
    if (!render2) return;
    eng::Ref<Level170_AllPhase> self(this);
    // The rest of the sequence hangs on this tween alone; render1's equal move ends without a
    // callback.
    eng::Tween::LocalMoveX(*render2->transform(), 0, kMerge).SetEase(eng::Ease::InBack).OnComplete([self] {
        if (!self) return;
        Replay(self->effect1);
        Replay(self->effect2);
        Show(self->render1, nullptr);
        Show(self->render2, nullptr);
        // A pair without its merged picture merges into nothing rather
        // than reading past the list.
        const int k = static_cast<int>(self->Selection1) - 1;
        // Pair 1 reads entry 0 and pair 16 entry 15; None gives -1 and fails the check.
        if (k >= 0 && k < static_cast<int>(self->listSpr3.size())) Show(self->render3, self->listSpr3[k]);
        eng::Tween::DelayedCall(kShow, [self] {
            if (self) self->AfterMerge();
        }).SetLink(*self);
    });
}

void Level170_AllPhase::AfterMerge() {
    Show(render3, nullptr);
    // Both sprites are empty by now, so the jump back to x -2.5 and 2.5 is not seen.
    if (render1) render1->transform()->SetLocalPosition({-kRenderX, 0, 0});
    if (render2) render2->transform()->SetLocalPosition({kRenderX, 0, 0});
    StopAndClear(effect1);
    StopAndClear(effect2);
    // ShowAnswer has already counted this pair: the fifteenth gives 15 < 16 and goes on, the
    // sixteenth ends the quiz.
    if (Count < kPairs)
        ShowPopup1();
    else
        Done();
}
