/*
 * Builds five step-drag scenes in code and registers each by name for the tests to start. Each
 * builder takes a StepLevel from MakeStepLevel, adds steps in the order they are played, and hangs
 * items, boxes and targets on them by setting their fields. A step is listed with both the manager
 * and the level, and an item with its step. Tests find objects by name and move the pointer by
 * their positions, so names, distances and radii here go together with the numbers in the tests.
 * RegisterStepDragScenes has to run before such a scene is started; the StepDragPlay constructor
 * sees to it.
 */
#include "StepDragScenes.h"

#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/core/SceneRegistry.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/kit/LevelKit.h"
#include "game/levels/step_drag/common/BoxStepItems.h"
#include "game/kit/ScratchSurface.h"
#include "game/levels/step_drag/common/Carrier.h"
#include "game/levels/step_drag/common/Drag_Erre_LcSp8.h"
#include "game/levels/step_drag/common/Grippers.h"
#include "game/levels/step_drag/common/Warnings.h"
#include "game/levels/step_drag/common/ItemTargetBox.h"
#include "game/levels/step_drag/common/Pour.h"
#include "game/levels/step_drag/Level133/ItemDrag_Items_Lvl133.h"
#include "game/levels/step_drag/common/ItemDrag_Targets_Lv133.h"
#include "game/levels/special/SPCLV14/Join_LvlSp5.h"
#include "game/levels/special/SPCLV18/Nao_LvSp2.h"
#include "game/levels/step_drag/common/ScrollReveals.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"

namespace step_drag_test {

// Listens for taps if a TouchSpriteRenderer sits on the same object; without one the box takes no
// taps. AddBox adds it when `tappable` is true, before this component is added.
void Level964_BoxTap::Start() {
    if (auto* touch = GetComponent<TouchSpriteRenderer>()) touch->eventOnMouseUp.Subscribe(*this, &Level964_BoxTap::OnTap);
}

// A box already done is left alone, so a tap after the wand has passed through does not finish it
// twice.
void Level964_BoxTap::OnTap() {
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
    s.manager->isStepByStep = true;  // each step has the screen to itself
    return s;
}

// The order of calls fixes the step's index in the manager, which BuildGrips relies on when it
// picks steps 1 and 2. The level gets the step too, as one of its tasks.
ItemStep* AddStep(StepLevel& s, const std::string& name) {
    auto* step = Make(name, s.level).Add<ItemStep>();
    s.manager->itemSteps.emplace_back(step);
    s.level->itemGames.emplace_back(step);
    return step;
}

// Makes an item of type T that the pointer can take: a box to hit and a kinematic body, which
// gravity does not move. The link goes both ways, the step listing the item and the item knowing
// its step. `parent` is separate because in BuildReach and BuildBasin the items hang on the level
// and not on their step.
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
    eng::Transform* page = step->transform();
    auto* wand = AddItem<ItemDrag_Vek_StepByStep>(step, page, "Wand", {-3, -5}, {0.8f, 1.6f},
                                                  Color::FromBytes(200, 120, 60));
    // The tip is 1 above the wand's middle, so the finger has to be at y 2 for it to reach the
    // middle of a box at y 3.
    wand->Point = Make("WandTip", wand->transform()).At(0, 1).go();
    wand->isReturnPoint = true;
    wand->isEmoji = true;
    for (int i = 0; i < 3; ++i) {
        ItemTargetBox* box = AddBox(page, names[i], {-3.0f + 3.0f * i, 3}, {1.4f, 1.4f}, open, true);
        box->gameObject()->AddComponent<Level964_BoxTap>()->box = box;
        wand->itemTargetBoxes.emplace_back(box);
    }
    auto* sticker = AddItem<ItemDrag_VEk_Array>(step, page, "Sticker", {3, -5}, {1, 1},
                                                Color::FromBytes(230, 90, 140));
    sticker->radius = 0.6f;
    // The spots are 4 apart and the radius is 0.6, so a drop can be near one of them at most.
    sticker->itemTargetBoxes = {AddBox(page, "SpotL", {-2, 0}, {1.2f, 1.2f}, open),
                                AddBox(page, "SpotR", {2, 0}, {1.2f, 1.2f}, open)};
}

