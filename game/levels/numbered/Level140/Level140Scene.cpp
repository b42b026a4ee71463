// "Level140": toy fishing. Five fish ride a turning pond and open their
// mouths now and then; drag the rod so its hook touches a fish with an open
// mouth, then bring it over the bowl at the bottom (or let go).
#include <cmath>
#include <string>

#include "Level140_Fish.h"
#include "Level140_FishingRod.h"
#include "engine/audio/AudioClips.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kPond{0, 1.6f};
// Keeps the fish on open water: with a half width of 0.65 they span 1.45 to 2.75 from the centre,
// between the island's edge at 0.8 and the water's at 3.1.
constexpr float kFishRing = 2.1f;  // the fish's distance from the pond's centre
constexpr int kFish = 5;
constexpr Vector2 kFishSize{1.3f, 0.9f};
constexpr Vector2 kRodRest{3.3f, -2.4f};
// The finger holds the grip, so the hook works 2.3 lower: to reach a fish at the bottom of the
// ring, y = 1.6 - 2.1 = -0.5, the grip has to be at y = 1.8.
constexpr Vector2 kHook{0, -2.3f};  // below the grip
const Color kFishColors[kFish] = {Color::FromBytes(250, 120, 80), Color::FromBytes(255, 200, 60),
                                  Color::FromBytes(120, 220, 120), Color::FromBytes(240, 120, 200),
                                  Color::FromBytes(130, 170, 255)};

// Darkens a fish's colour for the shut mouth and keeps it opaque; the first fish goes from 250,
// 120, 80 to 175, 84, 56.
Color Shut(Color c) { return Color(c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, 1); }

// Builds the pond, the rod, the fish and the bowl, and fills in the rod's references last, when
// the objects they point to exist.
void BuildLevel140(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(236, 226, 196);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1.5f, .IsReduceLive = false}, cam);

    Make("Title", level).At(0, 5.6f).Look({.size = {8.4f, 1.0f}, .color = Color::FromBytes(214, 200, 160),
                                          .label = "Hook the fish with open mouths", .order = -12});

    // The pond turns; each fish sits on a holder that it keeps upright.
    Make("PondRim", level).At(kPond).Look(Flat({.size = {6.8f, 6.8f}, .shape = PlaceholderShape::Circle,
                                                           .color = Color::FromBytes(70, 120, 200), .order = -10}));
    // The rod turns this transform, so the water, the island and the fish holders go round as its
    // children, while the rim belongs to the level and stands still.
    auto pond = Make("Pond", level).At(kPond);
    Make("Water", pond).Look(Flat({.size = {6.2f, 6.2f}, .shape = PlaceholderShape::Circle,
                              .color = Color::FromBytes(110, 180, 240), .order = -9}));
    Make("Island", pond).Look(Flat({.size = {1.6f, 1.6f}, .shape = PlaceholderShape::Circle,
                               .color = Color::FromBytes(90, 160, 90), .order = -8}));

    auto rodObject = Make("Rod", level).At(kRodRest).Box(Vector2{1.4f, 3.0f});
    // Shifts the touch box down along the stick: it reaches from 0.9 above the grip to 2.1 below
    // it and ends just short of the hook's centre at 2.3.
    rodObject.go()->GetComponent<eng::BoxCollider2D>()->SetOffset({0, -0.6f});
    // Made before the fish, because the loop below enters each of them in the rod's list.
    auto* rod = Task<Level140_FishingRod>(level, rodObject);
    for (int i = 0; i < kFish; ++i) {
        const std::string n = std::to_string(i + 1);
        // Sine for x and cosine for y start the ring at the top and go clockwise in steps of 72
        // degrees: fish 1 sits at (0, 2.1), fish 2 at about (2.0, 0.65).
        const float a = 6.2831853f * static_cast<float>(i) / kFish;
        auto holder = Make("FishHolder" + n, pond).At(kFishRing * std::sin(a), kFishRing * std::cos(a));
        auto fishObject = Make("Fish" + n, holder);
        auto* fish = fishObject.Add<Level140_Fish>();
        fish->sprOn = eng::Placeholder::MakeSprite("open", kFishSize, PlaceholderShape::Ellipse, kFishColors[i]);
        fish->sprOff = eng::Placeholder::MakeSprite("shut", kFishSize, PlaceholderShape::Ellipse, Shut(kFishColors[i]));
        fish->spr = eng::Placeholder::MakeSprite("", kFishSize, PlaceholderShape::RoundedRectangle, kFishColors[i]);
        auto* render = fishObject.Add<eng::SpriteRenderer>();
        // Starts with the mouth shut, so CheckRod refuses a catch until the first opening. The
        // renderer can be added after the fish component, which looks it up only in Start.
        render->SetSprite(fish->sprOff);
        // Above the water and the island. SetDone lowers it to 0, which is still in front of the
        // bowl's glass at -6.
        render->SetSortingOrder(2);
        rod->fishes.emplace_back(fish);
    }

    // The bowl sits where the rod's bowl test looks for it.
    const eng::Vector2 bowlAt = Level140_FishingRod::kBowlCentre;
    // This position is local to the level while the bowl test is in world coordinates, so the two
    // agree only as long as the level stands unscaled at the origin.
    auto bowl = Make("Bowl", level).At(bowlAt);
    // The glass spans -2.4 to 2.4 across and -1.1 to 1.7 in height, roughly the area from which
    // DropInBowl draws its landing spots.
    Make("BowlGlass", bowl).At(0, 0.3f).Look({.size = {4.8f, 2.8f}, .shape = PlaceholderShape::Ellipse,
                                              .color = Color(0.75f, 0.9f, 1, 0.8f), .label = "Bowl", .order = -6});

    // The rod: the grip is what the finger holds, the hook hangs below it.
    auto restPicture = Make("RodAtRest", rodObject).At(0, -0.6f).Rotate(-20)
                           .Look(Flat({.size = {0.3f, 3.0f}, .color = Color::FromBytes(150, 96, 50), .order = 5}));
    // Hidden at first, as the rod starts at rest; OnDown and OnUp swap this picture with the
    // tilted one.
    auto heldPicture = Make("RodHeld", rodObject).At(0, -0.6f).Hidden()
                           .Look(Flat({.size = {0.3f, 3.0f}, .color = Color::FromBytes(200, 120, 60), .order = 5}));
    // The grip and the hook are children of the rod itself, not of either picture, so they stay
    // visible through the swap.
    Make("Grip", rodObject).Look({.size = {1.0f, 0.8f}, .color = Color::FromBytes(110, 70, 40), .label = "Rod", .order = 6});
    auto hook = Make("Hook", rodObject).At(kHook)
                    .Look(Flat({.size = {0.45f, 0.45f}, .shape = PlaceholderShape::Circle, .color = Color::FromBytes(80, 80, 90),
                           .order = 7}));

    auto* audio = rodObject.Add<eng::AudioSource>();
    audio->clip = eng::AudioClips::Get("pour_water");
    audio->loop = true;
    // Replaces the default of 20; at 18 degrees per second the pond takes 20 s for a full turn.
    rod->speed = 18;
    rod->trfCenter = pond.transform();
    rod->trfOn = heldPicture.transform();
    rod->trfOff = restPicture.transform();
    // OnDrag measures catches and the bowl test from this point, and a hooked fish becomes its
    // child.
    rod->trfC = hook.transform();
    rod->trfBowl = bowl.transform();
    rod->source = audio;
    rod->clip = eng::AudioClips::Get("soft_chime");
}

}  // namespace

void RegisterScenes_Level140() { SceneRegistry::Register("Level140", SceneKind::Numbered, BuildLevel140); }
