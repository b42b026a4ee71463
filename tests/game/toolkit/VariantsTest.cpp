// Each drag variant's miss and hit, one row per variant: what the item
// leaves right after its release and once its tweens have run.
#include <functional>

#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/EmojiControl.h"
#include "game/core/LevelControl.h"

namespace toolkit_test {
namespace {

// Drags the scene's items beside and onto their targets and reads back order, sprite, angle,
// visibility and event counts. The main test walks a table: a row supplies the checks peculiar to
// its item, while the shared loop checks what the rows have in common, such as the task closing on
// the hit and not on the miss. The other tests start the scene afresh for the slide back, a press
// during it, the slots shown while held and drops made too early. "Switch" has to be tapped before
// the requirement items can land, so the early-drop test leaves that tap out.
class Variants : public ToolkitFixture {
public:
    // Public because the row lambdas call these helpers through a Variants&, which protected
    // access from the test's derived class would not allow. The named object must have a
    // SpriteRenderer, as the result is used unchecked.
    int Order(std::string_view name) const { return Object(name)->GetComponent<eng::SpriteRenderer>()->sortingOrder(); }
    std::string SpriteOf(std::string_view name) const {
        return Object(name)->GetComponent<eng::SpriteRenderer>()->sprite()->name;
    }
    // The local angle, without any turn of a parent; the "Pin" row reads the world angle instead.
    float Angle(std::string_view name) const { return Object(name)->transform()->localEulerAngles().z; }
    bool Angry() const { return EmojiControl::Instance->IsAngry; }
    // A drop in the free column between items and targets.
    void Miss(const std::string& item) {
        // Keeps the slot's row and changes only x: with the slot at x = 3 the drop falls 4.5 short
        // of it.
        DragAndSettle(item, {-1.5f, Pos(item + "Slot").y});
    }
    void Hit(const std::string& item) { DragAndSettle(item, {Pos(item + "Slot").x, Pos(item + "Slot").y}); }
};

using Check = std::function<void(Variants&)>;
struct Row {
    std::string item;
    // An entry left as {} is an empty std::function, which throws when called, so the loop tests
    // each one first.
    Check afterMiss;    // right after the release of a miss
    Check atHit;        // right after the release of a hit
    Check afterHit;     // once the landing has run
};

TEST_F(Variants, EachVariantMissesAndLandsAsItSays) {
    StartLevel(kVariantsScene);
    Tap("Switch");  // the requirement rows are allowed here
    // Indexing a missing key inserts 0, so a list that never fired fails its comparison with 1
    // instead of throwing.
    auto& ev = Recorded().variantEvents;
    const Row rows[] = {
        {"Wake", [](Variants& t) { EXPECT_EQ(t.Order("Wake"), 0); },
         [](Variants& t) {
             EXPECT_TRUE(t.TouchOn("Bolt")) << "woken at once";
             // Traces one order through the row: 0 after the miss, 10 while held and still at the
             // release, 5 once the landing is over.
             EXPECT_EQ(t.Order("Wake"), 10) << "its order changes when the landing ends";
         },
         [](Variants& t) { EXPECT_EQ(t.Order("Wake"), 5); }},
        {"Paint", {}, {},
         [&ev](Variants& t) {
             EXPECT_EQ(t.SpriteOf("PaintSlot"), "painted");
             EXPECT_TRUE(t.Visible("PaintShown"));
             EXPECT_FALSE(t.Visible("PaintHidden"));
             // Read after both drops, so 1 also shows that the miss did not fire the hit list;
             // otherwise it would be 2.
             EXPECT_EQ(ev["Paint"], 1);
         }},
        {"Act", {}, {}, [&ev](Variants&) { EXPECT_EQ(ev["Act"], 1); }},
        {"Plain",
         [](Variants& t) {
             // Misses are counted in a map of their own, so this list and the hit list cannot be
             // mistaken for one another.
             EXPECT_EQ(t.Order("Plain"), 3) << "its miss order";
             EXPECT_EQ(Recorded().variantFails["Plain"], 1);
         },
         {}, [&ev](Variants& t) { EXPECT_EQ(ev["Plain"], 1); }},
        {"Stack",
         [](Variants& t) {
             EXPECT_EQ(t.Order("Stack"), 0);
             // The item's second renderer has to follow the first, both on the miss and on the
             // landing, or the two would be drawn apart.
             EXPECT_EQ(t.Order("StackTop"), 0);
             EXPECT_EQ(t.Pos("Stack").z, 0) << "no depth change";
         },
         {},
         [](Variants& t) {
             EXPECT_EQ(t.Order("Stack"), 5);
             EXPECT_EQ(t.Order("StackTop"), 5);
         }},
        {"Turn", [](Variants& t) { EXPECT_EQ(t.Order("Turn"), 10) << "keeps the held order"; }, {},
         [&ev](Variants& t) {
             // Checked only after the landing, unlike "Hang", whose angle must be right at the
             // release.
             EXPECT_NEAR(t.Angle("Turn"), 90, 1e-3f);
             EXPECT_EQ(ev["Turn"], 1);
         }},
        {"Show", {}, {},
         [&ev](Variants& t) {
             EXPECT_TRUE(t.Visible("ShowShown"));
             EXPECT_EQ(ev["Show"], 1);
         }},
        {"Frame", [](Variants& t) { EXPECT_EQ(t.Order("Frame"), 0); }, {},
         [](Variants& t) {
             EXPECT_EQ(t.SpriteOf("FrameSlot"), "framed");
             EXPECT_FALSE(t.Object("Frame")->GetComponent<eng::SpriteRenderer>()->enabled()) << "its sprites hide";
         }},
        {"Plug", {}, {}, [](Variants& t) { EXPECT_TRUE(t.TouchOn("Nut")); }},
        {"Hang", {}, [](Variants& t) { EXPECT_NEAR(t.Angle("Hang"), 45, 1e-3f) << "turned at once"; },
         [&ev](Variants& t) {
             EXPECT_TRUE(t.Visible("HangShown"));
             EXPECT_FALSE(t.Visible("HangHidden"));
             EXPECT_EQ(ev["Hang"], 1);
         }},
        {"Pin", [](Variants& t) { EXPECT_FALSE(t.Visible("PinShape")) << "hidden again on release"; }, {},
         [&ev](Variants& t) {
             // The slot stands at x = 3, so a delta of 0.25 gives 3.25; in y the delta is 0.5.
             EXPECT_NEAR(t.Pos("Pin").x, 3.25f, 1e-4f) << "the slot plus delta";
             EXPECT_NEAR(t.Pos("Pin").y, t.Pos("PinSlot").y + 0.5f, 1e-4f);
             EXPECT_NEAR(t.Object("Pin")->transform()->eulerAngles().z, 15, 1e-3f);
             EXPECT_EQ(ev["Pin"], 1);
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        // Taken before the miss, so the later comparison proves that the two drops together closed
        // exactly one task and that waking a bridge did not change the count.
        const int open = level()->GetCountItem();
        Miss(r.item);
        EXPECT_TRUE(IsOpen(r.item));
        EXPECT_TRUE(TouchOn(r.item)) << "a miss can be picked up again";
        if (r.afterMiss) r.afterMiss(*this);
        EXPECT_FALSE(Angry()) << "a miss is no wrong action";
        // Gives a return like that of "Plain" time to end, so the hit starts from an item at rest.
        Seconds(0.3f);
        Hit(r.item);
        EXPECT_FALSE(IsOpen(r.item));
        EXPECT_FALSE(TouchOn(r.item));
        EXPECT_EQ(level()->GetCountItem(), open - 1);
        // Must run before any more time passes, since it tells what happens at the release from
        // what the landing does.
        if (r.atHit) r.atHit(*this);
        Seconds(0.3f);
        if (r.afterHit) r.afterHit(*this);
    }
    // Tapped only after the loop, because the "Wake" and "Plug" rows are what turn these two on.
    Tap("Bolt");
    Tap("Nut");
    EXPECT_TRUE(PlayUntilWon(3));
}

TEST_F(Variants, APlainItemSlidesBackToItsStartAfterAMiss) {
    StartLevel(kVariantsScene);
    // A copy made before the drag, since Pos gives the current place.
    const eng::Vector3 start = Pos("Plain");
    Miss("Plain");
    Seconds(0.3f);
    EXPECT_NEAR(Pos("Plain").x, start.x, 1e-4f);
    EXPECT_NEAR(Pos("Plain").y, start.y, 1e-4f);
}

TEST_F(Variants, APressEndsTheItemsOwnReturnButNotALevelsTweenOnTheItem) {
    StartLevel(kVariantsScene);
    Tap("Switch");
    for (const char* item : {"Plain", "Stack", "Frame"}) {
        SCOPED_TRACE(item);
        eng::Transform* t = Object(item)->transform();
        // A level's hint pulse on the item's own object.
        eng::TweenHandle pulse = eng::Tween::ScaleTo(*t, {1.2f, 1.2f, 1}, 0.5f).SetLoops(-1, eng::LoopType::Yoyo);
        input.PressObject(item).Wait(2);
        PlayInput();
        EXPECT_TRUE(pulse.IsActive());
        input.Release();
        PlayInput();
        // It would otherwise run on through the rest of the test.
        pulse.Kill();
    }

    // The plain item slides back after a miss; pressed on its way, it stays
    // with the finger.
    Miss("Plain");
    // Long enough for the slide to be under way, short enough that it has not ended.
    Seconds(0.05f);
    const eng::Vector2 caught{Pos("Plain").x, Pos("Plain").y};
    // Presses the point where the item is now and holds. A return still running would carry the
    // item away during the wait, beyond the 0.05 allowed below.
    input.Press(caught).Wait(6);
    PlayInput();
    EXPECT_NEAR(Pos("Plain").x, caught.x, 0.05f);
    input.Release();
    PlayInput();
}

TEST_F(Variants, ThePinShowsItsSlotsWhileHeld) {
    StartLevel(kVariantsScene);
    // No release is queued, so PlayInput comes back with the finger still down and the check sees
    // the held state.
    input.PressObject("Pin").Wait(1);
    PlayInput();
    EXPECT_TRUE(Visible("PinShape"));
    input.Release();
    PlayInput();
    EXPECT_FALSE(Visible("PinShape"));
}

struct EarlyCase {
    const char* item;
    bool penalty;
};

// "Switch" stays untapped, so a drop right on the slot must leave the task open and the item ready
// for another try. "Frame" is refused silently, the other three with the angry face.
TEST_F(Variants, AnEarlyDropOfARequirementItemGoesBackWithOrWithoutThePenalty) {
    StartLevel(kVariantsScene);
    const EarlyCase cases[] = {{"Frame", false}, {"Plug", true}, {"Hang", true}, {"Pin", true}};
    for (const EarlyCase& c : cases) {
        SCOPED_TRACE(c.item);
        Hit(c.item);
        EXPECT_TRUE(IsOpen(c.item));
        EXPECT_TRUE(TouchOn(c.item));
        EXPECT_EQ(Angry(), c.penalty);
        // Lets the angry face pass, so that the next case sees only its own penalty.
        Seconds(2.5f);
    }
    EXPECT_FALSE(TouchOn("Nut")) << "nothing woken";
    EXPECT_EQ(Recorded().variantEvents["Hang"], 0);
    EXPECT_EQ(Recorded().variantEvents["Pin"], 0);
}

}  // namespace
}  // namespace toolkit_test
