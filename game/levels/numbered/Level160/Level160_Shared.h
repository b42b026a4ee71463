#pragma once
// The small steps every item script of the cake level takes: its sounds
// through the level's player, its collider on or off, the reactions and the
// step machine's state, each doing nothing where the scene lacks the part.
#include "Level160_Audio.h"
#include "Level160_Core.h"
#include "engine/core/Ref.h"

namespace eng {
class Collider2D;
}

namespace Level160 {

void Play(Audio::TypeMusic type);
void PlayContinuous(Audio::TypeMusic type);
void SetOn(const eng::Ref<eng::Collider2D>& collider, bool on);
void Love();
void Step(LevelState next);
bool IsStep(LevelState step);

}  // namespace Level160
