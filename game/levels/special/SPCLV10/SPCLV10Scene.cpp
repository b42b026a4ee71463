// "SPCLV10": the makeover. Screen 1: the headband on, the cotton wipes the
// smudge, the stem scissors snip the pack's tag and bring the mask
// scissors, which cut its seal; the mask pack goes on the face and the
// mask fades. Screen 2: foundation, powder, the eyeshadow case dips the
// brush, two eyeshadows, eyebrows, eyeliner, the lens case opens, the
// lens, the eyelashes, the blush and the lipstick, which brings phase 2:
// the earrings, the necklace and the hat, the hat winning.
//
// The face's make-up cards lie on the head; the tools wait along the
// bottom and the sides, each waiting for the one before it.
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/levels/special/SPCLV10/LevelSP10_AllPhase.h"
#include "game/levels/special/SPCLV10/LevelSP10_Tools.h"
#include "game/levels/special/common/SpecialCatalogue.h"
#include "game/levels/special/common/SpecialKit.h"
#include "game/toolkit/ActingPointMark.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using eng::Vector3;

// Screen 2 and phase 2 are parked this far to the left until they are called in, well clear of the
// tools, whose places lie between x -4.2 and 4.2.
constexpr float kWaitX = -14.5f;
// Both heads stand here, and anything parented to a head is placed relative to this point. A place
// given in screen coordinates must therefore have it subtracted first, as the phase-2 pieces do.
constexpr Vector2 kHeadAt{0, 1.0f};
// The make-up cards start here, far below the face. Their place on the face is not in this file:
// each paint tool's constructor passes it to Paints, so moving the lips, say, means changing
// LevelSP10_Lipstick.
constexpr Vector3 kOutOfSight{0, -40, 0};
constexpr Vector2 kShadowFrame{-1.6f, -2.0f};  // where the eyeshadow brush's (0, 0) lies

const Color kSkin = Color::FromBytes(250, 215, 190);

// One make-up card. It has no position because the tool that paints it carries that. The order
// fixes how the layers stack on the face: foundation -10, powder -9, blush -8, then -7 and -6 for
// the finer marks, all below the smudge (-4), headband (-3) and mask (-2) of screen 1.
struct Paint {
    const char* card;
    Vector2 size;
    Color color;
    int order;
};

// The card starts wiped because its tool lays the colour on and is done when little is left
// uncovered. The cotton's smudge is built separately, since it has to start visible and be wiped
// off.
Scratch Card(eng::Transform* head, eng::Camera* cam, const Paint& p) {
    return ScratchSurface(head, cam, {.name = p.card, .at = kOutOfSight, .size = p.size, .color = p.color,
                                      .order = p.order, .brushWorld = 0.45f, .startsWiped = true, .gateClosed = true});
}

// Order 0 is the resting order that a refused scratch tool returns to after being raised to 2 by
// the press. The scale is the size at rest: the lens and eyelash pass 0.7, the same value as rest_
// in LevelSP10_Piece, and the phase-2 pieces pass 0.8.
template <class T>
T* ToolAt(eng::Transform* parent, const std::string& name, Vector2 at, Vector2 size, Color color, const char* label,
          float scale = 1) {
    auto object = Make(name, parent).At(at).Scale(scale).Look({.size = size, .color = color, .label = label, .order = 0});
    return Tool<T>(object);
}

// Builds two nested objects: a spot that stays active and shows what belongs there, and inside it
// a hidden look-alike of the item. The look-alike is what gets returned, for the piece to keep as
// its trfTarget.
eng::Transform* Target(eng::Transform* parent, const std::string& name, Vector2 at, const eng::GameObject& item) {
    auto spot = Make(name + "Spot", parent).At(at);
    ShowsWhatItTakes(spot.transform(), item);
    // An item without a renderer of its own leaves the look-alike without one too, and the order
    // step below is then skipped instead of failing on null.
    const auto* look = item.GetComponent<eng::SpriteRenderer>();
    auto shown = Make(name, spot).Hidden();
    if (look) shown.Add<eng::SpriteRenderer>()->SetSprite(look->sprite());
    // Order 3 puts the placed item above the make-up layers and also above a tool held at order 2.
    if (auto* r = shown.go()->GetComponent<eng::SpriteRenderer>()) r->SetSortingOrder(3);
    return shown.transform();
}

