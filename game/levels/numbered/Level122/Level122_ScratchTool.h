#pragma once
// What the five scratch tools of the bag share: the surface, its meter and
// the last fraction reported; the gate closed on the first frame and, for
// the tools with a set-up, the surface armed 1.2 s later (real time).
// Press raises the tool and, with its requirement met, opens the gates and
// starts the looping sound. Release lowers it; with the requirement unmet
// it goes home with the angry face, else the gates close, the sound stops
// and a tool past its threshold runs its finish, any other goes home with
// its surface keeping what was scratched.
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "game/levels/numbered/Level122/Level122_Tool.h"
#include "game/levels/ScratchLayer.h"

class Level122_ScratchTool : public Level122_Tool {
public:
    using Rubsheet = ScratchLayer::Rubsheet;
    using Meter = ScratchLayer::Meter;

    eng::Ref<Rubsheet> rubsheet;
    eng::Ref<Meter> eraseProgress;
    eng::Ref<eng::AudioSource> source;  // looping
    float progress = 1;                 // the last fraction the meter reported

    static constexpr float kSetUpDelay = 1.2f;

    void Start() override;
    void OnDestroy() override;

    // Brush and tip, then mode, filled or cleared, measured afresh.
    static void Arm(Rubsheet* sheet, Meter* meter, eng::Vector2 brush, eng::Vector3 tip,
                    Rubsheet::ScratchMode mode, bool filled);

protected:
    virtual eng::Vector3 Rest() const = 0;
    virtual bool Ready() const = 0;
    virtual bool HasSetUp() const { return false; }
    virtual void SetUpStart() {}
    virtual void Gate(bool open);
    // The sorting order of what the tool raises while held.
    virtual void Raise(bool held) const { SetOrder(held ? kHeldOrder : 0); }
    // Shown while a ready tool is held (the gun's spray).
    virtual void Effect(bool /*on*/) {}
    virtual bool Passed() const = 0;
    virtual void Finish() = 0;

    void OnDown() override;
    void OnUp() override;

private:
    eng::EventToken progressToken_ = 0;
};