// A white sprite hanging from its top edge, drawn at a size of its own.
eng::SpritePtr HangingSprite() {
    // Four texels at 4 to the unit make a sprite 1 by 1. The pivot (0.5, 1) is the middle of the
    // top edge, so a longer size grows downwards from the object, as a stream should.
    auto t = eng::Texture2D::Create(4, 4);
    t->Fill(Color::white());
    t->Apply();
    return eng::Sprite::Create(t, {0, 0, 4, 4}, {0.5f, 1.0f}, 4);
}

void BuildPour(StepLevel& s) {
    ItemStep* step = AddStep(s, "StepPour");
    eng::Transform* page = step->transform();
    const Color water = Color::FromBytes(80, 160, 240);
    auto* jug = AddItem<ItemDrag_Pour>(step, page, "Jug", {-3, -4.5f}, {1.4f, 1.8f}, Color::FromBytes(200, 200, 210));
    // The jug is 1.4 by 1.8, so its top right corner is at (0.7, 0.9) and the spout sticks out 0.2
    // past it. The tilt of -40 turns the jug clockwise, towards that side.
    jug->Point = Make("Spout", jug).At(0.9f, 0.9f).go();
    jug->rotateZBase = -40;
    jug->progressEnd = kPourEnd;

    auto glass = Make("Glass", page).At(2, -3.5f).Look(Flat({1.6f, 2.4f}, Color(1, 1, 1, 0.35f), 1));
    // The liquid has the glass's size and lies one order above it, with the wave one above that.
    // Both start hidden.
    auto liquid = Make("GlassLiquid", glass).Hidden().Look(Flat({1.6f, 2.4f}, water, 2));
    liquid.sprite()->material()->SetShader(eng::Shader::Find("Effects/LiquidFill"));
    auto wave = Make("GlassWave", glass).Hidden().Look(Flat({1.6f, 0.2f}, Color::FromBytes(160, 210, 255), 3));
    auto* fill = glass.Add<ProgressWater>();
    fill->sprMain = liquid.sprite();
    fill->wave = wave.go();
    fill->progressWater = liquid.go();
    fill->speed = kPourSpeed;
    fill->marWave = wave.sprite()->material();
    jug->progressWater = fill;

    // The box is centred 4 above the middle of the glass and spans x 0.5 to 3.5 and y -0.7 to 1.7,
    // so the place to pour from lies over the glass and not on it.
    jug->itemTarget = AddBox(page, "PourBox", {2, 0.5f}, {3, 2.4f}, Color(0.5f, 0.7f, 1, 0.25f));
    jug->WaterFirst = Make("Splash", glass).At(0, 1.3f).Hidden().Look(Flat({1.2f, 0.3f}, water, 4)).go();
    for (int i = 0; i < 3; ++i) {
        auto stream = Make("Stream" + std::to_string(i), page).Hidden();
        auto* render = stream.Add<eng::SpriteRenderer>();
        render->SetSprite(HangingSprite());
        render->SetColor(water);
        render->SetSortingOrder(4);
        render->SetDrawMode(eng::SpriteDrawMode::Sliced);
        render->SetSize({0.3f, 1});
        auto* pour = stream.Add<WaterPour>();
        pour->sprWater = render;
        jug->WaterPours.emplace_back(pour);
    }
}

void BuildCarry(StepLevel& s) {
    ItemStep* step = AddStep(s, "StepCarry");
    eng::Transform* page = step->transform();
    auto* spoon = AddItem<ItemDrag_Transport_Vek>(step, page, "Spoon", {-3, -5}, {1.2f, 1.6f},
                                                  Color::FromBytes(190, 190, 200));
    spoon->Point = Make("SpoonPoint", spoon).At(0, kSpoonReach).go();
    spoon->Radius = 0.6f;
    for (int i = 0; i < 2; ++i) {
        ItemDrag_Transport_Vek::TypeTransport slot;
        slot.Hole = Make("Hole" + std::to_string(i), spoon).At(-0.25f + 0.5f * i, kSpoonReach).go();
        spoon->typeTransports.push_back(slot);
    }
    const Color pea = Color::FromBytes(110, 190, 70);
    // Three peas for two holes, so one load cannot take them all. The first two are 0.4 apart: a
    // point at (-1.8, -1) has both 0.2 away, well inside the Radius of 0.6. The third is about 4
    // away from them.
    const Vector2 peas[] = {{-2, -1}, {-1.6f, -1}, {2.5f, -1.5f}};
    for (int i = 0; i < 3; ++i)
        spoon->itemTransports.emplace_back(Make("Pea" + std::to_string(i), page).At(peas[i])
                                               .Look(Flat({0.4f, 0.4f}, pea, 6)).Add<ItemTransport>());
    spoon->itemTarget = AddBox(page, "Bowl", {0, 3.5f}, {3, 1.6f}, Color::FromBytes(230, 200, 160));
    for (int i = 0; i < 3; ++i)
        spoon->itemTransport_Dones.emplace_back(Make("BowlPea" + std::to_string(i), page).At(-0.8f + 0.8f * i, 3.3f)
                                                    .Hidden().Look(Flat({0.4f, 0.4f}, pea, 6)).Add<ItemTransport_Done>());
}

