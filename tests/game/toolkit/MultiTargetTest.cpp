// The drag item with several places: which place a release picks (list
// order first, taken places passed over, the reach inclusive), the jump
// back on a miss, and a placed item that takes no more touches.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Transform.h"
#include "game/core/GameConfig.h"
#include "game/core/SoundManager.h"
#include "game/core/SceneRegistry.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/kit/LevelKit.h"
#include "game/toolkit/DragDropItemMultiTarget.h"
#include "game/toolkit/TransformTargetDrop.h"
#include "support/LevelFixture.h"

namespace {

using eng::Vector2;

struct Place {
    // A place written as {{0, 2}} leaves this out and is free; {{0, 2}, true} starts occupied.
    Vector2 at;
    bool taken = false;
};
// One release and its expected result. The fields are filled by position in the table below, so
// their order must stay in step with the rows.
struct PlaceCase {
    const char* name;
    std::vector<Place> places;
    Vector2 item;   // where the item stands, and so where it is released
    float distance;
    int winner;     // index of the place that takes it; -1: none
};

// In the first row the item at x 0.9 is 0.9 from the place at 0 and only 0.1 from the place at 1.
// Both lie within 1.5, so the winner is index 0 by list order, not by nearness. With that place
// taken, or moved to x -3 (3.9 away), index 1 wins. The value 1.5 is exact as a float, so the row
// for the inclusive limit does not hang on rounding.
const PlaceCase kCases[] = {
    {"EarlierFreePlaceBeatsANearerLaterOne", {{{0, 2}}, {{1, 2}}}, {0.9f, 2}, 1.5f, 0},
    {"TakenPlaceIsPassedOver", {{{0, 2}, true}, {{1, 2}}}, {0.9f, 2}, 1.5f, 1},
    {"EarlierPlaceOutOfReachIsPassedOver", {{{-3, 2}}, {{1, 2}}}, {0.9f, 2}, 1.5f, 1},
    {"ExactlyAtTheDistanceIsPlaced", {{{0, 2}}}, {1.5f, 2}, 1.5f, 0},
    {"JustBeyondTheDistanceIsNot", {{{0, 2}}}, {1.52f, 2}, 1.5f, -1},
    {"EveryPlaceTakenIsAMiss", {{{0, 2}, true}, {{1, 2}, true}}, {0.9f, 2}, 1.5f, -1},
};

constexpr const char* kScene = "Level967";
// The scene builder receives only the scene, so the case reaches it through this pointer. It must
// be set before the level starts and point to a case that outlives the build.
const PlaceCase* gCase = &kCases[0];

// Counts the item's done events.
class Level967_Count : public eng::Component {
public:
    int done = 0;
    void Done() { ++done; }
};

// The case's places "Place1".., the item "Item" and a second task that
// keeps the level in play.
void BuildPlaces(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 600}, cam);
    // With this second task the level's count goes from 2 to 1 when the item is placed, so the
    // level is not won while the checks run.
    Task<ItemGame>(level, Make("Idle", level).At(-4, 8).Look({.size = {0.5f, 0.5f}}).Box());
    std::vector<eng::Ref<TransformTargetDrop>> places;
    for (size_t i = 0; i < gCase->places.size(); ++i) {
        auto* place = Make("Place" + std::to_string(i + 1), level).At(gCase->places[i].at).Add<TransformTargetDrop>();
        place->hasItem = gCase->places[i].taken;
        places.emplace_back(place);
    }
    // The start depth of 0.5 differs from the 0 expected after a release, so the tests can tell
    // that the depth was really changed.
    auto object = Make("Item", level).At(gCase->item.x, gCase->item.y, 0.5f).Look({.size = {1, 1}, .order = 2}).Box();
    auto* item = Task<DragDropItemMultiTarget>(level, object);
    item->touch = TouchOf(item);
    // The list keeps the order of the case's places, and that order decides between two places in
    // reach.
    item->correctForms = places;
    item->distance = gCase->distance;
    item->EventDone.AddCall(*object.Add<Level967_Count>(), &Level967_Count::Done);
}

class MultiTarget : public eng::test::LevelFixture {
protected:
    // One registration serves every case, because the builder reads gCase anew each time the level
    // starts.
    static void SetUpTestSuite() { SceneRegistry::Register(kScene, SceneKind::TestFixture, BuildPlaces); }
    void Start(const PlaceCase& c) {
        gCase = &c;
        StartLevel(kScene);
    }
    DragDropItemMultiTarget* Item() const { return rt.Get<DragDropItemMultiTarget>("Item"); }
    eng::Vector3 ItemAt() const { return rt.Find("Item")->transform()->position(); }
    // Indices count from 0 and the object names from 1, so index 0 asks for "Place1".
    bool Taken(size_t i) const { return rt.Get<TransformTargetDrop>("Place" + std::to_string(i + 1))->HasItem(); }
};

