// Every level's later screens read as its player reaches them. The first
// frame's layout check (RegisteredScenesTest.cpp) sees each screen once,
// where it will stand; what lies over a caption once the play is under way
// (an item brought in, a tool set down, a screen that slid in over another)
// shows only on the way. So each level is played by its winning script, and
// at every press of a finger, and once more at the win, the captions the
// screen shows are checked: none more than a quarter under an opaque sprite
// drawn over it, none the name of an animation its object plays, none a
// code name (LayoutCheck.h, CaptionFaults). A caption under a like thing
// with the same caption counts as read.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/SceneRegistry.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/kit/LevelKit.h"
#include "game/levels/RegisterAllScenes.h"
#include "LevelPlay.h"
#include "support/InputScript.h"
#include "support/LayoutCheck.h"
#include "support/LevelFixture.h"
#include "support/PlayerScripts.h"
#include "support/Screenshot.h"

namespace {

// Captions a later screen covers by design, and why each still reads: a
// place under the item it takes, a container under what is put into it, a
// door or cover closed over what was put away, a thing behind what the
// player moves aside first, a finished screen under the next one sliding
// in over it. Each is a pattern over the fault as LaterKey gives it ("the
// caption \"Socket\" of Socket lies under Plant"), by scene. A listed fault
// no longer met fails too, so the list only shrinks.
struct Listed {
    const char* scene;
    const char* fault;
    const char* why;
};
const Listed kCoveredByDesign[] = {
    {"Level2", R"~(the caption "Plate" of Plate lies under PlateToast\d)~", "the toasts laid on the plate"},
    {"Level3", R"~(the caption "\w+" of \w+ lies under BoxCover)~", "the box closed over what was packed"},
    {"Level3", R"~(the caption "Sweater" of Sweater lies under Shoes)~", "the things fall into a heap, each partly in view"},
    {"Level9", R"~(the caption "Body" of Body4 lies under (Shell4|Insides\d))~", "under the shell and the insides the player takes off it"},
    {"Level10", R"~(the caption "Cup" of Cup lies under Umbrella\w*)~", "the umbrella set on the finished drink"},
    {"Level11", R"~(the caption "Egg" of Egg lies under EggHalf)~", "the cracked halves take the egg's place"},
    {"Level11", R"~(the caption "Socket" of Socket lies under Plug)~", "the plug is in its socket"},
    {"Level13", R"~(the caption "(Ball|Bone|basket)" of \w+ lies under (Ball|Bone|Bowl))~", "the toys go into the basket one over another"},
    {"Level14", R"~(the caption "(Berry|Kiwi)" of \w+ lies under Skewer\d)~", "the fruit threaded on its skewer"},
    {"Level15", R"~(the caption "socket" of Socket lies under PluggedIn)~", "the plug is in its socket"},
    {"Level16", R"~(the caption "(plate|water)" of \w+ lies under Peach\w+)~", "the peaches laid in the water and on the plate"},
    {"Level23", R"~(the caption "Fish" of Cat\dFish lies under Lid)~", "the fish wait under the box's lid until it opens"},
    {"Level24", R"~(the caption "Jar" of Jar lies under JarButterfly\d)~", "the butterflies caught in the jar"},
    {"Level29", R"~(the caption "\w+( full)?" of \w+Basket lies under \w+1)~", "a basket under the vegetables put into it"},
    {"Level35", R"~(the caption "Apple" of Apple lies under AppleDirt)~", "the dirt the player washes off it"},
    {"Level38", R"~(the caption "Hole" of Hole\d lies under Flower\d)~", "planted"},
    {"Level41", R"~(the caption "[^"]+" of \w+ lies under Wall)~", "the next room slides in over the finished one"},
    {"Level46", R"~(the caption "Socket" of Socket lies under Plug)~", "the plug is in its socket"},
    {"Level46", R"~(the caption "Tap to turn on" of TV lies under TVPicture)~", "the television is on and shows its picture"},
    {"Level52", R"~(the caption "Bag" of Bag lies under Shirt)~", "the shirt put into the bag"},
    {"Level52", R"~(the caption "Drawer" of Drawer lies under BlueInDrawer)~", "the soap put into the drawer"},
    {"Level52", R"~(the caption "(Shirt|Sock|Towel)" of \w+ lies under (Door|Sock))~", "put away one over another, the door closed over them"},
    {"Level58", R"~(the caption "\?" of Frame\d lies under Frame\dPicture)~", "the picture hangs in its frame"},
    {"Level70", R"~(the caption "chimney" of Chimney lies under SantaEnd)~", "Santa goes down the chimney"},
    {"Level71", R"~(the caption "Box" of Box lies under Slot\d)~", "a cookie fills its slot in the box"},
    {"Level77", R"~(the caption "Bin" of Bin lies under TvPiece\d)~", "the old set's pieces fill the bin as it leaves"},
    {"Level80", R"~(the caption "\d" of Paper\d\w+Card lies under Paper\d\w+Card)~", "the paper's flaps fold over one another"},
    {"Level87", R"~(the caption "(mat|seaweed)" of \w+ lies under \w+)~", "the roll laid up on its mat, layer on layer"},
    {"Level87", R"~(the caption "sink" of Sink lies under RicePot)~", "the pot set in the sink to wash the rice"},
    {"Level94", R"~(the caption "Water me" of Plant lies under WateringCan)~", "the can pours over the plant"},
    {"Level107", R"~(the caption "[^"]+" of \w+ lies under Bathroom)~", "the bathroom slides in over the finished room"},
    {"Level107", R"~(the caption "Broken" of BrokenBulb lies under Bin)~", "the broken bulb is put into the bin"},
    {"Level122", R"~(the caption "hole" of Hole\d lies under PatchSpot\d)~", "the hole is patched"},
    {"Level124", R"~(the caption "\d" of Ball\d lies under (Felt|Ball\d))~", "a potted ball has left the table"},
    {"Level125", R"~(the caption "(Tooth brush|Towel)" of \w+ lies under (Glass|Basket))~", "put away in its glass or basket"},
    {"Level131", R"~(the caption "(Bin|Can|Clothes|Peel|Shirt)" of \w+ lies under (Can|Peel|Paper|Shirt|Sock))~", "sorted into the bin or the clothes basket one over another"},
    {"Level131", R"~(the caption "Dust" of Dust lies under Broom)~", "the broom sweeps it"},
    {"Level131", R"~(the caption "Dust" of Dust lies under CLOTHES)~", "the baskets stand on the dusty floor while the things are sorted, and leave before the sweep"},
    {"Level134", R"~(the caption "(grimy|muddy)" of \w+ lies under (Mud|Water\dSplash))~", "the layers of dirt washed off in turn"},
    {"Level138", R"~(the caption "(Drinks|Fruit|Veggies)" of \w+Place\d lies under \w+)~", "a shelf place under the item put on it"},
    {"Level139", R"~(the caption "Socket" of Socket lies under \w+)~", "behind the plant, which the player taps aside to find it"},
    {"Level139", R"~(the caption "Handset" of Cradle lies under \w+)~", "behind the lamp, which the player taps aside to find it"},
    {"Level139", R"~(the caption "(Handset|Plug)" of (HandsetOn|PlugIn) lies under PhoneBody)~", "the phone's keypad grows in over the finished room"},
    {"Level140", R"~(the caption "Bowl" of BowlGlass lies under Fish\d)~", "the fish put into the bowl"},
    {"Level141", R"~(the caption "Mole" of Body\d lies under HoleRim\d)~", "a mole down in its hole"},
    {"Level142", R"~(the caption "Tube" of Tube\dName lies under Nut\d_\d)~", "a tube filled to the top over its name plate"},
    {"Level148", R"~(the caption "Paint" of PaintPlace\d lies under Paint\w+)~", "a place under the item put on it"},
    {"Level151", R"~(the caption "\w+" of \w+Spot lies under \w+)~", "a spot under the thing hung or set on it"},
    {"Level159", R"~(the caption "(Nuts|Screws|Springs)" of \w+ lies under Bag)~", "put into the bag"},
    {"Level159", R"~(the caption "Part" of Piece\d lies under Frame)~", "the part fitted into the frame"},
    {"Level162", R"~(the caption "Wipe" of Wipe\d lies under BinFront)~", "thrown into the bin"},
    {"Level168", R"~(the caption "Water" of Water lies under WaterInBowl)~", "poured into the bowl"},
    {"Level191", R"~(the caption "Bin" of Bin lies under Can)~", "thrown into the bin"},
    {"Level191", R"~(the caption "(Bottle|Towels)" of \w+ lies under DoorClose1)~", "put away behind the closed door"},
    {"Level191", R"~(the caption "Shelf" of Phase2Furniture lies under BookRed)~", "the book stands on the shelf"},
    {"Level192", R"~(the caption "Cup" of Cup lies under Pen)~", "the pen put into the cup"},
    {"Level193", R"~(the caption "(Pants|Shirt|Socks|Towel)" of \w+ lies under (MachineClosed|PowderInMachine|DoorLeft|DoorRight))~", "in the machine or the cupboard, its door closed"},
    {"Level194", R"~(the caption "(Bin|Peel)" of \w+ lies under (Peel|Crumbs))~", "thrown into the bin one over another"},
    {"Level194", R"~(the caption "(Cup|Plate)" of \w+Clean lies under Cabinet\w+Closed)~", "put away behind the closed cabinet"},
    {"Level194", R"~(the caption "Plug" of Plug lies under (SinkWater|Drain))~", "in the drain, under the water it holds"},
    {"Level196", R"~(the caption "Straw" of Straw lies under Milk)~", "the straw stood in the milk"},
    {"SPCLV1", R"~(the caption "[^"]+" of \w+ lies under (Backdrop2|BackdropPaint))~", "the next room slides in over the finished one"},
    {"SPCLV1", R"~(the caption "Cushion" of Cushion lies under Girl)~", "the girl sits on the cushion set on her chair"},
    {"SPCLV2", R"~(the caption "Soil" of Pile\d lies under Shovel)~", "the shovel digs in it"},
    {"SPCLV2", R"~(the caption "(Tree|Water)" of \w+ lies under Jar)~", "the jar dipped in the trough and poured over the tree"},
    {"SPCLV5", R"~(the caption "(Boy|Girl)" of \w+Body lies under \w+Body)~", "the walkers pass in front of one another"},
    {"SPCLV10", R"~(the caption "[^"]+" of Caption1 lies under Caption2)~", "the next step's caption takes its place"},
    {"SPCLV11", R"~(the caption "Fluff" of Fluff lies under Collar)~", "the collar put on over the brushed fur"},
    {"SPCLV13", R"~(the caption "Tray" of Tray lies under Glow)~", "the toast's ready glow over the finished toaster"},
};

// A fault as it stands whatever the moment: without the object's place and
// the share covered, which change as things move.
std::string LaterKey(const std::string& line) {
    static const std::regex place(" at \\([-0-9.]+, [-0-9.]+\\)"), share(" [0-9]+% under");
    return std::regex_replace(std::regex_replace(line, place, ""), share, " under");
}

// The caption faults met on the way, each once, with the first time it
// showed.
class CaptionWatch {
public:
    explicit CaptionWatch(eng::test::TestRuntime& rt) : rt_(rt) {
        eng::test::InputScript::SetTrace([this](const char* what, int, eng::Vector2) {
            if (std::string_view(what) == "down") Look();
        });
    }
    ~CaptionWatch() { eng::test::InputScript::SetTrace(nullptr); }
    CaptionWatch(const CaptionWatch&) = delete;
    CaptionWatch& operator=(const CaptionWatch&) = delete;

    void Look() {
        std::istringstream lines(eng::test::CaptionFaults());
        for (std::string line; std::getline(lines, line);) {
            const std::string key = LaterKey(line);
            if (seen_.count(key)) continue;
            seen_[key] = line + " (at " + std::to_string(rt_.SceneSeconds()) + " s)";
            // With VELTRA_CAPTION_SHOT_DIR set, the screen where a fault is
            // first met goes there, one picture a fault, to sort them by.
            if (const char* dir = std::getenv("VELTRA_CAPTION_SHOT_DIR"))
                eng::test::WriteScreenshot(std::string(dir) + "/" + rt_.ActiveSceneName() + "-" +
                                           std::to_string(seen_.size()) + ".png");
        }
    }
    // The faults met, less the scene's listed ones; a listed one not met
    // is named too.
    std::string Unlisted(const std::string& scene) const {
        std::string out;
        auto add = [&](const std::string& line) { out += (out.empty() ? "" : "\n") + line; };
        std::vector<const Listed*> met;
        auto listedFor = [&](const std::string& key) -> const Listed* {
            for (const Listed& l : kCoveredByDesign)
                if (scene == l.scene && std::regex_search(key, std::regex(std::string("^(") + l.fault + ")")))
                    return &l;
            return nullptr;
        };
        for (const auto& [key, line] : seen_) {
            if (const Listed* l = listedFor(key)) met.push_back(l);
            else add(line);
        }
        for (const Listed& l : kCoveredByDesign)
            if (scene == l.scene && std::find(met.begin(), met.end(), &l) == met.end())
                add(std::string(l.fault) + " is listed (" + l.why + ") but no screen met shows it");
        return out;
    }

private:
    eng::test::TestRuntime& rt_;
    std::map<std::string, std::string> seen_;
};

std::vector<std::string> ScriptedLevels() {
    RegisterAllScenes();
    std::vector<std::string> names;
    for (const std::string& name : SceneRegistry::LevelNames())
        if (SceneRegistry::KindOf(name) != SceneKind::TestFixture && eng::test::PlayerScripts::Find(name))
            names.push_back(name);
    return names;
}

class LaterScreens : public levels_test::LevelPlay, public ::testing::WithParamInterface<std::string> {};

TEST_P(LaterScreens, EveryScreenItsPlayerReachesKeepsItsCaptionsReadable) {
    // The window replay's trace takes the same hook.
    if (std::getenv("VELTRA_TRACE_DIR")) GTEST_SKIP() << "the pointer trace is being written";
    // Entered as the road enters it: the scripts follow the hint's phases.
    StartLevelWithHints(GetParam());
    {
        CaptionWatch watch(rt);
        PlayWinningInput(GetParam());
        watch.Look();  // the won screen
        EXPECT_EQ(watch.Unlisted(GetParam()), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, LaterScreens, ::testing::ValuesIn(ScriptedLevels()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

// A level of two screens: the first clear, the second, waiting to slide
// in, with its jar's caption under the lid drawn over it, and its bowl's
// under a faint cloth.
void BuildCoveredOnTheSecondScreen(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    LevelControl* level = LevelRoot({}, cam);
    auto first = Screen("Screen1", level);
    Make("Start", first).At(0, 0).Look({.size = {2, 1.2f}}).Box().Add<TouchSpriteRenderer>();
    auto second = Screen("Screen2", level, Waiting{});
    Make("Jar", second).At(-2, 0).Look({.size = {3, 1.2f}, .order = 0}).Box().Add<TouchSpriteRenderer>();
    Make("Lid", second).At(-2, 0).Look({.size = {3, 1.0f}, .color = eng::Color(0.4f, 0.3f, 0.2f), .label = "", .order = 1});
    Make("Bowl", second).At(2, 0).Look({.size = {3, 1.2f}, .order = 0});
    Make("Cloth", second).At(2, 0).Look({.size = {3, 1.2f}, .color = eng::Color(1, 1, 1, 0.3f), .label = "", .order = 1});
}

class LaterScreensCheck : public eng::test::LevelFixture {};

TEST_F(LaterScreensCheck, NamesACaptionCoveredOnAScreenThatSlidInAndNotOneOnTheFirstFrame) {
    SceneRegistry::Register("Level1962", SceneKind::TestFixture, BuildCoveredOnTheSecondScreen);
    StartLevel("Level1962");
    // The first frame's check sees the waiting screen's caption nowhere: it
    // is off the screen.
    EXPECT_EQ(eng::test::CaptionFaults(), "");
    CaptionWatch watch(rt);
    Tap("Start");
    EXPECT_EQ(watch.Unlisted("Level1962"), "") << "the first screen reads";
    // The second screen slides in, as a level's controller brings it.
    rt.Find("Screen1")->transform()->SetLocalPosition({-14.5f, 0, 0});
    rt.Find("Screen2")->transform()->SetLocalPosition({0, 0, 0});
    rt.StepFrames(1);
    Tap("Jar");
    const std::string faults = watch.Unlisted("Level1962");
    EXPECT_NE(faults.find("the caption \"Jar\" of Jar at (-2.00, 0.00) lies"), std::string::npos) << faults;
    EXPECT_NE(faults.find("under Lid"), std::string::npos) << faults;
    EXPECT_EQ(faults.find("Bowl"), std::string::npos) << faults;
    EXPECT_EQ(faults.find('\n'), std::string::npos) << "one fault, named once: " << faults;
}

}  // namespace
