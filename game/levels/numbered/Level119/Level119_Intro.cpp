/*
 * Forwards the intro animation's cues: the sounds go to LevelScript's effect player, and the end
 * cue asks the current level to show its first screen, doing nothing when no level instance
 * exists.
 */
#include "game/levels/numbered/Level119/Level119_Intro.h"

#include "game/levels/numbered/Level119/Level119_AllPhase.h"
#include "game/toolkit/LevelScript.h"

void Level119_Intro::OnEndIntro() {
    if (Level119_AllPhase* phase = Level119_AllPhase::Instance.get()) phase->ShowPhase1();
}

void Level119_Intro::Play(const eng::AudioClipPtr& clip) {
    LevelScript::Effect(clip);
}

void Level119_Intro::RegisterMethods(eng::MethodTable& m) {
    m.Add("PlayFxTach", &Level119_Intro::PlayFxTach);
    m.Add("PlayFxHappy1", &Level119_Intro::PlayFxHappy1);
    m.Add("PlayFxHappy2", &Level119_Intro::PlayFxHappy2);
    m.Add("PlayFxSad", &Level119_Intro::PlayFxSad);
    m.Add("OnEndIntro", &Level119_Intro::OnEndIntro);
}
