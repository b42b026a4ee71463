// "Level138": stock the fridge. Three shelves, each for one kind of food
// (drinks on top, fruit in the middle, vegetables at the bottom), with two
// free places each; the six things wait on the floor below. Any free place
// of the right shelf takes a thing; a taken place takes no other.
#include <string>
#include <vector>

#include "Level138_AllPhase.h"
#include "Level138_DragDrop.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

struct Shelf {
    const char* name;  // the category, as the places read
    float y;           // local to the kitchen
    Color color;
};
const Shelf kShelves[] = {
    {"Drinks", 4.6f, Color::FromBytes(80, 140, 230)},
    {"Fruit", 2.0f, Color::FromBytes(230, 90, 80)},
    {"Veggies", -0.6f, Color::FromBytes(80, 180, 90)},
};
constexpr float kSlotX[] = {-1.8f, 1.8f};

struct Food {
    const char* name;
    int shelf;  // its category
    Vector2 start;
    PlaceholderShape shape;
    float lookWidth = 1.6f;  // its picture; the collider is kFoodSize for every food
};
const Food kFoods[] = {
    {"Apple", 1, {-3.4f, -3.5f}, PlaceholderShape::Ellipse},
    {"Juice", 0, {0.0f, -3.5f}, PlaceholderShape::RoundedRectangle},
    {"Cucumber", 2, {3.4f, -3.5f}, PlaceholderShape::Ellipse, 1.85f},
    {"Soda", 0, {-3.4f, -5.1f}, PlaceholderShape::RoundedRectangle},
    {"Peas", 2, {0.0f, -5.1f}, PlaceholderShape::Circle},
    {"Cherry", 1, {3.4f, -5.1f}, PlaceholderShape::Circle},
};
constexpr Vector2 kFoodSize{1.6f, 1.4f};
constexpr Vector2 kSlotSize{2.0f, 1.8f};

Color Lighter(Color c) { return {c.r + (1 - c.r) * 0.6f, c.g + (1 - c.g) * 0.6f, c.b + (1 - c.b) * 0.6f, 1}; }

void BuildLevel138(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(240, 226, 200);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* fridge = Controller<Level138_AllPhase>(level, false);

    // The things and the places share this parent: places are in its space.
    auto kitchen = Make("Kitchen", level);
    Make("Floor", kitchen).At(0, -5.6f).Look(Flat({.size = {10.8f, 8.0f}, .shape = PlaceholderShape::Rectangle,
                                              .color = Color::FromBytes(196, 164, 124), .order = -20}));
    Make("FridgeBody", kitchen).At(0, 2.0f).Look(Flat({.size = {9.2f, 8.8f}, .color = Color::FromBytes(206, 214, 222),
                                                  .order = -12}));
    Make("FridgeInside", kitchen).At(0, 2.0f).Look(Flat({.size = {8.4f, 8.0f}, .color = Color::FromBytes(246, 250, 252),
                                                    .order = -11}));
    for (const Shelf& shelf : kShelves) {
        const std::string n = shelf.name;
        Make(n + "Shelf", kitchen).At(0, shelf.y - 1.05f).Look(Flat({.size = {8.4f, 0.2f}, .shape = PlaceholderShape::Rectangle,
                                                                .color = Color::FromBytes(170, 186, 200), .order = -10}));
        Level138_Position places;
        for (size_t s = 0; s < std::size(kSlotX); ++s) {
            Make(n + "Place" + std::to_string(s + 1), kitchen).At(kSlotX[s], shelf.y)
                .Look({.size = kSlotSize, .color = Lighter(shelf.color), .label = n, .order = -5});
            places.pos.push_back({kSlotX[s], shelf.y, 0});
        }
        fridge->pos.push_back(places);
    }

    for (const Food& food : kFoods) {
        auto object = Make(food.name, kitchen).At(food.start)
                          .Look({.size = {food.lookWidth, kFoodSize.y}, .shape = food.shape, .color = kShelves[food.shelf].color})
                          .Box(kFoodSize);
        Task<Level138_DragDrop>(level, object)->Index = food.shelf;
    }
}

}  // namespace

void RegisterScenes_Level138() { SceneRegistry::Register("Level138", SceneKind::Numbered, BuildLevel138); }
