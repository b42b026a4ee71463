// "Level158": the jewellery box. A locked, dusty box on the table and the
// tools below it: the key, the feather duster, the wash and the wiper,
// usable only in that order (a tool used too early comes back with an
// angry face). The key opens the lid and the box's tray slides in, under
// dust and dirt; the duster takes the dust, the wash spreads foam over the
// dirt and the wiper wipes the foam away. The clean tray then receives the
// two earrings, which come in once the foam is gone; placing them wins.
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "game/kit/LevelKit.h"
#include "game/kit/NameTag.h"
#include "game/kit/ScratchSurface.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level158/Level158_AllPhase.h"
#include "game/levels/numbered/Level158/Level158_Earring.h"
#include "game/levels/numbered/Level158/Level158_FeatherDuster.h"
#include "game/levels/numbered/Level158/Level158_Key.h"
#include "game/levels/numbered/Level158/Level158_Wash.h"
#include "game/levels/numbered/Level158/Level158_Wiper.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/ItemMove_Vek.h"
#include "game/toolkit/components/CheckObjectActive.h"
#include "game/toolkit/components/OnEnableCallback.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using RubsheetAsset::Rubsheet;

// The box stands in the middle; its tray waits off to the right until the
// lid is open. The tray's origin is the bottom edge of its panel, so the
// panel's middle (where the wash puts the foam) is 2.51 above it.
constexpr Vector2 kBox{0, 1.0f};
constexpr float kTrayY = -1.5f;
constexpr float kWaitingX = 14.5f;
constexpr Vector2 kPanel{Level158_Wash::kSurfacePlace.x, Level158_Wash::kSurfacePlace.y};
constexpr Vector2 kSurfaceSize{4.8f, 3.4f};
// The earrings' places on the tray, as offsets from the panel's middle.
constexpr Vector2 kSlots[] = {{-1.2f, 0.0f}, {1.2f, 0.0f}};
// The tools lie in a row on the table; the earrings' card comes in there.
constexpr float kToolRowY = -5.0f;

const Color kWood = Color::FromBytes(150, 96, 60);
const Color kGold = Color::FromBytes(236, 196, 70);

eng::AudioSource* WorkingSound(eng::GameObject* tool, const char* clip) { return kit::LoopSound(tool, clip); }

