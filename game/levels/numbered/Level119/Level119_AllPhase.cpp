/*
 * Moves the level from step to step by sliding one holder out along x and the next one in. Start
 * launches the intro after a delay, and the later steps wait to be called. ShowPhase1 has to come
 * before the tool steps, because the tools lie on the screen it brings in. Follow-ups hang on
 * tween completions linked to this component. The reaction bubble runs beside all this and uses
 * its own active flag to tell whether it is busy.
 */
#include "game/levels/numbered/Level119/Level119_AllPhase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/Module.h"
#include "game/toolkit/LevelScript.h"

namespace {
void Show(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
}  // namespace

eng::TweenHandle Level119_AllPhase::SlideOut(const eng::Ref<eng::Transform>& t) {
    return LevelScript::SlideX(t.get(), LevelScript::kSlideRightLocal.out);
}

eng::TweenHandle Level119_AllPhase::SlideIn(const eng::Ref<eng::Transform>& t) {
    return LevelScript::SlideX(t.get(), LevelScript::kSlideRightLocal.in);
}

void Level119_AllPhase::Emo(int index) {
    // Static, so a caller needs no pointer to the controller; without a live instance the request
    // is dropped.
    if (Level119_AllPhase* phase = Instance.get()) phase->ShowEmo(index);
}

void Level119_AllPhase::EmoHappy() {
    if (Level119_AllPhase* phase = Instance.get()) phase->ShowEmoHappy();
}

void Level119_AllPhase::Start() {
    eng::Tween::DelayedCall(kIntroDelay, [this] { Intro(); }).SetLink(*this);
}

void Level119_AllPhase::Intro() {
    if (animIntro) animIntro->SetEnabled(true);
}

void Level119_AllPhase::ShowPhase1() {
    SlideOut(trfIntro).OnComplete([this] {
        SlideIn(trfBoxJewel);
        Show(trfIntro, false);
    }).SetLink(*this);
    SlideIn(trfPhase1);
}

void Level119_AllPhase::HideBoxJewel(eng::Transform* trfJewel) {
    // The jewel is parented before the slide starts, so it leaves together with the box.
    if (trfJewel && trfBoxJewel) trfJewel->SetParent(trfBoxJewel.get(), true);
    SlideOut(trfBoxJewel);
}

void Level119_AllPhase::ShowMu() {
    ShowEmo(1);
    if (!trfMu) return;
    eng::Tween::ScaleTo(*trfMu, eng::Vector3{1, 1, 0}, 0.35f).OnComplete([this] { SlideIn(trfParper); }).SetLink(*this);
}

void Level119_AllPhase::HideMu() { Show(trfMu, false); }

void Level119_AllPhase::ShowEmo(int indexEmo) {
    // A request made while the bubble is showing is dropped, not queued, so two icons can't
    // overlap.
    if (!trfEmo || trfEmo->gameObject()->activeSelf()) return;
    if (indexEmo < 0 || static_cast<size_t>(indexEmo) >= iconEmos.size()) return;
    eng::Ref<eng::Transform> icon = iconEmos[static_cast<size_t>(indexEmo)];
    Show(icon, true);
    Show(trfEmo, true);
    eng::Transform& emo = *trfEmo;
    eng::Tween::LocalRotateTo(emo, {0, 0, 0}, kEmoTurn).SetEase(eng::Ease::OutBack);
    eng::Tween::ScaleTo(emo, 1.0f, kEmoTurn).OnComplete([this, icon] {
        eng::Tween::DelayedCall(kEmoStay, [this, icon] {
            if (!trfEmo) return;
            eng::Tween::LocalRotateTo(*trfEmo, {0, 0, kEmoTilt}, kEmoTurn).SetEase(eng::Ease::InBack).OnComplete([this, icon] {
                Show(trfEmo, false);
                Show(icon, false);
                // Back to scale 0, so the next showing grows from nothing again.
                if (trfEmo) trfEmo->SetLocalScale({0, 0, 0});
            }).SetLink(*this);
        }).SetLink(*this);
    }).SetLink(*this);
}

// Starting at 2 leaves out the two uneasy moods, and ShowEmo's range check rejects an index past
// the list.
void Level119_AllPhase::ShowEmoHappy() { ShowEmo(Module::EasyRandom(2, static_cast<int>(iconEmos.size()))); }

void Level119_AllPhase::ShowBinhXit() {
    ShowEmoHappy();
    SlideIn(trfBinhxit);
}

void Level119_AllPhase::ShowParper2() {
    SlideOut(trfKhuTrung);
    SlideIn(trfParper2);
}

void Level119_AllPhase::ShowMassage() {
    SlideOut(trfTinhdau);
    SlideIn(trfMassage);
}

void Level119_AllPhase::ShowKhuyen() {
    SlideIn(trfBoxJewel2).OnComplete([this] {
        // Done after the slide, so the earring rests in place on its own and stays when EndGame
        // sends the box out.
        if (trfKhuyen) trfKhuyen->SetParent(transform(), true);
    }).SetLink(*this);
}

void Level119_AllPhase::EndGame() {
    SlideOut(trfBoxJewel2).OnComplete([this] {
        ShowEmo(5);
        Show(trfClean, true);
        LevelScript::Effect(kDoneJingle);
        Done();
    }).SetLink(*this);
}

void Level119_AllPhase::ShowTamSach() {
    LevelScript::PutSound();
    ShowEmo(0);
    if (!trfTamSach) return;
    Show(trfTamSach, true);
    eng::Tween::LocalMoveTo(*trfTamSach, {1.84f, -2.8f, 0}, 0.5f);
    // Move and turn both take 0.5 s, so the turn's completion can start the next step for both.
    eng::Tween::LocalRotateTo(*trfTamSach, {0, 0, -180}, 0.5f).OnComplete([this] {
        if (trfTam) eng::Tween::LocalMoveX(*trfTam, kSlideOutX, 0.5f);
        // Checked again because half a second has passed since the first check.
        if (!trfTamSach) return;
        eng::Tween::LocalMoveTo(*trfTamSach, {0, -6.4f, 0}, 0.5f).OnComplete([this] {
            Show(trfTamSach2, true);
            Show(trfTamSach, false);
        }).SetLink(*this);
    }).SetLink(*this);
}
