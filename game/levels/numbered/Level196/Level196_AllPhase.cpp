/*
 * Plays the changes that the iced coffee's tools set off: screens slide in and out, layers of
 * coffee and water fade, and longer sequences finish the blending and the brewing. The scene
 * builder fills the renderer lists, and counters record how far each has been used. The blending
 * and brewing sequences end by moving on to the next screen themselves. Tweens are linked to this
 * component or to the object they change, so they end with it. A small second component keeps a
 * cord stretched between two objects.
 */
#include "Level196_AllPhase.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/ColorsGame.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/LevelScript.h"

namespace {
const eng::Color kOpaque{1, 1, 1, 1};
// A missing renderer yields an empty delay of the same length, so sequences keep their timing and
// completion callbacks still run.
eng::TweenHandle Fade(const eng::Ref<eng::SpriteRenderer>& r, bool in, float duration) {
    if (!r) return eng::Tween::DelayedCall(duration, [] {}, false);
    return eng::Tween::ColorTo(*r, in ? kOpaque : ColorsGame::colClear, duration).SetLink(*r);
}
void Enable(const eng::Ref<eng::SpriteRenderer>& r, bool on) {
    if (r) r->SetEnabled(on);
}
}  // namespace

// The old screen is switched off after its one-second slide, while the new one is activated first
// so that it is seen sliding to x 0. Either may be null. UpdatePhase is called at once, without
// waiting for the slides.
void Level196_AllPhase::Next(const eng::Ref<eng::Transform>& out, const eng::Ref<eng::Transform>& in) {
    if (out)
        eng::Tween::MoveX(*out, kAway, 1).SetLink(*this).OnComplete([out] {
            if (out) out->gameObject()->SetActive(false);
        });
    if (in) {
        in->gameObject()->SetActive(true);
        eng::Tween::MoveX(*in, 0, 1).SetLink(*this);
    }
    if (LevelControl::Instance) LevelControl::Instance->UpdatePhase();
}

// The counter moves on at once, not when the fade ends, so a quick second call takes the next
// layer.
void Level196_AllPhase::Remove(Level196_Renders& list, int& counter, float duration) {
    if (Used(list, counter)) return;
    Fade(list[counter], false, duration);
    ++counter;
}

void Level196_AllPhase::Add(Level196_Renders& list, int& counter, float duration) {
    if (Used(list, counter)) return;
    Fade(list[counter], true, duration);
    ++counter;
}

void Level196_AllPhase::Stage(eng::Ref<eng::SpriteRenderer>& render, const std::vector<eng::SpritePtr>& sprites,
                              int& counter, float duration, bool object) {
    // The counter holds the number of stages reached: with three sprites the fourth call does
    // nothing. The first stage takes one fade, later ones a fade out and a fade in.
    if (counter >= static_cast<int>(sprites.size()) || !render) return;
    ++counter;
    eng::Ref<eng::SpriteRenderer> r = render;
    if (counter == 1) {
        if (object)
            r->gameObject()->SetActive(true);
        else
            r->SetEnabled(true);
        r->SetSprite(sprites[0]);
        Fade(r, true, duration);
        return;
    }
    // The sprite shown is the one the counter points to when the fade ends.
    Fade(r, false, duration).OnComplete([r, &sprites, &counter, duration] {
        if (!r) return;
        // The list and the counter are captured by reference, so they must outlive the fade. If
        // the counter goes from 2 to 3 during it, sprites[2] is shown and sprites[1] is skipped.
        r->SetSprite(sprites[counter - 1]);
        Fade(r, true, duration);
    });
}

// The first call raises the water to kWaterFirst, later ones to kWaterFull.
void Level196_AllPhase::AddWaterInKettlePhase3(float duration) {
    if (trfWaterPhase3)
        eng::Tween::LocalMoveY(*trfWaterPhase3, currentWaterPhase3 == 0 ? kWaterFirst : kWaterFull, duration)
            .SetLink(*this);
    ++currentWaterPhase3;
}

void Level196_AllPhase::ActionMixingPhase1(std::function<void()> callback) {
    if (trfMixingAnimation) trfMixingAnimation->gameObject()->SetActive(true);
    Enable(renderCoffeeInPanPhase1_2, true);
    Fade(renderCoffeeInPanPhase1_2, true, 1.5f).OnComplete([this, callback] {
        // The old coffee goes only now, when the stirred layer covers it in full, so the pan does
        // not look empty in between.
        Enable(renderCoffeeInPanPhase1, false);
        if (trfSmoke) trfSmoke->gameObject()->SetActive(false);
        for (const auto& r : renderCoffeeInPans) Enable(r, true);
        if (callback) callback();
    });
}

