/*
 * Runs what the player touches in the laundry room. Drops are tested against a box, then either
 * take the piece in or send it back to posBegin. A touch being off is shared state between the
 * classes: an opened cabinet door lets its towels in, and a bottle with its touch off counts as
 * poured. The button enables the animator, whose events call StartSource, PlaySoundCount and
 * EndSource, and EndSource returns the clothes for hanging. Once all are hung, the window ends the
 * level.
 */
#include "Level193_Tools.h"

#include <cmath>

#include "Level193_AllPhase.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/ColorsGame.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/LevelScript.h"
#include "game/ui/UIControl.h"

namespace {
Level193_AllPhase* Control() { return Level193_AllPhase::Instance.get(); }
bool Within(eng::Vector3 a, eng::Vector2 b, eng::Vector2 half) {
    return std::fabs(a.x - b.x) <= half.x && std::fabs(a.y - b.y) <= half.y;
}
bool InDrum(eng::Vector3 at) { return Within(at, Level193::kDrum, {Level193::kDrumReach, Level193::kDrumReach}); }
void Order(const eng::Ref<eng::SpriteRenderer>& r, int order) {
    if (r) r->SetSortingOrder(order);
}
void Show(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
eng::TweenHandle MoveTo(eng::Component& c, eng::Vector3 to) {
    return eng::Tween::MoveTo(*c.transform(), to, LevelScript::kStepTime).SetLink(c);
}
bool Shut(const eng::Ref<Level193_Washing_Close>& door) { return door && door->Shut(); }
// Shared start of the draggable pieces: finds the touch if none was set, then binds dragging and
// the piece's own drop handler. Without a touch it binds nothing, so callers test touch again
// before adding their pick-up.
template <class T>
void Drags(T* c, void (T::*up)()) {
    if (!c->touch) c->touch = c->template GetComponent<TouchSpriteRenderer>();
    if (!c->touch) return;
    c->touch->eventOnMouseDrag.Subscribe(*c, [c] { LevelScript::Follow(*c->transform()); });
    c->touch->eventOnMouseUp.Subscribe(*c, up);
}
}  // namespace

// ---- tidy-up ----

void Level193_DoorTable::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (!touch) return;
    // The touch goes off as the door hides and stays off, which is the sign the towels' requirment
    // looks for.
    touch->eventOnMouseDown.Subscribe(*this, [this] {
        if (touch) touch->ActiveFalse();
        gameObject()->SetActive(false);
        Show(trfDoorOpen, true);
        LevelScript::Effect(clipOpen);
    });
}

// Brings the shut door back without turning its touch on, so the cabinet cannot be opened a second
// time.
void Level193_DoorTable::CloseDoor() {
    gameObject()->SetActive(true);
    Show(trfDoorOpen, false);
}

void Level193_DragDropPhase1::Start() {
    Drags(this, &Level193_DragDropPhase1::OnUp);
    if (touch)
        touch->eventOnMouseDown.Subscribe(*this, [this] {
            LevelScript::PickSound();
            Orders(Level193::kHeldOrder);
        });
    posBegin = transform()->position();
}

void Level193_DragDropPhase1::Orders(int order) const {
    for (const auto& r : renders) Order(r, order);
}

void Level193_DragDropPhase1::Back() {
    MoveTo(*this, posBegin).OnComplete([this] { Orders(0); });
}

// Takes the piece out of play at once, so it cannot be grabbed on its way, but reports to the
// controller only on arrival; the stage changes after the last towel has landed.
void Level193_DragDropPhase1::Place(eng::Vector3 at, int order, bool done) {
    if (touch) touch->ActiveFalse();
    MoveTo(*this, at).OnComplete([this, order, done] {
        if (Control()) Control()->NextPhase(this);
        Orders(order);
        if (done && sprDone && !renders.empty() && renders[0]) renders[0]->SetSprite(sprDone);
    });
}

