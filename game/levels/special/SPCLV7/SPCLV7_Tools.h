#pragma once
// The workshop's tools. Every dragged tool follows the finger 0.9 of the
// way on each drag event; "back" is 0.2 s to where it started, "out" 1 s
// to local x 14.5.
//
//   cooker      a press lights it: the pan warms up and the tray comes in.
//   tongs       pick the first piece within 0.75 of their grip (one per
//               drag event) and let it go over the pan; emptied, they leave
//               and the gold melts.
//   pliers      let go low enough (local y at most 1.5) they pour the pan.
//   torch       heats the gold while held inside its zone (local x within
//               1 of 1.56, y within 2.75 of 1.54): half the glow a second,
//               done on a release at 0.98 or more.
//   hammer      a release within 1 x 2 of (0.21, 0.68) strikes once, one
//               shape of the gold per stroke; the last stroke brings the
//               second screen.
//   grinder, engraver  scratch tools: the grinder wipes the rough skin
//               (0.95), the engraver paints the pattern in (0.05).
//   bottle hammer  a tap breaks the bottle and brings the gem grinder,
//               which grinds the gem only while held, a third of its size
//               a second.
//   parts       within 0.75 of their place (local); the part that waits
//               for another ends the level.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/special/common/DragTool.h"
#include "game/toolkit/HeldScratchTool.h"

class TouchSpriteRenderer;

using SPCLV7_Tool = special::DragTool;

class SPCLV7_Cooker : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> trfFire;
    eng::Ref<eng::SpriteRenderer> renderPan;
    eng::AudioClipPtr clip;
    void Start() override;

private:
    void OnDown();
};

class SPCLV7_Clip : public SPCLV7_Tool {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> renderGolds, renderGoldHots;
    eng::Ref<eng::Transform> trfCenter, trfCenterPan, trfTray;
    eng::Ref<eng::SpriteRenderer> renderHot;
    eng::Ref<eng::Transform> trfChild;

    static constexpr float kReach = 0.75f;

protected:
    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;
};

class SPCLV7_Plier : public SPCLV7_Tool {
public:
    static constexpr float kLow = 1.5f;

protected:
    void OnDown() override;
    void OnUp() override;
};

class SPCLV7_Flame : public SPCLV7_Tool {
public:
    eng::Ref<eng::Transform> trfFlame;
    eng::Ref<eng::SpriteRenderer> renderGoldHot;
    eng::Ref<eng::Transform> trfGoldCold;
    eng::Color col = eng::Color(1, 1, 1, 1);
    eng::Ref<eng::AudioSource> source;

    static constexpr eng::Vector2 kZone{1.56f, 1.54f};
    static constexpr eng::Vector2 kZoneReach{1, 2.75f};
    static constexpr float kHeatRate = 0.5f;
    static constexpr float kHot = 0.98f;
    void Start() override;

protected:
    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;
};

class SPCLV7_Hammer : public SPCLV7_Tool {
public:
    eng::Ref<TouchSpriteRenderer> touchRequirment;
    std::vector<eng::SpritePtr> spr;
    eng::Ref<eng::SpriteRenderer> renderGold;
    eng::Ref<eng::ParticleSystem> effect;
    eng::AudioClipPtr clip;

    static constexpr eng::Vector2 kSpot{0.21f, 0.68f};
    static constexpr eng::Vector2 kReach{1, 2};

protected:
    void OnDown() override;
    void OnUp() override;

private:
    void Stroke();
};

class SPCLV7_Scratch : public HeldScratchTool {
public:
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<eng::Transform> trfEffect;
    using HeldScratchTool::HeldScratchTool;
    void Start() override;
    void OnDown() override;
    void OnUp() override;

protected:
    void Effect(bool on) override;
};

class SPCLV7_Grind : public SPCLV7_Scratch {
public:
    SPCLV7_Grind() : SPCLV7_Scratch(Scrubbing(0.95f, 1.2f)) {}

protected:
    void Finish() override;
};

class SPCLV7_Engrave : public SPCLV7_Scratch {
public:
    SPCLV7_Engrave() : SPCLV7_Scratch(Painting(0.05f, 1.2f)) {}

protected:
    // A refused engraver stays where it was let go.
    void Refused() override;
    void Finish() override;
};

class SPCLV7_DimandPhase3 : public eng::Component {
public:
    eng::Ref<eng::Transform> trfEffect, trfPiece;
    bool IsTouch = false;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::AudioSource> source;

    static constexpr float kSecondsPerUnit = 3;
    static constexpr float kGround = 0.1f;
    void Start() override;
    void Update() override;

private:
    void OnDown();
    void OnUp();
};

class SPCLV7_HammerPhase3 : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> trfSS, trfBottle, trfGrindTable;
    eng::Ref<SPCLV7_DimandPhase3> dimandPhase3;
    eng::Ref<eng::Transform> trfPiece;
    eng::AudioClipPtr clip;
    void Start() override;

private:
    void OnDown();
};

class SPCLV7_DragDropPhase4 : public SPCLV7_Tool {
public:
    eng::Vector3 posDrop{0, 0, 0};
    int LayerDrop = 1;
    eng::Ref<TouchSpriteRenderer> touchRequirment;  // only on the part that ends the level
    static constexpr float kReach = 0.75f;

protected:
    void OnDown() override;
    void OnUp() override;
};
