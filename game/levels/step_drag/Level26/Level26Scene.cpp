// "Level26": mending the pipes under the sink, in five steps on one
// screen. Roll the mat out under the pipes (its handle up); swipe both old
// pipes down off their joints; pick the two bits of grit out of the trap
// with the tweezers and drop them in the bin; put the new gasket on the
// drain; set the two new pipes into the gaps (either pipe in either gap).
// The water then runs, and the sink's shine has grown a step with each
// finished step.
// The old pipes take swipes half a second after the mat is out. A gasket
// let go inside its ring goes on at any step (it reports once its step
// comes); let go only near the ring, it goes on only in its own step.
// The screen is 10.8 x 19.2 world units; everything touched stays between
// the HUD at the top and the corner buttons.
#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/levels/step_drag/common/Lv120Drags.h"
#include "game/levels/step_drag/Level26/Lv120Effects.h"
#include "game/levels/step_drag/common/ItemTargetBox.h"
#include "game/levels/step_drag/common/StepSceneKit.h"
#include "game/levels/step_drag/common/ScrollReveals.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

const Color kMetal = Color::FromBytes(170, 175, 185);
const Color kOld = Color::FromBytes(140, 110, 70);
const Color kNewPipe = Color::FromBytes(90, 150, 220);
const Color kGasket = Color::FromBytes(40, 40, 40);

constexpr Vector2 kMatAt{0, -2.6f};
constexpr Vector2 kMatSize{7.0f, 2.4f};
constexpr Vector2 kPipeSize{1.0f, 2.0f};
constexpr float kPipeTip = 0.9f;          // a new pipe's upper end above its middle
constexpr float kSwipeLength = 2.0f;      // how far an old pipe comes down
constexpr Vector2 kGasketOn{0, 3.9f};
constexpr float kGasketReach = 1.0f;      // near the ring: in its own step
constexpr Vector2 kGasketRing{0.8f, 0.8f};  // inside the ring: at any step
constexpr float kTweezerTip = 1.1f;
constexpr float kShineStep = 0.2f;        // five finished steps bring it to full

struct Gap {
    const char* name;
    Vector2 at;  // the pipe's middle
};
const Gap kGaps[] = {{"Left", {-1.5f, 2.2f}}, {"Right", {1.5f, 2.2f}}};
const Vector2 kGrit[] = {{-0.5f, -0.1f}, {0.6f, 0.3f}};
const Vector2 kNewPipesRest[] = {{-1.5f, -5.4f}, {1.5f, -5.4f}};

// The mat, unrolled by pulling its handle up from its lower edge.
void BuildMat(ItemStep* step, LevelControl* level) {
    auto mat = Make("Mat", level).At(kMatAt);
    auto picture = Make("MatPicture", mat).Look(Flat(kMatSize, Color::FromBytes(230, 120, 110), 1));
    picture.sprite()->material()->SetShader(eng::Shader::Find("Effects/ScrollReveal"));
    auto* handle = Make("MatHandle", mat)
                       .Look({.size = {1.8f, 1.0f}, .color = Color::FromBytes(120, 70, 60), .label = "Handle", .order = 6})
                       .Box().Body(eng::RigidbodyType2D::Kinematic).Add<ItemDrag_Roll_Lv120>();
    handle->itemStep = step;
    handle->radius = 0.05f;
    handle->spriteMain = picture.sprite();
    handle->spriteMask = Make("MatRoll", mat).Look(Flat({kMatSize.x, 0.4f}, Color::FromBytes(190, 90, 80), 3)).sprite();
    handle->pointStart = Make("MatBottom", mat).go();
    handle->Target = Make("MatTop", mat).go();
    step->itemDrag_Veks.emplace_back(handle);
}

