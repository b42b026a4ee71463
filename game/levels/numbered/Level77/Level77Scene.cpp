// "Level77": roaches and the television. Four roaches crawl out of the
// broken television and roam the room. Drag the spray bottle over them to
// kill them, then drag each dead roach into the bin. The old television's
// pieces then go into the bin too; the bin slides away and the new
// television comes in: drag its stand, screen, antenna and four buttons
// onto it, then tap the remote control to switch it on.
#include <optional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SceneRegistry.h"
#include "game/core/SpineAnim.h"
#include "game/kit/LevelKit.h"
#include "game/levels/numbered/Level77/Level77_AllPhase.h"
#include "game/toolkit/DragDropNormalActionEvent.h"
#include "game/toolkit/ActingPointMark.h"
#include "game/toolkit/TouchItem2.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kOldTv{0.2f, 2.8f};
constexpr Vector2 kBinAt{-7.0f, -3.6f};  // slides in to x -3.45
constexpr Vector2 kBinBox{2.2f, 2.4f};
constexpr Vector2 kBottleAt{7.0f, -2.0f};  // slides in to x 2.59
constexpr Vector2 kTvAt{0, 2.4f};
constexpr float kTvScale = 0.55f;
constexpr Vector2 kTvDropBox{6.4f, 5.0f};

const Color kRoach = Color::FromBytes(120, 70, 40);
const Color kPlastic = Color::FromBytes(60, 60, 70);

std::shared_ptr<eng::SkeletonData> RoachSkeleton() {
    auto data = std::make_shared<eng::SkeletonData>();
    data->name = "Roach";
    for (const auto& [name, seconds] : {std::pair{"Idle", 1.0f}, {"Action_1", 0.4f}, {"Action_2", 0.2f}})
        data->AddAnimation(name, seconds);
    return data;
}

struct Part {
    const char* name;
    const char* label;
    Vector2 at;
    Vector2 size;
    Color color;
    PlaceholderShape shape;
    std::optional<Vector2> drawn = std::nullopt;  // drawn otherwise than its size, to hold its name
};
// A loose button stands upright, so "Button" reads along it between its neighbours.
constexpr Vector2 kLooseButton{0.6f, 1.6f};
const Part kParts[] = {
    {"Chan", "Stand", {-2.6f, -3.4f}, {1.8f, 1.0f}, kPlastic, PlaceholderShape::RoundedRectangle},
    {"ManHinh", "Screen", {0, -3.4f}, {1.8f, 1.2f}, Color::FromBytes(90, 160, 220), PlaceholderShape::RoundedRectangle},
    {"Angten", "Antenna", {2.6f, -3.4f}, {1.8f, 1.0f}, Color::FromBytes(150, 150, 160), PlaceholderShape::RoundedRectangle},
    {"NutDo", "Button", {-1.8f, -5.4f}, {0.7f, 0.7f}, Color::FromBytes(220, 50, 50), PlaceholderShape::RoundedRectangle,
     kLooseButton},
    {"NutVang", "Button", {-0.6f, -5.4f}, {0.7f, 0.7f}, Color::FromBytes(240, 200, 40), PlaceholderShape::RoundedRectangle,
     kLooseButton},
    {"NutXanhLa", "Button", {0.6f, -5.4f}, {0.7f, 0.7f}, Color::FromBytes(60, 180, 80), PlaceholderShape::RoundedRectangle,
     kLooseButton},
    {"NutXanh", "Button", {1.8f, -5.4f}, {0.7f, 0.7f}, Color::FromBytes(60, 110, 220), PlaceholderShape::RoundedRectangle,
     kLooseButton},
};

template <class Parent>
DragDropNormalActionEvent* DragPiece(Parent&& parent, const std::string& name, const std::string& label, Vector2 at,
                                     Vector2 size, Color color, PlaceholderShape shape,
                                     std::optional<Vector2> drawn = std::nullopt) {
    auto object = Make(name, std::forward<Parent>(parent)).At(at)
                      .Look({.size = drawn.value_or(size), .shape = shape, .color = color, .label = label, .order = 2})
                      .Box(size);
    auto* touch = object.template Add<TouchSpriteRenderer>();
    auto* item = object.template Add<DragDropNormalActionEvent>();
    item->touch = touch;
    item->render = object.sprite();
    item->LayerDrag = 20;
    item->LayerDrop = 2;
    item->IsMoveBegin = true;
    return item;
}

