/*
 * Drives the tools that wipe, spread and spray, along with their sprite swapper and a small
 * opening animation. Pressing the world-space tool lifts it and, in its own step, switches on the
 * erasing card; the progress meters then raise flags as the surface changes. Release sends the
 * tool home and turns those flags into completion events, so a step ends on release and not in
 * mid-stroke. After its fifth-step event the wiping tool flies back, locks itself and unlocks the
 * spray, which reveals its images by distance and reports once it is home too.
 */
#include "HintStep_Scratch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "HintStep_Shared.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/LevelCtrl.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"
#include "game/toolkit/RubsheetManager.h"
#include "game/toolkit/ReachArea.h"

namespace HintStep {

namespace {
bool Approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}
}  // namespace

// ---- the sprite swapper ----

void OnClickPaint::Start() {
    if (paintSpriteRenderer) {
        if (paintStaticSprite) paintSpriteRenderer->SetSprite(paintStaticSprite);
        order_ = paintSpriteRenderer->sortingOrder();
    }
    start_ = transform()->position();
}
void OnClickPaint::OnPointerDown() {
    if (!paintSpriteRenderer) return;
    if (paintingSprite) paintSpriteRenderer->SetSprite(paintingSprite);
    paintSpriteRenderer->SetSortingOrder(kWorkingOrder);
}
// Release comes in two halves: the resting sprite returns at once, while the sorting order waits
// for OnPointerUpAfter, which the wiping tool calls when it is back home.
void OnClickPaint::OnPointerUpBefore() {
    if (paintSpriteRenderer && paintStaticSprite) paintSpriteRenderer->SetSprite(paintStaticSprite);
}
void OnClickPaint::OnPointerUpAfter() {
    if (paintSpriteRenderer) paintSpriteRenderer->SetSortingOrder(order_);
}
void OnClickPaint::ReturnToInitialPosition() {
    eng::Tween::MoveTo(*transform(), start_, 0.3f).SetEase(eng::Ease::OutBack).SetLink(*this);
}

// ---- the screen-space tool ----

void SimpleScratchUI::SetCard(bool on) {
    if (CardManager && CardManager->Card) CardManager->Card->SetEnabled(on);
}

void SimpleScratchUI::Start() {
    rect_ = GetComponent<eng::RectTransform>();
    if (rect_) startLocal_ = transform()->localPosition();
    if (enableDragToScratch) SetCard(false);
    if (SingleBrush && CardManager) CardManager->SetEraseTexture(SingleBrush);
}

void SimpleScratchUI::Update() {
    if (eng::Input::GetKeyDown(eng::KeyCode::Escape))
        if (eng::Scene* scene = eng::SceneManager::GetActiveScene()) {
            eng::SceneManager::LoadScene(scene->name());
            return;
        }
    if (holding_ || !rect_ || !enableDragToScratch) return;
    // Covers a share of the remaining gap per frame: returnSpeed 10 and a 0.02 s frame give 0.2.
    // The clamp makes a long frame land on the start instead of overshooting it.
    const float k = std::clamp(returnSpeed * eng::Time::deltaTime(), 0.0f, 1.0f);
    const eng::Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition(p + (startLocal_ - p) * k);
}

void SimpleScratchUI::OnPointerDown(eng::PointerEventData&) {
    if (!enableDragToScratch) return;
    holding_ = true;
    dragging_ = startedDragging_ = false;
}

void SimpleScratchUI::OnDrag(eng::PointerEventData& e) {
    if (!enableDragToScratch || !holding_ || !rect_) return;
    dragging_ = true;
    // The card goes on with the first drag movement and not with the press, so a mere tap leaves
    // it off.
    if (!startedDragging_) {
        startedDragging_ = true;
        SetCard(true);
    }
    // localPosition is measured in the parent, so the pointer has to be converted into the
    // parent's rectangle; without one the tool stays put.
    eng::Transform* up = transform()->parent();
    auto* parent = up ? up->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
    eng::Vector2 local;
    if (!parent || !eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, e.position,
                                                                                  e.pressEventCamera(), local))
        return;
    transform()->SetLocalPosition({local.x, local.y, transform()->localPosition().z});
}

