// "Level136": the stained-glass window. Four panes go each into its own
// quarter of the window (the quarter shows the pane's colour). With the
// last pane in, the finished window fades in, a shine sweeps across it and
// the glitter shows; then the level is won.
#include <string>

#include "Level136_DragDropItem_H.h"
#include "Level136_Outro_H.h"
#include "engine/render/Material.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kWindowAt{0, 2.3f};
constexpr Vector2 kPaneSize{2.1f, 2.1f};
constexpr int kStartOrder = 1;
constexpr int kDropOrder = 2;
constexpr int kDragOrder = 10;

struct Pane {
    const char* name;
    Vector2 place;  // world
    Vector2 start;  // world
    float angle;
    Color color;
};
const Pane kPanes[] = {
    {"PaneRose", {-1.1f, 3.4f}, {1.3f, -4.8f}, 15, Color::FromBytes(220, 90, 130)},
    {"PaneLeaf", {1.1f, 3.4f}, {-2.6f, -2.4f}, -12, Color::FromBytes(80, 170, 90)},
    {"PaneSea", {-1.1f, 1.2f}, {2.6f, -2.2f}, 8, Color::FromBytes(60, 120, 200)},
    {"PaneSand", {1.1f, 1.2f}, {-1.25f, -5.0f}, -18, Color::FromBytes(230, 190, 90)},
};

void BuildLevel136(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(226, 228, 236);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f, .IsReduceLive = false}, cam);

    Make("WindowFrame", level).At(kWindowAt)
        .Look(Flat({4.8f, 4.8f}, Color::FromBytes(90, 70, 60), -10, PlaceholderShape::RoundedRectangle));
    // The finished window, clear until the last pane is in.
    auto picture = Make("LastPicture", level).At(kWindowAt)
                       .Look(Flat({4.4f, 4.4f}, Color::FromBytes(250, 235, 200), 5, PlaceholderShape::RoundedRectangle));
    picture.sprite()->SetColor(Color::FromBytes(250, 235, 200, 0));
    eng::MaterialPtr shine = eng::Material::Create("Effects/Shine");
    shine->SetFloat(Level136_Outro_H::kShine, 1);  // the band off the picture until the sweep
    picture.sprite()->SetMaterial(shine);
    auto glitter = Make("Glitter", level).At(kWindowAt).Hidden()
                       .Look(Flat({5.6f, 5.6f}, Color(1, 1, 0.7f, 0.45f), 6, PlaceholderShape::Ellipse));

    auto* outro = Controller<Level136_Outro_H>(level);
    outro->lastPicture = picture.sprite();
    outro->mat = shine;
    outro->vfx = glitter.go();

    auto panes = Make("Panes", level);
    for (const Pane& p : kPanes) {
        const std::string name = p.name;
        auto place = Make(name + "Place", level).At(p.place)
                         .Look(Flat({2.05f, 2.05f}, Faint(p.color), -8));
        // Each pane reads as the picture on it ("PaneRose": "Rose").
        auto object = Make(name, panes).At(p.start).Rotate(p.angle)
                          .Look({.size = kPaneSize, .shape = PlaceholderShape::Rectangle, .color = p.color, .label = name.substr(4),
                                 .order = kStartOrder})
                          .Box();
        auto* pane = Task<Level136_DragDropItem_H>(level, object);
        pane->SceneValues(object.sprite(), kDropOrder, kDragOrder, {0.6f, 0.6f});
        pane->trfDrop = place.transform();
        pane->level136_Outro_H = outro;
        outro->itemGames.emplace_back(pane);
    }
}

}  // namespace

void RegisterScenes_Level136() { SceneRegistry::Register("Level136", SceneKind::HSeries, BuildLevel136); }
