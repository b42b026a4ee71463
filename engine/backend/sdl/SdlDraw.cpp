/*
 * Turns the items of each camera's render list into recorded draw ops and replays them onto the
 * SDL renderer over the screen areas that need it. An item becomes triangles in a shared batch or,
 * on the software renderer where it can, a rectangle copy or fill; effects, masks and tiling go
 * through pictures made on the CPU first. The batch, its texture and the clip rectangle are shared
 * state, so whatever records another op or changes one of them flushes the batch first to keep the
 * paint order. Textures live in caches stamped with the frame that last used them, and stale ones
 * go after the replay.
 */
#include "engine/backend/sdl/SdlDraw.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/backend/sdl/FontSet.h"
#include "engine/backend/sdl/QuadPicture.h"
#include "engine/backend/sdl/RadialFill.h"
#include "engine/backend/sdl/TextLayout.h"
#include "engine/render/CaptionFit.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CpuRasterizer.h"
#include "engine/render/EffectCache.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

// Cached images nobody drew for this many frames are released.
constexpr uint64_t kKeepFrames = 60;
// For stretched and turned pictures. Last drawn in frame 10, one survives the sweeps of frames 11
// and 12 (10 + 2 is not below 12) and goes in frame 13.
constexpr uint64_t kKeepStretched = 2;

// (m after t): first t, then m.
Affine2D Compose(const Affine2D& m, const Affine2D& t) {
    // Columns (a, b) and (c, d) are the images of the x and y axes, and the translation of t
    // passes through m's axes too. With m = {1, 0, 0, -1, 0, 600} and t a shift by (10, 20), the
    // result shifts to (10, 580).
    return {m.a * t.a + m.c * t.b, m.b * t.a + m.d * t.b, m.a * t.c + m.c * t.d,
            m.b * t.c + m.d * t.d, m.a * t.tx + m.c * t.ty + m.tx, m.b * t.tx + m.d * t.ty + m.ty};
}

// Mirrors about the local origin, not the rectangle's centre: a rectangle spanning x 2..5 lands on
// -5..-2. It goes innermost in Compose, so the item's own transform acts on the mirrored shape.
Affine2D Mirror(bool flipX, bool flipY) { return {flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f, 0, 0}; }

SDL_Color ToSdl(const Color& c) {
    const Color32 b = ToColor32(c);
    return {b.r, b.g, b.b, b.a};
}

SDL_Vertex Vertex(Vector2 p, SDL_Color c, float u = 0, float v = 0) { return {{p.x, p.y}, c, {u, v}}; }

// World (or, for the overlay, screen) points to target pixels, y down.
Affine2D CameraToTarget(const Camera& cam, int height) {
    // The mapping is measured rather than derived: the origin and the two unit points are
    // projected on a plane 10 units from the camera along z, and their differences are the axes.
    // If the origin lands at screen (300, 200) with 40 pixels a unit on a target 600 high, the
    // result is {40, 0, 0, -40, 300, 400}.
    const float z = cam.transform()->position().z + 10;
    const Vector3 o = cam.WorldToScreenPoint({0, 0, z});
    const Vector3 x = cam.WorldToScreenPoint({1, 0, z});
    const Vector3 y = cam.WorldToScreenPoint({0, 1, z});
    return {x.x - o.x, -(x.y - o.y), y.x - o.x, -(y.y - o.y), o.x, static_cast<float>(height) - o.y};
}

// Screen y counts up from the bottom and target y down from the top: on a target 600 high, y 0
// goes to 600 and y 600 to 0.
Affine2D ScreenToTarget(int height) { return {1, 0, 0, -1, 0, static_cast<float>(height)}; }

// The camera's rectangle counts y from the bottom, so the result is flipped into target rows: on a
// target 600 high, a camera 300 pixels high starting at 0.5 gets y 600 - 300 - 300 = 0, the top
// half. Sizes are cut to the target and never negative; DrawList draws nothing for an empty one.
SDL_Rect Viewport(const Camera& cam, int width, int height) {
    const float rx = std::clamp(cam.rect.x, 0.0f, 1.0f), ry = std::clamp(cam.rect.y, 0.0f, 1.0f);
    const int x0 = static_cast<int>(std::lround(rx * width));
    const int y0 = static_cast<int>(std::lround(ry * height));
    const int w = std::min(cam.pixelWidth(), width - x0), h = std::min(cam.pixelHeight(), height - y0);
    return {x0, height - y0 - h, std::max(0, w), std::max(0, h)};
}

// FNV-1a over what decides a baked image.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        // Each byte is mixed in before the multiplication, so the result depends on the order of
        // the values. Reader and writer of a key must feed the same fields in the same order.
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    void U64(uint64_t v) { Bytes(&v, sizeof v); }
    // Hashes the bit pattern, so 0 and -0 count as different values; the price is a picture made
    // once more.
    void F(float v) { Bytes(&v, sizeof v); }
    void Placement(const Affine2D& a) {
        for (float v : {a.a, a.b, a.c, a.d, a.tx, a.ty}) F(v);
    }
    void R(const Rect& r) {
        for (float v : {r.x, r.y, r.width, r.height}) F(v);
    }
    // The uid tells textures apart, the version tells changes of one texture apart, and the
    // sampling modes are mixed in because they alter the pixels drawn. No texture still feeds
    // three zeros, so the fields after it keep their places.
    void Tex(const Texture* t) {
        U64(t ? t->uid() : 0);
        U64(t ? t->version() : 0);
        U64(t ? static_cast<uint64_t>(t->filterMode) * 2 + static_cast<uint64_t>(t->wrapMode) : 0);
    }
    // The address stands for which material it is and the version for its settings; the textures
    // it reads are hashed one by one after that.
    void Mat(const Material* m) {
        U64(reinterpret_cast<uintptr_t>(m));
        if (!m) return;
        U64(m->version());
        // Textures a material reads change without changing the material.
        for (const std::string& name : m->SetPropertyNames()) Tex(m->GetTexture(name).get());
    }
};

// Within 0..1, borders included, a repeating texture looks the same as one that does not repeat,
// so such a mesh can stay on the plain path.
bool UvOutsideUnit(const Mesh& mesh) {
    for (const Vector2& uv : mesh.uv())
        if (uv.x < 0 || uv.x > 1 || uv.y < 0 || uv.y > 1) return true;
    return false;
}

// How an item reaches the screen.
enum class Route {
    Plain,    // triangles with its texture
    Picture,  // its material's effect picture as the texture
    Cpu,      // the CPU rasteriser's pixels for the screen area it covers
    Hidden,   // a mask hides it wholly
};

// The order of the tests matters: masks come first, since they can hide an item or force it onto
// the CPU whatever its kind, then tiling, then material effects, then repeating mesh textures.
// What passes them all is drawn as plain triangles.
Route RouteOf(const RenderList& list, const DrawItem& item) {
    if (item.maskInteraction != SpriteMaskInteraction::None) {
        bool any = false;
        for (const DrawItem& m : list.masks())
            if (list.MaskApplies(m, item)) any = true;
        // Shown inside masks with no mask that acts on it: nothing shows.
        if (any) return Route::Cpu;
        // An item shown outside masks, with no mask acting on it, falls through here and is routed
        // as if it were unmasked.
        if (item.maskInteraction == SpriteMaskInteraction::VisibleInsideMask) return Route::Hidden;
    }
    if (item.kind == DrawKind::Tiled) return Route::Cpu;
    if (EffectCache::NeedsPicture(item)) {
        const bool quad = item.kind == DrawKind::Sprite || item.kind == DrawKind::Image || item.kind == DrawKind::Shape;
        // DrawOne lays an effect picture over the item's whole rectangle with uv 0..1, which suits
        // a single quad. Sliced images, meshes, lines and particles have other geometry and are
        // rasterised instead.
        return quad ? Route::Picture : Route::Cpu;
    }
    if (item.kind == DrawKind::Mesh && item.mesh && item.texture && item.texture->wrapMode == WrapMode::Repeat &&
        UvOutsideUnit(*item.mesh))
        return Route::Cpu;
    return Route::Plain;
}

// The tint to draw an effect picture with: the picture already holds the
// material's colour, the item's colour may hold it too.
Color PictureTint(const DrawItem& item) {
    // Divides the material's colour out of the item's, so it is not applied twice: item red 0.4
    // over material red 0.5 gives a tint of 0.8, and 0.5 * 0.8 is 0.4 again. A material component
    // near 0 is not divided by, which would blow the tint up.
    Color tint = item.color;
    const Color m = item.material ? item.material->color() : Color::white();
    auto undo = [](float& c, float by) {
        if (by > 1e-4f) c /= by;
    };
    undo(tint.r, m.r);
    undo(tint.g, m.g);
    undo(tint.b, m.b);
    undo(tint.a, m.a);
    return tint;
}

// Callers start from an inside-out box (minimum 1e30, maximum -1e30), so the first point sets all
// four sides. The pad widens the box by a point's own radius.
void Extend(float& x0, float& y0, float& x1, float& y1, Vector2 p, float pad = 0) {
    x0 = std::min(x0, p.x - pad);
    y0 = std::min(y0, p.y - pad);
    x1 = std::max(x1, p.x + pad);
    y1 = std::max(y1, p.y + pad);
}

}  // namespace

