/*
 * Turns presses, drags and releases into box tests, short tweens and calls on the level
 * controller. The base class subscribes to the touch bridge in Start and hands each event to
 * Lifted, Dragged or Released, where the tools differ. The controller keeps the layer counts,
 * while the order of play comes from the tools asking whether an earlier one is finished. The
 * component's enabled flag is therefore shared state: switching a tool off too early opens the
 * step behind it.
 */
#include "Level196_Tools.h"

#include <cmath>

#include "Level196_AllPhase.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/ColorsGame.h"
#include "game/toolkit/LevelScript.h"

using Level196::Box;

namespace {
constexpr int kLift = 20;
void Show(const eng::Ref<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
}  // namespace

namespace Level196 {
// The edges count as inside and z is ignored. A centre x of 2.83 with a half of 0.91 accepts x
// from 1.92 to 3.74.
bool Box::Holds(eng::Vector3 at) const {
    return std::fabs(at.x - centre.x) <= half.x && std::fabs(at.y - centre.y) <= half.y;
}
Level196_AllPhase* Control() { return Level196_AllPhase::Instance.get(); }
}  // namespace Level196

// ---- the shared tool ----

void Level196_Tool::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (!render) render = GetComponent<eng::SpriteRenderer>();
    // GoHome moves in local space, so the home point is taken as a local position here, before any
    // drag can shift the tool.
    posBegin = transform()->localPosition();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level196_Tool::OnDown);
    // A press-only tool stops here, so it never follows the finger, plays the put-down sound or
    // reaches Released.
    if (!Drags()) return;
    // The follow comes first so that box tests in Dragged see the position of this event and not
    // of the one before.
    touch->eventOnMouseDrag.Subscribe(*this, [this] {
        LevelScript::Follow(*transform());
        Dragged();
    });
    touch->eventOnMouseUp.Subscribe(*this, [this] {
        LevelScript::PutSound();
        Released();
    });
}

void Level196_Tool::OnDown() {
    LevelScript::PickSound();
    // Old tweens are stopped before Lifted runs, because Lifted may start a turn on the same
    // transform that a later kill would end. Stopping them also keeps a homeward move from pulling
    // against the finger.
    if (Drags() && StopsTweens()) eng::Tween::KillTarget(transform());
    Orders(kLift);
    Lifted();
}

void Level196_Tool::Orders(int order) const {
    for (eng::SpriteRenderer* r : Pictures())
        if (r) r->SetSortingOrder(order);
}

eng::TweenHandle Level196_Tool::GoHome(bool reset) {
    auto tween = eng::Tween::LocalMoveTo(*transform(), posBegin, LevelScript::kStepTime).SetLink(*this);
    // The completion callback is taken only with reset. Callers that pass false can hang their own
    // on the returned handle, as HomeIdle does.
    if (reset) tween.OnComplete([this] { Orders(0); });
    return tween;
}

// Only the component goes off; the object and its pictures stay as they are, so a tool that should
// vanish has to hide itself separately.
void Level196_Tool::Finish() { SetEnabled(false); }

bool Level196_Tool::At(const Box& box) const { return box.Holds(transform()->position()); }

// ---- scoop tools ----

void Level196_Scoop::Dragged() {
    if (!Free()) return;
    // One drag event either drops or takes, never both. Taking switches renderCoffee on, which
    // makes Holds true, so lingering over the source cannot take a second layer until the first
    // has been left in the drop box.
    if (Holds() && At(Drop())) {
        renderCoffee->SetEnabled(false);
        Leave();
        LevelScript::Effect(clipOutCoffee);
    } else if (!Holds() && !SourceUsed() && At(Source())) {
        Take();
        if (renderCoffee) renderCoffee->SetEnabled(true);
        LevelScript::Effect(clipInCoffee);
    }
}

eng::TweenHandle Level196_Scoop::Away() {
    if (touch) touch->ActiveFalse();
    auto move = eng::Tween::MoveX(*transform(), Level196_AllPhase::kAway, 1).SetLink(*this);
    // The tool counts as finished as soon as the slide starts, so the next tool need not wait the
    // full second. A caller that must wait uses the returned handle.
    Finish();
    LevelScript::Love();
    return move;
}

