/*
 * Maps layer numbers to names through one shared table of 32 slots, where an empty string marks an
 * unnamed layer.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace eng {
namespace {

std::array<std::string, LayerMask::kLayers>& Names() {
    static std::array<std::string, LayerMask::kLayers> names = [] {
        std::array<std::string, LayerMask::kLayers> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this test an empty name would match the first unnamed slot, such as layer 3.
    if (name.empty()) return -1;
    auto& n = Names();
    // When two layers share a name, the lowest number wins.
    for (int i = 0; i < kLayers; ++i)
        if (n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayers) return {};
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        // For example, "Default" and "UI" give 1 | 32 = 33.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayers) return;
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace eng
