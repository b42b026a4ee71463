// "Level168": noodles and egg in a pan, in three phases. The oil heats the
// pan and lights the stove, the beater beats the egg in its bowl, the egg
// goes into the pan and fries, and the skimmer lifts it out. Then water
// boils in the pan, the noodles go in, and three toppings after them. Last
// the noodles wait in the serving bowl for three garnishes. Each step's
// animation shows what the next tool waits for.
#include <string>
#include <vector>

#include "Level168_AllPhase.h"
#include "Level168_Tools.h"
#include "engine/kit/WordsOf.h"
#include "game/levels/numbered/common/StepAnimation.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// Level168_Tool::InPan repeats these two numbers as literals. Moving the pan means changing both,
// or tools are taken where no pan is drawn.
constexpr Vector2 kPan{0.16f, 4.5f};
// Level168_Topping2::InZone tests around this same point, with 0.26 and 1.54 written out again.
constexpr Vector2 kBowl{0.26f, 1.54f};  // the serving bowl of phase 3
constexpr float kAnimTime = 0.6f;       // every step's animation
constexpr Vector2 kTool{1.3f, 1.3f};
// Room for "Noodles" and "Sesame" on one line at the smallest caption size.
constexpr Vector2 kWideTool{1.5f, 1.3f}, kGarnish{1.5f, 1.5f};

const Color kPanColor = Color::FromBytes(60, 60, 70), kEgg = Color::FromBytes(250, 210, 70),
            kNoodle = Color::FromBytes(240, 220, 150), kWater = Color::FromBytes(120, 180, 240),
            kGreen = Color::FromBytes(90, 180, 80), kRed = Color::FromBytes(220, 70, 60),
            kPink = Color::FromBytes(235, 140, 150), kWhite = Color::FromBytes(245, 240, 225),
            kOil = Color::FromBytes(240, 200, 60);

// A step's animation: hidden until its tool succeeds, then it plays for
// kAnimTime and leaves behind what the next tool waits for.
eng::Transform* Animation(ObjectBuilder object, StepAnimation::Objects shows, StepAnimation::Objects hides = {}) {
    StepAnimation::Make(object.go(), kAnimTime, shows, hides);
    return object.transform();
}

// A pan on its stove in a phase's container.
void Pan(const ObjectBuilder& phase, const std::string& n) {
    // The stove at -9 and the pan at -8 leave the orders from -7 up for what goes into the pan. n
    // keeps the object names of the two phases' pans apart.
    Make("Stove" + n, phase).At(kPan.x, kPan.y - 1.6f).Look(Flat({5.0f, 0.9f}, Color::FromBytes(110, 110, 120), -9));
    Make("Pan" + n, phase).At(kPan).Look(Flat({4.2f, 2.6f}, kPanColor, -8, PlaceholderShape::Ellipse));
    Make("Handle" + n, phase).At(kPan.x + 3.2f, kPan.y + 0.2f).Look(Flat({2.2f, 0.4f}, kPanColor, -8));
}

// The name serves twice: it names the object and, through WordsOf, becomes the caption on it, so
// renaming a tool also changes what the player reads. The component is returned so that the caller
// can wire its fields.
template <class T>
T* Tool168(const std::string& name, const ObjectBuilder& phase, Vector2 at, Color color,
           PlaceholderShape shape = PlaceholderShape::RoundedRectangle, Vector2 size = kTool) {
    return Tool<T>(Make(name, phase).At(at).Look({.size = size, .shape = shape, .color = color, .label = eng::kit::WordsOf(name)}));
}

// The position counts from the parent, so a piece under a bowl or the plate moves with it and
// disappears when the parent is hidden.
ObjectBuilder Piece(const std::string& name, eng::Transform* parent, Vector2 at, Vector2 size, Color color,
                    int order, PlaceholderShape shape = PlaceholderShape::Ellipse) {
    return Make(name, parent).At(at).Look(Flat(size, color, order, shape));
}

