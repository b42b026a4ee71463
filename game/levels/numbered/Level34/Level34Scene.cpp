// "Level34": painting. First the paint box is opened and the easel stood
// up; then the paint table slides in. Pots pour into the bowl, where red
// and yellow make orange and orange with blue makes black; the brush dipped
// into the bowl takes its colour and paints the sun orange and the hat
// black. The brush is the level's task.
#include <string>

#include "Level34_AllPhase.h"
#include "Level34_Tools.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/toolkit/ActingPointMark.h"
#include "game/toolkit/TouchItem2.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using C = Level34ColorType;

// Sorting order shared by the pots and the brush; the paint on the brush tip is drawn at kTools +
// 1 so that it shows over the brush.
constexpr int kTools = 10;
constexpr Vector2 kBowlAt{0, -4.4f};
constexpr Vector2 kSpout{-0.6f, -0.9f};  // a pot's pouring point, from its grip
constexpr Vector2 kRegionSize{2.2f, 1.6f};

struct Paint {
    C type;
    const char* name;
    Color color;
};
// Order matters: entry i is colour i + 1 of Level34ColorType, and the arrays of Refs below are
// filled by the same index. The first three are the primaries that get pots, and the regions pick
// their colours as entries 3 (Orange) and 6 (Black).
const Paint kPaints[] = {
    {C::Red, "Red", Color::FromBytes(225, 50, 50)},        {C::Yellow, "Yellow", Color::FromBytes(250, 215, 40)},
    {C::Blue, "Blue", Color::FromBytes(50, 100, 220)},     {C::Orange, "Orange", Color::FromBytes(245, 140, 30)},
    {C::Green, "Green", Color::FromBytes(60, 170, 70)},    {C::Purple, "Purple", Color::FromBytes(140, 60, 170)},
    {C::Black, "Black", Color::FromBytes(30, 30, 35)},
};
const float kPotXs[] = {-3.4f, -1.4f, 0.6f};

// A place to paint: `at` is its spot on the table and `ready` the point within that spot where its
// outline lies.
struct Region {
    const char* spot;
    const char* paint;
    const char* caption;
    Vector2 at;
    eng::Vector3 ready;
    Color color;
};

