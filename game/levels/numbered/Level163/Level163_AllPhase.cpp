/*
 * Runs the spa as a chain of reports: a tool tells the controller its work is done, and the
 * matching method slides in what comes next to world x 0, sending the old piece to 14.5 where it
 * must make room. The order of steps rests on this, as one report brings in the tool that makes
 * the next. Shrinking lists track progress within a step, and a flag guards the drying. The hint
 * moves on only at larger turns, not at every tool.
 */
#include "game/levels/numbered/Level163/Level163_AllPhase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/LevelScript.h"

namespace {

constexpr LevelScript::SlideMove kIn{.to = 0};
constexpr LevelScript::SlideMove kOut{.to = 14.5f};
constexpr LevelScript::SlideMove kOutHidden{.to = 14.5f, .hideAtEnd = true};

void In(const eng::Ref<eng::Transform>& t) { LevelScript::SlideX(t.get(), kIn); }
void Out(const eng::Ref<eng::Transform>& t) { LevelScript::SlideX(t.get(), kOut); }

void Hint() {
    if (LevelControl* level = LevelControl::Instance.get()) level->UpdatePhase();
}

}  // namespace

void Level163_AllPhase::NextPhase(eng::Ref<eng::Transform> out, eng::Ref<eng::Transform> in) {
    Hint();
    // Both handles are captured by value, because the parameters are gone when the call runs a
    // second later.
    eng::Tween::DelayedCall(1, [out, in] {
        LevelScript::SlideX(out.get(), kOutHidden);
        In(in);
    }).SetLink(*this);
}

void Level163_AllPhase::EndPhase1(TouchSpriteRenderer* touch) {
    if (LevelScript::Finished(touchPhase1s, touch)) NextPhase(trfPhase1, trfPhase2);
}

void Level163_AllPhase::ShowMassage() { In(trfMassage); }

void Level163_AllPhase::ShowShower() {
    if (trfDir) trfDir->gameObject()->SetActive(false);
    In(trfShower);
}

void Level163_AllPhase::ShowTowel() { In(trfTowel); }

void Level163_AllPhase::ShowCucumbers() { In(trfCucumber); }

bool Level163_AllPhase::CheckCucumbers(eng::Vector3 pos) {
    // Matching is done in world space: with a place at x 1, a slice at 1.5 and equal height hits,
    // one at 1.6 misses. An empty entry reads as 1e9, far out of reach, so the dereference below
    // meets only live places.
    const auto it = LevelScript::FirstWithin(trfCucumbers, {pos.x, pos.y}, {.half = {kSlice, kSlice}},
                                             [](const eng::Ref<eng::Transform>& t) {
                                                 return t ? t->position() : eng::Vector3{1e9f, 1e9f, 0};
                                             });
    if (it == trfCucumbers.end()) return false;
    (*it)->gameObject()->SetActive(true);
    // Erased last, since erasing ends the iterator. A filled place can then take no second slice.
    trfCucumbers.erase(it);
    if (trfCucumbers.empty()) ShowClayMask1();
    return true;
}

void Level163_AllPhase::ShowClayMask1() {
    In(trfClayMask1);
    In(trfClayMaskBox);
}

void Level163_AllPhase::ShowClayMask2() {
    Out(trfClayMaskBox);
    In(trfClayMask2);
}

void Level163_AllPhase::ShowCucumber2() { TouchList::SwitchOn(touchCucumbers); }

void Level163_AllPhase::ShowShower2(TouchSpriteRenderer* touch) {
    if (LevelScript::Finished(touchCucumbers, touch)) In(trfShower2);
}

void Level163_AllPhase::ShowPhase3() { NextPhase(trfPhase2, trfPhase3); }

// The arguments index the two looks, so (0, 1) gives green its first sprite and red its second. An
// index past the end leaves that button as it is; callers must not pass a negative one.
void Level163_AllPhase::Buttons(int green, int red) {
    if (renderBtnGreen && green < static_cast<int>(sprBtnGreen.size())) renderBtnGreen->SetSprite(sprBtnGreen[green]);
    if (renderBtnRed && red < static_cast<int>(sprBtnRed.size())) renderBtnRed->SetSprite(sprBtnRed[red]);
}

void Level163_AllPhase::TouchDryMachine() {
    // The machine works once: a later press would dry again, move the hint
    // on and bring the ear views in a second time.
    if (dryStarted_) return;
    // Set at the press, not when drying ends, so presses during the animation are refused and
    // Dried() is already true while it plays.
    dryStarted_ = true;
    Buttons(0, 1);
    if (!anim) return;
    eng::Ref<Level163_AllPhase> self(this);
    anim->Play("Wet_Dry", false, kDrySpeed, [self] {
        if (!self) return;
        Hint();
        self->Buttons(1, 0);
        if (self->trfFurs) self->trfFurs->gameObject()->SetActive(true);
        eng::Tween::DelayedCall(1, [self] {
            if (!self) return;
            LevelScript::SlideX(self->trfMachine.get(), kOutHidden);
            self->ShowEarDrop();
        }).SetLink(*self);
        if (self->anim) self->anim->Play("Stand_Dry_2", true, 1, [] {});
    });
}

void Level163_AllPhase::ShowEarDrop() {
    In(trfEar1);
    In(trfEar2);
}

void Level163_AllPhase::ShowCotton() {
    Out(trfEar2);
    In(trfCotton);
}

void Level163_AllPhase::ShowScissors() {
    Hint();
    In(trfScissors);
}

void Level163_AllPhase::Win() {
    LevelScript::Effect(clip);
    // Without an animation there is no callback to wait for, so the level reports at once.
    if (!anim) {
        Done();
        return;
    }
    eng::Ref<Level163_AllPhase> self(this);
    anim->Play("Win", true, 1, [self] {
        if (self) self->Done();
    });
}
