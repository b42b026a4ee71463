// "Level41": the messy kitchen. Two seconds in, the face turns cross and
// the bin slides in; the three pieces of trash go into it. Then the counter
// slides in over the floor: the cleaner bottle is dragged so its nozzle
// passes over each stain, and once all three are sprayed it puts itself
// away and the cloth wipes the counter clean.
//
// The trash and the cloth are the tasks, toolkit drag items; the intro and
// the bottle are the level's scripts (the bottle reports nothing).
#include <string>
#include <vector>

#include "Level34_Phase1.h"
#include "Level34_Vim.h"
#include "engine/audio/AudioClips.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/toolkit/DragDropChangeSprite.h"
#include "game/toolkit/DragDropNormal.h"
#include "game/toolkit/ActingPointMark.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr float kPhase2WaitX = 14.5f;
constexpr float kBinWaitX = 8.5f;  // off view until the intro slides it in
constexpr float kNozzleY = 1.3f;   // the nozzle above the bottle's centre

struct Trash {
    const char* name;
    const char* label;
    Vector2 at;
    PlaceholderShape shape;
    Color color;
};
const Trash kTrash[] = {
    {"Peel", "Peel", {-3.4f, 1.6f}, PlaceholderShape::Ellipse, Color::FromBytes(245, 210, 60)},
    {"Can", "Can", {-1.0f, -0.4f}, PlaceholderShape::Rectangle, Color::FromBytes(200, 60, 60)},
    {"Paper", "Paper", {-3.0f, -3.0f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(235, 235, 235)},
};
const Vector2 kStains[] = {{-2.8f, -0.6f}, {0, -1.4f}, {2.8f, -0.6f}};

void BuildLevel41(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(235, 225, 210);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1, .IsReduceLive = false}, cam);

    // ---- phase 1: the trash into the bin ----
    auto phase1 = Make("Phase1", level);
    Make("Floor", phase1).At(0, -3.0f).Look(Flat({11.4f, 10.0f}, Color::FromBytes(200, 185, 160), -90));
    Caption(phase1, "Put the trash in the bin", "Caption1");
    auto bin = Make("Bin", phase1).At(kBinWaitX, -1.0f)
                   .Look({.size = {2.6f, 3.4f}, .shape = PlaceholderShape::Rectangle,
                          .color = Color::FromBytes(70, 110, 90), .label = "Bin", .order = -10});
    eng::Transform* binMouth = Make("BinMouth", bin).At(0, 0.6f);
    auto* intro = Make("Level34_Phase1", level).Add<Level34_Phase1>();
    intro->trfTrash = bin.transform();
    intro->clipAngry = eng::AudioClips::Get("angry_grunt");
    for (const Trash& t : kTrash) {
        auto* trash = OntoSlot<DragDropNormal>(
            Make(t.name, phase1).At(t.at).Look({.size = {1.6f, 1.6f}, .shape = t.shape, .color = t.color,
                                                .label = t.label, .order = 4}),
            binMouth, {.window = {2.4f, 3.0f}});
        trash->IsDeactive = true;  // gone into the bin
        trash->EventDone.AddCall(*intro, &Level34_Phase1::EndPhase2, trash->touch.get());
        level->itemGames.emplace_back(trash);
        intro->touchDone.emplace_back(trash->touch);
    }

    // ---- phase 2: spray the stains, then wipe (drawn over the first) ----
    auto phase2 = Make("Phase2", level).At(kPhase2WaitX, 0);
    intro->trfPhase2 = phase2.transform();
    Make("Wall", phase2).Look(Flat({11.4f, 20.0f}, Color::FromBytes(225, 235, 240), 30));
    Caption(phase2, "Spray every stain, then wipe", "Caption2", 31);
    Make("Counter", phase2).At(0, -1.0f).Look(Flat({10.4f, 3.0f}, Color::FromBytes(240, 240, 235), 31));
    auto mess = Make("Mess", phase2);
    std::vector<eng::Ref<eng::Transform>> foam;
    for (size_t i = 0; i < std::size(kStains); ++i) {
        const std::string n = std::to_string(i + 1);
        Make("Stain" + n, mess).At(kStains[i])
            .Look(Flat({1.6f, 1.1f}, Color::FromBytes(150, 110, 60), 32, PlaceholderShape::Ellipse));
        foam.emplace_back(Make("Foam" + n, mess).At(kStains[i]).Hidden()
                              .Look(Flat({1.8f, 1.3f}, Color(0.85f, 0.95f, 1.0f, 0.9f), 33, PlaceholderShape::Ellipse))
                              .transform());
    }

    const Color clothColor = Color::FromBytes(90, 170, 230);
    eng::Transform* wipeSpot = Make("WipeSpot", phase2).At(0, -1.0f)
                                   .Look(Flat({2.4f, 1.6f}, Faint(clothColor), 34));
    auto* cloth = OntoSlot<DragDropChangeSprite>(
        Make("Cloth", phase2).At(3.2f, -5.0f).Look({.size = {2.4f, 1.6f}, .color = clothColor, .label = "Cloth", .order = 40}),
        wipeSpot, {.window = {2.4f, 1.6f}, .held = 50, .placed = 40});
    cloth->IsDeactive = true;
    cloth->trfHide = mess.go();
    cloth->touch->SetEnabled(false);  // waits for the cleaner
    level->itemGames.emplace_back(cloth);

    auto bottleObject = Make("Spray", phase2).At(-3.2f, -4.6f)
                            .Look({.size = {1.6f, 2.4f}, .shape = PlaceholderShape::RoundedRectangle,
                                   .color = Color::FromBytes(240, 120, 170), .label = "Spray", .order = 42});
    auto* bottle = Tool<Level34_Vim>(bottleObject);
    bottle->touch = TouchOf(bottle);
    bottle->trfCenter = Make("Nozzle", bottleObject).At(0, kNozzleY)
                            .Look(Flat({0.4f, 0.4f}, Color::FromBytes(60, 60, 60), 43)).transform();
    bottle->trfVimWater = foam;
    // It sprays from its nozzle, above the finger: while held, a mark shows where.
    ActingPointMark::Add(*bottleObject.go(), {0, kNozzleY});
    bottle->ClickEvent.AddCall(*cloth->touch, &TouchSpriteRenderer::ActiveTrue);
}

}  // namespace

void RegisterScenes_Level41() { SceneRegistry::Register("Level41", SceneKind::Numbered, BuildLevel41); }
