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
#include <memory>
#include <vector>

namespace eng {

class FlatTriangles;

// A picture cut into bands of rows: in each band the columns [x0, x1)
// hold every pixel that is not wholly transparent, and the columns
// [opaqueX0, opaqueX1) only wholly opaque ones. Drawn band by band, the
// transparent margins are skipped and the opaque middles copied without
// blending, which gives the pixels blending all of it gives.
struct CoverBand {
    int y0 = 0, y1 = 0;
    int x0 = 0, x1 = 0;
    int opaqueX0 = 0, opaqueX1 = 0;
};
using CoverBands = std::vector<CoverBand>;
// The bands of a w x h picture whose pixels are 4 bytes with the alpha
// last (RGBA bytes, or ARGB words in memory order), rows `pitch` bytes
// apart: few bands where a band's call costs more than the pixels it
// spares.
CoverBands CoverBandsOf(const uint8_t* pixels, int pitch, int w, int h);

// The picture's colours modulated by `mod` as SDL's software renderer
// modulates a copy (each channel c * m / 255, rounded down; alpha kept):
// the opaque middles of a tinted copy are copied from it unmodulated, with
// the pixels the modulated copy gives.
void TintPixels(uint8_t* pixels, int pitch, int w, int h, SDL_Color mod);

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
    // Copy: the texture's bands (none: all of src blended or replaced),
    // and the pixels it covers opaque for certain.
    std::shared_ptr<const CoverBands> bands;
    SDL_Rect opaque{};
    // Copy: the texture's pixels already tinted by `color` (opaque alpha),
    // which the opaque middles are copied from.
    SDL_Texture* tinted = nullptr;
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
    // The same, blended band by band over the bands of the texture (its
    // texel rows and columns) that src takes in; a band's opaque middle
    // replaces what is under it unless `mod` makes it see-through.
    void Copy(SDL_Texture* texture, uint64_t content, const SDL_Rect& clip, const SDL_Rect& src, const SDL_Rect& dst,
              SDL_Color mod, std::shared_ptr<const CoverBands> bands, SDL_Texture* tinted = nullptr);

    // Adds to `damage` every area where `after` draws differently from
    // `before`.
    static void Diff(const DrawOps& before, const DrawOps& after, DamageArea& damage);

    // Makes the recorded calls inside `area`, from the last call that
    // covers all of it with opaque pixels; returns the calls made. With
    // `flat` (SDL's software renderer only), untextured triangles it draws
    // alike are blended in one copy each call rather than one a triangle.
    int Replay(SDL_Renderer* renderer, const SDL_Rect& area, FlatTriangles* flat = nullptr) const;

private:
    static void ReplayBands(SDL_Renderer* renderer, const DrawOp& op, const SDL_Rect& clip);

    std::vector<DrawOp> ops_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
