#pragma once
// World-space text: a string drawn in the world at its object's placement,
// sorted with the other renderers. The desktop backend draws the glyphs
// with its fonts; headless only the string, size, colour and anchor are
// kept. The size is `fontSize` / 10 world units per line (so 10 is one
// unit), times `characterSize`.
#include <string>

#include "engine/math/Color.h"
#include "engine/render/RenderList.h"
#include "engine/render/Renderer.h"

namespace eng {

enum class TextAlignment { Left, Center, Right };

class TextMesh final : public Renderer {
public:
    TextMesh() = default;
    TextMesh(const TextMesh&) = default;

    std::string text;
    float fontSize = 10;
    float characterSize = 1;
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    std::string font;  // empty: the default font
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    void SetText(std::string t) { text = std::move(t); }

    // One line's height in local units.
    float lineHeight() const { return fontSize / 10.0f * characterSize; }
    // The estimated size of the text block in local units (an average
    // glyph is 0.55 of the line height wide).
    Vector2 EstimatedSize() const;

    Bounds localBounds() const override;
    Bounds bounds() const override;
    void Collect(RenderList& list) const override;
};

}  // namespace eng
