// "Level23": the hungry cats. Three cats sit behind their empty bowls, each
// bowl in its cat's colour; below them the fish box is shut. A tap slides its
// lid aside; each fish goes into the bowl of its colour. With every cat fed
// they all celebrate, and the level is won.
#include <memory>
#include <string>

#include "Level23_Cat.h"
#include "Level23_IsWin.h"
#include "Level23_TouchMove.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "game/core/MixAndMatchSkin.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/toolkit/DragDropActiveDrop.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// One row drives a whole set: `x` places the cat, its bowl and its drop, while `fishX` is local to
// the fish box. The one colour on cat, bowl and fish is what tells the player where each fish
// goes.
struct CatLook {
    const char* name;
    const char* skin;
    Color color;
    float x;
    float fishX;  // in the fish box
};
// The fish don't lie in the order of their cats: the black cat sits rightmost, but its fish is
// leftmost at -1.2. The row order is also the order of the win check's list.
const CatLook kCats[] = {
    {"Cat1", "cat_ginger", Color::FromBytes(240, 150, 60), -3.4f, 0.2f},
    {"Cat2", "cat_grey", Color::FromBytes(150, 150, 165), 0, 1.4f},
    {"Cat3", "cat_black", Color::FromBytes(70, 65, 80), 3.4f, -1.2f},
};
constexpr float kCatY = 3.4f, kBowlY = 1.2f;
constexpr Vector2 kBoxAt{0, -4.6f};
constexpr Vector2 kFishBox{1.2f, 1.2f};
constexpr Vector2 kBowlBox{2.4f, 2.0f};

// Declares clips and skins by name and length only, in one data object shared by the three cats.
// The names must match the strings in kCats and those given to Level23_Cat below, which finds its
// clips and skins by them.
std::shared_ptr<eng::SkeletonData> CatSkeleton() {
    auto data = std::make_shared<eng::SkeletonData>();
    data->name = "Cat";
    const std::pair<const char*, float> clips[] = {{"Idle", 1.6f}, {"Idle_Full", 1.6f}, {"Hit_Bowl", 0.8f},
                                                   {"Sad", 1.0f},  {"Smile", 1.0f},     {"Win", 1.5f}};
    for (const auto& [name, seconds] : clips) data->AddAnimation(name, seconds);
    for (const char* skin : {"bowl_empty", "bowl_full", "cat_ginger", "cat_grey", "cat_black"}) data->AddSkin(skin);
    return data;
}

void BuildLevel23(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(236, 220, 200);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f}, cam);
    auto* win = Controller<Level23_IsWin>(level);
    win->clipWin = eng::AudioClips::Get("finish_sparkle");

    Make("Floor", level).At(0, -3.4f, 1).Look(Flat({10.8f, 12.4f}, Color::FromBytes(200, 170, 130), -10));
    auto box = Make("FishBox", level).At(kBoxAt.x, kBoxAt.y, 0.5f)
                   .Look({.size = {4.6f, 2.0f}, .color = Color::FromBytes(90, 150, 200), .label = "", .order = -2});
    const auto skeletonData = CatSkeleton();
    for (const CatLook& c : kCats) {
        auto object = Make(c.name, level).At(c.x, kCatY).Box(Vector2{2.6f, 2.8f});
        auto* skeleton = object.Add<eng::SkeletonAnimation>(skeletonData);
        auto* look = object.Add<eng::SkeletonPlaceholder>();
        look->size = {2.4f, 2.8f};
        look->label = "Cat";
        look->color = c.color;
        object.Add<SpineAnim>()->bone = skeleton;
        object.Add<MixAndMatchSkin>()->skeletonAnimation = skeleton;
        auto* cat = object.Add<Level23_Cat>();
        // The empty bowl has to come first: OnFish erases the first id and appends `skinBowl`, so
        // {bowl_empty, cat_ginger} becomes {cat_ginger, bowl_full}. With the order swapped,
        // feeding would strip the cat's own skin.
        cat->skins = {"bowl_empty", c.skin};
        cat->skinBowl = "bowl_full";
        cat->animIdle = "Idle";
        cat->animIdle2 = "Idle_Full";
        cat->animHit_Bowl = "Hit_Bowl";
        cat->animSad = "Sad";
        cat->animSmile = "Smile";
        cat->animWin = "Win";
        cat->clipSad = eng::AudioClips::Get("put_object_soft");
        cat->clipSmile = eng::AudioClips::Get("soft_chime");
        cat->win = win;
        // Cat and win check refer to each other: a fed cat calls the check, and the check reads
        // every cat in this list.
        win->cats.emplace_back(cat);

        const std::string n = c.name;
        Make(n + "Bowl", level).At(c.x, kBowlY, 0.4f)
            .Look(Flat({2.0f, 0.9f}, Color(c.color.r, c.color.g, c.color.b, 0.45f), -1, PlaceholderShape::Ellipse));
        auto fishObject = Make(n + "Fish", box).At(c.fishX, 0.1f, -0.1f)
                              .Look({.size = {1.1f, 0.6f}, .shape = PlaceholderShape::Ellipse, .color = c.color,
                                     .label = "Fish", .order = 1})
                              .Box(kFishBox);
        auto* touch = fishObject.Add<TouchSpriteRenderer>();
        auto* fish = fishObject.Add<DragDropActiveDrop>();
        fish->touch = touch;
        fish->render = fishObject.sprite();
        CentredDrop(fish, level, n + "Drop", {c.x, kBowlY}, kBowlBox, kFishBox);
        // The fish is a child of the box, so the bowl's place is rewritten relative to kBoxAt. For
        // Cat1 that gives x = -3.4 - 0 = -3.4 and y = 1.2 + 0.1 + 4.6 = 5.9.
        fish->localPositionDrop = {c.x - kBoxAt.x, kBowlY + 0.1f - kBoxAt.y, -0.1f};
        fish->LayerDrag = 10;
        fish->LayerDrop = 2;
        fish->IsMoveBegin = true;
        // The colour match rests on this pairing: the fish's drop lies at the bowl of its own row,
        // and its event feeds the cat of that same row.
        fish->ClickEvent.AddCall(*cat, &Level23_Cat::OnFish);
    }

    // Slightly larger than the box (4.8 by 2.2 against 4.6 by 2.0), nearer on z and higher in
    // order than the fish, so it covers them until it slides away.
    auto lid = Make("Lid", box).At(0, 0, -0.3f)
                   .Look({.size = {4.8f, 2.2f}, .color = Color::FromBytes(60, 110, 160), .label = "Tap to open",
                          .order = 4})
                   .Box();
    auto* move = lid.Add<Level23_TouchMove>();
    move->touch = lid.Add<TouchSpriteRenderer>();
    // Local to the box, with z unchanged. The lid's lower edge ends at 2.6 - 1.1 = 1.5, clear of
    // the fish's boxes, which reach up to 0.1 + 0.6 = 0.7.
    move->posMove = {0, 2.6f, -0.3f};
    move->clip = eng::AudioClips::Get("pick_object");
}

}  // namespace

void RegisterScenes_Level23() { SceneRegistry::Register("Level23", SceneKind::Numbered, BuildLevel23); }
