// On the software renderer a frame draws again only where it differs from
// the last one. Frame by frame, the screen so drawn must equal the same
// frame drawn whole, whatever moved, turned, scaled, changed colour, came,
// went or changed its text; a frame in which nothing changed draws nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/backend/sdl/DesktopHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/kit/SceneKit.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/Screenshot.h"
#include "support/TestRuntime.h"

using namespace eng;

namespace {

constexpr int kWidth = 180, kHeight = 320;  // the camera shows 9 x 16 units: 20 pixels a unit

// A picture with detail everywhere, so that a texel off shows.
TexturePtr Pattern(int size, FilterMode filter, bool opaque) {
    auto t = Texture2D::Create(size, size);
    t->filterMode = filter;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            t->SetPixel(x, y, Color(static_cast<float>(x) / size, static_cast<float>(y) / size, ((x / 3 + y / 5) % 2) * 0.8f,
                                    opaque ? 1.0f : 0.3f + 0.7f * static_cast<float>((x * y) % 7) / 6));
    t->Apply();
    return t;
}

SpriteRenderer* Sprite(const std::string& name, TexturePtr tex, Vector3 at, float pixelsPerUnit) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetLocalPosition(at);
    auto* r = go->AddComponent<SpriteRenderer>();
    const float size = static_cast<float>(tex->width());
    r->SetSprite(Sprite::Create(tex, Rect(0, 0, size, size), {0.5f, 0.5f}, pixelsPerUnit));
    return r;
}

// Changes the scene a little every frame, each thing on its own beat.
class Churn final : public Component {
public:
    SpriteRenderer *mover = nullptr, *turner = nullptr, *grower = nullptr, *tinted = nullptr, *blinker = nullptr;
    TextMesh* counter = nullptr;
    Image* bar = nullptr;
    int frame = 0;
    void Update() override {
        ++frame;
        mover->transform()->SetLocalPosition({-3.0f + 0.37f * static_cast<float>(frame % 16), -4, 0});
        turner->transform()->SetLocalEulerAngles({0, 0, 7.5f * static_cast<float>(frame)});
        const float k = 1.0f + 0.05f * static_cast<float>(frame % 5);
        if (frame % 3 == 0) grower->transform()->SetLocalScale({k, k, 1});
        tinted->SetColor(Color(1, 1 - 0.1f * static_cast<float>(frame % 6), 1, 0.6f + 0.05f * static_cast<float>(frame % 4)));
        blinker->gameObject()->SetActive(frame % 4 < 2);
        if (frame % 5 == 0) counter->SetText(std::to_string(frame));
        // Opaque and see-through in turn.
        bar->color = Color(0.2f, 0.6f, 0.2f + 0.1f * static_cast<float>(frame % 3), frame % 2 ? 1.0f : 0.8f);
        bar->rectTransform()->SetAnchoredPosition({0, -120.0f + static_cast<float>(frame % 7)});
    }
};

class DesktopRedraw : public test::RuntimeTest {
protected:
    void SetUp() override {
        host_ = test::OpenOffscreen(kWidth, kHeight);
        ASSERT_TRUE(host_);
    }
    void TearDown() override {
        host_.reset();
        Screen::Reset();
    }
    std::unique_ptr<DesktopHost> host_;
};

