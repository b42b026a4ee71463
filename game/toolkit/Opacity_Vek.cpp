/*
 * Sets the material's alpha to zero, then runs two linked fades, the second started by the first
 * one's completion.
 */
#include "game/toolkit/Opacity_Vek.h"

#include "engine/render/Material.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"

void Opacity_Vek::Start() {
    auto* renderer = GetComponent<eng::SpriteRenderer>();
    // Without a renderer or a material nothing is started.
    if (!renderer || !renderer->material()) return;
    eng::Material* material = renderer->material().get();
    eng::Color c = material->color();
    c.a = 0;
    material->SetColor(c);
    eng::Tween::FadeTo(*material, 1, kFade).SetLink(*this).OnComplete([material, this] {
        eng::Tween::FadeTo(*material, 0, kFade).SetLink(*this);
    });
}
