// "Level163": the pet spa in fourteen steps. Phase 1 takes the pet's things
// off. Phase 2 baths it: gel, massage foam, shower, towel, cucumber slices
// on the eyes, two clay masks, the slices off, a second shower. Phase 3
// dries it in the machine, drops into both ears, cleans them with a swab
// and trims the fur; the last snip plays the pet's cheer and wins.
//
// The pet stays in the middle with its five bath cards on it. The phase
// containers wait at x -14.5; every tool a step brings in waits in its
// holder at world x 14.5 and comes to 0.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/core/SpineAnim.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/kit/NameTag.h"
#include "game/kit/ScratchSurface.h"
#include "game/levels/numbered/Level163/Level163_AllPhase.h"
#include "game/levels/numbered/Level163/Level163_Tools.h"
#include "game/toolkit/ActingPointMark.h"
#include "game/toolkit/BrushTipMark.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using eng::Vector3;

constexpr float kWaitX = -14.5f;  // phase containers
constexpr float kAway = 14.5f;    // tool holders
// Cards wait out of sight until their tool places them.
constexpr Vector3 kOutOfSight{0, -40, 0};
// The gel, foam and wet cards share kCoat and the two masks share kFace, so a later card covers
// the same area as the one before it.
constexpr Vector2 kCoat{4.4f, 4.0f};
constexpr Vector2 kFace{2.8f, 1.8f};
// These points are used under three parents: the pet, the slices' holder and the level. They line
// up because the pet stands at the origin and the holder comes to x 0; while it waits, the first
// mark is at 14.5 - 0.7 = 13.8.
constexpr Vector2 kEyes[] = {{-0.7f, 1.9f}, {0.7f, 1.9f}};
// Given in the pet's space, not the dried coat's; the coat's own height is taken off where the
// tufts are made.
constexpr Vector2 kTufts[] = {{-1.3f, 0.0f}, {0.0f, -0.5f}, {1.3f, 0.0f}};
constexpr int kBrushTexels = 32;

const Color kFur = Color::FromBytes(240, 220, 190), kMud = Color::FromBytes(150, 115, 80);
const Color kSlice = Color::FromBytes(150, 210, 110);

Scratch Card(eng::Transform* pet, eng::Camera* cam, const std::string& name, Vector2 size, Color color, int order) {
    // A card starts wiped and with its gate closed, so it has nothing to show until a tool works
    // on it. The order decides which card covers which.
    return ScratchSurface(pet, cam, {.name = name, .at = kOutOfSight, .size = size, .color = color, .order = order,
                                     .brushTexels = kBrushTexels, .startsWiped = true, .gateClosed = true});
}

// A holder waiting at world x 14.5 and the tool in it at its rest point.
ObjectBuilder Holder(LevelControl* level, const std::string& name, float y = 0) {
    return Make(name, level).At(kAway, y);
}

template <class T>
T* BathTool(eng::Transform* parent, const std::string& name, Vector2 size, Color color, const char* label) {
    // The rest point is local to the parent. In a holder the tool therefore waits off to the side
    // and arrives with it, without a position change of its own.
    const Vector3 rest = Level163_Tool::kRest;
    auto object = Make(name, parent).At(rest.x, rest.y).Look({.size = size, .color = color, .label = label});
    T* tool = Tool<T>(object);
    // The sprite exists only after Look, so it is handed to the tool here; the massage setup below
    // reads it back through render.
    tool->render = object.sprite();
    return tool;
}

// A shower's stream from the head down to the point it wets.
eng::Transform* Stream(eng::Component* shower, Vector3 tip) {
    // The stream is centred halfway to the tip and raised by 0.4: a tip at (-1, -2) would put it
    // at (-0.5, -0.6). As a child of the shower it follows the drag, and it starts hidden.
    return Make(shower->gameObject()->name + "Water", shower).At(tip.x / 2, tip.y / 2 + 0.4f).Hidden()
        .Look(Flat({.size = {0.5f, 1.4f}, .color = Color::FromBytes(120, 190, 250), .order = 3}))
        .transform();
}

