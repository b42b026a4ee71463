// "Level19": the garden. Dig the hole with the shovel, drop a seed in, fill
// it back; water it from the tap with the can; charge the cloud over the
// pond and let it rain on the sprout. The plant grows and the level is won
// once the cloud has drifted off.
#include <string>

#include "Level19_AllPhase.h"
#include "engine/animation/Animator.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

const Color kSoil = Color::FromBytes(120, 80, 45);
const Color kGrass = Color::FromBytes(120, 190, 90);
constexpr Vector2 kHoleAt{0.3f, 0};
constexpr Vector2 kPileAt{-3.0f, 0.3f};
// Each piece pairs by index with one in kPilePieces. The build loop counts only this list, so the
// other needs at least as many entries.
constexpr Vector2 kSoilPieces[] = {{-0.6f, 0.05f}, {0, -0.15f}, {0.6f, 0.05f}};   // in the hole
constexpr Vector2 kPilePieces[] = {{-0.5f, 0}, {0.5f, 0}, {0, 0.45f}};            // on the pile
constexpr Vector2 kShovelHome{-3.0f, 3.8f};
constexpr Vector2 kSeedsHome{3.0f, 3.8f};
constexpr Vector2 kCanHome{0, 3.8f};
constexpr Vector2 kTapAt{3.4f, -3.6f};
constexpr Vector2 kPondAt{-2.8f, -4.6f};
// With the can's reach of 1.5 by 0.85, a release counts from x 1.0 to 4.0 and y 1.45 to 3.15. The
// can's home at y 3.8 lies outside, so letting it go there does not pour.
constexpr Vector2 kPourSpot{2.5f, 2.3f};  // where the can is let go to water the hole
// Must equal the can's kHomeShift: its Start takes that shift off the starting x to find its home,
// 20 - 20 = 0, which is also where Phase2 slides it.
constexpr float kWaitX = 20;              // the can and the cloud wait this far right

// Turns a zero-based index into a one-based name: "Soil" with 0 gives "Soil1".
std::string Pick(const char* prefix, size_t i) { return std::string(prefix) + std::to_string(i + 1); }

