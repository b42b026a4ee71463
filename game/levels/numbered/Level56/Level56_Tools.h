#pragma once
// The phase-2 tools of the table. A painting tool paints its layer over a
// dirty spot (the layer is filled 1 s after its first frame and moved to
// world x -0.32); at 95 % painted it turns the layer over for wiping (Erase,
// whole), hides the spot and leaves. The towel wipes every layer that a
// painting tool has turned over; a layer 95 % wiped goes with its sparkle
// and jingle, and when both are gone the towel leaves. Before phase 2 the
// tools can be dragged, but a press works nothing and the release is a
// wrong action. Neither is a task.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/toolkit/HeldScratchTool.h"

class Level56_AllPhase;

class Level56_Scratch : public HeldScratchTool {
public:
    eng::Ref<eng::Transform> trfScratch;  // the layer's object
    eng::Ref<Level56_AllPhase> level56;
    eng::Ref<eng::GameObject> trfDirty;

    static constexpr float kPainted = 0.05f;
    static constexpr float kArmDelay = 1;
    static constexpr float kLayerX = -0.32f;

    Level56_Scratch() : HeldScratchTool(Painting(kPainted, kArmDelay)) {}
    void Start() override;

protected:
    bool MayPress() const override;
    void Refused() override;
    void Arm() override;
    void Finish() override;
};

class Level56_Towel : public eng::Component {
public:
    using Rubsheet = RubsheetAsset::Rubsheet;
    using Meter = RubsheetAsset::EraseProgress;

    // One layer the towel wipes: a painting tool's surface.
    struct Layer {
        eng::Ref<Rubsheet> rubsheet;
        eng::Ref<Meter> eraseProgress;
        eng::Ref<eng::Transform> trfScratch;
        eng::Ref<eng::GameObject> trfEffect;  // optional
        float progress = 1;
        eng::EventToken token = 0;
    };

    eng::Ref<TouchSpriteRenderer> touch;
    Layer dirty, paint;
    eng::Ref<Level56_AllPhase> level56;
    eng::Ref<eng::AudioSource> source;
    eng::Vector2 posBegin{0, 0};
    // Raised when the towel leaves the clean table.
    eng::EventList EventLeave;

    static constexpr float kWiped = 0.95f;

    void Start() override;
    void OnDestroy() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    bool InPhase2() const;
    void Wipe(bool on);
    void Check(Layer& layer);
};
