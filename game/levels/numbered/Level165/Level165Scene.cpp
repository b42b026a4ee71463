// "Level165": street food in three screens. First the pot: rice cakes,
// noodles, onion, chilli sauce and powder go in, the cooking button cooks
// them, and the chopsticks carry the rice cakes, then the noodles, into the
// bowl. Then the sauce bowl takes its seven things, the dimsum are dipped
// in it and laid in a bowl. Last the pieces go onto their spots on the
// dish, and then into the box; the last one wins.
#include <string>
#include <vector>

#include "Level165_AllPhase.h"
#include "Level165_Tools.h"
#include "engine/core/GameObject.h"
#include "game/core/ColorsGame.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/numbered/common/KitLevelControllers.h"
#include "game/levels/numbered/common/StepAnimation.h"
#include "game/toolkit/ActingPointMark.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using T = eng::Ref<eng::Transform>;

// Equal to Level165_AllPhase::kOut, the x to which finished things slide away. The two are
// declared separately, so a change to one doesn't reach the other. Screens and stages start here
// on the right and are slid to x 0, so their children are laid out as if the parent already stood
// at 0.
constexpr float kWait = 14.5f;  // where a screen or stage waits
// Passed to StepAnimation::Make for each pour, the chilli sauce of screen 1 as well as those of
// the sauce bowl.
constexpr float kAnim = 0.8f;   // the pours' animations
constexpr Vector2 kPot{0, 3.7f};
constexpr Vector2 kSauceBowl{2.17f, 5.3f};
// Room for "Noodles" and "Sesame" on one line at the smallest caption size.
constexpr Vector2 kItem{1.5f, 1.1f};

const Color kRice = Color::FromBytes(250, 245, 230), kNoodle = Color::FromBytes(240, 215, 140),
            kRed = Color::FromBytes(215, 60, 50), kGreen = Color::FromBytes(110, 180, 80),
            kBrown = Color::FromBytes(150, 100, 60), kWood = Color::FromBytes(190, 140, 90),
            kDimsum = Color::FromBytes(245, 230, 200), kGrey = Color::FromBytes(110, 110, 120);

// A labelled object. The name doubles as the caption unless one is given, so numbered objects such
// as "Dimsum1" pass their own caption to keep the number off the screen.
ObjectBuilder Thing(const std::string& name, const ObjectBuilder& parent, Vector2 at, Vector2 size, Color color,
                    int order = 0, PlaceholderShape shape = PlaceholderShape::RoundedRectangle,
                    const std::string& caption = {}) {
    return Make(name, parent).At(at).Look(
        {.size = size, .shape = shape, .color = color, .label = caption.empty() ? name : caption, .order = order});
}
// The unlabelled counterpart of Thing, used for scenery, targets and look-alikes. The order has no
// default because these pieces overlap, and their stacking decides what is seen: in the pot it
// runs from -8 for the pot itself up to -1 for the powder.
ObjectBuilder Piece(const std::string& name, const ObjectBuilder& parent, Vector2 at, Vector2 size, Color color,
                    int order, PlaceholderShape shape = PlaceholderShape::Ellipse) {
    return Make(name, parent).At(at).Look(Flat(size, color, order, shape));
}
template <class Tool>
Tool* ToolOf(ObjectBuilder object) {
    // The template parameter hides kit::Tool inside this body, so the call has to be qualified.
    return kit::Tool<Tool>(std::move(object));
}
// Disables both the touch and its collider, if it has one, and hands the touch back so the call
// can sit inside an expression. PhaseTwo uses it on the dipped dimsum, which wait until
// ActionPhase2Dimsum calls ActiveTrue on them.
TouchSpriteRenderer* Off(TouchSpriteRenderer* touch) {
    touch->SetEnabled(false);
    if (auto* box = touch->GetComponent<eng::Collider2D>()) box->SetEnabled(false);
    return touch;
}

