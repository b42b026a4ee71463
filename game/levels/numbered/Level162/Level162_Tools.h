#pragma once
// The cleaning tools of the three phases. Every tool follows the finger
// 0.9 of the way on each drag event; a miss goes back to where it started
// (its local position on the first frame) in 0.2 s.
//
//   lift-away  any release (there is no target): its touch off and it
//              leaves to local x 14.5 in 1 s.
//   wipes      released within 1.32 x 1.38 of the bin (world positions,
//              edges included): its touch off, its extra effect, then it
//              shrinks to 0.61, turns to its angle and goes to its drop
//              point (0.2 s each); shrunk, it drops behind the bin's front
//              and sinks to its depth (0.2 s).
//   scratch    held on its card while free (every touch of its list off);
//              a tool that is not free still follows the finger but rubs
//              nothing and comes back with the angry face. Raised to order
//              10 while held. Past its mark on release it succeeds (towels
//              hide themselves and hand their turn on, the rest slide out),
//              otherwise it comes back with no face.
//   items      phase 3: within half their own box of their place: their
//              place shows them, they report and hide.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/HeldScratchTool.h"

class TouchSpriteRenderer;

// What the plain drag tools share: the touch, the follow and the way back.
class Level162_DragTool : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // found on the first frame
    eng::Vector3 posBegin{0, 0, 0};       // local position on the first frame

    void Start() override;

protected:
    virtual void OnDown();
    virtual void OnDrag();
    virtual void OnUp() = 0;
    void SnapBack();
};

class Level162_DragDrop_Phase1 : public Level162_DragTool {
public:
    eng::Ref<eng::Transform> trfOn, trfOff;  // shown and hidden when pressed

    static constexpr float kAway = 14.5f;

protected:
    void OnDown() override;
    void OnUp() override;
};

// Where a wipe goes once in the bin, local to its parent.
struct WipeDrop {
    float angle;
    eng::Vector2 at;   // the drop point
    int behind;        // its sprites' order once behind the bin's front
    float depth;       // the local y it sinks to
};

class Level162_Wipe : public Level162_DragTool {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> render;
    eng::Ref<eng::Transform> trfBin;

    static constexpr eng::Vector2 kBin{1.32f, 1.38f};
    static constexpr float kShrunk = 0.61f;
    // The two kinds of wipe fall differently into the bin.
    static constexpr WipeDrop kFirstKind{-59.63f, {-2.61f, -2}, -3, -3.34f};
    static constexpr WipeDrop kSecondKind{76.52f, {-1.93f, -2.022f}, -2, -3.738f};

    explicit Level162_Wipe(const WipeDrop& drop) : drop_(drop) {}

protected:
    void OnUp() override;
    // What the wipe does beyond the common fall, at the hit and once sunk.
    virtual void Binned() {}
    virtual void Sunk() {}

private:
    WipeDrop drop_;
};

class Level162_WipePart1 : public Level162_Wipe {
public:
    eng::Ref<eng::Transform> trfhide, trfActive, trfWipe2;
    static constexpr eng::Vector3 kActiveAt{0, 0.936f, 0};
    Level162_WipePart1() : Level162_Wipe(kFirstKind) {}

protected:
    void Binned() override;
};

// The last wipe of phase 1: once it has sunk, phase 2 slides in.
class Level162_WipePart1_2 : public Level162_Wipe {
public:
    eng::Ref<eng::Transform> trfPhase1, trfPhase2;
    Level162_WipePart1_2() : Level162_Wipe(kFirstKind) {}

protected:
    void Sunk() override;
};

class Level162_WipePart1_Phase2 : public Level162_Wipe {
public:
    Level162_WipePart1_Phase2() : Level162_Wipe(kFirstKind) {}
};

// A wipe of the second kind switches its phase's towel on.
class Level162_WipePart2 : public Level162_Wipe {
public:
    eng::Ref<TouchSpriteRenderer> touchKhanlau;
    Level162_WipePart2() : Level162_Wipe(kSecondKind) {}
    void Start() override;

protected:
    void Binned() override;
};

class Level162_WipePart2_Phase2 : public Level162_WipePart2 {};

// The scratch tools' shared steps.
class Level162_ScratchTool : public HeldScratchTool {
public:
    static constexpr float kPrepare = 1.2f;
    static constexpr int kHeldOrder = 10;

    using HeldScratchTool::HeldScratchTool;

    void OnDown() override;

protected:
    // The sprites raised while held.
    virtual void SetOrder(int order) = 0;
    void Refused() override;
    void Missed() override;
    bool LoopAllowed() const override;
    // Leaves to local x 14.5 in 1 s.
    eng::TweenHandle SlideOut();
};

// Towels and the swab: the dirt they pick up shows as the card goes.
class Level162_Wiper : public Level162_ScratchTool {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> renders;
    eng::Ref<eng::SpriteRenderer> renderDirty;
    eng::Color col = eng::Color(1, 1, 1, 1);

    Level162_Wiper() : Level162_ScratchTool(Scrubbing(0.95f, kPrepare)) {}
    void OnDrag() override;

protected:
    void SetOrder(int order) override;
};

class Level162_KhanLau : public Level162_Wiper {
public:
    eng::Ref<eng::Transform> trfActive;
    eng::Ref<TouchSpriteRenderer> touchActive;

protected:
    void Finish() override;
};

// The second towel has no list: it is free as soon as its touch is on.
class Level162_KhanLau_Phase2 : public Level162_KhanLau {};

class Level162_TamBong_Phase2 : public Level162_Wiper {
protected:
    void Finish() override;
};

class Level162_Cleaner_Phase2 : public Level162_ScratchTool {
public:
    eng::Ref<eng::SpriteRenderer> render;
    // The dryer works the card the cleaner painted, from its own nozzle.
    static constexpr ScratchSteps::Brush kSpray{{1, 1}, {0.58f, 1.232f, 0}};
    static constexpr ScratchSteps::Brush kDryer{{1.9723f, 1.9723f}, {-1.74f, 0.59f, 0}};

    Level162_Cleaner_Phase2() : Level162_ScratchTool(Painting(0.05f, kPrepare).Brushed(kSpray)) {}

protected:
    void SetOrder(int order) override;
    void Finish() override;
};

class Level162_Dryer_Phase2 : public Level162_ScratchTool {
public:
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<eng::Transform> trfEffect;  // the blowing, shown while held
    eng::Ref<eng::Transform> trfPhase2, trfPhase3;

    // It prepares nothing: the cleaner hands it the card.
    Level162_Dryer_Phase2() : Level162_ScratchTool(Scrubbing(0.95f, 0)) {}

protected:
    void SetOrder(int order) override;
    void Effect(bool on) override;
    void Finish() override;
};

class Level162_DragDrop_Phase3 : public Level162_DragTool {
public:
    eng::Ref<eng::Transform> posEnd;  // the place, shown once the item is on it

protected:
    void OnUp() override;
    virtual void Report() = 0;
};

class Level162_DragDrop_Phase3_1 : public Level162_DragDrop_Phase3 {
protected:
    void Report() override;
};

class Level162_DragDrop_Phase3_2 : public Level162_DragDrop_Phase3 {
protected:
    void Report() override;
};
