#pragma once
// What the drag tools of the noodle level share: press grows the tool to
// 1.1 in 0.2 s with its pick sound, a drag follows the finger 0.9 of the
// way, release shrinks it back, and the drop test compares world positions
// against a fixed tolerance per tool, both sides inclusive.
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace Level11_Tool {

// A tool's first frame: its home is where it stands, and its touch's
// press, drag and release go to its OnDown, OnDrag and OnUp.
template <class Tool>
void Wire(Tool& tool) {
    const eng::Vector3 p = tool.transform()->localPosition();
    tool.posBegin = {p.x, p.y};
    if (!tool.touch) return;
    tool.touch->eventOnMouseDown.Subscribe(tool, &Tool::OnDown);
    tool.touch->eventOnMouseDrag.Subscribe(tool, &Tool::OnDrag);
    tool.touch->eventOnMouseUp.Subscribe(tool, &Tool::OnUp);
}

void Lift(eng::Transform& tool, const eng::AudioClipPtr& clipPick);
void Lower(eng::Transform& tool);
// |x - drop x| <= tolerance x and |y - drop y| <= tolerance y.
bool Within(const eng::Transform& tool, const eng::Transform* drop, eng::Vector2 tolerance);
// Back to the local (posBegin, 0) in 0.2 s.
void Home(eng::Transform& tool, eng::Vector2 posBegin);
// The level's move counter, the hint phase and a clip's length.
void CountMove();
void NextHint();
float Length(const eng::AudioClipPtr& clip);

}  // namespace Level11_Tool
