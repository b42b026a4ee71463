#pragma once
// Materials: a shader and named property values (numbers, colours,
// textures with an offset and a scale per texture). Materials are shared by
// std::shared_ptr and compared by identity; a renderer's `material()` gives
// it a private copy on first use, as scripts expect.
//
// Ints are stored as numbers: SetInt then GetFloat reads the same value.
// Reading a property that was never set gives the shader's default, else 0
// (colours: clear, textures: none). HasProperty is true for what the shader
// declares; a generic shader's materials also have what was set on them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace eng {

class Material : public std::enable_shared_from_this<Material> {
public:
    explicit Material(ShaderPtr shader);
    // A copy: the same shader and values, named like the original.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    static std::shared_ptr<Material> Create(ShaderPtr shader);
    // A built-in shader by name; an unknown name gives a generic shader.
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    static std::shared_ptr<Material> Copy(const Material& original);
    // The material sprites draw with when given none ("Sprites/Default").
    static const std::shared_ptr<Material>& DefaultSprite();
    // The material UI images draw with when given none ("UI/Default").
    static const std::shared_ptr<Material>& DefaultUI();

    std::string name;

    const Shader& shader() const { return *shader_; }
    const ShaderPtr& shaderPtr() const { return shader_; }
    void SetShader(ShaderPtr shader);
    ShaderEffect effect() const { return shader_->effect(); }

    bool HasProperty(std::string_view property) const;

    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    void SetTexture(std::string_view property, TexturePtr texture);
    const TexturePtr& GetTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);
    Vector2 GetTextureScale(std::string_view property) const;

    // "_Color" and "_MainTex".
    Color color() const;
    void SetColor(const Color& c) { SetColor("_Color", c); }
    const TexturePtr& mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TexturePtr t) { SetTexture("_MainTex", std::move(t)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }

    // Grows with every change of a value, for caches of drawn effects.
    uint64_t version() const { return version_; }
    // Grows with every change of any material's values: while it holds, no
    // material's version() moved.
    static uint64_t changeCount();

    // Names of every property with a value set on this material.
    std::vector<std::string> SetPropertyNames() const;

private:
    struct Value {
        std::string name;
        ShaderPropertyType type = ShaderPropertyType::Float;
        float number = 0;
        Color color;
        TexturePtr texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    Value* Find(std::string_view property);
    const Value* Find(std::string_view property) const;
    Value& Slot(std::string_view property, ShaderPropertyType type);

    ShaderPtr shader_;
    std::vector<Value> values_;
    uint64_t version_ = 1;
    // "_Color" as read at colorVersion_: every renderer reads it every frame.
    mutable Color color_;
    mutable uint64_t colorVersion_ = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace eng
