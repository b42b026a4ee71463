// "Level196": an iced coffee over five screens. The coffee is shovelled
// from the bag into the pan, the stove lit, the pan stirred and the roast
// spooned into the bowl; then spooned into the blender, which is plugged in
// and run; then the kettle is filled from both jugs, its lid put on and it
// is plugged in; then the glass, the filter, the coffee spooned into it and
// the kettle tilted over it brew the coffee; last the coffee, the milk, the
// ice, the lid and the straw go into the cup, and the straw wins.
#include <string>
#include <vector>

#include "Level196_AllPhase.h"
#include "Level196_Tools.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/kit/NameTag.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using eng::Vector3;
using Builder = eng::kit::ObjectBuilder;

// This lighter brown serves the coffee before it meets the pan and again once it is brewed; kRoast
// covers the stages between, from the roast layers in the pan to the grounds in the filter.
const Color kCoffee = Color::FromBytes(110, 70, 40);
const Color kRoast = Color::FromBytes(70, 40, 20);
const Color kWater = Color::FromBytes(140, 200, 240);
// Stacks that feed one another share this count, and the blender's lower part is built with one
// look more. Changing a single stack's count instead can break the checks in CountsHold.
constexpr int kLayers = 3;  // bag, pan, bowls, jar and filter alike

// Makes one flat layer on a parent and hands back its renderer, which the controller then fades.
eng::SpriteRenderer* Layer(Builder& parent, const std::string& name, Vector2 at, Vector2 size, Color color, int order,
                           bool clear) {
    auto layer = Make(name, parent).At(at.x, at.y, -0.05f).Look(Flat(size, color, order, PlaceholderShape::RoundedRectangle));
    // A clear layer stays enabled and has zero alpha, because the controller's Fade changes the
    // colour and does not enable a renderer. The tint is white so that fading to opaque white
    // brings out the sprite's own colour.
    if (clear) layer.sprite()->SetColor(Color(1, 1, 1, 0));
    return layer.sprite();
}
// `count` layers stacked upwards from `bottom`.
Level196_Renders Stack(Builder& parent, const std::string& name, Vector2 bottom, Vector2 size, Color color, int order,
                       bool clear, int count = kLayers) {
    // Index 0 is the bottom layer, while the object names count from 1. The bag's coffee, with
    // bottom -0.5 and height 0.4, gets layers centred at -0.5, -0.1 and 0.3.
    Level196_Renders list;
    for (int i = 0; i < count; ++i)
        list.emplace_back(Layer(parent, name + std::to_string(i + 1), {bottom.x, bottom.y + i * size.y}, size, color,
                                order, clear));
    return list;
}
// The coffee's stages as it roasts, each named for what it is.
std::vector<eng::SpritePtr> Stages(Vector2 size) {
    // These sprites replace one another on a single renderer, where Stack makes separate objects.
    // For a height of 1.0 they are about 0.33, 0.67 and 1.0 high; the product is a float before it
    // is divided, so nothing is truncated.
    std::vector<eng::SpritePtr> out;
    for (int i = 0; i < kLayers; ++i)
        out.push_back(eng::Placeholder::MakeSprite("Coffee", {size.x, size.y * (i + 1) / kLayers},
                                                   PlaceholderShape::RoundedRectangle, kRoast));
    return out;
}
// The caller picks z here, unlike in Layer and Hidden: vessels sit at 1, sockets at 1.5, press
// buttons at 0.5 and loose tools at -0.5.
Builder Piece(const std::string& name, Builder& screen, Vector3 at, Vector2 size, Color color, const char* label,
              int order = 0) {
    return Make(name, screen).At(at.x, at.y, at.z).Look({.size = size, .color = color, .label = label, .order = order});
}
// The object starts inactive, so whoever holds the returned transform shows it by activating its
// game object; changing the colour alone would show nothing. The position is relative to the
// parent.
eng::Transform* Hidden(const std::string& name, Builder& parent, Vector2 at, Vector2 size, Color color, int order) {
    return Make(name, parent).At(at.x, at.y, -0.1f).Hidden().Look(Flat(size, color, order)).transform();
}
// A place a tool takes, shown by the tool's faint outline.
eng::Transform* Place(const std::string& name, Builder& screen, Vector2 at, const Builder& tool, Vector2 size, Color color) {
    // Two objects share the spot: the mark, visible from the start, and the placed look, which
    // starts inactive and is the one returned. The mark is made from the tool, so the tool needs
    // its look and its rotation before this call.
    auto marker = Make(name + "Mark", screen).At(at.x, at.y, 0.5f);
    ShowsWhatItTakes(marker.transform(), *tool.go());
    return Make(name, screen).At(at.x, at.y, 0.3f).Hidden().Look(Flat(size, color, 1)).transform();
}

