// "Level9": cleaning a crab in five screens, one tool at a time.
//   1. the scissors snip off its four legs;
//   2. the side scissors cut two more, then the pusher (from the left)
//      pushes the feelers down;
//   3. the hammer cracks both claws and the shell bits are dragged away;
//   4. the opener pries the shell off, the insides are dragged out, a pusher
//      clears two legs, the scissors cut the body open and then two legs,
//      and a second pusher clears the last two;
//   5. the vinegar is poured over the plate.
// Later screens and tools wait 14.5 units to the left and slide in;
// finished ones leave to the right.
#include <string>
#include <vector>

#include "Level119New_AllPhase.h"
#include "Level119New_DragDrop.h"
#include "Level119New_HammerPhase3.h"
#include "Level119New_Scissors.h"
#include "Level119New_Scissors1.h"
#include "Level119New_ScissorsPhase4.h"
#include "Level119New_Tool.h"
#include "Level119New_Tool2Phase4.h"
#include "Level119New_ToolPhase4.h"
#include "Level119New_Vinegar.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kit/LevelKit.h"
#include "game/toolkit/ActingPointMark.h"
#include "game/core/SceneRegistry.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr float kWaiting = -14.5f;
constexpr Vector2 kBodyAt{0, 1.5f};
constexpr Vector2 kLegSize{1.4f, 0.45f};

const Color kShell = Color::FromBytes(226, 96, 70);
const Color kShellDark = Color::FromBytes(180, 70, 50);
const Color kMeat = Color::FromBytes(250, 220, 200);
const Color kSteel = Color::FromBytes(150, 160, 175);
const Color kWood = Color::FromBytes(170, 120, 70);

ObjectBuilder Screen(LevelControl* level, const std::string& name, float x, Color floor, const std::string& task) {
    auto screen = Make(name, level).At(x, 0);
    Make(name + "Board", screen).Look(Flat({.size = {10.8f, 19.2f}, .shape = PlaceholderShape::Rectangle, .color = floor,
                                       .order = -20}));
    Make(name + "Task", screen).At(0, 5.3f).Look({.size = {7.0f, 0.9f}, .color = Color::FromBytes(255, 255, 255),
                                                  .label = task, .order = -19});
    return screen;
}

eng::GameObject* Part(ObjectBuilder& screen, const std::string& name, Vector2 at, Vector2 size, Color color,
                      int order, bool shown = true, std::string label = "") {
    auto part = Make(name, screen).At(at).Look({.size = size, .color = color, .label = std::move(label), .order = order});
    if (!shown) part.go()->SetActive(false);
    return part;
}

// A tool the player drags: its look, its collider and touch bridge, and its
// tip `tipAt` from its middle.
struct Tool {
    ObjectBuilder object;
    eng::Transform* tip;
};
Tool MakeTool(ObjectBuilder& screen, const std::string& name, Vector2 at, Vector2 size, Color color, Vector2 tipAt,
              std::string label) {
    auto object = Make(name, screen).At(at).Look({.size = size, .color = color, .label = std::move(label), .order = 4})
                      .Box();
    object.Add<TouchSpriteRenderer>();
    auto tip = Make(name + "Tip", object).At(tipAt).Look(Flat({.size = {0.3f, 0.3f}, .shape = PlaceholderShape::Circle,
                                                          .color = Color::FromBytes(60, 60, 60), .order = 5}));
    // While held, the tip's mark shows where the tool works.
    if (tipAt.x != 0 || tipAt.y != 0) ActingPointMark::Add(*object.go(), tipAt);
    return {object, tip.transform()};
}

// The open and shut looks of a pair of scissors.
void Blades(Tool& tool, eng::Ref<eng::Transform>& open, eng::Ref<eng::Transform>& shut) {
    const std::string n = tool.object.go()->name;
    auto on = Make(n + "Open", tool.object).At(0, 0.7f).Hidden()
                  .Look(Flat({.size = {1.3f, 0.5f}, .shape = PlaceholderShape::Ellipse, .color = kSteel, .order = 5}));
    auto off = Make(n + "Shut", tool.object).At(0, 0.7f)
                   .Look(Flat({.size = {0.4f, 0.9f}, .shape = PlaceholderShape::Ellipse, .color = kSteel, .order = 5}));
    open = on.transform();
    shut = off.transform();
}

