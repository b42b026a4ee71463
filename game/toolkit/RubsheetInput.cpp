/*
 * Follows a stroke per pointer slot and turns it into holes and lines. Update stores each slot's
 * segment through TryScratch, and Scratch draws the stored segments, so it has to come after
 * Update in a frame. The mouse uses slot 0 and a finger its fingerId + 1. The three flags of a
 * slot tell whether its next point opens a stroke, whether it has something to draw and whether
 * its start is held.
 */
#include "game/toolkit/RubsheetInput.h"

#include "engine/input/Input.h"
#include "game/toolkit/Rubsheet.h"
#include "game/toolkit/RubsheetRenderer.h"

namespace RubsheetAsset::Core {

RubsheetInput::RubsheetInput(Rubsheet* card) : rubsheet(card) { isStartPosition.fill(true); }

bool RubsheetInput::IsScratching() const {
    for (bool s : isScratching)
        if (s) return true;
    return false;
}

void RubsheetInput::ResetSlot(int slot) {
    isScratching[slot] = false;
    isStartPosition[slot] = true;
    keepStart_[slot] = false;
}

void RubsheetInput::Update() {
    if (!rubsheet->InputEnabled) {
        // A card whose input is switched off does not see the pointer go up:
        // without this its last stroke would go on being stamped, and the
        // next stroke would start from where this one stopped.
        for (int slot = 0; slot < MaxTouchCount; ++slot) ResetSlot(slot);
        return;
    }
    using eng::Input;
    if (Input::TouchSupported() && Input::TouchCount() > 0 && !isWebgl) {
        int count = Input::TouchCount();
        for (int i = 0; i < count; ++i) {
            eng::Touch touch = Input::GetTouch(i);
            int slot = touch.fingerId + 1;
            if (slot < 0 || slot >= MaxTouchCount) continue;
            switch (touch.phase) {
                // Began just resets the slot; the first point is taken at the next Moved or
                // Stationary phase.
                case eng::TouchPhase::Began: ResetSlot(slot); break;
                case eng::TouchPhase::Moved:
                case eng::TouchPhase::Stationary: TryScratch(slot, touch.position); break;
                case eng::TouchPhase::Ended:
                case eng::TouchPhase::Canceled: isScratching[slot] = false; break;
            }
        }
        return;
    }
    if (Input::MouseButtonDown()) ResetSlot(0);
    if (Input::MouseButtonHeld()) TryScratch(0, eng::Vector2(Input::MousePosition()));
    if (Input::MouseButtonUp()) isScratching[0] = false;
}

void RubsheetInput::TryScratch(int slot, eng::Vector2 screenPosition) {
    if (OnScratch) erasePosition = OnScratch(screenPosition);
    if (isStartPosition[slot]) {
        eraseStartPositions[slot] = erasePosition;
        eraseEndPositions[slot] = erasePosition;
        isStartPosition[slot] = false;
    } else {
        // The new segment starts where the last one ended, so the stroke has no gaps, unless
        // Scratch asked to hold the start.
        if (!keepStart_[slot]) eraseStartPositions[slot] = eraseEndPositions[slot];
        eraseEndPositions[slot] = erasePosition;
    }
    keepStart_[slot] = false;
    if (!isScratching[slot]) {
        // A stroke's first segment has no length, so it is drawn as a hole.
        eraseEndPositions[slot] = eraseStartPositions[slot];
        isScratching[slot] = true;
    }
}

void RubsheetInput::Scratch() {
    const int quality = static_cast<int>(rubsheet->RenderTextureQuality);
    for (int slot = 0; slot < MaxTouchCount; ++slot) {
        if (!isScratching[slot]) continue;
        if (OnScratchStart) OnScratchStart();
        eng::Vector2 start = eraseStartPositions[slot], end = eraseEndPositions[slot];
        // A squared length of 1e-10 is 0.00001 pixels: the pointer stands still.
        if ((end - start).sqrMagnitude() < 1e-10f) {
            if (OnScratchHole) OnScratchHole(end);
        } else if (RubsheetRenderer::StampCount(start, end, quality) == 0) {
            // Too short for a single stamp, so the start is held and slow movement adds up. At one
            // pixel per frame from 10, the segment is 10 to 11, then 10 to 12, until it earns a
            // stamp.
            keepStart_[slot] = true;
        } else if (OnScratchLine) {
            OnScratchLine(start, end);
        }
    }
}

}  // namespace RubsheetAsset::Core
