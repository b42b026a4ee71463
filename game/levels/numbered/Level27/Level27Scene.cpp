// "Level27": popcorn over four screens on the multi-phase framework.
//   1. rub the cob: a kernel hops into the bowl for each 48th rubbed away;
//   2. tap the bare cob: the last kernels fly off it into the bowl;
//   3. drag the corn onto the machine's hopper, press the power button, then
//      the lever: the machine runs and throws the popcorn into its box;
//   4. the flavours: tap the bowl to pour the kernels in, the switch, then
//      the lever: after the popping three streams fill the plain, cheese and
//      caramel boxes.
// Tasks: every screen root and the rubbing.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/levels/numbered/Level27/Level27_Popcorn.h"
#include "game/toolkit/LevelMultiPhasesController.h"
#include "game/toolkit/MultiPositionControl.h"
#include "game/toolkit/PhaseHandler.h"
#include "game/toolkit/TouchItem2.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// Screen i waits at x = -14.5 * i and the row slides right, the way the
// tipped corn leaves (to world x 14.5).
constexpr float kSpacing = 14.5f;

// One palette serves all four screens, so raw kernels, popped corn and each flavour keep their
// colour from one screen to the next.
const Color kWall = Color::FromBytes(255, 240, 215);
const Color kKernel = Color::FromBytes(245, 200, 60);
const Color kPopcorn = Color::FromBytes(255, 250, 235);
const Color kCheese = Color::FromBytes(255, 215, 90);
const Color kCaramel = Color::FromBytes(200, 120, 50);
const Color kMachine = Color::FromBytes(210, 60, 60);

// Makes a screen's root and enters it in the level's task list. Children are then placed relative
// to the screen's own centre: index 2 puts the root at x = -29, yet its parts still use
// coordinates around 0.
ObjectBuilder ScreenRoot(LevelControl* level, eng::Transform* container, const std::string& name, int index) {
    auto root = Make(name, container).At(-kSpacing * static_cast<float>(index), 0);
    level->itemGames.emplace_back(root.Add<ItemGame>());
    Make("Wall", root).Look(Flat({11.4f, 20.0f}, kWall, -100, PlaceholderShape::Rectangle));
    Make("Table", root).At(0, -6.6f).Look(Flat({11.4f, 6.0f}, Color::FromBytes(190, 140, 100), -90, PlaceholderShape::Rectangle));
    return root;
}

// Puts a PhaseHandler on a child of the screen and gives it the shared controller and the touches
// that belong to that screen. Call it after those touches exist, since the list takes the
// references as they are at that moment.
PhaseHandler* Handler(ObjectBuilder& screen, LevelMultiPhasesController* phases, TouchList::Touches parts) {
    auto* handler = Make(screen.go()->name + "Phase", screen).Add<PhaseHandler>();
    handler->levelMultiPhases = phases;
    handler->touchSprites = std::move(parts);
    return handler;
}

// Hidden templates of small round pieces, one per colour.
std::vector<eng::Ref<eng::GameObject>> Templates(eng::Transform* parent, const std::string& name,
                                                 std::initializer_list<Color> colours, float size, int order) {
    std::vector<eng::Ref<eng::GameObject>> out;
    // The counter rises before it is used, so names start at 1: two colours under "FlyingKernel"
    // give FlyingKernel1 and FlyingKernel2.
    int i = 0;
    for (const Color& c : colours) {
        out.emplace_back(Make(name + std::to_string(++i), parent).Hidden()
                             .Look(Flat({size, size}, c, order, PlaceholderShape::Ellipse)).go());
    }
    return out;
}

// An animation of one state, switched off until something starts it; its
// events are added by `events`.
template <class Events>
eng::Animator* Animation(ObjectBuilder& object, const char* state, float length, Events&& events) {
    auto* anim = object.Add<eng::Animator>();
    events(anim->AddState(state, length, false));
    anim->SetEnabled(false);
    return anim;
}

