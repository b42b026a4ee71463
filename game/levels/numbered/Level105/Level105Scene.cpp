// Level 105: the manicure. One hand, a chain of tools each brought in by
// the one before: the swab wipes the dirt off, a tap on the bowl soaks the
// hand, the pliers pluck the hangnails, the clippers cut the long nails,
// the file shapes them while the cotton pad takes the old polish off, the
// gel goes on every nail and a new nail on every gel dot, and the brush
// spreads the cream until the dry patch is gone. Then the hand leaves.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "game/core/EmojiControl.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level105/Level105_AllPhase.h"
#include "game/levels/numbered/Level105/Level105_Gel.h"
#include "game/levels/numbered/Level105/Level105_Nail.h"
#include "game/levels/numbered/Level105/Level105_NailClippers.h"
#include "game/levels/numbered/Level105/Level105_NailDestroy.h"
#include "game/levels/numbered/Level105/Level105_NailFile.h"
#include "game/levels/numbered/Level105/Level105_Pliers.h"
#include "game/levels/numbered/Level105/Level105_Rubbing.h"
#include "game/toolkit/ActingPointMark.h"
#include "game/toolkit/EraseProgress.h"

namespace {

using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using RubsheetAsset::Rubsheet;

// Where the hand hangs; its parts are placed in world terms around it.
constexpr Vector2 kHand{-2.21f, 7.22f};
// The screens wait off to the right until brought in.
constexpr float kWaiting = 14.5f;
// The four fingers, and where their nails sit.
constexpr float kFingerX[] = {-1.35f, 0.1f, 1.55f, 3.0f};
// Cut, filed and placed nails and the gel dots all sit at this height, so one can take another's
// place without a jump.
constexpr float kNailY = 3.25f;
// Higher than kNailY because the long nail is taller: at 1.2 high it spans 3.0 to 4.2, while the
// cut nail, 0.7 high, spans 2.9 to 3.6. What shows above 3.6 is the part that gets cut.
constexpr float kLongNailY = 3.6f;
// The fingers with a hangnail to pluck.
constexpr int kHangnails[] = {0, 2, 3};

const Color kSkin = Color::FromBytes(240, 200, 170);

// Turns a world place into an offset from the hand, for parts made as its children: the palm's
// (0.6, -2.2) becomes (2.81, -9.42). This holds as long as the hand is built without turn or
// scale.
Vector2 OnHand(Vector2 world) { return {world.x - kHand.x, world.y - kHand.y}; }

// A rubbing surface whose tool works in `mode`; one painted on in Restore
// mode starts wiped away.
Rubsheet* Surface(eng::kit::ObjectBuilder& parent, eng::Camera* cam, const std::string& name, Vector2 at,
                  Vector2 size, Color color, int order, float brushWorld, Rubsheet::ScratchMode mode) {
    // Only the sheet is returned; callers fetch the EraseProgress and the SpriteRenderer from it
    // with GetComponent, so these have to sit on the same object.
    return kit::ScratchSurface(parent, cam,
                               {.name = name, .at = {at.x, at.y, 0}, .size = size, .color = color, .order = order,
                                .brushWorld = brushWorld, .startsWiped = mode == Rubsheet::ScratchMode::Restore})
        .sheet;
}

// The loop is set to play from the start but at volume 0, so the tool that gets the source makes
// itself heard by raising the volume, not by starting the sound.
eng::AudioSource* RubSound(eng::GameObject* tool) {
    eng::AudioSource* source = kit::LoopSound(tool, "pour_water", /*playsAtStart=*/true);
    source->volume = 0;
    return source;
}

// A tool's working point, `offset` from its middle.
eng::Transform* Tip(eng::kit::ObjectBuilder& tool, Vector2 offset) {
    // The tools act at their tip, well off the finger: while one is held, a
    // mark shows the point that works.
    ActingPointMark::Add(*tool.go(), offset);
    // The tip is a child of the tool and so moves with it. It uses the same offset as the mark,
    // which keeps the point the player sees and the point the tool works with together.
    return kit::Make(tool.go()->name + "Tip", tool).At(offset).transform();
}

// Builds the level in an order that matters: the camera before the root and the surfaces that take
// it, the phase before the trays it is given, and the hand with its nails before the tools that
// keep references to them. Each later screen is one parent object waiting at kWaiting, whose
// transform goes to the phase.
void BuildLevel105(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(246, 222, 230);
    FaceAt({-4.2f, 6.4f});
    LevelControl* level = LevelRoot({.TimePlay = 180, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* phase = Make("Level105_AllPhase", level).Add<Level105_AllPhase>();
    // The phase is the one item this builder adds to the level's list; the single tools are not
    // added.
    level->itemGames.emplace_back(phase);

    auto outro = Make("OutroBackground", level).Hidden().At(0, 0, 1)
                     .Look({.size = {10.8f, 19.2f}, .shape = PlaceholderShape::Rectangle,
                            .color = Color::FromBytes(255, 236, 244), .label = "Beautiful nails!", .order = -20});
    phase->renderBGOutro = outro.transform();

    // ---- the hand ----
    auto hand = Make("Hand", level).At(kHand);
    phase->trfHand = hand.transform();
    Make("Palm", hand).At(OnHand({0.6f, -2.2f})).Look({.size = {5.2f, 4.4f}, .color = kSkin, .label = "Hand"});
    // One finger's nail in its successive looks, with only the long one visible at first.
    // Clippers, file and new nails each get a pair of them, and the new look of one step is the
    // old look of the next.
    struct NailParts {
        eng::GameObject* longNail;
        eng::GameObject* cutNail;
        eng::GameObject* filedNail;
        eng::GameObject* placedNail;
    };
    std::vector<NailParts> nails;
    // The count has to match kFingerX, and the loop that makes the new nails indexes `nails` with
    // the same four fingers. Names count from 1, indices from 0.
    for (int i = 0; i < 4; ++i) {
        const float x = kFingerX[i];
        const std::string n = std::to_string(i + 1);
        Make("Finger" + n, hand).At(OnHand({x, 1.7f})).Look(Flat({.size = {1.1f, 3.4f}, .color = kSkin}));
        NailParts parts{};
        parts.longNail = Make("LongNail" + n, hand).At(OnHand({x, kLongNailY}))
                             .Look(Flat({.size = {0.8f, 1.2f}, .color = Color::FromBytes(250, 240, 230), .order = 2}));
        // Its child, the clipping, sits 0.7 higher, at 3.95 in the world, which is where the end
        // of the long nail was.
        auto cut = Make("CutNail" + n, hand).At(OnHand({x, kNailY})).Hidden()
                       .Look(Flat({.size = {0.8f, 0.7f}, .color = Color::FromBytes(250, 240, 230), .order = 2}));
        // The clipping falls away when the cut nail shows.
        Make("Clipping" + n, cut).At(0, 0.7f)
            .Look(Flat({.size = {0.7f, 0.4f}, .color = Color::FromBytes(250, 240, 230), .order = 2}))
            .Add<Level105_NailDestroy>();
        parts.cutNail = cut;
        parts.filedNail = Make("FiledNail" + n, hand).At(OnHand({x, kNailY})).Hidden()
                              .Look(Flat({.size = {0.8f, 0.6f}, .shape = PlaceholderShape::Ellipse,
                                     .color = Color::FromBytes(255, 236, 226), .order = 2}));
        parts.placedNail = Make("PlacedNail" + n, hand).At(OnHand({x, kNailY})).Hidden()
                               .Look(Flat({.size = {0.85f, 0.9f}, .shape = PlaceholderShape::Ellipse,
                                      .color = Color::FromBytes(236, 80, 140), .order = 3}));
        nails.push_back(parts);
    }
    Rubsheet* dirt = Surface(hand, cam, "Dirt", OnHand({0.6f, -2.0f}), {3.6f, 2.4f}, Color::FromBytes(130, 110, 80), 4, 1.0f,
                            Rubsheet::ScratchMode::Erase);
    // Spans x -1.9 to 3.5, enough for all four nails, whose outer edges are at -1.75 and 3.4. Its
    // order 4 puts it over every nail look, the placed ones at 3 included, so polish left on would
    // cover a new nail.
    Rubsheet* polish = Surface(hand, cam, "Polish", OnHand({0.8f, 3.3f}), {5.4f, 1.0f}, Color::FromBytes(200, 30, 60), 4, 1.0f,
                              Rubsheet::ScratchMode::Erase);

    // Every tool and bottle rests above the HUD's corner buttons and the
    // banner's band.
    // ---- the swab, on the table from the start ----
    auto swabObject = Make("Swab", level).At(-3.6f, -4.4f)
                          .Look({.size = {0.5f, 2.2f}, .color = Color::white(), .order = 8}).Box();
    swabObject.Add<TouchSpriteRenderer>();
    auto* swab = swabObject.Add<Level105_CottonSwab>();
    // Sheet and progress come from the same surface, so the progress read is that of the dirt
    // being wiped; the cotton pad and the brush are wired by the same rule.
    swab->rubsheet = dirt;
    swab->eraseProgress = dirt->GetComponent<RubsheetAsset::EraseProgress>();

    // ---- the bowl: a tap on it soaks the hand ----
    auto bowl = Make("Bowl", level).At(kWaiting, -4.6f)
                    .Look({.size = {5.0f, 3.4f}, .shape = PlaceholderShape::Ellipse,
                           .color = Color::FromBytes(120, 170, 220), .order = 6}).Box();
    auto water = Make("Water", bowl).At(0, 0.3f)
                     .Look(Flat({.size = {4.6f, 2.8f}, .shape = PlaceholderShape::Ellipse,
                            .color = Color::FromBytes(170, 220, 250), .order = 7}));
    // Fully transparent, so the water is there but unseen until its alpha is raised through
    // renderPot.
    water.sprite()->SetColor(Color(1, 1, 1, 0));
    phase->trfPot = bowl.transform();
    phase->renderPot = water.sprite();
    auto* bowlTouch = bowl.Add<TouchSpriteRenderer>();
    // Both handlers listen to the same release: one starts the soak, the other switches the bowl's
    // touch off so that a second tap does not start it again. The cream lid below is wired the
    // same way.
    bowlTouch->eventOnMouseUp.Subscribe(*phase, &Level105_AllPhase::ActionPot);
    bowlTouch->eventOnMouseUp.Subscribe(*bowlTouch, &TouchSpriteRenderer::ActiveFalse);

    // ---- the pliers ----
    auto keo = Make("PliersTray", level).At(kWaiting, 0);
    // The tools' rest places are local to their tray, so moving the tray brings them along. At
    // 14.5 the tray is far outside the outro backdrop, which reaches only 5.4 to each side; with
    // the tray at 0 local and world places agree.
    phase->trfKeo = keo.transform();
    auto pliersObject = Make("Pliers", keo).At(Level105_Pliers::kRest.x, Level105_Pliers::kRest.y)
                            .Look({.size = {0.9f, 2.0f}, .color = Color::FromBytes(120, 120, 140), .order = 8}).Box();
    Make("PliersJaw", pliersObject).At(0, 1.7f)
        .Look(Flat({.size = {0.4f, 1.6f}, .color = Color::FromBytes(150, 150, 170), .order = 8}));
    pliersObject.Add<TouchSpriteRenderer>();
    auto* pliersAnim = pliersObject.Add<eng::Animator>();
    pliersAnim->AddState("snip", 0.25f, true);
    // The snip state is prepared but the animator starts disabled, so the pliers hold still until
    // it is enabled.
    pliersAnim->SetEnabled(false);
    auto* pliers = pliersObject.Add<Level105_Pliers>();
    // The jaw ends 2.5 above the middle (1.7 plus half of 1.6), so the working point lies 0.18
    // beyond it.
    pliers->trfCenter = Tip(pliersObject, {0, 2.68f});
    pliers->anim = pliersAnim;
    // The two lists grow together, so a hangnail's renderer and its plucked picture share an
    // index. That index is not the finger's: Hangnail1, Hangnail3 and Hangnail4 are entries 0, 1
    // and 2.
    for (int i : kHangnails) {
        auto bit = Make("Hangnail" + std::to_string(i + 1), hand).At(OnHand({kFingerX[i] - 0.35f, 2.3f}))
                       .Look(Flat({.size = {0.35f, 0.35f}, .shape = PlaceholderShape::Circle,
                              .color = Color::FromBytes(210, 90, 80), .order = 3}));
        pliers->renders.emplace_back(bit.sprite());
        pliers->sprs.push_back(eng::Placeholder::MakeSprite("Plucked", {0.35f, 0.35f}, PlaceholderShape::Circle,
                                                            Color::FromBytes(170, 170, 170)));
    }

    // ---- the clippers ----
    auto cliper = Make("ClipperTray", level).At(kWaiting, 0);
    phase->trfCliper = cliper.transform();
    auto clippersObject = Make("Clippers", cliper).At(Level105_NailClippers::kRest.x, Level105_NailClippers::kRest.y)
                              .Look({.size = {0.9f, 1.8f}, .color = Color::FromBytes(110, 130, 160), .order = 8}).Box();
    Make("ClippersJaw", clippersObject).At(0, 1.05f)
        .Look(Flat({.size = {0.7f, 0.4f}, .color = Color::FromBytes(150, 160, 190), .order = 8}));
    clippersObject.Add<TouchSpriteRenderer>();
    auto* clippers = clippersObject.Add<Level105_NailClippers>();
    clippers->trfCenter = Tip(clippersObject, {0, 1.2f});
    clippers->clip = eng::AudioClips::Get("nail_clipper");
    // Both lists follow the order of the fingers, so entry i of one and entry i of the other
    // belong to the same nail; pushing to only one of them would pair the wrong nails.
    for (const NailParts& n : nails) {
        clippers->oldNails.emplace_back(n.longNail->transform());
        clippers->newNails.emplace_back(n.cutNail->transform());
    }

    // ---- the file and the cotton pad ----
    auto fileTray = Make("FileTray", level).At(kWaiting, 0);
    phase->trfNailFile = fileTray.transform();
    auto fileObject = Make("NailFile", fileTray).At(Level105_NailFile::kRest.x, Level105_NailFile::kRest.y)
                          .Look({.size = {0.45f, 2.6f}, .color = Color::FromBytes(200, 150, 200), .label = "Nail file",
                                 .order = 8}).Box();
    fileObject.Add<TouchSpriteRenderer>();
    auto* fileAnim = fileObject.Add<eng::Animator>();
    fileAnim->AddState("idle", 1.0f, true);
    // Raising the Action trigger enters this state from any other, and when its time is up it goes
    // back to idle. The length comes from the script's own constant, so changing that constant
    // changes both.
    fileAnim->AddState("file", Level105_NailFile::kFilingSeconds).Then("idle");
    fileAnim->AddTrigger("Action");
    fileAnim->AddAnyStateTransition("file").Trigger("Action");
    auto* file = fileObject.Add<Level105_NailFile>();
    file->anim = fileAnim;
    // The nails the clippers bring in are the ones the file takes away, so a nail has to be cut
    // before it can be filed.
    for (const NailParts& n : nails) {
        file->oldNails.emplace_back(n.cutNail->transform());
        file->newNails.emplace_back(n.filedNail->transform());
    }
    // The pad's rest place is local to this spot, which moves it 3.6 to the right of the tray's
    // middle, apart from the file.
    auto padSpot = Make("PadSpot", fileTray).At(3.6f, 0);
    auto padObject = Make("CottonPad", padSpot).At(Level105_CottonDrag::kRest.x, Level105_CottonDrag::kRest.y)
                         .Rotate(Level105_CottonDrag::kRestAngle)
                         .Look({.size = {1.4f, 1.0f}, .shape = PlaceholderShape::Ellipse, .color = Color::white(),
                                .order = 8}).Box();
    padObject.Add<TouchSpriteRenderer>();
    auto* pad = padObject.Add<Level105_CottonDrag>();
    pad->rubsheet = polish;
    pad->eraseProgress = polish->GetComponent<RubsheetAsset::EraseProgress>();
    pad->source = RubSound(padObject);

    // ---- the gel and the new nails ----
    auto nailTray = Make("NailTray", level).At(kWaiting, 0);
    phase->trfPhaseNail = nailTray.transform();
    Make("GelBottle", nailTray).At(-3.4f, -4.6f)
        .Look({.size = {1.3f, 1.3f}, .color = Color::FromBytes(236, 80, 140), .label = "Gel", .order = 6});
    // Sits on the brush's upper end: the brush reaches up to -2.1, the lid spans -2.15 to -1.65
    // and is drawn over it with order 9 against 8.
    auto gelLid = Make("GelLid", nailTray).At(-3.4f, -1.9f)
                      .Look(Flat({.size = {0.8f, 0.5f}, .color = Color::FromBytes(60, 60, 60), .order = 9}));
    auto gelObject = Make("GelBrush", nailTray).At(-3.4f, -3.0f)
                         .Look({.size = {0.5f, 1.8f}, .color = Color::FromBytes(90, 90, 90), .order = 8}).Box();
    gelObject.Add<TouchSpriteRenderer>();
    auto* gel = gelObject.Add<Level105_Gel>();
    gel->trfCenter = Tip(gelObject, {0, 1.0f});
    gel->trfLid = gelLid.transform();
    // The new nails lie in a row too close for a word each: one plate just
    // above the row names them all.
    constexpr float kNewNailsY = -6.7f;
    // Centre of the plate and also parent of the row, hence the subtraction below. The nails lie
    // at x -1.9, -0.6, 0.7 and 2.0 in the tray, whose middle is 0.05, the plate's own x.
    constexpr Vector2 kNewNailsAt{0.05f, -5.95f};
    auto newNails = Make("NewNails", nailTray).At(kNewNailsAt)
                        .Look({.size = {3.0f, 0.5f}, .color = Color(1, 1, 1, 0.75f), .label = "New nails", .order = 1});
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        // The dots hang on the tray, not on the hand, yet use the fingers' world places. They meet
        // the nails only when the tray stands at the origin, so a tray stopped elsewhere would put
        // the gel beside the fingers.
        auto dot = Make("GelDot" + n, nailTray).At(kFingerX[i], kNailY).Hidden()
                       .Look(Flat({.size = {0.5f, 0.5f}, .shape = PlaceholderShape::Circle,
                              .color = Color::FromBytes(255, 150, 200), .order = 5}));
        gel->gels.emplace_back(dot.go());
        auto newNailObject = Make("NewNail" + n, newNails)
                                 .At(-1.9f + 1.3f * static_cast<float>(i) - kNewNailsAt.x, kNewNailsY - kNewNailsAt.y)
                                 .Look(Flat({.size = {0.85f, 0.9f}, .shape = PlaceholderShape::Ellipse,
                                        .color = Color::FromBytes(236, 80, 140), .order = 6})).Box();
        newNailObject.Add<TouchSpriteRenderer>();
        auto* newNail = newNailObject.Add<Level105_Nail>();
        // All three references use the same finger index: the placed nail to show, the filed one
        // it replaces, and the gel dot that belongs to that finger.
        newNail->trfNail = nails[static_cast<size_t>(i)].placedNail->transform();
        newNail->trfNailOld = nails[static_cast<size_t>(i)].filedNail->transform();
        newNail->trfGel = dot.transform();
        phase->nails.emplace_back(newNail);
    }

    // ---- the cream ----
    auto creamTray = Make("CreamTray", level).At(kWaiting, 0);
    phase->trfCream = creamTray.transform();
    // Dry skin, cream and glow share this centre and are stacked by orders 3, 4 and 5. Cream and
    // dry skin are also the same size, so cream spread everywhere covers the patch completely.
    const Vector2 patch{Level105_CreamBush::kSurfacePlace.x, Level105_CreamBush::kSurfacePlace.y};
    auto dry = Make("DrySkin", creamTray).At(patch)
                   .Look({.size = {2.6f, 2.0f}, .color = Color::FromBytes(200, 170, 150), .label = "dry skin", .order = 3});
    Rubsheet* cream = Surface(creamTray, cam, "Cream", patch, {2.6f, 2.0f}, Color::FromBytes(255, 250, 240), 4, 0.9f,
                               Rubsheet::ScratchMode::Restore);
    auto clean = Make("CleanGlow", creamTray).At(patch).Hidden()
                     .Look({.size = {2.8f, 2.2f}, .shape = PlaceholderShape::Ellipse,
                            .color = Color::FromBytes(255, 240, 250), .label = "smooth!", .order = 5});
    auto jar = Make("CreamJar", creamTray).At(0.8f, -6.6f)
                   .Look({.size = {2.0f, 1.4f}, .color = Color::FromBytes(250, 250, 255), .label = "Cream", .order = 6});
    // A child of the jar with a touch box of its own, so the tap that opens the cream has to hit
    // the lid and not the jar.
    auto jarLid = Make("CreamLid", jar).At(0, 0.8f)
                      .Look(Flat({.size = {2.1f, 0.5f}, .color = Color::FromBytes(120, 180, 230), .order = 7}))
                      .Box();
    phase->trfLidCream = jarLid.transform();
    auto* lidTouch = jarLid.Add<TouchSpriteRenderer>();
    lidTouch->eventOnMouseUp.Subscribe(*phase, &Level105_AllPhase::OpenCream);
    lidTouch->eventOnMouseUp.Subscribe(*lidTouch, &TouchSpriteRenderer::ActiveFalse);
    auto brushSpot = Make("BrushSpot", creamTray).At(-3.2f, -4.6f);
    auto brushObject = Make("CreamBrush", brushSpot).At(Level105_CreamBush::kRest.x, Level105_CreamBush::kRest.y,
                                                         Level105_CreamBush::kRest.z)
                           .Look({.size = {0.7f, 2.0f}, .color = Color::FromBytes(170, 120, 90), .label = "Brush",
                                  .order = 8}).Box();
    brushObject.Add<TouchSpriteRenderer>();
    auto* brush = brushObject.Add<Level105_CreamBush>();
    brush->rubsheet = cream;
    brush->eraseProgress = cream->GetComponent<RubsheetAsset::EraseProgress>();
    // The foam is the cream surface's own renderer, not a separate object, so whatever the brush
    // does to renderFoam changes the cream being spread.
    brush->renderFoam = cream->GetComponent<eng::SpriteRenderer>();
    // The glow starts hidden and the dry patch visible; the brush holds both, so it can exchange
    // them when the cream is done.
    brush->trfClean = clean.go();
    brush->trfDirty = dry.go();
    brush->source = RubSound(brushObject);
}

}  // namespace

// The builder is local to this file, so the registry entry is how other code reaches it, under the
// name Level105.
void RegisterScenes_Level105() { SceneRegistry::Register("Level105", SceneKind::Numbered, BuildLevel105); }
