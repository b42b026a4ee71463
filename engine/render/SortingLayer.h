#pragma once
// Sorting layers: named draw layers in a fixed order. "Default" always
// exists (id 0). The project's layers are set once at start-up in their
// draw order; a name not yet known is added on first use above the known
// layers, so a scene that names a layer always draws it.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SortingLayer {
public:
    static constexpr int kDefaultId = 0;

    // Sets the draw order of the layers, bottom first. Layers not listed
    // keep their ids and go above the listed ones; "Default" is placed where
    // listed (at the bottom when not listed).
    static void SetLayers(const std::vector<std::string>& namesBottomFirst);
    // The layer's id, adding the layer when unknown (an empty name is
    // "Default").
    static int NameToID(std::string_view name);
    // The layer's name; "Default" for an unknown id.
    static const std::string& IDToName(int id);
    // The layer's place in the draw order (0 = bottom).
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name) { return GetLayerValueFromID(NameToID(name)); }
    static bool Exists(std::string_view name);
    // Names in draw order.
    static std::vector<std::string> Layers();
    // Back to "Default" alone.
    static void Reset();
    // Grows whenever a layer is added or the order changes, for caches of
    // layer values.
    static uint64_t version();
};

}  // namespace eng
