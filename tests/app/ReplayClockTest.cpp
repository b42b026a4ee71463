// The replay clock: a fixed step a frame, held before the frame whose scene
// time reaches the time the control file names, until the file names a later
// one and the window has had the mouse button events it announces.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/backend/sdl/ReplayClock.h"
#include "engine/core/Time.h"
#include "support/TestFiles.h"
#include "support/TestRuntime.h"

namespace {

class ReplayClockTest : public ::testing::Test {
protected:
    void Control(const std::string& line) {
        const std::string part = path + ".part";
        std::ofstream(part) << line << '\n';
        ASSERT_EQ(std::rename(part.c_str(), path.c_str()), 0);
    }
    std::string Held() const {
        std::ifstream in(clock.heldPath());
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Frames stepped until the clock holds (at most `most`).
    int StepUntilHeld(long buttons, int most = 600) {
        int frames = 0;
        while (frames < most && clock.MayStep(buttons)) {
            rt.StepFrame(eng::ReplayClock::kStep);
            ++frames;
        }
        return frames;
    }

    eng::test::TempFolder folder;
    const std::string path = folder / "clock";
    eng::test::TestRuntime rt;
    eng::ReplayClock clock{path};
};

TEST_F(ReplayClockTest, HoldsBeforeTheFrameOfTheNamedSceneTimeUntilALaterTimeAndItsPressesCome) {
    rt.StepFrames(7);  // the scene comes some frames into the run
    rt.BuildScene("Level", [](eng::Scene&) {});
    Control("Level 0.5 0");
    // Input played in the 30th frame after the scene's building is seen at
    // 0.5 s of scene time: the clock holds before that frame.
    EXPECT_EQ(StepUntilHeld(0), 29);
    EXPECT_EQ(Held(), "Level 0.5\n");
    EXPECT_FALSE(clock.MayStep(0)) << "still held";

    Control("Level 1 2");
    EXPECT_FALSE(clock.MayStep(1)) << "one of the two button events announced has come";
    EXPECT_EQ(StepUntilHeld(2), 30);
    EXPECT_EQ(Held(), "Level 1\n");

    Control("Level inf 2");
    EXPECT_EQ(StepUntilHeld(2, 100), 100) << "runs on";
}

TEST_F(ReplayClockTest, AnotherSceneOrNoFileHoldsNothing) {
    rt.BuildScene("Boot", [](eng::Scene&) {});
    EXPECT_EQ(StepUntilHeld(0, 100), 100) << "no control file";
    Control("Level 0.2 0");
    EXPECT_EQ(StepUntilHeld(0, 100), 100) << "the time named is the level's";
    rt.BuildScene("Level", [](eng::Scene&) {});
    EXPECT_EQ(StepUntilHeld(0), 11);
    Control("not a line");
    EXPECT_FALSE(clock.MayStep(0)) << "an unreadable line leaves the hold as it was";
}

}  // namespace
