#pragma once
// Test-only scenes for the small toolkit pieces no level scene uses as
// they stand, numbered from "Level990".
//
// "Level990": the outro task "Outro" (InterOutro_Lv1) with its background
//   "OutroBG" (waiting at x = 14.5), lid "Lid", effect "Sparkle" (hidden)
//   and two toys "Toy1", "Toy2" that go into "BoxSlot1", "BoxSlot2".
// "Level991": the slider "Handle" (SlideRope, vertical, range 3 to -2 run
//   backwards, hidden at the goal) driving "Weight" along x from 0 to 4.
// "Level992": the decor box "Box" (BoxDecorLife, enters from (0, -6) to
//   (0, -2)) holding "Vase" and "Lamp", thrown from "BoxTop" onto x -3..3,
//   y 2..5.
// "Level993": the bag "Bag" (four "Sock1".."Sock4" with a landing point
//   each), the bag "ShortBag" (two "Cap1", "Cap2" and one landing point),
//   the "Balloon" held at "Hand", and the rope "Rope" from "RopeStart" to
//   "RopeEnd" on a five-point line.
namespace toolkit_test {

inline constexpr const char* kOutroScene = "Level990";
inline constexpr const char* kSliderScene = "Level991";
inline constexpr const char* kDecorBoxScene = "Level992";
inline constexpr const char* kBagScene = "Level993";

// Landing points of "Bag"'s socks (world) and of "ShortBag"'s only cap.
inline constexpr float kSockLandingX[] = {-3, -1, 1, 3};
inline constexpr float kSockLandingY = -4;

void RegisterOutroScenes();

}  // namespace toolkit_test
