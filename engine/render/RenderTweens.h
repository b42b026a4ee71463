#pragma once
// Tween kinds for the rendering types. Each targets the object it animates,
// so Tween::KillTarget(&renderer), KillTarget(&material) or
// KillTarget(&camera) ends it, and ends silently when that object is gone
// (a destroyed renderer or camera, a material nobody holds any more).
// Start values are read when the tween starts; SetRelative() makes the end
// an offset from them.
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

class Camera;
class Material;
class SpriteRenderer;
class TextMesh;

namespace Tween {

// Sprite colour: alpha only, or the whole colour.
TweenHandle FadeTo(SpriteRenderer& renderer, float alpha, float duration);
TweenHandle ColorTo(SpriteRenderer& renderer, const Color& color, float duration);
// World text colour.
TweenHandle FadeTo(TextMesh& text, float alpha, float duration);
TweenHandle ColorTo(TextMesh& text, const Color& color, float duration);

// Material colour (default "_Color"): alpha only, or the whole colour.
TweenHandle FadeTo(Material& material, float alpha, float duration, std::string_view property = "_Color");
TweenHandle ColorTo(Material& material, const Color& color, float duration, std::string_view property = "_Color");
// A float property ("_brushSize", "_ShineLocation", "Process", ...).
TweenHandle FloatTo(Material& material, std::string_view property, float to, float duration);
// A texture's offset (default "_MainTex").
TweenHandle OffsetTo(Material& material, Vector2 offset, float duration, std::string_view property = "_MainTex");

// Camera.
TweenHandle OrthoSizeTo(Camera& camera, float size, float duration);
TweenHandle BackgroundColorTo(Camera& camera, const Color& color, float duration);

}  // namespace Tween
}  // namespace eng
