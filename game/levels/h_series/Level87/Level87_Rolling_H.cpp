/*
 * Runs the rolling of one kimbap after another, each step unlocking the next through flags on
 * shared objects. A seaweed sheet dropped on the mat enables the spoon; enough rice painted by the
 * spoon lets the filling strips land; the fourth kind of strip lets the mat roll. An upward drag
 * then scrolls the mat to its end, which shows a finished roll and resets mat and rice. Putting
 * that roll on a free place reports it done and allows the next sheet and the spoon again.
 */
#include "Level87_Rolling_H.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/EmojiControl.h"
#include "game/core/GameConfig.h"
#include "game/levels/h_series/framework/Delays_H.h"
#include "game/levels/h_series/framework/ScreenRow_H.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/HeldScratchTool.h"
#include "game/toolkit/ReachArea.h"

namespace {

using Mode = RubsheetAsset::Rubsheet::ScratchMode;

void ShowRolling(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
// Play runs with no popup up: what the touch bridge lets through.
bool TouchesPass() { return RowH::Playing() && !TouchSpriteRenderer::IsInputBlocked(); }

}  // namespace

// ---- a seaweed sheet ----

void Level87_SeaWeed_H::Start() {
    // No drag handler is given: the sheet is moved through its rigid body in FixedUpdate, which
    // reads the pointer itself.
    DragH::Subscribe<Level87_SeaWeed_H>(touch.get(), *this, &Level87_SeaWeed_H::OnDown, nullptr,
                                        &Level87_SeaWeed_H::OnUp);
    rid = GetComponent<eng::Rigidbody2D>();
    const eng::Vector3 p = transform()->localPosition();
    beginPos = {p.x, p.y};
}

void Level87_SeaWeed_H::Update() {
    if (TouchesPass()) IsMouse = eng::Input::PrimaryHeld();
}

void Level87_SeaWeed_H::FixedUpdate() {
    if (!TouchesPass() || !IsMouse || !IsTouch || !canTake || !rid) return;
    const eng::Vector3 p = transform()->position();
    const eng::Vector2 f = ReachArea::Clamp(DragFollow::PointerWorld());
    // Each physics step covers only a share of the gap that is left, so the sheet trails the
    // pointer and slows as it nears it.
    rid->MovePosition({p.x + DragH::kFollowShare * (f.x - p.x), p.y + DragH::kFollowShare * (f.y - p.y)});
    if (outside || eng::Vector2::Distance({p.x, p.y}, beginPos) < kOutside) return;
    eng::Tween::RotateTo(*transform(), {0, 0, 0}, DragH::kTurnTime);
    // Latched, so the straightening turn starts once and not at every later step.
    outside = true;
}

void Level87_SeaWeed_H::OnDown() {
    IsTouch = true;
    DragH::PickSound(DragH::Sound::ClipOnly, clipPick);
}

void Level87_SeaWeed_H::OnUp() {
    IsTouch = false;
    DragH::OnRelease(*transform(), {}, clipPut);
    // The mat holds one sheet at a time, and a sheet lands only while canTake is set. A refused
    // sheet stays where it was let go.
    if (!roll || roll->isSeaweedStay || !trfDrop || !canTake) return;
    if (!DragH::BoxRule(*transform(), *trfDrop, distanceX, distanceY, DragH::Space::Local)) return;
    roll->isSeaweedStay = true;
    DragH::SnapOnto(*transform(), *trfDrop, DragH::Snap::WorldGoal);
    eng::Tween::RotateTo(*transform(), {0, 0, 0}, DragH::kTurnTime);
    if (touch) touch->ActiveFalse();
    if (botSeaWeed) botSeaWeed->UnlockBot();
    if (_spoon) _spoon->CanUse = true;
    // The mat keeps the sheet so that it can hide it when the strips are complete.
    roll->_seaweed = this;
}

void Level87_SeaWeed_H::UnlockBot() {
    if (boxCollider) boxCollider->SetIsTrigger(false);
}

// ---- the spoon and the rice layer ----

void Level87_Spoon_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level87_Spoon_H::OnDown, &Level87_Spoon_H::OnDrag, &Level87_Spoon_H::OnUp);
    const DragH::StartValues s = DragH::TakeStart(*transform(), render.get());
    resetLayer = s.order;
    posBegin = s.pos;
    CanUse = false;
    if (rubsheet) rubsheet->IsAction = false;
    if (eraseProgress) progressToken_ = eraseProgress->OnProgress.Subscribe(*this, &Level87_Spoon_H::OnProgress);
    // The rice layer stays hidden until the delayed step has armed the mask and placed the layer,
    // so it isn't seen half prepared.
    ShowRolling(riceSurface, false);
    DelayH::After(*this, kPrepareDelay, [](Level87_Spoon_H& spoon) {
        ScratchSteps::Arm(spoon.rubsheet.get(), spoon.eraseProgress.get(), Mode::Restore, true);
        if (spoon.rubsheet) spoon.rubsheet->offset = {0, kTipY, 0};
        ScratchSteps::PlaceLayer(spoon.rubsheet.get(), kLayerAt);
        ShowRolling(spoon.riceSurface, true);
    });
}

