// Every popup, the home screen and the HUD as a player meets them on a
// 540 x 960 phone, a 360 x 640 phone and a wide window: their buttons lie
// on the screen and clear of the banner's band, no popup reaches over the
// HUD's top bar, and their texts read (letters at least 16 px tall on the
// 540 x 960 screen). A screen made to break each rule once shows that the
// check sees it.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "LevelPopupsFixture.h"
#include "engine/kit/SceneKit.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UIButton.h"
#include "game/core/GameManager.h"
#include "game/ui/Popup_AdBreak.h"
#include "game/ui/Popup_Hint.h"
#include "game/ui/Popup_Lose.h"
#include "game/ui/Popup_OfferUnlock.h"
#include "game/ui/Popup_OfferUnlockSPC.h"
#include "game/ui/Popup_OutOfTime.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/Popup_Rate.h"
#include "game/ui/Popup_RodizOdo.h"
#include "game/ui/Popup_Setting.h"
#include "game/ui/Popup_ShopSticker.h"
#include "game/ui/Popup_SkipLevel.h"
#include "game/ui/Popup_Spin.h"
#include "game/ui/Popup_UnlockAllLevelOnDay.h"
#include "game/ui/Popup_Win.h"
#include "game/ui/Popup_WinStreak.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIMainMenu.h"
#include "services/ads/MaxSdk.h"
#include "support/LayoutCheck.h"