// Builds the pot screen in the order of play, then hands the controller its references at the end.
// Many steps work by swapping: the dragged item travels to a fixed pose, is hidden, and a hidden
// look-alike built here in that same pose is shown. Moving a look-alike therefore means changing
// the matching numbers in Level165_AllPhase.cpp too.
void PhaseOne(Level165_AllPhase* c, const ObjectBuilder& phase) {
    auto pot1 = Piece("Pot", phase, kPot, {4.4f, 2.6f}, kGrey, -8);
    // Two pots in the same place and size; ActionButtonPhase1 hides the first and shows the
    // second, so they have to stay aligned.
    auto pot2 = Piece("HotPot", phase, kPot, {4.4f, 2.6f}, Color::FromBytes(150, 70, 60), -8).Hidden();
    // Water and broth are both visible from the start, the broth drawn above. Cooking fades them
    // one after the other, water first.
    auto water = Piece("RawWater", phase, kPot + Vector2{0, 0.2f}, {3.6f, 1.6f}, Color::FromBytes(150, 200, 240), -7);
    auto broth = Piece("RawBroth", phase, kPot + Vector2{0, 0.2f}, {3.0f, 1.2f}, Color::FromBytes(240, 190, 140), -6);
    auto smoke = Piece("Smoke", phase, kPot + Vector2{0, 1.9f}, {3.0f, 0.8f}, Color(1, 1, 1, 0.6f), 4).Hidden();
    auto tokRaw = Piece("RiceCakesInPot", phase, kPot + Vector2{-0.5f, 0.2f}, {1.6f, 0.6f}, kRice, -5).Hidden();
    auto onionIn = Piece("OnionInPot", phase, kPot + Vector2{0.8f, 0.3f}, {0.9f, 0.5f}, kGreen, -5).Hidden();
    auto sauceIn = Piece("SauceInPot", phase, kPot + Vector2{0, 0.1f}, {2.4f, 0.8f}, Color(0.85f, 0.2f, 0.15f, 0.7f),
                         -4).Hidden();
    // The cooked contents, clear until the pot cooks.
    auto cookedOnion = Piece("CookedOnion", phase, kPot + Vector2{0.9f, 0.5f}, {0.9f, 0.5f}, kGreen, -3);
    // Made clear rather than Hidden because ActionButtonPhase1 brings it in with a colour tween
    // and never activates the object.
    cookedOnion.sprite()->SetColor(ColorsGame::colClear);
    // The second and third lie close: a tip between them reaches both.
    const Vector2 toks[] = {{-1.1f, 0.1f}, {0.15f, -0.2f}, {0.75f, 0.05f}};
    std::vector<T> cakes;
    // With kPot at {0, 3.7} the cakes lie at {-1.1, 3.8}, {0.15, 3.5} and {0.75, 3.75}. The last
    // two are 0.65 apart, so a tip midway is about 0.33 from each. Every cake goes into two lists:
    // its sprite to the controller for the fade, its transform to the chopsticks for picking.
    for (size_t i = 0; i < std::size(toks); ++i) {
        auto tok = Piece("RiceCake" + std::to_string(i + 1), phase, kPot + toks[i], {0.8f, 0.4f}, kRice, -2,
                         PlaceholderShape::RoundedRectangle);
        tok.sprite()->SetColor(ColorsGame::colClear);
        c->renderTokInPotPhase1.emplace_back(tok.sprite());
        cakes.emplace_back(tok.transform());
    }

    // The ingredients are children of the screen, not of the trays, so they don't travel when the
    // trays slide out. Each one is hidden by its own action instead.
    auto tray1 = Piece("Tray1", phase, {-2.2f, -3.4f}, {4.6f, 3.6f}, kWood, -9, PlaceholderShape::RoundedRectangle);
    auto tray2 = Piece("Tray2", phase, {2.2f, -3.4f}, {4.6f, 3.6f}, kWood, -9, PlaceholderShape::RoundedRectangle);

    auto* riceCakes = ToolOf<Level165_DragDropPhase1>(Thing("Rice cakes", phase, {-3.2f, -2.5f}, kItem, kRice));
    auto* noodles = ToolOf<Level165_DragDropPhase1>(Thing("Noodles", phase, {-1.1f, -2.5f}, kItem, kNoodle));
    auto* onion = ToolOf<Level165_DragDropPhase1>(Thing("Onion", phase, {1.1f, -2.5f}, kItem, kGreen,
                                                        0, PlaceholderShape::Circle));
    auto* chilli = ToolOf<Level165_DragDropPhase1>(Thing("Chilli sauce", phase, {3.2f, -2.5f}, {1.3f, 1.6f}, kRed));
    auto* powder = ToolOf<Level165_DragDropPhase1>(Thing("Powder", phase, {-1.1f, -4.6f}, kItem, kBrown));
    // Two separate chains: rice cakes before onion, and noodles before chilli sauce before powder.
    // Rice cakes and noodles have no requirement, so either may come first. Chilli sauce and
    // powder tilt over the pot at the same point, which is one reason to keep them in sequence.
    onion->touchRequirment = TouchOf(riceCakes);
    chilli->touchRequirment = TouchOf(noodles);
    powder->touchRequirment = TouchOf(chilli);

    // The noodles: the opened pack, its top torn off, the block lifted out
    // and laid in the pot.
    auto pack = Piece("NoodlePack", phase, {3.63f, 6.01f}, {1.4f, 1.2f}, kNoodle, 3, PlaceholderShape::Rectangle).Hidden();
    auto packTop = Piece("NoodlePackTop", pack, {0, 0.75f}, {1.4f, 0.3f}, Color::FromBytes(220, 90, 60), 4,
                         PlaceholderShape::Rectangle);
    // Everything under this holder is at half scale, so the block's local numbers look too large.
    // Its start {7.26, 4.62} gives 0 + 3.63 and 3.7 + 2.31, that is {3.63, 6.01}, the centre of
    // the pack. At order 2 it is drawn behind the pack (3) until it is lifted out.
    auto holder = Make("NoodleHolder", phase).At(kPot).Scale(0.5f);
    auto block = Piece("NoodleBlock", holder, {7.26f, 4.62f}, {2.4f, 1.6f}, kNoodle, 2,
                       PlaceholderShape::RoundedRectangle).Hidden();

    // The chilli sauce: the bottle tilts over the pot, its cap comes off, it
    // pours, and goes.
    auto bottle = Piece("SauceBottle", phase, {1.419f, 5.869f}, {0.9f, 1.6f}, kRed, 3,
                        PlaceholderShape::RoundedRectangle).Rotate(96.636f).Hidden();
    auto cap = Piece("SauceCap", bottle, {0, 0.95f}, {0.5f, 0.3f}, Color::white(), 4, PlaceholderShape::Rectangle);
    auto pour = Piece("SaucePour", phase, kPot + Vector2{0.6f, 1.3f}, {0.25f, 1.4f}, kRed, 2,
                      PlaceholderShape::Rectangle);
    eng::Ref<Level165_AllPhase> ctrl(c);
    // The end of the pour drives the next step: it calls the controller, which hides the pour,
    // shows the sauce in the pot and sends the bottle off. The lambda holds a Ref and tests it, so
    // an animation that outlives the controller does nothing.
    StepAnimation::Make(pour.go(), kAnim, {}, {}, [ctrl] {
        if (ctrl) ctrl->ActionEndAnimChillisaucePhase1();
    });

    // The powder: the pack tilts, its corner comes off, the powder falls in.
    auto powderPack = Piece("PowderPack", phase, {1.419f, 5.869f}, {1.0f, 1.3f}, kBrown, 3,
                            PlaceholderShape::Rectangle).Rotate(96.636f).Hidden();
    auto corner = Piece("PowderCorner", powderPack, {0, 0.75f}, {0.5f, 0.3f}, Color::FromBytes(200, 160, 110), 4,
                        PlaceholderShape::Rectangle);
    // Unlike NoodleHolder this one isn't scaled, so offsets count in full: the powder starts at
    // {0.9, 5.3} and ActionPowderPhase1 drops it to local {-0.452, 0.9}, which is {-0.452, 4.6}.
    auto potTop = Make("PotTop", phase).At(kPot);
    auto powderIn = Piece("PowderInPot", potTop, {0.9f, 1.6f}, {1.0f, 0.4f}, Color::FromBytes(200, 120, 70), -1)
                        .Hidden();

    // The button leaves with the trays once it has cooked.
    auto cook = Make("Cook", tray2).At(1.2f, 4.0f)
                    .Look({.size = {1.8f, 1.1f}, .color = Color::FromBytes(240, 120, 40), .label = "Cook", .order = 1});
    auto* button = kit::Tool<Level165_CookButton>(cook);
    // All five items are listed because the powder, last of its chain, says nothing about the
    // onion, which hangs on the rice cakes alone.
    for (auto* item : {riceCakes, noodles, onion, chilli, powder}) button->touchRequirments.emplace_back(TouchOf(item));

    riceCakes->EventDone.AddCall(*c, &Level165_AllPhase::ActionTokPhase1);
    noodles->EventDone.AddCall(*c, &Level165_AllPhase::ActionNoodlePhase1);
    onion->EventDone.AddCall(*c, &Level165_AllPhase::ActionOnionPhase1);
    chilli->EventDone.AddCall(*c, &Level165_AllPhase::ActionChillisaucePhase1);
    powder->EventDone.AddCall(*c, &Level165_AllPhase::ActionPowderPhase1);

    // The chopsticks' stage, waiting to the side until the pot has cooked.
    auto stage = Screen("ChopstickStage", phase, Waiting{kWait});
    auto bowl = Piece("Bowl", stage, {3.08f, -2.07f}, {4.2f, 2.4f}, Color::FromBytes(90, 140, 200), -6);
    Make("BowlCaption", stage).At(3.08f, -3.65f)
        .Look({.size = {4.2f, 0.6f}, .color = Color(1, 1, 1, 0), .label = "Into the bowl", .order = -5});
    std::vector<T> inBowl;
    // The targets stand at x 2.28, 3.08 and 3.88, one for each cake in the pot. Both lists go to
    // the chopsticks, so their lengths should stay equal.
    for (size_t i = 0; i < 3; ++i)
        inBowl.emplace_back(Piece("RiceCakeInBowl" + std::to_string(i + 1), stage,
                                  {2.28f + 0.8f * static_cast<float>(i), -1.8f}, {0.7f, 0.35f}, kRice, -4,
                                  PlaceholderShape::RoundedRectangle).Hidden().transform());
    auto noodleInBowl = Piece("NoodlesInBowl", stage, {3.08f, -2.3f}, {2.6f, 0.8f}, kNoodle, -5).Hidden();
    auto sticks = Make("Chopsticks", stage).At(-3.2f, -2.0f)
                      .Look({.size = {0.7f, 3.4f}, .color = kWood, .label = "Sticks", .order = 5});
    auto* chopsticks = kit::Tool<Level165_ChopstickPhase1>(sticks);
    // The tip is a child of the sticks, so it follows the drag, and the hanging noodles below it
    // follow in turn. Its offset of -1.6 is repeated for the ActingPointMark; change both together
    // or the mark will show the wrong place.
    auto tip = Make("ChopstickTip", sticks).At(0, -1.6f);
    auto hanging = Piece("NoodlesOnSticks", tip, {0, -0.3f}, {1.0f, 0.8f}, kNoodle, 6).Hidden();
    chopsticks->trfTok = cakes;
    chopsticks->trfTokInBowl = inBowl;
    chopsticks->trfCenter = tip.transform();
    // They pick at their tips, below the finger: while held, a mark shows where.
    ActingPointMark::Add(*sticks.go(), {0, -1.6f});
    chopsticks->trfNoodle = hanging.transform();
    // The very block that ActionNoodlePhase1 lays in the pot, not a cooked copy as with the rice
    // cakes. The controller holds it as trfNoodle3Phase1, so two classes work on one object.
    chopsticks->trfNoodleInPot = block.transform();
    chopsticks->trfNoodleInBowl = noodleInBowl.transform();
    (void)bowl;

    // The controller skips references that are null, so a forgotten line here shows up as a step
    // that stays undone or a chain that stops halfway, not as a crash.
    c->trfTokPhase1 = riceCakes->transform();
    c->trfTokEndPhase1 = tokRaw.transform();
    c->trfNoodlePhase1 = noodles->transform();
    c->trfNoodle2Phase1 = pack.transform();
    c->trfNoodle3Phase1 = block.transform();
    c->trfNoodle2TopPhase1 = packTop.transform();
    c->trfOnionPhase1 = onion->transform();
    c->trfOnionEndPhase1 = onionIn.transform();
    c->trfChillisauce1Phase1 = chilli->transform();
    c->trfChillisauce2Phase1 = bottle.transform();
    c->trfChillisauce3Phase1 = cap.transform();
    c->trfChillisauce4Phase1 = sauceIn.transform();
    c->trfAnimChillisaucePhase1 = pour.transform();
    c->trfPowder1Phase1 = powder->transform();
    c->trfPowder2Phase1 = powderPack.transform();
    c->trfPowder3Phase1 = corner.transform();
    c->trfPowder4Phase1 = powderIn.transform();
    c->trfSmokePhase1 = smoke.transform();
    c->trfPot1Phase1 = pot1.transform();
    c->trfPot2Phase1 = pot2.transform();
    c->renderInPot1Phase1 = water.sprite();
    c->renderInPot2Phase1 = broth.sprite();
    c->renderOnionInPotPhase1 = cookedOnion.sprite();
    // Despite their names these two fields take the trays. The bowl of the chopsticks' stage isn't
    // given to the controller.
    c->trfBowl1Phase1 = tray1.transform();
    c->trfBowl2Phase1 = tray2.transform();
    c->trfPhase1_2 = stage.transform();
}