// This is the one screen built without Waiting, so it is the one on show when the level starts.
void Phase1(LevelControl* level, Level196_AllPhase* c) {
    auto s = Screen("Phase1", level);
    c->trfPhase1 = s.transform();
    auto bag = Piece("Bag", s, {-2.63f, 2.6f, 1}, {2.6f, 1.8f}, Color::FromBytes(200, 170, 120), "", -3);
    c->renderCoffeeInBagPhase1s = Stack(bag, "BagCoffee", {0, -0.5f}, {2.2f, 0.4f}, kCoffee, -2, false);
    Make("Stove", s).At(2.61f, -0.4f, 1.2f).Look(Flat({3.2f, 0.8f}, Color::FromBytes(60, 60, 70), -4));
    auto pan = Piece("Pan", s, {2.61f, 0.92f, 1}, {2.6f, 1.6f}, Color::FromBytes(90, 90, 100), "", -3);
    // The renderer starts both disabled and clear, which suits the first step of the controller's
    // Stage: it enables the renderer, sets the first sprite and fades it in. The plain white look
    // is replaced by that sprite.
    auto inPan = Make("PanCoffee", pan).At(0, 0, -0.05f).Look(Flat({2.0f, 1.0f}, Color::white(), -2));
    inPan.sprite()->SetEnabled(false);
    inPan.sprite()->SetColor(Color(1, 1, 1, 0));
    c->renderCoffeeInPanPhase1 = inPan.sprite();
    c->sprCoffeeInPanPhase1s = Stages({2.0f, 1.0f});
    // ActionMixingPhase1 enables this and fades it in over the roasting coffee. Order -1 draws it
    // above that coffee at -2 and below the roast layers at 0.
    auto stirred = Make("PanStirred", pan).At(0, 0, -0.06f).Look(Flat({2.0f, 1.0f}, Color::white(), -1));
    stirred.sprite()->SetEnabled(false);
    stirred.sprite()->SetColor(Color(1, 1, 1, 0));
    c->renderCoffeeInPanPhase1_2 = stirred.sprite();
    // These layers are opaque but disabled, because ActionMixingPhase1 merely enables them when
    // the stirring ends. Built clear, they would stay invisible.
    c->renderCoffeeInPans = Stack(pan, "PanRoast", {0, -0.35f}, {2.0f, 0.33f}, kRoast, 0, false);
    for (const auto& r : c->renderCoffeeInPans) r->SetEnabled(false);
    c->trfSmoke = Hidden("Smoke", s, {2.61f, 2.3f}, {1.6f, 0.8f}, Color(0.9f, 0.9f, 0.9f, 0.7f), 2);
    c->trfMixingAnimation = Hidden("Stirring", s, {2.83f, 1.6f}, {0.3f, 1.4f}, Color::FromBytes(200, 160, 110), 3);
    auto bowl = Piece("Bowl1", s, {-2.23f, -2.7f, 1}, {2.0f, 1.2f}, Color::FromBytes(240, 240, 235), "", -3);
    // Here the whole object is inactive, not just its renderer, so the first Stage step has to be
    // called with object set; enabling the renderer would not show it.
    auto inBowl = Make("Bowl1Coffee", bowl).At(0, 0, -0.05f).Hidden().Look(Flat({1.6f, 0.8f}, Color::white(), -2));
    inBowl.sprite()->SetColor(Color(1, 1, 1, 0));
    c->renderCoffeeInBowlPhase1 = inBowl.sprite();
    c->sprCoffeeInBowlPhase1s = Stages({1.6f, 0.8f});

    auto shovelObject = Piece("Shovel", s, {-2.42f, 2.53f, -0.5f}, {1.4f, 0.6f}, Color::FromBytes(170, 170, 180), "Scoop", 0);
    auto* shovel = Tool<Level196_Phase1_Shovel>(shovelObject);
    shovel->renderFore = Make("ShovelFront", shovelObject).At(0.85f, 0).Look(Flat({0.3f, 0.6f}, Color::FromBytes(120, 120, 130), 0)).sprite();
    auto load = Make("ShovelCoffee", shovelObject).At(0, 0.25f).Look(Flat({1.0f, 0.3f}, kCoffee, 0));
    load.sprite()->SetEnabled(false);
    shovel->renderCoffee = load.sprite();
    shovel->clipInCoffee = eng::AudioClips::Get("pick_object_soft");
    shovel->clipOutCoffee = eng::AudioClips::Get("put_object_soft");

    auto knobObject = Piece("Knob", s, {1.2f, -0.4f, 0.5f}, {0.9f, 0.9f}, Color::FromBytes(220, 80, 60), "Fire", 1);
    auto* knob = Tool<Level196_Phase1_Knob>(knobObject);
    // The tools of this screen form a chain: the knob holds the shovel, the spatula the knob and
    // the spoon the spatula. They have to be built in that order so that the earlier one exists.
    knob->shovel = shovel;
    knob->sprOff = eng::Placeholder::MakeSprite("Fire", {0.9f, 0.9f}, PlaceholderShape::RoundedRectangle,
                                                Color::FromBytes(250, 160, 60));
    // The smoke is shared: the knob holds the same object that the controller switches off once
    // the pan has been stirred.
    knob->trfSmoke = c->trfSmoke;
    knob->clip = eng::AudioClips::Get("cook_sizzle");

    auto mixObject = Piece("Spatula", s, {4.2f, -2.4f, -0.5f}, {0.8f, 1.8f}, Color::FromBytes(200, 160, 110), "", 0);
    // Too thin for its word: the name rides below it.
    kit::NameTag(mixObject.go(), "Spatula", {0, -1.25f}, 1, {1.8f, 0.5f});
    auto* mixing = Tool<Level196_Phase1_Mixing>(mixObject);
    mixing->knob = knob;
    mixing->clip = eng::AudioClips::Get("pour_water");

    // The parent carries the touch box and no look of its own. The idle and held looks are
    // children, so one can be swapped for the other without touching the box.
    auto spoonObject = Make("Spoon1", s).At(3.137f, 5.184f, -0.5f).Box(Vector2{1.4f, 1.0f});
    auto* spoon = Tool<Level196_Phase1_Spoon>(spoonObject);
    spoon->trfIdle = Make("Spoon1Idle", spoonObject).Look({.size = {1.4f, 0.7f}, .color = Color::FromBytes(200, 200, 210),
                                                           .label = "Spoon", .order = 0}).transform();
    spoon->trfMove = Make("Spoon1Held", spoonObject).Hidden()
                         .Look(Flat({1.4f, 0.7f}, Color::FromBytes(220, 220, 230), 20)).transform();
    // The load hangs on the spoon itself and not on one of its two looks, so it survives the swap
    // between them. Order 21 keeps it above the held look at 20.
    auto spoonLoad = Make("Spoon1Coffee", spoonObject).At(0.3f, 0.1f, -0.1f).Look(Flat({0.6f, 0.35f}, kRoast, 21));
    spoonLoad.sprite()->SetEnabled(false);
    spoon->renderCoffee = spoonLoad.sprite();
    spoon->mixing = mixing;
}

