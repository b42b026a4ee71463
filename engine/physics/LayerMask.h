#pragma once
// Object layers (0..31) and masks of them. Layers 0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI" are built in;
// scenes name the others.
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }

    static constexpr int kLayers = 32;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kEverything = -1;
    // Every layer but "Ignore Raycast": what queries and pointer picking see
    // unless told otherwise.
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names (or renames) a layer; an empty name clears it. Built-in layers can be renamed too.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace eng
