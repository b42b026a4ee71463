#pragma once
// A piece's own place on the snowman: hidden until its piece lands, then
// it shows the piece in place of the one dragged.
#include "game/levels/h_series/Level146/Level146_Target_H.h"

class Level154_Target_H : public Level146_Target_H {};
