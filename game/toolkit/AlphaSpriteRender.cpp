/*
 * Runs the fade as a tween on the sprite renderer's material; without a renderer or a material the
 * object is left as it is.
 */
#include "game/toolkit/AlphaSpriteRender.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"

void AlphaSpriteRender::Start() {
    auto* render = GetComponent<eng::SpriteRenderer>();
    if (!render) return;
    const eng::MaterialPtr& material = render->material();
    if (!material) return;
    // The object may be gone before the fade ends, so the callback tests a Ref.
    eng::Ref<eng::GameObject> self(gameObject());
    eng::Tween::FadeTo(*material, 0, 2.0f).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}
