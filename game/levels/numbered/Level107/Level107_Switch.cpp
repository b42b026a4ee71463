/*
 * Keeps the switch's state in the picture it shows: GetActive compares the current sprite with the
 * first of sprOnOff, and no separate flag exists. Changing the sprite through Show therefore also
 * changes whether the bulbs may be turned.
 */
#include "Level107_Switch.h"

#include "Level107_Light.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameConfig.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

void Level107_Switch::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &Level107_Switch::OnDown);
}

bool Level107_Switch::GetActive() const {
    return render && !sprOnOff.empty() && render->sprite() == sprOnOff[0];
}

void Level107_Switch::Show(size_t index) const {
    if (render && index < sprOnOff.size()) render->SetSprite(sprOnOff[index]);
}

void Level107_Switch::Effect(bool on) const {
    if (trfEffect) trfEffect->gameObject()->SetActive(on);
    if (source && GameConfig::Data.VolumeSound) source->volume = on ? 1.0f : 0.0f;
}

void Level107_Switch::PlayClip() const {
    LevelScript::Effect(clip);
}

void Level107_Switch::OnOff() {
    // Not a toggle: the result is the second sprite and a quiet effect, whatever was shown before.
    Show(1);
    Effect(false);
    PlayClip();
}

void Level107_Switch::OnDown() {
    if (GetActive()) {
        Show(1);
        Effect(false);
    } else {
        Show(0);
        const auto lights = [](const eng::Ref<Level107_Light>& bulb) {
            // A bulb still hidden is passed over before OnAction can start its glow.
            return bulb && bulb->gameObject()->activeInHierarchy() && bulb->OnAction();
        };
        // The second bulb is tried only if the first did not light, so one press lights at most
        // one.
        Effect(!(lights(light) || lights(light2)));
    }
    PlayClip();
}
