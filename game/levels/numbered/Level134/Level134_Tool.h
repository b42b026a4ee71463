#pragma once
// What the dog-bath tools share. Each tool works one scratch surface (some
// drive more beside it) and keeps the last fraction its meter reported.
// On the first frame it closes its surface's gate and listens to the meter;
// tools with a start set-up arm their surface 1.2 s later (real time).
// While held the gates are open, the tool's stream or effect shows and its
// looping sound runs. On release a tool past its threshold runs its finish,
// switches its touch off, slides out and calls the controller's next step;
// any other goes back to its rest point, its surfaces keeping what was
// scratched.
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/ScratchLayer.h"

class Level134_Tool : public eng::Component {
public:
    using Rubsheet = ScratchLayer::Rubsheet;
    using Meter = ScratchLayer::Meter;

    eng::Ref<Rubsheet> rubsheet;
    eng::Ref<Meter> eraseProgress;
    eng::Ref<eng::AudioSource> source;  // looping
    eng::Ref<TouchSpriteRenderer> touch;
    float progress = 1;  // the last fraction the meter reported

    static constexpr float kSetUpDelay = 1.2f;
    static constexpr float kWiped = 0.95f;    // Erase tools are done at or above
    static constexpr float kPainted = 0.05f;  // Restore tools are done at or below
    static constexpr float kHomeSeconds = 0.2f;
    // The brush and tip that the shared surfaces take between tools.
    static constexpr eng::Vector2 kStreamBrush{2.8f, 2.8f};
    static constexpr eng::Vector3 kStreamTip{0, 2.9f, 0};
    static constexpr eng::Vector2 kFoamBrush{4.675577f, 4.675577f};
    static constexpr eng::Vector3 kFoamTip{0, 1.04f, 0};

    void Start() override;
    void OnDestroy() override;

    // A splash that grows in 1 s, waits 0.5 s and fades out in 0.5 s.
    static void Splash(eng::SpriteRenderer* splash);

protected:
    // Where a tool that is not done goes back to (local).
    virtual eng::Vector3 Rest() const = 0;
    // The start set-up; tools without one leave HasSetUp false.
    virtual bool HasSetUp() const { return false; }
    virtual void SetUpStart() {}
    // Every surface the tool drives.
    virtual void Gate(bool open);
    // The stream or effect shown while held.
    virtual void Effect(bool /*on*/) {}
    virtual bool Passed() const = 0;
    // What the tool does to the surfaces when done, before it leaves.
    virtual void Finish() {}
    virtual void NextStep() = 0;
    // After the next step has been called.
    virtual void AfterNext() {}
    // Past the threshold: finish, leave, next step. The roller overrides it
    // to work its patches one after another.
    virtual void Done();
    // The drag target's lift above the pointer.
    virtual eng::Vector3 Lift() const { return {0, 0, 0}; }
    // Whether the first frame closes the gate and listens to the meter (the
    // roller does so per patch, at its set-up).
    virtual bool ListensAtStart() const { return true; }

    void Listen(Meter* meter);
    void StopListening();
    void GoHome();

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    eng::Ref<Meter> listened_;
    eng::EventToken progressToken_ = 0;
};

// A tool with a stream of water shown while held and a splash at its finish.
class Level134_WaterTool : public Level134_Tool {
public:
    eng::Ref<eng::SpriteRenderer> renderWater;  // the splash
    eng::Ref<eng::Transform> trfWater;          // the stream

protected:
    eng::Vector3 Rest() const override { return {0, -5, 0}; }
    void Effect(bool on) override;
    bool Passed() const override { return progress <= kPainted; }
    void AfterNext() override { Splash(renderWater.get()); }
};

// A foam: paints its foam on while wiping the water and powder beneath
// away with the same strokes; its effect shows while held.
class Level134_FoamTool : public Level134_Tool {
public:
    eng::Ref<Rubsheet> rubsheetWater;
    eng::Ref<Rubsheet> rubsheetPowder;
    eng::Ref<eng::Transform> trfDirty;   // the dirt look, gone when done
    eng::Ref<eng::Transform> trfEffect;  // the foam effect

    static constexpr eng::Vector3 kFoamPlace{0, 0.09f, 0};

protected:
    eng::Vector3 Rest() const override { return {0, -7, 0}; }
    bool HasSetUp() const override { return true; }
    void SetUpStart() override;
    void Gate(bool open) override;
    void Effect(bool on) override;
    bool Passed() const override { return progress <= kPainted; }
    // The dirt goes and the foam is left for the next water to rinse.
    void Finish() override;
};