// The order matters because later objects take pointers to earlier ones: the controller, hole,
// pile and plant must exist before the tools that refer to them.
void BuildLevel19(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(200, 230, 250);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1.5f}, cam);
    auto* phases = Controller<Level19_AllPhase>(level);

    Make("Ground", level).At(0, -2.3f, 3).Look(Flat({10.8f, 5.4f}, kGrass, -10));
    Make("Pond", level).At(kPondAt.x, kPondAt.y, 2).Look({.size = {3.4f, 1.6f}, .shape = PlaceholderShape::Ellipse,
                                                          .color = Color::FromBytes(90, 160, 230), .label = "Pond",
                                                          .order = -8});
    Make("Tap", level).At(kTapAt.x, kTapAt.y, 2).Look({.size = {1.8f, 1.8f}, .color = Color::FromBytes(150, 150, 165),
                                                        .label = "Tap", .order = -8});
    auto hole = Make("Hole", level).At(kHoleAt.x, kHoleAt.y, 2)
                    .Look(Flat({2.4f, 1.0f}, Color::FromBytes(70, 45, 25), -6, PlaceholderShape::Ellipse));
    auto pile = Make("Pile", level).At(kPileAt.x, kPileAt.y, 2)
                    .Look(Flat({2.2f, 0.4f}, Color(kSoil.r, kSoil.g, kSoil.b, 0.35f), -7, PlaceholderShape::Ellipse));

    // The plant: the sprout after the watering, then stem and flower as it grows.
    auto plant = Make("Plant", level).At(kHoleAt.x, kHoleAt.y + 0.6f, 1.5f);
    // Hidden like the stem and flower, but the watering can shows it, not the animator. It is also
    // the spot the charged cloud is measured against.
    auto sprout = Make("Sprout", plant).Hidden().Look(Flat({0.5f, 0.6f}, Color::FromBytes(60, 170, 60), 1,
                                                            PlaceholderShape::Ellipse));
    // Centred 0.9 up and 1.8 high, so it rises from the plant's origin to 1.8. The flower, 1.2
    // across and centred at 2.0, covers its tip.
    auto stem = Make("Stem", plant).At(0, 0.9f).Hidden().Look(Flat({0.25f, 1.8f}, Color::FromBytes(50, 150, 50), 1));
    auto flower = Make("Flower", plant).At(0, 2.0f).Hidden()
                      .Look(Flat({1.2f, 1.2f}, Color::FromBytes(250, 120, 160), 2, PlaceholderShape::Circle));
    // The events run long after this function has returned, so they hold Refs and test them before
    // use.
    auto* grow = plant.Add<eng::Animator>();
    grow->AddState("grow", 1.2f)
        .AddEvent(0.4f, [s = eng::Ref<eng::GameObject>(stem.go())] { if (s) s->SetActive(true); })
        .AddEvent(1.0f, [f = eng::Ref<eng::GameObject>(flower.go())] { if (f) f->SetActive(true); });
    // Left on, the plant could grow before the rain; the cloud enables it once the rain ends.
    grow->SetEnabled(false);

    // Screen 1: the shovel, the seed bag, the soil.
    auto shovelObject = Make("Shovel", level).At(kShovelHome.x, kShovelHome.y, 0.5f)
                            .Look({.size = {1.3f, 0.8f}, .color = Color::FromBytes(170, 170, 180), .order = 0});
    Make("ShovelHandle", shovelObject).At(-0.6f, 0.9f, 0.01f).Rotate(35)
        .Look(Flat({0.22f, 2.0f}, Color::FromBytes(150, 100, 60), -1));
    // The touch box is larger than the 1.3 by 0.8 blade, so the lower part of the handle can be
    // grabbed too.
    auto* shovel = Tool<Level19_Xeng>(shovelObject.Box(Vector2{1.6f, 1.8f}));
    shovel->touch = TouchOf(shovel);
    shovel->trfDrop = hole.transform();
    shovel->trfDrop2 = pile.transform();
    shovel->level19 = phases;
    // This is the hole's renderer, not the shovel's: the last scoop gives it spr, made in the
    // hole's own size so that the filled hole covers the same area.
    shovel->render = hole.sprite();
    shovel->xeng = shovelObject.sprite();
    shovel->spr = eng::Placeholder::MakeSprite("", {2.4f, 1.0f}, PlaceholderShape::Ellipse, kSoil);
    for (size_t i = 0; i < std::size(kSoilPieces); ++i) {
        // The piece belongs to the hole, and Arrive puts it back under the hole after carrying it,
        // ready for the filling.
        shovel->trfDat1.emplace_back(Make(Pick("Soil", i), hole).At(kSoilPieces[i].x, kSoilPieces[i].y, -0.01f)
                                         .Look(Flat({0.7f, 0.5f}, kSoil, 1, PlaceholderShape::Circle)).transform());
        // Hidden until the soil piece with the same index has been carried over.
        shovel->trfDat2.emplace_back(Make(Pick("PileSoil", i), pile).At(kPilePieces[i].x, kPilePieces[i].y, -0.01f)
                                         .Hidden().Look(Flat({0.7f, 0.5f}, kSoil, 1, PlaceholderShape::Circle))
                                         .transform());
    }
    auto seedsObject = Make("Seeds", level).At(kSeedsHome.x, kSeedsHome.y, 0.5f)
                           .Look({.size = {1.4f, 1.7f}, .color = Color::FromBytes(230, 200, 120), .label = "Seeds",
                                  .order = 2});
    auto* seeds = Tool<Level19_HatGiong>(seedsObject);
    seeds->touch = TouchOf(seeds);
    seeds->trfDrop = hole.transform();
    // Its active flag is the record of planting: GetActionDone reads it, and the shovel will not
    // fill the hole before it is set. Starting it visible would let the filling begin without the
    // bag.
    seeds->trfHatGiong = Make("Seed", hole).At(0, 0.05f, -0.02f).Hidden()
                             .Look(Flat({0.4f, 0.3f}, Color::FromBytes(240, 220, 150), 2, PlaceholderShape::Ellipse))
                             .go();
    // Tied here because the bag is made after the shovel. Without this link the shovel would still
    // dig, but its release would return before any filling.
    shovel->hatGiong = seeds;

    // Screen 2: the can, waiting 20 to the right of its home.
    const Color can = Color::FromBytes(80, 140, 200);
    // The see-through colour marks the can as empty; the filled sprite uses the same colour
    // opaque.
    auto canObject = Make("Can", level).At(kCanHome.x + kWaitX, kCanHome.y, 0.5f)
                         .Look({.size = {1.6f, 1.4f}, .color = Color(can.r, can.g, can.b, 0.55f), .label = "Watering can",
                                .order = 2});
    auto* water = Tool<Level19_BinhNuoc>(canObject);
    water->touch = TouchOf(water);
    water->render = canObject.sprite();
    // The filled can keeps the empty one's drawn size and name.
    const eng::SpritePtr& emptyCan = canObject.sprite()->sprite();
    // Has to be a sprite object of its own: the can tells full from empty by comparing the sprite
    // it shows with this one.
    water->spr = eng::Placeholder::MakeSprite(emptyCan->label, emptyCan->size(), PlaceholderShape::RoundedRectangle, can);
    // The spot lies up and right of the hole because the water hangs on the can's left side, at x
    // -1.1.
    water->trfDrop1 = Make("WaterSpot", level).At(kPourSpot.x, kPourSpot.y, 2).transform();
    water->trfDrop2 = Make("TapSpout", level).At(kTapAt.x, kTapAt.y, 2).transform();
    water->trfAnim = Make("Watering", canObject).At(-1.1f, 0.2f, -0.01f).Hidden()
                         .Look(Flat({0.5f, 1.2f}, Color(0.5f, 0.75f, 1, 0.8f), 3)).go();
    water->trfCay = sprout.go();
    water->level19 = phases;

    // Screen 3: the cloud, waiting to the right; the level's one task.
    auto cloudObject = Make("Cloud", level).At(kWaitX, 4.8f, 0.4f)
                           .Look({.size = {2.8f, 1.6f}, .shape = PlaceholderShape::Ellipse,
                                  .color = Color::FromBytes(245, 245, 250), .order = 3})
                           .Box();
    auto* cloud = Task<Level19_Cloud>(level, cloudObject);
    cloud->touch = TouchOf(cloud);
    cloud->render = cloudObject.sprite();
    // Same size as the pale cloud, so charging changes only the colour. The cloud compares sprites
    // in the same way as the can.
    cloud->spr = eng::Placeholder::MakeSprite("Cloud", {2.8f, 1.6f}, PlaceholderShape::Ellipse,
                                              Color::FromBytes(130, 140, 160));
    cloud->trfDrop1 = sprout.transform();
    cloud->trfDrop2 = Make("PondMiddle", level).At(kPondAt.x, kPondAt.y, 2).transform();
    // With the cloud raised to y 3.23 this picture spans y 0.73 to 2.53, just reaching the sprout,
    // whose top is at 0.9.
    cloud->trfAnim = Make("Rain", cloudObject).At(0, -1.6f, -0.01f).Hidden()
                         .Look(Flat({2.0f, 1.8f}, Color(0.5f, 0.7f, 1, 0.6f), 2)).go();
    cloud->trfCay = grow;

    // The controller slides these four and skips an empty one without a word, so a forgotten link
    // would leave that tool where it stands.
    phases->trfXeng = shovel->transform();
    phases->trfHatGiong = seeds->transform();
    phases->trfBinhNuoc = water->transform();
    phases->trfMay = cloud->transform();
}

}  // namespace

void RegisterScenes_Level19() { SceneRegistry::Register("Level19", SceneKind::Numbered, BuildLevel19); }
