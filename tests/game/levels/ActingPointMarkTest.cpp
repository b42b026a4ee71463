// The held tools that act away from the finger show where they act: from
// the press on the tool until the finger lifts, the tool's mark stands on
// the point its level's rule reads (the tip the script measures from, the
// spot its surface scratches at, or the carried thing itself).
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/physics/Collider2D.h"
#include "game/levels/numbered/Level191/Level191_AllPhase.h"
#include "game/toolkit/ActingPointMark.h"
#include "game/toolkit/HeldScratchTool.h"
#include "game/toolkit/Rubsheet.h"
#include "support/LevelFixture.h"

namespace {

// Where a tool acts, as its level's rule reads it.
enum class ActsAt {
    Tip,         // the world position of the tool's child `tip`
    Surface,     // the finger plus the offset of the surface the tool scratches
    FromFinger,  // the finger plus `offset`
    Itself,      // the carried thing's own position
};

// One row of the table, and one test. `tip` is read for Tip rows alone and `offset` for FromFinger
// rows alone, so the other rows leave them at their defaults.
struct ActingCase {
    const char* scene;
    const char* tool;
    ActsAt at;
    const char* tip = "";
    eng::Vector2 offset{0, 0};
};

// Scene and tool together name the test, so a pair may stand here only once. The tool alone isn't
// enough: Scissors appears under several scenes.
const std::vector<ActingCase> kActingCases = {
    {"Level8", "Spoon", ActsAt::Tip, "SpoonBowl"},
    {"Level9", "Scissors", ActsAt::Tip, "ScissorsTip"},
    {"Level20", "Scissors", ActsAt::Tip, "ScissorsTip"},
    {"Level30", "Clipper", ActsAt::Tip, "ClipperJaw"},
    {"Level30", "File", ActsAt::Tip, "FileEdge"},
    {"Level34", "BluePot", ActsAt::Tip, "BluePotSpout"},
    {"Level34", "Brush", ActsAt::Tip, "BrushTip"},
    {"Level41", "Spray", ActsAt::Tip, "Nozzle"},
    {"Level52", "PinkSoap", ActsAt::Tip, "PinkSoapSpout"},
    {"Level77", "Spray", ActsAt::Tip, "Nozzle"},
    {"Level86", "Scissors", ActsAt::Tip, "ScissorsTip"},
    {"Level86", "Tweezers", ActsAt::Tip, "TweezersTip"},
    {"Level86", "Extractor", ActsAt::Tip, "ExtractorTip"},
    {"Level86", "Cleanser", ActsAt::Tip, "CleanserTip"},
    {"Level95", "GelTube", ActsAt::Tip, "GelTip"},
    {"Level105", "Pliers", ActsAt::Tip, "PliersTip"},
    {"Level105", "Clippers", ActsAt::Tip, "ClippersTip"},
    {"Level105", "GelBrush", ActsAt::Tip, "GelBrushTip"},
    {"Level119", "SprayBottle", ActsAt::Tip, "SprayTip"},
    {"Level119", "CottonPad", ActsAt::Tip, "PadTip"},
    {"Level119", "Tweezers", ActsAt::Tip, "TweezerTip"},
    {"Level119", "Dropper", ActsAt::Tip, "DropperTip"},
    {"Level119", "OilDropper", ActsAt::Tip, "OilTip"},
    {"Level119", "Roller", ActsAt::Tip, "RollerTip"},
    {"Level122", "Scissors", ActsAt::Tip, "ScissorsTip"},
    {"Level122", "Wash", ActsAt::Surface},
    {"Level122", "Brush2", ActsAt::Surface},
    {"Level125", "Cleaner1", ActsAt::Surface},
    {"Level125", "Brush1", ActsAt::Surface},
    {"Level128", "Needle", ActsAt::Tip, "NeedleTip"},
    {"Level159", "Nipper", ActsAt::Tip, "NipperJaws"},
    {"Level163", "Scissors", ActsAt::Tip, "Blades"},
    {"Level163", "Shower", ActsAt::Surface},
    {"Level165", "Chopsticks", ActsAt::Tip, "ChopstickTip"},
    {"Level191", "Spray", ActsAt::FromFinger, "", {Level191_AllPhase::kNozzle.x, Level191_AllPhase::kNozzle.y}},
    {"Level191", "Towels", ActsAt::Itself},
    {"Level192", "Vacuum", ActsAt::Surface},
    {"SPCLV7", "Tongs", ActsAt::Tip, "TongsGrip"},
    {"SPCLV10", "StemScissors", ActsAt::Tip, "StemScissorsBlades"},
    {"SPCLV10", "MaskScissors", ActsAt::Tip, "MaskScissorsBlades"},
    {"SPCLV10", "Foundation", ActsAt::Tip, "Sponge"},
    {"SPCLV11", "Clip", ActsAt::Tip, "ClipTip"},
    {"SPCLV11", "Scissors", ActsAt::Tip, "Blades"},
    {"SPCLV15", "Vacuum", ActsAt::Tip, "Nozzle"},
    {"SPCLV16", "Scissors", ActsAt::Tip, "Blades"},
    {"SPCLV16", "Gel", ActsAt::Tip, "GelTip"},
    {"SPCLV16", "Dryer", ActsAt::Tip, "Nozzle"},
};

// Each case starts its own level, so moving holders and enabling colliders in one case doesn't
// carry over to the next.
class HeldToolMark : public eng::test::LevelFixture, public ::testing::WithParamInterface<ActingCase> {
protected:
    // Brings the tool's screen or holder in, shows it and lets it be
    // pressed, as its step would.
    static void ActingBringIn(eng::GameObject& tool) {
        // The walk goes from the tool up to the root, because a single inactive ancestor would
        // keep the tool inactive and a displaced one would keep it off the screen.
        for (eng::Transform* t = tool.transform(); t; t = t->parent()) {
            const eng::Vector3 p = t->localPosition();
            // A local x of 7 or more to either side is taken as parked off screen. A holder at -8
            // moves to 0 with its y and z kept, while one at 3 stays where the level put it.
            if (std::abs(p.x) >= 7) t->SetLocalPosition({0, p.y, p.z});
            if (!t->gameObject()->activeSelf()) t->gameObject()->SetActive(true);
        }
        // A tool whose step hasn't come may have its colliders off, and then the press below would
        // find nothing to grip.
        for (eng::Collider2D* c : tool.GetComponents<eng::Collider2D>()) c->SetEnabled(true);
    }
};

// The mark is checked at three moments: hidden before the press, on the acting point while held,
// and hidden again after the lift. The expected point is worked out from the scene, not from the
// mark.
TEST_P(HeldToolMark, ShowsWhereTheToolActsFromThePressUntilTheFingerLifts) {
    const ActingCase& c = GetParam();
    StartLevel(c.scene);
    eng::GameObject* tool = rt.Find(c.tool);
    ASSERT_NE(tool, nullptr);
    ActingBringIn(*tool);
    rt.StepSeconds(2);  // the surfaces are readied a moment after the first frame
    auto* mark = tool->GetComponent<ActingPointMark>();
    ASSERT_NE(mark, nullptr) << c.tool << " has no mark";
    ASSERT_TRUE(mark->mark);
    EXPECT_FALSE(mark->mark->activeSelf()) << "shown before the press";

    auto* grip = tool->GetComponent<eng::Collider2D>();
    ASSERT_NE(grip, nullptr);
    // The box is read after the two seconds of play, so the press lands on the tool where it now
    // is. Its centre can differ from the transform's position.
    const eng::Bounds box = grip->bounds();
    const eng::Vector2 finger{box.center.x, box.center.y};
    // No release is queued yet, so the finger is still down while everything up to the position
    // checks is read.
    input.Press(finger).Wait(3);
    PlayInput();
    ASSERT_TRUE(mark->mark->activeSelf()) << c.tool << " held, its mark hidden";

    eng::Vector2 expected = finger;
    switch (c.at) {
    case ActsAt::Tip: {
        eng::GameObject* tip = nullptr;
        // The `true` takes in inactive children, so a tip that is switched off is still found. If
        // two children share the name, the later one is used.
        for (eng::Transform* t : tool->GetComponentsInChildren<eng::Transform>(true))
            if (t->gameObject()->name == c.tip) tip = t->gameObject();
        ASSERT_NE(tip, nullptr) << c.tip;
        expected = eng::Vector2(tip->transform()->position());
        // Guards the case itself: with a tip at the tool's middle, a mark merely centred on the
        // tool would pass too. The 0.3 is well over the 0.02 tolerance used below.
        EXPECT_GT((expected - eng::Vector2(tool->transform()->position())).magnitude(), 0.3f) << "the tip is the middle";
        break;
    }
    case ActsAt::Surface: {
        auto* scratch = tool->GetComponent<HeldScratchTool>();
        ASSERT_NE(scratch, nullptr);
        ASSERT_TRUE(scratch->rubsheet);
        // The offset is read from the live surface, so a level that changes it needs no change in
        // the table.
        const eng::Vector3 o = scratch->rubsheet->offset;
        EXPECT_GT(std::hypot(o.x, o.y), 0.3f) << "the surface is scratched at the finger";
        expected = finger + eng::Vector2{o.x, o.y};
        break;
    }
    case ActsAt::FromFinger:
        expected = finger + c.offset;
        break;
    case ActsAt::Itself:
        // Read while the finger is still down, since the thing's place when carried is what
        // counts. It must be over 0.3 from the finger, or a mark drawn at the finger would pass as
        // well.
        expected = eng::Vector2(tool->transform()->position());
        EXPECT_GT((expected - finger).magnitude(), 0.3f) << "the thing is carried at the finger";
        break;
    }
    // Only x and y are compared, so the mark's depth is free.
    const eng::Vector3 shown = mark->mark->transform()->position();
    EXPECT_NEAR(shown.x, expected.x, 0.02f) << c.scene << " " << c.tool;
    EXPECT_NEAR(shown.y, expected.y, 0.02f) << c.scene << " " << c.tool;

    input.Release().Wait(2);
    PlayInput();
    EXPECT_FALSE(mark->mark->activeSelf()) << "still shown once the finger lifted";
}

INSTANTIATE_TEST_SUITE_P(Levels, HeldToolMark, ::testing::ValuesIn(kActingCases),
                         [](const ::testing::TestParamInfo<ActingCase>& i) {
                             // Gives names such as Level8_Spoon. GoogleTest accepts only letters,
                             // digits and underscores here, so scene and tool names in the table
                             // must keep to those.
                             return std::string(i.param.scene) + "_" + i.param.tool;
                         });

}  // namespace
