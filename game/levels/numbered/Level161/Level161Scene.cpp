// "Level161": the conveyor. Items ride a belt along the bottom from right
// to left and come round again; the player drags each onto its faded place
// on the board above. A full board shows its finished picture, then slides
// away for the next one; the counter shows the stage against 9.
#include <string>
#include <vector>

#include "Level161_AllPhase.h"
#include "Level161_DragDrop.h"
#include "engine/audio/AudioClips.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/toolkit/LevelScript.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// Both heights are in world units, but the belts hang under the boards, so each belt's local y is
// the difference, -4.5 - 1.5 = -6. Moving a board therefore doesn't move its belt off the
// conveyor.
constexpr float kBoardY = 1.5f;        // world y of every stage's board
constexpr float kBeltY = -4.5f;        // world y of the belt
constexpr float kWaitX = 14.5f;        // where a later stage waits to slide in
constexpr Vector2 kItemSize{1.5f, 1.5f};

struct Item {
    const char* name;
    PlaceholderShape shape;
    Color color;
};
struct Stage {
    std::vector<Item> items;
    // One lap is 2 * 9.5 = 19 units, so an item comes round in about 10.6 s at 1.8 and 7.9 s at
    // 2.4.
    float speed;  // belt units per second
};

// The palette has to stay above kStages, which copies these colours while the file's globals are
// set up in order.
const Color kRed = Color::FromBytes(225, 70, 60), kGreen = Color::FromBytes(110, 190, 70),
            kPurple = Color::FromBytes(150, 90, 190), kBlue = Color::FromBytes(70, 130, 220),
            kYellow = Color::FromBytes(245, 200, 50), kOrange = Color::FromBytes(245, 140, 40),
            kPink = Color::FromBytes(240, 130, 180), kBrown = Color::FromBytes(150, 100, 60),
            kTeal = Color::FromBytes(40, 170, 160), kGrey = Color::FromBytes(140, 140, 150);
constexpr auto kCircle = PlaceholderShape::Circle, kRound = PlaceholderShape::RoundedRectangle,
               kEllipse = PlaceholderShape::Ellipse, kRect = PlaceholderShape::Rectangle;

// The controller's kStages fixes the length. A missing row would still compile as a stage without
// items, and with nothing to place it could never be completed. The "/9" texts are written out
// separately and have to change with the count.
const Stage kStages[Level161_AllPhase::kStages] = {
    {{{"Apple", kCircle, kRed}, {"Pear", kEllipse, kGreen}, {"Plum", kCircle, kPurple}}, 1.8f},
    {{{"Cup", kRound, kBlue}, {"Plate", kEllipse, kYellow}}, 1.9f},
    {{{"Sock", kRound, kPink}, {"Shirt", kRect, kTeal}, {"Cap", kEllipse, kOrange}}, 1.9f},
    {{{"Ball", kCircle, kOrange}, {"Kite", kRect, kRed}}, 2.0f},
    {{{"Fish", kEllipse, kBlue}, {"Crab", kRound, kRed}, {"Shell", kCircle, kPink}}, 2.0f},
    {{{"Book", kRect, kBrown}, {"Pen", kRound, kGrey}}, 2.2f},
    {{{"Car", kRound, kRed}, {"Bus", kRect, kYellow}, {"Bike", kEllipse, kTeal}}, 2.2f},
    {{{"Star", kCircle, kYellow}, {"Moon", kEllipse, kGrey}}, 2.4f},
    {{{"Key", kRound, kYellow}, {"Lock", kRect, kGrey}, {"Bell", kCircle, kOrange}}, 2.4f},
};

