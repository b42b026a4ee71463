#pragma once
// Draws the render lists with SDL's renderer, into its current target.
//
// Per frame: cameras that draw into a texture are rendered first (on the
// CPU, as Camera::Render does); then every camera that draws to the screen,
// in depth order, clears its viewport (SolidColor: its background colour,
// opaque) and draws its world items; the overlay canvases come last.
//
// Plain items go to the GPU as textured triangles: sprites (colour,
// rotation, flip, scale), sliced sprites, placeholder shapes with their
// labels, UI images (fills included), meshes, lines, particles and text.
// A sprite or image whose material has an effect (or moves its texture) is
// drawn with the effect's picture (EffectCache) as its texture. Items that
// sprite masks clip, tiled sprites, and meshes, lines or sliced sprites
// with effects are drawn by the engine's CPU rasteriser into an image of
// the screen area they cover, which is uploaded and drawn in their place
// (and kept while nothing about it changes). CPU textures are uploaded when
// their version changes.
//
// The frame's calls are recorded first (DrawOps) and made at its end. On
// SDL's software renderer, which fills every pixel on the CPU, only the
// areas where the frame differs from the last one are drawn again (none
// when nothing changed), and an upright textured quad is drawn as an
// unscaled copy of its picture stretched once to its size on the screen
// (kept while that size holds). Pictures are drawn band by band: their
// wholly transparent margins skipped, their opaque middles copied without
// blending. Other
// renderers draw every frame whole, as triangles.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/backend/sdl/DrawOps.h"
#include "engine/backend/sdl/FlatTriangles.h"
#include "engine/render/EffectCache.h"
#include "engine/render/RenderList.h"

namespace eng {

class FontSet;
class Texture;

class SdlDrawer {
public:
    struct Stats {
        int items = 0;    // items drawn
        int baked = 0;    // items whose pixels the CPU made (effects, masks, tiling)
        int rebaked = 0;  // screen areas the CPU rasteriser drew again this frame
        int texts = 0;    // texts and labels drawn
        int uploads = 0;  // textures uploaded this frame
        long long redrawn = 0;  // screen pixels drawn again this frame
    };

    // `fonts` may be null: text is then skipped.
    SdlDrawer(SDL_Renderer* renderer, FontSet* fonts);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Draws the frame into the renderer's current target, of that size.
    void DrawFrame(int width, int height);
    // The pixel layout of the screen and every texture drawn with this
    // renderer.
    static uint32_t ScreenFormat(SDL_Renderer* renderer);
    // Forgets every uploaded texture (the device lost them); the next frame
    // is drawn whole.
    void DropTextures();
    // The next frame is drawn whole (the target lost its pixels).
    void Invalidate() { whole_ = true; }

    const Stats& stats() const { return stats_; }

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t version = 0;
        uint64_t lastFrame = 0;
        int scaleMode = -1;
        // A stretched picture drawn tinted: its pixels tinted by `tint`,
        // for its opaque middles.
        SDL_Texture* tinted = nullptr;
        SDL_Color tint{};
    };

    void DrawList(const RenderList& list, size_t begin, size_t end, const Affine2D& toTarget, const SDL_Rect& clip);
    void DrawOne(const RenderList& list, const eng::DrawItem& item, const Affine2D& toTarget, const SDL_Rect& clip);
    void DrawPlain(const RenderList& list, const eng::DrawItem& item, const Affine2D& toTarget);
    void DrawQuad(const eng::DrawItem& item, const Affine2D& toTarget);
    void DrawSliced(const eng::DrawItem& item, const Affine2D& toTarget);
    bool DrawRadial(const eng::DrawItem& item, const Affine2D& toTarget);
    void DrawMesh(const eng::DrawItem& item, const Affine2D& toTarget);
    void DrawLine(const RenderList& list, const eng::DrawItem& item, const Affine2D& toTarget);
    void DrawParticles(const RenderList& list, const eng::DrawItem& item, const Affine2D& toTarget);
    void DrawText(const eng::DrawItem& item, const Affine2D& toTarget);
    void DrawLabel(const eng::DrawItem& item, const Affine2D& toTarget);
    // A text image over `placed` (local units, placed by p), tinted.
    void DrawTextImage(SDL_Texture* texture, const Affine2D& p, Rect placed, const Color& color);
    void DrawBaked(const RenderList& list, const eng::DrawItem& item, const Affine2D& toTarget, const SDL_Rect& clip);

