#pragma once
// The popcorn level's scripts: the cob rubbed until its kernels hop into a
// bowl, the separating animation's flying kernels, the corn tipped into the
// machine's hopper, the machine's button, lever and run, the hopping
// kernels, and the flavour screen's bowl, switch, lever and three popcorn
// streams. Screens end through the multi-phase framework when their listed
// bridges are switched off.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "game/core/ItemGame.h"
#include "game/core/Level_ItemHandler.h"

namespace eng {
class Animator;
class AudioSource;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace eng
namespace RubsheetAsset {
class EraseProgress;
class Rubsheet;
}  // namespace RubsheetAsset
class MultiPositionControl;
class TouchItem2;
class TouchSpriteRenderer;

// Rubbing the cob: one kernel hops from the finger into the bowl for each
// 48th of the surface rubbed away; at 0.99 the cob's bridge goes off.
class Level27_Phase1 : public ItemGame {
public:
    static constexpr int kKernelsPerSurface = 48;
    static constexpr float kDone = 0.99f;

    eng::Ref<RubsheetAsset::EraseProgress> eraseProgress;
    // The cob's surface: it reads the pointer itself, so this script holds
    // it still while play is paused, pending or under a popup (a rub there
    // would otherwise go on under the popup and make kernels).
    eng::Ref<RubsheetAsset::Rubsheet> rubsheet;
    eng::Ref<TouchSpriteRenderer> touch;
    std::vector<eng::SpritePtr> sprCorns;
    eng::Ref<MultiPositionControl> multiPosition;
    eng::Ref<eng::AudioSource> source;
    float progress = 0;
    int Count2 = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnProgress(float p);
    void StopListening();
    void CreateCorn(eng::Vector3 at);
    eng::EventToken token_ = 0;
    bool listening_ = false;
};

// A kernel flying in world space from where it was made to its landing
// point in `duration`, `height` above the line at its middle; on landing it
// is put there exactly, deactivated, and its landing sound plays.
class Level27_Flight : public eng::Component {
public:
    enum class Landing { PutObject, PutPop };
    eng::Vector3 start{0, 0, 0};
    eng::Vector3 landing{0, 0, 0};
    float duration = 0.5f;
    float height = 0;
    Landing sound = Landing::PutObject;
    float elapsed = 0;

    void Update() override;
};

// The separating animation: kernels thrown off the cob, the bowl's kernels
// faded in by the animation's events; the second ends the screen.
class Level27_Cob : public Level_ItemHandler {
public:
    eng::Ref<TouchSpriteRenderer> touchDone;
    eng::Ref<eng::SpriteRenderer> sprCornInBowl_1, sprCornInBowl_2;
    eng::Ref<eng::Animator> animSeparate;
    std::vector<eng::Ref<eng::GameObject>> transCornKernels;
    eng::Ref<eng::Transform> transSpawn;
    eng::Vector2 rangeX{-1, 1}, rangeY{-1, 1};
    float parabolHeight = 2;
    float moveDuration = 0.5f;
    int loopCount = 10;
    float spawnInterval = 0.1f;

    void OnSeparatecorn();
    void EnableCorn1();
    void EnableCorn2();
    void Update() override;

private:
    int thrown_ = 0;
    int owed_ = 0;
    float wait_ = 0;
};

// The corn dragged onto the machine's hopper and tipped in.
class Level25_Corn : public eng::Component {
public:
    eng::AudioClipPtr clipPut, clipPick, clip;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> trfDrop;
    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector2 posBegin{0, 0};
    bool IsDone = false;

    void Start() override;
    void OnDone();

private:
    void OnDown();
    void OnUp();
};

// The popping machine: power on once the corn is in, the lever after it,
// then the run animation's events.
class Level27_Machine : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touchMachineOn, touchCangat;
    eng::Ref<Level25_Corn> corn;
    eng::Ref<eng::SpriteRenderer> renderMachineOn;
    eng::Ref<eng::Animator> anim;
    std::vector<eng::Ref<eng::Transform>> trfCorns;
    eng::Ref<eng::Transform> trfCenter, trfKhudung;
    eng::Ref<eng::AudioSource> source;
    eng::AudioClipPtr clip;