// Builds the sauce bowl with its seven things, the dimsum to be dipped, and the stage where they
// are laid in a bowl. One unbroken chain of requirements runs from the pad to the spoon and then
// on to all three dimsum.
void PhaseTwo(Level165_AllPhase* c, const ObjectBuilder& phase) {
    Piece("SauceBowl", phase, kSauceBowl, {3.6f, 2.0f}, Color::FromBytes(230, 230, 235), -8);
    auto mix = Piece("SauceMix", phase, kSauceBowl + Vector2{0, 0.1f}, {2.8f, 1.2f}, Color::FromBytes(150, 60, 40), -6)
                   .Hidden();
    // One row of the table below: what the item looks like, where it starts, and the controller
    // method run when it is done.
    struct Thing2 {
        const char* name;
        Vector2 at;
        Color color;
        void (Level165_AllPhase::*action)();
    };
    // Row order matters twice. It is the order of play, since each item requires the one before
    // it, and the assignments further down pick the items by index, 0 for the pad to 6 for the
    // spoon. Inserting or moving a row means renumbering those.
    const Thing2 things[] = {
        {"Pad", {-3.75f, -0.6f}, kWood, &Level165_AllPhase::ActionPhase2Pad},
        {"Garlic", {-1.25f, -0.6f}, kRice, &Level165_AllPhase::ActionPhase2Garlic},
        {"Ginger", {1.25f, -0.6f}, Color::FromBytes(230, 200, 120), &Level165_AllPhase::ActionPhase2Ginger},
        {"Sauce", {3.75f, -0.6f}, Color::FromBytes(120, 60, 40), &Level165_AllPhase::ActionPhase2Sauce},
        {"Chilli", {-2.5f, -2.7f}, kRed, &Level165_AllPhase::ActionPhase2Chilli},
        {"Sesame", {0, -2.7f}, Color::FromBytes(240, 230, 190), &Level165_AllPhase::ActionPhase2Sesame},
        {"Spoon", {2.5f, -2.7f}, Color::FromBytes(190, 190, 200), &Level165_AllPhase::ActionPhase2Spoon},
    };
    std::vector<Level165_DragDropPhase2*> items;
    TouchSpriteRenderer* before = nullptr;
    for (const Thing2& t : things) {
        auto* item = ToolOf<Level165_DragDropPhase2>(Thing(t.name, phase, t.at, kItem, t.color));
        // Null for the pad, which therefore opens the chain.
        item->touchRequirment = before;
        item->EventDone.AddCall(*c, t.action);
        before = TouchOf(item);
        items.push_back(item);
    }
    // What each pour leaves in the bowl, and its animation.
    eng::Ref<Level165_AllPhase> ctrl(c);
    // Builds what is left in the bowl and, one unit above it, the falling pour, and returns the
    // pour for the controller to show. For garlic the remains lie at {1.37, 5.3} and the pour at
    // {1.37, 6.3}, just below the {1.39, 6.87} where the item is taken.
    auto pourOf = [&](const char* name, Color color, Vector2 in, std::function<void()> atEnd) {
        auto left = Piece(std::string(name) + "InSauce", phase, kSauceBowl + in, {0.6f, 0.35f}, color, -5).Hidden();
        auto anim = Piece(std::string(name) + "Pour", phase, kSauceBowl + in + Vector2{0, 1.0f}, {0.4f, 0.9f}, color, 2,
                          PlaceholderShape::Rectangle);
        StepAnimation::Make(anim.go(), kAnim, {left.go()}, {}, std::move(atEnd));
        return anim.transform();
    };
    // The pad has no pour of its own: it stays by the bowl for garlic and ginger and leaves when
    // the ginger's animation ends. Of the pours, ginger and sauce report their end to the
    // controller; the other four pass nullptr because nothing follows them.
    c->trfPadPhase2 = items[0]->transform();
    c->trfGarlicPhase2 = items[1]->transform();
    c->trfGarlicAnimPhase2 = pourOf("Garlic", kRice, {-0.8f, 0}, nullptr);
    c->trfGingerPhase2 = items[2]->transform();
    c->trfGingerAnimPhase2 = pourOf("Ginger", Color::FromBytes(230, 200, 120), {-0.3f, 0.2f}, [ctrl] {
        if (ctrl) ctrl->EndAnimPhase2Ginger();
    });
    c->trfSaucePhase2 = items[3]->transform();
    c->trfSauceAnimPhase2 = pourOf("Sauce", Color::FromBytes(120, 60, 40), {0.3f, 0}, [ctrl] {
        if (ctrl) ctrl->EndAnimPhase2Sauce();
    });
    c->trfSauce2Phase2 = mix.transform();
    c->trfChilliPhase2 = items[4]->transform();
    c->trfChilliAnimPhase2 = pourOf("Chilli", kRed, {0.8f, 0.2f}, nullptr);
    c->trfSesamePhase2 = items[5]->transform();
    c->trfSesameAnimPhase2 = pourOf("Sesame", Color::FromBytes(240, 230, 190), {-0.5f, -0.3f}, nullptr);
    c->trfSpoonPhase2 = items[6]->transform();
    c->trfSpoonAnimPhase2 = pourOf("Spoon", Color::FromBytes(190, 190, 200), {0.9f, -0.2f}, nullptr);

    // The dish of dimsum, each dipped in the sauce once it is stirred.
    auto dish = Piece("Dish", phase, {0, -5.0f}, {5.2f, 1.6f}, Color::white(), -6);
    // Children of the dish, at local x -1.6, 0 and 1.6, so they move with it. All three require
    // the spoon and not each other, so they can be dipped in any order.
    for (int i = 0; i < 3; ++i) {
        auto* dimsum = ToolOf<Level165_DragDropPhase2>(
            Thing("Dimsum" + std::to_string(i + 1), dish, {-1.6f + 1.6f * static_cast<float>(i), 0}, {1.1f, 1.0f},
                  kDimsum, 1, PlaceholderShape::Circle, "Dim sum"));
        dimsum->touchRequirment = TouchOf(items[6]);
        eng::Ref<TouchSpriteRenderer> touch(TouchOf(dimsum));
        eng::Ref<eng::GameObject> self(dimsum->gameObject());
        // A listener is used here instead of AddCall because the action needs to know which dimsum
        // was dipped. It runs for each one; the controller moves on when the whole list is
        // finished.
        dimsum->EventDone.AddListener(*c, [ctrl, touch, self] {
            if (self) self->SetActive(false);  // it goes on as a dipped piece
            if (ctrl) ctrl->ActionPhase2Dimsum(touch.get());
        });
        c->touchDimsumPhase2.emplace_back(touch);
    }

    // The bowl stage: the dipped dimsum into the bowl.
    auto stage = Screen("DimsumStage", phase, Waiting{kWait});
    Piece("DimsumBowl", stage, {0, -2.07f}, {5.4f, 2.6f}, Color::FromBytes(90, 140, 200), -6);
    Make("DimsumCaption", stage).At(0, -3.8f)
        .Look({.size = {5.0f, 0.6f}, .color = Color(1, 1, 1, 0), .label = "Into the bowl", .order = -5});
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        // Each dipped piece has its own hidden target in the bowl: starts at x -2.6, 0, 2.6 go
        // with targets at -1.2, 0, 1.2. They are switched off here, and the list they join serves
        // twice, to activate them and later to tell when all are laid down.
        auto* dipped = ToolOf<Level165_DimsumPhase2>(Thing("Dipped" + n, stage, {-2.6f + 2.6f * static_cast<float>(i), 1.6f},
                                                            {1.1f, 1.0f}, Color::FromBytes(200, 110, 70), 1,
                                                            PlaceholderShape::Circle, "Dim sum"));
        dipped->trfDimsumInBowl = Piece("DimsumInBowl" + n, stage, {-1.2f + 1.2f * static_cast<float>(i), -1.9f},
                                        {0.9f, 0.8f}, Color::FromBytes(200, 110, 70), -4).Hidden().transform();
        c->touchDimsumInBowlPhase2.emplace_back(Off(TouchOf(dipped)));
    }
    c->trfDishPhase2 = dish.transform();
    c->trfPhase2_2 = stage.transform();
}

