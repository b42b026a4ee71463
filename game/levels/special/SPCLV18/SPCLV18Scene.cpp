// "SPCLV18": the frosty windscreen. The scraper is passed over each patch of
// frost on the glass; every patch scraped glints and fades. With the glass
// clear the wiper sweeps across it frame by frame, and then the driver
// behind it waves and smiles (a heart shows). Then the key goes into the
// ignition; the driver waves once more and a second heart takes the first's
// place, which wins.
// The screen is 10.8 x 19.2 world units; everything touched stays between
// the HUD at the top and the corner buttons.
#include <memory>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Placeholder.h"
#include "game/kit/LevelKit.h"
#include "game/levels/special/SPCLV18/Nao_LvSp2.h"
#include "game/levels/special/common/SpecialCatalogue.h"
#include "game/levels/step_drag/Level133/AnimSpine_Lv133.h"
#include "game/levels/step_drag/common/ItemDrag_Targets_Lv133.h"
#include "game/levels/step_drag/common/FrameSequences.h"
#include "game/levels/step_drag/common/ItemTargetBox.h"
#include "game/levels/step_drag/common/StepSceneKit.h"
#include "game/toolkit/ItemStep.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kGlassAt{0, 2.0f};
constexpr Vector2 kGlassSize{8.0f, 4.6f};
const Vector2 kFrost[] = {{-2.4f, 2.9f}, {2.3f, 3.1f}, {-1.2f, 1.0f}, {1.6f, 0.8f}};
constexpr float kScraperReach = 0.5f;  // how near a patch the scraper's middle must pass
constexpr int kWiperFrames = 4;
constexpr Vector2 kIgnitionAt{2.6f, -2.2f};
const Color kFrostColor = Color::FromBytes(235, 245, 255);
const Color kKeyColor = Color::FromBytes(230, 190, 60);

std::shared_ptr<eng::SkeletonData> DriverSkeleton() {
    auto data = std::make_shared<eng::SkeletonData>();
    data->name = "Driver";
    data->AddBone("root", "", 0, 0);
    for (const auto& [name, length] : {std::pair{"sit", 2.0f}, {"wave", 0.6f}, {"smile", 0.5f}, {"nod", 1.0f}})
        data->AddAnimation(name, length);
    return data;
}