// The renderer and the fonts are borrowed: the destructor frees the textures made here and nothing
// else. The fonts may be null, in which case text and labels are skipped.
SdlDrawer::SdlDrawer(SDL_Renderer* renderer, FontSet* fonts) : renderer_(renderer), fonts_(fonts) {
    SDL_RendererInfo info;
    // The smaller of the two limits is kept, so one number can be tested against both width and
    // height. A limit reported as 0 counts as 16384.
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        maxTextureSize_ = std::min(info.max_texture_width > 0 ? info.max_texture_width : 16384,
                                   info.max_texture_height > 0 ? info.max_texture_height : 16384);
    if (maxTextureSize_ <= 0) maxTextureSize_ = 16384;
    // This flag decides how frames are drawn: with it set, Present redraws what changed, upright
    // quads become copies and fills, and Triangles shifts its vertices by half a pixel.
    software_ = info.name && std::strcmp(info.name, "software") == 0;
    format_ = ScreenFormat(renderer_);
    // Drawn into the screen texture, made in this format.
    flat_.SetTargetFormat(format_);
}

// Asks the renderer itself and needs no drawer, so the screen texture can be made in the same
// layout. If the renderer cannot be queried it counts as a GPU.
uint32_t SdlDrawer::ScreenFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
    // SDL's software blending and filling take their fast paths for this
    // layout only; the GPUs take the images' own.
    return software ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
}

// Replaces the whole texture, so width and height must be those it was created with. The pixels
// are bytes in the order R, G, B, A, with rows pitch bytes apart. Callers follow it with
// NewContent, since the texture's address alone does not show the change.
void SdlDrawer::Upload(SDL_Texture* texture, const void* rgba, int width, int height, int pitch) {
    if (format_ == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(texture, nullptr, rgba, pitch);
        return;
    }
    // Only grown, so a smaller picture after a larger one is not cleared
    // first.
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    // This is scratch space kept between calls to spare the allocation; what it holds past the
    // current picture is left over from earlier ones and is not read.
    if (converted_.size() < bytes) converted_.resize(bytes);
    // The software screen's layout is RGBA with red and blue traded: done
    // here a word at a time, the general conversion for any other.
    if (format_ == SDL_PIXELFORMAT_ARGB8888 && SDL_BYTEORDER == SDL_LIL_ENDIAN)
        RedBlueSwapped(static_cast<const uint8_t*>(rgba), pitch, width, height, converted_.data());
    else
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, pitch, format_, converted_.data(), width * 4);
    // The converted rows are packed tightly whatever the source's pitch was, hence width * 4 here.
    SDL_UpdateTexture(texture, nullptr, converted_.data(), width * 4);
}

SdlDrawer::~SdlDrawer() { DropTextures(); }

// Frees every cached texture at once. The ops and the batch hold bare texture pointers, so they
// are emptied along with the caches, and with no last frame left to compare against the next one
// is drawn whole.
void SdlDrawer::DropTextures() {
    for (auto* cache : {&textures_, &baked_, &stretched_})
        for (auto& [key, c] : *cache) {
            if (c.texture) SDL_DestroyTexture(c.texture);
            if (c.tinted) SDL_DestroyTexture(c.tinted);
        }
    // Text entries never get a tinted copy; CopyQuad makes those for stretched pictures alone.
    for (auto& [key, c] : texts_)
        if (c.texture) SDL_DestroyTexture(c.texture);
    textures_.clear();
    baked_.clear();
    texts_.clear();
    stretched_.clear();
    contents_.clear();
    bands_.clear();
    ops_.Clear();
    lastOps_.Clear();
    flat_.Drop();
    whole_ = true;
    batchTexture_ = nullptr;
    batchVertices_.clear();
    batchIndices_.clear();
}

// Records the frame first and draws it afterwards: cameras that render to textures run first, then
// each screen camera's items are recorded in order, the overlay after the last one, and Present
// replays the result. Counters, batch and ops are per frame; the caches and the previous frame's
// ops carry over.
void SdlDrawer::DrawFrame(int width, int height) {
    ++frame_;
    stats_ = {};
    // DrawBaked numbers the items of one source with these counts, so they must start from zero
    // each frame for an item to find its image again.
    bakedSeen_.clear();
    // The ops of the last frame were made for another screen size, so comparing with them would
    // miss areas that need drawing.
    if (width != width_ || height != height_) whole_ = true;
    width_ = width;
    height_ = height;
    ops_.Clear();
    const SDL_Rect full{0, 0, width, height};
    clip_ = full;
    // Opaque black lies under everything, so a part of the screen that no camera covers has a
    // defined colour and a redrawn area does not keep old pixels.
    ops_.Fill(full, full, {0, 0, 0, 255});

    std::vector<Camera*> cameras = Camera::allCameras();
    // What cameras draw into textures is ready before the screen shows it.
    for (Camera* c : cameras)
        if (c->targetTexture()) c->Render();
    cameras.erase(std::remove_if(cameras.begin(), cameras.end(), [](Camera* c) { return c->targetTexture() != nullptr; }),
                  cameras.end());

    // With no camera for the screen the overlay is still drawn, over the black ground.
    if (cameras.empty()) {
        list_.Build(nullptr, true);
        DrawList(list_, list_.overlayBegin(), list_.size(), ScreenToTarget(height), full);
    }
    for (size_t i = 0; i < cameras.size(); ++i) {
        const Camera& cam = *cameras[i];
        const bool last = i + 1 == cameras.size();
        // The overlay comes with the last camera, so it is drawn once and above all of them, and
        // with the full screen as its clip rather than that camera's viewport.
        list_.Build(&cam, last);
        const SDL_Rect vp = Viewport(cam, width, height);
        if (cam.clearFlags == CameraClearFlags::SolidColor) {
            Flush();
            // The alpha is forced to opaque: the clear replaces what earlier cameras drew in this
            // viewport instead of blending with it.
            const SDL_Color bg = ToSdl(cam.backgroundColor.WithAlpha(1));
            ops_.Fill(full, vp, {bg.r, bg.g, bg.b, 255});
        }
        DrawList(list_, 0, list_.overlayBegin(), CameraToTarget(cam, height), vp);
        if (last) DrawList(list_, list_.overlayBegin(), list_.size(), ScreenToTarget(height), full);
    }
    Flush();
    list_.Clear();
    Present();
    // Must follow Present, because the ops replayed there point at textures that may be destroyed
    // here.
    Evict();
}

