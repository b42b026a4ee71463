// "Level28": laying the table. The three plates go onto the three place
// mats, any plate on any free mat; then the dinner bell is rung. Rung
// before every plate is down it makes the face cross and nudges the hint
// button, and rings nothing.
//
// Every task is a toolkit item of the scene; Level28_ReduceLive does
// nothing.
#include <string>
#include <vector>

#include "Level28_ReduceLive.h"
#include "engine/audio/AudioClips.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/toolkit/DragDropItemMultiTarget.h"
#include "game/toolkit/TouchItem2.h"
#include "game/toolkit/TransformTargetDrop.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr float kMatY = -0.6f, kPlateY = -4.6f;
constexpr float kXs[] = {-3.2f, 0, 3.2f};
constexpr float kReach = 1.2f;  // a plate let go this close to a free mat goes onto it

const Color kPlate = Color::FromBytes(245, 245, 250);

void BuildLevel28(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(240, 226, 200);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1, .IsReduceLive = true}, cam);
    Make("Level28_ReduceLive", level).Add<Level28_ReduceLive>();

    Caption(level, "Plates on the mats, then ring the bell");
    Make("Table", level).At(0, kMatY).Look(Flat({10.4f, 3.6f}, Color::FromBytes(170, 110, 70), -40));

    std::vector<eng::Ref<TransformTargetDrop>> mats;
    for (size_t i = 0; i < std::size(kXs); ++i) {
        auto mat = Make("Mat" + std::to_string(i + 1), level).At(kXs[i], kMatY)
                       .Look(Flat({2.6f, 2.6f}, Color::FromBytes(90, 150, 120), -30));
        Make("MatPlateShape" + std::to_string(i + 1), mat)
            .Look(Flat({1.9f, 1.9f}, Color(1, 1, 1, 0.35f), -29, PlaceholderShape::Circle));
        mats.emplace_back(mat.Add<TransformTargetDrop>());
    }

    TouchList::Touches plates;
    for (size_t i = 0; i < std::size(kXs); ++i) {
        auto object = Make("Plate" + std::to_string(i + 1), level).At(kXs[i], kPlateY)
                          .Look({.size = {1.9f, 1.9f}, .shape = PlaceholderShape::Circle, .color = kPlate,
                                 .label = "Plate", .order = 4})
                          .Box();
        auto* plate = Task<DragDropItemMultiTarget>(level, object);
        plate->touch = TouchOf(plate);
        plate->correctForms = mats;
        plate->distance = kReach;
        plates.emplace_back(plate->touch);
    }

    auto bellObject = Make("Bell", level).At(0, 3.0f)
                          .Look({.size = {1.8f, 1.8f}, .shape = PlaceholderShape::Circle,
                                 .color = Color::FromBytes(240, 195, 60), .label = "Bell", .order = 2})
                          .Box();
    auto* bell = Task<TouchItem2>(level, bellObject);
    bell->touch = TouchOf(bell);
    bell->touchRequirment = plates;
    bell->clip = eng::AudioClips::Get("soft_chime");
}

}  // namespace

void RegisterScenes_Level28() { SceneRegistry::Register("Level28", SceneKind::Numbered, BuildLevel28); }
