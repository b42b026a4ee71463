// "Level193": the laundry room. The cabinet doors open and the towels go
// in, each kind into its own side; then the clothes into the open machine,
// powder and softener poured in, the door shut and the button pressed; the
// wash fades the dirt away; each clean piece onto its hook on the line, and
// the window opened lets the sun in, which wins.
#include <string>
#include <vector>

#include "Level193_AllPhase.h"
#include "Level193_Tools.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using eng::Vector3;

constexpr Vector2 kDrum = Level193::kDrum;
constexpr float kWash = 3;  // the washing animation's length: the dirt fades over it
const Color kWhite = Color::FromBytes(245, 245, 245);

// A towel, its kind (1 or 2) and where it lies.
struct Towel {
    const char* name;
    int kind;
    Vector2 at;
};
const Towel kTowels[] = {
    {"TowelBlue1", 1, {-3.6f, 1.0f}}, {"TowelPink1", 2, {-1.3f, 1.4f}},
    {"TowelBlue2", 1, {1.0f, 1.0f}}, {"TowelPink2", 2, {3.4f, 1.4f}},
};
const Color kTowelColors[] = {Color::FromBytes(110, 170, 230), Color::FromBytes(240, 150, 190)};
// The places of each kind, in filling order, and the order each takes.
const Vector3 kTowelPlaces[2][2] = {{{2, -4.5f, 0}, {2, -3.6f, -0.1f}}, {{0.05f, -4.5f, 0}, {0.05f, -3.6f, -0.1f}}};
// Shared by both kinds. The second towel, on order 4, covers the first on 3, and both stay below
// the doors' order 5, so a shut door hides them.
const int kTowelLayers[] = {3, 4};

// One piece of laundry and its three stops: at is where it lies first, inDrum where it settles in
// the machine and hook where its hung copy appears.
struct Cloth {
    const char* name;
    Vector2 at;
    Vector2 inDrum;
    Vector2 hook;
    Color color;
};
const Cloth kClothes[] = {
    {"Shirt", {-0.8f, -1.4f}, {-3.9f, -3.5f}, {-2.6f, 4.4f}, Color::FromBytes(240, 240, 120)},
    {"Socks", {1.0f, -1.4f}, {-2.4f, -3.5f}, {-0.6f, 4.4f}, Color::FromBytes(120, 220, 160)},
    {"Pants", {2.8f, -1.4f}, {-3.15f, -4.8f}, {1.4f, 4.4f}, Color::FromBytes(120, 140, 220)},
};
constexpr Vector2 kClothSize{1.3f, 1.1f};

// The bottles' size; each is drawn as wide as its caption needs, so the
// softener stands 2.1 from the powder.
constexpr Vector2 kBottle{1.6f, 1.4f};

// Builds a bottle of type T with the parts its pouring needs: a brighter sprite for while it is
// held, a stream below it and a pool in the drum. The caller still has to wire it to the
// controller, the button and the wash.
template <class T>
T* MakeBottle(LevelControl* level, const char* name, Vector2 at, Color color, Level193_Washing_Close* door,
              eng::Transform* drum) {
    auto object = Make(name, level).At(at.x, at.y, -0.4f).Hidden()
                      .Look({.size = kBottle, .color = color, .label = name, .order = Level193_Bottle::kRestOrder});
    auto* bottle = Tool<T>(object);
    bottle->render = object.sprite();
    // sprOff is the sprite just drawn, kept so Back can restore it after sprOn, the same shape
    // with its colour times 1.15, has been shown.
    bottle->sprOff = object.sprite()->sprite();
    bottle->sprOn = eng::Placeholder::MakeSprite(name, kBottle, PlaceholderShape::RoundedRectangle, color * 1.15f);
    bottle->level193_Washing_Close = door;
    auto stream = Make(std::string(name) + "Stream", object).At(0, -1.0f)
                      .Look(Flat({0.25f, 1.2f}, color, 6));
    // Only the alpha starts at 0; the tint is already white, so the pour's fade to (1, 1, 1, 1)
    // changes nothing but opacity.
    stream.sprite()->SetColor(Color(1, 1, 1, 0));
    bottle->render1 = stream.sprite();
    // Child of the drum, not of the bottle, so the pool stays in the machine when the bottle goes
    // back. Order -3 puts it over the loaded clothes, which drop to -5.
    auto inside = Make(std::string(name) + "InMachine", drum).At(0, -0.5f, -0.05f)
                      .Look(Flat({1.6f, 0.4f}, color, -3, PlaceholderShape::Ellipse));
    inside.sprite()->SetColor(Color(1, 1, 1, 0));
    bottle->render2 = inside.sprite();
    bottle->clip = eng::AudioClips::Get("pour_water");
    return bottle;
}

