#pragma once
// Test-only level scenes built from the toolkit's items alone, numbered
// from "Level930" so that no real level and no other suite's test scene is
// taken. Each is won once every item listed as a task has finished.
//
// "Level930": eight plain drag items "Edge<Side><Hit|Miss>" placed so that a
//   press and release where they stand lands exactly on one edge of their
//   targets "<item>Slot" (Hit) or just past it (Miss).
// "Level931": the counting box "Box" and seven toys "Toy1".."Toy7".
// "Level932": the three-stage "Brush" (targets "Stage1".."Stage3"), the jar
//   "Jar" (lands on "Shelf", done after "Lid1" and "Lid2" have landed in it),
//   the jar "Jar2" (counted by tapping "Bell" before it lands on "Shelf2"),
//   and the free "Roller" (not a task) with its "RollerSlot".
// "Level933": the requirement "Key" (a tap), "Cup" (onto "Saucer", needs
//   the key), "Pen" (fills "Dot1".."Dot3" with its tip, needs the key) and
//   "Peg" (snaps to a slot of "Pegboard", needs the key).
// "Level934": the touch items "Tap", "TapKeep", "Bulb", "Gate", "Lever",
//   "Door", "Chest" and "Coin" (see TouchItemsTest).
// "Level935": the managed loop "Radio" (its tap starts the management; the
//   tap item "Stone" keeps the level from being won by it), the
//   sound switch "SoundSwitch" (a tap flips the sound setting as the
//   settings do), the fading "Mist" and "Haze" (from half alpha) and the flag "Collect".
// "Level936": the chain item "OddBrush" whose stage lists differ in length
//   (two targets "OddStage1", "OddStage2", one size).
// "Level937": one row per drag variant, the item at x = -4 and its target
//   "<item>Slot" at x = 3 (see VariantsTest), with the requirement "Switch"
//   and the bridges they wake, "Bolt" and "Nut".
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace toolkit_test {

inline constexpr const char* kEdgeScene = "Level930";
inline constexpr const char* kCountScene = "Level931";
inline constexpr const char* kChainScene = "Level932";
inline constexpr const char* kRequirementScene = "Level933";
inline constexpr const char* kTouchScene = "Level934";
inline constexpr const char* kPiecesScene = "Level935";
inline constexpr const char* kUnevenChainScene = "Level936";
inline constexpr const char* kVariantsScene = "Level937";

// What the scenes' event lists record, reset by ResetRecords.
struct Records {
    int brushStage[3] = {0, 0, 0};  // "Brush": each entry of its eventDrops
    int leverClicks = 0;            // "Lever": ClickEvent
    int chestEvents = 0;            // "Chest": eventDone
    bool chestDoneBeforeEvent = false;
    int gateEvents = 0;  // "Gate": Events
    int bulbEvents = 0;  // "Bulb": eventDone
    int cupClicks = 0;   // "Cup": ClickEvent
    int pegClicks = 0;   // "Peg": ClickEvent
    std::map<std::string, int> variantEvents;  // "Level937": each item's hit event list
    std::map<std::string, int> variantFails;   // and its miss event list
};
Records& Recorded();
void ResetRecords();

// Where each item of "Level930" stands, and its target's corner.
struct EdgeCase {
    std::string item;
    eng::Vector2 at;
    eng::Vector2 slot;
    bool hit;
};
const std::vector<EdgeCase>& EdgeCases();

// "Pegboard"'s slots, in list order, and their angles.
inline const eng::Vector2 kPegSlots[] = {{1.5f, -6}, {2.3f, -6}};
inline constexpr float kPegAngles[] = {30, 60};

// Registers the scenes (once).
void RegisterToolkitScenes();

}  // namespace toolkit_test
