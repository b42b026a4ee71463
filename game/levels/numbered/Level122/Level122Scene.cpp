// Level 122: the bag repair. First the front of the bag: two leather
// patches go on its holes (the first, then the second) and the tape over
// its tear, which brings the close-up in. There the scissors cut the loose
// threads, the sandpaper sands the scuffed top off, the wash foams the
// dirt, the brush scrubs foam and dirt away and the second brush that
// takes its place paints the primer on. Then the paint shelf opens: brown
// and yellow poured into the spray gun, in either order, mix the paint
// (blue is the wrong one), and the gun sprays the primer over in the new
// colour. The masking tape comes off and the bag drops in, good as new.
//
// The close-up's layers, bottom to top: the new colour, the old leather,
// the primer, the dirt, the scuffs, the foam, the threads, the masking tape.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "game/core/EmojiControl.h"
#include "game/core/LevelControl.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level122/Level122_AllPhase.h"
#include "game/levels/numbered/Level122/Level122_Color.h"
#include "game/levels/numbered/Level122/Level122_Gun.h"
#include "game/levels/numbered/Level122/Level122_Leather.h"
#include "game/levels/numbered/Level122/Level122_ScratchTool.h"
#include "game/levels/numbered/Level122/Level122_Scissors.h"
#include "game/levels/numbered/Level122/Level122_Tape.h"
#include "game/toolkit/ActingPointMark.h"
#include "game/toolkit/BrushTipMark.h"
#include "game/toolkit/components/CheckObjectActive.h"

