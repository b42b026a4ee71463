// "Level71": cookies into their box. Four cookies lie on the table; drag
// each into any free hole of the box. When the box is full it sparkles and
// the level is won a second later.
#include <iterator>
#include <string>
#include <vector>

#include "Level71_TrackFill_H.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

const Color kCookie = Color::FromBytes(205, 150, 80);
constexpr Vector2 kCookieSize{1.1f, 1.1f};
constexpr Vector2 kCookieDrawn{1.25f, 1.1f};  // a loose cookie, wide enough for its name
const Vector2 kSlots[] = {{-2.1f, 3.0f}, {-0.7f, 3.0f}, {0.7f, 3.0f}, {2.1f, 3.0f}};
const struct {
    Vector2 at;
    float angle;
} kCookies[] = {{{-3.2f, -3.4f}, 20}, {{-1.1f, -4.6f}, -15}, {{1.1f, -3.2f}, 40}, {{3.2f, -4.6f}, -30}};

void BuildLevel71(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(235, 225, 205);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f}, cam);

    Make("Box", level).At(0, 3.0f)
        .Look({.size = {6.0f, 2.0f}, .shape = PlaceholderShape::RoundedRectangle,
               .color = Color::FromBytes(120, 80, 60), .order = -10});
    Caption(level, "Fill the cookie box");
    auto sparkle = Make("Sparkle", level).At(0, 3.0f)
                       .Look(Flat({7.0f, 3.0f}, Color(1, 1, 0.7f, 0.5f), 6, PlaceholderShape::Ellipse));

    auto* tracker = Controller<Level71_TrackFill_H>(level);
    tracker->vfx = sparkle.go();

    std::vector<eng::Ref<Level71_TargetDrop_H>> slots;
    for (size_t i = 0; i < std::size(kSlots); ++i) {
        const std::string name = "Slot" + std::to_string(i + 1);
        // The hole shows faintly; its cookie shows once one is put in.
        Make(name + "Hole", level).At(kSlots[i])
            .Look(Flat(kCookieSize, Faint(kCookie), -8, PlaceholderShape::Ellipse));
        auto slot = Make(name, level).At(kSlots[i]).Look(Flat(kCookieSize, kCookie, -6, PlaceholderShape::Ellipse));
        slots.emplace_back(slot.Add<Level71_TargetDrop_H>());
    }
    for (size_t i = 0; i < std::size(kCookies); ++i) {
        auto object = Make("Cookie" + std::to_string(i + 1), level).At(kCookies[i].at).Rotate(kCookies[i].angle)
                          .Look({.size = kCookieDrawn, .shape = PlaceholderShape::Ellipse, .color = kCookie,
                                 .label = "Cookie", .order = 2})
                          .Box(kCookieSize);
        auto* item = object.Add<Level71_DragDropOneToManyTarget_H>();
        level->itemGames.emplace_back(item);
        item->render = object.sprite();
        item->dropTargets = slots;
        item->level71_TrackFill_H = tracker;
        item->distanceX = 0.8f;
        item->distanceY = 0.8f;
        tracker->itemGames.emplace_back(item);
    }
}

}  // namespace

void RegisterScenes_Level71() { SceneRegistry::Register("Level71", SceneKind::HSeries, BuildLevel71); }
