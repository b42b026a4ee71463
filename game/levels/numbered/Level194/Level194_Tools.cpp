/*
 * Runs the sink's tools as small state machines driven by press, drag and release. A dish's stage
 * is held in which of its overlays are enabled, and a release is handled by the latest one. The
 * tools unlock each other in turn: the plug's touch goes off in the drain, which lets the knob
 * run; the knob's isDone lets dishes get wet; the last dish put away wakes the plug again, and
 * draining ends in the win check. Later drops and settled dishes share the controller's falling z.
 */
#include "Level194_Tools.h"

#include <algorithm>
#include <cmath>

#include "Level194_AllPhase.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/ColorsGame.h"
#include "game/core/EmojiControl.h"
#include "game/core/Module.h"
#include "game/core/GameConfig.h"
#include "game/ui/UIControl.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/LevelScript.h"

namespace {
Level194_AllPhase* Control() { return Level194_AllPhase::Instance.get(); }
// Tests x and y only, edges included; half is the reach to each side, not the full size.
bool Within(eng::Vector3 a, eng::Vector2 b, eng::Vector2 half) {
    return std::fabs(a.x - b.x) <= half.x && std::fabs(a.y - b.y) <= half.y;
}
void Order(const eng::Ref<eng::SpriteRenderer>& r, int order) {
    if (r) r->SetSortingOrder(order);
}
bool On(const eng::Ref<eng::SpriteRenderer>& r) { return r && r->enabled(); }
template <class T>
void Own(T* c) {
    if (!c->touch) c->touch = c->template GetComponent<TouchSpriteRenderer>();
    if (!c->render) c->render = c->template GetComponent<eng::SpriteRenderer>();
}
// Drop where it is: order 0, in front of every earlier drop.
void DropAt(eng::Transform& t, const eng::Ref<eng::SpriteRenderer>& r) {
    Order(r, 0);
    const eng::Vector3 at = t.position();
    // From a start of -1 the first two drops get -1.01 and -1.02. Without a controller the z stays
    // as it was.
    t.SetPosition({at.x, at.y, Control() ? Control()->NextZ() : at.z});
}
void Follow(eng::Component& c) { LevelScript::Follow(*c.transform()); }
// The grip the sink's tools share: picked up with its sound above the rest,
// then `drag` on every move and `up` at the release.
template <class T, class Drag, class Up>
void Grip(T& tool, Drag drag, Up up) {
    Own(&tool);
    if (!tool.touch) return;
    tool.touch->eventOnMouseDown.Subscribe(tool, [&tool] {
        LevelScript::PickSound();
        Order(tool.render, Level194::kHeldOrder);
    });
    tool.touch->eventOnMouseDrag.Subscribe(tool, drag);
    tool.touch->eventOnMouseUp.Subscribe(tool, up);
}
}  // namespace

namespace Level194 {
bool InSink(eng::Vector3 at) { return Within(at, kSink, kSinkHalf); }
}  // namespace Level194

// ---- dishes ----

void Level194_DragDrop::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (touch) {
        touch->eventOnMouseDown.Subscribe(*this, [this] {
            LevelScript::PickSound();
            SetLayer(Level194::kHeldOrder);
            // A dish caught while still gliding must drop that move, or the tween would pull it
            // away from the finger.
            eng::Tween::KillTarget(transform());
        });
        touch->eventOnMouseDrag.Subscribe(*this, [this] { Follow(*this); });
        touch->eventOnMouseUp.Subscribe(*this, &Level194_DragDrop::OnUp);
    }
    if (renderDirty) renderDirty->SetEnabled(true);
    // Later stages start disabled and transparent, because OnUp reads enabled as the stage reached
    // and FadeIn brings the colour up from clear.
    for (const auto* r : {&renderDirtyWhenWater, &renderDirtySoap, &renderDirtyClean}) {
        if (!*r) continue;
        (*r)->SetEnabled(false);
        (*r)->SetColor(ColorsGame::colClear);
    }
    if (renderDirtyFront) renderDirtyFront->SetEnabled(false);
    SetLayer(0);
}

