#pragma once
// Marks where a held scratch tool acts when its brush's tip lies off the
// finger (a shower's spray, a brush turned away from the hand). The mark
// starts on the tip the tool is readied with; the tool then keeps it on the
// tip its brush has at each press and drag, so a tool turned to another
// brush on the way (a rinse) moves its mark with it.
//
//   MarkBrushTip(*shower);
#include "engine/core/GameObject.h"
#include "game/toolkit/ActingPointMark.h"
#include "game/toolkit/HeldScratchTool.h"
#include "game/toolkit/Rubsheet.h"

// The tip is the one the tool is readied with, or else its surface's own;
// a tool whose brush acts at the finger gets no mark (none is returned).
inline ActingPointMark* MarkBrushTip(HeldScratchTool& tool) {
    eng::Vector3 tip{0, 0, 0};
    if (tool.choices.armBrush)
        tip = tool.choices.armBrush->tip;
    else if (tool.rubsheet)
        tip = tool.rubsheet->offset;
    if (tip.x == 0 && tip.y == 0) return nullptr;
    return ActingPointMark::Add(*tool.gameObject(), {tip.x, tip.y}, ActingPointMark::Offset::FromFinger);
}