void Level193_DragDropPhase1::OnUp() {
    LevelScript::PutSound();
    // Off means opened for the doors listed here: a towel dropped while its door is shut goes back
    // with the angry face.
    if (!TouchList::AllOff(requirment)) {
        LevelScript::Angry();
        Back();
        return;
    }
    const eng::Vector3 at = transform()->position();
    if (IsTowel1 || IsTowel2) {
        const eng::Vector2 box = IsTowel1 ? kTowel1 : kTowel2;
        if (!Within(at, box, {kTowelReach, kTowelReach}) || !Control()) {
            Back();
            return;
        }
        int layer = 0;
        // Next moves the counter only when it hands out a place, so an unchanged counter means the
        // kind is full. With two places, a third towel finds it at 2, still reads 2 afterwards and
        // goes back.
        const int before = IsTowel1 ? Control()->currentTowel1 : Control()->currentTowel2;
        const eng::Vector3 place = IsTowel1 ? Control()->GetPosEndTowel1(layer) : Control()->GetPosEndTowel2(layer);
        // A towel with no place of its kind left goes back rather than off
        // to the middle of the room.
        if ((IsTowel1 ? Control()->currentTowel1 : Control()->currentTowel2) == before) {
            Back();
            return;
        }
        Place(place, layer, false);
        return;
    }
    if (!Within(at, {posEnd.x, posEnd.y}, {boxSize.x, boxSize.y})) {
        Back();
        return;
    }
    Place(posEnd, layerDone, true);
}

// ---- the clothes ----

void Level193_DragDropPhase2::Start() {
    Drags(this, &Level193_DragDropPhase2::OnUp);
    if (touch)
        touch->eventOnMouseDown.Subscribe(*this, [this] {
            LevelScript::PickSound();
            Order(render, Level193::kHeldOrder);
            Order(render2, Level193::kHeldOrder);
        });
    posBegin = transform()->position();
}

void Level193_DragDropPhase2::Back(int order) {
    MoveTo(*this, posBegin).OnComplete([this, order] {
        Order(render, order);
        Order(render2, order);
    });
}

void Level193_DragDropPhase2::OnUp() {
    LevelScript::PutSound();
    const eng::Vector3 at = transform()->position();
    if (newPhase) {
        if (!Within(at, {posEnd2.x, posEnd2.y}, {kHookReach, kHookReach})) {
            Back(-2);
            return;
        }
        if (touch) touch->ActiveFalse();
        if (Control()) Control()->AssetToHook(touch.get());
        Show(trfEnd2, true);
        gameObject()->SetActive(false);
        return;
    }
    if (Shut(level193_Washing_Close)) {
        LevelScript::Angry();
        Back(-2);
        return;
    }
    if (!InDrum(at)) {
        Back(-2);
        return;
    }
    if (touch) touch->ActiveFalse();
    // Counted as loaded at the drop, before the slide ends, so WashingFull can already be true
    // while the last piece still moves.
    if (Control()) Control()->AsssetToWashing(touch.get());
    // From here on a missed hook sends the piece back into the drum and not to where it first lay.
    posBegin = posEnd;
    newPhase = true;
    MoveTo(*this, posEnd).OnComplete([this] {
        Order(render, -5);
        Order(render2, -5);
    });
}

void Level193_DragDropPhase2::Clean(float duration) {
    if (render) eng::Tween::ColorTo(*render, ColorsGame::colClear, duration).SetLink(*this);
}

// Undoes the switch-off made when the piece was loaded; with newPhase set, the next drag is aimed
// at the hook.
void Level193_DragDropPhase2::PhoiDo() {
    if (touch) touch->ActiveTrue();
}

// ---- the bottles ----

void Level193_Bottle::Start() {
    Drags(this, &Level193_Bottle::OnUp);
    if (touch)
        touch->eventOnMouseDown.Subscribe(*this, [this] {
            LevelScript::PickSound();
            Order(render, Level193::kHeldOrder);
            if (render && sprOn) render->SetSprite(sprOn);
        });
    posBegin = transform()->position();
}

void Level193_Bottle::Back() {
    MoveTo(*this, posBegin).OnComplete([this] {
        Order(render, kRestOrder);
        if (render && sprOff) render->SetSprite(sprOff);
    });
}