// Used once per phase, so the name prefixes the eyes to keep the two sets apart. The eye centres
// at x -0.9 and 0.9, y -0.2, are what the lens and eyelash targets are measured against; move them
// together.
eng::Transform* Head(eng::Transform* parent, const std::string& name) {
    auto head = Make(name, parent).At(kHeadAt)
                    .Look(Flat({.size = {4.6f, 5.4f}, .shape = PlaceholderShape::Ellipse, .color = kSkin, .order = -12}));
    for (float s : {-1.0f, 1.0f})
        Make(name + (s < 0 ? "EyeL" : "EyeR"), head).At(0.9f * s, -0.2f)
            .Look(Flat({.size = {0.8f, 0.5f}, .shape = PlaceholderShape::Ellipse, .color = Color::white(),
                        .order = -11}));
    return head.transform();
}

// Builds everything first to last in playing order, because a tool is given the touch of the one
// before it and that object must already exist. Links that point forward, such as from the stem
// scissors to the mask scissors, are filled in after both ends are made.
void BuildSPCLV10(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(240, 228, 245);
    FaceAt({4.3f, 6.0f});
    LevelControl* level = LevelRoot({.TimePlay = 300, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* salon = Controller<LevelSP10_AllPhase>(level);

    auto phase1 = Screen("Phase1", level);
    // The head hangs on phase 1 and not on screen 1, so it is shared by both screens and keeps
    // what was put on it when screen 2 comes in.
    eng::Transform* head = Head(phase1, "Melon");

    // ---- screen 1: headband, cotton, scissors, mask ----
    auto screen1 = Screen("Screen1", phase1);
    special::Caption(screen1, "Caption1", "Headband, clean, snip, then the face mask", 6.4f);
    auto* band = ToolAt<LevelSP10_HeadBand>(screen1, "HeadBand", {-3.6f, -4.0f}, {1.8f, 0.8f},
                                            Color::FromBytes(240, 120, 160), "Band");
    band->trfMelon = head;
    // The worn band is a second object on the head, hidden for now. The draggable band belongs to
    // screen 1 and is a different object.
    band->trf = Make("BandOn", head).At(0, 2.2f).Hidden()
                    .Look(Flat({.size = {3.6f, 0.6f}, .color = Color::FromBytes(240, 120, 160), .order = -3}))
                    .transform();
    // Unlike the make-up cards, this one is put in its final place here, because the cotton's
    // constructor uses Scrubbing without a position. Relative to the head, (1.2, -1.4) comes to
    // (1.2, -0.4) in phase 1.
    Scratch smudge = ScratchSurface(head, cam, {.name = "Smudge", .at = {1.2f, -1.4f, 0}, .size = {1.2f, 0.8f},
                                                .color = Color::FromBytes(140, 110, 90), .shape = PlaceholderShape::Ellipse,
                                                .order = -4, .brushWorld = 0.45f, .captioned = false, .gateClosed = true});
    // A sibling of the cotton and not its child, so dragging the cotton leaves the tray where it
    // is.
    auto tray = Make("CottonTray", screen1).At(-1.2f, -4.8f)
                    .Look(Flat({.size = {1.8f, 0.5f}, .color = Color::FromBytes(200, 200, 220), .order = -1}));
    auto* cotton = ToolAt<LevelSP10_Cotton>(screen1, "Cotton", {-1.2f, -4.0f}, {1.2f, 1.0f}, Color::white(), "Cotton");
    Works(cotton, smudge, "nail_file");
    cotton->touchRequirment = {TouchOf(band)};
    cotton->trfTray = tray.transform();

    auto* pack = ToolAt<LevelSP10_MaskCover>(screen1, "MaskPack", {3.6f, -4.0f}, {1.6f, 1.4f},
                                             Color::FromBytes(150, 210, 190), "Mask");
    pack->trfMelon = head;
    // With no position given it is centred on the head. Its 3.8 by 4.4 lies inside the 4.6 by 5.4
    // face, and order -2 covers the smudge and the band.
    auto mask = Make("FaceMask", head).Hidden()
                    .Look(Flat({.size = {3.8f, 4.4f}, .shape = PlaceholderShape::Ellipse,
                                .color = Color::FromBytes(170, 230, 200), .order = -2}));
    pack->renderMask = mask.sprite();
    // Its lower end meets the pack's upper edge: -2.9 - 0.4 = -3.3 and -4.0 + 0.7 = -3.3. Moving
    // the pack means moving the tag as well, since the tag belongs to the screen.
    auto tag = Make("Tag", screen1).At(3.6f, -2.9f)
                   .Look(Flat({.size = {0.3f, 0.8f}, .color = Color::FromBytes(90, 160, 130), .order = 1}));
    // A child of the pack, so it travels with it; at rest it lies at (3.6, -4.4) in screen 1.
    auto seal = Make("Seal", pack).At(0, -0.4f)
                    .Look(Flat({.size = {1.4f, 0.3f}, .color = Color::FromBytes(240, 240, 240), .order = 1}));
    // Shared by both pairs; the cutter is a template parameter, but the fields set here all come
    // from LevelSP10_Cutter. The shut look is visible at order 0 and the open one hidden at order
    // 2, so exactly one shows at the start. The name prefix keeps the children of the two pairs
    // distinct.
    auto scissorsLooks = [](eng::Transform* s, const std::string& name, auto* cutter) {
        cutter->trfOff = Make(name + "Shut", s).Look({.size = {1.6f, 1.3f}, .color = Color::FromBytes(150, 155, 170),
                                                      .label = "Scissors", .order = 0}).transform();
        cutter->trfOn = Make(name + "Open", s).Hidden()
                            .Look({.size = {1.6f, 1.3f}, .color = Color::FromBytes(170, 175, 190), .label = "Scissors",
                                   .order = 2})
                            .transform();
        // The cutting distance is measured from this point and not from the middle of the
        // scissors, so the acting mark below must use the same offset.
        cutter->trfCenter = Make(name + "Blades", s).At(0, 0.7f).transform();
        ActingPointMark::Add(*s->gameObject(), {0, 0.7f});  // it works there: a mark shows it while held
        cutter->clip = eng::AudioClips::Get("soft_chime");
    };
    // The root has no picture of its own, as both looks are children, so the box needs an explicit
    // size. At 1.4 by 1.2 it is slightly smaller than the 1.6 by 1.3 picture.
    auto stem = Make("StemScissors", screen1).At(1.2f, -4.0f).Box(Vector2{1.4f, 1.2f});
    stem.Add<TouchSpriteRenderer>();
    auto* stemCutter = stem.Add<LevelSP10_Scissors>();
    scissorsLooks(stem.transform(), "StemScissors", stemCutter);
    stemCutter->trfPetiole = tag.transform();
    // Lies exactly where the stem scissors lie, so it starts hidden and with its touch off;
    // otherwise two pairs would overlap and compete for the same press.
    auto cut = Make("MaskScissors", screen1).At(1.2f, -4.0f).Box(Vector2{1.4f, 1.2f}).Hidden();
    auto* cutTouch = cut.Add<TouchSpriteRenderer>();
    cutTouch->ActiveFalse();
    auto* maskCutter = cut.Add<LevelSP10_Scissors2>();
    scissorsLooks(cut.transform(), "MaskScissors", maskCutter);
    maskCutter->trfMask = seal.transform();
    maskCutter->touchRequirment = TouchOf(cotton);
    // The stem scissors get both the touch and the transform of the second pair, because bringing
    // it in means undoing both the hiding and the switched-off touch.
    stemCutter->touchScissors = cutTouch;
    stemCutter->trfScissors = cut.transform();
    pack->touchRequirment = cutTouch;

    // ---- screen 2: the make-up ----
    auto screen2 = Screen("Screen2", phase1, Waiting{.x = kWaitX});
    // Screen 1 stays behind screen 2: this band covers its caption.
    Make("Caption2", screen2).At(0, 6.4f).Look({.size = {6.4f, 1.6f}, .color = Color::FromBytes(250, 248, 252),
                                                .label = "Make up the face, tool by tool", .order = -8});
    auto foundationLayer = Make("FoundationLayer", head)
                               .Look(Flat({.size = {4.2f, 5.0f}, .shape = PlaceholderShape::Ellipse,
                                           .color = Color::FromBytes(255, 228, 205), .order = -10}));
    // Alpha 0 instead of Hidden(): the layer is active from the start but invisible, and the
    // foundation keeps its renderer, so revealing it is a matter of colour and not of activation.
    foundationLayer.sprite()->SetColor(Color(1, 1, 1, 0));
    auto* foundation = ToolAt<LevelSP10_Foundation>(screen2, "Foundation", {-3.8f, -3.5f}, {1.4f, 1.2f},
                                                    Color::FromBytes(240, 200, 170), "Base");
    foundation->trfTarget = foundationLayer.sprite();
    // The sponge is a child, so it follows the drag. It sits 0.7 above the tool's middle, which
    // puts it at (-3.8, -2.8) at rest.
    foundation->trfCenter = Make("Sponge", foundation).At(0, 0.7f).transform();
    ActingPointMark::Add(*foundation->gameObject(), {0, 0.7f});  // it works there: a mark shows it while held
    foundation->clip = eng::AudioClips::Get("soft_chime");

    // The order values matter where cards overlap: the second eyeshadow is smaller than the first
    // and one order higher, so the first still shows around it. The colour of shadow1 is reused
    // for the open case and the first brush's tip, which keeps them matched.
    const Paint powder{"Powder", {3.6f, 3.6f}, Color::FromBytes(255, 235, 225), -9};
    const Paint shadow1{"Shadow1", {2.8f, 0.5f}, Color::FromBytes(170, 120, 210), -7};
    const Paint shadow2{"Shadow2", {1.2f, 0.4f}, Color::FromBytes(120, 90, 190), -6};
    const Paint brows{"Brows", {2.8f, 0.4f}, Color::FromBytes(110, 80, 60), -7};
    const Paint liner{"Liner", {2.8f, 0.4f}, Color::FromBytes(40, 30, 40), -6};
    const Paint blush{"Blush", {3.6f, 0.7f}, Color::FromBytes(250, 150, 160), -8};
    const Paint lips{"Lips", {1.4f, 0.5f}, Color::FromBytes(220, 40, 90), -6};

    auto* puff = ToolAt<LevelSP10_PowderPuff>(screen2, "PowderPuff", {-2.0f, -4.0f}, {1.3f, 1.1f},
                                              Color::FromBytes(255, 230, 240), "Puff");
    Works(puff, Card(head, cam, powder), "nail_file");
    puff->touchRequirment = {TouchOf(foundation)};

    // The eyeshadow case and both brushes are placed relative to this frame. In screen 2 the case
    // comes to (-1.6 + 2.64, -2.0 - 1.2) = (1.04, -3.2) and the brushes to (2.97, -4.58).
    auto shadowFrame = Make("ShadowFrame", screen2).At(kShadowFrame);
    auto caseObject = Make("ShadowCase", shadowFrame).At(2.64f, -1.2f).Box(Vector2{1.6f, 1.0f});
    auto* caseTouch = caseObject.Add<TouchSpriteRenderer>();
    auto* shadowCase = caseObject.Add<LevelSP10_ChalkCase>();
    shadowCase->touch = caseTouch;
    shadowCase->trf1 = Make("CaseShut", caseObject).Look({.size = {1.6f, 1.0f}, .color = Color::FromBytes(90, 70, 110),
                                                          .label = "Case", .order = 0}).sprite();
    shadowCase->trf2 = Make("CaseOpen", caseObject).Look({.size = {1.6f, 1.0f}, .color = shadow1.color,
                                                          .label = "", .order = 0}).sprite();
    // The two case looks are held as renderers, so the swap is done by enabling one and disabling
    // the other; both objects stay active.
    shadowCase->trf2->SetEnabled(false);
    auto* chalk1 = ToolAt<LevelSP10_Chalk1>(shadowFrame, "Brush1", {4.57f, -2.58f}, {0.6f, 1.6f},
                                            Color::FromBytes(200, 170, 140), "Brush");
    Works(chalk1, Card(head, cam, shadow1), "nail_file");
    chalk1->touchRequirment = {TouchOf(puff)};
    // Case and brush refer to each other: the brush keeps the case's touch for its own press
    // check, and the case keeps the brush's box and tip colour. Both must exist before these
    // lines.
    chalk1->touchBox = caseTouch;
    shadowCase->boxBrush = chalk1->GetComponent<eng::BoxCollider2D>();
    chalk1->trfColor = Make("Brush1Colour", chalk1).At(0, 0.7f).Hidden()
                           .Look(Flat({.size = {0.5f, 0.4f}, .color = shadow1.color, .order = 1})).transform();
    // The colour in the case lies along its top edge, clear of its caption.
    chalk1->trfColor3 = Make("CaseColour", caseObject).At(0, 0.38f)
                            .Look(Flat({.size = {1.0f, 0.22f}, .color = shadow1.color, .order = 1})).transform();
    shadowCase->trfColor = chalk1->trfColor;
    // The second brush shares the first one's place and takes over from it later. It is given no
    // touch to wait for; what holds it back is that its box is disabled.
    auto chalk2Object = Make("Brush2", shadowFrame).At(4.57f, -2.58f)
                            .Look({.size = {0.6f, 1.6f}, .color = Color::FromBytes(120, 90, 190), .label = "",
                                   .order = 0})
                            .Box();
    chalk2Object.Add<TouchSpriteRenderer>();
    auto* chalk2 = chalk2Object.Add<LevelSP10_Chalk2>();
    Works(chalk2, Card(head, cam, shadow2), "nail_file");
    chalk2Object.sprite()->SetEnabled(false);
    // Hiding the sprite alone would leave an invisible box over the first brush, able to catch
    // presses meant for it.
    chalk2->GetComponent<eng::BoxCollider2D>()->SetEnabled(false);
    chalk1->renderChalk2 = chalk2Object.sprite();
    // The first brush holds this tip colour although it is parented to the second, because the
    // first brush's ending is what prepares the second.
    chalk1->trfColor2 = Make("Brush2Colour", chalk2Object).At(0, 0.7f).Hidden()
                            .Look(Flat({.size = {0.5f, 0.4f}, .color = shadow2.color, .order = 1})).transform();

    auto* brow = ToolAt<LevelSP10_Eyebrow>(screen2, "Eyebrow", {-3.5f, -5.0f}, {1.6f, 0.6f}, brows.color, "Brow");
    Works(brow, Card(head, cam, brows), "nail_file");
    brow->touchRequirment = {TouchOf(chalk2)};
    auto* line = ToolAt<LevelSP10_Eyeliner>(screen2, "Eyeliner", {-1.6f, -5.4f}, {1.6f, 0.6f},
                                            Color::FromBytes(60, 50, 70), "Liner");
    Works(line, Card(head, cam, liner), "nail_file");
    line->touchRequirment = {TouchOf(brow)};

    auto* lensCase = ToolAt<LevelSP10_LensCase>(screen2, "LensCase", {4.2f, -1.4f}, {1.2f, 1.0f},
                                                Color::FromBytes(120, 200, 230), "Lens");
    auto* lens = ToolAt<LevelSP10_Lens>(screen2, "Lens", {4.2f, 0.6f}, {1.0f, 1.0f}, Color::FromBytes(90, 150, 230),
                                        "", 0.7f);
    // The lens cannot be picked up yet; its touch is handed to the lens case below, which opens on
    // release.
    TouchOf(lens)->ActiveFalse();
    lens->touchRequirment = TouchOf(line);
    lens->trfTarget = Target(head, "LensOn", {0.9f, -0.2f}, *lens->gameObject());
    lensCase->touchActive = TouchOf(lens);
    auto* lash = ToolAt<LevelSP10_Eyelash>(screen2, "Eyelash", {4.2f, 2.6f}, {1.2f, 1.0f}, Color::FromBytes(40, 30, 40),
                                           "", 0.7f);
    // Too small to hold its name: the name rides under it.
    Make("EyelashName", lash).At(0, -0.9f)
        .Look({.size = {2.2f, 0.7f}, .color = Color(1, 1, 1, 0.75f), .label = "Eyelash", .order = 1});
    lash->touchRequirment = TouchOf(lens);
    // Sits 0.5 above the centre of the left eye, while the lens goes exactly on the right one.
    lash->trfTarget = Target(head, "LashOn", {-0.9f, 0.3f}, *lash->gameObject());
    auto* cheek = ToolAt<LevelSP10_Blush>(screen2, "BlushBrush", {-4.0f, 2.6f}, {1.4f, 1.4f}, blush.color, "Blush");
    Works(cheek, Card(head, cam, blush), "nail_file");
    // The blush waits for two tools at once, eyelash and lens, through fields of its own that its
    // MayPress override reads, not through the touchRequirment list the other scratch tools fill.
    cheek->touchRequirmentR = TouchOf(lash);
    cheek->touchRequirmentL = TouchOf(lens);
    auto* lipstick = ToolAt<LevelSP10_Lipstick>(screen2, "Lipstick", {-4.2f, 0.2f}, {0.8f, 1.6f}, lips.color, "Lipstick");
    Works(lipstick, Card(head, cam, lips), "nail_file");
    lipstick->touchRequirment = {TouchOf(cheek)};

    // ---- phase 2: the pieces ----
    auto phase2 = Screen("Phase2", level, Waiting{.x = kWaitX});
    special::Caption(phase2, "Caption3", "Earrings, necklace, then the hat", 6.4f);
    eng::Transform* head2 = Head(phase2, "Melon2");
    // Here at is the resting place and place the destination, both in phase-2 coordinates.
    struct Piece {
        const char* name;
        Vector2 at, place, size;
        Color color;
    };
    const Piece pieces[] = {{"Earrings", {-2.8f, -4.6f}, {2.4f, -0.6f}, {2.2f, 1.0f}, Color::FromBytes(250, 210, 60)},
                            {"Necklace", {0, -4.6f}, {0, -2.2f}, {2.6f, 0.8f}, Color::FromBytes(240, 240, 250)},
                            {"Hat", {2.8f, -4.6f}, {0, 3.6f}, {3.0f, 1.2f}, Color::FromBytes(120, 80, 160)}};
    // Null on the first pass, so the earrings wait for nothing. After that it is the touch of the
    // previous piece, which makes the array order the playing order.
    eng::Ref<TouchSpriteRenderer> before;
    for (const Piece& p : pieces) {
        auto* piece = ToolAt<LevelSP10_DragDropPhase3>(phase2, p.name, p.at, p.size, p.color, p.name, 0.8f);
        piece->touchRequirment = before;
        // The target is a child of the head, hence the subtraction. The hat's (0, 3.6) becomes (0,
        // 2.6) and the earrings' (2.4, -0.6) become (2.4, -1.6).
        piece->trfTarget = Target(head2, std::string(p.name) + "On", p.place - kHeadAt, *piece->gameObject());
        before = TouchOf(piece);
    }
    // The loop leaves the last piece's touch here, the hat's, and that is the one that ends the
    // level. A piece appended to the array would take over that role.
    salon->touchEnd = before;

    salon->trfPhase1 = phase1.transform();
    // Screen 2 is nested in phase 1, so moving phase 1 moves it too, along with the head.
    salon->trfPhase1_2 = screen2.transform();
    salon->trfPhase2 = phase2.transform();
}

}  // namespace

void RegisterScenes_SPCLV10() { special::RegisterSpecial(10, BuildSPCLV10); }
