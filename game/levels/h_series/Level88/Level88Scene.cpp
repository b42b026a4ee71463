// "Level88": the socks. A second after the start the bag slides in; each
// tap on it pops the next sock onto the table, and after the last it flies
// away. Each sock goes onto the peg of its colour on the line; a sock on a
// wrong peg stays there until it is picked up again. With every sock on its
// own peg the level is won.
#include <string>

#include "Level88_Bag_H.h"
#include "Level88_Socks_H.h"
#include "Level88_TargetDrop_H.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr float kLineY = 2.4f;
constexpr Vector2 kSockSize{1.1f, 1.6f};
constexpr Vector2 kBagAt{0, -4.6f};  // where it comes to rest
constexpr int kSockOrder = 2;
constexpr int kDropOrder = 3;
constexpr int kDragOrder = 10;

struct Sock {
    const char* name;
    Color color;
    Vector2 spot;  // where it lands from the bag
};
// In popping order.
const Sock kSocks[] = {
    {"SockRed", Color::FromBytes(215, 70, 60), {-2.4f, -1.3f}},
    {"SockGreen", Color::FromBytes(70, 160, 90), {-0.8f, -1.3f}},
    {"SockBlue", Color::FromBytes(60, 110, 200), {0.8f, -1.3f}},
    {"SockYellow", Color::FromBytes(235, 190, 50), {2.4f, -1.3f}},
};
// The pegs along the line, left to right, by the sock each takes.
const int kPegOf[] = {2, 0, 3, 1};

void BuildLevel88(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(220, 232, 240);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f, .IsReduceLive = false}, cam);

    Make("Line", level).At(0, kLineY + 1.0f).Look(Flat({7.2f, 0.1f}, Color::FromBytes(90, 80, 70), -10));
    std::vector<eng::Ref<Level88_TargetDrop_H>> slots(4);
    std::vector<eng::Ref<Level88_TargetDrop_H>> row;
    for (int i = 0; i < 4; ++i) {
        const Sock& s = kSocks[kPegOf[i]];
        const std::string name = "Peg" + std::to_string(i + 1);
        auto peg = Make(name, level).At(-2.4f + 1.6f * i, kLineY)
                       .Look(Flat({1.3f, 1.9f}, Color(1, 1, 1, 0.6f), -8, PlaceholderShape::RoundedRectangle));
        Make(name + "Outline", peg).Look(Flat(kSockSize, Faint(s.color), -7));
        Make(name + "Clip", peg).At(0, 0.95f).Look(Flat({0.3f, 0.3f}, Color::FromBytes(120, 90, 60), -6));
        auto* slot = peg.Add<Level88_TargetDrop_H>();
        slots[kPegOf[i]] = slot;
        row.emplace_back(slot);
    }

    auto bag = Make("Bag", level).At(Level88_Bag_H::kLeaveX, kBagAt.y)
                   .Look({.size = {2.8f, 2.2f}, .shape = PlaceholderShape::RoundedRectangle,
                          .color = Color::FromBytes(150, 100, 170), .label = "tap the bag", .order = 5})
                   .Box();
    auto centre = Make("BagCentre", bag).At(0, 0.3f);
    auto* bagScript = bag.Add<Level88_Bag_H>();
    bagScript->trfCenter = centre.transform();

    auto socks = Make("Socks", level);
    for (int i = 0; i < 4; ++i) {
        const Sock& s = kSocks[i];
        auto object = Make(s.name, socks).At(s.spot).Look(Flat(kSockSize, s.color, kSockOrder)).Box();
        auto* sock = object.Add<Level88_Socks_H>();
        level->itemGames.emplace_back(sock);
        sock->UpdateReferences();
        sock->correctTrfDrop = slots[i];
        sock->trfDrops = row;
        sock->LayerDrag = kDragOrder;
        sock->LayerDrop = kDropOrder;
        sock->distanceX = 0.6f;
        sock->distanceY = 0.7f;
        // In the bag until it is popped.
        object.sprite()->SetEnabled(false);
        sock->boxCollider->SetEnabled(false);
        object.At(kBagAt);
        bagScript->trfCloths.emplace_back(object.transform());
    }
}

}  // namespace

void RegisterScenes_Level88() { SceneRegistry::Register("Level88", SceneKind::HSeries, BuildLevel88); }
