#pragma once
// The toaster's tools. Every tool follows the finger 0.9 of the way on each
// drag event.
//
//   clutter    any release: its touch off, it flies to world x 14.5 in
//              0.5 s and reports on arrival.
//   scratch    held on the current card. Every release sends the tool back
//              to its rest point (local (0, -4), the duster (0, -4.5)) in
//              0.2 s; then the mark is tested: the sprays and the washes
//              paint their card on (done at or below 0.05; the phase-2
//              spray on its last spot at or below 0.5), the rags and the
//              duster wipe theirs (done at or above 0.95). Short of it, the
//              card keeps what was done. The sprays tilt to 50 degrees and
//              show their mist while held.
//   phase 2    the spray, the wash and the rag keep a queue of the spots
//              still to come; each finished spot takes the next one (the
//              spray and the wash prepare it 1 s later) and their touch
//              comes back 1 s after, for their next turn.
//   parts      phase 3: refused with the angry face while a part they wait
//              for is not placed; within 1 x 0.5 of their place (local, the
//              space they move in) they go there with the happy face, else
//              they go back with the angry face.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/HeldScratchTool.h"
#include "game/toolkit/TouchList.h"

class TouchSpriteRenderer;

class SPCLevel3_DragDropPhase1_1 : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    static constexpr float kFlight = 0.5f;
    void Start() override;

private:
    void OnUp();
};

// The scratch tools' shared steps.
class SPCLevel3_Tool : public HeldScratchTool {
public:
    static constexpr float kPrepare = 1.0f;
    static constexpr eng::Vector3 kRest{0, -4, 0};
    static constexpr float kPainted = 0.05f;
    static constexpr float kWiped = 0.95f;

    static Choices Paints(float delay, eng::Vector3 at) { return Painting(kPainted, delay).Placed(at).Resting(kRest); }
    static Choices Wipes(float delay) { return Scrubbing(kWiped, delay).Resting(kRest); }

    explicit SPCLevel3_Tool(const Choices& c) : HeldScratchTool(c) {}
    void OnDown() override;

protected:
    // Finished: after the way home, in its own order of steps.
    void Finish() override = 0;
    // The card set to be wiped whole from the finger itself.
    void LeaveToWipe();
};

// A spray's tilt and mist while held.
class SPCLevel3_Spray {
public:
    eng::Ref<eng::Transform> trfWater;
    static constexpr float kTilt = 50;

protected:
    void Tilt(eng::Transform& t, bool on) const;
};

class SPCLevel3_BinhxitPhase1_2 : public SPCLevel3_Tool, public SPCLevel3_Spray {
public:
    eng::Ref<eng::Transform> trfDirty;
    SPCLevel3_BinhxitPhase1_2() : SPCLevel3_Tool(Paints(kPrepare, {-0.08f, 2.83f, -0.02f})) {}

protected:
    void Effect(bool on) override { Tilt(*transform(), on); }
    void Finish() override;
};

class SPCLevel3_WashPhase1_2 : public SPCLevel3_Tool {
public:
    eng::Ref<eng::Transform> trfDirty;
    SPCLevel3_WashPhase1_2() : SPCLevel3_Tool(Paints(kPrepare, {-0.08f, 2.83f, -0.03f})) {}

protected:
    void Finish() override;
};

// The rag wipes the card the wash left whole; it prepares nothing.
class SPCLevel3_RagPhase1_2 : public SPCLevel3_Tool {
public:
    SPCLevel3_RagPhase1_2() : SPCLevel3_Tool(Wipes(0)) {}

protected:
    void Finish() override;
};

class SPCLevel3_DusterPhase1_2 : public SPCLevel3_Tool {
public:
    eng::Ref<eng::Transform> trfClean;
    SPCLevel3_DusterPhase1_2()
        : SPCLevel3_Tool(Wipes(kPrepare).Placed({-0.08f, 1.232f, -0.01f}).Resting(eng::Vector3{0, -4.5f, 0})) {}

protected:
    void Finish() override;
};

// A phase-2 tool: the current spot's card first, the queues of those still
// to come.
class SPCLevel3_SpotTool : public SPCLevel3_Tool {
public:
    std::vector<eng::Ref<Rubsheet>> rubsheets;
    std::vector<eng::Ref<Meter>> eraseProgresses;

    using SPCLevel3_Tool::SPCLevel3_Tool;
    void Start() override;
    // Takes the next spot; with none to come the finished card stays current.
    void OnSetUp();

protected:
    // The spot's own extra (its dirt) taken with the card.
    virtual void TakeExtra() {}
    // Whether the tool prepares each card it takes, 1 s later.
    virtual bool Prepares() const { return true; }
    // The touch back on 1 s after a spot, for the tool's next turn.
    void BackLater();
};

class SPCLevel3_BinhxitPhase2 : public SPCLevel3_SpotTool, public SPCLevel3_Spray {
public:
    eng::Ref<eng::Transform> trfDirty;
    std::vector<eng::Ref<eng::Transform>> trfDirtys;
    // The last spot needs only half of it sprayed.
    static constexpr float kLastSpot = 0.5f;
    SPCLevel3_BinhxitPhase2() : SPCLevel3_SpotTool(Painting(kPainted, 0).Resting(kRest)) {}

protected:
    void Effect(bool on) override { Tilt(*transform(), on); }
    void TakeExtra() override;
    void Finish() override;
};

class SPCLevel3_WashPhase2 : public SPCLevel3_SpotTool {
public:
    eng::Ref<eng::Transform> trfDirty;
    std::vector<eng::Ref<eng::Transform>> trfDirtys;
    SPCLevel3_WashPhase2() : SPCLevel3_SpotTool(Painting(kPainted, 0).Resting(kRest)) {}

protected:
    void TakeExtra() override;
    void Finish() override;
};

class SPCLevel3_RagPhase2 : public SPCLevel3_SpotTool {
public:
    std::vector<eng::Ref<eng::Transform>> trfs;       // the spot views, current first
    std::vector<eng::Ref<eng::Transform>> trfCleans;  // one mark per spot, current first
    SPCLevel3_RagPhase2() : SPCLevel3_SpotTool(Wipes(0)) {}

protected:
    bool Prepares() const override { return false; }
    void Finish() override;
};

class SPCLevel3_DragDropPhase3 : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector3 posDrop{0, 0, 0};  // its place, local to its parent
    int LayerDrop = 1;
    TouchList::Touches touchRequirments;
    eng::Vector3 posBegin{0, 0, 0};
    float rotateBegin = 0;

    static constexpr eng::Vector2 kReach{1, 0.5f};
    void Start() override;

private:
    void OnDown();
    void OnUp();
    void Back();
};