void SimpleScratchUI::OnPointerUp(eng::PointerEventData&) {
    if (!enableDragToScratch) return;
    holding_ = dragging_ = startedDragging_ = false;
    if (onClickPaint) onClickPaint->OnPointerUpAfter();
    SetCard(false);
}

// ---- the world-space wiping and cream tool ----

void ScratchUICore::Start() {
    SimpleScratchUI::Start();
    cam_ = LevelCtrl::Instance && LevelCtrl::Instance->cam ? LevelCtrl::Instance->cam.get() : eng::Camera::main();
    // Meters are optional, and the token is stored beside its meter so that OnDestroy can return
    // it to the right one.
    const auto listen = [this](const eng::Ref<RubsheetAsset::EraseProgress>& meter, void (ScratchUICore::*h)(float)) {
        if (meter) tokens_.emplace_back(meter, meter->OnProgress.Subscribe(*this, h));
    };
    listen(EraseProgressWetHint3, &ScratchUICore::OnEraseProgressWetHint3);
    listen(EraseProgressHint5, &ScratchUICore::OnEraseProgressHint5);
    listen(EraseProgressHint6, &ScratchUICore::OnEraseProgressHint6);
    sr = GetComponent<eng::SpriteRenderer>();
    if (sr) srOrder_ = sr->sortingOrder();
    if (sr2) sr2Order_ = sr2->sortingOrder();
}

void ScratchUICore::OnDestroy() {
    for (auto& [meter, token] : tokens_)
        if (meter) meter->OnProgress.Unsubscribe(token);
}

eng::Vector3 ScratchUICore::GetMouseWorldPos() {
    if (!cam_ && LevelCtrl::Instance) cam_ = LevelCtrl::Instance->cam;
    if (!cam_) return transform()->position();
    const eng::Vector3 s = eng::Input::PointerScreenPos();
    // Distance along z from camera to tool: camera z -10 and tool z 0 give 10.
    const float depth = std::fabs(cam_->transform()->position().z - transform()->position().z);
    return cam_->ScreenToWorldPoint({s.x, s.y, depth});
}

void ScratchUICore::MarkCardAsInitialized() {
    if (!CardManager || !CardManager->Card) return;
    CardManager->Card->isFirstFrame = false;
    prepared_ = true;
}

void ScratchUICore::OnMouseDown() {
    if (isLockedAfterComplete || Pending()) return;
    eng::Transform* t = transform();
    // The home position is taken at the first press alone. A later press may catch the tool in
    // mid-flight, and that spot must not become its home.
    if (!hasStart_) {
        startPos_ = t->position();
        hasStart_ = true;
    }
    Play(TypeMusic::GIU_DO_VAT);
    // A return tween still running would pull the tool away from the pointer.
    eng::Tween::KillTarget(t);
    const eng::Vector3 m = GetMouseWorldPos(), p = t->position();
    offset_ = {p.x - m.x, p.y - m.y, 0};
    if (liftOffset != 0) {
        const eng::Vector3 lift = t->up() * liftOffset;
        t->SetPosition(p + lift);
        // The lift goes into the offset too, or the first drag would undo it. Tool at (3, 2),
        // pointer at (1, 1) and a lift of 0.5 straight up give the offset (2, 1.5).
        offset_ = offset_ + lift;
    }
    if (sr) sr->SetSortingOrder(100);
    if (sr2) sr2->SetSortingOrder(101);
    scratching_ = draggingTool_ = true;
    // In another step the tool can still be dragged, but the card is not switched on.
    if (Current() == requiredHint && CardManager && CardManager->Card) {
        prepared_ = false;
        MarkCardAsInitialized();
        SetCard(true);
    }
    if (onClickPaint) onClickPaint->OnPointerDown();
}

void ScratchUICore::OnMouseDrag() {
    if (isLockedAfterComplete || !scratching_) return;
    eng::Transform* t = transform();
    const eng::Vector3 m = GetMouseWorldPos();
    t->SetPosition(ReachArea::Clamp(eng::Vector3{m.x + offset_.x, m.y + offset_.y, t->position().z}));
}

