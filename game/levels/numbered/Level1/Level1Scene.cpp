// "Level1": the suitcase. Four items wait below the open suitcase; each goes
// into its compartment. The screen is 10.8 x 19.2 world units (540 x 960).
#include <string>
#include <vector>

#include "Level1a_AllPhase.h"
#include "Level1a_DragDrop.h"
#include "Level1a_Trick.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"

namespace {

using namespace kit;
using eng::Color;
using eng::Vector2;

const Color kLeather = Color::FromBytes(150, 92, 52);
const Color kLeatherDark = Color::FromBytes(112, 66, 36);
const Color kLining = Color::FromBytes(236, 214, 178);

struct Item {
    const char* name;
    Vector2 start;  // local to the suitcase
    Vector2 place;  // its compartment, local to the suitcase
    Color color;
};
const Item kItems[] = {
    {"Shirt", {-3.9f, -4.85f}, {-2.05f, 0.6f}, Color::FromBytes(98, 130, 230)},
    {"Camera", {-1.3f, -4.85f}, {2.05f, 0.6f}, Color::FromBytes(90, 200, 150)},
    {"Shoes", {1.3f, -4.85f}, {-2.05f, -3.0f}, Color::FromBytes(230, 100, 100)},
    {"Book", {3.9f, -4.85f}, {2.05f, -3.0f}, Color::FromBytes(240, 180, 60)},
};
// The items wait in a row above the HUD's corner buttons.
constexpr Vector2 kItemSize{2.4f, 1.8f};
constexpr Vector2 kBaseAt{0, -1.2f};
constexpr Vector2 kBaseSize{8.4f, 7.2f};
constexpr float kOutroScale = 0.63761f;  // the suitcase's size on the outro screen
constexpr float kOutroY = -3.98f;

void BuildLevel1(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 3, .IsReduceLive = false}, cam);
    auto* packing = Controller<Level1a_AllPhase>(level);

    // The room, which drops away once the suitcase is shut.
    auto room = Make("Phase1", level);
    Make("Floor", room).Look(Flat({.size = {10.8f, 19.2f}, .color = Color::FromBytes(246, 231, 204), .order = -20}));
    Make("Rug", room).At(0, -6.0f).Look(Flat({.size = {10.4f, 2.4f}, .color = Color::FromBytes(214, 176, 140), .order = -19}));

    // The suitcase itself: it shrinks onto the outro screen with what is in it.
    auto suitcase = Make("Suitcase", level);
    auto lid = Make("Lid", suitcase).At(0, 4.6f).Look(Flat({.size = {8.4f, 4.0f}, .color = kLeatherDark, .order = -6}));
    Make("LidLining", lid).Look({.size = {7.6f, 3.2f}, .color = kLining, .label = "Pack the suitcase", .order = -5});
    Make("Base", suitcase).At(kBaseAt).Look(Flat({.size = kBaseSize, .color = kLeather, .order = -6}));
    auto closing = Make("LidClosing", suitcase).At(kBaseAt);
    auto* closingRender = closing.Add<eng::SpriteRenderer>();
    closingRender->SetSortingOrder(-10);

    for (const Item& item : kItems) {
        const std::string n = item.name;
        auto slot = Make("Slot" + n, suitcase).At(item.place).Look(Flat({.size = {3.6f, 3.0f}, .color = kLining, .order = -4}));
        // A white silhouette tinted clear: the hint tints it half black.
        auto shadow = Make("Shadow" + n, suitcase).At(item.place).Look(Flat({.size = kItemSize, .color = Color::white(), .order = -3}));
        shadow.sprite()->SetColor(Color(0, 0, 0, 0));
        shadow.Add<Level1a_Trick>();
        auto* drag =
            Tool<Level1a_DragDrop>(Make(n, suitcase).At(item.start).Look({.size = kItemSize, .color = item.color}));
        drag->posEnd = {item.place.x, item.place.y, 0};
        // Each compartment shows the item it takes.
        ShowsWhatItTakes(slot.transform(), *drag->gameObject());
        packing->touchDones.emplace_back(TouchOf(drag));
        packing->renderShadow.emplace_back(shadow.sprite());
    }

    // The outro: a street the closed suitcase rolls along.
    auto outro = Make("Outro", level).At(0, 25);
    Make("Sky", outro).Look(Flat({.size = {10.8f, 19.2f}, .color = Color::FromBytes(182, 222, 245), .order = -20}));
    Make("Street", outro).At(0, -7.2f).Look(Flat({.size = {10.8f, 4.8f}, .color = Color::FromBytes(150, 150, 160), .order = -19}));
    const Vector2 closedSize = kBaseSize * kOutroScale;
    auto rolling = Make("SuitcaseOnOutro", outro).At(0, kOutroY + kBaseAt.y * kOutroScale).Hidden();
    auto* rollingRender = rolling.Add<eng::SpriteRenderer>();
    rollingRender->SetSortingOrder(2);
    auto traveller = Make("Traveller", outro).At(-1.2f, -3.6f).Look({.size = {6.0f, 5.6f}, .color = Color::FromBytes(255, 196, 92), .label = "Bon voyage!", .order = 3}).Hidden();

    packing->trfPhase1 = room.transform();
    packing->trfSuitcase = suitcase.transform();
    packing->trfOutro = outro.transform();
    packing->trfDown = lid.transform();
    packing->renderDown = closingRender;
    for (int i = 0; i < 5; ++i) {
        const float h = kBaseSize.y * static_cast<float>(i + 1) / 5.0f;
        packing->sprDowns.push_back(eng::Placeholder::MakeSprite("Lid", {kBaseSize.x, h},
                                                                 eng::PlaceholderShape::RoundedRectangle, kLeatherDark));
    }
    packing->renderSuitcase = rollingRender;
    packing->sprSuitcases = {
        eng::Placeholder::MakeSprite("Suitcase", closedSize, eng::PlaceholderShape::RoundedRectangle, kLeatherDark),
        eng::Placeholder::MakeSprite("Suitcase", {closedSize.x, closedSize.y * 1.25f},
                                     eng::PlaceholderShape::RoundedRectangle, kLeatherDark),
    };
    rollingRender->SetSprite(packing->sprSuitcases.front());
    packing->animOutro = traveller.transform();
    packing->clip1 = eng::AudioClips::Get("pick_object_soft");
    packing->clip2 = eng::AudioClips::Get("finish_sparkle");
}

}  // namespace

void RegisterScenes_Level1() { SceneRegistry::Register("Level1", SceneKind::Numbered, BuildLevel1); }