void Level196_AllPhase::AnimationPhase2() {
    eng::Sequence seq = eng::Sequence::Create();
    // The jar empties from the top. The size is cast before 1 is subtracted, so an empty list
    // gives -1 and skips the loop.
    for (int i = static_cast<int>(renderCoffeeInBlenderPhase2s.size()) - 1; i >= 0; --i) {
        seq.Append(Fade(renderCoffeeInBlenderPhase2s[i], false, 0.2f));
        seq.AppendCallback([this, i] {
            const auto& down = renderCoffeeInBlenderDownPhase2s;
            // With three layers the looks switch from 3 to 2, then to 1 and to 0.
            if (i + 1 < static_cast<int>(down.size())) Enable(down[i + 1], false);
            if (i < static_cast<int>(down.size())) Enable(down[i], true);
        });
    }
    seq.AppendCallback([] { LevelScript::Love(); });
    seq.AppendInterval(0.5f);
    seq.SetLink(*this).OnComplete([this] { NextPhase3(); });
}

// With three layers each and a kettle this takes 3.2 seconds: 0.6 for the water, 1 for the kettle
// leaving, 0.6 for the draining and a pause of 1.
void Level196_AllPhase::AnimationPhase4(eng::Transform* trfKettle) {
    if (trfWaterPhase4) trfWaterPhase4->gameObject()->SetActive(true);
    eng::Sequence seq = eng::Sequence::Create();
    for (size_t i = 0; i < renderWaterInFilterPhase4s.size(); ++i) {
        seq.Append(Fade(renderWaterInFilterPhase4s[i], true, 0.2f));
        if (i > 0) seq.Join(Fade(renderWaterInFilterPhase4s[i - 1], false, 0.2f));
    }
    seq.AppendCallback([this] {
        if (trfWaterPhase4) trfWaterPhase4->gameObject()->SetActive(false);
    });
    if (trfKettle) seq.Append(eng::Tween::MoveX(*trfKettle, kAway, 1).SetLink(*trfKettle));
    if (!renderWaterCoffeeInFilterPhase4s.empty()) seq.Join(Fade(renderWaterCoffeeInFilterPhase4s[0], true, 1));
    seq.Join(Fade(renderCoffeePaperPhase4, true, 1));
    seq.AppendCallback([this] {
        for (const auto& r : renderWaterInFilterPhase4s) Enable(r, false);
        for (const auto& r : renderCoffeeInFitlerPhase4s) Enable(r, false);
        // Only the first brew layer was faded in, so the others are made opaque here, ready to
        // drain one by one.
        for (const auto& r : renderWaterCoffeeInFilterPhase4s)
            if (r) r->SetColor(kOpaque);
    });
    for (size_t i = 0; i < renderWaterCoffeeInFilterPhase4s.size(); ++i) {
        seq.Append(Fade(renderWaterCoffeeInFilterPhase4s[i], false, 0.2f));
        if (i < renderWaterCoffeeInGlassPhase4s.size()) seq.Join(Fade(renderWaterCoffeeInGlassPhase4s[i], true, 0.2f));
    }
    seq.AppendInterval(1);
    seq.SetLink(*this).OnComplete([this] { NextPhase5(); });
}

bool Level196_AllPhase::CountsHold() const {
    bool hold = true;
    // A shortage does not stop the later checks, so one run logs them all.
    const auto need = [&hold](size_t have, size_t want, const char* what) {
        if (have >= want) return;
        eng::Log::Error(std::string("Level196: ") + what + " (" + std::to_string(have) + " of " +
                        std::to_string(want) + ")");
        hold = false;
    };
    need(renderCoffeeInBowlPhase2s.size(), renderCoffeeInBlenderPhase2s.size(),
         "the blending bowl has fewer layers than the jar, so the jar can never be full");
    need(renderCoffeeInBlenderDownPhase2s.size(), renderCoffeeInBlenderPhase2s.size() + 1,
         "the blender's lower part needs one sprite more than the jar has layers");
    need(renderWaterCoffeeInGlassPhase4s.size(), renderWaterCoffeeInFilterPhase4s.size(),
         "the glass needs a level for every level of the filter");
    return hold;
}

void Level196_Line::Update() {
    if (!line || !posStartLine || !posEndLine) return;
    // Indices 0 and 1 are written below, so the line needs two points first.
    if (line->positionCount() < 2) line->SetPositionCount(2);
    line->SetPosition(0, posStartLine->position());
    line->SetPosition(1, posEndLine->position());
}
