// "Level166": the bottle conveyor. Five slots ride a loop across the middle,
// four carrying a bottle; drag each bottle into a free place of the box of
// its colour. A slot whose bottle was boxed gets a new one at the loop's
// start; four of each colour in all. Every box holding four completes the
// level (no tasks).
#include <memory>
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LevelCtrl.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/numbered/Level166/Level166_Scripts.h"

namespace {

using namespace kit;
using namespace Level166::Scripts;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// The id becomes both the bottle's ID and the box's ID, and the two are compared as strings when a
// bottle is released, so one entry keeps a colour's pair matched.
struct Kind {
    const char* id;
    Color colour;
    float boxX;
};
// The order matters at the start: the conveyor fills its first four slots from templates 0, 1, 2
// and then 2 again, giving red, green, blue, blue.
const Kind kKinds[] = {
    {"Red", Color::FromBytes(230, 70, 60), -3.2f},
    {"Green", Color::FromBytes(70, 190, 90), 0.0f},
    {"Blue", Color::FromBytes(70, 120, 230), 3.2f},
};
// The conveyor leaves the last slot empty at the start, so five slots carry four bottles.
constexpr int kSlots = 5;
constexpr float kBeltY = 1.6f;
constexpr float kBoxY = -4.0f;

void BuildLevel166(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(225, 235, 245);
    LevelControl* level = LevelRoot({.TimePlay = 180, .TimeDone = 1.5f}, cam);
    // Bottles take their camera from this component in their Start; without a camera they refuse
    // every press.
    Make("LevelCtrl", level).Add<LevelCtrl>()->cam = cam;

    auto sound = Make("AudioManager", level);
    auto* audio = sound.Add<AudioManager>();
    audio->audioSource_Sound = sound.Add<eng::AudioSource>();
    // The clips are listed in the field order of the settings struct.
    audio->audioSettings = std::make_shared<SO_AudioSettings>(SO_AudioSettings{
        eng::AudioClips::Get("pick_object"), eng::AudioClips::Get("put_object"), eng::AudioClips::Get("put_object_soft")});

    // The bottle templates, one per colour, waiting hidden.
    auto templates = Make("BottleTemplates", level).Hidden();
    auto conveyorObject = Make("Conveyor", level);
    auto* conveyor = conveyorObject.Add<Conveyor>();
    // Slots stand 2 units apart, so a step takes 2 / 1.5, about 1.33 s.
    conveyor->moveSpeed = 1.5f;
    for (const Kind& k : kKinds) {
        auto bottle = Make(std::string(k.id) + "Bottle", templates)
                          .Look({.size = {0.6f, 1.2f}, .color = k.colour, .label = "Bottle", .order = 5})
                          .Box(Vector2{1.0f, 1.2f});
        auto* move = bottle.Add<BottleMove>();
        move->bottleID = k.id;
        // This points at the template's collider. Each copy checks the owner in its Start and
        // looks up its own.
        move->collider = bottle.go()->GetComponent<eng::BoxCollider2D>();
        conveyor->listPrefabs.emplace_back(bottle.go());
    }
    Make("Belt", level).At(0, kBeltY - 0.7f).Look(Flat({10.8f, 0.3f}, Color::FromBytes(90, 90, 100), -5, PlaceholderShape::Rectangle));
    for (int i = 0; i < kSlots; ++i) {
        // Gives x = -4, -2, 0, 2, 4. The order of creation is also the order of the path the slots
        // follow.
        auto slot = Make("BeltSlot" + std::to_string(i + 1), conveyorObject).At(-4.0f + 2.0f * static_cast<float>(i), kBeltY);
        auto* pos = slot.Add<PosMove>();
        pos->spawnPos = slot.transform();
        conveyor->listTransformMove.emplace_back(pos);
    }

    auto* manager = Make("BoxManager", level).Add<Box::BoxManager>();
    for (const Kind& k : kKinds) {
        auto boxObject = Make(std::string(k.id) + "Box", level).At(k.boxX, kBoxY)
                             .Look({.size = {2.8f, 2.6f}, .color = Color(k.colour.r, k.colour.g, k.colour.b, 0.35f), .label = "", .order = -3});
        auto* box = boxObject.Add<Box::Box>();
        box->ID = k.id;
        // The extra level is needed: a place finds its box as its parent's parent when the full
        // mark is checked.
        auto places = Make("Places", boxObject);
        // Fills two rows of two: s = 0 lands at (-0.65, 0.55), 1 at (0.65, 0.55), 2 at (-0.65,
        // -0.55) and 3 at (0.65, -0.55). The count must stay at four, since a box is treated as
        // full from four occupied places.
        for (int s = 0; s < 4; ++s) {
            // Each place shows the bottle it takes, faintly.
            auto slot = Make("Bottle", places).At(-0.65f + 1.3f * static_cast<float>(s % 2), 0.55f - 1.1f * static_cast<float>(s / 2))
                            .Look(Flat({0.6f, 1.0f}, Color(k.colour.r, k.colour.g, k.colour.b, 0.45f), -2));
            auto* place = slot.Add<SlotBottle>();
            place->spriteRenderer = slot.sprite();
            box->listSlot.emplace_back(slot.transform());
        }
        // Starts hidden and is switched on by the bottle that fills the last place.
        box->GODone = Make(std::string(k.id) + "Done", boxObject).At(0, 1.6f).Hidden()
                          .Look({.size = {1.6f, 0.6f}, .color = Color::FromBytes(250, 250, 250), .label = "Done", .order = 6}).go();
        manager->boxList.emplace_back(box);
    }
}

}  // namespace

void RegisterScenes_Level166() { SceneRegistry::Register("Level166", SceneKind::Numbered, BuildLevel166); }
