// "Level127": cookie cutting. A sheet of dough with two faint outlines on
// it; first the heart cutter is pressed onto the heart outline, then the
// star cutter onto the star. A cutter whose edge comes near its outline
// in its own step settles onto it and cuts the cookie; the second cookie
// wins. A cutter taken out of turn follows the finger and goes back.
// The screen is 10.8 x 19.2 world units; everything the player touches
// stays between the HUD at the top and the corner buttons.
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/levels/step_drag/Level127/ItemDrag_Mold_Lvl127.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kCutterSize{1.8f, 1.8f};
constexpr float kEdge = -0.5f;   // the cutter's edge below its middle: it rests 0.5 above its outline
constexpr float kReach = 0.5f;   // how near the edge must come, in x and in y

struct Cutter {
    const char* name;
    PlaceholderShape shape;
    Color color;
    Vector2 rest;
    Vector2 spot;
};
const Cutter kCutters[] = {
    {"Heart", PlaceholderShape::Circle, Color::FromBytes(230, 80, 110), {-2.2f, -4.6f}, {-1.8f, 1.2f}},
    {"Star", PlaceholderShape::RoundedRectangle, Color::FromBytes(250, 190, 40), {2.2f, -4.6f}, {1.8f, 1.2f}},
};


void BuildLevel127(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(240, 226, 205);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* steps = Make("Steps", level).Add<StepManager>();
    steps->isActiveEmoji = true;
    steps->isActiveEmojiDone = true;

    Make("Caption", level).At(0, 4.9f)
        .Look({.size = {7.0f, 1.8f}, .color = Color(1, 1, 1, 0.6f), .label = "Cut the heart, then the star", .order = -5});
    Make("Dough", level).At(0, 1.2f)
        .Look(Flat({.size = {7.6f, 4.0f}, .shape = PlaceholderShape::RoundedRectangle,
                    .color = Color::FromBytes(225, 190, 140), .order = 0}));

    for (const Cutter& c : kCutters) {
        const std::string n = c.name;
        auto* step = Make("Step" + n, level).Add<ItemStep>();
        steps->itemSteps.emplace_back(step);
        level->itemGames.emplace_back(step);

        // The outline shows where the cutter goes; the cookie shows once cut.
        auto outline = Make(n + "Spot", level).At(c.spot + Vector2{0, -kEdge})
                           .Look({.size = kCutterSize, .shape = c.shape, .color = Faint(c.color), .label = n, .order = 1});
        auto cookie = Make(n + "Cookie", level).At(c.spot + Vector2{0, -kEdge}).Hidden()
                          .Look(Flat({.size = kCutterSize * 0.9f, .shape = c.shape, .color = c.color, .order = 2}));
        auto* target = Make(n + "Target", level).At(c.spot).Add<ItemTarget_Lv133>();
        target->ObjActives = {cookie.go()};
        target->ObjHides = {outline.go()};

        auto cutterObject = Make(n + "Cutter", step).At(c.rest)
                                .Look({.size = kCutterSize, .shape = c.shape, .color = c.color, .label = n, .order = 8})
                                .Box().Body(eng::RigidbodyType2D::Kinematic);
        auto* cutter = cutterObject.Add<ItemDrag_Mold_Lvl127>();
        cutter->itemStep = step;
        cutter->radius = kReach;
        cutter->itemTarget_Lv133s = {target};
        cutter->Point = Make(n + "Edge", cutterObject).At(0, kEdge).go();
        step->itemDrag_Veks.emplace_back(cutter);
    }
}

}  // namespace

void RegisterScenes_Level127() { SceneRegistry::Register("Level127", SceneKind::StepDrag, BuildLevel127); }