eng::TweenHandle Level196_Scoop::ToRest() {
    // Rest is a world point, hence MoveTo here where GoHome uses LocalMoveTo.
    return eng::Tween::MoveTo(*transform(), Rest(), LevelScript::kStepTime).SetLink(*this);
}

void Level196_Phase1_Shovel::Lifted() {
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, LevelScript::kStepTime).SetLink(*this);
}
// Without a controller the source counts as used up, so Dragged never reaches Take.
bool Level196_Phase1_Shovel::SourceUsed() const { return !Level196::Control() || Level196::Control()->EmptyCoffeeInBagPhase1(); }
void Level196_Phase1_Shovel::Take() { if (Level196::Control()) Level196::Control()->RemoveCoffeeInBagPhase1(0.2f); }
void Level196_Phase1_Shovel::Leave() { if (Level196::Control()) Level196::Control()->AddCoffeeInPanPhase1(0.1f); }

void Level196_Phase1_Shovel::Released() {
    // Taking the last layer is not enough, it must also be dropped. With three layers in the bag,
    // a release after the third take still sends the full shovel to rest; the release after the
    // third drop sends it away.
    if (Done()) {
        Away();
        return;
    }
    ToRest();
    Orders(0);
}

// Mixing is finished only when the controller's animation calls back, so until then dragging the
// spoon over the pan moves no coffee.
bool Level196_Phase1_Spoon::Free() const { return Level196::Finished(mixing.get()); }
bool Level196_Phase1_Spoon::SourceUsed() const { return !Level196::Control() || Level196::Control()->EmptyCoffeeInPanPhase1(); }
void Level196_Phase1_Spoon::Take() { if (Level196::Control()) Level196::Control()->RemoveCoffeeInPanPhase1(0.2f); }
void Level196_Phase1_Spoon::Leave() { if (Level196::Control()) Level196::Control()->AddCoffeeInBowlPhase1(0.1f); }

void Level196_Phase1_Spoon::Lifted() {
    Show(trfIdle, false);
    Show(trfMove, true);
}

void Level196_Phase1_Spoon::Idle() {
    // The idle picture returns on arrival, so the spoon keeps its moving look all the way back.
    ToRest().OnComplete([this] {
        Show(trfIdle, true);
        Show(trfMove, false);
    });
}

void Level196_Phase1_Spoon::Released() {
    if (!Free()) {
        LevelScript::Angry();
        Idle();
        return;
    }
    if (!Done()) {
        Idle();
        return;
    }
    // The screen change waits for the one-second slide to end, although the spoon already counts
    // as finished when the slide begins.
    Away().OnComplete([] {
        if (Level196::Control()) Level196::Control()->NextPhase2();
    });
}

bool Level196_Phase2_Spoon::SourceUsed() const { return !Level196::Control() || Level196::Control()->EmptyCoffeeInBowlPhase2(); }
void Level196_Phase2_Spoon::Take() { if (Level196::Control()) Level196::Control()->RemoveCoffeeInBowlPhase2(0.2f); }
void Level196_Phase2_Spoon::Leave() { if (Level196::Control()) Level196::Control()->AddCoffeeInBlenderPhase2(0.1f); }

void Level196_Phase2_Spoon::Released() {
    if (Done()) {
        Away();
        return;
    }
    ToRest().OnComplete([this] { Orders(0); });
}

// ---- phase 1 and 2 ----

void Level196_Phase1_Knob::Lifted() {
    // The shovel is finished only once the bag is empty and its last load is in the pan, so the
    // knob cannot be turned off over a half-filled pan.
    if (!Level196::Finished(shovel.get())) {
        LevelScript::Angry();
        return;
    }
    if (render && sprOff) render->SetSprite(sprOff);
    LevelScript::Love();
    Finish();
    if (touch) touch->ActiveFalse();
    Show(trfSmoke, true);
    LevelScript::Effect(clip);
}

void Level196_Phase1_Mixing::Start() {
    // The base call has to come first, because it also writes posBegin and would otherwise replace
    // the world position. GoHome must not be used on this tool, since it would read that world
    // point as a local one.
    Level196_Tool::Start();
    posBegin = transform()->position();  // this one goes home in world space
}