// Replays the recorded ops over the damaged rectangles and then keeps them as the base for the
// next comparison. The software renderer redraws the difference between two frames; a GPU, or a
// frame marked whole, gets one rectangle of the full screen.
void SdlDrawer::Present() {
    const SDL_Rect full{0, 0, width_, height_};
    damage_.Clear();
    if (software_ && !whole_) DrawOps::Diff(lastOps_, ops_, damage_);
    else damage_.Add(full);
    // Much of the screen changed in several places: one pass over all of
    // it costs less than a pass over each. (One place is one pass already,
    // over fewer pixels.)
    if (damage_.rects().size() > 1 && damage_.area() * 5 > static_cast<long long>(width_) * height_ * 3) {
        // The limit is three fifths of the screen: at 800 x 600 that is 288,000 of 480,000 pixels.
        // Beyond it, several rectangles are replaced by a single one.
        damage_.Clear();
        damage_.Add(full);
    }
    for (const SDL_Rect& r : damage_.rects()) {
        SDL_Rect area;
        // A damaged rectangle may reach past the screen's edge; it is cut to the screen, and
        // skipped when nothing is left.
        if (!SDL_IntersectRect(&r, &full, &area)) continue;
        ops_.Replay(renderer_, area, software_ ? &flat_ : nullptr);
        stats_.redrawn += static_cast<long long>(area.w) * area.h;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Swapped rather than copied, which keeps both buffers' memory in use. DrawFrame clears the
    // older ops before it records again.
    std::swap(ops_, lastOps_);
    whole_ = false;
}

// Gives the texture's present pixels a number from a rising counter. Ops carry it beside the
// pointer, so new pixels in the same texture, or a new texture at a freed address, are told from
// the old. The cover bands describe the old pixels and go, so BandsOf must be called after this,
// not before.
uint64_t SdlDrawer::NewContent(SDL_Texture* texture) {
    contents_[texture] = ++lastContent_;
    bands_.erase(texture);
    return lastContent_;
}

// Worked out once for each content of a texture and kept until NewContent or Destroy drops it; on
// a hit the pixels passed in are ignored. Callers without pixels at hand pass null and get the
// bands stored earlier, or null when there are none. A pitch of 0 or less means tightly packed
// rows.
std::shared_ptr<const CoverBands> SdlDrawer::BandsOf(SDL_Texture* texture, const uint8_t* pixels, int width, int height,
                                                     int pitch) {
    if (!texture) return nullptr;
    if (const auto it = bands_.find(texture); it != bands_.end()) return it->second;
    if (!pixels || width <= 0 || height <= 0) return nullptr;
    auto bands = std::make_shared<const CoverBands>(CoverBandsOf(pixels, pitch > 0 ? pitch : width * 4, width, height));
    bands_[texture] = bands;
    return bands;
}

// 0 stands for no texture, or for one that has not been given content.
uint64_t SdlDrawer::ContentOf(SDL_Texture* texture) const {
    if (!texture) return 0;
    const auto it = contents_.find(texture);
    return it == contents_.end() ? 0 : it->second;
}

// Accepts null. Both tables are keyed by address, so the entries must go with the texture, or a
// later one created at the same address would inherit them.
void SdlDrawer::Destroy(SDL_Texture* texture) {
    if (!texture) return;
    // Flush reads the batch texture's scale mode and content number, so it has to run while the
    // texture still exists.
    if (batchTexture_ == texture) Flush();
    contents_.erase(texture);
    bands_.erase(texture);
    SDL_DestroyTexture(texture);
}

// Draws the items from begin up to but not including end, all under one clip rectangle. Flush
// stamps a batch with the current clip, so what is pending goes out before the clip changes, and
// this list's last triangles go out before the next caller sets another.
void SdlDrawer::DrawList(const RenderList& list, size_t begin, size_t end, const Affine2D& toTarget, const SDL_Rect& clip) {
    if (begin >= end || clip.w <= 0 || clip.h <= 0) return;
    Flush();
    clip_ = clip;
    for (size_t i = begin; i < end; ++i) DrawOne(list, list[i], toTarget, clip);
    Flush();
}

// Masks draw nothing themselves; they act through the items they cover. Text takes its own path
// and is counted under texts, not items.
void SdlDrawer::DrawOne(const RenderList& list, const eng::DrawItem& item, const Affine2D& toTarget, const SDL_Rect& clip) {
    if (item.kind == DrawKind::Mask) return;
    if (item.kind == DrawKind::Text) {
        DrawText(item, toTarget);
        return;
    }
    switch (RouteOf(list, item)) {
        case Route::Hidden:
            return;
        case Route::Cpu:
            DrawBaked(list, item, toTarget, clip);
            ++stats_.baked;
            break;
        case Route::Picture:
            // When no picture can be had the item is not drawn at all, rather than drawn without
            // its effect.
            if (const Texture2D* picture = effects_.Get(item)) {
                // The item belongs to the list and is read-only here, so a copy takes the picture.
                // The picture already shows the part of the texture the item uses, hence uv 0..1.
                eng::DrawItem shown = item;
                shown.texture = picture;
                shown.uv = Rect(0, 0, 1, 1);
                shown.color = PictureTint(item);
                // The picture is sampled as the texture it stands for.
                filterOf_ = item.texture;
                DrawPlain(list, shown, toTarget);
                // Cleared at once, so the following items are sampled by their own textures'
                // filters again.
                filterOf_ = nullptr;
                ++stats_.baked;
            }
            break;
        case Route::Plain:
            DrawPlain(list, item, toTarget);
            break;
    }
    ++stats_.items;
    // The caption is drawn after its shape, whichever route the shape took, and so lies on top of
    // it. A hidden shape has returned above and shows no caption.
    if (item.kind == DrawKind::Shape && item.text && !item.text->empty()) DrawLabel(item, toTarget);
}

void SdlDrawer::DrawPlain(const RenderList& list, const eng::DrawItem& item, const Affine2D& toTarget) {
    switch (item.kind) {
        case DrawKind::Sprite:
        case DrawKind::Shape:
        case DrawKind::Image:
        case DrawKind::Tiled:
            // DrawRadial returns false for anything but a partly filled radial image, and the
            // plain quad is drawn then. Tiled items get here from DrawBaked under a turned camera,
            // and appear as one quad.
            if (!DrawRadial(item, toTarget)) DrawQuad(item, toTarget);
            break;
        case DrawKind::Sliced:
            DrawSliced(item, toTarget);
            break;
        case DrawKind::Mesh:
            DrawMesh(item, toTarget);
            break;
        case DrawKind::Line:
            DrawLine(list, item, toTarget);
            break;
        case DrawKind::Particles:
            DrawParticles(list, item, toTarget);
            break;
        case DrawKind::Text:
        case DrawKind::Mask:
            break;
    }
}

// ---- geometry ----

void SdlDrawer::Triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices, int indexCount) {
    // Appends to the batch instead of drawing, so the vertex and index arrays may be temporaries
    // of the caller. The position test below is written as a negated comparison because NaN fails
    // every comparison and is thus caught as well; one bad vertex drops the whole call.
    if (count <= 0 || indexCount <= 0) return;
    // A collapsed or runaway placement (NaN, or millions of pixels away)
    // draws nothing rather than reach the rasteriser.
    for (int i = 0; i < count; ++i)
        if (!(std::fabs(vertices[i].position.x) < 1e7f) || !(std::fabs(vertices[i].position.y) < 1e7f)) return;
    // Triangles wholly transparent (a shape faded out) blend into no pixel:
    // they are left out rather than filled pixel by pixel.
    if (std::all_of(vertices, vertices + count, [](const SDL_Vertex& v) { return v.color.a == 0; })) return;
    // A batch has one texture, null for plain colour. Runs of items with the same texture join
    // into one op, and a change of texture ends it.
    if (texture != batchTexture_) Flush();
    batchTexture_ = texture;
    // Indices arrive counted from the caller's first vertex and are moved past the vertices
    // already held: a second quad with 0, 1, 2, 0, 2, 3 is stored as 4, 5, 6, 4, 6, 7.
    const int base = static_cast<int>(batchVertices_.size());
    batchVertices_.insert(batchVertices_.end(), vertices, vertices + count);
    if (software_)
        // SDL's software triangles cover a pixel by its far corner rather
        // than its centre; half a pixel moves them to the centre rule of
        // the CPU rasteriser and the GPUs. (Its nearest-texel sampling
        // spreads 0..1 over texels 0..size-1, up to one texel off across a
        // texture; that stays.)
        for (size_t i = static_cast<size_t>(base); i < batchVertices_.size(); ++i) {
            // The loop starts at base, so vertices batched by earlier calls are not shifted a
            // second time.
            batchVertices_[i].position.x += 0.5f;
            batchVertices_[i].position.y += 0.5f;
        }
    for (int i = 0; i < indexCount; ++i) batchIndices_.push_back(base + indices[i]);
}

// Turns the pending triangles into one op. The clip, the texture's content number and its scale
// mode are read here and not when the triangles were added, so call this before any of them
// changes and before recording another kind of op.
void SdlDrawer::Flush() {
    if (!batchIndices_.empty()) {
        SDL_ScaleMode mode = SDL_ScaleModeNearest;
        if (batchTexture_) SDL_GetTextureScaleMode(batchTexture_, &mode);
        ops_.Triangles(batchTexture_, ContentOf(batchTexture_), mode, clip_, batchVertices_.data(),
                       static_cast<int>(batchVertices_.size()), batchIndices_.data(), static_cast<int>(batchIndices_.size()));
    }
    batchVertices_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
}

// Returns the SDL copy of an engine texture, created or refreshed when needed, or null when there
// are no pixels, the texture is too large or SDL cannot create it. Callers then draw nothing. When
// filterOf is given, its filter mode is used in place of the texture's own.
SDL_Texture* SdlDrawer::TextureFor(const Texture* t, const Texture* filterOf) {
    if (!t || !t->HasPixels()) return nullptr;
    if (t->width() > maxTextureSize_ || t->height() > maxTextureSize_) {
        if (!warnedTooLarge_)
            Log::Warning("Renderer: a texture of " + std::to_string(t->width()) + " x " + std::to_string(t->height()) +
                         " is larger than the renderer takes; it is not drawn");
        warnedTooLarge_ = true;
        return nullptr;
    }
    Cached& c = textures_[t->uid()];
    if (c.texture && (c.width != t->width() || c.height != t->height())) {
        Destroy(c.texture);
        // The fresh entry also forgets the version and scale mode, so the new texture is filled
        // and set up by the steps below.
        c = Cached{};
    }
    if (!c.texture) {
        c.texture = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, t->width(), t->height());
        if (!c.texture) return nullptr;
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        NewContent(c.texture);
        c.width = t->width();
        c.height = t->height();
    }
    if (c.version != t->version()) {
        // Triangles already batched were meant to show the old pixels, so they are recorded under
        // the old content number before the upload.
        if (batchTexture_ == c.texture) Flush();
        Upload(c.texture, t->data(), t->width(), t->height(), t->width() * 4);
        c.version = t->version();
        NewContent(c.texture);
        ++stats_.uploads;
    }
    const FilterMode filter = (filterOf ? filterOf : t)->filterMode;
    const int mode = filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    if (c.scaleMode != mode) {
        // Flush reads the mode from the texture, so the pending triangles must be recorded before
        // it is switched.
        if (batchTexture_ == c.texture) Flush();
        SDL_SetTextureScaleMode(c.texture, static_cast<SDL_ScaleMode>(mode));
        c.scaleMode = mode;
    }
    c.lastFrame = frame_;
    return c.texture;
}

namespace {

// A w x h picture of `sw` x `sh` texels from `pixels` (rows `pitch` bytes
// apart), stretched by SDL's own scaler and mirrored as asked; null when
// it cannot be made.
SDL_Surface* Stretched(const uint8_t* pixels, int pitch, int sw, int sh, int w, int h, bool linear, bool mirrorCols,
                       bool mirrorRows) {
    // This surface only wraps the caller's pixels, which are read and not written, so the cast is
    // harmless and freeing the surface leaves them alone. The surface returned at the end is the
    // caller's to free.
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels), sw, sh, 32, pitch,
                                                          SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    const bool ok = src && dst &&
                    (linear ? SDL_SoftStretchLinear(src, nullptr, dst, nullptr) : SDL_SoftStretch(src, nullptr, dst, nullptr)) == 0;
    SDL_FreeSurface(src);
    if (!ok) {
        SDL_FreeSurface(dst);
        return nullptr;
    }
    auto* rows = static_cast<uint8_t*>(dst->pixels);
    if (mirrorRows) {
        // Row by row through a spare row, whole rows at a time.
        const size_t rowBytes = static_cast<size_t>(w) * 4;
        std::vector<uint8_t> spare(rowBytes);
        // Swaps rows from the outside in and stops at half the height: with 5 rows, 0 and 4 then 1
        // and 3 change places and row 2 stays.
        for (int y = 0; y < h / 2; ++y) {
            uint8_t* top = rows + static_cast<size_t>(y) * static_cast<size_t>(dst->pitch);
            uint8_t* bottom = rows + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(dst->pitch);
            std::memcpy(spare.data(), top, rowBytes);
            std::memcpy(top, bottom, rowBytes);
            std::memcpy(bottom, spare.data(), rowBytes);
        }
    }
    if (mirrorCols)
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(rows + static_cast<size_t>(y) * static_cast<size_t>(dst->pitch));
            // Works on 32-bit words, so the four bytes of a pixel stay together while the row
            // turns round.
            std::reverse(row, row + w);
        }
    return dst;
}

