#pragma once
// A frame's drawing calls, recorded before any reaches SDL's renderer, so
// that a frame can be set beside the one before it: where they differ is
// the only part of the screen that has to be drawn again (SDL's software
// renderer fills every pixel it is given on the CPU), and a frame equal to
// the last one draws nothing.
//
// Every call records the pixels it may change (its bounds, inside its clip)
// and what decides them: the texture's content serial (equal serials, equal
// pixels), its filtering and blending, the modulation and the geometry.
// Replaying the frame into one area gives the pixels a full replay gives
// there: fills, unscaled copies and SDL's triangles are all cut to the
// clip exactly.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng {

struct DrawOp {
    enum class Kind : uint8_t { Fill, Triangles, Copy };
    Kind kind = Kind::Fill;
    bool blend = true;      // false: the pixels are replaced
    uint8_t scaleMode = 0;  // the texture's SDL_ScaleMode when drawn
    SDL_Texture* texture = nullptr;
    uint64_t content = 0;   // the serial of what the texture holds
    SDL_Rect clip{};        // where it may draw
    SDL_Rect bounds{};      // the pixels it may change, inside clip
    SDL_Color color{};      // Fill: its colour; Copy: the colour and alpha it is modulated by
    SDL_Rect src{}, dst{};  // Copy: texels to pixels, one to one
    uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;  // Triangles
};

// Rectangles of the screen to draw again, merged as they are added: a
// rectangle that touches another becomes their union, and past a handful
// the one that grows least takes the next.
class DamageArea {
public:
    static constexpr int kMaxRects = 12;
    void Add(const SDL_Rect& r);
    void Clear() { rects_.clear(); }
    const std::vector<SDL_Rect>& rects() const { return rects_; }
    bool empty() const { return rects_.empty(); }
    long long area() const;

private:
    std::vector<SDL_Rect> rects_;
};

class DrawOps {
public:
    void Clear();
    std::size_t size() const { return ops_.size(); }
    const DrawOp& operator[](std::size_t i) const { return ops_[i]; }

    // `rect` filled with `color`, replacing what was there.
    void Fill(const SDL_Rect& clip, const SDL_Rect& rect, SDL_Color color);
    // Triangles (indices into `vertices`), blended, textured when `texture`.
    void Triangles(SDL_Texture* texture, uint64_t content, int scaleMode, const SDL_Rect& clip, const SDL_Vertex* vertices,
                   int vertexCount, const int* indices, int indexCount);
    // Texels `src` of `texture` onto pixels `dst` of the same size,
    // modulated by `mod`; blended, or replacing (an opaque picture).
    void Copy(SDL_Texture* texture, uint64_t content, bool blend, const SDL_Rect& clip, const SDL_Rect& src,
              const SDL_Rect& dst, SDL_Color mod);

    // Adds to `damage` every area where `after` draws differently from
    // `before`.
    static void Diff(const DrawOps& before, const DrawOps& after, DamageArea& damage);

    // Makes the recorded calls inside `area`, from the last call that
    // covers all of it with opaque pixels; returns the calls made.
    int Replay(SDL_Renderer* renderer, const SDL_Rect& area) const;

private:
    std::vector<DrawOp> ops_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