// Lays out the whole room and wires its parts together. Order matters where a later part needs an
// earlier one: the towels need the doors' touches, the bottles need the machine's door and drum,
// and the button's bottle checks are set only once the bottles exist.
void BuildLevel193(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(225, 230, 240);
    FaceAt({-4.2f, 6.2f});
    LevelControl* level = LevelRoot({.TimePlay = 240, .TimeDone = 1}, cam);
    auto* control = Controller<Level193_AllPhase>(level);
    // k picks the kind and i the filling order. For k = 0, posEndTowel1 gets (2, -4.5, 0) then (2,
    // -3.6, -0.1), and layerEndTowel1 gets 3 then 4; the two lists pair up by index.
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 2; ++i) {
            (k == 0 ? control->posEndTowel1 : control->posEndTowel2).push_back(kTowelPlaces[k][i]);
            (k == 0 ? control->layerEndTowel1 : control->layerEndTowel2).push_back(kTowelLayers[i]);
        }

    // ---- the window, the line and its hooks ----
    auto window = Make("Window", level).At(3.6f, 2.6f, 2)
                      .Look({.size = {2.2f, 2.6f}, .color = Color::FromBytes(150, 170, 200), .label = "Window",
                             .order = -6});
    auto* win = window.Add<Level193_Window>();
    window.Box();
    win->touch = window.Add<TouchSpriteRenderer>();
    win->render = window.sprite();
    win->sprOpen = eng::Placeholder::MakeSprite("Open", {2.2f, 2.6f}, PlaceholderShape::RoundedRectangle,
                                                Color::FromBytes(190, 230, 255));
    auto sun = Make("Sunlight", level).At(0, 1.0f, 1.5f).Look(Flat({10.8f, 12.0f}, Color(1, 0.95f, 0.6f, 0.35f), -9));
    sun.sprite()->SetColor(Color(1, 1, 1, 0));
    win->renderSun = sun.sprite();
    Make("Line", level).At(-0.6f, 5.1f, 2).Look(Flat({7.0f, 0.1f}, Color::FromBytes(90, 90, 90), -5));

    // ---- the cabinet: two sides, each behind its door ----
    Make("Cabinet", level).At(1.02f, -4.05f, 2.5f).Look(Flat({4.1f, 2.3f}, Color::FromBytes(200, 160, 110), -8));
    // Holds the doors' touches by k, so kind 1 finds its door at index 0 and kind 2 at index 1.
    std::vector<TouchSpriteRenderer*> doors;
    for (int k = 0; k < 2; ++k) {
        const Vector2 side = k == 0 ? Level193_DragDropPhase1::kTowel1 : Level193_DragDropPhase1::kTowel2;
        const std::string n = k == 0 ? "Right" : "Left";
        // The opened leaf sits 1.15 from the middle of its side, to the right for k = 0 and to the
        // left for k = 1, and takes over when the shut door hides itself.
        auto open = Make("DoorOpen" + n, level).At(side.x + (k == 0 ? 1.15f : -1.15f), side.y, 0.5f).Hidden()
                        .Look(Flat({0.3f, 2.2f}, Color::FromBytes(170, 120, 80), 5));
        auto door = Make("Door" + n, level).At(side.x, side.y, 0.5f)
                        .Look({.size = {1.9f, 2.1f}, .color = Color::FromBytes(170, 120, 80), .label = "Door", .order = 5})
                        .Box();
        auto* table = door.Add<Level193_DoorTable>();
        table->touch = door.Add<TouchSpriteRenderer>();
        table->trfDoorOpen = open.transform();
        table->clipOpen = eng::AudioClips::Get("put_object_soft");
        control->trfDoorTables.emplace_back(table);
        doors.push_back(table->touch.get());
        // Each side shows the kind it takes.
        Make("Shelf" + n, level).At(side.x, side.y, 2.2f)
            .Look(Flat({1.6f, 1.8f}, kTowelColors[k].WithAlpha(0.35f), -7, PlaceholderShape::RoundedRectangle));
    }
    for (const Towel& t : kTowels) {
        auto object = Make(t.name, level).At(t.at.x, t.at.y, 0)
                          .Look({.size = {1.6f, 0.8f}, .color = kTowelColors[t.kind - 1], .label = "Towel", .order = 0});
        auto* towel = Tool<Level193_DragDropPhase1>(object);
        towel->IsTowel1 = t.kind == 1;
        towel->IsTowel2 = t.kind == 2;
        towel->renders.emplace_back(object.sprite());
        // The towel counts its door as open once the door's touch is off, so it needs that touch
        // and not the door itself.
        towel->requirment.emplace_back(doors[t.kind - 1]);
        control->dragDropPhase1.emplace_back(towel);
    }
    // Must run after the places and the towels are both registered, as it compares the two. The
    // result is not used here; the call is made for the error it logs when a kind is short.
    control->HasTowelPlaces();

    // ---- the washing machine ----
    auto machine = Make("Machine", level).At(kDrum.x, kDrum.y + 0.9f, 2)
                       .Look(Flat({3.2f, 4.4f}, kWhite, -9, PlaceholderShape::RoundedRectangle));
    auto drum = Make("Drum", level).At(kDrum.x, kDrum.y, 1.8f)
                    .Look(Flat({2.4f, 2.4f}, Color::FromBytes(70, 80, 95), -8, PlaceholderShape::Circle));
    // The machine starts shut: this open door is hidden, the closed one below is visible, and a
    // press on either swaps them.
    auto open = Make("MachineOpen", level).At(kDrum.x - 1.5f, kDrum.y + 2.6f, 0.6f).Hidden()
                    .Look({.size = {1.1f, 1.1f}, .shape = PlaceholderShape::Circle,
                           .color = Color::FromBytes(190, 210, 225), .label = "Door", .order = 4})
                    .Box();
    auto shut = Make("MachineClosed", level).At(kDrum.x, kDrum.y, 0.6f)
                    .Look({.size = {2.4f, 2.4f}, .shape = PlaceholderShape::Circle,
                           .color = Color(0.75f, 0.85f, 0.95f, 0.9f), .label = "Washer", .order = 4})
                    .Box();
    auto* closeDoor = shut.Add<Level193_Washing_Close>();
    closeDoor->touch = shut.Add<TouchSpriteRenderer>();
    closeDoor->trfWashingOpen = open.transform();
    closeDoor->clipClose = eng::AudioClips::Get("put_object_soft");
    auto* openDoor = open.Add<Level193_Washing_Open>();
    openDoor->touch = open.Add<TouchSpriteRenderer>();
    openDoor->trfWashingClose = shut.transform();
    openDoor->clipOpen = eng::AudioClips::Get("put_object_soft");

    auto* washing = machine.Add<Level193_Washing>();
    washing->clip = "Wash";
    washing->source = LoopSound(machine, "blender_whirr");
    washing->clipCount = eng::AudioClips::Get("button_click");
    washing->clipEnd = eng::AudioClips::Get("finish_sparkle");
    auto* anim = machine.Add<eng::Animator>();
    eng::Ref<Level193_Washing> w(washing);
    // With kWash at 3 the events come at 0.1, 1.5 and 3: the fades and the sound start, a click
    // marks the middle, and EndSource hands the clean clothes back. Then the animator passes to
    // Still, so the wash is not repeated.
    anim->AddState("Wash", kWash)
        .AddEvent(0.1f, [w] { if (w) w->StartSource(); })
        .AddEvent(kWash / 2, [w] { if (w) w->PlaySoundCount(); })
        .AddEvent(kWash, [w] { if (w) w->EndSource(); })
        .Then("Still");
    anim->AddState("Still", 1, true);
    anim->SetDefaultState("Wash");
    // Wash is the default state, so the animator must stay off until the button enables it, or the
    // wash would begin with the level.
    anim->SetEnabled(false);
    washing->animator = anim;

    auto button = Make("Button", level).At(kDrum.x + 1.0f, kDrum.y + 2.6f, 0.5f)
                      .Look({.size = {0.8f, 0.6f}, .shape = PlaceholderShape::Circle,
                             .color = Color::FromBytes(120, 200, 120), .label = "Go", .order = 4});
    auto* start = Tool<Level193_ButtonWashing>(button);
    start->clipOpen = eng::AudioClips::Get("button_click");
    start->anim = anim;
    // The button switches off the open door's touch, not the shut one's. After the press the shut
    // door can still be opened to reach the clothes, but then stays open.
    start->touchDisable = openDoor->touch;
    start->trfClose = shut.transform();
    washing->renderButton = button.sprite();
    washing->sprOff = button.sprite()->sprite();
    washing->sprOn = eng::Placeholder::MakeSprite("Go", {0.8f, 0.6f}, PlaceholderShape::Circle,
                                                  Color::FromBytes(250, 230, 90));
    washing->buttonWashing = TouchOf(start);

    // ---- the bottles: on the shelf while tidying, by the machine for the wash ----
    control->trfPowderPhase1 = Make("PowderOnShelf", level).At(-4.5f, 3.4f, 1)
                                   .Look({.size = kBottle, .color = Color::FromBytes(230, 230, 250),
                                          .label = "Powder", .order = -5}).transform();
    control->trfSoftenerPhase1 = Make("SoftenerOnShelf", level).At(-2.4f, 3.4f, 1)
                                     .Look({.size = kBottle, .color = Color::FromBytes(250, 190, 220),
                                            .label = "Softener", .order = -5}).transform();
    auto* powder = MakeBottle<Level193_Powder>(level, "Powder", {-4.5f, 1.4f}, Color::FromBytes(230, 230, 250),
                                               closeDoor, drum.transform());
    auto* softener = MakeBottle<Level193_Softener>(level, "Softener", {-2.4f, 1.4f}, Color::FromBytes(250, 190, 220),
                                                   closeDoor, drum.transform());
    control->trfPowderPhase2 = powder->transform();
    control->trfSoftenerPhase2 = softener->transform();
    // The button gets the bottles' touches, where off means poured; the wash gets the bottles
    // themselves, to fade their pools.
    start->powder = TouchOf(powder);
    start->softener = TouchOf(softener);
    washing->powder = powder;
    washing->softener = softener;

    // ---- the clothes: into the machine, then onto their hooks ----
    for (const Cloth& c : kClothes) {
        const std::string name = c.name;
        // The hung copy is a separate object: hanging a piece shows this one and hides the dragged
        // one, so the two must share size and colour.
        auto hung = Make(name + "Hung", level).At(c.hook.x, c.hook.y, 0.5f).Hidden()
                        .Look({.size = kClothSize, .color = c.color, .label = name, .order = 2});
        auto hook = Make(name + "Hook", level).At(c.hook.x, c.hook.y, 0.6f);
        ShowsWhatItTakes(hook.transform(), *hung.go());
        auto object = Make(name, level).At(c.at.x, c.at.y, -0.2f)
                          .Look({.size = kClothSize, .color = c.color, .label = name, .order = -2});
        auto* piece = Tool<Level193_DragDropPhase2>(object);
        // render2 is the cloth and render the dirt on it, so the wash, which fades only render,
        // leaves the cloth as it was.
        piece->render2 = object.sprite();
        // The stain low on the cloth, under its caption.
        piece->render = Make(name + "Dirt", object).At(0.2f, -0.38f, -0.01f)
                            .Look(Flat({0.8f, 0.34f}, Color(0.45f, 0.35f, 0.25f, 0.8f), -1, PlaceholderShape::Ellipse))
                            .sprite();
        piece->posEnd = {c.inDrum.x, c.inDrum.y, -0.2f};
        piece->posEnd2 = {c.hook.x, c.hook.y, 0};
        piece->trfEnd2 = hung.transform();
        piece->level193_Washing_Close = closeDoor;
        // Out of reach until the tidy-up is done.
        TouchOf(piece)->ActiveFalse();
        // The same touch goes into both lists: loading a piece takes it out of the first, hanging
        // it takes it out of the second, and each empty list opens the way to the next step.
        control->touchAssets.emplace_back(TouchOf(piece));
        control->touchAsset2s.emplace_back(TouchOf(piece));
        washing->dragDrop2.emplace_back(piece);
    }
}

}  // namespace

void RegisterScenes_Level193() { SceneRegistry::Register("Level193", SceneKind::Numbered, BuildLevel193); }
