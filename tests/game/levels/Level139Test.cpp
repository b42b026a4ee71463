// "Level139", the phone, played by pointer: the plug and the handset go onto
// their places (the plant and the lamp slide aside when tapped), the keypad
// grows in a second after the last one, and the number on its note is
// dialled. A wrong key starts the number over and is not its first key;
// keys after the number is complete change nothing; and the keys do not
// answer before the keypad has grown to full size.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "support/Misplay.h"
#include "support/Player.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/EmojiControl.h"
#include "game/core/TouchSpriteRenderer.h"
#include "engine/render/Placeholder.h"
#include "game/core/ItemGame.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level139/Level139_AllPhase.h"
#include "game/levels/numbered/Level139/Level139_Button.h"
#include "game/levels/numbered/Level139/Level139_DragDrop.h"
#include "game/levels/numbered/Level139/Level139_Screen.h"
#include "game/toolkit/LevelScript.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

class Level139Play : public LevelPlay {
protected:
    EmojiControl* face() const { return EmojiControl::Instance.get(); }
    std::string Screen() const { return rt.Get<eng::Text>("Counter")->text(); }
    float PhoneScale() const { return Object("Phone")->transform()->localScale().x; }
    const eng::Sprite* SpriteOf(const std::string& name) const {
        return Object(name)->GetComponent<eng::SpriteRenderer>()->sprite().get();
    }

