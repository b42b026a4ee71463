// "Level92": the vegetable kitchen. Six dirty vegetables into the sink, the
// plug onto the drain, the tap on (its water washes every vegetable at its
// place) and off; each washed vegetable onto the board, the carrot and the
// radish peeled, the knife sharpened once on the sharpener, then each cut
// and its pieces laid on their place on one of the two plates; the carrot's
// and the radish's tops, which show as they are cut, into the bin, and a
// tap shuts the bin. The water, the six cut vegetables, the two scraps and
// the bin are the level's tasks; the plate that is an item game is not
// listed, as nothing reports it.
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "Level92_Prep_H.h"
#include "Level92_Sink_H.h"
#include "engine/kit/WordsOf.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonData.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Placeholder.h"
#include "engine/render/Shader.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"

namespace {

// A vegetable's caption in the scene's lower case ("RedChilli": "red
// chilli"), so the two chillies read apart.
std::string Caption(const std::string& name) {
    std::string s = eng::kit::WordsOf(name);
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr auto kCircle = PlaceholderShape::Circle, kEllipse = PlaceholderShape::Ellipse,
               kRect = PlaceholderShape::Rectangle, kRound = PlaceholderShape::RoundedRectangle;
const Color kSteel = Color::FromBytes(150, 155, 165), kSteelLight = Color::FromBytes(195, 205, 215),
            kWater = Color(0.45f, 0.7f, 0.92f, 0.55f), kWood = Color::FromBytes(190, 140, 90),
            kDirt = Color::FromBytes(120, 90, 60, 220), kPlate = Color::FromBytes(236, 240, 246),
            kDark = Color::FromBytes(70, 70, 80);

constexpr Vector2 kSinkAt{-2.5f, 4.4f};
constexpr Vector2 kBoardAt{0, -0.2f};
constexpr Vector2 kOnBoard{0, -0.1f};
constexpr Vector2 kPieceSize{1.0f, 0.8f};
constexpr float kPlaceAlpha = 0.75f, kPlaceGrowth = 1.25f;

struct Vegetable {
    const char* name;
    LV92_VegetableType type;
    Color clean, skin;
    bool skinned;
    Vector2 size, start, inSink;
    bool movingPlate;  // the plate that is an item game, or the other one
    Vector2 onPlate;
    float angle;  // on the board
};
const Vegetable kVegetables[] = {
    {"Carrot", LV92_VegetableType::CAROT, Color::FromBytes(255, 150, 50), Color::FromBytes(165, 95, 45), true,
     {1.8f, 0.8f}, {-4.3f, -4.9f}, {-4.2f, 4.95f}, true, {-3.9f, -2.9f}, 0},
    {"Onion", LV92_VegetableType::ONION, Color::FromBytes(235, 200, 160), Color(), false, {1.1f, 1.1f},
     {-2.6f, -4.9f}, {-3.0f, 4.95f}, false, {1.3f, -2.9f}, 0},
    {"Radish", LV92_VegetableType::RADISH, Color::FromBytes(230, 170, 200), Color::FromBytes(200, 80, 110), true,  // pink: it reads on the white plate
     {1.8f, 0.8f}, {-0.8f, -4.9f}, {-1.8f, 4.95f}, true, {-2.6f, -2.9f}, 0},
    {"Tomato", LV92_VegetableType::CACHUA, Color::FromBytes(235, 85, 40), Color(), false, {1.1f, 1.1f},
     {0.9f, -4.9f}, {-4.2f, 3.85f}, true, {-1.3f, -2.9f}, 0},
    {"RedChilli", LV92_VegetableType::REDCHILLI, Color::FromBytes(150, 15, 30), Color(), false, {1.4f, 0.45f},  // darker than the tomato
     {2.6f, -4.9f}, {-3.0f, 3.85f}, false, {2.6f, -2.9f}, 20},
    {"GreenChilli", LV92_VegetableType::GREENCHILLE, Color::FromBytes(60, 160, 60), Color(), false, {1.4f, 0.45f},
     {4.3f, -4.9f}, {-1.8f, 3.85f}, false, {3.9f, -2.9f}, -20},
};

std::shared_ptr<eng::SkeletonData> CuttingClip() {
    auto data = std::make_shared<eng::SkeletonData>();
    data->name = "VegetableCut";
    eng::SkeletonClip& c = data->AddAnimation("Cut", 1.0f);
    for (float at : {0.2f, 0.45f, 0.7f}) c.AddEvent("Cut", at);
    c.AddEvent("End", 0.95f);
    return data;
}

void BuildLevel92(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(232, 238, 236);
    FaceAt({0, -6.3f}, 1.0f);  // below every item, clear of the corners
    LevelControl* level = LevelRoot({.TimePlay = 300, .TimeDone = 1.5f, .IsReduceLive = false}, cam);
    Make("Counter", level).At(0, -0.6f).Look(Flat({10.8f, 12.6f}, Color::FromBytes(240, 236, 228), -20, kRect));

    // ---- the sink, its plug, the tap and the water ----
    // The vegetables' names cover the sink's middle while they lie in it:
    // its name rides on its lower rim.
    auto sinkLook = Make("Sink", level).At(kSinkAt).Look({.size = {5.0f, 2.6f}, .shape = kRound, .color = kSteelLight,
                                                          .label = "", .order = -12});
    Make("SinkName", sinkLook).At(0, -1.65f)
        .Look({.size = {1.6f, 0.5f}, .color = Color(1, 1, 1, 0.75f), .label = "sink", .order = 4});
    auto sinkArea = Make("SinkArea", level).At(kSinkAt);
    Make("TapSpout", level).At(kSinkAt.x, 6.5f).Look(Flat({1.4f, 0.4f}, kSteel, -9, kRound));
    auto stream = Make("TapWater", level).At(kSinkAt.x, 5.8f).Look(Flat({0.3f, 1.1f}, kWater, 9, kRect));
    auto soundWater = Make("SoundWater", level).Hidden();
    LoopSound(soundWater, "pour_water", true);

    auto waterObject = Make("Water", level).At(kSinkAt).Hidden().Look(Flat({4.6f, 2.2f}, kWater, 1, kRound));
    waterObject.sprite()->SetColor(Color(1, 1, 1, 0));  // fades in as the tap runs
    auto* water = waterObject.Add<Level92_Water_H>();
    level->itemGames.emplace_back(water);
    auto* fill = waterObject.Add<eng::Animator>();
    fill->AddBool("tap_off");
    fill->AddState("fill", 2.0f)
        .AddEvent(1.4f, "SetFullWater")
        .AddEvent(1.5f, "WashVegetable")
        .AddEvent(1.9f, "TrackDoneWater")
        .Then("full");
    fill->AddState("full", 1.0f, true);
    fill->AddState("still", 1.0f, true);
    fill->AddTransition("full", "still").Bool("tap_off", true);
    fill->AddTransition("still", "full").Bool("tap_off", false);
    auto splash = Make("Splash", level).At(kSinkAt.x, 5.3f).Look(Flat({1.6f, 0.5f}, Color(1, 1, 1, 0), 10, kEllipse));

    auto plugObject = Make("Plug", level).At(1.2f, 6.2f)
                          .Look({.size = {0.8f, 0.8f}, .shape = kCircle, .color = kDark, .label = "plug", .order = 6})
                          .Box();
    auto* plugTouch = plugObject.Add<TouchSpriteRenderer>();
    auto* plug = plugObject.Add<Level92_Lid_H>();
    auto drain = Make("Drain", level).At(-0.6f, 3.6f);
    ShowsWhatItTakes(drain.transform(), *plugObject.go());

    auto buttonObject = Make("TapButton", level).At(1.2f, 4.6f).Box(Vector2{1.1f, 1.1f});
    auto* buttonTouch = buttonObject.Add<TouchSpriteRenderer>();
    auto off = Make("TapButtonOff", buttonObject).Look({.size = {1.1f, 1.1f}, .shape = kCircle,
                                                        .color = Color::FromBytes(220, 80, 70), .label = "tap", .order = 2});
    auto on = Make("TapButtonOn", buttonObject).Look({.size = {1.1f, 1.1f}, .shape = kCircle,
                                                      .color = Color::FromBytes(90, 190, 90), .label = "tap", .order = 2});
    auto* button = buttonObject.Add<Level92_ButtonWater_H>();

    // ---- the board, the peeler, the knife and its sharpener ----
    // A vegetable on the board lies over its middle: its name rides under
    // its lower edge.
    auto boardObject = Make("Board", level).At(kBoardAt).Look({.size = {4.0f, 2.0f}, .shape = kRound, .color = kWood,
                                                               .label = "", .order = -10});
    Make("BoardName", boardObject).At(0, -1.25f)
        .Look({.size = {1.6f, 0.5f}, .color = Color(1, 1, 1, 0.75f), .label = "board", .order = 4});
    auto* board = boardObject.Add<Level92_Thot_H>();
    eng::Transform* onBoard = Make("BoardPlace", level).At(kOnBoard).transform();

    auto peelerObject = Make("Peeler", level).At(-4.4f, -0.2f)
                            .Look({.size = {0.5f, 1.6f}, .shape = kRound, .color = Color::FromBytes(240, 180, 60),
                                   .label = "peeler", .order = 8})
                            .Box();
    auto* peelerTouch = peelerObject.Add<TouchSpriteRenderer>();
    auto* peeler = peelerObject.Add<Level92_KnifePeel_H>();
    auto peelerRest = Make("PeelerRest", level).At(-4.4f, -0.2f);
    ShowsWhatItTakes(peelerRest.transform(), *peelerObject.go());
    auto scrape = Make("ScrapeSound", level).Hidden();
    LoopSound(scrape, "nail_file", true);

    Make("Sharpener", level).At(3.6f, 4.2f).Look({.size = {2.4f, 0.7f}, .shape = kRound, .color = kDark,
                                                  .label = "sharpener", .order = -6});
    const Vector2 knifeSize{0.5f, 2.2f};
    auto knifeObject = Make("Knife", level).At(4.4f, -0.2f)
                           .Look({.size = knifeSize, .shape = kRound, .color = kSteel, .label = "knife", .order = 8})
                           .Box();
    const eng::MaterialPtr& shine = knifeObject.sprite()->material();
    shine->SetShader(eng::Shader::Find("Effects/Shine"));
    auto* knifeTouch = knifeObject.Add<TouchSpriteRenderer>();
    auto* knife = knifeObject.Add<Level92_Knife_H>();
    auto* sharpen = knifeObject.Add<eng::Animator>();
    sharpen->AddTrigger("sharp");
    sharpen->AddState("idle", 1.0f, true);
    sharpen->AddState("sharpen", 1.2f).AddEvent(0.3f, "PlaySoundSharp").AddEvent(1.1f, "KnifeSharpener").Then("idle");
    sharpen->AddTransition("idle", "sharpen").Trigger("sharp");
    auto knifeRest = Make("KnifeRest", level).At(4.4f, -0.2f);
    ShowsWhatItTakes(knifeRest.transform(), *knifeObject.go());

    // ---- the plates, the bin and the scraps ----
    auto plateA = Make("PlateA", level).At(-2.6f, -2.9f).Look(Flat({4.2f, 1.5f}, kPlate, -9, kEllipse));
    auto* movingPlate = plateA.Add<Level92_Disk_H>();
    auto plateB = Make("PlateB", level).At(2.6f, -2.9f).Look(Flat({4.2f, 1.5f}, kPlate, -9, kEllipse));
    // The places of the pieces fill each plate's middle: its name rides
    // above it.
    for (ObjectBuilder* plate : {&plateA, &plateB})
        Make(plate->go()->name + "Name", *plate).At(0, 1.05f)
            .Look({.size = {1.6f, 0.5f}, .color = Color(1, 1, 1, 0.75f), .label = "plate", .order = 4});
    auto* fixedPlate = plateB.Add<Level92_DiskNotMove_H>();

    auto binObject = Make("Bin", level).At(-3.9f, 1.9f)
                         .Look({.size = {1.4f, 1.6f}, .shape = kRound, .color = Color::FromBytes(110, 110, 120),
                                .label = "bin", .order = -4})
                         .Box();
    auto lid = Make("BinLid", binObject).At(Level92_Trash_H::kOpenX, 0.95f).Look(Flat({1.6f, 0.3f}, kDark, -3, kRound));
    auto* bin = binObject.Add<Level92_Trash_H>();
    bin->lidTrash = lid.go();
    level->itemGames.emplace_back(bin);

    // ---- the vegetables ----
    const auto clipData = CuttingClip();
    for (const Vegetable& v : kVegetables) {
        const std::string n = v.name;
        auto object = Make(n, level).At(v.start)
                          .Look({.size = v.size, .shape = kEllipse, .color = v.clean, .label = "", .order = 3})
                          .Box();
        // The vegetable's name rides just above it, a line a word.
        const std::string name = Caption(n);
        const Vector2 tag{1.6f, name.find(' ') == std::string::npos ? 0.5f : 1.1f};
        Make(n + "Name", object).At(0, v.size.y / 2 + tag.y / 2 + 0.05f)
            .Look({.size = tag, .color = Color(1, 1, 1, 0.75f), .label = name, .order = 4});
        auto dirt = Make(n + "Dirt", object).At(v.size.x * 0.15f, 0)
                        .Look(Flat({v.size.x * 0.5f, v.size.y * 0.6f}, kDirt, 5, kEllipse));
        auto* touch = object.Add<TouchSpriteRenderer>();
        auto* vegetable = object.Add<Level92_Vegetable_H>();
        vegetable->renderClean = object.sprite();
        vegetable->renderDirty = dirt.sprite();
        vegetable->touch = touch;
        vegetable->trfSink = sinkArea.transform();
        vegetable->distanceSinkX = 2.5f;
        vegetable->distanceSinkY = 1.3f;
        vegetable->trfThot = boardObject.transform();
        vegetable->distanceThotX = 2.0f;
        vegetable->distanceThotY = 1.0f;
        vegetable->_trfTrueSink = Make(n + "InSink", level).At(v.inSink).transform();
        vegetable->_trfTrueThot = onBoard;
        vegetable->rotateThot = v.angle;
        vegetable->_thot = board;
        vegetable->type = v.type;
        vegetable->clipDone = eng::AudioClips::Get("soft_chime");
        water->vegetableGames.emplace_back(vegetable);

        if (v.skinned) {
            auto skin = Make(n + "Skin", object).Look(Flat(v.size, v.skin, 4, kEllipse));
            const eng::MaterialPtr& skinMaterial = skin.sprite()->material();
            skinMaterial->SetShader(eng::Shader::Find("Sprites/MaskedSkin"));
            vegetable->renderPeel = skin.sprite();
            auto* mask = skin.Add<CleanDirt>();
            mask->dirtMaterial = skinMaterial;
            mask->dirtRenderer = skin.sprite();
            mask->cloth = peelerObject.go();
            mask->vegetable = vegetable;
        }

        // Its cutting clip on the board, and the pieces that clip leaves.
        auto clipObject = Make(n + "Cutting", level).At(kOnBoard).Hidden();
        auto* clip = clipObject.Add<eng::SkeletonAnimation>(clipData);
        clip->animationName = "Cut";
        auto* clipLook = clipObject.Add<eng::SkeletonPlaceholder>();
        clipLook->size = {2.6f, 1.0f};
        clipLook->color = v.clean;
        clipLook->shape = kRound;
        clipLook->label = n;  // the vegetable being cut

        auto piecesObject = Make(n + "Pieces", level).At(kOnBoard).Hidden()
                                .Look({.size = kPieceSize, .shape = kRound, .color = v.clean, .label = "", .order = 6})
                                .Box();
        auto* pieces = Task<Level92_VegetableDone_H>(level, piecesObject);
        pieces->touch = TouchOf(pieces);
        pieces->render = piecesObject.sprite();
        pieces->renderDoneDisk = eng::Placeholder::MakeSprite("", kPieceSize, kEllipse, v.clean);
        pieces->trfDrop = Make(n + "Place", level).At(v.onPlate).transform();
        // Each place's mark in its vegetable's colour, a little larger than
        // the pieces, so a piece laid on another's place shows the mismatch.
        ShowsWhatItTakes(pieces->trfDrop.get(), *piecesObject.go(), {0, 0}, kPlaceAlpha)
            ->transform()
            ->SetLocalScale({kPlaceGrowth, kPlaceGrowth, 1});
        pieces->_thot = board;
        if (v.movingPlate) pieces->_diskMove = movingPlate;
        else pieces->_diskNotMove = fixedPlate;
        pieces->clipDone = eng::AudioClips::Get("finish_sparkle");

        switch (v.type) {
            case LV92_VegetableType::CAROT:
                knife->_trfCarot = vegetable;
                knife->skeleCarot = clip;
                knife->carotDone = piecesObject.go();
                break;
            case LV92_VegetableType::ONION:
                knife->_trfOnion = vegetable;
                knife->skeleOnion = clip;
                knife->onionDone = piecesObject.go();
                break;
            case LV92_VegetableType::RADISH:
                knife->_trfRadish = vegetable;
                knife->skeleRadish = clip;
                knife->radishDone = piecesObject.go();
                break;
            case LV92_VegetableType::CACHUA:
                knife->_trfCachua = vegetable;
                knife->skeleCachua = clip;
                knife->cachuaDone = piecesObject.go();
                break;
            case LV92_VegetableType::REDCHILLI:
                knife->_trfChilliRed = vegetable;
                knife->skeleRedChilli = clip;
                knife->redDone = piecesObject.go();
                break;
            case LV92_VegetableType::GREENCHILLE:
                knife->_trfChilliGreen = vegetable;
                knife->skeleGreenChilli = clip;
                knife->greenDone = piecesObject.go();
                break;
        }

        // A skinned vegetable's top falls off as it is cut: a scrap for the bin.
        if (!v.skinned) continue;
        auto scrapObject = Make(n + "Top", level).At(v.type == LV92_VegetableType::CAROT ? 2.6f : 4.2f, 1.9f)
                               .Look({.size = {0.9f, 0.5f}, .shape = kEllipse, .color = v.skin, .label = "top", .order = 7})
                               .Box(Vector2{1.0f, 1.0f});
        scrapObject.sprite()->SetColor(Color(1, 1, 1, 0));  // shows as its vegetable is cut
        // Unseen, it takes no press: a vegetable let go over it stays the
        // vegetable under the finger, and no top goes to the bin unseen.
        auto* scrapTouch = scrapObject.Add<TouchSpriteRenderer>();
        scrapTouch->ActiveFalse();
        auto* scrap = scrapObject.Add<Level92_Shred_H>();
        level->itemGames.emplace_back(scrap);
        scrap->render = {scrapObject.sprite()};
        scrap->touch = scrapTouch;
        scrap->_trash = bin;
        bin->items.emplace_back(scrap);
        auto* fadeIn = scrapObject.Add<Level92_OpacityObject_H>();
        fadeIn->objects = {scrapObject.sprite()};
        clip->Initialize();
        clip->state().OnEvent.Subscribe(*fadeIn, [fadeIn, shown = eng::Ref<TouchSpriteRenderer>(scrapTouch)](
                                                     eng::TrackEntry&, const eng::SkeletonEvent& e) {
            if (e.name != "End") return;
            fadeIn->OnShow();
            if (shown) shown->ActiveTrue();
        });
    }

    // ---- the scripts' values ----
    water->level92_Lid_H = plug;
    water->render = waterObject.sprite();
    water->animator = fill;
    water->waterFx = splash.go();

    plug->render = plugObject.sprite();
    plug->touch = plugTouch;
    plug->trfDrop = drain.transform();
    plug->level92_Water_H = water;

    button->renderOff = off.sprite();
    button->renderOn = on.sprite();
    button->touch = buttonTouch;
    button->level92_Lid_H = plug;
    button->water_H = water;
    button->tapWater = stream.go();
    button->soundWater = soundWater.go();

    peeler->render = peelerObject.sprite();
    peeler->touch = peelerTouch;
    peeler->trfTham = peelerRest.transform();
    peeler->clipScratch = scrape.go();

    knife->render = knifeObject.sprite();
    knife->_knifeBlunt = knifeObject.sprite()->sprite();
    // The sharpened knife keeps its name, drawn as large as the blunt one
    // (grown where its name needs it).
    const Vector2 knifeDrawn = knife->_knifeBlunt->size();
    knife->_knifeSharped = eng::Placeholder::MakeSprite("knife", knifeDrawn, kRound, kSteelLight);
    knife->_knifeAction = eng::Placeholder::MakeSprite("knife", knifeDrawn, kRound, Color::FromBytes(175, 185, 200));
    knife->touch = knifeTouch;
    knife->_trfSharpen = Make("SharpenerArea", level).At(3.6f, 4.2f).transform();
    knife->_posSharp = {3.6f, 4.6f, 0};
    knife->_trfTham = knifeRest.transform();
    knife->material = shine;
    knife->_thot = board;
    knife->clipCut = eng::AudioClips::Get("knife_slice");
    knife->clipKnifeSharp = eng::AudioClips::Get("nail_file");
}

}  // namespace

void RegisterScenes_Level92() { SceneRegistry::Register("Level92", SceneKind::HSeries, BuildLevel92); }
