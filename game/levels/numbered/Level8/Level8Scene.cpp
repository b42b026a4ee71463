// "Level8": bees and honey, over two screens. First lead each bee into the
// hive (press it and move the finger; it follows while held) and scoop the
// two honey pieces into the jar with the spoon. Then drop the syringe on the
// honey jar: it draws honey from a comb and pours it in, once for each
// comb.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/numbered/Level8/Level8_Phases.h"
#include "game/toolkit/DragDropActiveDrop.h"
#include "game/toolkit/DropItemCount.h"
#include "game/toolkit/ActingPointMark.h"
#include "game/toolkit/LevelMultiPhasesController.h"
#include "game/toolkit/PhaseHandler.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// Used twice, for the controller's phase distance and for the honey room's own position, so the
// two can't drift apart. The room's wall, 10.8 wide and centred at -14.5, ends at x -9.1, clear of
// the garden's objects.
constexpr float kSpacing = 14.5f;
constexpr Vector2 kHive{3.0f, 5.0f};
// Measured within the garden. The honey pieces are also the garden's children, so the same numbers
// serve as their resting place.
constexpr Vector2 kJar{-0.57f, 1.5f};
constexpr Vector2 kJarBox{1.8f, 1.8f};
constexpr Vector2 kHoneyBox{1, 1};
const Color kHoney = Color::FromBytes(240, 170, 40);
const Color kBee = Color::FromBytes(250, 215, 50);

