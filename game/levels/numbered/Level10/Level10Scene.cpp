// Level 10: the blender kitchen. Put the lid on the jug only when milk,
// sugar and an orange are in; blend; pour the drink into the cup and finish
// it with an orange slice and the little umbrella. The apple and the banana
// do not belong in it.
#include <memory>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/audio/AudioClips.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "game/core/SpineAnim.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level10/Level10_AllPhase.h"
#include "game/levels/numbered/Level10/Level10_Blender.h"
#include "game/levels/numbered/Level10/Level10_Button.h"
#include "game/levels/numbered/Level10/Level10_Clip.h"
#include "game/levels/numbered/Level10/Level10_Decor.h"
#include "game/levels/numbered/Level10/Level10_Fruit.h"
#include "game/levels/numbered/Level10/Level10_FruitOrange.h"
#include "game/levels/numbered/Level10/Level10_Lig.h"
#include "game/levels/numbered/Level10/Level10_Milk.h"
#include "game/levels/numbered/Level10/Level10_Places.h"
#include "game/levels/numbered/Level10/Level10_Plug.h"

namespace {

using eng::Color;
using eng::PlaceholderShape;

// The animation names are matched by string: the scene starts "Thirsty" and Level10_Button::OnEnd
// plays "Action", so a rename has to be made in both places.
std::shared_ptr<eng::SkeletonData> KidSkeleton() {
    auto data = std::make_shared<eng::SkeletonData>();
    data->name = "Kid";
    data->AddAnimation("Thirsty", 1.0f);
    data->AddAnimation("Action", 1.2f);
    return data;
}

// A wrong fruit with the picture it shows while held.
void WrongFruit(LevelControl* level, const char* name, eng::Vector2 at, eng::Vector2 size, Color color) {
    using namespace kit;
    auto fruit = Make(name, level).At(at).Look({.size = size, .shape = PlaceholderShape::Ellipse, .color = color});
    // Made with Tool and without the level, unlike the jug, the orange and the umbrella, which are
    // made with Task and report to it.
    auto* script = Tool<Level10_Fruit>(fruit);
    // The held picture is 1.15 times the fruit's size, so a 1.2 unit apple gets one of 1.38 units.
    script->trfFruit = Make(std::string(name) + "Held", fruit).Hidden()
                           .Look(Flat({.size = size * 1.15f, .shape = PlaceholderShape::Ellipse, .color = color, .order = -1}))
                           .go();
}

// Objects are built before the scripts that point at them: the lid comes before the milk, the
// scoop and the orange. The switch is created early but wired last, since it also needs the cup,
// the drink in it and the kid.
void BuildLevel10(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(240, 226, 200);
    FaceAt({3.9f, 6.0f}, 1.3f);
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 3, .IsReduceLive = false}, cam);
    // The false keeps this controller off the level's list of reporters. Level 1's controller,
    // which does report, is created without that argument.
    Controller<Level10_AllPhase>(level, false);

    // Centred at -6.6 and 6.2 high, the counter spans y -9.7 to -3.5, so the blender base and the
    // cup, both near -4.9, are drawn in front of it.
    Make("Counter", level).At(0, -6.6f).Look(Flat({.size = {10.8f, 6.2f}, .shape = PlaceholderShape::Rectangle,
                                            .color = Color::FromBytes(168, 122, 86), .order = -10}));
    Make("Shelf", level).At(-2.6f, 4.9f).Look(Flat({.size = {5.4f, 0.3f}, .shape = PlaceholderShape::Rectangle,
                                              .color = Color::FromBytes(150, 108, 74), .order = -9}));

    // The blender: the jug (touchable only after blending), its base and switch.
    auto jug = Make("Blender", level).At(Level10::kJugRest.x, Level10::kJugRest.y)
                   .Look({.size = {2.4f, 3.6f}, .color = Color(0.78f, 0.9f, 0.96f, 1), .label = "Jug", .order = 1})
                   .Box();
    // The jug is one of the three reporting tasks; it reports when it is released over the cup
    // with the lid off.
    auto* blender = Task<Level10_Blender>(level, jug);
    // Level10_Button enables this collider when the blending ends. Level10_Blender checks only the
    // lid and not the contents, so with the collider on from the start an unblended jug could be
    // poured.
    jug.go()->GetComponent<eng::BoxCollider2D>()->SetEnabled(false);
    // One parent for the three ingredients lets the switch hide them in a single call. The drink
    // hangs from the jug itself, so it can be shown while this group is off.
    auto ingredients = Make("Ingredients", jug);
    // These pictures also serve as the record of what is in the jug: Level10_Button::Ready tests
    // their active flags, so each has to start hidden.
    auto milkIn = Make("MilkInJug", ingredients).At(0, -1.2f).Hidden()
                      .Look({.size = {2.0f, 0.8f}, .color = Color::white(), .label = "milk", .order = 2});
    // The sugar and the orange sit over the milk, under the jug's name.
    auto sugarIn = Make("SugarInJug", ingredients).At(-0.6f, -0.6f).Hidden()
                       .Look({.size = {1.1f, 0.6f}, .color = Color(0.95f, 0.95f, 0.9f, 1), .label = "sugar", .order = 3});
    auto orangeIn = Make("OrangeInJug", ingredients).At(0.6f, -0.55f).Hidden()
                        .Look(Flat({.size = {0.9f, 0.9f}, .shape = PlaceholderShape::Circle,
                               .color = Color::FromBytes(255, 150, 30), .order = 3}));
    // The juice fills the jug's lower part, under the jug's name.
    auto drink = Make("Drink", jug).At(0, -1.1f).Hidden()
                     .Look({.size = {2.0f, 1.2f}, .color = Color::FromBytes(255, 176, 70), .label = "juice", .order = 2});
    // The name trfOrange differs by script: here it is the blended drink, on the switch it is the
    // orange lying in the jug, and on the orange's own script it is the WholeOrange picture.
    blender->trfOrange = drink.go();
    blender->clip = eng::AudioClips::Get("pour_water");

    // The base and the switch belong to the level and not to the jug, so they stay on the counter
    // when the jug is carried off.
    Make("BlenderBase", level).At(Level10::kJugRest.x, -4.9f)
        .Look(Flat({.size = {3.0f, 1.4f}, .color = Color::FromBytes(90, 96, 110), .order = 0}));
    auto button = Make("BlenderButton", level).At(Level10::kJugRest.x, -4.9f)
                      .Look({.size = {1.0f, 0.8f}, .shape = PlaceholderShape::Circle,
                             .color = Color::FromBytes(220, 60, 60), .label = "On", .order = 2})
                      .Box();
    // Level10_Button looks this component up in Start and subscribes to nothing without it, which
    // would leave the switch dead.
    button.Add<TouchSpriteRenderer>();
    auto* blenderSwitch = button.Add<Level10_Button>();
    Make("Plug", level).At(4.6f, -5.5f).Look({.size = {0.8f, 0.7f}, .color = Color::FromBytes(60, 60, 60), .order = 0})
        .Add<Level10_Plug>();

    // The lid, beside the cup until it is put on.
    auto lidObject = Make("Lid", level).At(Level10::kLidOff.x, Level10::kLidOff.y, Level10::kLidOff.z)
                         .Look({.size = {2.6f, 0.9f}, .color = Color::FromBytes(70, 90, 120)}).Box();
    lidObject.Add<TouchSpriteRenderer>();
    auto* lid = lidObject.Add<Level10_Lig>();
    // The jug shows where its lid goes, and carries the mark along.
    ShowsWhatItTakes(jug.transform(), *lidObject.go(),
                     {Level10::kLidOn.x - Level10::kJugRest.x, Level10::kLidOn.y - Level10::kJugRest.y});
    // The jug, the milk, the scoop, the orange and the switch all receive this one lid. The jug
    // will not move while it is on, and the switch will not run while it is off, so both must read
    // the same object.
    blender->lig = lid;

    // The cup, and what ends up in and on it.
    auto cup = Make("Cup", level).At(-0.09f, -4.86f)
                   .Look({.size = {1.8f, 2.4f}, .color = Color(0.9f, 0.95f, 1, 1), .order = 0});
    // Poured, it fills the cup's lower part, under the cup's name.
    auto drinkInCup = Make("DrinkInCup", cup).At(0, -0.65f).Hidden()
                          .Look(Flat({.size = {1.5f, 0.9f}, .color = Color::FromBytes(255, 176, 70), .order = 1}));
    // The slice and the umbrella are children of the cup, so they vanish with it when OnEnd hides
    // the cup.
    auto sliceOnCup = Make("SliceOnCup", cup).At(-0.7f, 1.1f).Hidden()
                          .Look(Flat({.size = {0.9f, 0.5f}, .shape = PlaceholderShape::Ellipse,
                                 .color = Color::FromBytes(255, 150, 30), .order = 3}));
    auto umbrellaOnCup = Make("UmbrellaOnCup", cup).At(0.5f, 1.5f).Hidden()
                             .Look(Flat({.size = {0.8f, 1.2f}, .shape = PlaceholderShape::Ellipse,
                                    .color = Color::FromBytes(230, 80, 160), .order = 3}));
    // The switch gets this same object as trfWater: the jug shows it when pouring and OnEnd hides
    // it.
    blender->trfOrangeInCup = drinkInCup.go();

    // The ingredients.
    auto milkObject = Make("Milk", level).At(Level10::kMilkRest.x, Level10::kMilkRest.y)
                          .Look({.size = {1.2f, 2.0f}, .color = Color(0.96f, 0.96f, 0.98f, 1)}).Box();
    milkObject.Add<TouchSpriteRenderer>();
    auto* milk = milkObject.Add<Level10_Milk>();
    // Has to be the object that the switch receives as trfMilk, because Ready tests that one's
    // active flag.
    milk->trfAnim = milkIn.go();
    milk->lig = lid;
    milk->clip = eng::AudioClips::Get("pour_water");

    Make("SugarBowl", level).At(Level10::kScoopRest.x, Level10::kScoopRest.y - 0.3f)
        .Look({.size = {1.8f, 1.0f}, .shape = PlaceholderShape::Ellipse, .color = Color::FromBytes(120, 170, 210),
               .label = "Sugar", .order = -1});
    // The scoop's root has no picture of its own, so its touch box is sized by hand and does not
    // follow changes to the parts below it.
    auto scoopObject = Make("Scoop", level).At(Level10::kScoopRest.x, Level10::kScoopRest.y).Box(eng::Vector2{1.6f, 1.0f});
    // At order -2 the scoop's cup starts behind the bowl, which is at -1, and so looks dipped into
    // it.
    auto scoopCup = Make("ScoopCup", scoopObject).At(-0.3f, 0)
                        .Look(Flat({.size = {0.8f, 0.6f}, .shape = PlaceholderShape::Ellipse,
                               .color = Color::FromBytes(200, 200, 210), .order = -2}));
    // The handle is broad enough to carry the scoop's name.
    auto scoopHandle = Make("ScoopHandle", scoopObject).At(0.45f, 0.32f)
                           .Look({.size = {1.2f, 0.55f}, .color = Color::FromBytes(200, 200, 210), .label = "Scoop"});
    auto scoopSugar = Make("ScoopSugar", scoopObject).At(-0.3f, 0.15f).Hidden()
                          .Look(Flat({.size = {0.6f, 0.35f}, .shape = PlaceholderShape::Ellipse, .color = Color::white(),
                                 .order = 12}));
    scoopObject.Add<TouchSpriteRenderer>();
    auto* scoop = scoopObject.Add<Level10_Clip>();
    scoop->lig = lid;
    // render1 and render3 take the sprites of the handle and the cup, while render2 takes a whole
    // object, the load of sugar, which starts hidden.
    scoop->render1 = scoopHandle.sprite();
    scoop->render2 = scoopSugar.go();
    scoop->render3 = scoopCup.sprite();
    // Shared with the switch as its trfSugar, for the same reason as the milk.
    scoop->trfSugar = sugarIn.go();

    auto orangeObject = Make("Orange", level).At(Level10::kOrangeRest.x, Level10::kOrangeRest.y)
                            .Look({.size = {1.3f, 1.3f}, .shape = PlaceholderShape::Circle,
                                   .color = Color::FromBytes(255, 150, 30)}).Box();
    // The second reporting task. The orange serves two steps, so it is given a picture in the jug
    // and another on the cup.
    auto* orange = Task<Level10_FruitOrange>(level, orangeObject);
    orange->lig = lid;
    // Drawn at order -1 and 1.5 units wide against the orange's 1.3, it shows as a rim of 0.1 all
    // round.
    orange->trfOrange = Make("WholeOrange", orangeObject).Hidden()
                            .Look(Flat({.size = {1.5f, 1.5f}, .shape = PlaceholderShape::Circle,
                                   .color = Color::FromBytes(255, 170, 60), .order = -1})).go();
    orange->trfOrangeSlice = Make("OrangeSlice", orangeObject).At(0, -0.9f).Hidden()
                                 .Look({.size = {1.0f, 0.55f}, .shape = PlaceholderShape::Ellipse,
                                        .color = Color::FromBytes(255, 196, 90), .label = "slice", .order = 1}).go();
    // This picture is the one Ready requires before blending; the slice on the cup plays no part
    // in that test.
    orange->trfOrangeInBlender = orangeIn.go();
    orange->trfOrangeInCup = sliceOnCup.go();

    WrongFruit(level, "Apple", {-1.5f, 2.6f}, {1.2f, 1.2f}, Color::FromBytes(200, 40, 40));
    WrongFruit(level, "Banana", {0.9f, 5.6f}, {1.8f, 0.8f}, Color::FromBytes(250, 220, 60));

    auto umbrellaObject = Make("Umbrella", level).At(1.1f, 2.6f)
                              .Look({.size = {0.8f, 1.4f}, .shape = PlaceholderShape::Ellipse,
                                     .color = Color::FromBytes(230, 80, 160), .label = ""}).Box();
    // Too thin to hold its name: the name rides under it.
    Make("UmbrellaName", umbrellaObject).At(0, -1.0f)
        .Look({.size = {1.8f, 0.55f}, .color = Color(1, 1, 1, 0.75f), .label = "Umbrella", .order = 1});
    // The third and last reporting task.
    auto* umbrella = Task<Level10_Decor>(level, umbrellaObject);
    umbrella->trfDecor = Make("UmbrellaHeld", umbrellaObject).Hidden()
                             .Look(Flat({.size = {1.0f, 1.6f}, .shape = PlaceholderShape::Ellipse,
                                    .color = Color::FromBytes(245, 120, 190), .order = -1})).go();
    umbrella->trfDecorInCup = umbrellaOnCup.go();

    // The kid waiting for the drink; it drinks ("Action") once the level is won.
    auto kid = Make("Kid", level).At(-3.3f, -1.0f);
    auto* skeleton = kid.Add<eng::SkeletonAnimation>(KidSkeleton());
    skeleton->animationName = "Thirsty";
    skeleton->loop = true;
    auto* kidLook = kid.Add<eng::SkeletonPlaceholder>();
    kidLook->size = {2.4f, 3.2f};
    auto* kidAnim = kid.Add<SpineAnim>();
    // OnEnd starts the drinking through this helper and not through the skeleton, so the helper
    // must be given the skeleton here.
    kidAnim->bone = skeleton;

    // The lid and the three ingredient pictures are required: if one of them is missing, Ready
    // stays false and each press is answered only with the angry face. The objects below are
    // null-checked where they are used, so a missing one merely skips its step.
    blenderSwitch->lig = lid;
    blenderSwitch->trfMilk = milkIn.go();
    blenderSwitch->trfSugar = sugarIn.go();
    blenderSwitch->trfOrange = orangeIn.go();
    // The common parent, hidden once Ready has found its children active.
    blenderSwitch->trfObject = ingredients.go();
    blenderSwitch->trfBlender = drink.go();
    // The collider disabled above; without this reference the jug would stay untouchable after
    // blending.
    blenderSwitch->boxBlender = jug.go()->GetComponent<eng::BoxCollider2D>();
    blenderSwitch->clip = eng::AudioClips::Get("blender_whirr");
    blenderSwitch->trfWater = drinkInCup.go();
    blenderSwitch->trfCup = cup.go();
    blenderSwitch->anim = kidAnim;

    // The finale plays while the win popup waits (TimeDone).
    level->EventDone.AddCall(*blenderSwitch, &Level10_Button::OnEnd);
}

}  // namespace

// Only the builder is handed over here; no object of the scene is made by this call.
void RegisterScenes_Level10() { SceneRegistry::Register("Level10", SceneKind::Numbered, BuildLevel10); }
