#pragma once
// The pet spa's tools. Every tool follows the finger 0.9 of the way on
// each drag event.
//
//   phase-1 things, slices taken off   any release: they slide to world x
//              14.5 in 1 s and report (their touches stay on).
//   slices     released within 0.56 of a free place on the face fill it
//              (the slice hides, the place shows it); else back in 0.2 s.
//   bath tools held scratch tools painting their card on (done at or
//              below 0.05); the towel wipes (done at or above 0.95).
//              While held a tool is drawn at order 2 and opens its second
//              card, which its strokes wipe at the same time. Done on
//              release: its touch off, its card set for the tool that works
//              on it next, the controller's step, then it slides to world x
//              14.5 in 1 s (hidden there) and its second card's layer
//              hides. Short of its mark it rests at local (0, -5).
//   dropper    released within 0.62 x 0.77 of a drop place (its local
//              position): it goes above the drop, the drop falls; the last
//              drop sends it away.
//   swab       released within 0.62 x 0.77 of an ear not yet done, (2, 1.13)
//              or (-2, 1.13): it cleans that ear in three 0.25 s moves; both
//              ears done, it leaves.
//   scissors   cut the first tuft within 0.5 of their blades on each drag
//              event; a release with none left wins the level.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/HeldScratchTool.h"

class TouchSpriteRenderer;

// What the plain drag tools share: the touch, the sprite and the follow.
class Level163_DragTool : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // found on the first frame
    eng::Ref<eng::SpriteRenderer> render;

    static constexpr eng::Vector3 kRest{0, -5, 0};  // where the drag tools rest in their holders

    void Start() override;

protected:
    virtual void OnDown();
    virtual void OnDrag();
    virtual void OnUp() = 0;
    void SetOrder(int order);
    // To world x 14.5 in 1 s.
    eng::TweenHandle Leave();
};

class Level163_DragDropPhase1 : public Level163_DragTool {
protected:
    void OnUp() override;
};

class Level163_Cucumber : public Level163_DragTool {
public:
    eng::Vector3 posBegin{0, 0, 0};
    void Start() override;

protected:
    void OnUp() override;
};

class Level163_Cucumber2 : public Level163_DragTool {
protected:
    void OnUp() override;
};

// The bath tools' shared steps.
class Level163_Tool : public HeldScratchTool {
public:
    using Brush = ScratchSteps::Brush;
    eng::Ref<eng::SpriteRenderer> render;  // its own sprite, found on the first frame

    static constexpr float kPrepare = 1.2f;
    static constexpr Brush kMassage{{2, 2}, {-0.18f, 0.4f, 0}};
    static constexpr Brush kShower{{3.3258f, 3.3258f}, {-1.9f, 0.1f, 0}};
    static constexpr Brush kTowel{{4, 4}, {0, 0, 0}};
    static constexpr Brush kClay{{1.5f, 1.5f}, {0, -1.9f, 0}};

    // Paints its card on; with a place and a brush it prepares the card.
    static Choices Paints() { return Painting(0.05f, 0).Resting(kRest); }
    static Choices Prepares(eng::Vector3 at, Brush brush) {
        Choices c = Painting(0.05f, kPrepare).Resting(kRest).Placed(at).Brushed(brush);
        return c;
    }
    static constexpr eng::Vector3 kRest{0, -5, 0};

    explicit Level163_Tool(const Choices& c) : HeldScratchTool(c) {}
    void Start() override;

protected:
    // The card wiped at the same time, if any.
    virtual Rubsheet* Second() const { return nullptr; }
    // What the tool leaves its card as for the one after it.
    virtual void Handover() = 0;
    // The controller's step.
    virtual void Next() = 0;
    // What shows while held beyond the order and the second card.
    virtual void Held(bool /*on*/) {}
    void Effect(bool on) override;
    void Finish() override;
    // The card left in Erase mode, whole, with `brush` when given.
    void LeaveToWipe(const Brush* brush);
};

class Level163_ShowerGel : public Level163_Tool {
public:
    Level163_ShowerGel() : Level163_Tool(Prepares({0, 1.2f, 0}, {{2, 2}, {-1.04f, 1.85f, 0}})) {}

protected:
    void Handover() override;
    void Next() override;
};

