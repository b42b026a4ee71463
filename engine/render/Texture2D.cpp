/*
 * Stores a texture as a row-by-row array of 8-bit RGBA texels in memory, with row 0 at the bottom,
 * and provides sampling, decoding and block edits on it. Texel (x, y) sits at y * width + x
 * throughout. Reads through Texel follow the wrap mode, whereas the block functions clip to the
 * texture and ignore what falls outside. Allocate and LoadImage replace the storage and call
 * MarkChanged; the pixel writers, Fill and CopyFrom change texels without calling it.
 */
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/content/ImageData.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

int ClampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The remainder in C++ takes the sign of the dividend: -1 % 4 is -1, which becomes 3 here. n must
// be above zero.
int WrapInt(int v, int n) {
    int r = v % n;
    return r < 0 ? r + n : r;
}

// The part of a block that lies inside a w x h image.
struct Clip {
    int x0, y0, x1, y1;  // image texels [x0, x1) x [y0, y1)
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};
// A block at x = -2, 5 wide, in an image 10 wide gives [0, 3). A block wholly outside comes out
// with its end at or before its start, which empty() catches.
Clip ClipBlock(int x, int y, int bw, int bh, int w, int h) {
    return {std::max(x, 0), std::max(y, 0), std::min(x + bw, w), std::min(y + bh, h)};
}

}  // namespace

Texture::~Texture() = default;

// The first id handed out is 1.
uint64_t Texture::NextUid() {
    static uint64_t next = 0;
    return ++next;
}

Texture::Texture(int width, int height) { Allocate(width, height, Color32{0, 0, 0, 0}); }

void Texture::Allocate(int width, int height, Color32 fill) {
    if (width < 1 || height < 1) {
        Log::Warning("Texture: size " + std::to_string(width) + " x " + std::to_string(height) +
                     " taken as at least 1 x 1");
        width = std::max(width, 1);
        height = std::max(height, 1);
    }
    width_ = width;
    height_ = height;
    // Widening the first factor makes the product a size_t, so large sizes do not overflow int.
    // The same cast guards the index calculations below.
    texels_.assign(static_cast<size_t>(width) * height, fill);
    MarkChanged();
}

// Out-of-range coordinates are legal: on a texture 4 wide, x = -1 reads column 3 with Repeat and
// column 0 otherwise.
Color32 Texture::Texel(int x, int y) const {
    if (texels_.empty()) return {};
    if (wrapMode == WrapMode::Repeat) {
        x = WrapInt(x, width_);
        y = WrapInt(y, height_);
    } else {
        x = ClampInt(x, 0, width_ - 1);
        y = ClampInt(y, 0, height_ - 1);
    }
    return texels_[static_cast<size_t>(y) * width_ + x];
}

