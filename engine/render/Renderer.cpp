#include "engine/render/Renderer.h"

#include "engine/render/RendererRegistry.h"
#include "engine/render/SortingLayer.h"

namespace eng {
namespace {
uint64_t NextCreationIndex() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

std::vector<Renderer*>& RendererRegistry::List() {
    static std::vector<Renderer*> list;
    return list;
}

void RendererRegistry::Add(Renderer* r) {
    if (r->registryIndex_ >= 0) return;
    auto& l = List();
    r->registryIndex_ = static_cast<int32_t>(l.size());
    l.push_back(r);
}

void RendererRegistry::Remove(Renderer* r) {
    if (r->registryIndex_ < 0) return;
    auto& l = List();
    size_t i = static_cast<size_t>(r->registryIndex_);
    l[i] = l.back();
    l[i]->registryIndex_ = static_cast<int32_t>(i);
    l.pop_back();
    r->registryIndex_ = -1;
}

Renderer::Renderer() : creationIndex_(NextCreationIndex()) {}

Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingLayerId_(other.sortingLayerId_),
      sortingOrder_(other.sortingOrder_),
      material_(other.material_),
      ownsMaterial_(false),
      creationIndex_(NextCreationIndex()) {}

Renderer::~Renderer() { RendererRegistry::Remove(this); }

const std::string& Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerId_); }

void Renderer::SetSortingLayerName(std::string_view name) { sortingLayerId_ = SortingLayer::NameToID(name); }

void Renderer::SetSortingLayerID(int id) { sortingLayerId_ = id; }

const MaterialPtr& Renderer::sharedMaterial() const { return material_ ? material_ : Material::DefaultSprite(); }

void Renderer::SetSharedMaterial(MaterialPtr m) {
    material_ = std::move(m);
    ownsMaterial_ = false;
}

const MaterialPtr& Renderer::material() {
    if (!ownsMaterial_) {
        auto copy = Material::Copy(*sharedMaterial());
        copy->name = sharedMaterial()->name + " (Instance)";
        material_ = std::move(copy);
        ownsMaterial_ = true;
    }
    return material_;
}

void Renderer::SetMaterial(MaterialPtr m) {
    material_ = std::move(m);
    ownsMaterial_ = material_ != nullptr;
}

void Renderer::OnEnable() { RendererRegistry::Add(this); }
void Renderer::OnDisable() { RendererRegistry::Remove(this); }

}  // namespace eng
