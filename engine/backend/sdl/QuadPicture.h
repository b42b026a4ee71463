#pragma once
// A textured quad as the pixels of the screen area it covers: for SDL's
// software renderer, which draws a turned or sheared quad texel by texel
// every frame, the picture is made once and then copied one to one.
//
// The quad's corners run round it (0-1-2-3) and form a parallelogram; the
// texture coordinates follow them. A pixel shows the quad when its centre
// lies inside (left and top edges in, right and bottom out); it samples the
// texture at its centre, bilinearly between texel centres (clamped at the
// edges) or the nearest texel.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng {

// `texels`: RGBA rows of `width` x `height`, row 0 at v = 0. Fills `rgba`
// with area.w x area.h pixels (transparent outside the quad), with red and
// blue swapped when asked (BGRA bytes: the software screen's layout on a
// little-endian machine); false when the corners do not form a
// parallelogram, or it collapses.
bool QuadPicture(const SDL_Vertex quad[4], const uint8_t* texels, int width, int height, bool linear,
                 const SDL_Rect& area, std::vector<uint8_t>& rgba, bool redBlueSwapped = false);

// `rgba`'s w x h pixels (rows `pitch` bytes apart) with red and blue
// traded, into `out` (rows w * 4 bytes apart): RGBA bytes as BGRA bytes.
void RedBlueSwapped(const uint8_t* rgba, int pitch, int w, int h, uint8_t* out);

}  // namespace eng
