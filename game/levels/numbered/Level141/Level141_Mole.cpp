/*
 * Takes a mole through one appearance as a chain of animations, each started when the one before
 * it ends. OnShow claims the mole and opens it to hits; OnHide and OnHit close it and both end in
 * GoDown, which frees it and then calls the hammer back to refill the slot. The animation names
 * are built from the slot number, so that number has to stay the same until the mole is down.
 */
#include "Level141_Mole.h"

#include "Level141_Hammer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/MixAndMatchSkin.h"
#include "game/core/PressOnPopup.h"
#include "game/core/SpineAnim.h"
#include "game/toolkit/LevelScript.h"

namespace {
constexpr float kSwing = 0.2f;
}  // namespace

void Level141_Mole::Start() {
    anim = GetComponent<SpineAnim>();
    skin = GetComponent<MixAndMatchSkin>();
}

void Level141_Mole::OnMouseDown() {
    if (hammer && !PressOnPopup()) hammer->OnUp(this);
}

std::string Level141_Mole::Animation(const char* suffix) const { return "M" + std::to_string(_Index) + suffix; }

void Level141_Mole::Play(const char* suffix, bool loop, std::function<void()> then) {
    if (anim) anim->Play(Animation(suffix), loop, 1, std::move(then));
}

void Level141_Mole::OnShow(int Index) {
    _Index = Index;
    IsCheck = true;
    if (skin) skin->CallStart("M" + std::to_string(_Index));
    LevelScript::Effect(clipAppear);
    CanAttack = true;
    Play("_Appear", false, [this] { Play("_Idle", true); });
}

void Level141_Mole::GoDown(std::function<void()> eventDone) {
    LevelScript::Effect(clipDisappear);
    eng::Ref<Level141_Mole> self(this);
    Play("_Disappear", false, [self, eventDone = std::move(eventDone)] {
        eng::Tween::DelayedCall(kFreeDelay, [self, eventDone] {
            if (!self) return;
            // The order matters: eventDone may pick this same mole again and call OnShow. It must
            // already count as free for that, and playing "_Idle_Hide" after the callback would
            // replace the new "_Appear".
            self->IsCheck = false;
            self->Play("_Idle_Hide", true);
            if (eventDone) eventDone();
        }).SetLink(*self);
    });
}

void Level141_Mole::OnHide(std::function<void()> eventDone) {
    CanAttack = false;
    GoDown(std::move(eventDone));
}

void Level141_Mole::OnHit(std::function<void()> eventDone) {
    // Cleared before the animations start, which stops the slot's timer and rejects further
    // presses during the hit and the stun.
    CanAttack = false;
    LevelScript::Effect(clipHit);
    SwingHammer();
    Play("_Hit", false, [this, eventDone = std::move(eventDone)]() mutable {
        // Slot 2 plays clipMoles[1]; a slot without a clip in the list is passed over.
        if (_Index >= 1 && _Index <= static_cast<int>(clipMoles.size())) LevelScript::Effect(clipMoles[_Index - 1]);
        Play("_Stun", false, [this, eventDone = std::move(eventDone)]() mutable { GoDown(std::move(eventDone)); });
    });
}

void Level141_Mole::SwingHammer() {
    if (!trfHammer) return;
    eng::Transform& t = *trfHammer;
    auto seq = eng::Sequence::Create();
    // Join runs beside the tween before it, so the swing has three steps of 0.2 s: grow while
    // turning to -135, strike to 35, then shrink while turning back to 0.
    seq.Append(eng::Tween::ScaleTo(t, 1.0f, kSwing))
        .Join(eng::Tween::LocalRotateTo(t, {0, 0, -135}, kSwing))
        .Append(eng::Tween::LocalRotateTo(t, {0, 0, 35}, kSwing))
        .Append(eng::Tween::ScaleTo(t, 0.0f, kSwing))
        .Join(eng::Tween::LocalRotateTo(t, {0, 0, 0}, kSwing));
    seq.SetLink(*t.gameObject());
}
