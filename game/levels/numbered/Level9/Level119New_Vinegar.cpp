/*
 * Pours the vinegar once the bottle is let go near its target. Pour tips the bottle, then starts
 * the shaking and the fade together, and the end of the fade finishes the level's task. The
 * shaking only shows drops and plays sounds; nothing waits for it.
 */
#include "Level119New_Vinegar.h"

#include "Level119New_AllPhase.h"
#include "Level119New_Motion.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

using namespace Level119New_Motion;

namespace {
const eng::Vector3 kTipped{3.56f, 4, 0};
const eng::Vector3 kShaken{4.6f, 4.6f, 0};
const eng::Vector3 kVinegarRest{-0.18f, -5.32f, 0};
constexpr float kDropSeconds = 0.1f;
}  // namespace

void Level119New_Vinegar::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level119New_Vinegar::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level119New_Vinegar::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level119New_Vinegar::OnUp);
}

void Level119New_Vinegar::OnDown() { LevelScript::PickSound(); }

void Level119New_Vinegar::OnDrag() { LevelScript::Follow(*transform()); }

void Level119New_Vinegar::OnUp() {
    LevelScript::PutSound();
    // Measured from the bottle's middle, since it has no tip of its own.
    if (trfTarget && Within(*transform(), *trfTarget, kReach, kReach)) {
        Pour();
        return;
    }
    GoHome(*transform(), kVinegarRest);
}

void Level119New_Vinegar::Pour() {
    CountMove();
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 120}, 0.5f);
    eng::Tween::LocalMoveTo(*transform(), kTipped, 0.5f).OnComplete([this] {
        Shake();
        // The liquid's renderer is needed to finish: Done is called from the end of its fade.
        if (!render) return;
        // Matches the shaking: 4 strokes of 0.2 + 0.2 seconds take 1.6. A change to kStrokes or to
        // the stroke times needs a change here too.
        eng::Tween::ColorTo(*render, eng::Color(1, 1, 1, 1), 1.6f).OnComplete([this] {
            SlideOut(*transform());
            if (Level119New_AllPhase::Instance) Level119New_AllPhase::Instance->Done();
        });
    });
}

void Level119New_Vinegar::Shake() {
    auto seq = eng::Sequence::Create();
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
        // Strokes 0 and 2 show trf1, strokes 1 and 3 show trf2. A drop is hidden after 0.1
        // seconds, well before the next stroke ends 0.4 seconds later.
        const eng::Ref<eng::Transform> drop = stroke % 2 == 0 ? trf1 : trf2;
        seq.Append(eng::Tween::LocalMoveTo(*transform(), kShaken, 0.2f))
            .Append(eng::Tween::LocalMoveTo(*transform(), kTipped, 0.2f))
            .AppendCallback([this, drop] {
                LevelScript::PutSound();
                Show(drop, true);
                eng::Tween::DelayedCall(kDropSeconds, [drop] { Show(drop, false); }).SetLink(*this);
            });
    }
    seq.SetLink(*this);
}
