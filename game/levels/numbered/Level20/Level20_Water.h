#pragma once
// The garden clean-up, in an order the tools keep: both worms flicked away
// (a worm flies off only when the finger is still moving at the release),
// then the scissors trim the twigs one per release, then the tap is opened,
// then the hose sprays the patio clean. Scissors or tap used too early, the
// hose let go before the tap is open, and every release of the gnome cost a
// wrong action. The worms, the scissors, the tap and the hose are the tasks.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/SpineAnim.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"

class Level20_Worm : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    float velocity = 0;
    eng::Vector3 oldPos{0, 0, 0};
    eng::Vector3 posBegin{0, 0, 0};
    int direction = 1;
    std::string animIdle, animAction;
    eng::Vector3 posIdle{0, 0, 0}, posAction{0, 0, 0};
    eng::Ref<SpineAnim> anim;

    static constexpr float kFlick = 0.05f;  // the last drag step that still throws it
    static constexpr float kAway = 20, kFlight = 1;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void Pose(const std::string& name, eng::Vector3 at);
};

class Level20_Scissors : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> trfCenter;
    eng::Ref<eng::GameObject> trfScissor, trfScissorAnim, trfLeaf;
    std::vector<eng::Ref<eng::Transform>> trfBrushs;  // still to cut
    eng::Ref<TouchSpriteRenderer> touchWorm1, touchWorm2;
    eng::Ref<eng::SpriteRenderer> render1, render2;
    eng::Vector2 posBegin{0, 0};

    static constexpr eng::Vector2 kReach{1, 1};
    static constexpr float kCut = 1;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void SetBladeOrder(int order);
};

class Level20_Voinuoc : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch, touchScissors;
    eng::Ref<eng::GameObject> trfWater;
    eng::Ref<RubsheetAsset::Rubsheet> rubsheet;

    static constexpr eng::Vector3 kOpenAt{0.11f, 1.837f, 0};

    void Start() override;

private:
    void OnDown();
};

class Level20_Water : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<RubsheetAsset::Rubsheet> rubsheet;
    eng::Ref<RubsheetAsset::EraseProgress> eraseProgress;
    eng::Ref<eng::GameObject> trfScrath;
    float progressClean = 0.1f;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector3 posBegin{0, 0, 0};
    float progress = 1;

    static constexpr float kArm = 1;  // the surface is wiped bare this long after the start
    static constexpr int kCleanSound = 8;

    void Start() override;
    void OnDestroy() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();

    eng::EventToken progressToken_ = 0;
};

// Keeps the hose's end and its spray on the side that faces the middle.
class Level20_RopeShow : public eng::Component {
public:
    eng::Ref<eng::Transform> trfEnd, trfEnd1, trfEnd2;
    eng::Ref<RubsheetAsset::Rubsheet> rubsheet;
    eng::Ref<eng::SpriteRenderer> render;

    void Update() override;
};

class Level20_ReduceLive : public ItemGame {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector2 posBegin{0, 0};

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};
