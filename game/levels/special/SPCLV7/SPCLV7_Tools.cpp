/*
 * Turns presses, drags and releases on the gold workshop's tools into the steps of its task. A
 * dragged tool tests its place while it moves or on release, then either returns home or switches
 * its own touch off and leaves. The steps that move the task on are reported to the one
 * SPCLV7_AllPhase instance, which shows what comes next. A tool with a required touch reads that
 * touch's off state, so switching a touch off also serves as the mark of a finished step. Longer
 * actions are chains of tween callbacks that check their object again at each link.
 */
#include "game/levels/special/SPCLV7/SPCLV7_Tools.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConfig.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/special/SPCLV7/SPCLV7_AllPhase.h"
#include "game/toolkit/LevelScript.h"

namespace {

constexpr float kStep = LevelScript::kStepTime;
// Can be null, so callers test the result before using it.
SPCLV7_AllPhase* Workshop() { return SPCLV7_AllPhase::Instance.get(); }
void ShowTool(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
bool Open(const eng::Ref<TouchSpriteRenderer>& t) { return TouchList::IsOff(t); }
eng::Vector2 Xy(eng::Vector3 v) { return {v.x, v.y}; }
// Returns the tween so that a caller can chain the next step to the end of the slide.
eng::TweenHandle OutX(eng::Transform& t) { return LevelScript::SlideX(&t, LevelScript::kSlideRightLocal.out); }
void Loop(const eng::Ref<eng::AudioSource>& source, bool on) { LevelScript::PlayLoop(source.get(), on); }

}  // namespace

// ---- phase 1 ----

void SPCLV7_Cooker::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &SPCLV7_Cooker::OnDown);
}

void SPCLV7_Cooker::OnDown() {
    LevelScript::Effect(clip);
    transform()->SetLocalEulerAngles({0, 0, 90});
    ShowTool(trfFire, true);
    // Switched off before the one-second fade starts, so a second press can't start it again.
    if (touch) touch->ActiveFalse();
    if (!renderPan) return;
    // The lit cooker brings the tray in itself.
    eng::Tween::ColorTo(*renderPan, eng::Color(1, 1, 1, 1), 1).OnComplete([] {
        // The workshop is looked up when the fade ends, so the callback holds no pointer from the
        // time of the press.
        if (auto* w = Workshop()) w->ShowGoldPhase1();
    });
}

void SPCLV7_Clip::OnDown() { LevelScript::PickSound(); }

// trfChild tells the two halves apart: while it is empty the tongs look for a piece, and once it
// is set they look for the pan. The return after a pick-up keeps one drag event from doing both.
void SPCLV7_Clip::OnDrag() {
    SPCLV7_Tool::OnDrag();
    if (!trfCenter) return;
    const eng::Vector2 grip = Xy(trfCenter->position());
    if (!trfChild) {
        const auto it = LevelScript::FirstWithin(renderGolds, grip, {.half = {kReach, kReach}},
                                                 [](const eng::Ref<eng::SpriteRenderer>& g) {
                                                     // An empty reference is placed far away, so it can't
                                                     // fall within the 0.75 reach.
                                                     return g ? g->transform()->position() : eng::Vector3{1e9f, 1e9f, 0};
                                                 });
        if (it == renderGolds.end()) return;
        const size_t i = static_cast<size_t>(it - renderGolds.begin());
        eng::Ref<eng::SpriteRenderer> piece = *it;
        trfChild = piece->transform();
        // The hot pictures pair with the pieces by index, so both lists must lose the same entry.
        // The index is taken before the erase, which invalidates the iterator. A shorter hot list
        // leaves renderHot empty, and the piece then lands without a glow.
        renderHot = i < renderGoldHots.size() ? renderGoldHots[i] : eng::Ref<eng::SpriteRenderer>{};
        piece->SetSortingOrder(2);
        renderGolds.erase(it);
        if (i < renderGoldHots.size()) renderGoldHots.erase(renderGoldHots.begin() + static_cast<long>(i));
        trfChild->SetParent(trfCenter.get(), true);
        eng::Tween::LocalMoveTo(*trfChild, {0, 0, 0}, kStep);
        return;
    }
    if (!trfCenterPan || !LevelScript::ToleranceHit(grip, Xy(trfCenterPan->position()), {kReach, 0.5f})) return;
    // Stops a pick-up tween that may still be running; it would go on moving the piece towards
    // local zero, which is now the middle of the pan.
    eng::Tween::KillTarget(trfChild.get());
    trfChild->SetParent(trfCenterPan.get(), true);
    trfChild.Reset();
    if (renderHot) eng::Tween::ColorTo(*renderHot, eng::Color(1, 1, 1, 1), 1);
}

