/*
 * Keeps the list of enabled renderers and the state all renderers share: sorting, material and
 * change stamps. Enabling a renderer gives it a slot in three parallel arrays (list, stamps,
 * tints) and disabling it takes the slot away. Setters end in MarkDrawChanged, which writes the
 * new version into that slot, and FillItem turns the current state into a draw item.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PickOrder.h"
#include "engine/render/RenderList.h"
#include "engine/render/RendererRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/detail/RenderTints.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/detail/RenderTints.h"
#include "engine/render/SortingLayer.h"

namespace eng {
namespace {
// Starts at 1 and never repeats, so two renderers cannot tie on it, copies included.
uint64_t NextCreationIndex() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

void InstallPickSorting();

std::vector<Renderer*>& RendererRegistry::List() {
    static std::vector<Renderer*> list;
    return list;
}

// Constant-initialised, so a setter reaches them without a guard.
std::vector<RenderStamp> detail::gRenderStamps;
std::vector<Color> detail::gRenderTints;
uint64_t detail::gRenderStampCount = 0;

namespace {
using detail::gRenderStamps;
using detail::gRenderTints;
uint64_t gRegistryVersion = 0;
}  // namespace

uint64_t RendererRegistry::Version() { return gRegistryVersion; }

void RendererRegistry::Add(Renderer* r) {
    if (r->registryIndex_ >= 0) return;
    ++gRegistryVersion;
    auto& l = List();
    r->registryIndex_ = static_cast<int32_t>(l.size());
    l.push_back(r);
    // The stamp takes the renderer's own counters, which also advance while it is unlisted. The
    // tint slot starts as a default colour and is filled by a later MarkTintChanged.
    gRenderStamps.push_back({r->changeVersion_, r->tintVersion_});
    gRenderTints.emplace_back();
}

void RendererRegistry::Remove(Renderer* r) {
    if (r->registryIndex_ < 0) return;
    ++gRegistryVersion;
    auto& l = List();
    size_t i = static_cast<size_t>(r->registryIndex_);
    // The last entry fills the gap, so removal takes constant time but does not keep the order:
    // removing A from A, B, C leaves C, B. All three arrays must move alike, and the moved
    // renderer must learn its new index.
    l[i] = l.back();
    gRenderStamps[i] = gRenderStamps.back();
    gRenderTints[i] = gRenderTints.back();
    l[i]->registryIndex_ = static_cast<int32_t>(i);
    l.pop_back();
    gRenderStamps.pop_back();
    gRenderTints.pop_back();
    // Has to come last: when r is itself the final entry, the index update above writes i back
    // into it.
    r->registryIndex_ = -1;
}

void Renderer::MarkDrawChanged() {
    ++changeVersion_;
    // A renderer outside the registry is not drawn; it rejoins with its
    // stamp (and the registry's change rebuilds the list).
    if (registryIndex_ < 0) return;
    gRenderStamps[static_cast<size_t>(registryIndex_)].draw = changeVersion_;
    ++detail::gRenderStampCount;
}

// Pointer picking breaks ties by what is drawn on top: the object's first
// renderer gives its sorting.
void InstallPickSorting() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    PickOrder::SetSortingSource([](const GameObject& go) {
        const Renderer* r = go.GetComponent<Renderer>();
        if (!r) return SortingKey{};
        return SortingKey{SortingLayer::GetLayerValueFromID(r->sortingLayerID()), r->sortingOrder()};
    });
}

Renderer::Renderer() : creationIndex_(NextCreationIndex()) { InstallPickSorting(); }

// The copy shares the material without owning it, so its first material() call makes a separate
// instance. registryIndex_ is left at -1 on purpose: a copied index would point at the other
// renderer's slot.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingLayerId_(other.sortingLayerId_),
      sortingOrder_(other.sortingOrder_),
      material_(other.material_),
      ownsMaterial_(false),
      creationIndex_(NextCreationIndex()) {}

Renderer::~Renderer() { RendererRegistry::Remove(this); }

const std::string& Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerId_); }

void Renderer::SetSortingLayerName(std::string_view name) {
    sortingLayerId_ = SortingLayer::NameToID(name);
    MarkDrawChanged();
}

void Renderer::SetSortingLayerID(int id) {
    sortingLayerId_ = id;
    MarkDrawChanged();
}

const MaterialPtr& Renderer::sharedMaterial() const { return material_ ? material_ : Material::DefaultSprite(); }

void Renderer::SetSharedMaterial(MaterialPtr m) {
    material_ = std::move(m);
    ownsMaterial_ = false;
    MarkDrawChanged();
}

const MaterialPtr& Renderer::material() {
    if (!ownsMaterial_) {
        auto copy = Material::Copy(*sharedMaterial());
        copy->name = sharedMaterial()->name + " (Instance)";
        material_ = std::move(copy);
        ownsMaterial_ = true;
        MarkDrawChanged();
    }
    return material_;
}

void Renderer::SetMaterial(MaterialPtr m) {
    material_ = std::move(m);
    // Null means no material of its own, so a later material() call copies the default sprite
    // material.
    ownsMaterial_ = material_ != nullptr;
    MarkDrawChanged();
}

DrawItem Renderer::NewItem(DrawKind kind) const {
    DrawItem item;
    FillItem(item, kind);
    return item;
}

void Renderer::FillItem(DrawItem& item, DrawKind kind) const {
    item.kind = kind;
    float z = 0;
    item.transform = WorldPlacement(*transform(), &z);
    item.z = z;
    const Material& m = *sharedMaterial();
    // A plain pointer that does not keep the material alive, so whatever replaces material_ must
    // also call MarkDrawChanged.
    item.material = &m;
    item.color = m.color();
    item.sortingLayerValue = SortingLayer::GetLayerValueFromID(sortingLayerId_);
    item.sortingOrder = sortingOrder_;
    item.source = this;
}

void Renderer::OnEnable() {
    // Listed before the hook runs, so a setter called inside the hook already finds its slot.
    RendererRegistry::Add(this);
    OnRendererEnable();
}

void Renderer::OnDisable() {
    RendererRegistry::Remove(this);
    OnRendererDisable();
}

}  // namespace eng
