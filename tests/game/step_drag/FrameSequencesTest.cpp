// The frame sequences and fades on the clock: when each item shows, when
// the done lists run, and when a faded object hides.
#include <string>

#include <gtest/gtest.h>

#include "StepDragPlay.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/step_drag/common/FrameSequences.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"

using namespace step_drag_test;

namespace {

constexpr const char* kFrames = "Level1954";

// Makes n hidden objects named by `name` and an index from 0, so "Sp2" with 2 gives Sp20 and Sp21.
// ShownOf builds the same names, so both must be given the same name and count.
ObjectList Items(eng::Transform* parent, const std::string& name, int n) {
    ObjectList items;
    for (int i = 0; i < n; ++i) items.emplace_back(kit::Make(name + std::to_string(i), parent).Hidden().go());
    return items;
}

// A done list that shows `name`.
eng::EventList Shows(eng::Transform* parent, const std::string& name) {
    eng::EventList list;
    // The list holds a Ref and tests it before use, so running the list once the object is gone
    // does nothing.
    list.AddListener([done = eng::Ref<eng::GameObject>(kit::Make(name, parent).Hidden().go())] {
        if (done) done->SetActive(true);
    });
    return list;
}

// Builds one object for each kind of sequence, all in one level with a single step. The times set
// here are what the tests' tables are worked out from, so a change to one must be carried over to
// the other.
void BuildFrames(eng::Scene&) {
    using namespace kit;
    LevelControl* level = LevelRoot({.TimePlay = 600}, GameCamera());
    auto* steps = Make("Steps", level).Add<StepManager>();
    auto* step = Make("Step", level).Add<ItemStep>();
    steps->itemSteps.emplace_back(step);
    level->itemGames.emplace_back(step);
    eng::Transform* root = level->transform();
    // Two sequences that differ only in isStep: without it each item replaces the one before, with
    // it the earlier items stay shown.
    for (bool keep : {false, true}) {
        const std::string n = keep ? "Kept" : "Frames";
        auto* frames = Make(n, level).Add<FrameByFrameActice_Vek>();
        frames->items = Items(root, n, 3);
        frames->timeDelay = 0.5f;
        frames->isStep = keep;
        frames->EventDones.push_back(Shows(root, n + "Done"));
    }
    auto* sp2 = Make("Sp2", level).Add<Active_Frame_Sp2>();
    sp2->items = Items(root, "Sp2", 2);
    // The first item is due at 1 + 0.5 = 1.5 s, the second at 2 s and the completion at 2.5 s.
    sp2->timeDelay = 1;
    sp2->time = 0.5f;
    sp2->ObjActives = {Make("Sp2Done", level).Hidden().go()};
    auto* next = Make("Next", level).Add<Active_Object_Sp2>();
    next->items = Items(root, "Next", 2);
    auto fade = Make("FadeAway", level).Look(Flat({1, 1}, eng::Color::white(), 1));
    auto* away = fade.Add<Opacity_Off_LvlSp4>();
    away->timeDelay = 0.4f;
    away->time = 0.3f;
    auto flip = Make("Flip", level).Look(Flat({1, 1}, eng::Color::white(), 1));
    auto* pictures = flip.Add<Frame_LvlSp5>();
    pictures->sprender = flip.sprite();
    // Each picture is a sprite of its own, so comparing pointers tells which one is showing.
    for (int i = 0; i < 2; ++i) pictures->sprs.push_back(eng::Sprite::Create(eng::Texture2D::Create(4, 4)));
    pictures->time = 0.3f;
    pictures->itemShows = {Make("FlipDone", level).Hidden().go()};
}

class FrameSequences : public StepDragPlay {
protected:
    void SetUp() override {
        // SetUp runs before each test, but the scene is registered just once per process; the
        // static flag outlives the fixture object.
        static bool registered = false;
        if (!registered) SceneRegistry::Register(kFrames, SceneKind::TestFixture, BuildFrames);
        registered = true;
        StartLevel(kFrames);
        rt.StepFrames(1);
    }
    // One digit per item in index order, 1 for shown: "010" means that only the middle one of
    // three shows.
    std::string ShownOf(const std::string& name, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += Shown(name + std::to_string(i)) ? '1' : '0';
        return s;
    }
};

TEST_F(FrameSequences, FramesHalfASecondApartThenTheDoneList) {
    Of<FrameByFrameActice_Vek>("Frames")->OnActive();
    Of<FrameByFrameActice_Vek>("Kept")->OnActive();
    // With 0.5 s per item the changes fall at 0, 0.5 and 1 s, and the done list runs at 1.5 s,
    // after the last item has had its full time. The rows sit at least 0.05 s away from a change,
    // so a frame's rounding cannot flip a result.
    const struct {
        float at;
        const char* only;
        const char* kept;
        bool done;
    } table[] = {{0.1f, "100", "100", false}, {0.6f, "010", "110", false}, {1.1f, "001", "111", false}, {1.45f, "001", "111", false},
                 {1.55f, "001", "111", true}};
    float now = 0;
    for (const auto& row : table) {
        // `at` counts from the call, so only the difference is stepped: 0.5 s from the row at 0.1
        // to the one at 0.6.
        rt.StepSeconds(row.at - now);
        now = row.at;
        EXPECT_EQ(ShownOf("Frames", 3), row.only) << "at " << row.at;
        EXPECT_EQ(ShownOf("Kept", 3), row.kept) << "at " << row.at;
        EXPECT_EQ(Shown("FramesDone"), row.done) << "at " << row.at;
        EXPECT_EQ(Shown("KeptDone"), row.done) << "at " << row.at;
    }
}

TEST_F(FrameSequences, TwoFramesAfterADelayEachShownAloneThenTheCompletion) {
    Of<Active_Frame_Sp2>("Sp2")->OnAction();
    const struct {
        float at;
        const char* shown;
        bool done;
    } table[] = {{1.45f, "00", false}, {1.55f, "10", false}, {2.05f, "01", false}, {2.45f, "01", false}, {2.55f, "01", true}};
    float now = 0;
    for (const auto& row : table) {
        rt.StepSeconds(row.at - now);
        now = row.at;
        EXPECT_EQ(ShownOf("Sp2", 2), row.shown) << "at " << row.at;
        EXPECT_EQ(Shown("Sp2Done"), row.done) << "at " << row.at;
    }
}

TEST_F(FrameSequences, EachCallShowsTheNextItemAloneAndOneMoreHidesThemAll) {
    auto* next = Of<Active_Object_Sp2>("Next");
    // No time is stepped between the calls: this sequence moves on by calls alone, and the third
    // call, past the last of two items, leaves none shown.
    for (const char* shown : {"10", "01", "00"}) {
        next->OnActive();
        EXPECT_EQ(ShownOf("Next", 2), shown);
    }
}

TEST_F(FrameSequences, AFadeOutHidesItsObjectOnlyOnceTheFadeHasRun) {
    Of<Opacity_Off_LvlSp4>("FadeAway")->On();
    // Just short of the 0.7 s at which the object hides; by now the fade itself is under way, so a
    // hide at its start would be caught.
    rt.StepSeconds(0.65f);
    EXPECT_TRUE(Shown("FadeAway"));
    rt.StepSeconds(0.1f);
    EXPECT_FALSE(Shown("FadeAway")) << "0.4 + 0.3 s after the call";
}

// Nothing here starts the pictures: they run by themselves from the level's start. The second is
// due at 0.3 s and, held for two periods of 0.3 s, gives way to FlipDone at 0.9 s.
TEST_F(FrameSequences, PicturesInTurnAndTheLastHeldForTwoPeriods) {
    auto* flip = Of<Frame_LvlSp5>("Flip");
    EXPECT_EQ(Of<eng::SpriteRenderer>("Flip")->sprite(), flip->sprs[0]);
    rt.StepSeconds(0.35f);
    EXPECT_EQ(Of<eng::SpriteRenderer>("Flip")->sprite(), flip->sprs[1]);
    // Now at 0.85 s: a last picture held for a single period would have shown FlipDone at 0.6 s
    // already.
    rt.StepSeconds(0.5f);
    EXPECT_FALSE(Shown("FlipDone"));
    rt.StepSeconds(0.1f);
    EXPECT_TRUE(Shown("FlipDone"));
}

}  // namespace
