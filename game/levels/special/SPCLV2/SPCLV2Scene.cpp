// "SPCLV2": the garden. Plant the sapling in the hole, dig the three piles
// with the shovel and fill the hole around the sapling, one stage a load,
// then fill the jar at the water trough and water the soil, which wins.
// The basket of potatoes is scenery.
#include <string>

#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kit/LevelKit.h"
#include "game/levels/special/SPCLV2/SPCLV2_AllPhase.h"
#include "game/levels/special/SPCLV2/SPCLV2_Phase1.h"
#include "game/levels/special/common/SpecialCatalogue.h"
#include "game/levels/special/common/SpecialKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kHoleAt{0, 1.0f};
constexpr Vector2 kPileAt{3.3f, 1.0f};
constexpr Vector2 kPourAt{0, 1.6f};
const Color kSoil = Color::FromBytes(140, 95, 60), kDarkSoil = Color::FromBytes(95, 60, 35);
const Color kLeaf = Color::FromBytes(80, 170, 80), kWood = Color::FromBytes(150, 105, 65);

// The piles to dig (the first shown) and the stages that fill the hole.
const Vector2 kPiles[] = {{2.2f, 1.3f}, {1.8f, 1.0f}, {1.4f, 0.7f}};
const Vector2 kStages[] = {{2.0f, 0.5f}, {2.6f, 0.8f}, {3.0f, 1.0f}};

void BuildSPCLV2(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(200, 235, 190);
    FaceAt({-3.9f, 5.6f});
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* phases = Controller<SPCLV2_AllPhase>(level);

    auto garden = Screen("Garden", level);
    special::Caption(garden, "Caption1", "Plant the tree, fill the hole, water it");
    Make("Lawn", garden).At(0, -1.0f).Look(Flat({10.8f, 9.0f}, Color::FromBytes(150, 205, 120), -10));
    Make("Hole", garden).At(kHoleAt)
        .Look(special::Outline({2.6f, 1.1f}, PlaceholderShape::Ellipse, kDarkSoil, -8));

    // The basket of potatoes: it only stands there.
    auto basket = Make("Basket", garden).At(-3.3f, 1.0f)
                      .Look({.size = {2.0f, 1.4f}, .color = kWood, .label = "Basket", .order = -4});
    basket.Add<SPCLV2_Phase1_Basket>();
    Make("Potato", basket).At(0, 0.9f)
        .Look(Flat({.size = {1.2f, 0.7f}, .shape = PlaceholderShape::Ellipse, .color = Color::FromBytes(200, 160, 90),
                    .order = -5}))
        .Add<SPCLV2_Phase1_Potato>();

    // The soil piles, one at a time, and the hole's fill stages.
    std::vector<eng::Ref<eng::Transform>> piles, stages;
    for (size_t i = 0; i < std::size(kPiles); ++i) {
        auto pile = Make("Pile" + std::to_string(i + 1), garden).At(kPileAt)
                        .Look({.size = kPiles[i], .shape = PlaceholderShape::Ellipse, .color = kSoil, .label = "Soil",
                               .order = -4});
        if (i > 0) pile.Hidden();
        piles.emplace_back(pile.transform());
    }
    for (size_t i = 0; i < std::size(kStages); ++i)
        stages.emplace_back(Make("Fill" + std::to_string(i + 1), garden).At(kHoleAt.x, kHoleAt.y - 0.2f).Hidden()
                                .Look(Flat({.size = kStages[i], .shape = PlaceholderShape::Ellipse, .color = kSoil,
                                            .order = -4}))
                                .transform());
    auto grown = Make("Tree", garden).At(kHoleAt.x, kHoleAt.y + 1.6f).Hidden()
                     .Look({.size = {3.0f, 3.4f}, .shape = PlaceholderShape::Ellipse, .color = kLeaf, .label = "Tree",
                            .order = -5});
    Make("Trunk", grown).At(0, -1.7f).Look(Flat({0.5f, 1.2f}, kWood, -6));

    // The sapling: its leaves, and its stem as the second picture.
    auto* tree = Tool<SPCLV2_Phase1_Tree>(
        Make("Sapling", garden).At(-3.2f, -3.2f).Scale(0.44f)
            .Look({.size = {2.6f, 4.0f}, .shape = PlaceholderShape::Ellipse, .color = kLeaf, .label = "",
                   .order = 0}));
    tree->renderTree = Make("SaplingStem", tree).At(0, -1.6f).Look(Flat({0.6f, 1.6f}, kWood, 0)).sprite();
    // The small plant's caption on a tag across its leaves, upright and whole.
    Make("SaplingTag", tree).At(0, 0.4f).Look({.size = {3.9f, 1.4f}, .color = kLeaf, .label = "Sapling", .order = 1});
    tree->posDrop = {kHoleAt.x, kHoleAt.y, 0};

    auto* shovel = Tool<SPCLV2_Phase1_Shovel>(
        Make("Shovel", garden).At(3.2f, -3.4f).Scale(0.55f)
            .Look({.size = {1.8f, 3.6f}, .color = Color::FromBytes(150, 160, 175), .label = "Shovel", .order = 0}));
    shovel->renderSoil = Make("ShovelSoil", shovel).At(0, 1.3f).Hidden()
                             .Look(Flat({.size = {1.6f, 0.9f}, .shape = PlaceholderShape::Ellipse, .color = kSoil,
                                         .order = 0}))
                             .sprite();
    shovel->posDrop = {kHoleAt.x, kHoleAt.y, 0};
    shovel->trfSoils = piles;
    shovel->trfSoils2 = stages;
    shovel->trfTree = grown.transform();
    shovel->trfTreeHide = TouchOf(tree);

    // The water trough low in the scene fills the jar.
    Make("Trough", garden).At(0, -6.2f)
        .Look({.size = {3.6f, 1.4f}, .color = Color::FromBytes(110, 170, 230), .label = "Water", .order = -4});
    const Vector2 jarSize{3.2f, 3.0f};
    auto jarObject = Make("Jar", garden).At(0, -3.6f).Scale(0.5f)
                         .Look({.size = jarSize, .color = Color::FromBytes(230, 230, 235), .label = "Jar", .order = 0});
    auto* jar = Tool<SPCLV2_Phase1_Jar>(jarObject);
    jar->sprEmpty = jarObject.sprite()->sprite();
    jar->sprFull = eng::Placeholder::MakeSprite("Jar full", jarSize, PlaceholderShape::RoundedRectangle,
                                                Color::FromBytes(110, 170, 230));
    jar->posDrop = {kPourAt.x, kPourAt.y, 0};
    // The last fill stage is the soil the jar waters, so the planting and the
    // filling come before the watering.
    jar->trfSoil = stages.back();
    phases->jar = jar;
}

}  // namespace

void RegisterScenes_SPCLV2() { special::RegisterSpecial(2, BuildSPCLV2); }