// Builds the plate with three tilted pieces, then the stage whose pieces go into the box. The
// plate's pieces get no requirement and may be placed in any order; the box's are chained.
void PhaseThree(Level165_AllPhase* c, const ObjectBuilder& phase) {
    auto box = Piece("Box", phase, {0, 4.6f}, {4.6f, 2.4f}, kBrown, -8, PlaceholderShape::Rectangle);
    // Replaces the closed box in the same place once the plate is complete. Both belong to the
    // screen, not to the stage that slides in, so the box stays put while its pieces arrive.
    auto open = Piece("OpenBox", phase, {0, 4.6f}, {4.6f, 2.4f}, Color::FromBytes(220, 180, 120), -8,
                      PlaceholderShape::Rectangle).Hidden();
    struct Plated {
        const char* name;
        Color color;
    };
    const Plated pieces[] = {{"Roll", Color::FromBytes(60, 90, 60)}, {"Cake", kRice}, {"Egg", Color::FromBytes(250, 210, 80)}};
    auto dish = Piece("Plate", phase, {0, 0.6f}, {6.4f, 2.6f}, Color::white(), -6);
    for (size_t i = 0; i < std::size(pieces); ++i) {
        // Spot, posCheck and posEnd are in the dish's local space, as the pieces are its children.
        // The spots lie at x -2, 0 and 2, while the pieces start at -2.8, 0 and 2.8 and local y
        // -3.8, which is -3.2 on the screen. Placed pieces leave with the dish.
        const Vector2 spot{-2.0f + 2.0f * static_cast<float>(i), 0};
        auto mark = Make(std::string(pieces[i].name) + "Spot", dish).At(spot);
        auto* piece = ToolOf<Level165_DragDropPhase3>(
            Thing(pieces[i].name, dish, {-2.8f + 2.8f * static_cast<float>(i), -3.8f}, {1.3f, 1.1f},
                  pieces[i].color, 1));
        piece->transform()->SetLocalEulerAngles({0, 0, 15});
        // Repeats the starting tilt set on the transform just above; keep the two equal.
        piece->beginRorate = 15;
        piece->posCheck = spot;
        piece->size = {0.7f, 0.7f};
        piece->posEnd = {spot.x, spot.y, 0};
        ShowsWhatItTakes(mark.transform(), *piece->gameObject());
        c->touchPhase3.emplace_back(TouchOf(piece));
    }

    auto stage = Screen("BoxStage", phase, Waiting{kWait});
    const Plated boxed[] = {{"Kimbap", Color::FromBytes(40, 60, 40)}, {"Mandu", kDimsum},
                            {"Tteok", Color::FromBytes(230, 90, 70)}};
    TouchSpriteRenderer* before = nullptr;
    for (size_t i = 0; i < std::size(boxed); ++i) {
        // Stage-local, yet it has to match the box, which is outside the stage; the two line up
        // once the stage has reached x 0. The outer pieces reach 1.4 + 0.55 = 1.95 from the
        // middle, inside the box's half width of 2.3.
        const Vector2 slot{-1.4f + 1.4f * static_cast<float>(i), 4.6f};
        auto* piece = ToolOf<Level165_DragDropPhase3_2>(
            Thing(boxed[i].name, stage, {-2.8f + 2.8f * static_cast<float>(i), -2.6f}, {1.4f, 1.1f}, boxed[i].color, 1));
        auto slotMark = Make(std::string(boxed[i].name) + "Slot", stage).At(slot);
        ShowsWhatItTakes(slotMark.transform(), *piece->gameObject());
        piece->trfEnd = Piece(std::string(boxed[i].name) + "InBox", stage, slot, {1.1f, 0.9f}, boxed[i].color, -3,
                              PlaceholderShape::RoundedRectangle).Hidden().transform();
        // Kimbap, then Mandu, then Tteok: each waits for the one before.
        piece->touchRequirment = before;
        before = TouchOf(piece);
        c->touchEnd.emplace_back(before);
    }
    c->trfDishPhase3 = dish.transform();
    c->trfPhase3_2 = stage.transform();
    c->trfBoxPhase3 = box.transform();
    c->trfBox2Phase3 = open.transform();
}

