// Level 134: the dog bath. A bell calls the muddy dog into the tub, then
// ten tools come one at a time, each brought in by the one before: the
// roller lifts three mud patches, water, powder and foam go on and the
// foam scrubs the dirt away, a second water, powder and foam do it again,
// a last water rinses the foam off, the wiper takes the water off and the
// dryer dries the fur. The surfaces lie on the dog in this order, bottom
// to top: the wet fur, the grime (second pass), the mud (first pass), the
// water, the powder, the foam, the rinse water and the mud patches.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "game/core/EmojiControl.h"
#include "game/core/SpineAnim.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level134/Level134_AllPhase.h"
#include "game/levels/numbered/Level134/Level134_Tools.h"

namespace {

using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using eng::Vector3;

// The dog waits off to the left and walks 14.5 to the tub's middle.
constexpr float kAway = 14.5f;
constexpr Vector2 kDogAt{0, 2.0f};
// The coat every bath surface covers, centred on the dog.
constexpr Vector2 kCoat{4.0f, 3.6f};
// Where a surface waits until its tool arms it: painted-on layers start
// wiped away, and keeping them out of sight until then hides the moment
// before they are.
constexpr Vector3 kOutOfSight{0, -40, 0};
// The mud patches, on the coat, in the roller's working order.
constexpr Vector2 kPatches[] = {{-1.1f, 0.9f}, {1.1f, 0.2f}, {-0.4f, -1.0f}};
constexpr Vector2 kPatchSize{1.4f, 1.2f};
constexpr int kBrushTexels = 32;

using kit::Scratch;
using Brush = ScratchSteps::Brush;

// A bath surface over the dog's coat (or a patch of it), its gate closed
// until its tool is held.
Scratch MakeSurface(eng::kit::ObjectBuilder& on, eng::Camera* cam, const std::string& name, Vector3 layerAt,
                    Vector2 size, Color color, int order, const Brush& brush) {
    return kit::ScratchSurface(on, cam,
                               {.name = name, .at = layerAt, .size = size, .color = color, .order = order,
                                .brushScale = brush.scale, .brushTexels = kBrushTexels, .tip = brush.tip,
                                .captioned = false, .gateClosed = true});
}

// A tool's holder waits off to the right until its step brings it in.
eng::kit::ObjectBuilder Holder(LevelControl* level, const std::string& name) {
    return kit::Make(name, level).At(kAway, 0);
}

// The tool itself at its rest point in the holder, touchable.
template <class T>
T* Tool(eng::kit::ObjectBuilder& holder, const std::string& name, Vector3 rest, const eng::kit::Look& look) {
    auto tool = kit::Make(name, holder).At(rest.x, rest.y, rest.z).Look(look).Box();
    tool.Add<TouchSpriteRenderer>();
    return tool.Add<T>();
}

// The water stream (shown while held) reaching from the shower to the
// point it wets, and the splash on the dog after the tool is done.
void Stream(Level134_WaterTool* tool, eng::kit::ObjectBuilder& dog, const std::string& name) {
    using namespace kit;
    tool->trfWater = Make(name + "Stream", tool).At(0, 1.6f).Hidden()
                         .Look(Flat({.size = {0.5f, 2.4f}, .color = Color::FromBytes(120, 190, 250), .order = 13}))
                         .transform();
    auto splash = Make(name + "Splash", dog)
                      .Look(Flat({.size = {4.6f, 4.6f}, .shape = PlaceholderShape::Circle,
                             .color = Color::FromBytes(190, 230, 255), .order = 10}));
    splash.sprite()->SetColor(Color(1, 1, 1, 0));
    tool->renderWater = splash.sprite();
}

eng::kit::Look ToolLook(Vector2 size, Color color, const char* label) {
    return {.size = size, .color = color, .label = label, .order = 14};
}

std::shared_ptr<eng::SkeletonData> DogSkeleton() {
    auto data = std::make_shared<eng::SkeletonData>();
    data->name = "Dog";
    data->AddAnimation("Idle", 1.0f);
    data->AddAnimation("Action", 0.8f);
    return data;
}

void BuildLevel134(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(214, 236, 246);
    FaceAt({-4.2f, 5.6f});
    LevelControl* level = LevelRoot({.TimePlay = 240, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* phase = Make("Level134_AllPhase", level).Add<Level134_AllPhase>();
    level->itemGames.emplace_back(phase);
    phase->clip = eng::AudioClips::Get("soft_chime");

    // ---- the tub, and the bell that calls the dog ----
    Make("Tub", level).At(0, 0.2f)
        .Look(Flat({.size = {7.6f, 4.4f}, .shape = PlaceholderShape::Ellipse, .color = Color::FromBytes(250, 250, 255),
               .order = -2}));
    Make("TubWater", level).At(0, 0.6f)
        .Look(Flat({.size = {6.8f, 2.8f}, .shape = PlaceholderShape::Ellipse, .color = Color::FromBytes(170, 215, 245),
               .order = -1}));
    auto bell = Make("BathBell", level).At(0, -3.6f)
                    .Look({.size = {3.2f, 1.4f}, .color = Color::FromBytes(255, 200, 60), .label = "Ring for the bath!",
                           .order = 14})
                    .Box();
    auto* bellTouch = bell.Add<TouchSpriteRenderer>();
    bellTouch->eventOnMouseUp.Subscribe(*phase, &Level134_AllPhase::ShowRoller1);
    bellTouch->eventOnMouseUp.Subscribe(*bellTouch, [go = bell.go()] { go->SetActive(false); });

    // ---- the dog, walking in from the left with its coat and surfaces ----
    auto walk = Make("DogWalk", level).At(-kAway, 0);
    auto dog = Make("Dog", walk).At(kDogAt);
    Make("DogBody", dog).Look(Flat({.size = {4.4f, 4.0f}, .color = Color::FromBytes(246, 214, 150), .order = 0}));
    Make("DogHead", dog).At(0, 2.7f)
        .Look({.size = {2.2f, 1.9f}, .shape = PlaceholderShape::Circle, .color = Color::FromBytes(246, 214, 150),
               .label = "Dog", .order = 0});
    auto tail = Make("DogTail", dog).At(2.6f, 0.9f);
    auto* skeleton = tail.Add<eng::SkeletonAnimation>(DogSkeleton());
    skeleton->animationName = "Idle";
    skeleton->loop = true;
    auto* tailLook = tail.Add<eng::SkeletonPlaceholder>();
    tailLook->size = {0.9f, 0.5f};
    tailLook->label = "";  // the dog's tail: its head names the dog
    tailLook->color = Color::FromBytes(230, 190, 120);
    auto* dogAnim = dog.Add<SpineAnim>();
    dogAnim->bone = skeleton;
    phase->animDog = dogAnim;

    const Brush stream = Level134_Tool::kStream;
    Scratch wet = MakeSurface(dog, cam, "WetFur", Level134_Dryer::kWetPlace, kCoat, Color::FromBytes(176, 140, 90), 1,
                              stream);
    auto grime = Make("Grime", dog).Look({.size = kCoat, .shape = PlaceholderShape::Rectangle,
                                          .color = Color::FromBytes(170, 150, 110), .label = "grimy", .order = 2});
    auto mud = Make("Mud", dog).Look({.size = kCoat, .shape = PlaceholderShape::Rectangle,
                                      .color = Color::FromBytes(140, 105, 70), .label = "muddy", .order = 3});
    Scratch water = MakeSurface(dog, cam, "Water", kOutOfSight, kCoat, Color::FromBytes(120, 185, 240), 4, stream);
    Scratch powder = MakeSurface(dog, cam, "Powder", kOutOfSight, kCoat, Color::FromBytes(250, 236, 246), 5,
                                 Level134_Powder::kBrush);
    Scratch foam = MakeSurface(dog, cam, "Foam", kOutOfSight, kCoat, Color::white(), 6, Level134_Tool::kFoam);
    Scratch rinse = MakeSurface(dog, cam, "Rinse", kOutOfSight, kCoat, Color::FromBytes(90, 160, 230), 7, stream);
    std::vector<Scratch> patches;
    for (size_t i = 0; i < std::size(kPatches); ++i) {
        const std::string n = std::to_string(i + 1);
        auto spot = Make("MudSpot" + n, dog).At(kPatches[i]);
        // The roller rides 1 unit above the finger: its patches take the
        // same lift, so they are worked where the roller is.
        patches.push_back(MakeSurface(spot, cam, "MudPatch" + n, Level134_Roller::kPatchPlace, kPatchSize,
                                      Color::FromBytes(100, 70, 40), 8, {{2.5f, 2.5f}, {0, 1, 0}}));
    }
    auto clean = Make("CleanDog", dog).Hidden()
                     .Look({.size = {4.6f, 4.2f}, .shape = PlaceholderShape::Ellipse,
                            .color = Color::FromBytes(255, 244, 200), .label = "fluffy!", .order = 9});
    auto happy = Make("HappyDog", level).At(0, 5.4f).Hidden()
                     .Look({.size = {5.0f, 1.2f}, .color = Color::FromBytes(255, 150, 190), .label = "Squeaky clean!",
                            .order = 20});
    phase->trfAnim = happy.transform();

    // ---- the roller, coming in with the dog ----
    auto rollerHolder = Holder(level, "RollerHolder");
    phase->trfRoller1 = rollerHolder.transform();
    auto* roller = Tool<Level134_Roller>(rollerHolder, "Roller", {0, -5.5f, 0},
                                         ToolLook({1.8f, 0.9f}, Color::FromBytes(230, 120, 120), "Roller"));
    roller->ClickEvent.AddCall(*phase, &Level134_AllPhase::ShowWater1);
    Make("RollerHandle", roller).At(0, -0.9f)
        .Look(Flat({.size = {0.3f, 1.0f}, .color = Color::FromBytes(120, 80, 60), .order = 14}));
    roller->source = kit::LoopSound(roller->gameObject(), "nail_file");
    for (const Scratch& p : patches) {
        roller->rubsheets.emplace_back(p.sheet);
        roller->eraseProgresss.emplace_back(p.meter);
    }

    // ---- the first pass: water, powder, foam ----
    auto water1Holder = Holder(level, "Water1Holder");
    phase->trfWater1 = water1Holder.transform();
    auto* water1 = Tool<Level134_Water1>(water1Holder, "Water1", {0, -5, 0},
                                         ToolLook({1.2f, 1.2f}, Color::FromBytes(90, 150, 220), "Water"));
    water1->ClickEvent.AddCall(*phase, &Level134_AllPhase::ShowPowder1);
    kit::Works(water1, water, "pour_water");
    Stream(water1, dog, "Water1");

    auto powder1Holder = Holder(level, "Powder1Holder");
    phase->trfPowder1 = powder1Holder.transform();
    auto* powder1 = Tool<Level134_Powder>(powder1Holder, "Powder1", {0, -6, 0},
                                          ToolLook({1.0f, 1.5f}, Color::FromBytes(240, 190, 220), "Powder"));
    powder1->ClickEvent.AddCall(*phase, &Level134_AllPhase::ShowFoam1);
    kit::Works(powder1, powder, "pour_water");

    auto foam1Holder = Holder(level, "Foam1Holder");
    phase->trfFoam1 = foam1Holder.transform();
    auto* foam1 = Tool<Level134_Foam1>(foam1Holder, "Foam1", {0, -6.4f, 0},
                                       ToolLook({1.1f, 1.6f}, Color::FromBytes(150, 220, 200), "Foam"));
    foam1->ClickEvent.AddCall(*phase, &Level134_AllPhase::ShowWater2);
    kit::Works(foam1, foam, "pour_water");
    foam1->rubsheetWater = water.sheet;
    foam1->eraseProgressWater = water.meter;
    foam1->rubsheetPowder = powder.sheet;
    foam1->eraseProgressPowder = powder.meter;
    foam1->trfDirty = mud.transform();
    foam1->trfEffect = Make("Foam1Bubbles", foam1).At(0, Level134_Tool::kFoam.tip.y).Hidden()
                           .Look(Flat({.size = {1.6f, 1.2f}, .shape = PlaceholderShape::Ellipse, .color = Color::white(),
                                  .order = 13}))
                           .transform();

    // ---- the second pass ----
    auto water2Holder = Holder(level, "Water2Holder");
    phase->trfWater2 = water2Holder.transform();
    auto* water2 = Tool<Level134_Water2>(water2Holder, "Water2", {0, -5, 0},
                                         ToolLook({1.2f, 1.2f}, Color::FromBytes(90, 150, 220), "Water"));
    water2->ClickEvent.AddCall(*phase, &Level134_AllPhase::ShowPowder2);
    kit::Works(water2, water, "pour_water");
    water2->rubsheetFoam = foam.sheet;
    water2->eraseProgressFoam = foam.meter;
    Stream(water2, dog, "Water2");

    auto powder2Holder = Holder(level, "Powder2Holder");
    phase->trfPowder2 = powder2Holder.transform();
    auto* powder2 = Tool<Level134_Powder2>(powder2Holder, "Powder2", {0, -6, 0},
                                           ToolLook({1.0f, 1.5f}, Color::FromBytes(240, 190, 220), "Powder"));
    powder2->ClickEvent.AddCall(*phase, &Level134_AllPhase::ShowFoam2);
    kit::Works(powder2, powder, "pour_water");

    auto foam2Holder = Holder(level, "Foam2Holder");
    phase->trfFoam2 = foam2Holder.transform();
    auto* foam2 = Tool<Level134_Foam2>(foam2Holder, "Foam2", {0, -6.4f, 0},
                                       ToolLook({1.1f, 1.6f}, Color::FromBytes(150, 220, 200), "Foam"));
    foam2->ClickEvent.AddCall(*phase, &Level134_AllPhase::ShowWater3);
    kit::Works(foam2, foam, "pour_water");
    foam2->rubsheetWater = water.sheet;
    foam2->rubsheetPowder = powder.sheet;
    foam2->trfDirty = grime.transform();
    foam2->trfEffect = Make("Foam2Bubbles", foam2).At(0, Level134_Tool::kFoam.tip.y).Hidden()
                           .Look(Flat({.size = {1.6f, 1.2f}, .shape = PlaceholderShape::Ellipse, .color = Color::white(),
                                  .order = 13}))
                           .transform();

    // ---- the rinse, the wiper, the dryer ----
    auto water3Holder = Holder(level, "Water3Holder");
    phase->trfWater3 = water3Holder.transform();
    auto* water3 = Tool<Level134_Water3>(water3Holder, "Water3", {0, -5, 0},
                                         ToolLook({1.2f, 1.2f}, Color::FromBytes(60, 130, 210), "Water"));
    water3->ClickEvent.AddCall(*phase, &Level134_AllPhase::ShowGatNuoc);
    kit::Works(water3, rinse, "pour_water");
    water3->rubsheetFoam = foam.sheet;
    Stream(water3, dog, "Water3");

    auto wiperHolder = Holder(level, "WiperHolder");
    phase->trfGatNuoc = wiperHolder.transform();
    auto* wiper = Tool<Level134_GatNuoc>(wiperHolder, "Wiper", {0, -5, 0},
                                         ToolLook({3.0f, 0.6f}, Color::FromBytes(80, 90, 110), "Wiper"));
    wiper->ClickEvent.AddCall(*phase, &Level134_AllPhase::ShowDryer);
    kit::Works(wiper, rinse, "nail_file");
    auto wiperSplash = Make("WiperSplash", dog)
                           .Look(Flat({.size = {4.6f, 4.6f}, .shape = PlaceholderShape::Circle,
                                  .color = Color::FromBytes(190, 230, 255), .order = 10}));
    wiperSplash.sprite()->SetColor(Color(1, 1, 1, 0));
    wiper->renderWater = wiperSplash.sprite();

    auto dryerHolder = Holder(level, "DryerHolder");
    phase->trfDryer = dryerHolder.transform();
    auto* dryer = Tool<Level134_Dryer>(dryerHolder, "Dryer", {0, -5.5f, 0},
                                       ToolLook({1.4f, 1.2f}, Color::FromBytes(200, 120, 220), "Dryer"));
    dryer->ClickEvent.AddCall(*phase, &Level134_AllPhase::Outro);
    kit::Works(dryer, wet, "blender_whirr");
    dryer->trfOnOff.emplace_back(Make("DryerRunning", dryer).At(0, 1.6f).Hidden()
                                     .Look(Flat({.size = {1.2f, 2.2f}, .color = Color::FromBytes(255, 230, 200),
                                            .order = 13}))
                                     .transform());
    dryer->trfOnOff.emplace_back(Make("DryerIdle", dryer).At(0, 0.8f)
                                     .Look(Flat({.size = {0.6f, 0.3f}, .color = Color::FromBytes(120, 60, 140),
                                            .order = 15}))
                                     .transform());
    dryer->trfClean = clean.transform();
}

}  // namespace

void RegisterScenes_Level134() { SceneRegistry::Register("Level134", SceneKind::Numbered, BuildLevel134); }
