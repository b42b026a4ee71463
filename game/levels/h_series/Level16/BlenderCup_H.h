#pragma once
// The blender's jar (touch input, still while the lid is closed): carried
// over the pot once the blend is over, it tips at the pouring place, pours
// the purée and goes back to its place, reporting its screen. The pot's
// filling (FillPotPhase4_H) shows once poured; its clip reports it.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/h_series/framework/ItemPhase.h"

class BlenderCup_H : public ItemPhase {
public:
    static constexpr float kTipAngle = 85;
    static constexpr float kStreamAt = 0.2f, kPouredAt = 1.0f, kBackTime = 0.3f;

    eng::AudioClipPtr clipPut, clipPick, clipPourWater;
    eng::Ref<eng::Transform> trfDrop, trfTruePos;
    eng::Ref<eng::GameObject> waterPeach, peachLiquid, peachLiquidPour, fillPot, _lid;
    eng::Ref<eng::SpriteRenderer> renderBack, renderForce, renderLiquid;
    int LayerDragBack = 10, LayerDragForce = 12, LayerDragLiquid = 11;
    int LayerDropBack = 4, LayerDropForce = 6, LayerDropLiquid = 5;
    int resetLayerDropBack = 0, resetLayerDropForce = 0, resetLayerDropLiquid = 0;
    eng::Ref<TouchSpriteRenderer> touch;
    float distanceX = 1.5f, distanceY = 1.5f;  // world units
    eng::Vector2 posBegin{0, 0};
    eng::Ref<eng::BoxCollider2D> col;

    void Start() override;

private:
    bool LidClosed() const;
    void Orders(int back, int force, int liquid);
    void OnDown();
    void OnDrag();
    void OnUp();
    void OnUpTrue(eng::Vector3 localPositionDrop);
};

class FillPotPhase4_H : public ItemPhase {
public:
    static constexpr float kReportAfter = 0.4f;

    eng::Ref<eng::GameObject> fill;

    static void RegisterMethods(eng::MethodTable& m) { m.Add("FillPot", &FillPotPhase4_H::FillPot); }
    // Called by the pot's filling clip.
    void FillPot();
};
