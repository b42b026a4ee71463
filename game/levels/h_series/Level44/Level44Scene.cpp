// "Level44": the calculator. Its six buttons lie about the desk; drag each
// onto its faint place on the keypad. A second after the last one is in,
// the finished calculator lights up, is pressed, and the level is won.
#include <string>
#include <vector>

#include "Level44_Calculator_H.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kBody{0, 2.5f};
constexpr Vector2 kKey{1.6f, 1.6f};  // tall enough for a readable caption
const Color kKeyColor = Color::FromBytes(90, 110, 150);

struct Button {
    const char* name;
    const char* label;
    Vector2 place;  // world
    Vector2 start;  // world
    float angle;
    bool localGoal;
};
const Button kButtons[] = {
    {"Key1", "1", {-1.8f, 2.6f}, {-3.6f, -2.2f}, 20, true},
    {"Key2", "2", {0.0f, 2.6f}, {-1.2f, -3.2f}, -15, false},
    {"Key3", "3", {1.8f, 2.6f}, {1.2f, -2.2f}, 35, true},
    {"KeyPlus", "+", {-1.8f, 0.8f}, {3.6f, -3.2f}, -25, false},
    {"KeyMinus", "-", {0.0f, 0.8f}, {-1.3f, -5.3f}, 10, true},
    {"KeyEquals", "=", {1.8f, 0.8f}, {1.3f, -5.3f}, -40, false},
};

void BuildLevel44(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(215, 210, 200);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f}, cam);

    Make("Calculator", level).At(kBody)
        .Look(Flat({6.0f, 5.8f}, Color::FromBytes(60, 60, 70), -12, PlaceholderShape::RoundedRectangle));
    Make("Display", level).At(0, 4.4f)
        .Look(Flat({5.2f, 1.6f}, Color::FromBytes(170, 190, 160), -11, PlaceholderShape::Rectangle));

    auto* introOutro = Make("IntroOutro", level).Add<Level44_IntroOutro_H>();

    // The outro: the display lights with the answer; its clip presses the
    // calculator and then ends the level.
    auto outro = Make("CalculatorOutro", level).At(0, 4.4f)
                     .Look({.size = {5.2f, 1.6f}, .shape = PlaceholderShape::Rectangle,
                            .color = Color::FromBytes(200, 240, 170), .label = "= 6", .order = -10});
    auto* calculator = outro.Add<Level44_Calculator_H>();
    level->itemGames.emplace_back(calculator);
    auto* anim = outro.Add<eng::Animator>();
    anim->AddState("outro", 1.4f).AddEvent(0.4f, "PlaySoundFX").AddEvent(1.2f, "EndLevel").Then("lit");
    anim->AddState("lit", 1.0f, true);
    introOutro->_outroAnim = outro.go();

    for (const Button& b : kButtons) {
        const std::string name = b.name;
        auto place = Make(name + "Place", level).At(b.place)
                         .Look({.size = kKey, .shape = PlaceholderShape::RoundedRectangle, .color = Faint(kKeyColor),
                                .label = b.label, .order = -8});
        auto object = Make(name, level).At(b.start).Rotate(b.angle)
                          .Look({.size = kKey, .shape = PlaceholderShape::RoundedRectangle, .color = kKeyColor,
                                 .label = b.label, .order = 2})
                          .Box();
        auto* button = object.Add<Level44_DragDropButton_H>();
        level->itemGames.emplace_back(button);
        button->level44_IntroOutro_H = introOutro;
        button->boxCollider = object.go()->GetComponent<eng::BoxCollider2D>();
        button->dropTarget = place.transform();
        button->render = object.sprite();
        button->distanceX = 0.7f;
        button->distanceY = 0.7f;
        button->isNewCheck = b.localGoal;
        introOutro->itemGames.emplace_back(button);
    }
}

}  // namespace

void RegisterScenes_Level44() { SceneRegistry::Register("Level44", SceneKind::HSeries, BuildLevel44); }