void Level194_DragDrop::OnUp() {
    LevelScript::PutSound();
    // Latest stage first: during a fade the new overlay and the one before it are both enabled,
    // and the newer must win.
    if (On(renderDirtyClean))
        SinkToDone();
    else if (On(renderDirtySoap))
        CheckSoapToSink();
    else if (On(renderDirtyWhenWater))
        CheckSoap();
    else
        CheckInSink(true);
}

void Level194_DragDrop::SetLayer(int layer) {
    for (const auto* r : {&renderDirty, &renderDirtyWhenWater, &renderDirtySoap, &renderDirtyClean, &renderDirtyFront})
        Order(*r, layer);
}

void Level194_DragDrop::DropWhereItIs() {
    SetLayer(0);
    eng::Transform& t = *transform();
    const eng::Vector3 at = t.position();
    t.SetPosition({at.x, at.y, Control() ? Control()->NextZ() : at.z});
}

eng::Vector3 Level194_DragDrop::Settle() {
    eng::Transform& t = *transform();
    const eng::Vector3 at = t.position();
    const float z = Control() ? Control()->NextZ() : at.z;
    // Pulls the dish inside the sink's middle area. With sizeInSink.x at 2.0, a dish 2.3 right of
    // the centre glides back to 2.0, while one at 1.5 keeps its x.
    const eng::Vector3 to{std::clamp(at.x, Level194::kSink.x - sizeInSink.x, Level194::kSink.x + sizeInSink.x),
                          std::clamp(at.y, Level194::kSink.y - sizeInSink.y, Level194::kSink.y + sizeInSink.y), z};
    // The depth is set before the glide, so only x and y are left for the tween to change.
    t.SetPosition({at.x, at.y, z});
    eng::Tween::MoveTo(t, to, LevelScript::kStepTime).SetLink(*this);
    return to;
}

// The new overlay counts as the dish's stage from this call on, not from the end of the fade. The
// previous one stays on beneath it until then, so the dish never turns see-through.
void Level194_DragDrop::FadeIn(eng::SpriteRenderer* overlay, eng::SpriteRenderer* previous) {
    if (!overlay) return;
    overlay->SetEnabled(true);
    eng::Ref<eng::SpriteRenderer> before(previous);
    eng::Tween::ColorTo(*overlay, eng::Color(1, 1, 1, 1), kFade).SetLink(*this).OnComplete([before] {
        if (before) before->SetEnabled(false);
    });
}

// A release passes true, so a dish that can't get wet is dropped where it lies. The filled sink
// passes false: dishes already in it get wet and those elsewhere are left alone.
void Level194_DragDrop::CheckInSink(bool isMove) {
    if (Level194::InSink(transform()->position()) && knob && knob->isDone) {
        Settle();
        FadeIn(renderDirtyWhenWater.get(), renderDirty.get());
        SetLayer(Level194::kSinkOrder);
        return;
    }
    if (isMove) DropWhereItIs();
}

void Level194_DragDrop::CheckSoap() {
    if (Level194::InSink(transform()->position())) {
        SetLayer(Level194::kSinkOrder);
        Settle();
        return;
    }
    // Out of the water the dish can't be picked up again until the sponge has soaped it; OnSoap
    // gives the touch back.
    if (touch) touch->ActiveFalse();
    const float r1 = Module::EasyRandom(-1.0f, 1.0f);
    const float r2 = Module::EasyRandom(-1.0f, 1.0f);
    // Lands up to 1 unit from kCounter on each axis, so that several dishes seldom lie exactly on
    // one another.
    eng::Tween::MoveTo(*transform(), {kCounter.x + r1, kCounter.y + r2, 0}, LevelScript::kStepTime).SetLink(*this);
    SetLayer(0);
}

bool Level194_DragDrop::OnSoap(eng::Vector3 mouse) {
    // Only a wet dish whose box is off, meaning it was set aside on the counter, takes soap. Once
    // soapy it is refused, so one dish answers true once however long the sponge rubs it.
    if (On(renderDirtySoap) || !On(renderDirtyWhenWater) || !touch || !touch->box || touch->box->enabled()) return false;
    // The disabled box still supplies the size: a 1.4 wide plate is hit up to 0.7 from its centre.
    const eng::Vector2 half = touch->box->size() * 0.5f;
    if (!Within(mouse, {transform()->position().x, transform()->position().y}, half)) return false;
    touch->ActiveTrue();
    FadeIn(renderDirtySoap.get(), renderDirtyWhenWater.get());
    return true;
}

