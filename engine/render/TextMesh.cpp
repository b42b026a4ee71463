/*
 * Estimates the extent of a text block from its character and line counts, places it by its anchor
 * and emits it as a text item. No font is consulted, so the bounds and the item's rectangle are
 * approximations. Both come from EstimatedSize and AnchorOffset, and therefore agree.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"

namespace eng {
namespace {

// Code points of the longest line and the number of lines.
void Measure(const std::string& s, int& columns, int& lines) {
    // "ab\ncde" gives 3 columns and 2 lines. A trailing newline counts as one more, empty line.
    columns = 0;
    lines = s.empty() ? 0 : 1;
    int current = 0;
    for (unsigned char c : s) {
        if (c == '\n') {
            columns = std::max(columns, current);
            current = 0;
            ++lines;
        } else if ((c & 0xC0) != 0x80) {
            ++current;  // not a UTF-8 continuation byte
        }
    }
    // The last line has no newline to close it, so it is compared here.
    columns = std::max(columns, current);
}

// Where the anchor puts the block's lower-left corner, for a block of size s.
Vector2 AnchorOffset(TextAnchor a, Vector2 s) {
    // Relies on TextAnchor listing its values three to a row, left to right, from the top row
    // down. Value 4 gives column 1 and row 1, so the block is centred on the origin.
    int col = static_cast<int>(a) % 3, row = static_cast<int>(a) / 3;
    float x = col == 0 ? 0 : (col == 1 ? -s.x / 2 : -s.x);
    float y = row == 0 ? -s.y : (row == 1 ? -s.y / 2 : 0);
    return {x, y};
}

}  // namespace

Vector2 TextMesh::EstimatedSize() const {
    int columns = 0, lines = 0;
    Measure(text, columns, lines);
    // With a line height of 1, 3 columns and 2 lines measure 1.65 x 2.
    return {columns * 0.55f * lineHeight(), lines * lineHeight()};
}

Bounds TextMesh::localBounds() const {
    Vector2 s = EstimatedSize();
    Vector2 o = AnchorOffset(anchor, s);
    return Bounds(Vector3(o.x + s.x / 2, o.y + s.y / 2, 0), Vector3(s.x, s.y, 0));
}

Bounds TextMesh::bounds() const {
    float z = 0;
    Affine2D m = WorldPlacement(*transform(), &z);
    return WorldBounds(m, z, localBounds());
}

void TextMesh::Collect(RenderList& list) const {
    if (text.empty()) return;
    DrawItem item = NewItem(DrawKind::Text);
    Vector2 s = EstimatedSize();
    Vector2 o = AnchorOffset(anchor, s);
    item.localRect = Rect(o.x, o.y, s.x, s.y);
    item.color = color * item.color;
    // The item points at this component's string rather than copying it, so the string must
    // outlive the item's use.
    item.text = &text;
    item.fontSize = lineHeight();
    item.anchor = anchor;
    item.maskInteraction = maskInteraction;
    list.AddWorld(item);
}

}  // namespace eng