void Level87_Spoon_H::OnDestroy() {
    if (eraseProgress && progressToken_) eraseProgress->OnProgress.Unsubscribe(progressToken_);
}

void Level87_Spoon_H::OnDown() {
    DragH::OnPress(*transform(), {.sound = DragH::Sound::ClipOnly}, clipPick);
    if (render && renderDrag) render->SetSprite(renderDrag);
    DragH::SetOrder(render.get(), LayerDrag);
    // The spoon can be picked up before a sheet lies on the mat, but it paints nothing until
    // CanUse is set.
    if (CanUse && rubsheet) rubsheet->IsAction = true;
    if (source && CanUse && GameConfig::Data.VolumeSound) source->Play();
}

void Level87_Spoon_H::OnDrag() {
    DragH::Follow(*transform(), DragH::Aim::Raised);
    if (!source || !GameConfig::Data.VolumeSound) return;
    const eng::Vector2 pointer = DragFollow::PointerWorld();
    const eng::Vector2 a{pointer.x, pointer.y + DragH::kRaise};
    bool over = false;
    if (rubsheet) {
        const eng::Vector3 c = rubsheet->transform()->position();
        // The test is made at the spoon's tip, not at the finger: the pointer is raised by kRaise,
        // then shifted by kTipY. The sound started at the press keeps running, and only its volume
        // follows this test.
        over = std::fabs(a.x - c.x) <= kSoundHalfX && std::fabs(a.y + kTipY - c.y) <= kSoundHalfY;
    }
    source->volume = over && CanUse ? 1.0f : 0.0f;
}

void Level87_Spoon_H::OnUp() {
    DragH::OnRelease(*transform(), {}, clipPut);
    if (render && renderDrop) render->SetSprite(renderDrop);
    DragH::SetOrder(render.get(), resetLayer);
    eng::Tween::LocalMoveTo(*transform(), {posBegin.x, posBegin.y, 0}, DragH::kSnapTime);
    if (rubsheet) rubsheet->IsAction = false;
    // Progress is judged only on release, so strips are refused while the spoon is still held,
    // however much rice is down. CanUse then stays off until another sheet lands.
    if (progress <= kDone) {
        ScratchSteps::Arm(rubsheet.get(), eraseProgress.get(), Mode::Erase, false);
        CanUse = false;
        if (_rice) _rice->IsDone = true;
    }
    if (source && GameConfig::Data.VolumeSound) source->volume = 0;
}

void Level87_Spoon_H::ResetRender() {
    ScratchSteps::Arm(rubsheet.get(), eraseProgress.get(), Mode::Restore, true);
    // Back to 1 so that the value left by the previous rice can't count for the fresh layer at the
    // next release.
    progress = 1;
}

void Level87_Spoon_H::ActiveSpoon() {
    if (touch) touch->ActiveTrue();
}

void Level87_Spoon_H::DisableSpoon() {
    if (touch) touch->ActiveFalse();
}

// ---- the rice's filling slots ----

eng::Ref<Level87_FoodPhase2_H>& Level87_RicePhase2_H::Slot(FoodTypeLv87 foodType) {
    switch (foodType) {
        case FoodTypeLv87::DUACHUOT: return _duachot;
        case FoodTypeLv87::CAROT: return _carot;
        case FoodTypeLv87::XUCXICH: return _xucxich;
        case FoodTypeLv87::EGG: break;
    }
    return _egg;
}