void Level194_DragDrop::CheckSoapToSink() {
    if (!Level194::InSink(transform()->position())) {
        DropWhereItIs();
        return;
    }
    // Keeps the place the glide ends at, not where the dish is now, since ReturnToSink later
    // brings a refused dish back to it.
    posBegin = Settle();
    FadeIn(renderDirtyClean.get(), renderDirtySoap.get());
    SetLayer(Level194::kSinkOrder);
}

void Level194_DragDrop::ReturnToSink() {
    eng::Transform& t = *transform();
    posBegin.z = Control() ? Control()->NextZ() : posBegin.z;
    const eng::Vector3 at = t.position();
    t.SetPosition({at.x, at.y, posBegin.z});
    // The layer drops only on arrival, so the dish stays at its held order above the rest on the
    // way back.
    eng::Tween::MoveTo(t, posBegin, LevelScript::kStepTime).SetLink(*this).OnComplete([this] {
        SetLayer(Level194::kSinkOrder);
    });
}

void Level194_DragDrop::SinkToDone() {
    // The closed front being active means the cabinet is shut. That earns an angry reaction, while
    // a miss beside the place in an open cabinet just sends the dish back.
    if (trfCabinetClose && trfCabinetClose->gameObject()->activeSelf()) {
        ReturnToSink();
        LevelScript::Angry();
        return;
    }
    // sizeEnd is a half size: the cup, with 0.5 around (-1.5, 5.2), is taken for x from -2 to -1
    // and y from 4.7 to 5.7.
    if (!Within(transform()->position(), {posEnd.x, posEnd.y}, {sizeEnd.x, sizeEnd.y})) {
        ReturnToSink();
        return;
    }
    if (touch) touch->ActiveFalse();
    if (Control()) Control()->RemoveDragDrop(this);
    eng::Tween::MoveTo(*transform(), posEnd, LevelScript::kStepTime).SetLink(*this).OnComplete([this] {
        // Set on landing, so the dish passes over everything on the way and then lies under the
        // cabinet's front when it shuts.
        SetLayer(layerEnd);
        if (renderDirtyFront) {
            renderDirtyFront->SetSortingOrder(layerFrontEnd);
            renderDirtyFront->SetEnabled(true);
        }
    });
}

// ---- the faucet and the plug ----

void Level194_KnobFaucet::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &Level194_KnobFaucet::OnDown);
}

void Level194_KnobFaucet::OnDown() {
    LevelScript::PickSound();
    // The plug's touch is still on until it snaps into the drain, so the water can't run before
    // that.
    if (plug && plug->enabled()) {
        LevelScript::Angry();
        return;
    }
    if (touch) touch->ActiveFalse();
    // Starts the tap's animation, whose event calls ShowWater partway through the turn.
    if (anim) anim->SetEnabled(true);
    // The running water is heard only with the sound on and the HUD showing.
    if (source && GameConfig::Data.VolumeSound && UIControl::IsShowing()) source->Play();
}

void Level194_KnobFaucet::ShowWater() {
    if (!renderWaterInSink) return;
    eng::Transform& water = *renderWaterInSink->transform();
    // Starts from a low strip and grows to full height in 1 s, while the colour appears within the
    // first 0.15 s.
    water.SetLocalScale({1, kLow, 1});
    eng::Tween::ColorTo(*renderWaterInSink, eng::Color(1, 1, 1, 1), 0.15f).SetLink(*this);
    eng::Tween::ScaleY(water, 1, 1).SetLink(*this).OnComplete([this] {
        if (anim) anim->SetTrigger("OnHide");
        // Must be set before OnDoneKnob, because CheckInSink wets a dish only when it finds the
        // knob done.
        isDone = true;
        if (source) source->Stop();
        if (Control()) Control()->OnDoneKnob();
    });
}

void Level194_Plug::Start() {
    Grip(*this, [this] { Follow(*this); }, [this] { OnUp(); });
}

