#pragma once
// Bases of the intro and outro tasks: tasks like any other, kept as their
// own types so a scene can tell them apart.
#include "game/core/ItemGame.h"

class IntroOutro : public ItemGame {};

class IntroOutro_Lv5 : public IntroOutro {};