void BuildLevel9(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(210, 232, 240);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 180, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* phase = Controller<Level119New_AllPhase>(level);
    const eng::AudioClipPtr snip = eng::AudioClips::Get("knife_slice");

    // ---- 1: the scissors cut off four legs ----
    auto s1 = Screen(level, "Phase1", 0, Color::FromBytes(210, 232, 240), "Snip off the legs");
    Part(s1, "Crab1", kBodyAt, {3.2f, 2.2f}, kShell, -4, true, "Crab");
    Tool scissors = MakeTool(s1, "Scissors", {0, -5}, {1.6f, 1.4f}, kSteel, {0, 1.1f}, "Scissors");
    auto* cut1 = scissors.object.Add<Level119New_Scissors>();
    cut1->trfCenter = scissors.tip;
    cut1->clip = snip;
    Blades(scissors, cut1->trfOn, cut1->trfOff);
    const Vector2 legs1[] = {{-2.3f, 2.2f}, {-2.3f, 0.8f}, {2.3f, 2.2f}, {2.3f, 0.8f}};
    for (size_t i = 0; i < 4; ++i)
        cut1->trfLegs.emplace_back(Part(s1, "Leg1_" + std::to_string(i + 1), legs1[i], kLegSize, kShellDark, -3)->transform());

    // ---- 2: the side scissors cut two legs, the pusher pushes two feelers ----
    auto s2 = Screen(level, "Phase2", kWaiting, Color::FromBytes(222, 236, 214), "Cut the legs, push the feelers");
    Part(s2, "Crab2", {0, 2.0f}, {3.2f, 2.2f}, kShell, -4, true, "Crab");
    Tool side = MakeTool(s2, "Scissors1", {0, -5}, {1.6f, 1.4f}, kSteel, {0, 0}, "Scissors");
    // Its tip is its middle, where its name is: a smaller dot leaves the
    // name readable.
    side.tip->SetLocalScale({0.6f, 0.6f, 1});
    auto* cut2 = side.object.Add<Level119New_Scissors1>();
    cut2->trfCenter = side.tip;
    cut2->clip = snip;
    Blades(side, cut2->trfOn, cut2->trfOff);
    const float legs2[] = {-1.2f, 1.2f};
    for (size_t i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        const float x = legs2[i];
        // The loose piece folds up behind the body once it is cut.
        cut2->trfLegs.emplace_back(Part(s2, "Piece2_" + n, {x, 0.1f}, {0.45f, 0.9f}, kShellDark, -6, false)->transform());
        cut2->trfLeg1s.emplace_back(Part(s2, "Stub2_" + n, {x, 0.7f}, {0.45f, 0.4f}, kShellDark, -3, false)->transform());
        cut2->trfLeg2s.emplace_back(Part(s2, "Leg2_" + n, {x, 0.35f}, {0.45f, 1.3f}, kShellDark, -3)->transform());
    }
    Tool pusher = MakeTool(s2, "Pusher", {kWaiting, -5}, {0.8f, 2.2f}, kWood, {0, 1.0f}, "Pusher");
    auto* push2 = pusher.object.Add<Level119New_Tool>();
    push2->trfCenter = pusher.tip;
    for (float x : {-3.0f, 3.0f})
        push2->trfLegs.emplace_back(
            Part(s2, x < 0 ? "Feeler2_1" : "Feeler2_2", {x, 3.4f}, {0.4f, 1.6f}, kShellDark, -3)->transform());
    phase->trfToolPhase2 = pusher.object.transform();

    // ---- 3: the hammer cracks two claws; three shell bits are dragged away ----
    auto s3 = Screen(level, "Phase3", kWaiting, Color::FromBytes(236, 226, 210), "Crack the claws, clear the bits");
    Part(s3, "Crab3", kBodyAt, {3.2f, 2.2f}, kShell, -4, true, "Crab");
    Tool hammer = MakeTool(s3, "Hammer", {0, -3.5f}, {0.6f, 2.4f}, kWood, {0, 1.1f}, "Hammer");
    Make("HammerHead", hammer.object).At(0, 1.1f).Look(Flat({.size = {1.6f, 0.6f}, .color = kSteel, .order = 4}));
    auto* knock = hammer.object.Add<Level119New_HammerPhase3>();
    knock->trfCenter = hammer.tip;
    knock->clipHammer = eng::AudioClips::Get("cook_sizzle");
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        const Vector2 at{i == 0 ? -2.4f : 2.4f, 3.0f};
        knock->trfArms.emplace_back(Part(s3, "Claw" + n, at, {1.6f, 1.2f}, kShellDark, -3, true, "Claw")->transform());
        knock->trfHands.emplace_back(Part(s3, "Cracked" + n, at, {1.6f, 1.2f}, kMeat, -3, false, "Cracked")->transform());
    }
    const Vector2 bits[] = {{-3.2f, -0.8f}, {0, -1.0f}, {3.2f, -0.8f}};
    for (int i = 0; i < 3; ++i) {
        auto bit = Make("Bit" + std::to_string(i + 1), s3).At(bits[i])
                       .Look({.size = {1.2f, 1.0f}, .color = Color::FromBytes(200, 120, 90), .label = "Bit", .order = 2})
                       .Box();
        phase->touchPhase3.emplace_back(bit.Add<TouchSpriteRenderer>());
        bit.Add<Level119New_DragDropPhase3>();
    }

    // ---- 4: opener, insides, pusher, scissors (body, then legs), pusher ----
    auto s4 = Screen(level, "Phase4", kWaiting, Color::FromBytes(226, 220, 240), "Open it up and clean it out");
    auto* body = Part(s4, "Body4", kBodyAt, {3.6f, 2.4f}, kMeat, -4, true, "Body");
    auto opened = Make("OpenBody", s4).At(kBodyAt).Hidden();
    auto* halfLeft = Part(opened, "HalfLeft", {-0.9f, 0}, {1.8f, 2.4f}, kMeat, -4, true, "");
    auto* halfRight = Part(opened, "HalfRight", {0.9f, 0}, {1.8f, 2.4f}, kMeat, -4, true, "");
    auto* shell = Part(s4, "Shell4", kBodyAt, {4.2f, 2.8f}, kShell, -1, true, "Shell");
    for (int i = 0; i < 3; ++i) {
        auto organ = Make("Insides" + std::to_string(i + 1), s4).At(-1.1f + 1.1f * static_cast<float>(i), kBodyAt.y)
                         .Look(Flat({.size = {0.9f, 0.9f}, .shape = PlaceholderShape::Circle,
                                .color = Color::FromBytes(140, 160, 90), .order = -3}))
                         .Box();
        auto* touch = organ.Add<TouchSpriteRenderer>();
        touch->ActiveFalse();  // freed once the shell is off
        organ.Add<Level119New_DragDropPhase4>();
        phase->touchOrgans.emplace_back(touch);
    }
    Tool opener = MakeTool(s4, "Opener", {0, -4.75f}, {0.6f, 2.6f}, kSteel, {0, 1.2f}, "Opener");
    auto* pry = opener.object.Add<Level119New_Tool2Phase4>();
    pry->trfCenter = opener.tip;
    pry->trfBody = shell->transform();
    pry->render = opener.object.sprite();

    auto legPair = [&s4](const std::string& name, float y) {
        std::vector<eng::Ref<eng::Transform>> legs;
        for (int i = 0; i < 2; ++i)
            legs.emplace_back(
                Part(s4, name + std::to_string(i + 1), {i == 0 ? -2.6f : 2.6f, y}, kLegSize, kShellDark, -2)->transform());
        return legs;
    };
    Tool pusherA = MakeTool(s4, "PusherA", {kWaiting, -4.5f}, {0.8f, 2.2f}, kWood, {0, 1.0f}, "Pusher");
    auto* pushA = pusherA.object.Add<Level119New_ToolPhase4_1>();
    pushA->trfCenter = pusherA.tip;
    pushA->trfLegs = legPair("LegA", 0.4f);
    phase->trfToolPhase4_1 = pusherA.object.transform();

    Tool scissors4 = MakeTool(s4, "Scissors4", {kWaiting, -5}, {1.6f, 1.4f}, kSteel, {0, 1.1f}, "Scissors");
    auto* cut4 = scissors4.object.Add<Level119New_ScissorsPhase4>();
    cut4->trfCenter = scissors4.tip;
    cut4->clip = snip;
    Blades(scissors4, cut4->trfOn, cut4->trfOff);
    cut4->trfBody = body->transform();
    cut4->trfBody2 = opened.transform();
    cut4->trfBody3 = halfLeft->transform();
    cut4->trfBody4 = halfRight->transform();
    cut4->trfLegs = legPair("LegB", 2.6f);
    phase->trfScissorsPhase4 = scissors4.object.transform();

    Tool pusherB = MakeTool(s4, "PusherB", {kWaiting, -4.5f}, {0.8f, 2.2f}, kWood, {0, 1.0f}, "Pusher");
    auto* pushB = pusherB.object.Add<Level119New_ToolPhase4_2>();
    pushB->trfCenter = pusherB.tip;
    pushB->trfLegs = legPair("LegC", 1.5f);
    phase->trfToolPhase4_2 = pusherB.object.transform();

    // ---- 5: the vinegar over the plate ----
    auto s5 = Screen(level, "Phase5", kWaiting, Color::FromBytes(240, 236, 220), "Pour vinegar on the crab");
    // The crab lies on the plate's upper half, clear of the plate's name.
    auto* plate = Part(s5, "Plate", {1.2f, 1.6f}, {3.6f, 2.2f}, Color::FromBytes(250, 250, 250), -4, true, "Plate");
    Part(s5, "CrabMeat", {1.2f, 2.2f}, {2.2f, 0.7f}, kMeat, -3, true, "");
    auto bottle = Make("Vinegar", s5).At(-0.18f, -5.32f)
                      .Look({.size = {1.0f, 2.4f}, .color = Color::FromBytes(220, 240, 230), .label = "Vinegar", .order = 4})
                      .Box();
    bottle.Add<TouchSpriteRenderer>();
    // The vinegar left shows in a window down the bottle's side, beside its
    // name, which runs along the bottle.
    auto liquid = Make("VinegarLiquid", bottle).At(0.36f, -0.2f)
                      .Look(Flat({.size = {0.22f, 1.8f}, .shape = PlaceholderShape::Rectangle,
                             .color = Color::FromBytes(200, 150, 60), .order = 5}));
    auto* vinegar = bottle.Add<Level119New_Vinegar>();
    vinegar->trfTarget = plate->transform();
    vinegar->render = liquid.sprite();
    vinegar->trf1 = Part(s5, "Drop1", {2.6f, 2.9f}, {0.3f, 0.3f}, Color::FromBytes(200, 150, 60), 6, false)->transform();
    vinegar->trf2 = Part(s5, "Drop2", {2.2f, 2.5f}, {0.3f, 0.3f}, Color::FromBytes(200, 150, 60), 6, false)->transform();

    phase->trfPhase1 = s1.transform();
    phase->trfPhase2 = s2.transform();
    phase->trfPhase3 = s3.transform();
    phase->trfPhase4 = s4.transform();
    phase->trfPhase5 = s5.transform();
}

}  // namespace

void RegisterScenes_Level9() { SceneRegistry::Register("Level9", SceneKind::Numbered, BuildLevel9); }