void ScratchUICore::OnMouseUp() {
    if (isLockedAfterComplete) return;
    if (Current() == requiredHint) {
        scratching_ = draggingTool_ = false;
        SetCard(false);
        if (onClickPaint) onClickPaint->OnPointerUpBefore();
        ReturnTween();
        // Runs after ReturnTween has been started, yet a returnPending_ set here is still seen,
        // because the tween reads that flag at its end.
        CheckAndInvokeCompletionEvents();
        return;
    }
    HintHelper::TryCallOnAngry(*this);
    if (onClickPaint) onClickPaint->OnPointerUpBefore();
    ReturnTween();
}

void ScratchUICore::ReturnTween() {
    if (!hasStart_) return;
    eng::Ref<ScratchUICore> self(this);
    eng::Tween::MoveTo(*transform(), startPos_, returnDuration)
        .SetEase(returnEase)
        .SetLink(*this)
        .OnComplete([self] {
            if (!self) return;
            if (self->sr) self->sr->SetSortingOrder(self->srOrder_);
            if (self->sr2) self->sr2->SetSortingOrder(self->sr2Order_);
            if (self->onClickPaint) self->onClickPaint->OnPointerUpAfter();
            if (!self->returnPending_) return;
            self->returnPending_ = false;
            // The hand-over waits for the frame to end.
            eng::Tween::DelayedCall(0, [self] {
                if (!self || !self->_hint7Init) return;
                self->isLockedAfterComplete = true;
                self->_hint7Init->isLockedAfterComplete = false;
            }).SetLink(*self);
        });
}

// Each flag is lowered and its done mark set before the event, so a handler that leads back here
// does not fire it twice. Only the fifth-step branch sets returnPending_, which brings about the
// hand-over to the spray.
void ScratchUICore::CheckAndInvokeCompletionEvents() {
    if (shouldCompleteHint3) {
        shouldCompleteHint3 = false;
        isOnCompleteHint3 = true;
        OnCompleteHint3.Invoke();
    }
    if (shouldCompleteHint5) {
        shouldCompleteHint5 = false;
        isOnCompleteHint5 = true;
        returnPending_ = true;
        OnCompleteHint5.Invoke();
    }
    if (shouldCompleteHint6) {
        shouldCompleteHint6 = false;
        isOnCompleteHint6 = true;
        OnCompleteHint6.Invoke();
    }
}

// Shared by the three meters; below picks the direction. With a threshold of 0.9 a rising meter
// raises should at 0.9 or more; with 0.1 a falling one does so at 0.1 or less. The sound needs a
// real change while the tool is held, and done keeps should from rising again.
void ScratchUICore::Progress(float value, float& last, int sound, bool& should, bool done, bool below,
                             float threshold) {
    if (isLockedAfterComplete) return;
    if (!Approximately(value, last) && draggingTool_) PlayContinuous(static_cast<TypeMusic>(sound));
    if (!done && (below ? value <= threshold : value >= threshold)) should = true;
    last = value;
}

void ScratchUICore::OnEraseProgressWetHint3(float value) {
    Progress(value, lastWet_, static_cast<int>(TypeMusic::LAU_CHUI), shouldCompleteHint3, isOnCompleteHint3, false,
             kWetDone);
}
void ScratchUICore::OnEraseProgressHint5(float value) {
    Progress(value, last5_, static_cast<int>(TypeMusic::PHUN_KEM), shouldCompleteHint5, isOnCompleteHint5, true,
             kCreamDone);
}
void ScratchUICore::OnEraseProgressHint6(float value) {
    Progress(value, last6_, static_cast<int>(TypeMusic::QUET_KEM), shouldCompleteHint6, isOnCompleteHint6, true,
             kCreamDone);
}

// ---- the spray ----

void Hint7Init::Start() {
    // Alpha doubles as the state of an image: 0 is hidden, between is fading in, 1 is revealed.
    // OnMouseDrag and Update both read it.
    for (auto& image : images)
        if (image) image->SetColor(image->color().WithAlpha(0));
}

void Hint7Init::Update() {
    if (isLockedAfterComplete || allRevealed_ || images.empty()) return;
    for (auto& image : images)
        if (!image || image->color().a < 1) return;
    // Just noted here; the event waits for the tool to be home. An image sprayed right before
    // release fades in within 0.1 s, so it still counts during the 0.3 s flight.
    allRevealed_ = revealPending_ = true;
}