// Each screen is built to one pattern: a root that is a task, the visible parts, the components
// wired to each other by reference, and last a Handler with the screen's touches. The builder only
// connects things; the play itself runs later through touch events, animation events and the
// components' own methods.
void BuildLevel27(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 180, .TimeDone = 1.5f}, cam);

    auto container = Make("Phases", level);
    auto* phases = container.Add<LevelMultiPhasesController>();
    phases->transPhaseContainer = container.transform();
    // Has to equal the spacing ScreenRoot uses. Screen 2 stands at -14.5, so the container must
    // move by exactly 14.5 to bring it to the centre; another value would leave each next screen
    // further off.
    phases->distanceBetweenPhases = kSpacing;
    // The machine's run and its popcorn play out before its screen leaves.
    phases->timeTransitionPhases = 4.0f;

    // ---- screen 1: rub the cob
    auto screen1 = ScreenRoot(level, container, "Screen1_Cob", 0);
    // Made before the cob's surface so that it holds the surface still in
    // the same frame a popup opens.
    auto rub = Make("Phase1", screen1);
    // A task in its own right beside screen 1's root, so it is entered in the list by hand, as
    // ScreenRoot does for the roots.
    auto* phase1 = rub.Add<Level27_Phase1>();
    level->itemGames.emplace_back(phase1);
    auto cob = Make("Cob", screen1).At(0, 1.6f).Look(Flat({2.0f, 5.6f}, Color::FromBytes(170, 200, 110), -20, PlaceholderShape::Ellipse))
                   .Box(Vector2{2.6f, 5.6f});
    // Drawn at order -19, one above the cob at -20, so rubbing the kernels away uncovers the cob.
    // The cob's collider is 2.6 wide and the sheet 2.4, which lets a rub along the edge still land
    // on it.
    Scratch kernels = ScratchSurface(cob, cam, {.name = "CobKernels", .size = {2.4f, 5.2f}, .color = kKernel,
                                                .shape = PlaceholderShape::Ellipse, .order = -19, .brushWorld = 1.2f,
                                                .captioned = false});
    // The cob's name on a card below it: the kernels cover the cob itself.
    Make("CobCard", cob).At(0, -3.5f)
        .Look({.size = {2.4f, 0.6f}, .color = Color::FromBytes(250, 245, 225), .label = "Corn cob", .order = -18});
    phase1->eraseProgress = kernels.meter;
    phase1->rubsheet = kernels.sheet;
    phase1->touch = cob.Add<TouchSpriteRenderer>();
    phase1->source = LoopSound(rub.go(), "put_object");
    // Three shades of kernel: green drops by 0.08 a step, from about 0.78 to 0.70 and 0.62, so the
    // later ones look more orange.
    for (int i = 0; i < 3; ++i)
        phase1->sprCorns.push_back(eng::Placeholder::MakeSprite("", {0.32f, 0.3f}, PlaceholderShape::Ellipse,
                                                                Color(kKernel.r, kKernel.g - 0.08f * i, kKernel.b, 1)));
    auto bowl = Make("Bowl", screen1).At(0, -4.6f).Look(Flat({4.4f, 1.8f}, Color::FromBytes(120, 170, 220), -16, PlaceholderShape::Ellipse));
    auto* slots = bowl.Add<MultiPositionControl>();
    phase1->multiPosition = slots;
    // Four rows of twelve give 48 places, one for each 48th rubbed away; change the two together.
    // They run from x -1.54 to 1.54 and y -4.95 to -4.29, around the bowl's own centre at y -4.6,
    // so the values are in the screen's space and not relative to the bowl.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 12; ++col)
            slots->localPositions.push_back({-1.54f + 0.28f * col, -4.95f + 0.22f * row, 0});
    Handler(screen1, phases, {phase1->touch});

    // ---- screen 2: the last kernels fly off the bare cob
    auto screen2 = ScreenRoot(level, container, "Screen2_Separate", 1);
    auto bare = Make("BareCob", screen2).At(0, 2.0f).Look({.size = {2.0f, 5.0f}, .shape = PlaceholderShape::Ellipse,
                                                          .color = Color::FromBytes(170, 200, 110), .label = "Cob", .order = -20}).Box();
    auto* separate = bare.Add<Level27_Cob>();
    separate->touchDone = bare.Add<TouchSpriteRenderer>();
    separate->transSpawn = bare.transform();
    separate->transCornKernels = Templates(screen2, "FlyingKernel", {kKernel, Color::FromBytes(235, 185, 50)}, 0.3f, 5);
    // The landing area in screen coordinates. It lies inside Bowl2, which is centred on (0, -4.6)
    // and reaches 2.2 to each side and 0.9 up and down.
    separate->rangeX = {-1.5f, 1.5f};
    separate->rangeY = {-4.9f, -4.3f};
    separate->parabolHeight = 2.0f;
    separate->moveDuration = 0.5f;
    // Twelve rounds 0.1 s apart take about 1.2 s, and with a flight of 0.5 s the last kernel lands
    // near 1.7 s, inside the 2 s Separate animation.
    separate->loopCount = 12;
    separate->spawnInterval = 0.1f;
    auto bowl2 = Make("Bowl2", screen2).At(0, -4.6f).Look(Flat({4.4f, 1.8f}, Color::FromBytes(120, 170, 220), -16, PlaceholderShape::Ellipse));
    auto heap1 = Make("BowlKernels1", bowl2).At(-0.6f, -0.1f).Look(Flat({1.6f, 0.7f}, kKernel, -15, PlaceholderShape::Ellipse));
    auto heap2 = Make("BowlKernels2", bowl2).At(0.6f, -0.1f).Look(Flat({1.6f, 0.7f}, kKernel, -15, PlaceholderShape::Ellipse));
    // The heaps start transparent, not switched off. The animation's events at 0.8 s and 1.6 s
    // call EnableCorn1 and EnableCorn2 for them, so the bowl fills in two steps while kernels are
    // still flying.
    heap1.sprite()->SetColor(Color(kKernel.r, kKernel.g, kKernel.b, 0));
    heap2.sprite()->SetColor(Color(kKernel.r, kKernel.g, kKernel.b, 0));
    separate->sprCornInBowl_1 = heap1.sprite();
    separate->sprCornInBowl_2 = heap2.sprite();
    separate->animSeparate = Animation(bare, "Separate", 2.0f, [separate](eng::AnimatorState& s) {
        s.AddEvent(0.8f, [separate] { separate->EnableCorn1(); }).AddEvent(1.6f, [separate] { separate->EnableCorn2(); });
    });
    // One tap starts the separating; the cob takes no second one.
    separate->touchDone->eventOnMouseDown.Subscribe(*separate, [separate] {
        // Only the collider is switched off. The touch itself stays on, because it is also the
        // part handed to this screen's handler and held by the cob as `touchDone`.
        if (auto* box = separate->touchDone->GetBox()) box->SetEnabled(false);
        separate->OnSeparatecorn();
    });
    Handler(screen2, phases, {separate->touchDone});

    // ---- screen 3: the machine
    auto screen3 = ScreenRoot(level, container, "Screen3_Machine", 2);
    auto machine = Make("Machine", screen3).At(0.6f, 0.4f).Look(Flat({4.0f, 5.0f}, kMachine, -30));
    // The hub of screen 3: the corn, both controls, the sound, the mouth, the box and its pieces
    // are all handed to this one component, and the Run animation calls back into it.
    auto* run = machine.Add<Level27_Machine>();
    Make("MachineGlass", machine).At(0, 1.0f).Look(Flat({3.2f, 2.6f}, Color(0.9f, 0.95f, 1, 0.7f), -29));
    auto light = Make("MachineLight", machine).At(-1.2f, -1.2f).Look(Flat({0.7f, 0.7f}, Color(1, 1, 1, 0.25f), -28, PlaceholderShape::Circle));
    run->renderMachineOn = light.sprite();
    auto hopper = Make("Hopper", screen3).At(2.4f, 3.6f).Look({.size = {1.6f, 1.2f}, .color = Color::FromBytes(150, 150, 160),
                                                              .label = "Corn", .order = -27});
    auto cornObject = Make("Corncob", screen3).At(-2.8f, -4.4f).Look({.size = {1.4f, 1.2f}, .color = Color::FromBytes(240, 230, 200),
                                                                   .label = "Corn", .order = 10}).Box();
    auto* corn = cornObject.Add<Level25_Corn>();
    corn->touch = cornObject.Add<TouchSpriteRenderer>();
    corn->trfDrop = hopper.transform();
    corn->render = cornObject.sprite();
    corn->clip = eng::AudioClips::Get("pour_water");
    auto tip = Make("CornPour", cornObject).At(0.6f, 0.6f);
    auto stream = Make("CornStream", tip).At(0, -0.8f).Hidden().Look(Flat({0.25f, 1.2f}, kKernel, 9));
    // The stream shows for nearly the whole one-second pour, from 0.01 s to 1.0 s. It is held by a
    // Ref and tested in each event, so a stream that is already gone is skipped.
    corn->anim = Animation(tip, "Pour", 1.0f, [t = eng::Ref<eng::GameObject>(stream.go())](eng::AnimatorState& s) {
        s.AddEvent(0.01f, [t] { if (t) t->SetActive(true); }).AddEvent(1.0f, [t] { if (t) t->SetActive(false); });
    });
    run->corn = corn;
    auto power = Make("PowerButton", machine).At(-1.2f, -1.2f).Look({.size = {0.9f, 0.9f}, .shape = PlaceholderShape::Circle,
                                                                     .color = Color::FromBytes(60, 60, 60), .label = "On", .order = -27}).Box();
    run->touchMachineOn = power.Add<TouchSpriteRenderer>();
    auto lever = Make("Lever", machine).At(2.6f, -0.6f).Look({.size = {0.6f, 1.6f}, .color = Color::FromBytes(90, 90, 100),
                                                             .label = "Lever", .order = -27}).Box(Vector2{1.0f, 1.6f});
    run->touchCangat = lever.Add<TouchSpriteRenderer>();
    run->source = LoopSound(machine.go(), "pour_water");
    run->clip = eng::AudioClips::Get("button_click");
    auto popping = Make("Popping", machine).At(0, 0.4f);
    // Four kernels at x -0.9, -0.3, 0.3 and 0.9, well inside the glass, which reaches 1.6 to each
    // side.
    for (int i = 0; i < 4; ++i) {
        auto k = Make("PoppingKernel" + std::to_string(i + 1), popping).At(-0.9f + 0.6f * i, 0.2f)
                     .Look(Flat({0.3f, 0.3f}, kPopcorn, -26, PlaceholderShape::Ellipse));
        auto* hop = k.Add<Level27_ChaoticMovement>();
        hop->RangeExplosionForce = {3, 5};
        hop->loopCount = 6;
        hop->gravity = 20;
    }
    // Switching off the parent hides all four at once. They come on together when the Run
    // animation reaches 0.1 s.
    popping.go()->SetActive(false);
    run->trfCenter = Make("MachineMouth", machine).At(0, -1.6f).transform();
    // Waits out of view: its right edge is at -9.0 + 1.5 = -7.5, beyond the wall's left edge at
    // -5.7. The machine holds its transform as `trfKhudung`.
    auto box = Make("PopcornBox", screen3).At(-9.0f, -5.2f).Look({.size = {3.0f, 1.6f}, .color = Color::FromBytes(230, 60, 60),
                                                                  .label = "", .order = -10});
    run->trfKhudung = box.transform();
    // Six pieces across the box from x -1.0 to 1.0, with every second one 0.15 higher so that they
    // look heaped.
    for (int i = 0; i < 6; ++i) {
        auto piece = Make("Popcorn" + std::to_string(i + 1), box).At(-1.0f + 0.4f * i, 0.7f + 0.15f * (i % 2))
                         .Look(Flat({0.45f, 0.4f}, kPopcorn, -9, PlaceholderShape::Ellipse)).Box();
        // Only the sprite and the collider are off. The objects stay active and keep their places
        // in the box, and the machine receives their transforms.
        piece.sprite()->SetEnabled(false);
        piece.go()->GetComponent<eng::BoxCollider2D>()->SetEnabled(false);
        run->trfCorns.emplace_back(piece.transform());
    }
    // The timeline of one run: at 0.1 s the kernels start popping and OnShowMachine is called, at
    // 2.2 s OffMachine, at 2.5 s OnDone, all before the 3 s end. `run` can be a plain pointer
    // because it sits on the same object as the animator; the popping object is separate, so it is
    // held by a Ref and tested.
    run->anim = Animation(machine, "Run", 3.0f, [run, p = eng::Ref<eng::GameObject>(popping.go())](eng::AnimatorState& s) {
        s.AddEvent(0.1f, [run, p] {
             if (p) p->SetActive(true);
             run->OnShowMachine();
         })
            .AddEvent(2.2f, [run] { run->OffMachine(); })
            .AddEvent(2.5f, [run] { run->OnDone(); });
    });
    Handler(screen3, phases, {corn->touch, run->touchMachineOn, run->touchCangat});

    // ---- screen 4: the flavours
    auto screen4 = ScreenRoot(level, container, "Screen4_Flavours", 3);
    auto machine2 = Make("PopMachine", screen4).At(1.4f, 2.2f).Look(Flat({3.6f, 4.2f}, kMachine, -30)).Box();
    Make("PopGlass", machine2).At(0, 0.6f).Look(Flat({2.8f, 2.2f}, Color(0.9f, 0.95f, 1, 0.7f), -29));
    // Its name on a sign below the glass, which holds the kernels and the popcorn.
    Make("PopSign", machine2).At(0, -1.5f)
        .Look({.size = {3.2f, 1.1f}, .color = Color::FromBytes(250, 235, 200), .label = "Popcorn machine", .order = -29});
    auto inMachine = Make("KernelsInMachine", machine2).At(0, -0.1f).Look(Flat({2.2f, 0.6f}, kKernel, -28, PlaceholderShape::Ellipse));
    // Made transparent, not hidden, because the switch is given the sprite: the object has to be
    // active for a change of its colour to show. The popped heap is handed over as a whole object,
    // so that one starts hidden.
    inMachine.sprite()->SetColor(Color(kKernel.r, kKernel.g, kKernel.b, 0));
    auto heap = Make("PoppedHeap", machine2).At(0, 0.5f).Hidden().Look(Flat({2.4f, 1.6f}, kPopcorn, -27, PlaceholderShape::Ellipse));
    auto hopperFill = Make("HopperKernels", machine2).At(1.2f, 2.4f).Look(Flat({1.0f, 0.5f}, kKernel, -26, PlaceholderShape::Ellipse));
    hopperFill.sprite()->SetColor(Color(kKernel.r, kKernel.g, kKernel.b, 0));

    auto bowlObject = Make("KernelBowl", screen4).At(-3.0f, -3.4f).Look({.size = {2.2f, 1.0f}, .shape = PlaceholderShape::Ellipse,
                                                                        .color = Color::FromBytes(120, 170, 220), .label = "Bowl", .order = 4}).Box(Vector2{2.2f, 1.2f});
    auto* pour = bowlObject.Add<Level27_Phase2_Bowl>();
    auto* bowlTap = bowlObject.Add<TouchItem2>();
    bowlTap->touch = bowlObject.Add<TouchSpriteRenderer>();
    bowlTap->Events.AddCall(*pour, &Level27_Phase2_Bowl::StartAnimBowl);
    pour->corn_1 = Make("BowlHeap1", bowlObject).At(-0.4f, 0.3f).Look(Flat({0.9f, 0.4f}, kKernel, 5, PlaceholderShape::Ellipse)).go();
    pour->corn_2 = Make("BowlHeap2", bowlObject).At(0.4f, 0.3f).Look(Flat({0.9f, 0.4f}, kKernel, 5, PlaceholderShape::Ellipse)).go();
    pour->transSpawn = Make("BowlLip", bowlObject).At(-1.0f, 0.4f).transform();
    pour->transCornKernels = Templates(screen4, "PourKernel", {kKernel}, 0.28f, 6);
    pour->sprCoinInBowl = hopperFill.sprite();
    // Screen coordinates of the hopper on top of the machine. Its heap lies at (1.4 + 1.2, 2.2 +
    // 2.4) = (2.6, 4.6), inside both ranges; if the machine moves, these must move with it.
    pour->rangeX = {2.0f, 3.0f};
    pour->rangeY = {4.4f, 4.7f};
    pour->moveDuration = 0.35f;
    // Eight rounds 0.08 s apart, plus a flight of 0.35 s, make the whole pour last about one
    // second.
    pour->loopCount = 8;
    pour->spawnInterval = 0.08f;

    auto switchObject = Make("Switch", screen4).At(-2.6f, 0.8f).Look({.size = {1.0f, 1.0f}, .shape = PlaceholderShape::Circle,
                                                                     .color = Color::FromBytes(60, 60, 60), .label = "On", .order = 4}).Box();
    auto* switcher = switchObject.Add<Level27_Phase2_Switch>();
    switcher->cornInMachine = inMachine.sprite();
    switcher->transCornResult = heap.go();
    auto* switchTap = switchObject.Add<TouchItem2>();
    switchTap->touch = switchObject.Add<TouchSpriteRenderer>();
    // Puts the bowl before the switch. The bowl's touch must be assigned before this line, since
    // the requirement takes the reference as it stands.
    switchTap->touchRequirment = {bowlTap->touch};
    switchTap->Events.AddCall(*switcher, &Level27_Phase2_Switch::TurnSwitchOn);

    auto leverObject = Make("Lever2", screen4).At(3.9f, 0.6f).Look({.size = {0.6f, 1.6f}, .color = Color::FromBytes(90, 90, 100),
                                                                   .label = "Lever", .order = 4}).Box(Vector2{1.0f, 1.6f});
    // The lever is held back in two ways: its requirement is the switch's touch, and its own
    // TouchItem2 starts disabled. This component holds both, along with the switch it works with.
    auto* canGat = leverObject.Add<Level27_Phase_2_CanGat>();
    canGat->phase2_switch = switcher;
    canGat->touchRequirement = switchTap->touch;
    auto* leverTap = leverObject.Add<TouchItem2>();
    leverTap->touch = leverObject.Add<TouchSpriteRenderer>();
    leverTap->Events.AddCall(*canGat, &Level27_Phase_2_CanGat::OnStartCorn);
    leverTap->SetEnabled(false);  // unlocked by the switch
    canGat->touchItem2 = leverTap;

    auto streams = Make("Streams", screen4);
    auto* popcorn = streams.Add<Level27_Phase2_PopCorn>();
    // Closes the chain from lever to streams: the lever's event calls `canGat`, which holds the
    // switch, which holds the streams. The link is set here because the streams are made after the
    // switch.
    switcher->phase2PopCorn = popcorn;
    // No event is bound to this touch here. The streams hold it as `touchDone`, and the handler
    // lists it as the screen's fourth part, after the three controls.
    popcorn->touchDone = machine2.Add<TouchSpriteRenderer>();
    popcorn->transSpawnCorn = Make("PopMouth", machine2).At(0, -1.6f).transform();
    popcorn->transCornNormals = Templates(screen4, "PlainPiece", {kPopcorn}, 0.4f, 18);
    popcorn->transCornNormalCheeses = Templates(screen4, "CheesePiece", {kCheese}, 0.4f, 18);
    popcorn->transCornNormalCaramels = Templates(screen4, "CaramelPiece", {kCaramel}, 0.4f, 18);
    // Names, colours and boxes run in parallel: 0 is plain, 1 cheese, 2 caramel. The three
    // assignments after the loop rely on that order, so a swap here would send a flavour to the
    // wrong box.
    const char* names[] = {"Plain", "Cheese", "Caramel"};
    const Color colours[] = {Color::FromBytes(240, 240, 240), kCheese, kCaramel};
    eng::Transform* ends[3];
    for (int i = 0; i < 3; ++i) {
        ends[i] = Make(std::string(names[i]) + "Box", screen4).At(-3.0f + 3.0f * i, -5.6f).Hidden()
                      .Look({.size = {2.2f, 1.4f}, .color = colours[i], .label = names[i], .order = 2});
    }
    popcorn->transEndNormal = ends[0];
    popcorn->transEndCheese = ends[1];
    popcorn->transEndCaramel = ends[2];
    popcorn->moveDuration = 0.4f;
    popcorn->spawnInterval = 0.12f;
    // Eight rounds 0.12 s apart, plus a flight of 0.4 s, let a stream finish in about 1.4 s.
    popcorn->loopCount = 8;
    popcorn->source = LoopSound(streams.go(), "pour_water");
    Handler(screen4, phases, {bowlTap->touch, switchTap->touch, leverTap->touch, popcorn->touchDone});

    // The order must follow the indices given to ScreenRoot, as each screen's place in the row
    // comes from its index. Set last, once all four roots exist.
    phases->transPhases = {screen1.transform(), screen2.transform(), screen3.transform(), screen4.transform()};
}

}  // namespace

void RegisterScenes_Level27() { SceneRegistry::Register("Level27", SceneKind::Numbered, BuildLevel27); }
