#pragma once
// Test-only step scenes of the step-drag tools ("Level964" and up), written
// with the kit. Every dragged item carries a kinematic body.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

class ItemTargetBox;

namespace step_drag_test {

// Three steps.
// "StepBoxes": the wand "Wand" (tip "WandTip", 1 above its centre) passes
// the boxes "BoxA", "BoxB", "BoxC" (1.4 wide, at y 3, x -3, 0, 3) in that
// order; a tap on a box marks it done from outside the wand. The sticker
// "Sticker" is dropped within 0.6 of the open box "SpotL" or "SpotR"
// (list order), and stays where a miss leaves it.
// "StepPour": the jug "Jug" (spout "Spout", 0.9 right and up, tilted 40
// degrees clockwise while held) pours into "Glass" (liquid "GlassLiquid",
// surface "GlassWave", speed kPourSpeed, end kPourEnd; "Splash" shows while
// it pours) while the spout is in the box "PourBox" (3 x 2.4 at (2, 0.5));
// a ring of three streams "Stream0".."Stream2".
// "StepCarry": the spoon "Spoon" (2 above the finger; pick-up point
// "SpoonPoint" kSpoonReach above its middle, reach 0.6; two slots "Hole0",
// "Hole1" 0.25 to either side of it) takes the peas "Pea0" (-2, -1), "Pea1"
// (-1.6, -1) and "Pea2" (2.5, -1.5) and drops them in the box "Bowl" (3 x
// 1.6 at (0, 3.5)), where the pieces "BowlPea0".."BowlPea2" (y 3.3) show.
// "TimedFill" (on the level) fills by itself from 0.2 to 0.8 in 1 s.
// Each step's things lie on its own page, shown while the step is current.
inline constexpr const char* kThreeSteps = "Level964";
inline constexpr float kPourSpeed = 0.25f;
inline constexpr float kPourEnd = 0.5f;
inline constexpr float kSpoonReach = 0.6f;

// Three steps of grippers and collectors, and two warnings.
// "StepTongs": the tongs "Tongs" (tip "TongsTip" kTongsReach above its
// middle, reach 0.5, jaw "TongsJaw") carry "Nut0" (-2, 0) to "Nut0Place"
// (2, 3) and "Nut1" (0, -1) to "Nut1Place" (3, 3), each delivered within
// 0.6; near "Stove" (-3, 4; 1.5) the tongs warn.
// "StepLerp": the handle "Handle" pulled from "PathStart" (0, kPathBottom)
// to "PathEnd" (0, kPathTop) through the frames "Frame0".."Frame5".
// "StepTray": "CupA" and "CupB" into the tray "Tray" (0, 3), each on its
// spot "TraySpotA", "TraySpotB".
// "Bee" (on the level, at (4, -6.5)) follows the finger and warns within
// 0.8 of "Flower" (4, 0) in every step but "StepLerp".
// "PatchArea" (2 x 1 at (0, 5.4)) opens the card "Patch" to the pointer
// only in "StepTray".
inline constexpr const char* kGrips = "Level965";
inline constexpr float kTongsReach = 1.2f;
inline constexpr float kPathBottom = -5, kPathTop = 3;

// Four steps of scroll reveals, each sheet kSheetSize tall with its
// picture "<Sheet>Picture", its roll "<Sheet>Roll", its ends "<Sheet>Bottom"
// and "<Sheet>Top" and its handle "<Sheet>Handle", the sheet's middle at
// (0, 0.5):
// "StepPeel": the sheet "Peel" (done within 2 % of its end);
// "StepSlide": "Slider" slides from "SlideStart" (-3, -4) to "SlideEnd"
// (3, -4) over the picture "WipePicture", revealed from the left;
// "StepBlind": the sheet "Blind" (done within 30 %, then glides);
// "StepRoll": the sheet "Carpet" (starts 30 % open, done within 2 %), its
// shade "CarpetShade" cut at the handle's height.
inline constexpr const char* kReveals = "Level966";
inline constexpr eng::Vector2 kSheetSize{4, 6};

// Two steps of reach tools and a scraper, all on one screen.
// "StepMarks": the brush "Brush" (tip "BrushTip" 1 above its middle, reach
// 0.3) passes the marks "Mark0" (-2, 2) and "Mark1" (-2, 2.4), its
// completion at each; the comb "Comb" (tip "CombTip", reach 0.3, its
// completion once at the last) passes "Knot0" (2, 2) and "Knot1" (3, 2).
// Each target shows its "<Target>Mark" when reached.
// "StepPieces": the piece "Piece" (3, -4; reach 0.4) flies onto the hidden
// place "Place0" (0, 4.5).
// "Scraper" (at (0, 0), not moving) clears the hidden spots "Spot0"..
// "Spot5" at (0.19, 0), (0, -0.19), (0.2, 0), (0.1, 0.2) and, on the
// diagonals, (0.135, 0.135) (0.191 away) and (-0.15, 0.15) (0.212 away)
// from it.
inline constexpr const char* kReach = "Level968";

// Washing in the basin "Basin" (box 4 x 2.4 at (0, 0.5), ring radius 1):
// "StepFirst" washes and places "Cup" (-3, -4) and "Plate" (0, -4),
// "StepSecond" "Spoon" (3, -4); each item's place "<Item>Place" is at
// y 4.5 above its start (reach 0.5), its dirt "<Item>Dirt".
inline constexpr const char* kBasin = "Level969";

void RegisterStepDragScenes();

// Marks its box done when its object is tapped, unless it is done already.
class Level964_BoxTap : public eng::Component {
public:
    eng::Ref<ItemTargetBox> box;
    void Start() override;
    void OnTap();
};

}  // namespace step_drag_test
