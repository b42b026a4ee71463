// "Level7": the sink. Four dirty dishes come one after another to the same
// spot: the liquid paints foam over each, and the foam is wiped off (with
// the sponge for the first dish, the pad for the others) to show a clean
// dish. The sink's screen is finished when its controller's touch goes off
// after the last dish.
#include <string>

#include "Level7_Phase2.h"
#include "Level7_Scratch.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/toolkit/LevelMultiPhasesController.h"
#include "game/toolkit/PhaseHandler.h"
#include "game/toolkit/RubsheetManager.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using Mode = RubsheetAsset::Rubsheet::ScratchMode;

constexpr Vector2 kDishAt{0, 1.4f};
// Square dishes under square foam: the foam shows over the whole card its
// meter counts, so a dish that looks wiped clean is wiped clean.
constexpr Vector2 kDishSize{4.2f, 4.2f}, kFoamSize{3.8f, 3.8f};
constexpr PlaceholderShape kDishShape = PlaceholderShape::RoundedRectangle;
constexpr int kTools = 10;

struct Dish {
    Color dirty, clean;
};
const Dish kDishes[] = {
    {Color::FromBytes(170, 140, 100), Color::FromBytes(250, 250, 255)},
    {Color::FromBytes(150, 130, 110), Color::FromBytes(230, 240, 255)},
    {Color::FromBytes(160, 120, 90), Color::FromBytes(255, 245, 235)},
    {Color::FromBytes(140, 120, 100), Color::FromBytes(240, 255, 245)},
};
struct ToolLook {
    const char* name;
    Color color;
    float waitX;
    Mode mode;
    float done;
    const char* loop;
};

void BuildLevel7(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(210, 226, 236);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 150, .TimeDone = 1.5f}, cam);

    auto container = Make("Phases", level);
    auto* phases = container.Add<LevelMultiPhasesController>();
    phases->transPhaseContainer = container.transform();
    auto sink = Make("Sink", container);
    auto* sinkTask = sink.Add<ItemGame>();
    phases->transPhases = {sink.transform()};
    level->itemGames = {sinkTask};

    Make("Basin", sink).At(kDishAt.x, kDishAt.y, 1)
        .Look(Flat({7.4f, 6.4f}, Color::FromBytes(180, 190, 200), -10, PlaceholderShape::RoundedRectangle));
    // The controller's own touch: nothing to press, the sign that the sink is
    // done. It stays on the screen, under the tool slot and clear of the
    // banner, with its collider off from the start: no press lands on it.
    auto washer = Make("Washer", sink).At(0, -6.4f).Box(Vector2{1, 1});
    washer.go()->GetComponent<eng::Collider2D>()->SetEnabled(false);
    auto* washerTouch = washer.Add<TouchSpriteRenderer>();
    auto* control = washer.Add<Level7_Phase2>();
    control->touch = washerTouch;

    for (size_t i = 0; i < std::size(kDishes); ++i) {
        const std::string name = "Dish" + std::to_string(i + 1);
        auto dish = Make(name, sink).At(i == 0 ? kDishAt.x : -Level7_Phase2::kAway, kDishAt.y, 0.5f)
                        .Look(Flat(kDishSize, kDishes[i].dirty, -4, kDishShape));
        control->renders.emplace_back(dish.sprite());
        control->sprClean.push_back(eng::Placeholder::MakeSprite("", kDishSize, kDishShape, kDishes[i].clean));
        const Scratch foam = ScratchSurface(dish.transform(), cam, {.name = name + "Foam", .at = {0, 0, -0.1f},
                                                                   .size = kFoamSize, .color = Color(1, 1, 1, 0.92f),
                                                                   .shape = PlaceholderShape::Rectangle, .order = 2,
                                                                   .brushWorld = 1.0f, .startsWiped = true,
                                                                   .gateClosed = true});
        // The foam paints on from the start.
        foam.sheet->GetComponent<RubsheetAsset::RubsheetManager>()->Mode = Mode::Restore;
        control->rubsheets.emplace_back(foam.sheet);
        control->eraseProgresses.emplace_back(foam.meter);
        control->trfEffects.emplace_back(Make(name + "Sparkle", dish).At(0, 0, -0.3f).Hidden()
                                             .Look(Flat({2.4f, 2.4f}, Color(1, 1, 0.8f, 0.8f), 9,
                                                        PlaceholderShape::Circle)).transform());
    }

    auto slot = Make("ToolSlot", sink).At(0, -4.6f);
    const ToolLook looks[] = {
        {"Liquid", Color::FromBytes(90, 200, 120), 0, Mode::Restore, 0.1f, "pour_water"},
        {"Sponge", Color::FromBytes(250, 220, 70), -Level7_Phase2::kAway, Mode::Erase, 0.9f, "nail_file"},
        {"Pad", Color::FromBytes(160, 170, 190), -Level7_Phase2::kAway, Mode::Erase, 0.9f, "nail_file"},
    };
    Level7_Scratch* tools[3] = {};
    for (size_t i = 0; i < std::size(looks); ++i) {
        const ToolLook& t = looks[i];
        auto object = Make(t.name, slot).At(t.waitX, 0)
                          .Look({.size = {2.4f, 2.0f}, .color = t.color, .label = t.name, .order = kTools});
        auto* tool = Tool<Level7_Scratch>(object);
        tool->Level7 = control;
        tool->Mode = t.mode;
        tool->progressClean = t.done;
        tool->source = LoopSound(object, t.loop);
        tools[i] = tool;
    }
    control->dauRuaBat = tools[0];
    control->bongRuaBat = tools[1];
    control->buiCoNoi = tools[2];

    auto* phase = Make("SinkPhase", sink).Add<PhaseHandler>();
    phase->levelMultiPhases = phases;
    phase->touchSprites = {washerTouch};
    phase->Events.AddCall(*control, &Level7_Phase2::Done);
}

}  // namespace

void RegisterScenes_Level7() { SceneRegistry::Register("Level7", SceneKind::Numbered, BuildLevel7); }