namespace {

using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using eng::Vector3;

constexpr float kWaiting = 14.5f;  // the close-up waits off to the right
// The front of the bag, its holes and its tear.
constexpr Vector2 kFront{0, 2.2f};
constexpr Vector2 kHoles[] = {{-1.5f, 3.2f}, {1.5f, 1.2f}};
constexpr Vector2 kTear{0.6f, 4.0f};
// The close-up panel every layer covers.
constexpr Vector2 kPanel{0, 2.8f};
constexpr Vector2 kPanelSize{6.0f, 4.4f};
constexpr float kThreadX[] = {-1.8f, 0, 1.8f};
constexpr float kThreadY = 5.2f;
// Painted-on layers wait out of sight until their tool arms them (they
// start wiped away, and would show whole until then).
constexpr Vector3 kOutOfSight{0, -40, 0};
// The tools' rest places (world) on the close-up; each tool sits in a spot
// placed so that its own rest point lands there.
constexpr Vector2 kScissorsAt{-3.6f, -1.4f};
constexpr Vector2 kSandAt{-1.8f, -1.4f};
constexpr Vector2 kBrushAt{0, -1.4f};
constexpr Vector2 kWashAt{1.8f, -1.4f};
constexpr Vector2 kBrush2At{3.6f, -1.4f};
constexpr Vector2 kGunAt{2.4f, -4.6f};
constexpr Vector2 kGunMouth{0.3f, 1.1f};  // on the gun
constexpr float kBottleY = -4.6f;
constexpr float kBottleX[] = {-3.6f, -2.2f, -0.8f};
constexpr int kBrushTexels = 32;
// Sorting: the bag's front lies under the close-up's backdrop, which lies
// under everything a tool passes over (tools rest at 0 and rise to 2).
constexpr int kFrontOrder = -30;
constexpr int kBackdropOrder = -20;

const Color kLeather = Color::FromBytes(150, 96, 60);
const Color kNewColour = Color::FromBytes(214, 150, 70);

using Surface = kit::Scratch;
using Brush = ScratchSteps::Brush;

// A layer of the close-up panel, its gate closed until its tool is held.
Surface MakeSurface(eng::kit::ObjectBuilder& spot, eng::Camera* cam, const std::string& name, Vector3 layerAt,
                    Color color, int order, const Brush& brush) {
    return kit::ScratchSurface(spot, cam,
                               {.name = name, .at = layerAt, .size = kPanelSize, .color = color, .order = order,
                                .brushScale = brush.scale, .brushTexels = kBrushTexels, .tip = brush.tip,
                                .captioned = false, .gateClosed = true});
}

// A spot under `parent` that puts a child's local `rest` at world `at`.
eng::kit::ObjectBuilder Spot(eng::kit::ObjectBuilder& parent, const std::string& name, Vector2 at, Vector3 rest) {
    return kit::Make(name, parent).At(at.x - rest.x, at.y - rest.y);
}

template <class T>
T* ScratchTool(eng::kit::ObjectBuilder& spot, const std::string& name, Vector3 rest, const eng::kit::Look& look,
               const Surface& s) {
    auto tool = kit::Make(name, spot).At(rest.x, rest.y, rest.z).Look(look).Box();
    tool.Add<TouchSpriteRenderer>();
    T* script = tool.Add<T>();
    script->rubsheet = s.sheet;
    script->eraseProgress = s.meter;
    script->source = kit::LoopSound(tool, "nail_file");  // heard only while the tool is held
    MarkBrushTip(*script);  // where its brush works, off the finger
    return script;
}

// Fires `fn` once the object has hidden.
void WhenHidden(eng::kit::ObjectBuilder& wiring, const std::string& name, eng::GameObject* watched,
                std::function<void()> fn) {
    auto* check = kit::Make(name, wiring).Add<CheckObjectDeactive>();
    check->gameObjectsToCheck.emplace_back(watched);
    check->onAllDeactive.AddListener(*check, std::move(fn));
}

void BuildLevel122(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(236, 226, 210);
    FaceAt({-4.2f, 5.6f});
    LevelControl* level = LevelRoot({.TimePlay = 240, .TimeDone = 2, .IsReduceLive = false}, cam);
    auto* phase = Make("Level122_AllPhase", level).Add<Level122_AllPhase>();
    level->itemGames.emplace_back(phase);
    phase->clipTape = eng::AudioClips::Get("put_object_soft");
    auto wiring = Make("Wiring", level);

    // ---- the front of the bag ----
    auto front = Make("Phase1", level);
    Make("BagFront", front).At(kFront)
        .Look(Flat({.size = {6.4f, 5.0f}, .color = kLeather, .order = kFrontOrder}));
    Make("BagHandle", front).At(kFront.x, kFront.y + 3.0f)
        .Look(Flat({.size = {3.6f, 1.0f}, .shape = PlaceholderShape::Ellipse, .color = Color::FromBytes(110, 70, 45),
               .order = kFrontOrder - 1}));
    for (size_t i = 0; i < std::size(kHoles); ++i) {
        const std::string n = std::to_string(i + 1);
        Make("Hole" + n, front).At(kHoles[i])
            .Look({.size = {1.0f, 1.0f}, .shape = PlaceholderShape::Circle, .color = Color::FromBytes(40, 28, 20),
                   .label = "hole", .order = kFrontOrder + 1});
        auto spot = Make("PatchSpot" + n, front).At(kHoles[i]).Hidden()
                        .Look(Flat({.size = {1.3f, 1.3f}, .shape = PlaceholderShape::Ellipse,
                               .color = Color::FromBytes(196, 130, 80), .order = kFrontOrder + 2}));
        phase->trfLeathers.emplace_back(spot.transform());
    }
    auto tear = Make("Tear", front).At(kTear)
        .Look(Flat({.size = {2.0f, 0.25f}, .shape = PlaceholderShape::Rectangle, .color = Color::FromBytes(60, 30, 20),
               .order = kFrontOrder + 1}));
    auto laid = Make("TapeLaid", front).At(kTear).Hidden()
                    .Look(Flat({.size = {2.4f, 0.7f}, .color = Color::FromBytes(240, 230, 170), .order = kFrontOrder + 2}));
    // The patches (the second waits for the first) and the tape (waits for
    // the second patch).
    TouchSpriteRenderer* previous = nullptr;
    const float patchX[] = {-3.4f, -1.4f};
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        auto patchObject = Make("Patch" + n, front).At(patchX[i], -4.2f)
                               .Look({.size = {1.3f, 1.3f}, .shape = PlaceholderShape::Ellipse,
                                      .color = Color::FromBytes(196, 130, 80), .label = "Patch " + n})
                               .Box();
        auto* patchTouch = patchObject.Add<TouchSpriteRenderer>();
        auto* patch = patchObject.Add<Level122_Leather>();
        patch->touchRequirment = previous;
        previous = patchTouch;
    }
    auto tapeObject = Make("Tape", front).At(2.6f, -4.2f)
                          .Look({.size = {2.4f, 0.7f}, .color = Color::FromBytes(240, 230, 170), .label = "Tape"})
                          .Box({{2.4f, 1.0f}});
    auto* tapeTouch = tapeObject.Add<TouchSpriteRenderer>();
    auto* tape = tapeObject.Add<Level122_Tape>();
    tape->touchRequirment = previous;
    tape->trfTape2 = laid.transform();
    // The tear shows the tape that goes over it.
    ShowsWhatItTakes(tear.transform(), *tapeObject.go());

