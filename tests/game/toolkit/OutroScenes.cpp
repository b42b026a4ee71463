/*
 * Builds four small levels in code, one for each group of toolkit pieces, and registers them under
 * their scene names. Each builder makes its level first, hangs its objects under it and then wires
 * the components to each other by reference. The tests find the objects by name and rely on the
 * positions, ranges and animation lengths set here, so a number changed here must be changed in
 * the tests as well. Registration has to come before a test starts one of the levels.
 */
#include "OutroScenes.h"

#include <memory>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/render/LineRenderer.h"
#include "game/core/SpineAnim.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/toolkit/BallonSilumation.h"
#include "game/toolkit/BoxDecorLife.h"
#include "game/toolkit/DragDropDecorLife.h"
#include "game/toolkit/DragDropNormal.h"
#include "game/toolkit/InterOutro_Lv1.h"
#include "game/toolkit/PackStorageItem.h"
#include "game/toolkit/RopeRenderer.h"
#include "game/toolkit/SlideRope.h"

namespace toolkit_test {
namespace {

using namespace ::kit;

// Common start of every scene here. The camera comes first because the level root is built with
// it.
LevelControl* Level() {
    eng::Camera* cam = GameCamera();
    Face();
    return LevelRoot({.TimePlay = 120}, cam);
}

void BuildOutro(eng::Scene&) {
    LevelControl* level = Level();
    auto* outro = Task<InterOutro_Lv1>(level, Make("Outro", level));
    outro->trfBG = Make("OutroBG", level).At(14.5f, 0).Look({.size = {10, 8}, .order = -5}).transform();
    outro->trfNapHop = Make("Lid", level).At(8, 5).Look({.size = {4, 1}, .order = 3}).transform();
    outro->trfEffect = Make("Sparkle", level).At(0, 3).Look({.size = {1, 1}}).Hidden().transform();
    // The slots stand at x -1 and 1 and the toys below them at x -2 and 2, so each toy starts
    // clear of both slots.
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        eng::Transform* slot = Make("BoxSlot" + n, level).At(-1 + 2.0f * static_cast<float>(i), 1).Look({.size = {1, 1}});
        auto object = Make("Toy" + n, level).At(-2 + 4.0f * static_cast<float>(i), -5).Look({.size = {1, 1}, .order = 1}).Box();
        auto* toy = Task<DragDropNormal>(level, object);
        toy->touch = TouchOf(toy);
        toy->render = object.sprite();
        toy->trfDrop = slot;
        toy->sizeDrop = {1, 1};
        // Slot and toy have the same parent, so the slot's local position is also the right local
        // position for the toy.
        toy->localPositionDrop = slot->localPosition();
        outro->touchOutro.emplace_back(toy->touch);
        // The touch is bound as the argument when this line runs, so toy->touch must be set before
        // it. It is the same touch that was added to touchOutro, which lets the outro match the
        // finished toy to its list.
        toy->EventDone.AddCall(*outro, &InterOutro_Lv1::CheckOutro, toy->touch.get());
    }
}

void BuildSlider(eng::Scene&) {
    LevelControl* level = Level();
    auto handle = Make("Handle", level).At(0, 3).Look({.size = {1, 1}}).Box();
    auto* rope = Task<SlideRope>(level, handle);
    rope->touch = TouchOf(rope);
    rope->direction = TypeDirectionMove::Vertical;
    // The range runs downward from the start, so the handle at y 3 stands for fraction 0 and at y
    // -2 for fraction 1.
    rope->minValue = 3;
    rope->maxValue = -2;
    rope->IsDeactive = true;
    rope->trfSecondaryObject = Make("Weight", level).At(0, -6).Look({.size = {1, 1}}).transform();
    rope->directionSecondaryObject = TypeDirectionMove::Horizontal;
    // The weight takes the handle's fraction over its own range: halfway, with the handle at y
    // 0.5, it stands at x 2.
    rope->minValueSecondaryObject = 0;
    rope->maxValueSecondaryObject = 4;
}

void BuildDecorBox(eng::Scene&) {
    LevelControl* level = Level();
    auto data = std::make_shared<eng::SkeletonData>();
    // Only the first pair names its type. The list's element type is deduced from it, and the
    // other braces convert to that type, so the first entry must keep its full form.
    for (const auto& [name, length] : {std::pair{"Appear", 0.5f}, {"Idle", 1.0f}, {"Open", 0.4f}, {"Idle_Open", 1.0f},
                                       {"Stretch_Open", 0.3f}, {"Disappear", 0.5f}})
        data->AddAnimation(name, length);
    auto box = Make("Box", level).At(0, -6).Look({.size = {3, 3}}).Box();
    auto* decor = box.Add<BoxDecorLife>();
    decor->touch = box.Add<TouchSpriteRenderer>();
    auto* spine = box.Add<SpineAnim>();
    spine->bone = box.Add<eng::SkeletonAnimation>(data);
    decor->anim = spine;
    // The box is made at y -6 and comes to rest here, 4 units higher.
    decor->posBegin = {0, -2, 0};
    decor->trfTopBox = Make("BoxTop", box).At(0, 1.5f).transform();
    decor->minX = -3;
    decor->maxX = 3;
    decor->minY = 2;
    decor->maxY = 5;
    for (const char* name : {"Vase", "Lamp"}) {
        // Out of the way until thrown: the box places each at its top.
        auto* item = Task<DragDropDecorLife>(level, Make(name, level).At(4, 8).Scale(0).Look({.size = {1, 1}, .order = 2}).Box());
        item->posEnd = {4, 7, 0};
        // The list order matters: the vase is first and leaves the box first, the lamp last.
        decor->trfItems.emplace_back(item);
    }
}

void BuildBag(eng::Scene&) {
    LevelControl* level = Level();
    auto bag = Make("Bag", level).At(-2, 6).Look({.size = {2, 2}});
    auto* pack = bag.Add<PackStorageItem>();
    // The items wait unseen (scale 0) where the bag lands, not under it, so
    // they stay on the table when it falls away.
    for (int i = 0; i < 4; ++i) {
        pack->itemsInBag.emplace_back(Make("Sock" + std::to_string(i + 1), level).At(-2, -6).Scale(0).Look({.size = {0.8f, 0.8f}}).transform());
        // Items and landing points are two lists matched by index, so each sock needs its point
        // added in the same turn of the loop.
        pack->trfBag.push_back({kSockLandingX[i], kSockLandingY, 0});
    }
    auto shortBag = Make("ShortBag", level).At(2, 6).Look({.size = {2, 2}});
    auto* shortPack = shortBag.Add<PackStorageItem>();
    for (int i = 0; i < 2; ++i)
        shortPack->itemsInBag.emplace_back(Make("Cap" + std::to_string(i + 1), level).At(2, -6).Scale(0).Look({.size = {0.8f, 0.8f}}).transform());
    // A single point for two caps, which is the shortage the test looks for.
    shortPack->trfBag.push_back({0, 2, 0});

    // The hand is 2 below the balloon's start, and the test moves it to drag the balloon along.
    auto* hand = Make("Hand", level).At(-3, -2).transform();
    auto balloon = Make("Balloon", level).At(-3, 0).Look({.size = {1, 1.2f}, .shape = eng::PlaceholderShape::Circle});
    auto* string = balloon.Add<eng::LineRenderer>();
    auto* sim = balloon.Add<BallonSilumation>();
    sim->anchorPoint = hand;
    sim->lineRenderer = string;

    auto rope = Make("Rope", level);
    auto* line = rope.Add<eng::LineRenderer>();
    auto* renderer = rope.Add<RopeRenderer>();
    renderer->lineRenderer = line;
    renderer->startPoint = Make("RopeStart", level).At(0, -6).transform();
    renderer->endPoint = Make("RopeEnd", level).At(4, -8).transform();
    // Setting the count does not resize the line, which stays at two points until the test gives
    // it five. The ends are 4 apart in x and 2 in y, so five points lie 1 and 0.5 apart.
    renderer->segmentCount = 5;
}

}  // namespace

void RegisterOutroScenes() {
    // The fixture calls this for every test, and the flag keeps each scene from being registered a
    // second time in one run.
    static bool done = false;
    if (done) return;
    done = true;
    SceneRegistry::Register(kOutroScene, SceneKind::TestFixture, BuildOutro);
    SceneRegistry::Register(kSliderScene, SceneKind::TestFixture, BuildSlider);
    SceneRegistry::Register(kDecorBoxScene, SceneKind::TestFixture, BuildDecorBox);
    SceneRegistry::Register(kBagScene, SceneKind::TestFixture, BuildBag);
}

}  // namespace toolkit_test