void Level87_RicePhase2_H::SetFoodInside(Level87_FoodPhase2_H* food, FoodTypeLv87 foodType) {
    Slot(foodType) = food;
    TrackFullFood();
}

void Level87_RicePhase2_H::TrackFullFood() {
    // An empty slot means that kind is still missing, so this does nothing until the fourth kind
    // lands. From then on one rolled-up object stands in for the sheet, the rice and the strips,
    // and the spoon is off until the finished roll is put away.
    if (!_duachot || !_carot || !_xucxich || !_egg) return;
    if (_roll) _roll->canRoll = true;
    for (const auto* strip : {&_duachot, &_carot, &_xucxich, &_egg}) (*strip)->gameObject()->SetActive(false);
    ShowRolling(_rice, false);
    if (_roll) _roll->DisableSeaweed();
    if (_spoon) _spoon->DisableSpoon();
}

void Level87_RicePhase2_H::ResetRice() {
    _duachot = _carot = _xucxich = _egg = nullptr;
    IsDone = false;
    ShowRolling(_rice, true);
    if (_spoon) _spoon->ResetRender();
}

// ---- a filling strip ----

void Level87_FoodPhase2_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level87_FoodPhase2_H::OnDown, &Level87_FoodPhase2_H::OnDrag,
                     &Level87_FoodPhase2_H::OnUp);
    start = DragH::TakeStart(*transform(), render.get());
}

void Level87_FoodPhase2_H::OnDown() {
    DragH::OnPress(*transform(), {.sound = DragH::Sound::ClipOnly}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag);
}

void Level87_FoodPhase2_H::OnDrag() { DragH::Follow(*transform(), DragH::Aim::Raised); }

void Level87_FoodPhase2_H::OnUp() {
    DragH::OnRelease(*transform(), {}, clipPut);
    // Besides being near, a strip needs finished rice and a free slot of its own kind: a second
    // egg strip goes back while the egg slot is taken. Nearness is measured to trfTarget, but the
    // strip lands on trfDrop.
    const bool fits = _rice && _rice->IsDone && !_rice->Slot(_type) && trfTarget && trfDrop &&
                      DragH::BoxRule(*transform(), *trfTarget, distanceX, distanceY, DragH::Space::Local);
    if (!fits) {
        DragH::SetOrder(render.get(), start.order);
        eng::Tween::LocalMoveTo(*transform(), {start.pos.x, start.pos.y, 0}, DragH::kSnapTime);
        eng::Tween::RotateTo(*transform(), {0, 0, start.angle}, DragH::kTurnTime);
        return;
    }
    DragH::SetOrder(render.get(), LayerDrop);
    DragH::SnapOnto(*transform(), *trfDrop, DragH::Snap::WorldGoal);
    if (touch) touch->ActiveFalse();
    // Comes last because the fourth strip's call hides all the strips, this one included.
    _rice->SetFoodInside(this, _type);
}

// ---- the mat ----

void Level87_Roll_H::Start() { Scroll(0, 0); }

void Level87_Roll_H::Scroll(float matValue, float kbValue) {
    if (mat) mat->SetFloat(kScroll, matValue);
    if (matKB) matKB->SetFloat(kScroll, kbValue);
}

void Level87_Roll_H::OnMouseDown() {
    startMousePosition = eng::Input::PointerScreenPos();
    isDragging = true;
}