void SPCLV7_Clip::OnUp() {
    LevelScript::PutSound();
    // The work is done only when no piece is left in the list and none is in the grip. Released
    // with a piece still held, the tongs go home with it, and the next drag can carry it on to the
    // pan.
    if (!renderGolds.empty() || trfChild) {
        Back();
        return;
    }
    Out();
    if (trfTray) OutX(*trfTray);
    if (touch) touch->ActiveFalse();
    if (auto* w = Workshop()) w->ShowCookingGold();
}

void SPCLV7_Plier::OnDown() { LevelScript::PickSound(); }

void SPCLV7_Plier::OnUp() {
    LevelScript::PutSound();
    // Only the height counts, not x: a release at y 1.5 pours, one at 1.6 sends the pliers back.
    if (transform()->localPosition().y > kLow) {
        Back();
        return;
    }
    if (touch) touch->ActiveFalse();
    if (auto* w = Workshop()) w->ShowGoldInMold();
}

// ---- phase 2 ----

void SPCLV7_Flame::Start() {
    SPCLV7_Tool::Start();
    // The field starts as opaque white. Left at alpha 1 it would already pass kHot, and the first
    // release would finish the heating.
    col.a = 0;
}

void SPCLV7_Flame::OnDown() {
    Order(2);
    ShowTool(trfFlame, true);
    if (GameConfig::Data.VolumeSound) Loop(source, true);
}

// Heat is added only by drag events inside the zone, and it is kept between drags because a
// release doesn't reset it. With one event a frame, 0.98 takes about 1.96 s in the zone, in one go
// or several.
void SPCLV7_Flame::OnDrag() {
    SPCLV7_Tool::OnDrag();
    if (!LevelScript::ToleranceHit(Xy(transform()->localPosition()), kZone, kZoneReach)) return;
    // The glow keeps rising while held in the zone; it may pass 1.
    col.a += eng::Time::deltaTime() * kHeatRate;
    if (renderGoldHot) renderGoldHot->SetColor(col);
}

void SPCLV7_Flame::OnUp() {
    ShowTool(trfFlame, false);
    if (GameConfig::Data.VolumeSound) Loop(source, false);
    Order(0);
    if (col.a < kHot) {
        Back();
        return;
    }
    LevelScript::Love();
    // Sets the glow to exactly full, whether the alpha stopped at 0.98 or went past 1.
    if (renderGoldHot) renderGoldHot->SetColor(eng::Color(1, 1, 1, 1));
    ShowTool(trfGoldCold, false);
    if (touch) touch->ActiveFalse();
    Out();
}

void SPCLV7_Hammer::OnDown() {
    LevelScript::PickSound();
    Order(2);
}

void SPCLV7_Hammer::OnUp() {
    LevelScript::PutSound();
    // The requirement is tested before the place, so a hammer used too early gets the angry
    // reaction wherever it is dropped; a plain miss just goes back.
    if (!Open(touchRequirment)) {
        Order(0);
        Back();
        LevelScript::Angry();
        return;
    }
    if (!LevelScript::ToleranceHit(Xy(transform()->localPosition()), kSpot, kReach)) {
        Order(0);
        Back();
        return;
    }
    Stroke();
}