// Accepts a coordinate within a thousandth of a whole number, to absorb the rounding of uv times
// size: 31.9996 passes as 32, 31.99 does not. The rounded value is stored either way.
bool WholeTexel(float f, int& out) {
    out = static_cast<int>(std::lround(f));
    return std::fabs(f - static_cast<float>(out)) < 1e-3f;
}

}  // namespace

// Draws a textured quad as a rectangle copy on the software renderer. True means it is dealt with,
// including when no pixel of it shows; false means the caller must draw it as triangles. The
// pixels may be null, and then a copy at the picture's own size is the one thing that can be done
// here.
bool SdlDrawer::CopyQuad(SDL_Texture* texture, const SDL_Vertex q[4], const uint8_t* pixels, int width, int height,
                         bool linear) {
    if (!software_ || !texture) return false;
    // Upright: corners 0-1 and 2-3 share rows, 1-2 and 3-0 columns, and
    // the texture follows them; one colour.
    const SDL_FPoint &p0 = q[0].position, &p1 = q[1].position, &p2 = q[2].position, &p3 = q[3].position;
    const SDL_FPoint &t0 = q[0].tex_coord, &t1 = q[1].tex_coord, &t2 = q[2].tex_coord, &t3 = q[3].tex_coord;
    // A copy is modulated by a single colour, so a quad whose corners differ in colour is left to
    // the triangles.
    for (int i = 1; i < 4; ++i)
        if (std::memcmp(&q[i].color, &q[0].color, sizeof(SDL_Color)) != 0) return false;
    if (p0.y != p1.y || p2.y != p3.y || p1.x != p2.x || p3.x != p0.x || t0.y != t1.y || t2.y != t3.y || t1.x != t2.x ||
        t3.x != t0.x)
        return TurnedQuad(texture, q, pixels, width, height, linear);
    // The corners may come in either direction, so positions are sorted and the texture
    // coordinates follow them. With corner 0 at x 100, u 0 and corner 1 at x 40, u 1, the left
    // side has u 1 and the right u 0, which marks the columns as mirrored.
    const bool leftFirst = p0.x < p1.x, topFirst = p0.y < p2.y;
    const float xa = std::min(p0.x, p1.x), xb = std::max(p0.x, p1.x);
    const float ya = std::min(p0.y, p2.y), yb = std::max(p0.y, p2.y);
    const float uLeft = leftFirst ? t0.x : t1.x, uRight = leftFirst ? t1.x : t0.x;
    const float vTop = topFirst ? t0.y : t2.y, vBottom = topFirst ? t2.y : t0.y;
    const bool mirrorCols = uLeft > uRight, mirrorRows = vTop > vBottom;
    int sx = 0, sy = 0, sx1 = 0, sy1 = 0;
    // A copy needs whole source texels: u 0.25..0.5 of a texture 64 wide is columns 16..32. Parts
    // of texels, or a range outside the texture, go to TurnedQuad, which samples pixel by pixel.
    if (!WholeTexel(std::min(uLeft, uRight) * static_cast<float>(width), sx) ||
        !WholeTexel(std::max(uLeft, uRight) * static_cast<float>(width), sx1) ||
        !WholeTexel(std::min(vTop, vBottom) * static_cast<float>(height), sy) ||
        !WholeTexel(std::max(vTop, vBottom) * static_cast<float>(height), sy1) || sx < 0 || sy < 0 || sx1 > width ||
        sy1 > height || sx1 <= sx || sy1 <= sy)
        return TurnedQuad(texture, q, pixels, width, height, linear);
    const int sw = sx1 - sx, sh = sy1 - sy;
    // The pixels whose centres the quad covers; a picture drawn at its own
    // size (text, CPU images) keeps it.
    const int x0 = static_cast<int>(std::ceil(xa - 0.5f)), y0 = static_cast<int>(std::ceil(ya - 0.5f));
    int x1 = static_cast<int>(std::ceil(xb - 0.5f)), y1 = static_cast<int>(std::ceil(yb - 0.5f));
    // Rounding both edges separately can add or lose a column. A 32-texel picture from 10.499 to
    // 42.501 would cover 10..43, that is 33 pixels; its width is within 0.01 of 32, so it ends at
    // 42 and is copied unscaled.
    if (std::fabs((xb - xa) - static_cast<float>(sw)) < 0.01f) x1 = x0 + sw;
    if (std::fabs((yb - ya) - static_cast<float>(sh)) < 0.01f) y1 = y0 + sh;
    const int dw = x1 - x0, dh = y1 - y0;
    const SDL_Rect dst{x0, y0, dw, dh};
    SDL_Rect shown;
    if (dw <= 0 || dh <= 0 || !SDL_IntersectRect(&dst, &clip_, &shown)) return true;  // no pixel of it shows
    const SDL_Color col = q[0].color;
    // Same size and not mirrored: the texture itself is copied, with no cached picture in between.
    // Text and baked images, which pass no pixels, depend on this branch.
    if (dw == sw && dh == sh && !mirrorCols && !mirrorRows) {
        Flush();
        ops_.Copy(texture, ContentOf(texture), clip_, {sx, sy, sw, sh}, dst, col, BandsOf(texture, pixels, width, height));
        return true;
    }
    // Without pixels there is nothing to stretch. A picture larger than four screens (1,920,000
    // pixels at 800 x 600) or than the texture limit is not worth making or cannot be made, and is
    // left to the triangles, which are clipped.
    if (!pixels || static_cast<long long>(dw) * dh > 4LL * width_ * height_ || dw > maxTextureSize_ || dh > maxTextureSize_)
        return false;
    // The key holds the pixels' content number, the source part, the size and the sampling, but
    // neither position nor colour: a picture that moves at a constant size, or fades, keeps using
    // one entry.
    Hasher key;
    key.U64(ContentOf(texture));
    for (int v : {sx, sy, sw, sh, dw, dh, static_cast<int>(mirrorCols), static_cast<int>(mirrorRows), static_cast<int>(linear)})
        key.U64(static_cast<uint64_t>(v));
    Cached& c = stretched_[key.h];
    if (!c.texture) {
        // Starts at the first texel of the part, (sy * width + sx) * 4 bytes in, while the pitch
        // stays that of the whole texture.
        SDL_Surface* picture = Stretched(pixels + (static_cast<size_t>(sy) * static_cast<size_t>(width) + static_cast<size_t>(sx)) * 4,
                                         width * 4, sw, sh, dw, dh, linear, mirrorCols, mirrorRows);
        if (picture) c.texture = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, dw, dh);
        if (!c.texture) {
            SDL_FreeSurface(picture);
            // The lookup above inserted an empty entry; it is taken out again so that a failure
            // leaves nothing behind. The reference c is dead from here on.
            stretched_.erase(key.h);
            return false;
        }
        Upload(c.texture, picture->pixels, dw, dh, picture->pitch);
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        NewContent(c.texture);
        const auto bands = BandsOf(c.texture, static_cast<const uint8_t*>(picture->pixels), dw, dh, picture->pitch);
        // Drawn tinted and opaque in part (a dimmed backdrop): the opaque
        // middles are copied from a tinted picture, sparing the tint of
        // every pixel every frame. A tint that changes each frame keeps to
        // the modulated copy.
        const bool white = col.r == 255 && col.g == 255 && col.b == 255;
        const bool opaqueMiddle = std::any_of(bands->begin(), bands->end(),
                                              [](const CoverBand& b) { return b.opaqueX1 > b.opaqueX0; });
        if (!white && col.a == 255 && opaqueMiddle) {
            auto* rows = static_cast<uint8_t*>(picture->pixels);
            // Changes the picture in place, so this must come after the untinted pixels were
            // uploaded and their bands worked out.
            TintPixels(rows, picture->pitch, dw, dh, col);
            c.tinted = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, dw, dh);
            if (c.tinted) {
                Upload(c.tinted, rows, dw, dh, picture->pitch);
                c.tint = col;
            }
        }
        SDL_FreeSurface(picture);
        c.width = dw;
        c.height = dh;
    }
    c.lastFrame = frame_;
    Flush();
    // The tinted copy suits the one colour it was made with. Any other colour drawn from the same
    // entry uses the plain picture, modulated.
    const bool tinted = c.tinted && std::memcmp(&c.tint, &col, sizeof col) == 0;
    ops_.Copy(c.texture, ContentOf(c.texture), clip_, {0, 0, dw, dh}, dst, col, BandsOf(c.texture),
              tinted ? c.tinted : nullptr);
    return true;
}