void Phase2(LevelControl* level, Level196_AllPhase* c) {
    auto s = Screen("Phase2", level, Waiting{.hidden = true});
    c->trfPhase2 = s.transform();
    auto bowl = Piece("Bowl2", s, {-2.33f, -2.42f, 1}, {2.2f, 1.4f}, Color::FromBytes(240, 240, 235), "", -3);
    // The bowl starts full and the jar below starts clear. The bowl needs at least as many layers
    // as the jar, or the jar could not be filled; CountsHold checks this.
    c->renderCoffeeInBowlPhase2s = Stack(bowl, "Bowl2Coffee", {0, -0.3f}, {1.8f, 0.3f}, kRoast, -2, false);
    auto jar = Piece("Jar", s, {1.83f, 5.69f, 1}, {2.2f, 2.0f}, Color(0.85f, 0.92f, 1, 0.8f), "", -3);
    c->renderCoffeeInBlenderPhase2s = Stack(jar, "JarCoffee", {0, -0.6f}, {1.8f, 0.5f}, kRoast, -2, true);
    auto base = Piece("BlenderBase", s, {1.83f, 4.1f, 1}, {2.2f, 1.2f}, Color::FromBytes(90, 90, 110), "", -3);
    // The bound is inclusive, so there are four looks, 0.3, 0.5, 0.7 and 0.9 high, with the first
    // one enabled. AnimationPhase2 reads index i + 1, which is 3 for the jar's top layer, so the
    // extra look is needed.
    for (int i = 0; i <= kLayers; ++i) {
        auto look = Make("BlenderDown" + std::to_string(i), base).At(0, 0, -0.05f)
                        .Look(Flat({1.6f, 0.3f + 0.2f * i}, kRoast, -2));
        look.sprite()->SetEnabled(i == 0);
        c->renderCoffeeInBlenderDownPhase2s.emplace_back(look.sprite());
    }
    auto spoonObject = Piece("Spoon2", s, {-2.344f, -2.646f, -0.5f}, {1.4f, 0.6f}, Color::FromBytes(200, 200, 210), "Spoon", 0);
    auto* spoon = Tool<Level196_Phase2_Spoon>(spoonObject);
    spoon->renderFore = Make("Spoon2Front", spoonObject).At(0.6f, 0).Look(Flat({0.3f, 0.5f}, Color::FromBytes(170, 170, 180), 0)).sprite();
    auto load = Make("Spoon2Coffee", spoonObject).At(0.2f, 0.2f, -0.1f).Look(Flat({0.6f, 0.3f}, kRoast, 0));
    load.sprite()->SetEnabled(false);
    spoon->renderCoffee = load.sprite();

    // The socket is drawn from the plug class's own constant, so the picture follows when that
    // changes. The third screen draws its socket from the same constant and moves with it.
    Piece("Socket2", s, {Level196_Phase2_Plug::kSocket.x, Level196_Phase2_Plug::kSocket.y, 1.5f}, {0.8f, 0.8f},
          Color::FromBytes(230, 230, 230), "", -4);
    auto plugObject = Piece("Plug2", s, {4.2f, -1.6f, -0.5f}, {0.9f, 0.9f}, Color::FromBytes(60, 60, 70), "Plug", 1);
    auto* plug = Tool<Level196_Phase2_Plug>(plugObject);
    auto cord = Make("Cord2", s).At(0, 0, 1.4f);
    auto* line = cord.Add<eng::LineRenderer>();
    line->startWidth = line->endWidth = 0.12f;
    line->startColor = line->endColor = Color::FromBytes(60, 60, 70);
    auto* follow = cord.Add<Level196_Line>();
    // The cord needs both ends and the line set, or its Update does nothing. The start stays with
    // the blender's base and the end follows the plug wherever it is moved.
    follow->posStartLine = base.transform();
    follow->posEndLine = plugObject.transform();
    follow->line = line;

    auto buttonObject = Piece("Blend", s, {-0.2f, 4.1f, 0.5f}, {1.2f, 0.9f}, Color::FromBytes(120, 200, 120), "Blend", 1);
    auto* button = Tool<Level196_Phase2_Button>(buttonObject);
    button->plug = plug;
    button->clip = eng::AudioClips::Get("blender_whirr");
}