Color Texture::Sample(float u, float v, FilterMode filter) const {
    if (texels_.empty()) return Color::clear();
    // Texel centres lie at half positions, so the shift makes whole numbers fall on centres. At u
    // = 0.5 and width 4, fx is 1.5, halfway between texels 1 and 2.
    float fx = u * width_ - 0.5f;
    float fy = v * height_ - 0.5f;
    if (filter == FilterMode::Point) {
        // Adding the half back undoes the shift, leaving the texel that contains the point.
        return ToColor(Texel(static_cast<int>(std::floor(fx + 0.5f)), static_cast<int>(std::floor(fy + 0.5f))));
    }
    // Floor, not a cast, because fx can be negative: -0.5 must give texel -1 and weight 0.5, while
    // a cast would give 0. Texel then resolves -1 by the wrap mode.
    float x0f = std::floor(fx), y0f = std::floor(fy);
    float tx = fx - x0f, ty = fy - y0f;
    int x0 = static_cast<int>(x0f), y0 = static_cast<int>(y0f);
    Color c00 = ToColor(Texel(x0, y0)), c10 = ToColor(Texel(x0 + 1, y0));
    Color c01 = ToColor(Texel(x0, y0 + 1)), c11 = ToColor(Texel(x0 + 1, y0 + 1));
    // The weights lie between 0 and 1 by construction, so the unclamped blend is enough: first
    // along x on both rows, then between the rows.
    Color bottom = Color::LerpUnclamped(c00, c10, tx);
    Color top = Color::LerpUnclamped(c01, c11, tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

// ---- Texture2D ----

Texture2D::Texture2D(int width, int height) : Texture(width, height) {}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height) {
    return std::make_shared<Texture2D>(width, height);
}

std::shared_ptr<Texture2D> Texture2D::FromImage(const ImageData& image) {
    // The buffer length is checked against the stated size before any row is read. An unusable
    // picture gives a 1 x 1 transparent texture, so the result is not null.
    if (image.empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
        auto t = Create(1, 1);
        t->name = image.name;
        return t;
    }
    auto t = Create(image.width, image.height);
    t->name = image.name;
    Color32* out = t->mutableData();
    for (int y = 0; y < image.height; ++y) {
        // Rows are copied in reverse, since row 0 of the texture is the bottom one: for a height
        // of 4, row 0 takes image row 3.
        const uint8_t* src = &image.rgba[static_cast<size_t>(image.height - 1 - y) * image.width * 4];
        std::memcpy(out + static_cast<size_t>(y) * image.width, src, static_cast<size_t>(image.width) * 4);
    }
    return t;
}

std::shared_ptr<Texture2D> Texture2D::Clone() const {
    auto t = Create(width_, height_);
    t->name = name;
    t->filterMode = filterMode;
    t->wrapMode = wrapMode;
    // Replaces the transparent texels from Create; the size already matches.
    t->texels_ = texels_;
    return t;
}

// The existing size and texels are left alone until decoding and conversion have both succeeded,
// so a failure keeps the old picture.
bool Texture2D::LoadImage(const uint8_t* bytes, std::size_t size) {
    // SDL takes the length as an int, so larger buffers are refused before the cast.
    if (!bytes || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (!rw) return false;
    // The 1 hands the stream to SDL_image, which closes it even when loading fails, so it must not
    // be closed here.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) {
        Log::Warning(std::string("Texture2D: cannot decode the picture: ") + IMG_GetError());
        return false;
    }
    // RGBA32 means the byte order R, G, B, A on any machine, which lets whole rows be copied into
    // Color32 below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The decoded surface is no longer needed, whether or not the conversion worked.
    SDL_FreeSurface(loaded);
    if (!rgba || rgba->w < 1 || rgba->h < 1) {
        if (rgba) SDL_FreeSurface(rgba);
        Log::Warning("Texture2D: cannot convert the decoded picture");
        return false;
    }
    SDL_LockSurface(rgba);
    width_ = rgba->w;
    height_ = rgba->h;
    texels_.assign(static_cast<size_t>(width_) * height_, Color32{});
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < height_; ++y) {
        // Steps by pitch, as a surface row may carry padding after its pixels, and counts from the
        // last row to turn the picture bottom up.
        const uint8_t* row = pixels + static_cast<size_t>(height_ - 1 - y) * rgba->pitch;
        std::memcpy(&texels_[static_cast<size_t>(y) * width_], row, static_cast<size_t>(width_) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    MarkChanged();
    return true;
}

// Existing texels are discarded, even when the size stays the same.
void Texture2D::Reinitialize(int width, int height) { Allocate(width, height, Color32{0, 0, 0, 0}); }

void Texture2D::SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, ToColor32(c)); }

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    // Unlike Texel, writes do not wrap or clamp: a position outside the texture is ignored.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || texels_.empty()) return;
    texels_[static_cast<size_t>(y) * width_ + x] = c;
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, width_, height_); }

// The result holds just the part inside the texture, so it can be shorter than bw * bh: a 2 x 2
// block at (3, 3) of a 4 x 4 texture returns one colour.
std::vector<Color> Texture2D::GetPixels(int x, int y, int bw, int bh) const {
    std::vector<Color> out;
    Clip c = ClipBlock(x, y, bw, bh, width_, height_);
    if (c.empty() || texels_.empty()) return out;
    out.reserve(static_cast<size_t>(c.x1 - c.x0) * (c.y1 - c.y0));
    for (int j = c.y0; j < c.y1; ++j)
        for (int i = c.x0; i < c.x1; ++i) out.push_back(ToColor(texels_[static_cast<size_t>(j) * width_ + i]));
    return out;
}

