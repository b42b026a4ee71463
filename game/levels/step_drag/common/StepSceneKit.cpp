/*
 * Assembles a step scene in three calls that share one StepScene: MakeStepScene creates the level
 * root and its manager, AddStep hangs a step on both, and DropItem hangs a draggable item on a
 * step. MakeStepScene has to run first, since the other two use its pointers unchecked. Steps are
 * appended, so the order of the AddStep calls is the order of the manager's list.
 */
#include "game/levels/step_drag/common/StepSceneKit.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kit/LevelKit.h"
#include "game/levels/step_drag/common/BoxStepItems.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"

namespace step_kit {

using namespace kit;

StepScene MakeStepScene(eng::Color background, float timePlay) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = background;
    Face();
    StepScene scene;
    scene.level = LevelRoot({.TimePlay = timePlay, .TimeDone = 1, .IsReduceLive = false}, cam);
    scene.steps = Make("Steps", scene.level).Add<StepManager>();
    scene.steps->isActiveEmoji = true;
    scene.steps->isActiveEmojiDone = true;
    return scene;
}

ItemStep* AddStep(const StepScene& scene, const std::string& name) {
    auto* step = Make(name, scene.level).Add<ItemStep>();
    scene.steps->itemSteps.emplace_back(step);
    // The level's task list gets the step too, so both lists hold the steps in the same order.
    scene.level->itemGames.emplace_back(step);
    return step;
}

ItemDrag_VEk_Array* DropItem(ItemStep* step, const StepScene& scene, const std::string& name, eng::Vector2 at,
                             const eng::kit::Look& look, ItemTargetBox* box, float radius, eng::GameObject* shown) {
    auto object = Make(name, scene.level).At(at).Look(look).Box().Body(eng::RigidbodyType2D::Kinematic);
    auto* item = object.Add<ItemDrag_VEk_Array>();
    item->itemStep = step;
    item->radius = radius;
    item->isReturnPoint = true;
    item->itemTargetBoxes = {box};
    // The item names itself as the object to hide, while `shown` is a separate object that takes
    // its place.
    item->ObjHides = {object.go()};
    if (shown) item->ObjShows = {shown};
    // The silhouette goes once the item lies there.
    if (eng::SpriteRenderer* mark = ShowsWhatItTakes(box->transform(), *object.go())) box->ObjHides.emplace_back(mark->gameObject());
    step->itemDrag_Veks.emplace_back(item);
    return item;
}

}  // namespace step_kit
