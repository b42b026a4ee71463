// "Level86": grooming a character's face over three screens. The glasses
// come off and the scissors trim the hair hanging over the face; then a
// chain of tools at the table, each waiting for the one before: the
// remover wipes the grime off the cheeks, the shaving foam is spread over
// the stubble and shaved off, the tweezers pluck the stray hairs, the
// extractor lifts the blackheads, the cleanser is dabbed on, the lather
// worked in and rinsed off, and the mask is laid on. Last the character,
// smaller at the side, is dressed with a hat, a bow and a necklace, and the
// level is won once she steps back to the middle.
#include <algorithm>
#include <string>

#include "Level86_AllPhase.h"
#include "Level86_Tools.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/toolkit/ActingPointMark.h"
#include "game/toolkit/DragDropNormal.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using eng::Vector3;

// The character stands at her feet; her face is drawn above.
constexpr Vector2 kCharacterAt{0, -0.82f};
constexpr Vector2 kFace{0, 2.6f};  // the head's centre, local to the character
const Color kSkin = Color::FromBytes(250, 214, 180);
const Color kHair = Color::FromBytes(110, 70, 40);

// The tool chain of the second screen, in working order: each waits for the
// one before it.
enum ToolId { kRemover, kCream, kShaver, kTweezers, kExtractor, kCleanser, kLather, kRinse, kMask, kTools };
struct ToolPlace {
    const char* name;
    const char* label;
    Vector2 at;
    Color color;
};
const ToolPlace kPlaces[kTools] = {
    {"Remover", "Wipes", {-4.0f, -3.4f}, Color::FromBytes(240, 180, 200)},
    {"ShavingCream", "Foam", {-2.0f, -3.4f}, Color::FromBytes(150, 200, 250)},
    {"Shaver", "Shaver", {0, -3.4f}, Color::FromBytes(120, 120, 140)},
    {"Tweezers", "Tweezers", {2.0f, -3.4f}, Color::FromBytes(200, 200, 210)},
    {"Extractor", "Extractor", {4.0f, -3.4f}, Color::FromBytes(170, 210, 170)},
    {"Cleanser", "Cleanser", {-3.0f, -5.0f}, Color::FromBytes(255, 230, 150)},
    {"Sponge", "Sponge", {-1.0f, -5.0f}, Color::FromBytes(250, 250, 255)},
    {"Rinse", "Shower", {1.0f, -5.0f}, Color::FromBytes(110, 190, 240)},
    {"Mask", "Mask", {3.0f, -5.0f}, Color::FromBytes(150, 220, 150)},
};
constexpr Vector2 kToolSize{1.6f, 1.3f};

// The face's spots, local to the character.
constexpr Vector2 kHairs[] = {{-1.1f, 4.1f}, {0, 4.2f}, {1.1f, 4.1f}};
constexpr Vector2 kStrays[] = {{-1.3f, 1.4f}, {1.4f, 1.5f}, {0.9f, 3.8f}};
constexpr Vector2 kBlackheads[] = {{-0.5f, 2.3f}, {0.5f, 2.3f}};
constexpr Vector2 kDabs[] = {{-1.0f, 3.0f}, {1.0f, 3.0f}, {0, 3.7f}};
constexpr Vector2 kDirtAt{0, 2.55f}, kDirtSize{3.6f, 0.9f};
constexpr Vector2 kFoamSize{3.6f, 1.5f};
constexpr Vector2 kLatherSize{3.8f, 2.2f};

// What the character is dressed in on the third screen: the item, where it
// waits and where it is worn (local to the character).
struct Wear {
    const char* name;
    Vector2 at;
    Vector2 size;
    Vector2 worn;
    Color color;
};
const Wear kWears[] = {
    {"Hat", {2.8f, 3.0f}, {2.0f, 1.2f}, {0, 5.2f}, Color::FromBytes(220, 90, 120)},
    {"Bow", {2.8f, 0.8f}, {1.6f, 1.0f}, {1.7f, 4.4f}, Color::FromBytes(250, 140, 200)},
    {"Necklace", {2.8f, -1.4f}, {2.0f, 1.0f}, {0, -0.4f}, Color::FromBytes(250, 220, 120)},
};