void Level196_Phase1_Mixing::Lifted() {
    eng::Tween::LocalRotateTo(*transform(), {0, 0, kTurn}, LevelScript::kStepTime).SetLink(*this);
}

void Level196_Phase1_Mixing::Released() {
    if (Level196::Finished(knob.get()) && At({{2.83f, 1.1f}, {0.91f, 1.15f}})) {
        if (touch) touch->ActiveFalse();
        LevelScript::Love();
        // Hiding the object does not finish the tool. The component stays enabled until the
        // controller calls back, and that keeps the spoon blocked while the mixing animation
        // plays.
        gameObject()->SetActive(false);
        eng::Ref<Level196_Phase1_Mixing> self(this);
        if (Level196::Control())
            Level196::Control()->ActionMixingPhase1([self] {
                // The callback runs later, so it checks that the tool still exists before
                // finishing it.
                if (self) self->Finish();
            });
        LevelScript::Effect(clip);
        return;
    }
    LevelScript::Angry();
    eng::Tween::MoveTo(*transform(), posBegin, LevelScript::kStepTime).SetLink(*this);
    Orders(0);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, LevelScript::kStepTime).SetLink(*this);
}

void Level196_Phase2_Plug::Released() {
    // The socket box reaches 0.5 to each side, so x from 3.723 to 4.723 is accepted. A miss goes
    // home without the angry face, as a plug has no turn to wait for.
    if (!At({{kSocket.x, kSocket.y}, {0.5f, 0.58f}})) {
        GoHome();
        return;
    }
    if (touch) touch->ActiveFalse();
    Finish();
    eng::Tween::MoveTo(*transform(), kSocket, LevelScript::kStepTime).SetLink(*this);
}

void Level196_Phase2_Button::Lifted() {
    Level196_AllPhase* c = Level196::Control();
    // Both conditions are needed: the plug in its socket and every jar layer filled. A missing
    // controller is refused in the same way.
    if (!Level196::Finished(plug.get()) || !c || !c->FullCoffeeInBlenderPhase2()) {
        LevelScript::Angry();
        return;
    }
    LevelScript::Effect(clip);
    if (touch) touch->ActiveFalse();
    c->AnimationPhase2();
}

// ---- phase 3 ----

void Level196_Phase3_Lib::Released() {
    // A release while the lid is closed opens it wherever it lands, even over the kettle. Closing
    // it again takes another drag.
    if (IsClose) {
        IsClose = false;
        GoHome();
        Orders(0);
        return;
    }
    if (At({{-0.06f, 2.29f}, {1.5f, 0.92f}})) {
        eng::Tween::MoveTo(*transform(), {-0.06f, 2.29f, 0}, LevelScript::kStepTime).SetLink(*this);
        IsClose = true;
        // Order 10 keeps the closed lid above pictures at 0 and below a lifted tool at 20.
        Orders(10);
        return;
    }
    GoHome();
    Orders(0);
}

void Level196_Phase3_Water::Released() {
    if (lid && lid->IsClose) {
        GoHome();
        Orders(0);
        LevelScript::Angry();
        return;
    }
    if (!At({{-0.17f, 2.37f}, {2.11f, 1.63f}})) {
        GoHome();
        Orders(0);
        return;
    }
    if (touch) touch->ActiveFalse();
    eng::Tween::MoveTo(*transform(), {-1.61f, 5.06f, 0}, LevelScript::kStepTime).SetLink(*this).OnComplete([this] {
        if (render) render->SetEnabled(false);
        Show(anim, true);
        // The tool finishes after kPour, the same time the kettle's water is given to rise, so the
        // phase 3 plug is refused until the pour is over.
        eng::Tween::DelayedCall(kPour, [this] { Finish(); }).SetLink(*this);
        if (Level196::Control()) Level196::Control()->AddWaterInKettlePhase3(kPour);
        LevelScript::Effect(clip);
    });
}

