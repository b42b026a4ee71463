/*
 * Gathers the nut's sprites in Start, so SetLayer has nothing to reorder until that has run.
 */
#include "Level142_Nuts.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void Level142_Nuts::Start() {
    render.clear();
    for (eng::SpriteRenderer* r : gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(true)) render.emplace_back(r);
}

void Level142_Nuts::SetLayer(int Layer) {
    for (const auto& r : render)
        if (r) r->SetSortingOrder(Layer);
}
