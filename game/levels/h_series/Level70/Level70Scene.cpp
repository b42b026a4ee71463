// "Level70": the Santa run. Hold Santa and steer him with the finger up
// the roofs to the glowing chimney at the top; the moment he reaches it he
// laughs, slips in and the level is won.
#include "Level70_Santa.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;

constexpr eng::Vector2 kChimney{2.6f, 2.6f};

void BuildLevel70(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(40, 50, 90);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f}, cam);

    Caption(level, "Steer Santa to the chimney");
    Make("Roofs", level).At(0, -2.0f).Look(Flat({10.8f, 3.0f}, Color::FromBytes(110, 60, 60), -12));
    // The chimney's mouth is the trigger tagged "Hive".
    auto hive = Make("Chimney", level).At(kChimney)
                    .Look({.size = {1.8f, 1.6f}, .shape = PlaceholderShape::Rectangle,
                           .color = Color::FromBytes(200, 90, 60), .label = "chimney", .order = -6})
                    .Box().Trigger();
    hive.go()->tag = Level70_Santa::kHiveTag;
    auto santaEnd = Make("SantaEnd", level).At(kChimney.x, kChimney.y + 0.6f).Hidden()
                        .Look({.size = {1.8f, 1.6f}, .shape = PlaceholderShape::Ellipse,
                               .color = Color::FromBytes(230, 40, 40), .label = "ho ho", .order = 4});

    auto santa = Make("Santa", level).At(-2.4f, -3.6f)
                     .Look({.size = {1.6f, 1.8f}, .shape = PlaceholderShape::RoundedRectangle,
                            .color = Color::FromBytes(220, 40, 40), .label = "Santa", .order = 2})
                     .Box().Body(eng::RigidbodyType2D::Dynamic);
    santa.go()->GetComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    auto* anim = santa.Add<eng::Animator>();
    anim->AddBool("run");
    anim->AddBool("end");
    anim->AddState("idle", 1.0f, true);
    anim->AddState("run", 0.5f, true);
    anim->AddState("end", 1.0f, true);
    anim->AddTransition("idle", "run").Bool("run", true);
    anim->AddTransition("run", "idle").Bool("run", false);
    anim->AddAnyStateTransition("end").Bool("end", true);
    auto* run = Task<Level70_Santa>(level, santa);
    run->santaEnd = santaEnd.go();
    // Stand-ins from the clip table until Santa's own run and laugh arrive.
    run->sourceRun = LoopSound(santa.go(), "wind_blow");
    run->sourceLaugh = LoopSound(santa.go(), "soft_chime");
}

}  // namespace

void RegisterScenes_Level70() { SceneRegistry::Register("Level70", SceneKind::HSeries, BuildLevel70); }