void BuildLevel34(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(236, 230, 218);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 120, .TimeDone = 1.5f, .IsReduceLive = true}, cam);
    // Made first because the parts, the pots and the brush below keep a reference to it.
    auto* control = Controller<Level34_AllPhase>(level);

    // ---- phase 1: the box opened and the easel stood up ----
    auto phase1 = Make("Phase1", level);
    control->trfPhase1 = phase1.transform();
    // Makes one thing to tap away in phase 1. It is listed in touchPhase1 and names itself by the
    // same touch when it reports, so the lid and the easel must both be tapped, in either order.
    const auto part = [&](const char* name, Vector2 at, Vector2 size, Color color) {
        auto object = Make(name, phase1).At(at).Look({.size = size, .color = color, .label = name, .order = 4}).Box();
        auto* touch = object.Add<TouchSpriteRenderer>();
        auto* tap = object.Add<TouchItem2>();  // not one of the level's tasks
        tap->touch = touch;
        tap->clip = eng::AudioClips::Get("pick_object_soft");
        control->touchPhase1.emplace_back(touch);
        // Captures Refs, as the local handles are gone when the tap comes, and tests the object
        // and the controller before using them.
        tap->Events.AddListener(*control, [c = eng::Ref<Level34_AllPhase>(control), t = eng::Ref<TouchSpriteRenderer>(touch),
                                           go = eng::Ref<eng::GameObject>(object.go())] {
            if (go) go->SetActive(false);
            if (c) c->EndPhase1(t.get());
        });
    };
    part("Lid", {0, -2.4f}, {3.2f, 2.6f}, Color::FromBytes(170, 120, 200));
    part("Easel", {0, 2.6f}, {2.4f, 3.2f}, Color::FromBytes(190, 150, 100));
    // A child of the level, not of phase1: EndPhase1 shows it and hides phase1 in the same call,
    // and under phase1 it would vanish too.
    control->trfLine = Make("Ready", level).At(0, 5.6f, -0.1f).Hidden()
                           .Look({.size = {4.4f, 1.4f}, .color = Color(1, 1, 1, 0.8f), .label = "Let's paint!",
                                  .order = 3}).transform();

    // ---- phase 2: the paint table ----
    auto table = Make("Phase2", level).At(14.5f, 0);
    // The table waits 14.5 to the right until EndPhase1 slides its local x to 0. What hangs under
    // it comes along, so positions below are given as they will be after the slide.
    control->trfPhase2 = table.transform();
    Make("Canvas", table).At(0, 3.0f, 0.5f).Look(Flat({6.4f, 3.4f}, Color::FromBytes(252, 252, 248), -4));
    auto bowl = Make("Bowl", table).At(kBowlAt).Look({.size = {2.8f, 1.4f}, .shape = PlaceholderShape::Ellipse,
                                                     .color = Color::FromBytes(210, 210, 220), .order = 1});
    // Addresses of the controller's fields in kPaints order, so that the loop can fill field i
    // from paint i; the two must be kept in step.
    eng::Ref<eng::Transform>* bowlColours[] = {&control->colorRed, &control->colorYellow, &control->colorBlue,
                                               &control->colorOrange, &control->colorGreen, &control->colorPurple,
                                               &control->colorBlack};
    // The paint fills the bowl's middle, so it carries the bowl's name.
    for (size_t i = 0; i < std::size(kPaints); ++i)
        *bowlColours[i] = Make(std::string("Bowl") + kPaints[i].name, bowl).At(0, 0.05f, -0.01f).Hidden()
                              .Look({.size = {2.2f, 0.9f}, .shape = PlaceholderShape::Ellipse, .color = kPaints[i].color,
                                     .label = "Bowl", .order = 2})
                              .transform();

    // Pots for red, yellow and blue alone; the other four colours exist as bowl and tip pictures
    // and come from mixing.
    for (size_t i = 0; i < 3; ++i) {
        const Paint& p = kPaints[i];
        const std::string name = std::string(p.name) + "Pot";
        auto object = Make(name, table).At(kPotXs[i], -0.4f)
                          .Look({.size = {1.6f, 1.8f}, .color = p.color, .label = p.name, .order = kTools});
        auto* pot = Tool<Level34_Color>(object);
        pot->Color = p.type;
        pot->Level34 = control;
        pot->render = object.sprite();
        pot->spr1 = object.sprite()->sprite();
        pot->spr2 = eng::Placeholder::MakeSprite(p.name, {1.8f, 1.6f}, PlaceholderShape::Ellipse, p.color);
        // The spout is a child, so it keeps its offset as the pot moves: the grip has to be at
        // (0.6, -3.5) to bring the spout onto the bowl's centre at (0, -4.4).
        pot->trfCenter = Make(name + "Spout", object).At(kSpout).transform();
        // It pours from its spout, off the finger: while held, a mark shows where.
        ActingPointMark::Add(*object.go(), kSpout);
        pot->trfDrop = bowl.transform();
    }

    auto brushObject = Make("Brush", table).At(3.6f, -0.4f)
                           .Look({.size = {1.0f, 2.4f}, .color = Color::FromBytes(200, 160, 110), .label = "Brush",
                                  .order = kTools});
    auto* brush = Task<Level34_Brush>(level, brushObject.Box());
    brush->Level34 = control;
    brush->trfDrop = bowl.transform();
    // Sits 0.9 below the brush's centre and moves with it. It is the brush's working point and
    // also the parent of the seven hidden colour pictures.
    auto tip = Make("BrushTip", brushObject).At(0, -0.9f);
    brush->trfCenter = tip.transform();
    ActingPointMark::Add(*brushObject.go(), {0, -0.9f});
    // Same order as kPaints again, this time for the brush's own fields.
    eng::Ref<eng::Transform>* tips[] = {&brush->colorRed, &brush->colorYellow, &brush->colorBlue, &brush->colorOrange,
                                        &brush->colorGreen, &brush->colorPurple, &brush->colorBlack};
    for (size_t i = 0; i < std::size(kPaints); ++i)
        *tips[i] =
            Make(std::string("Tip") + kPaints[i].name, tip).At(0, 0, -0.01f).Hidden()
                .Look(Flat({0.8f, 0.6f}, kPaints[i].color, kTools + 1, PlaceholderShape::Ellipse)).transform();

    const Region regions[] = {
        {"Sun", "OrangePaint", "Orange", {-1.6f, 2.6f}, Level34_Brush::kOrangeAt, kPaints[3].color},
        {"Hat", "BlackPaint", "Black", {1.6f, 2.0f}, Level34_Brush::kBlackAt, kPaints[6].color},
    };
    for (const Region& r : regions) {
        auto spot = Make(r.spot, table).At(r.at);
        // What the region takes: its outline in a faint shade of the colour.
        Make(std::string(r.spot) + "Outline", spot).At(r.ready.x, r.ready.y, 0.2f)
            .Look({.size = kRegionSize, .shape = PlaceholderShape::Ellipse,
                   .color = Color(r.color.r, r.color.g, r.color.b, 0.3f), .label = r.caption, .order = -2});
        // The paint matches the outline in size and shape but starts at (0, -3) within the spot
        // instead of at `ready`, wiped and with its gate closed. Its layer, sheet and meter are
        // handed to the brush below.
        const Scratch paint = ScratchSurface(spot.transform(), cam, {.name = r.paint, .at = {0, -3, 0},
                                                                    .size = kRegionSize, .color = r.color,
                                                                    .shape = PlaceholderShape::Ellipse, .order = 2,
                                                                    .brushWorld = 0.8f, .startsWiped = true,
                                                                    .gateClosed = true});
        // The first region fills the brush's orange fields and any other the black ones, so
        // swapping the rows would cross sun and hat, and a third row would overwrite the hat's.
        const bool orange = &r == &regions[0];
        (orange ? brush->trfOrange : brush->trfBlack) = paint.layer->transform();
        (orange ? brush->rubsheetOrange : brush->rubsheetBlack) = paint.sheet;
        (orange ? brush->eraseProgressOrange : brush->eraseProgressBlack) = paint.meter;
    }
}

}  // namespace

void RegisterScenes_Level34() { SceneRegistry::Register("Level34", SceneKind::Numbered, BuildLevel34); }
