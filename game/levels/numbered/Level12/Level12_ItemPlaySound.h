#pragma once
// An animal of the house: it only takes part in the item handlers' notice
// (its sound events play nothing in this build).
#include "game/core/Level_ItemHandler.h"

class Level12_ItemPlaySound : public Level_ItemHandler {};