// The order of building matters: the jar's counter comes before the honey pieces that refer to it,
// the pieces before the spoon that copies their list, and the garden's phase handler last, when
// its list of touches is full.
void BuildLevel8(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(200, 230, 170);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1.5f}, cam);

    auto container = Make("Phases", level);
    auto* phases = container.Add<LevelMultiPhasesController>();
    phases->transPhaseContainer = container.transform();
    phases->distanceBetweenPhases = kSpacing;
    phases->timeTransitionPhases = 1.0f;

    // ---- the garden: bees into the hive, honey into the jar
    auto garden = Make("Garden", container);
    // The hive has a trigger box but no body of its own; the bees carry the kinematic bodies.
    Make("Hive", garden).At(kHive).Tag("Hive")
        .Look({.size = {1.8f, 2.0f}, .color = Color::FromBytes(190, 140, 70), .label = "Hive", .order = -5})
        .Box(Vector2{1.6f, 1.8f}).Trigger().Add<Level8_Hive_Phase2>();

    auto jar = Make("Jar", garden).At(kJar).Look({.size = kJarBox, .color = Color(1, 1, 1, 0.6f), .label = "Jar", .order = -4});
    auto* count = jar.Add<DropItemCount>();

    // Gathers the touches of two bees and two honey pieces, four in all, for the garden's phase
    // handler. The spoon is left out, since it is a tool and has no finished state to wait for.
    std::vector<eng::Ref<TouchSpriteRenderer>> screenParts;
    const Vector2 bees[] = {{-2.6f, 0.0f}, {1.4f, -1.6f}};
    for (int i = 0; i < 2; ++i) {
        // Drawn longer than its touch box, its stripe at the tail, clear of its name.
        auto bee = Make("Bee" + std::to_string(i + 1), garden).At(bees[i])
                       .Look({.size = {1.4f, 0.8f}, .shape = PlaceholderShape::Ellipse, .color = kBee, .label = "Bee",
                              .order = 4})
                       .Box(Vector2{1.0f, 0.8f})
                       .Body(eng::RigidbodyType2D::Kinematic);
        // At 0.62 the stripe spans 0.55 to 0.69, just inside the bee's drawn half-length of 0.7
        // and outside its touch box, which ends at 0.5.
        Make("BeeStripes" + std::to_string(i + 1), bee).At(0.62f, 0).Look(Flat({0.14f, 0.6f}, Color::FromBytes(40, 30, 20), 5));
        auto* b = Task<Level8_Bee_Phase2>(level, bee.go());
        b->source = LoopSound(bee.go(), "pick_object_soft", true);
        screenParts.emplace_back(TouchOf(b));
    }

    Make("Plate", garden).At(1.6f, -4.5f).Look(Flat({2.8f, 0.5f}, Color::FromBytes(230, 230, 230), -3, PlaceholderShape::Ellipse));
    for (int i = 0; i < 2; ++i) {
        // The pieces stand at x 1.2 and 2.0; at 0.6 wide they leave a gap of 0.2, so their touch
        // boxes don't overlap.
        auto honey = Make("Honey" + std::to_string(i + 1), garden).At(1.2f + 0.8f * static_cast<float>(i), -4.2f)
                         // Upright pieces, so their name reads along them side by side.
                         .Look({.size = {0.6f, 1.5f}, .shape = PlaceholderShape::RoundedRectangle, .color = kHoney,
                                .label = "Honey", .order = 1})
                         .Box(Vector2{0.6f, 0.5f});
        auto* touch = honey.Add<TouchSpriteRenderer>();
        auto* drop = honey.Add<DragDropActiveDrop>();
        drop->touch = touch;
        drop->render = honey.sprite();
        // Both pieces share the jar's one counter, which in turn lists them in drags below.
        drop->drop = count;
        drop->IsMoveBegin = true;
        drop->LayerDrag = 20;
        drop->LayerDrop = 2;
        CentredDrop(drop, jar, "JarDrop" + std::to_string(i + 1), {0, 0}, kJarBox, kHoneyBox);
        // Each piece gets the same resting place, the jar's centre, given in garden coordinates
        // and not relative to the jar.
        drop->localPositionDrop = {kJar.x, kJar.y, 0};
        count->drags.emplace_back(drop);
        screenParts.emplace_back(touch);
    }

    // The touch box is 1 wide around a handle of 0.45, which makes the thin spoon easier to grab.
    auto spoon = Make("Spoon", garden).At(-3.0f, -3.6f)
                     .Look({.size = {0.45f, 1.8f}, .color = Color::FromBytes(170, 120, 70), .order = 6})
                     .Box(Vector2{1, 2.2f});
    // The bowl sits at the top end of the handle, half of its 1.8 height. The acting mark below
    // repeats this 0.9, so the two offsets have to change together.
    auto bowl = Make("SpoonBowl", spoon).At(0, 0.9f).Look(Flat({0.8f, 0.5f}, Color::FromBytes(170, 120, 70), 6, PlaceholderShape::Ellipse));
    auto* spoonTouch = spoon.Add<TouchSpriteRenderer>();
    auto* scoop = spoon.Add<Level8_Spoon_Phase2>();
    scoop->touch = spoonTouch;
    scoop->trfCenter = bowl.transform();
    // It scoops with its bowl, above the finger: while held, a mark shows where.
    ActingPointMark::Add(*spoon.go(), {0, 0.9f});
    scoop->count = count;
    scoop->clip = eng::AudioClips::Get("put_object");
    // Reads the counter's list, so it has to run after the loop that fills it; before that the
    // spoon would get no honey to scoop.
    for (auto& d : count->drags) scoop->honeys.emplace_back(d);

    // ---- the honey room: the syringe fills the jar from the combs
    auto room = Make("HoneyRoom", container).At(-kSpacing, 0);
    // Order -30 keeps the wall behind everything else in the room, the lowest of which is the comb
    // at -4.
    Make("RoomWall", room).Look(Flat({10.8f, 19.2f}, Color::FromBytes(250, 235, 200), -30));
    auto jarGlass = Make("HoneyJar", room).At(0, 4.0f).Look({.size = {2.2f, 2.2f}, .color = Color(1, 1, 1, 0.7f), .label = "", .order = -3});
    // A child of the jar, so it moves with the glass. It starts hidden because the jar is empty.
    auto jarFill = Make("HoneyJarFill", jarGlass).At(0, -0.3f).Hidden().Look(Flat({1.8f, 1.2f}, kHoney, -2));
    // Switched off here and handed to the syringe as anim, so the looping state doesn't run from
    // the start.
    auto* sparkle = jarGlass.Add<eng::Animator>();
    sparkle->AddState("Full", 1.0f, true);
    sparkle->SetEnabled(false);
    // Spans y 5.0 to 6.2, so its lower end reaches 0.1 below the jar's top edge at 5.1 and no gap
    // shows between them.
    auto stream = Make("HoneyStream", room).At(0, 5.6f).Hidden().Look(Flat({0.15f, 1.2f}, kHoney, -1));

    auto syringe = Make("Syringe", room).At(2.6f, -3.4f)
                       .Look({.size = {0.7f, 2.6f}, .color = Color(0.85f, 0.9f, 1, 0.9f), .label = "Syringe", .order = 7})
                       .Box(Vector2{1.2f, 2.6f});
    auto plunger = Make("Plunger", syringe).At(0, Level8_Pitton_Phase3::kPlungerOut).Look(Flat({0.5f, 0.2f}, Color::FromBytes(90, 90, 100), 8));
    // Hidden like the jar's filling: the syringe starts empty, with its plunger at kPlungerOut.
    auto contents = Make("SyringeHoney", syringe).At(0, 0.4f).Hidden().Look(Flat({0.5f, 1.4f}, kHoney, 8));
    auto* pitton = syringe.Add<Level8_Pitton_Phase3>();
    pitton->touch = syringe.Add<TouchSpriteRenderer>();
    pitton->render = syringe.sprite();
    pitton->LayerDrop = 7;
    pitton->LayerDrag = 20;
    pitton->trfDrop = jarGlass.transform();
    pitton->trfPitton = plunger.transform();
    pitton->trfPittonIn = contents.sprite();
    // Two pictures of the same width, 1.4 and 0.8 high, for a fuller and a lower filling.
    pitton->sprInPiton = {eng::Placeholder::MakeSprite("", {0.5f, 1.4f}, PlaceholderShape::Rectangle, kHoney),
                          eng::Placeholder::MakeSprite("", {0.5f, 0.8f}, PlaceholderShape::Rectangle, kHoney)};
    pitton->trfHoney = stream.transform();
    pitton->renderHoneys = jarFill.sprite();
    pitton->renderHoney2s = jarGlass.sprite();
    // The jar's filling grows from 0.6 to 1.2 high. There are two pictures, as many as there are
    // combs.
    pitton->sprHoneys = {eng::Placeholder::MakeSprite("", {1.8f, 0.6f}, PlaceholderShape::Rectangle, kHoney),
                         eng::Placeholder::MakeSprite("", {1.8f, 1.2f}, PlaceholderShape::Rectangle, kHoney)};
    pitton->sprHoney2s = {eng::Placeholder::MakeSprite("", {2.2f, 2.2f}, PlaceholderShape::RoundedRectangle, Color(1, 1, 1, 0.8f)),
                          eng::Placeholder::MakeSprite("", {2.2f, 2.2f}, PlaceholderShape::RoundedRectangle, Color(1, 0.95f, 0.8f, 0.9f))};
    // Has the comb's own size of 1.6 by 1.4 in a duller colour, so exchanging the pictures doesn't
    // change the comb's outline.
    pitton->sprBeeHoneys = eng::Placeholder::MakeSprite("", {1.6f, 1.4f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(200, 170, 110));
    pitton->anim = sparkle;
    pitton->clipSucking = eng::AudioClips::Get("pick_object_soft");
    pitton->clipPourking = eng::AudioClips::Get("put_object");
    for (int i = 0; i < 2; ++i) {
        // The combs stand at x -2.4 and -0.4, with 0.4 between them. They have no touch box: the
        // player handles only the syringe.
        auto comb = Make("Comb" + std::to_string(i + 1), room).At(-2.4f + 2.0f * static_cast<float>(i), 0.6f)
                        .Look(Flat({1.6f, 1.4f}, kHoney, -4, PlaceholderShape::RoundedRectangle));
        pitton->trfBeeHoneys.emplace_back(comb.transform());
    }
    // The syringe was made with Add and not through Task as the bees were, so it is entered in the
    // level's list by hand.
    level->itemGames.emplace_back(pitton);

    // The garden is finished when every bee is in the hive and every honey
    // piece in the jar: their bridges are all switched off by then.
    phases->transPhases = {garden.transform(), room.transform()};
    // Sits on an object of its own under the garden, and so belongs to the first of the two phases
    // listed above.
    auto* gardenPhase = Make("GardenPhase", garden).Add<PhaseHandler>();
    gardenPhase->levelMultiPhases = phases;
    gardenPhase->touchSprites = screenParts;
}

}  // namespace

// Hands over the builder as a function; nothing is built at this point.
void RegisterScenes_Level8() { SceneRegistry::Register("Level8", SceneKind::Numbered, BuildLevel8); }
