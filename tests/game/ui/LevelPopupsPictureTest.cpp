// What a player sees of the popups around a level in play, drawn headless:
// the time-out, lose, skip, ad-break and sticker popups. Set VELTRA_SHOTS to
// a folder to keep the pictures (outoftime.png, lose.png, skip.png,
// adbreak.png, shopsticker.png).
#include <cstdlib>
#include <optional>
#include <string>

#include "LevelPopupsFixture.h"
#include "engine/content/ImageData.h"
#include "game/ui/Popup_AdBreak.h"
#include "game/ui/Popup_Lose.h"
#include "game/ui/Popup_OutOfTime.h"
#include "game/ui/Popup_ShopSticker.h"
#include "game/ui/Popup_SkipLevel.h"
#include "game/ui/UIControl.h"
#include "support/Screenshot.h"

namespace menus {
namespace {

// Brings up the popups that interrupt a level, draws them headless and checks single pixels
// against the card and button colours. The time-out, skip and ad-break popups are reached as in
// play, by letting time pass or tapping the HUD, and the sticker popup is opened through the
// dialog manager. Each test takes a picture with Shot, reads canvas points with At and compares
// them with Is. The points are fixed numbers, so moving a card or button in a popup means moving
// them here too.
class LevelPopupPictures : public LevelPopups {
protected:
    // Steps two frames first, so what the caller just changed is in the picture. An empty result
    // means the capture failed, so callers assert on it before reading pixels.
    std::optional<eng::ImageData> Shot(const char* file) {
        rt.StepFrames(2);
        if (const char* dir = std::getenv("VELTRA_SHOTS"))
            EXPECT_TRUE(eng::test::WriteScreenshot(std::string(dir) + "/" + file));
        return eng::test::CaptureScreen();
    }
    // The pixel at a point of the 540 x 960 canvas (origin at the centre).
    static eng::Color32 At(const eng::ImageData& shot, float x, float y) {
        // Canvas y grows upwards while image rows count down from the top: the point (-150, 60) is
        // the pixel (120, 420).
        return shot.At(static_cast<int>(270 + x), static_cast<int>(480 - y));
    }
    static bool Is(eng::Color32 a, eng::Color b) {
        const eng::Color32 c = eng::ToColor32(b);
        // A channel may be off by up to 10, and alpha is not compared. Green and blue here differ
        // by 45 in the green channel, so neither passes for the other.
        return std::abs(a.r - c.r) <= 10 && std::abs(a.g - c.g) <= 10 && std::abs(a.b - c.b) <= 10;
    }
    static inline const eng::Color kPaper{0.99f, 0.96f, 0.89f};
    static inline const eng::Color kGreen = eng::Color::FromBytes(70, 185, 95);
    static inline const eng::Color kBlue = eng::Color::FromBytes(70, 140, 230);
};

TEST_F(LevelPopupPictures, TheTimeOutAndLosePopupsAreDrawn) {
    Popup_OutOfTime* oot = RunOutInto<Popup_OutOfTime>();
    ASSERT_NE(oot, nullptr);
    std::optional<eng::ImageData> shot = Shot("outoftime.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Is(At(*shot, -215, 0), kPaper)) << "the card";
    EXPECT_TRUE(Is(At(*shot, -150, 60), kGreen)) << "the revive-by-ad button";
    EXPECT_TRUE(Is(At(*shot, -150, -70), kBlue)) << "the revive-by-stickers button";

    TapUi(oot->btnClose);
    // The lose popup follows the closed one, so the hide gets time to run out before it is looked
    // for.
    rt.StepSeconds(0.3f);
    ASSERT_NE(Shown<Popup_Lose>(), nullptr);
    shot = Shot("lose.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Is(At(*shot, -225, 0), kPaper)) << "the card";
    EXPECT_TRUE(Is(At(*shot, -150, -150), kGreen)) << "the revive button";
    EXPECT_TRUE(Is(At(*shot, -150, -290), kBlue)) << "the home button";
}

TEST_F(LevelPopupPictures, TheSkipPopupIsDrawn) {
    PlayHere("Level961");
    // The HUD has to be started and given a frame before its buttons answer a tap.
    UIControl::Instance->CallStart();
    rt.StepFrame();
    TapUi(UIControl::Instance->btnNextLevel);
    ASSERT_NE(Shown<Popup_SkipLevel>(), nullptr);
    std::optional<eng::ImageData> shot = Shot("skip.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Is(At(*shot, -215, 0), kPaper)) << "the card";
    EXPECT_TRUE(Is(At(*shot, -150, 60), kGreen)) << "the skip-by-ad button";
}

TEST_F(LevelPopupPictures, TheAdBreakAndTheStickerPopupAreDrawn) {
    PlayHere("Level961");
    UIControl::Instance->CallStart();
    // Set before TapGround, which starts the countdown, so the popup comes up within the 180
    // frames waited below.
    level()->timeShowAdBreak = 1;
    TapGround();
    ASSERT_TRUE(rt.StepUntil([] { return Shown<Popup_AdBreak>() != nullptr; }, 60 * 3));
    rt.StepSeconds(0.3f);  // faded in
    std::optional<eng::ImageData> shot = Shot("adbreak.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Is(At(*shot, -215, 0), kPaper)) << "the card";
    EXPECT_TRUE(Is(At(*shot, -130, -50), kGreen)) << "the larger gift's button";
    EXPECT_TRUE(Is(At(*shot, -100, -170), kBlue)) << "the gift's button";
    Shown<Popup_AdBreak>()->OnBackPressed();

    auto* shop = DialogManager::Instance->OpenDialog<Popup_ShopSticker>();
    ASSERT_NE(shop, nullptr);
    // No button opened this popup, so the test has to start it itself.
    shop->CallStart(LocationTracking::outgame, ScreenTracking::outgame, "home");
    shot = Shot("shopsticker.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Is(At(*shot, -215, 0), kPaper)) << "the card";
    EXPECT_TRUE(Is(At(*shot, -120, -135), kGreen)) << "the watch button";
}

}  // namespace
}  // namespace menus
