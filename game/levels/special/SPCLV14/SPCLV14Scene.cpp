// "SPCLV14": soup from the garden. The muddy carrot and potato are each
// dropped into the basin, where they lose their mud, and then taken out onto
// their places on the board. The knife then chops the carrot in three
// strokes and its slices lie ready; they go into the pot and its steam
// rises. The tongs then lift the lid onto the pot: it vanishes from the
// tongs and shows on the pot, which bubbles under it, picture after
// picture, until the soup is done, the lid comes off and the flame under
// the pot dies away. Last the ladle goes into the soup and turns, filling
// the bowls one by one, and the last bowl wins.
// The screen is 10.8 x 19.2 world units; everything touched stays between
// the HUD at the top and the corner buttons.
#include <string>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Placeholder.h"
#include "game/kit/LevelKit.h"
#include "game/levels/special/SPCLV14/Join_LvlSp5.h"
#include "game/levels/special/SPCLV14/Knife_LvlSp5.h"
#include "game/levels/special/SPCLV14/SPCLevel5_AllPhase.h"
#include "game/levels/special/common/SpecialCatalogue.h"
#include "game/levels/step_drag/common/BoxStepItems.h"
#include "game/levels/step_drag/common/FrameSequences.h"
#include "game/levels/step_drag/common/ItemTargetBox.h"
#include "game/levels/step_drag/common/Lv120Drags.h"
#include "game/levels/step_drag/common/StepSceneKit.h"
#include "game/toolkit/ItemStep.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kBasinAt{0, 3.0f};
constexpr Vector2 kBasinSize{5.0f, 2.8f};
constexpr float kBasinRing = 1.2f;
constexpr Vector2 kBoardAt{0, -1.4f};
constexpr float kPlaceReach = 0.6f;
constexpr float kChopY = -0.7f;          // the knife's middle over the board while it chops
const float kChopX[] = {-2.3f, -1.8f, -1.3f};
constexpr Vector2 kKnifeRest{-3.4f, 0.6f};
const Color kMud = Color::FromBytes(110, 80, 50);

// The pot and what goes on it.
constexpr Vector2 kPotAt{2.8f, -4.4f};   // its mouth, where the slices go
constexpr Vector2 kPotSize{2.4f, 1.6f};
constexpr float kPotBelowMouth = 0.2f;   // the pot's middle under its mouth
const Color kPotColor = Color::FromBytes(80, 80, 90);
const Color kSoup = Color::FromBytes(220, 130, 60);
constexpr float kSteamRise = 0.6f;       // seconds the steam takes to show
constexpr Vector2 kLidOnPot{2.8f, -3.7f};
constexpr Vector2 kLidSize{2.0f, 0.6f};
constexpr Vector2 kLidDrop{2.6f, 1.6f};  // the box over the pot a lid is let go in
const Color kLidColor = Color::FromBytes(150, 150, 160);
constexpr Vector2 kLidRest{0, -3.6f};
constexpr Vector2 kTongsRest{-2.8f, -4.4f};
constexpr float kTongsTip = 1.1f;        // the tip above the tongs' middle
constexpr float kTongsReach = 0.6f;      // how near the tip must come to pick something up
// Each picture of the pot while it bubbles under the lid, `kSimmerFrame`
// apart; the last one is held twice as long before the lid comes off.
const char* const kSimmer[] = {"Blub", "Blub blub", "Blub", "Soup"};
constexpr float kSimmerFrame = 0.3f;
constexpr float kFlameOut = 0.6f;        // seconds the flame takes to die away
constexpr Vector2 kFlameAt{2.8f, -5.55f};

// The ladle and the bowls.
constexpr Vector2 kLadleRest{0, -4.4f};
constexpr Vector2 kLadleSize{1.1f, 2.2f};
constexpr Vector2 kLadleInPot{2.3f, -3.4f};
constexpr float kLadleLean = 10;         // degrees it leans in the pot
constexpr float kLadleReach = 0.8f;
constexpr float kLadlePour = 40;         // degrees it turns to while serving, toward the bowls
constexpr float kServeTime = 1.5f;       // the turn, over which the bowls fill
constexpr float kGlide = 0.2f;           // a placed ladle's glide into the pot
constexpr float kBowlY = 0.6f;
const float kBowlX[] = {-1.6f, 0, 1.6f};

