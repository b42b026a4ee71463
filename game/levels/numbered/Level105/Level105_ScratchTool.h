#pragma once
// What the level's three rubbing tools share: the surface they work on, its
// progress meter, and the last fraction it reported. On the first frame the
// surface's gate is closed and the meter listened to; 1.1 s later (real
// time) the tool arms the surface for its own mode. While the tool is held
// the gate is open.
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"

class Level105_ScratchTool : public eng::Component {
public:
    eng::Ref<RubsheetAsset::Rubsheet> rubsheet;
    eng::Ref<RubsheetAsset::EraseProgress> eraseProgress;
    float progress = 0;  // the last fraction the meter reported

    eng::Ref<TouchSpriteRenderer> touch;

    static constexpr float kArmDelay = 1.1f;
    static constexpr float kDone = 0.95f;      // wiped away
    static constexpr float kCovered = 0.05f;   // painted over

    void Start() override;
    void OnDestroy() override;

protected:
    // Sets the surface up for this tool once the delay is over.
    virtual void Arm() = 0;
    virtual void OnDown() = 0;
    virtual void OnUp() = 0;
    void OnDrag();
    // Mode, filled or cleared, measured afresh.
    void ArmSurface(RubsheetAsset::Rubsheet::ScratchMode mode, bool filled);
    void SetGate(bool open) const;
    // The surface's parent: what hides when the surface is finished.
    void HideSurface() const;
    // A looping rub sound kept running silent; heard only while held, when
    // the player's sound is on.
    static void Rub(const eng::Ref<eng::AudioSource>& source, bool on);

private:
    void OnProgress(float value) { progress = value; }
    eng::EventToken progressToken_ = 0;
};
