// "Level4": the burger kitchen. Two tomatoes go onto the cutting board one
// at a time, each sliced with a tap on the knife. The burger is built by
// tapping its parts in order: bread (the bottom bun drops onto the plate),
// the beef in its pan, the mayonnaise, and bread again for the top bun. A
// part tapped out of turn makes the face cross.
#include <string>

#include "Level4_Knife.h"
#include "engine/animation/Animator.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

const Color kTomato = Color::FromBytes(230, 60, 50);
const Color kBun = Color::FromBytes(225, 170, 90);
constexpr Vector2 kBoardAt{0, 4.6f};
constexpr Vector2 kBoard{3.6f, 2.2f};
constexpr Vector2 kTomatoSize{1.2f, 1.2f};
// A tomato is drawn a little wider than its collider, so its name reads on it.
constexpr Vector2 kTomatoDrawn{1.6f, 1.2f};
constexpr float kPlateY = -2.7f;

struct TomatoData {
    const char* name;
    Vector2 start;
    float rotate;   // its turn on the board
    float dishY;    // where its slices lie on the dish
};
const TomatoData kTomatoes[] = {
    {"Tomato1", {-3.8f, 5.2f}, 15, 2.0f},
    {"Tomato2", {-3.8f, 3.4f}, -20, 1.2f},
};

