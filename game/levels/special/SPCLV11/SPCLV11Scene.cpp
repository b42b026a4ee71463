// "SPCLV11": grooming a shaggy pet in stages, then dressing it. Stage 1
// pulls the loose hairs with the duct; stage 2 soaps, foams and towels the
// body; stage 3 picks the burrs off with the clip; stage 4 washes the head
// the same way; stage 5 hooks the comb, trims the fringe and brushes the
// fluff away, which brings phase 2: the bow, the collar and the flower go
// on the three spots, and the last one wins.
//
// The pet stays in the middle; each stage's tools wait at local x -14.5
// and come in together.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/levels/special/SPCLV11/SPCLV11_AllPhase.h"
#include "game/levels/special/SPCLV11/SPCLV11_Tools.h"
#include "game/levels/special/common/SpecialCatalogue.h"
#include "game/levels/special/common/SpecialKit.h"
#include "game/toolkit/ActingPointMark.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr float kWaitX = -14.5f;
// The common line on which the tools and dressing items rest, in every stage.
constexpr float kToolY = -3.8f;
const Color kFur = Color::FromBytes(205, 175, 135), kDirt = Color::FromBytes(120, 95, 70);
const Color kSoap = Color::FromBytes(245, 245, 255), kFoam = Color::FromBytes(190, 225, 250);
const Color kTowel = Color::FromBytes(240, 150, 170), kMetal = Color::FromBytes(150, 155, 170);

// The washing of one place: the body (stage 2) or the head (stage 4).
struct Wash {
    // Appended to object names, giving Soap1 and Soap2, so the two washing stages do not produce
    // equal names.
    const char* tag;
    // Passed unchanged to IsPhase2 on all three washing tools; it is the one switch that tells
    // them which of the two places they work on.
    bool second;
    eng::Vector3 at;  // where the soap and foam put their layers
    Vector2 size;
};
// The index matters: entry 0 is used by stage 2 for the body and entry 1 by stage 4 for the head.
const Wash kWashes[] = {{"1", false, {0.36f, 1.08f, 0}, {3.4f, 1.6f}}, {"2", true, {0.23f, 2.22f, 0}, {2.6f, 1.6f}}};

// Returns the builder and not a finished tool, because callers still need the sprite for the
// tool's render field after adding the component.
ObjectBuilder ToolLook(eng::Transform* stage, const std::string& name, const std::string& caption, float x,
                       Color color, Vector2 size = {1.6f, 1.6f}) {
    return Make(name, stage).At(x, kToolY).Look({.size = size, .color = color, .label = caption, .order = 0});
}

// Soap, foam and towel for one place; returns the towel's touch.
TouchSpriteRenderer* WashStage(eng::Transform* stage, eng::Camera* cam, const Wash& w, eng::Transform* dirt) {
    const std::string n = w.tag;
    // Both surfaces wait out of sight until their tool sets them in place.
    Scratch soapCard = ScratchSurface(stage, cam, {.name = "SoapCard" + n, .at = {0, 30, 0}, .size = w.size,
                                                  .color = kSoap, .order = 4, .brushWorld = 0.6f,
                                                  .startsWiped = true});
    // One order below the soap, so where both layers are present the soap covers the foam. Both
    // lie well above the pet and its dirt, which stay below 0.
    Scratch foamCard = ScratchSurface(stage, cam, {.name = "FoamCard" + n, .at = {0, 30, 0}, .size = w.size,
                                                  .color = kFoam, .order = 3, .brushWorld = 0.6f,
                                                  .startsWiped = true});
    auto soapObject = ToolLook(stage, "Soap" + n, "Soap", -3.2f, kSoap);
    // The soap is the first tool of its stage and gets no touch to wait for; being parked off
    // screen with the stage is what keeps it from being used early.
    auto* soap = Tool<SPCLV11_Soap1>(soapObject);
    Works(soap, soapCard, "pour_water");
    soap->render = soapObject.sprite();
    soap->IsPhase2 = w.second;

    auto foamObject = ToolLook(stage, "Foam" + n, "Foam", 0, kFoam);
    auto* foam = Tool<SPCLV11_Foam1>(foamObject);
    Works(foam, foamCard, "pour_water");
    foam->render = foamObject.sprite();
    foam->IsPhase2 = w.second;
    foam->touchRequirment = {TouchOf(soap)};
    // The stain of the place being washed, passed in by the caller: Dirt1 for the body, Dirt2 for
    // the head. It belongs to the pet and not to the stage.
    foam->trfDirty = dirt;

    auto towelObject = ToolLook(stage, "Towel" + n, "Towel", 3.2f, kTowel, {2.0f, 1.6f});
    auto* towel = Tool<SPCLV11_Towel1>(towelObject);
    // The towel has two surfaces to deal with. The soap card goes in through the normal wiring,
    // without a sound name, and the foam card's sheet is added separately as rubsheet2; leaving
    // out either would leave the towel unaware of that layer.
    Works(towel, soapCard, nullptr);
    towel->rubsheet2 = foamCard.sheet;
    towel->render = towelObject.sprite();
    towel->IsPhase2 = w.second;
    towel->touchRequirment = {TouchOf(foam)};
    // The towel is the last in the chain soap, foam, towel, so its touch stands for the whole wash
    // when a later stage has to wait for it.
    return TouchOf(towel);
}

