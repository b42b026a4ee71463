#include "engine/render/Placeholder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderList.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
namespace Placeholder {
namespace {

bool Inside(PlaceholderShape shape, float u, float v, float w, float h) {
    // u, v in texels from the lower-left corner; w, h the picture's size.
    switch (shape) {
        case PlaceholderShape::Rectangle:
            return u >= 0 && u < w && v >= 0 && v < h;
        case PlaceholderShape::Circle: {
            float r = std::min(w, h) / 2, dx = u - w / 2, dy = v - h / 2;
            return dx * dx + dy * dy <= r * r;
        }
        case PlaceholderShape::Ellipse: {
            float dx = (u - w / 2) / (w / 2), dy = (v - h / 2) / (h / 2);
            return dx * dx + dy * dy <= 1;
        }
        case PlaceholderShape::RoundedRectangle: {
            float r = std::min(w, h) * 0.2f;
            // The nearest point of the rectangle inset by r; a point is inside when it lies within
            // r of it. For 100 x 50, r is 10 and the inset runs from (10, 10) to (90, 40): (2, 2)
            // is 8 off both ways, 128 > 100, so the corner is cut.
            float cx = std::clamp(u, r, w - r), cy = std::clamp(v, r, h - r);
            float dx = u - cx, dy = v - cy;
            return u >= 0 && u < w && v >= 0 && v < h && dx * dx + dy * dy <= r * r;
        }
    }
    return false;
}

Texture2DPtr ShapeTexture(PlaceholderShape shape, int w, int h, const Color& color) {
    using Key = std::tuple<int, int, int, uint32_t>;
    static std::map<Key, std::weak_ptr<Texture2D>> cache;
    Color32 c = ToColor32(color);
    // Colours that convert to the same Color32 share one picture, filled with the colour of
    // whichever call made it.
    uint32_t packed = (uint32_t(c.r) << 24) | (uint32_t(c.g) << 16) | (uint32_t(c.b) << 8) | c.a;
    Key key{static_cast<int>(shape), w, h, packed};
    if (auto it = cache.find(key); it != cache.end())
        if (auto t = it->second.lock()) return t;
    auto t = Texture2D::Create(w, h);
    t->name = "placeholder";
    // Each texel's coverage once, with the two texels round the picture
    // that the rim looks at.
    constexpr int kPad = 2;
    // The padding must be at least as wide as the rim's reach of two texels below, or `at` would
    // read outside the buffer.
    const int pw = w + 2 * kPad;
    std::vector<float> cover(static_cast<size_t>(pw) * static_cast<size_t>(h + 2 * kPad));
    for (int y = -kPad; y < h + kPad; ++y)
        for (int x = -kPad; x < w + kPad; ++x)
            cover[static_cast<size_t>(y + kPad) * static_cast<size_t>(pw) + static_cast<size_t>(x + kPad)] =
                Coverage(shape, w, h, x, y);
    auto at = [&](int x, int y) {
        return cover[static_cast<size_t>(y + kPad) * static_cast<size_t>(pw) + static_cast<size_t>(x + kPad)];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float k = at(x, y);
            // A slightly darker rim makes touching shapes tell apart.
            bool rim = k > 0 && (at(x - 2, y) < 1 || at(x + 2, y) < 1 || at(x, y - 2) < 1 || at(x, y + 2) < 1);
            float shade = rim ? 0.7f : 1.0f;
            // Coverage goes into alpha alone; the colour stays non-premultiplied, so soft edges do
            // not darken.
            t->SetPixel(x, y, Color(color.r * shade, color.g * shade, color.b * shade, color.a * k));
        }
    t->Apply();
    // Dead entries are swept only when a new picture is made, which keeps the map from growing
    // with pictures nobody holds.
    for (auto it = cache.begin(); it != cache.end();) it = it->second.expired() ? cache.erase(it) : std::next(it);
    cache[key] = t;
    return t;
}

}  // namespace

float Coverage(PlaceholderShape shape, int w, int h, int x, int y) {
    // Every shape is convex: a texel whose corners are all inside is
    // wholly inside.
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), fx = static_cast<float>(x), fy = static_cast<float>(y);
    // The last column and row of a rectangle fail this test, as Inside excludes u == w and v == h,
    // but all 16 samples below then hit and still give 1.
    if (Inside(shape, fx, fy, fw, fh) && Inside(shape, fx + 1, fy, fw, fh) && Inside(shape, fx, fy + 1, fw, fh) &&
        Inside(shape, fx + 1, fy + 1, fw, fh))
        return 1;
    // 4 x 4 samples per texel give the soft edge.
    int hits = 0;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            hits += Inside(shape, x + (i + 0.5f) / 4, y + (j + 0.5f) / 4, static_cast<float>(w), static_cast<float>(h));
    return hits / 16.0f;
}