void Level196_Phase3_Plug::Released() {
    const bool ready = lid && lid->IsClose && Level196::Finished(water1.get()) && Level196::Finished(water2.get());
    // Readiness is tested before the position, so an early plug gets the angry face even when
    // dropped far from the socket. Passing this test also proves that lid is set, which the code
    // below relies on.
    if (!ready) {
        GoHome();
        LevelScript::Angry();
        return;
    }
    if (!At({{Level196_Phase2_Plug::kSocket.x, Level196_Phase2_Plug::kSocket.y}, {0.5f, 0.58f}})) {
        GoHome();
        return;
    }
    // The lid's bridge goes off with the plug's, so the kettle cannot be opened once it is on.
    if (lid->GetTouch()) lid->GetTouch()->ActiveFalse();
    if (touch) touch->ActiveFalse();
    Finish();
    eng::Tween::MoveTo(*transform(), Level196_Phase2_Plug::kSocket, LevelScript::kStepTime).SetLink(*this)
        .OnComplete([this] {
            if (renderBtn && sprBtnOn) renderBtn->SetSprite(sprBtnOn);
            Show(trfSmoke, true);
            // The next screen waits until the kettle's sound has played through.
            eng::Tween::DelayedCall(clip ? clip->length() : 0, [] {
                if (Level196::Control()) Level196::Control()->NextPhase4();
            }).SetLink(*this);
            LevelScript::Effect(clip);
        });
}

// ---- placeholder tools ----

void Level196_Placed::Released() {
    if (!Gate()) {
        LevelScript::Angry();
        Back();
        return;
    }
    const TouchSpriteRenderer* sizer = Sizer();
    // The drop zone takes half the size of the sizer's touch box: a box of 2 by 3 gives halves of
    // 1 and 1.5. Without a box the halves are 0.5.
    const eng::Vector2 half = sizer && sizer->box ? sizer->box->size() * 0.5f : eng::Vector2{0.5f, 0.5f};
    if (!trfActive || !Box{{trfActive->position().x, trfActive->position().y}, half}.Holds(transform()->position())) {
        Back();
        return;
    }
    if (touch) touch->ActiveFalse();
    // Placed runs on arrival, so a tool that waits for this one is refused while it is still
    // moving into place.
    eng::Tween::MoveTo(*transform(), trfActive->position(), LevelScript::kStepTime).SetLink(*this).OnComplete([this] {
        Placed();
    });
}

void Level196_Placed::Placed() {
    Show(trfActive, true);
    Finish();
    gameObject()->SetActive(false);
    LevelScript::Love();
}

void Level196_Phase4_Filter::Lifted() {
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, LevelScript::kStepTime).SetLink(*this);
}

void Level196_Phase4_Filter::Back() {
    GoHome();
    eng::Tween::LocalRotateTo(*transform(), {0, 0, kTilt}, LevelScript::kStepTime).SetLink(*this);
    Orders(0);
}

bool Level196_Phase5_Lid::Gate() const { return Level196::Finished(ice.get()); }

// The placeholder that marked the drop point is hidden and a second object takes its place, unlike
// the base version, which shows the placeholder itself.
void Level196_Phase5_Straw::Placed() {
    Show(trfActive, false);
    Show(trfActive2, true);
    Finish();
    gameObject()->SetActive(false);
    LevelScript::Love();
    Level196_AllPhase* c = Level196::Control();
    // The delay is linked to the controller because the straw's own object has just been switched
    // off.
    if (c) eng::Tween::DelayedCall(1, [c] { c->Done(); }).SetLink(*c);
}

// ---- phase 4 ----

void Level196_Phase4_Spoon::Lifted() {
    Show(trfIdle, false);
    Show(trfMove, true);
    // The last pour faded the coffee to clear, so each press shows a fresh spoonful. This spoon
    // has no source to visit.
    if (renderCoffee) renderCoffee->SetColor(eng::Color(1, 1, 1, 1));
}

void Level196_Phase4_Spoon::HomeIdle(bool touchBack) {
    GoHome().OnComplete([this, touchBack] {
        Show(trfIdle, true);
        Show(trfMove, false);
        if (touchBack && touch) touch->ActiveTrue();
    });
}