// Records an untextured upright quad as a plain fill in the colour of its first corner. The caller
// has checked that it is opaque. False means triangles are needed.
bool SdlDrawer::FillQuad(const SDL_Vertex q[4]) {
    if (!software_) return false;
    const SDL_FPoint &p0 = q[0].position, &p1 = q[1].position, &p2 = q[2].position, &p3 = q[3].position;
    if (p0.y != p1.y || p2.y != p3.y || p1.x != p2.x || p3.x != p0.x) return false;
    // The pixels whose centres it covers.
    const int x0 = static_cast<int>(std::ceil(std::min(p0.x, p1.x) - 0.5f)),
              x1 = static_cast<int>(std::ceil(std::max(p0.x, p1.x) - 0.5f));
    const int y0 = static_cast<int>(std::ceil(std::min(p0.y, p2.y) - 0.5f)),
              y1 = static_cast<int>(std::ceil(std::max(p0.y, p2.y) - 0.5f));
    // Too thin to cover a pixel centre: a quad from x 10.6 to 11.4 gives 11 for both edges and
    // shows nothing, which still counts as done.
    if (x1 <= x0 || y1 <= y0) return true;
    Flush();
    ops_.Fill(clip_, {x0, y0, x1 - x0, y1 - y0}, q[0].color);
    return true;
}

// Draws a turned quad, or one that cuts through texels, by rendering the part of it inside the
// clip into a picture of its own and copying that. Results are as for CopyQuad: true when done or
// out of sight, false when triangles must do it.
bool SdlDrawer::TurnedQuad(SDL_Texture* texture, const SDL_Vertex q[4], const uint8_t* pixels, int width, int height,
                           bool linear) {
    if (!pixels) return false;
    float x0 = q[0].position.x, x1 = x0, y0 = q[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, q[i].position.x);
        x1 = std::max(x1, q[i].position.x);
        y0 = std::min(y0, q[i].position.y);
        y1 = std::max(y1, q[i].position.y);
    }
    if (!(x1 - x0 < 1e6f) || !(y1 - y0 < 1e6f)) return false;
    // Rounded outwards so partly covered pixels are included: x 10.2 to 20.7 gives columns from
    // 10, 21 - 10 = 11 of them.
    const SDL_Rect reach{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                         static_cast<int>(std::ceil(x1)) - static_cast<int>(std::floor(x0)),
                         static_cast<int>(std::ceil(y1)) - static_cast<int>(std::floor(y0))};
    SDL_Rect area;
    if (!SDL_IntersectRect(&reach, &clip_, &area)) return true;  // no pixel of it shows
    if (static_cast<long long>(area.w) * area.h > 4LL * width_ * height_) return false;
    // The picture is tied to its exact place, so corners, texture coordinates and clipped area are
    // all in the key, and a moving quad makes a new one each frame. The colour is left out because
    // the copy applies it.
    Hasher key;
    key.U64(ContentOf(texture));
    for (int i = 0; i < 4; ++i) {
        key.F(q[i].position.x);
        key.F(q[i].position.y);
        key.F(q[i].tex_coord.x);
        key.F(q[i].tex_coord.y);
    }
    for (int v : {area.x, area.y, area.w, area.h, static_cast<int>(linear)}) key.U64(static_cast<uint64_t>(v));
    Cached& c = stretched_[key.h];
    if (!c.texture) {
        std::vector<uint8_t> rgba;
        // Made in the screen's own layout where it can be, so it goes up
        // as it is.
        const bool screenLayout = format_ == SDL_PIXELFORMAT_ARGB8888 && SDL_BYTEORDER == SDL_LIL_ENDIAN;
        if (QuadPicture(q, pixels, width, height, linear, area, rgba, screenLayout))
            c.texture = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, area.w, area.h);
        if (!c.texture) {
            stretched_.erase(key.h);
            return false;
        }
        if (screenLayout)
            SDL_UpdateTexture(c.texture, nullptr, rgba.data(), area.w * 4);
        else
            Upload(c.texture, rgba.data(), area.w, area.h, area.w * 4);
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        NewContent(c.texture);
        // The bands are stored now, while the pixels are at hand; the copy below looks them up by
        // texture alone.
        BandsOf(c.texture, rgba.data(), area.w, area.h);
        c.width = area.w;
        c.height = area.h;
    }
    c.lastFrame = frame_;
    Flush();
    ops_.Copy(c.texture, ContentOf(c.texture), clip_, {0, 0, area.w, area.h}, area, q[0].color, BandsOf(c.texture));
    return true;
}

// Corners run round the rectangle from its lower left, the order CopyQuad, FillQuad and the two
// triangles all rely on. The cheaper rectangle paths are tried first, and the triangles take what
// those refuse.
void SdlDrawer::DrawQuad(const eng::DrawItem& item, const Affine2D& toTarget) {
    SDL_Texture* tex = TextureFor(item.texture, filterOf_);
    if (item.texture && !tex) return;  // a texture without pixels shows nothing
    const Affine2D p = Compose(toTarget, Compose(item.transform, Mirror(item.flipX, item.flipY)));
    const Rect& r = item.localRect;
    const Rect& uv = item.uv;
    const SDL_Color col = ToSdl(item.color);
    const SDL_Vertex v[4] = {Vertex(p.Apply({r.x, r.y}), col, uv.x, uv.y),
                             Vertex(p.Apply({r.xMax(), r.y}), col, uv.xMax(), uv.y),
                             Vertex(p.Apply({r.xMax(), r.yMax()}), col, uv.xMax(), uv.yMax()),
                             Vertex(p.Apply({r.x, r.yMax()}), col, uv.x, uv.yMax())};
    if (tex && CopyQuad(tex, v, reinterpret_cast<const uint8_t*>(item.texture->data()), item.texture->width(),
                        item.texture->height(), (filterOf_ ? filterOf_ : item.texture)->filterMode != FilterMode::Point))
        return;
    // FillQuad stores a flat colour, so a translucent quad goes on to the triangles.
    if (!item.texture && col.a == 255 && FillQuad(v)) return;
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    Triangles(tex, v, 4, idx, 6);
}

// Cuts the rectangle and the texture at the same borders into three by three cells, so corners
// keep their size while the edges and the middle stretch.
void SdlDrawer::DrawSliced(const eng::DrawItem& item, const Affine2D& toTarget) {
    SDL_Texture* tex = TextureFor(item.texture, filterOf_);
    if (item.texture && !tex) return;
    const Affine2D p = Compose(toTarget, Compose(item.transform, Mirror(item.flipX, item.flipY)));
    const Rect& r = item.localRect;
    const Rect& uv = item.uv;
    float bl = item.border.left, br = item.border.right, bb = item.border.bottom, bt = item.border.top;
    // Too small for its borders: the borders shrink evenly.
    if (bl + br > r.width && bl + br > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5 and become 15 and 5. The texture
        // borders stay as they are, so the corner art is squeezed rather than cut, and the middle
        // column has no width left.
        const float k = r.width / (bl + br);
        bl *= k;
        br *= k;
    }
    if (bb + bt > r.height && bb + bt > 0) {
        const float k = r.height / (bb + bt);
        bb *= k;
        bt *= k;
    }
    const float xs[4] = {r.x, r.x + bl, r.xMax() - br, r.xMax()};
    const float ys[4] = {r.y, r.y + bb, r.yMax() - bt, r.yMax()};
    const float us[4] = {uv.x, uv.x + item.uvBorder.left, uv.xMax() - item.uvBorder.right, uv.xMax()};
    const float vs[4] = {uv.y, uv.y + item.uvBorder.bottom, uv.yMax() - item.uvBorder.top, uv.yMax()};
    // Other sources than an Image have no such setting and keep their middle.
    bool fillCenter = true;
    if (const auto* image = dynamic_cast<const Image*>(item.source)) fillCenter = image->fillCenter;
    const SDL_Color col = ToSdl(item.color);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            // A border of 0 or a middle squeezed away gives a cell without area, which is left
            // out.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            const SDL_Vertex v[4] = {Vertex(p.Apply({xs[i], ys[j]}), col, us[i], vs[j]),
                                     Vertex(p.Apply({xs[i + 1], ys[j]}), col, us[i + 1], vs[j]),
                                     Vertex(p.Apply({xs[i + 1], ys[j + 1]}), col, us[i + 1], vs[j + 1]),
                                     Vertex(p.Apply({xs[i], ys[j + 1]}), col, us[i], vs[j + 1])};
            const int idx[6] = {0, 1, 2, 0, 2, 3};
            Triangles(tex, v, 4, idx, 6);
        }
}

// True means the item is dealt with, even when nothing was drawn; false sends it to DrawQuad. It
// draws the fill as a fan of triangles around the fan's first point.
bool SdlDrawer::DrawRadial(const eng::DrawItem& item, const Affine2D& toTarget) {
    const auto* image = dynamic_cast<const Image*>(item.source);
    if (!image || image->type != Image::Type::Filled) return false;
    RadialKind kind;
    switch (image->fillMethod) {
        case Image::FillMethod::Radial90: kind = RadialKind::Radial90; break;
        case Image::FillMethod::Radial180: kind = RadialKind::Radial180; break;
        case Image::FillMethod::Radial360: kind = RadialKind::Radial360; break;
        default: return false;
    }
    // A full image is an ordinary quad, which DrawQuad may be able to copy as a rectangle.
    if (image->fillAmount() >= 1) return false;
    SDL_Texture* tex = TextureFor(item.texture, filterOf_);
    // Returns true so that DrawPlain does not go on to try the whole quad.
    if (item.texture && !tex) return true;
    const std::vector<Vector2> fan = RadialFillFan(kind, image->fillOrigin, image->fillClockwise, image->fillAmount());
    if (fan.size() < 3) return true;
    const Affine2D p = Compose(toTarget, Compose(item.transform, Mirror(item.flipX, item.flipY)));
    const Rect& r = item.localRect;
    const Rect& uv = item.uv;
    const SDL_Color col = ToSdl(item.color);
    std::vector<SDL_Vertex> v;
    // Fan points are fractions of the rectangle, and the same fraction is taken of the uv range,
    // so the picture stays in place as the fill grows: (0.5, 0.5) is the centre of both.
    for (Vector2 s : fan)
        v.push_back(Vertex(p.Apply({r.x + s.x * r.width, r.y + s.y * r.height}), col, uv.x + s.x * uv.width,
                           uv.y + s.y * uv.height));
    std::vector<int> idx;
    // Five points give the triangles 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    Triangles(tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
    return true;
}