std::shared_ptr<eng::SkeletonData> PetSkeleton() {
    auto data = std::make_shared<eng::SkeletonData>();
    // Animations are looked up by name, so these strings must match the ones asked for in play,
    // such as the "Idle" set on the skeleton below.
    data->name = "Pet";
    data->AddAnimation("Idle", 1.0f);
    data->AddAnimation("Wet_Dry", 0.9f);  // 3 s at the machine's 0.3
    data->AddAnimation("Stand_Dry_2", 1.2f);
    data->AddAnimation("Win", 1.0f);
    return data;
}

eng::SpritePtr Button(const char* name, Color color) {
    return eng::Placeholder::MakeSprite(name, {0.8f, 0.8f}, PlaceholderShape::Circle, color);
}

void BuildLevel163(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(222, 238, 244);
    LevelControl* level = LevelRoot({.TimePlay = 300, .TimeDone = 1, .IsReduceLive = false}, cam);
    // The controller is made before the pet and the tools because the sections below fill its
    // fields as they build their objects.
    auto* spa = Controller<Level163_AllPhase>(level);
    spa->clip = eng::AudioClips::Get("finish_sparkle");

    // ---- the pet and its bath cards ----
    auto pet = Make("Pet", level);
    // The pet's body, head, features and mud take orders -10 to -7, which keeps them under the
    // bath cards at 1 to 5. The dried coat at 6, its tufts at 7 and the loose items at 8 go above
    // those cards.
    Make("PetBody", pet).At(0, -0.6f)
        .Look(Flat({.size = {4.6f, 3.0f}, .shape = PlaceholderShape::Ellipse, .color = kFur, .order = -10}));
    Make("PetHead", pet).At(0, 1.7f)
        .Look(Flat({.size = {3.4f, 2.6f}, .shape = PlaceholderShape::Ellipse, .color = kFur, .order = -9}));
    // The sign gives both the side and the name: -1 makes EarLeft at x -2 and 1 makes EarRight at
    // x 2.
    for (float s : {-1.0f, 1.0f})
        Make(s < 0 ? "EarLeft" : "EarRight", pet).At(2 * s, 1.13f)
            .Look(Flat({.size = {1.0f, 1.2f}, .shape = PlaceholderShape::Ellipse, .color = Color::FromBytes(230, 190, 160),
                        .order = -8}));
    for (size_t i = 0; i < std::size(kEyes); ++i)
        Make("Eye" + std::to_string(i + 1), pet).At(kEyes[i])
            .Look(Flat({.size = {0.4f, 0.4f}, .shape = PlaceholderShape::Circle, .color = Color::FromBytes(60, 50, 40),
                        .order = -8}));
    auto pose = Make("PetPose", pet).At(0, 1.0f);
    auto* skeleton = pose.Add<eng::SkeletonAnimation>(PetSkeleton());
    skeleton->animationName = "Idle";
    skeleton->loop = true;
    auto* poseLook = pose.Add<eng::SkeletonPlaceholder>();
    poseLook->size = {0.9f, 0.4f};
    poseLook->label = "Pet";
    poseLook->color = Color::FromBytes(230, 120, 130);
    // SpineAnim sits on the pet while the skeleton it drives is on the PetPose child, so the link
    // has to be set by hand.
    auto* anim = pet.Add<SpineAnim>();
    anim->bone = skeleton;
    spa->anim = anim;
    // The 0.8 alpha lets the fur show through the mud. The controller keeps the transform of this
    // one object, apart from the cards.
    spa->trfDir = Make("Mud", pet).At(0, 0.2f)
                      .Look({.size = {3.2f, 1.8f}, .shape = PlaceholderShape::Ellipse,
                             .color = Color(kMud.r, kMud.g, kMud.b, 0.8f), .label = "muddy", .order = -7})
                      .transform();

    // Orders rise in the sequence of use, so a new layer appears over the one it replaces. Phase
    // 2's tools share these five cards, which is why they are built before any tool and belong to
    // the pet instead of a phase.
    Scratch gel = Card(pet, cam, "GelCard", kCoat, Color::FromBytes(190, 240, 200), 1);
    Scratch foam = Card(pet, cam, "FoamCard", kCoat, Color::white(), 2);
    Scratch wet = Card(pet, cam, "WetCard", kCoat, Color::FromBytes(140, 180, 220), 3);
    Scratch mask1 = Card(pet, cam, "MaskCard1", kFace, Color::FromBytes(170, 140, 110), 4);
    Scratch mask2 = Card(pet, cam, "MaskCard2", kFace, Color::FromBytes(120, 170, 140), 5);

    // ---- phase 1: the pet's things off ----
    auto phase1 = Screen("Phase1", level);
    Caption(phase1, "Take the pet's things off", "Caption1");
    struct Thing {
        const char* name;
        Vector2 at, size;
        Color color;
    };
    const Thing things[] = {{"Hat", {0, 3.4f}, {1.8f, 1.0f}, Color::FromBytes(230, 80, 90)},
                            {"Sweater", {0, -0.8f}, {3.4f, 1.6f}, Color::FromBytes(90, 120, 220)},
                            {"Boots", {-1.6f, -2.4f}, {1.6f, 1.0f}, Color::FromBytes(120, 80, 60)}};
    for (const Thing& t : things) {
        // The items are children of phase 1, so they move with its container. Their order of 8
        // draws them over the pet's body and mud.
        auto* item = Tool<Level163_DragDropPhase1>(
            Make(t.name, phase1).At(t.at).Look({.size = t.size, .color = t.color, .label = t.name, .order = 8}));
        // The controller follows the items through this list of touches, so a new thing in the
        // table above joins it without further wiring.
        spa->touchPhase1s.emplace_back(TouchOf(item));
    }

    // ---- phase 2: the bath ----
    auto phase2 = Screen("Phase2", level, Waiting{.x = kWaitX});
    Caption(phase2, "Give the pet a bath and a face mask", "Caption2");
    // The gel hangs directly from phase 2 and so arrives with the phase. The later bath tools have
    // holders under the level and can come in one at a time.
    auto* gelTool = BathTool<Level163_ShowerGel>(phase2, "ShowerGel", {1.0f, 1.6f}, Color::FromBytes(110, 200, 130),
                                                "Gel");
    Works(gelTool, gel, "pour_water");
    MarkBrushTip(*gelTool);

    auto massageHolder = Holder(level, "MassageHolder");
    auto* massage = BathTool<Level163_Massage>(massageHolder, "Massage", {1.9f, 1.4f}, Color::white(), "Sponge");
    Works(massage, foam, "nail_file");
    MarkBrushTip(*massage);
    // Besides the card it works, a tool may hold the sheet of the step before: gel for the sponge,
    // foam for the shower, the first mask for the second clay and the second mask for the last
    // shower. Changing the order of steps means changing both links.
    massage->rubsheetFoam1 = gel.sheet;
    // Entry 0 is the orange sponge and entry 1 the white look it was built with. The second is
    // read from render, so this must follow BathTool.
    massage->sprOnOff = {
        eng::Placeholder::MakeSprite("Sponge", {1.9f, 1.4f}, PlaceholderShape::RoundedRectangle,
                                     Color::FromBytes(255, 200, 120)),
        massage->render->sprite()};

    auto showerHolder = Holder(level, "ShowerHolder");
    auto* shower = BathTool<Level163_Shower>(showerHolder, "Shower", {1.7f, 1.2f}, Color::FromBytes(90, 150, 220),
                                             "Shower");
    // The wet card is shared by this shower, the towel and the second shower, so each takes it up
    // in the state the previous user left it.
    Works(shower, wet, "pour_water");
    MarkBrushTip(*shower);
    shower->rubsheetFoam2 = foam.sheet;
    // The stream is placed from the same tip constant that the shower class provides, so a change
    // to that constant moves the picture too.
    shower->trfWater = Stream(shower, Level163_Tool::kShower.tip);

    auto towelHolder = Holder(level, "TowelHolder");
    auto* towel = BathTool<Level163_Towel>(towelHolder, "Towel", {1.8f, 1.4f}, Color::FromBytes(240, 150, 170),
                                           "Towel");
    Works(towel, wet, "nail_file");

    // The slices come with faint marks of where they go.
    auto slices = Holder(level, "Slices");
    // Each pass makes three objects for one eye: the slice to drag, the mark of its place and a
    // hidden slice already on the eye. The loop index ties them together.
    for (size_t i = 0; i < std::size(kEyes); ++i) {
        const std::string n = std::to_string(i + 1);
        // Positions are local to the holder: the first slice waits at world x 14.5 - 1.5 = 13 and
        // comes to -1.5.
        auto* slice = Tool<Level163_Cucumber>(Make("Slice" + n, slices).At(i == 0 ? -1.5f : 1.5f, -5)
                                                  .Look({.size = {1.0f, 1.0f}, .shape = PlaceholderShape::Circle,
                                                         .color = kSlice, .label = "", .order = 8}));
        // Too small for its word: the name rides above the slice.
        NameTag(slice->gameObject(), "Cucumber", {0, 0.95f}, 8, {2.0f, 0.5f});
        auto mark = Make("EyeSpot" + n, slices).At(kEyes[i]);
        ShowsWhatItTakes(mark.transform(), *slice->gameObject());
        // The placed slice belongs to the level, not to the holder, so it stays on the eye
        // wherever the holder goes.
        auto placed = Make("EyeSlice" + n, level).At(kEyes[i]).Hidden()
                          .Look({.size = {1.0f, 1.0f}, .shape = PlaceholderShape::Circle, .color = kSlice, .label = "",
                                 .order = 8});
        auto* off = Tool<Level163_Cucumber2>(placed);
        // Its touch starts off, so showing the slice does not by itself let the player take it
        // away; the touch has to be switched on separately.
        TouchOf(off)->ActiveFalse();
        // The two lists are filled in step: entry i of both is the slice on eye i. Adding to one
        // without the other would pair a slice with the wrong touch.
        spa->trfCucumbers.emplace_back(placed.transform());
        spa->touchCucumbers.emplace_back(TouchOf(off));
    }

    auto clay1Holder = Holder(level, "ClayMask1Holder");
    auto* clay1 = BathTool<Level163_ClayMask1>(clay1Holder, "ClayMask1", {1.2f, 1.8f}, Color::FromBytes(170, 140, 110),
                                               "Clay");
    Works(clay1, mask1, "nail_file");
    MarkBrushTip(*clay1);
    // The pot is scenery with a holder of its own, so it can come and go independently of either
    // clay tool.
    auto box = Holder(level, "ClayMaskBox");
    Make("ClayPot", box).At(-2.6f, -4.6f)
        .Look({.size = {1.6f, 1.2f}, .shape = PlaceholderShape::Ellipse, .color = Color::FromBytes(200, 170, 130),
               .label = "Clay", .order = -2});

    auto clay2Holder = Holder(level, "ClayMask2Holder");
    auto* clay2 = BathTool<Level163_ClayMask2>(clay2Holder, "ClayMask2", {1.2f, 1.8f}, Color::FromBytes(120, 170, 140),
                                               "Mask");
    Works(clay2, mask2, "nail_file");
    MarkBrushTip(*clay2);
    clay2->rubsheetWash1 = mask1.sheet;
    auto clayOnBrush = Make("ClayOnBrush", clay2).At(0, 0.7f)
                           .Look(Flat({.size = {0.7f, 0.4f}, .color = Color::FromBytes(120, 170, 140), .order = 1}));
    // The alpha of 0 makes the clay on the brush invisible at first. The tool gets the sprite, not
    // the object, so it can change the colour directly.
    clayOnBrush.sprite()->SetColor(Color(1, 1, 1, 0));
    clay2->renderBrush = clayOnBrush.sprite();

    auto shower2Holder = Holder(level, "Shower2Holder");
    auto* shower2 = BathTool<Level163_Shower2>(shower2Holder, "Shower2", {1.7f, 1.2f}, Color::FromBytes(60, 130, 210),
                                               "Shower");
    // This works the wet card again instead of a sixth one; its order of 3 lies below the masks' 4
    // and 5.
    Works(shower2, wet, "pour_water");
    MarkBrushTip(*shower2);
    shower2->rubsheetWash2 = mask2.sheet;
    shower2->trfWater = Stream(shower2, Level163_Tool::kShower.tip);

    // ---- phase 3: dry, ears, trim ----
    auto phase3 = Screen("Phase3", level, Waiting{.x = kWaitX});
    Caption(phase3, "Dry the pet, clean its ears, trim its fur", "Caption3");
    // The dried, fluffed coat lies over the whole pet, so it carries its name.
    auto furs = Make("DriedFur", phase3).At(0, 0.6f).Hidden()
                    .Look({.size = {4.2f, 4.4f}, .shape = PlaceholderShape::Ellipse, .color = Color::FromBytes(252, 240, 222),
                           .label = "Pet", .order = 6});
    auto machine = Make("DryMachine", phase3).At(0, -4.8f)
                       .Look({.size = {3.0f, 1.6f}, .color = Color::FromBytes(120, 130, 150), .label = "Dryer", .order = 0})
                       .Box();
    // The machine is tapped, not dragged, so it has a bare touch whose press goes straight to the
    // controller, with no tool component between them.
    auto* machineTouch = machine.Add<TouchSpriteRenderer>();
    machineTouch->eventOnMouseDown.Subscribe(*spa, &Level163_AllPhase::TouchDryMachine);
    // In both pairs entry 0 is the dim button and entry 1 the bright one, so the same index means
    // the same state for either colour.
    spa->sprBtnGreen = {Button("", Color::FromBytes(60, 110, 60)), Button("", Color::FromBytes(90, 230, 90))};
    spa->sprBtnRed = {Button("", Color::FromBytes(110, 50, 50)), Button("", Color::FromBytes(240, 70, 70))};
    spa->renderBtnGreen = Make("BtnGreen", machine).At(-1.0f, 0).Look(Flat({0.5f, 0.5f}, Color::white(), 1)).sprite();
    spa->renderBtnRed = Make("BtnRed", machine).At(1.0f, 0).Look(Flat({0.5f, 0.5f}, Color::white(), 1)).sprite();
    // The machine starts with green lit and red dim. Until this point both buttons are plain white
    // squares.
    spa->renderBtnGreen->SetSprite(spa->sprBtnGreen[1]);
    spa->renderBtnRed->SetSprite(spa->sprBtnRed[0]);

    auto ears = Holder(level, "EarViews");
    // The views take their position from the swab's own kEar, mirrored by the sign, so the ears
    // shown stay where the swab expects them.
    for (float s : {-1.0f, 1.0f})
        Make(s < 0 ? "EarLeftView" : "EarRightView", ears).At(Level163_Cotton::kEar.x * s, Level163_Cotton::kEar.y)
            .Look(Flat({.size = {1.2f, 1.4f}, .shape = PlaceholderShape::Ellipse, .color = Color::FromBytes(240, 180, 170),
                        .order = 7}));
    auto dropperHolder = Holder(level, "DropperHolder");
    auto* dropper = Tool<Level163_EarDrop>(Make("Dropper", dropperHolder).At(0, -5)
                                               .Look({.size = {1.3f, 1.6f}, .color = Color::FromBytes(160, 200, 240),
                                                      .label = "Dropper", .order = 0}));
    dropper->clip = eng::AudioClips::Get("soft_chime");
    // The right ear comes first here, unlike the ear loops above, so entry 0 of both lists below
    // is the right one.
    for (float s : {1.0f, -1.0f}) {
        const Vector2 at{2 * s, 2.0f};
        auto drop = Make(s > 0 ? "DropRight" : "DropLeft", dropperHolder).At(at).Hidden().Scale(0.3f)
                        .Look(Flat({.size = {0.3f, 0.4f}, .shape = PlaceholderShape::Ellipse,
                                    .color = Color::FromBytes(90, 160, 240), .order = 9}));
        dropper->trfWaters.emplace_back(drop.transform());
        // The dropper's stop is kAbove higher than the drop it releases: for the right ear the
        // drop is at (2, 2) and the stop at (2, 2 + kAbove). Both lists must keep the same order
        // and length.
        dropper->posEnds.push_back({at.x, at.y + Level163_EarDrop::kAbove, 0});
    }

    auto cottonHolder = Holder(level, "CottonHolder");
    auto cottonObject = Make("Cotton", cottonHolder).At(0, -5)
                            .Look({.size = {0.4f, 1.8f}, .color = Color::white(), .label = "", .order = 0});
    auto* cotton = Tool<Level163_Cotton>(cottonObject);
    NameTag(cottonObject, "Cotton bud", {0, -1.2f}, 1, {2.2f, 0.5f});
    // The tip is a separate sprite so that its colour can change without the stick's; the tint
    // below starts it off yellowish.
    cotton->render2 = Make("CottonTip", cottonObject).At(0, 0.8f)
                          .Look(Flat({.size = {0.6f, 0.5f}, .shape = PlaceholderShape::Ellipse,
                                      .color = Color::FromBytes(250, 250, 250), .order = 1}))
                          .sprite();
    cotton->render2->SetColor(Color(0.85f, 0.75f, 0.55f, 1));

    // This holder sits at y -5, while the others stay at 0 and leave the height to their contents.
    // The scissors' kRest is therefore measured from that lower point.
    auto scissorsHolder = Holder(level, "ScissorsHolder", -5);
    // The scissors are put together by hand: the parent has the box and the touch but no sprite,
    // and the picture is on two children, shut and open, of which the open one starts hidden.
    auto scissorsObject = Make("Scissors", scissorsHolder).At(Level163_Scissors::kRest.x, Level163_Scissors::kRest.y)
                              .Box(Vector2{2.0f, 1.6f});
    scissorsObject.Add<TouchSpriteRenderer>();
    auto* scissors = scissorsObject.Add<Level163_Scissors>();
    scissors->trfOff = Make("ScissorsShut", scissorsObject)
                           .Look({.size = {2.0f, 1.6f}, .color = Color::FromBytes(150, 155, 170), .label = "Scissors"})
                           .transform();
    scissors->trfOn = Make("ScissorsOpen", scissorsObject).Hidden()
                          .Look({.size = {2.0f, 1.6f}, .color = Color::FromBytes(170, 175, 190), .label = "Scissors",
                                 .order = 2})
                          .transform();
    constexpr Vector2 kBlades{0, 0.9f};
    // The cutting point and its visible mark both use kBlades, so the mark cannot drift from the
    // point the tool is given.
    scissors->trfCenter = Make("Blades", scissorsObject).At(kBlades).transform();
    ActingPointMark::Add(*scissorsObject.go(), kBlades);
    scissors->clip = eng::AudioClips::Get("soft_chime");
    // The coat stands at y 0.6, so 0.6 comes off to keep the tufts at their intended height: the
    // first becomes local (-1.3, -0.6), which is y 0 again. As children of the hidden coat they
    // appear together with it.
    for (size_t i = 0; i < std::size(kTufts); ++i)
        scissors->trfHairs.emplace_back(Make("Tuft" + std::to_string(i + 1), furs).At(kTufts[i] - Vector2{0, 0.6f})
                                            .Look(Flat({.size = {0.4f, 1.0f}, .color = Color::FromBytes(220, 200, 170),
                                                        .order = 7}))
                                            .transform());

    // ---- the chain's wiring ----
    spa->trfPhase1 = phase1.transform();
    spa->trfPhase2 = phase2.transform();
    spa->trfPhase3 = phase3.transform();
    // The controller gets the holders, not the tools inside them, so its slides and a tool's own
    // drag or return act on different transforms.
    spa->trfMassage = massageHolder.transform();
    spa->trfShower = showerHolder.transform();
    spa->trfTowel = towelHolder.transform();
    spa->trfCucumber = slices.transform();
    spa->trfClayMask1 = clay1Holder.transform();
    spa->trfClayMaskBox = box.transform();
    spa->trfClayMask2 = clay2Holder.transform();
    spa->trfShower2 = shower2Holder.transform();
    spa->trfMachine = machine.transform();
    spa->trfFurs = furs.transform();
    // The field names do not follow the contents here: trfEar1 is the holder with both ear views,
    // and trfEar2 is the dropper's holder with its two drops.
    spa->trfEar1 = ears.transform();
    spa->trfEar2 = dropperHolder.transform();
    spa->trfCotton = cottonHolder.transform();
    spa->trfScissors = scissorsHolder.transform();
}

}  // namespace

// The build function is passed, not called, so registering creates no objects. The name is the key
// under which the scene is found.
void RegisterScenes_Level163() { SceneRegistry::Register("Level163", SceneKind::Numbered, BuildLevel163); }