TEST_F(MultiTarget, ReleaseTakesTheFirstFreePlaceWithinReach) {
    for (const PlaceCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Start(c);
        input.TapObject("Item");  // released where it stands
        PlayInput();
        // Fetched after each start, since the item belongs to the level just built and not to the
        // previous case's.
        DragDropItemMultiTarget* item = Item();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->finish, c.winner >= 0);
        EXPECT_EQ(rt.Get<TouchSpriteRenderer>("Item")->enabled(), c.winner < 0);
        EXPECT_EQ(rt.Get<Level967_Count>("Item")->done, c.winner >= 0 ? 1 : 0);
        EXPECT_EQ(level()->GetCountItem(), c.winner >= 0 ? 1 : 2);
        for (size_t i = 0; i < c.places.size(); ++i)
            EXPECT_EQ(Taken(i), c.places[i].taken || static_cast<int>(i) == c.winner) << "place " << i + 1;
        const Vector2 expected = c.winner >= 0 ? c.places[static_cast<size_t>(c.winner)].at : c.item;
        EXPECT_EQ(Vector2(ItemAt()), expected) << "placed at once on its place, or back at its start";
        EXPECT_EQ(ItemAt().z, 0) << "at depth 0 either way";
    }
}

TEST_F(MultiTarget, AMissJumpsBackAtOnceAndAPlacedItemTakesNoMoreTouches) {
    Start(kCases[0]);
    // The point (4, -3) is about 6.4 from the first place and 5.8 from the second, far beyond the
    // reach of 1.5.
    input.DragObject("Item", {4, -3}, 10);
    PlayInput();
    EXPECT_FALSE(Item()->finish);
    EXPECT_EQ(ItemAt(), eng::Vector3(0.9f, 2, 0)) << "back in the frame of the release, no tween";

    // The press is played without a release, so the item can be checked while held. The 20 frames
    // give it time to catch up with the finger.
    input.PressObject("Item").MoveTo({0.2f, 2.1f}).Wait(20);
    PlayInput();
    EXPECT_NEAR(ItemAt().x, 0.2f, 0.01f);
    EXPECT_NEAR(ItemAt().z, 0, 1e-4f) << "the depth follows toward 0 while held";
    // The finger is about 0.22 from the place at (0, 2), so this release is a hit, and the item
    // must end exactly on the place, not under the finger.
    input.ReleaseAt({0.2f, 2.1f});
    PlayInput();
    ASSERT_TRUE(Item()->finish);
    EXPECT_EQ(Vector2(ItemAt()), Vector2(0, 2));

    // The drag starts at the point where the item now stands, so the press lands on it and would
    // move it if it still took touches.
    input.Drag({0, 2}, {4, -3}, 10);
    PlayInput();
    EXPECT_EQ(Vector2(ItemAt()), Vector2(0, 2)) << "a placed item stays on its place";
    EXPECT_EQ(rt.Get<Level967_Count>("Item")->done, 1);
}

TEST_F(MultiTarget, PickAndPutSoundOnEveryPressAndReleaseUntilPlaced) {
    Start(kCases[0]);
    GameConfig::Data.VolumeSound = true;
    ASSERT_TRUE(SoundManager::Instance);
    // One clip in each list leaves no choice of clip, so the names heard can be compared exactly.
    SoundManager::Instance->clipPickObjects = {std::make_shared<eng::AudioClip>("pick", 0.5f)};
    SoundManager::Instance->clipPutObjects = {std::make_shared<eng::AudioClip>("put", 0.5f)};
    eng::NullAudioBackend& backend = *eng::NullAudioBackend::Installed();
    // Drops what was recorded while the level started, so that only the drags below are counted.
    backend.Clear();
    // Lists the clip names in the order they were started, from both kinds of playback, and skips
    // every other kind of record.
    auto heard = [&] {
        std::vector<std::string> clips;
        for (const auto& r : backend.records())
            if (r.kind == eng::AudioRecord::Kind::Play || r.kind == eng::AudioRecord::Kind::OneShot)
                clips.push_back(r.clip);
        return clips;
    };
    input.DragObject("Item", {4, -3}, 5);  // a miss
    input.DragObject("Item", {0.1f, 2}, 5);  // placed
    PlayInput();
    ASSERT_TRUE(Item()->finish);
    input.Drag({0, 2}, {4, -3}, 5);  // a placed item takes no more touches
    PlayInput();
    EXPECT_EQ(heard(), (std::vector<std::string>{"pick", "put", "pick", "put"}));
}

}  // namespace
