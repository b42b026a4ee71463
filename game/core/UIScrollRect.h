#pragma once
// Scroll gestures reported to the menus.
//   UIScrollRect   a scroll view that, after its own handling, tells its
//                  listeners of the begin, the moves and the end of a drag
//   UIScrollHandle a drag surface on a canvas that reports each move, and
//                  the last one at release, in canvas units
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollRect.h"

class UIScrollRect : public eng::ScrollRect {
public:
    std::function<void()> eventEndDrag, eventBeginDrag, eventDrag;

    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;
};

class UIScrollHandle : public eng::Component,
                       public eng::IBeginDragHandler,
                       public eng::IDragHandler,
                       public eng::IEndDragHandler {
public:
    std::function<void(float, float)> OnMoveDirection, OnMoveVelocityDirection;
    std::function<void()> OnEventBeginDrag;
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::CanvasGroup> canvasGroup;
    eng::Vector2 direction;

    void Start() override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

    void RemapRefs(const eng::RefRemap& remap) override;

private:
    eng::Vector2 Scaled(eng::Vector2 delta) const;
};
