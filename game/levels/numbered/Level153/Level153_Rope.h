#pragma once
// The claw game: the rope swings between -55 and +55 degrees; a press on
// the screen (not on a HUD button) shoots the claw down the rope. It grabs
// the first thing on its way, comes back with it at a speed that depends
// on what it holds, and the catch disappears; the miner reacts. Three
// diamonds brought home win.
//
// Catches are named "stone", "gold" and "diamond"; any other collider the
// claw meets is nothing to catch: the claw stops there and comes back
// empty. Every step of the claw is cut to the distance left, so a fast
// claw lands on its target instead of jumping past it.
//
// The script reads the pointer itself each frame, and does nothing while
// the game is pending or not being played.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/ItemGame.h"

class SpineAnim;

class Level153_Rope : public ItemGame {
public:
    bool extending = false;  // the claw is out or coming back
    bool HitDone = false;    // the claw reached its target and is coming back
    float speedRotate = 1;   // 1: 110 degrees of swing per second
    float speedMove = 8;     // out, and back with nothing
    float speedStone = 3;
    float speedGold = 5;     // gold and diamonds
    int direction = 1;
    float angle = -55;
    eng::Ref<eng::Transform> trfCenter;   // the claw
    eng::Ref<eng::Transform> trfCenter2;  // the rope's far end, on the claw
    eng::Ref<eng::Transform> trfRope;     // the rope picture, stretched along y
    eng::Ref<SpineAnim> anim;             // the miner
    eng::Vector3 posTarget;
    int TypeHit = 0;  // -1 nothing, 0 stone, 1 gold, 2 diamond
    eng::Ref<eng::Transform> trfHit;
    int CountDiamond = 0;
    eng::Ref<eng::Text> txt;
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::AudioSource> source;
    eng::AudioClipPtr clipRope, clipCrack, clipGold, clipDiamond, clipRock;

    static constexpr float kSwing = 55;
    static constexpr float kReach = 15;
    static constexpr float kNear = 0.25f;
    static constexpr float kRest = 1.871f;  // the claw's distance below the pivot at rest
    static constexpr int kDiamondsToWin = 3;

    // The catch kind of an object's name: "stone" 0, "gold" 1, "diamond" 2,
    // anything else -1.
    static int KindOf(const std::string& name);

    void Start() override;
    void Update() override;

private:
    void Swing();
    void Shoot();
    void GoOut();
    void ComeBack();
    void Arrive();
    void Home();
    // Moves the claw toward `to`, at most `maxDistance`; returns its new position.
    eng::Vector3 StepClaw(eng::Vector3 to, float speed, float maxDistance);
};
