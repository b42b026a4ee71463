// "SPCLV1": the sweetheart room. Furnish the room (table, plant, lamp),
// then spray the sign pink, then put the cushion on the chair and the rose
// on its stand and hang the hearts, small ones on small hooks and big ones
// on big hooks. The last piece wins; the girl sits down and the lights
// come on.
//
// Each screen is a sorting group over the one before, so the paint board
// and the wall cover the room whatever the orders inside them. The paint
// board and the wall wait at local x -14.5 and come in from the left.
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SpineAnim.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/levels/special/SPCLV1/SPCLV1_AllPhase.h"
#include "game/levels/special/SPCLV1/SPCLV1_DragDropHeart.h"
#include "game/levels/special/SPCLV1/SPCLV1_DragDropPhase1.h"
#include "game/levels/special/SPCLV1/SPCLV1_PaintPhase1.h"
#include "game/levels/special/common/SpecialCatalogue.h"
#include "game/levels/special/common/SpecialKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// Both waiting screens start here. A backdrop is 10.8 wide, so at x -14.5 it spans -19.9 to -9.1,
// clear of the room's own -5.4 to 5.4.
constexpr float kWaitX = -14.5f;
constexpr Vector2 kSignSize{6.0f, 3.6f};
// Shared base for the chair, the cushion's place (0.4 higher, y -1.2) and the girl (0.2 higher, y
// -1.4), so moving it moves all three together.
constexpr Vector2 kChairAt{-2.2f, -1.6f};
const Color kPink = Color::FromBytes(240, 110, 150), kRed = Color::FromBytes(225, 60, 80);

