#pragma once
// The base of everything drawn in the world: a sorting layer and order, a
// material (shared, or a private copy made on first `material()`), world
// bounds. A renderer is drawn while it is enabled and its object is active
// in the hierarchy; the render list (RenderList.h) keeps a sprite's items until
// a setter or a move reports a change, and asks other kinds every frame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Material.h"
#include "engine/render/RendererRegistry.h"
#include "engine/render/detail/RenderTints.h"

namespace eng {

class RenderList;

class Renderer : public Component {
public:
    ~Renderer() override;

    // ---- sorting ----
    const std::string& sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int sortingLayerID() const { return sortingLayerId_; }
    void SetSortingLayerID(int id);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        sortingOrder_ = order;
        MarkDrawChanged();
    }

    // ---- materials ----
    // The material drawn with; the default sprite material when none is set.
    const MaterialPtr& sharedMaterial() const;
    void SetSharedMaterial(MaterialPtr m);
    // This renderer's own material: the first call makes a copy of the
    // shared material (named "<name> (Instance)") and draws with it from
    // then on; later calls return the same copy.
    const MaterialPtr& material();
    // Gives the renderer `m` as its own material (no copy is made).
    void SetMaterial(MaterialPtr m);
    // True once `material()` or SetMaterial gave it a material of its own.
    bool hasInstanceMaterial() const { return ownsMaterial_; }

    // ---- geometry ----
    // World-space axis-aligned bounds of what it draws.
    virtual Bounds bounds() const = 0;
    // Bounds in the object's local space.
    virtual Bounds localBounds() const = 0;

    // Appends this renderer's draw items (called by the render list for
    // enabled renderers of active objects only).
    virtual void Collect(RenderList& list) const = 0;

    // Creation order, the last tie-breaker of the draw order.
    uint64_t creationIndex() const { return creationIndex_; }

    void OnEnable() final;
    void OnDisable() final;

protected:
    Renderer();
    Renderer(const Renderer& other);
    // An item of `kind` at this object's placement, with this renderer's
    // sorting keys, material and the material's colour as its tint.
    DrawItem NewItem(DrawKind kind) const;
    // The same, written into an item the caller holds (one the render list
    // made in place, so it is not copied).
    void FillItem(DrawItem& item, DrawKind kind) const;
    // Tells the render list that what this renderer draws changed through
    // a setter: it collects the renderer again.
    void MarkDrawChanged();
    // Tells it that only the tint changed, to `tint`: the kept item is
    // recoloured. Inline, as scripts tint sprites every frame.
    void MarkTintChanged(const Color& tint) {
        ++tintVersion_;
        if (registryIndex_ < 0) return;
        const auto i = static_cast<std::size_t>(registryIndex_);
        detail::gRenderStamps[i].tint = tintVersion_;
        // The render list keeps only exact sprite renderers (and collects the
        // rest again every frame): only their tints are copied.
        if (keep_ == Keep::Sprite) detail::gRenderTints[i] = tint;
        ++detail::gRenderStampCount;
    }
    // For renderers that act when they are enabled or disabled.
    virtual void OnRendererEnable() {}
    virtual void OnRendererDisable() {}

private:
    friend struct RendererRegistry;
    friend class RenderList;
    // How the render list may keep this renderer's items across frames:
    // unknown until its first collection, then by its exact type.
    enum class Keep : uint8_t { Unknown, Never, Sprite };
    int sortingLayerId_ = 0;
    int sortingOrder_ = 0;
    MaterialPtr material_;
    bool ownsMaterial_ = false;
    uint64_t creationIndex_ = 0;
    int32_t registryIndex_ = -1;
    uint32_t changeVersion_ = 0;
    uint32_t tintVersion_ = 0;
    Keep keep_ = Keep::Unknown;
};

}  // namespace eng