void Level196_Phase4_Spoon::Released() {
    if (!Level196::Finished(filter.get())) {
        LevelScript::Angry();
        HomeIdle(false);
        return;
    }
    if (!At({{3.47f, 3.79f}, {1.78f, 1.13f}})) {
        HomeIdle(false);
        return;
    }
    if (touch) touch->ActiveFalse();
    eng::Tween::MoveTo(*transform(), {3.47f, 3.79f, 0}, LevelScript::kStepTime).SetLink(*this).OnComplete([this] {
        if (Level196::Control()) Level196::Control()->AddCoffeeInFilterPhase4(0.2f);
        if (!renderCoffee) return;
        eng::Tween::ColorTo(*renderCoffee, ColorsGame::colClear, 0.2f).SetLink(*this).OnComplete([this] {
            // The test follows the add, so the spoonful that fills the filter is also the last.
            // Otherwise the spoon goes home and gets its touch back, which was off during the
            // pour.
            if (Level196::Control() && Level196::Control()->FullCoffeeInFilterPhase4()) {
                Finish();
                eng::Tween::MoveX(*transform(), Level196_AllPhase::kAway, 1).SetLink(*this);
                return;
            }
            HomeIdle(true);
        });
    });
}

void Level196_Phase4_Kettle::Released() {
    if (!Level196::Finished(spoon.get())) {
        LevelScript::Angry();
        GoHome(true);
        return;
    }
    if (!At({{-0.64f, 4.19f}, {1.58f, 1.54f}})) {
        GoHome(true);
        return;
    }
    if (touch) touch->ActiveFalse();
    eng::Tween::MoveTo(*transform(), {-0.86f, 5.782f, 0}, LevelScript::kStepTime).SetLink(*this);
    // Move and turn take the same time, so one callback on the turn is enough to start brewing
    // with the kettle in position.
    eng::Tween::LocalRotateTo(*transform(), {0, 0, -30.626f}, LevelScript::kStepTime).SetLink(*this).OnComplete([this] {
        if (Level196::Control()) Level196::Control()->AnimationPhase4(transform());
    });
}

// ---- phase 5 ----

void Level196_Phase5_Pour::Released() {
    if (!Gate()) {
        LevelScript::Angry();
        GoHome(true);
        return;
    }
    if (!At({{0.61f, -0.14f}, {1.92f, 1.13f}})) {
        GoHome(true);
        return;
    }
    if (touch) touch->ActiveFalse();
    eng::Tween::MoveTo(*transform(), PourAt(), LevelScript::kStepTime).SetLink(*this);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, PourAngle()}, LevelScript::kStepTime).SetLink(*this).OnComplete([this] {
        Pour();
    });
}

void Level196_Phase5_Coffee::Pour() {
    LevelScript::Effect(clip);
    if (render) render->SetEnabled(false);
    LevelScript::Love();
    Show(trfAnim, true);
    // The coffee finishes two seconds into its animation, and milk released before then is
    // refused.
    eng::Tween::DelayedCall(2, [this] { Finish(); }).SetLink(*this);
}

void Level196_Phase5_Milk::Pour() {
    if (render) render->SetEnabled(false);
    LevelScript::Effect(clip);
    Show(trfAnim, true);
    LevelScript::Love();
    if (!renderMilk) return;
    eng::Tween::ColorTo(*renderMilk, eng::Color(1, 1, 1, 1), 0.5f).SetLink(*this).OnComplete([this] {
        Show(trfAnim, false);
        if (render) render->SetEnabled(true);
        eng::Tween::MoveX(*transform(), Level196_AllPhase::kAway, 2).SetLink(*this);
        // Finishing as the slide begins lets the ice be used while the milk is still leaving.
        Finish();
    });
}

void Level196_Phase5_Ice::Released() {
    if (!Level196::Finished(milk.get())) {
        LevelScript::Angry();
        GoHome(true);
        return;
    }
    if (!At({{0.19f, -0.37f}, {1.61f, 1.34f}})) {
        GoHome(true);
        return;
    }
    if (touch) touch->ActiveFalse();
    // The ice does not travel to a target; it is swapped at once for the ice in the drink.
    gameObject()->SetActive(false);
    Show(trfIce, true);
    LevelScript::Love();
    Finish();
}
