/*
 * Builds the step scenes in code and registers them by name. Each builder starts from
 * MakeStepLevel, then adds steps, whose items and slots are listed in the step that owns them,
 * while the step itself is listed both in the manager and in the level's tasks. Steps join those
 * lists in the order of the AddStep calls, so moving a call reorders the scene. The simpler scenes
 * hang items under the level, whereas the paged ones hang them under their page so that they
 * follow its active state.
 */
#include "StepScenes.h"

#include <string>

#include "ScratchScenes.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/toolkit/FrameByFrame_Vek.h"
#include "game/toolkit/ItemDragDraw_Vek.h"
#include "game/toolkit/ItemDragErea_Vek.h"
#include "game/toolkit/ItemDragForSteps_Vek.h"
#include "game/toolkit/ItemDragToItem_Vek.h"
#include "game/toolkit/ItemDrag_Touch_Vek.h"
#include "game/toolkit/ItemDrag_Vek.h"
#include "game/toolkit/ItemForDrag_Vek.h"
#include "game/toolkit/ItemMove_Vek.h"
#include "game/toolkit/ItemDrop_Vek.h"
#include "game/toolkit/ItemRotate.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/Opacity_Vek.h"
#include "game/toolkit/StepManager.h"
#include "game/toolkit/itemTouchVek.h"
#include "game/toolkit/item_Jump.h"

