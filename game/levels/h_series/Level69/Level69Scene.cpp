// "Level69": the gift box. Put the three gifts into the open box; the lid
// then swings in and waits, tilted; put it on the box; then drag the ribbon
// to each side of the box to tie it. Tied on both sides the box sparkles
// and the level is won a second later.
#include <iterator>
#include <string>
#include <vector>

#include "Level69_Ribbon_H.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// Everything sits under the level root at the origin, so local and world
// positions agree.
constexpr Vector2 kBox{0, -0.6f};
constexpr Vector2 kGift{1.1f, 1.6f};
const Color kBoxColor = Color::FromBytes(200, 60, 70);
const Color kRibbon = Color::FromBytes(250, 210, 60);
const Vector2 kPlaces[] = {{-1.3f, -0.6f}, {0.0f, -0.6f}, {1.3f, -0.6f}};
const struct {
    const char* name;
    Vector2 at;
    float angle;
    Color color;
} kGifts[] = {
    {"GiftTeddy", {-3.2f, -4.4f}, 15, Color::FromBytes(170, 120, 80)},
    {"GiftBook", {0.0f, -5.0f}, -20, Color::FromBytes(70, 120, 200)},
    {"GiftCar", {3.2f, -4.4f}, 25, Color::FromBytes(80, 170, 90)},
};

void BuildLevel69(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(240, 230, 235);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1.5f}, cam);

    auto box = Make("GiftBox", level).At(kBox)
                   .Look(Flat({4.4f, 2.6f}, kBoxColor, -10, PlaceholderShape::RoundedRectangle));
    auto* tracker = Make("BoxFill", level).Add<Level69_TrackFillBox_H>();

    // The places in the box: a faint outline, the gift's picture once in.
    std::vector<eng::Ref<TransformTargetDrop>> places;
    for (size_t i = 0; i < std::size(kPlaces); ++i) {
        const std::string name = "Place" + std::to_string(i + 1);
        Make(name + "Outline", level).At(kPlaces[i]).Look(Flat(kGift, Color(1, 1, 1, 0.35f), -9));
        auto place = Make(name, level).At(kPlaces[i]).Look(Flat(kGift, kGifts[i].color, -8));
        place.sprite()->SetEnabled(false);
        places.emplace_back(place.Add<TransformTargetDrop>());
    }
    for (const auto& g : kGifts) {
        // Each gift named for what it is ("GiftTeddy": "Teddy").
        auto object = Make(g.name, level).At(g.at).Rotate(g.angle)
                          .Look({.size = kGift, .color = g.color, .label = std::string(g.name).substr(4), .order = 2})
                          .Box();
        auto* gift = Task<Level69_DragDropOneToMany_H>(level, object);
        gift->render = object.sprite();
        gift->touch = TouchOf(gift);
        gift->col = object.go()->GetComponent<eng::Collider2D>();
        gift->trfDrop = box.transform();
        gift->distanceX = 2.0f;
        gift->distanceY = 1.2f;
        gift->dropTargets = places;
        gift->trackFill = tracker;
        tracker->itemGames.emplace_back(gift);
    }

    // The lid waits off to the right until the box is full.
    auto lidPlace = Make("LidPlace", level).At(kBox.x, kBox.y + 1.5f);
    auto lidObject = Make("Lid", level).At(8.0f, 1.77f)
                         .Look({.size = {4.6f, 1.0f}, .shape = PlaceholderShape::RoundedRectangle,
                                .color = Color::FromBytes(170, 40, 55), .order = 3})
                         .Box();
    auto* lid = Task<Level69_Lid_H>(level, lidObject);
    lid->render = lidObject.sprite();
    lid->touch = TouchOf(lid);
    lid->trfDrop = lidPlace.transform();
    lid->distanceX = 0.7f;
    lid->distanceY = 0.7f;
    tracker->lidBox = lid;

    // The two tied halves show as their clips reveal them.
    eng::MaterialPtr halves[2];
    for (int side = 0; side < 2; ++side) {
        auto tie = Make(side == 0 ? "RibbonTieLeft" : "RibbonTieRight", level)
                       .At(kBox.x + (side == 0 ? -1.1f : 1.1f), kBox.y + 0.4f)
                       .Look(Flat({2.2f, 0.5f}, kRibbon, 6));
        halves[side] = eng::Material::Create("Effects/CutoffReveal");
        tie.sprite()->SetSharedMaterial(halves[side]);
    }
    auto left = Make("RibbonSideLeft", level).At(kBox.x - 1.0f, kBox.y);
    auto right = Make("RibbonSideRight", level).At(kBox.x + 1.0f, kBox.y);
    auto sparkle = Make("Sparkle", level).At(kBox)
                       .Look(Flat({5.6f, 3.8f}, Color(1, 1, 0.7f, 0.5f), 7, PlaceholderShape::Ellipse));

    auto ribbonObject = Make("Ribbon", level).At(-3.0f, 2.6f)
                            .Look({.size = {1.8f, 1.6f}, .shape = PlaceholderShape::Ellipse, .color = kRibbon,
                                   .label = "ribbon", .order = 4})
                            .Box();
    auto* ribbon = Task<Level69_Ribbon_H>(level, ribbonObject);
    ribbon->render = ribbonObject.sprite();
    ribbon->renderUp = ribbonObject.sprite()->sprite();
    ribbon->renderDown = eng::Placeholder::MakeSprite("ribbon", {1.8f, 1.6f}, PlaceholderShape::Ellipse,
                                                      Color::FromBytes(255, 235, 120));
    ribbon->touch = TouchOf(ribbon);
    ribbon->trfDropLeft = left.transform();
    ribbon->trfDropRight = right.transform();
    ribbon->distanceX = 1.0f;
    ribbon->distanceY = 0.8f;
    ribbon->ribbonMaterialLeft = halves[0];
    ribbon->ribbonMaterialRight = halves[1];
    ribbon->vfxClean = sparkle.go();
    auto* anim = ribbonObject.Add<eng::Animator>();
    anim->AddTrigger("left");
    anim->AddTrigger("right");
    anim->AddState("idle", 1.0f, true);
    anim->AddState("left", 0.8f).AddEvent(0.1f, "OnLeft").AddEvent(0.6f, "ResetRibbon").Then("idle");
    anim->AddState("right", 0.8f).AddEvent(0.1f, "OnRight").AddEvent(0.6f, "ResetRibbon").Then("idle");
    anim->AddAnyStateTransition("left").Trigger("left");
    anim->AddAnyStateTransition("right").Trigger("right");
    ribbon->anim = anim;
    lid->level69_Ribbon_H = ribbon;
}

}  // namespace

void RegisterScenes_Level69() { SceneRegistry::Register("Level69", SceneKind::HSeries, BuildLevel69); }
