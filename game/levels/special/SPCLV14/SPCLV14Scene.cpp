// "SPCLV14": soup from the garden. The muddy carrot and potato are each
// dropped into the basin, where they lose their mud, and then taken out onto
// their places on the board. The knife then chops the carrot in three
// strokes and its slices lie ready; they go into the pot, the pot's steam
// rises, and that wins.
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
constexpr Vector2 kPotAt{2.8f, -4.4f};
constexpr float kChopY = -0.7f;          // the knife's middle over the board while it chops
const float kChopX[] = {-2.3f, -1.8f, -1.3f};
constexpr Vector2 kKnifeRest{-3.4f, 0.6f};
const Color kMud = Color::FromBytes(110, 80, 50);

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

void BuildSPCLV14(eng::Scene&) {
    const step_kit::StepScene s = step_kit::MakeStepScene(Color::FromBytes(235, 225, 200), 90);
    Make("SPCLevel5_AllPhase", s.level).Add<SPCLevel5_AllPhase>();
    Make("Caption", s.level).At(0, 6.4f)
        .Look({.size = {8.4f, 1.2f}, .color = Color(1, 1, 1, 0.6f), .label = "Wash, chop, and into the pot", .order = -5});

    auto basinObject = Make("Basin", s.level).At(kBasinAt)
                           .Look(Flat(kBasinSize, Color::FromBytes(120, 180, 230), 0, PlaceholderShape::Ellipse));
    auto* basin = basinObject.Add<Join_LvlSp5>();
    basin->size = kBasinSize;
    basin->radius = kBasinRing;
    basin->isClear = true;
    Make("Board", s.level).At(kBoardAt).Look(Flat({7.6f, 1.8f}, Color::FromBytes(190, 140, 90), -1));

    // Step 1: each vegetable washed in the basin, then onto its place.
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
        knife->ObjHides = {object.go()};
    }
    wash->EventDones.emplace_back().AddCall(*knife, &Knife_LvlSp5::OnMove);

    // Step 2: the slices into the pot, and its steam rises.
    ItemStep* cook = step_kit::AddStep(s, "StepPot");
    Make("Pot", s.level).At(kPotAt + Vector2{0, -0.2f}).Look(Flat({2.4f, 1.6f}, Color::FromBytes(80, 80, 90), 0));
    auto* pot = Make("PotTop", s.level).At(kPotAt).Add<ItemTargetBox>();
    auto* slices = step_kit::DropItem(cook, s, "Slices", kVeg[0].place,
                                      {.size = {2.0f, 1.0f}, .color = kVeg[0].color, .label = "Slices", .order = 5}, pot, 0.8f);
    // The step shows its items when it starts; the slices wait in a hidden
    // holder until the knife has made them.
    auto ready = Make("SlicesReady", s.level).Hidden();
    slices->transform()->SetParent(ready.transform());
    knife->ObjShows = {ready.go()};
    auto steam = Make("Steam", s.level).At(kPotAt + Vector2{0, 1.6f})
                     .Look(Flat({1.6f, 1.4f}, Color(1, 1, 1, 0.8f), 7, PlaceholderShape::Circle));
    auto* rise = steam.Add<Opacity_On_LvlSp5>();
    rise->time = 0.6f;
    steam.sprite()->SetEnabled(false);  // it fades in when the pot is full
    cook->EventDones.emplace_back().AddCall(*rise, &Opacity_On_LvlSp5::On);
}

}  // namespace

void RegisterScenes_SPCLV14() { special::RegisterSpecial(14, BuildSPCLV14); }
