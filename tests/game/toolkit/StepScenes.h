#pragma once
#include "engine/core/Component.h"
#include "game/toolkit/StepManager.h"

// Test-only step scenes ("Level970" and up), written with the kit. Every
// dragged item carries a kinematic body so its slots' triggers see it.
namespace toolkit_test {

// Three steps: "Cup" into "Saucer"; the erase tool "Eraser" over the card
// "Card"; a tap on "Bell". The face shows anger at wrong-step presses.
inline constexpr const char* kStepScene = "Level970";
// Two steps of drop slots: "Apple" and "Pear" into "SlotA" and "SlotB", then
// "Lemon" into "Basket". "Lemon" shows "LemonHeld" while dragged; a finished
// step shows the face's praise.
inline constexpr const char* kDropSteps = "Level971";
// The scene animators, started by a tap on "Go": a cycling "Flip", a one-shot
// "Once" and an empty one-shot "Empty" that the tap switches on, an empty
// cycling "Idle", "Hopper" (two-hop jump), "Wheel" (rotates at its start) and
// "Blink".
inline constexpr const char* kAnimators = "Level972";

// Three variant steps: "Ticket" passes through "Gate" and is released beyond
// it; "Key" is dropped within 0.5 of "Lock" (a miss stays where released);
// "Brush" touches "Spot1" and "Spot2" with its own position as tip.
inline constexpr const char* kVariantSteps = "Level973";

// Steps shown one at a time: page "PageA" holds "Peg" (dropped within 0.5
// of "Hole", sent straight home on a miss, stacked in front of "Other"), and
// slides "PanelIn" in and "PanelOut" out when done; page "PageB" holds the
// tap item "Knob".
inline constexpr const char* kPagedSteps = "Level974";

// Steps shown one at a time: page "PageTap" holds the tap item "Start";
// page "PagePaint" holds the paint tool "Roller" (home (5, -7)), page
// "PageScrub" the erase tool "Scraper" (home (-5, -7)) and page
// "PageScrubAgain" a second erase tool "Scraper2" (home (0, -7)), all over
// the card "Card" and its one meter, which lie outside the pages.
inline constexpr const char* kPaintSteps = "Level975";
// The same with a tool that has no meter.
inline constexpr const char* kPaintStepsNoMeter = "Level976";

void RegisterStepScenes();

// Notes the face's praise setting as the scene's objects wake, before any
// of them has had its first frame.
class Level970_PraiseProbe : public eng::Component {
public:
    bool seenAtWake = true;
    void Awake() override { seenAtWake = StepManager::isEmojiDone; }
};

}  // namespace toolkit_test
