#pragma once
// A step under another name; a scene may use it wherever a step is expected.
#include "game/toolkit/ItemStep.h"

class DragDropManager_Vek : public ItemStep {};