    // Adds triangles to the batch (flushed when the texture changes).
    void Triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices, int indexCount);
    void Flush();
    // Software renderer: a quad (corners in order round it, one colour) of
    // `texture` drawn as a copy when it stands upright; false when it does
    // not (it is then drawn as triangles). `pixels` (RGBA rows as uploaded,
    // `width` x `height`) lets it be stretched or mirrored; without them
    // only a one-to-one copy is made.
    bool CopyQuad(SDL_Texture* texture, const SDL_Vertex quad[4], const uint8_t* pixels, int width, int height,
                  bool linear);
    // Software renderer: an upright quad of one opaque colour as a fill;
    // false when it does not stand upright.
    bool FillQuad(const SDL_Vertex quad[4]);
    // The same for a turned or sheared quad (or one showing part of a
    // texel): its picture at its place on the screen, made on the CPU.
    bool TurnedQuad(SDL_Texture* texture, const SDL_Vertex quad[4], const uint8_t* pixels, int width, int height, bool linear);
    // Draws the recorded frame: the areas that changed, or all of it.
    void Present();
    // RGBA rows into a texture of the screen's layout.
    void Upload(SDL_Texture* texture, const void* rgba, int width, int height, int pitch);
    // Content serials: every upload gets a new one.
    uint64_t NewContent(SDL_Texture* texture);
    uint64_t ContentOf(SDL_Texture* texture) const;
    // The cover bands of what the texture holds: kept from its upload, or
    // found in `pixels` (RGBA rows, `width` x `height`) when given.
    std::shared_ptr<const CoverBands> BandsOf(SDL_Texture* texture, const uint8_t* pixels = nullptr, int width = 0,
                                              int height = 0, int pitch = 0);
    void Destroy(SDL_Texture* texture);
    // The uploaded texture; its filtering is that of `filterOf` when given.
    SDL_Texture* TextureFor(const Texture* texture, const Texture* filterOf = nullptr);
    SDL_Texture* TextTexture(const std::string& key, const struct TextRequest& request, int& width, int& height);
    void Evict();

    SDL_Renderer* renderer_;
    FontSet* fonts_;
    RenderList list_;
    EffectCache effects_;
    uint64_t frame_ = 0;
    int width_ = 0, height_ = 0;
    int maxTextureSize_ = 0;
    bool software_ = false;  // SDL's software renderer
    uint32_t format_ = SDL_PIXELFORMAT_RGBA32;
    std::vector<uint8_t> converted_;
    Stats stats_;

    std::unordered_map<uint64_t, Cached> textures_;  // by texture uid
    std::unordered_map<uint64_t, Cached> baked_;     // by item; version: the hash of what was baked
    std::unordered_map<const void*, int> bakedSeen_;  // baked items per source this frame
    std::unordered_map<std::string, Cached> texts_;  // by text and settings
    std::unordered_set<std::string> turnedLabels_;   // caption keys drawn turned
    std::unordered_map<uint64_t, Cached> stretched_;  // pictures at their size on the screen
    std::unordered_map<SDL_Texture*, uint64_t> contents_;
    std::unordered_map<SDL_Texture*, std::shared_ptr<const CoverBands>> bands_;  // of the content uploaded
    uint64_t lastContent_ = 0;

    DrawOps ops_, lastOps_;  // this frame's calls and the last drawn frame's
    FlatTriangles flat_;     // the software renderer's flat-coloured triangles
    DamageArea damage_;
    SDL_Rect clip_{};  // where the calls being recorded may draw
    bool whole_ = true;

    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    const Texture* filterOf_ = nullptr;  // while an effect picture is drawn: the texture it stands for
    bool warnedTooLarge_ = false;
};

}  // namespace eng
