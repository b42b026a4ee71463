// "SPCLV5": the park of sweethearts. Set out the bench, the fountain and
// the tree; hang the banner and plant the flowers; then, with Cupid's bow
// at the top of the screen, pull from the bow toward a walking person and
// let go: the arrow flies toward the finger. Both people of a couple hit,
// the boy walks to the girl and the next couple comes out; the third couple
// wins.
//
// Later screens wait at local x -14.5 and come in from the left.
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "game/core/SpineAnim.h"
#include "game/kit/LevelKit.h"
#include "game/levels/special/SPCLV5/SPCLV5_AllPhase.h"
#include "game/levels/special/SPCLV5/SPCLV5_Cupid.h"
#include "game/levels/special/SPCLV5/SPCLV5_Human.h"
#include "game/levels/special/SPCLV5/SPCLV5_Phase2_DragDrop.h"
#include "game/levels/special/common/SpecialCatalogue.h"
#include "game/levels/special/common/SpecialKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr float kWaitX = -14.5f;
// Shared by the bow and the resting arrow; the archer is set off from it, at (-2.4, 3.6).
constexpr Vector2 kBowAt{0, 3.4f};

// One draggable item: `start` is where it lies at first, `place` is both the centre of its outline
// and its drop position, so the two can't drift apart.
struct Piece {
    const char* name;
    Vector2 size;
    PlaceholderShape shape;
    Color color;
    Vector2 start, place;
};
const Piece kPark[] = {
    {"Bench", {3.0f, 1.6f}, PlaceholderShape::Rectangle, Color::FromBytes(160, 110, 70), {-2.6f, -4.2f},
     {-2.2f, -0.8f}},
    {"Fountain", {2.2f, 2.0f}, PlaceholderShape::Ellipse, Color::FromBytes(120, 180, 230), {2.6f, -4.2f},
     {2.2f, -0.6f}},
    {"Tree", {2.0f, 2.4f}, PlaceholderShape::Ellipse, Color::FromBytes(80, 160, 80), {0.2f, -5.4f},
     {0.0f, 2.6f}},
};
// The banner must stay first: the string is hung at kDecor[0].place, and only the item at that
// address gets the string as its trfHide.
const Piece kDecor[] = {
    {"Banner", {3.2f, 1.6f}, PlaceholderShape::Rectangle, Color::FromBytes(240, 110, 150), {-2.2f, -4.6f},
     {0.0f, 3.0f}},
    {"Flowers", {2.0f, 1.6f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(250, 190, 60), {2.2f, -4.6f},
     {2.6f, -0.4f}},
};

// One walker of a couple. `velocity` is in units a second, since a leg's duration is its length
// divided by it, so it must be above zero.
struct Person {
    const char* name;
    bool girl;
    Vector2 at;  // where they stand (their feet) until their couple starts
    float velocity;
};
// One row per couple, in the order they come out. A row needs two people, because the bow skips a
// couple with fewer and finds the partner of entry e at 1 - e. Girls start left of the middle and
// boys right of it, so their first legs cross.
const Person kPeople[3][2] = {
    {{"Girl1", true, {-3.0f, -3.6f}, 1.3f}, {"Boy1", false, {3.0f, -5.6f}, 1.2f}},
    {{"Girl2", true, {-2.0f, -5.0f}, 1.4f}, {"Boy2", false, {2.0f, -4.0f}, 1.3f}},
    {{"Girl3", true, {-2.6f, -4.4f}, 1.5f}, {"Boy3", false, {2.6f, -3.4f}, 1.4f}},
};

// Builds a person whose root object stands at the feet. The bow's hit test and the walk both use
// that root position, while body and love effect hang above it as children and are mirrored with
// it when the person turns.
SPCLV5_Human* MakePerson(const ObjectBuilder& screen, const Person& p, bool waits) {
    auto feet = Make(p.name, screen).At(p.at);
    auto* human = feet.Add<SPCLV5_Human>();
    human->IsGirl = p.girl;
    human->velocity = p.velocity;
    const std::string n = p.name;
    // The body sits 1.3 above the feet. The two smile clips must keep these names, as
    // SPCLV5_Human::Happy() plays them by name; "Walk" is the idle clip, so it needs no call from
    // the walking code.
    human->anim = special::Character(feet, {.name = n + "Body", .caption = p.girl ? "Girl" : "Boy", .at = {0, 1.3f},
                                            .size = {1.5f, 2.4f},
                                            .color = p.girl ? Color::FromBytes(250, 160, 200)
                                                            : Color::FromBytes(130, 170, 240),
                                            .clips = {{p.girl ? "Girl_Smile" : "Boy_Smile", 1.0f}, {"Walk", 0.8f}},
                                            .idle = "Walk"});
    // Starts hidden above the head; OnLove() switches it on when the person is hit.
    human->trfEffectLove = Make(n + "Love", feet).At(0, 3.0f).Hidden()
                               .Look(Flat({.size = {0.8f, 0.8f}, .shape = PlaceholderShape::Circle,
                                           .color = Color::FromBytes(240, 60, 90), .order = 6}))
                               .transform();
    // A couple that waits for its turn stays out of sight.
    if (waits) feet.Hidden();
    return human;
}

// Builds the three screens first and hands them to the phase controller last. Each item's touch
// goes into its phase's list, which is what decides when that phase ends, so an item left out of
// the list would not be waited for.
void BuildSPCLV5(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(200, 235, 190);
    FaceAt({-3.9f, 5.6f});
    LevelControl* level = LevelRoot({.TimePlay = 180, .TimeDone = 1.5f, .IsReduceLive = false}, cam);
    auto* phases = Controller<SPCLV5_AllPhase>(level);

    // ---- phase 1: set out the park ----
    auto park = Screen("Phase1", level);
    special::Caption(park, "Caption1", "Set out the park");
    for (const Piece& p : kPark) {
        const std::string n = p.name;
        // The outline uses the same size, shape and place as the item, so it shows exactly where
        // the item will fit.
        Make(n + "Spot", park).At(p.place).Look(special::Outline(p.size, p.shape, p.color));
        auto* item = Tool<SPCLV5_Phase1_DragDrop>(
            Make(n, park).At(p.start).Look({.size = p.size, .shape = p.shape, .color = p.color, .label = n}));
        item->posDrop = {p.place.x, p.place.y, 0};
        item->LayerDrop = 1;
        // EndPhase1() checks this list, so the park slides away only after all three pieces are
        // finished.
        phases->touchPhase1.emplace_back(TouchOf(item));
    }

    // ---- phase 2: decorate it ----
    auto decor = Screen("Phase2", level, Waiting{.x = kWaitX});
    special::Caption(decor, "Caption2", "Hang the banner, plant the flowers");
    Make("Pot", decor).At(2.6f, -1.4f).Look(Flat({.size = {1.6f, 0.8f}, .color = Color::FromBytes(170, 100, 70),
                                               .order = -4}));
    // The banner's bare string gives way to the banner.
    auto string = Make("BannerString", decor).At(kDecor[0].place)
                      .Look(Flat({.size = {4.0f, 0.12f}, .color = Color::FromBytes(90, 70, 60), .order = -4}));
    for (const Piece& p : kDecor) {
        const std::string n = p.name;
        Make(n + "Spot", decor).At(p.place).Look(special::Outline(p.size, p.shape, p.color));
        // A second, hidden copy lies at the drop place, one for each item, and is handed to the
        // item as trfActive. It has order 1, above the string and the pot at -4.
        auto shown = Make(n + "Up", decor).At(p.place).Hidden()
                         .Look({.size = p.size, .shape = p.shape, .color = p.color, .label = n, .order = 1});
        auto* item = Tool<SPCLV5_Phase2_DragDrop>(
            Make(n, decor).At(p.start).Look({.size = p.size, .shape = p.shape, .color = p.color, .label = n}));
        item->posDrop = {p.place.x, p.place.y, 0};
        item->trfActive = shown.transform();
        // Compares addresses, not names, which works because the loop takes kDecor's entries by
        // reference. The flowers leave trfHide unset.
        if (&p == &kDecor[0]) item->trfHide = string.transform();
        phases->touchPhase2.emplace_back(TouchOf(item));
    }

    // ---- phase 3: Cupid's bow ----
    auto bowScreen = Screen("Phase3", level, Waiting{.x = kWaitX});
    special::Caption(bowScreen, "Caption3", "Pull from the bow to a person, let go", 5.4f);
    SpineAnim* archer = special::Character(bowScreen, {.name = "Archer", .at = kBowAt + Vector2{-2.4f, 0.2f},
                                                       .size = {1.6f, 2.2f}, .color = Color::FromBytes(250, 220, 160),
                                                       .clips = {{"Shoot", 0.3f}, {"Idle", 1.0f}}, .idle = "Idle"});
    // Turned by 90 degrees, the bow's right axis points up. Arrows fly against that axis, so a
    // release without any drag shoots straight down, toward the people.
    auto bowObject = Make("Bow", bowScreen).At(kBowAt).Rotate(90)
                         .Look({.size = {1.8f, 1.8f}, .shape = PlaceholderShape::Ellipse,
                                .color = Color::FromBytes(200, 60, 90), .label = "Bow", .order = 4})
                         .Box();
    // A child of the bow, so it turns with the aim. At rest the local (-1, 0) turned by 90 degrees
    // becomes (0, -1), one unit below the bow, at (0, 2.4) on the screen.
    auto start = Make("ArrowStart", bowObject).At(-1.0f, 0);
    // The arrow belongs to the screen, not to the bow: its flight sets its own position and angle.
    auto arrow = Make("Arrow", bowScreen).At(kBowAt).Hidden()
                     .Look(Flat({.size = {1.4f, 0.25f}, .color = Color::FromBytes(120, 70, 40), .order = 5}));
    // The head sits on the negative x side because the arrow travels along minus its right axis,
    // so this end leads.
    Make("ArrowHead", arrow).At(-0.75f, 0).Look(Flat({.size = {0.4f, 0.4f}, .shape = PlaceholderShape::Circle,
                                                   .color = Color::FromBytes(240, 60, 90), .order = 6}));
    auto* cupid = bowObject.Add<SPCLV5_Cupid>();
    cupid->touch = bowObject.Add<TouchSpriteRenderer>();
    // The bow's sprite is also its loaded state: while it is disabled, drags and releases are
    // ignored.
    cupid->render = bowObject.sprite();
    cupid->trfStart = start.transform();
    cupid->trfArrow = arrow.sprite();
    cupid->anim = archer;
    // Pointers, so that the loop fills the bow's own lists in playing order. Only the first couple
    // (c = 0) is visible from the start; the others are hidden until CallStart() activates them.
    SPCLV5_Cupid::Couple* couples[] = {&cupid->couper1, &cupid->couper2, &cupid->couper3};
    for (int c = 0; c < 3; ++c)
        for (const Person& p : kPeople[c]) couples[c]->emplace_back(MakePerson(bowScreen, p, c > 0));

    phases->trfPhase1 = park.transform();
    phases->trfPhase2 = decor.transform();
    phases->trfPhase3 = bowScreen.transform();
    phases->cupid = cupid;
}

}  // namespace

// Only hands over the builder under number 5; nothing is built here.
void RegisterScenes_SPCLV5() { special::RegisterSpecial(5, BuildSPCLV5); }