void Phase3(LevelControl* level, Level196_AllPhase* c) {
    auto s = Screen("Phase3", level, Waiting{.hidden = true});
    c->trfPhase3 = s.transform();
    auto kettle = Piece("Kettle", s, {-0.17f, 0.9f, 1}, {2.6f, 2.4f}, Color::FromBytes(200, 200, 215), "", -3);
    // This empty anchor sets the zero level for the water. AddWaterInKettlePhase3 moves the water
    // in local y, so shifting the anchor shifts both fill levels with it.
    auto inside = Make("KettleInside", kettle).At(0, -0.9f, -0.05f);
    auto water = Make("KettleWater", inside).Look(Flat({2.2f, 0.5f}, kWater, -2));
    c->trfWaterPhase3 = water.transform();
    auto lidObject = Piece("KettleLid", s, {-3.6f, 4.6f, -0.5f}, {1.8f, 0.6f}, Color::FromBytes(170, 170, 190), "Lid", 0);
    auto* lid = Tool<Level196_Phase3_Lib>(lidObject);
    // No tool is handed this mark, so moving it changes the picture and not where the lid is
    // taken.
    Make("LidMark", s).At(-0.06f, 2.29f, 0.8f).Look(Flat({1.8f, 0.6f}, Color(0.67f, 0.67f, 0.75f, 0.4f), -2));
    std::vector<Level196_Phase3_Water*> jugs;
    // Both jugs hold the same lid, and each has its own hidden stream at the same spot above the
    // kettle. They are collected in a list because the plug below needs them both.
    for (int i = 0; i < 2; ++i) {
        const std::string n = "Jug" + std::to_string(i + 1);
        auto jugObject = Piece(n, s, {i == 0 ? -3.4f : -1.2f, -3.0f, -0.5f}, {1.2f, 1.5f}, kWater, "Water", 0);
        auto* jug = Tool<Level196_Phase3_Water>(jugObject);
        jug->lid = lid;
        jug->anim = Hidden(n + "Pour", s, {-0.6f, 3.6f}, {0.3f, 1.8f}, kWater, 3);
        jug->clip = eng::AudioClips::Get("pour_water");
        jugs.push_back(jug);
    }
    Piece("Socket3", s, {Level196_Phase2_Plug::kSocket.x, Level196_Phase2_Plug::kSocket.y, 1.5f}, {0.8f, 0.8f},
          Color::FromBytes(230, 230, 230), "", -4);
    auto plugObject = Piece("Plug3", s, {4.2f, -1.6f, -0.5f}, {0.9f, 0.9f}, Color::FromBytes(60, 60, 70), "Plug", 1);
    auto* plug = Tool<Level196_Phase3_Plug>(plugObject);
    plug->clip = eng::AudioClips::Get("cook_sizzle");
    plug->trfSmoke = Hidden("Steam", s, {-0.17f, 2.9f}, {1.4f, 0.7f}, Color(0.95f, 0.95f, 0.95f, 0.7f), 2);
    auto btn = Make("KettleSwitch", kettle).At(1.0f, -0.8f, -0.1f).Look(Flat({0.4f, 0.3f}, Color::FromBytes(80, 80, 80), -1));
    plug->renderBtn = btn.sprite();
    plug->sprBtnOn = eng::Placeholder::MakeSprite("On", {0.4f, 0.3f}, PlaceholderShape::RoundedRectangle,
                                                  Color::FromBytes(240, 80, 60));
    // The plug refers to the lid and to both jugs, so it has to be built after them.
    plug->lid = lid;
    plug->water1 = jugs[0];
    plug->water2 = jugs[1];
}