class Level163_Massage : public Level163_Tool {
public:
    eng::Ref<Rubsheet> rubsheetFoam1;     // the gel card
    std::vector<eng::SpritePtr> sprOnOff;  // in use, at rest
    Level163_Massage() : Level163_Tool(Prepares({0, 1.72f, 0}, kMassage)) {}

protected:
    Rubsheet* Second() const override { return rubsheetFoam1.get(); }
    void Held(bool on) override;
    void Handover() override;
    void Next() override;
};

class Level163_Shower : public Level163_Tool {
public:
    eng::Ref<Rubsheet> rubsheetFoam2;  // the foam card
    eng::Ref<eng::Transform> trfWater;
    Level163_Shower() : Level163_Tool(Prepares({0, 1.2f, 0}, kShower)) {}

protected:
    Rubsheet* Second() const override { return rubsheetFoam2.get(); }
    void Held(bool on) override;
    void Handover() override;
    void Next() override;
};

// The towel wipes the wet card the shower left; it prepares nothing.
class Level163_Towel : public Level163_Tool {
public:
    Level163_Towel() : Level163_Tool(Wiping()) {}

protected:
    void Handover() override;
    void Next() override;

private:
    static Choices Wiping() {
        Choices c = Scrubbing(0.95f, 0).Resting(kRest);
        c.startProgress = 1;
        return c;
    }
};

class Level163_ClayMask1 : public Level163_Tool {
public:
    Level163_ClayMask1() : Level163_Tool(Prepares({0, 1.44f, 0}, kClay)) {}

protected:
    void Handover() override;
    void Next() override;
};

class Level163_ClayMask2 : public Level163_Tool {
public:
    eng::Ref<Rubsheet> rubsheetWash1;  // the first mask card
    eng::Ref<eng::SpriteRenderer> renderBrush;  // the clay on the brush
    eng::Color col = eng::Color(1, 1, 1, 0);
    Level163_ClayMask2() : Level163_Tool(Prepares({0, 1.57f, 0}, kClay)) {}
    void OnDrag() override;

protected:
    Rubsheet* Second() const override { return rubsheetWash1.get(); }
    void Handover() override;
    void Next() override;
};

// The second shower paints the wet card the towel filled back.
class Level163_Shower2 : public Level163_Tool {
public:
    eng::Ref<Rubsheet> rubsheetWash2;  // the second mask card
    eng::Ref<eng::Transform> trfWater;
    Level163_Shower2() : Level163_Tool(Paints()) {}

protected:
    Rubsheet* Second() const override { return rubsheetWash2.get(); }
    void Held(bool on) override;
    void Handover() override;
    void Next() override;
};

class Level163_EarDrop : public Level163_DragTool {
public:
    std::vector<eng::Ref<eng::Transform>> trfWaters;  // the drops, hidden until dropped
    std::vector<eng::Vector3> posEnds;                // where the dropper lets each fall (local)
    eng::AudioClipPtr clip;

    static constexpr eng::Vector2 kReach{0.62f, 0.77f};
    static constexpr float kAbove = 1.32f;

protected:
    void OnUp() override;
};

class Level163_Cotton : public Level163_DragTool {
public:
    eng::Ref<eng::SpriteRenderer> render2;  // the tip, white again after each ear
    bool IsRight = false, IsLeft = false;

    static constexpr eng::Vector2 kEar{2, 1.13f};
    static constexpr eng::Vector2 kReach{0.62f, 0.77f};
    static constexpr float kStep = 0.25f;

protected:
    void OnDown() override;
    void OnUp() override;

private:
    void Clean(float side);
};

class Level163_Scissors : public Level163_DragTool {
public:
    std::vector<eng::Ref<eng::Transform>> trfHairs;  // tufts still to cut
    eng::Ref<eng::Transform> trfOn, trfOff;
    eng::Ref<eng::Transform> trfCenter;  // the blades
    eng::AudioClipPtr clip;

    static constexpr float kReach = 0.5f;
    static constexpr eng::Vector3 kRest{0, 0.5f, 0};

protected:
    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;
};