namespace toolkit_test {

namespace {

using namespace ::kit;

// What the builders pass around: the helpers take the level as parent, and the camera is kept
// because MakeCard needs it.
struct StepLevel {
    eng::Camera* cam = nullptr;
    LevelControl* level = nullptr;
    StepManager* manager = nullptr;
};

// The camera, the face, the level root and the manager "Steps".
StepLevel MakeStepLevel(float delayWin = 0) {
    StepLevel s;
    s.cam = GameCamera();
    Face();
    // Ten minutes of play and lives that can be lost, so wrong-step presses have a cost while time
    // is no concern.
    s.level = LevelRoot({.TimePlay = 600, .IsReduceLive = true}, s.cam);
    s.manager = Make("Steps", s.level).Add<StepManager>();
    s.manager->isActiveEmoji = true;
    s.manager->timeDelayWin = delayWin;
    return s;
}

// A step object listed in the manager and in the level's tasks.
template <class T = ItemStep>
T* AddStep(StepLevel& s, const std::string& name) {
    T* step = Make(name, s.level).Add<T>();
    // The same step goes into both lists: the manager runs it as a step and the level counts it as
    // an open task.
    s.manager->itemSteps.emplace_back(step);
    s.level->itemGames.emplace_back(step);
    return step;
}

// Makes an item under the level, not under the step, and lists it in the step. It does not set the
// item's own itemStep, because the default type is used without it; callers of types that need the
// link set it themselves.
template <class T = ItemDrag_Vek>
T* AddItem(ItemStep* step, LevelControl* level, const std::string& name, eng::Vector2 at) {
    T* item = Make(name, level).At(at).Look({.size = {1, 1}, .order = 3}).Box()
                  .Body(eng::RigidbodyType2D::Kinematic).Add<T>();
    step->itemDrag_Veks.emplace_back(item);
    return item;
}

// The box is turned into a trigger, so an item can enter it. At 1.5 x 1.5 it is larger than the 1
// x 1 item, and order 1 keeps it drawn behind the item's 3.
ItemDrop_Vek* AddSlot(ItemStep* step, LevelControl* level, const std::string& name, eng::Vector2 at) {
    auto* slot = Make(name, level).At(at).Look({.size = {1.5f, 1.5f}, .order = 1}).Box().Trigger().Add<ItemDrop_Vek>();
    step->itemDrop_Veks.emplace_back(slot);
    return slot;
}

void BuildStepScene(eng::Scene&) {
    StepLevel s = MakeStepLevel();
    ItemStep* pour = AddStep(s, "StepPour");
    AddItem(pour, s.level, "Cup", {-5, -7});
    AddSlot(pour, s.level, "Saucer", {5, 7});

    ItemStep* scrub = AddStep(s, "StepScrub");
    // Made before the eraser, which takes the card, its meter and its object. Default settings
    // give the 32-pixel brush.
    RubsheetAsset::Rubsheet* card = MakeCard(s.level, s.cam, {});
    auto* eraser = AddItem<ItemDragErea_Vek>(scrub, s.level, "Eraser", {5, -7});
    eraser->itemStep = scrub;
    eraser->rubsheet = card;
    eraser->eraseProgress = card->GetComponent<RubsheetAsset::EraseProgress>();
    eraser->scratManager = card->gameObject();
    // The fraction of the card that has to be cleared, set below 1 so that a few strokes can
    // finish the step.
    eraser->clearProcess = 0.8f;
    eraser->ObjShowDones = {Make("Shine", s.level).Hidden().go()};

    ItemStep* ring = AddStep(s, "StepRing");
    auto* bell = AddItem<itemTouchVek>(ring, s.level, "Bell", {0, -7});
    bell->itemStep = ring;
    bell->ObjShows = {Make("Ringing", s.level).Hidden().go()};
    // The manager here leaves isActiveEmojiDone at its default, and the probe notes the static
    // praise flag in its Awake.
    Make("Probe", s.level).Add<Level970_PraiseProbe>();
}

void BuildDropSteps(eng::Scene&) {
    StepLevel s = MakeStepLevel();
    s.manager->isActiveEmojiDone = true;
    ItemStep* fruit = AddStep(s, "StepFruit");
    AddItem(fruit, s.level, "Apple", {-4, -6});
    AddItem(fruit, s.level, "Pear", {0, -6});
    // "SlotA" sets a scale and "SlotB" keeps the default, so the two slots of one step can be told
    // apart by the size of what lands in them.
    AddSlot(fruit, s.level, "SlotA", {0, 4})->scaleItem = 0.5f;
    AddSlot(fruit, s.level, "SlotB", {4, 4});
    ItemStep* basket = AddStep(s, "StepBasket");
    auto* lemon = AddItem(basket, s.level, "Lemon", {4, -6});
    lemon->ObjOnTouch = Make("LemonHeld", s.level).Hidden().go();
    AddSlot(basket, s.level, "Basket", {-4, 4});
}

// Makes a touch target and its hidden partner at the same place. The partner takes the target's
// name plus "Clean", so "Spot1" gets "Spot1Clean".
ItemForDrag_Vek* AddTarget(LevelControl* level, const std::string& name, eng::Vector2 at) {
    auto* target = Make(name, level).At(at).Look({.size = {0.5f, 0.5f}}).Add<ItemForDrag_Vek>();
    target->isOnActive = true;
    target->ObjActive = Make(name + "Clean", level).At(at).Hidden().go();
    return target;
}

void BuildVariantSteps(eng::Scene&) {
    StepLevel s = MakeStepLevel();
    ItemStep* pass = AddStep(s, "StepPass");
    AddItem<ItemDrag_Touch_Vek>(pass, s.level, "Ticket", {-6, -7});
    AddSlot(pass, s.level, "Gate", {-6, 0});

    ItemStep* unlock = AddStep(s, "StepUnlock");
    auto* key = AddItem<ItemDragForSteps_Vek>(unlock, s.level, "Key", {0, -7});
    key->itemStep = unlock;
    // The lock is just a place with no sprite or collider. The key starts about 10.4 units away,
    // far outside its radius of 0.5, so it has to be dragged there.
    key->ObjTarget = Make("Lock", s.level).At(3, 3).go();
    key->radius = 0.5f;
    key->ObjShows = {Make("Open", s.level).Hidden().go()};

    ItemStep* clean = AddStep(s, "StepClean");
    auto* brush = AddItem<ItemDragToItem_Vek>(clean, s.level, "Brush", {6, -7});
    brush->itemStep = clean;
    brush->radius = 0.5f;
    // The targets are made in the order they are written. They stand 4 units apart against a
    // radius of 0.5, so the brush cannot reach both from one position.
    brush->itemForDrag_Veks = {AddTarget(s.level, "Spot1", {4.5f, 0}), AddTarget(s.level, "Spot2", {4.5f, 4})};
}

void BuildPagedSteps(eng::Scene&) {
    StepLevel s = MakeStepLevel();
    s.manager->isStepByStep = true;
    s.manager->isActiveEmojiDone = true;
    ItemStep* pageA = AddStep(s, "PageA");
    // Built by hand because AddItem would parent the peg to the level. Under the page, it appears
    // and disappears with it.
    auto* peg = Make("Peg", pageA).At(-3, -6).Look({.size = {1, 1}, .order = 3}).Box()
                    .Body(eng::RigidbodyType2D::Kinematic).Add<ItemDragForSteps_Vek>();
    // The listing that AddItem would otherwise do; without it the step would not know its item.
    pageA->itemDrag_Veks.emplace_back(peg);
    peg->itemStep = pageA;
    peg->ObjTarget = Make("Hole", pageA).At(3, 3).go();
    peg->radius = 0.5f;
    peg->isReturnPoint = true;
    peg->isEmoji = true;
    // Order matters in this list: the peg comes first and "Other" second.
    pageA->items = {peg->gameObject(), Make("Other", pageA).At(0, 6).go()};
    // Both panels hang under the level, so switching "PageA" off cannot hide them while they
    // slide.
    pageA->temMove_On = Make("PanelIn", s.level).At(-20, 5).Add<ItemMove_Vek>();
    pageA->temMove_Off = Make("PanelOut", s.level).At(0, 3).Add<ItemMove_Vek>();

    ItemStep* pageB = AddStep(s, "PageB");
    // No body is added, since this item is tapped and never dragged into a trigger.
    auto* knob = Make("Knob", pageB).At(0, -6).Look({.size = {1, 1}, .order = 3}).Box().Add<itemTouchVek>();
    pageB->itemDrag_Veks.emplace_back(knob);
    knob->itemStep = pageB;
}

// Builds both paint scenes. The flag affects the roller alone: the two scrapers get the meter in
// either case, so the scenes differ in a single link.
void BuildPaintSteps(bool withMeter) {
    StepLevel s = MakeStepLevel();
    s.manager->isStepByStep = true;
    // The card hangs under the level and is made once, so it stays in place as pages change and
    // the later tools work on the mask the earlier ones left.
    RubsheetAsset::Rubsheet* card = MakeCard(s.level, s.cam, {});
    ItemStep* tap = AddStep(s, "PageTap");
    auto* start = Make("Start", tap).At(0, -6).Look({.size = {1, 1}, .order = 3}).Box().Add<itemTouchVek>();
    tap->itemDrag_Veks.emplace_back(start);
    start->itemStep = tap;

    ItemStep* paint = AddStep(s, "PagePaint");
    auto* roller = Make("Roller", paint).At(5, -7).Look({.size = {1, 1}, .order = 3}).Box()
                       .Body(eng::RigidbodyType2D::Kinematic).Add<ItemDragDraw_Vek>();
    paint->itemDrag_Veks.emplace_back(roller);
    roller->itemStep = paint;
    roller->rubsheet = card;
    if (withMeter) roller->eraseProgress = card->GetComponent<RubsheetAsset::EraseProgress>();
    roller->scratManager = card->gameObject();

    // Adds a page holding one erase tool. It captures the step level and the card by reference,
    // which is sound because it is called before this function returns.
    auto scrubPage = [&](const char* page, const char* tool, float x) {
        ItemStep* scrub = AddStep(s, page);
        auto* scraper = Make(tool, scrub).At(x, -7).Look({.size = {1, 1}, .order = 3}).Box()
                            .Body(eng::RigidbodyType2D::Kinematic).Add<ItemDragErea_Vek>();
        scrub->itemDrag_Veks.emplace_back(scraper);
        scraper->itemStep = scrub;
        scraper->rubsheet = card;
        scraper->eraseProgress = card->GetComponent<RubsheetAsset::EraseProgress>();
        scraper->scratManager = card->gameObject();
    };
    // These calls append the third and fourth pages, after "PageTap" and "PagePaint"; the two
    // tools differ in name and home x.
    scrubPage("PageScrub", "Scraper", -5);
    scrubPage("PageScrubAgain", "Scraper2", 0);
}

// A 4 x 4 texture at 4 pixels per unit gives a 1 x 1 unit sprite. The index in the texture's name
// tells otherwise equal frames apart.
eng::SpritePtr Frame(int i) {
    auto t = eng::Texture2D::Create(4, 4);
    t->name = "Frame" + std::to_string(i);
    t->Apply();
    return eng::Sprite::Create(t, {0, 0, 4, 4}, {0.5f, 0.5f}, 4);
}

// With a frame count of 0 the loop adds nothing and the animator has an empty list, which is what
// "Empty" and "Idle" are for. A hidden animator needs something else to switch it on.
FrameByFrame_Vek* AddFrames(LevelControl* level, const std::string& name, eng::Vector2 at, int frames, bool once,
                            bool hidden) {
    auto b = Make(name, level).At(at).Look({.size = {1, 1}});
    if (hidden) b.Hidden();
    auto* f = b.Add<FrameByFrame_Vek>();
    f->spr = b.sprite();
    for (int i = 0; i < frames; ++i) f->typeLiqid_Vek.push_back(Frame(i));
    f->isNLoop = once;
    return f;
}

void BuildAnimators(eng::Scene&) {
    StepLevel s = MakeStepLevel();
    // An open task keeps the level in play after the tap.
    s.level->itemGames.emplace_back(Make("Open", s.level).Add<ItemGame>());
    // The tap item that sets the other pieces off; its step is the manager's single step.
    ItemStep* step = AddStep(s, "StepGo");
    auto* go = AddItem<itemTouchVek>(step, s.level, "Go", {0, -7});
    go->itemStep = step;

    AddFrames(s.level, "Flip", {-6, 6}, 3, false, false);
    auto* once = AddFrames(s.level, "Once", {-3, 6}, 2, true, true);
    once->objShow = {Make("OnceShown", s.level).Hidden().go()};
    once->objHide = {Make("OnceHidden", s.level).go()};
    auto* empty = AddFrames(s.level, "Empty", {0, 6}, 0, true, true);
    empty->objShow = {Make("EmptyShown", s.level).Hidden().go()};
    empty->objHide = {Make("EmptyHidden", s.level).go()};
    AddFrames(s.level, "Idle", {3, 6}, 0, false, false);
    // Both one-shots start hidden, so their playing begins with the tap on "Go" and not with the
    // scene.
    go->ObjShows = {once->gameObject(), empty->gameObject()};

    // The hopper stands at depth 2 while its two spots are given just x and y, so its depth
    // differs from theirs.
    auto* hopper = Make("Hopper", s.level).At(-4, 0, 2).Look({.size = {1, 1}}).Add<item_Jump>();
    hopper->point1 = Make("Spot1", s.level).At(0, 2).go();
    hopper->point2 = Make("Spot2", s.level).At(4, -2).go();
    hopper->ObjActives = {Make("Landed", s.level).Hidden().go()};
    // EventDones is a list of events: an empty one is added first, then filled with the jump.
    go->EventDones.emplace_back();
    go->EventDones.back().AddCall(*hopper, &item_Jump::OnJump);

    auto* wheel = Make("Wheel", s.level).At(6, 0).Look({.size = {1, 1}}).Add<ItemRotate>();
    wheel->euler = {0, 0, 90};
    // Starts the turn by itself, independent of the tap on "Go".
    wheel->isStart = true;
    wheel->ObjActives = {Make("Turned", s.level).Hidden().go()};

    Make("Blink", s.level).At(-6, -3).Look({.size = {1, 1}}).Add<Opacity_Vek>();
}

}  // namespace

// Safe to call repeatedly: the static flag lets one call through, so no scene name is registered
// twice. The scratch scenes are registered along with these.
void RegisterStepScenes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterScratchScenes();
    SceneRegistry::Register(kStepScene, SceneKind::TestFixture, BuildStepScene);
    SceneRegistry::Register(kDropSteps, SceneKind::TestFixture, BuildDropSteps);
    SceneRegistry::Register(kAnimators, SceneKind::TestFixture, BuildAnimators);
    SceneRegistry::Register(kVariantSteps, SceneKind::TestFixture, BuildVariantSteps);
    SceneRegistry::Register(kPagedSteps, SceneKind::TestFixture, BuildPagedSteps);
    // The lambdas give the two-way builder the signature the registry takes, fixing the meter
    // choice per scene name.
    SceneRegistry::Register(kPaintSteps, SceneKind::TestFixture, [](eng::Scene&) { BuildPaintSteps(true); });
    SceneRegistry::Register(kPaintStepsNoMeter, SceneKind::TestFixture, [](eng::Scene&) { BuildPaintSteps(false); });
}

}  // namespace toolkit_test