void Phase4(LevelControl* level, Level196_AllPhase* c) {
    auto s = Screen("Phase4", level, Waiting{.hidden = true});
    c->trfPhase4 = s.transform();
    // The placed looks and the layers inside them are worked out from these two points, so moving
    // a vessel here moves its contents too. The glass at y 2.2 puts its lowest coffee layer at
    // 1.6.
    const Vector2 glassAt{3.47f, 2.2f}, filterAt{3.47f, 3.79f};
    auto glassObject = Piece("Glass", s, {-3.6f, -3.0f, -0.5f}, {1.4f, 1.8f}, Color(0.85f, 0.92f, 1, 0.9f), "Glass", 0);
    auto* glass = Tool<Level196_Phase4_Glass>(glassObject);
    glass->trfActive = Place("GlassPlaced", s, glassAt, glassObject, {1.4f, 1.8f}, Color(0.85f, 0.92f, 1, 0.9f));
    auto filterObject = Piece("Filter", s, {-1.3f, -3.0f, -0.5f}, {1.6f, 1.0f}, Color::FromBytes(250, 245, 230), "Filter", 0);
    filterObject.Rotate(Level196_Phase4_Filter::kTilt);
    auto* filter = Tool<Level196_Phase4_Filter>(filterObject);
    filter->glass = glass;
    // The filter lies tilted but is taken upright, so it is straightened while Place makes the
    // mark from it and tilted again afterwards. Without this the mark would show the tilted pose.
    filterObject.Rotate(0);
    filter->trfActive = Place("FilterPlaced", s, filterAt, filterObject, {1.6f, 1.0f}, Color::FromBytes(250, 245, 230));
    filterObject.Rotate(Level196_Phase4_Filter::kTilt);
    // The contents hang on the screen and not on the placed filter, which starts inactive; they
    // are kept out of sight by their alpha instead. Their orders put the paper at 2, the grounds
    // at 3 and the liquids at 4.
    auto filterLayers = Make("FilterInside", s).At(filterAt.x, filterAt.y - 0.3f, 0.2f);
    c->renderCoffeeInFitlerPhase4s = Stack(filterLayers, "FilterCoffee", {0, 0}, {1.2f, 0.2f}, kRoast, 3, true);
    c->renderWaterInFilterPhase4s = Stack(filterLayers, "FilterWater", {0, 0.6f}, {1.3f, 0.15f}, kWater, 4, true);
    c->renderWaterCoffeeInFilterPhase4s = Stack(filterLayers, "FilterBrew", {0, 0}, {1.3f, 0.25f}, kCoffee, 4, true);
    c->renderCoffeePaperPhase4 = Layer(filterLayers, "FilterPaper", {0, 0.3f}, {1.5f, 0.9f}, Color::FromBytes(200, 170, 130), 2, true);
    auto glassLayers = Make("GlassInside", s).At(glassAt.x, glassAt.y - 0.6f, 0.2f);
    // There is one glass layer for each brew layer in the filter, because AnimationPhase4 drains
    // one while it fills the other.
    c->renderWaterCoffeeInGlassPhase4s = Stack(glassLayers, "GlassCoffee", {0, 0}, {1.1f, 0.4f}, kCoffee, 3, true);
    c->trfWaterPhase4 = Hidden("KettleStream", s, {2.4f, 4.9f}, {0.2f, 1.2f}, kWater, 5);

    auto spoonObject = Make("Spoon4", s).At(1.2f, -3.0f, -0.5f).Box(Vector2{1.4f, 1.0f});
    auto* spoon = Tool<Level196_Phase4_Spoon>(spoonObject);
    spoon->trfIdle = Make("Spoon4Idle", spoonObject).Look({.size = {1.4f, 0.7f}, .color = Color::FromBytes(200, 200, 210),
                                                           .label = "Spoon", .order = 0}).transform();
    spoon->trfMove = Make("Spoon4Held", spoonObject).Hidden()
                         .Look(Flat({1.4f, 0.7f}, Color::FromBytes(220, 220, 230), 20)).transform();
    spoon->renderCoffee = Make("Spoon4Coffee", spoonObject).At(0.3f, 0.1f, -0.1f).Look(Flat({0.6f, 0.35f}, kRoast, 21)).sprite();
    // Unlike the first screen's spoon, this load is enabled but clear, so it has to be shown by
    // raising its alpha; enabling it would change nothing.
    spoon->renderCoffee->SetColor(Color(1, 1, 1, 0));
    spoon->filter = filter;

    auto kettleObject = Make("Kettle4", s).At(3.4f, -3.0f, -0.5f).Box(Vector2{1.8f, 1.6f});
    auto* kettle = Tool<Level196_Phase4_Kettle>(kettleObject);
    kettle->render = Make("Kettle4Body", kettleObject).Look({.size = {1.8f, 1.6f}, .color = Color::FromBytes(200, 200, 215),
                                                             .label = "Kettle", .order = 0}).sprite();
    kettle->renderLid = Make("Kettle4Lid", kettleObject).At(0, 0.9f).Look(Flat({1.2f, 0.3f}, Color::FromBytes(170, 170, 190), 0)).sprite();
    // The chain of this screen ends here: the filter holds the glass, the spoon the filter and the
    // kettle the spoon.
    kettle->spoon = spoon;
    Make("PourMark", s).At(-0.64f, 4.19f, 0.8f).Look(Flat({1.8f, 1.6f}, Color(0.78f, 0.78f, 0.84f, 0.35f), -2));
}

