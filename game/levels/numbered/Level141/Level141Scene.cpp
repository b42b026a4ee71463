// "Level141": whack-a-mole. Six holes on a lawn for three slots; moles pop
// up and hide again, and a tap on a mole that is up hits it. With more
// holes than slots a slot that empties takes another random mole, so a
// hole does not keep one character. The counter above the
// lawn shows the hits against 40.
#include <memory>
#include <string>

#include "Level141_Hammer.h"
#include "Level141_Mole.h"
#include "Level141_MoleLook.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/audio/AudioClips.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/MixAndMatchSkin.h"
#include "game/core/SpineAnim.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/toolkit/LevelScript.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

const Vector2 kHoles[] = {{-3.3f, 1.6f}, {0.0f, 1.6f}, {3.3f, 1.6f}, {-3.3f, -3.2f}, {0.0f, -3.2f}, {3.3f, -3.2f}};
// One colour for each character; the loop that hands them out counts to 3, so the list must not be
// shorter.
const Color kCharacters[] = {Color::FromBytes(176, 122, 80), Color::FromBytes(150, 150, 160),
                             Color::FromBytes(230, 180, 110)};

// One skeleton for every hole: the three characters' animations and skins.
std::shared_ptr<eng::SkeletonData> MoleSkeleton() {
    auto data = std::make_shared<eng::SkeletonData>();
    data->name = "Mole";
    // Each suffix brings its own underscore, so it is joined straight to the character's id; the
    // number is the clip's length in seconds.
    const std::pair<const char*, float> kClips[] = {{"_Appear", 0.4f},    {"_Idle", 1.0f},      {"_Hit", 0.3f},
                                                    {"_Stun", 0.7f},      {"_Disappear", 0.4f}, {"_Idle_Hide", 1.0f}};
    // Each pass adds one skin and six clips, 18 clips in the end: the second adds the skin M2 and
    // the clips M2_Appear to M2_Idle_Hide.
    for (int m = 1; m <= 3; ++m) {
        const std::string id = "M" + std::to_string(m);
        data->AddSkin(id);
        for (const auto& [suffix, seconds] : kClips) data->AddAnimation(id + suffix, seconds);
    }
    return data;
}

// Sets up the lawn, the hammer and its counter before the holes, because each mole is given the
// hammer and is entered in its list.
void BuildLevel141(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(120, 196, 92);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 150, .TimeDone = 1.5f, .IsReduceLive = false}, cam);

    auto lawn = Make("Lawn", level);
    Make("Grass", lawn).At(0, -1.0f).Look(Flat({.size = {10.4f, 11.4f}, .color = Color::FromBytes(96, 170, 74),
                                          .order = -10}));
    auto* hammer = Controller<Level141_Hammer>(level);
    // The text given here is just the opening one; the hammer receives the canvas and the text
    // object below.
    const kit::Counter counter =
        kit::MakeCounter(level->transform(), {0, 5.3f}, "0/40", Color::FromBytes(255, 250, 230));
    hammer->canvas = counter.canvas;
    hammer->txt = counter.txt;
    Make("CounterBack", level).At(0, 5.3f).Look(Flat({.size = {3.4f, 1.2f}, .color = Color::FromBytes(70, 120, 56),
                                                .order = -5}));

    // Built once, outside the loop, and handed to the skeleton of each hole.
    const auto skeletonData = MoleSkeleton();
    for (size_t h = 0; h < std::size(kHoles); ++h) {
        const std::string n = std::to_string(h + 1);
        auto hole = Make("Mole" + n, level).At(kHoles[h]).Box(Vector2{2.8f, 3.4f});
        // Raises the touch box over the mole instead of the hole: it runs from 0.8 below the
        // hole's centre to 2.6 above it, and the body at rest from -0.1 to 2.1.
        hole.go()->GetComponent<eng::BoxCollider2D>()->SetOffset({0, 0.9f});
        // The sorting orders make the depth of a hole: back 0, body 1, stars 2, rim 3, hammer 4. A
        // new piece has to fit into this row.
        Make("HoleBack" + n, hole).Look(Flat({.size = {2.6f, 1.0f}, .shape = PlaceholderShape::Ellipse,
                                         .color = Color::FromBytes(60, 40, 28), .order = 0}));
        // Carries the offset of 1.0 above the hole, so the body's own local position is zero when
        // it is fully up.
        auto rise = Make("Rise" + n, hole).At(0, 1.0f);
        auto body = Make("Body" + n, rise).Look({.size = {1.8f, 2.2f}, .shape = PlaceholderShape::Ellipse,
                                                 .color = Color::white(), .label = "Mole", .order = 1});
        // A child of the body, so the stars move with it; at 1.2 they sit just above its top edge
        // at 1.1.
        auto stars = Make("Stars" + n, body).At(0, 1.2f).Hidden()
                         .Look({.size = {1.6f, 0.5f}, .color = Color::FromBytes(255, 226, 64), .label = "* * *", .order = 2});
        // Drawn over the body in the colour of the grass, so a mole that sinks behind it seems to
        // go into the ground.
        Make("HoleRim" + n, hole).At(0, -0.35f).Look({.size = {2.8f, 0.7f}, .shape = PlaceholderShape::Rectangle,
                                                      .color = Color::FromBytes(96, 170, 74), .label = "Hole", .order = 3});
        // Scaled to zero, the hammer is present but not visible; the mole gets its transform
        // further down.
        auto swing = Make("Hammer" + n, hole).At(1.3f, 1.9f).Scale(0.0f)
                         .Look(Flat({.size = {0.7f, 1.8f}, .color = Color::FromBytes(200, 70, 60), .order = 4}));

        auto* skeleton = hole.Add<eng::SkeletonAnimation>(skeletonData);
        // The skin and the clip named here must be among those MoleSkeleton adds; the hole starts
        // with the first character in its hidden loop.
        skeleton->initialSkinName = "M1";
        skeleton->animationName = "M1_Idle_Hide";
        skeleton->loop = true;
        auto* spine = hole.Add<SpineAnim>();
        spine->bone = skeleton;
        auto* skin = hole.Add<MixAndMatchSkin>();
        skin->skeletonAnimation = skeleton;
        auto* look = hole.Add<Level141_MoleLook>();
        look->body = body.transform();
        look->stars = stars.transform();
        // Each hole gets the full set of colours and not just one, since any of the three
        // characters can turn up in it.
        for (int c = 0; c < 3; ++c) look->slotColors[c] = kCharacters[c];

        auto* mole = hole.Add<Level141_Mole>();
        mole->hammer = hammer;
        mole->trfHammer = swing.transform();
        mole->clipHit = eng::AudioClips::Get("put_object");
        mole->clipAppear = eng::AudioClips::Get("pick_object_soft");
        mole->clipDisappear = eng::AudioClips::Get("put_object_soft");
        // Three entries with the same clip, so whichever of them is played sounds alike.
        mole->clipMoles = {eng::AudioClips::Get("soft_chime"), eng::AudioClips::Get("soft_chime"),
                           eng::AudioClips::Get("soft_chime")};
        // Entered in the order of kHoles, so index 0 is the upper left hole and index 5 the lower
        // right one.
        hammer->anims.emplace_back(mole);
    }
}

}  // namespace

// The one function here that other files can link to; the builder and its tables stay in the
// unnamed namespace.
void RegisterScenes_Level141() { SceneRegistry::Register("Level141", SceneKind::Numbered, BuildLevel141); }
