// "Level52": the laundry. Open the machine's door and put the three dirty
// clothes in; open the drawer and pour in the blue and the pink detergent;
// shut the drawer and the door and press Start. When the wash is over, open
// the door and carry the clean clothes to the bag; then hang each of them
// on its peg on the line, which wins.
#include <string>

#include "Level52_AllPhase.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/toolkit/ActingPointMark.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kDrumAt{0.2f, 0.2f};
// The door's left edge, half of its shut width (4.72 / 2 = 2.36) to the left of the drum's centre:
// 0.2 - 2.36 = -2.16. Moving the drum moves the hinge along with it.
constexpr Vector2 kHinge{kDrumAt.x - 2.36f, kDrumAt.y};
constexpr Vector2 kDrawerAt{-1.5f, 3.4f};
constexpr Vector2 kPowerAt{2.0f, 3.4f};
constexpr Vector2 kBagAt{3.9f, -3.4f};
constexpr Vector2 kCloth{1.4f, 1.2f};

// The positions do not share one origin: inMachine is an offset from the drum's centre, while
// start, inBag and peg are used as they stand. The shirt's {-0.6, 0} becomes (-0.4, 0.2) in the
// drum.
struct Cloth {
    const char* name;
    Vector2 start, inMachine, inBag, peg;
    Color dirty, clean;
};
const Cloth kCloths[] = {
    {"Shirt", {-3.2f, -4.8f}, {-0.6f, 0}, {3.7f, -3.2f}, {-3.0f, 2.6f}, Color::FromBytes(140, 120, 90),
     Color::FromBytes(120, 180, 240)},
    {"Sock", {-1.0f, -4.8f}, {0.3f, 0.6f}, {4.0f, -3.4f}, {0, 2.6f}, Color::FromBytes(130, 110, 100),
     Color::FromBytes(240, 140, 170)},
    {"Towel", {1.2f, -4.8f}, {0.9f, -0.4f}, {3.9f, -3.6f}, {3.0f, 2.6f}, Color::FromBytes(120, 120, 80),
     Color::FromBytes(250, 220, 110)},
};

// A placeholder picture turned about a point other than its centre.
eng::SpritePtr Pivoted(Vector2 size, Color color, Vector2 pivot, PlaceholderShape shape) {
    // The placeholder is made first, then a second sprite is cut from the same texture and rect
    // with the wanted pivot. The pivot is a fraction of the size: {0, 0.5} is the middle of the
    // left edge, {1, 0.5} the middle of the right.
    eng::SpritePtr base = eng::Placeholder::MakeSprite("", size, shape, color);
    return eng::Sprite::Create(base->texture(), base->rect(), pivot, base->pixelsPerUnit());
}

// An animator that runs its one state's event when it is switched on.
eng::Animator* OnWhenRun(eng::GameObject* object, const char* state, eng::GameObject* shown) {
    auto* anim = object->AddComponent<eng::Animator>();
    anim->AddState(state, 1.0f, true).AddEvent(0.05f, [s = eng::Ref<eng::GameObject>(shown)] {
        if (s) s->SetActive(true);
    });
    // Enabling the animator is the trigger, so it has to start disabled; otherwise the hidden
    // object would appear without anyone pressing Start.
    anim->SetEnabled(false);
    return anim;
}