void BuildSPCLV18(eng::Scene&) {
    const step_kit::StepScene s = step_kit::MakeStepScene(Color::FromBytes(150, 180, 210), 60);
    Make("Caption", s.level).At(0, 6.4f)
        .Look({.size = {8.4f, 1.2f}, .color = Color(1, 1, 1, 0.6f), .label = "Scrape the frost, then start the car", .order = -5});
    Make("Car", s.level).At(0, 0.6f).Look(Flat({9.6f, 8.0f}, Color::FromBytes(200, 60, 60), -2));
    Make("Glass", s.level).At(kGlassAt).Look(Flat(kGlassSize, Color::FromBytes(60, 90, 120), -1));

    // The driver behind the glass: waves and smiles, then nods on.
    auto driverObject = Make("Driver", s.level).At(0, 1.8f);
    auto* skeleton = driverObject.Add<eng::SkeletonAnimation>(DriverSkeleton());
    skeleton->animationName = "sit";
    skeleton->loop = true;
    auto* look = driverObject.Add<eng::SkeletonPlaceholder>();
    look->size = {2.0f, 2.6f};
    look->color = Color::FromBytes(240, 200, 160);
    auto* moves = driverObject.Add<AnimSpine_Lv133>();
    moves->skeletonAnimation = skeleton;
    moves->timeDelay = 0.2f;
    moves->action = {"wave", "smile"};
    moves->stepAnimItems.resize(1);
    moves->anim = "nod";
    moves->isLvSp2 = true;
    // Each finished greeting shows the next heart alone.
    auto* hearts = Make("Hearts", s.level).Add<Active_Object_Sp2>();
    for (int i = 0; i < 2; ++i)
        hearts->items.emplace_back(Make("Heart" + std::to_string(i + 1), s.level).At(-3.4f + 1.2f * i, 5.2f).Hidden()
                                       .Look(Flat({1.0f, 1.0f}, Color::FromBytes(240, 80, 100), 6, PlaceholderShape::Circle)).go());
    moves->EventDones.emplace_back().AddCall(*hearts, &Active_Object_Sp2::OnActive);

    // The wiper's sweep, one frame after another, from where it rests at the
    // glass's left edge; it comes back to rest there and the greeting follows.
    auto* sweep = Make("WiperSweep", s.level).Add<Active_Frame_Sp2>();
    sweep->timeDelay = 0.3f;
    sweep->time = 0.25f;
    const auto wiper = [&](const std::string& name, float t) {
        return Make(name, s.level).At(kGlassAt.x - 3.0f + 6.0f * t, kGlassAt.y - 1.4f).Rotate(60.0f - 120.0f * t)
            .Look(Flat({0.25f, 3.2f}, Color::FromBytes(30, 30, 30), 5));
    };
    for (int k = 0; k < kWiperFrames; ++k) {
        auto frame = wiper("Wiper" + std::to_string(k + 1), static_cast<float>(k) / (kWiperFrames - 1));
        if (k > 0) frame.Hidden();
        sweep->items.emplace_back(frame.go());
    }
    auto restingWiper = wiper("WiperRest", 0).Hidden();
    sweep->ObjActives = {restingWiper.go()};
    sweep->ObjHides = {sweep->items.back()};
    sweep->EventDones.emplace_back().AddCall(*moves, &AnimSpine_Lv133::OnAnim);

    // Step 1: the scraper over every patch of frost.
    ItemStep* scrape = step_kit::AddStep(s, "StepScrape");
    auto scraperObject = Make("Scraper", s.level).At(-2.6f, -4.4f)
                             .Look({.size = {1.8f, 1.2f}, .color = Color::FromBytes(90, 160, 220), .label = "Scraper", .order = 8})
                             .Box().Body(eng::RigidbodyType2D::Kinematic);
    auto* scraper = scraperObject.Add<ItemDrag_Targets_Lv133>();
    scraper->itemStep = scrape;
    scraper->radius = kScraperReach;
    // One completion when the last patch goes, so letting go between
    // patches leaves the scraper in play.
    scraper->isLvSP4 = true;
    auto* glints = scraperObject.Add<Nao_LvSp2>();
    for (size_t i = 0; i < std::size(kFrost); ++i) {
        const std::string n = "Frost" + std::to_string(i + 1);
        auto frost = Make(n + "Patch", s.level).At(kFrost[i])
                         .Look(Flat({1.6f, 1.2f}, kFrostColor, 4, PlaceholderShape::Ellipse));
        auto* target = Make(n, s.level).At(kFrost[i]).Add<ItemTarget_Lv133>();
        target->ObjHides = {frost.go()};
        scraper->itemTarget_Lv133s.emplace_back(target);
        auto glint = Make(n + "Glint", s.level).At(kFrost[i]).Hidden()
                         .Look(Flat({0.9f, 0.9f}, Color(1, 1, 1, 0.9f), 6, PlaceholderShape::Circle));
        auto* spot = glint.Add<ItemTarget_LvSp2>();
        spot->spr = glint.sprite();
        glints->itemTarget_LvSp2s.emplace_back(spot);
    }
    scrape->itemDrag_Veks.emplace_back(scraper);
    scrape->EventDones.emplace_back().AddCall(*sweep, &Active_Frame_Sp2::OnAction);

    // Step 2: the key into the ignition.
    ItemStep* start = step_kit::AddStep(s, "StepKey");
    Make("Dashboard", s.level).At(0, -2.2f).Look(Flat({9.0f, 1.6f}, Color::FromBytes(70, 60, 60), 0));
    auto* ignition = Make("Ignition", s.level).At(kIgnitionAt).Add<ItemTargetBox>();
    auto turned = Make("KeyIn", s.level).At(kIgnitionAt).Hidden()
                      .Look(Flat({0.9f, 0.9f}, kKeyColor, 3, PlaceholderShape::Circle));
    step_kit::DropItem(start, s, "Key", {2.6f, -4.4f},
                       {.size = {1.2f, 1.2f}, .shape = PlaceholderShape::Circle, .color = kKeyColor, .label = "Key", .order = 8},
                       ignition, 0.7f, turned.go());
    start->EventDones.emplace_back().AddCall(*moves, &AnimSpine_Lv133::OnAnim);
}

}  // namespace

void RegisterScenes_SPCLV18() { special::RegisterSpecial(18, BuildSPCLV18); }
