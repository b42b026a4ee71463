// "Level80": paper folding. Two folded sheets come in one after the other;
// tapping a flap folds it open (or shut again). A sheet opened flap by
// flap in the right order shows its picture, which flies to its frame at
// the top; the sheet drops away and the next comes in. The first sheet
// opens left flap, then right; on the second, the top flap, then the small
// one it covered, which unlocks only once the top is open (the top then
// stays open), then the bottom.
// A wrong order is no error: fold a flap shut and open it again.
// The sheets wait 14.5 units to the right and come in to the middle; the
// screen is 10.8 x 19.2 world units, everything touched stays between the
// HUD at the top and the corner buttons.
//
// Placeholder art: the flaps are flat cards without their masked faces
// (the mask and face references stay empty), the sheet's inside drawn
// below them.
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/step_drag/Level80/PaperManager.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using eng::Vector3;

constexpr float kSide = 4.0f;          // a sheet's side, before it shrinks to 0.85 on arrival
constexpr Vector3 kSheetAt{0, 1.0f, 0};
constexpr float kWaitX = 14.5f;
const Color kPaper = Color::FromBytes(250, 250, 245);

// One flap: its hinge on the sheet, the way it folds open (in the sheet's
// plane), and the card it shows, from the hinge.
struct Flap {
    const char* name;
    int order;         // its place in the opening order
    Vector2 hinge;
    Vector2 opens;     // direction and speed of the fold
    Vector2 card;      // the card's middle from the hinge, closed
    Vector2 size;
    Vector2 touch;     // the tap area round the hinge (both sides, so it holds open or shut)
    Color color;
    const char* label;
};
struct Sheet {
    const char* name;
    std::vector<Flap> flaps;
    int lockedFlap;    // the flap the one before it unlocks, or -1
    Color picture;
    Vector2 frame;     // where the picture goes
};
const Sheet kSheets[] = {
    {"Paper1",
     {{"Left", 0, {-2, 0}, {-1, 0}, {1, 0}, {2, 4}, {4, 4}, Color::FromBytes(160, 200, 240), "1"},
      {"Right", 1, {2, 0}, {1, 0}, {-1, 0}, {2, 4}, {4, 4}, Color::FromBytes(240, 190, 150), "2"}},
     -1, Color::FromBytes(90, 170, 230), {-2.4f, 4.9f}},
    {"Paper2",
     {{"Top", 0, {0, 2}, {0, 1}, {0, -1}, {4, 2}, {4, 4}, Color::FromBytes(190, 230, 170), "1"},
      {"Middle", 1, {-1, 1}, {-1, 0}, {1, 0}, {2, 1.6f}, {4, 1.6f}, Color::FromBytes(220, 150, 200), "2"},
      {"Bottom", 2, {0, -2}, {0, -1}, {0, 1}, {4, 2}, {4, 4}, Color::FromBytes(240, 210, 120), "3"}},
     1, Color::FromBytes(230, 90, 120), {2.4f, 4.9f}},
};

void BuildLevel80(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(200, 170, 130);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* steps = Make("Steps", level).Add<StepManager>();
    steps->isActiveEmoji = true;
    steps->isActiveEmojiDone = true;

    Make("Caption", level).At(0, -5.0f)
        .Look({.size = {7.0f, 1.8f}, .color = Color(1, 1, 1, 0.6f), .label = "Tap the flaps open in order", .order = -5});

    PaperManager* previous = nullptr;
    for (size_t s = 0; s < std::size(kSheets); ++s) {
        const Sheet& sheet = kSheets[s];
        const std::string n = sheet.name;
        auto* step = Make("Step" + n, level).Add<ItemStep>();
        steps->itemSteps.emplace_back(step);
        level->itemGames.emplace_back(step);

        auto frame = Make(n + "Frame", level).At(sheet.frame).Scale(0.45f)
                         .Look(Flat({.size = {kSide, kSide}, .color = Color(sheet.picture.r, sheet.picture.g, sheet.picture.b, 0.25f), .order = -4}));
        auto paperObject = Make(n, level).At(kWaitX, kSheetAt.y);
        auto* paper = paperObject.Add<PaperManager>();
        paper->itemStep = step;
        paper->point = kSheetAt;
        paper->isInit = s == 0;
        paper->TemDone = frame.go();
        Make(n + "Inside", paperObject).Look(Flat({.size = {kSide, kSide}, .color = kPaper, .order = -3}));
        paper->TemMain = Make(n + "Picture", paperObject).Hidden()
                             .Look({.size = {kSide * 0.8f, kSide * 0.8f}, .shape = PlaceholderShape::Circle, .color = sheet.picture,
                                    .label = "Done", .order = 20})
                             .go();
        Make(n + "Drawing", paperObject)
            .Look(Flat({.size = {kSide * 0.8f, kSide * 0.8f}, .shape = PlaceholderShape::Circle,
                        .color = Color(sheet.picture.r, sheet.picture.g, sheet.picture.b, 0.5f), .order = -2}));

        for (const Flap& f : sheet.flaps) {
            auto flapObject = Make(n + f.name, paperObject).At(f.hinge).Box(f.touch).Body(eng::RigidbodyType2D::Kinematic);
            auto card = Make(n + f.name + "Card", flapObject).At(f.card)
                            .Look({.size = f.size, .color = f.color, .label = f.label, .order = 1});
            auto* flap = flapObject.Add<itemTouch_Level80>();
            flap->index = f.order;
            flap->targetRotate = {f.opens.x, f.opens.y, 0};
            flap->FlipRotate = f.opens.x != 0 ? Vector3{0, 180, 0} : Vector3{180, 0, 0};
            // A locked flap lies under the one that unlocks it and keeps
            // its own drawing order.
            if (f.order == sheet.lockedFlap) card.sprite()->SetSortingOrder(0);
            else flap->sprMain = card.sprite();
            paper->itemTouch_Level80s.emplace_back(flap);
            if (s == 0 && f.order == 0) {
                // A sticker on the first flap, which turns with it.
                auto sticker = Make("Sticker", paperObject).At(f.hinge + f.card + Vector2{0, 1.2f})
                                   .Look(Flat({.size = {0.8f, 0.8f}, .shape = PlaceholderShape::Circle,
                                               .color = Color::FromBytes(250, 200, 40), .order = 2}));
                auto* piece = sticker.Add<ItemSlide_Level80>();
                piece->sprMain = sticker.sprite();
                flap->itemSlides.emplace_back(piece);
            }
        }
        if (sheet.lockedFlap >= 0) {
            auto* lock = Make(n + "Lock", paperObject).Add<UnlockPaper_Vek>();
            lock->itemTouchUnlock = paper->itemTouch_Level80s[sheet.lockedFlap];
            lock->itemTouch.push_back(paper->itemTouch_Level80s[sheet.lockedFlap - 1]);
            for (const auto& flap : lock->itemTouch) flap->unlockPaper = lock;
        }
        if (previous) {
            previous->NextPaper = paper;
            paperObject.Hidden();
        }
        previous = paper;
    }
}

}  // namespace

void RegisterScenes_Level80() { SceneRegistry::Register("Level80", SceneKind::StepDrag, BuildLevel80); }
