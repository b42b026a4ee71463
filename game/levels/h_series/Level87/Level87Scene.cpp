// "Level87": kimbap over three screens on the level's own screen row.
// First the rice and the fillings: the pot into the sink, the tap fills it,
// the full pot into the cooker, the lid on, the cooker's button; while it
// cooks, each filling onto the board, the skinned ones scraped and their
// peels into the bin (a tap opens it), the big knife cuts it, the cut
// filling onto its plate (after the carrot and the cucumber the plates of
// the sausage and the egg slide in); cooked, the lid comes off and goes
// back and the pot goes to its place. Then two rolls: a seaweed sheet onto
// the mat, the spoon spreads the rice, four strips onto the rice, an upward
// swipe rolls it, the roll onto the plate. Last, each roll onto the board,
// the knife slices it, the slices onto the serving plate, and the sauce and
// the chopsticks to their places, which are the level's tasks with the rolls.
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "Level87_Cooking_H.h"
#include "Level87_Fillings_H.h"
#include "Level87_PhaseKit_H.h"
#include "Level87_Rolling_H.h"
#include "Level87_Serving_H.h"
#include "engine/kit/WordsOf.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonData.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/Placeholder.h"
#include "engine/render/Shader.h"
#include "game/core/EmojiControl.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"

namespace {

// A caption in the scene's lower case ("Red chilli": "red chilli").
std::string Lower(std::string s) {
    // The cast matters: tolower is undefined for a negative value, which a plain char can hold for
    // bytes above 127.
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr auto kCircle = PlaceholderShape::Circle, kEllipse = PlaceholderShape::Ellipse,
               kRect = PlaceholderShape::Rectangle, kRound = PlaceholderShape::RoundedRectangle;
const Color kSteel = Color::FromBytes(150, 155, 165), kSteelLight = Color::FromBytes(190, 200, 210),
            kWater = Color::FromBytes(120, 180, 230), kWood = Color::FromBytes(190, 140, 90),
            kDark = Color::FromBytes(60, 60, 70), kWhite = Color::FromBytes(250, 250, 245),
            kSeaweed = Color::FromBytes(40, 70, 45), kRice = Color::FromBytes(245, 245, 235),
            kSteam = Color(1, 1, 1, 0.7f), kBamboo = Color::FromBytes(200, 185, 120),
            kPlate = Color::FromBytes(235, 240, 245);
constexpr float kTransition = 1.0f;  // seconds from a finished screen to its slide

// What the three screens share while they are being built. phases fills in the order the screens
// are made, and BuildLevel87 hands it to the manager in that order, so the build order is the
// order of the manager's list.
struct Row {
    Level87_PhaseLevelManager_H* manager;
    EmojiControl* emoji;
    std::vector<Level87_Phase_H*> phases;
};

// Builds the root of one screen and returns its phase, whose transform then becomes the parent of
// the screen's objects. The floor's order of -20 lies below the lowest order used on the screens,
// -10, so it stays behind them.
Level87_Phase_H* Screen(Row& row, LevelControl* level, const std::string& name, Color floor) {
    auto root = Make(name, level);
    Make(name + "Floor", root).At(0, -0.6f).Look(Flat({.size = {10.8f, 12.6f}, .shape = kRect, .color = floor,
                                                      .order = -20}));
    auto* phase = root.Add<Level87_Phase_H>();
    phase->phaseLevelManager_H = row.manager;
    phase->timeTransitionPhases = kTransition;
    phase->emoji = row.emoji;
    row.phases.push_back(phase);
    return phase;
}

// Ties an item to its screen in both directions: the item learns its phase, and the phase lists
// the item among its tasks. An object that is just a step towards a task, such as a strip or a
// seaweed sheet, is not passed through here. Returning T* keeps the concrete type for the caller,
// which goes on to set that class's own fields.
template <class T>
T* Listed(Level87_Phase_H* phase, T* item) {
    item->phase_H = phase;
    phase->itemGames.emplace_back(item);
    return item;
}

// A place that takes one particular thing, with its faint silhouette.
eng::Transform* PlaceFor(const std::string& name, eng::Transform* parent, Vector2 at, const eng::GameObject& item) {
    // The silhouette is made from the item itself, so the item has to be built, with its look,
    // before its place.
    auto place = Make(name, parent).At(at);
    ShowsWhatItTakes(place.transform(), item);
    return place.transform();
}

// Makes a picture without an object, for scripts that swap the sprite of a renderer they already
// have.
eng::SpritePtr Picture(const char* label, Vector2 size, PlaceholderShape shape, Color color) {
    return eng::Placeholder::MakeSprite(label, size, shape, color);
}

// A clip that plays once as its object shows, with events "Cut" at each
// cut and "End" once at its end.
std::shared_ptr<eng::SkeletonData> CuttingClip(const std::string& name, const std::string& clip, float length,
                                               int cuts) {
    // The cuts start at 15% of the clip and stay below 85%, so "End", at 95%, comes after them
    // whatever their number. Three cuts in a 1 s clip fall at 0.15, 0.38 and 0.62 s with the end
    // at 0.95; four cuts in 1.2 s fall at 0.18, 0.39, 0.60 and 0.81 s with the end at 1.14. With
    // no cuts the loop is skipped, so nothing is divided by zero.
    auto data = std::make_shared<eng::SkeletonData>();
    data->name = name;
    eng::SkeletonClip& c = data->AddAnimation(clip, length);
    for (int i = 0; i < cuts; ++i) c.AddEvent("Cut", length * (0.15f + 0.7f * static_cast<float>(i) / cuts));
    c.AddEvent("End", length * 0.95f);
    return data;
}
// The object is built hidden. With playsAsShown given, that animation is set beforehand and
// showing the object is enough to run it; with null, whoever holds the returned animation has to
// start it by name. The clip data is shared, not copied, so one set of events can serve several
// objects.
eng::SkeletonAnimation* Clip(eng::Transform* parent, const std::string& name, const std::string& caption, Vector2 at,
                             Vector2 size, Color color, const std::shared_ptr<eng::SkeletonData>& data,
                             const char* playsAsShown) {
    auto object = Make(name, parent).At(at).Hidden();
    auto* anim = object.Add<eng::SkeletonAnimation>(data);
    if (playsAsShown) anim->animationName = playsAsShown;
    auto* look = object.Add<eng::SkeletonPlaceholder>();
    look->size = size;
    look->color = color;
    look->shape = kRound;
    look->label = caption;
    return anim;
}

// ---- screen one: the rice and the fillings ----

struct Filling {
    // One filling with its plate. name also builds the names of its child objects and, in lower
    // case, its caption. skin counts just for the skinned ones, which is why the sausage and the
    // egg pass an empty colour.
    const char* name;
    Lv87_TypeFood type;
    Color clean, skin;
    bool skinned;
    float x;      // on its plate
    float waitX;  // off the screen until its plate comes in (0: in view)
};
// The row number ties things together: filling i belongs to plate i + 1. The sausage and the egg
// come to the same two spots as the cucumber and the carrot, waiting 10 units further out on their
// own side. RiceScreen also reads the sign of waitX to tell those two apart, positive for the
// sausage and negative for the egg.
const Filling kFillings[] = {
    {"Carrot", Lv87_TypeFood::CAROT, Color::FromBytes(255, 150, 50), Color::FromBytes(170, 90, 40), true,
     Level87_DiskPhase1_H::kLeftX, 0},
    {"Cucumber", Lv87_TypeFood::DUACHUOT, Color::FromBytes(190, 230, 150), Color::FromBytes(50, 120, 50), true,
     Level87_DiskPhase1_H::kRightX, 0},
    {"Sausage", Lv87_TypeFood::XUCXICH, Color::FromBytes(220, 90, 90), Color(), false, Level87_DiskPhase1_H::kRightX,
     Level87_DiskPhase1_H::kRightX + 10},
    {"Egg", Lv87_TypeFood::TRUNG, Color::FromBytes(250, 215, 80), Color(), false, Level87_DiskPhase1_H::kLeftX,
     Level87_DiskPhase1_H::kLeftX - 10},
};
// Used for the skin as well as the filling, so that the skin covers it exactly.
constexpr Vector2 kFillingSize{2.4f, 0.8f};
constexpr Vector2 kCutSize{1.8f, 0.6f};
// Shared by plates and fillings; the fillings stand 0.1 higher, at -4.5.
constexpr float kPlateY = -4.6f;

// Builds the objects first and fills in most script references at the end, because several scripts
// point at each other: the tap button and the pot, the cooker and the lid. Nine tasks are listed
// for the screen: the cooker, the lid, the pot, two peels and four cut fillings. Whole fillings,
// knives and the bin are not listed, so they do not count as tasks themselves.
void RiceScreen(Row& row, LevelControl* level) {
    Level87_Phase_H* phase = Screen(row, level, "Phase1", Color::FromBytes(235, 240, 235));
    eng::Transform* root = phase->transform();

    // The sink and its tap.
    Make("Sink", root).At(-3.0f, 4.9f).Look({.size = {3.6f, 2.2f}, .shape = kRound, .color = kSteelLight,
                                             .label = "sink", .order = -10});
    Make("TapSpout", root).At(-3.0f, 6.55f).Look(Flat({1.4f, 0.4f}, kSteel, -9, kRound));
    auto tapWater = Make("TapWater", root).At(-3.0f, 5.8f).Look(Flat({0.3f, 1.2f}, kWater, 9));
    auto soundWater = Make("SoundWater", root).Hidden();
    LoopSound(soundWater, "pour_water", true);
    // The press box sits on the parent, and the two faces are children of the same size at the
    // same spot, so the area that takes the press doesn't depend on which face is showing.
    auto buttonObject = Make("TapButton", root).At(-0.8f, 6.2f).Box(Vector2{1.1f, 1.1f});
    auto* buttonTouch = buttonObject.Add<TouchSpriteRenderer>();
    auto off = Make("TapButtonOff", buttonObject).Look({.size = {1.1f, 1.1f}, .shape = kCircle,
                                                        .color = Color::FromBytes(220, 80, 70), .label = "tap", .order = 2});
    auto on = Make("TapButtonOn", buttonObject).Look({.size = {1.1f, 1.1f}, .shape = kCircle,
                                                      .color = Color::FromBytes(90, 190, 90), .label = "tap", .order = 2});
    auto* button = buttonObject.Add<Level87_Button_H>();

    // The cooker, its button, its lid and its steam.
    auto cookerObject = Make("RiceCooker", root).At(2.8f, 4.6f)
                            .Look({.size = {3.0f, 2.4f}, .shape = kRound, .color = Color::FromBytes(235, 235, 240),
                                   .label = "", .order = -8});
    auto* cooker = Listed(phase, cookerObject.Add<Level87_ElectricCooker_H>());
    auto steam = Make("CookerSteam", root).At(2.8f, 6.6f).Hidden().Look(Flat({1.6f, 0.7f}, kSteam, 12, kEllipse));
    auto boiling = Make("BoilingSound", root).Hidden();
    LoopSound(boiling, "cook_sizzle", true);
    // The button is drawn wide enough for "cooking" at a size that reads;
    // it takes presses on its own smaller box.
    const Vector2 buttonSize{1.2f, 0.8f}, buttonLook{2.0f, 0.8f};
    auto cookButton = Make("CookerButton", root).At(2.8f, 2.9f)
                          .Look({.size = buttonLook, .shape = kRound, .color = Color::FromBytes(200, 70, 60),
                                 .label = "cook", .order = -6})
                          .Box(buttonSize);
    auto* cookTouch = cookButton.Add<TouchSpriteRenderer>();

    auto lidObject = Make("CookerLid", root).At(0.4f, 3.8f)
                         .Look({.size = {2.8f, 0.6f}, .shape = kRound, .color = kSteel, .label = "lid", .order = 6})
                         .Box();
    auto* lidTouch = lidObject.Add<TouchSpriteRenderer>();
    auto* lid = Listed(phase, lidObject.Add<Level87_LidCooker_H>());
    // The lid overlaps the cooker a little when it is on: the cooker's top edge is at 4.6 + 1.2 =
    // 5.8 and the lid's lower edge at 5.95 - 0.3 = 5.65. Moving the cooker means moving this
    // place, the steam, the button and CookerPlace with it.
    eng::Transform* lidPlace = PlaceFor("LidPlace", root, {2.8f, 5.95f}, *lidObject.go());

    // The pot with its water, which fills as its clip plays.
    auto potObject = Make("RicePot", root).At(-3.0f, 2.0f)
                         .Look({.size = {2.0f, 1.4f}, .shape = kRound, .color = kSteel, .label = "rice", .order = 3})
                         .Box();
    auto* potTouch = potObject.Add<TouchSpriteRenderer>();
    auto* pot = Listed(phase, potObject.Add<Level87_Rice_H>());
    // A child of the pot, so the water travels with it from the sink to the cooker.
    auto waterObject = Make("PotWater", potObject).At(0, 0.45f).Look(Flat({1.7f, 0.45f}, kWater, 4, kRect));
    auto* water = waterObject.Add<Level87_WaterRice_H>();
    auto* fill = waterObject.Add<eng::Animator>();
    fill->AddBool("on");
    // The clip's events keep this plain pointer. It belongs to the very object that carries the
    // animator, so the two live together.
    eng::Transform* waterT = waterObject.transform();
    // The water rises in three steps at 0, 0.6 and 1.2 s, to scales of 1/3, 2/3 and 1. The divisor
    // has to be a float: in whole numbers (i + 1) / 3 would give 0, 0 and 1, and the water would
    // jump from nothing to full.
    auto& filling = fill->AddState("fill", 2.0f);
    for (int i = 0; i < 3; ++i)
        filling.AddEvent(0.6f * static_cast<float>(i), [waterT, i] { waterT->SetLocalScale({1, (i + 1) / 3.0f, 1}); });
    // Called at 1.9 s, well after the last step at 1.2 s, so the pot is already drawn full when
    // the washing is reported.
    filling.AddEvent(1.9f, "OnWashRice").Then("full");
    fill->AddState("full", 1.0f, true);
    fill->AddState("still", 1.0f, true);
    // "on" moves the water between two looping states, one way when true and back when false.
    // There is no such transition out of "fill", so setting the flag while the water is still
    // rising takes effect once "full" is reached.
    fill->AddTransition("full", "still").Bool("on", true);
    fill->AddTransition("still", "full").Bool("on", false);
    auto riceSteam = Make("RiceSteam", potObject).At(0, 1.1f).Hidden().Look(Flat({1.4f, 0.6f}, kSteam, 12, kEllipse));

    eng::Transform* sinkPlace = PlaceFor("SinkPlace", root, {-3.0f, 4.9f}, *potObject.go());
    // Unlike the sink and the final place, this one has no silhouette. It is a bare spot on the
    // cooker, and the pot's order of 3 draws it in front of the cooker's -8.
    eng::Transform* cookerPlace = Make("CookerPlace", root).At(2.8f, 4.5f).transform();
    eng::Transform* ricePlace = PlaceFor("RicePlace", root, {0.6f, 1.5f}, *potObject.go());

    // The board, the two knives, the bin.
    auto boardObject = Make("Board", root).At(0, -1.3f).Look({.size = {4.8f, 2.0f}, .shape = kRound, .color = kWood,
                                                              .label = "", .order = -10});
    auto* board = boardObject.Add<Level87_ThotPhase1_H>();
    // The same spot, (0, -1.2), is used for the cutting clips further down, so a cut filling
    // appears where the whole one was laid. Change both together.
    eng::Transform* boardPlace = Make("BoardPlace", root).At(0, -1.2f).transform();

    auto scraperObject = Make("Scraper", root).At(-4.4f, 0.4f)
                             .Look({.size = {0.5f, 1.8f}, .shape = kRound, .color = kSteelLight, .label = "scraper", .order = 14})
                             .Box();
    auto* scraperTouch = scraperObject.Add<TouchSpriteRenderer>();
    auto* scraper = scraperObject.Add<Level87_SmallKnife_H>();
    // Repeats the scraper's starting position, so the tool goes back to where it was first seen.
    // The knife and its rest below are paired in the same way.
    eng::Transform* scraperRest = PlaceFor("ScraperRest", root, {-4.4f, 0.4f}, *scraperObject.go());
    auto scrapeSound = Make("ScrapeSound", root).Hidden();
    LoopSound(scrapeSound, "nail_file", true);

    // Kept in a constant because the picture of the held knife is made later with the same size;
    // the knife then changes colour when picked up but not shape.
    const Vector2 knifeSize{0.6f, 2.6f};
    auto knifeObject = Make("Knife", root).At(4.4f, -0.6f)
                           .Look({.size = knifeSize, .shape = kRound, .color = kSteel, .label = "knife", .order = 14})
                           .Box();
    auto* knifeTouch = knifeObject.Add<TouchSpriteRenderer>();
    auto* knife = knifeObject.Add<Level87_Knife_H>();
    eng::Transform* knifeRest = PlaceFor("KnifeRest", root, {4.4f, -0.6f}, *knifeObject.go());

    auto binObject = Make("Bin", root).At(-4.3f, -2.5f)
                         .Look({.size = {1.6f, 1.8f}, .shape = kRound, .color = Color::FromBytes(110, 110, 120),
                                .label = "bin", .order = -4})
                         .Box();
    // An empty parent near the bin's rim. The lid hangs from it at local zero, so a move or turn
    // of the lid in local terms starts from nothing.
    auto binTop = Make("BinTop", binObject).At(0, 1.0f);
    auto binLid = Make("BinLid", binTop).Look(Flat({1.8f, 0.3f}, kDark, -3, kRound));
    auto* bin = binObject.Add<Level87_Trash_H>();
    bin->lidTrash = binLid.go();
    // Under the closed bin, what a tap does; it goes while the lid is up.
    bin->signClosed = Make("BinSign", binObject).At(0, -1.5f)
                          .Look({.size = {1.8f, 1.0f}, .shape = kRound, .color = Color(1, 1, 1, 0.85f),
                                 .label = "Tap to open", .order = -3})
                          .go();

    // The plates: two in view, two waiting off the screen with the
    // fillings that come with them.
    auto* plates = Make("Plates", root).Add<Level87_DiskPhase1_H>();
    // Kept for the filling loop below, where each cut filling gets the plate of its own index as
    // its goal.
    eng::GameObject* disks[4];
    for (int i = 0; i < 4; ++i) {
        const Filling& f = kFillings[i];
        // The plate and its filling choose their x by the same rule, so a waiting pair starts out
        // aligned and stays so if both slide the same distance.
        disks[i] = Make("Plate" + std::to_string(i + 1), root).At(f.waitX != 0 ? f.waitX : f.x, kPlateY)
                       .Look(Flat({2.6f, 2.0f}, kPlate, -9, kEllipse));
    }
    plates->disk1 = disks[0];
    plates->disk2 = disks[1];
    plates->disk3 = disks[2];
    plates->disk4 = disks[3];

    // One set of events for the four cut fillings: three cuts and an end.
    const auto clipData = CuttingClip("FillingCut", "Cut", 1.0f, 3);
    // Gathers the objects the cooker is given as its task list: for a skinned filling the peel and
    // then the cut piece, for the others just the cut piece. That makes six in all.
    std::vector<eng::Ref<eng::GameObject>> tasks;
    for (int i = 0; i < 4; ++i) {
        const Filling& f = kFillings[i];
        const std::string n = f.name;
        auto foodObject = Make(n, root).At(f.waitX != 0 ? f.waitX : f.x, kPlateY + 0.1f)
                              .Look({.size = kFillingSize, .shape = kEllipse, .color = f.clean, .label = Lower(n), .order = 2})
                              .Box();
        auto* foodTouch = foodObject.Add<TouchSpriteRenderer>();
        auto* food = foodObject.Add<Level87_Food_H>();
        food->touch = foodTouch;
        food->renderClean = foodObject.sprite();
        food->trfDrop = boardPlace;
        food->trfThot = board;
        // Equal to half the board's width of 4.8. The board itself is not measured, so a wider
        // board needs a new number here.
        food->distanceX = 2.4f;
        food->distanceY = 1.4f;
        food->type = f.type;
        // The sausage and the egg can be cut from the start. The carrot and the cucumber begin
        // with false, since their skin has to come off first.
        food->canSlice = !f.skinned;
        // The side a filling waits on decides which field it goes to. Swapping the signs in the
        // table would also swap the egg and the sausage here.
        if (f.waitX < 0) plates->_eggNotSlice = foodObject.go();
        if (f.waitX > 0) plates->_xuxichNotSlice = foodObject.go();

        if (f.skinned) {
            auto skinObject = Make(n + "Skin", foodObject).Look(Flat(kFillingSize, f.skin, 3, kEllipse));
            // The same material goes to the scraping script as dirtMaterial. It has to be the one
            // the skin is drawn with, or the scraping would leave no trace on the screen.
            const eng::MaterialPtr& skinMaterial = skinObject.sprite()->material();
            skinMaterial->SetShader(eng::Shader::Find("Sprites/MaskedSkin"));
            food->renderPeel = skinObject.sprite();
            // Each peel comes off to a spot of its own, beside the board.
            auto peelObject = Make(n + "Peel", root).At(f.type == Lv87_TypeFood::CAROT ? 1.5f : -1.5f, 0.5f).Hidden()
                                  .Look(Flat({1.4f, 0.45f}, f.skin, 8, kEllipse)).Box(Vector2{1.4f, 1.0f});
            // A child of the peel, so it moves with it, and its sprite is listed beside the peel's
            // so the script can treat both as one picture. Its top reaches 0.25 + 0.15 = 0.4,
            // inside the peel's press box, which extends 0.5 above the centre. The box is taller
            // than the main strip for that reason.
            auto peelBit = Make(n + "PeelBit", peelObject).At(0.2f, 0.25f).Look(Flat({0.9f, 0.3f}, f.skin, 8, kEllipse));
            auto* peelTouch = peelObject.Add<TouchSpriteRenderer>();
            auto* peel = Listed(phase, peelObject.Add<Level87_Peel_H>());
            peel->render = {peelObject.sprite(), peelBit.sprite()};
            peel->touch = peelTouch;
            peel->_trash = bin;
            peel->_electricCooker = cooker;
            auto* mask = skinObject.Add<Level87_CleanPeel_H>();
            mask->dirtMaterial = skinMaterial;
            mask->dirtRenderer = skinObject.sprite();
            mask->cloth = scraperObject.go();
            mask->food = food;
            mask->peel = peelObject.go();
            tasks.emplace_back(peelObject.go());
        }

        // The cut filling its clip leaves on the board.
        auto* cut = Clip(root, n + "Cut", n, {0, -1.2f}, kCutSize, f.clean, clipData, "Cut");
        eng::GameObject* cutObject = cut->gameObject();
        auto* cutBox = cutObject->AddComponent<eng::BoxCollider2D>();
        // Taller than the 0.6 picture, so a press slightly above or below the thin filling still
        // takes it.
        cutBox->SetSize({kCutSize.x, 1.0f});
        auto* slice = Listed(phase, cutObject->AddComponent<Level87_FoodSlicePhase1_H>());
        slice->skeleton = cut;
        slice->trfDrop = disks[i]->transform();
        // The same 0.1 offset as the whole filling had and as the silhouette below has, so the
        // three line up on the plate.
        slice->posDrop = {0, 0.1f};
        slice->col = cutBox;
        slice->_thot = board;
        slice->_disk = plates;
        slice->_electricCooker = cooker;
        tasks.emplace_back(cutObject);
        // Hands the piece to the two scripts that know fillings by separate fields: the knife,
        // which needs the clip, and the plates, which need the slice. A new type needs its own
        // case; without one, both would be left without it and nothing would say so.
        switch (f.type) {
            case Lv87_TypeFood::CAROT:
                knife->animCarot = cut;
                plates->carot = slice;
                break;
            case Lv87_TypeFood::DUACHUOT:
                knife->animDuachuot = cut;
                plates->duachuot = slice;
                break;
            case Lv87_TypeFood::XUCXICH:
                knife->animXucxich = cut;
                plates->xucxich = slice;
                break;
            case Lv87_TypeFood::TRUNG:
                knife->animTrung = cut;
                plates->egg = slice;
                break;
        }
        // Where the cut filling goes shows on its plate.
        ShowsWhatItTakes(disks[i]->transform(), *foodObject.go(), {0, 0.1f}, 0.25f);
    }

    // ---- the scripts' values ----
    button->renderOff = off.sprite();
    button->renderOn = on.sprite();
    button->touch = buttonTouch;
    button->_rice = pot;
    button->waterRice = water;
    button->tapWater = tapWater.go();
    button->soundWater = soundWater.go();

    water->rice = pot;
    water->render = waterObject.sprite();

    pot->renderCooker = potObject.sprite();
    pot->renderWater = waterObject.sprite();
    pot->touch = potTouch;
    pot->trfDropSink = sinkPlace;
    pot->trfDropElectric = cookerPlace;
    pot->trfDropThot = ricePlace;
    pot->distanceX = 1.2f;
    pot->distanceY = 1.0f;
    pot->_electricCooker = cooker;
    pot->col = potObject.go()->GetComponent<eng::Collider2D>();
    // Two separate clouds: this one is a child of the pot and goes where it goes, while the steam
    // given to the cooker and the lid stays above the cooker.
    pot->vfxSmokeRice = riceSteam.go();
    pot->emoji = row.emoji;
    pot->buttonWater = button;

    cooker->clipPick = eng::AudioClips::Get("button_click");
    cooker->clipCountDown = eng::AudioClips::Get("finish_sparkle");
    cooker->clipBoiling = boiling.go();
    cooker->touch = cookTouch;
    cooker->renderButton = cookButton.sprite();
    // These match the drawn size of the button, 2.0 wide, not its press box of 1.2, so the button
    // keeps its width as the caption changes. The outer 0.4 on either side shows but takes no
    // press.
    cooker->_btnCooking = Picture("cooking", buttonLook, kRound, Color::FromBytes(240, 160, 60));
    cooker->_btnDone = Picture("done", buttonLook, kRound, Color::FromBytes(90, 190, 90));
    // Taken from the renderer while it still shows the "cook" picture it was built with. Read
    // after a swap, it would hold the wrong one.
    cooker->_btnOff = cookButton.sprite()->sprite();
    cooker->vfxSmoke = steam.go();
    cooker->_lid = lid;
    // Assigned after the filling loop, because before it the list is still empty.
    cooker->listTask = tasks;
    cooker->emoji = row.emoji;

    lid->render = lidObject.sprite();
    lid->touch = lidTouch;
    lid->trfDrop = lidPlace;
    lid->_electricCooker = cooker;
    lid->_rice = pot;
    lid->distanceX = 1.2f;
    lid->distanceY = 1.0f;
    // The same object the cooker holds, so either script can switch the steam and both see the
    // result.
    lid->vfxSmoke = steam.go();

    scraper->render = scraperObject.sprite();
    scraper->touch = scraperTouch;
    scraper->clipScratch = scrapeSound.go();
    scraper->trfTham = scraperRest;
    scraper->_thotPhase1 = board;

    knife->render = knifeObject.sprite();
    // The resting picture is read from the renderer, and the held one is a lighter copy, so
    // putting the knife down can bring back exactly what was there.
    knife->renderDrop = knifeObject.sprite()->sprite();
    knife->renderTouch = Picture("", knifeSize, kRound, kSteelLight);
    knife->touch = knifeTouch;
    knife->clipCut = eng::AudioClips::Get("knife_slice");
    knife->trfBegin = knifeRest;
    knife->distanceX = 1.2f;
    knife->distanceY = 1.2f;
    knife->_thot = board;
}

// ---- screen two: rolling ----

struct Strip {
    // One kind of strip. slotY is measured on the screen's root, not on the mat, so whatever hangs
    // from the mat-centred picture has to subtract kMatAt.y: the cucumber's 1.6 becomes 0.6 there.
    const char* name;
    FoodTypeLv87 type;
    Color color;
    float slotY;
};
const Strip kStrips[] = {
    {"Cucumber", FoodTypeLv87::DUACHUOT, Color::FromBytes(90, 170, 80), 1.6f},
    {"Carrot", FoodTypeLv87::CAROT, Color::FromBytes(255, 150, 50), 1.2f},
    {"Sausage", FoodTypeLv87::XUCXICH, Color::FromBytes(220, 90, 90), 0.8f},
    {"Egg", FoodTypeLv87::EGG, Color::FromBytes(250, 215, 80), 0.4f},
};
// Drives the number of sheets, strip sets, rolls and places on two screens. The spacing is laid
// out for two: a third roll on the last screen would stand at x = -2.5 + 10 = 7.5, beyond the
// floor's edge at 5.4.
constexpr int kRolls = 2;
constexpr Vector2 kMatAt{0, 1.0f};
constexpr Vector2 kRiceSize{3.0f, 2.0f};
constexpr Vector2 kRollSize{3.2f, 0.9f};

// Builds from the back of the chain of references to the front: the spoon and the plate's places
// before the sheets, the sheets before the finished rolls that point at them. The two finished
// rolls are the screen's listed tasks; sheets, strips and spreading are steps on the way to them.
void RollScreen(Row& row, LevelControl* level, eng::Camera* cam) {
    Level87_Phase_H* phase = Screen(row, level, "Phase2", Color::FromBytes(240, 235, 225));
    eng::Transform* root = phase->transform();

    // The mat: its picture rolls up from the bottom as it scrolls.
    auto matObject = Make("Mat", root).At(kMatAt)
                         .Look({.size = {4.6f, 3.8f}, .shape = kRect, .color = kBamboo, .label = "mat", .order = -8})
                         .Box();
    // Kept to be passed to the rolling script as mat, which has to hold the material that the mat
    // is drawn with for the scrolling to show.
    const eng::MaterialPtr& matMaterial = matObject.sprite()->material();
    matMaterial->SetShader(eng::Shader::Find("Effects/Scroll"));
    auto* roll = matObject.Add<Level87_Roll_H>();
    eng::Transform* sheetPlace = Make("SheetPlace", root).At(kMatAt).transform();

    // The rice layer, spread on by the spoon; its place on the sheet is set
    // by the spoon a second in, relative to this anchor.
    auto anchor = Make("RiceAnchor", root).At(kMatAt.x - Level87_Spoon_H::kLayerAt.x, kMatAt.y - Level87_Spoon_H::kLayerAt.y);
    // The layer's offset from the anchor cancels the subtraction above, so the rice ends up
    // centred on the mat whatever kLayerAt is. It starts wiped because here the strokes bring the
    // layer on instead of taking it off.
    Scratch rice = ScratchSurface(anchor.transform(), cam, {.name = "Rice", .at = Level87_Spoon_H::kLayerAt,
                                                           .size = kRiceSize, .color = kRice, .order = 2,
                                                           .brushWorld = 1.0f, .startsWiped = true, .gateClosed = true});
    rice.sheet->gameObject()->AddComponent<DrawRice_H>();
    // Order 1 puts this faint outline just under the rice layer's 2, so the spread rice covers it.
    auto riceOutline = Make("RiceOutline", root).At(kMatAt).Look(Flat(kRiceSize, Faint(kRice, 0.35f), 1, kRect));
    auto* slots = Make("RiceSlots", root).Add<Level87_RicePhase2_H>();
    eng::Transform* riceArea = Make("RiceArea", root).At(kMatAt).transform();

    // The strips below are children of this sheet, so showing or hiding the one object does the
    // same for the whole filled picture.
    auto filled = Make("FilledSheet", root).At(kMatAt).Hidden().Look(Flat({3.6f, 3.0f}, kSeaweed, 4, kRect));
    for (const Strip& s : kStrips)
        Make(std::string("Filled") + s.name, filled).At(0, s.slotY - kMatAt.y).Look(Flat({2.8f, 0.3f}, s.color, 5, kRect));
    // Same size and place as the filled sheet but one order above its strips, so it covers them
    // when shown. It has its own scrolling material, separate from the mat's.
    auto rolling = Make("RollingSheet", root).At(kMatAt).Hidden().Look(Flat({3.6f, 3.0f}, kSeaweed, 6, kRect));
    const eng::MaterialPtr& rollMaterial = rolling.sprite()->material();
    rollMaterial->SetShader(eng::Shader::Find("Effects/Scroll"));
    // The front travels 3.2 units, from y -0.6 to 2.6. The sheet reaches from -0.5 to 2.5, so the
    // front starts and ends 0.1 beyond its edges. RollFront is built at this same start.
    auto rollStart = Make("RollStart", root).At(kMatAt.x, kMatAt.y - 1.6f);
    auto rollEnd = Make("RollEnd", root).At(kMatAt.x, kMatAt.y + 1.6f);
    auto front = Make("RollFront", root).At(kMatAt.x, kMatAt.y - 1.6f).Look(Flat({4.2f, 0.5f}, kSeaweed, 7, kRound));

    // The spoon.
    auto spoonObject = Make("Spoon", root).At(4.4f, 1.0f)
                           .Look({.size = {0.8f, 2.2f}, .shape = kRound, .color = kWhite, .label = "spoon", .order = 14})
                           .Box();
    auto* spoonTouch = spoonObject.Add<TouchSpriteRenderer>();
    auto* spoon = spoonObject.Add<Level87_Spoon_H>();
    Works(spoon, rice, "nail_file");

    // The serving plate and its places.
    auto plate = Make("RollPlate", root).At(2.6f, 5.4f).Look({.size = {3.6f, 2.4f}, .shape = kEllipse, .color = kPlate,
                                                             .label = "", .order = -8});
    // The places sit at y 5.85 and 4.95. They are exactly one roll height of 0.9 apart, so two
    // rolls touch without overlapping, and they lie evenly around the plate's centre at 5.4.
    std::vector<eng::Ref<Level87_TargetPhase3_H>> places;
    for (int i = 0; i < kRolls; ++i) {
        auto place = Make("RollOnPlate" + std::to_string(i + 1), root).At(2.6f, 5.85f - 0.9f * i)
                         .Look(Flat(kRollSize, kSeaweed, -6, kRound));
        places.emplace_back(place.Add<Level87_TargetPhase3_H>());
    }

    // The sheets of the stack, top first.
    std::vector<Level87_SeaWeed_H*> sheets;
    // The first sheet is drawn highest and is the one that can be taken at the start. The next
    // lies 0.1 lower, one order behind, with its collider as a trigger and canTake false.
    for (int i = 0; i < kRolls; ++i) {
        auto sheetObject = Make("Seaweed" + std::to_string(i + 1), root).At(-2.6f, 5.4f - 0.1f * i).Rotate(12)
                               .Look({.size = {3.2f, 2.4f}, .shape = kRect, .color = kSeaweed, .label = "seaweed",
                                      .order = 3 - i})
                               .Box()
                               .Body(eng::RigidbodyType2D::Kinematic);
        if (i > 0) sheetObject.go()->GetComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
        auto* sheetTouch = sheetObject.Add<TouchSpriteRenderer>();
        auto* sheet = sheetObject.Add<Level87_SeaWeed_H>();
        sheet->touch = sheetTouch;
        sheet->boxCollider = sheetObject.go()->GetComponent<eng::BoxCollider2D>();
        sheet->trfDrop = sheetPlace;
        sheet->roll = roll;
        sheet->_spoon = spoon;
        sheet->canTake = i == 0;
        sheets.push_back(sheet);
    }
    // Needs a pass of its own, since a sheet is built before the one beneath it. Writing the test
    // as i + 1 < size() also keeps an empty list from wrapping around, as size() - 1 would.
    for (size_t i = 0; i + 1 < sheets.size(); ++i) sheets[i]->botSeaWeed = sheets[i + 1];

    // Two sets of strips, one per roll.
    for (int set = 0; set < kRolls; ++set)
        for (int k = 0; k < 4; ++k) {
            // The strips stand at x -3.9, -1.3, 1.3 and 3.9, in rows at y -3.2 and -4.6. Being 2.0
            // wide and 2.6 apart, neighbours keep a gap of 0.6.
            const Strip& s = kStrips[k];
            auto stripObject = Make(std::string(s.name) + "Strip" + std::to_string(set + 1), root)
                                   .At(-3.9f + 2.6f * k, -3.2f - 1.4f * set)
                                   .Look({.size = {2.0f, 0.45f}, .shape = kRound, .color = s.color, .label = Lower(s.name), .order = 4})
                                   .Box();
            auto* stripTouch = stripObject.Add<TouchSpriteRenderer>();
            auto* strip = stripObject.Add<Level87_FoodPhase2_H>();
            strip->touch = stripTouch;
            strip->render = stripObject.sprite();
            // Two goals: the rice as a whole, shared by the strips, and the strip's own slot, set
            // below as trfDrop.
            strip->trfTarget = riceArea;
            strip->_rice = slots;
            strip->_type = s.type;
            strip->distanceX = 2.0f;
            strip->distanceY = 1.5f;
            const std::string slotName = std::string(s.name) + "Slot";
            // The first set makes the slots and the second looks them up by name, so both rolls
            // use the same four. Set 0 has to run first, and the slot's name must stay the same in
            // both branches.
            if (set == 0) strip->trfDrop = PlaceFor(slotName, root, {kMatAt.x, s.slotY}, *stripObject.go());
            else strip->trfDrop = root->Find(slotName);
        }

    // The finished rolls, shown as each is rolled.
    for (int i = 0; i < kRolls; ++i) {
        auto rollObject = Make("Roll" + std::to_string(i + 1), root).At(0, -1.6f).Hidden()
                              .Look({.size = kRollSize, .shape = kRound, .color = kSeaweed, .label = "", .order = 9})
                              .Box();
        auto* rollTouch = rollObject.Add<TouchSpriteRenderer>();
        // Listed in the order of rolling, the same order in which kbDone receives them.
        auto* made = Listed(phase, rollObject.Add<Level87_KimbapPhase2_H>());
        made->touch = rollTouch;
        made->render = rollObject.sprite();
        made->trfDrop = plate.transform();
        // Both rolls get the full list of places, so neither is tied to one of the two.
        made->targets = places;
        made->distanceX = 2.0f;
        made->distanceY = 1.5f;
        made->_roll = roll;
        // The first roll points at the second sheet, the one needed next. The last roll has no
        // sheet after it and keeps the field's default.
        if (i + 1 < kRolls) made->_seaweed = sheets[i + 1];
        made->_spoon = spoon;
        made->emoji = row.emoji;
        roll->kbDone.emplace_back(made);
    }

    // ---- the scripts' values ----
    spoon->render = spoonObject.sprite();
    spoon->renderDrop = spoonObject.sprite()->sprite();
    // The same size as the resting spoon but in the colour of rice, so the held spoon looks
    // loaded.
    spoon->renderDrag = Picture("", {0.8f, 2.2f}, kRound, kRice);
    spoon->touch = spoonTouch;
    spoon->_rice = slots;
    spoon->riceSurface = riceOutline.go();

    // The slots, the spoon and the rolling script refer to one another, so these links wait until
    // the three of them exist.
    slots->_roll = roll;
    slots->_spoon = spoon;
    slots->_rice = rice.layer;

    roll->kimbapCanRoll = filled.go();
    roll->seaweedRoll = rolling.go();
    roll->_rice = slots;
    roll->mat = matMaterial;
    roll->matKB = rollMaterial;
    roll->rollspeed = 2.5f;
    // Both speeds are worked out from kRolled, so changing that constant changes them with it.
    // Typed in as plain numbers, they could drift away from it.
    roll->moveSpeed = 1 / Level87_Roll_H::kRolled;
    roll->moveSpeedKB = 1 / Level87_Roll_H::kRolled;
    roll->movingObject = front.transform();
    roll->startPoint = rollStart.transform();
    roll->endPoint = rollEnd.transform();
    roll->emoji = row.emoji;
}

// ---- screen three: slicing and serving ----

struct Serving {
    // at is where the object starts and place is where it belongs. The name also gives the place
    // its name and the object its caption.
    const char* name;
    Vector2 at, place, size;
    PlaceholderShape shape;
    Color color;
};
// The goals keep clear of the serving plate, which reaches x 2.7 and y -4.0: the bowl's left edge
// lands at 4.0 - 0.6 = 3.4 and the chopsticks' top edge at -4.8 + 0.2 = -4.6.
const Serving kServing[] = {
    {"SauceBowl", {-4.3f, -0.4f}, {4.0f, -2.8f}, {1.2f, 1.2f}, kCircle, Color::FromBytes(120, 70, 40)},
    {"Chopsticks", {3.4f, -5.1f}, {0, -4.8f}, {2.2f, 0.4f}, kRound, Color::FromBytes(170, 120, 70)},
};

// The rolls, the sauce and the chopsticks each carry two components: a task of the level and an
// item of this phase. The first holds a reference to the second, so one placed object can count in
// both lists. That gives four entries in each.
void ServeScreen(Row& row, LevelControl* level) {
    Level87_Phase_H* phase = Screen(row, level, "Phase3", Color::FromBytes(230, 235, 245));
    eng::Transform* root = phase->transform();

    auto boardObject = Make("CuttingBoard", root).At(0, 1.6f)
                           .Look({.size = {5.0f, 2.2f}, .shape = kRound, .color = kWood, .label = "", .order = -10});
    auto* board = boardObject.Add<Level87_ThotPhase3_H>();
    eng::Transform* rollSpot = Make("RollSpot", root).At(0, 1.7f).transform();
    // RollSpot, CutSpot and the slicing clip share the point (0, 1.7), so the clip plays right
    // over the roll lying on the board. Move the three together.
    eng::Transform* cutSpot = Make("CutSpot", root).At(0, 1.7f).transform();

    auto plate = Make("ServingPlate", root).At(0, -2.8f).Look({.size = {5.4f, 2.4f}, .shape = kEllipse, .color = kPlate,
                                                              .label = "", .order = -10});
    plate.Add<Level87_DiskPhase3_H>();
    // Made once and shared by both rolls. It has the size of the whole roll, so the change to the
    // sliced picture doesn't alter its outline.
    const eng::SpritePtr sliced = Picture("", kRollSize, kRound, Color::FromBytes(120, 160, 110));
    std::vector<eng::Ref<Level87_TargetPhase3_H>> places;
    for (int i = 0; i < kRolls; ++i) {
        // Centred at x -1.3 and 1.3 and 2.2 wide, the places cover -2.4 to -0.2 and 0.2 to 2.4,
        // inside the plate's half width of 2.7.
        auto place = Make("SlicedOnPlate" + std::to_string(i + 1), root).At(-1.3f + 2.6f * i, -2.8f)
                         .Look(Flat({2.2f, 0.8f}, Color::FromBytes(120, 160, 110), -6, kRound));
        places.emplace_back(place.Add<Level87_TargetPhase3_H>());
    }

    // The knife and its slicing clip over the board.
    const Vector2 knifeSize{0.6f, 2.4f};
    auto knifeObject = Make("SliceKnife", root).At(4.3f, 1.6f)
                           .Look({.size = knifeSize, .shape = kRound, .color = kSteel, .label = "knife", .order = 14})
                           .Box();
    auto* knifeTouch = knifeObject.Add<TouchSpriteRenderer>();
    auto* knife = knifeObject.Add<Level87_KnifePhase3_H>();
    // No animation is set to play on showing, so the knife, which gets this clip as anim below,
    // has to start it. The clip is named by the knife's own constant, which keeps the two from
    // disagreeing.
    auto* slicing = Clip(root, "SliceClip", "Kimbap", {0, 1.7f}, {4.0f, 1.4f}, kSteelLight,
                         CuttingClip("KimbapSlice", Level87_KnifePhase3_H::kSlice, 1.2f, 4), nullptr);

    for (int i = 0; i < kRolls; ++i) {
        // Gives KimbapA and KimbapB. The cast is needed because 'A' + i is an int, which cannot be
        // appended to a string as a letter.
        auto rollObject = Make(std::string("Kimbap") + static_cast<char>('A' + i), root).At(-2.5f + 5.0f * i, 5.0f)
                              .Look({.size = kRollSize, .shape = kRound, .color = kSeaweed, .label = "kimbap", .order = 3})
                              .Box();
        auto* kimbap = Task<Level87_KimbapPhase3_H>(level, rollObject);
        kimbap->touch = TouchOf(kimbap);
        kimbap->render = rollObject.sprite();
        kimbap->renderDone = sliced;
        // The roll has two goals in turn: this spot on the board while it is whole, then the plate
        // and its places once it is sliced.
        kimbap->trfDrop = rollSpot;
        kimbap->_thot = board;
        kimbap->trfDisk = plate.transform();
        kimbap->targets = places;
        kimbap->level87_ItemPhase_H = Listed(phase, rollObject.Add<Level87_ItemPhase_H>());
    }
    for (const Serving& s : kServing) {
        auto object = Make(s.name, root).At(s.at)
                          .Look({.size = s.size, .shape = s.shape, .color = s.color, .label = Lower(eng::kit::WordsOf(s.name)), .order = 5})
                          .Box();
        auto* item = Task<Level87_DragDropItemPhase3_H>(level, object);
        item->touch = TouchOf(item);
        item->render = object.sprite();
        item->trfDrop = PlaceFor(std::string(s.name) + "Place", root, s.place, *object.go());
        item->level87_ItemPhase_H = Listed(phase, object.Add<Level87_ItemPhase_H>());
    }

    knife->render = knifeObject.sprite();
    knife->renderDrop = knifeObject.sprite()->sprite();
    knife->renderTouch = Picture("", knifeSize, kRound, kSteelLight);
    knife->touch = knifeTouch;
    knife->clipCut = eng::AudioClips::Get("knife_slice");
    knife->trfDrop = cutSpot;
    knife->anim = slicing;
    knife->_thot = board;
}

// The face and the level root come first because the screens take them as they are built. The
// camera goes to the rolling screen alone, where the rice's scratch surface needs it.
void BuildLevel87(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(230, 236, 240);
    EmojiControl* emoji = FaceAt({0, -6.3f}, 1.0f);  // under every screen's items, clear of the corners
    LevelControl* level = LevelRoot({.TimePlay = 300, .TimeDone = 1.5f, .IsReduceLive = false}, cam);

    Row row{Make("PhaseLevelManager_H", level).Add<Level87_PhaseLevelManager_H>(), emoji, {}};
    RiceScreen(row, level);
    RollScreen(row, level, cam);
    ServeScreen(row, level);
    // Done after the three screens are built, because until then the row has no complete list to
    // pass on.
    for (Level87_Phase_H* phase : row.phases) row.manager->phases.emplace_back(phase);
}

}  // namespace

void RegisterScenes_Level87() { SceneRegistry::Register("Level87", SceneKind::HSeries, BuildLevel87); }
