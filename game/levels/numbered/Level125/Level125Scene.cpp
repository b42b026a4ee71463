// Level 125: unpacking, then the shower wash. The open bag at the bottom
// holds three things; each goes into its holder on the shelf (the
// toothbrush straight into the glass, the others over the rim). Then the
// washing screen comes in from the left with two dirty pots, each with its
// own row of tools below it: the shower wets the pot, the soap goes on, the
// brush scrubs the dirt off into foam, and the shower, back again, rinses
// it all away. The level is won when both pots are clean.
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/toolkit/ActingPointMark.h"
#include "game/toolkit/BrushTipMark.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level125/Level125_AllPhase.h"
#include "game/levels/numbered/Level125/Level125_ScratchTool.h"
#include "game/levels/numbered/Level125/Level125_DragDrop.h"
#include "game/levels/numbered/Level125/Level125_Shower.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using RubsheetAsset::Rubsheet;

// The washing screen waits off to the left.
constexpr float kWaiting = -14.5f;
// The shelf the holders stand on; items and holders share its space.
constexpr Vector2 kShelf{0, 1.5f};
constexpr float kHolderY = -2.3f;
constexpr float kItemY = -6.0f;  // the open bag clear of the HUD's corner buttons
// The two pots, and the row of tools under each.
constexpr float kPotX[] = {-2.6f, 2.6f};
constexpr float kPotY = 2.2f;
constexpr Vector2 kPotSize{3.4f, 3.8f};
constexpr Vector2 kLayerSize{3.0f, 3.0f};
constexpr float kToolY = -3.6f;
constexpr float kToolStep = 1.4f;
constexpr Vector2 kToolSize{1.2f, 1.9f};

const Color kWater = Color::FromBytes(120, 190, 250);
const Color kSoap = Color::FromBytes(140, 220, 140);
const Color kFoam = Color::FromBytes(250, 250, 255);

struct Item {
    const char* name;
    const char* holder;
    float x;             // on the shelf: the item in the bag, its holder above
    Vector2 size;
    Vector2 rest;        // where it stays in the holder, shelf space
    Color color;
    const char* caption;  // broken between its words on the item
};
const Item kItems[] = {
    {"Toothbrush", "Glass", -3.0f, {1.1f, 1.6f}, {-3.0f, -1.7f}, Color::FromBytes(90, 160, 240), "Tooth brush"},
    {"Towel", "Basket", 0.0f, {1.8f, 1.2f}, {0.0f, -2.0f}, Color::FromBytes(240, 120, 150), "Towel"},
    {"Soap", "SoapDish", 3.0f, {1.2f, 0.8f}, {3.0f, -2.1f}, Color::FromBytes(250, 220, 100), "Soap"},
};

// A washing layer on a pot: its parent (what the tools place and what hides
// once rinsed) holding the card with its meter. The card starts whole; the
// tool that paints it clears it when it arms it.
kit::Scratch Layer(ObjectBuilder& pot, eng::Camera* cam, const std::string& name, Color color, int order) {
    return kit::ScratchSurface(pot, cam,
                               {.name = name, .size = kLayerSize, .color = color,
                                .shape = PlaceholderShape::Ellipse, .order = order, .captioned = false});
}

ObjectBuilder Tool(ObjectBuilder& screen, const std::string& name, const std::string& label, float x, Color color) {
    auto tool = Make(name, screen).At(x, kToolY).Look({.size = kToolSize, .color = color, .label = label, .order = 0}).Box();
    tool.Add<TouchSpriteRenderer>();
    return tool;
}

eng::GameObject* Spray(ObjectBuilder& shower) {
    return Make(shower.go()->name + "Water", shower).At(0, 1.5f).Hidden()
        .Look(Flat({.size = {1.0f, 1.0f}, .shape = PlaceholderShape::Ellipse, .color = kWater, .order = 9}));
}

// One washing set: the pot with its dirt and three layers, the four tools
// and their requirements. Set 2's rinse also shows the pot clean.
template <class FirstShower, class Cleaner, class Brush, class Rinse>
void WashingSet(ObjectBuilder& screen, eng::Camera* cam, int set, Rinse*& rinseOut, FirstShower*& firstOut) {
    const std::string n = std::to_string(set);
    const float x = kPotX[set - 1];
    auto pot = Make("Pot" + n, screen).At(x, kPotY)
                   .Look(Flat({.size = kPotSize, .shape = PlaceholderShape::RoundedRectangle,
                          .color = Color::FromBytes(200, 170, 140), .order = 1}));
    auto dirt = Make("Dirt" + n, pot);
    for (Vector2 spot : {Vector2{-0.8f, 0.6f}, Vector2{0.7f, -0.2f}, Vector2{-0.3f, -1.0f}, Vector2{0.5f, 1.1f}})
        Make("Spot", dirt).At(spot)
            .Look(Flat({.size = {0.8f, 0.6f}, .shape = PlaceholderShape::Ellipse, .color = Color::FromBytes(110, 80, 50),
                   .order = 2}));
    kit::Scratch water = Layer(pot, cam, "Water" + n, kWater, 3);
    kit::Scratch soap = Layer(pot, cam, "Soap" + n, kSoap, 4);
    kit::Scratch foam = Layer(pot, cam, "Foam" + n, kFoam, 5);

    const float left = x - kToolStep;
    auto showerObject = Tool(screen, "Shower" + n, "Shower", left, Color::FromBytes(90, 140, 220));
    auto* shower = showerObject.template Add<FirstShower>();
    Works(shower, water, "pour_water");
    MarkBrushTip(*shower);
    shower->trfEffect = Spray(showerObject);

    auto cleanerObject = Tool(screen, "Cleaner" + n, "Soap", x, kSoap);
    auto* cleaner = cleanerObject.template Add<Cleaner>();
    Works(cleaner, soap, "pour_water");
    MarkBrushTip(*cleaner);
    cleaner->touchRequirment.emplace_back(TouchOf(shower));

    auto brushObject = Tool(screen, "Brush" + n, "Brush", x + kToolStep, Color::FromBytes(190, 140, 90));
    auto* brush = brushObject.template Add<Brush>();
    Works(brush, foam, "nail_file");
    MarkBrushTip(*brush);
    brush->touchRequirment.emplace_back(TouchOf(cleaner));
    brush->trfDirty = dirt.go();

    // The rinse waits in the shower's place, neither seen nor touchable.
    auto rinseObject = Tool(screen, "Rinse" + n, "Shower", left, Color::FromBytes(60, 110, 200));
    rinseObject.sprite()->SetEnabled(false);
    rinseObject.go()->template GetComponent<eng::BoxCollider2D>()->SetEnabled(false);
    auto* rinse = rinseObject.template Add<Rinse>();
    Works(rinse, soap, "pour_water");
    // Its surface takes the tip the tool before it leaves: the mark starts on
    // the spray's and follows the surface's at each press.
    const eng::Vector3 spray = Level125_ScratchTool::kSpray.tip;
    ActingPointMark::Add(*rinseObject.go(), {spray.x, spray.y}, ActingPointMark::Offset::FromFinger);
    rinse->rubsheetWater = water.sheet;
    rinse->rubsheetFoam = foam.sheet;
    rinse->trfEffect = Spray(rinseObject);
    rinse->touchRequirment.emplace_back(TouchOf(brush));
    rinseOut = rinse;
    firstOut = shower;
}

