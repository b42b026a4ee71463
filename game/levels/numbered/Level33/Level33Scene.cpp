// "Level33": the sad bear. Three things cheer it up: the balloon into its
// paw, the honey pot beside it and a tap on the music box. Poking the bear
// itself makes it sad for a moment. With all three it is happy, then
// celebrates, and the level is won.
#include <memory>
#include <string>

#include "Level33_Bear.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/toolkit/DragDropActiveDrop.h"
#include "game/toolkit/TouchItem2.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// These four names are the ones BuildLevel33 hands to the bear as animIdle to animWin; a name
// changed here must change there too, since the bear asks for its animations by name.
std::shared_ptr<eng::SkeletonData> BearSkeleton() {
    auto data = std::make_shared<eng::SkeletonData>();
    data->name = "Bear";
    data->AddAnimation("Idle", 2.0f);
    data->AddAnimation("Happy", 1.5f);
    data->AddAnimation("Sad", 1.2f);
    data->AddAnimation("Win", 2.0f);
    return data;
}

struct Gift {
    const char* name;
    Vector2 start;
    Vector2 spot;  // where it goes by the bear
    Vector2 size;
    PlaceholderShape shape;
    Color color;
};
const Gift kGifts[] = {
    {"Balloon", {-3.2f, -4.6f}, {-2.6f, 4.3f}, {1.4f, 1.6f}, PlaceholderShape::Ellipse, Color::FromBytes(235, 70, 80)},
    {"Honey", {3.2f, -4.6f}, {2.7f, 0.4f}, {1.4f, 1.4f}, PlaceholderShape::RoundedRectangle,
     Color::FromBytes(245, 185, 40)},
};
constexpr Vector2 kBearAt{0, 1.8f};
constexpr Vector2 kItemBox{1.4f, 1.4f};
constexpr Vector2 kSpotBox{2.0f, 2.0f};

void BuildLevel33(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(205, 225, 200);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f}, cam);

    // The touch box and the drawn size are both 3.2 x 4.0 but set in two places: change them
    // together, or presses will no longer match the visible bear.
    auto bearObject = Make("Bear", level).At(kBearAt).Box(Vector2{3.2f, 4.0f});
    auto* skeleton = bearObject.Add<eng::SkeletonAnimation>(BearSkeleton());
    skeleton->animationName = "Idle";
    skeleton->loop = true;
    auto* look = bearObject.Add<eng::SkeletonPlaceholder>();
    look->size = {3.2f, 4.0f};
    look->color = Color::FromBytes(170, 120, 80);
    auto* spine = bearObject.Add<SpineAnim>();
    // The bear script plays its animations through this SpineAnim, which is given its skeleton
    // here.
    spine->bone = skeleton;
    auto* bear = Task<Level33_Bear>(level, bearObject);
    bear->anim = spine;
    bear->animIdle = "Idle";
    bear->animHappy = "Happy";
    bear->animSad = "Sad";
    bear->animWin = "Win";
    bear->clipHappy = eng::AudioClips::Get("soft_chime");
    bear->clipWin = eng::AudioClips::Get("finish_sparkle");
    TouchOf(bear)->eventOnMouseDown.Subscribe(*bear, &Level33_Bear::OnSad);

    // Makes the listener a part calls when it finishes. It holds Refs and tests the bear before
    // use, so an event that comes after the bear is gone does nothing. The part passes its own
    // touch, by which OnWin knows what to cross off.
    const auto cheer = [bear](TouchSpriteRenderer* part) {
        return [b = eng::Ref<Level33_Bear>(bear), t = eng::Ref<TouchSpriteRenderer>(part)] {
            if (b) b->OnWin(t.get());
        };
    };
    for (const Gift& g : kGifts) {
        Make(std::string(g.name) + "Spot", level).At(g.spot.x, g.spot.y, 0.4f)
            .Look(Flat(g.size, Color(g.color.r, g.color.g, g.color.b, 0.3f), -1, g.shape));
        auto object = Make(g.name, level).At(g.start).Look({.size = g.size, .shape = g.shape, .color = g.color, .order = 2})
                          .Box(kItemBox);
        auto* touch = object.Add<TouchSpriteRenderer>();
        // Added with Add, not Task: the gifts report to the bear, and the bear reports to the
        // level.
        auto* gift = object.Add<DragDropActiveDrop>();
        gift->touch = touch;
        gift->render = object.sprite();
        // The drop gets the spot's box and the gift's own box; localPositionDrop repeats the
        // spot's x and y, so a landed gift covers its faint outline.
        CentredDrop(gift, level, std::string(g.name) + "Drop", g.spot, kSpotBox, kItemBox);
        gift->localPositionDrop = {g.spot.x, g.spot.y, 0};
        gift->LayerDrag = 10;
        gift->LayerDrop = 3;
        gift->IsMoveBegin = true;
        gift->ClickEvent.AddListener(*bear, cheer(touch));
        // Listed under the same touch the listener passes. A part missing from touchWin would let
        // the list run empty, and the win start, before that part is done.
        bear->touchWin.emplace_back(touch);
    }

    auto boxObject = Make("MusicBox", level).At(0, -4.4f)
                         .Look({.size = {2.2f, 1.7f}, .color = Color::FromBytes(120, 90, 200), .label = "Music",
                                .order = 2})
                         .Box();
    auto* musicTouch = boxObject.Add<TouchSpriteRenderer>();
    auto* music = boxObject.Add<TouchItem2>();
    music->touch = musicTouch;
    music->clip = eng::AudioClips::Get("stem_music_guitar");
    music->Events.AddListener(*bear, cheer(musicTouch));
    // Third entry after Balloon and Honey, so touchWin starts at three and the win waits for all
    // of them, in whatever order they come.
    bear->touchWin.emplace_back(musicTouch);
}

}  // namespace

void RegisterScenes_Level33() { SceneRegistry::Register("Level33", SceneKind::Numbered, BuildLevel33); }
