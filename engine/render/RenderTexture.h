#pragma once
// Render textures: CPU images that are drawn into (8-bit RGBA, no depth).
//
// Besides plain drawing (CommandBuffer / Graphics), a render texture takes
// brush stamps: a brush texture's alpha, resampled over a rectangle given in
// the texture's unit square (0..1 on both axes), added to every channel or
// subtracted from it, each result clamped to 0..1. A stamp works on bytes:
// the brush value at a texel is rounded to a multiple of 1/255 (as an 8-bit
// target stores it), then added or subtracted with saturation. Several
// stamps drawn as one stroke give exactly what drawing them one after the
// other gives.
//
// Coverage is the mean of the red channel over the whole texture. The sum
// behind it is an integer kept up to date by every stamp, clear and draw,
// so reading it costs nothing and is exact: an untouched (cleared to 0)
// texture reads exactly 0, a full one exactly 1, and RecountCoverageSum()
// always equals CoverageSum().
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

namespace eng {

// The blend operations of brush stamps, by the numbers a brush material
// gives in its int "_BlendOpValue".
enum class BlendOp : int {
    Add = 0,              // destination + brush
    ReverseSubtract = 2,  // destination - brush
};

class RenderTexture final : public Texture {
public:
    // A created texture of that size (sizes below 1 are taken as 1), every
    // texel transparent black.
    RenderTexture(int width, int height);
    ~RenderTexture() override;
    static std::shared_ptr<RenderTexture> Create(int width, int height);

    // Allocates the pixels again after Release (cleared to transparent
    // black). Returns true when it is created afterwards.
    bool Create();
    // Frees the pixels; the size is kept. Drawing into a released texture
    // does nothing; reading it gives transparent black.
    void Release();
    bool IsCreated() const { return HasPixels(); }

    // The texture that plain draws and read-backs without a target use
    // (RenderTexture.active); none by default.
    static RenderTexture* active();
    static void SetActive(RenderTexture* target);

    // Every texel set to `c` (rounded to bytes).
    void Clear(const Color& c);

    // ---- brush stamps ----
    // One stamp: the brush's alpha stretched over `unitRect` (in the
    // texture's unit square); texels whose centre lies inside the rectangle
    // (left and bottom edges included) change.
    void Stamp(const Texture& brush, const Rect& unitRect, BlendOp op);
    // Many stamps as one draw (a stroke).
    void StampMany(const Texture& brush, const Rect* unitRects, std::size_t count, BlendOp op);

    // ---- coverage ----
    // Sum of the red bytes of every texel (0 .. 255 * width * height).
    uint64_t CoverageSum() const { return redSum_; }
    // CoverageSum / (255 * texels): exactly 0 untouched, exactly 1 full.
    double Coverage() const;
    // Sums the red channel again, texel by texel.
    uint64_t RecountCoverageSum() const;
    // The mean of the red channel over the texels where `source` (sampled
    // with Point filtering at this texture's texel centres) has an alpha of
    // at least `alphaThreshold`. Kept up to date by stamps once asked for a
    // given source (until that source's version changes). When no texel is
    // opaque, the mean over the whole texture.
    double CoverageOver(const Texture& source, float alphaThreshold);
    // The opaque-texel sums behind CoverageOver, recounted (for checks).
    uint64_t RecountOpaqueSum() const;
    uint64_t OpaqueSum() const { return opaque_ ? opaque_->sum : 0; }
    uint64_t OpaqueCount() const { return opaque_ ? opaque_->count : 0; }

    // ---- read-back ----
    // A new readable texture holding the texels of `rect` (clipped to the
    // texture; texels outside read transparent black).
    std::shared_ptr<Texture2D> ReadBack(const RectInt& rect) const;
    std::shared_ptr<Texture2D> ReadBack() const { return ReadBack({0, 0, width_, height_}); }
    // Copies `rect` into `dest` at (destX, destY) (Texture2D.ReadPixels).
    void ReadInto(Texture2D& dest, const RectInt& rect, int destX, int destY) const;

    // ---- writes for the drawing code ----
    // Copies a texture of any size over the whole target (bilinear when the
    // sizes differ, exact when they match).
    void BlitFrom(const Texture& source);
    // Raw access for rasterising code; call EndWrite afterwards so the
    // coverage sums and the version follow.
    Color32* BeginWrite() { return mutableData(); }
    void EndWrite();

private:
    struct OpaqueMap {
        uint64_t sourceUid = 0;
        uint64_t sourceVersion = 0;
        float threshold = 0;
        std::vector<uint8_t> weight;  // 0xFF where the source is opaque, else 0
        uint64_t count = 0;
        uint64_t sum = 0;
    };
    void BuildOpaqueMap(const Texture& source, float threshold);
    void Recount();

    uint64_t redSum_ = 0;
    std::unique_ptr<OpaqueMap> opaque_;
    // Scratch storage for strokes, kept between draws.
    std::vector<uint8_t> accum_;
    std::vector<int> spanMin_, spanMax_;
    int touchedLo_ = 0, touchedHi_ = 0;
    friend struct StampAccess;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace eng