Color ColorFor(std::string_view name) {
    // FNV-1a of the name picks a hue; saturation and value stay bright.
    uint32_t hash = 2166136261u;
    for (unsigned char ch : name) hash = (hash ^ ch) * 16777619u;
    // The hue runs over [0, 6), one unit per sector of the colour wheel. A remainder of 90 gives
    // 1.5: c = 0.495, x = 0.2475, m = 0.405, so the colour is (0.6525, 0.9, 0.405).
    float hue = (hash % 360) / 60.0f;
    float s = 0.55f, v = 0.9f;
    float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    return {r + m, g + m, b + m, 1};
}

SpritePtr MakeSprite(std::string_view name, Vector2 size, PlaceholderShape shape, const Color& color) {
    // Negative sizes count by magnitude, and the floor keeps the divisions below away from zero.
    float w = std::max(std::fabs(size.x), 0.01f), h = std::max(std::fabs(size.y), 0.01f);
    // 100 texels per unit until the longer side would pass kMaxTexels: 1 x 1 gives 100 x 100
    // texels, 4 x 1 drops to 64 per unit and gives 256 x 64.
    float ppu = std::min(100.0f, kMaxTexels / std::max(w, h));
    int tw = std::max(1, static_cast<int>(std::lround(w * ppu)));
    int th = std::max(1, static_cast<int>(std::lround(h * ppu)));
    auto tex = ShapeTexture(shape, tw, th, color);
    // Texels per unit from the rounded texel size, so the sprite is exactly
    // `size` wide (the height follows within a texel).
    auto s = Sprite::Create(tex, Rect(0, 0, static_cast<float>(tw), static_cast<float>(th)), {0.5f, 0.5f}, tw / w);
    s->name = std::string(name);
    s->label = std::string(name);
    s->isPlaceholder = true;
    // SkeletonPlaceholder::Collect compares these two with its own fields to tell whether the
    // sprite is still current.
    s->placeholderShape = shape;
    s->placeholderColor = color;
    return s;
}

SpritePtr MakeSprite(std::string_view name, Vector2 size, PlaceholderShape shape) {
    return MakeSprite(name, size, shape, ColorFor(name));
}

SpriteRenderer* Attach(GameObject& object, std::string_view name, Vector2 size, PlaceholderShape shape,
                       const Color& color) {
    SpriteRenderer* r = object.GetComponent<SpriteRenderer>();
    if (!r) r = object.AddComponent<SpriteRenderer>();
    r->SetSprite(MakeSprite(name, size, shape, color));
    return r;
}

}  // namespace Placeholder

// A label that is set but empty is still used; only an unset one falls back to the object's name.
std::string SkeletonPlaceholder::CurrentLabel() const { return label ? *label : gameObject()->name; }

std::string SkeletonPlaceholder::CurrentAnimation() const {
    const auto* anim = GetComponent<SkeletonAnimation>();
    if (!anim || !anim->valid()) return {};
    TrackEntryPtr e = const_cast<SkeletonAnimation*>(anim)->state().GetCurrent(0);
    return e && e->IsValid() ? e->animationName() : std::string();
}