void BuildLevel158(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(238, 222, 236);
    FaceAt({4.4f, 5.5f}, 1.1f);
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1, .IsReduceLive = false}, cam);
    auto* phase = Make("Level158_AllPhase", level).Add<Level158_AllPhase>();  // never reports: not a task

    Make("Title", level).At(-0.6f, 5.5f).Look({.size = {8.2f, 1.3f}, .color = Color::FromBytes(200, 170, 200),
                                               .label = "Unlock, clean, fill", .order = -9});
    Make("Table", level).At(0, -5.3f).Look(Flat({.size = {10.8f, 4.6f}, .shape = PlaceholderShape::Rectangle,
                                            .color = Color::FromBytes(214, 190, 160), .order = -20}));

    // ---- the box: closed, then open ----
    auto box = Make("Box", level).At(kBox);
    Make("BoxBody", box).At(0, 0).Look(Flat({.size = {7.6f, 5.4f}, .shape = PlaceholderShape::Rectangle, .color = kWood,
                                        .order = -8}));
    auto lid = Make("Lid", box).At(0, 0).Look({.size = {7.8f, 5.6f}, .color = Color::FromBytes(176, 112, 72),
                                               .label = "Jewellery box", .order = -2});
    auto lock = Make("Lock", lid).At(0, -1.7f).Look({.size = {1.2f, 1.2f}, .shape = PlaceholderShape::Circle,
                                                     .color = kGold, .label = "lock", .order = -1});
    auto keyInLock = Make("KeyInLock", lid).At(0, -1.7f).Hidden()
                         .Look(Flat({.size = {1.4f, 0.5f}, .color = Color::FromBytes(120, 120, 130), .order = 0}));
    // The lock shows the key as it will sit there.
    ShowsWhatItTakes(lock.transform(), *keyInLock.go(), {0, 0}, 0.3f);
    auto open = Make("OpenBox", box).Hidden();
    Make("OpenLid", open).At(0, 3.2f).Look(Flat({.size = {7.8f, 1.0f}, .color = Color::FromBytes(176, 112, 72),
                                            .order = -7}));
    Make("Velvet", open).At(0, 0).Look(Flat({.size = {7.0f, 4.8f}, .shape = PlaceholderShape::Rectangle,
                                        .color = Color::FromBytes(120, 40, 70), .order = -7}));
    phase->trfKey = keyInLock.transform();
    phase->trfLib = lid.transform();
    phase->trfBox = open.transform();
    keyInLock.Add<OnEnableCallback>()->onEnableEvent.AddCall(*phase, &Level158_AllPhase::OpenLib);

    // ---- the tray, under dust, dirt and (later) foam ----
    auto tray = Make("Tray", level).At(kWaitingX, kTrayY);
    phase->trfTray = tray.transform();
    Make("TrayPanel", tray).At(kPanel).Look(Flat({.size = {6.4f, 4.2f}, .color = Color::FromBytes(250, 236, 240),
                                             .order = -5}));
    std::vector<eng::Transform*> slots;
    for (size_t i = 0; i < std::size(kSlots); ++i)
        slots.push_back(Make("Slot" + std::to_string(i + 1), tray).At(kPanel.x + kSlots[i].x, kPanel.y + kSlots[i].y)
                            .Look(Flat({.size = {1.0f, 1.4f}, .shape = PlaceholderShape::Ellipse,
                                        .color = Color::FromBytes(210, 180, 200), .order = -4}))
                            .transform());
    auto dirt = Make("Dirt", tray).At(kPanel).Look({.size = kSurfaceSize, .color = Color(0.45f, 0.32f, 0.2f, 0.85f),
                                                    .label = "dirt", .order = 1});
    const auto panel = [&](const char* name, Color color, int order, float brush, bool startsWiped) {
        return ScratchSurface(tray, cam,
                              {.name = name, .at = {kPanel.x, kPanel.y, 0}, .size = kSurfaceSize, .color = color,
                               .order = order, .brushWorld = brush, .startsWiped = startsWiped})
            .sheet;
    };
    Rubsheet* foam = panel("Foam", Color::FromBytes(236, 244, 255), 3, 2.0f, true);
    Rubsheet* dust = panel("Dust", Color::FromBytes(170, 170, 165), 4, 1.6f, false);

    // ---- the tools, in their order ----
    auto keyObject = Make("Key", level).At(-3.7f, kToolRowY)
                         .Look({.size = {1.6f, 1.1f}, .color = kGold, .label = "Key", .order = 5}).Box();
    auto* keyTouch = keyObject.Add<TouchSpriteRenderer>();
    auto* key = keyObject.Add<Level158_Key>();
    key->posEnd = keyInLock.transform();

    auto dusterObject = Make("FeatherDuster", level).At(-1.25f, kToolRowY)
                            .Look({.size = {1.9f, 2.2f}, .color = Color::FromBytes(240, 150, 170), .label = "Duster",
                                   .order = 5}).Box();
    auto* dusterTouch = dusterObject.Add<TouchSpriteRenderer>();
    auto* duster = dusterObject.Add<Level158_FeatherDuster>();
    duster->rubsheet = dust;
    duster->eraseProgress = dust->GetComponent<RubsheetAsset::EraseProgress>();
    duster->source = WorkingSound(dusterObject, "nail_file");
    duster->touchRequirment = {keyTouch};

    // The foam comes out of the nozzle, 1.24 above where the wash is held.
    auto washObject = Make("Wash", level).At(1.25f, kToolRowY)
                          .Look({.size = {1.6f, 2.0f}, .color = Color::FromBytes(110, 180, 240), .label = "Foam spray",
                                 .order = 5}).Box();
    Make("Nozzle", washObject).At(0, 1.15f).Look(Flat({.size = {0.4f, 0.4f}, .color = Color::FromBytes(70, 120, 200),
                                                  .order = 5}));
    auto* washTouch = washObject.Add<TouchSpriteRenderer>();
    auto* wash = washObject.Add<Level158_Wash>();
    wash->rubsheet = foam;
    wash->eraseProgress = foam->GetComponent<RubsheetAsset::EraseProgress>();
    wash->source = WorkingSound(washObject, "pour_water");
    wash->renderDirty = dirt.sprite();
    wash->touchRequirment = {dusterTouch};

    auto wiperObject = Make("Wiper", level).At(3.7f, kToolRowY)
                           .Look({.size = {1.8f, 1.4f}, .color = Color::FromBytes(120, 200, 150), .label = "Wiper",
                                  .order = 5}).Box();
    wiperObject.Add<TouchSpriteRenderer>();
    auto* wiper = wiperObject.Add<Level158_Wiper>();
    wiper->rubsheet = foam;
    wiper->eraseProgress = foam->GetComponent<RubsheetAsset::EraseProgress>();
    wiper->source = WorkingSound(wiperObject, "nail_file");
    wiper->touchRequirment = {washTouch};

    // ---- the earrings: their card comes in once the foam is wiped ----
    auto spot = Make("EarringSpot", level).At(0, kToolRowY);
    auto card = Make("EarringCard", spot).At(kWaitingX, 0)
                    .Look(Flat({.size = {4.4f, 1.9f}, .color = Color::FromBytes(255, 250, 240), .order = -3}));
    auto* cardMove = card.Add<ItemMove_Vek>();
    cardMove->timeDelay = 0.3f;
    auto* foamGone = Make("FoamGone", level).Add<CheckObjectDeactive>();
    foamGone->gameObjectsToCheck = {foam->transform()->parent()->gameObject()};
    foamGone->onAllDeactive.AddCall(*cardMove, &ItemMove_Vek::OnActive);
    const Vector2 cardAt{0, kToolRowY};
    for (size_t i = 0; i < std::size(kSlots); ++i) {
        const Vector2 slot{kPanel.x + kSlots[i].x, kTrayY + kPanel.y + kSlots[i].y};
        auto object = Make("Earring" + std::to_string(i + 1), card).At(kSlots[i].x, 0)
                          .Look(Flat({.size = {0.8f, 1.2f}, .shape = PlaceholderShape::Ellipse,
                                 .color = Color::FromBytes(90, 200, 230), .order = 0})).Box();
        Make("Hook", object).At(0, 0.75f).Look(Flat({.size = {0.3f, 0.3f}, .shape = PlaceholderShape::Circle, .color = kGold,
                                                 .order = 0}));
        NameTag(object, "Earring", {0, -0.95f}, 1, {1.8f, 0.5f});
        // Each slot takes its own earring: a faint one shows it.
        ShowsWhatItTakes(slots[i], *object.go());
        auto* earring = Task<Level158_Earring>(level, object);
        earring->posEnd = {slot.x - cardAt.x, slot.y - cardAt.y, 0};
    }
}

}  // namespace

void RegisterScenes_Level158() { SceneRegistry::Register("Level158", SceneKind::Numbered, BuildLevel158); }
