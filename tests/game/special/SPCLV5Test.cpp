// "SPCLV5", the park of sweethearts, played with drags: the park set out,
// decorated, then three couples shot with Cupid's bow by pulling from the
// bow toward each walking person; the third couple wins while its boy is
// still walking to the girl. The arrow's reach is 1.25 across and 1 to 5
// above a person; couples that have not started cannot be hit.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "SpecialPlay.h"
#include "game/levels/HudTaps.h"
#include "game/core/DialogManager.h"
#include "game/core/UIButton.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/UIControl.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/special/SPCLV5/SPCLV5_Cupid.h"
#include "game/levels/special/SPCLV5/SPCLV5_Human.h"

namespace {

using eng::Vector2;
using special_test::SpecialPlay;

const char* const kPark[] = {"Bench", "Fountain", "Tree"};
const char* const kDecor[] = {"Banner", "Flowers"};
const char* const kCouples[3][2] = {{"Girl1", "Boy1"}, {"Girl2", "Boy2"}, {"Girl3", "Boy3"}};

class SPCLV5Play : public SpecialPlay {
protected:
    void SetUp() override { StartSpecial(5); }
    SPCLV5_Human* Person(const char* name) const { return rt.Get<SPCLV5_Human>(name); }
    bool Loaded() const { return rt.Get<eng::SpriteRenderer>("Bow")->enabled(); }
    bool Hit(const char* name) const { return Person(name)->IsLove; }

    // Pulls from the bow toward a world point and lets go, then waits until
    // the bow is loaded again.
    void ShootAt(Vector2 at) {
        DragAlong("Bow", {at, at}, 3);
        ASSERT_TRUE(rt.StepUntil([&] { return Loaded(); }, 3 * 60)) << "the bow loads again";
    }
    // Where to aim so the arrow meets the person: 3 above their feet where
    // they will be when it arrives, reckoned from how they move now.
    Vector2 Lead(const char* name) {
        const Vector2 before = At(name);
        rt.StepFrames(2);
        const Vector2 now = At(name);
        const Vector2 velocity = (now - before) * 30.0f;
        const Vector2 start = At("ArrowStart");
        Vector2 aim = now + Vector2{0, 3};
        for (int i = 0; i < 2; ++i) {
            const float t = 0.3f + eng::Vector2::Distance(start, aim) / 18.0f + 0.05f;
            aim = now + velocity * t + Vector2{0, 3};
        }
        return aim;
    }

