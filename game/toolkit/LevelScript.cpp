/*
 * Carries out the shared tool steps on objects the caller passes in, with no state kept between
 * calls outside the sound follower. The tweening steps return at once, so code after a call runs
 * while the moves are still going. Managers read through Instance are tested at each call, which
 * lets a scene lack them. SoundVolumeFollower is the part that persists: it subscribes to the
 * sound event while enabled and writes its source's volume.
 */
#include "game/toolkit/LevelScript.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/DialogManager.h"
#include "game/core/EmojiControl.h"
#include "game/core/GameConfig.h"
#include "game/core/GameControl.h"
#include "game/core/ItemGame.h"
#include "game/core/LevelControl.h"
#include "game/core/Module.h"
#include "game/core/SoundManager.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/ItemSound.h"
#include "game/toolkit/ReachArea.h"

namespace LevelScript {

void Follow(eng::Transform& t) { DragFollow::TowardPointer(t); }

void FollowAim(eng::Transform& t, eng::Vector2 aim) {
    if (!LevelControl::Instance || !LevelControl::Instance->cam) return;
    // The aim is added before the clamp, so the clamp works on the aimed point. Each call covers
    // 0.9 of what is left: from x 0 towards 10 it gives 9, then 9.9.
    const eng::Vector2 p = ReachArea::Clamp(DragFollow::PointerWorld() + aim);
    const eng::Vector3 at = t.position();
    t.SetPosition({at.x + (p.x - at.x) * 0.9f, at.y + (p.y - at.y) * 0.9f, at.z});
}

void Pick(eng::Transform& t, eng::SpriteRenderer* render, const PickSteps& steps) {
    if (steps.sound) PickSound();
    if (steps.order && render) render->SetSortingOrder(*steps.order);
    if (steps.lift) LevelControl::LiftToFront(t);
    // Scale defaults to 1.1, so a caller that wants none must pass an empty optional.
    if (steps.scale) eng::Tween::ScaleTo(t, *steps.scale, kStepTime);
    if (steps.turnUpright) eng::Tween::LocalRotateTo(t, {0, 0, 0}, kStepTime);
}

bool HalfBoxHit(eng::Vector2 item, eng::Vector2 target, const TouchSpriteRenderer* touch) {
    // A 2 x 1 box gives tolerances of 1 and 0.5; the fallback gives 0.5 on both axes.
    const eng::Vector2 size = touch && touch->GetBox() ? touch->GetBox()->size() : eng::Vector2{1, 1};
    return ToleranceHit(item, target, size * 0.5f);
}

bool ToleranceHit(eng::Vector2 item, eng::Vector2 target, eng::Vector2 tolerance) {
    return std::fabs(item.x - target.x) <= tolerance.x && std::fabs(item.y - target.y) <= tolerance.y;
}

void Hit(eng::Transform& t, TouchSpriteRenderer* touch, eng::Vector3 target, Space space,
         eng::SpriteRenderer* render, std::optional<int> order, ItemGame* task) {
    if (touch) touch->ActiveFalse();
    if (space == Space::Local)
        eng::Tween::LocalMoveTo(t, target, kStepTime);
    else
        eng::Tween::MoveTo(t, target, kStepTime);
    if (order && render) render->SetSortingOrder(*order);
    // The tween has only begun here, so whatever Done sets off finds the object still short of the
    // target.
    if (task) task->Done();
}

void MissBack(eng::Transform& t, eng::Vector3 posBegin, eng::SpriteRenderer* render, int order) {
    eng::Tween::LocalMoveTo(t, posBegin, kStepTime);
    if (render) render->SetSortingOrder(order);
}

// Z goes to 0, unlike MissBack, which restores the z of its start point; the handle lets the
// caller chain onto the end of the move.
eng::TweenHandle Return(eng::Transform& t, eng::Vector2 posBegin) {
    return eng::Tween::LocalMoveTo(t, {posBegin.x, posBegin.y, 0}, kStepTime);
}

void MissStay(eng::Transform& t, eng::SpriteRenderer* render, int order, float rotationZ) {
    if (render) render->SetSortingOrder(order);
    const eng::Vector3 e = t.localEulerAngles();
    t.SetLocalEulerAngles({e.x, e.y, rotationZ});
}

// The toolkit's items and the level scripts pick and put with the same rule.
void PickSound(const eng::AudioClipPtr& clip) { ItemSound::Pick(clip); }

void PutSound(const eng::AudioClipPtr& clip) { ItemSound::Put(clip); }

void Effect(const eng::AudioClipPtr& clip) {
    if (clip && SoundManager::Instance) SoundManager::Instance->PlayFx(clip);
}

void Effect(int slot) {
    if (SoundManager::Instance) SoundManager::Instance->PlayFx(slot);
}

void PlaySound(std::string_view name) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(name);
}

