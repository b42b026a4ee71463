// A headless run computes every frame and draws only the picture it keeps:
// the last frame when the screen is captured, nothing otherwise; a closed
// window stops the run undrawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/DesktopHost.h"
#include "engine/backend/sdl/HeadlessRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/kit/SceneKit.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "support/Screenshot.h"
#include "support/TestRuntime.h"

using namespace eng;

namespace {

constexpr int kSize = 100;  // the camera shows 10 x 10 units: 10 pixels a unit

// Moves one unit to the right every frame.
class Walker final : public Component {
public:
    void Update() override { transform()->Translate({1, 0, 0}); }
};

class HeadlessRun : public test::RuntimeTest {
protected:
    void SetUp() override {
        host_ = test::OpenOffscreen(kSize, kSize);
        ASSERT_TRUE(host_);
        rt.BuildScene([](Scene&) {
            kit::MainCamera(5, Color::black());
            auto tex = Texture2D::Create(10, 10);
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 10; ++x) tex->SetPixel(x, y, Color::white());
            tex->Apply();
            GameObject* go = GameObject::Create("Walker");
            go->transform()->SetLocalPosition({-4, 0, 0});
            go->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(tex, Rect(0, 0, 10, 10), {0.5f, 0.5f}, 10));
            go->AddComponent<Walker>();
        });
    }
    void TearDown() override {
        host_.reset();
        Screen::Reset();
    }
    std::unique_ptr<DesktopHost> host_;
};

TEST_F(HeadlessRun, CapturedRunDrawsOnlyItsLastFrame) {
    const int before = Time::frameCount();
    const HeadlessRunResult run = RunHeadless(*host_, rt.runtime(), 8, 60, true);
    EXPECT_EQ(run.frames, 8);
    EXPECT_FALSE(run.interrupted);
    EXPECT_EQ(Time::frameCount() - before, 8);
    EXPECT_EQ(host_->framesDrawn(), 1);
    // The walker has gone from x = -4 to x = 4: the picture is the last frame's.
    const ImageData shot = host_->Capture();
    EXPECT_EQ(shot.At(kSize / 2 + 40, kSize / 2).r, 255);
    EXPECT_EQ(shot.At(kSize / 2 - 40, kSize / 2).r, 0);
}

TEST_F(HeadlessRun, UncapturedRunDrawsNothing) {
    const int before = Time::frameCount();
    const HeadlessRunResult run = RunHeadless(*host_, rt.runtime(), 30, 60, false);
    EXPECT_EQ(run.frames, 30);
    EXPECT_EQ(Time::frameCount() - before, 30);
    EXPECT_EQ(host_->framesDrawn(), 0);
}

TEST_F(HeadlessRun, ClosedWindowStopsTheRunUndrawn) {
    RunHeadless(*host_, rt.runtime(), 2, 60, false);
    host_->PostForTest({DesktopHost::TestEvent::Kind::Close});
    const HeadlessRunResult run = RunHeadless(*host_, rt.runtime(), 30, 60, true);
    EXPECT_TRUE(run.interrupted);
    EXPECT_EQ(run.frames, 0);
    EXPECT_EQ(host_->framesDrawn(), 0);
}

}  // namespace
