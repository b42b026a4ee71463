/*
 * Steers a cat by the name of the animation it is playing. The idle of its present state marks it
 * as free: bangs and presses start a reaction only from there, and PlayThen hands back to that
 * idle afterwards. Feeding swaps the skins and the idle, then asks the win check.
 */
#include "Level23_Cat.h"

#include "Level23_IsWin.h"
#include "engine/core/Time.h"
#include "game/core/MixAndMatchSkin.h"
#include "game/core/Module.h"
#include "game/toolkit/LevelScript.h"

void Level23_Cat::Start() {
    IsCollect = false;
    Dress();
    anim = GetComponent<SpineAnim>();
    if (anim) anim->Play(animIdle, true, 1);
    timeHitBowl = Module::EasyRandom(kBangMin, kBangMax);
}

void Level23_Cat::Dress() {
    if (auto* look = GetComponent<MixAndMatchSkin>()) look->CallStart(skins);
}

// Uses `anim` unchecked, so callers must test it first, directly or through Playing().
void Level23_Cat::PlayThen(const std::string& name, const std::string& then) {
    anim->Play(name, true, 1, [this, then] { anim->Play(then, true, 1); });
}

void Level23_Cat::Update() {
    timeHitBowl -= eng::Time::deltaTime();
    if (timeHitBowl > 0) return;
    timeHitBowl = Module::EasyRandom(kBangMin, kBangMax);
    if (Playing(animIdle)) PlayThen(animHit_Bowl, animIdle);
}

void Level23_Cat::OnMouseDown() {
    if (!anim) return;
    if (!IsCollect && Playing(animIdle)) {
        LevelScript::Effect(clipSad);
        PlayThen(animSad, animIdle);
    } else if (IsCollect && Playing(animIdle2)) {
        LevelScript::Effect(clipSmile);
        PlayThen(animSmile, animIdle2);
    }
}

// The win check comes last: it reads IsCollect, and after the last feeding it starts the
// celebration, which the fed idle would otherwise replace.
void Level23_Cat::OnFish() {
    IsCollect = true;
    if (!skins.empty()) skins.erase(skins.begin());
    skins.push_back(skinBowl);
    Dress();
    if (anim) anim->Play(animIdle2, true, 1);
    if (win) win->OnWin();
}

void Level23_Cat::OnWin() {
    if (anim) anim->Play(animWin, true, 1);
}
