/*
 * Recomputes a rectangle's size from its aspect ratio each time Apply runs. The setters store
 * their value even while the component is inactive, and Apply then does nothing until it is
 * enabled.
 */
#include "engine/ui/LayoutFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
    mode_ = mode;
    Apply();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    // Written this way to refuse NaN too; Apply divides by ratio_.
    if (!(ratio > 0)) return;
    ratio_ = ratio;
    Apply();
}

void AspectRatioFitter::Apply() {
    if (!isActiveAndEnabled()) return;
    RectTransform* rt = RectTransform::Of(*gameObject());
    switch (mode_) {
    case AspectMode::None:
        return;
    case AspectMode::WidthControlsHeight:
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rt->rect().width / ratio_);
        return;
    case AspectMode::HeightControlsWidth:
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rt->rect().height * ratio_);
        return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        RectTransform* parent = rt->parentRect();
        if (!parent) return;
        Vector2 p = parent->size();
        if (!(p.x > 0) || !(p.y > 0)) return;
        // A 400x200 parent with ratio 1 is wider: fitting takes its height and gives 200x200,
        // enveloping takes its width and gives 400x400.
        bool wider = p.x / p.y > ratio_;
        // Fit: the parent's limiting side; envelope: its other side.
        bool byHeight = mode_ == AspectMode::FitInParent ? wider : !wider;
        Vector2 size = byHeight ? Vector2{p.y * ratio_, p.y} : Vector2{p.x, p.x / ratio_};
        rt->SetAnchors({0, 0}, {1, 1});
        // With anchors stretched over the parent, the size delta is the difference from the
        // parent's size.
        rt->SetSizeDelta(size - p);
        rt->SetAnchoredPosition({0, 0});
        return;
    }
    }
}

}  // namespace eng