void Love() {
    if (EmojiControl* face = EmojiControl::Instance.get()) face->OnLove();
}

void Angry() {
    if (EmojiControl* face = EmojiControl::Instance.get()) face->OnAngry();
}

void PlayLoop(eng::AudioSource* source, bool held) {
    if (!source || !GameConfig::Data.VolumeSound) return;
    if (held)
        source->Play();
    else
        source->Stop();
}

eng::TweenHandle SlideX(eng::Transform* root, const SlideMove& move) {
    if (!root) return {};
    if (move.show) root->gameObject()->SetActive(true);
    // Placed before the tween is made, so the move runs from here: kSlideInFromLeft jumps to local
    // x -14, then travels to 0. Without a start value the root moves from where it stands.
    if (move.from) {
        const eng::Vector3 p = move.space == Space::Local ? root->localPosition() : root->position();
        const eng::Vector3 start{*move.from, p.y, p.z};
        if (move.space == Space::Local)
            root->SetLocalPosition(start);
        else
            root->SetPosition(start);
    }
    eng::TweenHandle h = move.space == Space::Local ? eng::Tween::LocalMoveX(*root, move.to, move.time)
                                                    : eng::Tween::MoveX(*root, move.to, move.time);
    if (move.ease) h.SetEase(*move.ease);
    if (move.hideAtEnd) {
        // Holds a reference and tests it, because the object may be gone by the time the move
        // ends.
        h.OnComplete([go = eng::Ref<eng::GameObject>(root->gameObject())] {
            if (go) go->SetActive(false);
        });
    }
    return h;
}

SlideMoves Slide(eng::Transform* out, eng::Transform* in, const PhaseSlide& slide) {
    SlideMoves moves;
    moves.out = SlideX(out, slide.out);
    moves.in = SlideX(in, slide.in);
    return moves;
}

bool Paused() { return !GameControl::IsGamePlay() || TouchSpriteRenderer::IsInputBlocked(); }

void ShowCount(eng::Text* txt, int count, std::string_view of) {
    if (txt) txt->SetText(std::to_string(count) + std::string(of));
}

void FaceCamera(eng::Canvas* canvas) {
    if (canvas && DialogManager::Instance) canvas->worldCamera = DialogManager::Instance->GetCamera();
}

}  // namespace LevelScript

SoundVolumeFollower* SoundVolumeFollower::Follow(eng::Component& owner, eng::AudioSource* source) {
    // Reuses a follower already on the object, so a second call redirects it to the new source
    // instead of adding another. Apply then sets the volume now, without waiting for the next
    // toggle.
    SoundVolumeFollower* follower = owner.GetComponent<SoundVolumeFollower>();
    if (!follower) follower = owner.gameObject()->AddComponent<SoundVolumeFollower>();
    follower->source = source;
    follower->Apply();
    return follower;
}

void SoundVolumeFollower::OnEnable() {
    // Drops an earlier subscription first, so enabling twice cannot leave two.
    Unsubscribe();
    token_ = Module::Event_SoundAction.Subscribe(*this, &SoundVolumeFollower::Apply);
}

void SoundVolumeFollower::Apply() {
    // Overwrites whatever volume the source had and leaves playback running, so a muted loop keeps
    // its place.
    if (source) source->volume = GameConfig::Data.VolumeSound ? 1.0f : 0.0f;
}

void SoundVolumeFollower::Unsubscribe() {
    if (token_) Module::Event_SoundAction.Unsubscribe(token_);
    // Cleared so that OnDestroy after OnDisable does not unsubscribe the same token twice.
    token_ = {};
}
