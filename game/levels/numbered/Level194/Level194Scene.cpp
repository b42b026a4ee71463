// "Level194": the kitchen sink. The plug goes into the drain and the knob
// fills the sink; each dish, wet from the water, is set aside on the
// counter, scrubbed with the sponge, rinsed in the sink and put away in its
// open cabinet. The trash goes into the bin; with every dish away the plug
// drains the sink. The level is won once both cabinets are shut again too.
#include <string>

#include "Level194_AllPhase.h"
#include "Level194_Tools.h"
#include "engine/kit/WordsOf.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;
using eng::Vector3;

constexpr Vector2 kSink = Level194::kSink;
const Color kWood = Color::FromBytes(180, 130, 90);

struct Cabinet {
    const char* name;
    float y;
};
const Cabinet kCabinets[] = {{"CabinetTop", 5.2f}, {"CabinetBot", 2.2f}};
// A shut cabinet's front covers the dishes put away inside it (drawn just
// under it, over the open inside at -5); it and the tap are drawn under
// whatever is let go over them (order 0), which stays in sight.
constexpr int kCabinetFront = -1;
constexpr Vector2 kCabinetSize{6.4f, 2.2f};

struct Dish {
    const char* name;
    Vector2 at;
    Vector2 size;
    PlaceholderShape shape;
    int cabinet;
    Vector2 place;
};
const Dish kDishes[] = {
    {"Cup", {-2.6f, -2.9f}, {1.0f, 1.0f}, PlaceholderShape::RoundedRectangle, 0, {-1.5f, 5.2f}},
    {"Plate1", {0, -3.6f}, {1.4f, 1.4f}, PlaceholderShape::Circle, 1, {-1.2f, 2.2f}},
    {"Plate2", {-4.4f, -1.9f}, {1.4f, 1.4f}, PlaceholderShape::Circle, 1, {1.2f, 2.2f}},
};
// A dish's looks, one overlay per state.
const Color kStates[] = {Color::FromBytes(170, 140, 100), Color::FromBytes(150, 190, 230),
                         Color::FromBytes(250, 250, 255), Color::FromBytes(255, 255, 240)};
const char* const kStateNames[] = {"Dirty", "Wet", "Soapy", "Clean"};

struct Trash {
    const char* name;
    Vector2 at;
    Vector2 inBin;
    Color color;
};
const Trash kTrash[] = {
    {"Peel", {2.4f, -0.5f}, {-0.5f, -6.5f}, Color::FromBytes(240, 210, 60)},
    {"Crumbs", {4.3f, -0.7f}, {0.4f, -6.5f}, Color::FromBytes(160, 120, 70)},
};

eng::Animator* FaucetAnimation(eng::kit::ObjectBuilder& faucet, Level194_KnobFaucet* knob) {
    auto* anim = faucet.Add<eng::Animator>();
    eng::Ref<Level194_KnobFaucet> k(knob);
    anim->AddTrigger("OnHide");
    anim->AddState("Turn", 0.6f).AddEvent(0.3f, [k] {
        if (k) k->ShowWater();
    }).Then("Running");
    anim->AddState("Running", 0.5f, true);
    anim->AddState("Idle", 1, true);
    anim->AddAnyStateTransition("Idle").Trigger("OnHide");
    anim->SetDefaultState("Turn");
    anim->SetEnabled(false);
    return anim;
}

