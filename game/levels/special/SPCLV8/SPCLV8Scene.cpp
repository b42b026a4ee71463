// "SPCLV8": bedtime eyes. First the smudge under the eyes is rubbed away
// (the patch takes the finger only in its step), then each eyelid is drawn
// over its eye; both eyes shut wins. An eyelid drawn over its eye shuts it
// and goes back to its place, used.
// The screen is 10.8 x 19.2 world units; everything the player touches
// stays between the HUD at the top and the corner buttons.
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/levels/special/common/SpecialCatalogue.h"
#include "game/levels/step_drag/common/Drag_Erre_LcSp8.h"
#include "game/levels/special/SPCLV8/ItemDrag_EyeClose.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"
#include "game/toolkit/components/OnRubsheetProgress.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kSmudgeAt{0, 0.2f};
constexpr Vector2 kSmudgeSize{5.6f, 1.4f};
constexpr float kSmudgeGone = 0.9f;  // the rubbed share that counts as clean
constexpr Vector2 kEyeSize{1.8f, 1.2f};
constexpr float kReach = 0.5f;
const Color kLid = Color::FromBytes(230, 170, 140);

struct Eye {
    const char* name;
    Vector2 at;
    Vector2 lidRest;
};
const Eye kEyes[] = {
    {"Left", {-1.7f, 1.8f}, {-2.2f, -4.6f}},
    {"Right", {1.7f, 1.8f}, {2.2f, -4.6f}},
};

void BuildSPCLV8(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(70, 80, 130);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* steps = Make("Steps", level).Add<StepManager>();
    steps->isActiveEmoji = true;
    steps->isActiveEmojiDone = true;
    auto* rub = Make("StepRub", level).Add<ItemStep>();
    auto* shut = Make("StepShut", level).Add<ItemStep>();
    rub->EventDones.emplace_back();
    rub->EventDones.back().AddCall(*steps, &StepManager::UpdateHint);  // the eyelids' hint
    for (ItemStep* step : {rub, shut}) {
        steps->itemSteps.emplace_back(step);
        level->itemGames.emplace_back(step);
    }

    Make("Caption", level).At(0, 5.3f)
        .Look({.size = {8.0f, 1.8f}, .color = Color(1, 1, 1, 0.6f), .label = "Clean the smudge, then shut the eyes", .order = -5});
    Make("Head", level).At(0, 1.2f)
        .Look(Flat({.size = {7.6f, 7.0f}, .shape = PlaceholderShape::Circle, .color = Color::FromBytes(250, 215, 190), .order = 0}));

    // ---- the smudge: a patch rubbed away by finger, only in its step ----
    // The area the finger rubs holds the smudge, so the smudge's caption
    // names it.
    auto areaObject = Make("SmudgeArea", level).At(kSmudgeAt).Box(kSmudgeSize);
    Scratch smudge = ScratchSurface(areaObject.transform(), cam, {.name = "Smudge", .at = {0, 0, 0},
                                                                 .size = kSmudgeSize, .color = Color::FromBytes(90, 80, 90),
                                                                 .order = 3, .brushWorld = 1.0f});
    smudge.sheet->InputEnabled = false;
    auto* area = areaObject.Add<Drag_Erre_LcSp8>();
    area->itemStep = rub;
    area->rubsheet = smudge.sheet;
    auto* clean = Make("SmudgeWatch", level).Add<OnRubsheetProgress>();
    clean->rubsheet = smudge.sheet;
    clean->eraseProgress = smudge.meter;
    clean->completePercent = kSmudgeGone;
    clean->onScratchComplete.AddCall(*rub, &ItemStep::IsDone);
    clean->onScratchComplete.AddListener([layer = eng::Ref<eng::GameObject>(smudge.layer)] {
        if (layer) layer->SetActive(false);
    });

    // ---- the eyes and their lids ----
    for (const Eye& e : kEyes) {
        const std::string n = e.name;
        auto open = Make(n + "EyeOpen", level).At(e.at)
                        .Look(Flat({.size = kEyeSize, .shape = PlaceholderShape::Ellipse, .color = Color::white(), .order = 1}));
        auto closed = Make(n + "EyeShut", level).At(e.at).Hidden()
                          .Look(Flat({.size = kEyeSize, .shape = PlaceholderShape::Ellipse, .color = kLid, .order = 2}));
        auto* target = Make(n + "EyeTarget", level).At(e.at).Add<ItemTarget_Lv133>();
        target->ObjActives = {closed.go()};
        target->ObjHides = {open.go()};

        auto lidObject = Make(n + "Lid", shut).At(e.lidRest)
                             .Look({.size = {2.6f, 1.8f}, .shape = PlaceholderShape::Ellipse, .color = kLid, .label = "Eyelid", .order = 8})
                             .Box().Body(eng::RigidbodyType2D::Kinematic);
        auto* lid = lidObject.Add<ItemDrag_EyeClose>();
        lid->itemStep = shut;
        lid->radius = kReach;
        lid->itemTarget_Lv133s = {target};
        lid->Point = lidObject.go();
        shut->itemDrag_Veks.emplace_back(lid);
    }
}

}  // namespace

void RegisterScenes_SPCLV8() { special::RegisterSpecial(8, BuildSPCLV8); }