    // ---- the close-up ----
    auto closeUp = Make("Phase2", level).At(kWaiting, 0);
    phase->trfPhase2 = closeUp.transform();
    Make("Workbench", closeUp)
        .Look(Flat({.size = {10.8f, 19.2f}, .shape = PlaceholderShape::Rectangle, .color = Color::FromBytes(214, 196, 170),
               .order = kBackdropOrder}));
    Make("NewColour", closeUp).At(kPanel)
        .Look(Flat({.size = kPanelSize, .shape = PlaceholderShape::Rectangle, .color = kNewColour, .order = kBackdropOrder + 1}));
    auto oldLeather = Make("OldLeather", closeUp).At(kPanel)
                          .Look(Flat({.size = kPanelSize, .shape = PlaceholderShape::Rectangle, .color = kLeather,
                                 .order = kBackdropOrder + 2}));
    auto primerSpot = Spot(closeUp, "PrimerSpot", kPanel, Level122_Brush1::kLayerPlace);
    Surface primer = MakeSurface(primerSpot, cam, "Primer", kOutOfSight, Color::FromBytes(235, 235, 228),
                                 kBackdropOrder + 3, Level122_Brush1::kBrush);
    auto panelSpot = Make("PanelSpot", closeUp).At(kPanel);
    Surface dirt = MakeSurface(panelSpot, cam, "Dirt", {0, 0, 0}, Color::FromBytes(112, 100, 84), kBackdropOrder + 4,
                               Level122_Wash::kScrub);
    Surface scuffs = MakeSurface(panelSpot, cam, "Scuffs", {0, 0, 0}, Color::FromBytes(92, 64, 48),
                                 kBackdropOrder + 5, {{2.2f, 2.2f}, {0, 0, 0}});
    auto foamSpot = Spot(closeUp, "FoamSpot", kPanel, Level122_Wash::kFoamPlace);
    Surface foam = MakeSurface(foamSpot, cam, "Foam", kOutOfSight, Color::white(), kBackdropOrder + 6,
                               Level122_Wash::kBrush);
    std::vector<eng::Ref<eng::Transform>> threads;
    for (size_t i = 0; i < std::size(kThreadX); ++i)
        threads.emplace_back(Make("Thread" + std::to_string(i + 1), closeUp).At(kThreadX[i], kThreadY)
                                 .Look(Flat({.size = {0.15f, 0.9f}, .shape = PlaceholderShape::Rectangle,
                                        .color = Color::FromBytes(60, 40, 30), .order = kBackdropOrder + 7}))
                                 .transform());
    auto masking = Make("MaskingTape", closeUp).At(kPanel.x, kPanel.y - kPanelSize.y / 2 - 0.2f)
                       .Look(Flat({.size = {6.6f, 0.5f}, .shape = PlaceholderShape::Rectangle,
                              .color = Color::FromBytes(245, 236, 180), .order = kBackdropOrder + 8}));
    phase->trfTape = masking.transform();
    auto clean = Make("CleanGlow", closeUp).At(kPanel).Hidden()
                     .Look({.size = {6.4f, 4.8f}, .shape = PlaceholderShape::Ellipse,
                            .color = Color::FromBytes(255, 236, 190), .label = "Like new!", .order = kBackdropOrder + 9});
    phase->trfClean = clean.transform();
    auto bagDrop = Make("BagDrop", closeUp).At(0, 1.0f);
    auto bag = Make("RepairedBag", bagDrop).At(0, 20)
                   .Look({.size = {6.4f, 5.6f}, .color = kNewColour, .label = "Good as new!", .order = 20});
    phase->trfBag = bag.transform();
    auto decorSpot = Make("DecorSpot", bag).At(2.0f, 2.2f);
    auto decor = Make("Charm", decorSpot).At(kWaiting, 0)
                     .Look(Flat({.size = {1.2f, 1.2f}, .shape = PlaceholderShape::Circle,
                            .color = Color::FromBytes(240, 90, 140), .order = 21}));
    phase->trfDecor = decor.transform();

