#pragma once
// What the box's three cleaning tools share. Each works one scratch
// surface: while it is held (and its prerequisites are met) the surface is
// worked under the pointer and its working sound plays; let go, it is
// finished when the surface's last reported fraction has reached the tool's
// threshold, else it goes back to its start and keeps what was done so far.
// Pressed or let go too early it works nothing, and comes back with an
// angry face.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"
#include "game/toolkit/TouchList.h"

namespace eng {
class SpriteRenderer;
}
class TouchSpriteRenderer;

class Level158_CleaningTool : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // on this object, on its first frame
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<RubsheetAsset::Rubsheet> rubsheet;  // the tool's surface
    eng::Ref<RubsheetAsset::EraseProgress> eraseProgress;
    eng::Ref<eng::AudioSource> source;   // the working sound
    TouchList::Touches touchRequirment;  // finished before this tool works
    eng::Vector3 posBegin;               // local, on the first frame
    float progress = 0;                  // the last fraction the meter reported

    static constexpr int kLayerHeld = 10;
    static constexpr float kPrepareDelay = 1.2f;  // real time after the start
    static constexpr float kLeaveX = 14.5f;       // finished tools slide off to this local x
    static constexpr float kLeaveSeconds = 1.0f;

    void Start() override;
    void OnDestroy() override;

protected:
    // Whether `progress` has reached the tool's threshold.
    virtual bool Reached() const = 0;
    // The tool is finished (its own step; the base has switched nothing off).
    virtual void Finish() = 0;
    // Puts the surface in the mode, filled (everything scratched) or cleared
    // (nothing scratched), and measures it afresh.
    void PrepareSurface(RubsheetAsset::Rubsheet::ScratchMode mode, bool filled) const;
    // The surface's parent: what hides when the surface is done with.
    eng::Transform* SurfaceParent() const;
    // Bridge off and off to the side.
    void Leave();

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    void SetWorking(bool on) const;
    void OnProgress(float value) { progress = value; }
    eng::EventToken progressToken_ = 0;
};