eng::kit::ObjectBuilder Dot(const std::string& name, eng::kit::ObjectBuilder& parent, Vector2 at, float size,
                            Color color, int order) {
    return Make(name, parent).At(at).Look(Flat({size, size}, color, order, PlaceholderShape::Circle));
}

void BuildLevel86(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(236, 222, 240);
    FaceAt({-4.2f, 5.6f});
    LevelControl* level = LevelRoot({.TimePlay = 240, .TimeDone = 1}, cam);
    auto* control = Controller<Level86_AllPhase>(level);

    // ---- the character: her head, eyes, mouths and the face's layers ----
    auto character = Make("Character", level).At(kCharacterAt);
    control->trfCharacter = character.transform();
    Make("Shoulders", character).At(0, -0.3f).Look(Flat({4.6f, 1.6f}, Color::FromBytes(120, 160, 220), -2,
                                                          PlaceholderShape::RoundedRectangle));
    Make("Head", character).At(kFace).Look(Flat({4.4f, 4.8f}, kSkin, -1, PlaceholderShape::Ellipse));
    Make("Fringe", character).At(0, 4.75f).Look(Flat({4.4f, 1.0f}, kHair, 0, PlaceholderShape::RoundedRectangle));
    auto eyesOpen = Make("EyesOpen", character).At(0, 3.3f);
    auto eyesClose = Make("EyesClose", character).At(0, 3.3f).Hidden();
    for (float x : {-0.8f, 0.8f}) {
        Dot(x < 0 ? "EyeLeft" : "EyeRight", eyesOpen, {x, 0}, 0.5f, Color::FromBytes(60, 40, 30), 3);
        Make(x < 0 ? "LidLeft" : "LidRight", eyesClose).At(x, 0)
            .Look(Flat({0.6f, 0.12f}, Color::FromBytes(60, 40, 30), 3));
    }
    control->trfEyesOpen = eyesOpen.transform();
    control->trfEyesClose = eyesClose.transform();
    control->trfHappy = Make("MouthHappy", character).At(0, 1.2f)
                            .Look(Flat({1.2f, 0.4f}, Color::FromBytes(220, 80, 90), 9, PlaceholderShape::Ellipse))
                            .transform();
    control->trfSad = Make("MouthSad", character).At(0, 1.2f).Hidden()
                          .Look(Flat({1.0f, 0.2f}, Color::FromBytes(120, 60, 70), 9)).transform();

    // Grime over the cheeks, wiped by the remover on a surface of its own.
    const Scratch grime = ScratchSurface(character, cam, {.name = "Grime", .at = {kDirtAt.x, kDirtAt.y, 0},
                                                          .size = kDirtSize, .color = Color::FromBytes(150, 130, 100),
                                                          .order = 4, .brushWorld = 1.0f, .captioned = false});
    // The stubble, and the shaving foam over it (painted on, then shaved off).
    auto stubble = Make("Stubble", character).At(Level86_ShavinCream::kLayer.x, Level86_ShavinCream::kLayer.y)
                       .Look(Flat({3.2f, 1.2f}, Color::FromBytes(150, 120, 100), 2, PlaceholderShape::Ellipse));
    const Scratch foam = ScratchSurface(character, cam, {.name = "ShavingFoam", .at = {0, -40, 0}, .size = kFoamSize,
                                                         .color = Color::white(), .order = 5, .brushWorld = 1.0f,
                                                         .startsWiped = true});
    // The lather over the forehead and cheeks (worked in, then rinsed off).
    const Scratch lather = ScratchSurface(character, cam, {.name = "Lather", .at = {0, -40, 0}, .size = kLatherSize,
                                                           .color = Color::FromBytes(235, 245, 255), .order = 7,
                                                           .brushWorld = 1.0f, .startsWiped = true});

    // ---- the table and the flower ----
    control->trfTable = Make("Table", level).At(0, -4.3f)
                            .Look(Flat({10.8f, 3.4f}, Color::FromBytes(190, 140, 100), -10)).transform();
    auto flower = Make("Flower", level).At(4.3f, -0.6f);
    Make("FlowerHead", flower).At(0, 0.5f).Look(Flat({0.9f, 0.9f}, Color::FromBytes(250, 120, 160), -3,
                                                   PlaceholderShape::Circle));
    Make("FlowerPot", flower).At(0, -0.3f).Look(Flat({0.8f, 0.9f}, Color::FromBytes(160, 100, 70), -3));
    control->trfFlower = flower.transform();

    // ---- screen 1: the glasses (they leave the screen on their own), then
    // the scissors ----
    auto phase1 = Screen("Phase1", level);
    control->trfPhase1 = phase1.transform();
    auto glassesObject = Make("Glasses", level).At(0, kCharacterAt.y + 3.3f, -0.5f)
                             .Look({.size = {3.0f, 1.0f}, .color = Color::FromBytes(70, 70, 90), .label = "Glasses",
                                    .order = 11});
    auto* glasses = Tool<Level86_Glasses>(glassesObject);
    auto scissorsObject = Make("Scissors", phase1).At(3.2f, -4.0f)
                              .Look({.size = {1.6f, 1.3f}, .color = Color::FromBytes(230, 120, 90), .label = "Scissors",
                                     .order = Level86::kRestOrder});
    auto* scissors = Tool<Level86_Keo>(scissorsObject);
    scissors->touchRequirment = TouchOf(glasses);
    scissors->render = scissorsObject.sprite();
    scissors->clipCut = eng::AudioClips::Get("knife_slice");
    scissors->trfCenter = Make("ScissorsTip", scissorsObject).At(0, 0.9f).transform();
    ActingPointMark::Add(*scissorsObject.go(), {0, 0.9f});  // it works at its tip: a mark shows it while held
    scissors->trfAnim = Make("ScissorsOpen", scissorsObject).At(0, 0.9f).Hidden()
                            .Look(Flat({0.9f, 0.5f}, Color::FromBytes(200, 200, 210), 11, PlaceholderShape::Ellipse))
                            .transform();
    scissors->trfNonAnim = Make("ScissorsShut", scissorsObject).At(0, 0.9f)
                               .Look(Flat({0.3f, 0.6f}, Color::FromBytes(200, 200, 210), 11)).transform();
    for (size_t i = 0; i < std::size(kHairs); ++i) {
        auto hair = Make("Hair" + std::to_string(i + 1), character).At(kHairs[i])
                        .Look(Flat({0.35f, 1.6f}, kHair, 8, PlaceholderShape::RoundedRectangle));
        scissors->sprHairs.emplace_back(hair.sprite());
    }

    // ---- screen 2: the tool chain at the table ----
    auto phase2 = Screen("Phase2", level, Waiting{});
    control->trfPhase2 = phase2.transform();
    auto place = [&](ToolId id, Vector2 size = kToolSize) {
        const ToolPlace& p = kPlaces[id];
        return Make(p.name, phase2).At(p.at.x, p.at.y, -0.5f)
            .Look({.size = size, .color = p.color, .label = p.label, .order = Level86::kRestOrder});
    };
    TouchSpriteRenderer* before = TouchOf(scissors);
    auto chain = [&](auto* tool) {
        tool->touchRequirment = before;
        before = TouchOf(tool);
    };

    auto removerObject = place(kRemover);
    auto* remover = Tool<Level86_Remover>(removerObject);
    chain(remover);
    Works(remover, grime, "nail_file");
    remover->trfDirty = grime.layer->transform();
    auto wet = Make("RemoverWet", removerObject).At(0, 0.2f)
                   .Look(Flat({1.2f, 0.6f}, Color::FromBytes(200, 230, 250), 11, PlaceholderShape::Ellipse));
    wet.sprite()->SetEnabled(false);
    remover->render = wet.sprite();

    auto creamObject = place(kCream);
    auto* cream = Tool<Level86_ShavinCream>(creamObject);
    chain(cream);
    Works(cream, foam, "pour_water");
    cream->render = creamObject.sprite();
    cream->trfRau = stubble.transform();

    auto shaverObject = place(kShaver);
    auto* shaver = Tool<Level86_Shaver>(shaverObject);
    chain(shaver);
    Works(shaver, foam, "blender_whirr");
    shaver->render = shaverObject.sprite();
    shaver->trfFoam = foam.layer->transform();
    shaver->trfEffect = Make("ShaverBuzz", shaverObject).At(0, Level86_Shaver::kTipY).Hidden()
                            .Look(Flat({1.0f, 0.3f}, Color(1, 1, 1, 0.8f), 11)).transform();

    // The tweezers and the extractor are drawn wider, for their names.
    constexpr Vector2 kWideTool{1.9f, kToolSize.y};
    auto tweezersObject = place(kTweezers, kWideTool);
    auto* tweezers = Tool<Level86_Nhip>(tweezersObject);
    chain(tweezers);
    tweezers->render = tweezersObject.sprite();
    tweezers->trfCenter = Make("TweezersTip", tweezersObject).At(0, 0.8f).transform();
    ActingPointMark::Add(*tweezersObject.go(), {0, 0.8f});  // it works at its tip: a mark shows it while held
    for (size_t i = 0; i < std::size(kStrays); ++i) {
        auto stray = Make("Stray" + std::to_string(i + 1), character).At(kStrays[i])
                         .Look(Flat({0.12f, 0.45f}, Color::FromBytes(70, 45, 30), 8));
        tweezers->sprMuns.emplace_back(stray.sprite());
    }

    auto extractorObject = place(kExtractor, kWideTool);
    auto* extractor = Tool<Level86_Ktm>(extractorObject);
    chain(extractor);
    extractor->render = extractorObject.sprite();
    extractor->trfCenter = Make("ExtractorTip", extractorObject).At(0, 0.8f).transform();
    ActingPointMark::Add(*extractorObject.go(), {0, 0.8f});  // it works at its tip: a mark shows it while held
    for (size_t i = 0; i < std::size(kBlackheads); ++i) {
        const std::string n = std::to_string(i + 1);
        auto spot = Dot("Blackhead" + n, character, kBlackheads[i], 0.3f, Color::FromBytes(60, 50, 40), 8);
        auto out = Dot("BlackheadOut" + n, spot, {0, 0}, 0.45f, Color::white(), 9).Hidden();
        out.sprite()->SetColor(Color(1, 1, 1, 0));
        extractor->sprKtm.emplace_back(out.sprite());
    }

    auto cleanserObject = place(kCleanser);
    auto* cleanser = Tool<Level86_Srm>(cleanserObject);
    chain(cleanser);
    cleanser->render = cleanserObject.sprite();
    cleanser->trfCenter = Make("CleanserTip", cleanserObject).At(0, 0.8f).transform();
    ActingPointMark::Add(*cleanserObject.go(), {0, 0.8f});  // it works at its tip: a mark shows it while held
    for (size_t i = 0; i < std::size(kDabs); ++i) {
        auto dab = Dot("Dab" + std::to_string(i + 1), character, kDabs[i], 0.6f, Color::FromBytes(255, 240, 170), 6)
                       .Hidden();
        cleanser->trfSrms.emplace_back(dab.transform());
    }

    auto latherObject = place(kLather);
    auto* lathering = Tool<Level86_Mrm>(latherObject);
    chain(lathering);
    Works(lathering, lather, "pour_water");
    lathering->render = latherObject.sprite();
    lathering->trfSrms = cleanser->trfSrms;
    const Color latherOn = Color::FromBytes(200, 230, 255);
    lathering->sprOnOff = {eng::Placeholder::MakeSprite("Sponge", kToolSize, PlaceholderShape::RoundedRectangle, latherOn),
                           latherObject.sprite()->sprite()};
    lathering->trfEffect = Make("LatherBubbles", latherObject).At(0, Level86_Mrm::kTip.y).Hidden()
                               .Look(Flat({1.0f, 0.8f}, Color(1, 1, 1, 0.8f), 11, PlaceholderShape::Ellipse))
                               .transform();

    auto rinseObject = place(kRinse);
    auto* rinse = Tool<Level86_Vhs>(rinseObject);
    chain(rinse);
    Works(rinse, lather, "pour_water");
    rinse->render = rinseObject.sprite();
    rinse->trfFoam = lather.layer->transform();
    rinse->trfEffect = Make("RinseSpray", rinseObject).At(Level86_Mrm::kRinseTip.x / 2, Level86_Mrm::kRinseTip.y / 2)
                           .Hidden().Rotate(-50)
                           .Look(Flat({0.5f, 2.2f}, Color(0.6f, 0.85f, 1, 0.7f), 11)).transform();

    // The mask rests on the table in a holder placed so that its laid place
    // is the middle of the face; its animation then closes the screen.
    const Vector2 face{kCharacterAt.x + kFace.x, kCharacterAt.y + kFace.y};
    auto holder = Make("MaskHolder", phase2).At(face.x - Level86_Mask::kLaid.x, face.y - Level86_Mask::kLaid.y);
    const ToolPlace& mp = kPlaces[kMask];
    auto maskObject = Make(mp.name, holder).At(mp.at.x - holder.transform()->localPosition().x,
                                               mp.at.y - holder.transform()->localPosition().y, -0.6f)
                          .Look({.size = kToolSize, .color = mp.color, .label = mp.label, .order = Level86::kRestOrder});
    auto* mask = Tool<Level86_Mask>(maskObject);
    mask->touchRequirment = before;
    mask->render = maskObject.sprite();
    mask->trfDrop = Make("MaskDrop", phase2).At(face).transform();
    auto* maskAnim = maskObject.Add<eng::Animator>();
    eng::Ref<eng::Transform> maskT(maskObject.transform());
    maskAnim->AddState("Lay", 1.2f)
        .AddEvent(0, [maskT] {
            if (maskT) eng::Tween::ScaleTo(*maskT, 2.4f, 0.6f).SetLink(*maskT);
        })
        .AddEvent(1.2f, [c = eng::Ref<Level86_AllPhase>(control)] {
            if (c) c->NextPhase3();
        })
        .Then("Laid");
    maskAnim->AddState("Laid", 1, true);
    maskAnim->SetDefaultState("Lay");
    maskAnim->SetEnabled(false);

    // ---- screen 3: dressing up ----
    auto phase3 = Screen("Phase3", level, Waiting{});
    control->trfPhase3 = phase3.transform();
    const Vector2 small{Level86_AllPhase::kCharacterSmall.x, Level86_AllPhase::kCharacterSmall.y};
    const float scale = Level86_AllPhase::kCharacterScale;
    for (const Wear& w : kWears) {
        const std::string name = w.name;
        auto worn = Make(name + "Worn", character).At(w.worn.x, w.worn.y, -0.3f).Hidden()
                        .Look(Flat(w.size * (1 / scale) * 0.9f, w.color, 12, PlaceholderShape::RoundedRectangle));
        auto itemObject = Make(name, phase3).At(w.at.x, w.at.y, -0.5f)
                              .Look({.size = w.size, .color = w.color, .label = name, .order = 10}).Box();
        auto* item = itemObject.Add<DragDropNormal>();  // not a task: the controller reports
        item->touch = itemObject.Add<TouchSpriteRenderer>();
        item->render = itemObject.sprite();
        item->IsMoveBegin = true;
        item->IsDeactive = true;
        item->LayerDrag = 14;
        // Where it is worn once the character stands small at the side,
        // shown by its faint outline there.
        const Vector2 wornAt = small + w.worn * scale;
        auto spot = Make(name + "Spot", phase3).At(wornAt);
        CentredDrop(item, phase3, name + "Drop", wornAt, {2.0f, 2.0f}, {std::max(w.size.x, 1.0f), std::max(w.size.y, 1.0f)});
        item->localPositionDrop = {wornAt.x, wornAt.y, -0.5f};
        ShowsWhatItTakes(spot.transform(), *itemObject.go());
        control->touchPhase3.emplace_back(item->touch);
        item->EventDone.AddListener(*control, [c = eng::Ref<Level86_AllPhase>(control),
                                               t = eng::Ref<TouchSpriteRenderer>(item->touch),
                                               on = eng::Ref<eng::GameObject>(worn.go())] {
            if (on) on->SetActive(true);
            if (c) c->CheckDone(t.get());
        });
    }
}

}  // namespace

void RegisterScenes_Level86() { SceneRegistry::Register("Level86", SceneKind::Numbered, BuildLevel86); }
