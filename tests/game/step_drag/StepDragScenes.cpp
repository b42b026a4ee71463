#include "StepDragScenes.h"

#include <string>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/core/SceneRegistry.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/kit/LevelKit.h"
#include "game/levels/step_drag/common/BoxStepItems.h"
#include "game/levels/step_drag/common/ItemTargetBox.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"

namespace step_drag_test {

void Level914_BoxTap::Start() {
    if (auto* touch = GetComponent<TouchSpriteRenderer>()) touch->eventOnMouseUp.Subscribe(*this, &Level914_BoxTap::OnTap);
}

void Level914_BoxTap::OnTap() {
    if (box && !box->isDone) box->IsDone();
}

namespace {

using namespace ::kit;
using eng::Color;
using eng::Vector2;

struct StepLevel {
    eng::Camera* cam = nullptr;
    LevelControl* level = nullptr;
    StepManager* manager = nullptr;
};

StepLevel MakeStepLevel() {
    StepLevel s;
    s.cam = GameCamera();
    Face();
    s.level = LevelRoot({.TimePlay = 600}, s.cam);
    s.manager = Make("Steps", s.level).Add<StepManager>();
    s.manager->isActiveEmoji = true;
    s.manager->isActiveEmojiDone = true;
    return s;
}

ItemStep* AddStep(StepLevel& s, const std::string& name) {
    auto* step = Make(name, s.level).Add<ItemStep>();
    s.manager->itemSteps.emplace_back(step);
    s.level->itemGames.emplace_back(step);
    return step;
}

template <class T>
T* AddItem(ItemStep* step, eng::Transform* parent, const std::string& name, Vector2 at, Vector2 size, Color color) {
    T* item = Make(name, parent).At(at).Look({.size = size, .color = color, .order = 5}).Box()
                  .Body(eng::RigidbodyType2D::Kinematic).template Add<T>();
    step->itemDrag_Veks.emplace_back(item);
    item->itemStep = step;
    return item;
}

ItemTargetBox* AddBox(eng::Transform* parent, const std::string& name, Vector2 at, Vector2 size, Color color,
                      bool tappable = false) {
    auto object = Make(name, parent).At(at).Look(Flat(size, color, 1));
    if (tappable) {
        object.Box();
        object.Add<TouchSpriteRenderer>();
    }
    auto* box = object.Add<ItemTargetBox>();
    box->size = size;
    box->ObjActives = {Make(name + "Mark", box->transform()).Hidden().Look(Flat(size * 0.5f, Color::white(), 2)).go()};
    return box;
}

void BuildBoxes(StepLevel& s) {
    ItemStep* step = AddStep(s, "StepBoxes");
    const Color open = Color::FromBytes(120, 170, 230);
    const char* names[] = {"BoxA", "BoxB", "BoxC"};
    auto* wand = AddItem<ItemDrag_Vek_StepByStep>(step, s.level->transform(), "Wand", {-3, -5}, {0.8f, 1.6f},
                                                  Color::FromBytes(200, 120, 60));
    wand->Point = Make("WandTip", wand->transform()).At(0, 1).go();
    wand->isReturnPoint = true;
    wand->isEmoji = true;
    for (int i = 0; i < 3; ++i) {
        ItemTargetBox* box = AddBox(s.level->transform(), names[i], {-3.0f + 3.0f * i, 3}, {1.4f, 1.4f}, open, true);
        box->gameObject()->AddComponent<Level914_BoxTap>()->box = box;
        wand->itemTargetBoxes.emplace_back(box);
    }
    auto* sticker = AddItem<ItemDrag_VEk_Array>(step, s.level->transform(), "Sticker", {3, -5}, {1, 1},
                                                Color::FromBytes(230, 90, 140));
    sticker->radius = 0.6f;
    sticker->itemTargetBoxes = {AddBox(s.level->transform(), "SpotL", {-2, 0}, {1.2f, 1.2f}, open),
                                AddBox(s.level->transform(), "SpotR", {2, 0}, {1.2f, 1.2f}, open)};
}

void BuildThreeSteps(eng::Scene&) {
    StepLevel s = MakeStepLevel();
    BuildBoxes(s);
}

}  // namespace

void RegisterStepDragScenes() {
    static bool done = false;
    if (done) return;
    done = true;
    SceneRegistry::Register(kThreeSteps, SceneKind::TestFixture, BuildThreeSteps);
}

}  // namespace step_drag_test
