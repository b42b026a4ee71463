/*
 * Sets up the inherited press and drag and nothing more.
 */
#include "game/toolkit/DragDropPainter.h"

void DragDropPainter::Start() { StartConcrete(false); }
