/*
 * Puts the sprite at the start colour, tweens it to the end colour and then calls the listeners.
 */
#include "game/toolkit/components/AutoChangeColor.h"

#include "engine/render/RenderTweens.h"

void AutoChangeColor::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<eng::SpriteRenderer>();
}

void AutoChangeColor::OnEnable() {
    if (activeOnEnable) ChangeColor();
}

void AutoChangeColor::ChangeColor() {
    if (!spriteRenderer) return;
    // Set at once, so a run begins from colorStart whatever colour the sprite had.
    spriteRenderer->SetColor(colorStart);
    eng::Tween::ColorTo(*spriteRenderer, colorEnd, changeDuration)
        .SetEase(easeType)
        .OnComplete([self = eng::Ref<AutoChangeColor>(this)] {
            // The component may be gone by the time the tween ends.
            if (self) self->onChangeColorCompleted.Invoke();
        });
}

void AutoChangeColor::RegisterMethods(eng::MethodTable& m) { m.Add("ChangeColor", &AutoChangeColor::ChangeColor); }
