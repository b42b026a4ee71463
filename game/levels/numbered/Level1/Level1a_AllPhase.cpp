/*
 * Runs a packing level from its idle hint to its closing animation. Update compares the countdown
 * with the time stored at the last touch and starts a hint on the front entries of touchDones and
 * renderShadow. A press cancels that hint through OnTouch, and a hit reaches CheckDone, which
 * drops the item from both lists. Once touchDones is empty the level reports, and PlayOutro leads
 * into ShowSuitcaseOnOutro. The two lists share indices, so they have to be filled and shrunk
 * together.
 */
#include "Level1a_AllPhase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/ColorsGame.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

namespace {
constexpr eng::Color kShadowOff{0, 0, 0, 0};

float RemainingTime() { return LevelControl::Instance ? LevelControl::Instance->_TimePlay : 0; }
}  // namespace

void Level1a_AllPhase::Start() {
    Tricking = false;
    Pending = false;
    // Until this call or a first press, LastTouch stays 0, which Update reads as not armed.
    eng::Tween::DelayedCall(kHintArming, [this] { LastTouch = RemainingTime(); }).SetLink(*this);
}

void Level1a_AllPhase::Update() {
    // The countdown falls, so the stored time is the larger one: with LastTouch at 58.5 the hint
    // starts once 48.5 or less remains.
    if (LastTouch > 0 && !renderShadow.empty() && LastTouch - RemainingTime() >= kIdleHint) OnTricking();
}

void Level1a_AllPhase::OnTricking() {
    if (Tricking || Pending) return;
    Tricking = true;
    if (eng::SpriteRenderer* shadow = renderShadow.front().get()) {
        auto seq = eng::Sequence::Create();
        // Half a second in and half a second out; only then does Tricking drop and let Update
        // start the next blink.
        seq.Append(eng::Tween::ColorTo(*shadow, ColorsGame::colBlur05, 0.5f))
            .Append(eng::Tween::ColorTo(*shadow, kShadowOff, 0.5f))
            .AppendCallback([this] { Tricking = false; });
        seq.SetLink(*this);
        shadowHint_ = seq;
    } else {
        Tricking = false;
    }
    if (!touchDones.empty() && touchDones.front()) {
        eng::Transform& item = *touchDones.front()->transform();
        auto seq = eng::Sequence::Create();
        seq.Append(eng::Tween::LocalRotateTo(item, {0, 0, 2.5f}, 0.25f))
            .Append(eng::Tween::LocalRotateTo(item, {0, 0, -2.5f}, 0.5f))
            .Append(eng::Tween::LocalRotateTo(item, {0, 0, 0}, 0.25f));
        seq.SetLink(*item.gameObject());
        itemHint_ = seq;
    }
}

void Level1a_AllPhase::OnTouch() {
    Tricking = true;
    Pending = true;
    LastTouch = RemainingTime();
    // A hint can be cut off half way, so the shadow's tint and the item's tilt are put back by
    // hand below.
    shadowHint_.Kill();
    itemHint_.Kill();
    if (!renderShadow.empty() && renderShadow.front()) renderShadow.front()->SetColor(kShadowOff);
    if (!touchDones.empty() && touchDones.front()) touchDones.front()->transform()->SetLocalEulerAngles({0, 0, 0});
}

void Level1a_AllPhase::CheckDone(TouchSpriteRenderer* touch) {
    if (LevelManager::Instance) LevelManager::Instance->UpdateMoveCount();
    // This must precede the erasing, because it resets the front entries, and those are the ones
    // being hinted.
    OnTouch();
    auto it = std::find_if(touchDones.begin(), touchDones.end(),
                           [touch](const eng::Ref<TouchSpriteRenderer>& t) { return t.get() == touch; });
    if (it != touchDones.end()) {
        // The index is taken before erase invalidates the iterator. Placing the second item first
        // gives 1 and removes entry 1 from both lists, so the first item stays the hinted one.
        const auto index = it - touchDones.begin();
        touchDones.erase(it);
        if (index < static_cast<long>(renderShadow.size())) renderShadow.erase(renderShadow.begin() + index);
    }
    if (!touchDones.empty()) return;
    Done();
    PlayOutro();
}

void Level1a_AllPhase::SetDownFrame(size_t frame) {
    if (renderDown && frame < sprDowns.size()) renderDown->SetSprite(sprDowns[frame]);
}

void Level1a_AllPhase::PlayOutro() {
    auto seq = eng::Sequence::Create();
    seq.AppendInterval(0.5f).AppendCallback([this] {
        if (trfDown) trfDown->gameObject()->SetActive(false);
        // Order 1 lifts the closing lid above the placed items, which lie at -1.
        if (renderDown) renderDown->SetSortingOrder(1);
        SetDownFrame(0);
    });
    for (size_t frame = 1; frame <= 4; ++frame)
        seq.AppendInterval(0.1f).AppendCallback([this, frame] { SetDownFrame(frame); });
    seq.AppendCallback([this] {
        if (trfPhase1) eng::Tween::LocalMoveY(*trfPhase1, -25.0f, 1.0f);
        if (trfSuitcase) {
            // The scene sizes and places the outro suitcase with the same 0.63761 and -3.98, so
            // the swap at the end of this move lines up; change them together.
            eng::Tween::ScaleTo(*trfSuitcase, 0.63761f, 1.0f);
            eng::Tween::LocalMoveY(*trfSuitcase, -3.98f, 1.0f);
        }
        // The outro continues from this tween's completion, so without trfOutro it ends here.
        if (trfOutro)
            eng::Tween::LocalMoveY(*trfOutro, 0.0f, 1.0f).OnComplete([this] { ShowSuitcaseOnOutro(); });
    });
    seq.SetUpdate(true).SetLink(*this);
}

void Level1a_AllPhase::ShowSuitcaseOnOutro() {
    if (trfSuitcase) trfSuitcase->gameObject()->SetActive(false);
    if (!renderSuitcase) return;
    renderSuitcase->gameObject()->SetActive(true);
    auto frame = [this](size_t i) {
        if (i < sprSuitcases.size()) renderSuitcase->SetSprite(sprSuitcases[i]);
    };
    auto seq = eng::Sequence::Create();
    seq.AppendInterval(0.1f)
        .AppendCallback([frame] { frame(0); })
        .AppendInterval(0.1f)
        .AppendCallback([frame] { frame(1); })
        .AppendInterval(0.2f)
        .AppendCallback([this] {
            LevelScript::Effect(clip1);
            // The slide begins 0.4 s after the swap (0.1 + 0.1 + 0.2), and its end exchanges the
            // suitcase for animOutro.
            eng::Tween::LocalMoveX(*renderSuitcase->transform(), -3.44f, 0.2f).OnComplete([this] {
                if (animOutro) animOutro->gameObject()->SetActive(true);
                LevelScript::Effect(clip2);
                renderSuitcase->gameObject()->SetActive(false);
            });
        });
    seq.SetUpdate(true).SetLink(*renderSuitcase->gameObject());
}
