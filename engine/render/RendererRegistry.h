#pragma once
// Engine-internal: the renderers that are enabled on active objects, which
// the render list visits every frame. Not for game code.
#include <cstdint>
#include <vector>

namespace eng {

class Renderer;

// What a renderer's setters last reported: `draw` for anything that shapes
// its items, `tint` for its colour alone.
struct RenderStamp {
    uint32_t draw = 0;
    uint32_t tint = 0;
    bool operator==(const RenderStamp&) const = default;
};

namespace detail {
// The stamps and how often one changed, as RendererRegistry hands them out:
// plain globals, so a setter reaches them inline without a guard.
extern std::vector<RenderStamp> gRenderStamps;
extern uint64_t gRenderStampCount;
}  // namespace detail

struct RendererRegistry {
    static std::vector<Renderer*>& List();
    // Each listed renderer's stamp, in the list's order: a reader of many
    // renderers finds the changed ones in one contiguous pass.
    static std::vector<RenderStamp>& Stamps() { return detail::gRenderStamps; }
    static void Add(Renderer* r);
    static void Remove(Renderer* r);
    // Grows whenever the list changes (a renderer joins or leaves).
    static uint64_t Version();
    // Grows whenever a listed renderer's stamp changes.
    static uint64_t StampCount() { return detail::gRenderStampCount; }
};

}  // namespace eng
