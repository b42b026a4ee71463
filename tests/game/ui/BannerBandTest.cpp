// The banner's band that the HUD and the levels keep free holds the
// simulated banners as the ad units size and place them: the Admob anchored
// adaptive banner and the Max banner both lie inside it, full width along
// the bottom edge, on the 540 x 960 screen.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/kit/SceneKit.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/ScreenBands.h"
#include "services/ads/AdmobSdk.h"
#include "services/ads/MaxSdk.h"
#include "support/TestRuntime.h"

namespace {

// Measures where the simulated ad banners land on the screen and checks them against the band kept
// free for a banner. BoxOf finds a panel by name, takes its child called Box and turns two corners
// into screen pixels; ExpectInBand compares that box with the band scaled to the same pixels. The
// test shows, measures and destroys the Admob banner, then shows and measures the Max banner in
// the same runtime built by SetUp.
struct ScreenBox {
    float left, bottom, right, top;
};
ScreenBox BoxOf(const char* panel) {
    eng::GameObject* root = eng::GameObject::Find(panel);
    // A plain expectation, since a fatal ASSERT cannot stand in a function that returns a value.
    // The empty box returned has its top at 0.
    EXPECT_NE(root, nullptr) << "no " << panel;
    if (!root) return {};
    eng::GameObject* box = nullptr;
    for (eng::RectTransform* r : root->GetComponentsInChildren<eng::RectTransform>())
        if (r->gameObject()->name == "Box") box = r->gameObject();
    EXPECT_NE(box, nullptr) << panel << " has no box";
    if (!box) return {};
    eng::RectTransform* rect = box->GetComponent<eng::RectTransform>();
    eng::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corner 0 gives left and bottom, corner 2 gives right and top.
    const eng::Vector2 a = eng::RectTransformUtility::WorldToScreenPoint(*rect, corners[0]);
    const eng::Vector2 b = eng::RectTransformUtility::WorldToScreenPoint(*rect, corners[2]);
    return {a.x, a.y, b.x, b.y};
}

class BannerBand : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings are static and outlive a test, so they are cleared before the runtime
        // starts and again after it is gone.
        svc::AdmobSdk::SetSettings(std::nullopt);
        svc::MaxSdk::SetSettings(std::nullopt);
        rt = std::make_unique<eng::test::TestRuntime>();
        rt->BuildScene("Level5", [](eng::Scene&) {});
    }
    void TearDown() override {
        rt.reset();
        svc::AdmobSdk::SetSettings(std::nullopt);
        svc::MaxSdk::SetSettings(std::nullopt);
    }
    static void ExpectInBand(const ScreenBox& box) {
        // The band is in canvas units; screen height over canvas height turns it into the pixels
        // the box is measured in.
        const float band = ScreenBands::kBannerBand * static_cast<float>(eng::Screen::Height()) / ScreenBands::kCanvasHeight;
        EXPECT_NEAR(box.bottom, 0, 0.5f) << "along the bottom edge";
        EXPECT_LE(box.top, band + 0.5f) << "no higher than the band";
        EXPECT_GE(box.top, band * 0.45f) << "a banner, not a sliver";
        EXPECT_NEAR(box.left, 0, 0.5f);
        EXPECT_NEAR(box.right, static_cast<float>(eng::Screen::Width()), 0.5f);
    }
    std::unique_ptr<eng::test::TestRuntime> rt;
};

TEST_F(BannerBand, HoldsTheAdmobAnchoredBannerAndTheMaxBanner) {
    ASSERT_EQ(eng::Screen::Width(), 540);
    ASSERT_EQ(eng::Screen::Height(), 960);

    auto& admob = svc::AdmobSdkInstance();
    const svc::AdmobAd view = admob.CreateBannerView("banner", admob.AnchoredAdaptiveBannerSize());
    admob.LoadBannerView(view, {});
    admob.ShowBannerView(view);
    rt->StepSeconds(3);
    ASSERT_TRUE(svc::AdmobSdk::ViewVisible(view));
    ExpectInBand(BoxOf("AdmobAdPanel"));
    // Gone before the Max banner takes the same edge.
    admob.DestroyBannerView(view);

    auto& max = svc::MaxSdkInstance();
    max.CreateAdView(svc::MaxAdFormat::Banner, "banner", svc::MaxAdViewPosition::BottomCenter);
    max.ShowAdView(svc::MaxAdFormat::Banner, "banner");
    rt->StepSeconds(3);
    ExpectInBand(BoxOf("MaxAdPanel"));
}

}  // namespace
