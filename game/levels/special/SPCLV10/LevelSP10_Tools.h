#pragma once
// The makeover's tools. Every tool follows the finger 0.9 of the way on
// each drag event; "back" is 0.2 s to where it started, "out" 1 s to local
// x 14.5. A tool is refused while a touch it waits for is still on.
//
//   scratch tools   paint their card on (done at or below 0.05) or, the
//                   cotton, wipe it (at or above 0.95); drawn at order 2
//                   from the press; refused: back, order 0, angry face; a
//                   miss only goes back.
//   drop tools      headband and mask pack onto the head (2.82 x 3.34),
//                   the foundation's sponge over its layer, eyelashes and
//                   lenses within 0.64 x 0.5 of their place, phase-2 pieces
//                   within half their box; a miss shrinks back to rest.
//   cutters         the stem scissors cut the stem once, under 0.5 of their
//                   blades; the mask scissors cut the seal within 1.16 x 0.5.
//   openers         the eyeshadow case dips the brush when pressed; the lens
//                   case opens on any release.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/special/common/DragTool.h"
#include "game/toolkit/HeldScratchTool.h"
#include "game/toolkit/TouchList.h"

class TouchSpriteRenderer;

// ---- scratch tools ----
class LevelSP10_Scratch : public HeldScratchTool {
public:
    eng::Ref<eng::SpriteRenderer> render;
    static constexpr float kPrepare = 1.2f;

    static Choices Paints(eng::Vector3 at) { return Painting(0.05f, kPrepare).Placed(at); }

    explicit LevelSP10_Scratch(const Choices& c) : HeldScratchTool(c) {}
    void Start() override;
    void OnDown() override;

protected:
    void Refused() override;
    void Missed() override { GoHome(); }
    void Finish() override;
    // After the card is finished and the touch is off; by default: out.
    virtual void Ending();
};

class LevelSP10_Blush : public LevelSP10_Scratch {
public:
    eng::Ref<TouchSpriteRenderer> touchRequirmentR, touchRequirmentL;
    LevelSP10_Blush() : LevelSP10_Scratch(Paints({0.008f, 0.194f, 0})) {}

protected:
    bool MayPress() const override;
};

class LevelSP10_Chalk1 : public LevelSP10_Scratch {
public:
    eng::Ref<TouchSpriteRenderer> touchBox;
    eng::Ref<eng::SpriteRenderer> renderChalk2;
    eng::Ref<eng::Transform> trfColor, trfColor2, trfColor3;
    LevelSP10_Chalk1() : LevelSP10_Scratch(Paints({-0.03f, 0.19f, 0})) {}

protected:
    bool MayPress() const override;
    void Ending() override;
};

class LevelSP10_Chalk2 : public LevelSP10_Scratch {
public:
    LevelSP10_Chalk2() : LevelSP10_Scratch(Paints({-0.51f, -0.03f, 0})) {}
};

class LevelSP10_Cotton : public LevelSP10_Scratch {
public:
    eng::Ref<eng::Transform> trfTray;
    LevelSP10_Cotton() : LevelSP10_Scratch(Scrubbing(0.95f, kPrepare)) {}

protected:
    void Finish() override;
    void Ending() override;
};

class LevelSP10_Eyebrow : public LevelSP10_Scratch {
public:
    LevelSP10_Eyebrow() : LevelSP10_Scratch(Paints({-0.02f, 1.19f, 0})) {}
};
class LevelSP10_Eyeliner : public LevelSP10_Scratch {
public:
    LevelSP10_Eyeliner() : LevelSP10_Scratch(Paints({-0.02f, -0.58f, 0})) {}
};
class LevelSP10_PowderPuff : public LevelSP10_Scratch {
public:
    LevelSP10_PowderPuff() : LevelSP10_Scratch(Paints({-0.02f, -0.04f, 0})) {}
};
class LevelSP10_Lipstick : public LevelSP10_Scratch {
public:
    LevelSP10_Lipstick() : LevelSP10_Scratch(Paints({-0.02f, -1.775f, 0})) {}

protected:
    void Ending() override;
};

// ---- drop tools and the rest ----
// The drop tools' press: drawn at order 2, the pick sound.
class LevelSP10_Tool : public special::DragTool {
protected:
    void OnDown() override;
};

// Headband and mask pack: onto the head.
class LevelSP10_OnHead : public LevelSP10_Tool {
public:
    eng::Ref<eng::Transform> trfMelon;
    eng::Ref<TouchSpriteRenderer> touchRequirment;
    static constexpr eng::Vector2 kReach{2.82f, 3.34f};

protected:
    void OnUp() override;
    virtual void Placed() = 0;
};

class LevelSP10_HeadBand : public LevelSP10_OnHead {
public:
    eng::Ref<eng::Transform> trf;

protected:
    void Placed() override;
};

class LevelSP10_MaskCover : public LevelSP10_OnHead {
public:
    eng::Ref<eng::SpriteRenderer> renderMask;

protected:
    void Placed() override;
};

class LevelSP10_Foundation : public LevelSP10_Tool {
public:
    eng::Ref<eng::SpriteRenderer> trfTarget;
    eng::Ref<eng::Transform> trfCenter;
    eng::AudioClipPtr clip;

protected:
    void OnUp() override;
};

// Eyelashes, lenses and the phase-2 pieces: onto one place, growing to 1
// while held.
class LevelSP10_Piece : public LevelSP10_Tool {
public:
    eng::Ref<TouchSpriteRenderer> touchRequirment;
    eng::Ref<eng::Transform> trfTarget;
    void Start() override;

protected:
    void OnDown() override;
    void OnUp() override;
    virtual bool Hits() const = 0;
    virtual void Placed() {}
    float rest_ = 0.7f;
};

class LevelSP10_Eyelash : public LevelSP10_Piece {
protected:
    bool Hits() const override;
};
class LevelSP10_Lens : public LevelSP10_Piece {
protected:
    bool Hits() const override;
};
class LevelSP10_DragDropPhase3 : public LevelSP10_Piece {
public:
    eng::Vector3 scaleBegin{1, 1, 1};
    void Start() override;

protected:
    bool Hits() const override;
    void Placed() override;
};

class LevelSP10_Cutter : public LevelSP10_Tool {
public:
    eng::AudioClipPtr clip;
    eng::Ref<eng::Transform> trfCenter, trfOn, trfOff;

protected:
    void OnDown() override;
    void OnUp() override;
    void Looks(bool held);
};

class LevelSP10_Scissors : public LevelSP10_Cutter {
public:
    eng::Ref<eng::Transform> trfPetiole;
    eng::Ref<TouchSpriteRenderer> touchScissors;
    eng::Ref<eng::Transform> trfScissors;

protected:
    void OnDrag() override;
    void OnUp() override;

private:
    bool cut_ = false;
};

class LevelSP10_Scissors2 : public LevelSP10_Cutter {
public:
    eng::Ref<eng::Transform> trfMask;
    eng::Ref<TouchSpriteRenderer> touchRequirment;
    static constexpr eng::Vector2 kReach{1.16f, 0.5f};

protected:
    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;

private:
    bool cut_ = false;
};

class LevelSP10_ChalkCase : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::BoxCollider2D> boxBrush;
    eng::Ref<eng::Transform> trfColor;
    eng::Ref<eng::SpriteRenderer> trf1, trf2;
    void Start() override;

private:
    void OnDown();
};

class LevelSP10_LensCase : public LevelSP10_Tool {
public:
    eng::Ref<TouchSpriteRenderer> touchActive;

protected:
    void OnUp() override;
};
