// "Level74": the spilt nails. Four nails lie about the floor; the player
// drags the magnet over them, and a nail that stays near its tip for a
// moment jumps onto it. With every nail on the magnet, the lid goes onto
// the box of nails, and the level is won.
// The screen is 10.8 x 19.2 world units; everything touched stays between
// the HUD at the top and the corner buttons.
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/levels/step_drag/Level74/ItemDrag_Level_74.h"
#include "game/levels/step_drag/common/BoxStepItems.h"
#include "game/levels/step_drag/common/StepSceneKit.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

const Color kNail = Color::FromBytes(120, 120, 130);
const Color kLid = Color::FromBytes(200, 150, 80);

struct Nail {
    Vector2 at;
    float turn;
};
// Far enough apart that the magnet takes them one or two at a time.
const Nail kNails[] = {{{-3.2f, 3.4f}, 30}, {{2.8f, 2.6f}, -60}, {{-2.4f, -2.6f}, 80}, {{3.0f, -1.8f}, 10}};
constexpr float kNailTime = 0.5f;   // seconds near the magnet
constexpr Vector2 kMagnetRest{0, -4.6f};
constexpr float kMagnetTip = 1.0f;  // the collecting point above its middle
constexpr Vector2 kBoxAt{0, 3.9f};

void BuildLevel74(eng::Scene&) {
    const step_kit::StepScene s = step_kit::MakeStepScene(Color::FromBytes(215, 200, 180), 90);
    LevelControl* level = s.level;

    Make("Caption", level).At(0, 6.4f)
        .Look({.size = {8.4f, 1.2f}, .color = Color(1, 1, 1, 0.6f), .label = "Pick up the nails, then shut the box", .order = -5});

    // Step 1: the magnet over the nails.
    ItemStep* collect = step_kit::AddStep(s, "StepNails");
    auto magnetObject = Make("Magnet", level).At(kMagnetRest)
                            .Look({.size = {1.6f, 2.2f}, .color = Color::FromBytes(220, 60, 60), .label = "Magnet", .order = 8})
                            .Box().Body(eng::RigidbodyType2D::Kinematic);
    auto* magnet = magnetObject.Add<ItemDrag_Level_74>();
    magnet->itemStep = collect;
    magnet->pointTarget = Make("MagnetTip", magnetObject).At(0, kMagnetTip)
                              .Look(Flat({1.2f, 0.3f}, Color::FromBytes(200, 200, 210), 9)).go();
    for (size_t i = 0; i < std::size(kNails); ++i) {
        auto* nail = Make("Nail" + std::to_string(i + 1), level).At(kNails[i].at).Rotate(kNails[i].turn)
                         .Look(Flat({0.25f, 1.0f}, kNail, 4)).Add<Level_74_Item>();
        nail->time = kNailTime;
        magnet->items.emplace_back(nail);
    }
    collect->itemDrag_Veks.emplace_back(magnet);

    // Step 2: the lid onto the box.
    ItemStep* close = step_kit::AddStep(s, "StepLid");
    auto boxObject = Make("NailBox", level).At(kBoxAt)
                         .Look({.size = {3.0f, 1.4f}, .color = Color::FromBytes(150, 110, 60), .label = "Nails", .order = 1});
    auto* box = Make("NailBoxTop", boxObject).At(0, 0.9f).Add<ItemTargetBox>();
    box->size = {2.0f, 1.2f};
    auto lidObject = Make("Lid", level).At(3.4f, -4.4f)
                         .Look({.size = {2.0f, 1.0f}, .color = kLid, .label = "Lid", .order = 8})
                         .Box().Body(eng::RigidbodyType2D::Kinematic);
    ShowsWhatItTakes(box->transform(), *lidObject.go());
    auto* lid = lidObject.Add<ItemDrag_VEk_Array>();
    lid->itemStep = close;
    lid->radius = 0.8f;
    lid->itemTargetBoxes = {box};
    lid->isReturnPoint = true;
    lid->ObjHides = {lidObject.go()};
    lid->ObjShows = {Make("LidOn", boxObject).At(0, 0.9f).Hidden().Look(Flat({3.2f, 0.6f}, kLid, 3)).go()};
    close->itemDrag_Veks.emplace_back(lid);
}

}  // namespace

void RegisterScenes_Level74() { SceneRegistry::Register("Level74", SceneKind::StepDrag, BuildLevel74); }
