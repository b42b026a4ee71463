/*
 * Holds the table of shaders by name, each pairing an effect with its declared properties and
 * their defaults. The table is built on the first call to Find, Generic or Register, which all
 * work on that one map, so a shader added by one is seen by the others.
 */
#include "engine/render/Shader.h"

#include <map>

namespace eng {
namespace {

using P = ShaderProperty;
using T = ShaderPropertyType;

P Tex(const char* n) { return {n, T::Texture, 0, Color::white()}; }
P Num(const char* n, float v = 0) { return {n, T::Float, v, Color::white()}; }
// The default is stored as a float, which is exact for whole numbers up to 16777216.
P Int(const char* n, int v = 0) { return {n, T::Int, static_cast<float>(v), Color::white()}; }
P Col(const char* n, Color c = Color::white()) { return {n, T::Color, 0, c}; }

// std::less<> lets find take a string_view without building a std::string for each lookup.
std::map<std::string, ShaderPtr, std::less<>>& Registry() {
    static std::map<std::string, ShaderPtr, std::less<>> shaders = [] {
        std::map<std::string, ShaderPtr, std::less<>> m;
        auto add = [&m](const char* name, ShaderEffect e, std::vector<ShaderProperty> props) {
            m[name] = std::make_shared<Shader>(name, e, std::move(props));
        };
        add("Sprites/Default", ShaderEffect::Default, {Tex("_MainTex"), Col("_Color")});
        add("UI/Default", ShaderEffect::Default, {Tex("_MainTex"), Col("_Color")});
        add("Scratch/Surface", ShaderEffect::ScratchSurface, {Tex("_MainTex"), Tex("_MaskTex"), Col("_Color")});
        add("Scratch/Brush", ShaderEffect::ScratchBrush, {Tex("_MainTex"), Int("_BlendOpValue", 0)});
        add("Scratch/Progress", ShaderEffect::MaskProgress, {Tex("_MainTex")});
        add("Scratch/ProgressCutOff", ShaderEffect::MaskProgressCutOff,
            {Tex("_MainTex"), Tex("_SourceTex"), Num("_Cutoff", 0.33f)});
        add("Sprites/AlphaMask", ShaderEffect::AlphaMask, {Tex("_MainTex"), Tex("_MaskTex"), Col("_Color")});
        add("Sprites/MaskedSkin", ShaderEffect::MaskedSkin, {Tex("_MainTex"), Tex("_MaskTex"), Col("_Color")});
        // The default brush size of 25 leaves the screen fully uncovered; a wipe animates it from
        // or towards 0.
        add("Effects/Wipe", ShaderEffect::Wipe,
            {Tex("_MainTex"), Col("_ColorBg", Color::black()), Num("_brushSize", 25), Col("_Color")});
        add("Effects/LiquidFill", ShaderEffect::LiquidFill,
            {Tex("_MainTex"), Col("_Color"), Num("Process", 1), Num("_WaveSpeed", 1), Num("_FillPhase", 1)});
        add("Effects/ScrollReveal", ShaderEffect::ScrollReveal,
            {Tex("_MainTex"), Col("_Color"), Num("_Process"), Int("_IndexScroll", 0), Num("_Space", 2)});
        // With both numbers at 0, the defaults keep the part left of world x 0.
        add("Effects/CutLine", ShaderEffect::CutLine, {Tex("_MainTex"), Col("_Color"), Num("Process"), Num("Arrow")});
        add("Effects/CutoffReveal", ShaderEffect::CutoffReveal, {Tex("_MainTex"), Col("_Color"), Num("_Cutoff", 1)});
        add("Effects/Shine", ShaderEffect::Shine, {Tex("_MainTex"), Col("_Color"), Num("_ShineLocation", 0)});
        add("Effects/Scroll", ShaderEffect::Scroll, {Tex("_MainTex"), Col("_Color"), Num("_Scroll", 0)});
        add("Effects/Opacity", ShaderEffect::Opacity, {Tex("_MainTex"), Col("_Color"), Num("_Opacity", 1)});
        return m;
    }();
    return shaders;
}

}  // namespace

Shader::Shader(std::string name, ShaderEffect effect, std::vector<ShaderProperty> properties, bool generic)
    : name_(std::move(name)), effect_(effect), properties_(std::move(properties)), generic_(generic) {}

// Returns null for an undeclared name. The pointer leads into this shader's own list, so it is
// valid just as long as the shader lives.
const ShaderProperty* Shader::FindProperty(std::string_view name) const {
    for (const auto& p : properties_)
        if (p.name == name) return &p;
    return nullptr;
}

bool Shader::isDrawEffect() const {
    return effect_ == ShaderEffect::ScratchBrush || effect_ == ShaderEffect::MaskProgress ||
           effect_ == ShaderEffect::MaskProgressCutOff;
}

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    auto& r = Registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : it->second;
}

// A name already in the table returns that shader as it is, even a built-in one: "Effects/Wipe"
// gives the wipe effect, with isGeneric() false. Only an unknown name creates a generic shader,
// and Find returns it from then on.
std::shared_ptr<const Shader> Shader::Generic(std::string_view name) {
    auto& r = Registry();
    auto it = r.find(name);
    if (it != r.end()) return it->second;
    auto s = std::make_shared<Shader>(std::string(name), ShaderEffect::Default,
                                      std::vector<ShaderProperty>{Tex("_MainTex"), Col("_Color")}, true);
    r[std::string(name)] = s;
    return s;
}

void Shader::Register(std::shared_ptr<const Shader> shader) {
    // std::move is only a cast here, so name() is read before the assignment empties the pointer.
    // Replacing an entry does not affect holders of the old shader, who keep it alive through
    // their own pointers.
    if (shader) Registry()[shader->name()] = std::move(shader);
}

}  // namespace eng
