#pragma once
// Tween kinds for UI types. Each ends silently when its target is destroyed.
// Targets for Tween::KillTarget: the graphic for colour and fade kinds, the
// canvas group for its alpha, the image for its fill, and the object's
// Transform for anchored-position kinds (so stopping every tween on a
// transform stops these too). Start values are read when the tween starts;
// SetRelative() makes the end an offset from them.
//
//   Tween::AnchorPosX(needle, 275, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
//   Tween::FadeTo(group, 1, 0.25f);
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace Tween {

// Colour and alpha of an image, a text or any graphic.
TweenHandle ColorTo(Graphic& g, const Color& to, float duration);
TweenHandle FadeTo(Graphic& g, float alpha, float duration);
// A canvas group's alpha.
TweenHandle FadeTo(CanvasGroup& group, float alpha, float duration);
// Anchored position; the single-axis kinds write only their axis.
TweenHandle AnchorPosTo(RectTransform& rt, Vector2 to, float duration);
TweenHandle AnchorPosX(RectTransform& rt, float x, float duration);
TweenHandle AnchorPosY(RectTransform& rt, float y, float duration);
// An image's fill amount (clamped to 0..1 as it is written).
TweenHandle FillAmountTo(Image& image, float to, float duration);

}  // namespace Tween
}  // namespace eng
