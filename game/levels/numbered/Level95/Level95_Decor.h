#pragma once
// The decorating tools. Each follows the finger and goes home on release.
// The tweezers carry each bit into the bowl of its name; the grinding stick,
// moved over a bowl, grinds its bits into paste, and a bowl ground through
// can be carried, once the stick is let go, to its place on the box, where
// the paste spreads. The stamp prints its picture onto each spread paste.
// The glue is dabbed on each tray's spot, and a tray is placed only on its
// glued spot: the trays are the level's tasks.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

// What the decorating tools share: the bridge, the way home, the handlers.
class Level95_Handled : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Vector2 posBegin{0, 0};

    void Start() override { Hook(); }

protected:
    // Takes the bridge of its own object when unset, stores posBegin and
    // subscribes the three handlers.
    void Hook();
    virtual void OnDown();
    virtual void OnDrag();
    virtual void OnUp() = 0;
    void GoHome();
};

class Level95_Tweezers : public Level95_Handled {
public:
    eng::Ref<eng::Transform> trfCenter;
    std::vector<eng::Ref<eng::Transform>> trfBowl;
    std::vector<eng::Ref<eng::Transform>> trfObjects;
    eng::Ref<eng::Transform> trfObject;

    static constexpr eng::Vector2 kPick{0.4f, 0.4f};
    static constexpr eng::Vector2 kDrop{0.5f, 0.5f};

protected:
    void OnDrag() override;
    void OnUp() override;
};

class Level95_Bowl : public Level95_Handled {
public:
    eng::Ref<eng::SpriteRenderer> renderNormal, renderFinal;
    eng::Ref<eng::Transform> trfFinal;
    float speed = 1;  // alpha per second of grinding
    eng::Ref<eng::Transform> trfDrop;

    static constexpr eng::Vector2 kReach{1.22f, 0.82f};

    void Start() override {}
    void OnProgress();
    // Once ground through, the bowl can be carried (set up once).
    void CallStart();

protected:
    void OnUp() override;

private:
    bool ready_ = false;
};

class Level95_GrindingStick : public Level95_Handled {
public:
    eng::Ref<eng::Transform> trfCenter;
    std::vector<eng::Ref<Level95_Bowl>> bowls;
    eng::Ref<eng::AudioSource> source;  // runs from the start; the stick only sets its volume
    eng::Vector3 oldPos{0, 0, 0};

    static constexpr eng::Vector2 kReach{0.865f, 0.845f};
    static constexpr float kTilt = 22;

protected:
    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;
};

class Level95_Stamp : public Level95_Handled {
public:
    std::vector<eng::SpritePtr> sprFinal;
    std::vector<eng::Ref<eng::SpriteRenderer>> renderFinal;
    eng::AudioClipPtr clip;

    static constexpr eng::Vector2 kReach{1.22f, 0.82f};
    static constexpr float kLift = 2, kPress = 0.2f, kUp = 1, kMoveTime = 0.5f;

protected:
    void OnUp() override;
};

class Level95_Tray;

class Level95_Glue : public Level95_Handled {
public:
    std::vector<eng::Ref<Level95_Tray>> level95_Trays;
    std::vector<eng::Ref<eng::Transform>> trfGel;
    eng::Ref<eng::Transform> trfCenter;
    eng::Ref<eng::SpriteRenderer> render;

    static constexpr eng::Vector2 kReach{0.5f, 0.35f};

protected:
    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;
};

class Level95_Tray : public ItemGame {
public:
    eng::Ref<eng::Transform> trfDrop;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Vector2 posBegin{0, 0};
    bool Active = false;
    eng::Ref<eng::SpriteRenderer> render;

    static constexpr eng::Vector2 kReach{1.22f, 0.82f};

    void Start() override;

private:
    void OnUp();
};
