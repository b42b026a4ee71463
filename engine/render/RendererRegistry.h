#pragma once
// Engine-internal: the renderers that are enabled on active objects, which
// the render list visits every frame. Not for game code.
#include <vector>

namespace eng {

class Renderer;

struct RendererRegistry {
    static std::vector<Renderer*>& List();
    static void Add(Renderer* r);
    static void Remove(Renderer* r);
    // Grows whenever the list changes (a renderer joins or leaves).
    static uint64_t Version();
};

}  // namespace eng