std::vector<Color32> Texture2D::GetPixels32() const { return texels_; }

void Texture2D::SetPixels(const std::vector<Color>& all) {
    // A short array changes nothing, while surplus entries are ignored.
    if (all.size() < texels_.size()) {
        Log::Error("Texture2D.SetPixels: the array is smaller than the texture");
        return;
    }
    for (size_t i = 0; i < texels_.size(); ++i) texels_[i] = ToColor32(all[i]);
}

// The block must hold bw * bh colours, even if part of it is clipped. Its index uses the unclipped
// origin and width: with x = -1, texture column 0 takes block column 1.
void Texture2D::SetPixels(int x, int y, int bw, int bh, const Color* block) {
    Clip c = ClipBlock(x, y, bw, bh, width_, height_);
    if (c.empty() || !block || texels_.empty()) return;
    for (int j = c.y0; j < c.y1; ++j)
        for (int i = c.x0; i < c.x1; ++i)
            texels_[static_cast<size_t>(j) * width_ + i] = ToColor32(block[static_cast<size_t>(j - y) * bw + (i - x)]);
}

void Texture2D::SetPixels32(const std::vector<Color32>& all) {
    if (all.size() < texels_.size()) {
        Log::Error("Texture2D.SetPixels32: the array is smaller than the texture");
        return;
    }
    std::copy(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(texels_.size()), texels_.begin());
}

// Same clipping as the Color version, but the formats match, so each visible row is copied in one
// piece. The source steps by the full bw, not by the clipped width.
void Texture2D::SetPixels32(int x, int y, int bw, int bh, const Color32* block) {
    Clip c = ClipBlock(x, y, bw, bh, width_, height_);
    if (c.empty() || !block || texels_.empty()) return;
    for (int j = c.y0; j < c.y1; ++j)
        std::memcpy(&texels_[static_cast<size_t>(j) * width_ + c.x0], block + static_cast<size_t>(j - y) * bw + (c.x0 - x),
                    static_cast<size_t>(c.x1 - c.x0) * sizeof(Color32));
}

void Texture2D::Fill(const Color& c) { std::fill(texels_.begin(), texels_.end(), ToColor32(c)); }

// Copies texels without scaling. Whatever is cut from the left or bottom of one rectangle is cut
// from the other too, so the remaining texels land where they would have without clipping.
void Texture2D::CopyFrom(const Texture& source, const RectInt& r, int destX, int destY) {
    if (!source.HasPixels() || texels_.empty()) return;
    // Clip the source rectangle to the source, then to the destination.
    int sx0 = std::max(r.x, 0), sy0 = std::max(r.y, 0);
    int sx1 = std::min(r.xMax(), source.width()), sy1 = std::min(r.yMax(), source.height());
    // If r.x is -2 and destX is 0, the first two columns do not exist in the source, so copying
    // starts at source 0 and destination 2.
    int dx0 = destX + (sx0 - r.x), dy0 = destY + (sy0 - r.y);
    // If dx0 is -3, the first three source columns would land outside, so sx0 advances by 3.
    if (dx0 < 0) { sx0 -= dx0; dx0 = 0; }
    if (dy0 < 0) { sy0 -= dy0; dy0 = 0; }
    // Must follow the two shifts above, because the room left is counted from the final starts.
    sx1 = std::min(sx1, sx0 + (width_ - dx0));
    sy1 = std::min(sy1, sy0 + (height_ - dy0));
    if (sx1 <= sx0 || sy1 <= sy0) return;
    for (int j = sy0; j < sy1; ++j)
        std::memcpy(&texels_[static_cast<size_t>(dy0 + j - sy0) * width_ + dx0],
                    source.data() + static_cast<size_t>(j) * source.width() + sx0,
                    static_cast<size_t>(sx1 - sx0) * sizeof(Color32));
}

// Takes over the source's size and texels; name, filter and wrap mode stay as they are.
void Texture2D::CopyFrom(const Texture& source) {
    if (!source.HasPixels()) return;
    width_ = source.width();
    height_ = source.height();
    texels_.assign(source.data(), source.data() + static_cast<size_t>(width_) * height_);
}

}  // namespace eng
