// "Level139": call Grandma. First the phone is made ready: its plug goes
// into the wall socket behind the plant and its handset onto the base behind
// the lamp (a tap slides the plant or the lamp aside). A second after both
// are in place the phone's keypad grows over the room; the number on its
// note is dialled key by key, and a wrong key starts the number again.
#include <string>
#include <vector>

#include "Level139_AllPhase.h"
#include "Level139_Button.h"
#include "Level139_DragDrop.h"
#include "Level139_Screen.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/toolkit/LevelScript.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

struct Part {
    const char* name;
    Vector2 start;
    Vector2 size;
    const char* placeName;  // the placed picture, where the part goes
    Vector2 place;
    Color color;
};
const Part kParts[] = {
    {"Plug", {-2.4f, -4.6f}, {1.4f, 1.4f}, "PlugIn", {-3.0f, 1.8f}, Color::FromBytes(70, 70, 80)},
    {"Handset", {2.0f, -4.8f}, {2.6f, 1.0f}, "HandsetOn", {3.0f, 0.2f}, Color::FromBytes(200, 60, 60)},
};

// The keypad: what each key shows, by its index, and where it sits.
const char* const kKeyNames[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "#"};
constexpr int kKeyRows[4][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 0, 11}};
constexpr float kKeyX[] = {-2.2f, 0.0f, 2.2f};
constexpr float kKeyY[] = {1.6f, 0.0f, -1.6f, -3.2f};  // local to the phone
constexpr Vector2 kKeySize{1.9f, 1.4f};
const std::vector<int> kNumber = {5, 2, 8, 0};
constexpr Vector2 kPhoneAt{0, 0.3f};
constexpr int kPhoneOrder = 10;

Color Brighter(Color c) { return {c.r + (1 - c.r) * 0.45f, c.g + (1 - c.g) * 0.45f, c.b + (1 - c.b) * 0.45f, 1}; }

void BuildLevel139(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(226, 214, 240);
    EmojiControl* face = Face();
    eng::Placeholder::Attach(*face->gameObject(), "Gran", {1.3f, 1.3f}, PlaceholderShape::Circle,
                             Color::FromBytes(255, 214, 80));
    face->transform()->SetPosition({-4.5f, 5.7f, 0});
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1.5f, .IsReduceLive = false}, cam);
    auto* phase = Make("Level139_AllPhase", level).Add<Level139_AllPhase>();
    level->itemGames.emplace_back(phase);

    // The room: the table, the socket on the wall and the phone's base.
    auto room = Make("Room", level);
    Make("Table", room).At(0, -1.6f).Look(Flat({.size = {10.8f, 1.0f}, .shape = PlaceholderShape::Rectangle,
                                           .color = Color::FromBytes(150, 100, 64), .order = -15}));
    Make("Floor", room).At(0, -5.8f).Look(Flat({.size = {10.8f, 7.6f}, .shape = PlaceholderShape::Rectangle,
                                           .color = Color::FromBytes(196, 170, 140), .order = -16}));
    Make("Socket", room).At(kParts[0].place).Look({.size = {1.6f, 1.6f}, .color = Color::FromBytes(250, 250, 250),
                                                   .label = "Socket", .order = -6});
    Make("PhoneBase", room).At(3.0f, -0.6f).Look(Flat({.size = {2.8f, 1.2f}, .color = Color::FromBytes(120, 40, 40),
                                                   .order = -7}));
    Make("Cradle", room).At(kParts[1].place).Look({.size = {2.8f, 1.0f}, .color = Color::FromBytes(240, 200, 200),
                                                   .label = "Handset", .order = -6});

    for (const Part& part : kParts) {
        auto placed = Make(part.placeName, room).At(part.place).Hidden()
                          .Look({.size = part.size, .color = part.color, .label = part.name, .order = -4});
        auto object = Make(part.name, room).At(part.start).Look({.size = part.size, .color = part.color}).Box();
        auto* touch = object.Add<TouchSpriteRenderer>();
        auto* script = object.Add<Level139_DragDrop>();
        script->posEnd = placed.transform();
        script->sprOff = object.sprite()->sprite();
        script->sprOn = eng::Placeholder::MakeSprite(part.name, part.size, PlaceholderShape::RoundedRectangle,
                                                     Brighter(part.color));
        phase->touchEndPhase.emplace_back(touch);
    }

    // The plant and the lamp stand in front of the socket and the base; a tap
    // slides each aside.
    auto plant = Make("Plant", room).At(-3.0f, 1.2f).Look({.size = {2.4f, 4.0f}, .shape = PlaceholderShape::Ellipse,
                                                           .color = Color::FromBytes(70, 160, 80),
                                                           .label = "Plant (tap)", .order = 1}).Box();
    auto lamp = Make("Lamp", room).At(3.0f, 1.4f).Look({.size = {2.2f, 4.2f}, .color = Color::FromBytes(250, 210, 90),
                                                        .label = "Lamp (tap)", .order = 1}).Box();
    phase->trfPlant = plant.transform();
    phase->trfLamp = lamp.transform();
    plant.Add<TouchSpriteRenderer>()->eventOnMouseUp.Subscribe(*phase, &Level139_AllPhase::MovePlant);
    lamp.Add<TouchSpriteRenderer>()->eventOnMouseUp.Subscribe(*phase, &Level139_AllPhase::MoveLamp);

    // The phone's keypad, grown in for the second phase.
    auto phone = Make("Phone", level).At(kPhoneAt).Scale(0.0f);
    Make("PhoneBody", phone).Look(Flat({.size = {7.4f, 11.4f}, .color = Color::FromBytes(60, 64, 80), .order = kPhoneOrder}));
    Make("Note", phone).At(0, 4.6f).Look({.size = {6.6f, 1.1f}, .color = Color::FromBytes(255, 240, 150),
                                          .label = "Call Grandma: 5 2 8 0", .order = kPhoneOrder + 1});
    Make("Display", phone).At(0, 3.2f).Look(Flat({.size = {5.6f, 1.3f}, .color = Color::FromBytes(200, 230, 210),
                                             .order = kPhoneOrder + 1}));
    const LevelScript::Counter screen =
        LevelScript::MakeCounter(phone.transform(), {0, 3.2f}, "- - - -", Color::FromBytes(30, 60, 40));
    auto* display = phone.Add<Level139_Screen>();
    display->txt = screen.txt;
    display->keyNames.assign(std::begin(kKeyNames), std::end(kKeyNames));
    const eng::AudioClipPtr click = eng::AudioClips::Get("button_click");
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            const int index = kKeyRows[row][col];
            const char* label = kKeyNames[index];
            auto key = Make(std::string("Key") + label, phone).At(kKeyX[col], kKeyY[row])
                           .Look({.size = kKeySize, .color = Color::FromBytes(230, 232, 240), .label = label,
                                  .order = kPhoneOrder + 2})
                           .Box();
            key.Add<TouchSpriteRenderer>();
            auto* button = key.Add<Level139_Button>();
            button->Index = index;
            button->clip = click;
            button->sprOff = key.sprite()->sprite();
            button->sprOn = eng::Placeholder::MakeSprite(label, kKeySize, PlaceholderShape::RoundedRectangle,
                                                         Color::FromBytes(120, 220, 140));
        }
    phase->trfPhase2 = phone.transform();
    phase->NumberPhone = kNumber;
    phase->clip = eng::AudioClips::Get("finish_sparkle");
}

}  // namespace

void RegisterScenes_Level139() { SceneRegistry::Register("Level139", SceneKind::Numbered, BuildLevel139); }
