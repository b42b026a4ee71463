/*
 * Plays a timed opening and, once the list of touches is used up, a timed closing that ends in
 * Done. CheckOutro shortens the list and starts CloseBox one second after it runs empty. CloseBox
 * chains the lid, the effect and the level's slide, each step starting when the one before has
 * ended. Delays and tweens are linked to this component because their callbacks use it through a
 * plain pointer.
 */
#include "game/toolkit/InterOutro_Lv1.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TouchSpriteRenderer.h"

namespace {
void Play(const eng::AudioClipPtr& clip) {
    if (SoundManager::Instance) SoundManager::Instance->PlayFx(clip);
}
}  // namespace

void InterOutro_Lv1::Start() {
    eng::Tween::DelayedCall(1.0f, [this] {
        if (trfBG) eng::Tween::MoveX(*trfBG, 0.0f, 1.0f).SetEase(eng::Ease::OutBack);
        Play(clipThrow);
    }).SetLink(*this);
}

void InterOutro_Lv1::CheckOutro(TouchSpriteRenderer* touch) {
    // A touch not in the list removes nothing, and a repeated one removes a single entry per call.
    // With three different entries, the third matching call empties the list.
    auto it = std::find_if(touchOutro.begin(), touchOutro.end(),
                           [touch](const eng::Ref<TouchSpriteRenderer>& t) { return t.get() == touch; });
    if (it != touchOutro.end()) touchOutro.erase(it);
    if (!touchOutro.empty() || closing_) return;
    // Set before the delay, so further calls during that second cannot schedule a second closing.
    closing_ = true;
    eng::Tween::DelayedCall(1.0f, [this] { CloseBox(); }).SetLink(*this);
}

void InterOutro_Lv1::CloseBox() {
    Play(clipThrow2);
    if (!trfNapHop) {
        // Without its lid the box cannot close, and the task never reports:
        // say so rather than leave the level silently unfinished.
        eng::Log::Warning("InterOutro_Lv1 on " + gameObject()->name +
                          ": trfNapHop (the box lid) is not set; the outro cannot close the box and never reports");
        return;
    }
    auto seq = eng::Sequence::Create();
    // The lid moves across for 0.75 s and then vertically for 0.25 s, so it shuts after 1 s. After
    // another second's wait the level leaves, and Done follows about 3 s after CloseBox began.
    seq.Append(eng::Tween::MoveX(*trfNapHop, 0.0f, 0.75f))
        .Append(eng::Tween::MoveY(*trfNapHop, 1.79f, 0.25f))
        .AppendCallback([this] {
            Play(clipWood);
            if (trfEffect) {
                trfEffect->gameObject()->SetActive(true);
                if (SoundManager::Instance) SoundManager::Instance->PlayFx(kDoneJingle);
            }
        })
        .AppendInterval(1.0f)
        .AppendCallback([this] {
            Play(clipThrow2);
            LevelManager* lm = LevelManager::Instance.get();
            LevelControl* level = lm ? lm->currentLevel.get() : nullptr;
            // With no level to slide out, the task reports at once instead of waiting for a tween
            // that would never start.
            if (!level) {
                Done();
                return;
            }
            // This tween is created inside the callback and is not part of the sequence, so it
            // needs its own link.
            eng::Tween::MoveX(*level->transform(), kLevelOutX, 1.0f).SetEase(eng::Ease::InBack).OnComplete([this] {
                Done();
            }).SetLink(*this);
        });
    seq.SetLink(*this);
}

void InterOutro_Lv1::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(trfBG);
    remap.Remap(trfNapHop);
    remap.Remap(trfEffect);
    remap.Remap(touchOutro);
}
