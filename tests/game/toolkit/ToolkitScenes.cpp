/*
 * Builds the toolkit's test scenes in code and keeps the counters their events write to. Each
 * builder makes a level through Level, then adds drag items, tap items, targets and show/hide
 * objects with small helpers, and wires them together through references and event lists.
 * Listeners report into the single Records object behind Recorded, which tests read after playing
 * input. That object must be reset before a scene is built, since some listeners keep references
 * to its entries. RegisterToolkitScenes ties each builder to its scene name.
 */
#include "ToolkitScenes.h"

#include <algorithm>
#include <memory>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "game/core/SpineAnim.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/Placeholder.h"
#include "game/core/GameConfig.h"
#include "game/core/Module.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/toolkit/AlphaSpriteRender.h"
#include "game/toolkit/CollectLevel.h"
#include "game/toolkit/DragDropActiveDrop.h"
#include "game/toolkit/DragDropActiveTouch.h"
#include "game/toolkit/DragDropChangeSprite.h"
#include "game/toolkit/DragDropNormalActionEvent.h"
#include "game/toolkit/DragDropNormalMultiObject.h"
#include "game/toolkit/DragDropNormalOnRotate.h"
#include "game/toolkit/DragDropOnObject.h"
#include "game/toolkit/DragDropRequirementMultiObject.h"
#include "game/toolkit/DragDropRequirmentActiveTouch.h"
#include "game/toolkit/DragDropRequirmentOnObject.h"
#include "game/toolkit/DragDropRequirmentOnObjectMultiPosition1.h"
#include "game/toolkit/DragDropMultiDrop.h"
#include "game/toolkit/DragDropNonDone.h"
#include "game/toolkit/DragDropNormal.h"
#include "game/toolkit/DragDropPainter.h"
#include "game/toolkit/DragDropRequirementMultiActive.h"
#include "game/toolkit/DragDropRequirment.h"
#include "game/toolkit/DragDropRequirmentActiveDone.h"
#include "game/toolkit/DragDropRequirmentOnObjectMultiPosition.h"
#include "game/toolkit/DropItemCount.h"
#include "game/toolkit/GamePlaySoundLoop.h"
#include "game/toolkit/MultiPositionControl.h"
#include "game/toolkit/TouchItem.h"
#include "game/toolkit/TouchItem1.h"
#include "game/toolkit/TouchItem2.h"
#include "game/toolkit/TouchItemActive.h"
#include "game/toolkit/TouchItemRequirment.h"
#include "game/toolkit/TouchItemRequirmentAndActive.h"

