#pragma once
// CPU images. Every texture is 8-bit RGBA held in memory, rows from the
// bottom (texel (0, 0) is the lower-left corner), so what a script writes is
// what a test reads and what the desktop backend uploads.
//
// version() grows whenever the pixels the renderer should show change
// (Apply on a Texture2D, every draw into a RenderTexture); the backend
// re-uploads a texture whose version differs from the one it holds.
//
// Textures are shared: hold them by std::shared_ptr (Texture2D::Create).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace eng {

struct ImageData;

// A rectangle of whole texels from its lower-left texel and size.
struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr RectInt() = default;
    constexpr RectInt(int x_, int y_, int w, int h) : x(x_), y(y_), width(w), height(h) {}
    constexpr int xMax() const { return x + width; }
    constexpr int yMax() const { return y + height; }
    constexpr bool operator==(const RectInt&) const = default;
};

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture {
public:
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

    int width() const { return width_; }
    int height() const { return height_; }
    uint64_t version() const { return version_; }
    // Grows with every change of any texture's version: while it holds, no
    // texture's version() moved.
    static uint64_t changeCount() { return changes_; }
    // Unique for every texture made while the program runs (never reused),
    // for caches keyed by texture.
    uint64_t uid() const { return uid_; }
    // Rows from the bottom, width() * height() texels; empty when released.
    const Color32* data() const { return texels_.data(); }
    bool HasPixels() const { return !texels_.empty(); }

    // The texel at (x, y), clamped into the image (transparent black when
    // the texture has no pixels).
    Color32 Texel(int x, int y) const;
    // Samples at texture coordinates (0..1 over the image) with the
    // texture's filter and wrap modes, texel centres at (i + 0.5) / width.
    Color Sample(float u, float v) const { return Sample(u, v, filterMode); }
    Color Sample(float u, float v, FilterMode filter) const;

    // Marks the pixels as changed for the renderer.
    void MarkChanged() {
        ++version_;
        ++changes_;
    }

protected:
    Texture() = default;
    Texture(int width, int height);
    void Allocate(int width, int height, Color32 fill);
    Color32* mutableData() { return texels_.data(); }

    int width_ = 0, height_ = 0;
    std::vector<Color32> texels_;
    uint64_t version_ = 1;
    uint64_t uid_ = NextUid();
    static inline uint64_t changes_ = 0;
    static uint64_t NextUid();

    friend class RenderTexture;
};

using TexturePtr = std::shared_ptr<Texture>;

class Texture2D final : public Texture {
public:
    // A new texture of that size, every texel transparent black. Sizes below
    // 1 are taken as 1 (a console line), as a zero-sized image cannot exist.
    Texture2D(int width, int height);
    static std::shared_ptr<Texture2D> Create(int width, int height);
    // A copy of a decoded picture (its rows are from the top; ours from the
    // bottom). An empty picture gives a 1 x 1 texture.
    static std::shared_ptr<Texture2D> FromImage(const ImageData& image);
    // An independent copy with the same pixels, name and modes.
    std::shared_ptr<Texture2D> Clone() const;

    // Replaces the texture with a decoded PNG or JPEG (size and pixels).
    // Returns false and keeps the texture as it was when the bytes are not
    // a picture it can read.
    bool LoadImage(const uint8_t* bytes, std::size_t size);
    bool LoadImage(const std::vector<uint8_t>& bytes) { return LoadImage(bytes.data(), bytes.size()); }

    // Resizes to width x height, every texel transparent black.
    void Reinitialize(int width, int height);

    // ---- texels (outside the image: reads clamp, writes are ignored) ----
    Color GetPixel(int x, int y) const { return ToColor(Texel(x, y)); }
    Color32 GetPixel32(int x, int y) const { return Texel(x, y); }
    void SetPixel(int x, int y, const Color& c);
    void SetPixel32(int x, int y, Color32 c);
    // Bilinear at texture coordinates, as Sample with Bilinear filtering.
    Color GetPixelBilinear(float u, float v) const { return Sample(u, v, FilterMode::Bilinear); }

    // Blocks: rows from the bottom, row stride = block width. The block is
    // clipped to the image: a block wholly outside (or of a size of zero or
    // less) reads nothing and writes nothing. A read returns the clipped
    // block's texels; `block` passed to a write must hold width * height
    // entries of the block as asked (the parts outside are skipped).
    std::vector<Color> GetPixels() const;
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    std::vector<Color32> GetPixels32() const;
    void SetPixels(const std::vector<Color>& all);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const Color* block);
    void SetPixels32(const std::vector<Color32>& all);
    void SetPixels32(int x, int y, int blockWidth, int blockHeight, const Color32* block);
    // Every texel set to one colour.
    void Fill(const Color& c);

    // Copies another image's texels into this one at (destX, destY); the
    // source rectangle is clipped to both images.
    void CopyFrom(const Texture& source, const RectInt& sourceRect, int destX, int destY);
    // Same size and pixels as the source.
    void CopyFrom(const Texture& source);

    // Reads `rect` of the active render texture (RenderTexture::active())
    // into this texture at (destX, destY); false, changing nothing, when no
    // render texture is active.
    bool ReadPixels(const RectInt& rect, int destX, int destY);

    // Makes the written texels the ones the renderer shows (bumps version).
    void Apply() { MarkChanged(); }

    Color32* pixels() { return mutableData(); }
};

using Texture2DPtr = std::shared_ptr<Texture2D>;

}  // namespace eng
