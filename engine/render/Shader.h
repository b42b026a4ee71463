#pragma once
// Shaders name the CPU effect a material draws with and the properties it
// declares. The engine's shaders are found by name; a shader the engine does
// not model (Shader::Generic) draws like a plain sprite and lets its
// materials store whatever properties they are given.
//
// Built-in shaders and what they draw (each an exact CPU computation):
//   "Sprites/Default"        texture x "_Color" x vertex colour
//   "UI/Default"             the same, for UI images
//   "Scratch/Surface"        "_MainTex" x "_Color", alpha x (1 - "_MaskTex".r):
//                            the picture shows where the mask is low
//   "Scratch/Brush"          drawn into a render texture: its "_MainTex"
//                            alpha, with the blend of int "_BlendOpValue"
//                            (0 add, 2 reverse-subtract), clamped to 0..1
//   "Scratch/Progress"       drawn into a render texture: the mean of
//                            "_MainTex".r in red (and green, blue, alpha 1)
//   "Scratch/ProgressCutOff" the same mean over the texels where
//                            "_SourceTex" alpha is at least float "_Cutoff"
//   "Sprites/AlphaMask"      texture x colour, alpha x "_MaskTex".a
//   "Sprites/MaskedSkin"     texture x colour, alpha x (1 - "_MaskTex".r):
//                            drawn only where the mask is black
//   "Effects/Wipe"           a screen wipe: "_ColorBg" x "_MainTex" outside a
//                            circle around the centre whose radius grows with
//                            float "_brushSize" (0 covers everything, 25
//                            uncovers everything)
//   "Effects/LiquidFill"     texture x colour below the level "Process"
//                            (0..1 over the sprite's height), whose edge
//                            ripples higher with "_WaveSpeed" (1 calm, 10
//                            choppy); "_FillPhase" stored
//   "Effects/ScrollReveal"   a sheet unrolled to the share "_Process" (0..1):
//                            int "_IndexScroll" says from which edge and
//                            which part shows: 0 the part from the bottom up
//                            to the share, 1 the part beyond it (what is
//                            still rolled), 2 and 3 the same from the left;
//                            "_Space" darkens a band of that many hundredths
//                            along the edge, the roll's shadow
//   "Effects/CutLine"        keeps the part left of world x "Process" when
//                            "Arrow" is 0, the part right of it when 1
//   "Effects/CutoffReveal"   shows the sprite from the left up to "_Cutoff"
//                            (0..1 over its width)
//   "Effects/Shine"          adds a white diagonal band at "_ShineLocation"
//                            (0..1 across the sprite) where it is opaque
//   "Effects/Scroll"         hides the part of the sprite below "_Scroll"
//                            (0..1 over its height): a sheet rolling up
//   "Effects/Opacity"        texture x colour, alpha x "_Opacity"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace eng {

enum class ShaderEffect {
    Default,
    ScratchSurface,
    ScratchBrush,
    MaskProgress,
    MaskProgressCutOff,
    AlphaMask,
    MaskedSkin,
    Wipe,
    LiquidFill,
    ScrollReveal,
    CutLine,
    CutoffReveal,
    Shine,
    Scroll,
    Opacity,
};

enum class ShaderPropertyType { Float, Int, Color, Texture };

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    float number = 0;                 // default of a float or int
    Color color = Color::white();     // default of a colour
};

class Shader {
public:
    Shader(std::string name, ShaderEffect effect, std::vector<ShaderProperty> properties, bool generic = false);

    const std::string& name() const { return name_; }
    ShaderEffect effect() const { return effect_; }
    const std::vector<ShaderProperty>& properties() const { return properties_; }
    const ShaderProperty* FindProperty(std::string_view name) const;
    // Generic shaders accept any property a material is given.
    bool isGeneric() const { return generic_; }
    // Drawn into render textures rather than shown (brush, progress).
    bool isDrawEffect() const;

    // A built-in or registered shader by name; none for an unknown name.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    // A shader the engine does not model: draws as "Sprites/Default" and
    // stores any property. The same name gives the same shader.
    static std::shared_ptr<const Shader> Generic(std::string_view name);
    // Adds (or replaces) a shader under its name.
    static void Register(std::shared_ptr<const Shader> shader);

private:
    std::string name_;
    ShaderEffect effect_;
    std::vector<ShaderProperty> properties_;
    bool generic_;
};

using ShaderPtr = std::shared_ptr<const Shader>;

}  // namespace eng