TEST_F(DesktopRedraw, ChangedAreasDrawnAgainMatchTheWholeFrame) {
    Churn* churn = nullptr;
    rt.BuildScene([&](Scene&) {
        kit::MainCamera(8, Color(0.1f, 0.2f, 0.3f, 1));
        Sprite("Backdrop", Pattern(64, FilterMode::Bilinear, true), {0, 0, 5}, 64.0f / 9);
        GameObject* go = GameObject::Create("Churn");
        churn = go->AddComponent<Churn>();
        churn->mover = Sprite("Mover", Pattern(16, FilterMode::Point, false), {-3, -4, 0}, 10);
        churn->turner = Sprite("Turner", Pattern(32, FilterMode::Bilinear, false), {1, 3, 0}, 12);
        churn->grower = Sprite("Grower", Pattern(24, FilterMode::Bilinear, true), {-2, 1, 0}, 9);
        churn->tinted = Sprite("Tinted", Pattern(20, FilterMode::Bilinear, false), {2.5f, -1, -1}, 7);
        churn->blinker = Sprite("Blinker", Pattern(12, FilterMode::Point, true), {0, -6, -1}, 8);
        churn->blinker->SetFlipX(true);
        GameObject* label = GameObject::Create("Counter");
        label->transform()->SetLocalPosition({0, 6, -2});
        churn->counter = label->AddComponent<TextMesh>();
        churn->counter->SetText("0");
        churn->counter->fontSize = 10;
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>()->Refresh();
        RectTransform* box = RectTransform::Create("Bar", canvas->GetComponent<RectTransform>());
        box->SetSizeDelta({120, 30});
        churn->bar = box->gameObject()->AddComponent<Image>();
    });
    const long long screen = static_cast<long long>(kWidth) * kHeight;
    int partial = 0;
    for (int f = 0; f < 24; ++f) {
        rt.StepFrame();
        host_->Draw();
        const ImageData shown = host_->Capture();
        if (f > 0 && host_->redrawnPixels() < screen) ++partial;
        host_->RedrawWhole();
        host_->Draw();
        EXPECT_EQ(host_->redrawnPixels(), screen);
        const ImageData whole = host_->Capture();
        ASSERT_EQ(shown.rgba.size(), whole.rgba.size());
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Color32 a = shown.At(x, y), b = whole.At(x, y);
                if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) ++differing;
            }
        EXPECT_EQ(differing, 0) << "frame " << f;
    }
    // Most frames changed a part of the screen only, and drew only that.
    EXPECT_GT(partial, 12);
}

TEST_F(DesktopRedraw, UnchangedFrameDrawsNothing) {
    rt.BuildScene([](Scene&) {
        kit::MainCamera(8, Color::black());
        Sprite("Still", Pattern(16, FilterMode::Bilinear, false), {0, 0, 0}, 4);
    });
    rt.StepFrame();
    host_->Draw();
    EXPECT_EQ(host_->redrawnPixels(), static_cast<long long>(kWidth) * kHeight);
    const ImageData first = host_->Capture();
    rt.StepFrame();
    host_->Draw();
    EXPECT_EQ(host_->redrawnPixels(), 0);
    EXPECT_EQ(host_->Capture().rgba, first.rgba);
    // A change of colour alone is drawn again, over the sprite only.
    FindFirstObjectByType<SpriteRenderer>()->SetColor(Color(1, 0, 0, 1));
    rt.StepFrame();
    host_->Draw();
    EXPECT_GT(host_->redrawnPixels(), 0);
    EXPECT_LT(host_->redrawnPixels(), static_cast<long long>(kWidth) * kHeight / 4);
    EXPECT_NE(host_->Capture().rgba, first.rgba);
}

}  // namespace

namespace {

// A change over most of the screen in one place is drawn again over that
// place only; in several places, over the whole screen in one pass.
TEST_F(DesktopRedraw, OneLargeChangeDrawsItsPlaceOnlyAndSeveralTheWholeScreen) {
    SpriteRenderer *big = nullptr, *small = nullptr;
    rt.BuildScene([&](Scene&) {
        kit::MainCamera(8, Color(0.1f, 0.2f, 0.3f, 1));
        // 9 x 12 units (180 x 240 pixels, three quarters of the screen),
        // and a unit's square well below it.
        big = Sprite("Big", Pattern(64, FilterMode::Bilinear, false), {0, 1, 0}, 64.0f / 9);
        big->transform()->SetLocalScale({1, 12.0f / 9, 1});
        small = Sprite("Small", Pattern(16, FilterMode::Point, true), {-3, -7, 0}, 16);
    });
    const long long screen = static_cast<long long>(kWidth) * kHeight;
    rt.StepFrame();
    host_->Draw();
    auto sameAsWhole = [&] {
        const ImageData shown = host_->Capture();
        host_->RedrawWhole();
        host_->Draw();
        return shown.rgba == host_->Capture().rgba;
    };
    big->SetColor(Color(1, 0.7f, 0.9f, 0.8f));
    rt.StepFrame();
    host_->Draw();
    EXPECT_GT(host_->redrawnPixels() * 5, screen * 3);
    EXPECT_LT(host_->redrawnPixels(), screen);
    EXPECT_TRUE(sameAsWhole());
    big->SetColor(Color(0.6f, 1, 0.8f, 0.9f));
    small->SetColor(Color(1, 0.5f, 0.5f, 1));
    rt.StepFrame();
    host_->Draw();
    EXPECT_EQ(host_->redrawnPixels(), screen);
    EXPECT_TRUE(sameAsWhole());
}

}  // namespace