void BuildLevel77(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(230, 215, 185);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1.5f}, cam);
    auto* all = Controller<Level77_AllPhase>(level, false);

    // ---- the room with the broken television
    auto room = Screen("Room", level);
    Make("Shelf", room).At(kOldTv.x, kOldTv.y - 1.3f).Look(Flat({4.0f, 0.4f}, Color::FromBytes(150, 100, 60), -12));

    auto bin = Make("Bin", room).At(kBinAt).Look({.size = kBinBox, .color = Color::FromBytes(80, 120, 90), .label = "Bin", .order = -6});
    all->trfThungRac = bin.transform();
    // A roach counts as in the bin when its place is within the bin's box:
    // the test widens the box by the roach's own 1 x 1 touch box.
    constexpr Vector2 kRoachBox{1, 1};
    auto roachDrop = Make("BinDrop", bin).At(-kBinBox.x / 2 + kRoachBox.x, -kBinBox.y / 2 + kRoachBox.y);
    // The dead roaches lie in the bin's corners, clear of its name.
    const eng::Vector3 restInBin[4] = {{-0.55f, 0.75f, 0}, {0.55f, 0.75f, 0}, {-0.55f, -0.75f, 0}, {0.55f, -0.75f, 0}};

    // The old television's pieces: into the bin once the roaches are gone.
    const Vector2 binWhenIn{Level77_AllPhase::kBinX, kBinAt.y};
    const std::pair<Vector2, Vector2> pieces[] = {
        {{-0.85f, 0.15f}, {1.3f, 1.6f}}, {{0.55f, 0.4f}, {1.4f, 1.1f}}, {{0.45f, -0.55f}, {1.4f, 0.9f}}};
    for (size_t i = 0; i < std::size(pieces); ++i) {
        auto* piece = DragPiece(room, "TvPiece" + std::to_string(i + 1), "Old TV", kOldTv + pieces[i].first, pieces[i].second,
                                Color::FromBytes(70, 70, 80), PlaceholderShape::Rectangle);
        piece->render->SetSortingOrder(0);
        CentredDrop(piece, bin, "PieceDrop" + std::to_string(i + 1), {0, 0}, kBinBox, pieces[i].second);
        piece->localPositionDrop = {binWhenIn.x, binWhenIn.y + 0.2f, 0};
        TouchSpriteRenderer* touch = piece->touch.get();
        touch->ActiveFalse();  // until the last roach is in the bin
        all->touchManhTVs.emplace_back(touch);
        piece->EventDone.AddListener(*all, [all, touch] { all->CheckNextPhase(touch); });
    }

    // The roaches: they wait inside the television until the intro, each
    // in a place of its own behind the pieces.
    const auto skeleton = RoachSkeleton();
    const Vector2 inTv[4] = {{-0.5f, 0.4f}, {0.6f, 0.45f}, {-0.5f, -0.2f}, {0.5f, -0.3f}};
    for (int i = 0; i < 4; ++i) {
        const std::string id = std::to_string(i);
        const Vector2 at = kOldTv + inTv[i];
        auto roach = Make("Roach" + id, room).At(at.x, at.y, -0.1f).Box(kRoachBox);
        auto* touch = roach.Add<TouchSpriteRenderer>();
        auto live = Make("RoachLive" + id, roach);
        auto* bones = live.Add<eng::SkeletonAnimation>(skeleton);
        auto* look = live.Add<eng::SkeletonPlaceholder>();
        look->size = {0.6f, 0.9f};
        look->label = "Roach";
        look->color = kRoach;
        look->SetSortingOrder(-1);
        auto* anim = live.Add<SpineAnim>();
        anim->bone = bones;
        auto dead = Make("RoachDead" + id, roach).Hidden()
                        .Look(Flat({0.9f, 0.6f}, Color::FromBytes(70, 40, 25), 3, PlaceholderShape::Ellipse));
        auto* twitch = dead.Add<eng::Animator>();
        twitch->AddState("Twitch", 0.6f, true);
        twitch->SetEnabled(false);

        auto* cc = roach.Add<Level77_CC>();
        cc->touch = touch;
        cc->anim = anim;
        cc->trfDie = dead.sprite();
        cc->trfDrop = roachDrop.transform();
        cc->sizeDrop = kBinBox - kRoachBox;
        cc->posDrop = restInBin[i];
        cc->source = roach.Add<eng::AudioSource>();
        cc->source->loop = true;
        cc->clipMove = eng::AudioClips::Get("pick_object_soft");
        cc->clipFly = eng::AudioClips::Get("put_object");
        all->touchCCs.emplace_back(cc);
    }

    // The spray bottle; its nozzle is the top-left corner.
    auto bottle = Make("Spray", room).At(kBottleAt)
                      .Look({.size = {1.2f, 1.8f}, .color = Color::FromBytes(230, 90, 160), .label = "Spray", .order = 0}).Box();
    auto* bottleTouch = bottle.Add<TouchSpriteRenderer>();
    auto nozzle = Make("Nozzle", bottle).At(-0.7f, 0.9f).Look(Flat({0.3f, 0.3f}, Color::FromBytes(120, 40, 80), 1, PlaceholderShape::Circle));
    auto water = Make("SprayMist", bottle).At(-1.1f, 1.2f).Hidden()
                     .Look(Flat({0.9f, 0.9f}, Color(0.7f, 0.9f, 1, 0.6f), 1, PlaceholderShape::Circle));
    auto* spray = bottle.Add<Level77_BinhXit>();
    spray->touch = bottleTouch;
    spray->trfCenter = nozzle.transform();
    // It sprays from its nozzle, off the finger: while held, a mark shows where.
    ActingPointMark::Add(*bottle.go(), {-0.7f, 0.9f});
    spray->trfWater = water.transform();
    spray->sound = LoopSound(bottle.go(), "put_object", true);
    spray->sound->volume = 0;
    for (auto& cc : all->touchCCs) spray->CCs.emplace_back(cc);
    all->binhXit = spray;

    // ---- the new television
    auto tvScreen = Screen("NewTv", level, Waiting{});
    all->trfNewPhase = tvScreen.transform();
    // Over what stays of the room (its shelf).
    Make("Wall", tvScreen).At(0, 0, 1).Look(Flat({10.8f, 19.2f}, Color::FromBytes(200, 220, 235), -11));
    auto set = Make("TvSet", tvScreen).At(kTvAt).Scale(kTvScale);
    auto body = Make("TvBody", set).At(-0.01f, 0.03f).Look(Flat({6.4f, 4.2f}, kPlastic, -5));
    all->trfTV = body.transform();
    auto glass = Make("TvGlass", body).At(-0.6f, 0).Hidden().Look(Flat({4.6f, 3.4f}, Color::white(), -3));
    all->renderManHinhTV = glass.sprite();
    Make("TvScreenMark", body).At(-0.6f, 0).Look(Flat({4.6f, 3.4f}, Color(0.35f, 0.62f, 0.86f, 0.35f), -4));
    auto stand = Make("TvStand", set).At(2.557f, -3.413f).Hidden();
    Make("TvStandLook", stand).At(-2.557f, 0).Look(Flat({3.2f, 2.6f}, kPlastic, -6));
    all->trfChanTV = stand.transform();
    auto antenna = Make("TvAntenna", set).At(0, 4.13f).Hidden();
    Make("TvAntennaLook", antenna).At(0, -1.0f).Look(Flat({0.3f, 2.0f}, Color::FromBytes(150, 150, 160), -6));
    all->trfAngten = antenna.transform();
    eng::Ref<eng::Transform>* buttons[] = {&all->trfNutDo, &all->trfNutVang, &all->trfNutXanhLa, &all->trfNutXanh};
    for (int i = 0; i < 4; ++i) {
        const Part& p = kParts[3 + i];
        auto button = Make(std::string("Tv") + p.name, body).At(2.5f, 1.3f - 0.85f * static_cast<float>(i)).Hidden()
                          .Look(Flat({0.6f, 0.6f}, p.color, -2, PlaceholderShape::Circle));
        *buttons[i] = button.transform();
    }

    for (const Part& p : kParts) {
        auto* part = DragPiece(tvScreen, p.name, p.label, p.at, p.size, p.color, p.shape, p.drawn);
        CentredDrop(part, tvScreen, std::string("TvDrop") + p.name, kTvAt, kTvDropBox, p.size);
        part->localPositionDrop = {kTvAt.x, kTvAt.y, 0};
        part->IsDeactive = true;  // the fitted part shows on the television instead
        TouchSpriteRenderer* touch = part->touch.get();
        all->touchTVs.emplace_back(touch);
        part->EventDone.AddListener(*all, [all, touch] { all->CheckTV(touch); });
    }

    auto remote = Make("Remote", tvScreen).At(3.4f, -1.4f)
                      .Look({.size = {1.0f, 1.8f}, .color = Color::FromBytes(50, 50, 60), .label = "On", .order = 2});
    auto* control = Task<TouchItem2>(level, remote.Box());
    control->touch = TouchOf(control);
    control->touch->ActiveFalse();  // until the last part is fitted
    all->touchControlTV = control->touch;
}

}  // namespace

void RegisterScenes_Level77() { SceneRegistry::Register("Level77", SceneKind::Numbered, BuildLevel77); }
