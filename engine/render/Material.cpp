/*
 * Stores the property values set on a material, over the defaults declared by its shader. Every
 * setter goes through Slot, which finds or creates the value and raises the version that
 * EffectCache and the cached colour rely on. Number and colour getters look at the set value, then
 * the shader's default, then a fixed fallback.
 */
#include "engine/render/Material.h"

namespace eng {

// A null shader is replaced by the default sprite shader, so shader_ can be used without checks
// elsewhere.
Material::Material(ShaderPtr shader) : shader_(shader ? std::move(shader) : Shader::Find("Sprites/Default")) {
    name = shader_->name();
}

// The shared_from_this base is built anew because the copy has its own owner. Values are copied,
// but their textures stay shared with the original. The version and the cached colour are not
// carried over.
Material::Material(const Material& other)
    : std::enable_shared_from_this<Material>(), name(other.name), shader_(other.shader_), values_(other.values_) {}

namespace {
// Counts changes across all materials, next to each one's own version.
uint64_t gMaterialChanges = 0;
}  // namespace

uint64_t Material::changeCount() { return gMaterialChanges; }

std::shared_ptr<Material> Material::Create(ShaderPtr shader) { return std::make_shared<Material>(std::move(shader)); }

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    ShaderPtr s = Shader::Find(shaderName);
    // An unknown name gets a generic shader rather than the default sprite one.
    return Create(s ? s : Shader::Generic(shaderName));
}

std::shared_ptr<Material> Material::Copy(const Material& original) { return std::make_shared<Material>(original); }

const std::shared_ptr<Material>& Material::DefaultSprite() {
    // Built on first use and then shared, so a change to it shows wherever the default is used.
    static const std::shared_ptr<Material> m = [] {
        auto d = Create("Sprites/Default");
        d->name = "Sprites-Default";
        return d;
    }();
    return m;
}

const std::shared_ptr<Material>& Material::DefaultUI() {
    static const std::shared_ptr<Material> m = [] {
        auto d = Create("UI/Default");
        d->name = "Default UI Material";
        return d;
    }();
    return m;
}

void Material::SetShader(ShaderPtr shader) {
    if (!shader) return;
    shader_ = std::move(shader);
    // Values set under the old shader are kept; the version goes up because the effect may differ.
    ++version_;
    ++gMaterialChanges;
}

Material::Value* Material::Find(std::string_view property) {
    for (auto& v : values_)
        if (v.name == property) return &v;
    return nullptr;
}

const Material::Value* Material::Find(std::string_view property) const {
    for (const auto& v : values_)
        if (v.name == property) return &v;
    return nullptr;
}

// The version rises before anything is compared, so setting a value it already has still counts as
// a change and makes EffectCache bake again. The reference points into a vector: use it at once,
// as a later insertion can move the values.
Material::Value& Material::Slot(std::string_view property, ShaderPropertyType type) {
    ++version_;
    ++gMaterialChanges;
    if (Value* v = Find(property)) return *v;
    Value v;
    v.name = std::string(property);
    v.type = type;
    // One slot holds number, colour, texture, offset and scale together and hides the shader's
    // entry from then on. Copying the defaults keeps GetFloat and GetColor right after, say, only
    // an offset was set.
    if (const ShaderProperty* p = shader_->FindProperty(property)) {
        v.number = p->number;
        v.color = p->color;
    }
    values_.push_back(std::move(v));
    return values_.back();
}

bool Material::HasProperty(std::string_view property) const {
    if (shader_->FindProperty(property)) return true;
    // With a non-generic shader, a value set under an undeclared name can be read back but is not
    // reported here.
    return shader_->isGeneric() && Find(property) != nullptr;
}

void Material::SetFloat(std::string_view property, float value) { Slot(property, ShaderPropertyType::Float).number = value; }

float Material::GetFloat(std::string_view property) const {
    if (const Value* v = Find(property)) return v->number;
    if (const ShaderProperty* p = shader_->FindProperty(property)) return p->number;
    return 0;
}

void Material::SetColor(std::string_view property, const Color& value) { Slot(property, ShaderPropertyType::Color).color = value; }

Color Material::color() const {
    // A change to any property triggers one new lookup, since the version does not tell which one
    // changed.
    if (colorVersion_ != version_) {
        color_ = GetColor("_Color");
        colorVersion_ = version_;
    }
    return color_;
}

Color Material::GetColor(std::string_view property) const {
    if (const Value* v = Find(property)) return v->color;
    if (const ShaderProperty* p = shader_->FindProperty(property)) return p->color;
    return Color::clear();
}

void Material::SetTexture(std::string_view property, TexturePtr texture) {
    Slot(property, ShaderPropertyType::Texture).texture = std::move(texture);
}

const TexturePtr& Material::GetTexture(std::string_view property) const {
    // Gives the returned reference something lasting to refer to when nothing was set. Textures
    // have no shader default to fall back on.
    static const TexturePtr none;
    const Value* v = Find(property);
    return v ? v->texture : none;
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    Slot(property, ShaderPropertyType::Texture).offset = offset;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const Value* v = Find(property);
    // Zero offset, like scale 1 below, is the neutral value EffectCache tests for.
    return v ? v->offset : Vector2{0, 0};
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    Slot(property, ShaderPropertyType::Texture).scale = scale;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const Value* v = Find(property);
    return v ? v->scale : Vector2{1, 1};
}

std::vector<std::string> Material::SetPropertyNames() const {
    std::vector<std::string> out;
    // Names come in the order they were first set, without shader defaults that were never
    // overridden.
    for (const auto& v : values_) out.push_back(v.name);
    return out;
}

}  // namespace eng