void BuildLevel4(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(245, 230, 205);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1.5f}, cam);

    // ---- the tomatoes, the board and the knife ----
    Make("Board", level).At(kBoardAt.x, kBoardAt.y, 2)
        .Look(Flat(kBoard, Color::FromBytes(200, 150, 100), -5, PlaceholderShape::RoundedRectangle));
    Make("Dish", level).At(-3.2f, 1.6f, 2).Look(Flat({2.6f, 1.9f}, Color(1, 1, 1, 0.8f), -5, PlaceholderShape::Ellipse));
    auto knifeObject = Make("Knife", level).At(3.6f, kBoardAt.y, 1)
                           .Look({.size = {0.6f, 2.6f}, .color = Color::FromBytes(180, 185, 195), .order = 3})
                           .Box(Vector2{1.2f, 2.6f});
    auto* slicing = knifeObject.Add<eng::Animator>();
    slicing->AddState("idle", 1.0f, true);
    auto* knife = knifeObject.Add<Level4_Knife>();
    knife->touch = knifeObject.Add<TouchSpriteRenderer>();
    knife->anim = slicing;

    for (const TomatoData& t : kTomatoes) {
        const std::string name = t.name;
        const std::string slice = "slice" + name;
        slicing->AddTrigger("OnSlice" + name);
        slicing->AddState(slice, 0.6f).AddEvent(0.3f, "OnSlice").AddEvent(0.6f, "ResetKnife").Then("idle");
        slicing->AddAnyStateTransition(slice).Trigger("OnSlice" + name);

        auto object = Make(name, level).At(t.start.x, t.start.y, 1)
                          .Look({.size = kTomatoDrawn, .shape = PlaceholderShape::Ellipse, .color = kTomato,
                                 .label = "Tomato", .order = 2})
                          .Box(kTomatoSize);
        auto* tomato = Task<Level4_Tomato>(level, object);
        tomato->touch = TouchOf(tomato);
        tomato->render = object.sprite();
        tomato->knife = knife;
        tomato->rotate = t.rotate;
        tomato->IsMoveBegin = true;
        tomato->LayerDrag = 10;
        tomato->LayerDrop = 1;
        tomato->localPositionDrop = {kBoardAt.x, kBoardAt.y, 1};
        CentredDrop(tomato, level, name + "Drop", kBoardAt, kBoard, kTomatoSize);
        for (int s = 0; s < 3; ++s)
            tomato->trfOnDone.emplace_back(Make(name + "Slice" + std::to_string(s + 1), level)
                                               .At(-4.0f + 0.8f * static_cast<float>(s), t.dishY, 1.5f).Hidden()
                                               .Look(Flat({0.7f, 0.7f}, kTomato, 1, PlaceholderShape::Circle))
                                               .go());
    }

    // ---- the burger, tapped in order ----
    auto* turns = Make("Burger", level).Add<Level4_Phase3>();
    Make("Plate", level).At(0, kPlateY, 2).Look(Flat({3.4f, 0.6f}, Color(1, 1, 1, 0.9f), -5, PlaceholderShape::Ellipse));

    auto breadObject = Make("Bread", level).At(-3.4f, -2.4f, 1)
                           .Look({.size = {1.8f, 1.8f}, .color = Color::FromBytes(240, 220, 180), .order = 0})
                           .Box();
    auto* bread = Task<TouchItemByOrderLevel4_Normal>(level, breadObject);
    bread->touch = TouchOf(bread);
    bread->level4_Phase3 = turns;
    const float buns[] = {kPlateY + 0.4f, kPlateY + 1.5f};
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        // The buns in the bag lie above and below its name.
        bread->trfHides.emplace_back(Make("BagBun" + n, breadObject).At(0, 0.5f - 1.0f * static_cast<float>(i), -0.01f)
                                         .Look(Flat({1.2f, 0.4f}, kBun, 1, PlaceholderShape::Ellipse)).go());
        bread->trfMoves.emplace_back(Make(i == 0 ? "BottomBun" : "TopBun", level).At(0, 0, 1.2f - 0.1f * i).Hidden()
                                         .Look(Flat({2.6f, i == 0 ? 0.5f : 0.9f}, kBun, 3 + 3 * i,
                                                    PlaceholderShape::Ellipse))
                                         .go());
        bread->posEnds.push_back(buns[i]);
    }

    const auto animated = [&](const char* name, Vector2 at, Vector2 size, Color color, const char* state,
                              float length, float eventAt, ObjectBuilder added) {
        auto object = Make(name, level).At(at.x, at.y, 1)
                          .Look({.size = size, .color = color, .label = name}).Box();
        auto* anim = object.Add<eng::Animator>();
        anim->AddState("idle", 1.0f, true);
        anim->AddTrigger("OnTrigger");
        anim->AddState(state, length).AddEvent(eventAt, "OnEvent").Then("idle");
        anim->AddAnyStateTransition(state).Trigger("OnTrigger");
        auto* item = Task<TouchItemByOrderLevel4_Animator>(level, object);
        item->touch = TouchOf(item);
        item->level4_Phase3 = turns;
        item->anim = anim;
        item->trfSot = added.go();
        return item;
    };
    auto patty = Make("Patty", level).At(0, kPlateY + 0.8f, 1.15f).Hidden()
                     .Look(Flat({2.4f, 0.5f}, Color::FromBytes(120, 70, 40), 4, PlaceholderShape::RoundedRectangle));
    auto sauce = Make("Sauce", level).At(0, kPlateY + 1.1f, 1.14f).Hidden()
                     .Look(Flat({2.2f, 0.25f}, Color::FromBytes(250, 245, 210), 5, PlaceholderShape::Ellipse));
    auto* beef = animated("Beef", {3.4f, -1.6f}, {1.8f, 1.6f}, Color::FromBytes(190, 110, 90), "fry", 1.0f, 0.8f,
                          patty);
    // The frying sound comes from the beef's own script, early in the same animation.
    beef->anim->AddState("fry", 1.0f).AddEvent(0.2f, "PlaySoundBeef");
    beef->gameObject()->AddComponent<Level4_Beef>();
    auto* mayo = animated("Mayo", {3.4f, -4.2f}, {1.3f, 1.9f}, Color::FromBytes(250, 245, 210), "pour", 0.8f, 0.5f,
                          sauce);

    turns->order = {bread, beef, mayo, bread};
}

}  // namespace

void RegisterScenes_Level4() { SceneRegistry::Register("Level4", SceneKind::Numbered, BuildLevel4); }
