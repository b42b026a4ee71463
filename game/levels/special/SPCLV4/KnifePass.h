#pragma once
// What the sandwich's two knife cut-scenes share. A pass moves a knife from
// one point to another over `time` seconds: each frame, while the pass's
// share t is at most 1, the knife is put at the share (clamped) and t grows
// by the frame's part of the pass; the cut-scene then runs that pass's
// per-frame work with the new t. A frame that finds t past 1 runs the
// pass's closing instead and starts the next pass at 0 in the same frame,
// so a long frame never skips a closing.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

namespace knife_pass {

using ObjectList = std::vector<eng::Ref<eng::GameObject>>;

// Runs `passes` passes from the first: `frame(pass, t)` is a frame's work
// while the pass runs and returns the grown t; `closing(pass)` runs in the
// frame that finds t past 1, and the next pass starts in it at 0.
eng::Routine Passes(int passes, std::function<float(int pass, float t)> frame, std::function<void(int pass)> closing);
// The knife at share t between the points; returns t grown by this frame.
float Move(const eng::Ref<eng::GameObject>& knife, const eng::Ref<eng::GameObject>& from,
           const eng::Ref<eng::GameObject>& to, float t, float time);
// Where a cut shader draws its line ("Process": a share or a world x).
void Line(const eng::MaterialPtr& material, float value);
float WorldX(const eng::Ref<eng::GameObject>& object);
// Slice i shows once t has reached (i + 1) x step, and hides before.
void Slices(const ObjectList& slices, float t, float step);
// A cut-scene's end: its hides, its shows, then its event lists in order.
void End(const ObjectList& hides, const ObjectList& shows, std::vector<eng::EventList>& lists);

}  // namespace knife_pass
