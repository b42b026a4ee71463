/*
 * Animates sprites, texts, materials and cameras through small drivers, one class for each kind of
 * value. The functions in namespace Tween pick a driver and hand it to Make, which creates the
 * tween and tags it with the animated object. Start reads the current value into from_ and turns
 * to_ into an absolute end value; Apply then writes a value between the two. Start must therefore
 * come before Apply, and IsAlive must hold before either, since both reach the target unchecked.
 */
#include "engine/render/RenderTweens.h"

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"

namespace eng {
namespace {

Color LerpColor(const Color& a, const Color& b, float t) {
    return {TweenLerp(a.r, b.r, t), TweenLerp(a.g, b.g, t), TweenLerp(a.b, b.b, t), TweenLerp(a.a, b.a, t)};
}

// How a colour driver reads and writes its target's colour: a public
// field, or a sprite renderer's setter (which tells the render list).
template <class T, Color T::*Field>
struct FieldColor {
    static Color Get(const T& t) { return t.*Field; }
    static void Set(T& t, const Color& c) { t.*Field = c; }
};
struct SpriteColor {
    static Color Get(const SpriteRenderer& r) { return r.color(); }
    static void Set(SpriteRenderer& r, const Color& c) { r.SetColor(c); }
};

// A colour reached through a component (renderer, text, camera).
template <class T, class Access>
class ComponentColorDriver final : public TweenDriver {
public:
    ComponentColorDriver(T& target, Color to, bool alphaOnly) : target_(&target), to_(to), alphaOnly_(alphaOnly) {}
    bool IsAlive() const override { return static_cast<bool>(target_); }
    // to_ comes in as an end colour or, when relative, as an offset, and leaves as the end colour.
    // In an alpha-only tween just its alpha counts: a start alpha of 0.25 with a relative 0.5 ends
    // at 0.75.
    void Start(bool relative) override {
        from_ = Access::Get(*target_);
        if (relative) to_ = alphaOnly_ ? from_.WithAlpha(from_.a + to_.a) : from_ + to_;
        if (alphaOnly_) to_ = from_.WithAlpha(to_.a);
    }
    void Apply(float t) override {
        // Read again at each step so that an alpha-only tween writes back the rgb it finds: a
        // colour change made elsewhere during a fade survives. A whole-colour tween replaces all
        // four channels.
        Color c = Access::Get(*target_);
        if (alphaOnly_)
            c.a = TweenLerp(from_.a, to_.a, t);
        else
            c = LerpColor(from_, to_, t);
        Access::Set(*target_, c);
    }

private:
    Ref<T> target_;
    Color from_, to_;
    bool alphaOnly_;
};

// A material held by whoever made it: alive while someone still holds it
// (a material not owned by a shared pointer counts as alive).
class MaterialRef {
public:
    // An expired weak_ptr looks the same as one that never had an owner. shared_ notes at
    // construction which case applies, so that alive() can tell them apart. It is computed from
    // weak_, so weak_ has to stay declared before it.
    explicit MaterialRef(Material& m) : raw_(&m), weak_(m.weak_from_this()), shared_(!weak_.expired()) {}
    bool alive() const { return !shared_ || !weak_.expired(); }
    Material& get() const { return *raw_; }

private:
    Material* raw_;
    std::weak_ptr<Material> weak_;
    bool shared_;
};

class MaterialColorDriver final : public TweenDriver {
public:
    MaterialColorDriver(Material& m, std::string_view property, Color to, bool alphaOnly)
        : m_(m), property_(property), to_(to), alphaOnly_(alphaOnly) {}
    bool IsAlive() const override { return m_.alive(); }
    void Start(bool relative) override {
        from_ = m_.get().GetColor(property_);
        if (relative) to_ = alphaOnly_ ? from_.WithAlpha(from_.a + to_.a) : from_ + to_;
        // Gives both ends the start rgb. Apply interpolates all four channels, so equal rgb is
        // what makes a fade move alpha alone.
        if (alphaOnly_) to_ = from_.WithAlpha(to_.a);
    }
    void Apply(float t) override { m_.get().SetColor(property_, LerpColor(from_, to_, t)); }

private:
    MaterialRef m_;
    // An owned copy, as the caller's string_view may point at text that ends before the tween
    // does.
    std::string property_;
    Color from_, to_;
    bool alphaOnly_;
};

class MaterialFloatDriver final : public TweenDriver {
public:
    MaterialFloatDriver(Material& m, std::string_view property, float to) : m_(m), property_(property), to_(to) {}
    bool IsAlive() const override { return m_.alive(); }
    // A relative end is added to the value found now: starting at 3 with to_ 2, the tween runs
    // from 3 to 5.
    void Start(bool relative) override {
        from_ = m_.get().GetFloat(property_);
        if (relative) to_ += from_;
    }
    void Apply(float t) override { m_.get().SetFloat(property_, TweenLerp(from_, to_, t)); }

private:
    MaterialRef m_;
    std::string property_;
    float from_ = 0, to_;
};

class MaterialOffsetDriver final : public TweenDriver {
public:
    MaterialOffsetDriver(Material& m, std::string_view property, Vector2 to) : m_(m), property_(property), to_(to) {}
    bool IsAlive() const override { return m_.alive(); }
    void Start(bool relative) override {
        from_ = m_.get().GetTextureOffset(property_);
        if (relative) to_ += from_;
    }
    void Apply(float t) override {
        m_.get().SetTextureOffset(property_, {TweenLerp(from_.x, to_.x, t), TweenLerp(from_.y, to_.y, t)});
    }

private:
    MaterialRef m_;
    std::string property_;
    Vector2 from_, to_;
};

class OrthoSizeDriver final : public TweenDriver {
public:
    OrthoSizeDriver(Camera& c, float to) : camera_(&c), to_(to) {}
    bool IsAlive() const override { return static_cast<bool>(camera_); }
    void Start(bool relative) override {
        from_ = camera_->orthographicSize;
        if (relative) to_ += from_;
    }
    void Apply(float t) override { camera_->orthographicSize = TweenLerp(from_, to_, t); }

private:
    Ref<Camera> camera_;
    float from_ = 0, to_;
};

// Args follow the target into D's constructor, so their order must match its parameters. The
// duration is taken out before them, whatever place it has in the public function.
template <class D, class Target, class... Args>
TweenHandle Make(Target& target, float duration, Args&&... args) {
    return Tween::Custom<D>(duration, target, std::forward<Args>(args)...).SetTarget(&target);
}

}  // namespace

namespace Tween {

// The three zeros are placeholders: the driver is alpha-only and takes its rgb from the sprite.
TweenHandle FadeTo(SpriteRenderer& r, float alpha, float d) {
    return Make<ComponentColorDriver<SpriteRenderer, SpriteColor>>(r, d, Color(0, 0, 0, alpha), true)
        .SetLink(r);
}
TweenHandle ColorTo(SpriteRenderer& r, const Color& c, float d) {
    return Make<ComponentColorDriver<SpriteRenderer, SpriteColor>>(r, d, c, false).SetLink(r);
}
TweenHandle FadeTo(TextMesh& t, float alpha, float d) {
    return Make<ComponentColorDriver<TextMesh, FieldColor<TextMesh, &TextMesh::color>>>(t, d, Color(0, 0, 0, alpha), true).SetLink(t);
}
TweenHandle ColorTo(TextMesh& t, const Color& c, float d) {
    return Make<ComponentColorDriver<TextMesh, FieldColor<TextMesh, &TextMesh::color>>>(t, d, c, false).SetLink(t);
}

// No SetLink here, unlike the component tweens: the driver's MaterialRef reports when the last
// owner has let go.
TweenHandle FadeTo(Material& m, float alpha, float d, std::string_view property) {
    return Make<MaterialColorDriver>(m, d, property, Color(0, 0, 0, alpha), true);
}
TweenHandle ColorTo(Material& m, const Color& c, float d, std::string_view property) {
    return Make<MaterialColorDriver>(m, d, property, c, false);
}
TweenHandle FloatTo(Material& m, std::string_view property, float to, float d) {
    return Make<MaterialFloatDriver>(m, d, property, to);
}
TweenHandle OffsetTo(Material& m, Vector2 offset, float d, std::string_view property) {
    return Make<MaterialOffsetDriver>(m, d, property, offset);
}

TweenHandle OrthoSizeTo(Camera& c, float size, float d) { return Make<OrthoSizeDriver>(c, d, size).SetLink(c); }
// backgroundColor is a public field, so FieldColor assigns it directly and no setter runs.
TweenHandle BackgroundColorTo(Camera& c, const Color& color, float d) {
    return Make<ComponentColorDriver<Camera, FieldColor<Camera, &Camera::backgroundColor>>>(c, d, color, false).SetLink(c);
}

}  // namespace Tween
}  // namespace eng