// In each phase the objects that a step leaves behind are made before the tool that needs them,
// since the tool's fields and its animation's lists take pointers to them. Changing a gate's
// meaning is therefore mostly a matter of which object is assigned here.
void BuildLevel168(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(236, 222, 200);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 150, .TimeDone = 1.5f}, cam);
    // Made ahead of the phases because the two loops below add each topping's touch to its lists.
    auto* phases = Controller<Level168_AllPhase>(level);

    // ---- phase 1: oil, the egg beaten, fried and lifted out ----
    auto phase1 = Screen("Phase1", level);
    Pan(phase1, "1");
    // Hidden until the oil's animation shows it. The egg bowl's gate reads it as the sign that the
    // stove is lit.
    auto fire = Piece("Fire", phase1, {kPan.x, kPan.y - 1.2f}, {3.6f, 0.5f}, Color::FromBytes(250, 120, 40), -10).Hidden();
    // Drawing orders climb with the cooking: pan -8, oil -7, omelette -6, pouring -5, lifting -4.
    auto oilInPan = Piece("OilInPan", phase1, kPan, {3.2f, 1.8f}, Color(0.95f, 0.8f, 0.25f, 0.6f), -7).Hidden();
    auto omelette = Piece("Omelette", phase1, kPan, {2.6f, 1.5f}, kEgg, -6).Hidden();
    auto plate = Piece("Plate", phase1, {-3.2f, 0.6f}, {2.4f, 1.3f}, kWhite, -8);
    auto onPlate = Piece("OmeletteOnPlate", plate, {0, 0.05f}, {1.8f, 1.0f}, kEgg, -7).Hidden();

    auto* oil = Tool168<Level168_Oil>("Oil", phase1, {-3.2f, -2.6f}, kOil, PlaceholderShape::RoundedRectangle,
                                      {1.0f, 1.8f});
    // The oil tool has no gate of its own, so the player may pour before or after beating the egg.
    // The fire shown here is one of the things the egg bowl waits for.
    oil->trfAnimation = Animation(Piece("OilPour", phase1, {-1.0f, 5.2f}, {0.3f, 1.6f}, kOil, -5),
                                  {oilInPan.go(), fire.go()});

    auto* bowl = Tool168<Level168_Bat>("EggBowl", phase1, {0, -2.8f}, kWhite, PlaceholderShape::Ellipse, {1.8f, 1.3f});
    // The egg at the bowl's rim, clear of the bowl's caption.
    auto rawEgg = Piece("RawEgg", bowl->transform(), {0, 0.5f}, {0.9f, 0.45f}, Color::FromBytes(255, 240, 200), 1);
    auto beaten = Piece("BeatenEgg", bowl->transform(), {0, 0.5f}, {1.3f, 0.45f}, kEgg, 1).Hidden();
    // As the bowl's second sprite, the raw egg is given the bowl's order when the bowl is picked
    // up and when it is back home.
    bowl->render2 = rawEgg.sprite();
    // These three fields feed the bowl's gate: beaten egg showing, fire showing, oil tool gone.
    // With the oil poured but the egg still raw, the first test fails and the bowl goes home with
    // the angry face.
    bowl->trfEgg = beaten.transform();
    bowl->trfButton = fire.transform();
    bowl->trfOil = oil->transform();
    bowl->trfAnimation = Animation(Piece("EggPour", phase1, kPan, {1.6f, 1.0f}, Color(1, 0.85f, 0.3f, 0.8f), -5),
                                   {omelette.go()});

    auto* beater = Tool168<Level168_Egg_Beater>("Beater", phase1, {3.2f, -2.6f}, Color::FromBytes(170, 170, 185),
                                                PlaceholderShape::RoundedRectangle, {1.0f, 1.8f});
    // The zone is centred 1 above the bowl. With the bowl at (0, -2.8) the beater is taken for x
    // from -1 to 1 and y from -3.1 to -0.5.
    beater->trfEnd = bowl->transform();
    // The offset of 1 is the same 1 unit that Level168_Egg_Beater::InZone adds to the bowl's
    // height.
    ShowsWhatItTakes(bowl->transform(), *beater->gameObject(), {0, 1.0f}, 0.3f);
    // Raw and beaten egg share one position in the bowl, so swapping them reads as the egg
    // changing. Showing the beaten one is what opens the bowl's gate.
    beater->trfAnimation = Animation(Piece("Beating", bowl->transform(), {0, 0.4f}, {1.0f, 1.0f}, Color(1, 1, 1, 0.7f), 2),
                                     {beaten.go()}, {rawEgg.go()});

    auto* skimmer = Tool168<Level168_Vot>("Skimmer", phase1, {0, -5.2f}, Color::FromBytes(150, 120, 90),
                                          PlaceholderShape::RoundedRectangle, {2.2f, 1.0f});
    // Both fields hold the omelette but do different work: trfEgg is read by the gate, so nothing
    // can be lifted before the egg has fried, and trfEggInPan is what a success hides.
    skimmer->trfEgg = omelette.transform();
    skimmer->trfEggInPan = omelette.transform();
    // The omelette on the plate is a separate object. It is shown here, while the one in the pan
    // is switched off by the skimmer itself.
    skimmer->trfAnimation = Animation(Piece("Lifting", phase1, {-1.6f, 2.6f}, {1.8f, 1.0f}, kEgg, -4),
                                      {onPlate.go()});

    // ---- phase 2: water, noodles, three toppings ----
    auto phase2 = Screen("Phase2", level, Waiting{});
    // A second pan at the same place, so InPan serves both phases without knowing which one is on.
    Pan(phase2, "2");
    auto boiling = Piece("Boiling", phase2, kPan, {3.4f, 2.0f}, Color(0.55f, 0.75f, 1, 0.8f), -7).Hidden();
    auto noodlesInPan = Piece("NoodlesInPan", phase2, kPan, {2.8f, 1.4f}, kNoodle, -6).Hidden();
    auto* water = Tool168<Level168_Bat2>("Water", phase2, {-3.2f, -2.6f}, kWhite, PlaceholderShape::Ellipse,
                                         {1.8f, 1.3f});
    auto waterInBowl = Piece("WaterInBowl", water->transform(), {0, 0.1f}, {1.3f, 0.7f}, kWater, 1);
    water->render2 = waterInBowl.sprite();
    // This gate looks back into phase 1. The skimmer hides the omelette at once and calls for the
    // slide a second later, so the pan counts as empty when the water arrives.
    water->trfEgg = omelette.transform();
    water->trfAnimation = Animation(Piece("WaterPour", phase2, {-1.0f, 5.2f}, {0.4f, 1.6f}, kWater, -5),
                                    {boiling.go()});
    auto* noodles = Tool168<Level168_Noodle>("Noodles", phase2, {0.6f, -2.6f}, kNoodle,
                                                    PlaceholderShape::RoundedRectangle, kWideTool);
    // The noodles are refused until the water's animation has shown the boiling water.
    noodles->trfButton = boiling.transform();
    noodles->trfAnimation = Animation(Piece("NoodlesDrop", phase2, {kPan.x, kPan.y + 0.8f}, {1.6f, 1.0f}, kNoodle, -5),
                                      {noodlesInPan.go()});
    struct Topping {
        const char* name;
        Color color;
        Vector2 at, inPan;
    };
    // The last pair is an offset from the pan's centre. Egg ends at (0.16 - 0.8, 4.5 + 0.2), which
    // is (-0.64, 4.7), and its drop is placed 1 higher, at y 5.7.
    const Topping toppings[] = {{"Egg", kEgg, {-2.2f, -5.0f}, {-0.8f, 0.2f}},
                                {"Greens", kGreen, {0, -5.0f}, {0.2f, -0.3f}},
                                {"Ham", kPink, {2.2f, -5.0f}, {1.0f, 0.3f}}};
    for (const Topping& t : toppings) {
        auto* topping = Tool168<Level168_Topping>(t.name, phase2, t.at, t.color, PlaceholderShape::Circle);
        // Here trfEgg is the noodle tool, not an egg. The gate opens once that tool has hidden
        // itself, so the three toppings can follow in any order.
        topping->trfEgg = noodles->transform();
        auto in = Piece(std::string(t.name) + "InPan", phase2, kPan + t.inPan, {0.8f, 0.6f}, t.color, -4).Hidden();
        topping->trfAnimation =
            Animation(Piece(std::string(t.name) + "Drop", phase2, kPan + t.inPan + Vector2{0, 1.0f}, {0.6f, 0.6f},
                            t.color, -3),
                      {in.go()});
        // ShowPhase3 checks this list to learn when the phase is over. A topping missing from it
        // would not be waited for.
        phases->touchPhase2.emplace_back(TouchOf(topping));
    }

    // ---- phase 3: the serving bowl and three garnishes ----
    auto phase3 = Screen("Phase3", level, Waiting{});
    Piece("ServingBowl", phase3, kBowl, {5.0f, 3.6f}, Color::FromBytes(200, 80, 60), -8);
    Piece("BowlNoodles", phase3, kBowl + Vector2{0, 0.3f}, {4.0f, 2.4f}, kNoodle, -7);
    Make("BowlCaption", phase3).At(kBowl.x, kBowl.y + 2.4f)
        .Look({.size = {5.0f, 0.8f}, .color = Color(1, 1, 1, 0.5f), .label = "Garnish the bowl", .order = -8});
    struct Garnish {
        const char* name;
        Color color;
        Vector2 at, inBowl;
    };
    // Offsets work as in phase 2, from the bowl's centre: Onion ends at (-0.94, 1.94) and its drop
    // is placed at y 2.94.
    const Garnish garnishes[] = {{"Onion", kGreen, {-2.6f, -3.4f}, {-1.2f, 0.4f}},
                                 {"Chilli", kRed, {0, -3.4f}, {0, 0.8f}},
                                 {"Sesame", Color::FromBytes(245, 235, 200), {2.6f, -3.4f}, {1.2f, 0.3f}}};
    for (const Garnish& g : garnishes) {
        // No gate field is set because this type keeps the default gate, which is open. The
        // noodles are in the bowl from the start.
        auto* garnish = Tool168<Level168_Topping2>(g.name, phase3, g.at, g.color, PlaceholderShape::Circle, kGarnish);
        auto in = Piece(std::string(g.name) + "InBowl", phase3, kBowl + g.inBowl, {0.9f, 0.5f}, g.color, -5).Hidden();
        garnish->trfAnimation =
            Animation(Piece(std::string(g.name) + "Drop", phase3, kBowl + g.inBowl + Vector2{0, 1.0f}, {0.6f, 0.6f},
                            g.color, -4),
                      {in.go()});
        // The list behind the win: ShowOutro checks it each time a garnish lands.
        phases->touchPhase3.emplace_back(TouchOf(garnish));
    }

    // The controller reads these only when it slides, which happens during play, so setting them
    // last is early enough.
    phases->trfPhase1 = phase1.transform();
    phases->trfPhase2 = phase2.transform();
    phases->trfPhase3 = phase3.transform();
}

}  // namespace

// Hands over the builder function itself and stays outside the unnamed namespace, so other files
// can call it.
void RegisterScenes_Level168() { SceneRegistry::Register("Level168", SceneKind::Numbered, BuildLevel168); }