// Plays one blow: move to the gold, swing back to -40 degrees, strike to 40, then change the
// shape. Touch stays off throughout, so the hammer can't be dragged against its own tweens.
void SPCLV7_Hammer::Stroke() {
    LevelScript::Love();
    if (touch) touch->ActiveFalse();
    eng::Tween::LocalMoveTo(*transform(), {1.4f, 1.67f, 0}, kStep);
    // The hammer may be destroyed while the chain waits, so each callback tests this reference
    // before touching it.
    eng::Ref<SPCLV7_Hammer> self(this);
    eng::Tween::DelayedCall(kStep, [self] {
        if (!self) return;
        eng::Tween::LocalRotateTo(*self->transform(), {0, 0, -40}, 0.15f).OnComplete([self] {
            if (!self) return;
            eng::Tween::LocalRotateTo(*self->transform(), {0, 0, 40}, 0.15f).OnComplete([self] {
                if (!self) return;
                LevelScript::Effect(self->clip);
                if (self->effect) {
                    // Stopped first so that the effect starts afresh if the last blow's is still
                    // playing.
                    self->effect->Stop();
                    self->effect->Play();
                }
                // The list holds the shapes still to come, so its length is the number of strokes
                // left. With three sprites, the first two strokes leave 2 and 1 and give the touch
                // back; the third empties the list and sends the hammer out.
                if (!self->spr.empty()) {
                    if (self->renderGold) self->renderGold->SetSprite(self->spr.front());
                    self->spr.erase(self->spr.begin());
                }
                if (!self->spr.empty()) {
                    if (self->touch) self->touch->ActiveTrue();
                    self->Back();
                    eng::Tween::LocalRotateTo(*self->transform(), {0, 0, 0}, kStep);
                    return;
                }
                self->Out().OnComplete([] {
                    if (auto* w = Workshop()) w->ShowPhase2_2();
                });
            });
        });
    }).SetLink(*this);
}

void SPCLV7_Scratch::Start() {
    if (!render) render = GetComponent<eng::SpriteRenderer>();
    HeldScratchTool::Start();
}

// Raised above its neighbours while held; OnUp puts it back to 0.
void SPCLV7_Scratch::OnDown() {
    if (render) render->SetSortingOrder(2);
    HeldScratchTool::OnDown();
}

void SPCLV7_Scratch::OnUp() {
    if (render) render->SetSortingOrder(0);
    HeldScratchTool::OnUp();
}

void SPCLV7_Scratch::Effect(bool on) { ShowTool(trfEffect, on); }

void SPCLV7_Grind::Finish() {
    LevelScript::Love();
    HideSurface();
    if (touch) touch->ActiveFalse();
    OutX(*transform());
}

void SPCLV7_Engrave::Refused() { LevelScript::Angry(); }

void SPCLV7_Engrave::Finish() {
    LevelScript::Love();
    if (rubsheet) rubsheet->ClearInstantly();
    if (touch) touch->ActiveFalse();
    OutX(*transform());
    // Called at once, so phase 3 starts while the engraver is still sliding out.
    if (auto* w = Workshop()) w->ShowPhase3();
}

// ---- phase 3 ----

void SPCLV7_HammerPhase3::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &SPCLV7_HammerPhase3::OnDown);
}

