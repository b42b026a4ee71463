// "Level17": the shield. Its four pieces stand still for a second, the
// whole shield shows and breaks apart, and the pieces come back one by one;
// drag each onto its own place in the shield's outline. With all four in
// place the whole shield shows again, shines, and the level is won.
#include <string>
#include <vector>

#include "InOutController_H.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kShieldAt{0, 2.0f};
constexpr Vector2 kPieceSize{2.1f, 2.5f};

struct Piece {
    const char* name;
    Vector2 place;  // world
    Vector2 start;  // world, where it waits
    float angle;
    Color color;
};
// The places lie 1.1 to the side of kShieldAt and 1.3 above or below it. That puts their centres
// 2.2 and 2.6 apart, so pieces of 2.1 by 2.5 leave gaps of 0.1 and together span 4.3 by 5.1,
// inside the outline. The row order is also the order in which the pieces come back.
const Piece kPieces[] = {
    {"PieceTopLeft", {-1.1f, 3.3f}, {-3.6f, -2.6f}, 20, Color::FromBytes(200, 60, 60)},
    {"PieceTopRight", {1.1f, 3.3f}, {3.6f, -2.6f}, -15, Color::FromBytes(60, 110, 200)},
    {"PieceBottomLeft", {-1.1f, 0.7f}, {-1.1f, -4.8f}, -25, Color::FromBytes(230, 180, 40)},
    {"PieceBottomRight", {1.1f, 0.7f}, {1.35f, -4.8f}, 10, Color::FromBytes(70, 160, 90)},
};

void BuildLevel17(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(225, 230, 238);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f, .IsReduceLive = false}, cam);

    // Sorting orders build up from here: outline -10, places -8, pieces 2, sparkle 3, shield 4,
    // crack 5. The whole shield therefore covers the placed pieces, and the crack is drawn over
    // the shield.
    Make("ShieldOutline", level).At(kShieldAt)
        .Look(Flat({4.6f, 5.4f}, Color(0.3f, 0.3f, 0.35f, 0.25f), -10, PlaceholderShape::RoundedRectangle));

    // The pieces, under one parent, and their places.
    auto pieces = Make("Pieces", level);
    std::vector<eng::Ref<ItemGame>> list;
    for (const Piece& p : kPieces) {
        const std::string name = p.name;
        auto place = Make(name + "Place", level).At(p.place)
                         .Look(Flat(kPieceSize, Color(p.color.r, p.color.g, p.color.b, 0.3f), -8,
                                    PlaceholderShape::RoundedRectangle));
        auto object = Make(name, pieces).At(p.start).Rotate(p.angle)
                          .Look({.size = kPieceSize, .shape = PlaceholderShape::RoundedRectangle, .color = p.color,
                                 .label = "Shield piece", .order = 2})
                          .Box();
        auto* piece = Task<DraDropOneToOneKhien_H>(level, object);
        piece->trfDrop = place.transform();
        piece->render = object.sprite();
        piece->touch = object.go()->GetComponent<TouchSpriteRenderer>();
        piece->col = object.go()->GetComponent<eng::Collider2D>();
        // A piece may be off by 0.6 on each axis. Neighbouring places are at least 2.2 apart, so
        // their boxes do not overlap; a top left piece let go at x -0.6 is 0.5 off and fits, at x
        // -0.4 it is 0.7 off and does not.
        piece->distanceX = 0.6f;
        piece->distanceY = 0.6f;
        // Each piece pops in as it comes back.
        auto* pop = object.Add<eng::Animator>();
        eng::Transform* t = object.transform();
        // The growth from 0.6 to full size takes 0.25 s and so ends within the 0.3 s state, before
        // it passes on to still.
        pop->AddState("pop", 0.3f).AddEvent(0.0f, [t] {
            t->SetLocalScale({0.6f, 0.6f, 1});
            eng::Tween::ScaleTo(*t, 1.0f, 0.25f);
        }).Then("still");
        pop->AddState("still", 1.0f, true);
        list.emplace_back(piece);
    }

    // The whole shield, with its intro (the break) and its outro.
    auto shield = Make("Shield", level).At(kShieldAt).Hidden()
                      .Look({.size = {4.4f, 5.2f}, .shape = PlaceholderShape::RoundedRectangle,
                             .color = Color::FromBytes(170, 150, 110), .label = "shield", .order = 4});
    // A child of the shield, so it disappears with it at the break. The sparkle below hangs on the
    // level instead and is switched on separately by PlayClipDone.
    auto crack = Make("ShieldCrack", shield).Hidden().Look(Flat({0.25f, 5.0f}, Color::FromBytes(60, 50, 40), 5,
                                                               PlaceholderShape::Rectangle));
    auto sparkle = Make("Sparkle", level).At(kShieldAt).Hidden()
                       .Look(Flat({5.4f, 6.2f}, Color(1, 1, 0.7f, 0.5f), 3, PlaceholderShape::Ellipse));
    auto* intro = shield.Add<LevelKhienIntro_H>();
    // Added to the level's tasks by hand, because Add is not given the level as Task is for the
    // pieces. Its report comes from EndLevel.
    level->itemGames.emplace_back(intro);
    auto* anim = shield.Add<eng::Animator>();
    anim->AddTrigger("intro");
    anim->AddTrigger("outro");
    // Hides the crack on entry, undoing what the intro shows at 0.4 s.
    anim->AddState("whole", 1.0f, true).AddEvent(0.0f, [c = crack.go()] { c->SetActive(false); });
    // Ingame has to come before ActiveAnimPie: the first shows the pieces' parent, the second
    // hides the shield that is playing this very clip. An event placed after 0.8 s would fall when
    // the shield is already inactive.
    anim->AddState("intro", 1.0f)
        .AddEvent(0.4f, [c = crack.go()] { c->SetActive(true); })
        .AddEvent(0.75f, "Ingame")
        .AddEvent(0.8f, "ActiveAnimPie")
        .Then("whole");
    // Both events lie inside the 1.2 s clip, leaving 0.6 s between the sparkle and the report.
    anim->AddState("outro", 1.2f).AddEvent(0.5f, "PlayClipDone").AddEvent(1.1f, "EndLevel").Then("whole");
    // The trigger names must equal the strings set by PlayAnimIntro and PlayAnimOutro.
    anim->AddAnyStateTransition("intro").Trigger("intro");
    anim->AddAnyStateTransition("outro").Trigger("outro");
    intro->itemParent = pieces.go();
    intro->animator = anim;
    intro->itemGames = list;
    intro->vfxClean = sparkle.go();

    auto* controller = Controller<InOutController_H>(level);
    controller->itemParent = pieces.go();
    controller->intro = intro;
    // A copy of its own, apart from the one given to the shield: CheckDoneItem erases from this
    // list as pieces are placed, while the shield's list stays complete. Every piece in it must be
    // placed before the outro can start.
    controller->itemGames = list;
}

}  // namespace

void RegisterScenes_Level17() { SceneRegistry::Register("Level17", SceneKind::HSeries, BuildLevel17); }