    void Start() override;
    void OnShowMachine();
    void OffMachine();
    void OnDone();

private:
    void OnPower();
    void OnLever();
};

// A popping kernel: hops up and falls back `loopCount` times.
class Level27_ChaoticMovement : public eng::Component {
public:
    int loopCount = 5;
    float minX = -5, maxX = 5, minY = 2, maxY = 8;
    eng::Vector2 RangeExplosionForce{0, 0};
    float gravity = 20;
    float randomness = 0.3f;
    float explosionForce = 10;
    eng::Vector3 startPosition{0, 0, 0};
    eng::Vector3 direction{0, 0, 0};
    float verticalSpeed = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Aim();
    int hops_ = 0;
    bool falling_ = false;
};

// The flavour screen's bowl: tipped over the machine, it pours its kernels.
class Level27_Phase2_Bowl : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> sprCoinInBowl;
    eng::Ref<eng::GameObject> corn_1, corn_2;
    std::vector<eng::Ref<eng::GameObject>> transCornKernels;
    eng::Ref<eng::Transform> transSpawn;
    eng::Vector2 rangeX{-1, 1}, rangeY{-1, 1};
    float moveDuration = 0.4f;
    int loopCount = 8;
    float spawnInterval = 0.1f;

    void StartAnimBowl();
    void OnDropCornEnd();
    void Update() override;
    void OnDisable() override;

private:
    void Drop();
    bool pouring_ = false;
    int dropped_ = 0;
    float wait_ = 0;
    std::vector<eng::Ref<eng::GameObject>> drops_;
};

class Level27_Phase2_PopCorn;

// The switch lights the kernels in the machine; the popping runs 4.5 s
// before the three streams start.
class Level27_Phase2_Switch : public eng::Component {
public:
    static constexpr float kPopWait = 4.5f;
    static constexpr float kHeapAfter = 1.0f;

    eng::Ref<eng::SpriteRenderer> cornInMachine;
    eng::Ref<eng::GameObject> transCornResult;
    eng::Ref<Level27_Phase2_PopCorn> phase2PopCorn;

    void TurnSwitchOn();
    void StartCorn();
    void SpawnCorn() { StartCorn(); }
    void Update() override;
    void OnDisable() override { popping_ = -1; }

private:
    float popping_ = -1;  // seconds since the popping started; -1 idle
};

// The flavour screen's lever: locked until its requirement is switched off.
class Level27_Phase_2_CanGat : public Level_ItemHandler {
public:
    static constexpr float kWait = 0.4f;

    eng::Ref<Level27_Phase2_Switch> phase2_switch;
    eng::Ref<TouchItem2> touchItem2;
    eng::Ref<TouchSpriteRenderer> touchRequirement;

    void OnCheckTouchDisable(TouchSpriteRenderer* t) override;
    void OnStartCorn();
    void Update() override;

private:
    float waiting_ = -1;
};

// Three popcorn streams, one per flavour, from the machine to their
// containers; the first to end switches `touchDone` off.
class Level27_Phase2_PopCorn : public Level_ItemHandler {
public:
    eng::Ref<TouchSpriteRenderer> touchDone;
    eng::Ref<eng::Transform> transSpawnCorn;
    std::vector<eng::Ref<eng::GameObject>> transCornNormals, transCornNormalCheeses, transCornNormalCaramels;
    eng::Ref<eng::Transform> transEndNormal, transEndCheese, transEndCaramel;
    float moveDuration = 0.4f;
    float spawnInterval = 0.1f;
    int loopCount = 6;
    eng::Ref<eng::AudioSource> source;

    void Start() override;
    void SpawnCornNormal();
    void SpawnCornCheese();
    void SpawnCornCaramel();
    void Update() override;

private:
    struct Stream {
        const std::vector<eng::Ref<eng::GameObject>>* templates;
        eng::Ref<eng::Transform> end;
        int made = 0;
        float wait = 0;
    };
    void Begin(const std::vector<eng::Ref<eng::GameObject>>& templates, eng::Transform* end);
    std::vector<Stream> streams_;
};