    // ---- the winning input ----
    void SetOutThePark() {
        for (const char* item : kPark) DragTo(item, At(std::string(item) + "Spot"));
        rt.StepSeconds(2.1f);
    }
    void DecorateIt() {
        for (const char* item : kDecor) DragTo(item, At(std::string(item) + "Spot"));
        rt.StepSeconds(2.2f);  // the bow's screen comes in and the first couple walks
    }
    // Shoots at the couple's people in turn until both are hit.
    ::testing::AssertionResult ShootCouple(int c) {
        for (int shot = 0; shot < 40; ++shot) {
            const char* target = nullptr;
            for (const char* name : kCouples[c])
                if (!Hit(name) && std::fabs(At(name).x) < 3.6f) target = name;
            if (Hit(kCouples[c][0]) && Hit(kCouples[c][1])) return ::testing::AssertionSuccess();
            if (!target) {
                rt.StepSeconds(0.2f);
                continue;
            }
            ShootAt(Lead(target));
        }
        return ::testing::AssertionFailure() << "couple " << c + 1 << " was not hit in 40 shots";
    }
    // The winning input from the level's first frame, as the road plays it too.
    void WinningInput() {
        SetOutThePark();
        DecorateIt();
        for (int c = 0; c < 3; ++c) ASSERT_TRUE(ShootCouple(c)) << "couple " << c + 1;
        EXPECT_TRUE(PlayUntilWon(2));
    }
};
PLAYER_SCRIPT(SPCLV5, SPCLV5Play, WinningInput);

TEST_F(SPCLV5Play, ItsPlayerScriptWins) {
    PlayWinningInput("SPCLV5");
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(SPCLV5Play, TheParkTheDecorationsAndThreeCouplesWin) {
    ASSERT_TRUE(HintPicturesLoad(3));
    KeepPicture("SPCLV5_start");
    SetOutThePark();
    EXPECT_EQ(level()->Phase, 1);
    EXPECT_NEAR(At("Phase2").x, 0, 1e-3f);
    KeepPicture("SPCLV5_decor");
    DecorateIt();
    EXPECT_TRUE(Shown("BannerUp"));
    EXPECT_FALSE(Shown("BannerString"));
    EXPECT_EQ(level()->Phase, 2);
    EXPECT_NEAR(At("Phase3").x, 0, 1e-3f);
    EXPECT_TRUE(Person("Girl1")->CanMove) << "the first couple walks";
    EXPECT_FALSE(Shown("Girl2")) << "the next couples wait out of sight";
    KeepPicture("SPCLV5_bow");

    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE("couple " + std::to_string(c + 1));
        ASSERT_TRUE(ShootCouple(c));
        if (c < 2) {
            EXPECT_FALSE(level()->IsWon());
            EXPECT_TRUE(Person(kCouples[c + 1][0])->CanMove) << "the next couple comes out";
        }
    }
    ASSERT_TRUE(PlayUntilWon(0.2f)) << OpenItems();
    const Vector2 boy = At("Boy3");
    rt.StepFrames(3);
    EXPECT_GT(eng::Vector2::Distance(At("Boy3"), boy), 0) << "the win came while the boy still walks";
    KeepPicture("SPCLV5_won");
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(SPCLV5Play, TheArrowHitsWithinItsReachAboveAPerson) {
    struct Case {
        Vector2 arrow;
        bool hit;
    };
    // The person stands at (0, 0).
    const Case cases[] = {
        {{0, 0.9f}, false}, {{0, 1}, true},   {{0, 3}, true},        {{0, 5}, true},       {{0, 5.1f}, false},
        {{1.25f, 2}, true}, {{-1.25f, 2}, true}, {{1.26f, 2}, false}, {{-1.26f, 2}, false}, {{0, -2}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SPCLV5_Cupid::InReach(c.arrow, {0, 0}), c.hit) << c.arrow.x << ", " << c.arrow.y;
}

// Arrows shot by pulling the bow at a girl who stands still (hit once,
// she stops): one that comes down within 1.25 of her stops as it enters
// the reach 5 above her; one that comes down 1.6 beside her flies on.
TEST_F(SPCLV5Play, AnArrowShotByAPullStopsAsItEntersThePersonsReach) {
    SetOutThePark();
    DecorateIt();
    for (int tries = 0; tries < 600 && !Hit("Girl1"); ++tries) {
        if (std::fabs(At("Girl1").x) > 0.8f || std::fabs(At("Boy1").x - At("Girl1").x) < 3) {
            rt.StepSeconds(0.1f);
            continue;
        }
        ShootAt(Lead("Girl1"));
    }
    ASSERT_TRUE(Hit("Girl1")) << "she stands at " << At("Girl1").x;
    ASSERT_FALSE(Hit("Boy1"));
    const Vector2 girl = At("Girl1");
    auto* bow = rt.Get<SPCLV5_Cupid>("Bow");

    const struct {
        float beside;  // the arrow's offset from her as it comes 5 above her
        bool stops;
    } cases[] = {{1.0f, true}, {-1.0f, true}, {0.3f, true}, {1.6f, false}, {-1.6f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.beside);
        // The boy well away on the far side from where the arrow goes down.
        const float side = c.beside > 0 ? 1.0f : -1.0f;
        ASSERT_TRUE(rt.StepUntil([&] { return (At("Boy1").x - girl.x) * side < -3; }, 60 * 60));
        DragAlong("Bow", {girl + Vector2{c.beside, 5}, girl + Vector2{c.beside, 5}}, 3);
        ASSERT_TRUE(rt.StepUntil([&] { return bow->IsAttack; }, 2 * 60)) << "the arrow flies";
        ASSERT_TRUE(rt.StepUntil([&] { return !bow->IsAttack; }, 3 * 60));
        const Vector2 stop = At("Arrow");
        ASSERT_FALSE(Hit("Boy1")) << "the boy was in the way";
        if (c.stops) {
            EXPECT_LE(std::fabs(stop.x - girl.x), 1.25f);
            EXPECT_LE(stop.y - girl.y, 5.0f) << "not before her reach";
            EXPECT_GE(stop.y - girl.y, 4.6f) << "on the frame it enters her reach";
        } else {
            EXPECT_TRUE(std::fabs(stop.x) > 14 || std::fabs(stop.y) > 19) << "it flies off the screen: " << stop.x
                                                                            << ", " << stop.y;
        }
        ASSERT_TRUE(rt.StepUntil([&] { return Loaded(); }, 3 * 60));
    }
}

// The pause popup holds the walkers where they are, their legs and leg
// clocks alike: closed, they walk on from there at once, rather than
// standing at a leg's end the popup let them reach.
TEST_F(SPCLV5Play, ThePausePopupHoldsTheWalkersAndTheyWalkOnFromWhereTheyStood) {
    SetOutThePark();
    DecorateIt();
    rt.StepSeconds(1);
    input.PressScreen(levels_test::UiCentre(UIControl::Instance->btnHome.get())).Release();
    PlayInput();
    auto* pause = DialogManager::Instance->GetDialog<Popup_Pause>();
    ASSERT_TRUE(pause && pause->gameObject()->activeSelf());
    const Vector2 girl = At("Girl1"), boy = At("Boy1");
    const float clock = Person("Girl1")->time;
    rt.StepSeconds(10);
    EXPECT_LT(Vector2::Distance(At("Girl1"), girl), 1e-3f) << "she stands while the popup is open";
    EXPECT_LT(Vector2::Distance(At("Boy1"), boy), 1e-3f) << "so does he";
    EXPECT_FLOAT_EQ(Person("Girl1")->time, clock) << "and so does her leg's clock";

    input.PressScreen(levels_test::UiCentre(pause->btnClose.get())).Release();
    PlayInput();
    ASSERT_TRUE(rt.StepUntil([] { return !DialogManager::Instance->IsOpenDialog(); }, 60));
    const Vector2 resumed = At("Girl1");
    rt.StepSeconds(0.5f);
    EXPECT_GT(Vector2::Distance(At("Girl1"), resumed), 0.1f) << "she walks on at once";
    EXPECT_LT(Vector2::Distance(resumed, girl), 0.3f) << "from where she stood";
}

TEST_F(SPCLV5Play, ACoupleThatHasNotStartedCannotBeHitAndTheBowWaitsForItsArrow) {
    SetOutThePark();
    DecorateIt();
    // Girl2 waits hidden where an arrow could reach her; shoot there when
    // the first couple is well away from that line.
    const Vector2 spot = At("Girl2");
    ASSERT_TRUE(rt.StepUntil([&] {
        return std::fabs(At("Girl1").x - spot.x) > 3 && std::fabs(At("Boy1").x - spot.x) > 3;
    }, 30 * 60));
    DragAlong("Bow", {spot + Vector2{0, 3}, spot + Vector2{0, 3}}, 3);
    const float angle = Object("Bow")->transform()->eulerAngles().z;
    EXPECT_FALSE(Loaded()) << "the arrow is on its way";
    // A pull while the arrow flies turns nothing and shoots nothing.
    DragAlong("Bow", {{4, 0}, {4, 0}}, 3);
    EXPECT_NEAR(Object("Bow")->transform()->eulerAngles().z, angle, 1e-3f);
    ASSERT_TRUE(rt.StepUntil([&] { return Loaded(); }, 3 * 60));
    EXPECT_FALSE(Hit("Girl2"));
    EXPECT_FALSE(Person("Girl2")->CanMove);
    EXPECT_EQ(rt.Get<SPCLV5_Cupid>("Bow")->couper2.size(), 2u) << "couple 2 is untouched";
}

}  // namespace
