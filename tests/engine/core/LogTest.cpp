#include <gtest/gtest.h>

#include "engine/core/Log.h"

TEST(Log, CaptureKeepsLinesInOrderWithLevels) {
    eng::Log::SetEcho(false);
    eng::Log::StartCapture();
    eng::Log::Info("first");
    eng::Log::Error("second");
    EXPECT_TRUE(eng::Log::Contains("sec"));
    auto lines = eng::Log::StopCapture();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "first");
    EXPECT_EQ(lines[1].level, eng::LogLevel::Error);
    eng::Log::SetEcho(true);
}
