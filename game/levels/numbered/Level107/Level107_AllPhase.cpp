/*
 * Slides a given screen sideways to the toolkit's shared resting place.
 */
#include "Level107_AllPhase.h"

#include "engine/tween/TransformTweens.h"
#include "game/toolkit/LevelScript.h"

void Level107_AllPhase::SlideIn(eng::Transform& screen) { LevelScript::SlideX(&screen, LevelScript::kSlideRight.in); }