namespace {
uint32_t NameHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (unsigned char ch : name) hash = (hash ^ ch) * 16777619u;
    return hash;
}
}  // namespace

// The alpha is kept, so the shade never changes how transparent the shape is.
Color SkeletonPlaceholder::ShadeFor(const Color& color, std::string_view animation) {
    if (animation.empty()) return color;
    // One of four shades from 100% down to 70%, far enough apart to see.
    const float k = 1.0f - 0.1f * static_cast<float>(NameHash(animation) % 4);
    return Color(color.r * k, color.g * k, color.b * k, color.a);
}

Color SkeletonPlaceholder::MarkColorFor(std::string_view animation) { return Placeholder::ColorFor(animation); }

Bounds SkeletonPlaceholder::localBounds() const { return Bounds(Vector3(), Vector3(size.x, size.y, 0)); }

// The box is axis-aligned round the four transformed corners, so it changes with rotation: a 2 x 1
// shape turned by 90 degrees gives 1 x 2.
Bounds SkeletonPlaceholder::bounds() const {
    float z = 0;
    Affine2D m = WorldPlacement(*transform(), &z);
    return WorldBounds(m, z, localBounds());
}

// RenderList keeps only plain SpriteRenderer items between frames, so this runs on every build
// that does not cull the object, and changes to the public fields or the animation need no notice.
void SkeletonPlaceholder::Collect(RenderList& list) const {
    label_ = CurrentLabel();
    // A new label alone rebuilds nothing, because the caption travels in item.text.
    if (!sprite_ || sprite_->placeholderShape != shape || sprite_->placeholderColor != color || madeFor_ != size) {
        sprite_ = Placeholder::MakeSprite(label_, size, shape, color);
        madeFor_ = size;
    }
    const std::string playing = CurrentAnimation();
    DrawItem item = NewItem(DrawKind::Shape);
    item.shape = shape;
    item.localRect = Rect(-size.x / 2, -size.y / 2, size.x, size.y);
    item.texture = sprite_->texture().get();
    item.textureVersion = item.texture->version();
    // The texture already holds `color`, so only a grey factor is applied here and a change of
    // animation needs no new picture.
    item.color = item.color * ShadeFor(Color::white(), playing);
    // The item holds a pointer, so the text has to be a member that outlives this call.
    item.text = &label_;
    list.AddWorld(item);
    if (playing.empty()) return;

    // The state mark: a small disc inside the upper right of the shape,
    // drawn just in front of it.
    const float d = std::max(0.12f, std::min(std::fabs(size.x), std::fabs(size.y)) * 0.22f);
    if (!mark_ || markMadeFor_ != d) {
        // White, so that the tint below alone sets the hue and one picture serves every animation.
        mark_ = Placeholder::MakeSprite("", {d, d}, PlaceholderShape::Circle, Color::white());
        markMadeFor_ = d;
    }
    DrawItem mark = NewItem(DrawKind::Shape);
    mark.shape = PlaceholderShape::Circle;
    // A rectangle takes the disc right into its corner; the other shapes need it further in. With
    // size 1 x 1 it then spans 0.10 to 0.32 on both axes, and its far corner is 0.45 from the
    // centre, within the ellipse's 0.5.
    const float inset = shape == PlaceholderShape::Rectangle ? 0.5f : 0.32f;
    mark.localRect = Rect(size.x * inset - d, size.y * inset - d, d, d);
    mark.texture = mark_->texture().get();
    mark.textureVersion = mark.texture->version();
    mark.color = MarkColorFor(playing).WithAlpha(item.color.a);
    mark.sortingOrder = item.sortingOrder;
    // RenderList sorts larger z first, so the slightly smaller z draws the mark after the shape.
    mark.z = item.z - 0.0001f;
    list.AddWorld(mark);
}

}  // namespace eng