void SdlDrawer::DrawMesh(const eng::DrawItem& item, const Affine2D& toTarget) {
    if (!item.mesh) return;
    SDL_Texture* tex = TextureFor(item.texture, filterOf_);
    if (item.texture && !tex) return;
    const Mesh& mesh = *item.mesh;
    const Affine2D p = Compose(toTarget, item.transform);
    const auto& verts = mesh.vertices();
    const auto& uv = mesh.uv();
    const auto& colors = mesh.colors();
    std::vector<SDL_Vertex> v(verts.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        // The colour and uv arrays may be shorter than the vertices: a missing colour counts as
        // white, a missing uv as (0, 0). The vertex's z is dropped.
        const Color c = (i < colors.size() ? colors[i] : Color::white()) * item.color;
        const Vector2 t = i < uv.size() ? uv[i] : Vector2{0, 0};
        v[i] = Vertex(p.Apply({verts[i].x, verts[i].y}), ToSdl(c), t.x, t.y);
    }
    std::vector<int> idx;
    const auto& tri = mesh.triangles();
    // One or two indices left over at the end are ignored, and a triangle naming a vertex that
    // does not exist is skipped while the others are still drawn.
    for (size_t k = 0; k + 2 < tri.size(); k += 3) {
        bool ok = true;
        for (size_t e = 0; e < 3; ++e)
            if (tri[k + e] < 0 || static_cast<size_t>(tri[k + e]) >= verts.size()) ok = false;
        if (ok) idx.insert(idx.end(), {tri[k], tri[k + 1], tri[k + 2]});
    }
    Triangles(tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void SdlDrawer::DrawLine(const RenderList& list, const eng::DrawItem& item, const Affine2D& toTarget) {
    // Each point carries its width and colour; a looped line already ends
    // on its first point.
    const auto& pts = list.points();
    const auto& widths = list.pointSizes();
    const auto& colors = list.pointColors();
    // Written as k + 1 < count because the count is unsigned: for an empty line, count - 1 would
    // wrap to a huge number. Each pair of neighbours becomes a quad of its own, in the list's
    // coordinates, without the item's transform.
    for (uint32_t k = 0; k + 1 < item.pointCount; ++k) {
        const size_t i0 = item.firstPoint + k, i1 = i0 + 1;
        const Vector2 a = pts[i0], b = pts[i1];
        const Vector2 d = b - a;
        const float len = d.magnitude();
        // Two equal points have no direction, and the division below would yield NaN.
        if (len <= 0) continue;
        // The direction turned a quarter and scaled to length 1: from (3, 4), of length 5, comes
        // (-0.8, 0.6). Half the width is laid off along it on both sides of the line.
        const Vector2 normal{-d.y / len, d.x / len};
        const Vector2 na = normal * (widths[i0] * 0.5f), nb = normal * (widths[i1] * 0.5f);
        const SDL_Color ca = ToSdl(colors[i0]), cb = ToSdl(colors[i1]);
        const SDL_Vertex v[4] = {Vertex(toTarget.Apply(a + na), ca), Vertex(toTarget.Apply(a - na), ca),
                                 Vertex(toTarget.Apply(b - nb), cb), Vertex(toTarget.Apply(b + nb), cb)};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        Triangles(nullptr, v, 4, idx, 6);
    }
}

// Draws each particle as a disc of 16 triangles around its centre; the stored size is the
// diameter.
void SdlDrawer::DrawParticles(const RenderList& list, const eng::DrawItem& item, const Affine2D& toTarget) {
    constexpr int kSides = 16;
    for (uint32_t k = 0; k < item.pointCount; ++k) {
        const size_t i = item.firstPoint + k;
        const Vector2 c = list.points()[i];
        const float r = list.pointSizes()[i] * 0.5f;
        // Also leaves out a size that is NaN, which a test for r <= 0 would let through.
        if (!(r > 0)) continue;
        const SDL_Color col = ToSdl(list.pointColors()[i]);
        SDL_Vertex v[kSides + 1];
        int idx[kSides * 3];
        v[0] = Vertex(toTarget.Apply(c), col);
        for (int s = 0; s < kSides; ++s) {
            const float a = 6.2831853f * static_cast<float>(s) / kSides;
            v[s + 1] = Vertex(toTarget.Apply({c.x + r * std::cos(a), c.y + r * std::sin(a)}), col);
            idx[s * 3] = 0;
            idx[s * 3 + 1] = s + 1;
            // The rim wraps round: for the last side, s = 15, this is 16 % 16 + 1 = 1, the first
            // rim vertex.
            idx[s * 3 + 2] = (s + 1) % kSides + 1;
        }
        Triangles(nullptr, v, kSides + 1, idx, kSides * 3);
    }
}

// ---- the CPU path ----

void SdlDrawer::DrawBaked(const RenderList& list, const eng::DrawItem& item, const Affine2D& toTarget, const SDL_Rect& clip) {
    // The CPU view maps world axes onto pixel axes; a turned camera is
    // drawn the plain way.
    if (toTarget.b != 0 || toTarget.c != 0 || toTarget.a == 0 || toTarget.d == 0) {
        DrawPlain(list, item, toTarget);
        return;
    }
    // The screen area the item covers.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    switch (item.kind) {
        case DrawKind::Mesh: {
            if (!item.mesh) return;
            const Affine2D p = Compose(toTarget, item.transform);
            for (const Vector3& v : item.mesh->vertices()) Extend(x0, y0, x1, y1, p.Apply({v.x, v.y}));
            break;
        }
        case DrawKind::Line:
        case DrawKind::Particles:
            for (uint32_t k = 0; k < item.pointCount; ++k) {
                const size_t i = item.firstPoint + k;
                const float reach = list.pointSizes()[i] * 0.5f;
                // The point's half width is in world units; the larger of the two axis scales
                // turns it into pixels that are enough in both directions.
                Extend(x0, y0, x1, y1, toTarget.Apply(list.points()[i]), reach * std::max(std::fabs(toTarget.a), std::fabs(toTarget.d)));
            }
            break;
        default: {
            const Affine2D p = Compose(toTarget, Compose(item.transform, Mirror(item.flipX, item.flipY)));
            const Rect& r = item.localRect;
            for (Vector2 c : {Vector2{r.x, r.y}, Vector2{r.xMax(), r.y}, Vector2{r.x, r.yMax()}, Vector2{r.xMax(), r.yMax()}})
                Extend(x0, y0, x1, y1, p.Apply(c));
        }
    }
    // Rounded outwards and cut to the clip, so the image is no larger than the visible part of the
    // item however big the item is.
    const int bx0 = std::max(clip.x, static_cast<int>(std::floor(x0)));
    const int by0 = std::max(clip.y, static_cast<int>(std::floor(y0)));
    const int bx1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(x1)));
    const int by1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(y1)));
    if (bx1 <= bx0 || by1 <= by0) return;
    const int w = bx1 - bx0, h = by1 - by0;

    // Holds what decides the image's pixels, the covered box included. Anything new that
    // RasterizeItem comes to read must be added here too, or the old image stays on the screen
    // when it changes.
    Hasher hash;
    hash.U64(static_cast<uint64_t>(item.kind));
    hash.Placement(item.transform);
    hash.Placement(toTarget);
    hash.R(item.localRect);
    hash.R(item.uv);
    for (float v : {item.color.r, item.color.g, item.color.b, item.color.a, item.spriteSize.x, item.spriteSize.y,
                    item.border.left, item.border.bottom, item.border.right, item.border.top, item.width})
        hash.F(v);
    for (int v : {bx0, by0, bx1, by1, static_cast<int>(item.flipX), static_cast<int>(item.flipY),
                  static_cast<int>(item.maskInteraction)})
        hash.U64(static_cast<uint64_t>(v));
    hash.Tex(item.texture);
    hash.Mat(item.material);
    if (item.mesh) {
        hash.U64(reinterpret_cast<uintptr_t>(item.mesh));
        hash.U64(item.mesh->version());
    }
    if (item.kind == DrawKind::Line || item.kind == DrawKind::Particles)
        for (uint32_t k = 0; k < item.pointCount; ++k) {
            const size_t i = item.firstPoint + k;
            hash.Bytes(&list.points()[i], sizeof(Vector3));
            hash.F(list.pointSizes()[i]);
            hash.Bytes(&list.pointColors()[i], sizeof(Color));
        }
    // Masks that do not act on this item are left out, so moving one of them does not cause a new
    // image.
    if (item.maskInteraction != SpriteMaskInteraction::None)
        for (const eng::DrawItem& m : list.masks())
            if (list.MaskApplies(m, item)) {
                hash.Placement(m.transform);
                hash.R(m.localRect);
                hash.R(m.uv);
                hash.F(m.alphaCutoff);
                hash.U64(static_cast<uint64_t>(m.flipX) * 2 + static_cast<uint64_t>(m.flipY));
                hash.Tex(m.texture);
            }

    // One image per item: it is computed again only when what decides it
    // changed, so an effect that stands still costs an upload once.
    Hasher id;
    // Names the item across frames by its source, its kind and how many of that source's items
    // were baked before it in this frame. The first gets 0 and the second 1, so they keep their
    // images as long as they come in the same order.
    id.U64(reinterpret_cast<uintptr_t>(item.source));
    id.U64(static_cast<uint64_t>(item.kind));
    id.U64(static_cast<uint64_t>(bakedSeen_[item.source]++));
    Cached& c = baked_[id.h];
    // For baked images the version field holds the hash of the inputs, not a texture's version.
    if (!c.texture || c.version != hash.h) {
        if (c.texture && (c.width != w || c.height != h)) {
            Destroy(c.texture);
            c.texture = nullptr;
        }
        if (!c.texture) {
            c.texture = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, w, h);
            if (!c.texture) {
                baked_.erase(id.h);
                return;
            }
            SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeNearest);
            c.width = w;
            c.height = h;
        }
        RenderTexture image(w, h);
        // Pixel (px, py) of the image, counted up from its bottom row,
        // shows the world point at its centre.
        const Vector2 scale{toTarget.a, -toTarget.d};
        // The world point at the lower left corner of the box, found by undoing the mapping. With
        // {40, 0, 0, -40, 300, 400}, a left edge at 340 and a bottom at 360, it is ((340 - 300) /
        // 40, (360 - 400) / -40) = (1, 1).
        const Vector2 origin{(static_cast<float>(bx0) - toTarget.tx) / toTarget.a,
                             (static_cast<float>(by1) - toTarget.ty) / toTarget.d};
        RasterizeItem(list, item, origin, scale, image);
        // Triangles pending with this texture belong to the old image and must be recorded before
        // its pixels are replaced.
        if (batchTexture_ == c.texture) Flush();
        // Uploaded top row first, as the screen runs.
        const auto* rows = reinterpret_cast<const uint8_t*>(image.data());
        std::vector<uint8_t> flipped(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        for (int y = 0; y < h; ++y)
            std::memcpy(&flipped[static_cast<size_t>(y) * static_cast<size_t>(w) * 4],
                        rows + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * 4, static_cast<size_t>(w) * 4);
        Upload(c.texture, flipped.data(), w, h, w * 4);
        NewContent(c.texture);
        BandsOf(c.texture, flipped.data(), w, h);
        c.version = hash.h;
        ++stats_.rebaked;
    }
    c.lastFrame = frame_;
    // Drawn in white, since the item's colour is already in the baked pixels.
    const SDL_Color white{255, 255, 255, 255};
    const auto fx0 = static_cast<float>(bx0), fy0 = static_cast<float>(by0), fx1 = static_cast<float>(bx1),
               fy1 = static_cast<float>(by1);
    const SDL_Vertex v[4] = {Vertex({fx0, fy0}, white, 0, 0), Vertex({fx1, fy0}, white, 1, 0),
                             Vertex({fx1, fy1}, white, 1, 1), Vertex({fx0, fy1}, white, 0, 1)};
    // The quad is as large as the image, so CopyQuad copies it as it is and needs no pixels.
    if (CopyQuad(c.texture, v, nullptr, w, h, false)) return;
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    Triangles(c.texture, v, 4, idx, 6);
}

