/*
 * Takes the highlight from its own object; without a sprite both methods change nothing visible.
 */
#include "Level88_TargetDrop_H.h"

void Level88_TargetDrop_H::Start() {
    render = GetComponent<eng::SpriteRenderer>();
    if (render) render->SetEnabled(false);
}

void Level88_TargetDrop_H::SetCorrectItem() {
    if (render) render->SetEnabled(true);
}
