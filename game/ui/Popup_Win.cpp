#include "game/ui/Popup_Win.h"

void Popup_Win::CallStart(bool levelNew, int sticker) {
    LevelNew = levelNew;
    countSticker = sticker;
}
