// Level 11: a cup of instant noodles. Two screens side by side on one
// container, run by the multi-phase framework (no controller of its own):
//   1. the kitchen counter: pour both cups of water into the kettle, plug
//      the kettle in, press its switch;
//   2. the noodle cup: tear the lid off, empty the soup packet, pour the
//      boiled water, empty the vegetable packet, add the egg.
// Each screen's phase handler watches its tools' touches; the screen's task
// is reported when the last of them is switched off.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "game/core/ItemGame.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level11/Level11_EggHandler.h"
#include "game/levels/numbered/Level11/Level11_FillWater.h"
#include "game/levels/numbered/Level11/Level11_KetteHandler.h"
#include "game/levels/numbered/Level11/Level11_NoodleCupHandler.h"
#include "game/levels/numbered/Level11/Level11_SoupHandler.h"
#include "game/levels/numbered/Level11/Level11_SwitchHandler.h"
#include "game/levels/numbered/Level11/Level11_VegestableHandler.h"
#include "game/levels/numbered/Level11/Level11_WaterCup.h"
#include "game/toolkit/DragDropNormal.h"
#include "game/toolkit/DragDropRequirment.h"
#include "game/toolkit/LevelMultiPhasesController.h"
#include "game/toolkit/PhaseHandler.h"
#include "game/toolkit/TouchItemActive.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;

// Kept negative because it goes unchanged to the controller's distanceBetweenPhases, while Screen
// negates it to lay the roots out to the right. Both uses must keep opposite signs.
constexpr float kScreenSpacing = -14.5f;  // phase i sits at x = 14.5 * i

const Color kWall = Color::FromBytes(250, 236, 214);
const Color kCounter = Color::FromBytes(176, 122, 84);
const Color kWater = Color::FromBytes(96, 170, 235);
const Color kSteam = Color(1, 1, 1, 0.8f);

// A picture with no caption.
// A screen: its root (the phase's task), the wall and the counter.
eng::Transform* Screen(eng::Transform* container, const std::string& name, int index) {
    // Index 0 lands at x 0 and index 1 at -(-14.5) * 1 = 14.5. The walls are 11.4 wide, so the
    // first ends at 5.7 and the second begins at 8.8, which leaves a gap of 3.1 between the
    // screens.
    auto root = Make(name, container).At(-kScreenSpacing * static_cast<float>(index), 0);
    // The root needs this component because BuildLevel11 fetches it again with GetComponent to
    // fill the level's task list.
    root.Add<ItemGame>();
    Make("Wall", root).At(0, 0).Look(Flat({11.4f, 20.0f}, kWall, -100, PlaceholderShape::Rectangle));
    Make("Counter", root).At(0, -6.2f).Look(Flat({11.4f, 7.2f}, kCounter, -90, PlaceholderShape::Rectangle));
    return root;
}

// A touchable sprite with its bridge; the bridge is returned.
TouchSpriteRenderer* Touchable(ObjectBuilder& object) {
    return object.Add<TouchSpriteRenderer>();
}

// An object whose animator shows `shown` once its state "Pour" (or the
// default state, for a boiling pot) starts.
eng::Animator* ShowingAnimator(ObjectBuilder& object, eng::GameObject* shown, bool byTrigger) {
    // The animator goes on the object passed in, not on `shown`, so `shown` can start inactive
    // while its animator's object stays active.
    auto* anim = object.Add<eng::Animator>();
    // The callback runs long after this function has returned, so it captures a Ref and tests it
    // before use; a null target makes the event do nothing.
    eng::Ref<eng::GameObject> target(shown);
    auto show = [target] {
        if (target) target->SetActive(true);
    };
    // With a trigger the animator rests in Idle, which shows nothing, until "Action" moves it to
    // Pour. Without one, Boil is the only state, so enabling the animator is what starts it.
    if (byTrigger) {
        anim->AddState("Idle", 1.0f, true);
        anim->AddState("Pour", 1.0f, true).AddEvent(0.01f, show);
        anim->AddAnyStateTransition("Pour").Trigger("Action");
        anim->AddTrigger("Action");
    } else {
        anim->AddState("Boil", 1.0f, true).AddEvent(0.01f, show);
    }
    return anim;
}

