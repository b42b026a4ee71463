/*
 * Turns sideways finger movement into the height of a bulb in its socket, with the turning frame
 * derived from that height. OnDown notes the finger, each OnDrag compares against it and stores it
 * again, and OnUp silences the loop before calling the subclass's Released. All three do nothing
 * while the switch is on.
 */
#include "Level107_Screwing.h"

#include <algorithm>

#include "Level107_Switch.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameConfig.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/DragFollow.h"

void Level107_Screwing::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level107_Screwing::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level107_Screwing::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level107_Screwing::OnUp);
}

bool Level107_Screwing::SwitchOn() const { return switch107 && switch107->GetActive(); }

float Level107_Screwing::Height() const { return transform()->position().y; }

void Level107_Screwing::ShowFrame(int index) const {
    if (!render || sprAnim.empty()) return;
    const int count = static_cast<int>(sprAnim.size());
    // The double modulo keeps negative indexes in range: with 4 frames, -1 gives 3.
    render->SetSprite(sprAnim[((index % count) + count) % count]);
}

void Level107_Screwing::SetLoop(float volume) const {
    if (source && GameConfig::Data.VolumeSound) source->volume = volume;
}

void Level107_Screwing::OnDown() {
    if (SwitchOn()) return;
    oldPos = DragFollow::PointerWorld();
}

void Level107_Screwing::OnDrag() {
    if (SwitchOn()) return;
    const eng::Vector2 finger = DragFollow::PointerWorld();
    float y = Height();
    if (finger.x != oldPos.x) {
        // Only the finger's direction counts, not its distance. At 2 units per second the whole
        // 1.75 of travel takes 0.875 s of sideways movement.
        const float step = kSpeed * eng::Time::deltaTime();
        y = std::clamp(finger.x < oldPos.x ? y - step : y + step, kOut, kIn);
        transform()->SetPosition({0, y, 0});
        SetLoop(1);
    }
    // At y 2.5 this is 0.75 / 0.0972222, cut to 7, and with 4 frames ShowFrame picks frame 3.
    IndexAnim = static_cast<int>((y - kOut) / kFrameStep);
    ShowFrame(IndexAnim);
    oldPos = finger;
}

void Level107_Screwing::OnUp() {
    if (SwitchOn()) return;
    SetLoop(0);
    Released();
}