    // The scissors wait for the tape.
    auto scissorsObject = Make("Scissors", closeUp).At(kScissorsAt).Box({{1.0f, 1.6f}});
    auto* scissorsTouch = scissorsObject.Add<TouchSpriteRenderer>();
    auto* scissors = scissorsObject.Add<Level122_Scissors>();
    scissors->touchRequirments.emplace_back(tapeTouch);
    for (const auto& t : threads) scissors->trfHairs.push_back(t);
    scissors->trfOff = Make("ScissorsClosed", scissorsObject)
                           .Look({.size = {0.6f, 1.6f}, .color = Color::FromBytes(150, 160, 180), .label = "Scissors"})
                           .transform();
    scissors->trfOn = Make("ScissorsOpen", scissorsObject).Hidden()
                          .Look(Flat({.size = {1.1f, 1.6f}, .shape = PlaceholderShape::Ellipse,
                                 .color = Color::FromBytes(150, 160, 180)}))
                          .transform();
    constexpr Vector2 kScissorsTip{0, 1.0f};
    scissors->trfCenter = Make("ScissorsTip", scissorsObject).At(kScissorsTip).transform();
    ActingPointMark::Add(*scissorsObject.go(), kScissorsTip);
    scissors->clip = eng::AudioClips::Get("knife_slice");

    // The sandpaper waits for the scissors.
    auto sandSpot = Spot(closeUp, "SandSpot", kSandAt, Level122_SandPaper::kRest);
    auto* sand = ScratchTool<Level122_SandPaper>(sandSpot, "SandPaper", Level122_SandPaper::kRest,
                                                 {.size = {1.2f, 1.2f}, .color = Color::FromBytes(200, 170, 110),
                                                  .label = "Sand"},
                                                 scuffs);
    sand->touchRequirment.emplace_back(scissorsTouch);

    // The wash needs no tool before it, so it stays out of reach until the
    // scuffs are sanded off.
    auto washSpot = Spot(closeUp, "WashSpot", kWashAt, Level122_Wash::kRest);
    auto* wash = ScratchTool<Level122_Wash>(washSpot, "Wash", Level122_Wash::kRest,
                                            {.size = {1.2f, 1.2f}, .shape = PlaceholderShape::Ellipse,
                                             .color = Color::FromBytes(140, 200, 240), .label = "Foam"},
                                            foam);
    auto* washSprite = wash->GetComponent<eng::SpriteRenderer>();
    auto* washBox = wash->GetComponent<eng::BoxCollider2D>();
    washSprite->SetEnabled(false);
    washBox->SetEnabled(false);
    WhenHidden(wiring, "WashArrives", scuffs.layer,
               [washSprite = eng::Ref<eng::SpriteRenderer>(washSprite), washBox = eng::Ref<eng::BoxCollider2D>(washBox)] {
                   if (washSprite) washSprite->SetEnabled(true);
                   if (washBox) washBox->SetEnabled(true);
               });

    // The scrubbing brush waits for the wash; the second brush shows when
    // it is done and waits for it.
    auto brushSpot = Spot(closeUp, "BrushSpot", kBrushAt, Level122_Brush::kRest);
    auto* brush = ScratchTool<Level122_Brush>(brushSpot, "Brush", Level122_Brush::kRest,
                                              {.size = {0.9f, 1.5f}, .color = Color::FromBytes(170, 110, 70),
                                               .label = "Brush"},
                                              foam);
    brush->rubsheetDirty = dirt.sheet;
    brush->touchRequirment.emplace_back(wash->GetComponent<TouchSpriteRenderer>());
    auto brush2Spot = Spot(closeUp, "Brush2Spot", kBrush2At, Level122_Brush1::kRest);
    auto* brush2 = ScratchTool<Level122_Brush1>(brush2Spot, "Brush2", Level122_Brush1::kRest,
                                                {.size = {0.9f, 1.5f}, .color = Color::FromBytes(230, 230, 220),
                                                 .label = "Primer"},
                                                primer);
    auto* brush2Touch = brush2->GetComponent<TouchSpriteRenderer>();
    brush2Touch->SetEnabled(false);
    brush2->GetComponent<eng::BoxCollider2D>()->SetEnabled(false);
    brush2->GetComponent<eng::SpriteRenderer>()->SetEnabled(false);
    brush2->touchRequirment.emplace_back(brush->GetComponent<TouchSpriteRenderer>());
    brush2->trfHide = oldLeather.transform();
    brush->trfBrush2 = brush2Touch;

