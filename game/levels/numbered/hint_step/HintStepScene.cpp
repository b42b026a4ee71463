// "Level42", the hint step level: a crafting level in steps on boards that
// slide in and out. Three shapes into their slots; then the tool board: the
// wet plate wiped with the sponge, the cream painted on with the piping bag
// (which hands over to the spray), the sparkles sprayed on, and four strips
// of tape round the gift box; then the shapes carried down to their places;
// nine beads threaded onto the string; and the finished bracelet onto the
// gift. The level has no task: the bracelet's placement completes it.
#include <memory>
#include <string>
#include <vector>

#include "HintStep_Carry.h"
#include "HintStep_Music.h"
#include "HintStep_Scratch.h"
#include "HintStep_Slots.h"
#include "HintStep_State.h"
#include "HintStep_Tape.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LevelCtrl.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/levels/numbered/Level160/Level160_Frame3.h"
#include "game/toolkit/ExtendedRubsheetManager.h"

namespace {

using namespace kit;
using namespace HintStep;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr auto kCircle = PlaceholderShape::Circle, kRound = PlaceholderShape::RoundedRectangle,
               kRect = PlaceholderShape::Rectangle, kEllipse = PlaceholderShape::Ellipse;
// Where the destination and bead boards wait, to the right of the play area, until their steps
// bring them in.
constexpr float kWaitX = 14.5f;

// One row feeds a shape's slot, its piece and its later destination. The id ties them together: it
// becomes the slot id, itemId, IDitem and IDdestination, and part of the object names that are
// looked up further down.
struct Shape {
    const char* id;
    PlaceholderShape shape;
    Color color;
    float slotX, destX;
};
const Shape kShapes[] = {
    {"Star", kCircle, Color::FromBytes(250, 200, 60), -3.0f, -3.0f},
    {"Heart", kRound, Color::FromBytes(230, 80, 110), 0.0f, 0.0f},
    {"Moon", kEllipse, Color::FromBytes(120, 150, 230), 3.0f, 3.0f},
};
constexpr float kSlotY = 4.6f, kPieceY = -3.5f, kDestY = -3.2f;
constexpr int kBeads = MoveToDestinationHint4::kBeads;

eng::Collider2D* ColliderOf(eng::GameObject* go) { return go->GetComponent<eng::Collider2D>(); }

// Builds the objects board by board, then joins the steps at the end. Each tool carries the
// StateHint in which it may act, and its completion event leads to the component that moves the
// state or the boards on. The order matters where one object takes a pointer to another: the spray
// before the bag's link to it, the destinations before the carriers' target lists, the bracelet
// before its collider is handed out.
void BuildLevel42(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(230, 240, 235);
    FaceAt({4.4f, 6.6f}, 1.0f);
    // With IsReduceLive off, wrong actions are not counted in this level.
    LevelControl* level = LevelRoot({.TimePlay = 300, .TimeDone = 1.5f, .IsReduceLive = false}, cam);
    Make("LevelCtrl", level).Add<LevelCtrl>()->cam = cam;
    auto* state = Make("StateManager", level).Add<StateManager>();
    auto sound = Make("MusicManager", level);
    auto* music = sound.Add<MusicManager>();
    auto* source = sound.Add<eng::AudioSource>();
    source->playOnAwake = false;
    music->audioSource_Sound = source;
    // Filled completely before it is handed to the music manager, which holds it through a shared
    // pointer.
    auto clips = std::make_shared<SO_AudioSettings>();
    using eng::AudioClips;
    clips->audioClip_Music = AudioClips::Get("music_main");
    clips->audioClip_GiuDoVat = AudioClips::Get("pick_object");
    clips->audioClip_ThaDoVat = AudioClips::Get("put_object");
    clips->audioClip_LauChui = AudioClips::Get("nail_file");
    clips->audioClip_GiuDoVat2 = AudioClips::Get("pick_object_soft");
    clips->audioClip_DanBangKeo = AudioClips::Get("knife_slice");
    clips->audioClip_PhunKem = AudioClips::Get("wind_blow");
    clips->audioClip_QuetKem = AudioClips::Get("put_object_soft");
    clips->audioClip_XoChuoiHat = AudioClips::Get("soft_chime");
    music->audioSettings = clips;
    auto* slots = Make("Hint1Manager", level).Add<Hint1Manager>();

    // ===== step 1: the shapes into their slots =====
    auto board1 = Make("Board1", level);
    // A child of the level and not of Board1, so it does not follow that board; NextHint1 receives
    // it separately as its additional target.
    auto banner = Make("Banner", level).At(0, 6.4f)
                      .Look({.size = {5.0f, 0.8f}, .color = Color::FromBytes(120, 190, 150), .label = "Craft time!",
                             .order = -4});
    std::vector<eng::Ref<DraggableItem>> pieces;
    // Kept in the order of kShapes, as is the pieces list, because the destination step picks both
    // up again by index.
    std::vector<eng::GameObject*> pieceObjects;
    for (const Shape& s : kShapes) {
        const std::string id = s.id;
        auto slot = Make("Slot" + id, board1).At(s.slotX, kSlotY);
        Make("SlotFrame" + id, slot).Look(Flat({1.6f, 1.6f}, Color(1, 1, 1, 0.7f), -3));
        // Pieces lie a little closer together than their slots: slots at -3, 0 and 3 give pieces
        // at -2.4, 0 and 2.4.
        auto piece = Make(id, board1).At(s.slotX * 0.8f, kPieceY)
                         .Look({.size = {1.2f, 1.2f}, .shape = s.shape, .color = s.color, .order = 3})
                         .Box(Vector2{1.2f, 1.2f});
        ShowsWhatItTakes(slot, *piece.go());
        auto* item = piece.Add<DraggableItem>();
        item->itemId = id;
        // Slots stand 3 units apart, three times this threshold, so neighbouring slots do not
        // compete for a piece.
        item->dropThreshold = 1.0f;
        item->itemCollider = ColliderOf(piece);
        item->spriteA = piece.sprite()->sprite();
        // Built from spriteA's label and size, so it must follow the assignment of spriteA.
        item->spriteB = eng::Placeholder::MakeSprite(item->spriteA->label, item->spriteA->size(), s.shape, s.color);
        slots->slots.push_back({id, slot.transform()});
        pieces.emplace_back(item);
        pieceObjects.push_back(piece);
    }

    // ===== the tool board, parked below the screen =====
    auto board2 = Make("Board2", level);
    // No position is given to the board here; its transform goes to SetPositionHint2. Everything
    // placed under it uses board coordinates and therefore travels with it.
    board2.Add<SetPositionHint2>()->hint2UI = board2.transform();
    Make("Board2Back", board2).At(0, -2.4f).Look(Flat({10.4f, 6.6f}, Color::FromBytes(250, 245, 230), -6));

    // The wet plate, and its sponge: made before the tools, which switch
    // their surfaces off.
    auto wetLayer = Make("WetLayer", board2).At(-2.2f, -1.5f);
    Make("Plate", wetLayer).Look(Flat({3.2f, 2.2f}, Color::FromBytes(200, 225, 240), -5, kEllipse));
    // Sheet, progress meter and manager sit on one object and point at one another: the meter
    // reads the sheet, and the manager drives both. The sponge later needs the manager to wipe and
    // the meter to know how far it has got.
    auto wetCard = Make("Wet", wetLayer);
    wetCard.Add<eng::SpriteRenderer>()->SetSortingOrder(1);
    auto* wetSheet = wetCard.Add<RubsheetAsset::Rubsheet>();
    auto* wetMeter = wetCard.Add<RubsheetAsset::EraseProgress>();
    wetMeter->Card = wetSheet;
    auto* wetManager = wetCard.Add<RubsheetAssetTalDev::ExtendedRubsheetManager>();
    wetManager->MainCamera = cam;
    wetManager->RenderType = RubsheetAsset::RubsheetManager::RubsheetRenderType::SpriteRenderer;
    wetManager->ScratchSurfaceSprite =
        eng::Placeholder::MakeSprite("", {3.0f, 2.0f}, kRect, Color::FromBytes(110, 130, 90));
    wetManager->EraseTexture = SquareBrush(64);
    {
        // Scales the 64-texel brush to cover 1 world unit. If the surface texture were 300 texels
        // wide, 3 units would give 100 texels per unit and a scale of 100 / 64 = 1.5625, and 64 *
        // 1.5625 is 100 texels again. The 3.0 must stay equal to the surface sprite's width, or
        // the brush changes size.
        const float texelsPerUnit = static_cast<float>(wetManager->ScratchSurfaceSprite->texture()->width()) / 3.0f;
        const float scale = 1.0f * texelsPerUnit / 64;
        wetManager->EraseTextureScale = {scale, scale};
    }
    wetManager->Card = wetSheet;
    wetManager->Progress = wetMeter;
    wetManager->SpriteCard = wetCard.go();

    const Scratch cream = ScratchSurface(board2, cam, {.name = "Cream", .at = {2.2f, -1.5f, 0}, .size = {2.6f, 1.6f},
                                                       .color = Color::FromBytes(255, 240, 245), .order = 1,
                                                       .brushWorld = 1.0f, .startsWiped = true});
    // The cream is the reverse of the wet plate: the surface starts wiped, and Restore mode makes
    // strokes bring it back instead of removing it.
    cream.sheet->GetComponent<RubsheetAsset::RubsheetManager>()->Mode = RubsheetAsset::Rubsheet::ScratchMode::Restore;
    cream.sheet->gameObject()->AddComponent<Level160::CreamCard>();
    Make("CakeBase", cream.layer).Look(Flat({2.8f, 1.8f}, Color::FromBytes(210, 160, 110), -5));

    auto sponge = Make("Sponge", board2).At(-4.3f, 0.6f)
                      .Look({.size = {1.4f, 0.9f}, .color = Color::FromBytes(250, 230, 80), .order = 5})
                      .Box(Vector2{1.1f, 0.9f});
    // The sponge and the piping bag share one component type and differ in which meter field is
    // filled: this one sets EraseProgressWetHint3 and reports through OnCompleteHint3, the bag
    // sets EraseProgressHint5 and reports through OnCompleteHint5. The numbers in those names are
    // not the states: the bag acts in Hint3 and its completion leads to Hint4.
    auto* wiper = sponge.Add<ScratchUICore>();
    wiper->CardManager = wetManager;
    wiper->EraseProgressWetHint3 = wetMeter;
    wiper->requiredHint = StateHint::Hint2;
    auto bag = Make("PipingBag", board2).At(4.3f, 0.6f)
                   .Look({.size = {0.9f, 1.3f}, .color = Color::FromBytes(240, 170, 200), .label = "Piping bag", .order = 5})
                   .Box(Vector2{0.9f, 1.3f});
    auto* piper = bag.Add<ScratchUICore>();
    piper->CardManager = cream.sheet->GetComponent<RubsheetAsset::RubsheetManager>();
    piper->EraseProgressHint5 = cream.meter;
    piper->requiredHint = StateHint::Hint3;

    auto sprayObj = Make("Spray", board2).At(4.3f, -3.4f)
                        .Look({.size = {0.9f, 1.3f}, .color = Color::FromBytes(150, 200, 230), .order = 5})
                        .Box(Vector2{0.9f, 1.3f});
    auto* spray = sprayObj.Add<Hint7Init>();
    spray->requiredHint = StateHint::Hint4;
    spray->isLockedAfterComplete = true;
    spray->paintSpriteRenderer = sprayObj.sprite();
    // Three spots at x 1.5, 2.2 and 2.9, the middle one 0.5 lower, all within the cream's area.
    // Each has a faint mark at order 2 and the sparkle itself at order 3, both above the cream's
    // order 1. Only the sparkles go into the spray's list; the marks stay as guides.
    for (int i = 0; i < 3; ++i) {
        const Vector2 at{1.5f + 0.7f * static_cast<float>(i), -1.3f + (i == 1 ? -0.5f : 0.0f)};
        Make("SparkleMark" + std::to_string(i + 1), board2).At(at).Look(Flat({0.4f, 0.4f}, Color(0.9f, 0.8f, 0.2f, 0.3f), 2, kCircle));
        spray->images.emplace_back(Make("Sparkle" + std::to_string(i + 1), board2).At(at)
                                       .Look(Flat({0.4f, 0.4f}, Color::FromBytes(250, 210, 40), 3, kCircle)).sprite());
    }
    // Links the bag to the tool that follows it, which is why the spray has to exist by now.
    piper->_hint7Init = spray;

    auto wipes = Make("Wipes", board2).At(-4.3f, -3.4f).Look({.size = {1.2f, 1.0f}, .color = Color::FromBytes(200, 230, 255), .label = "Wipes", .order = 5}).Box();
    auto* pack = wipes.Add<OpenWipe>();
    pack->wipeCollider = ColliderOf(wipes);
    pack->newSprite = eng::Placeholder::MakeSprite("Open", {1.2f, 1.0f}, kRound, Color::FromBytes(230, 245, 255));

    // The gift box and its four tape places.
    auto box = Make("GiftBox", board2).At(0, -4.4f).Look(Flat({3.0f, 1.6f}, Color::FromBytes(190, 120, 200), -2));
    auto rollObj = Make("TapeRoll", board2).At(-2.4f, -3.0f)
                       .Look({.size = {0.9f, 0.9f}, .shape = kCircle, .color = Color::FromBytes(240, 240, 240), .label = "Tape",
                              .order = 6})
                       .Box(Vector2{0.9f, 0.9f});
    auto* roll = rollObj.Add<TapRollManager>();
    roll->requiredHint = StateHint::Hint5;
    roll->snapDistance = 0.9f;
    // A tape place in the box's own coordinates: the target's centre, the two ends of the strip
    // and its angle. The box is 3.0 by 1.6, so its edges lie at x = ±1.5 and y = ±0.8.
    struct Edge {
        const char* name;
        Vector2 at, from, to;
        float angle;
    };
    const Edge edges[] = {{"TapeTop", {0, 0.8f}, {-1.2f, 0.8f}, {1.2f, 0.8f}, 0},
                          {"TapeBottom", {0, -0.8f}, {-1.2f, -0.8f}, {1.2f, -0.8f}, 0},
                          {"TapeLeft", {-1.5f, 0}, {-1.5f, -0.6f}, {-1.5f, 0.6f}, 90},
                          {"TapeRight", {1.5f, 0}, {1.5f, -0.6f}, {1.5f, 0.6f}, 90}};
    for (const Edge& e : edges) {
        TapRollManager::TargetPoint p;
        auto target = Make(e.name, box).At(e.at);
        Make(std::string(e.name) + "Mark", target).Look(Flat({0.35f, 0.35f}, Color(1, 1, 1, 0.5f), -1, kCircle));
        p.target = target.transform();
        p.startMove = Make(std::string(e.name) + "Start", box).At(e.from).transform();
        p.endMove = Make(std::string(e.name) + "End", box).At(e.to).transform();
        // The strip's sprite is as long as the way from start to end: 2.4 for -1.2 to 1.2, and 1.2
        // for -0.6 to 0.6. Side strips get an upright sprite in addition to their angle of 90. The
        // exact comparison works because the angles are literals.
        const bool flat = e.angle == 0;
        p.tapeSprite = eng::Placeholder::MakeSprite("", flat ? Vector2{2.4f, 0.25f} : Vector2{0.25f, 1.2f}, kRect,
                                                    Color::FromBytes(250, 250, 200));
        p.rotationAngle = e.angle;
        roll->targetPoints.push_back(p);
    }

    // ===== the destination board, waiting to the right =====
    auto board3 = Screen("Board3", level, Waiting{kWaitX});
    Make("Board3Back", board3).At(0, kDestY).Look(Flat({9.6f, 2.4f}, Color::FromBytes(220, 235, 220), -6));
    std::vector<eng::Ref<MoveItemToDestination>> carried;
    for (size_t i = 0; i < std::size(kShapes); ++i) {
        const Shape& s = kShapes[i];
        const std::string id = s.id;
        auto dest = Make("Dest" + id, board3).At(s.destX, kDestY);
        ShowsWhatItTakes(dest, *pieceObjects[i]);
        auto* d = dest.Add<DestinationHint3>();
        d->IDdestination = id;
        // The carrying component joins the same object that already has the DraggableItem of step
        // 1, so each piece has two drag scripts; requiredHint Hint9 marks the stage of this second
        // one.
        auto* carry = pieceObjects[i]->AddComponent<MoveItemToDestination>();
        carry->IDitem = id;
        carry->requiredHint = StateHint::Hint9;
        carry->snapThreshold = 1.0f;
        carry->spriteRenderer = pieceObjects[i]->GetComponent<eng::SpriteRenderer>();
        carry->draggableItem = pieces[i];
        carry->collider = ColliderOf(pieceObjects[i]);
        carried.emplace_back(carry);
    }
    // A second loop, because every carrier gets all three destinations and these must exist first.
    // The lookup goes by object name, so the "Dest" prefix and the shape ids must match the names
    // given above.
    for (auto& c : carried)
        for (size_t i = 0; i < std::size(kShapes); ++i)
            c->targetImages.emplace_back(board3.go()->transform()->Find("Dest" + std::string(kShapes[i].id))
                                             ->gameObject()->GetComponent<DestinationHint3>());

    // ===== the bead board, waiting to the right =====
    auto board4 = Screen("Board4", level, Waiting{kWaitX}, 4.39f);
    // Kept in a variable because the finish hides this backing apart from the rest of the board.
    auto board4Back = Make("Board4Back", board4).At(0, -0.6f).Look(Flat({10.4f, 3.6f}, Color::FromBytes(245, 235, 250), -6));
    // The string, its points and its entry are the bracelet: they leave
    // with it when it is put on the gift.
    auto bracelet = Make("Bracelet", board4).At(-0.2f, 0.5f).Box(Vector2{8.8f, 1.0f});
    auto entry = Make("StringEntry", bracelet).At(-4.4f, 0).Look(Flat({0.5f, 0.5f}, Color::FromBytes(120, 80, 60), 1, kCircle));
    std::vector<eng::Ref<DestinationHint4>> path;
    // Points run from x = -3.4 in steps of 0.9; nine of them end at 3.8, still on the string,
    // which reaches 4.3. Their ids B1, B2 and so on are the ones the beads carry, so both loops
    // must use the same count.
    for (int i = 0; i < kBeads; ++i) {
        auto p = Make("StringPoint" + std::to_string(i + 1), bracelet).At(-3.4f + 0.9f * static_cast<float>(i), 0)
                     .Look(Flat({0.3f, 0.3f}, Color::FromBytes(120, 80, 60), 1, kCircle));
        auto* d = p.Add<DestinationHint4>();
        d->iddestination = "B" + std::to_string(i + 1);
        path.emplace_back(d);
    }
    Make("String", bracelet).Look(Flat({8.6f, 0.08f}, Color::FromBytes(120, 80, 60), 0, kRect));
    // The bracelet's name on a tag above its string, which leaves with it.
    Make("BraceletTag", bracelet).At(0, 0.8f)
        .Look({.size = {2.6f, 0.6f}, .color = Color::FromBytes(255, 250, 240), .label = "Bracelet", .order = 1});
    std::vector<eng::Ref<MoveToDestinationHint4>> beads;
    for (int i = 0; i < kBeads; ++i) {
        const std::string n = std::to_string(i + 1);
        // Bead boxes are 1.0 wide and stand 1.0 apart, so neighbours meet without overlapping,
        // although the drawn bead is only 0.7. Over nine beads red rises from 0.35 to 0.91 while
        // blue falls from 0.95 to 0.39, which stays inside the colour range.
        auto b = Make("Bead" + n, board4).At(-4.0f + 1.0f * static_cast<float>(i), -1.5f)
                     .Look(Flat({0.7f, 0.7f}, Color(0.35f + 0.07f * static_cast<float>(i), 0.55f, 0.95f - 0.07f * static_cast<float>(i)), 3, kCircle))
                     .Box(Vector2{1.0f, 1.0f});
        auto* bead = b.Add<MoveToDestinationHint4>();
        bead->IDitem = "B" + n;
        bead->triggerSprite = entry.sprite();
        bead->path = path;
        bead->moveSpeed = 30;
        bead->requiredHint = StateHint::Hint9;
        bead->pickSprite = b.sprite()->sprite();
        bead->spriteRenderer = b.sprite();
        bead->collider = ColliderOf(b);
        // Beads and carried shapes both require Hint9, so the state alone does not tell the two
        // steps apart. The collider starts off to keep the beads out of play, and it must be
        // enabled before one can be picked up.
        bead->collider->SetEnabled(false);
        bead->cameraDistance = 10;
        beads.emplace_back(bead);
    }
    // The bracelet object holds the string, the points and the tag as children, so dragging it
    // moves them together.
    auto* finalDrag = bracelet.Add<DoneGame>();
    finalDrag->requiredHint = StateHint::Hint10;
    // The place and the gift hang under the level, not under Board4, so they keep their position
    // while the boards move. The trigger is the place at y = 1, while the final target is the gift
    // at the origin.
    auto giftPlace = Make("BraceletPlace", level).At(0, 1.0f);
    Make("BraceletPlaceMark", giftPlace).Look(Flat({9.0f, 0.6f}, Color(0.5f, 0.3f, 0.25f, 0.35f), -1, kRound));
    finalDrag->triggerSprite = giftPlace.transform();
    finalDrag->targetTransform = Make("Gift", level).At(0, 0).transform();
    auto* log = Make("LogDoneGame", level).Add<LogDoneGame>();
    log->target = giftPlace.transform();
    finalDrag->onDoneGame.Subscribe(*log, &LogDoneGame::DoneGame);

    // ===== the steps' wiring =====
    auto* next1 = Make("NextHint1", level).Add<NextHint1>();
    next1->targetRect = board2.transform();
    next1->additionalTargetRect = banner.transform();
    next1->draggableItems = pieces;
    for (auto& c : carried) next1->listDestinationHints.emplace_back(c.get());
    next1->scratchUICore = wiper;
    slots->onAllItemsPlaced.Subscribe(*next1, &NextHint1::NextHint);
    slots->colliderStringPipe = ColliderOf(bracelet);

    // Makes one object per change of state and returns it, so that the caller can attach the
    // tool's completion event. Together the three calls form the chain Hint2 wipe, Hint3 cream,
    // Hint4 spray, Hint5 tape.
    const auto delayed = [&](const char* name, StateHint next) {
        auto* d = Make(name, level).Add<OnDoneHint>();
        d->nextHint = next;
        return d;
    };
    auto* afterWipe = delayed("DoneWipe", StateHint::Hint3);
    wiper->OnCompleteHint3.Subscribe(*afterWipe, &OnDoneHint::OnComplete);
    auto* afterCream = delayed("DoneCream", StateHint::Hint4);
    piper->OnCompleteHint5.Subscribe(*afterCream, &OnDoneHint::OnComplete);
    auto* afterSpray = delayed("DoneSpray", StateHint::Hint5);
    spray->onAllImagesRevealed.Subscribe(*afterSpray, &OnDoneHint::OnComplete);

    // The last tape strip leads here instead of to an OnDoneHint, because this step also exchanges
    // boards: the tools' board and the destination board are both handed over, with the carriers.
    auto* change = Make("OnDoneHint8", level).Add<OnDoneHint8>();
    change->rect = board3.transform();
    change->tools = board2.transform();
    change->destination = board3.go();
    change->listMovedestination = carried;
    roll->onDragComplete.Subscribe(*change, &OnDoneHint8::MoveToYMinus);

    // The fields hint2 and hint4 hold boards, not states: Board2 and Board4. The beads go along in
    // the same hand-over.
    auto* next10 = Make("NextStepHint10", level).Add<NextStepHint10>();
    next10->hint2 = board2.transform();
    next10->hint4 = board4.transform();
    next10->speed = 1;
    next10->listMoveItemsHint4 = beads;

    auto* afterBeads = Make("OnCompleteHint4", level).Add<OnCompleteHint4>();
    // The same state the bracelet's drag requires.
    afterBeads->currentHint = StateHint::Hint10;
    auto* finish = Make("MoveComplete", level).Add<MoveComplete>();
    finish->hint2 = board2.transform();
    finish->hint3 = board3.transform();
    finish->hint4 = board4.transform();
    finish->doneGame = finalDrag;
    // Board4 itself is not listed: the bracelet is its child and would disappear with it before it
    // could be dragged to the gift. Only the backing goes, together with the first board.
    finish->listDisable = {board1.go(), board4Back.go()};
    // The empty slots leave as the bead board comes in over them.
    {
        eng::Ref<eng::GameObject> slotsBoard(board1.go());
        // onAllMoved belongs to the class and not to one piece, so it is not tied to this scene's
        // objects. The subscription therefore names Board1 as its owner, and the handler checks
        // its Ref before hiding the board.
        MoveItemToDestination::onAllMoved.Subscribe(*board1.go(), [slotsBoard] {
            if (slotsBoard) slotsBoard->SetActive(false);
        });
    }
    afterBeads->onCompleteHint4.Subscribe(*finish, &MoveComplete::MoveHintsComplete);
    (void)state;
}

}  // namespace

// Hands over the builder as a function under the scene's name; the objects are created when it is
// called.
void RegisterScenes_hint_step() { SceneRegistry::Register("Level42", SceneKind::Numbered, BuildLevel42); }