void Level87_Roll_H::OnMouseDrag() {
    if (!isDragging || !canRoll) return;
    const eng::Vector3 pointer = eng::Input::PointerScreenPos();
    // The drag counts as a share of the screen's height, and max keeps a zero height from
    // dividing. On a screen 1000 high, a rise from 500 to 550 gives 0.05; with rollspeed 2 that
    // adds 0.1 to scrollAmount.
    const float d = (pointer.y - startMousePosition.y) / static_cast<float>(std::max(1, eng::Screen::Height()));
    // The start point stays put on a downward move, so going back up over the same stretch adds
    // nothing. After 550, a dip to 530 and a return to 550 give -0.02 and then 0.
    if (d <= 0) return;
    // The step that reaches kRolled only scrolls; the next upward move finishes the roll. As
    // scrollAmount is clamped to 1, kRolled must not exceed 1 or the roll would never finish.
    if (scrollAmount < kRolled) {
        ShowRolling(seaweedRoll, true);
        scrollAmount = std::clamp(scrollAmount + d * rollspeed, 0.0f, 1.0f);
        Scroll(scrollAmount, moveSpeedKB * scrollAmount);
        // moveSpeed sets how early the object arrives: with 2 it is at endPoint once scrollAmount
        // is 0.5.
        if (movingObject && startPoint && endPoint)
            movingObject->SetLocalPosition(eng::Vector3::Lerp(startPoint->position(), endPoint->position(),
                                                              std::clamp(scrollAmount * moveSpeed, 0.0f, 1.0f)));
        startMousePosition = pointer;
        return;
    }
    if (mat) mat->SetFloat(kScroll, 0);
    canRoll = false;
    ShowRolling(kimbapCanRoll, false);
    ShowRolling(seaweedRoll, false);
    const auto next = std::find_if(kbDone.begin(), kbDone.end(), [](const eng::Ref<Level87_KimbapPhase2_H>& kb) {
        return kb && !kb->gameObject()->activeSelf();
    });
    if (next != kbDone.end()) {
        (*next)->gameObject()->SetActive(true);
        // Taken off the list because a roll put on a plate is made inactive again, and the search
        // for an inactive one would otherwise hand it out twice.
        kbDone.erase(next);
    }
    if (emoji) emoji->OnLove();
    ResetRoll();
}

void Level87_Roll_H::DisableSeaweed() {
    if (_seaweed) _seaweed->gameObject()->SetActive(false);
    ShowRolling(kimbapCanRoll, true);
}

// Clears the mat for another round. The used sheet is only forgotten, not shown again, and the
// rice is made ready here although the spoon can't paint until the next sheet lands.
void Level87_Roll_H::ResetRoll() {
    _seaweed = nullptr;
    isSeaweedStay = false;
    canRoll = false;
    scrollAmount = 0;
    ShowRolling(kimbapCanRoll, false);
    if (_rice) _rice->ResetRice();
    Scroll(0, 0);
}

// ---- a finished roll ----

void Level87_KimbapPhase2_H::Start() {
    DragH::Subscribe(touch.get(), *this, &Level87_KimbapPhase2_H::OnDown, &Level87_KimbapPhase2_H::OnDrag,
                     &Level87_KimbapPhase2_H::OnUp);
}

void Level87_KimbapPhase2_H::OnDown() {
    DragH::OnPress(*transform(), {}, clipPick);
    DragH::SetOrder(render.get(), LayerDrag, true);
}

void Level87_KimbapPhase2_H::OnDrag() { DragH::Follow(*transform()); }

void Level87_KimbapPhase2_H::OnUp() {
    DragH::OnRelease(*transform(), {}, clipPut);
    if (_roll) _roll->isSeaweedStay = false;
    // A roll that misses the plate stays where it was released and can be dragged again.
    if (!trfDrop || !DragH::BoxRule(*transform(), *trfDrop, distanceX, distanceY, DragH::Space::Local)) {
        if (emoji) emoji->OnAngry();
        return;
    }
    const auto free = std::find_if(targets.begin(), targets.end(),
                                   [](const eng::Ref<Level87_TargetPhase3_H>& t) { return t && !t->HasItem; });
    if (free == targets.end()) return;
    DragH::SnapOnto(*transform(), *(*free)->transform(), DragH::Snap::LocalGoal);
    (*free)->SetHasItem();
    // The roll itself disappears; the picture on the chosen place stands for it from here on.
    gameObject()->SetActive(false);
    isDone = true;
    // Storing the roll opens the next round: the next sheet may land, and the spoon, switched off
    // when the strips were complete, takes touches again.
    if (_seaweed) _seaweed->canTake = true;
    if (_spoon) _spoon->ActiveSpoon();
    Done();
}

// ---- a place on a plate ----

void Level87_TargetPhase3_H::Start() {
    render = GetComponent<eng::SpriteRenderer>();
    if (render) render->SetEnabled(false);
}

void Level87_TargetPhase3_H::SetHasItem() {
    // Set even when there is no renderer, since the search for a free place reads this flag and
    // not the picture.
    HasItem = true;
    if (render) render->SetEnabled(true);
}
