/*
 * Emits one draw item for a non-empty string, preceded by four shifted copies when the object has
 * an enabled Outline.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDraw.h"

namespace eng {

void Text::Collect(UIDrawContext& ctx) const {
    if (text_.empty()) return;
    DrawItem item = ctx.Begin(*this, DrawKind::Text);
    item.localRect = rectTransform()->rect();
    // The item only points at text_, so this component must outlive the item's use.
    item.text = &text_;
    item.fontSize = float(fontSize);
    item.anchor = alignment;
    if (auto* outline = GetComponent<Outline>(); outline && outline->enabled()) {
        Vector2 d = outline->effectDistance;
        const Vector2 shifts[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
        Color c = outline->effectColor;
        if (outline->useGraphicAlpha) c.a *= item.color.a;
        for (Vector2 s : shifts) {
            DrawItem copy = item;
            // Applied as a vector, the shift turns and scales with the text.
            Vector2 w = item.transform.ApplyVector(s);
            copy.transform.tx += w.x;
            copy.transform.ty += w.y;
            copy.color = c;
            ctx.Add(copy);
        }
    }
    // Added last so that it lies above the outline copies.
    ctx.Add(item);
}

}  // namespace eng
