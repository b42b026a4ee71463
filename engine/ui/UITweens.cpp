/*
 * Supplies the drivers that move UI properties, and the Tween functions that create them. Each
 * driver holds a Ref to its object, reads the start value in Start and writes a blend of start and
 * end in Apply. Start has to run before Apply, which depends on the start value and on an end
 * already made absolute.
 */
#include "engine/ui/UITweens.h"

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

class GraphicColorDriver final : public TweenDriver {
public:
    GraphicColorDriver(Graphic& g, const Color& to, bool alphaOnly) : g_(g), to_(to), alphaOnly_(alphaOnly) {}
    // Reports whether the referenced graphic still exists, which lets a tween end with its target.
    bool IsAlive() const override { return g_.IsAlive(); }
    void Start(bool relative) override {
        from_ = g_->color;
        // A relative end becomes absolute once, here: from alpha 0.2, an offset of 0.5 ends at
        // 0.7. A second relative Start would add the start value again.
        if (relative) to_ = from_ + to_;
    }
    void Apply(float t) override {
        Graphic* g = g_.get();
        if (!g) return;
        if (alphaOnly_) {
            // Red, green and blue are not written, so a fade leaves colour changes made elsewhere
            // in place.
            g->color.a = TweenLerp(from_.a, to_.a, t);
            return;
        }
        g->color = {TweenLerp(from_.r, to_.r, t), TweenLerp(from_.g, to_.g, t), TweenLerp(from_.b, to_.b, t),
                    TweenLerp(from_.a, to_.a, t)};
    }

private:
    Ref<Graphic> g_;
    Color from_, to_;
    bool alphaOnly_;
};

class GroupAlphaDriver final : public TweenDriver {
public:
    GroupAlphaDriver(CanvasGroup& g, float to) : g_(g), to_(to) {}
    bool IsAlive() const override { return g_.IsAlive(); }
    void Start(bool relative) override {
        from_ = g_->alpha;
        // The offset is added to the alpha read just above, so the order of these two lines
        // matters.
        if (relative) to_ += from_;
    }
    void Apply(float t) override {
        if (CanvasGroup* g = g_.get()) g->alpha = TweenLerp(from_, to_, t);
    }

private:
    Ref<CanvasGroup> g_;
    float from_ = 0, to_;
};

// Bit flags, so one driver serves both axes: kX | kY is 3 and passes both tests in Apply.
constexpr uint8_t kX = 1, kY = 2;

class AnchorDriver final : public TweenDriver {
public:
    AnchorDriver(RectTransform& rt, uint8_t axes, Vector2 to) : rt_(rt), axes_(axes), to_(to) {}
    bool IsAlive() const override { return rt_.IsAlive(); }
    void Start(bool relative) override {
        // Both axes are read, though Apply uses only those named in axes_.
        from_ = rt_->anchoredPosition();
        if (relative) to_ = from_ + to_;
    }
    void Apply(float t) override {
        RectTransform* rt = rt_.get();
        if (!rt) return;
        // The other axis is read at each write: another tween may own it.
        Vector2 v = rt->anchoredPosition();
        // Only a selected axis is replaced; the other goes back as it was just read, so an X tween
        // and a Y tween can run on one object together.
        if (axes_ & kX) v.x = TweenLerp(from_.x, to_.x, t);
        if (axes_ & kY) v.y = TweenLerp(from_.y, to_.y, t);
        rt->SetAnchoredPosition(v);
    }

private:
    Ref<RectTransform> rt_;
    uint8_t axes_;
    Vector2 from_, to_;
};

class FillDriver final : public TweenDriver {
public:
    FillDriver(Image& image, float to) : image_(image), to_(to) {}
    bool IsAlive() const override { return image_.IsAlive(); }
    void Start(bool relative) override {
        from_ = image_->fillAmount();
        // From a fill of 0.25, a relative 0.5 gives an end of 0.75.
        if (relative) to_ += from_;
    }
    void Apply(float t) override {
        if (Image* i = image_.get()) i->SetFillAmount(TweenLerp(from_, to_, t));
    }

private:
    Ref<Image> image_;
    float from_ = 0, to_;
};

TweenHandle Anchor(RectTransform& rt, uint8_t axes, Vector2 to, float d) {
    // The target is the Transform, not the RectTransform passed in, so a kill by target must name
    // the Transform.
    return Tween::Custom<AnchorDriver>(d, rt, axes, to).SetTarget(rt.transform());
}

}  // namespace

namespace Tween {

TweenHandle ColorTo(Graphic& g, const Color& to, float d) {
    return Custom<GraphicColorDriver>(d, g, to, false).SetTarget(&g);
}
TweenHandle FadeTo(Graphic& g, float alpha, float d) {
    // The black is only a carrier for the alpha: with alphaOnly set, Apply ignores the other
    // channels.
    return Custom<GraphicColorDriver>(d, g, Color(0, 0, 0, alpha), true).SetTarget(&g);
}
TweenHandle FadeTo(CanvasGroup& group, float alpha, float d) {
    return Custom<GroupAlphaDriver>(d, group, alpha).SetTarget(&group);
}
TweenHandle AnchorPosTo(RectTransform& rt, Vector2 to, float d) { return Anchor(rt, kX | kY, to, d); }
// The 0 for y is a filler that is never written, because the axis mask leaves y out.
TweenHandle AnchorPosX(RectTransform& rt, float x, float d) { return Anchor(rt, kX, {x, 0}, d); }
TweenHandle AnchorPosY(RectTransform& rt, float y, float d) { return Anchor(rt, kY, {0, y}, d); }
TweenHandle FillAmountTo(Image& image, float to, float d) {
    return Custom<FillDriver>(d, image, to).SetTarget(&image);
}

}  // namespace Tween
}  // namespace eng
