// "SPCLV4": the steak sandwich. The steak goes onto the board, where two
// knives cut it by themselves: the first across in slices, the second
// lengthwise twice. The cut slices then go onto the bread, which wins.
// The screen is 10.8 x 19.2 world units; everything touched stays between
// the HUD at the top and the corner buttons.
#include <string>

#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kit/LevelKit.h"
#include "game/levels/special/SPCLV4/Beef_Knife.h"
#include "game/levels/special/common/SpecialCatalogue.h"
#include "game/levels/step_drag/common/BoxStepItems.h"
#include "game/levels/step_drag/common/ItemTargetBox.h"
#include "game/levels/step_drag/common/StepSceneKit.h"
#include "game/toolkit/ItemStep.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kBoardAt{0, 1.6f};
constexpr Vector2 kSteakSize{3.6f, 1.8f};
constexpr Vector2 kBreadAt{0, -2.6f};
constexpr float kPass = 0.6f;  // seconds per knife pass
constexpr int kSlices = 4;
const Color kSteak = Color::FromBytes(150, 60, 50);
const Color kBlade = Color::FromBytes(200, 200, 210);

void BuildSPCLV4(eng::Scene&) {
    const step_kit::StepScene s = step_kit::MakeStepScene(Color::FromBytes(240, 230, 215), 60);
    Make("Caption", s.level).At(0, 6.4f)
        .Look({.size = {8.4f, 1.2f}, .color = Color(1, 1, 1, 0.6f), .label = "Steak on the board, slices on the bread", .order = -5});
    Make("Board", s.level).At(kBoardAt).Look(Flat({6.4f, 3.2f}, Color::FromBytes(190, 140, 90), -1));

    // The cut-scene waits hidden until the steak lies on the board.
    auto cut = Make("SteakCut", s.level).At(kBoardAt).Hidden();
    auto whole = Make("SteakOnBoard", cut).Look(Flat(kSteakSize, kSteak, 2, PlaceholderShape::RoundedRectangle));
    auto* knives = cut.Add<Beef_Knife>();
    knives->time = kPass;
    knives->Beef_1 = whole.go();
    knives->mar = whole.sprite()->material();
    const float left = -kSteakSize.x / 2, top = kSteakSize.y / 2 + 0.6f;
    knives->Knife = Make("KnifeAcross", cut).At(left, top).Look(Flat({0.3f, 1.6f}, kBlade, 6)).go();
    knives->point_0 = Make("AcrossFrom", cut).At(left, top).go();
    knives->point_1 = Make("AcrossTo", cut).At(-left, top).go();
    knives->Knife_0 = Make("KnifeAlong", cut).At(left - 0.6f, 0).Hidden().Look(Flat({1.6f, 0.3f}, kBlade, 6)).go();
    knives->point_2 = Make("AlongFrom", cut).At(left - 0.6f, 0).go();
    knives->point_3 = Make("AlongTo", cut).At(-left + 0.6f, 0).go();
    for (int i = 0; i < kSlices; ++i) {
        const float x = left + kSteakSize.x * static_cast<float>(i + 1) / (kSlices + 1);
        knives->beefs_0.emplace_back(Make("CutAcross" + std::to_string(i + 1), cut).At(x, 0).Hidden()
                                         .Look(Flat({0.08f, kSteakSize.y}, Color::FromBytes(250, 200, 190), 3)).go());
    }
    for (int i = 0; i < 2; ++i) {
        auto line = Make("CutAlong" + std::to_string(i + 1), cut).At(0, (i == 0 ? 0.3f : -0.3f)).Hidden()
                        .Look(Flat({kSteakSize.x, 0.08f}, Color::FromBytes(250, 200, 190), 3));
        knives->beefs_1.emplace_back(line.go());
        (i == 0 ? knives->mar_0 : knives->mar_1) = line.sprite()->material();
    }
    knives->itemHides = {whole.go()};
    for (const auto& o : knives->beefs_0) knives->itemHides.emplace_back(o);
    for (const auto& o : knives->beefs_1) knives->itemHides.emplace_back(o);

    // Step 1: the steak onto the board.
    ItemStep* board = step_kit::AddStep(s, "StepSteak");
    auto* boardSpot = Make("BoardSpot", s.level).At(kBoardAt).Add<ItemTargetBox>();
    step_kit::DropItem(board, s, "Steak", {-2.6f, -4.6f},
                       {.size = {2.4f, 1.2f}, .shape = PlaceholderShape::RoundedRectangle, .color = kSteak, .label = "Steak", .order = 8},
                       boardSpot, 0.8f, cut.go());

    // Step 2: the slices onto the bread. The step shows its items when it
    // starts; the slices wait in a hidden holder until the knives are done.
    ItemStep* serve = step_kit::AddStep(s, "StepBread");
    Make("Bread", s.level).At(kBreadAt).Look(Flat({4.0f, 1.4f}, Color::FromBytes(230, 190, 120), 0, PlaceholderShape::RoundedRectangle));
    auto* breadTop = Make("BreadTop", s.level).At(kBreadAt + Vector2{0, 0.4f}).Add<ItemTargetBox>();
    auto served = Make("Sandwich", s.level).At(kBreadAt + Vector2{0, 0.4f}).Hidden()
                      .Look(Flat({3.4f, 0.9f}, kSteak, 2, PlaceholderShape::RoundedRectangle));
    auto ready = Make("SlicesReady", s.level).Hidden();
    auto* slices = step_kit::DropItem(serve, s, "Slices", kBoardAt,
                                      {.size = {3.0f, 1.4f}, .shape = PlaceholderShape::RoundedRectangle, .color = kSteak,
                                       .label = "Slices", .order = 8},
                                      breadTop, 0.8f, served.go());
    slices->transform()->SetParent(ready.transform());
    knives->itemShows = {ready.go()};
}

}  // namespace

void RegisterScenes_SPCLV4() { special::RegisterSpecial(4, BuildSPCLV4); }