    void Put(const std::string& part, const std::string& place) {
        DragTo(part, At(place));
        rt.StepSeconds(0.3f);
    }
    // The first phase, as a player does it: both in the way things aside,
    // both parts in place; then the keypad's wait and growth.
    void ReadyThePhone() {
        Tap("Plant");
        Tap("Lamp");
        rt.StepSeconds(1.1f);
        Put("Plug", "Socket");
        Put("Handset", "Cradle");
        rt.StepSeconds(2.0f);
    }
    void Dial(const std::string& keys) {
        for (char k : keys) {
            if (k == ' ') continue;
            if (face()->IsAngry) rt.StepSeconds(EmojiControl::kGuardSeconds + 0.1f);
            Tap(std::string("Key") + k);
        }
    }
    // Dials the rest of the number as a player reads it off the screen:
    // the key after the digits shown, again and again, so a stray key that
    // started the number over is followed by the number from its start.
    void FinishDialling(const std::string& number) {
        for (int presses = 0; presses < 60 && !level()->IsWon(); ++presses) {
            const std::string shown = Screen();
            const size_t dialled = static_cast<size_t>(std::count_if(shown.begin(), shown.end(), [](char c) {
                return c != ' ' && c != '-';
            }));
            if (dialled >= number.size()) break;
            Tap(std::string("Key") + number[dialled]);
        }
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        EXPECT_EQ(PhoneScale(), 0) << "the keypad waits for the first phase";

        Tap("Plant");
        Tap("Lamp");
        rt.StepSeconds(1.1f);
        EXPECT_NEAR(Object("Plant")->transform()->localPosition().x, -6.11f, 1e-3f);
        EXPECT_NEAR(Object("Lamp")->transform()->localPosition().x, 6.11f, 1e-3f);

        Put("Plug", "Socket");
        EXPECT_TRUE(Shown("PlugIn")) << "the placed picture takes over";
        EXPECT_FALSE(Shown("Plug"));
        rt.StepSeconds(1.5f);
        EXPECT_EQ(PhoneScale(), 0) << "one part is still to place";

        Put("Handset", "Cradle");
        EXPECT_TRUE(Shown("HandsetOn"));
        rt.StepSeconds(0.6f);
        EXPECT_EQ(PhoneScale(), 0) << "the keypad comes a second after the last part";
        rt.StepSeconds(1.5f);
        EXPECT_NEAR(PhoneScale(), 1.0f, 1e-4f);

        EXPECT_EQ(Screen(), "- - - -");
        Dial("5 2 8");
        EXPECT_EQ(Screen(), "5 2 8 -");
        KeepPicture("Level139_dialling");
        EXPECT_EQ(level()->GetCountItem(), 1);
        FinishDialling("5280");
        EXPECT_TRUE(face()->IsLove);
        ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level139, Level139Play, WinningInput);

TEST_F(Level139Play, ThePhoneMadeReadyAndTheNumberDialledWinTheLevel) {
    StartLevelWithHints("Level139");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level139");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
}

// A stray key in the middle of the number starts it over; the script reads
// the screen and dials the number again from its first key.
TEST_F(Level139Play, AStrayKeyMidNumberIsFollowedByTheWholeNumberAgain) {
    StartLevel("Level139");
    ReadyThePhone();
    bool stray = false;
    eng::test::Misplay::SetHook([&](eng::test::Player&, const eng::test::Misplay::Move& move) {
        if (stray || move.object != "Key8") return;
        stray = true;
        Tap("Key3");
    });
    Dial("5 2");
    FinishDialling("5280");
    eng::test::Misplay::SetHook(nullptr);
    ASSERT_TRUE(stray);
    EXPECT_EQ(Screen(), "5 2 8 0");
    ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
}

struct DialCase {
    const char* name;
    const char* keys;
    const char* screen;  // afterwards
    bool won;
    bool angry;  // the last wrong key made the face angry
};
const DialCase kDials[] = {
    {"WrongKeyStartsOver", "5 2 9", "- - - -", false, true},
    {"WrongKeyIsNotTheFirstOfTheNextTry", "5 5 2 8 0", "- - - -", false, true},
    {"WrongFirstKey", "2 8 0", "- - - -", false, true},
    {"WholeNumberAfterAWrongKey", "5 2 9 5 2 8 0", "5 2 8 0", true, false},
    {"RepeatedStartAfterAWrongKey", "5 2 8 5 5 2 8 0", "5 2 8 0", true, false},
    {"HashAndStarAreKeysToo", "5 * 5 2 8 0", "5 2 8 0", true, false},
};

class Level139Dial : public Level139Play, public ::testing::WithParamInterface<DialCase> {
protected:
    void SetUp() override {
        StartLevel("Level139");
        ReadyThePhone();
    }
};

TEST_P(Level139Dial, TheNumberCountsOnlyWhenDialledFromItsFirstKey) {
    const DialCase& c = GetParam();
    // The last key's anger is read right after it; earlier ones have passed.
    std::string keys = c.keys;
    const char last = keys.back();
    keys.pop_back();
    Dial(keys);
    if (face()->IsAngry) rt.StepSeconds(EmojiControl::kGuardSeconds + 0.1f);
    Tap(std::string("Key") + last);
    EXPECT_EQ(face()->IsAngry, c.angry);
    EXPECT_EQ(Screen(), c.screen);
    EXPECT_EQ(level()->GetCountItem(), c.won ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Numbers, Level139Dial, ::testing::ValuesIn(kDials),
                         [](const auto& info) { return std::string(info.param.name); });

// A phone board whose number is not the level's last task, so keys pressed
// after the number is complete are still played: one part to place, three
// keys, the number 1 2, and a second task that stays open.
constexpr const char* kOpenBoard = "Level999";

void BuildOpenBoard(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60}, cam);
    auto* phase = Make("Level139_AllPhase", level).Add<Level139_AllPhase>();
    level->itemGames.emplace_back(phase);
    level->itemGames.emplace_back(Make("Other", level).Add<ItemGame>());
    auto placed = Make("BlockIn", level).At(0, -4).Hidden().Look({.size = {1.2f, 1.2f}});
    auto block = Make("Block", level).At(-3, -4).Look({.size = {1.2f, 1.2f}}).Box();
    block.Add<TouchSpriteRenderer>();
    block.Add<Level139_DragDrop>()->posEnd = placed.transform();
    phase->touchEndPhase.emplace_back(block.go()->GetComponent<TouchSpriteRenderer>());
    auto phone = Make("Phone", level).At(0, 2).Scale(0.0f);
    const kit::Counter screen = kit::MakeCounter(phone.transform(), {0, 2}, "", eng::Color::black());
    auto* display = phone.Add<Level139_Screen>();
    display->txt = screen.txt;
    display->keyNames = {"0", "1", "2", "3"};
    for (int k = 1; k <= 3; ++k) {
        auto key = Make("Key" + std::to_string(k), phone).At(-3.0f + 2 * k, 0).Look({.size = {1.6f, 1.4f}}).Box();
        key.Add<TouchSpriteRenderer>();
        auto* button = key.Add<Level139_Button>();
        button->Index = k;
        button->sprOff = key.sprite()->sprite();
        button->sprOn = eng::Placeholder::MakeSprite("On", {1.6f, 1.4f}, eng::PlaceholderShape::Circle);
    }
    phase->trfPhase2 = phone.transform();
    phase->NumberPhone = {1, 2};
}