void BuildLevel125(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(214, 236, 244);
    FaceAt({-4.2f, 5.4f});
    LevelControl* level = LevelRoot({.TimePlay = 180, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* phase = Make("Level125_AllPhase", level).Add<Level125_AllPhase>();
    // Listed once per pot: each rinse reports the controller once.
    level->itemGames.emplace_back(phase);
    level->itemGames.emplace_back(phase);

    // ---- unpacking ----
    auto bag = Make("Bag", level);
    phase->trfBag = bag.transform();
    Make("Wall", bag).At(0, 2.5f).Look({.size = {10.8f, 8.0f}, .color = Color::FromBytes(236, 246, 250),
                                           .label = "Unpack the bag", .order = -20});
    Make("Mirror", bag).At(0, 4.0f).Look(Flat({.size = {3.0f, 2.2f}, .shape = PlaceholderShape::Ellipse,
                                             .color = Color::FromBytes(190, 220, 235), .order = -19}));
    Make("ShelfBoard", bag).At(0, kShelf.y + kHolderY - 0.95f)
        .Look(Flat({.size = {9.6f, 0.3f}, .color = Color::FromBytes(170, 120, 80), .order = -2}));
    Make("OpenBag", bag).At(0, kShelf.y + kItemY - 0.2f)
        .Look(Flat({.size = {8.6f, 2.8f}, .color = Color::FromBytes(120, 80, 160), .order = -3}));
    auto shelf = Make("Shelf", bag).At(kShelf);
    for (const Item& item : kItems) {
        auto holder = Make(item.holder, shelf).At(item.x, kHolderY)
                          .Look({.size = {1.8f, 1.7f}, .color = Color::FromBytes(180, 210, 225), .order = 0});
        auto thing = Make(item.name, shelf).At(item.x, kItemY)
                         .Look({.size = item.size, .color = item.color, .label = item.caption, .order = 0}).Box();
        thing.Add<TouchSpriteRenderer>();
        auto* drop = thing.Add<Level125_DragDrop>();
        drop->trfParent = holder.transform();
        drop->posEnd = {item.rest.x, item.rest.y, 0};
        // Each holder shows the thing it takes, where it will stand.
        ShowsWhatItTakes(holder.transform(), *thing.go(), {item.rest.x - item.x, item.rest.y - kHolderY});
        drop->size = {1.0f, 1.0f};
        phase->touchs.emplace_back(TouchOf(drop));
    }

    // ---- washing ----
    auto wash = Make("WashScreen", level).At(kWaiting, 0);
    phase->trfNewPhase = wash.transform();
    Make("Tiles", wash).At(0, 0.5f).Look(Flat({.size = {10.8f, 13.0f}, .color = Color::FromBytes(225, 240, 248),
                                             .order = -20}));
    Level125_Shower1_2* rinse1 = nullptr;
    Level125_Shower1_1* shower1 = nullptr;
    WashingSet<Level125_Shower1_1, Level125_Cleaner1, Level125_Brush1>(wash, cam, 1, rinse1, shower1);
    shower1->trfNext = rinse1->transform();
    Level125_Shower2_2* rinse2 = nullptr;
    Level125_Shower2_1* shower2 = nullptr;
    WashingSet<Level125_Shower2_1, Level125_Cleaner2, Level125_Brush2>(wash, cam, 2, rinse2, shower2);
    shower2->trfNext = rinse2->transform();
    rinse2->trfClean = Make("Clean2", wash).At(kPotX[1], kPotY).Hidden()
                           .Look({.size = {3.6f, 4.0f}, .shape = PlaceholderShape::Ellipse,
                                  .color = Color::FromBytes(255, 250, 210), .label = "Sparkling!", .order = 8})
                           .go();
}

}  // namespace

void RegisterScenes_Level125() { SceneRegistry::Register("Level125", SceneKind::Numbered, BuildLevel125); }