void Phase5(LevelControl* level, Level196_AllPhase* c) {
    auto s = Screen("Phase5", level, Waiting{.hidden = true});
    c->trfPhase5 = s.transform();
    auto cup = Piece("Cup", s, {0.61f, -0.14f, 1}, {2.0f, 2.4f}, Color(0.85f, 0.92f, 1, 0.8f), "", -3);
    // The milk starts clear and, at order -1, is drawn above the coffee in the cup at -2.
    auto milkIn = Make("CupMilk", cup).At(0, 0.2f, -0.06f).Look(Flat({1.7f, 0.5f}, Color::FromBytes(250, 245, 235), -1));
    milkIn.sprite()->SetColor(Color(1, 1, 1, 0));

    auto coffeeObject = Piece("CoffeeGlass", s, {-3.6f, -3.5f, -0.5f}, {1.2f, 1.6f}, kCoffee, "Coffee", 0);
    auto* coffee = Tool<Level196_Phase5_Coffee>(coffeeObject);
    // The pour: its stream and the coffee it leaves in the cup.
    auto pour = Make("CoffeePour", s).Hidden();
    // The stream and the coffee in the cup share one inactive parent, so a single activation shows
    // both, and switching the parent off would empty the cup again. The parent has no offset, so
    // the positions are the screen's: y -0.64 is 0.5 below the cup's centre.
    Make("CoffeeStream", pour).At(1.4f, 1.4f, -0.1f).Look(Flat({0.3f, 1.6f}, kCoffee, 3));
    Make("CupCoffee", pour).At(0.61f, -0.64f, 0.9f).Look(Flat({1.7f, 1.0f}, kCoffee, -2));
    coffee->trfAnim = pour.transform();
    coffee->clip = eng::AudioClips::Get("pour_water");
    auto milkObject = Piece("Milk", s, {-1.5f, -3.5f, -0.5f}, {1.2f, 1.6f}, Color::FromBytes(250, 250, 245), "Milk", 0);
    auto* milk = Tool<Level196_Phase5_Milk>(milkObject);
    milk->trfAnim = Hidden("MilkStream", s, {1.3f, 1.4f}, {0.3f, 1.6f}, Color::FromBytes(250, 250, 245), 3);
    milk->renderMilk = milkIn.sprite();
    milk->coffee = coffee;
    milk->clip = eng::AudioClips::Get("pour_water");
    auto iceObject = Piece("Ice", s, {1.0f, -3.5f, -0.5f}, {1.1f, 1.1f}, Color::FromBytes(210, 240, 255), "Ice", 0);
    auto* ice = Tool<Level196_Phase5_Ice>(iceObject);
    // The ice is a child of the cup, so its position is relative to the cup and it moves along
    // with it.
    ice->trfIce = Hidden("CupIce", cup, {0, 0.1f}, {1.2f, 0.6f}, Color::FromBytes(210, 240, 255), 0);
    ice->milk = milk;
    auto lidObject = Piece("CupLid", s, {3.4f, -3.5f, -0.5f}, {2.2f, 0.6f}, Color::FromBytes(240, 240, 250), "Lid", 0);
    auto* lid = Tool<Level196_Phase5_Lid>(lidObject);
    lid->trfActive = Place("CupLidPlaced", s, {0.61f, 1.2f}, lidObject, {2.2f, 0.6f}, Color::FromBytes(240, 240, 250));
    lid->ice = ice;
    auto strawObject = Piece("Straw", s, {3.6f, 2.6f, -0.5f}, {0.4f, 2.4f}, Color::FromBytes(240, 90, 120), "Straw", 0);
    auto* straw = Tool<Level196_Phase5_Straw>(strawObject);
    // The straw also takes the lid's touch, so the lid's tool must exist by now.
    straw->touch2 = TouchOf(lid);
    // Place returns just the placed look, but the straw needs the faint mark as well, so both are
    // made by hand. They share position and size and have to be changed together.
    straw->trfActive = Make("StrawMark", s).At(0.61f, 1.8f, 0.4f)
                           .Look(Flat({0.4f, 2.4f}, Color(0.94f, 0.35f, 0.47f, 0.4f), -2)).transform();
    straw->trfActive2 = Hidden("StrawIn", s, {0.61f, 1.8f}, {0.4f, 2.4f}, Color::FromBytes(240, 90, 120), 2);
    straw->lid = lid;
}

void BuildLevel196(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(240, 228, 210);
    FaceAt({-4.2f, 6.4f});
    LevelControl* level = LevelRoot({.TimePlay = 300, .TimeDone = 1}, cam);
    // The controller has to exist before the screens are built, because each Phase function fills
    // in its renderers and transforms.
    auto* control = Controller<Level196_AllPhase>(level);
    Phase1(level, control);
    Phase2(level, control);
    Phase3(level, control);
    Phase4(level, control);
    Phase5(level, control);
    // This must come last, since it compares stacks made by the second and fourth screens. Its
    // result is not used here: a mismatch is logged and the level is still built.
    control->CountsHold();
}

}  // namespace

// This stands outside the unnamed namespace so that other source files can link to it, while the
// builder stays local and is reached through the registry.
void RegisterScenes_Level196() { SceneRegistry::Register("Level196", SceneKind::Numbered, BuildLevel196); }
