#pragma once
// Draw items: one thing to draw, as the render list hands it to the
// backend (see RenderList.h).
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace eng {

class Component;
class Material;
class Mesh;
class Texture;
class Transform;

// How a renderer reacts to sprite masks.
enum class SpriteMaskInteraction {
    None,                // drawn regardless of masks
    VisibleInsideMask,   // drawn only where a mask covers it
    VisibleOutsideMask,  // drawn only where no mask covers it
};

enum class DrawKind : uint8_t {
    Sprite,     // a textured quad
    Sliced,     // a nine-slice quad (border in local units, uvBorder in uv)
    Tiled,      // a quad with the sprite repeated over it
    Shape,      // a placeholder picture: shape, colour and label
    Mesh,       // a run-time mesh
    Line,       // a polyline (points in the list's point buffer)
    Particles,  // particles (points, with sizes and colours, in the buffers)
    Text,       // a string drawn by the backend's fonts
    Image,      // a UI image (added by the UI)
    Mask,       // a sprite mask's shape: not drawn, it clips later items
};

enum class DrawSpace : uint8_t { World, Screen };

enum class TextAnchor : uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// A 2D placement: world = (a x + c y + tx, b x + d y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // False when the placement collapses the plane (a zero scale).
    bool Invert(Affine2D& out) const;
};

// Aligned to a cache line: what a frame of moves rewrites (placement,
// depth, colour) sits in the first line of each item.
struct alignas(64) DrawItem {
    DrawKind kind = DrawKind::Sprite;
    DrawSpace space = DrawSpace::World;
    // Local rectangle (x, y, width, height) in the item's local units,
    // placed by `transform`; depth is the world z.
    // flipX / flipY mirror the item about its local origin (the pivot).
    Affine2D transform;
    Rect localRect;
    float z = 0;
    Color color = Color::white();
    bool flipX = false, flipY = false;

    // Texture and the part of it shown (uv 0..1), with the version the
    // texture had when the list was built.
    const Texture* texture = nullptr;
    uint64_t textureVersion = 0;
    Rect uv{0, 0, 1, 1};
    // Sliced and tiled: the sprite's own size in local units; borders in
    // local units and in uv (left, bottom, right, top).
    Vector2 spriteSize;
    SpriteBorder border;
    SpriteBorder uvBorder;
    const Material* material = nullptr;
    const Mesh* mesh = nullptr;

    // Lines and particles: a range of the list's point buffers.
    uint32_t firstPoint = 0, pointCount = 0;
    float width = 0;  // lines: width multiplier
    bool loop = false;

    // Text and labels.
    const std::string* text = nullptr;
    float fontSize = 0;  // world units per line for world text
    TextAnchor anchor = TextAnchor::MiddleCenter;
    PlaceholderShape shape = PlaceholderShape::Rectangle;

    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    // Masks: the sorting range they clip ((back, front], in the packed
    // key of SortKey), or the whole list when not custom.
    bool customRange = false;
    int64_t rangeBack = 0, rangeFront = 0;
    float alphaCutoff = 0;

    // Sorting: layer value (place in the layer order), order in layer.
    int sortingLayerValue = 0;
    int sortingOrder = 0;
    // Where it came from (renderer, UI element); for tests and picking.
    const Component* source = nullptr;
};

// The object's world placement in the plane (rotation and scale included)
// and, through z, its world depth.
Affine2D WorldPlacement(const Transform& t, float* z = nullptr);
// The world axis-aligned bounds of local bounds placed by `m` at depth z.
Bounds WorldBounds(const Affine2D& m, float z, const Bounds& local);

// Packs a layer value and an order into one comparable number.
inline int64_t SortKey(int layerValue, int order) { return (int64_t(layerValue) << 32) + int64_t(order); }

}  // namespace eng