// One tap runs the whole chain, so touch goes off first. The blow lands after 0.5 s, the gem
// appears 1.5 s later, and the table moves in once trfSS has slid away. Each stage is started by
// the one before it, so a missing trfSS or trfGrindTable ends the chain there and the gem grinder
// is not enabled.
void SPCLV7_HammerPhase3::OnDown() {
    if (touch) touch->ActiveFalse();
    eng::Ref<SPCLV7_HammerPhase3> self(this);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, -40}, 0.25f).OnComplete([self] {
        if (!self) return;
        eng::Tween::LocalRotateTo(*self->transform(), {0, 0, 60}, 0.25f).OnComplete([self] {
            if (!self) return;
            LevelScript::Effect(self->clip);
            OutX(*self->transform());
            ShowTool(self->trfSS, true);
            ShowTool(self->trfBottle, false);
            eng::Tween::DelayedCall(1.5f, [self] {
                if (!self) return;
                ShowTool(self->trfPiece, true);
                if (self->dimandPhase3) self->dimandPhase3->gameObject()->SetActive(true);
                if (!self->trfSS) return;
                OutX(*self->trfSS).OnComplete([self] {
                    if (!self) return;
                    if (self->trfPiece) eng::Tween::LocalMoveTo(*self->trfPiece, {0, 0, 0}, 1);
                    if (self->dimandPhase3)
                        eng::Tween::LocalMoveTo(*self->dimandPhase3->transform(), {0, 0, 0}, 1);
                    if (!self->trfGrindTable) return;
                    eng::Tween::LocalMoveTo(*self->trfGrindTable, {-2.26f, -0.51f, 0}, 1).OnComplete([self] {
                        if (!self) return;
                        // Enabled this late, the grinder subscribes on its first frame now.
                        if (self->dimandPhase3) self->dimandPhase3->SetEnabled(true);
                        ShowTool(self->trfSS, false);
                    });
                });
            }).SetLink(*self);
        });
    });
}

void SPCLV7_DimandPhase3::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &SPCLV7_DimandPhase3::OnDown);
    touch->eventOnMouseUp.Subscribe(*this, &SPCLV7_DimandPhase3::OnUp);
}

void SPCLV7_DimandPhase3::OnDown() {
    LevelScript::PickSound();
    ShowTool(trfEffect, true);
    if (GameConfig::Data.VolumeSound) Loop(source, true);
    // Only sets the flag; Update does the grinding for as long as it stays set.
    IsTouch = true;
}

void SPCLV7_DimandPhase3::OnUp() {
    LevelScript::PutSound();
    ShowTool(trfEffect, false);
    IsTouch = false;
    if (GameConfig::Data.VolumeSound) Loop(source, false);
}

void SPCLV7_DimandPhase3::Update() {
    if (!IsTouch || !trfPiece || LevelScript::Paused()) return;
    // A third of a unit a second, the same on each axis. A piece at scale 1 reaches 0.1 after 2.7
    // s of holding, and a release in between keeps what was ground.
    const float d = eng::Time::deltaTime() / kSecondsPerUnit;
    const eng::Vector3 s = trfPiece->localScale();
    trfPiece->SetLocalScale({s.x - d, s.y - d, s.z - d});
    if (trfPiece->localScale().x > kGround) return;
    ShowTool(trfEffect, false);
    // Clearing the flag and disabling the component make this the last pass, so phase 4 is asked
    // for once.
    IsTouch = false;
    SetEnabled(false);
    trfPiece->SetLocalScale({0, 0, 0});
    if (touch) touch->ActiveFalse();
    if (auto* w = Workshop()) w->ShowPhase4();
    if (GameConfig::Data.VolumeSound) Loop(source, false);
}

// ---- phase 4 ----

void SPCLV7_DragDropPhase4::OnDown() {
    LevelScript::PickSound();
    Order(2);
}

void SPCLV7_DragDropPhase4::OnUp() {
    LevelScript::PutSound();
    Order(0);
    // The requirement is optional: a part without one can be placed at any time.
    if (touchRequirment && !Open(touchRequirment)) {
        LevelScript::Angry();
        return;
    }
    if (!LevelScript::ToleranceHit(Xy(transform()->localPosition()), Xy(posDrop), {kReach, kReach})) {
        Back();
        return;
    }
    eng::Tween::LocalMoveTo(*transform(), posDrop, kStep);
    // Replaces the order 0 set at the top of the release, so a placed part keeps its own layer.
    Order(LayerDrop);
    if (touch) touch->ActiveFalse();
    // Only the part that waits for another ends the level; the others just lock in place.
    if (touchRequirment)
        if (auto* w = Workshop()) w->ShowOutro();
}