void Level193_Bottle::OnUp() {
    LevelScript::PutSound();
    // Pouring needs the door open and all clothes loaded; a missing controller is refused the same
    // way. Missing the drum, tested next, sends the bottle back without the angry face.
    if (Shut(level193_Washing_Close) || !Control() || !Control()->WashingFull()) {
        LevelScript::Angry();
        Back();
        return;
    }
    if (!InDrum(transform()->position())) {
        Back();
        return;
    }
    // Left off for good, which both stops a second pour and tells the button that this bottle is
    // done.
    if (touch) touch->ActiveFalse();
    MoveTo(*this, PourAt()).OnComplete([this] {
        if (!render1) {
            Back();
            return;
        }
        // The steps are chained: the stream fades in over 0.075, then the sound plays and the pool
        // fades in over 0.5, and only after that is the stream hidden and the bottle sent back.
        eng::Tween::ColorTo(*render1, eng::Color(1, 1, 1, 1), 0.075f).SetLink(*this).OnComplete([this] {
            LevelScript::Effect(clip);
            if (!render2) return;
            eng::Tween::ColorTo(*render2, eng::Color(1, 1, 1, 1), 0.5f).SetLink(*this).OnComplete([this] {
                if (render1) render1->gameObject()->SetActive(false);
                Back();
            });
        });
    });
}

void Level193_Bottle::Clean(float duration) {
    if (render2) eng::Tween::ColorTo(*render2, ColorsGame::colClear, duration).SetLink(*this);
}

// ---- the machine ----

void Level193_Washing_Close::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (!touch) return;
    // This sits on the shut door: pressing it hides that door and shows the open one, so the
    // machine opens here and closes in Level193_Washing_Open.
    touch->eventOnMouseDown.Subscribe(*this, [this] {
        gameObject()->SetActive(false);
        Show(trfWashingOpen, true);
        LevelScript::Effect(clipClose);
    });
}

void Level193_Washing_Open::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, [this] {
        gameObject()->SetActive(false);
        Show(trfWashingClose, true);
        LevelScript::Effect(clipOpen);
    });
}

void Level193_ButtonWashing::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &Level193_ButtonWashing::OnDown);
}

void Level193_ButtonWashing::OnDown() {
    // Closed means the shut door is active; with no trfClose set the press is refused as if the
    // machine were open.
    const bool open = !trfClose || !trfClose->gameObject()->activeSelf();
    const bool out = !Control() || !Control()->WashingFull();
    const bool unpoured = (softener && softener->enabled()) || (powder && powder->enabled());
    if (open || out || unpoured) {
        LevelScript::Angry();
        return;
    }
    if (touchDisable) touchDisable->ActiveFalse();
    if (anim) anim->SetEnabled(true);
    if (touch) touch->ActiveFalse();
    LevelScript::Effect(clipOpen);
}

void Level193_Washing::StartSource() {
    const float length = animator ? animator->ClipLength(clip) : 0;
    for (const auto& piece : dragDrop2)
        if (piece) piece->Clean(length);
    if (powder) powder->Clean(length);
    if (softener) softener->Clean(length);
    if (renderButton && sprOn) renderButton->SetSprite(sprOn);
    // The machine's own sound runs only with the sound on and the HUD showing.
    if (source && GameConfig::Data.VolumeSound && UIControl::IsShowing()) source->Play();
}

void Level193_Washing::PlaySoundCount() { LevelScript::Effect(clipCount); }

// Called by the event at the end of the wash. The clothes get their touches back only here, so
// they cannot be pulled out mid-wash.
void Level193_Washing::EndSource() {
    if (touchEnable) touchEnable->ActiveTrue();
    LevelScript::Effect(clipEnd);
    if (renderButton && sprOff) renderButton->SetSprite(sprOff);
    if (source) source->Stop();
    if (LevelControl::Instance) LevelControl::Instance->UpdatePhase();
    for (const auto& piece : dragDrop2)
        if (piece) piece->PhoiDo();
    if (buttonWashing) buttonWashing->ActiveFalse();
}

// ---- the window ----

void Level193_Window::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &Level193_Window::OnDown);
}

void Level193_Window::OnDown() {
    // An early press does nothing, not even a sound, and leaves the touch on for a later try.
    if (!Control() || !Control()->CheckFullHook()) return;
    if (touch) touch->ActiveFalse();
    LevelScript::PickSound();
    if (render && sprOpen) render->SetSprite(sprOpen);
    if (!renderSun) return;
    eng::Tween::ColorTo(*renderSun, eng::Color(1, 1, 1, 1), kSunTime).SetLink(*this).OnComplete([] {
        if (Control()) Control()->Done();
    });
}
