// "Level121": bubbles. First the player pours the soap into the tub; then
// the frog by the tub blows bursts of bubbles every couple of seconds,
// which drift to the right, and the player pops them by tapping. Ten pops
// win (the counter shows "3/10").
// The bubbles vanish past the screen's right edge (and above and below it).
// The screen is 10.8 x 19.2 world units; the bubbles drift through the
// middle band, clear of the HUD and the corner buttons.
#include <memory>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/levels/step_drag/Level121/Bubbles_Lv121.h"
#include "game/levels/step_drag/common/BoxStepItems.h"
#include "game/levels/step_drag/common/StepSceneKit.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr int kTotal = 10;
constexpr int kPool = 14;     // enough for two bursts in flight
constexpr int kPocks = 4;
constexpr const char* kIdle = "idle";
constexpr const char* kBlow = "blow";
constexpr Vector2 kFrogAt{-3.4f, 1.2f};
constexpr Vector2 kMouth{-2.2f, 1.9f};
constexpr Vector2 kTubAt{-0.6f, -3.4f};

std::shared_ptr<eng::SkeletonData> FrogSkeleton() {
    auto data = std::make_shared<eng::SkeletonData>();
    data->name = "Frog";
    data->AddAnimation(kIdle, 1.0f);
    data->AddAnimation(kBlow, 0.6f);
    return data;
}

void BuildLevel121(eng::Scene&) {
    const step_kit::StepScene s = step_kit::MakeStepScene(Color::FromBytes(190, 225, 240), 90);
    LevelControl* level = s.level;

    Make("Caption", level).At(0, 6.4f)
        .Look({.size = {8.4f, 1.2f}, .color = Color(1, 1, 1, 0.6f), .label = "Soap in the tub, then pop the bubbles", .order = -5});

    // Step 1: the soap into the tub.
    ItemStep* soapStep = step_kit::AddStep(s, "StepSoap");
    auto tub = Make("Tub", level).At(kTubAt)
                   .Look({.size = {3.4f, 1.6f}, .color = Color::FromBytes(120, 150, 200), .label = "Tub", .order = 1});
    auto* tubTop = Make("TubTop", tub).At(0, 1.0f).Add<ItemTargetBox>();
    tubTop->size = {2.4f, 1.2f};
    auto soapObject = Make("Soap", level).At(3.2f, -4.4f)
                          .Look({.size = {1.4f, 1.8f}, .color = Color::FromBytes(240, 130, 180), .label = "Soap", .order = 8})
                          .Box().Body(eng::RigidbodyType2D::Kinematic);
    auto* soap = soapObject.Add<ItemDrag_VEk_Array>();
    soap->itemStep = soapStep;
    soap->radius = 1.0f;
    soap->isReturnPoint = true;
    soap->itemTargetBoxes = {tubTop};
    soap->ObjHides = {soapObject.go()};
    soap->ObjShows = {Make("TubFoam", tub).At(0, 0.8f).Hidden()
                          .Look(Flat({3.0f, 0.6f}, Color(1, 1, 1, 0.9f), 2)).go()};
    // The soap's mark stands over the tub's rim, clear of the tub's caption.
    ShowsWhatItTakes(tubTop->transform(), *soapObject.go(), {0, 0.4f});
    soapStep->itemDrag_Veks.emplace_back(soap);

    // Step 2, the last: the bubbles, counted by the manager.
    ItemStep* bubbleStep = step_kit::AddStep(s, "StepBubbles");
    auto* manager = Make("Bubbles", level).Add<Bubble_Manager_Lv121>();
    manager->itemStep = bubbleStep;
    manager->total = kTotal;
    manager->txt = MakeCounter(level->transform(), {0, 4.8f}, "0/10", Color::FromBytes(40, 70, 120)).txt;
    for (int i = 0; i < kPool; ++i) {
        auto b = Make("Bubble" + std::to_string(i + 1), level).Hidden()
                     .Look(Flat({0.9f, 0.9f}, Color(0.85f, 0.95f, 1, 0.8f), 10, PlaceholderShape::Circle))
                     .Circle(0.5f).Body(eng::RigidbodyType2D::Dynamic);
        auto* body = b.go()->GetComponent<eng::Rigidbody2D>();
        body->SetGravityScale(0);
        auto* bubble = b.Add<Bubble_Lvl>();
        bubble->rig = body;
        manager->bubble_Lvls.emplace_back(bubble);
    }
    for (int i = 0; i < kPocks; ++i)
        manager->pocks.emplace_back(Make("Pock" + std::to_string(i + 1), level).Hidden()
                                        .Look(Flat({1.3f, 1.3f}, Color(1, 1, 1, 0.6f), 11, PlaceholderShape::Circle)).go());
    // The edges where bubbles vanish, just off the screen.
    const struct {
        const char* name;
        Vector2 at, size;
    } edges[] = {{"EdgeRight", {6.6f, 0}, {1, 20}}, {"EdgeTop", {0, 10.3f}, {14, 1}}, {"EdgeBottom", {0, -10.3f}, {14, 1}}};
    for (const auto& e : edges) Make(e.name, level).At(e.at).Box(e.size).Trigger();

    // The frog comes once the soap is in.
    auto frogObject = Make("Frog", level).At(kFrogAt).Hidden();
    auto* skeleton = frogObject.Add<eng::SkeletonAnimation>(FrogSkeleton());
    skeleton->animationName = kIdle;
    skeleton->loop = false;
    auto* look = frogObject.Add<eng::SkeletonPlaceholder>();
    look->size = {2.6f, 2.2f};
    look->color = Color::FromBytes(90, 180, 90);
    auto* frog = frogObject.Add<AnimSpine_Lv121>();
    frog->anim = skeleton;
    frog->animIdle = kIdle;
    frog->animAction = kBlow;
    frog->bubble = manager;
    frog->point = Make("FrogMouth", level).At(kMouth).go();
    soapStep->itemShows.emplace_back(frogObject.go());
}

}  // namespace

void RegisterScenes_Level121() { SceneRegistry::Register("Level121", SceneKind::StepDrag, BuildLevel121); }
