/*
 * Builds the levels for the multi-screen controller and for the painter, and registers them by
 * name. The two multi-screen levels share one helper that lays out three screens, and they differ
 * in the touches and handlers hung on them. Each handler's event appends the controller's current
 * phase count to a shared list, which a test can read after playing. The painter level links a
 * brush and an eraser to one picture, in the order they are to be used.
 */
#include "PhaseScenes.h"

#include <string>

#include "engine/render/Placeholder.h"
#include "game/core/ItemGame.h"
#include "game/core/Level_ItemPaintHandler.h"
#include "game/core/Level_PainterController.h"
#include "game/core/PainterCheckPoint.h"
#include "game/core/PoolingManager.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/toolkit/DragDropPainter.h"
#include "game/toolkit/LevelMultiPhasesController.h"
#include "game/toolkit/PhaseHandler.h"
#include "game/toolkit/TouchItem.h"

namespace toolkit_test {

// The list outlives any one scene and is handed out by reference, so it can be read after play.
// Building a three-screen level empties it.
std::vector<int>& PhaseEventCounts() {
    static std::vector<int> counts;
    return counts;
}

namespace {

using namespace ::kit;

LevelControl* PhaseLevel() {
    eng::Camera* cam = GameCamera();
    Face();
    return LevelRoot({.TimePlay = 120}, cam);
}

// A tap that switches its own bridge off and stays in view.
TouchSpriteRenderer* Tap(eng::Transform* parent, const std::string& name, eng::Vector2 at) {
    auto object = Make(name, parent).At(at).Look({.size = {1, 1}}).Box();
    auto* touch = object.Add<TouchSpriteRenderer>();
    auto* tap = object.Add<TouchItem>();
    tap->touch = touch;
    tap->keepEnableOnDown = true;
    return touch;
}

PhaseHandler* Phase(eng::Transform* root, LevelMultiPhasesController* controller,
                    std::vector<eng::Ref<TouchSpriteRenderer>> touches, const std::string& name = "Handler") {
    auto* phase = Make(name, root).Add<PhaseHandler>();
    phase->levelMultiPhases = controller;
    phase->touchSprites = std::move(touches);
    // The listener holds a Ref and not the bare pointer, so it can check that the controller still
    // exists. It records the count at the moment the event fires, or -1 if there is no controller.
    phase->Events.AddListener(*phase, [controller = eng::Ref<LevelMultiPhasesController>(controller)] {
        PhaseEventCounts().push_back(controller ? controller->PhaseCount() : -1);
    });
    return phase;
}

// Three screens side by side, each root a task of the level; the roots are
// returned in play order.
std::vector<eng::Transform*> ThreeScreens(LevelControl* level, LevelMultiPhasesController*& controller) {
    // Done on every build, so counts from an earlier test do not mix with this one's.
    PhaseEventCounts().clear();
    auto container = Make("Phases", level);
    controller = container.Add<LevelMultiPhasesController>();
    controller->transPhaseContainer = container.transform();
    controller->distanceBetweenPhases = kPhaseSpacing;
    controller->timeTransitionPhases = kPhaseWait;
    std::vector<eng::Transform*> roots;
    for (int i = 0; i < 3; ++i) {
        // The screens stand at x 0, minus one spacing and minus two spacings inside the container.
        // Moving the container right by one spacing therefore brings the next screen to where the
        // last one was.
        auto root = Make("Phase" + std::to_string(i + 1), container).At(-kPhaseSpacing * static_cast<float>(i), 0);
        // Each root is a task of its own, so the level has three to finish, one for each screen.
        level->itemGames.emplace_back(root.Add<ItemGame>());
        // The controller's list has the same order as the returned roots, so index 0 is the first
        // screen in both.
        controller->transPhases.emplace_back(root.transform());
        roots.push_back(root);
    }
    return roots;
}

void BuildThreePhases(eng::Scene&) {
    LevelControl* level = PhaseLevel();
    // Filled in by ThreeScreens through its reference parameter, so it must not be used before
    // that call.
    LevelMultiPhasesController* controller = nullptr;
    auto roots = ThreeScreens(level, controller);
    Phase(roots[0], controller, {Tap(roots[0], "A", {0, 0})});
    TouchSpriteRenderer* off = Tap(roots[1], "BOff", {2, 0});
    // Switched off before the handler gets it, so the second screen starts with one of its two
    // touches already off and only "B" left to tap.
    off->ActiveFalse();
    Phase(roots[1], controller, {off, Tap(roots[1], "B", {0, 0})});
    Phase(roots[2], controller, {Tap(roots[2], "C", {0, 0})});
}

void BuildExtraPhase(eng::Scene&) {
    LevelControl* level = PhaseLevel();
    LevelMultiPhasesController* controller = nullptr;
    auto roots = ThreeScreens(level, controller);
    Phase(roots[0], controller, {Tap(roots[0], "A", {-2, 0})});
    Phase(roots[1], controller, {Tap(roots[1], "B", {0, 0})});
    Phase(roots[2], controller, {Tap(roots[2], "C", {0, 0})});
    // A second handler on the last screen, with a touch of its own. It has another name because
    // "Handler" is already used under the same root.
    Phase(roots[2], controller, {Tap(roots[2], "D", {2, 0})}, "Extra");
}

// Makes a brush or an eraser. The mover and the paint handler share one touch, so a single drag
// both moves the tool and paints.
Level_ItemPaintHandler* Tool(eng::Transform* parent, const std::string& name, eng::Vector2 at, eng::GameObject* mask) {
    auto object = Make(name, parent).At(at).Look({.size = {0.8f, 0.8f}, .order = 5}).Box();
    auto* touch = object.Add<TouchSpriteRenderer>();
    auto* mover = object.Add<DragDropPainter>();
    mover->touch = touch;
    mover->render = object.sprite();
    auto* painter = object.Add<Level_ItemPaintHandler>();
    painter->touch = touch;
    painter->objMaskPrefab = mask;
    return painter;
}

void BuildPainter(eng::Scene&) {
    LevelControl* level = PhaseLevel();
    Make("PoolingManager").Add<PoolingManager>();
    // The mask is a template for the marks the brush leaves. It stands at x -50, far from the
    // picture, so it is not taken for a mark.
    eng::GameObject* mask = Make("Mask").At(-50, 0).Look({.size = {0.6f, 0.6f}, .shape = eng::PlaceholderShape::Circle});

    auto picture = Make("Picture", level).At(0, 0).Look({.size = {4, 2}, .order = -10});
    // Only the picture is a task; the tools and points are parts of it and add nothing to the
    // level's count.
    level->itemGames.emplace_back(picture.Add<ItemGame>());
    auto* painter = picture.Add<Level_PainterController>();
    painter->mainSpriteRenderer = picture.sprite();
    // Same size as the picture and one sorting step above it, at -9 over -10, so it covers the
    // picture exactly.
    painter->mainSpriteInMask = Make("PictureInMask", picture).Look({.size = {4, 2}, .order = -9}).sprite();
    painter->listSprites = {eng::Placeholder::MakeSprite("picture-1", {4, 2})};
    // The points are 1 apart, so circles of 0.3 around them do not overlap and the head is near
    // one point at most.
    painter->minDistanceToNearestCheckPoint = 0.3f;
    // One round means one pass with each tool, after which the picture's task is done.
    painter->paintLoopCount = 1;
    for (int i = 0; i < 3; ++i)
        painter->listCheckPoints.emplace_back(
            Make("Point" + std::to_string(i + 1), picture).At(static_cast<float>(i - 1), 0).Add<PainterCheckPoint>());

    Level_ItemPaintHandler* brush = Tool(picture, "Brush", {-3, -4}, mask);
    Level_ItemPaintHandler* eraser = Tool(picture, "Eraser", {3, -4}, mask);
    // The eraser clears the masks held by this other tool, so the brush must be made first.
    eraser->previousPainter = brush;
    eraser->removeMaskOfPreviousPainter = true;
    // The order of use: the brush starts visible, and the eraser takes over when its pass is
    // finished.
    painter->listItemPainter = {brush, eraser};
    // The controller listens to its own event, and this link moves it from one tool to the next at
    // the end of a pass.
    painter->OnFinishedPaint.AddCall(*painter, &Level_PainterController::ActiveNextPainter);
}

}  // namespace

void RegisterPhaseScenes() {
    // Later calls return at once, so fixtures can call this before every test.
    static bool done = false;
    if (done) return;
    done = true;
    SceneRegistry::Register(kThreePhasesScene, SceneKind::TestFixture, BuildThreePhases);
    SceneRegistry::Register(kExtraPhaseScene, SceneKind::TestFixture, BuildExtraPhase);
    SceneRegistry::Register(kPainterScene, SceneKind::TestFixture, BuildPainter);
}

}  // namespace toolkit_test