// The parts point at each other, so the order of building matters: the door and the drawer come
// before the power button that needs them, the drawer before the bottles, and the drum, bag and
// door before the clothes.
void BuildLevel52(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(215, 225, 240);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1.5f}, cam);
    auto phase1 = Screen("Phase1", level);
    // Phase 2 is built in full now but waits 14.5 to the left, out of view, until the controller
    // brings it in.
    auto phase2 = Screen("Phase2", level, Waiting{.x = -14.5f});
    // The controller lives on phase 1, so the clothes it takes back slide away with it.
    auto* all = Make("Level52_AllPhase", phase1).Add<Level52_AllPhase>();
    all->colPhase2 = Color::FromBytes(200, 235, 210);
    all->trfPhase1 = phase1.transform();
    all->trfPhase2 = phase2.transform();

    // ---- the machine ----
    Make("Machine", phase1).At(0, 0.7f, 3).Look(Flat({6.0f, 7.2f}, Color::FromBytes(235, 235, 240), -10));
    auto drum = Make("Drum", phase1).At(kDrumAt.x, kDrumAt.y, 2.5f)
                    .Look(Flat({4.2f, 4.2f}, Color::FromBytes(70, 80, 95), -8, PlaceholderShape::Circle));
    auto suds = Make("Suds", drum).At(0, 0, -0.3f).Hidden()
                    .Look(Flat({3.8f, 3.8f}, Color(0.6f, 0.8f, 1, 0.5f), 5, PlaceholderShape::Circle));
    auto spin = Make("Spin", drum).At(0, 1.6f, -0.3f).Hidden()
                    .Look(Flat({0.5f, 0.5f}, Color(1, 1, 1, 0.8f), 6, PlaceholderShape::Circle));

    auto doorObject = Make("Door", phase1).At(kHinge.x, kHinge.y, 1);
    auto* door = doorObject.Add<Level52_Phase1_Door>();
    // Both door pictures hang on the same hinge and only the sprite is swapped. Shut, it reaches
    // right from -2.16 to 2.56 and covers the drum, which spans -1.9 to 2.3. Open, it reaches left
    // from -2.16 to -4.88 and leaves the drum clear.
    door->sprClose = Pivoted({4.72f, 4.44f}, Color(0.7f, 0.85f, 0.95f, 0.85f), {0, 0.5f}, PlaceholderShape::Circle);
    door->sprOpen = Pivoted({2.72f, 4.44f}, Color(0.7f, 0.85f, 0.95f, 0.85f), {1, 0.5f}, PlaceholderShape::Ellipse);
    door->render = doorObject.Add<eng::SpriteRenderer>();
    door->render->SetSprite(door->sprClose);
    door->render->SetSortingOrder(4);
    doorObject.Box(Level52_Phase1_Door::kShutSize);
    door->box = doorObject.go()->GetComponent<eng::BoxCollider2D>();
    // The object's origin is the hinge, not the middle of the door, so the box needs an offset to
    // lie over the shut picture.
    door->box->SetOffset(Level52_Phase1_Door::kShutOffset);
    door->touch = doorObject.Add<TouchSpriteRenderer>();
    door->clipOpen = eng::AudioClips::Get("button_click");
    door->clipClose = eng::AudioClips::Get("put_object");

    auto drawerObject = Make("Drawer", phase1).At(kDrawerAt.x, kDrawerAt.y, 1)
                            .Look({.size = {2.2f, 1.0f}, .color = Color::FromBytes(190, 190, 200), .order = 1});
    auto* drawer = Tool<Level52_Phase1_Shelf>(drawerObject);
    drawer->touch = TouchOf(drawer);
    drawer->render = drawerObject.sprite();
    drawer->sprClose = drawerObject.sprite()->sprite();
    // Takes its label and size from the shut picture, so opening the drawer changes the look but
    // not the area it fills.
    drawer->sprOpen = eng::Placeholder::MakeSprite(drawer->sprClose->label, drawer->sprClose->size(), PlaceholderShape::RoundedRectangle,
                                                   Color::FromBytes(120, 120, 135));
    drawer->trfWaterBlue = Make("BlueInDrawer", drawerObject).At(-0.45f, 0, -0.01f).Hidden()
                               .Look(Flat({0.6f, 0.5f}, Color::FromBytes(70, 130, 240), 2, PlaceholderShape::Circle))
                               .go();
    drawer->trfWaterPink = Make("PinkInDrawer", drawerObject).At(0.45f, 0, -0.01f).Hidden()
                               .Look(Flat({0.6f, 0.5f}, Color::FromBytes(240, 110, 170), 2, PlaceholderShape::Circle))
                               .go();

    auto powerObject = Make("Power", phase1).At(kPowerAt.x, kPowerAt.y, 1)
                           .Look({.size = {1.9f, 1.7f}, .color = Color::FromBytes(90, 190, 90), .label = "Start",
                                  .order = 1});
    auto* power = Tool<Level52_Phase1_Power>(powerObject);
    power->touchShelf = drawer->touch;
    power->level52 = all;
    power->door = door;
    power->clipPower = eng::AudioClips::Get("button_click");
    power->clipRun = eng::AudioClips::Get("blender_whirr");
    auto light = Make("RunLight", powerObject).At(0, 0.75f, -0.01f).Hidden()
                     .Look(Flat({0.3f, 0.3f}, Color::FromBytes(250, 60, 60), 2, PlaceholderShape::Circle));
    power->animCountDown = OnWhenRun(powerObject.go(), "count", light.go());
    power->animWater = OnWhenRun(drum.go(), "water", suds.go());
    // The drum already carries the water animator, so the spin one gets an empty object of its
    // own, and the two can be switched separately. The dot it shows still belongs to the drum.
    auto spinner = Make("Spinner", phase1);
    power->animMachine = OnWhenRun(spinner.go(), "spin", spin.go());
    // Closes the circle between the two: the power button was given the door above, but the door
    // could not be given the button until it existed.
    door->power = power;

    // ---- the detergents ----
    const struct {
        const char* name;
        bool blue;
        Vector2 at;
        Color color;
    } bottles[] = {{"BlueSoap", true, {-4.2f, 4.9f}, Color::FromBytes(70, 130, 240)},
                   {"PinkSoap", false, {-4.2f, 2.6f}, Color::FromBytes(240, 110, 170)}};
    // The two bottles differ in name, place, colour and the IsBlue flag; both pour into the same
    // drawer.
    for (const auto& b : bottles) {
        auto object = Make(b.name, phase1).At(b.at.x, b.at.y, 0.5f)
                          .Look({.size = {0.9f, 1.6f}, .color = b.color, .label = "Soap", .order = 3});
        auto* bottle = Tool<Level52_Phase1_Water>(object);
        bottle->IsBlue = b.blue;
        bottle->shelf = drawer;
        bottle->trfNap = Make(std::string(b.name) + "Cap", object).At(0, 0.95f, -0.01f)
                             .Look(Flat({0.5f, 0.3f}, Color::FromBytes(250, 250, 250), 4)).go();
        // The spout sits 0.9 above the bottle's centre, just past its top edge at 0.8. The mark
        // added below uses the same 0.9, so the two have to be changed together or the mark will
        // point beside the real pouring point.
        bottle->trfCenter = Make(std::string(b.name) + "Spout", object).At(0, 0.9f).transform();
        // It pours from its spout, above the finger: while held, a mark shows where.
        ActingPointMark::Add(*object.go(), {0, 0.9f});
        bottle->trfWater = Make(std::string(b.name) + "Stream", object).At(0, 1.5f, -0.01f).Hidden()
                               .Look(Flat({0.2f, 1.0f}, b.color, 4)).go();
    }

    // ---- the bag and phase 2's line ----
    auto bag = Make("Bag", phase1).At(kBagAt.x, kBagAt.y, 2)
                   .Look({.size = {2.0f, 2.2f}, .color = Color::FromBytes(200, 160, 110), .label = "Bag", .order = -2});
    Make("Line", phase2).At(0, 3.4f, 2).Look(Flat({10.0f, 0.12f}, Color::FromBytes(90, 90, 90), -5));
    Make("Basket", phase2).At(0, -4.6f, 2).Look(Flat({8.6f, 2.4f}, Color::FromBytes(200, 160, 110), -5));
    // Each cloth is built twice: a dirty one on phase 1 that is washed and bagged, and a clean
    // copy on phase 2 that is hung up. Only the copy is made a task of the level, so the washing
    // itself does not count towards the win; the dirty one is listed with the controller instead.
    for (const Cloth& c : kCloths) {
        const std::string name = c.name;
        auto object = Make(name, phase1).At(c.start.x, c.start.y, 0.2f)
                          .Look({.size = kCloth, .color = c.dirty, .order = 2}).Box(kCloth);
        object.Add<TouchSpriteRenderer>();
        auto* cloth = object.Add<Level52_Phase1_Cloth>();
        cloth->trfMachine = drum.transform();
        cloth->trfBag = bag.transform();
        cloth->level52 = all;
        cloth->door = door;
        // The z values put the cloth just short of what it lies in: 2.4 against the drum's 2.5,
        // and 1.9 against the bag's 2.
        cloth->posInMachine = {kDrumAt.x + c.inMachine.x, kDrumAt.y + c.inMachine.y, 2.4f};
        cloth->posInBag = {c.inBag.x, c.inBag.y, 1.9f};
        const eng::SpritePtr& dirty = object.sprite()->sprite();
        // Same label and size as the dirty picture, so only the colour changes with the wash.
        cloth->sprClean = eng::Placeholder::MakeSprite(dirty->label, dirty->size(), PlaceholderShape::RoundedRectangle, c.clean);
        all->touchCloths.emplace_back(cloth);

        // Its peg on the line, in a lighter shade of the clean cloth.
        Make("Peg" + name, phase2).At(c.peg.x, c.peg.y, 1.5f)
            .Look(Flat(kCloth, Color(c.clean.r, c.clean.g, c.clean.b, 0.35f), -3));
        // Keeps the x of the cloth's start on phase 1, but lies at -4.4, within the basket drawn
        // around -4.6.
        auto hang = Make("Hang" + name, phase2).At(c.start.x, -4.4f, 0.5f)
                        .Look({.size = kCloth, .color = c.clean, .label = name, .order = 2}).Box(kCloth);
        auto* item = Task<Level52_Phase2_Cloth>(level, hang);
        item->touch = TouchOf(item);
        item->render = hang.sprite();
        item->IsMoveBegin = true;
        // Drawn above the other clothes and pegs while dragged, then back at 2, the order it was
        // given in its Look.
        item->LayerDrag = 10;
        item->LayerDrop = 2;
        // The peg's own x and y, with z 0.5 against the peg's 1.5. The drop area below is centred
        // on the same peg, so the cloth comes to rest in the middle of the area that accepted it.
        item->localPositionDrop = {c.peg.x, c.peg.y, 0.5f};
        CentredDrop(item, phase2, name + "PegDrop", c.peg, {2.0f, 2.0f}, {1.4f, 1.2f});
    }
}

}  // namespace

void RegisterScenes_Level52() { SceneRegistry::Register("Level52", SceneKind::Numbered, BuildLevel52); }