class OpenBoardPlay : public Level139Play {
protected:
    static void SetUpTestSuite() { SceneRegistry::Register(kOpenBoard, SceneKind::TestFixture, BuildOpenBoard); }
    void SetUp() override {
        StartLevel(kOpenBoard);
        Put("Block", "BlockIn");
        rt.StepSeconds(2.1f);
    }
    const Level139_Button& Key(int k) const { return *rt.Get<Level139_Button>("Key" + std::to_string(k)); }
};

TEST_F(OpenBoardPlay, KeysAfterTheNumberIsCompleteOnlyClickAndLightUp) {
    Dial("1 2");
    ASSERT_EQ(level()->GetCountItem(), 1) << "the number is reported; the other task stays open";
    EXPECT_TRUE(face()->IsLove);
    EXPECT_EQ(Screen(), "1 2");
    for (int k : {3, 1}) {
        input.PressObject(*Object("Key" + std::to_string(k)));
        input.Wait(2);
        PlayInput();
        EXPECT_EQ(SpriteOf("Key" + std::to_string(k)), Key(k).sprOn.get()) << "key " << k << " lights up";
        input.Release();
        PlayInput();
        EXPECT_EQ(SpriteOf("Key" + std::to_string(k)), Key(k).sprOff.get());
        EXPECT_FALSE(face()->IsAngry) << "key " << k << " after the number is no wrong key";
        EXPECT_EQ(Screen(), "1 2") << "key " << k;
        EXPECT_EQ(level()->GetCountItem(), 1);
    }
}

TEST_F(Level139Play, TheKeysDoNotAnswerUntilTheKeypadHasGrownIn) {
    StartLevel("Level139");
    Put("Plug", "Socket");
    Put("Handset", "Cradle");
    rt.StepSeconds(1.0f);  // growing: the keys are there to be hit
    ASSERT_GT(PhoneScale(), 0.2f);
    ASSERT_LT(PhoneScale(), 0.95f);
    const eng::Sprite* dark = SpriteOf("Key5");
    Tap("Key5");
    EXPECT_EQ(Screen(), "- - - -") << "a key of a phone still growing counts for nothing";
    EXPECT_EQ(SpriteOf("Key5"), dark) << "and does not light up";
    // Pressed while growing, released once grown: still nothing.
    input.PressObject(*Object("Key5"));
    input.Wait(50);
    PlayInput();
    ASSERT_NEAR(PhoneScale(), 1.0f, 1e-4f);
    input.Release();
    PlayInput();
    EXPECT_EQ(Screen(), "- - - -");

    Tap("Key5");
    EXPECT_EQ(Screen(), "5 - - -") << "the grown keypad answers";
}

struct PartDrop {
    const char* name;
    Vector2 offset;  // from the socket, where the plug is let go
    bool placed;
};
const PartDrop kPartDrops[] = {
    {"InsideX", {0.56f, 0}, true},
    {"InsideCorner", {-0.56f, 0.56f}, true},
    {"OutsideX", {0.65f, 0}, false},
    {"OutsideY", {0, -0.65f}, false},
};

class Level139Reach : public Level139Play, public ::testing::WithParamInterface<PartDrop> {
protected:
    void SetUp() override { StartLevel("Level139"); }
};

TEST_P(Level139Reach, APartGoesInWithinAHalfUnitOrBackToWhereItLay) {
    const PartDrop& c = GetParam();
    const Vector2 start = At("Plug");
    const eng::Sprite* resting = SpriteOf("Plug");
    DragTo("Plug", At("Socket") + c.offset);
    rt.StepSeconds(0.3f);
    EXPECT_EQ(Shown("PlugIn"), c.placed);
    EXPECT_EQ(Shown("Plug"), !c.placed);
    if (c.placed) {
        EXPECT_FALSE(Object("Plug")->GetComponent<TouchSpriteRenderer>()->enabled());
        return;
    }
    EXPECT_NEAR(At("Plug").x, start.x, 1e-3f) << "it goes back";
    EXPECT_NEAR(At("Plug").y, start.y, 1e-3f);
    EXPECT_EQ(SpriteOf("Plug"), resting);
    EXPECT_EQ(Object("Plug")->GetComponent<eng::SpriteRenderer>()->sortingOrder(), 0);
    EXPECT_NEAR(Object("Plug")->transform()->localScale().x, 1.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Releases, Level139Reach, ::testing::ValuesIn(kPartDrops),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
