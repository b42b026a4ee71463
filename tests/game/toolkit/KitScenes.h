#pragma once
// Test-only level scenes built from the scene component kit ("Level910" and
// up), written with the authoring kit, and the one tally they report to.
#include "engine/core/Component.h"

namespace toolkit_test {

// The sponge goes into the bucket, which uncovers a card; scratching the
// card clean starts a timer that completes the level.
inline constexpr const char* kKitPlay = "Level910";
// "Shaker": a drag component on a 4 x 4 box at the origin.
inline constexpr const char* kKitShake = "Level911";
// "Dial": a rotate component on a 6 x 6 box at the origin.
inline constexpr const char* kKitRotate = "Level912";
// "Pic0".."Pic3" switched by a Yoyo index, stepped by a tap on "Next".
inline constexpr const char* kKitYoyo = "Level913";

void RegisterKitScenes();

// Counts what the scenes' event lists report.
class Level910_Tally : public eng::Component {
public:
    int shakes = 0, drops = 0, presses = 0, turns = 0, reveals = 0, scratched = 0;
    void Shake() { ++shakes; }
    void Drop() { ++drops; }
    void Press() { ++presses; }
    void Turn() { ++turns; }
    void Reveal() { ++reveals; }
    void Scratched() { ++scratched; }
};

}  // namespace toolkit_test