namespace toolkit_test {

// One object for the whole program, made on first use. Listeners write to it and tests read it, so
// both sides see the same counters.
Records& Recorded() {
    static Records records;
    return records;
}
// Call this before a scene is built, as the fixture's constructor does. BuildVariants binds
// listeners to entries of variantEvents, and this assignment replaces their contents.
void ResetRecords() { Recorded() = Records{}; }

// One table for the scene builder and for the tests, so the positions cannot drift apart. For
// example, "EdgeRightHit" has centres 1 unit apart, so two half-widths of 0.5 just touch, while
// "EdgeRightMiss" has 3.55 - 2.5 = 1.05.
const std::vector<EdgeCase>& EdgeCases() {
    // A 1 x 1 item against a 1 x 1 target: the item's corner plus its size
    // meets the target's far side exactly (Hit) or misses it by 0.05 (Miss).
    static const std::vector<EdgeCase> cases{
        {"EdgeRightHit", {-3, 7}, {-2, 7}, true},      {"EdgeRightMiss", {2.5f, 7}, {3.55f, 7}, false},
        {"EdgeLeftHit", {-3, 4}, {-4, 4}, true},       {"EdgeLeftMiss", {2.5f, 4}, {1.45f, 4}, false},
        {"EdgeTopHit", {-3, 1}, {-3, 2}, true},        {"EdgeTopMiss", {2.5f, 1}, {2.5f, 2.05f}, false},
        {"EdgeBottomHit", {-3, -2}, {-3, -3}, true},   {"EdgeBottomMiss", {2.5f, -2}, {2.5f, -3.05f}, false},
    };
    return cases;
}

namespace {

using namespace ::kit;

// The shared start of the scenes here: camera, face and a level of 120 s. Lives are lost just in
// scenes that pass true, which are the ones with requirements or wrong taps to try.
LevelControl* Level(bool isReduceLive = false) {
    eng::Camera* cam = GameCamera();
    Face();
    return LevelRoot({.TimePlay = 120, .IsReduceLive = isReduceLive}, cam);
}

// A sprite with no collider, so it takes no presses itself; items find it through their trfDrop.
eng::Transform* Target(LevelControl* level, const std::string& name, eng::Vector2 at, eng::Vector2 size = {1, 1}) {
    return Make(name, level).At(at).Look({.size = size, .color = eng::Color(0.8f, 0.8f, 0.8f, 1)});
}

// A drag item of type T made a task: a 1 x 1 sprite with its collider and
// bridge, its target and slot (the target's own place).
template <class T>
T* DragItem(LevelControl* level, const std::string& name, eng::Vector2 at, eng::Transform* target, int order = 1) {
    // The render order given here is the resting one. Held items go to LayerDrag 10, and dropped
    // ones to LayerDrop 5, so a held item is drawn above those already placed.
    auto object = Make(name, level).At(at).Look({.size = {1, 1}, .order = order}).Box();
    // Task also enters the item in the level's open tasks, so the level stays open until it
    // reports.
    T* item = Task<T>(level, object);
    item->touch = TouchOf(item);
    item->render = object.sprite();
    item->trfDrop = target;
    item->sizeDrop = {1, 1};
    item->LayerDrag = 10;
    item->LayerDrop = 5;
    // The slot is a local position, which matches the target's place because item and target share
    // the same parent, the level. Items with a null target skip this and get their places from
    // lists of their own.
    if (target) item->localPositionDrop = target->localPosition();
    return item;
}

// A tap item of type T made a task, with its bridge.
template <class T>
T* TapItem(LevelControl* level, const std::string& name, eng::Vector2 at) {
    // Like DragItem, this enters a task; the item still has to be given its requirements, events
    // and objects by the caller.
    T* item = Task<T>(level, Make(name, level).At(at).Look({.size = {1, 1}}).Box());
    item->touch = TouchOf(item);
    return item;
}

// A small marker without a collider whose active state shows what an item switched on or off. It
// is made active and then switched off if it should start hidden.
eng::GameObject* Shown(LevelControl* level, const std::string& name, eng::Vector2 at, bool visible) {
    eng::GameObject* go = Make(name, level).At(at).Look({.size = {0.6f, 0.6f}});
    if (!visible) go->SetActive(false);
    return go;
}

void BuildEdges(eng::Scene&) {
    LevelControl* level = Level();
    for (const EdgeCase& c : EdgeCases()) {
        // The target takes the item's name plus "Slot", such as "EdgeTopHitSlot".
        auto* item = DragItem<DragDropNormal>(level, c.item, c.at, Target(level, c.item + "Slot", c.slot));
        item->IsMoveBegin = true;
    }
}

void BuildCount(eng::Scene&) {
    LevelControl* level = Level();
    // A skeleton that holds nothing but two named animations of length 1, enough for the box to be
    // asked to play either of them.
    auto data = std::make_shared<eng::SkeletonData>();
    data->AddAnimation("Idle", 1);
    data->AddAnimation("Idle_Full", 1);
    auto box = Make("Box", level).At(0, -5).Look({.size = {2, 2}});
    auto* count = box.Add<DropItemCount>();
    auto* spine = box.Add<SpineAnim>();
    spine->bone = box.Add<eng::SkeletonAnimation>(data);
    count->anim = spine;
    count->render = box.sprite();
    count->sprOn = eng::Placeholder::MakeSprite("box-full", {2, 2});
    // Scaled to 0, so it exists and is active but cannot be seen until something enlarges it.
    eng::Transform* full = Make("BoxFull", box).Look({.size = {1, 1}}).Scale(0);
    count->trfRenderOn = full;
    // Seven toys spaced 1.5 apart, from x = -4.5 to -4.5 + 1.5 * 6 = 4.5.
    for (int i = 0; i < 7; ++i) {
        auto* toy = DragItem<DragDropActiveDrop>(level, "Toy" + std::to_string(i + 1),
                                                  {-4.5f + 1.5f * static_cast<float>(i), 4}, box.transform());
        // Each toy and the counter know each other: the toy reports to its drop, and the counter
        // lists the toy in drags. Leaving out either link would break the pair.
        toy->drop = count;
        toy->IsDeactive = true;
        count->drags.emplace_back(toy);
    }
}

void BuildChain(eng::Scene&) {
    LevelControl* level = Level();
    eng::Transform* stages[] = {Target(level, "Stage1", {-2, 5}), Target(level, "Stage2", {2, 5}),
                                Target(level, "Stage3", {0, 2})};
    // No single target: the places come from the lists filled below.
    auto* brush = DragItem<DragDropMultiDrop>(level, "Brush", {-4, 7.5f}, nullptr);
    brush->IsMoveBegin = true;
    const char* looks[] = {"brush-dry", "brush-wet", "brush-clean"};
    // Entry i of every list filled here describes stage i, so target, size, position and sprite
    // have to be pushed together.
    for (int i = 0; i < 3; ++i) {
        brush->trfDrops.emplace_back(stages[i]);
        brush->sizeDrops.push_back({1, 1});
        const eng::Vector3 p = stages[i]->localPosition();
        brush->localPositionDrops.push_back({p.x, p.y});
        brush->sprOns.push_back(eng::Placeholder::MakeSprite(looks[i], {1, 1}));
    }
    // Two events for three stages, so the last stage has none. The index is captured by value
    // because the loop variable is gone by the time a drop happens.
    for (int i = 0; i < 2; ++i) {
        brush->eventDrops.emplace_back();
        brush->eventDrops.back().AddListener([i] { ++Recorded().brushStage[i]; });
    }

    eng::Transform* shelf = Target(level, "Shelf", {-3, -3});
    auto* jar = DragItem<DragDropNonDone>(level, "Jar", {-3, -7}, shelf);
    // Matches the two lids below, so the jar is finished when both have been placed.
    jar->CountDone = 2;
    jar->trfOnDone = Shown(level, "JarFull", {-4.5f, -1.5f}, false);
    jar->trfOnHide = Shown(level, "JarEmpty", {-1.5f, -1.5f}, true);
    jar->sprOnDone = eng::Placeholder::MakeSprite("jar-full", {1, 1});
    for (int i = 0; i < 2; ++i) {
        // The drop target is the jar itself. The slot position is copied now, while the jar is
        // still at its start.
        auto* lid = DragItem<DragDropRequirmentActiveDone>(level, "Lid" + std::to_string(i + 1),
                                                           {1.5f * static_cast<float>(i), -7}, jar->transform());
        lid->dragDropNonDone = jar;
        lid->IsDeactive = true;
    }

    eng::Transform* shelf2 = Target(level, "Shelf2", {3, -3});
    auto* jar2 = DragItem<DragDropNonDone>(level, "Jar2", {4, -7}, shelf2);
    // One report is enough, yet the bell below calls OnDone twice, so the second call arrives
    // after the count has been reached.
    jar2->CountDone = 1;
    auto* bell = TapItem<TouchItem1>(level, "Bell", {4, -0.5f});
    bell->eventDone.AddCall(*jar2, &DragDropNonDone::OnDone);
    bell->eventDone.AddCall(*jar2, &DragDropNonDone::OnDone);

    // Never reports: made without Task, so it is not one of the level's tasks.
    auto roller = Make("Roller", level).At(4, 7.5f).Look({.size = {1, 1}}).Box();
    // Added by hand because Task and TouchOf, which the helpers use, are not called for this
    // object.
    roller.Add<TouchSpriteRenderer>();
    auto* painter = roller.Add<DragDropPainter>();
    painter->touch = roller.go()->GetComponent<TouchSpriteRenderer>();
    painter->render = roller.sprite();
    painter->trfDrop = Target(level, "RollerSlot", {4, 2});
    painter->LayerDrag = 10;
}

void BuildRequirement(eng::Scene&) {
    LevelControl* level = Level(true);
    // The one switch of this scene: cup, pen and peg all name its bridge as their requirement, so
    // they wait for the same tap.
    auto* key = TapItem<TouchItem>(level, "Key", {-4, 7.5f});

    eng::Transform* saucer = Target(level, "Saucer", {3, 7});
    auto* cup = DragItem<DragDropRequirment>(level, "Cup", {-1, 7}, saucer);
    cup->IsMoveBegin = true;
    cup->SetRequirement(key->touch.get());
    // The sprite changed is that of the saucer, not that of the cup.
    cup->SetSpriteChange(saucer->GetComponent<eng::SpriteRenderer>(), eng::Placeholder::MakeSprite("saucer-full", {1, 1}));
    cup->SetShownWhileHeld({Shown(level, "CupGlow", {-1, 8.5f}, false)});
    cup->SetAfterDone({Shown(level, "Tea", {4.5f, 8.5f}, false)}, {Shown(level, "Steam", {1.5f, 8.5f}, true)});
    cup->ClickEvent.AddListener([] { ++Recorded().cupClicks; });

    // No drop target: this item works by bringing its tip near the dots instead of landing in a
    // slot.
    auto* pen = DragItem<DragDropRequirementMultiActive>(level, "Pen", {-4, 3}, nullptr);
    pen->SetRequirement(key->touch.get());
    // A child of the pen, half a unit above its centre, so it moves along with the drag and
    // distances are taken from the tip.
    pen->transHead = Make("PenTip", pen).At(0, 0.5f).Look({.size = {0.2f, 0.2f}}).transform();
    pen->minDistance = 0.8f;
    for (int i = 0; i < 3; ++i) {
        // The dots stand at x = -3, 0 and 3. Being 3 apart, more than twice the 0.8 reach, they
        // cannot be covered two at a time.
        auto dot = Make("Dot" + std::to_string(i + 1), level).At(-3.0f + 3.0f * static_cast<float>(i), 0).Look({.size = {0.5f, 0.5f}});
        // Starts fully transparent, so a dot that becomes visible shows that the pen has reached
        // it.
        dot.sprite()->SetColor(dot.sprite()->color().WithAlpha(0));
        pen->listTransTargets.emplace_back(dot.sprite());
    }

    auto board = Make("Pegboard", level).At(1, -7).Look({.size = {3, 2}});
    auto* slots = board.Add<MultiPositionControl>();
    // Position i and angle i belong to the same slot, so the two lists are filled in step.
    for (int i = 0; i < 2; ++i) {
        slots->localPositions.push_back({kPegSlots[i].x, kPegSlots[i].y, 0});
        slots->rotates.push_back(kPegAngles[i]);
    }
    slots->IsRemove = true;
    auto* peg = DragItem<DragDropRequirmentOnObjectMultiPosition>(level, "Peg", {-4, -4}, board.transform());
    // Replaces the 1 x 1 that DragItem sets, because the target is the whole 3 x 2 board.
    peg->sizeDrop = {3, 2};
    peg->touchRequirments = {key->touch};
    peg->multiPositionControl = slots;
    peg->sprOnDrags = {Shown(level, "PegHint", {-4, -2.5f}, false)};
    peg->ClickEvent.AddListener([] { ++Recorded().pegClicks; });
}

void BuildTouch(eng::Scene&) {
    LevelControl* level = Level(true);
    TapItem<TouchItem>(level, "Tap", {-4, 7});
    // Differs from "Tap" in this one flag, so the two show what it changes.
    TapItem<TouchItem>(level, "TapKeep", {-2, 7})->keepEnableOnDown = true;
    auto* bulb = TapItem<TouchItem1>(level, "Bulb", {0, 7});
    bulb->trfActive = {Shown(level, "Light", {0, 8.5f}, false)};
    bulb->trfHide = {Shown(level, "Dark", {1.5f, 8.5f}, true)};
    bulb->eventDone.AddListener([] { ++Recorded().bulbEvents; });

    auto* gate = TapItem<TouchItem2>(level, "Gate", {-4, 3});
    auto* lever = TapItem<TouchItemActive>(level, "Lever", {-1, 3});
    auto* door = TapItem<TouchItemRequirment>(level, "Door", {2, 3});
    auto* chest = TapItem<TouchItemRequirmentAndActive>(level, "Chest", {-4, -1});
    auto* coin = TapItem<TouchItem>(level, "Coin", {-1, -1});
    // The five items form a chain: "Gate" needs "Lever", "Door" needs "Gate" and "Chest" needs
    // "Door", while "Lever" wakes "Door" and "Chest" wakes "Coin". Waking and requiring are
    // separate, so "Door" can be awake and still refuse a tap.
    gate->touchRequirment = {lever->touch};
    gate->Events.AddListener([] { ++Recorded().gateEvents; });
    lever->actives = {door->touch};
    lever->ClickEvent.AddListener([] { ++Recorded().leverClicks; });
    door->requirments = {gate->touch};
    door->trfActive = {Shown(level, "DoorOpen", {2, 4.5f}, false)};
    chest->requirments = {door->touch};
    chest->actives = {coin->touch};
    chest->trfActive = {Shown(level, "ChestOpen", {-4, 0.5f}, false)};
    // Held as a reference object and captured by value, so the listener can look for the task
    // after this function has returned.
    eng::Ref<ItemGame> chestTask(chest);
    chest->eventDone.AddListener([chestTask] {
        ++Recorded().chestEvents;
        const auto& open = LevelControl::Instance->itemGames;
        // True if the chest had already left the level's open tasks when its event fired, which
        // records the order of the two.
        Recorded().chestDoneBeforeEvent = std::find(open.begin(), open.end(), chestTask) == open.end();
    });
    // Asleep until woken by another item.
    door->touch->ActiveFalse();
    coin->touch->ActiveFalse();
}

void BuildPieces(eng::Scene&) {
    LevelControl* level = Level();
    auto radio = Make("Radio", level).At(-3, 5).Look({.size = {1, 1}}).Box();
    auto* loop = radio.Add<GamePlaySoundLoop>();
    auto* source = radio.Add<eng::AudioSource>();
    source->clip = std::make_shared<eng::AudioClip>("radio-loop", 4.0f);
    source->loop = true;
    // Neither 0 nor 1, so a test can tell a volume that was never touched from one that was set by
    // the loop.
    source->volume = 0.5f;
    loop->source = source;
    auto* tune = Task<TouchItem1>(level, radio);
    tune->touch = TouchOf(tune);
    // Tapping the radio finishes its task, and that event calls ActionSound on the loop, which
    // starts the management.
    tune->eventDone.AddCall(*loop, "ActionSound");

    auto toggle = Make("SoundSwitch", level).At(3, 5).Look({.size = {1, 1}}).Box();
    // A bare bridge instead of a task, so the switch can be tapped again and again and the level
    // does not wait for it.
    auto* bridge = toggle.Add<TouchSpriteRenderer>();
    bridge->eventOnMouseDown.Subscribe(*bridge, [] {
        // The setting flips before the action is raised, so whoever answers the action reads the
        // new value.
        GameConfig::Data.VolumeSound = !GameConfig::Data.VolumeSound;
        Module::Action_EventSoundAction();
    });

    TapItem<TouchItem>(level, "Stone", {0, 7});  // keeps the level open while the loop is tried

    auto mist = Make("Mist", level).At(0, 0).Look({.size = {3, 3}});
    mist.Add<AlphaSpriteRender>();
    auto haze = Make("Haze", level).At(0, -4).Look({.size = {3, 3}});
    // Set on the material before the fade component is added, so the fade begins from alpha 0.5
    // instead of 1.
    haze.sprite()->material()->SetColor(eng::Color(1, 1, 1, 0.5f));
    haze.Add<AlphaSpriteRender>();
    // Starts as true so that clearing it is visible.
    Make("Collect", level).Add<CollectLevel>()->IsCollect = true;
}

// The two stages have two targets, two positions and two sprites, but a single size and no events,
// to try lists of unequal length.
void BuildUnevenChain(eng::Scene&) {
    LevelControl* level = Level();
    auto* brush = DragItem<DragDropMultiDrop>(level, "OddBrush", {-4, 6}, nullptr);
    for (int i = 0; i < 2; ++i) {
        eng::Transform* stage = Target(level, "OddStage" + std::to_string(i + 1), {-2.0f + 4.0f * static_cast<float>(i), 2});
        brush->trfDrops.emplace_back(stage);
        brush->localPositionDrops.push_back({stage->localPosition().x, stage->localPosition().y});
        brush->sprOns.push_back(eng::Placeholder::MakeSprite("odd-" + std::to_string(i), {1, 1}));
    }
    brush->sizeDrops.push_back({1, 1});  // one size for two stages
}

// Row k of the variants scene: the item at x = -4, its target at x = 3; the
// rows fill the height a held item reaches, below the HUD's top bar and
// above the corner buttons.
eng::Vector2 VariantAt(int row) { return {-4, 6.6f - 1.2f * static_cast<float>(row)}; }

void BuildVariants(eng::Scene&) {
    LevelControl* level = Level(true);
    // Row of the next item. It goes up as each item is made, so the current item's row is row - 1
    // once it exists.
    int row = 0;
    // The pointer argument carries nothing but the type: callers pass a null pointer cast to T*,
    // from which T is deduced. Places the item and its slot on the same row, 7 units apart.
    auto item = [&]<class T>(T*, const std::string& name) {
        const eng::Vector2 at = VariantAt(row++);
        return DragItem<T>(level, name, at, Target(level, name + "Slot", {3, at.y}));
    };
    // Uses row - 1, so call it after the item it belongs to and before the next one is made.
    auto extra = [&](const std::string& name, bool visible) {
        return Shown(level, name, {4.8f, VariantAt(row - 1).y}, visible);
    };
    // Makes a listener that raises the given counter. It keeps a reference, so the counter has to
    // outlive the scene; the ones passed are entries of the static records.
    auto event = [](int& counter) { return [&counter] { ++counter; }; };

    auto* touch = item(static_cast<DragDropActiveTouch*>(nullptr), "Wake");
    // Stands between "Wake" and its slot and is put to sleep on the next line, so it cannot be
    // tapped until "Wake" has been dropped.
    auto* bolt = TapItem<TouchItem>(level, "Bolt", {0.5f, VariantAt(row - 1).y});
    bolt->touch->ActiveFalse();
    touch->touchs = {bolt->touch};

    auto* change = item(static_cast<DragDropChangeSprite*>(nullptr), "Paint");
    change->sprRender = change->trfDrop->GetComponent<eng::SpriteRenderer>();
    change->sprOn = eng::Placeholder::MakeSprite("painted", {1, 1});
    change->trfActive = extra("PaintShown", false);
    // At y = 9.2 this lies above the top row at 6.6, clear of the items.
    change->trfHide = Shown(level, "PaintHidden", {-1.5f, 9.2f}, true);
    // Looking up the name creates its counter, starting at 0, so a test that finds 0 knows the
    // event never came.
    change->Events.AddListener(event(Recorded().variantEvents["Paint"]));

    auto* action = item(static_cast<DragDropNormalActionEvent*>(nullptr), "Act");
    action->EventDone.AddListener(event(Recorded().variantEvents["Act"]));

    auto* normal = item(static_cast<DragDropNormal*>(nullptr), "Plain");
    normal->IsChangeLayer = true;
    // Different from the resting order 1, the held 10 and the dropped 5, so a test can tell which
    // layer was applied.
    normal->LayerFasle = 3;
    normal->IsMoveBegin = true;
    normal->EventDone.AddListener(event(Recorded().variantEvents["Plain"]));
    normal->EventFail.AddListener(event(Recorded().variantFails["Plain"]));

    auto* multi = item(static_cast<DragDropNormalMultiObject*>(nullptr), "Stack");
    // The item's own sprite and a smaller child on top, listed together so that both change as
    // one.
    multi->listSprites = {multi->render, Make("StackTop", multi).At(0, 0.3f).Look({.size = {0.5f, 0.3f}}).sprite()};

    auto* turn = item(static_cast<DragDropNormalOnRotate*>(nullptr), "Turn");
    turn->rotate = 90;
    turn->IsChangeLayer = true;
    turn->EventDone.AddListener(event(Recorded().variantEvents["Turn"]));

    auto* onObject = item(static_cast<DragDropOnObject*>(nullptr), "Show");
    onObject->sprOn = extra("ShowShown", false);
    onObject->ClickEvent.AddListener(event(Recorded().variantEvents["Show"]));

    // Made before its item, hence row and not row - 1: it shares the row of "Frame", the next
    // item. The four items below all require this one switch.
    auto* key = TapItem<TouchItem>(level, "Switch", {0.5f, VariantAt(row).y});
    auto* reqMulti = item(static_cast<DragDropRequirementMultiObject*>(nullptr), "Frame");
    reqMulti->SetRequirement(key->touch.get());
    // Holds just the item's own sprite, the smallest list this type can work with here.
    reqMulti->listSprites = {reqMulti->render};
    reqMulti->hideSpriteAfterDone = true;
    reqMulti->spriteTargetDone = eng::Placeholder::MakeSprite("framed", {1, 1});

    auto* reqTouch = item(static_cast<DragDropRequirmentActiveTouch*>(nullptr), "Plug");
    reqTouch->touchRequirment = key->touch;
    auto* nut = TapItem<TouchItem>(level, "Nut", {0.5f, VariantAt(row - 1).y});
    // Asleep at first, as "Bolt" is above, but woken by an item that itself waits for "Switch".
    nut->touch->ActiveFalse();
    reqTouch->touchActive = {nut->touch};

    auto* reqObject = item(static_cast<DragDropRequirmentOnObject*>(nullptr), "Hang");
    reqObject->touchRequirments = {key->touch};
    reqObject->rotate = 45;
    reqObject->sprOn = {extra("HangShown", false)};
    reqObject->sprHide = {Shown(level, "HangHidden", {1.5f, 9.2f}, true)};
    reqObject->EventDone.AddListener(event(Recorded().variantEvents["Hang"]));

    auto* reqSlot = item(static_cast<DragDropRequirmentOnObjectMultiPosition1*>(nullptr), "Pin");
    // "Pin" is the eleventh item, row 10, so y is 6.6 - 1.2 * 10 = -5.4.
    const float y = VariantAt(row - 1).y;
    // Placed at the level's origin, so the slot position (3, y) below is the same place as
    // "PinSlot".
    auto shape = Make("PinShape", level).At(0, 0);
    auto* slots = shape.Add<MultiPositionControl>();
    slots->localPositions = {{3, y, 0}};
    slots->rotates = {15};
    // Starts hidden, to be brought out by the item, which has IsShowShape set.
    shape.go()->SetActive(false);
    reqSlot->touchRequirments = {key->touch};
    reqSlot->multiPositionControl = slots;
    reqSlot->IsShowShape = true;
    reqSlot->delta = {0.25f, 0.5f, 0};
    reqSlot->Events.AddListener(event(Recorded().variantEvents["Pin"]));
}

}  // namespace

// Called from every fixture's constructor, so the static flag keeps later calls from registering
// the names again. The builders are handed over as functions and not run here.
void RegisterToolkitScenes() {
    static bool done = false;
    if (done) return;
    done = true;
    SceneRegistry::Register(kEdgeScene, SceneKind::TestFixture, BuildEdges);
    SceneRegistry::Register(kCountScene, SceneKind::TestFixture, BuildCount);
    SceneRegistry::Register(kChainScene, SceneKind::TestFixture, BuildChain);
    SceneRegistry::Register(kRequirementScene, SceneKind::TestFixture, BuildRequirement);
    SceneRegistry::Register(kTouchScene, SceneKind::TestFixture, BuildTouch);
    SceneRegistry::Register(kPiecesScene, SceneKind::TestFixture, BuildPieces);
    SceneRegistry::Register(kUnevenChainScene, SceneKind::TestFixture, BuildUnevenChain);
    SceneRegistry::Register(kVariantsScene, SceneKind::TestFixture, BuildVariants);
}

}  // namespace toolkit_test
