/*
 * Drops a cut-off piece from where it starts, fading its sprite meanwhile, and destroys the object
 * when the fall ends.
 */
#include "game/levels/numbered/Level105/Level105_NailDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"

void Level105_NailDestroy::Start() {
    eng::Transform& t = *transform();
    eng::Tween::MoveY(t, t.position().y - kFall, kFallSeconds).OnComplete([this] {
        eng::Destroy(gameObject());
    }).SetLink(*this);
    // Shorter than the fall (0.45 s against 0.5 s), so the piece is invisible before it is
    // removed.
    if (auto* render = GetComponent<eng::SpriteRenderer>()) eng::Tween::FadeTo(*render, 0, kFadeSeconds);
}
