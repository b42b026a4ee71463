#pragma once
// The hint pictures of a level, decoded only when shown. The level's hint
// loader finds the picture of each hint phase and keeps one empty entry per
// phase in LevelControl::SprHints; the hint popup asks for the phase it
// shows, which is decoded then. The picture of the phase shown before is
// given back, so a level holds one decoded hint picture at most.
#include "engine/render/Sprite.h"

class LevelControl;

// The picture of hint phase `phase` of the level, decoded now when its
// entry is empty. An entry set otherwise (by code) is returned as it is.
// None outside the phases or when the content has no such picture.
eng::SpritePtr HintPicture(LevelControl& level, int phase);
