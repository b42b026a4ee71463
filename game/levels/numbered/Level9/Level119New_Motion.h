#pragma once
// What the five-screen chain's tools share: sliding in and out of a screen
// (local x, 1 s), going back to a rest point (0.2 s), counting a move, advancing the hint, and the inclusive
// world-space reach test of a tool's tip.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include <vector>

#include "engine/math/Vector.h"

namespace eng {
class Transform;
}
class TouchSpriteRenderer;

namespace Level119New_Motion {

constexpr float kOutX = 14.5f;
void SlideIn(eng::Transform& t);
void SlideOut(eng::Transform& t);
void GoHome(eng::Transform& t, const eng::Vector3& rest);
void CountMove();
void AdvanceHint();
void Show(const eng::Ref<eng::Transform>& t, bool shown);
// |dx| <= rx and |dy| <= ry between the two world positions.
bool Within(const eng::Transform& a, const eng::Transform& b, float rx, float ry);
// Removes the touch bridge from the list; true when it was there.
bool Remove(std::vector<eng::Ref<TouchSpriteRenderer>>& list, const TouchSpriteRenderer* touch);

}  // namespace Level119New_Motion
