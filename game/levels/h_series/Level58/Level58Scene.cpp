// "Level58": the reveal. Three paint pots stand on the floor; drop each
// into the basket in the middle, and each one uncovers the next picture in
// the row of frames above. With every picture uncovered the level is won.
#include <iterator>
#include <string>
#include <vector>

#include "DragDropItemNormalLevel58_H.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/h_series/framework/TransformTargetPhase_H.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kBasket{0, -0.6f};
// Frames and pictures are paired by index, and the loop runs to the size of kFrames, so kPictures
// needs at least as many entries or the read goes past its end.
const Vector2 kFrames[] = {{-2.8f, 3.6f}, {0.0f, 3.6f}, {2.8f, 3.6f}};
const char* const kPictures[] = {"sun", "tree", "house"};
const struct {
    const char* name;
    Vector2 at;
    float angle;
    Color color;
} kPots[] = {
    {"PotRed", {-3.0f, -4.4f}, 15, Color::FromBytes(220, 70, 60)},
    {"PotGreen", {0.0f, -5.0f}, -20, Color::FromBytes(70, 170, 80)},
    {"PotBlue", {3.0f, -4.4f}, 25, Color::FromBytes(70, 110, 220)},
};

// Builds the frames before the pots, because each pot is handed the finished frame list. Only the
// pots are added to the level's tasks here, so the basket and frames hold nothing up.
void BuildLevel58(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(235, 230, 220);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f}, cam);

    auto basket = Make("Basket", level).At(kBasket)
                      .Look({.size = {3.0f, 2.2f}, .shape = PlaceholderShape::RoundedRectangle,
                             .color = Color::FromBytes(190, 150, 90), .label = "basket", .order = -8});

    // Each frame hides its picture until an item goes into it.
    std::vector<eng::Ref<TransformTargetDrop>> frames;
    for (size_t i = 0; i < std::size(kFrames); ++i) {
        const std::string name = "Frame" + std::to_string(i + 1);
        auto frame = Make(name, level).At(kFrames[i])
                         .Look({.size = {2.2f, 2.2f}, .shape = PlaceholderShape::Rectangle,
                                .color = Color::FromBytes(120, 100, 90), .label = "?", .order = -10});
        auto picture = Make(name + "Picture", frame)
                           .Look({.size = {2.0f, 2.0f}, .shape = PlaceholderShape::RoundedRectangle,
                                  .color = Color::FromBytes(250, 240, 200), .label = kPictures[i], .order = -9});
        // Both components go on the frame itself, since a pot looks for the reveal with
        // GetComponent on the target it was given.
        frame.Add<TransformTargetPhase_H>()->_trfItems.emplace_back(picture.go());
        frames.emplace_back(frame.Add<TransformTargetDrop>());
    }

    for (const auto& p : kPots) {
        auto object = Make(p.name, level).At(p.at).Rotate(p.angle)
                          .Look({.size = {1.4f, 1.6f}, .shape = PlaceholderShape::RoundedRectangle, .color = p.color,
                                 .label = "Pot", .order = 2})
                          .Box();
        auto* pot = object.Add<DragDropItemNormalLevel58_H>();
        level->itemGames.emplace_back(pot);
        pot->trfDrop = basket.transform();
        // Each pot gets its own copy of the list, but the entries refer to the same frames, so a
        // frame filled by one pot is taken for the others. The first drop takes Frame1, the next
        // Frame2 and the last Frame3, whichever pot it is; a pot beyond the number of frames could
        // never be placed.
        pot->correctForms = frames;
        pot->render = object.sprite();
        // Reach around the basket's centre at (0, -0.6): let go at (1.0, -0.6) a pot is 1.0 away
        // and goes in, at (1.5, -0.6) it is 1.5 away and slides back.
        pot->distance = 1.2f;
    }
}

}  // namespace

void RegisterScenes_Level58() { SceneRegistry::Register("Level58", SceneKind::HSeries, BuildLevel58); }