void BuildLevel194(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(220, 232, 236);
    FaceAt({-4.2f, 6.4f});
    LevelControl* level = LevelRoot({.TimePlay = 240, .TimeDone = 1}, cam);
    auto* control = Controller<Level194_AllPhase>(level);
    // Things let go where they are lie in front of everything the scene
    // places, for a press as well: one let go over a cabinet or the tap is
    // taken again there, not the cabinet or the tap under it.
    control->currentZ = -1;

    // ---- the cabinets: a closed front, and the open inside with its places ----
    eng::Transform* opens[2] = {};
    for (int i = 0; i < 2; ++i) {
        const Cabinet& c = kCabinets[i];
        auto closed = Make(std::string(c.name) + "Closed", level).At(0, c.y, 1)
                          .Look({.size = kCabinetSize, .color = kWood, .label = "Open me", .order = kCabinetFront}).Box();
        auto open = Make(std::string(c.name) + "Open", level).At(0, c.y, 1.2f).Hidden()
                        .Look(Flat(kCabinetSize, Color::FromBytes(240, 225, 200), -5)).Box();
        for (float side : {-1.0f, 1.0f})
            Make("Door", open).At(side * 3.7f, 0).Look(Flat({0.8f, kCabinetSize.y}, kWood, -5));
        auto* shut = closed.Add<Level194_Cabinet_Close>();
        shut->touch = closed.Add<TouchSpriteRenderer>();
        shut->trfOpen = open.transform();
        auto* opened = open.Add<Level194_Cabinet_Open>();
        opened->touch = open.Add<TouchSpriteRenderer>();
        opened->trfClose = closed.transform();
        (i == 0 ? control->trfCabinetTop : control->trfCabinetBot) = closed.transform();
        opens[i] = open.transform();
    }

    // ---- the sink, its water, the drain and the plug ----
    Make("Counter", level).At(0, -3.26f, 3).Look(Flat({10.8f, 4.2f}, Color::FromBytes(200, 200, 195), -12));
    Make("Sink", level).At(kSink.x, kSink.y, 2.5f)
        .Look(Flat({5.4f, 3.8f}, Color::FromBytes(150, 165, 180), -10, PlaceholderShape::RoundedRectangle));
    auto water = Make("SinkWater", level).At(kSink.x, kSink.y, 2.2f)
                     .Look(Flat({5.0f, 3.4f}, Color::FromBytes(140, 200, 240), -4, PlaceholderShape::RoundedRectangle));
    water.sprite()->SetColor(Color(1, 1, 1, 0));
    auto drain = Make("Drain", level).At(Level194_Plug::kDrain.x, Level194_Plug::kDrain.y, 2.4f)
                     .Look(Flat({0.5f, 0.5f}, Color::FromBytes(70, 70, 80), -9, PlaceholderShape::Circle));
    auto plugObject = Make("Plug", level).At(-4.4f, -0.6f, 0)
                          .Look({.size = {0.8f, 0.8f}, .shape = PlaceholderShape::Circle,
                                 .color = Color::FromBytes(220, 60, 60), .label = "Plug", .order = 0});
    auto* plug = Tool<Level194_Plug>(plugObject);
    plug->renderWaterInSink = water.sprite();
    ShowsWhatItTakes(drain.transform(), *plugObject.go());
    control->plug = plug;

    auto faucet = Make("Faucet", level).At(kSink.x, -0.7f, 2)
                      .Look(Flat({0.6f, 1.6f}, Color::FromBytes(170, 175, 185), -8));
    auto knobObject = Make("Knob", level).At(0.8f, -0.6f, 1)
                          .Look({.size = {1.0f, 1.0f}, .shape = PlaceholderShape::Circle,
                                 .color = Color::FromBytes(90, 140, 220), .label = "Tap", .order = kCabinetFront});
    auto* knob = Tool<Level194_KnobFaucet>(knobObject);
    knob->plug = TouchOf(plug);
    knob->renderWaterInSink = water.sprite();
    knob->source = LoopSound(knobObject, "pour_water");
    knob->anim = FaucetAnimation(faucet, knob);

    // ---- the sponge ----
    auto spongeObject = Make("Sponge", level).At(Level194_Sponge::kRest.x, Level194_Sponge::kRest.y, -0.5f)
                            // Stood on end, its caption runs along it: no wider
                            // sponge fits between its rest and the screen's edge.
                            .Look({.size = {0.9f, 1.4f}, .color = Color::FromBytes(250, 220, 80), .label = "Sponge",
                                   .order = 0});
    auto* sponge = Tool<Level194_Sponge>(spongeObject);
    sponge->clip = eng::AudioClips::Get("nail_file");

    // ---- the dishes ----
    for (const Dish& d : kDishes) {
        const std::string name = d.name;
        auto dish = Make(name, level).At(d.at.x, d.at.y, 0).Box(d.size);
        eng::SpriteRenderer* looks[4] = {};
        for (int s = 0; s < 4; ++s)
            looks[s] = Make(name + kStateNames[s], dish).At(0, 0, -0.01f * s)
                           .Look({.size = d.size, .shape = d.shape, .color = kStates[s],
                                  .label = eng::kit::WordsOf(name), .order = 0})
                           .sprite();
        dish.Add<TouchSpriteRenderer>();
        auto* drag = dish.Add<Level194_DragDrop>();
        drag->knob = knob;
        drag->trfCabinetClose = d.cabinet == 0 ? control->trfCabinetTop : control->trfCabinetBot;
        drag->renderDirty = looks[0];
        drag->renderDirtyWhenWater = looks[1];
        drag->renderDirtySoap = looks[2];
        drag->renderDirtyClean = looks[3];
        drag->posEnd = {d.place.x, d.place.y, 0.5f};
        drag->sizeEnd = {d.size.x / 2 < 0.5f ? 0.5f : d.size.x / 2, d.size.y / 2 < 0.5f ? 0.5f : d.size.y / 2, 0};
        drag->layerEnd = kCabinetFront - 1;
        drag->sizeInSink = {2.0f, 1.2f};
        eng::Transform* inside = opens[d.cabinet];
        ShowsWhatItTakes(inside, *looks[3]->gameObject(), {d.place.x, d.place.y - kCabinets[d.cabinet].y});
        control->level194_DragDrops.emplace_back(drag);
    }

    // ---- the trash and the bin ----
    auto bin = Make("Bin", level).At(Level194_Trash::kBin.x, Level194_Trash::kBin.y, 1)
                   .Look({.size = {3.0f, 1.5f}, .color = Color::FromBytes(80, 140, 90), .label = "Bin", .order = -8});
    control->trfBin = bin.transform();
    for (const Trash& t : kTrash) {
        auto piece = Make(t.name, level).At(t.at.x, t.at.y, -0.2f)
                         .Look({.size = {1.4f, 0.8f}, .color = t.color, .label = eng::kit::WordsOf(t.name), .order = 0});
        auto* trash = Tool<Level194_Trash>(piece);
        trash->posEnd = {t.inBin.x, t.inBin.y, -0.2f};
        control->trashs.emplace_back(trash);
    }
}

}  // namespace

void RegisterScenes_Level194() { SceneRegistry::Register("Level194", SceneKind::Numbered, BuildLevel194); }