eng::Vector3 Hint7Init::Pointer() const {
    eng::Camera* cam = LevelCtrl::Instance ? LevelCtrl::Instance->cam.get() : nullptr;
    if (!cam) return transform()->position();
    const eng::Vector3 s = eng::Input::PointerScreenPos();
    return cam->ScreenToWorldPoint({s.x, s.y, cameraDistance});
}

void Hint7Init::OnMouseDown() {
    if (isLockedAfterComplete || Pending()) return;
    eng::Transform* t = transform();
    start_ = t->position();
    if (paintSpriteRenderer) {
        order_ = paintSpriteRenderer->sortingOrder();
        paintSpriteRenderer->SetSortingOrder(10);
    }
    const eng::Vector3 m = Pointer(), p = t->position();
    offset_ = {p.x - m.x, p.y - m.y, 0};
    if (liftOffset != 0) {
        const eng::Vector3 lift = t->up() * liftOffset;
        t->SetPosition(p + lift);
        offset_ = offset_ + lift;
    }
    onMouseDownEvent.Invoke();
    Play(TypeMusic::GIU_DO_VAT);
}

void Hint7Init::OnMouseDrag() {
    if (isLockedAfterComplete) return;
    eng::Transform* t = transform();
    const eng::Vector3 m = Pointer();
    t->SetPosition(ReachArea::Clamp(eng::Vector3{m.x + offset_.x, m.y + offset_.y, t->position().z}));
    if (Current() != requiredHint) return;
    // checkOffset is added in world axes, so it does not turn with the tool.
    const eng::Vector3 check = (checkDistanceTarget ? checkDistanceTarget->position() : t->position()) + checkOffset;
    for (auto& image : images) {
        if (!image) continue;
        if (eng::Vector3::Distance(image->transform()->position(), check) >= revealDistance) continue;
        PlayContinuous(TypeMusic::PHUN_KEM);
        // A fade under way makes alpha non-zero, so staying over the image does not start its
        // tweens again. The sound request comes before this test and goes on over images already
        // revealed.
        if (image->color().a != 0) continue;
        image->transform()->SetLocalScale({0, 0, 0});
        eng::Tween::FadeTo(*image, 1, 0.1f).SetEase(eng::Ease::Linear);
        eng::Tween::ScaleTo(*image->transform(), 1, 0.5f).SetEase(eng::Ease::Linear);
    }
}

void Hint7Init::OnMouseUp() {
    if (isLockedAfterComplete) return;
    onMouseUpBeforeEvent.Invoke();
    // The step is read at release and carried into the callback, since it may change during the
    // flight.
    const bool own = Current() == requiredHint;
    if (!own) HintHelper::TryCallOnAngry(*this);
    eng::Ref<Hint7Init> self(this);
    eng::Tween::MoveTo(*transform(), start_, 0.3f)
        .SetEase(eng::Ease::OutBack)
        .SetLink(*this)
        .OnComplete([self, own] {
            if (!self) return;
            if (self->paintSpriteRenderer) self->paintSpriteRenderer->SetSortingOrder(self->order_);
            self->onMouseUpAfterEvent.Invoke();
            if (!own || !self->revealPending_) return;
            self->revealPending_ = false;
            self->onAllImagesRevealed.Invoke();
        });
}

// ---- the wipes pack ----

void OpenWipe::OnMouseDown() {
    // Switched off first, so that this collider takes no second press during the animation. The
    // sprite changes at the smallest scale, 0.9 after 0.1 s, and the whole takes 0.2 s.
    if (wipeCollider) wipeCollider->SetEnabled(false);
    eng::Ref<OpenWipe> self(this);
    auto seq = eng::Sequence::Create();
    seq.Append(eng::Tween::ScaleTo(*transform(), 0.9f, 0.1f).SetEase(eng::Ease::OutQuad))
        .AppendCallback([self] {
            if (!self || !self->newSprite) return;
            if (auto* r = self->GetComponent<eng::SpriteRenderer>()) r->SetSprite(self->newSprite);
        })
        .Append(eng::Tween::ScaleTo(*transform(), 1, 0.1f).SetEase(eng::Ease::InQuad));
    seq.SetLink(*this);
}

}  // namespace HintStep
