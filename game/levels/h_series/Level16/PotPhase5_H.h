#pragma once
// Screens four to six: the pot onto the stove, the stove's button, the pot
// poured over the jar and the jar's lid. Each takes touch input.
//
// A landed pot takes no more releases: a tap on it while its screen waits
// for the slide would report it again and, on the jar, skip the pour.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Teardown.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/h_series/framework/ItemPhase.h"
#include "game/toolkit/TransformTargetDrop.h"

class PluginPhase5_H;

// The pot of purée: onto the stove's plate (local distance), it reports
// the level and its screen.
class PotPhase5_H : public ItemGame {
public:
    eng::Ref<eng::Transform> trueTrf;  // the plate
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<ItemPhase> _itemPhase;
    float distance = 1.2f;  // local units
    bool finish = false;
    eng::Vector2 resetPos{0, 0};

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

// The stove's button: with the pot and the plug in place, one press heats
// the plate (1 s), starts the cooking at 2 s (game time, "Cook" by name)
// and reports its screen at 5.2 s.
class ElectricStovePhase5_H : public ItemPhase {
public:
    static constexpr float kGlowTime = 1, kCookAt = 2, kReportAt = 5.2f;

    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<PotPhase5_H> _potPhase5_H;
    eng::Ref<PluginPhase5_H> _pluginPhase5_H;
    eng::Ref<eng::GameObject> smoke, bubble;
    eng::Ref<eng::SpriteRenderer> heatElectric;
    eng::AudioClipPtr clipBoiling, clipButton;
    eng::Ref<eng::Animator> jamCookAnim;
    bool finish = false;

    static void RegisterMethods(eng::MethodTable& m) { m.Add("Cook", &ElectricStovePhase5_H::Cook); }
    void Start() override;

private:
    void OnDown();
    void Cook();
};

class LidPhase7_H;

// The pot over the jar: dropped on the jar it tips at the pouring place and
// pours for 3 s (the jar fills from 1 s), then lets the lid on and slides
// off to the right. The scene reports it (DonePhase) as it leaves.
class PotPhase6_H : public ItemGame {
public:
    static constexpr int kPourSound = 5;
    static constexpr float kTipAngle = 33.4f, kFillAt = 1, kLeaveAt = 3, kLeaveX = 12, kLeaveTime = 0.4f;

    eng::Ref<eng::Transform> trueTrfPot, trueTrfRour;  // the jar, the pouring place
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<ItemPhase> _itemPhase;
    eng::Ref<eng::GameObject> jamInside, waterPeach, jamFill;
    eng::Ref<eng::SpriteRenderer> potBackRender, potForceRender, peachLiquidRender;
    int layerDragBack = 10, layerDragForce = 12, layerDragLiquid = 11;
    int layerDropBack = 4, layerDropForce = 6, layerDropLiquid = 5;
    int resetLayerBack = 0, resetLayerForce = 0, resetLayerLiquid = 0;
    eng::Vector2 resetPos{0, 0};
    float distance = 2;  // local units
    bool finish = false;

    void Start() override;
    // Called from the scene as the pot leaves: the level's report, then the
    // screen's.
    void DonePhase();

private:
    void Orders(int back, int force, int liquid);
    void OnDown();
    void OnDrag();
    void OnUp();
};

// The jar's lid: onto its place on the jar, taken only once the jam has
// poured; refused, it is put back at once (its local start values used as
// world ones). canDrag is shared by the class.
class LidPhase7_H : public ItemGame {
public:
    static inline bool canDrag = false;
    // A new play of the level: no jam poured yet.
    static void ClearForNewPlay() { canDrag = false; }

    std::vector<eng::Ref<TransformTargetDrop>> correctForms;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<ItemPhase> _itemPhase;
    eng::Ref<eng::SpriteRenderer> render;
    int LayerDrag = 10, resetLayerDrop = 0;
    eng::Vector2 resetPos{0, 0};
    float distance = 1;  // world units
    bool finish = false;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    static inline const int teardown_ = eng::AtTeardown([] { canDrag = false; });
};
