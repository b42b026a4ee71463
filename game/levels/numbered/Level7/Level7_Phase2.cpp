/*
 * Washes the four dishes by counting finished tool stages in Index. A tool's release leads to
 * OnChangeScratch, which either readies the same dish for wiping or ends it and, after a pause,
 * moves on to the next. The current surface and its meter sit in `rubsheet` and `eraseProgress`;
 * the tools gate the first and read the second's reports through `progress`. Listen has to follow
 * each change of meter, and Refill each change of surface, before a release can count.
 */
#include "Level7_Phase2.h"
#include <algorithm>

#include "Level7_Scratch.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/LevelScript.h"

namespace {
// The tool leaves to the right and waits on the left.
void SlideOut(Level7_Scratch* tool) {
    if (!tool) return;
    eng::Transform* t = tool->transform();
    eng::Tween::LocalMoveX(*t, Level7_Phase2::kAway, Level7_Phase2::kSlide).SetLink(*t)
        .OnComplete([r = eng::Ref<eng::Transform>(t)] {
            // The jump back to -20 happens off screen, so the next SlideIn enters from the left
            // again.
            if (r) r->SetLocalPosition({-Level7_Phase2::kAway, 0, 0});
        });
}
void SlideIn(Level7_Scratch* tool) {
    if (!tool) return;
    eng::Tween::LocalMoveX(*tool->transform(), 0, Level7_Phase2::kSlide).SetLink(*tool->transform());
    // The tool's touch went off when its last stage ended, so without this it would come back but
    // take no press.
    tool->OnReset();
}
template <class T>
T* At(const std::vector<eng::Ref<T>>& list, size_t i) {
    // An index past the end gives null, which callers skip, so a shorter list drops a step instead
    // of reading out of bounds.
    return i < list.size() ? list[i].get() : nullptr;
}
}  // namespace

void Level7_Phase2::Start() {
    Index = 0;
    rubsheet = At(rubsheets, 0);
    eraseProgress = At(eraseProgresses, 0);
    Listen(eraseProgress.get());
    eng::Tween::DelayedCall(kReady, [this] { Refill(); }).SetLink(*this);
}

void Level7_Phase2::OnDestroy() { Listen(nullptr); }

void Level7_Phase2::Listen(Meter* meter) {
    // The old subscription goes first, so at most one meter writes `progress`; passing null just
    // unsubscribes.
    if (token_ && listened_) listened_->OnProgress.Unsubscribe(token_);
    token_ = 0;
    listened_ = meter;
    if (meter) token_ = meter->OnProgress.Subscribe(*this, [this](float v) { OnProgress(v); });
}

// The dish's foam gone (all of it scratched away) with the liquid's reach,
// measured afresh into `progress`.
void Level7_Phase2::Refill() {
    if (rubsheet) {
        rubsheet->FillInstantly();
        rubsheet->offset = kLiquidTip;
    }
    if (eraseProgress) {
        eraseProgress->UpdateProgress();
        eraseProgress->ResetProgress();
    }
    // Set last, because tools ignore releases until the surface has been filled and measured.
    measured_ = true;
}

void Level7_Phase2::Gate(bool open) {
    if (rubsheet) rubsheet->IsAction = open;
}

void Level7_Phase2::OnChangeScratch() {
    // Even counts end a painting stage, odd ones a wiping stage, and half the count is the dish.
    // Count 2 is dish 1 painted, so the pad comes in; count 3 is dish 1 wiped; count 7 is dish 3
    // wiped, which leads to EndStep.
    const int read = Index++;
    const size_t dish = static_cast<size_t>(std::min(read, 7) / 2);
    if (read % 2 == 0 && read < 7) {
        WipeSetUp(dish, dish == 0 ? bongRuaBat.get() : buiCoNoi.get());
    } else {
        DishFinish(dish);
        eng::Tween::DelayedCall(kNextDish, [this, dish] {
            if (dish >= 3) {
                EndStep();
            } else {
                DishChange(dish, dish == 0 ? bongRuaBat.get() : buiCoNoi.get());
            }
        }).SetLink(*this);
    }
    Gate(false);
}

void Level7_Phase2::WipeSetUp(size_t dish, Level7_Scratch* wiper) {
    // The 2 unit offset belongs to the liquid's tip; the wipers work at their own position.
    if (rubsheet) rubsheet->offset = {0, 0, 0};
    SlideOut(dauRuaBat.get());
    SlideIn(wiper);
    progress = 1;
    if (rubsheet) rubsheet->SetMode(Rubsheet::ScratchMode::Erase);
    if (eraseProgress) {
        eraseProgress->UpdateProgress();
        eraseProgress->ResetProgress();
    }
    // The swap is hidden by the foam, which covers at least 90 % of its surface by now, so wiping
    // uncovers the clean sprite.
    if (auto* r = At(renders, dish); r && dish < sprClean.size() && sprClean[dish]) r->SetSprite(sprClean[dish]);
}

void Level7_Phase2::DishFinish(size_t dish) {
    if (eng::Transform* e = At(trfEffects, dish)) e->gameObject()->SetActive(true);
    LevelScript::Effect(8);
}

void Level7_Phase2::DishChange(size_t dish, Level7_Scratch* outgoing) {
    Listen(nullptr);
    measured_ = false;
    if (auto* r = At(renders, dish)) eng::Tween::MoveX(*r->transform(), kAway, kSlide).SetLink(*r);
    if (auto* r = At(renders, dish + 1)) eng::Tween::MoveX(*r->transform(), 0, kSlide).SetLink(*r);
    // The old surface is hidden before `rubsheet` moves on, while the controller still points at
    // it.
    if (rubsheet) rubsheet->gameObject()->SetActive(false);
    rubsheet = At(rubsheets, dish + 1);
    eraseProgress = At(eraseProgresses, dish + 1);
    // Listening before the new surface is measured: its stage starts from
    // what it reports, never from a value left over.
    progress = 0;
    Listen(eraseProgress.get());
    Refill();
    SlideOut(outgoing);
    SlideIn(dauRuaBat.get());
}

void Level7_Phase2::EndStep() {
    if (rubsheet) rubsheet->gameObject()->SetActive(false);
    for (Level7_Scratch* tool : {dauRuaBat.get(), bongRuaBat.get()})
        if (tool) tool->gameObject()->SetActive(false);
    if (touch) touch->SetEnabled(false);
}

// Called by the sink's PhaseHandler through its Events, not by EndStep.
void Level7_Phase2::Done() { gameObject()->SetActive(false); }