// ---- text ----

SDL_Texture* SdlDrawer::TextTexture(const std::string& key, const TextRequest& request, int& width, int& height) {
    // A text that could not be rendered is stored with a null texture, so it is not tried again
    // each frame but only once its entry has been swept.
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        Cached c;
        TextImage image;
        if (fonts_ && fonts_->Render(request, image) && image.width > 0 && image.height > 0 &&
            image.width <= maxTextureSize_ && image.height <= maxTextureSize_) {
            c.texture = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
            if (c.texture) {
                // The letters are white with their coverage as alpha: a value of 128 becomes 255,
                // 255, 255, 128. The colour comes with the quad, so one texture serves the same
                // text in any colour.
                std::vector<uint8_t> rgba(image.alpha.size() * 4, 255);
                for (size_t i = 0; i < image.alpha.size(); ++i) rgba[i * 4 + 3] = image.alpha[i];
                Upload(c.texture, rgba.data(), image.width, image.height, image.width * 4);
                SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
                NewContent(c.texture);
                BandsOf(c.texture, rgba.data(), image.width, image.height);
                c.width = image.width;
                c.height = image.height;
            }
        }
        it = texts_.emplace(key, c).first;
    }
    it->second.lastFrame = frame_;
    width = it->second.width;
    height = it->second.height;
    return it->second.texture;
}

namespace {

// Places a w x h pixel image in the local rectangle by the anchor and
// returns its local rectangle (the image's top at yMax).
Rect PlaceText(const Rect& r, TextAnchor anchor, float w, float h) {
    // The anchor's number splits into a column and a row, three by three with the top row first: 5
    // is column 2, row 1, right and middle. For a rectangle without size the image is set about
    // its point, so a centred image 40 wide starts 20 to the left.
    const int col = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    const float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - w) / 2 : r.xMax() - w;
    const float y = row == 0 ? r.yMax() - h : row == 1 ? r.y + (r.height - h) / 2 : r.y;
    return {x, y, w, h};
}

}  // namespace

// Renders the string at the size it will have on the screen and then places the finished image, so
// letters are not blown up from a smaller one.
void SdlDrawer::DrawText(const eng::DrawItem& item, const Affine2D& toTarget) {
    if (!fonts_ || !fonts_->available() || !item.text || item.text->empty()) return;
    const Affine2D p = Compose(toTarget, item.transform);
    // The lengths of the mapped axes: pixels per local unit across and up, unchanged by a turn.
    // Both divide further down, so a placement collapsed to nothing is turned away next.
    const float sx = std::hypot(p.a, p.b), sy = std::hypot(p.c, p.d);
    if (!(sx > 1e-6f) || !(sy > 1e-6f)) return;
    const auto* ui = dynamic_cast<const Text*>(item.source);
    const Rect& r = item.localRect;
    const bool hasRect = r.width > 0 && r.height > 0;

    TextRequest req;
    // Markup stays as written only for a Text with rich text switched off; other sources have it
    // stripped.
    req.text = !ui || ui->richText ? StripRichText(*item.text) : *item.text;
    req.align = static_cast<int>(item.anchor) % 3;
    if (const auto* mesh = dynamic_cast<const TextMesh*>(item.source)) {
        req.align = static_cast<int>(mesh->alignment);
        req.font = mesh->font;
    }
    float units = item.fontSize;
    int bestMin = 0, bestMax = 0;
    if (ui) {
        req.bold = ui->fontStyle == FontStyle::Bold || ui->fontStyle == FontStyle::BoldAndItalic;
        req.italic = ui->fontStyle == FontStyle::Italic || ui->fontStyle == FontStyle::BoldAndItalic;
        req.lineSpacing = ui->lineSpacing;
        req.font = ui->font;
        if (hasRect && ui->horizontalOverflow == HorizontalWrapMode::Wrap) req.maxWidth = r.width * sx;
        if (hasRect && ui->verticalOverflow == VerticalWrapMode::Truncate) req.maxHeight = r.height * sy;
        if (hasRect && ui->resizeTextForBestFit) {
            // Keeps the range at 1 or more and never inside out, so the search below runs at least
            // once. A bestMax of 0 is thus free to mean that best fit is off.
            bestMin = std::max(1, ui->resizeTextMinSize);
            bestMax = std::max(bestMin, ui->resizeTextMaxSize);
        }
    }
    // A font size of 14 at 2 pixels a unit asks for 28; the clamp keeps extreme scales from asking
    // for nothing or for enormous glyphs.
    req.pixelSize = std::clamp(static_cast<int>(std::lround(units * sy)), 1, 512);
    // The key must name what shapes the image. Colour and place are left out, as the drawing
    // applies them. For best fit it holds the range and not the size found, so a cached text skips
    // the search.
    std::string key = req.text;
    key += '\x1f';
    for (float v : {static_cast<float>(req.pixelSize), req.maxWidth, req.maxHeight, req.lineSpacing, sy,
                    static_cast<float>(bestMin), static_cast<float>(bestMax)})
        key += std::to_string(v) + ",";
    key += std::to_string(req.align) + (req.bold ? "b" : "") + (req.italic ? "i" : "") + req.font;

    int w = 0, h = 0;
    SDL_Texture* tex = nullptr;
    if (texts_.count(key) || bestMax == 0) {
        tex = TextTexture(key, req, w, h);
    } else {
        // Best fit: the largest size from max down to min whose lines fit.
        TextRequest fit = req;
        // No height limit while measuring, so the full height of the lines is compared with the
        // rectangle.
        fit.maxHeight = 0;
        // When no size fits, the loop ends with the smallest one still in fit.pixelSize, and that
        // is used.
        for (int size = bestMax; size >= bestMin; --size) {
            fit.pixelSize = std::clamp(static_cast<int>(std::lround(size * sy)), 1, 512);
            int mw = 0, mh = 0;
            fonts_->Measure(fit, mw, mh);
            if (mh <= r.height * sy + 0.5f && (req.maxWidth <= 0 ? mw <= r.width * sx + 0.5f : true)) break;
        }
        req.pixelSize = fit.pixelSize;
        tex = TextTexture(key, req, w, h);
    }
    if (!tex || w <= 0 || h <= 0) return;
    // The image's size in pixels is divided back into local units, because the transform
    // multiplies it up again.
    DrawTextImage(tex, p, PlaceText(hasRect ? r : Rect{r.x, r.y, 0, 0}, item.anchor, w / sx, h / sy), item.color);
}

