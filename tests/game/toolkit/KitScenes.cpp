/*
 * Builds four small levels in code and registers them under the scene names from the header, so
 * tests can load and play them. Each builder starts with KitRoot, which supplies the camera,
 * level, controller and tally, then adds its own objects and joins them through event lists. A
 * pointer event reaches a collider's component, and that component's event calls either a method
 * of another component, given by name, or a counter on the tally. The tally's counts stay readable
 * on the component after the input has been played. RegisterKitScenes has to run before one of
 * these scenes is loaded.
 */
#include "KitScenes.h"

#include <string>

#include "ScratchScenes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/toolkit/components/ActiveObjectByIndex.h"
#include "game/toolkit/components/CheckTriggerObject.h"
#include "game/toolkit/components/ClickComponent.h"
#include "game/toolkit/components/DelayCallAction.h"
#include "game/toolkit/components/DragDropComponent.h"
#include "game/toolkit/components/LevelControllerBase.h"
#include "game/toolkit/components/OnRubsheetProgress.h"
#include "game/toolkit/components/RotateComponent.h"

namespace toolkit_test {

using namespace ::kit;

namespace {

// Hands the shared pieces back to a builder so it can wire events to them; the struct goes away
// when the builder returns, while the objects stay in the scene.
struct KitLevel {
    eng::Camera* cam;
    LevelControl* level;
    LevelControllerBase* kit;
    Level910_Tally* tally;
};

// A level that lists no task (so CompletedLevel wins it), its kit
// controller and a camera whose colliders take pointer events.
KitLevel KitRoot() {
    eng::Camera* cam = GameCamera();
    cam->gameObject()->AddComponent<eng::Physics2DRaycaster>();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 600}, cam);
    auto* kit = Make("Kit", level).Add<LevelControllerBase>();
    kit->cam = cam;
    auto* tally = Make("Tally", level).Add<Level910_Tally>();
    return {cam, level, kit, tally};
}

void BuildKitPlay(eng::Scene&) {
    KitLevel k = KitRoot();

    // The card, hidden until the sponge is dropped in the bucket.
    RubsheetAsset::Rubsheet* card = MakeCard(k.level, k.cam, {});
    auto* progress = card->gameObject()->AddComponent<OnRubsheetProgress>();
    progress->rubsheet = card;
    progress->eraseProgress = card->GetComponent<RubsheetAsset::EraseProgress>();
    progress->completePercent = 0.9f;
    card->gameObject()->SetActive(false);
    auto* reveal = Make("Reveal", k.level).Add<ActiveObjectByIndex>();
    reveal->activeAtStart = false;
    // The card is the sole entry, so it is index 0, the index the bucket's success event passes to
    // ActiveObjectAtIndex.
    reveal->objects = {card->gameObject()};

    // The sponge stays on a strip below the card, above the HUD's corner
    // buttons (which would take a press meant for it).
    auto* sponge = Make("Sponge", k.level).At(-3, -5.5f).Look({.size = {1.2f, 1.2f}, .order = 5}).Box()
                       .Body(eng::RigidbodyType2D::Kinematic).Add<DragDropComponent>();
    // The strip contains y -5.5, the height of both the sponge and the bucket, so a level drag
    // from x -3 to x 3 brings the sponge onto the bucket.
    sponge->minMaxY = {-6.5f, -5};
    auto* bucket = Make("Bucket", k.level).At(3, -5.5f).Look({.size = {2, 2}, .order = 1}).Box().Trigger()
                       .Add<CheckTriggerObject>();
    bucket->targetObject = sponge->transform();
    auto* timer = Make("Timer", k.level).Add<DelayCallAction>();
    timer->delay = 1.5f;

    // Two chains start here. Releasing the sponge makes the bucket check its target, and success
    // uncovers the card; finishing the scratch starts the 1.5 delay, whose end completes the
    // level. Quoted method names must match the component's own.
    sponge->endDragEvent.AddCall(*bucket, "CheckTriggerStatus");
    bucket->checkTriggerStatusSuccess.AddCall(*reveal, "ActiveObjectAtIndex", 0);
    bucket->checkTriggerStatusSuccess.AddCall(*k.tally, &Level910_Tally::Reveal);
    progress->onScratchComplete.AddCall(*timer, "StartDelay");
    progress->onScratchComplete.AddCall(*k.tally, &Level910_Tally::Scratched);
    timer->onDelayComplete.AddCall(*k.kit, "CompletedLevel");
}

void BuildKitShake(eng::Scene&) {
    KitLevel k = KitRoot();
    auto* shaker = Make("Shaker", k.level).Look({.size = {4, 4}}).Box().Add<DragDropComponent>();
    shaker->minMaxX = {-2, 2};
    shaker->shakeEvent.AddCall(*k.tally, &Level910_Tally::Shake);
    shaker->endDragEvent.AddCall(*k.tally, &Level910_Tally::Drop);
    shaker->pointerDownEvent.AddCall(*k.tally, &Level910_Tally::Press);
}

void BuildKitRotate(eng::Scene&) {
    KitLevel k = KitRoot();
    auto* dial = Make("Dial", k.level).Look({.size = {6, 6}}).Box().Add<RotateComponent>();
    dial->rotateDone.AddCall(*k.tally, &Level910_Tally::Turn);
}

void BuildKitYoyo(eng::Scene&) {
    KitLevel k = KitRoot();
    auto* pictures = Make("Pictures", k.level).Add<ActiveObjectByIndex>();
    pictures->loopType = ActiveObjectLoopType::Yoyo;
    for (int i = 0; i < 4; ++i)
        pictures->objects.emplace_back(
            Make("Pic" + std::to_string(i), k.level).At(-3.0f + 2 * i, 2).Look({.size = {1.5f, 1.5f}}).go());
    auto* next = Make("Next", k.level).At(0, -6).Look({.size = {2, 1}}).Box().Add<ClickComponent>();
    next->clickEvent.AddCall(*pictures, "ActiveNextObject");
}

}  // namespace

void RegisterKitScenes() {
    // Later calls return at once, so several fixtures may call this in one process and each scene
    // is still registered a single time.
    static bool done = false;
    if (done) return;
    done = true;
    SceneRegistry::Register(kKitPlay, SceneKind::TestFixture, BuildKitPlay);
    SceneRegistry::Register(kKitShake, SceneKind::TestFixture, BuildKitShake);
    SceneRegistry::Register(kKitRotate, SceneKind::TestFixture, BuildKitRotate);
    SceneRegistry::Register(kKitYoyo, SceneKind::TestFixture, BuildKitYoyo);
}

}  // namespace toolkit_test
