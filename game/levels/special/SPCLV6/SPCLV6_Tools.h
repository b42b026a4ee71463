#pragma once
// The lipstick workshop's tools. Every tool follows the finger 0.9 of the
// way on each drag event and tests its own local position against fixed
// places of its parent (edges included). A tool whose requirement (a touch
// still on) is not finished is refused on release with the angry face and
// goes back; a tool that succeeds shows the happy face, switches its touch
// off and mostly leaves to local x 14.5 in 1 s. A missed or refused tool
// takes its rest pose in 0.2 s: its start, a smaller rest scale and rest
// turn, sorting order 0.
//
// Carrying tools (rod, spoon, tweezers) pick their load up when dragged
// over their pick-up spot and can only be dropped loaded.
#include <optional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/special/common/DragTool.h"
#include "game/toolkit/HeldScratchTool.h"
#include "game/toolkit/TouchList.h"

class TouchSpriteRenderer;

// A fixed place of the tool's parent and how near counts.
struct SPCLV6_Spot {
    eng::Vector2 at, reach;
    bool Holds(eng::Vector3 p) const;
};

class SPCLV6_Tool : public special::DragTool {
protected:
    bool At(const SPCLV6_Spot& spot) const { return spot.Holds(transform()->localPosition()); }
    // Held: scale 1 (and a turn) in 0.2 s.
    void Hold(std::optional<float> turn = std::nullopt);
    // Back to the start, at `scale` and turned to `turn`, in 0.2 s.
    void Rest(std::optional<float> scale, std::optional<float> turn);
    // The touch off with the happy face.
    void Succeed();
};

class SPCLV6_Rod : public SPCLV6_Tool {
public:
    eng::Ref<eng::SpriteRenderer> renderCurrent;  // the chip on its tip
    std::vector<eng::Ref<eng::Transform>> trfAnim;  // chips to appear in the pot
    std::vector<eng::Ref<eng::Transform>> trfHide;  // chips waiting in the bowl
    eng::Ref<TouchSpriteRenderer> touchRequirment;

    static constexpr SPCLV6_Spot kPick{{-0.13f, 5.46f}, {0.71f, 0.4f}};
    static constexpr SPCLV6_Spot kDrop{{0.72f, -2.69f}, {1, 1}};
    static constexpr float kSettled = -1.065f;

protected:
    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;

private:
    void RestPose();
};

// The two pads scrub the work top away (Erase, done at 0.95).
class SPCLV6_Pad : public HeldScratchTool {
public:
    // Shown while held and after success, hidden when sent back (the scene
    // gives it the pad's held look, so the pad itself stays in sight).
    eng::Ref<eng::SpriteRenderer> render;
    SPCLV6_Pad() : HeldScratchTool(Scrubbing(0.95f, 1.2f)) {}
    void OnDown() override;

protected:
    void Refused() override;
    void Missed() override;
    void Finish() override;
    // After its touch went off, with its way out under way.
    virtual void Then(eng::TweenHandle out) = 0;
};

class SPCLV6_Pad1 : public SPCLV6_Pad {
public:
    eng::Ref<TouchSpriteRenderer> trfPad2;

protected:
    void Then(eng::TweenHandle out) override;
};

class SPCLV6_Pad2 : public SPCLV6_Pad {
public:
    eng::Ref<eng::Transform> trfClean;

protected:
    void Then(eng::TweenHandle out) override;
};

class SPCLV6_Cup : public SPCLV6_Tool {
public:
    bool Turn1 = false;
    eng::Ref<TouchSpriteRenderer> touchRequirment;
    eng::Ref<eng::Transform> trfLipstick1, trfLipstick2, trfLipstick3;
    eng::Ref<eng::Animator> trfLipstick4;
    eng::AudioClipPtr clip;
    eng::Ref<eng::Transform> trf;

    static constexpr SPCLV6_Spot kStand{{-0.13f, 5.66f}, {1.5f, 1}};
    static constexpr SPCLV6_Spot kPour{{-3.14f, 0.69f}, {1.5f, 1.5f}};
    static constexpr eng::Vector3 kPouring{-1.794f, 2.518f, 0};

