#pragma once
// The roaches and the television. Four roaches crawl out and roam the room;
// the spray bottle kills every one it passes close enough to, and the dead
// roaches are dragged into the bin. Then the old television's pieces go into
// the bin too, the bin slides out and the second screen slides in, where the
// new television's parts are fitted; the last one switches the remote
// control on. The controller reports nothing: the remote control is the
// level's task. A roach's roaming stands still while play is held.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/LevelInstance.h"
#include "game/toolkit/PlayHold.h"

namespace eng {
class Animator;
class AudioSource;
class SpriteRenderer;
class Transform;
}  // namespace eng
class SpineAnim;
class TouchSpriteRenderer;

// One roach (no task).
class Level77_CC : public eng::Component {
public:
    static constexpr float kMinWait = 3, kMaxWait = 5;
    static constexpr float kFlyOver = 2, kFlyPerUnit = 0.35f, kWalkPerUnit = 1;
    static constexpr float kRoamMinX = -2.93f, kRoamMaxX = 4.11f, kRoamMinY = 0.2f, kRoamMaxY = 5.45f;
    // Where a sprayed roach falls; the lowest falls stay above the corner
    // buttons so a dead roach can always be picked up.
    static constexpr float kFallMinY = -5.2f, kFallMaxY = -3.5f;
    static constexpr float kFall = 0.5f, kTilt = 60;

    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<SpineAnim> anim;
    eng::Ref<eng::SpriteRenderer> trfDie;
    bool IsInit = false;
    bool IsAlive = true;
    float timeMove = 0;
    eng::Ref<eng::Transform> trfDrop;
    eng::Vector2 sizeDrop{0, 0};
    eng::Vector3 posDrop{0, 0, 0};
    eng::Ref<eng::AudioSource> source;
    eng::AudioClipPtr clipMove, clipFly;

    void Start() override;
    void Update() override;
    void CallStart();
    void OnDie();
    void OnReset();

private:
    void RandomMove();
    void OnDown();
    PlayHold hold_;  // a roam stands still while play is held, and so does its clock
    void OnDrag();
    void OnUp();
};

// The spray bottle (no task).
class Level77_BinhXit : public eng::Component {
public:
    static constexpr float kReach = 0.5f, kAway = 14.5f;

    eng::Ref<eng::Transform> trfCenter;
    std::vector<eng::Ref<Level77_CC>> CCs;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> trfWater;
    eng::Ref<eng::AudioSource> sound;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector3 posBegin{0, 0, 0};

    void CallStart();

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

class Level77_AllPhase : public LevelInstance<Level77_AllPhase> {
public:
    static constexpr float kIntroWait = 1, kLeg = 0.5f, kToolsIn = 1;
    static constexpr float kBottleX = 2.59f, kBinX = -3.45f;

    std::vector<eng::Ref<Level77_CC>> touchCCs;
    eng::Ref<Level77_BinhXit> binhXit;
    eng::Ref<eng::Transform> trfThungRac;
    std::vector<eng::Ref<TouchSpriteRenderer>> touchManhTVs;
    eng::Ref<eng::Transform> trfNewPhase;
    std::vector<eng::Ref<TouchSpriteRenderer>> touchTVs;
    eng::Ref<TouchSpriteRenderer> touchControlTV;
    eng::Ref<eng::Transform> trfChanTV, trfTV, trfAngten, trfNutDo, trfNutVang, trfNutXanhLa, trfNutXanh;
    eng::Ref<eng::SpriteRenderer> renderManHinhTV;

    // The roaches' two legs out of the old television.
    static const eng::Vector3 kFirstPoints[4];
    static const eng::Vector3 kSecondPoints[4];

    void Start() override;
    void CheckCleanCC(Level77_CC* cc);
    void CheckNextPhase(TouchSpriteRenderer* piece);
    void CheckTV(TouchSpriteRenderer* part);
    void ActionControl() {}

private:
    void Intro(int i);
};