void BuildTongs(StepLevel& s) {
    ItemStep* step = AddStep(s, "StepTongs");
    eng::Transform* page = step->transform();
    auto* tongs = AddItem<ItemDrag_Gap>(step, page, "Tongs", {-3, -5}, {0.8f, 2}, Color::FromBytes(150, 150, 160));
    tongs->Objpoint = Make("TongsTip", tongs).At(0, kTongsReach).go();
    tongs->gapObj = Make("TongsJaw", tongs).At(0, 0.8f).Look(Flat({0.3f, 0.6f}, Color::FromBytes(90, 90, 100), 6)).go();
    tongs->radius = 0.5f;
    tongs->_clipDone = eng::AudioClips::Get("put_object_soft");
    const Vector2 nuts[] = {{-2, 0}, {0, -1}}, places[] = {{2, 3}, {3, 3}};
    for (int i = 0; i < 2; ++i) {
        const std::string n = "Nut" + std::to_string(i);
        auto* nut = Make(n, page).At(nuts[i]).Look(Flat({0.5f, 0.5f}, Color::FromBytes(160, 110, 60), 6)).Add<ItemTargert_Vek>();
        nut->radius = 0.6f;
        nut->ObjTarget = Make(n + "Place", page).At(places[i]).Hidden().Look(Flat({0.5f, 0.5f}, Color::FromBytes(160, 110, 60), 6)).go();
        tongs->itemItargets.emplace_back(nut);
    }
    auto* hot = tongs->gameObject()->AddComponent<ItemTarget_Error>();
    hot->itemTarget = Make("Stove", page).At(-3, 4).Look(Flat({1.2f, 1.2f}, Color::FromBytes(230, 80, 40), 1)).go();
    // The straight ways from the nuts to their places pass more than 3 from the stove at (-3, 4),
    // so a direct carry stays out of this 1.5.
    hot->radius = 1.5f;
}

void BuildLerp(StepLevel& s) {
    ItemStep* step = AddStep(s, "StepLerp");
    eng::Transform* page = step->transform();
    auto* handle = AddItem<itemDrag_Lerp>(step, page, "Handle", {0, kPathBottom}, {1.2f, 0.8f}, Color::FromBytes(240, 170, 60));
    handle->point_0 = Make("PathStart", page).At(0, kPathBottom).go();
    handle->point_1 = Make("PathEnd", page).At(0, kPathTop).go();
    for (int i = 0; i < 6; ++i) {
        auto frame = Make("Frame" + std::to_string(i), page).At(3, -4 + 1.2f * i).Look(Flat({0.8f, 0.8f}, Color::FromBytes(90, 200, 120), 2));
        // The six stand in a column from y -4 to 2, and just Frame0 is on at the start.
        if (i > 0) frame.Hidden();
        handle->items.emplace_back(frame.go());
    }
}

void BuildDropAll(StepLevel& s) {
    ItemStep* step = AddStep(s, "StepTray");
    eng::Transform* page = step->transform();
    auto* tray = Make("Tray", page).At(0, 3).Look(Flat({4, 1.6f}, Color::FromBytes(200, 170, 120), 1)).Box().Trigger().Add<ItemDropAll_Vek>();
    step->itemDrop_Veks.emplace_back(tray);
    const char* cups[] = {"CupA", "CupB"};
    for (int i = 0; i < 2; ++i) {
        auto* cup = Make(cups[i], page).At(-2.0f + 4.0f * i, -5).Look({.size = {1, 1}, .color = Color::FromBytes(120, 160, 220), .order = 5})
                        .Box().Body(eng::RigidbodyType2D::Kinematic).Add<ItemDrag_Vek>();
        step->itemDrag_Veks.emplace_back(cup);
        // Each cup is listed twice, as an item of the step and as one of the tray's own, and its
        // spot goes in at the same index. "AB"[i] picks the letter, so the spots are TraySpotA and
        // TraySpotB, 1 to either side of the tray's middle.
        tray->itemDrag_Veks.emplace_back(cup);
        tray->Points.emplace_back(Make(std::string("TraySpot") + "AB"[i], tray).At(-1.0f + 2.0f * i, 0).go());
    }
}