// Objects are made before the scripts that point at them: cups and plug before the switch, then
// the second screen's sprites before its tools. The phases come last because they collect the
// touches of both screens.
void BuildLevel11(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1, .IsReduceLive = true}, cam);

    // The clips are looked up once and shared: the pouring sound serves both cups and the hot
    // kettle, and the cutting sound serves both packets.
    const eng::AudioClipPtr pour = eng::AudioClips::Get("pour_water");
    const eng::AudioClipPtr click = eng::AudioClips::Get("button_click");
    const eng::AudioClipPtr snip = eng::AudioClips::Get("knife_slice");

    auto container = Make("Phases", level).At(0, 0);
    auto* phases = container.Add<LevelMultiPhasesController>();
    // Both screens are children of this container, so moving it carries them together and keeps
    // their spacing.
    phases->transPhaseContainer = container.transform();
    phases->distanceBetweenPhases = kScreenSpacing;
    phases->timeTransitionPhases = 1.0f;

    // ---- screen 1: water into the kettle, plug in, switch on ----
    eng::Transform* kitchen = Screen(container, "Screen1_Kettle", 0);
    // The kettle is layered by sorting order: spout -21 behind the body at -20, then the top at
    // -19 and the water window at -18 in front.
    Make("Kettle", kitchen).At(0.8f, -1.2f).Look({.size = {3, 3}, .shape = PlaceholderShape::Circle,
                                                    .color = Color::FromBytes(200, 205, 215), .order = -20});
    Make("KettleSpout", kitchen).At(2.6f, -0.6f).Rotate(-30).Look(Flat({1.2f, 0.45f}, Color::FromBytes(200, 205, 215), -21, PlaceholderShape::RoundedRectangle));
    // Kept in a variable because both cups use it as their drop target.
    eng::Transform* kettleTop = Make("KettleTop", kitchen).At(0.8f, 0.5f).Look(Flat({1.6f, 0.4f}, Color::FromBytes(120, 125, 135), -19, PlaceholderShape::RoundedRectangle));
    // The water level shown in the kettle's window.
    Make("KettleWater", kitchen).At(-0.2f, -1.4f).Look(Flat({0.4f, 1.2f}, kWater, -18, PlaceholderShape::RoundedRectangle)).Add<Level11_FillWater>();

    // Both cups pour from the same place, upper left of the kettle's top:
    // the pour point is fixed in the rack's space.
    auto rack = Make("CupRack", kitchen).At(2.047f, -1.538f);
    Level11_WaterCup* cups[2];
    // These are in the rack's space. With the rack at (2.047, -1.538), the cups stand at x -3.8
    // and -2.3 on the screen, both at y -2.0; being 1.2 wide, they are 0.3 apart.
    const float cupX[2] = {-5.847f, -4.347f};
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        auto cup = Make("WaterCup" + n, rack).At(cupX[i], -0.462f)
                       .Look({.size = {1.2f, 1.6f}, .color = Color::FromBytes(120, 190, 240), .label = "Water", .order = 5})
                       .Box();
        auto* touch = Touchable(cup);
        // The stream into the kettle, shown while the cup pours.
        auto streamHolder = Make("Water2_" + n, kitchen).At(0.2f, 1.3f);
        // Only the stream is hidden; its holder stays active and carries the animator that will
        // show it.
        eng::GameObject* stream = Make("Stream", streamHolder).Look(Flat({0.3f, 1.6f}, kWater, 4, PlaceholderShape::RoundedRectangle)).Hidden();
        auto* cupScript = cup.Add<Level11_WaterCup>();
        cupScript->touch = touch;
        cupScript->trfDrop = kettleTop;
        // Each cup has its own holder and animator, so triggering one cup's pour does not show the
        // other's stream.
        cupScript->trfWater2 = ShowingAnimator(streamHolder, stream, true);
        cupScript->clipWater = pour;
        cups[i] = cupScript;
    }

    eng::Transform* socket = Make("Socket", kitchen).At(4.2f, 2.6f).Look({.size = {1.0f, 1.3f}, .color = Color::FromBytes(235, 235, 235), .order = -10});
    auto plugObject = Make("Plug", kitchen).At(4.2f, -1.8f).Look({.size = {0.9f, 0.9f}, .color = Color::FromBytes(60, 60, 60), .order = 6}).Box();
    auto* plugTouch = Touchable(plugObject);
    // The socket shows the plug it takes.
    ShowsWhatItTakes(socket, *plugObject.go(), {0, 0}, 0.5f);
    auto* plug = plugObject.Add<DragDropNormal>();
    plug->touch = plugTouch;
    plug->render = plugObject.sprite();
    plug->trfDrop = socket;
    // Taken as a corner offset and a size, these give a square centred on the drop point and
    // reaching 1 unit each way: x 3.2 to 5.2 and y 1.6 to 3.6 around the socket.
    plug->sizeDrop = {2, 2};
    plug->offsetDrop = {-1, -1};
    // The socket's local position can be used as it is because plug and socket share the kitchen
    // as parent. Moving either under another parent would need a conversion here.
    plug->localPositionDrop = socket->localPosition();
    // A held plug is drawn at 10, above the cups at 5; once placed it goes back to 6, the order it
    // was built with.
    plug->LayerDrag = 10;
    plug->LayerDrop = 6;
    plug->IsMoveBegin = true;

    // The switch sits on the kettle's body, so its order of -5 keeps it in front of the body,
    // window and steam.
    auto switchObject = Make("Switch", kitchen).At(0.8f, -2.0f).Look({.size = {0.8f, 0.8f}, .shape = PlaceholderShape::Circle,
                                                                         .color = Color::FromBytes(90, 90, 90), .label = "On", .order = -5}).Box();
    auto* switchTouch = Touchable(switchObject);
    auto boiling = Make("Boiling", kitchen).At(0.8f, 1.4f);
    eng::GameObject* steam = Make("Steam", boiling).Look(Flat({1.4f, 1.0f}, kSteam, -15, PlaceholderShape::Ellipse)).Hidden();
    auto* boil = ShowingAnimator(boiling, steam, false);
    // Boil has no trigger to wait for, so an enabled animator would show the steam from the start.
    // It is left off and handed to the switch through `anim`.
    boil->SetEnabled(false);
    auto* power = switchObject.Add<Level11_SwitchHandler>();
    power->touch = switchTouch;
    // The switch is given both cups and the plug's touch, the other three tools of this screen, so
    // they must already exist here.
    power->cup = {cups[0], cups[1]};
    power->touchPlug = plugTouch;
    power->render = switchObject.sprite();
    power->clipPlug = click;
    power->anim = boil;

    // ---- screen 2: the noodle cup ----
    eng::Transform* table = Screen(container, "Screen2_Noodles", 1);
    // The cup is stacked from this body at -40 upwards: mouth -39, broth -38, soup -37, egg place
    // -36, lid -30, fried egg -20 and yolk -19. A new layer has to fit into this order to show
    // inside the cup and under the lid.
    Make("NoodleCupBody", table).At(0, -2.0f).Look({.size = {3.0f, 3.6f}, .color = Color::FromBytes(230, 80, 60), .label = "Noodles", .order = -40});
    eng::Transform* mouth = Make("CupMouth", table).At(0, -0.3f).Look(Flat({2.8f, 0.5f}, Color::FromBytes(250, 220, 150), -39, PlaceholderShape::Ellipse));
    // This object has no picture of its own; it only carries the lid's handler.
    auto cupObject = Make("NoodleCup", table).At(0, 0);
    // Hidden until the hot kettle's Pour shows it, 0.2 s after the stream starts.
    eng::GameObject* broth = Make("Broth", table).At(0, -0.3f).Look(Flat({2.6f, 0.45f}, Color::FromBytes(205, 150, 90), -38, PlaceholderShape::Ellipse)).Hidden();
    eng::GameObject* soupInCup = Make("SoupInCup", table).At(0.3f, -0.3f).Look(Flat({1.2f, 0.35f}, Color::FromBytes(170, 90, 40), -37, PlaceholderShape::Ellipse)).Hidden();
    auto lidObject = Make("Lid", table).At(0, -0.2f).Look({.size = {3.2f, 0.7f}, .color = Color::FromBytes(245, 245, 245), .label = "Lid", .order = -30}).Box();
    auto* lidTouch = Touchable(lidObject);
    // Built visible: the noodle cup handler's Start hides it and shows it again once the lid is
    // off. Its order of -41 puts it behind the cup.
    eng::Transform* tornLid = Make("TornLid", table).At(2.3f, 0.3f).Rotate(35).Look(Flat({1.6f, 0.5f}, Color::FromBytes(245, 245, 245), -41, PlaceholderShape::RoundedRectangle));

    // The soup packet hangs where the scissors cut it (world y 2).
    auto soupSpot = Make("SoupSpot", table).At(-1.55f, -0.66f);
    // The packet's position is local to SoupSpot: (-1.55 + 1.75, -0.66 + 5.26) puts it at (0.2,
    // 4.6) on the table. Its handler moves it in the same space, so moving the spot moves the
    // cutting place too.
    auto soupObject = Make("SoupPack", soupSpot).At(1.75f, 5.26f)
                          .Look({.size = {1.4f, 1.8f}, .color = Color::FromBytes(240, 150, 40), .label = "Soup", .order = 3})
                          .Box();
    auto* soupTouch = Touchable(soupObject);
    // Parked 40 units left of the table's centre, well outside its wall, until the soup handler
    // sets its position for the cut.
    eng::Transform* scissors1 = Make("Scissors1", table).At(-40, 2).Look({.size = {1.4f, 0.6f}, .color = Color::FromBytes(150, 150, 160), .label = "Shears", .order = 20});

    auto vegSpot = Make("VegSpot", table).At(-2.2f, -5.78f);
    // Local to VegSpot, this comes to (2.6, 4.6) on the table, level with the soup packet.
    auto vegObject = Make("VegPack", vegSpot).At(4.8f, 10.38f)
                         .Look({.size = {1.4f, 1.8f}, .color = Color::FromBytes(110, 190, 90), .label = "Veg", .order = 3})
                         .Box();
    auto* vegTouch = Touchable(vegObject);
    // As a child of the packet this travels with it, but at order -50 it is drawn behind both the
    // packet at 3 and the cup at -40.
    auto vegetables = Make("Vegetables", vegObject).Look(Flat({1.4f, 0.7f}, Color::FromBytes(60, 150, 50), -50, PlaceholderShape::Ellipse));
    eng::Transform* scissors2 = Make("Scissors2", table).At(-40, 3).Look({.size = {1.4f, 0.6f}, .color = Color::FromBytes(150, 150, 160), .label = "Shears", .order = 20});

    // The boiled kettle: it pours from a point fixed in its stand's space,
    // upper left of the cup.
    auto kettleSpot = Make("KettleSpot", table).At(0.12f, -2.26f);
    // Local to KettleSpot, this rests at (-3.3, 4.3) on the table. The pour point in the handler,
    // (-2.12, 3.26), comes to (-2.0, 1.0) there.
    auto kettleObject = Make("HotKettle", kettleSpot).At(-3.42f, 6.56f)
                            .Look({.size = {2.4f, 2.4f}, .shape = PlaceholderShape::Circle,
                                   .color = Color::FromBytes(200, 205, 215), .label = "Kettle", .order = 2})
                            .Box();
    auto* kettleTouch = Touchable(kettleObject);
    // A child of the kettle, so it turns with it. At scale 1 and a tilt of -56.7 degrees, (1.3,
    // 0.5) turns to about (1.13, -0.81), which puts the spout near (-0.87, 0.19) on the table,
    // close to the top of the fixed stream.
    eng::Transform* spout = Make("Spout", kettleObject).At(1.3f, 0.5f).Look(Flat({0.8f, 0.35f}, Color::FromBytes(170, 175, 185), 1, PlaceholderShape::RoundedRectangle));
    // No position is given because the kettle's Update places it at the spout every frame. It is
    // not a child of the kettle, so it does not tilt with it.
    eng::Transform* steam2 = Make("HotSteam", table).Look(Flat({0.9f, 0.6f}, kSteam, 8, PlaceholderShape::Ellipse));
    eng::GameObject* hotStream = Make("HotStream", table).At(-0.6f, -0.05f).Look(Flat({0.3f, 0.7f}, kWater, 1, PlaceholderShape::RoundedRectangle)).Hidden();

    auto eggObject = Make("Egg", table).At(4.2f, -0.6f)
                         .Look({.size = {0.9f, 1.2f}, .shape = PlaceholderShape::Ellipse, .color = Color::FromBytes(250, 245, 230), .label = "Egg", .order = 4})
                         .Box();
    auto* eggTouch = Touchable(eggObject);
    // Starts at the egg's own order of 4; the egg handler copies later changes to it, so the two
    // parts stay on one layer.
    eng::Transform* eggHalf = Make("EggHalf", eggObject).At(0, -0.4f).Look(Flat({0.5f, 0.3f}, Color::FromBytes(235, 225, 200), 4, PlaceholderShape::Ellipse));
    eng::Transform* eggSpot = Make("EggSpot", table).At(0, -0.3f);
    // The egg's place in the cup shows the egg, under the lid until it is
    // torn off and under the fried egg once it is in.
    ShowsWhatItTakes(eggSpot, *eggObject.go())->SetSortingOrder(-36);
    // Also built visible and hidden by its handler's Start. The yolk is its child, so both appear
    // and vanish together.
    eng::Transform* friedEgg = Make("FriedEgg", table).At(-0.4f, -0.3f).Look(Flat({1.1f, 0.6f}, Color::FromBytes(255, 250, 240), -20, PlaceholderShape::Ellipse));
    Make("Yolk", friedEgg).Look(Flat({0.4f, 0.3f}, Color::FromBytes(255, 190, 40), -19, PlaceholderShape::Circle));

    // ---- the noodle cup's tools ----
    auto* lid = lidObject.Add<TouchItemActive>();
    lid->touch = lidTouch;
    auto* noodleCup = cupObject.Add<Level11_NoodleCupHandler>();
    noodleCup->coverTouch = lidTouch;
    noodleCup->transCover_2 = tornLid;
    // The lid blocks the soup packet by its collider, so the packet cannot be picked up too early.
    // The kettle and vegetables are held back by touchRequirments instead. The packet's Box() must
    // have run before this lookup.
    noodleCup->nextItemCollider = soupObject.go()->GetComponent<eng::BoxCollider2D>();

    auto* soup = soupObject.Add<Level11_SoupHandler>();
    soup->touch = soupTouch;
    soup->trfDrop = mouth;
    soup->render = soupObject.sprite();
    // Made at the closed packet's size, 1.4 by 1.8, so the swap changes the look and not the
    // extent.
    soup->sprOn = eng::Placeholder::MakeSprite("Soup (open)", {1.4f, 1.8f}, PlaceholderShape::RoundedRectangle,
                                               Color::FromBytes(200, 110, 30));
    // Despite its name this is a plain transform, whose object the handler switches on 1 s after
    // the drop.
    soup->anim = soupInCup->transform();
    soup->trfKeo = scissors1;
    soup->clipKeo = snip;

    auto* kettle = kettleObject.Add<Level11_KetteHandler>();
    kettle->touch = kettleTouch;
    // Only the lid is required, so the water may go in before or after the soup.
    kettle->touchRequirments = {lidTouch};
    kettle->trfDrop = mouth;
    kettle->trfWaterAnim = hotStream;
    // This is the broth, not the soup from the packet, which belongs to the soup handler.
    kettle->trfSoup = broth;
    kettle->trfSmoke = spout;
    kettle->trfSmoke2 = steam2;
    kettle->clipWater = pour;

    auto* veg = vegObject.Add<Level11_VegestableHandler>();
    veg->touch = vegTouch;
    // The kettle's touch goes off only 1 s after it is back on its stand, so the vegetables stay
    // locked through the whole pour.
    veg->touchRequirments = {kettleTouch};
    veg->trfDrop = mouth;
    veg->render = vegObject.sprite();
    veg->sprOn = eng::Placeholder::MakeSprite("Veg (open)", {1.4f, 1.8f}, PlaceholderShape::RoundedRectangle,
                                              Color::FromBytes(80, 160, 70));
    veg->trfKeo = scissors2;
    veg->trfRau = vegetables.sprite();
    veg->clipKeo = snip;

    auto* egg = eggObject.Add<DragDropRequirment>();
    egg->touch = eggTouch;
    egg->render = eggObject.sprite();
    egg->trfDrop = eggSpot;
    egg->sizeDrop = {2, 2};
    egg->offsetDrop = {-1, -1};
    // Valid because egg and spot are both children of the table.
    egg->localPositionDrop = eggSpot->localPosition();
    egg->LayerDrag = 12;
    egg->LayerDrop = 4;
    egg->IsMoveBegin = true;
    // This closes the chain of lid, kettle, vegetables and egg, each waiting for the touch before
    // it to go off.
    egg->SetRequirement(vegTouch);
    // Two scripts share the egg's touch: the drag script moves the egg, and this one keeps its
    // sprites on one layer and swaps them for the fried egg.
    auto* eggLook = eggObject.Add<Level11_EggHandler>();
    eggLook->touch = eggTouch;
    eggLook->transSecondEgg = eggHalf;
    eggLook->transResult = friedEgg;

    // ---- the phases ----
    phases->transPhases = {kitchen, table};
    auto* boilPhase = Make("Phase1", kitchen).Add<PhaseHandler>();
    boilPhase->levelMultiPhases = phases;
    // Every tool this screen needs must be listed; one left out would not be waited for.
    boilPhase->touchSprites = {cups[0]->touch, cups[1]->touch, plugTouch, switchTouch};
    auto* noodlePhase = Make("Phase2", table).Add<PhaseHandler>();
    noodlePhase->levelMultiPhases = phases;
    noodlePhase->touchSprites = {lidTouch, soupTouch, kettleTouch, vegTouch, eggTouch};
    // The level counts two tasks, one for each screen. The kettle's handler is an ItemGame too but
    // is left out of this list, so it is no task of its own.
    level->itemGames = {kitchen->GetComponent<ItemGame>(), table->GetComponent<ItemGame>()};

    // ---- wiring ----
    lid->ClickEvent.AddCall(*noodleCup, &Level11_NoodleCupHandler::PlaySfxTearLidOfNoodleCup);
}

}  // namespace

// The builder is local to this source file, so this function is how the rest of the game reaches
// it. Only the function is handed over; nothing is built here.
void RegisterScenes_Level11() { SceneRegistry::Register("Level11", SceneKind::Numbered, BuildLevel11); }