struct Veg {
    const char* name;
    Vector2 rest, place, size;
    PlaceholderShape shape;
    Color color;
};
const Veg kVeg[] = {
    {"Carrot", {-2.8f, -4.4f}, {-1.8f, -1.4f}, {2.0f, 1.0f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(240, 130, 40)},
    {"Potato", {0, -4.4f}, {1.8f, -1.4f}, {1.4f, 1.1f}, PlaceholderShape::Ellipse, Color::FromBytes(210, 180, 120)},
};

// Step 1: each vegetable washed in the basin, then onto its place; once
// both lie there, the knife chops the carrot (the cut is returned).
Knife_LvlSp5* BuildWash(const step_kit::StepScene& s) {
    auto basinObject = Make("Basin", s.level).At(kBasinAt)
                           .Look(Flat(kBasinSize, Color::FromBytes(120, 180, 230), 0, PlaceholderShape::Ellipse));
    auto* basin = basinObject.Add<Join_LvlSp5>();
    basin->size = kBasinSize;
    basin->radius = kBasinRing;
    basin->isClear = true;
    Make("Board", s.level).At(kBoardAt).Look(Flat({7.6f, 1.8f}, Color::FromBytes(190, 140, 90), -1));

    ItemStep* wash = step_kit::AddStep(s, "StepWash");
    Knife_LvlSp5* knife = nullptr;
    for (const Veg& v : kVeg) {
        const std::string n = v.name;
        auto object = Make(n, s.level).At(v.rest)
                          .Look({.size = v.size, .shape = v.shape, .color = v.color, .label = v.name, .order = 5})
                          .Box().Body(eng::RigidbodyType2D::Kinematic);
        auto* item = object.Add<ItemDrag_Clear_SP5>();
        item->itemStep = wash;
        item->join_LvlSp = basin;
        item->radius = kPlaceReach;
        item->isEmoji = true;
        auto place = Make(n + "Place", s.level).At(v.place);
        ShowsWhatItTakes(place.transform(), *object.go());
        item->ObjTarget = place.go();
        item->itemTarget = place.Add<ItemTarget_LvlSp5>();
        // The mud lies along the bottom, under the name.
        item->Dirty = Make(n + "Mud", object).At(0, -0.3f * v.size.y)
                          .Look(Flat({0.8f * v.size.x, 0.35f * v.size.y}, kMud, 6, PlaceholderShape::Ellipse)).sprite();
        wash->itemDrag_Veks.emplace_back(item);
        if (n != "Carrot") continue;

        // The knife chops the carrot where it lies, and its slices take its place.
        auto knifeObject = Make("Knife", s.level).At(kKnifeRest)
                               .Look(Flat({0.4f, 1.8f}, Color::FromBytes(200, 200, 210), 9));
        knife = Make("CarrotCut", s.level).Add<Knife_LvlSp5>();
        knife->Knife_Obj = knifeObject.go();
        knife->timeKnife = 0.25f;
        knife->rotate = {0, 0, 30};
        knife->sprMain = {object.sprite()};
        knife->PointStart = Make("KnifeStart", s.level).At(kKnifeRest).go();
        knife->PointEnd = knife->PointStart;
        for (size_t i = 0; i < std::size(kChopX); ++i)
            knife->Points.emplace_back(Make("Chop" + std::to_string(i + 1), s.level).At(kChopX[i], kChopY).go());
        knife->ObjHides = {object.go(), place.go()};  // the slices lie there now
    }
    wash->EventDones.emplace_back().AddCall(*knife, &Knife_LvlSp5::OnMove);
    return knife;
}

// A picture of the pot as it bubbles: its own colour, with the sound written on it.
eng::SpritePtr Simmering(const char* sound, size_t k) {
    const Color shade = k % 2 == 0 ? kPotColor : Color::FromBytes(100, 85, 90);
    return eng::Placeholder::MakeSprite(sound, kPotSize, PlaceholderShape::Rectangle, shade);
}

// Step 4: the ladle into the soup. It turns there while the bowls fill one
// by one, and the last bowl finishes the step: the ladle reports through
// the serving's done list, not on its own. The ladle and the mark of its
// place wait in the returned holder.
eng::GameObject* BuildServe(const step_kit::StepScene& s) {
    auto ladleReady = Make("LadleReady", s.level).Hidden();
    ItemStep* serve = step_kit::AddStep(s, "StepServe");
    const kit::Look ladleLook{.size = kLadleSize, .color = Color::FromBytes(200, 170, 120), .label = "Ladle", .order = 8};
    auto inPot = Make("LadleInPot", s.level).At(kLadleInPot).Rotate(kLadleLean).Hidden().Look(ladleLook);
    auto ladleObject = Make("Ladle", ladleReady).At(kLadleRest).Look(ladleLook).Box().Body(eng::RigidbodyType2D::Kinematic);
    auto spot = Make("LadleSpot", ladleReady).At(kLadleInPot).Rotate(kLadleLean);
    ShowsWhatItTakes(spot.transform(), *ladleObject.go());
    auto* ladle = ladleObject.Add<IremDrag_lv120>();
    ladle->Target = inPot.go();
    ladle->radius = kLadleReach;
    ladle->itemHides = {spot.go()};
    serve->itemDrag_Veks.emplace_back(ladle);
    auto* serving = Make("Serving", s.level).Add<ActiveFrame_Sp5>();
    serving->timeDelay = kGlide;
    serving->time = kServeTime;
    serving->ItemRotate = inPot.go();
    serving->targetRotion = {0, 0, kLadlePour};
    for (size_t i = 0; i < std::size(kBowlX); ++i) {
        auto bowl = Make("Bowl" + std::to_string(i + 1), s.level).At(kBowlX[i], kBowlY).Hidden()
                        .Look(Flat({1.3f, 0.7f}, Color::FromBytes(250, 250, 245), 2, PlaceholderShape::Ellipse));
        Make("Bowl" + std::to_string(i + 1) + "Soup", bowl).At(0, 0.1f).Look(Flat({1.0f, 0.35f}, kSoup, 3, PlaceholderShape::Ellipse));
        serving->items.emplace_back(bowl.go());
    }
    ladle->EventDones.emplace_back().AddCall(*serving, &ActiveFrame_Sp5::OnAction);
    serving->EventDones.emplace_back().AddCall(*serve, &ItemStep::IsDoneDrag);
    return ladleReady.go();
}

void BuildSPCLV14(eng::Scene&) {
    const step_kit::StepScene s = step_kit::MakeStepScene(Color::FromBytes(235, 225, 200), 90);
    Make("SPCLevel5_AllPhase", s.level).Add<SPCLevel5_AllPhase>();
    Make("Caption", s.level).At(0, 6.4f)
        .Look({.size = {8.4f, 1.2f}, .color = Color(1, 1, 1, 0.6f), .label = "Wash, chop, cook and serve", .order = -5});

    // The stove: the pot over its flame.
    auto flame = Make("Flame", s.level).At(kFlameAt)
                     .Look(Flat({1.8f, 0.5f}, Color::FromBytes(250, 140, 40), -1, PlaceholderShape::Ellipse));
    auto pot = Make("Pot", s.level).At(kPotAt + Vector2{0, -kPotBelowMouth}).Look(Flat(kPotSize, kPotColor, 0));
    auto* mouth = Make("PotTop", s.level).At(kPotAt).Add<ItemTargetBox>();
    auto potSlices = Make("PotSlices", s.level).At(kPotAt).Hidden()
                         .Look(Flat({1.8f, 0.8f}, kVeg[0].color, 5, PlaceholderShape::RoundedRectangle));
    auto soup = Make("PotSoup", s.level).At(kLidOnPot).Hidden()
                    .Look(Flat({2.2f, 0.5f}, kSoup, 6, PlaceholderShape::Ellipse));

    Knife_LvlSp5* knife = BuildWash(s);

    // Step 2: the slices into the pot, and its steam rises. The step shows
    // its items when it starts; the slices wait in a hidden holder until
    // the knife has made them.
    ItemStep* cook = step_kit::AddStep(s, "StepPot");
    auto* slices = step_kit::DropItem(cook, s, "Slices", kVeg[0].place,
                                      {.size = {2.0f, 1.0f}, .color = kVeg[0].color, .label = "Slices", .order = 5}, mouth,
                                      0.8f, potSlices.go());
    auto ready = Make("SlicesReady", s.level).Hidden();
    slices->transform()->SetParent(ready.transform());
    knife->ObjShows = {ready.go()};
    auto steam = Make("Steam", s.level).At(kPotAt + Vector2{0, 1.6f})
                     .Look(Flat({1.6f, 1.4f}, Color(1, 1, 1, 0.8f), 7, PlaceholderShape::Circle));
    auto* rise = steam.Add<Opacity_On_LvlSp5>();
    rise->time = kSteamRise;
    steam.sprite()->SetEnabled(false);  // it fades in when the pot is full
    cook->EventDones.emplace_back().AddCall(*rise, &Opacity_On_LvlSp5::On);

    // Step 3: the tongs lift the lid onto the pot. It comes out with the
    // step, and the pot shows where it goes.
    ItemStep* cover = step_kit::AddStep(s, "StepLid");
    auto lidReady = Make("LidReady", s.level).Hidden();
    cook->itemShows.emplace_back(lidReady.go());
    auto lidOn = Make("PotLid", s.level).At(kLidOnPot).Hidden().Look(Flat(kLidSize, kLidColor, 7, PlaceholderShape::Ellipse));
    auto lidObject = Make("Lid", lidReady).At(kLidRest)
                         .Look({.size = kLidSize, .shape = PlaceholderShape::Ellipse, .color = kLidColor, .label = "Lid", .order = 9});
    auto rim = Make("PotRim", lidReady).At(kLidOnPot);
    auto* rimBox = rim.Add<ItemTargetBox>();
    rimBox->size = kLidDrop;
    ShowsWhatItTakes(rim.transform(), *lidObject.go());
    auto tongsObject = Make("Tongs", lidReady).At(kTongsRest)
                           .Look({.size = {1.0f, 2.4f}, .color = Color::FromBytes(170, 175, 185), .label = "Tongs", .order = 8})
                           .Box().Body(eng::RigidbodyType2D::Kinematic);
    auto* tongs = tongsObject.Add<IremDrag_Nhip>();
    tongs->itemStep = cover;
    tongs->radius = kTongsReach;
    tongs->Point = Make("TongsTip", tongsObject).At(0, kTongsTip).go();
    auto* lid = lidObject.Add<ItemTransport_Lvl120>();
    lid->itemTarget = rimBox;
    // Let go over the pot, the lid leaves the tongs and sits on the pot,
    // covering the slices, and the pot starts to bubble.
    lid->isLvlSp5 = true;
    auto simmer = Make("Simmer", s.level).Hidden();
    lid->ITEMaCTIVEsP5 = {lidOn.go(), simmer.go()};
    lid->itemHides = {potSlices.go(), rim.go()};
    tongs->itemTransports.emplace_back(lid);
    cover->itemDrag_Veks.emplace_back(tongs);

    // The bubbling: the pot's pictures in turn, then the lid comes off the
    // finished soup and the flame dies away.
    auto* bubbling = simmer.Add<Frame_LvlSp5>();
    bubbling->sprender = pot.sprite();
    for (size_t k = 0; k < std::size(kSimmer); ++k) bubbling->sprs.push_back(Simmering(kSimmer[k], k));
    bubbling->time = kSimmerFrame;
    bubbling->itemHides = {lidOn.go()};
    bubbling->itemShows = {soup.go()};
    auto* dies = flame.Add<Opacity_Off_LvlSp5>();
    dies->time = kFlameOut;
    bubbling->EventDones.emplace_back().AddCall(*dies, &Opacity_Off_LvlSp5::On);

    // Step 4: the ladle, handed out once the soup is done.
    bubbling->itemShows.emplace_back(BuildServe(s));
}

}  // namespace

void RegisterScenes_SPCLV14() { special::RegisterSpecial(14, BuildSPCLV14); }