void BuildGrips(eng::Scene&) {
    StepLevel s = MakeStepLevel();
    // The order of these calls is the steps' order: tongs 0, lerp 1, tray 2. The bee and the patch
    // below pick their steps by these numbers, so a step put in between would tie them to the
    // wrong one.
    BuildTongs(s);
    BuildLerp(s);
    BuildDropAll(s);
    // The bee may not reach the flower before the lerp's step.
    auto* bee = Make("Bee", s.level).At(4, -6.5f).Look(Flat({0.8f, 0.8f}, Color::FromBytes(250, 210, 40), 7)).Box().Add<Error_warning_Vek>();
    bee->isMove = true;
    bee->radius = 0.8f;
    bee->target = Make("Flower", s.level).At(4, 0).Look(Flat({1, 1}, Color::FromBytes(240, 120, 170), 1)).go();
    bee->itemStep = s.manager->itemSteps[1];

    // A patch that takes the pointer only in the tray's step.
    Scratch patch = ScratchSurface(s.level->transform(), s.cam, {.name = "Patch", .at = {0, 5.4f, 0}, .size = {2, 1},
                                                               .color = Color::FromBytes(200, 200, 120), .order = 1,
                                                               .captioned = false});
    // The sheet starts deaf to the pointer. PatchArea, a box of the same place and size, holds
    // both the sheet and the step it waits for.
    patch.sheet->InputEnabled = false;
    auto* area = Make("PatchArea", s.level).At(0, 5.4f).Box(Vector2{2, 1}).Add<Drag_Erre_LcSp8>();
    area->itemStep = s.manager->itemSteps[2];
    area->rubsheet = patch.sheet;
}

// A picture of that size drawn with the reveal effect, from that edge.
eng::SpriteRenderer* RevealPicture(eng::Transform* parent, const std::string& name, Vector2 size, Color color, int index) {
    auto picture = Make(name, parent).Look(Flat(size, color, 2));
    const eng::MaterialPtr& m = picture.sprite()->material();
    m->SetShader(eng::Shader::Find("Effects/ScrollReveal"));
    m->SetInt("_IndexScroll", index);
    return picture.sprite();
}

// A sheet on `page` at `at`: its picture, its rolled part (the mask), its
// two ends and its handle T.
template <class T>
T* Sheet(ItemStep* step, const std::string& name, Vector2 at, Color color) {
    auto sheet = Make(name, step->transform()).At(at);
    auto* handle = Make(name + "Handle", sheet).Look({.size = {1.6f, 0.8f}, .color = Color::FromBytes(120, 90, 60), .order = 5})
                       .Box().Body(eng::RigidbodyType2D::Kinematic).template Add<T>();
    step->itemDrag_Veks.emplace_back(handle);
    handle->itemStep = step;
    handle->spriteMain = RevealPicture(sheet, name + "Picture", kSheetSize, color, 0);
    handle->spriteMask = Make(name + "Roll", sheet).Look(Flat({kSheetSize.x, 0.4f}, color * 0.8f, 3)).sprite();
    // Both ends are left at the sheet's middle, as is the handle. The item spreads them once the
    // scene runs: the tests find Top and Bottom about kSheetSize.y apart.
    handle->pointStart = Make(name + "Bottom", sheet).go();
    handle->Target = Make(name + "Top", sheet).go();
    return handle;
}