void SdlDrawer::DrawTextImage(SDL_Texture* tex, const Affine2D& p, Rect placed, const Color& color) {
    // Unturned text lands on whole pixels, so its glyphs stay sharp.
    if (p.b == 0 && p.c == 0 && p.a > 0 && p.d < 0) {
        // With 2 pixels a unit, an offset of 0.5 and x = 3, the left edge falls on 6.5 and is
        // moved to 7, so x becomes (7 - 0.5) / 2 = 3.25. The top edge is the one rounded
        // vertically, so y is found from it by taking off the height.
        const float left = std::round(p.a * placed.x + p.tx), top = std::round(p.d * placed.yMax() + p.ty);
        placed.x = (left - p.tx) / p.a;
        placed.y = (top - p.ty) / p.d - placed.height;
    }
    // The image's rows run from the top down.
    const SDL_Color col = ToSdl(color);
    const SDL_Vertex v[4] = {Vertex(p.Apply({placed.x, placed.yMax()}), col, 0, 0),
                             Vertex(p.Apply({placed.xMax(), placed.yMax()}), col, 1, 0),
                             Vertex(p.Apply({placed.xMax(), placed.y}), col, 1, 1),
                             Vertex(p.Apply({placed.x, placed.y}), col, 0, 1)};
    ++stats_.texts;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    // No pixels are passed: text at its own size is copied, and turned or scaled text goes on to
    // the triangles.
    if (CopyQuad(tex, v, nullptr, tw, th, true)) return;
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    Triangles(tex, v, 4, idx, 6);
}

namespace {

// The caption's size and lines: broken between words only, at the largest
// size that fits the shape, down to the smallest that reads on the phone
// screen (scaled to this target). A caption that does not fit even then is
// drawn at that smallest size and may run past its shape: the scene's
// builder said so on the console when it made it. Words of characters that
// may break anywhere (CJK) are left to the line breaking.
CaptionFit::Fit LabelFit(FontSet& fonts, const TextRequest& label, float targetScale) {
    const std::u32string points = DecodeUtf8(label.text);
    if (std::any_of(points.begin(), points.end(), BreaksAnywhere)) return {label.pixelSize, label.text};
    TextRequest word = label;
    word.maxWidth = 0;
    word.maxHeight = 0;
    // Gives the width of a piece of text on one line at a given size, with the limits cleared
    // above so nothing wraps. The fitting calls it repeatedly with the same request object.
    auto measure = [&](std::string_view text, int pixels) {
        word.text = std::string(text);
        word.pixelSize = pixels;
        int w = 0, h = 0;
        fonts.Measure(word, w, h);
        return static_cast<float>(w);
    };
    const int most = std::max(1, static_cast<int>(std::lround(CaptionFit::kMaxPixels * targetScale)));
    const int least = std::max(1, static_cast<int>(std::lround(CaptionFit::kMinPixels * targetScale)));
    CaptionFit::Fit fit = CaptionFit::FitUprightOrTurned(label.text, label.maxWidth, label.maxHeight, most, least, measure);
    // A size of 0 means nothing fitted. The second try uses a practically boundless box at the
    // smallest size.
    if (fit.pixels == 0) fit = CaptionFit::FitIn(label.text, 1e9f, 1e9f, least, least, measure);
    // Words one to a line where even a line of one word is wider than the shape.
    if (fit.pixels == 0) fit = {least, label.text};
    return fit;
}

}  // namespace

void SdlDrawer::DrawLabel(const eng::DrawItem& item, const Affine2D& toTarget) {
    if (!fonts_ || !fonts_->available()) return;
    // The rectangle is moved to where the mirrored shape lies instead of mirroring the transform,
    // which would mirror the letters too: x 2..5 becomes -5..-2.
    Rect r = item.localRect;
    // The label reads the right way round on a mirrored shape.
    if (item.flipX) r.x = -r.xMax();
    if (item.flipY) r.y = -r.yMax();
    // And upright on a shape mirrored by its scale or turned past a quarter
    // turn: the caption is set in a frame unmirrored about the shape's
    // centre, then turned half round when its lines would run leftwards.
    Affine2D upright = item.transform;
    {
        const Vector2 c = r.center();
        const Affine2D& m = item.transform;
        // A negative determinant means the transform mirrors. The extra step maps x to 2 * c.x -
        // x, which leaves the centre where it is.
        if (m.a * m.d - m.b * m.c < 0) upright = Compose(upright, Affine2D{-1, 0, 0, 1, 2 * c.x, 0});
        const float scale = std::hypot(upright.a, upright.b);
        // The margin is relative to the scale, so a shape turned exactly a quarter, whose a is 0
        // but for rounding, does not flip between two readings.
        if (upright.a < -1e-3f * scale) upright = Compose(upright, Affine2D{-1, 0, 0, -1, 2 * c.x, 2 * c.y});
    }
    const Affine2D p = Compose(toTarget, upright);
    const float sx = std::hypot(p.a, p.b), sy = std::hypot(p.c, p.d);
    const float wpx = r.width * sx, hpx = r.height * sy;
    // Shapes under 16 x 10 pixels get no caption.
    if (wpx < 16 || hpx < 10) return;
    // Dark letters on light shapes, light ones on dark shapes.
    Color fill = item.color;
    // For a textured shape, the texel at the middle of its uv range stands for the colour behind
    // the letters.
    if (item.texture) fill = item.texture->Sample(item.uv.center().x, item.uv.center().y) * item.color;
    // Green weighs most and blue least: full yellow gives 0.886 and gets dark letters, full blue
    // gives 0.114 and gets white ones.
    const float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    const Color ink = (luminance > 0.55f ? Color(0.08f, 0.08f, 0.1f) : Color::white()).WithAlpha(item.color.a);

    TextRequest req;
    req.text = CaptionFit::Spaced(*item.text);
    req.pixelSize = std::clamp(static_cast<int>(std::lround(hpx * 0.2f)), 9, 28);
    req.maxWidth = wpx * 0.92f;
    req.maxHeight = hpx * 0.95f;
    req.align = 1;
    // The word after the separator keeps these keys apart from those of DrawText, which share the
    // same cache. The limits are cut to whole pixels, so tiny changes in size find the same entry.
    const std::string key = req.text + "\x1flabel" + std::to_string(req.pixelSize) + "," +
                            std::to_string(static_cast<int>(req.maxWidth)) + "," + std::to_string(static_cast<int>(req.maxHeight));
    if (!texts_.count(key)) {
        // Sizes grow with a window taller than the phone screen's 960 px
        // and never shrink below what reads.
        const CaptionFit::Fit fit = LabelFit(*fonts_, req, std::max(1.0f, static_cast<float>(height_) / 960.0f));
        // The fitted size and line breaks replace the first guess, while the key above was made
        // from the guess; the fitting is therefore skipped as long as the text stays cached.
        // Whether it was turned is not part of the texture and is remembered apart.
        req.pixelSize = fit.pixels;
        req.text = fit.lines;
        req.maxWidth = 0;  // broken between words above, never inside one
        req.maxHeight = 0;
        if (fit.turned)
            turnedLabels_.insert(key);
        else
            turnedLabels_.erase(key);
    }
    int w = 0, h = 0;
    SDL_Texture* tex = TextTexture(key, req, w, h);
    if (!tex) return;
    if (!turnedLabels_.count(key)) {
        DrawTextImage(tex, p, PlaceText(r, TextAnchor::MiddleCenter, w / sx, h / sy), ink);
        return;
    }
    // A quarter turn about the shape's centre, reading upwards along its
    // height.
    const Vector2 c = r.center();
    // Sends the reading direction to the local up direction and keeps the centre: with c = (10, 4)
    // the shift is (14, -6), and the centre maps to (-4 + 14, 10 - 6) = (10, 4).
    const Affine2D turn{0, 1, -1, 0, c.x + c.y, c.y - c.x};
    // The same centre with width and height exchanged, as the lines run along the shape's height.
    // For the same reason the two scales trade places when the image is placed.
    const Rect along(c.x - r.height / 2, c.y - r.width / 2, r.height, r.width);
    DrawTextImage(tex, Compose(p, turn), PlaceText(along, TextAnchor::MiddleCenter, w / sy, h / sx), ink);
}

// Drops what has not been drawn for a while; each cache entry carries the frame of its last use.
void SdlDrawer::Evict() {
    auto sweep = [this](auto& cache, uint64_t keep = kKeepFrames) {
        for (auto it = cache.begin(); it != cache.end();) {
            // The sum stands on the left because the numbers are unsigned: frame_ - keep would
            // wrap in the first frames and make new entries look old.
            if (it->second.lastFrame + keep < frame_) {
                Destroy(it->second.texture);
                Destroy(it->second.tinted);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    };
    sweep(textures_);
    sweep(baked_);
    sweep(texts_);
    // Turned captions are few; sizes that a scaling tween passed through go
    // with the rest now and then.
    if (turnedLabels_.size() > 1024) turnedLabels_.clear();
    // A picture stretched to a size the item has left (a scaling tween)
    // goes soon: such sizes come one a frame.
    sweep(stretched_, kKeepStretched);
    effects_.Sweep();
}

}  // namespace eng