    // ---- the paint shelf, opened once the primer is on ----
    auto shelf = Make("PaintShelf", closeUp).Hidden();
    WhenHidden(wiring, "ShelfOpens", oldLeather.go(), [shelfObject = eng::Ref<eng::GameObject>(shelf.go())] {
        if (shelfObject) shelfObject->SetActive(true);
        // The primer is on: the hint moves on to the paint.
        if (LevelControl::Instance) LevelControl::Instance->UpdatePhase();
    });
    auto gunSpot = Spot(shelf, "GunSpot", kGunAt, Level122_Gun::kRest);
    auto* gun = ScratchTool<Level122_Gun>(gunSpot, "Gun", Level122_Gun::kRest,
                                          {.size = {1.6f, 1.0f}, .color = Color::FromBytes(90, 100, 120),
                                           .label = "Spray gun"},
                                          primer);
    gun->source->clip = eng::AudioClips::Get("pour_water");
    auto cup = Make("GunCup", gun).At(kGunMouth.x, kGunMouth.y - 0.2f, -0.01f)
                   .Look(Flat({.size = {0.9f, 0.8f}, .color = Color::FromBytes(220, 230, 240)}));
    gun->render.emplace_back(gun->GetComponent<eng::SpriteRenderer>());
    gun->render.emplace_back(cup.sprite());
    auto paintLook = [&](const char* name, Color color, const char* label) {
        return Make(name, gun).At(kGunMouth.x, kGunMouth.y - 0.2f).Hidden()
            .Look({.size = {0.7f, 0.6f}, .color = color, .label = label, .order = 3})
            .transform();
    };
    gun->trfBrown = paintLook("HalfBrown", Color::FromBytes(120, 80, 50), "");
    gun->trfYellow = paintLook("HalfYellow", Color::FromBytes(240, 210, 60), "");
    gun->trfRequirment = paintLook("MixedPaint", kNewColour, "Mix")->gameObject();
    gun->trfWater = Make("Spray", gun).At(Level122_Brush1::kSpray.tip.x / 2, Level122_Brush1::kSpray.tip.y).Hidden()
                        .Look(Flat({.size = {2.2f, 0.8f}, .shape = PlaceholderShape::Ellipse,
                               .color = Color::FromBytes(230, 170, 90), .order = 3}))
                        .transform();
    auto mouth = Make("GunMouth", gun).At(kGunMouth);
    auto recipe = Make("Recipe", shelf).At(-2.2f, -6.1f)
                      .Look({.size = {3.0f, 0.8f}, .color = Color::FromBytes(110, 190, 110),
                             .label = "brown + yellow", .order = 1});
    gun->trfGreen = recipe.transform();

    // The bottles pour from just right of the gun's mouth.
    const Vector2 pourAt{kGunAt.x + kGunMouth.x + 0.8f, kGunAt.y + kGunMouth.y + 0.8f};
    auto bottles = Spot(shelf, "Bottles", pourAt, Level122_Color::kPourPlace);
    struct Paint {
        const char* name;
        int index;
        Color color;
    };
    const Paint paints[] = {{"BrownPaint", 1, Color::FromBytes(120, 80, 50)},
                            {"YellowPaint", 2, Color::FromBytes(240, 210, 60)},
                            {"BluePaint", 3, Color::FromBytes(70, 110, 220)}};
    const Vector3 bottlesAt = bottles.transform()->localPosition();
    for (size_t i = 0; i < std::size(paints); ++i) {
        auto bottleObject = Make(paints[i].name, bottles)
                                .At(kBottleX[i] - bottlesAt.x, kBottleY - bottlesAt.y)
                                .Look(Flat({.size = {0.9f, 1.5f}, .color = Color::FromBytes(235, 240, 245)}))
                                .Box();
        auto inside = Make(std::string(paints[i].name) + "Inside", bottleObject).At(0, -0.15f, -0.01f)
                          .Look(Flat({.size = {0.7f, 1.0f}, .color = paints[i].color}));
        bottleObject.Add<TouchSpriteRenderer>();
        auto* bottle = bottleObject.Add<Level122_Color>();
        bottle->Index = paints[i].index;
        bottle->render.emplace_back(bottleObject.sprite());
        bottle->render.emplace_back(inside.sprite());
        bottle->trfGun = mouth.transform();
        bottle->gun = gun;
    }

    // The outro runs once the gun has sprayed the primer away.
    WhenHidden(wiring, "Outro", primer.layer, [phase = eng::Ref<Level122_AllPhase>(phase)] {
        if (phase) phase->ShowOutro();
    });
}

}  // namespace

void RegisterScenes_Level122() { SceneRegistry::Register("Level122", SceneKind::Numbered, BuildLevel122); }
