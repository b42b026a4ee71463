// The hint popup, opened by a free hint from the HUD: the phase's picture
// and its captions as the level's hint record places them, what it shows
// when the record or the pictures fall short of the phase, and the hold.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenuPopupsFixture.h"
#include "engine/render/CaptionFit.h"
#include "engine/content/Resources.h"
#include "engine/render/Placeholder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LocalizeManager.h"
#include "game/core/UIButton.h"
#include "game/ui/Popup_Hint.h"

namespace menus {
namespace {

eng::SpritePtr Picture(const char* name) {
    return eng::Placeholder::MakeSprite(name, {4, 4}, eng::PlaceholderShape::Rectangle, eng::Color::white());
}

HintTextData Caption(const char* text, eng::Vector2 pos = {0, -300}, eng::Vector2 size = {400, 80}, int font = 36) {
    return {text, pos, size, font};
}

class Hint : public MenuPopups {
protected:
    // The level with its hint record and pictures as given, at `phase`;
    // the hint is opened by a tap on the HUD's hint button (free).
    Popup_Hint* Open(std::vector<std::vector<HintTextData>> phases, int pictures, int phase) {
        PlayWithHud("Level964");
        rt.StepSeconds(0.6f);  // the level's own hint loader has run (this level has no record)
        HintData record;
        for (auto& captions : phases) record.hints.push_back({std::move(captions)});
        level()->Hint = record;
        level()->SprHints.clear();
        for (int i = 0; i < pictures; ++i) level()->SprHints.push_back(Picture(("hint" + std::to_string(i)).c_str()));
        level()->Phase = phase;
        UIControl::Instance->imgAdsHint->SetEnabled(false);
        TapUi(UIControl::Instance->btnHint.get());
        return Shown<Popup_Hint>();
    }
    static std::vector<std::string> Texts(const Popup_Hint& hint) {
        std::vector<std::string> out;
        for (const auto& slot : hint.txtHint) out.push_back(slot->text());
        return out;
    }
};

TEST_F(Hint, ShowsThePhasesPictureAndPlacesItsCaption) {
    Popup_Hint* hint = Open({{Caption("first")}, {Caption("Pack the suitcase", {10, -250}, {420, 90}, 40)}}, 2, 1);
    ASSERT_NE(hint, nullptr);
    ASSERT_EQ(hint->txtHint.size(), 3u);
    EXPECT_EQ(hint->imgBase->sprite, level()->SprHints[1]);
    EXPECT_EQ(Texts(*hint), (std::vector<std::string>{"Pack the suitcase", "", ""})) << "one caption, two empty slots";
    const eng::Text& slot = *hint->txtHint[0];
    EXPECT_EQ(slot.rectTransform()->anchoredPosition(), eng::Vector2(10, -250)) << "one line: the record's place";
    EXPECT_EQ(slot.rectTransform()->sizeDelta().y, 90);
    // Drawn at half size on the card, the record's 40 would stand 15 px
    // tall: the caption takes the least size that reads.
    EXPECT_EQ(slot.fontSize, 44);
    EXPECT_EQ(slot.font, LocalizeManager::Instance->GetFontByType());
    EXPECT_TRUE(PendingGame()) << "the level waits while the hint shows";
    EXPECT_EQ(CountEvents("show_ui", "name", "popup_hint"), 1);
}

TEST_F(Hint, ALongCaptionKeepsEveryLineInsideItsBox) {
    // The record's box holds one line; the caption needs several.
    const char* text = "Lead the bees into the hive, scoop the honey, then fill the jar with the syringe";
    Popup_Hint* hint = Open({{Caption(text, {0, -300}, {400, 80}, 36)}}, 1, 0);
    ASSERT_NE(hint, nullptr);
    const eng::Text& slot = *hint->txtHint[0];
    EXPECT_EQ(slot.text(), text);
    const eng::Vector2 box = slot.rectTransform()->sizeDelta();
    const eng::CaptionFit::Fit fit = eng::CaptionFit::FitIn(text, box.x, 1e9f, slot.fontSize, slot.fontSize);
    ASSERT_GT(fit.pixels, 0) << "every word fits the box's width";
    const int lines = 1 + static_cast<int>(std::count(fit.lines.begin(), fit.lines.end(), '\n'));
    EXPECT_GE(lines, 2);
    EXPECT_GE(box.y + 0.5f, static_cast<float>(lines) * slot.fontSize * eng::CaptionFit::kLineHeight)
        << "the box is as tall as its lines";
    EXPECT_LE(box.x, hint->imgBase->rectTransform()->rect().width) << "inside the picture";
    // Grown upward from the record's bottom edge, which stays where it was.
    EXPECT_NEAR(slot.rectTransform()->anchoredPosition().y - box.y / 2, -300 - 40, 0.01f);
    EXPECT_EQ(slot.verticalOverflow, eng::VerticalWrapMode::Overflow) << "no line cut off by the box";
}

TEST_F(Hint, CaptionsAreShownInThePlayersLanguage) {
    PlayWithHud("Level964");
    rt.StepFrames(12);  // the translation table
    LocalizeManager::Instance->SetLocalizeType(LocalizeType::JP);
    level()->itemGames.clear();
    Popup_Hint* hint = nullptr;
    {
        level()->Hint = HintData{{{{Caption("Hint")}}}};
        level()->SprHints = {Picture("hint")};
        UIControl::Instance->imgAdsHint->SetEnabled(false);
        TapUi(UIControl::Instance->btnHint.get());
        hint = Shown<Popup_Hint>();
    }
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->txtHint[0]->text(), LocalizeManager::Instance->GetTextByKey("Hint"));
    EXPECT_NE(hint->txtHint[0]->text(), "Hint");
}

TEST_F(Hint, AnEmptyCaptionLeavesItsSlotEmptyAndItsPlacementAlone) {
    Popup_Hint* hint = Open({{Caption("", {99, 99}), Caption("second", {0, 100})}}, 1, 0);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(Texts(*hint), (std::vector<std::string>{"", "second", ""}));
    EXPECT_NE(hint->txtHint[0]->rectTransform()->anchoredPosition(), eng::Vector2(99, 99));
    EXPECT_EQ(hint->txtHint[1]->rectTransform()->anchoredPosition(), eng::Vector2(0, 100));
}

// Content whose pictures or record stop short of the phase shows what it
// has instead of reading past the lists' ends.
struct ShortCase {
    const char* name;
    int records;   // phases in the record, one caption each
    int pictures;
    int phase;
    bool picture;  // the phase has a picture
    bool caption;  // and a caption
};
class ShortContent : public Hint, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(ShortContent, ShowsWhatExists) {
    const ShortCase& c = GetParam();
    std::vector<std::vector<HintTextData>> phases;
    for (int i = 0; i < c.records; ++i) phases.push_back({Caption(("caption" + std::to_string(i)).c_str())});
    Popup_Hint* hint = Open(phases, c.pictures, c.phase);
    ASSERT_NE(hint, nullptr);
    if (c.picture) {
        EXPECT_EQ(hint->imgBase->sprite, level()->SprHints[static_cast<size_t>(c.phase)]);
    } else {
        EXPECT_EQ(hint->imgBase->sprite, nullptr);
    }
    EXPECT_EQ(hint->txtHint[0]->text(), c.caption ? "caption" + std::to_string(c.phase) : "");
    EXPECT_EQ(rt.ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Content, ShortContent,
                         ::testing::Values(ShortCase{"NoPictureForThePhase", 3, 1, 2, false, true},
                                           ShortCase{"NoRecordForThePhase", 1, 3, 2, true, false},
                                           ShortCase{"NeitherRecordNorPicture", 0, 0, 0, false, false},
                                           ShortCase{"BothPresent", 2, 2, 1, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hint, WithoutAnyHintRecordTheSlotsStayEmpty) {
    PlayWithHud("Level964");
    rt.StepSeconds(0.6f);
    level()->Hint.reset();
    UIControl::Instance->imgAdsHint->SetEnabled(false);
    TapUi(UIControl::Instance->btnHint.get());
    Popup_Hint* hint = Shown<Popup_Hint>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(Texts(*hint), (std::vector<std::string>{"", "", ""}));
}

TEST_F(Hint, ClosingLetsTheLevelGo) {
    Popup_Hint* hint = Open({{Caption("a")}}, 1, 0);
    ASSERT_NE(hint, nullptr);
    TapUi(hint->btnClose.get());
    EXPECT_TRUE(PendingGame()) << "held while the popup hides";
    LetHide();
    EXPECT_EQ(Shown<Popup_Hint>(), nullptr);
    EXPECT_FALSE(PendingGame());
    EXPECT_EQ(CountEvents("app_spent_time", "name", "hint"), 1);
}

// The level learns its hint phases at its start but decodes a picture only
// when the popup shows it, and gives back the one shown before.
TEST_F(Hint, ThePopupDecodesThePictureOfThePhaseItShows) {
    int builds[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        eng::Resources::Register<eng::ImageData>("Hints/hint_lv964_" + std::to_string(i + 1), [&builds, i] {
            ++builds[i];
            eng::ImageData image;
            image.width = 2 + i;
            image.height = 2;
            image.rgba.assign(static_cast<size_t>(image.width * image.height * 4), 200);
            return image;
        });
    PlayWithHud("Level964");
    GameManager::Instance->Hint.Hints.resize(964);
    GameManager::Instance->Hint.Hints[963].hints.resize(2);
    rt.StepSeconds(0.6f);
    ASSERT_EQ(level()->SprHints.size(), 2u) << "one entry per phase";
    EXPECT_EQ(builds[0] + builds[1], 0) << "nothing is decoded before the popup shows it";

    auto show = [this] {
        UIControl::Instance->imgAdsHint->SetEnabled(false);
        TapUi(UIControl::Instance->btnHint.get());
        return Shown<Popup_Hint>();
    };
    auto widthShown = [](const Popup_Hint* hint) {
        const eng::Sprite* s = hint ? hint->imgBase->sprite.get() : nullptr;
        return s && s->texture() ? s->texture()->width() : 0;
    };
    Popup_Hint* hint = show();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(widthShown(hint), 2) << "the first phase's picture";
    EXPECT_EQ(builds[0], 1);
    EXPECT_EQ(builds[1], 0);
    TapUi(hint->btnClose.get());
    LetHide();

    level()->Phase = 1;
    hint = show();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(widthShown(hint), 3) << "the second phase's picture";
    EXPECT_EQ(builds[1], 1);
    EXPECT_EQ(level()->SprHints[0], nullptr) << "the first phase's picture was given back";
    TapUi(hint->btnClose.get());
    LetHide();
    hint = show();
    EXPECT_EQ(widthShown(hint), 3);
    EXPECT_EQ(builds[1], 1) << "shown again without decoding again";
    for (int i = 0; i < 2; ++i) eng::Resources::Unregister<eng::ImageData>("Hints/hint_lv964_" + std::to_string(i + 1));
}

TEST_F(Hint, AfterTheLastTaskTheHintNeitherPausesNorClearsThePause) {
    PlayWithHud("Level964");
    level()->itemGames.clear();
    UIControl::Instance->imgAdsHint->SetEnabled(false);
    TapUi(UIControl::Instance->btnHint.get());
    Popup_Hint* hint = Shown<Popup_Hint>();
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(PendingGame());
    LevelManager::Instance->PendingGame = true;  // as the win road holds it
    TapUi(hint->btnClose.get());
    LetHide();
    EXPECT_TRUE(PendingGame());
}

}  // namespace
}  // namespace menus