namespace menus {
namespace {

using eng::test::ScreenFaults;

struct ScreenSize {
    int width, height;
};
std::string Named(const ::testing::TestParamInfo<ScreenSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class ScreenLayout : public LevelPopups, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // An object's box on the screen.
    static std::optional<eng::Rect> ScreenBoxOf(const eng::GameObject& go) {
        const auto* rect = go.GetComponent<eng::RectTransform>();
        if (!rect) return std::nullopt;
        eng::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        const eng::Vector2 a = eng::RectTransformUtility::WorldToScreenPoint(*rect, corners[0]);
        const eng::Vector2 b = eng::RectTransformUtility::WorldToScreenPoint(*rect, corners[2]);
        return eng::Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    }
    static std::optional<eng::Rect> ScreenBoxOf(const char* root, const char* child) {
        const eng::GameObject* top = eng::GameObject::Find(root);
        if (!top) return std::nullopt;
        for (eng::RectTransform* r : top->GetComponentsInChildren<eng::RectTransform>())
            if (r->gameObject()->name == child) return ScreenBoxOf(*r->gameObject());
        return std::nullopt;
    }

    ScreenLayout() { eng::Screen::SetSize(GetParam().width, GetParam().height); }
    ~ScreenLayout() override { eng::Screen::Reset(); }

    // Opens a popup the way its caller does, lets it settle, checks it and
    // closes it again.
    template <class P>
    void Check(const char* name, const std::function<void(P&)>& start) {
        SCOPED_TRACE(name);
        P* popup = DialogManager::Instance->OpenDialog<P>();
        ASSERT_NE(popup, nullptr);
        start(*popup);
        rt.StepSeconds(0.5f);
        EXPECT_EQ(ScreenFaults(), "");
        popup->OnBackPressed();
        rt.StepFrames(2);
    }
    void AtHome() {
        Boot();
        rt.StepFrames(12);
        UIControl::Instance->OnHide();
        UIMainMenu::Instance->CallStart();
        rt.StepSeconds(0.5f);
    }
};

TEST_P(ScreenLayout, TheHudAndThePopupsOfALevelInPlay) {
    PlayHere("Level961");
    UIControl::Instance->CallStart();
    rt.StepFrame();
    EXPECT_EQ(ScreenFaults(), "") << "the HUD";

    Check<Popup_Pause>("pause", [](Popup_Pause& p) { p.CallStart(); });
    Check<Popup_Setting>("settings", [](Popup_Setting& p) { p.CallStart(); });
    Check<Popup_Hint>("hint", [](Popup_Hint& p) { p.CallStart(); });
    Check<Popup_SkipLevel>("skip", [](Popup_SkipLevel& p) { p.CallStart(); });
    Check<Popup_OutOfTime>("out of time", [](Popup_OutOfTime& p) { p.CallStart(); });
    Check<Popup_Lose>("lose", [](Popup_Lose& p) { p.CallStart(); });
    Check<Popup_AdBreak>("ad break", [](Popup_AdBreak& p) { p.CallStart(); });
    Check<Popup_WinStreak>("win streak", [](Popup_WinStreak& p) { p.CallStart(); });
    Check<Popup_Rate>("rate", [](Popup_Rate& p) { p.CallStart(); });
    Check<Popup_ShopSticker>("stickers", [](Popup_ShopSticker& p) {
        p.CallStart(LocationTracking::ingame, ScreenTracking::ingame, "ingame");
    });
}

TEST_P(ScreenLayout, TheWinPopupOfAWonLevelWithItsWheel) {
    PlayHere("Level961");
    UIControl::Instance->CallStart();
    rt.StepFrame();
    level()->itemGames.front()->Done();
    rt.StepSeconds(2.5f);  // the popup and its fly-in
    Popup_Win* win = Shown<Popup_Win>();
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(win->rectGacha->gameObject()->activeInHierarchy()) << "a first win offers the wheel";
    EXPECT_EQ(ScreenFaults(), "");

    // With the network's banner shown along the bottom, Home and Replay lie
    // wholly above it.
    auto& max = svc::MaxSdkInstance();
    max.CreateAdView(svc::MaxAdFormat::Banner, "banner", svc::MaxAdViewPosition::BottomCenter);
    max.ShowAdView(svc::MaxAdFormat::Banner, "banner");
    rt.StepSeconds(3);
    const std::optional<eng::Rect> banner = ScreenBoxOf("MaxAdPanel", "Box");
    ASSERT_TRUE(banner) << "the banner shows";
    for (const UIButton* button : {win->btnHome.get(), win->btnRestart.get()}) {
        const std::optional<eng::Rect> box = ScreenBoxOf(*button->gameObject());
        ASSERT_TRUE(box);
        EXPECT_GE(box->yMin(), banner->yMax()) << button->gameObject()->name << " above the banner";
    }
}

TEST_P(ScreenLayout, TheHomeScreenAndItsPopups) {
    AtHome();
    EXPECT_EQ(ScreenFaults(), "") << "the home list";
    UIMainMenu::Instance->OnShowClassify();
    rt.StepSeconds(0.5f);
    EXPECT_EQ(ScreenFaults(), "") << "the themes";
    UIMainMenu::Instance->OnShowHome();
    rt.StepSeconds(0.5f);

    Check<Popup_Setting>("settings", [](Popup_Setting& p) { p.CallStart(); });
    Check<Popup_Spin>("spin", [](Popup_Spin& p) { p.CallStart(); });
    Check<Popup_OfferUnlock>("offer", [](Popup_OfferUnlock& p) { p.CallStart(nullptr, 11); });
    GameManager::Instance->remote_unlock_level = 1;  // its second layout
    Check<Popup_OfferUnlock>("offer to play", [](Popup_OfferUnlock& p) {
        p.CallStart(nullptr, 11);
        ASSERT_TRUE(p.rectFollow1->gameObject()->activeInHierarchy());
    });
    Check<Popup_OfferUnlockDecor>("decor offer", [](Popup_OfferUnlockDecor& p) { p.CallStart(nullptr, 2); });
    Check<Popup_OfferUnlockSPC>("special offer", [](Popup_OfferUnlockSPC& p) { p.CallStart(nullptr, 2); });
    Check<Popup_UnlockAllLevelOnDay>("day pass", [](Popup_UnlockAllLevelOnDay& p) { p.CallStart(); });
    Check<Popup_Rate>("rate", [](Popup_Rate& p) { p.CallStart(); });
    Check<Popup_ShopSticker>("stickers", [](Popup_ShopSticker& p) {
        p.CallStart(LocationTracking::outgame, ScreenTracking::outgame, "home");
    });
    Check<Popup_RodizOdo>("music mix", [](Popup_RodizOdo& p) { p.CallStart(); });
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{360, 640}, ScreenSize{1280, 720}), Named);

// A screen of the check's own, on a 540 x 960 canvas scaled as the game's
// are, and a popup on the game's popup canvas over the HUD.
class BrokenScreens : public LevelPopups {
protected:
    eng::Canvas* TestCanvas() {
        eng::Canvas* canvas = eng::kit::MakeCanvas("UIMainMenu", {.sortingOrder = 90, .scaleWithScreen = true});
        canvas->Refresh();
        return canvas;
    }
    static UIButton* Button(eng::RectTransform* parent, const char* name, eng::Vector2 at, eng::Vector2 size) {
        return eng::kit::MakeImage(parent, name, {.pos = at, .size = size}, eng::Color::white())
            ->gameObject()
            ->AddComponent<UIButton>();
    }
    static void ExpectOnce(const std::string& faults, const std::string& part) {
        size_t n = 0;
        for (size_t at = faults.find(part); at != std::string::npos; at = faults.find(part, at + 1)) ++n;
        EXPECT_EQ(n, 1u) << "\"" << part << "\" in:\n" << faults;
    }
};

TEST_F(BrokenScreens, EachBrokenRuleIsNamed) {
    PlayHere("Level961");
    UIControl::Instance->CallStart();
    rt.StepFrame();
    ASSERT_EQ(ScreenFaults(), "") << "the game's own screens before the broken ones come";

    eng::Canvas* canvas = TestCanvas();
    eng::RectTransform* root = eng::kit::Root(canvas);
    Button(root, "InTheBand", {-200, -440}, {100, 60});  // its bottom 30 units up the screen
    Button(root, "OffTheSide", {250, 0}, {100, 60});     // 20 units past the right side
    Button(root, "Under", {0, 200}, {120, 80});
    Button(root, "Over", {40, 220}, {120, 80});
    eng::kit::MakeText(root, "Small", "Tiny words", {.pos = {0, -100}, .size = {300, 40}}, 20);
    eng::kit::MakeText(root, "Readable", "Fine words", {.pos = {0, -200}, .size = {300, 40}}, 22);
    // Shrunk away to grow in later: not a text the player reads yet.
    eng::Text* growing = eng::kit::MakeText(root, "Growing", "Soon", {.pos = {0, -300}, .size = {300, 40}}, 12);
    growing->transform()->SetLocalScale({0, 0, 1});
    // A popup whose card reaches over the HUD's bar (the bar takes the top
    // 110 units of 960).
    eng::Canvas* popups = DialogManager::Instance->canvas.get();
    ASSERT_NE(popups, nullptr);
    eng::RectTransform* popup = eng::kit::Panel(eng::kit::Root(popups), "TallPopup", eng::kit::kStretch);
    eng::kit::MakeImage(popup, "Card", {.pos = {0, 60}, .size = {400, 800}}, eng::Color::white());
    rt.StepFrame();

    const std::string faults = ScreenFaults();
    ExpectOnce(faults, "InTheBand at");
    ExpectOnce(faults, "lies under the banner band");
    ExpectOnce(faults, "OffTheSide at");
    ExpectOnce(faults, "reaches off the screen");
    ExpectOnce(faults, "Under and UIMainMenu/Over cover each other");
    ExpectOnce(faults, "shows \"Tiny words\" in letters 15 px tall");
    ExpectOnce(faults, "TallPopup/Card at");
    ExpectOnce(faults, "reaches over the HUD's top bar");
    EXPECT_EQ(faults.find("Fine words"), std::string::npos) << "22 px letters read";
    EXPECT_EQ(faults.find("Soon"), std::string::npos);
}

TEST_F(BrokenScreens, LettersAreMeasuredOnThe540By960Screen) {
    // The same text on a smaller phone draws smaller, but it is the same
    // text: the measure is taken on the screen the layouts are made for.
    for (ScreenSize size : {ScreenSize{540, 960}, ScreenSize{360, 640}, ScreenSize{1280, 720}}) {
        eng::Screen::SetSize(size.width, size.height);
        eng::Canvas* canvas = TestCanvas();
        eng::Text* text = eng::kit::MakeText(eng::kit::Root(canvas), "T", "Words", {.size = {300, 60}}, 30);
        canvas->Refresh();
        EXPECT_NEAR(eng::test::LetterPixels(*text), 30 * 0.73f, 0.05f) << size.width << "x" << size.height;
        text->transform()->SetLocalScale({0.5f, 0.5f, 1});
        EXPECT_NEAR(eng::test::LetterPixels(*text), 15 * 0.73f, 0.05f) << "drawn at half size";
        eng::Destroy(canvas->gameObject());
        rt.StepFrame();
    }
    eng::Screen::Reset();
}

}  // namespace
}  // namespace menus