void BuildReveals(eng::Scene&) {
    StepLevel s = MakeStepLevel();
    ItemStep* peel = AddStep(s, "StepPeel");
    // Radius is a share of the pull, not a distance: 0.02 of a sheet 6 high is 0.12 left. The
    // blind's 0.3 below is 1.8.
    Sheet<ItemDrag_Scroll2>(peel, "Peel", {0, 0.5f}, Color::FromBytes(120, 200, 140))->Radius = 0.02f;

    ItemStep* slide = AddStep(s, "StepSlide");
    auto wipe = Make("Wipe", slide->transform()).At(0, 1);
    auto* slider = Make("Slider", slide->transform()).Look({.size = {1, 1}, .color = Color::FromBytes(120, 90, 60), .order = 5})
                       .Box().Add<ItemDrag_Scroll_Vek>();
    slider->itemStep = slide;
    slider->sprRender = RevealPicture(wipe, "WipePicture", kSheetSize, Color::FromBytes(240, 180, 90), 2);
    slider->point_Start = Make("SlideStart", slide->transform()).At(-3, -4).go();
    slider->point_End = Make("SlideEnd", slide->transform()).At(3, -4).go();

    ItemStep* blind = AddStep(s, "StepBlind");
    Sheet<ItemDrag_Scroll_Vek1>(blind, "Blind", {0, 0.5f}, Color::FromBytes(150, 150, 230))->Radius = 0.3f;

    ItemStep* roll = AddStep(s, "StepRoll");
    auto* carpet = Sheet<ItemDrag_Roll_Lv120>(roll, "Carpet", {0, 0.5f}, Color::FromBytes(200, 90, 90));
    carpet->radius = 0.02f;
    // The picture shows open by this share until the first drag, which measures from the handle's
    // start and sets it to 0.
    carpet->processFirst = 0.3f;
    carpet->marHideY = eng::Material::Create("Effects/CutLine");
    // The shade covers y -2.5 to 3.5, the sheet's own span, so a cut at the handle's height falls
    // on it through the whole pull.
    carpet->sprHideY = {Make("CarpetShade", roll->transform()).At(3.5f, 0.5f).Look(Flat({0.6f, 6}, Color(0, 0, 0, 0.4f), 4)).sprite()};
}

void BuildThreeSteps(eng::Scene&) {
    StepLevel s = MakeStepLevel();
    auto timed = Make("TimedFill", s.level).At(-4, 5.5f).Look(Flat({0.8f, 1.2f}, Color::FromBytes(80, 160, 240), 1));
    timed.sprite()->material()->SetShader(eng::Shader::Find("Effects/LiquidFill"));
    auto* fill = timed.Add<ProcessWaterSpc4>();
    fill->water = timed.sprite();
    // The fill hangs on the level and not on a step, so no step has to come on before it runs,
    // from 0.2 to 0.8 in 1 s.
    fill->start = 0.2f;
    fill->end = 0.8f;
    fill->time = 1;
    BuildBoxes(s);
    BuildPour(s);
    BuildCarry(s);
}

ItemTarget_Lv133* AddReachTarget(eng::Transform* parent, const std::string& name, Vector2 at) {
    auto object = Make(name, parent).At(at).Look(Flat({0.6f, 0.6f}, Color::FromBytes(120, 170, 230), 1));
    auto* target = object.Add<ItemTarget_Lv133>();
    target->ObjActives = {Make(name + "Mark", object).Hidden().Look(Flat({0.3f, 0.3f}, Color::white(), 2)).go()};
    return target;
}

void BuildReach(eng::Scene&) {
    StepLevel s = MakeStepLevel();
    s.manager->isStepByStep = false;  // the scraper and both steps share the screen

    ItemStep* marks = AddStep(s, "StepMarks");
    auto* brush = AddItem<ItemDrag_Targets_Lv133>(marks, s.level->transform(), "Brush", {-3, -4}, {0.8f, 1.2f},
                                                  Color::FromBytes(200, 120, 60));
    // Mark0 and Mark1 are 0.4 apart, so with 0.3 a tip at (-2, 2.2) is within reach of both. The
    // comb's knots are 1 apart, so its tip can reach one at a time.
    brush->radius = 0.3f;
    brush->Point = Make("BrushTip", brush->transform()).At(0, 1).go();
    brush->itemTarget_Lv133s = {AddReachTarget(s.level->transform(), "Mark0", {-2, 2}),
                                AddReachTarget(s.level->transform(), "Mark1", {-2, 2.4f})};
    auto* comb = AddItem<ItemDrag_Targets_Lv133>(marks, s.level->transform(), "Comb", {0, -4}, {0.8f, 1.2f},
                                                 Color::FromBytes(90, 160, 90));
    comb->isLvSP4 = true;
    comb->radius = 0.3f;
    comb->Point = Make("CombTip", comb->transform()).At(0, 1).go();
    comb->itemTarget_Lv133s = {AddReachTarget(s.level->transform(), "Knot0", {2, 2}),
                               AddReachTarget(s.level->transform(), "Knot1", {3, 2})};

    ItemStep* pieces = AddStep(s, "StepPieces");
    auto* piece = AddItem<ItemDrag_Items_Lvl133>(pieces, s.level->transform(), "Piece", {3, -4}, {1, 1},
                                                 Color::FromBytes(230, 90, 120));
    piece->radius = 0.4f;
    ItemTarget_Lv133* place = AddReachTarget(s.level->transform(), "Place0", {0, 4.5f});
    place->gameObject()->SetActive(false);
    piece->itemTarget_Lv133s = {place};

    // The scraper stays put while pressed, at the origin, so a spot 0.2 away
    // lies exactly 0.2 away.
    auto scraper = Make("Scraper", s.level).At(0, 0).Look(Flat({1, 1}, Color::FromBytes(160, 160, 160), 3)).Box();
    auto* nao = scraper.Add<Nao_LvSp2>();
    // The distances from the scraper are 0.19, 0.19, 0.2, 0.224, 0.191 and 0.212. The third sits
    // exactly on the edge of a reach of 0.2. The last tells a round reach from a square one: both
    // its parts are under 0.2, yet it lies outside the circle.
    const Vector2 offsets[] = {{0.19f, 0}, {0, -0.19f}, {0.2f, 0}, {0.1f, 0.2f}, {0.135f, 0.135f}, {-0.15f, 0.15f}};
    for (size_t i = 0; i < std::size(offsets); ++i) {
        auto spot = Make("Spot" + std::to_string(i), s.level).At(offsets[i]).Hidden()
                        .Look(Flat({0.2f, 0.2f}, Color::FromBytes(120, 90, 60), 4));
        auto* t = spot.Add<ItemTarget_LvSp2>();
        t->spr = spot.sprite();
        nao->itemTarget_LvSp2s.emplace_back(t);
    }
}

