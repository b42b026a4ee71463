// "Level83": the swap-sort row. Four numbered blocks lie in a row, out of
// order; a block dragged along the row and let go near another one's place
// changes places with it. With 1 to 4 in order from the left the clock
// stops, the sleeping cat above the row wakes and cheers, and the level is
// won when its cheer is over.
#include <memory>
#include <string>

#include "Level83_AllPhase.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr float kRowY = -2.2f;
constexpr float kPlaces[] = {-3.3f, -1.1f, 1.1f, 3.3f};
constexpr Vector2 kBlock{2.0f, 2.4f};
constexpr float kCheer = 1.5f;  // the success animation's length

struct Block {
    const char* label;
    int startPlace;  // where it stands at the start; its number - 1 is where it belongs
    Color color;
};
const Block kBlocks[] = {
    {"1", 2, Color::FromBytes(240, 110, 100)},
    {"2", 0, Color::FromBytes(245, 180, 70)},
    {"3", 3, Color::FromBytes(120, 200, 110)},
    {"4", 1, Color::FromBytes(100, 150, 235)},
};

std::shared_ptr<eng::SkeletonData> CheerSkeleton() {
    auto data = std::make_shared<eng::SkeletonData>();
    data->name = "Cat";
    data->AddAnimation("Idle", 2.0f);
    data->AddAnimation("Action", kCheer);
    return data;
}

void BuildLevel83(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(230, 220, 250);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f}, cam);
    auto* row = Controller<Level83_AllPhase>(level);
    row->clip = eng::AudioClips::Get("finish_sparkle");

    Make("Shelf", level).At(0, kRowY - 1.5f, 1).Look(Flat({10, 0.5f}, Color::FromBytes(150, 110, 80), -5));
    // Each place's number on a tag under the shelf, where the block standing
    // on the place leaves it in view.
    for (size_t i = 0; i < std::size(kPlaces); ++i) {
        Make("Place" + std::to_string(i + 1), level).At(kPlaces[i], kRowY, 0.5f)
            .Look({.size = {kBlock.x + 0.1f, kBlock.y + 0.1f}, .color = Color(1, 1, 1, 0.35f), .label = "", .order = -2});
        Make("Place" + std::to_string(i + 1) + "Number", level).At(kPlaces[i], kRowY - 2.2f, 0.5f)
            .Look({.size = {0.9f, 0.7f}, .color = Color(1, 1, 1, 0.8f), .label = std::to_string(i + 1), .order = -2});
    }

    for (int i = 0; i < static_cast<int>(std::size(kBlocks)); ++i) {
        const Block& b = kBlocks[i];
        auto object = Make(std::string("Block") + b.label, level).At(kPlaces[b.startPlace], kRowY)
                          .Look({.size = kBlock, .color = b.color, .label = b.label})
                          .Box();
        object.Add<TouchSpriteRenderer>();
        auto* piece = object.Add<Level83_DragDrop>();
        piece->CurrentIndex = b.startPlace;
        piece->CorrectIndex = i;
        piece->clipPick = eng::AudioClips::Get("pick_object_soft");
        piece->clipPut = eng::AudioClips::Get("put_object_soft");
        row->touchs.emplace_back(piece);
    }

    row->trfNonAnim = Make("CatAsleep", level).At(0, 2.6f)
                          .Look({.size = {3.0f, 2.4f}, .shape = PlaceholderShape::Ellipse,
                                 .color = Color::FromBytes(170, 160, 175), .label = "Zzz"})
                          .go();
    auto cat = Make("CatCheer", level).At(0, 2.6f).Hidden();
    auto* skeleton = cat.Add<eng::SkeletonAnimation>(CheerSkeleton());
    skeleton->animationName = "Idle";
    skeleton->loop = true;
    auto* look = cat.Add<eng::SkeletonPlaceholder>();
    look->size = {3.0f, 3.0f};
    look->label = "Cat";
    look->color = Color::FromBytes(250, 190, 90);
    auto* spine = cat.Add<SpineAnim>();
    spine->bone = skeleton;
    row->trfAnim = spine;
}

}  // namespace

void RegisterScenes_Level83() { SceneRegistry::Register("Level83", SceneKind::Numbered, BuildLevel83); }
