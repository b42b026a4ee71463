// "SPCLV12": bedtime. First make the bed (pillow, blanket, teddy; the ball
// has no place on it), then get the girl ready (pyjamas and nightcap; the
// sunglasses are refused on her head). She turns sleepy, the room comes in
// at night, and the light switch puts the lights out, which wins.
//
// Views wait at world x -14.5 and come in from the left while the finished
// one leaves to the right.
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/kit/LevelKit.h"
#include "game/levels/special/SPCLV12/SPCLevel1_AllPhase.h"
#include "game/levels/special/SPCLV12/SPCLevel1_DragDrop.h"
#include "game/levels/special/common/SpecialCatalogue.h"
#include "game/levels/special/common/SpecialKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr float kWaitX = -14.5f;
constexpr Vector2 kBedAt{0, 0.8f}, kBedSize{7.0f, 3.2f};
constexpr Vector2 kHeadAt{0, 2.2f}, kBodyAt{0, -0.2f};

struct Item {
    const char* name;
    Vector2 size;
    PlaceholderShape shape;
    Color color;
    Vector2 start;
    Vector2 spot;       // where it goes (a right item) or is refused (a wrong one)
    Vector2 spotSize;   // the box it is tested against
    bool right;
};

const Item kMakeBed[] = {
    {"Pillow", {2.0f, 1.6f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(250, 250, 255), {-2.6f, -3.9f},
     {-2.3f, 1.5f}, {2.0f, 1.6f}, true},
    {"Blanket", {3.2f, 1.6f}, PlaceholderShape::Rectangle, Color::FromBytes(120, 160, 230), {1.4f, -3.9f},
     {0.5f, 0.3f}, {3.6f, 1.6f}, true},
    {"Teddy", {1.6f, 1.6f}, PlaceholderShape::Circle, Color::FromBytes(190, 130, 80), {-1.4f, -5.7f},
     {2.6f, 1.8f}, {1.6f, 1.6f}, true},
    {"Ball", {1.6f, 1.6f}, PlaceholderShape::Circle, Color::FromBytes(240, 90, 70), {1.4f, -5.7f}, kBedAt,
     kBedSize, false},
};
const Item kGetReady[] = {
    {"Pyjamas", {2.2f, 1.8f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(170, 130, 220), {-2.4f, -3.9f},
     kBodyAt, {2.4f, 2.6f}, true},
    {"Nightcap", {1.8f, 1.6f}, PlaceholderShape::Ellipse, Color::FromBytes(90, 110, 200), {2.4f, -3.9f},
     kHeadAt + Vector2{0, 1.3f}, {1.8f, 1.2f}, true},
    {"Sunglasses", {2.4f, 1.6f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(50, 50, 60), {0.0f, -5.7f},
     kHeadAt, {1.8f, 1.8f}, false},
};

// The step's items with their spots, each right item's placed look under
// `placedUnder[i]` (or the view). Returns the right items' touches.
template <size_t N>
TouchList::Touches StepItems(const ObjectBuilder& view, const Item (&items)[N], bool firstStep,
                             const std::vector<eng::Transform*>& placedUnder) {
    TouchList::Touches right;
    for (size_t i = 0; i < N; ++i) {
        const Item& it = items[i];
        const std::string n = it.name;
        eng::Transform* spot = nullptr;
        eng::Transform* placed = nullptr;
        if (it.right) {
            // The outline of what goes there, and the look it takes once placed.
            spot = Make(n + "Spot", view).At(it.spot)
                       .Look(special::Outline(it.spotSize, it.shape, it.color, 2));
            eng::Transform* parent = placedUnder.empty() ? view.transform() : placedUnder[i];
            // The parent is the view or a part of it (no turn or scale).
            const eng::Vector3 off = placedUnder.empty() ? eng::Vector3{0, 0, 0} : parent->localPosition();
            placed = Make(n + "Placed", parent).At(it.spot.x - off.x, it.spot.y - off.y).Hidden()
                         .Look({.size = it.size, .shape = it.shape, .color = it.color, .label = n, .order = 3});
        }
        auto* drag = Tool<SPCLevel1_DragDrop>(
            Make(n, view).At(it.start).Look({.size = it.size, .shape = it.shape, .color = it.color, .label = n,
                                            .order = 0}));
        drag->IsTrue = it.right;
        drag->IsPhase1 = firstStep;
        drag->sizeDrop = it.spotSize * 0.5f;
        drag->trfActive = placed;
        if (it.right) {
            drag->trfDrop = spot;
            right.emplace_back(TouchOf(drag));
        } else {
            // A wrong item is refused on the area it might be tried on.
            drag->trfDrop = Make(n + "Refused", view).At(it.spot).transform();
        }
    }
    return right;
}

void BuildSPCLV12(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(250, 236, 214);
    FaceAt({-3.9f, 5.6f});
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* phases = Controller<SPCLevel1_AllPhase>(level);

    // ---- phase 1, first step: make the bed ----
    auto phase1 = Screen("Phase1", level);
    auto step1 = Screen("Step1", phase1);
    special::Caption(step1, "Caption1", "Make the bed");
    Make("Bed", step1).At(kBedAt).Look(Flat({.size = kBedSize, .color = Color::FromBytes(160, 110, 70), .order = -5}));
    Make("Mattress", step1).At(kBedAt + Vector2{0, 0.5f})
        .Look(Flat({.size = kBedSize - Vector2{0.4f, 1.2f}, .color = Color::FromBytes(240, 230, 210), .order = -4}));
    phases->touchsPhase1_1 = StepItems(step1, kMakeBed, true, {});

    // ---- phase 1, second step: get the girl ready ----
    auto step2 = Screen("Step2", phase1, Waiting{.x = kWaitX});
    special::Caption(step2, "Caption2", "Get her ready for bed");
    auto head = Make("GirlHead", step2).At(kHeadAt)
                    .Look({.size = {1.6f, 1.6f}, .shape = PlaceholderShape::Circle,
                           .color = Color::FromBytes(250, 210, 180), .label = "", .order = -3});
    auto body = Make("GirlBody", step2).At(kBodyAt)
                    .Look(Flat({.size = {2.2f, 2.8f}, .color = Color::FromBytes(250, 200, 170), .order = -3}));
    auto sleepy = Make("GirlSleepy", step2).At(0, 1.5f).Hidden();
    Make("SleepyFace", sleepy).At(kHeadAt - Vector2{0, 1.5f})
        .Look({.size = {1.6f, 1.6f}, .shape = PlaceholderShape::Circle, .color = Color::FromBytes(250, 210, 180),
               .label = "", .order = -3});
    Make("SleepyBody", sleepy).At(kBodyAt - Vector2{0, 1.5f})
        .Look({.size = {2.4f, 2.8f}, .color = Color::FromBytes(170, 130, 220), .label = "Sleepy", .order = -3});
    Make("SleepyCap", sleepy).At(kHeadAt + Vector2{0, 1.3f - 1.5f})
        .Look(Flat({.size = {1.8f, 1.2f}, .shape = PlaceholderShape::Ellipse,
                    .color = Color::FromBytes(90, 110, 200), .order = -2}));
    phases->touchsPhase1_2 = StepItems(step2, kGetReady, false, {body.transform(), head.transform(), nullptr});
    phases->trfGirl = {head.transform(), body.transform()};
    phases->trfGirlAnim = sleepy.transform();

    // ---- phase 2: the room at night ----
    auto phase2 = Screen("Phase2", level, Waiting{.x = kWaitX});
    special::Caption(phase2, "Caption3", "Switch the light off");
    Make("NightBed", phase2).At(-1.0f, -1.2f)
        .Look(Flat({.size = kBedSize, .color = Color::FromBytes(160, 110, 70), .order = -5}));
    Make("GirlInBed", phase2).At(-1.0f, -0.9f)
        .Look({.size = {5.4f, 1.6f}, .color = Color::FromBytes(120, 160, 230), .label = "Good night", .order = -4});
    Make("Lamp", phase2).At(3.0f, -0.6f).Look(Flat({.size = {0.9f, 1.6f}, .color = Color::FromBytes(200, 170, 120),
                                                 .order = -4}));
    auto light = Make("LampLight", phase2).At(3.0f, 0.6f)
                     .Look(Flat({.size = {2.4f, 2.4f}, .shape = PlaceholderShape::Circle,
                                 .color = Color(1, 0.95f, 0.55f, 0.8f), .order = -3}));
    auto lightSwitch = Make("Switch", phase2).At(3.0f, 3.2f)
                           .Look({.size = {1.6f, 1.6f}, .color = Color::FromBytes(245, 245, 245), .label = "Switch",
                                  .order = -2})
                           .Box();
    lightSwitch.Add<TouchSpriteRenderer>()->eventOnMouseUp.Subscribe(*phases, &SPCLevel1_AllPhase::EndGame);
    // The overlay that darkens the whole screen, clear until the lights go out.
    auto dark = Make("Dark", level).Look(Flat({.size = {12, 20}, .shape = PlaceholderShape::Rectangle,
                                               .color = Color::white(), .order = 40}));
    dark.sprite()->SetColor(Color(0, 0, 0, 0));

    phases->trfPhase1_1 = step1.transform();
    phases->trfPhase1_2 = step2.transform();
    phases->trfPhase1 = phase1.transform();
    phases->trfPhase2 = phase2.transform();
    phases->sprRenderEndgame = dark.sprite();
    phases->sprRenderLight = light.sprite();
}

}  // namespace

void RegisterScenes_SPCLV12() { special::RegisterSpecial(12, BuildSPCLV12); }