void BuildBasin(eng::Scene&) {
    StepLevel s = MakeStepLevel();
    s.manager->isStepByStep = false;  // the basin serves both steps
    auto basinObject = Make("Basin", s.level).At(0, 0.5f).Look(Flat({4, 2.4f}, Color::FromBytes(140, 190, 230), 0));
    auto* basin = basinObject.Add<Join_LvlSp5>();
    basin->size = {4, 2.4f};
    basin->radius = 1;
    ItemStep* steps[] = {AddStep(s, "StepFirst"), AddStep(s, "StepSecond")};
    struct Thing {
        const char* name;
        int step;
        Vector2 at, place;
    };
    // Cup and Plate belong to the first step and Spoon to the second. Each place is straight above
    // its thing, 8.5 higher. The basin spans x -2 to 2, so Plate's straight way crosses it while
    // those of Cup and Spoon, at x -3 and 3, pass beside it.
    const Thing things[] = {{"Cup", 0, {-3, -4}, {-3, 4.5f}}, {"Plate", 0, {0, -4}, {0, 4.5f}}, {"Spoon", 1, {3, -4}, {3, 4.5f}}};
    for (const Thing& t : things) {
        const std::string n = t.name;
        auto* item = AddItem<ItemDrag_Clear_SP5>(steps[t.step], s.level->transform(), n, t.at, {1, 1},
                                                 Color::FromBytes(230, 230, 230));
        // The three things share the one basin across both steps, which is why it hangs on the
        // level.
        item->join_LvlSp = basin;
        item->radius = 0.5f;
        item->isEmoji = true;
        auto place = Make(n + "Place", s.level).At(t.place).Look(Flat({1, 1}, Color(1, 1, 1, 0.3f), 0));
        item->ObjTarget = place.go();
        item->itemTarget = place.Add<ItemTarget_LvlSp5>();
        item->Dirty = Make(n + "Dirt", item->transform()).Look(Flat({0.8f, 0.8f}, Color::FromBytes(120, 90, 60), 6)).sprite();
    }
}

}  // namespace

void RegisterStepDragScenes() {
    // StepDragPlay's constructor calls this for each test, so the static lets the first call
    // register and makes the rest return at once.
    static bool done = false;
    if (done) return;
    done = true;
    SceneRegistry::Register(kThreeSteps, SceneKind::TestFixture, BuildThreeSteps);
    SceneRegistry::Register(kGrips, SceneKind::TestFixture, BuildGrips);
    SceneRegistry::Register(kReveals, SceneKind::TestFixture, BuildReveals);
    SceneRegistry::Register(kReach, SceneKind::TestFixture, BuildReach);
    SceneRegistry::Register(kBasin, SceneKind::TestFixture, BuildBasin);
}

}  // namespace step_drag_test
