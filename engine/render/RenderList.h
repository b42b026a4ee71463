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
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererRegistry.h"

namespace eng {

class Camera;
class Component;
class Material;
class Mesh;
class Sprite;
class Texture;
class Transform;

// Sorting words of the render list: compared as one number.
struct SortWord {
    uint64_t key = 0;
    uint32_t depth = 0;
    bool operator==(const SortWord&) const = default;
    bool operator<(const SortWord& o) const { return key != o.key ? key < o.key : depth < o.depth; }
};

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
    // A new world item made in place, for the caller to fill before it adds
    // anything else to the list (it is sorted as AddWorld's are).
    DrawItem& NewWorld();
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
        SortWord outer, inner;
        uint64_t outerSeq, innerSeq;
        uint32_t index;
    };
    // What the list keeps of each renderer (in the registry's order) to
    // tell next frame whether its items may stay as they are: what is read
    // whenever placements moved, and what only when a shared asset changed.
    enum class KeptAs : uint8_t { Culled, Sprite, Collected };
    struct KeptHot {
        const Transform* transform = nullptr;
        uint64_t world = 0;              // its transform's world version
        uint32_t first = 0, count = 0;  // its items, in collection order
        KeptAs as = KeptAs::Culled;
    };
    struct KeptCold {
        const Material* material = nullptr;
        const Sprite* sprite = nullptr;
        uint64_t materialVersion = 0;
        uint64_t textureVersion = 0;
        Color materialColor;
    };
    // A sprite drawn by the kept renderers, with the public fields that
    // decide the kind of its items as they were read; held weakly, as the
    // list does not keep sprites alive.
    struct SpriteSeen {
        const Sprite* sprite = nullptr;
        std::weak_ptr<Sprite> ref;
        uint8_t state = 0;
    };
    friend struct RenderListBuilder;
    // Collects every renderer and source afresh.
    void BuildAll(int mask, bool groups);
    // Visits the renderers of last frame's list, collecting only those that
    // changed; false (with nothing kept) when the list's shape changed.
    bool BuildKept(int mask);
    // One kept renderer: its items checked, moved, recoloured or collected
    // again; false when its items no longer fit the list's shape.
    bool Revisit(std::size_t i, const Renderer& r, RenderStamp stamp, int mask, bool world, bool materials,
                 bool textures);
    // Notes a sprite drawn by a kept renderer (the table is built afresh
    // with the whole list once too many were added since).
    void NoteSprite(const std::shared_ptr<Sprite>& s);
    // True while every noted sprite that still lives has its fields as read.
    bool SpritesHold() const;
    void RunSources();
    void Finish(bool checkChangedOnly);
    void Remember(std::size_t i, const Renderer& r);
    // Sorting entries for the world items from `first` (in collection
    // order) to the cursor, in the current sorting context; entries that
    // differ from the ones they replace are noted as changed.
    void OrderFrom(std::size_t first);
    uint32_t SlotOf(std::size_t k) const { return k < lastSlot_.size() ? lastSlot_[k] : static_cast<uint32_t>(k); }
    // World items are written straight into `items_`, each where the item
    // collected in the same place last frame was drawn (an item beyond last
    // frame's count goes at its own index); while the draw order holds (the
    // usual frame) nothing is moved or copied afterwards.
    std::vector<DrawItem> items_;
    std::vector<DrawItem> world_;  // scratch for a re-sort
    std::vector<Pending> order_;   // by collection order
    std::vector<Pending> sorted_;  // scratch for a re-sort
    std::vector<uint32_t> lastOrder_;  // collection index of each world item, in last frame's draw order
    std::vector<uint32_t> lastSlot_;   // its inverse: where item k was drawn last frame
    std::vector<uint32_t> changed_;    // collection indices whose sorting entry changed this frame
    std::vector<KeptHot> hot_;
    std::vector<KeptCold> cold_;
    std::vector<RenderStamp> seen_;       // each renderer's stamp when it was last read
    std::vector<uint32_t> collected_;     // renderers collected every frame, ascending
    std::vector<SpriteSeen> sprites_;     // sorted by address up to spritesSorted_
    std::size_t spritesSorted_ = 0;
    bool spritesFull_ = false;
    std::vector<Source> runSources_;  // this build's copy of the sources
    std::vector<DrawItem> overlay_;
    std::vector<DrawItem> masks_;
    std::vector<Vector3> points_;
    std::vector<float> pointSizes_;
    std::vector<Color> pointColors_;
    DrawItem spare_;  // written by a renderer that adds more items than it did last frame
    std::size_t overlayBegin_ = 0;
    const Camera* camera_ = nullptr;
    bool withOverlay_ = true;
    // The collection cursor: the next world item's collection index, and
    // the end of the range a renderer collected again may fill.
    uint32_t cursor_ = 0, limit_ = 0;
    bool overflow_ = false;
    uint32_t sourcesFirst_ = 0;
    // The state the kept renderers were read in.
    bool keptValid_ = false;
    int keptMask_ = -1;
    uint64_t keptRegistry_ = 0, keptLayers_ = 0, keptWorld_ = 0, keptMaterials_ = 0, keptTextures_ = 0,
             keptStamps_ = 0;
    // Sorting context of the renderer being collected.
    int64_t groupKey_ = 0;
    float groupZ_ = 0;
    uint64_t groupSeq_ = 0;
    bool inGroup_ = false;
    uint64_t currentSeq_ = 0;
};

}  // namespace eng
