/*
 * Turns the switching-off of this window's own bridge into one decrement of the shared wind's
 * count.
 */
#include "Level22_Window.h"

#include "Level22_Wind.h"

void Level22_Window::OnCheckTouchDisable(TouchSpriteRenderer* t) {
    if (IsOwnTouchOff(t) && wind) wind->CloseWindow();
}
