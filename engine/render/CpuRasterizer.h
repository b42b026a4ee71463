#pragma once
// Draws render lists on the CPU into render textures: what a camera that
// renders into a texture shows, and the headless screenshots. Sprites,
// sliced sprites, placeholder shapes, meshes, lines and particles are
// filled with their colours, textures and material effects, alpha-blended
// in list order and clipped by sprite masks. Text is left to the desktop
// backend's fonts.
#include "engine/math/Vector.h"

namespace eng {

class Camera;
struct DrawItem;
class RenderList;
class RenderTexture;

// Clears `target` to the camera's background (for SolidColor) and draws
// the camera's render list into it, the camera's view filling the target.
void RasterizeCamera(const Camera& camera, RenderTexture& target);
// Draws an already built list as seen by `camera` (no clear).
void RasterizeList(const RenderList& list, const Camera& camera, RenderTexture& target);
// Draws one item of `list` (clipped by the list's masks) into `target`, a
// world point w landing on target pixel (w - origin) * scale; no clear. The
// desktop backend draws material effects and masked items this way.
void RasterizeItem(const RenderList& list, const DrawItem& item, Vector2 origin, Vector2 scale, RenderTexture& target);

}  // namespace eng
