#pragma once
// Level 40's tools, each a task. The water bottle pours on its spots one
// per release: let go within 1 x 0.5 of a spot still dry (the first such
// in list order), it tilts, stands over the spot and pours for the length
// of its pour sound, the spot turns green, and the bottle goes home, out of
// reach until it is back; after the last spot it reports and puts itself
// away. A board let go on a free place of the place list is nailed there by
// the hammer, which shows at the place for one stroke; the place takes its
// mended look and the board reports and disappears. Let go elsewhere, a
// bottle or a board stays where it was dropped.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/AnimationEventTrigger.h"
#include "game/core/ItemGame.h"
#include "game/core/SceneInstance.h"
#include "game/core/TouchSpriteRenderer.h"

class Level40_Hammer : public SceneInstance<Level40_Hammer> {
public:
    eng::Ref<eng::Animator> anim;
    eng::Ref<AnimationEventTrigger> animEvent;  // plays the sound of the board hammered last
    eng::TweenHandle twe;                       // the pending hide

    static constexpr float kStroke = 0.8333333f;  // shown this long, real time

    void SetPosition(eng::Transform* pos);

protected:
    void InitAwake() override;
};

class Level40_MultiPosition : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> trfOn, trfOff;  // per place: unmended, mended
    eng::Vector2 hixBox{1, 1};                               // half-width and half-height
    eng::EventList EventDone;                                // the last place was used

    // Uses the first free place within hixBox of `position` (edges included).
    bool Check(eng::Vector3 position);
};

class Level40_BinhNuoc : public ItemGame {
public:
    eng::AudioClipPtr clipPut;   // the pour; its length is the pouring time
    eng::AudioClipPtr clipPick;  // optional
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::GameObject> trfWater;
    std::vector<eng::Ref<eng::GameObject>> trfOn, trfOff;  // per spot: dry, watered
    eng::Vector2 posBegin{0, 0};
    eng::EventList ClickEvent;  // after each pour

    static constexpr eng::Vector2 kReach{1.0f, 0.5f};
    static constexpr float kTilt = 30;
    static constexpr eng::Vector3 kOverSpot{2.25f, 1.5f, 0};

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void Pour(eng::Ref<eng::GameObject> dry, eng::Ref<eng::GameObject> watered);
    void SetTouchable(bool on);

    eng::Ref<eng::SpriteRenderer> render_;
};

class Level40_Windown : public ItemGame {
public:
    eng::AudioClipPtr clipPut, clipPick;  // optional
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<Level40_MultiPosition> multiPosition;
    eng::AudioClipPtr clip;  // the sound of its hammering
    eng::EventList ClickEvent;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();

    eng::Ref<eng::SpriteRenderer> render_;
};
