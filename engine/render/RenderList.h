#pragma once
// The render list: what one camera draws this frame, flattened from the
// scene into draw items in draw order. The desktop backend draws only this
// list; tests assert on it.
//
// World items are ordered by sorting layer (its place in the layer order),
// then sorting order, then depth (farther from the camera first: larger z
// for a camera looking along +z), then creation order. A renderer inside a
// sorting group sorts as its group (the group's layer, order and depth),
// and by its own keys within the group.
//
// Other subsystems add items through sources (the UI adds its canvases):
// a source is called during Build and adds world items, which are sorted
// with the renderers, and overlay items (screen-space canvases), which are
// drawn after every world item in the order they were added.
//
// Pointers in an item (texture, material, mesh, text) point into the
// renderers and stay valid until the scene changes; use the list in the
// frame it was built.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

class Camera;
class Component;
class Material;
class Mesh;
class Texture;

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

struct DrawItem {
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

class Transform;

// The object's world placement in the plane (rotation and scale included)
// and, through z, its world depth.
Affine2D WorldPlacement(const Transform& t, float* z = nullptr);
// The world axis-aligned bounds of local bounds placed by `m` at depth z.
Bounds WorldBounds(const Affine2D& m, float z, const Bounds& local);

// Packs a layer value and an order into one comparable number.
inline int64_t SortKey(int layerValue, int order) { return (int64_t(layerValue) << 32) + int64_t(order); }

class RenderList {
public:
    using Source = std::function<void(RenderList&)>;

    // Flattens the scene for `camera` (its culling mask; none: every
    // renderer), then runs the sources. Overlay items are only gathered
    // when `withOverlay`.
    void Build(const Camera* camera, bool withOverlay = true);
    void Clear();

    // Items in draw order: world items, then overlay items.
    const std::vector<DrawItem>& items() const { return items_; }
    std::size_t size() const { return items_.size(); }
    const DrawItem& operator[](std::size_t i) const { return items_[i]; }
    // Sprite masks seen by this camera (kind Mask): they are not drawn;
    // items with a mask interaction are clipped by the masks whose range
    // holds them (every mask without a custom range).
    const std::vector<DrawItem>& masks() const { return masks_; }
    void AddMask(const DrawItem& mask) { masks_.push_back(mask); }
    // The masks that clip `item` (by its sorting keys).
    bool MaskApplies(const DrawItem& mask, const DrawItem& item) const;

    // Index of the first overlay item (== size() when there is none).
    std::size_t overlayBegin() const { return overlayBegin_; }
    const Camera* camera() const { return camera_; }
    bool withOverlay() const { return withOverlay_; }

    // ---- for renderers and sources (during Build) ----
    // A world item; sorted with the renderers by its sorting keys and z.
    void AddWorld(const DrawItem& item);
    // A screen-space item (pixels), drawn after the world in added order.
    void AddOverlay(const DrawItem& item);
    // Point buffers for lines and particles: returns the first index.
    uint32_t AddPoints(const Vector3* points, std::size_t count);
    uint32_t AddParticles(const Vector3* points, const float* sizes, const Color* colors, std::size_t count);
    const std::vector<Vector3>& points() const { return points_; }
    const std::vector<float>& pointSizes() const { return pointSizes_; }
    const std::vector<Color>& pointColors() const { return pointColors_; }

    // Sources run in registration order after the renderers are collected.
    static int AddSource(Source source);
    static void RemoveSource(int id);

    // ---- look-ups for tests ----
    // The first item that came from this component (null when none).
    const DrawItem* Find(const Component* source) const;
    // Index of that item, or -1.
    int IndexOf(const Component* source) const;

private:
    struct Pending {
        int64_t outerKey, innerKey;
        float outerZ, innerZ;
        uint64_t outerSeq, innerSeq;
        uint32_t index;
    };
    friend struct RenderListBuilder;
    std::vector<DrawItem> items_;
    std::vector<DrawItem> world_;
    std::vector<Pending> order_;
    std::vector<DrawItem> overlay_;
    std::vector<DrawItem> masks_;
    std::vector<Vector3> points_;
    std::vector<float> pointSizes_;
    std::vector<Color> pointColors_;
    std::size_t overlayBegin_ = 0;
    const Camera* camera_ = nullptr;
    bool withOverlay_ = true;
    // Sorting context of the renderer being collected.
    int64_t groupKey_ = 0;
    float groupZ_ = 0;
    uint64_t groupSeq_ = 0;
    bool inGroup_ = false;
    uint64_t currentSeq_ = 0;
};

}  // namespace eng