// Stage 1 is built in place and the others are parked at the left. The stage transforms go to the
// phase controller at the very end, once all of them exist.
void BuildSPCLV11(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(225, 240, 235);
    FaceAt({-3.9f, 5.6f});
    LevelControl* level = LevelRoot({.TimePlay = 180, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* phases = Controller<SPCLV11_AllPhase>(level);
    special::Caption(level->transform(), "Caption1", "Groom the pet, then dress it up");

    // ---- the pet ----
    auto pet = Make("Pet", level);
    // The pet hangs on the level, so it stays put while stages move. Its layers stack upwards:
    // body -8, head -7, dirt -6, then the fluff of stage 5 at -5 and the loose hairs at -4.
    Make("PetBody", pet).At(0.3f, 0.9f).Look(Flat({.size = {4.4f, 2.6f}, .shape = PlaceholderShape::Ellipse,
                                                   .color = kFur, .order = -8}));
    Make("PetHead", pet).At(0.2f, 2.5f).Look({.size = {3.0f, 2.2f}, .shape = PlaceholderShape::Ellipse,
                                              .color = kFur, .label = "", .order = -7});
    // Alpha 0.7 lets the fur show through the stain.
    auto dirt1 = Make("Dirt1", pet).At(0.4f, 0.9f)
                     .Look(Flat({.size = {2.6f, 1.2f}, .shape = PlaceholderShape::Ellipse,
                                 .color = Color(kDirt.r, kDirt.g, kDirt.b, 0.7f), .order = -6}));
    auto dirt2 = Make("Dirt2", pet).At(0.2f, 2.3f)
                     .Look(Flat({.size = {2.0f, 1.0f}, .shape = PlaceholderShape::Ellipse,
                                 .color = Color(kDirt.r, kDirt.g, kDirt.b, 0.7f), .order = -6}));

    // ---- stage 1: pull the loose hairs ----
    auto stage1 = Screen("Stage1", level);
    auto* duct = Tool<SPCLV11_Duct>(ToolLook(stage1.transform(), "Duct", "Duct", 0, kMetal, {1.8f, 1.6f}));
    // One entry makes one hair together with its pulled counterpart; adding a position is enough
    // to add another hair.
    const Vector2 hairs[] = {{-1.8f, 0.6f}, {0.4f, -0.2f}, {2.5f, 0.9f}};
    for (size_t i = 0; i < std::size(hairs); ++i) {
        const std::string n = std::to_string(i + 1);
        duct->trfHairs.emplace_back(Make("LooseHair" + n, stage1).At(hairs[i])
                                        .Look(Flat({0.25f, 1.2f}, kDirt, -4)).transform());
        // trfHairs and trfDucts are parallel lists: index i in both refers to the same spot, so
        // they must be filled together and in the same order. The pulled look starts hidden under
        // the same position as its hair.
        duct->trfDucts.emplace_back(Make("Pulled" + n, stage1).At(hairs[i]).Hidden()
                                        .Look(Flat({.size = {0.4f, 0.4f}, .shape = PlaceholderShape::Circle,
                                                    .color = Color::FromBytes(240, 200, 200), .order = -4}))
                                        .transform());
    }

    // ---- stages 2 and 4: wash the body, then the head ----
    auto stage2 = Screen("Stage2", level, Waiting{.x = kWaitX});
    // The towel's touch is kept because the clip of stage 3 has to wait for it.
    TouchSpriteRenderer* towel1 = WashStage(stage2.transform(), cam, kWashes[0], dirt1.transform());

    // ---- stage 3: pick the burrs ----
    auto stage3 = Screen("Stage3", level, Waiting{.x = kWaitX});
    // The clip's picture is two child halves, so the root needs an explicit box. The halves reach
    // from -0.55 to 0.55, which the 1.4 wide box covers with 0.15 to spare on each side.
    auto clipObject = Make("Clip", stage3).At(0, kToolY).Box(Vector2{1.4f, 2.4f});
    clipObject.Add<TouchSpriteRenderer>();
    auto* clip = clipObject.Add<SPCLV11_Clip>();
    // Both halves are handed over as renderers, so that they can be treated as one tool. The
    // caption is on the right half alone, or it would appear twice.
    clip->renders = {
        Make("ClipLeft", clipObject).At(-0.3f, 0).Look({.size = {0.5f, 2.4f}, .color = kMetal, .label = "", .order = 0})
            .sprite(),
        Make("ClipRight", clipObject).At(0.3f, 0)
            .Look({.size = {0.5f, 2.4f}, .color = kMetal, .label = "Clip", .order = 0}).sprite()};
    // The working point is the top edge of the clip, half of its 2.4 height, and the mark below
    // repeats that offset. Change the height and both numbers have to follow.
    clip->trfCenter = Make("ClipTip", clipObject).At(0, 1.2f).transform();
    ActingPointMark::Add(*clipObject.go(), {0, 1.2f});  // it works there: a mark shows it while held
    clip->touchRequirment = towel1;
    const Vector2 burrs[] = {{-1.2f, 1.3f}, {1.0f, 0.4f}, {1.9f, 1.5f}};
    // The burrs are stored as renderers, while the hairs of stages 1 and 5 are stored as
    // transforms.
    for (size_t i = 0; i < std::size(burrs); ++i)
        clip->renderGolds.emplace_back(Make("Burr" + std::to_string(i + 1), stage3).At(burrs[i])
                                           .Look(Flat({.size = {0.5f, 0.5f}, .shape = PlaceholderShape::Circle,
                                                       .color = Color::FromBytes(230, 180, 40), .order = -3}))
                                           .sprite());

    auto stage4 = Screen("Stage4", level, Waiting{.x = kWaitX});
    // The returned touch is dropped on purpose here, as no tool of stage 5 is given it to wait
    // for.
    WashStage(stage4.transform(), cam, kWashes[1], dirt2.transform());

    // ---- stage 5: hook the comb, trim the fringe, brush the fluff ----
    auto stage5 = Screen("Stage5", level, Waiting{.x = kWaitX});
    auto combObject = Make("Comb", stage5).At(-0.34f, 3.2f)
                          .Look({.size = {1.8f, 0.6f}, .color = Color::FromBytes(90, 120, 200), .label = "", .order = -2});
    auto* comb = combObject.Add<eng::Animator>();
    comb->AddState("comb", 0.5f, true);
    // Switched off right after its state is added, so the comb lies still until something enables
    // the animator; the hook is given the reference.
    comb->SetEnabled(false);
    auto* hook = Tool<SPCLV11_Hook>(ToolLook(stage5.transform(), "Hook", "Hook", -3.2f, kMetal, {1.4f, 1.8f}));
    hook->trfComb = comb;

    auto scissorsObject = Make("Scissors", stage5).At(0, kToolY).Box(Vector2{1.6f, 1.8f});
    scissorsObject.Add<TouchSpriteRenderer>();
    auto* scissors = scissorsObject.Add<SPCLV11_Scissors>();
    // Two looks of the same size lie on top of each other, shut at order 0 and open hidden at
    // order 2, so a change between them does not shift the picture.
    scissors->trfOff = Make("ScissorsShut", scissorsObject)
                           .Look({.size = {1.6f, 1.8f}, .color = kMetal, .label = "Scissors", .order = 0}).transform();
    scissors->trfOn = Make("ScissorsOpen", scissorsObject).Hidden()
                          .Look({.size = {1.6f, 1.8f}, .color = kMetal, .label = "Scissors", .order = 2}).transform();
    // The blades are at the top edge, half of the 1.8 height, and being a child the point moves
    // with the drag.
    scissors->trfCenter = Make("Blades", scissorsObject).At(0, 0.9f).transform();
    ActingPointMark::Add(*scissorsObject.go(), {0, 0.9f});  // it works there: a mark shows it while held
    const Vector2 fringe[] = {{-0.6f, 3.8f}, {0.2f, 3.9f}, {1.0f, 3.8f}};
    for (size_t i = 0; i < std::size(fringe); ++i)
        scissors->trfHairs.emplace_back(Make("Fringe" + std::to_string(i + 1), stage5).At(fringe[i])
                                            .Look(Flat({0.3f, 1.0f}, kDirt, -3)).transform());

    // The fluff is there from the start, since the brush wipes it away, so startsWiped is left
    // out. It shares the body's centre (0.3, 0.9) and stays inside its 4.4 by 2.6. The brush size
    // is 1.2, twice that of the washing tools, so fewer strokes clear it.
    Scratch fluff = ScratchSurface(stage5, cam, {.name = "Fluff", .at = {0.3f, 0.9f, 0}, .size = {3.6f, 1.8f},
                                                .color = Color::FromBytes(235, 225, 205), .order = -5,
                                                .brushWorld = 1.2f});
    auto brushObject = ToolLook(stage5.transform(), "Brush", "Brush", 3.2f, Color::FromBytes(170, 120, 80), {1.4f, 1.8f});
    auto* brush = Tool<SPCLV11_Brush>(brushObject);
    Works(brush, fluff, "pour_water");
    brush->render = brushObject.sprite();

    // ---- phase 2: dress it up ----
    auto phase2 = Screen("Phase2", level, Waiting{.x = kWaitX});
    // Hidden until the controller, which gets the reference, shows it; order -1 keeps it below the
    // items at 0.
    phases->trfClean = Make("Clean", phase2).At(0.2f, -1.2f).Hidden()
                           .Look({.size = {4.0f, 1.4f}, .shape = PlaceholderShape::Ellipse,
                                  .color = Color(1, 1, 0.7f, 0.8f), .label = "Clean!", .order = -1})
                           .transform();
    struct Item {
        const char* name;
        Color color;
        float x;
    };
    const Item items[] = {{"Bow", Color::FromBytes(230, 90, 120), -3.2f},
                          {"Collar", Color::FromBytes(90, 110, 220), 0},
                          {"Flower", Color::FromBytes(250, 200, 60), 3.2f}};
    // The loop below runs over items but also indexes this array, so it must have at least as many
    // entries as items. The positions are relative to phase 2 and agree with the pet once that
    // screen stands at the origin.
    const eng::Vector3 slots[] = {{-0.8f, 3.4f, 0}, {0.2f, 1.4f, 0}, {1.6f, 3.1f, 0}};
    for (size_t i = 0; i < std::size(items); ++i) {
        Make("Spot" + std::to_string(i + 1), phase2).At(slots[i].x, slots[i].y)
            .Look(special::Outline({1.2f, 1.2f}, PlaceholderShape::Circle, Color::white(), -2));
        // The same coordinates serve the visible ring and the controller's list, so what the
        // player sees and what the controller holds cannot drift apart.
        phases->posPhase2.push_back(slots[i]);
        auto* item = Tool<SPCLV11_DragDropPhase2>(
            Make(items[i].name, phase2).At(items[i].x, kToolY)
                .Look({.size = {1.6f, 1.6f}, .color = items[i].color, .label = items[i].name, .order = 0}));
        // The touches are collected in the order of items, one per item, giving the controller as
        // many touches as positions.
        phases->touchPhase2.emplace_back(TouchOf(item));
    }

    // Stages 2 to 5 and phase 2 are listed, the ones that wait off screen. Stage 1 needs no entry
    // because it is already in view.
    phases->trfPhase1_2 = stage2.transform();
    phases->trfPhase1_3 = stage3.transform();
    phases->trfPhase1_4 = stage4.transform();
    phases->trfPhase1_5 = stage5.transform();
    phases->trfPhase2 = phase2.transform();
}

}  // namespace

void RegisterScenes_SPCLV11() { special::RegisterSpecial(11, BuildSPCLV11); }
