#pragma once
// Untextured triangles of flat colours drawn on SDL's software renderer
// from one picture, blended a band of rows at a time. SDL fills each triangle apart: it makes a picture the
// size of the triangle's bounding box, clears it, fills the triangle into
// it and blends it onto the target, so a fan of thin triangles (a light
// cone, a sweep) costs a screenful of blending per triangle. Here all the
// triangles are filled into one picture by SDL's own covering rule (corners
// cut to whole pixels, a pixel taken by its centre, a pixel on an edge
// shared by two triangles given to one of them) and that picture is blended
// once through SDL's own blending, which gives the same pixels wherever no
// two triangles cover one pixel.
//
// Only what it draws alike is drawn: each triangle one colour, none wholly
// transparent, no triangle that SDL may take for half a rectangle (one with
// an edge along each axis: SDL fills such pairs as rectangles), corners
// near the screen, the renderer unscaled and drawing into ARGB8888. A
// pixel covered twice is drawn alike only when the later triangle is
// opaque there. Anything else is left to SDL_RenderGeometry.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng {

class FlatTriangles {
public:
    FlatTriangles() = default;
    ~FlatTriangles();
    FlatTriangles(const FlatTriangles&) = delete;
    FlatTriangles& operator=(const FlatTriangles&) = delete;

    // `format`: the pixel format of what the renderer draws into (a
    // target texture's, or the surface a software renderer was made on).
    void SetTargetFormat(uint32_t format) { targetFormat_ = format; }

    // Blends the triangles (each three indices into `vertices`) into the
    // pixels `reach` (inside the renderer's clip, holding every pixel they
    // may cover) as SDL_RenderGeometry with SDL_BLENDMODE_BLEND would;
    // false, with nothing drawn, when they are not of the kind drawn alike.
    bool Draw(SDL_Renderer* renderer, const SDL_Rect& reach, const SDL_Vertex* vertices, int vertexCount,
              const int* indices, int indexCount);

    // Gives back the picture's texture (before its renderer goes).
    void Drop();

private:
    // Rows of the picture blended in one copy each: [y0, y1) by [x0, x1).
    struct Band {
        int y0, y1, x0, x1;
    };
    bool Cover(const SDL_Rect& reach, const SDL_Vertex* vertices, const int* indices, int indexCount);
    void Uncover(int w);

    uint32_t targetFormat_ = SDL_PIXELFORMAT_ARGB8888;
    SDL_Renderer* renderer_ = nullptr;  // the texture's
    SDL_Texture* picture_ = nullptr;
    int width_ = 0, height_ = 0;
    // The triangles' colours, reach.w pixels a row; wholly 0 between
    // calls (what a call covers it clears after).
    std::vector<uint32_t> canvas_;
    std::vector<int> rowX0_, rowX1_;  // each row's covered columns, [x0, x1]
    std::vector<Band> bands_;
};

}  // namespace eng
