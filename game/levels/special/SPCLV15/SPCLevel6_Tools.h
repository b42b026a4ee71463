#pragma once
// The computer-cleaning tools. The scratch tools go back to their rest
// point in 0.2 s on every release, finished or not.
//
//   foam         paints its card on (ready 1 s after its first frame); at
//                95 % it hands the card on to the towel, in Erase mode with
//                a wide brush, and hides the dirt.
//   towel (1)    wipes the mouse card always and the monitor card once the
//                foam is done; both wiped (the monitor in Erase mode) ends
//                phase 1.
//   towel (2)    wipes its queue of cards, one at a time, each ready 1 s
//                after it is taken; after the first it is locked (no press,
//                drag or release at all) until the clutter is gone. After
//                its last card it stays off.
//   clutter      once switched on, flies off to world x 14.5 when let go.
//   broom (2)    its card wiped, it hides itself.
//   pieces       placed when let go within 1 x 0.5 of their spot (in their
//                parent's space, where they then slide), else sent back
//                with the angry face.
//   broom, slime wipe their card (the slime once its requirements are off).
//   vacuum       takes one dirt within 0.4 x 0.5 of its nozzle per drag.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/HeldScratchTool.h"
#include "game/toolkit/TouchList.h"

// A scratch tool of this level: the pick sound, its sprite drawn on top
// while held, and back to its rest point on every release.
class SPCLevel6_Scratch : public HeldScratchTool {
public:
    eng::Ref<eng::SpriteRenderer> render;

    void OnDown() override;
    void OnUp() override;

protected:
    using HeldScratchTool::HeldScratchTool;
    static constexpr int kHeldOrder = 2;
};

class SPCLevel6_FoamPhase1 : public SPCLevel6_Scratch {
public:
    static constexpr float kDone = 0.05f;
    static constexpr eng::Vector2 kWipeBrush{3.3f, 3.3f};

    eng::Ref<eng::GameObject> trfDirty, trfWater;

    SPCLevel6_FoamPhase1()
        : SPCLevel6_Scratch(Painting(kDone, 1).Placed({0, 0.1f, 0}).Resting(eng::Vector3{2, -5, 0})) {}

protected:
    void Effect(bool on) override { TouchList::SetActive(trfWater, on); }
    void Finish() override;
};

class SPCLevel6_TowelPhase1 : public SPCLevel6_Scratch {
public:
    // rubsheet / eraseProgress: the mouse card.
    eng::Ref<Rubsheet> rubsheetMonitor;
    eng::Ref<Meter> eraseProgressMoritor;
    eng::Ref<TouchSpriteRenderer> touchFoam;
    eng::Ref<eng::GameObject> trfClean;
    float progressMonitor = 0;

    SPCLevel6_TowelPhase1() : SPCLevel6_Scratch(Scrubbing(0.95f, 1).Resting(eng::Vector3{-2, -5, 0})) {}

    void Start() override;
    void OnDestroy() override;
    void OnDown() override;
    void OnUp() override;

protected:
    void Finish() override;

private:
    bool FoamDone() const { return TouchList::IsOff(touchFoam); }
    eng::EventToken monitorToken_ = 0;
};

class SPCLevel6_TowelPhase2_1 : public SPCLevel6_Scratch {
public:
    static constexpr eng::Vector3 kFirstRest{0, 6.5f, 0};
    static constexpr eng::Vector3 kLaterRest{0, 3.5f, 0};

    std::vector<eng::Ref<Rubsheet>> rubsheets;       // cards still to wipe, current first
    std::vector<eng::Ref<Meter>> eraseProgresses;    // parallel to rubsheets
    int CountDirty = 0;
    eng::Vector3 beginPos{0, 0, 0};
    bool IsPhase2_1 = false;

    SPCLevel6_TowelPhase2_1() : SPCLevel6_Scratch(Scrubbing(0.95f, 0)) {}

    void Start() override;
    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;
    void NextPhase2() { IsPhase2_1 = true; }
    void SetBeginPos();
    bool Locked() const { return CountDirty == 1 && !IsPhase2_1; }

protected:
    void Finish() override;

private:
    // Takes the next card of the queue; false when none is left.
    bool OnSetUp();
};

class SPCLevel6_BroomPhase2_1 : public SPCLevel6_Scratch {
public:
    SPCLevel6_BroomPhase2_1() : SPCLevel6_Scratch(Scrubbing(0.95f, 1).Resting(eng::Vector3{0, -8, 0})) {}

protected:
    void Finish() override;
};

class SPCLevel6_DragDropPhase2_1 : public eng::Component {
public:
    static constexpr float kFlyX = 14.5f;
    static constexpr float kFlySeconds = 0.5f;

    eng::Ref<TouchSpriteRenderer> touch;
    TouchList::Touches touchRequirments;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

// A piece placed on its spot posDrop (local, in the piece's parent's
// space): let go within 1 in x and 0.5 in y it slides there in 0.2 s,
// drawn at LayerDrop, its touch off, and reports; otherwise back to where
// it rests, with the angry face.
class SPCLevel6_Piece : public eng::Component {
public:
    static constexpr eng::Vector2 kReach{1, 0.5f};

    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    TouchList::Touches touchRequirments;  // not read by every piece
    eng::Vector3 posDrop{0, 0, 0};
    int LayerDrop = 1;
    eng::Vector3 posBegin{0, 0, 0};

    void Start() override;

protected:
    virtual void Pressed() {}
    virtual bool Ready() const { return TouchList::AllOff(touchRequirments); }
    virtual void Missing() {}
    virtual void Report() = 0;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

class SPCLevel6_DragDropPhase2_2 : public SPCLevel6_Piece {
protected:
    void Report() override;
};

// Turned upright while held; sent back to (0, y, 0) on its first frame's
// y, turned to 90 degrees. It waits for nothing.
class SPCLevel6_DragDropPhase2_3 : public SPCLevel6_Piece {
public:
    void Start() override;

protected:
    void Pressed() override;
    bool Ready() const override { return true; }
    void Missing() override;
    void Report() override;
};

class SPCLevel6_DragDropPhase3 : public SPCLevel6_Piece {
protected:
    void Report() override;
};

// The phase-3 broom and slime: their card wiped, the love face, their touch
// off and the card gone.
class SPCLevel6_WipePhase3 : public SPCLevel6_Scratch {
protected:
    using SPCLevel6_Scratch::SPCLevel6_Scratch;
    void Finish() override;
};

class SPCLevel6_BroomPhase3 : public SPCLevel6_WipePhase3 {
public:
    SPCLevel6_BroomPhase3() : SPCLevel6_WipePhase3(Scrubbing(0.95f, 1).Resting(eng::Vector3{-3.89f, 1.58f, 0})) {}
};

class SPCLevel6_SlimePhase3 : public SPCLevel6_WipePhase3 {
public:
    SPCLevel6_SlimePhase3() : SPCLevel6_WipePhase3(Scrubbing(0.95f, 1).Resting(eng::Vector3{3.37f, 2.29f, 0})) {}

protected:
    void Refused() override;
};

class SPCLevel6_VacuumPhase3 : public eng::Component {
public:
    static constexpr eng::Vector2 kNozzle{0.4f, 0.5f};
    static constexpr eng::Vector3 kRest{-1.04f, 2.19f, 0};

    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<eng::AudioSource> source;
    std::vector<eng::Ref<eng::Transform>> trfDirtys;
    eng::Ref<eng::Transform> trfCenter;
    eng::Ref<eng::GameObject> trfWild;
    TouchList::Touches touchRequirments;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};