void BuildLevel26(eng::Scene&) {
    const step_kit::StepScene s = step_kit::MakeStepScene(Color::FromBytes(235, 225, 205), 120);
    LevelControl* level = s.level;

    Make("Caption", level).At(0, 6.2f)
        .Look({.size = {7.6f, 1.2f}, .color = Color(1, 1, 1, 0.6f), .label = "Mend the pipes under the sink", .order = -5});
    auto sink = Make("Sink", level).At(0, 4.9f).Look(Flat({6.0f, 1.4f}, Color::FromBytes(245, 245, 250), 0));
    // The shine's own material is faded, from nothing at the start.
    auto shine = Make("SinkShine", sink).Look(Flat({5.6f, 1.0f}, Color::FromBytes(255, 240, 130), 1));
    shine.sprite()->material()->SetColor(Color(1, 1, 1, 0));
    shine.sprite()->SetEnabled(false);
    auto* shineUp = shine.Add<Opacity_StepByStep_Lv120>();
    shineUp->sprMain = shine.sprite();
    shineUp->stepPlus = kShineStep;
    shineUp->time = 0.3f;
    Make("Drain", level).At(kGasketOn + Vector2{0, -0.5f}).Look(Flat({0.7f, 1.0f}, kMetal, 0));
    Make("Trap", level).At(0, 0.2f).Look(Flat({4.0f, 1.2f}, kMetal, 0));
    auto water = Make("Water", level).At(0, 4.9f).Look(Flat({2.0f, 0.6f}, Color::FromBytes(80, 160, 240), 2));
    water.sprite()->SetEnabled(false);
    auto* flow = water.Add<Opacity_Lvl120>();
    flow->isOn = true;
    flow->time = 0.5f;
    flow->On = {water.sprite()};

    // Step 1: the mat.
    ItemStep* matStep = step_kit::AddStep(s, "StepMat");
    BuildMat(matStep, level);

    // Step 2: both old pipes swiped off. They take swipes once the mat is out.
    ItemStep* oldStep = step_kit::AddStep(s, "StepOldPipes");
    auto* check = Make("OldPipesCheck", level).Add<CheckDoneStepSwipe>();
    check->EventDones.emplace_back().AddCall(*oldStep, &ItemStep::IsDoneDrag);
    auto colliders = Make("OldPipesAwake", level).Hidden();
    auto* awake = colliders.Add<Active_Col_Lv120>();
    auto leak = Make("Leak", level).At(0, 1.3f).Hidden().Look(Flat({0.4f, 0.6f}, Color::FromBytes(80, 160, 240), 4));
    awake->Main = leak.go();
    matStep->itemShows.emplace_back(colliders.go());

    std::vector<ItemTarget_Point_Lv120*> sockets;
    for (const Gap& g : kGaps) {
        const std::string n = g.name;
        auto old = Make("OldPipe" + n, level).At(g.at)
                       .Look({.size = kPipeSize, .color = kOld, .label = "Old", .order = 5}).Box().Body(eng::RigidbodyType2D::Kinematic);
        old.go()->GetComponent<eng::Collider2D>()->SetEnabled(false);
        auto* swipe = old.Add<Swipe_Pipe_Lv120>();
        swipe->pointFirst = Make("OldPipe" + n + "Top", level).At(g.at).go();
        swipe->pointLast = Make("OldPipe" + n + "Bottom", level).At(g.at + Vector2{0, -kSwipeLength}).go();
        swipe->ObjHides = {old.go()};
        swipe->EventDones.emplace_back().AddCall(*check, &CheckDoneStepSwipe::Done);
        check->swipes.emplace_back(swipe);
        awake->cols.emplace_back(old.go()->GetComponent<eng::Collider2D>());
        awake->_isAc.push_back(true);

        // The gap it leaves: a socket that takes a new pipe by its upper end.
        auto socket = Make("Socket" + n, level).At(g.at + Vector2{0, kPipeTip});
        auto* s = socket.Add<ItemTarget_Point_Lv120>();
        s->pipe = Make("NewPipe" + n, level).At(g.at).Hidden().Look(Flat(kPipeSize, kNewPipe, 5)).go();
        s->pipeParent = Make("NewPipe" + n + "Joint", level).At(g.at + Vector2{0, kPipeTip}).Hidden()
                            .Look(Flat({1.3f, 0.3f}, kMetal, 6)).go();
        swipe->ObjActives = {Make("Gap" + n, level).At(g.at).Hidden().Look(Flat(kPipeSize, Faint(kNewPipe), 2)).go()};
        sockets.push_back(s);
    }

    // Step 3: the grit out of the trap and into the bin.
    ItemStep* gritStep = step_kit::AddStep(s, "StepGrit");
    auto* bin = Make("Bin", level).At(-3.9f, 0.8f)
                    .Look({.size = {1.8f, 1.8f}, .color = Color::FromBytes(110, 130, 110), .label = "Bin", .order = 1})
                    .Add<ItemTargetBox>();
    bin->size = {1.8f, 1.8f};
    auto tweezersObject = Make("Tweezers", level).At(3.6f, -4.4f)
                              .Look({.size = {1.0f, 2.4f}, .color = kMetal, .label = "Tongs", .order = 8})
                              .Box().Body(eng::RigidbodyType2D::Kinematic);
    auto* tweezers = tweezersObject.Add<IremDrag_Nhip>();
    tweezers->itemStep = gritStep;
    tweezers->radius = 0.6f;
    tweezers->Point = Make("TweezersTip", tweezersObject).At(0, kTweezerTip).go();
    for (size_t i = 0; i < std::size(kGrit); ++i) {
        auto* grit = Make("Grit" + std::to_string(i + 1), level).At(kGrit[i])
                         .Look(Flat({0.45f, 0.45f}, Color::FromBytes(90, 70, 50), 7, PlaceholderShape::Circle))
                         .Add<ItemTransport_Lvl120>();
        grit->itemTarget = bin;
        tweezers->itemTransports.emplace_back(grit);
    }
    gritStep->itemDrag_Veks.emplace_back(tweezers);

    // Step 4: the gasket onto the drain.
    ItemStep* gasketStep = step_kit::AddStep(s, "StepGasket");
    auto gasketOn = Make("GasketOn", level).At(kGasketOn).Hidden()
                        .Look(Flat({1.2f, 0.5f}, kGasket, 6, PlaceholderShape::Circle));
    auto ring = Make("GasketRing", level).At(kGasketOn);
    auto* ringBox = ring.Add<ItemTarget_Lv120>();
    ringBox->size = kGasketRing;
    auto gasketObject = Make("Gasket", level).At(-3.6f, -4.4f)
                            .Look({.size = {1.6f, 1.6f}, .shape = PlaceholderShape::Circle, .color = kGasket, .label = "Ring", .order = 8})
                            .Box().Body(eng::RigidbodyType2D::Kinematic);
    ShowsWhatItTakes(ring.transform(), *gasketObject.go());
    auto* gasket = gasketObject.Add<IremDrag_lv120>();
    gasket->itemStep = gasketStep;
    gasket->Target = gasketOn.go();
    gasket->radius = kGasketReach;
    gasket->itemTarget = ringBox;
    gasketStep->itemDrag_Veks.emplace_back(gasket);

    // Step 5: the new pipes into the gaps, either into either.
    ItemStep* pipeStep = step_kit::AddStep(s, "StepNewPipes");
    for (size_t i = 0; i < std::size(kNewPipesRest); ++i) {
        const std::string n = std::string("Pipe") + (i == 0 ? "A" : "B");
        auto pipeObject = Make(n, level).At(kNewPipesRest[i])
                              .Look({.size = kPipeSize, .color = kNewPipe, .label = "New", .order = 8})
                              .Box().Body(eng::RigidbodyType2D::Kinematic);
        auto* pipe = pipeObject.Add<ItemDrag_Point_Lv120>();
        pipe->itemStep = pipeStep;
        pipe->radius = 0.6f;
        pipe->Point = Make(n + "Tip", pipeObject).At(0, kPipeTip).go();
        for (ItemTarget_Point_Lv120* s : sockets) pipe->itemTargets.emplace_back(s);
        pipeStep->itemDrag_Veks.emplace_back(pipe);
    }

    // Each finished step brightens the sink; the last lets the water run.
    for (ItemStep* step : {matStep, oldStep, gritStep, gasketStep, pipeStep})
        step->EventDones.emplace_back().AddCall(*shineUp, &Opacity_StepByStep_Lv120::OnOpacity);
    pipeStep->EventDones.back().AddCall(*flow, &Opacity_Lvl120::Opacity);
}

}  // namespace

void RegisterScenes_Level26() { SceneRegistry::Register("Level26", SceneKind::StepDrag, BuildLevel26); }