    // The cup's contents change and it can be taken again.
    void OnAction();

protected:
    void OnDown() override;
    void OnUp() override;
};

// Calls the cup's OnAction once every touch of its list is off (the side
// tools that fill the cup are done).
class SPCLV6_FillWatch : public eng::Component {
public:
    TouchList::Touches touchRequirments;
    eng::Ref<SPCLV6_Cup> cup;
    void Update() override;

private:
    bool done_ = false;
};

class SPCLV6_Final : public SPCLV6_Tool {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> renders;  // shown while held; 0 hidden once placed
    eng::Ref<eng::Transform> trf1;
    eng::Ref<eng::SpriteRenderer> render1;
    eng::SpritePtr sprOn, sprOff;

    static constexpr SPCLV6_Spot kCase{{1.48f, 0.6f}, {0.5f, 1.5f}};
    static constexpr eng::Vector3 kPlaced{0, 4.15f, 0};

protected:
    void OnDown() override;
    void OnUp() override;
};

class SPCLV6_LidCoconut : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // set in the scene
    void Start() override;

private:
    void OnDown();
};

class SPCLV6_CottonSwab : public HeldScratchTool {
public:
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<eng::SpriteRenderer> renderDirty;
    eng::Color col = eng::Color(1, 1, 1, 1);
    SPCLV6_CottonSwab() : HeldScratchTool(Scrubbing(0.95f, 1.2f)) {}
    void Start() override;
    void OnDown() override;
    void OnDrag() override;

protected:
    void Missed() override;
    void Finish() override;
};

class SPCLV6_Brush : public SPCLV6_Tool {
public:
    std::vector<eng::Ref<eng::Transform>> trfFoam;
    eng::Ref<eng::Transform> trfDirty;
    eng::Ref<TouchSpriteRenderer> touchRequirment;
    eng::AudioClipPtr clip;

    static constexpr SPCLV6_Spot kSpot{{-1.7f, 6.89f}, {0.5f, 1.5f}};
    static constexpr float kDown = 4.67f;

protected:
    void OnDown() override;
    void OnUp() override;

private:
    void Scrub(int step);
};

class SPCLV6_Soap : public SPCLV6_Tool {
public:
    std::vector<eng::Ref<eng::Transform>> trfAnim;
    eng::Ref<TouchSpriteRenderer> touchRequirment;
    eng::AudioClipPtr clip;

    static constexpr SPCLV6_Spot kSpot{{-0.15f, 5.73f}, {0.5f, 1.5f}};
    static constexpr eng::Vector3 kUsed{-0.055f, 7.463f, 0};

protected:
    void OnDown() override;
    void OnUp() override;
};

class SPCLV6_Spoon : public SPCLV6_Tool {
public:
    eng::Ref<eng::SpriteRenderer> renderCurrent;
    eng::Ref<TouchSpriteRenderer> touchRequirment;
    eng::Ref<eng::Transform> trfAnim;

    static constexpr SPCLV6_Spot kPick{{3.98f, -0.09f}, {0.83f, 0.5f}};
    static constexpr SPCLV6_Spot kDrop{{1.3f, -3}, {1, 1}};

protected:
    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;
};

class SPCLV6_Tweezer : public SPCLV6_Tool {
public:
    eng::Ref<eng::SpriteRenderer> render2, renderCurrent;
    eng::Ref<eng::Transform> trfAnim, trfHide;

    static constexpr SPCLV6_Spot kPick{{-0.62f, 3.26f}, {0.37f, 0.79f}};
    static constexpr SPCLV6_Spot kDrop{{0.16f, -6.5f}, {1, 1}};

protected:
    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;
};

class SPCLV6_Mold1 : public SPCLV6_Tool {
public:
    static constexpr SPCLV6_Spot kSpot{{0, 4.15f}, {3, 1.5f}};

protected:
    void OnDown() override;
    void OnUp() override;
};

class SPCLV6_Mold2 : public SPCLV6_Tool {
public:
    eng::Ref<eng::Transform> trf;
    static constexpr eng::Vector3 kSet{-2.31f, -2.55f, 0};

protected:
    void OnDown() override;
    void OnUp() override;
};
