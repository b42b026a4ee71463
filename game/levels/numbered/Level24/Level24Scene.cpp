// "Level24": the butterfly net. Two butterflies sit on the flowers; the net
// waits on the grass below. Swept over both (they are caught as its hoop
// passes them and ride in it), the net goes home and the butterflies show
// in the jar beside it.
#include "Level24_Vot.h"
#include "engine/audio/AudioClips.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

struct Perch {
    const char* name;
    Vector2 at;
    Color color;
};
const Perch kPerches[] = {
    {"Butterfly1", {-2.6f, 3.2f}, Color::FromBytes(240, 120, 170)},
    {"Butterfly2", {2.4f, 0.6f}, Color::FromBytes(110, 160, 240)},
};
constexpr Vector2 kNetAt{0, -4.6f};
constexpr float kHoopY = 1.1f;  // the catching point above the net's grip
constexpr Vector2 kJarAt{-3.4f, -4.8f};

void BuildLevel24(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(200, 232, 250);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f}, cam);

    Make("Grass", level).At(0, -6.5f, 1).Look(Flat({10.8f, 6.5f}, Color::FromBytes(130, 200, 110), -10));
    auto* net = Task<Level24_Vot>(level, Make("Net", level).At(kNetAt).Box(Vector2{1.8f, 3.2f}));
    net->touch = TouchOf(net);
    net->clip = eng::AudioClips::Get("soft_chime");
    Make("NetHandle", net).At(0, -0.5f, 0.02f).Look(Flat({0.3f, 2.2f}, Color::FromBytes(150, 100, 60), 3));
    net->trfCenter = Make("NetCenter", net).At(0, kHoopY)
                         .Look({.size = {1.6f, 1.2f}, .shape = PlaceholderShape::Ellipse, .color = Color(1, 1, 1, 0.55f),
                                .label = "Net", .order = 4})
                         .transform();

    for (const Perch& p : kPerches) {
        Make(std::string(p.name) + "Flower", level).At(p.at.x, p.at.y - 0.6f, 0.5f)
            .Look(Flat({1.4f, 1.4f}, Color::FromBytes(250, 220, 90), -2, PlaceholderShape::Circle));
        auto fly = Make(p.name, level).At(p.at).Look(Flat({1.0f, 0.7f}, p.color, 2, PlaceholderShape::Ellipse));
        (net->trfLeg1 ? net->trfLeg2 : net->trfLeg1) = fly.sprite();
    }

    Make("Jar", level).At(kJarAt).Look({.size = {1.4f, 1.8f}, .color = Color(1, 1, 1, 0.4f), .label = "Jar",
                                        .order = -1});
    auto full = Make("JarFull", level).At(kJarAt.x, kJarAt.y, -0.05f).Hidden();
    for (size_t i = 0; i < std::size(kPerches); ++i)
        Make(std::string("JarButterfly") + std::to_string(i + 1), full).At(0, 0.4f - 0.7f * static_cast<float>(i))
            .Look(Flat({0.8f, 0.55f}, kPerches[i].color, 1, PlaceholderShape::Ellipse));
    net->ClickEvent.AddListener(*full.go(), [go = eng::Ref<eng::GameObject>(full.go())] {
        if (go) go->SetActive(true);
    });
}

}  // namespace

void RegisterScenes_Level24() { SceneRegistry::Register("Level24", SceneKind::Numbered, BuildLevel24); }