// The places of a stage's items on its board, local to the board.
Vector2 PlaceOf(size_t i, size_t count) {
    // Centres the row on the board: three items land at x -3, 0 and 3, two at -1.8 and 1.8.
    const float gap = count == 3 ? 3.0f : 3.6f;
    return {(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * gap, 0.2f};
}

Color Faded(Color c) { return Color(c.r, c.g, c.b, 0.35f); }

// Builds every stage up front, each with a board, a finished picture and its own belt of items,
// and hands them to the controller in playing order.
void BuildLevel161(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(235, 225, 205);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 240, .TimeDone = 1.5f, .IsReduceLive = false}, cam);

    // One conveyor serves all stages. It hangs under the level, not under a board, so it stays put
    // while boards and pictures slide past.
    auto conveyor = Make("Conveyor", level).At(0, kBeltY)
                        .Look(Flat({.size = {10.8f, 2.0f}, .shape = PlaceholderShape::Rectangle,
                               .color = Color::FromBytes(70, 70, 80), .order = -6}));
    for (int r = 0; r < 6; ++r)
        Make("Roller" + std::to_string(r + 1), conveyor).At(-4.5f + 1.8f * static_cast<float>(r), -1.15f)
            .Look(Flat({.size = {0.5f, 0.5f}, .shape = PlaceholderShape::Circle, .color = Color::FromBytes(40, 40, 45),
                   .order = -5}));
    Make("BeltCaption", conveyor).At(0, 1.55f).Look({.size = {8.4f, 0.8f}, .color = Color(1, 1, 1, 0.5f),
                                                     .label = "Drag each item up to its place", .order = -5});

    auto* phases = Make("Level161_AllPhase", level).Add<Level161_AllPhase>();
    level->itemGames.emplace_back(phases);
    auto stages = Make("Stages", level);

    for (size_t s = 0; s < std::size(kStages); ++s) {
        const std::string n = std::to_string(s + 1);
        const Stage& stage = kStages[s];
        const float speed = stage.speed;
        const size_t count = stage.items.size();
        Level161Data data;

        // Later boards wait hidden off to the right; the controller's slide shows them and brings
        // them to x 0.
        auto board = Make("Stage" + n, stages).At(s == 0 ? 0 : kWaitX, kBoardY);
        if (s != 0) board.Hidden();
        Make("Board" + n, board).Look(Flat({.size = {9.8f, 3.4f}, .color = Color::FromBytes(250, 245, 235),
                                       .order = -5}));
        // The picture is a sibling of the board, not its child, because completing the stage
        // deactivates the board at the moment the picture has to appear.
        auto picture = Make("Done" + n, stages).At(0, kBoardY).Hidden()
                           .Look(Flat({.size = {9.8f, 3.4f}, .color = Color::FromBytes(255, 236, 150),
                                  .order = -5}));
        Make("DoneBanner" + n, picture).At(0, 2.3f)
            .Look({.size = {4.4f, 1.0f}, .color = Color::FromBytes(250, 170, 40), .label = "Complete!", .order = -4});

        // As a child of the board, the belt with its items waits, slides in and is hidden together
        // with its stage.
        auto belt = Make("Belt" + n, board).At(0, kBeltY - kBoardY);
        for (size_t i = 0; i < count; ++i) {
            const Item& it = stage.items[i];
            // The faded place, the copy in the finished picture and the drop target all use this
            // one point, so the picture matches the board it replaces.
            const Vector2 place = PlaceOf(i, count);
            Make(std::string(it.name) + "Place", board).At(place)
                .Look({.size = kItemSize, .shape = it.shape, .color = Faded(it.color), .label = it.name, .order = -3});
            Make(std::string(it.name) + "Shown", picture).At(place)
                .Look({.size = kItemSize, .shape = it.shape, .color = it.color, .label = it.name, .order = -3});

            // Spread evenly round the belt's loop, the first just inside the
            // right edge of the screen.
            float x = 3.5f + static_cast<float>(i) * 2 * Level161_DragDrop::kWrapX / static_cast<float>(count);
            // One subtraction is enough, since x stays below 3.5 + 19 = 22.5. With three items the
            // starts 3.5, 9.83 and 16.17 become 3.5, -9.17 and -2.83; with two, 3.5 and 13 become
            // 3.5 and -6.
            if (x >= Level161_DragDrop::kWrapX) x -= 2 * Level161_DragDrop::kWrapX;
            // The item reads this height back as its dY on its first frame. At 0.2 off centre a
            // 1.5 high item reaches 0.95 from the middle, still within the belt's half height of
            // 1.
            const float dy = i == 1 ? 0.2f : i == 2 ? -0.2f : 0.0f;
            auto item = Make(it.name, belt).At(x, dy)
                            .Look({.size = kItemSize, .shape = it.shape, .color = it.color, .label = it.name})
                            .Box();
            auto* touch = item.Add<TouchSpriteRenderer>();
            auto* drag = item.Add<Level161_DragDrop>();
            // Local to the board, although the item starts under the belt: placing it moves it
            // under the board before it glides here.
            drag->posEnd = {place.x, place.y, 0};
            drag->Layer = 1;
            drag->Speed = speed;
            // The controller takes an item off this list when it is placed and treats the empty
            // list as a finished stage, so every item has to be on it.
            data.touches.emplace_back(touch);
        }
        data.trfParent = board.transform();
        data.anim = picture.transform();
        data.clip = eng::AudioClips::Get("finish_sparkle");
        // Push order is playing order, as the controller works on the front entry.
        phases->Datas.push_back(std::move(data));
    }

    Make("CounterBack", level).At(0, 5.0f).Look(Flat({.size = {2.8f, 1.1f}, .color = Color::FromBytes(80, 110, 150),
                                                 .order = 1}));
    // The first stage's text is set here because the controller rewrites the counter only when a
    // later stage comes in.
    const LevelScript::Counter counter =
        LevelScript::MakeCounter(level->transform(), {0, 5.0f}, "1/9", Color::FromBytes(255, 255, 255));
    phases->canvas = counter.canvas;
    phases->txt = counter.txt;
}

}  // namespace

void RegisterScenes_Level161() { SceneRegistry::Register("Level161", SceneKind::Numbered, BuildLevel161); }
