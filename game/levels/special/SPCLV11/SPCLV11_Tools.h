#pragma once
// The grooming tools. Each follows the finger while held and, unless told
// otherwise below, goes back home in 0.2 s on a release that finishes
// nothing; a finished tool's touch goes off and it leaves to local x 14.5
// in 1 s (where it also finishes a 0.2 s return home, the leave moves only
// x, so y and z still come home).
//
//   duct      every release goes home; with its requirements met, it pulls
//             the first hair within 2 x 1 (the hair leaves to local x 14.5
//             in 1 s and its mark shows); the last hair brings stage 2.
//   soap      paints its surface on (ready 1.2 s after the first frame,
//             tipped (1.26, -1.41) off the finger); it turns to -90 while
//             held. At least 95 % applied on release: the surface is made
//             whole, in Erase mode, for the towel to wipe.
//   foam      the same with no tip and a wider brush, once the soap is
//             done (else refused with the angry face); it hides the dirt.
//   towel     wipes both surfaces at once; its own meter alone counts
//             (95 %); both layers go, and the next stage comes in.
//   clip      while its requirement is off, the tip takes the first piece
//             within 0.75 (one at a time); a release with pieces left
//             throws the held one away; the last piece stays on the tip as
//             the clip leaves and stage 4 comes in.
//   hook      released with its local position within 2.5 x 2 of the head
//             (0.18, 2.22): it hooks the comb (0.25 s to (-0.89, 0.93) and
//             a turn to -195, then 0.5 s to (-0.34, 2.43) with the comb's
//             animation on, then both leave). Anywhere else it goes home
//             without a face.
//   scissors  cut the first hair within 1 of their blades per drag event
//             (down 2 and faded out in 0.5 s); the last one finishes them.
//   brush     brushes its surface away (95 %); it brings phase 2.
//   item      phase 2: into a free slot within 0.5 (0.2 s, drawn behind,
//             touch off), else home.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/toolkit/HeldScratchTool.h"
#include "game/toolkit/TouchList.h"

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng
class TouchSpriteRenderer;

// What the plain drag tools share: the touch, the follow and the way home.
class SPCLV11_DragTool : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector2 posBegin{0, 0};

    void Start() override;

protected:
    virtual void OnDown() = 0;
    virtual void OnDrag();
    virtual void OnUp() = 0;
    void SetOrder(int order);
    void GoHome();
};

class SPCLV11_Duct : public SPCLV11_DragTool {
public:
    TouchList::Touches touchRequirments;
    std::vector<eng::Ref<eng::Transform>> trfHairs;
    std::vector<eng::Ref<eng::Transform>> trfDucts;  // parallel to trfHairs
    eng::AudioClipPtr clip;

    static constexpr eng::Vector2 kReach{2, 1};

    bool CheckRequirment() const;

protected:
    void OnDown() override;
    void OnUp() override;
};

// Soap and foam: paint a surface on, then hand it over whole in Erase mode.
class SPCLV11_Apply : public HeldScratchTool {
public:
    eng::Ref<eng::SpriteRenderer> render;
    bool IsPhase2 = false;

    static constexpr float kApplied = 0.05f;
    static constexpr float kArmDelay = 1.2f;
    static constexpr ScratchSteps::Brush kWipeBrush{{3.83f, 2.57f}, {0, 0, 0}};

    void OnDown() override;
    void OnUp() override;

protected:
    SPCLV11_Apply(eng::Vector3 first, eng::Vector3 second, ScratchSteps::Brush brush);
    void Arm() override;
    void Finish() override;
    void Refused() override;

private:
    eng::Vector3 first_, second_;
};

class SPCLV11_Soap1 : public SPCLV11_Apply {
public:
    SPCLV11_Soap1() : SPCLV11_Apply({0.36f, 1.08f, 0}, {0.23f, 2.22f, 0}, {{2, 2}, {1.26f, -1.41f, 0}}) {}
    void OnDown() override;
    void OnUp() override;
};

class SPCLV11_Foam1 : public SPCLV11_Apply {
public:
    eng::Ref<eng::Transform> trfDirty;
    SPCLV11_Foam1() : SPCLV11_Apply({0.18f, 1.08f, 0}, {0.23f, 2.22f, 0}, {{2.92f, 3.13f}, {0, 0, 0}}) {}

protected:
    void Finish() override;
};

class SPCLV11_Towel1 : public HeldScratchTool {
public:
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<Rubsheet> rubsheet2;  // wiped together with the first, not measured
    bool IsPhase2 = false;

    SPCLV11_Towel1() : HeldScratchTool(Scrubbing(0.95f, 0)) {}
    void Start() override;
    void OnDown() override;
    void OnUp() override;

protected:
    void Effect(bool on) override;
    void Finish() override;
    void Refused() override;
};

class SPCLV11_Clip : public SPCLV11_DragTool {
public:
    eng::Ref<TouchSpriteRenderer> touchRequirment;
    std::vector<eng::Ref<eng::SpriteRenderer>> renderGolds;
    eng::Ref<eng::Transform> trfCenter;
    std::vector<eng::Ref<eng::SpriteRenderer>> renders;  // the two halves
    eng::Ref<eng::Transform> trfChild;

    static constexpr float kReach = 0.75f;

protected:
    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;

private:
    bool Locked() const;
    void SetHalves(int first, int second);
};

class SPCLV11_Hook : public SPCLV11_DragTool {
public:
    eng::Ref<eng::Animator> trfComb;  // off until hooked

    static constexpr eng::Vector2 kHead{0.18f, 2.22f};
    static constexpr eng::Vector2 kReach{2.5f, 2};

protected:
    void OnDown() override;
    void OnUp() override;
};

class SPCLV11_Scissors : public SPCLV11_DragTool {
public:
    std::vector<eng::Ref<eng::Transform>> trfHairs;
    eng::Ref<eng::Transform> trfOn, trfOff;
    eng::Ref<eng::Transform> trfCenter;
    eng::AudioClipPtr clip;

    static constexpr float kReach = 1;

protected:
    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;
};

class SPCLV11_Brush : public HeldScratchTool {
public:
    eng::Ref<eng::SpriteRenderer> render;

    SPCLV11_Brush() : HeldScratchTool(Scrubbing(0.95f, 1.2f)) {}
    void OnDown() override;
    void OnUp() override;

protected:
    void Finish() override;
};

class SPCLV11_DragDropPhase2 : public SPCLV11_DragTool {
protected:
    void OnDown() override;
    void OnUp() override;
};