// Called once the last dish is away; the next release of the plug then drains the sink instead of
// looking for the drain.
void Level194_Plug::ActiveNewPhase() {
    newPhase = true;
    if (touch) touch->ActiveTrue();
}

void Level194_Plug::OnUp() {
    LevelScript::PutSound();
    if (newPhase) {
        // Draining starts wherever the plug is let go, and once only. It takes 1 s to sink and
        // 0.15 s to fade before isDone is set and the win is tested.
        if (touch) touch->ActiveFalse();
        if (!renderWaterInSink) return;
        eng::Tween::ScaleY(*renderWaterInSink->transform(), Level194_KnobFaucet::kLow, 1).SetLink(*this).OnComplete([this] {
            if (!renderWaterInSink) return;
            eng::Tween::ColorTo(*renderWaterInSink, ColorsGame::colClear, 0.15f).SetLink(*this).OnComplete([this] {
                isDone = true;
                if (Control()) Control()->CheckWin();
            });
        });
        return;
    }
    if (Within(transform()->position(), kDrain, {kSnap, kSnap})) {
        // Turning the touch off both fixes the plug in place and unlocks the knob.
        if (touch) touch->ActiveFalse();
        eng::Tween::MoveTo(*transform(), {kDrain.x, kDrain.y, 0}, LevelScript::kStepTime).SetLink(*this);
        Order(render, kInDrain);
        return;
    }
    DropAt(*transform(), render);
}

// ---- the sponge and the trash ----

void Level194_Sponge::Start() {
    Grip(*this, [this] { OnDrag(); }, [this] {
        LevelScript::PutSound();
        eng::Tween::MoveTo(*transform(), kRest, LevelScript::kStepTime).SetLink(*this);
        Order(render, 0);
    });
}

void Level194_Sponge::OnDrag() {
    Follow(*this);
    bool soaped = false;
    // Tested at the pointer, not at the sponge's own position.
    if (Control()) Control()->CheckSpongeToDragDrop(DragFollow::PointerWorld(), soaped);
    // Comes after the soaping, so a second dish reached while the sound plays is still soaped,
    // just without a new sound.
    if (!soaped || isSounding) return;
    isSounding = true;
    LevelScript::Effect(clip);
    // The scrub is heard once per length of its clip.
    eng::Tween::DelayedCall(clip ? clip->length() : 0, [this] { isSounding = false; }).SetLink(*this);
}

void Level194_Trash::Start() {
    Grip(*this, [this] { Follow(*this); }, [this] { OnUp(); });
}

void Level194_Trash::OnUp() {
    LevelScript::PutSound();
    if (!Within(transform()->position(), kBin, kBinHalf)) {
        DropAt(*transform(), render);
        return;
    }
    if (touch) touch->ActiveFalse();
    // Goes first to 1 above its place, then takes a lower order and drops straight down: the peel
    // passes (-0.5, -5.5) before resting at (-0.5, -6.5).
    eng::Tween::MoveTo(*transform(), posEnd + eng::Vector3{0, 1, 0}, LevelScript::kStepTime).SetLink(*this).OnComplete([this] {
        Order(render, -6);
        eng::Tween::MoveTo(*transform(), posEnd, LevelScript::kStepTime).SetLink(*this).OnComplete([this] {
            // Reported only after landing, since the last piece makes the bin slide away.
            if (Control()) Control()->RemoveTrash(this);
        });
    });
}

// ---- cabinets ----

void Level194_Cabinet_Close::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, [this] {
        LevelScript::PickSound();
        // The two cabinet objects swap, so one of them shows at a time; CheckWin reads the closed
        // one's active state.
        gameObject()->SetActive(false);
        if (trfOpen) trfOpen->gameObject()->SetActive(true);
    });
}

void Level194_Cabinet_Open::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, [this] {
        LevelScript::PickSound();
        gameObject()->SetActive(false);
        if (trfClose) trfClose->gameObject()->SetActive(true);
        // Tested after the swap, as the closed front must already be active to count as shut.
        // Opening a cabinet can't win, so the other handler has no test.
        if (Control()) Control()->CheckWin();
    });
}