// One row of a furnishing table: `start` and `angle` (degrees, so 350 leans 10 the other way) say
// how it lies at first, `place` is the target in the screen's local space, and `layer` is the
// order it is drawn at once placed.
struct Piece {
    const char* name;
    Vector2 size;
    PlaceholderShape shape;
    Color color;
    Vector2 start;
    float angle;
    Vector2 place;
    int layer;
};
// The row order matters: BuildSPCLV1 takes row 0 as the table, for its shadow, and row 2 as the
// lamp, for its glow. A new row goes at the end unless those indexes change too.
const Piece kRoom[] = {
    {"Table", {2.4f, 1.6f}, PlaceholderShape::Rectangle, Color::FromBytes(170, 120, 70), {-2.6f, -4.6f}, 10,
     {-2.4f, -0.6f}, 1},
    {"Plant", {1.6f, 1.8f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(90, 170, 90), {0.3f, -4.6f}, 350,
     {0.25f, -0.5f}, 1},
    {"Lamp", {1.6f, 2.0f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(250, 210, 100), {3.0f, -4.6f}, 15,
     {2.6f, -0.4f}, 1},
};
const Piece kWall[] = {
    {"Cushion", {1.8f, 1.6f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(250, 170, 190), {-3.0f, -4.4f}, 12,
     kChairAt + Vector2{0, 0.4f}, 3},
    {"Rose", {1.6f, 1.6f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(190, 60, 160), {-1.0f, -4.4f}, 340, {2.6f, -0.2f}, 3},
};
// Unlike a Piece, a heart names no target; it gets one on release from the slot list that `big`
// selects.
struct Heart {
    const char* name;
    bool big;
    Vector2 start;
    float angle;
};
const Heart kHearts[] = {
    {"BigHeart1", true, {1.2f, -4.4f}, 20},
    {"BigHeart2", true, {3.3f, -4.4f}, 340},
    {"SmallHeart1", false, {-0.9f, -6.0f}, 10},
    {"SmallHeart2", false, {1.1f, -6.0f}, 350},
};
// Each size has as many slots as kHearts has hearts of that size. With fewer, a heart could never
// be placed and phase 2 would not end. The big slots lie 2.4 apart, well over twice the 0.5 reach,
// so no release is near both.
const Vector2 kBigSlots[] = {{-1.2f, 2.2f}, {1.2f, 2.2f}};
const Vector2 kSmallSlots[] = {{-3.3f, 3.2f}, {3.3f, 3.2f}};
constexpr Vector2 kBigHeart{1.8f, 1.6f}, kSmallHeart{1.4f, 1.4f};

// A screen that draws over the ones before it.
ObjectBuilder Layered(ObjectBuilder screen, int order) {
    screen.Add<eng::SortingGroup>()->sortingOrder = order;
    return screen;
}

// Order -10 is below every other order set in this scene, the floor's -8 being the next, so the
// wall colour stays behind the screen's contents.
void Backdrop(const ObjectBuilder& screen, const std::string& n, Color wall, const char* caption) {
    Make("Backdrop" + n, screen).At(0, -0.3f).Look(Flat({.size = {10.8f, 13.4f}, .shape = PlaceholderShape::Rectangle,
                                                    .color = wall, .order = -10}));
    special::Caption(screen, "Caption" + n, caption, 5.4f);
}

// Builds a screen's pieces from its table, whose length is deduced. Each gets an outline at its
// target and enters both the phase's touch list and `made`. `made` is appended to, so after both
// calls the room's rows are 0 to 2 and the wall's are 3 and 4.
template <size_t N>
void Pieces(const ObjectBuilder& screen, const Piece (&pieces)[N], bool phase2, SPCLV1_AllPhase* phases,
            std::vector<SPCLV1_DragDropPhase1*>& made) {
    for (const Piece& p : pieces) {
        const std::string n = p.name;
        Make(n + "Spot", screen).At(p.place)
            .Look(special::Outline(p.size, p.shape, p.color));
        auto* item = Tool<SPCLV1_DragDropPhase1>(
            Make(n, screen).At(p.start).Rotate(p.angle)
                .Look({.size = p.size, .shape = p.shape, .color = p.color, .label = n, .order = 0}));
        // The item and its outline share the screen as parent, so the table's `place` serves as
        // local position for both.
        item->posDrop = {p.place.x, p.place.y, 0};
        item->LayerDrop = p.layer;
        // The list chosen here has to agree with IsPhase2, because Report uses that flag to pick
        // the list that is checked for completion.
        item->IsPhase2 = phase2;
        (phase2 ? phases->touchPhase2 : phases->touchPhase1).emplace_back(TouchOf(item));
        made.push_back(item);
    }
}

void BuildSPCLV1(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(250, 235, 225);
    FaceAt({-3.9f, 5.6f});
    LevelControl* level = LevelRoot({.TimePlay = 150, .TimeDone = 1.5f, .IsReduceLive = false}, cam);
    // Created before any screen, since the builders below push touches, slots and lights straight
    // into its lists.
    auto* phases = Controller<SPCLV1_AllPhase>(level);
    std::vector<SPCLV1_DragDropPhase1*> pieces;

    // ---- phase 1: furnish the room ----
    auto room = Layered(Screen("Phase1", level), 0);
    Backdrop(room, "1", Color::FromBytes(245, 225, 200), "Furnish the room");
    Make("Floor", room).At(0, -2.2f).Look(Flat({.size = {10.8f, 1.0f}, .shape = PlaceholderShape::Rectangle,
                                             .color = Color::FromBytes(200, 160, 120), .order = -8}));
    Pieces(room, kRoom, false, phases, pieces);
    // The lamp lights up once it stands in its place.
    auto glow = Make("LampGlow", room).At(kRoom[2].place + Vector2{0, 1.6f}).Hidden()
                    .Look(Flat({.size = {1.8f, 1.2f}, .shape = PlaceholderShape::Ellipse,
                                .color = Color(1, 0.95f, 0.6f, 0.7f), .order = 2}));
    // The glow sits 1.6 above the lamp's place, at (2.6, 1.2), hidden until the lamp's EventDone
    // activates it. A miss never runs EventDone, so it cannot light early.
    pieces[2]->EventDone.AddCall(*glow.go(), &eng::GameObject::SetActive, true);
    // The table shows its shadow while it is carried.
    auto shadow = Make("TableShadow", room).At(kRoom[0].place).Hidden()
                      .Look(Flat({.size = kRoom[0].size, .color = Color(0, 0, 0, 0.15f), .order = -4}));
    // The shadow is a child of the room, not of the table, so it stays at the table's target and
    // marks where to drop it instead of following the finger.
    pieces[0]->trfDownShow = shadow.transform();

    // ---- the paint board: spray the sign ----
    auto paint = Layered(Screen("Paint", level, Waiting{.x = kWaitX}), 10);
    Backdrop(paint, "Paint", Color::FromBytes(235, 235, 245), "Spray the sign pink");
    // Half a unit larger than the sign each way (6.5 by 4.1), which leaves a rim of 0.25 all
    // round, and one order below it.
    Make("SignFrame", paint).At(0, 0).Look({.size = kSignSize + Vector2{0.5f, 0.5f}, .shape = PlaceholderShape::Rectangle,
                                           .color = Color::FromBytes(220, 215, 225), .label = "LOVE", .order = -6});
    // The sign waits out of sight until the spray sets it in place, bare.
    kit::Scratch sign = kit::ScratchSurface(paint, cam, {.name = "Sign", .at = {0, 30, 0}, .size = kSignSize,
                                                         .color = kPink, .order = -5, .brushWorld = 1.3f,
                                                         .startsWiped = true});
    // Built at the same kHome the tool returns to on release, so its first rest and its later ones
    // coincide.
    auto sprayObject = Make("Spray", paint).At(SPCLV1_PaintPhase1::kHome.x, SPCLV1_PaintPhase1::kHome.y)
                           .Look({.size = {1.4f, 1.8f}, .color = Color::FromBytes(120, 120, 140), .label = "Spray",
                                  .order = 0});
    // A child of the spray, so it travels with it; Effect shows it while the tool is working.
    auto mist = Make("Mist", sprayObject).At(0, 1.3f).Hidden()
                    .Look(Flat({.size = {1.2f, 0.8f}, .shape = PlaceholderShape::Ellipse,
                                .color = Color(kPink.r, kPink.g, kPink.b, 0.6f), .order = 3}));
    auto* spray = Tool<SPCLV1_PaintPhase1>(sprayObject);
    kit::Works(spray, sign, "pour_water");
    // Set by hand because this tool does not look up its own renderer as the placeable items do;
    // left empty, Effect would skip the change of order.
    spray->render = sprayObject.sprite();
    spray->trfSpray = mist.transform();

    // ---- phase 2: the wall of hearts ----
    auto wall = Layered(Screen("Phase2", level, Waiting{.x = kWaitX}), 20);
    Backdrop(wall, "2", Color::FromBytes(250, 220, 230), "Cushion, rose, then the hearts");
    // Kept in a variable because the outro hides the chair when the girl appears in its spot.
    auto chair = Make("Chair", wall).At(kChairAt)
                     .Look(Flat({.size = {2.4f, 2.8f}, .color = Color::FromBytes(150, 100, 80), .order = -7}));
    Make("Stand", wall).At(2.6f, -1.6f).Look(Flat({.size = {1.0f, 2.0f}, .color = Color::FromBytes(150, 100, 80),
                                                .order = -7}));
    Pieces(wall, kWall, true, phases, pieces);
    // The counter only numbers the object names and starts again for the small hooks.
    int hook = 0;
    for (const Vector2& s : kBigSlots) {
        Make("BigHook" + std::to_string(++hook), wall).At(s)
            .Look(special::Outline(kBigHeart, PlaceholderShape::Ellipse, kRed));
        // The hook is drawn and the slot registered from the same point, so what the player sees
        // is what the hit test uses. The slot is later removed when taken; the hook stays.
        phases->posHeartBig.push_back({s.x, s.y, 0});
    }
    hook = 0;
    for (const Vector2& s : kSmallSlots) {
        Make("SmallHook" + std::to_string(++hook), wall).At(s)
            .Look(special::Outline(kSmallHeart, PlaceholderShape::Ellipse, kPink));
        phases->posHeartSmall.push_back({s.x, s.y, 0});
    }
    // The four hearts join the cushion and the rose in touchPhase2, so the phase waits for six
    // touches, in whatever order they are placed.
    for (const Heart& h : kHearts) {
        auto* heart = Tool<SPCLV1_DragDropHeart>(
            Make(h.name, wall).At(h.start).Rotate(h.angle)
                .Look({.size = h.big ? kBigHeart : kSmallHeart, .shape = PlaceholderShape::Ellipse,
                       .color = h.big ? kRed : kPink, .label = h.big ? "Big" : "Small", .order = 0}));
        heart->IsBig = h.big;
        // Raises the default of 1 to the 3 used for the cushion and the rose.
        heart->LayerDrop = 3;
        phases->touchPhase2.emplace_back(TouchOf(heart));
    }
    // Six lights at steps of 1.6, from x -4.0 to 4.0. They start at scale 0 and so cannot be seen
    // until DoneGate scales them up.
    for (int i = 0; i < 6; ++i)
        phases->trfLights.emplace_back(
            Make("Light" + std::to_string(i + 1), wall).At(-4.0f + 1.6f * static_cast<float>(i), 4.3f).Scale(0.0f)
                .Look(Flat({.size = {0.6f, 0.6f}, .shape = PlaceholderShape::Circle,
                            .color = Color::FromBytes(255, 230, 120), .order = -4}))
                .transform());
    // The clip names have to match those Outro plays. "Hit" comes 0.4 s into the 1 s "Action", so
    // the lights start growing while she is still moving.
    SpineAnim* girl = special::Character(wall, {.name = "Girl", .at = kChairAt + Vector2{0, 0.2f}, .size = {2.4f, 3.0f},
                                                .color = Color::FromBytes(250, 200, 170),
                                                .clips = {{"Action", 1.0f, {{"Hit", 0.4f}}}, {"Idle_sit", 1.2f}},
                                                .hidden = true});
    // She sits on the cushion set on the chair: drawn over it.
    if (auto* look = girl->GetComponent<eng::Renderer>()) look->SetSortingOrder(13);
    // The callback holds a Ref and tests it, so an event that arrives after the controller is gone
    // does nothing.
    eng::Ref<SPCLV1_AllPhase> owner(phases);
    girl->SetEventHitCapu([owner] {
        if (owner) owner->DoneGate();
    });

    // These links close the chain: without the two screens the slides have nothing to move, and
    // without animOutro the outro stops after hiding the chair and the lights stay at scale 0.
    phases->trfPaint = paint.transform();
    phases->trfPhase2 = wall.transform();
    phases->animOutro = girl;
    phases->trfChair = chair.transform();
}

}  // namespace

void RegisterScenes_SPCLV1() { special::RegisterSpecial(1, BuildSPCLV1); }
