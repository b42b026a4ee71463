/*
 * Checks an asset store that loads text, JSON and pictures from a folder, and records registered
 * in code, and hands them out as shared pointers kept under path and type together. Direct loads
 * answer at once; asynchronous loads and the clearing of unused assets wait for frame hooks, which
 * the Frame helper runs by hand in a fixed order. The store is static, so the fixture resets it
 * around each test. Tests of waiting make a request and look at the result after later frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestFiles.h"
#include "engine/content/Resources.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"

using eng::Resources;

namespace {

struct SdkSettings {
    int timeout = 10;
    std::string name;
};
struct OtherRecord {
    int x = 0;
};

// One frame in the runtime's order; `update` stands for the scripts' Update.
void Frame(const std::function<void()>& update = {}) {
    // Input runs before the scripts, which is what lets a load that arrives in it be seen by the
    // same frame's Update.
    eng::FrameHooks::Run(eng::FramePhase::Input, 0.016f);
    if (update) update();
    eng::FrameHooks::Run(eng::FramePhase::Tweens, 0.016f);
    eng::FrameHooks::Run(eng::FramePhase::Commit, 0.016f);
}

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::Reset();
        Resources::SetRoot(std::string(VELTRA_TEST_DATA) + "/content");
    }
    void TearDown() override { Resources::Reset(); }
    eng::test::QuietLog log;
};

TEST_F(ResourcesTest, TextAssetsFromTxtAndJsonFiles) {
    auto note = Resources::LoadText("Note");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->name, "Note");
    EXPECT_EQ(note->text, "plain text\nsecond line\n");

    auto localize = Resources::LoadText("Localize");
    ASSERT_TRUE(localize);
    EXPECT_NE(localize->text.find("\"VN\":\"Ch\xc6\xa1i\""), std::string::npos);
}

TEST_F(ResourcesTest, JsonAssetsKeepMemberOrder) {
    auto json = Resources::LoadJson("Localize");
    ASSERT_TRUE(json);
    const auto& row = (*json)["Localize"][0];
    std::vector<std::string> keys;
    for (auto it = row.begin(); it != row.end(); ++it) keys.push_back(it.key());
    // This is the file's order. Sorted by key, JP would come before KR.
    EXPECT_EQ(keys, (std::vector<std::string>{"English", "KR", "JP", "VN"}));
    EXPECT_EQ(row["English"], "Play");
}

TEST_F(ResourcesTest, SpritesDecodeToStraightRgba) {
    auto thumb = Resources::LoadSprite("Thumbs/thumb_lv1");
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->name, "thumb_lv1");
    ASSERT_EQ(thumb->width, 3);
    ASSERT_EQ(thumb->height, 2);
    ASSERT_EQ(thumb->rgba.size(), 3u * 2u * 4u);
    EXPECT_EQ(thumb->At(0, 0), (eng::Color32{255, 0, 0, 255}));
    EXPECT_EQ(thumb->At(1, 0), (eng::Color32{0, 255, 0, 255}));
    EXPECT_EQ(thumb->At(2, 0), (eng::Color32{0, 0, 255, 255}));
    EXPECT_EQ(thumb->At(0, 1), (eng::Color32{255, 255, 255, 255}));
    EXPECT_EQ(thumb->At(1, 1), (eng::Color32{0, 0, 0, 0}));
    // Premultiplied, the half-transparent grey would come out as about 64 per colour channel,
    // which is 128 times 128 / 255.
    EXPECT_EQ(thumb->At(2, 1), (eng::Color32{128, 128, 128, 128})) << "colour is not premultiplied";
}

// Every way of asking for something that is not there, or not of that type.
TEST_F(ResourcesTest, MissingOrOtherTypeGivesNone) {
    // Each case is a kind and a path joined by a colon, with whether it should be found. The last
    // one succeeds, which shows that the misses are not just a root folder set wrongly.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"sprite:Thumbs/thumb_lv2", false},  // no such picture
        {"sprite:Note", false},              // a text asset
        {"sprite:Localize", false},
        {"text:Thumbs/thumb_lv1", false},  // a picture
        {"json:Note", false},              // text that is not a JSON asset
        {"json:Thumbs/thumb_lv1", false},
        {"text:Thumbs", false},  // a folder
        {"text:note", false},    // paths are exact
        {"text:Note.txt", false},
        {"record:Localize", false},  // no record registered there
        {"record:Note", false},
        {"text:Note", true},
    };
    for (const auto& [what, found] : cases) {
        auto colon = what.find(':');
        std::string kind = what.substr(0, colon), path = what.substr(colon + 1);
        bool got = kind == "sprite" ? bool(Resources::LoadSprite(path))
                   : kind == "text" ? bool(Resources::LoadText(path))
                   : kind == "json" ? bool(Resources::LoadJson(path))
                                    : bool(Resources::Load<SdkSettings>(path));
        EXPECT_EQ(got, found) << what;
    }
    EXPECT_FALSE(eng::Log::Contains("Content:")) << "asking is not a fault";
}

TEST_F(ResourcesTest, DamagedFilesGiveNoneAndAreReported) {
    EXPECT_FALSE(Resources::LoadSprite("Broken"));
    EXPECT_TRUE(eng::Log::Contains("Content: cannot decode"));
    EXPECT_FALSE(Resources::LoadJson("Bad"));
    EXPECT_TRUE(eng::Log::Contains("JSON: cannot read"));
    // The same path has just failed as JSON. The failure belongs to that type alone and does not
    // block the text.
    auto text = Resources::LoadText("Bad");
    ASSERT_TRUE(text) << "malformed JSON is still text";
    EXPECT_EQ(text->text, "{\"Hints\": [1, 2,");
}

TEST_F(ResourcesTest, PathsCannotLeaveTheAssetsFolder) {
    // Shows that the file is there to be found, so the refusals below come from how the paths are
    // written. "../content/Note", for one, leads back to it when simply joined to the root.
    ASSERT_TRUE(Resources::LoadText("Note"));
    for (const char* path : {"../content/Note", "Thumbs/../Note", "./Note", "/Note", "", "Thumbs//thumb_lv1",
                             "Thumbs/thumb_lv1/", "Thumbs\\thumb_lv1"})
        EXPECT_FALSE(Resources::LoadText(path) || Resources::LoadSprite(path)) << path;
    const std::string absolute = std::string(VELTRA_TEST_DATA) + "/content/Note";
    EXPECT_FALSE(Resources::LoadText(absolute));
}

TEST_F(ResourcesTest, LoadsAreSharedUntilUnloaded) {
    auto a = Resources::LoadText("Note");
    auto b = Resources::LoadText("Note");
    EXPECT_EQ(a.get(), b.get());
    auto sprite = Resources::LoadSprite("Hints/hint_lv1");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(Resources::LoadedCount(), 2u);

    // Only what nobody holds is forgotten, and only on a later frame.
    sprite.reset();
    eng::AsyncOperationPtr op;
    bool completed = false;
    // Asked for in Update, the clearing does not happen in the later phases of the same frame, so
    // the picture is still counted although nobody holds it.
    Frame([&] {
        op = Resources::UnloadUnusedAssets();
        op->OnCompleted([&] { completed = true; });
    });
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(Resources::LoadedCount(), 2u);
    // This frame drops the picture. Note stays because a and b still hold it, and the load below
    // gives the same object back.
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(Resources::LoadedCount(), 1u);
    EXPECT_EQ(Resources::LoadText("Note").get(), a.get());
}

TEST_F(ResourcesTest, RegisteredRecordsAreFoundByPathAndType) {
    int builds = 0;
    Resources::Register<SdkSettings>("VeltraSdkSettings", [&] {
        ++builds;
        return SdkSettings{5, "sdk"};
    });
    auto s = Resources::Load<SdkSettings>("VeltraSdkSettings");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->timeout, 5);
    EXPECT_EQ(s->name, "sdk");
    EXPECT_EQ(Resources::Load<SdkSettings>("VeltraSdkSettings").get(), s.get());
    EXPECT_EQ(builds, 1);

    EXPECT_FALSE(Resources::Load<OtherRecord>("VeltraSdkSettings")) << "another type";
    EXPECT_FALSE(Resources::LoadText("VeltraSdkSettings"));
    EXPECT_FALSE(Resources::Load<SdkSettings>("VeltraSdkServices"));

    // Unloaded when unused, built again at the next load.
    s.reset();
    // One frame asks and the next carries it out. It works on this record only because s was given
    // up first.
    Frame([] { Resources::UnloadUnusedAssets(); });
    Frame();
    ASSERT_TRUE(Resources::Load<SdkSettings>("VeltraSdkSettings"));
    EXPECT_EQ(builds, 2);

    Resources::Register<OtherRecord>("Fixed", OtherRecord{7});
    ASSERT_TRUE(Resources::Load<OtherRecord>("Fixed"));
    EXPECT_EQ(Resources::Load<OtherRecord>("Fixed")->x, 7);
    // The record is loaded by now, so this has to remove the loaded copy as well as the
    // registration for the load below to find nothing.
    Resources::Unregister<OtherRecord>("Fixed");
    EXPECT_FALSE(Resources::Load<OtherRecord>("Fixed"));
}

// An unload forgets one asset at once, held or not: the holder keeps its
// copy, the next load makes a new one (a builder runs again), and other
// paths and types stay.
TEST_F(ResourcesTest, AnUnloadForgetsOnePathAndTypeAtOnce) {
    auto held = Resources::LoadSprite("Hints/hint_lv1");
    auto note = Resources::LoadText("Note");
    ASSERT_TRUE(held && note);
    int builds = 0;
    // The same path as the picture but another type, so both are counted: picture, text and record
    // make 3. Each build returns a higher number, which tells a rebuilt record from a kept one.
    Resources::Register<OtherRecord>("Hints/hint_lv1", [&] { return OtherRecord{++builds}; });
    ASSERT_TRUE(Resources::Load<OtherRecord>("Hints/hint_lv1"));
    EXPECT_EQ(Resources::LoadedCount(), 3u);

    Resources::Unload<eng::ImageData>("Hints/hint_lv1");
    EXPECT_EQ(Resources::LoadedCount(), 2u);
    EXPECT_FALSE(held->empty()) << "the holder keeps its picture";
    auto again = Resources::LoadSprite("Hints/hint_lv1");
    ASSERT_TRUE(again);
    // held is still alive, so its address cannot have been reused, and a different pointer means a
    // different object.
    EXPECT_NE(again.get(), held.get());
    EXPECT_EQ(again->rgba, held->rgba);
    EXPECT_EQ(Resources::LoadText("Note").get(), note.get());

    Resources::Unload<OtherRecord>("Hints/hint_lv1");
    EXPECT_EQ(Resources::Load<OtherRecord>("Hints/hint_lv1")->x, 2) << "the builder stays";
    Resources::Unload<OtherRecord>("Nothing");  // nothing loaded there: no change
    EXPECT_EQ(Resources::LoadedCount(), 3u);
    Resources::Unregister<OtherRecord>("Hints/hint_lv1");
}

TEST_F(ResourcesTest, AsyncLoadsArriveOnALaterFrame) {
    eng::ResourceRequestPtr<eng::ImageData> thumb, missing, wrong;
    eng::ResourceRequestPtr<SdkSettings> record;
    int completions = 0;
    Frame([&] {
        thumb = Resources::LoadAsync<eng::ImageData>("Thumbs/thumb_lv1");
        missing = Resources::LoadAsync<eng::ImageData>("Thumbs/thumb_lv9");
        wrong = Resources::LoadAsync<eng::ImageData>("Note");
        record = Resources::LoadAsync<SdkSettings>("Localize");
        thumb->OnCompleted([&] { ++completions; });
    });
    // Nothing arrives within the frame that asked, whatever ran after it.
    EXPECT_FALSE(thumb->isDone());
    EXPECT_FALSE(thumb->asset);
    EXPECT_EQ(thumb->progress(), 0.0f);

    bool doneInUpdate = false;
    // Read inside Update, where only Input has run, so the delivery must have happened in Input.
    // Checked after Frame, it could have come from a later phase.
    Frame([&] { doneInUpdate = thumb->isDone(); });
    EXPECT_TRUE(doneInUpdate) << "the next frame's scripts see the result";
    // Done means answered, not found: the failed ones finish too, with a null asset. The record
    // request has another type and cannot share the list.
    for (const auto& op : {thumb, missing, wrong}) EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(record->isDone());
    ASSERT_TRUE(thumb->asset);
    EXPECT_EQ(thumb->asset->width, 3);
    EXPECT_EQ(thumb->progress(), 1.0f);
    EXPECT_FALSE(missing->asset);
    EXPECT_FALSE(wrong->asset);
    EXPECT_FALSE(record->asset);
    EXPECT_EQ(completions, 1);
    Frame();
    EXPECT_EQ(completions, 1);
}

TEST_F(ResourcesTest, ALoadAskedForEarlyInAFrameStillWaitsForTheNextOne) {
    // Asked for before the frame's input step (a fixed step, say): not
    // delivered by that same frame's input step.
    Frame();
    // No frame is running here. The first Input to come passes the request over and the second
    // delivers it, whereas a request made in Update is delivered by the first.
    auto early = Resources::LoadAsync<eng::TextAsset>("Note");
    Frame();
    EXPECT_FALSE(early->isDone());
    Frame();
    EXPECT_TRUE(early->isDone());
}

TEST_F(ResourcesTest, ATornDownWorldsLoadsNeverCallBack) {
    bool called = false;
    eng::ResourceRequestPtr<eng::TextAsset> pending;
    Frame([&] {
        pending = Resources::LoadAsync<eng::TextAsset>("Note");
        pending->OnCompleted([&] { called = true; });
    });
    // Reset drops the waiting request without completing it. Two frames follow because that is the
    // longest a request waits in these tests.
    eng::FrameHooks::Run(eng::FramePhase::Reset, 0);
    Frame();
    Frame();
    EXPECT_FALSE(called);
    EXPECT_FALSE(pending->isDone());
    EXPECT_TRUE(Resources::LoadText("Note")) << "the store itself still works";
}

TEST_F(ResourcesTest, ALoadAskedForOnCompletionWaitsForTheNextFrame) {
    // The thumbnail loaders chain one load after the other.
    std::vector<int> arrivals;
    // The callbacks read frame by reference, so the loop below has to count with this variable and
    // not with one of its own.
    int frame = 0;
    eng::ResourceRequestPtr<eng::TextAsset> first, second;
    Frame([&] {
        first = Resources::LoadAsync<eng::TextAsset>("Note");
        // The second load is asked for while Input is delivering the first in frame 1. Were it
        // served in the same run, arrivals would be {1, 1}; it waits for the next Input and gives
        // {1, 2}.
        first->OnCompleted([&] {
            arrivals.push_back(frame);
            second = Resources::LoadAsync<eng::TextAsset>("Localize");
            second->OnCompleted([&] { arrivals.push_back(frame); });
        });
    });
    for (frame = 1; frame <= 4; ++frame) Frame();
    EXPECT_EQ(arrivals, (std::vector<int>{1, 2}));
    ASSERT_TRUE(second && second->asset);
    EXPECT_EQ(second->asset->name, "Localize");
}

}  // namespace