// Makes the camera and level root first, since the controller and screens hang under the level,
// then the three screens side by side: the first in view, the others waiting at kWait.
void BuildLevel165(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(245, 225, 195);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 240, .TimeDone = 1.5f}, cam);
    auto* c = Controller<Level165_AllPhase>(level);
    // The component kit's controller of this level, with its camera, beside
    // the street-food controller.
    auto kitObject = Make("Level165", level);
    kitObject.Add<Level165>()->cam = cam;
    kitObject.Add<Level165_All>();

    auto phase1 = Screen("Phase1", level);
    auto phase2 = Screen("Phase2", level, Waiting{kWait});
    auto phase3 = Screen("Phase3", level, Waiting{kWait});
    PhaseOne(c, phase1);
    PhaseTwo(c, phase2);
    PhaseThree(c, phase3);
    // Can be set after the screens are filled, because the controller reads them in EndPhase1 and
    // EndPhase2, during play.
    c->trfPhase1 = phase1.transform();
    c->trfPhase2 = phase2.transform();
    c->trfPhase3 = phase3.transform();
}

}  // namespace

// The one function here with external linkage; the builder itself stays in the unnamed namespace
// and is reached through the registry.
void RegisterScenes_Level165() { SceneRegistry::Register("Level165", SceneKind::Numbered, BuildLevel165); }
