// The painter: a brush pass ticks the check points and drops a mask at each,
// the eraser's pass hides them one per ticked point, and after one round
// through both tools the picture's task is done.
#include <gtest/gtest.h>

#include "PhaseScenes.h"
#include "ToolkitFixture.h"
#include "engine/core/Log.h"
#include "game/core/Level_ItemPaintHandler.h"
#include "game/core/Level_PainterController.h"

namespace toolkit_test {
namespace {

class Painter : public ToolkitFixture {
protected:
    Painter() { RegisterPhaseScenes(); }

    Level_ItemPaintHandler* Tool(const char* name) const { return rt.Get<Level_ItemPaintHandler>(name); }
    static int Shown(const Level_ItemPaintHandler* tool) {
        int n = 0;
        for (const auto& mask : tool->listMasks)
            if (mask && mask->activeSelf()) ++n;
        return n;
    }
    // Over the three points, left to right, and let go.
    void PaintRow(const char* tool) { DragAlong(tool, {{-1.5f, 0}, {-1, 0}, {0, 0}, {1, 0}, {1.5f, 0}}, 6); }
};

TEST_F(Painter, ABrushPassThenAnEraserPassEndInDoneAfterThePaintLoopCount) {
    StartLevel(kPainterScene);
    EXPECT_TRUE(Visible("Brush"));
    EXPECT_FALSE(Visible("Eraser")) << "one tool at a time";

    PaintRow("Brush");
    EXPECT_EQ(Tool("Brush")->listMasks.size(), 3u);
    EXPECT_EQ(Shown(Tool("Brush")), 3);
    EXPECT_FALSE(Visible("Brush"));
    EXPECT_TRUE(Visible("Eraser")) << "the finished pass moved on to the next tool";
    EXPECT_TRUE(IsOpen("Picture"));

    PaintRow("Eraser");
    EXPECT_TRUE(Tool("Eraser")->listMasks.empty()) << "an eraser drops no mask";
    // Each ticked point hides the first mask still shown near the head, so
    // the three points hide the three masks.
    EXPECT_EQ(Shown(Tool("Brush")), 0);
    EXPECT_FALSE(IsOpen("Picture")) << "one round through both tools: done";
    EXPECT_TRUE(PlayUntilWon(1));
    int finished = 0;
    for (const auto& line : rt.LogLines()) finished += line.text == "Finished paint!";
    EXPECT_EQ(finished, 2);
}

TEST_F(Painter, ARowDraggedWhileNotHeldTicksNothing) {
    StartLevel(kPainterScene);
    auto* controller = rt.Get<Level_PainterController>("Picture");
    // The head passes over every point, but no tool is held.
    for (float x : {-1.0f, 0.0f, 1.0f}) {
        Object("Brush")->transform()->SetPosition({x, 0, 0});
        controller->OnDragPainter();
    }
    EXPECT_TRUE(Tool("Brush")->listMasks.empty());
}

}  // namespace
}  // namespace toolkit_test
