#pragma once
// The step-2 board's tools: the wiping and cream tools (ScratchUICore, a
// world-space tool over a scratch surface that is on only while the tool is
// held at its own step; its meters' thresholds are crossed while it works
// and reported on the next release at its step), the spray (Hint7Init,
// which pops hidden decorations in under its nozzle, locked until its cream
// tool hands over), the tool's sprite swapper and the wipes pack that opens
// with a tap.
//
// SimpleScratchUI is the screen-space form of such a tool on a UI canvas;
// ScratchUICore keeps its first-frame set-up and leaves its frame step out.
#include <string>
#include <vector>

#include "HintStep_State.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Ease.h"
#include "engine/ui/PointerEvents.h"

namespace eng {
class Camera;
class Collider2D;
class RectTransform;
class SpriteRenderer;
class Text;
}  // namespace eng
namespace RubsheetAsset {
class EraseProgress;
class RubsheetManager;
}  // namespace RubsheetAsset

namespace HintStep {

class Hint7Init;

// Swaps the tool's look while it works.
class OnClickPaint : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> paintSpriteRenderer;
    eng::SpritePtr paintStaticSprite, paintingSprite;

    static constexpr int kWorkingOrder = 150;

    void Start() override;
    void OnPointerDown();
    void OnPointerUpBefore();
    void OnPointerUpAfter();
    void ReturnToInitialPosition();

private:
    eng::Vector3 start_{0, 0, 0};
    int order_ = 0;
};

enum class ScratchUIMode { Erase, Paint };
enum class TypeScratchUIMode { Wet, Paint };

class SimpleScratchUI : public eng::Component,
                        public eng::IPointerDownHandler,
                        public eng::IPointerUpHandler,
                        public eng::IDragHandler {
public:
    eng::Ref<RubsheetAsset::RubsheetManager> CardManager;
    bool enableDragToScratch = true;
    float returnSpeed = 0.25f;
    eng::TexturePtr SingleBrush;
    eng::Ref<OnClickPaint> onClickPaint;
    ScratchUIMode scratchUIMode = ScratchUIMode::Erase;           // read by nothing
    TypeScratchUIMode typeScratchUIMode = TypeScratchUIMode::Wet;  // read by nothing
    eng::Ref<eng::Text> ProgressText;                              // read by nothing

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void Start() override;
    void Update() override;

protected:
    void SetCard(bool on);
    eng::Ref<eng::RectTransform> rect_;
    eng::Vector3 startLocal_{0, 0, 0};
    bool holding_ = false, dragging_ = false, startedDragging_ = false;
};

class ScratchUICore : public SimpleScratchUI, public eng::IPointerHandler, public IRequiredHint {
public:
    eng::Ref<RubsheetAsset::EraseProgress> EraseProgressWetHint3, EraseProgressHint5, EraseProgressHint6;
    eng::Event<> OnCompleteHint3, OnCompleteHint4, OnCompleteHint5, OnCompleteHint6;
    bool isOnCompleteHint3 = false, isOnCompleteHint5 = false, isOnCompleteHint6 = false;
    bool shouldCompleteHint3 = false, shouldCompleteHint5 = false, shouldCompleteHint6 = false;
    StateHint requiredHint = StateHint::Hint1;
    float liftOffset = 0;
    float returnDuration = 0.5f;
    eng::Ease returnEase = eng::Ease::OutBack;
    eng::Ref<eng::SpriteRenderer> sr, sr2;
    eng::Ref<Hint7Init> _hint7Init;
    bool isLockedAfterComplete = false;
    float dragSmoothTime = 0;          // read by nothing
    bool enableExtraClickOffset = false;  // read by nothing

    static constexpr float kWetDone = 0.99f;    // wiped away at or above
    static constexpr float kCreamDone = 0.05f;  // painted back at or below

    StateHint RequiredHint() const override { return requiredHint; }
    bool IsLockedAfterComplete() const { return isLockedAfterComplete; }
    bool dragging() const { return draggingTool_; }

    void Start() override;
    void Update() override {}
    void OnDestroy() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    void MarkCardAsInitialized();
    void CheckAndInvokeCompletionEvents();
    void OnEraseProgressWetHint3(float value);
    void OnEraseProgressHint5(float value);
    void OnEraseProgressHint6(float value);
    eng::Vector3 GetMouseWorldPos();

private:
    void Progress(float value, float& last, int sound, bool& should, bool done, bool below, float threshold);
    void ReturnTween();
    eng::Ref<eng::Camera> cam_;
    eng::Vector3 offset_{0, 0, 0}, startPos_{0, 0, 0};
    bool scratching_ = false, draggingTool_ = false, hasStart_ = false, prepared_ = false, returnPending_ = false;
    int srOrder_ = 0, sr2Order_ = 0;
    float lastWet_ = 0, last5_ = 0, last6_ = 0;
    std::vector<std::pair<eng::Ref<RubsheetAsset::EraseProgress>, eng::EventToken>> tokens_;
};

class Hint7Init : public eng::Component, public eng::IPointerHandler, public IRequiredHint {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> images;
    StateHint requiredHint = StateHint::Hint1;
    float revealDistance = 1.5f;
    eng::Ref<eng::Transform> checkDistanceTarget;  // the nozzle; the tool itself when unset
    eng::Vector3 checkOffset{0, 0, 0};
    float cameraDistance = 10;
    float liftOffset = 0;
    eng::Ref<eng::SpriteRenderer> paintSpriteRenderer;
    eng::Event<> onMouseDownEvent, onMouseUpBeforeEvent, onMouseUpAfterEvent, onAllImagesRevealed;
    bool isLockedAfterComplete = false;
    eng::Ref<ScratchUICore> scratchUICore;  // read by nothing

    StateHint RequiredHint() const override { return requiredHint; }
    bool IsLockedAfterComplete() const { return isLockedAfterComplete; }

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

private:
    eng::Vector3 Pointer() const;
    eng::Vector3 start_{0, 0, 0}, offset_{0, 0, 0};
    int order_ = 0;
    bool allRevealed_ = false, revealPending_ = false;
};

// The wipes pack: one tap opens it.
class OpenWipe : public eng::Component, public eng::IPointerHandler {
public:
    eng::SpritePtr newSprite;
    eng::Ref<eng::Collider2D> wipeCollider;

    void OnMouseDown() override;
};

}  // namespace HintStep
