#pragma once
// A tool the player holds on a scratch surface. The card scratches only
// while the tool is held: its gate (Rubsheet::IsAction) closes on the
// tool's first frame, opens on a press that passes the tool's gate and
// closes on release. The tool keeps the last fraction its meter reported in
// `progress` (its start value before the first report: 1 for a tool that
// paints a surface on, 0 for one that scrubs it away). Some tools prepare
// their surface a moment after their first frame (real time): mode, filled
// or cleared, then measured afresh. On release the threshold is tested; a
// tool past it finishes (by default: its touch off, then ClickEvent), any
// other goes back to where it rests, the surface keeping what was rubbed.
// The tool follows the finger 0.9 of the way on every drag.
//
// What differs between tools is data (Choices); what they add is a few
// hooks: the press gate, the effect shown while held, the preparation, the
// finish, and what a miss or a refused press does. Tools that drive several
// surfaces at once use the scratch steps below without the base.
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"
#include "game/toolkit/TouchList.h"

namespace ScratchSteps {

using Rubsheet = RubsheetAsset::Rubsheet;
using Meter = RubsheetAsset::EraseProgress;

// The brush size (BrushScale) and the scratch point's offset from the finger.
struct Brush {
    eng::Vector2 scale{1, 1};
    eng::Vector3 tip{0, 0, 0};
};
void SetBrush(Rubsheet* sheet, const Brush& brush);
// The meter measured afresh and its completion re-armed.
void Measure(Meter* meter);
// Mode, then filled (all scratched away) or cleared (whole), then measured.
void Arm(Rubsheet* sheet, Meter* meter, Rubsheet::ScratchMode mode, bool filled);
// The surface's parent, its layer: placed (local) or hidden.
void PlaceLayer(Rubsheet* sheet, eng::Vector3 local);
void HideLayer(Rubsheet* sheet);
// Erasing is done at or above the threshold, restoring at or below it.
inline bool Passed(float progress, float threshold, bool below) {
    return below ? progress <= threshold : progress >= threshold;
}

}  // namespace ScratchSteps

// What a held scratch tool does, as data.
struct HeldScratchChoices {
    using Mode = RubsheetAsset::Rubsheet::ScratchMode;

    Mode mode = Mode::Erase;
    float threshold = 0.95f;
    bool doneBelow = false;     // done at or below the threshold (painting), else at or above
    float startProgress = 0;    // `progress` before the first report
    float armDelay = 0;         // the preparation's delay after the first frame; 0: none
    bool armFilled = false;     // prepared filled (painting) or cleared (scrubbing)
    std::optional<eng::Vector3> armAt{};          // the layer's local place when prepared
    std::optional<ScratchSteps::Brush> armBrush{};  // brush and tip set when prepared
    std::optional<eng::Vector3> rest{};           // where a miss goes (local); posBegin when unset
    eng::Vector2 lift{0, 0};    // the tool follows the finger this far above it
    bool heardWhileHeld = false;  // the source plays on, at volume 1 only while held

    // Painting on from nothing (Restore, prepared filled, starts at 1).
    static HeldScratchChoices Painting(float threshold, float armDelay) {
        return {.mode = Mode::Restore, .threshold = threshold, .doneBelow = true, .startProgress = 1,
                .armDelay = armDelay, .armFilled = true};
    }
    // Scrubbing away (Erase, prepared cleared, starts at 0).
    static HeldScratchChoices Scrubbing(float threshold, float armDelay) {
        return {.threshold = threshold, .armDelay = armDelay};
    }
    // The same choices with the layer placed (`armAt`), the brush set
    // (`armBrush`) when prepared, or with a rest point for a miss.
    HeldScratchChoices Placed(eng::Vector3 layer) const { return With(&HeldScratchChoices::armAt, layer); }
    HeldScratchChoices Brushed(ScratchSteps::Brush brush) const { return With(&HeldScratchChoices::armBrush, brush); }
    HeldScratchChoices Resting(std::optional<eng::Vector3> at) const { return With(&HeldScratchChoices::rest, at); }

private:
    template <class F, class V>
    HeldScratchChoices With(F HeldScratchChoices::*field, V value) const {
        HeldScratchChoices c = *this;
        c.*field = value;
        return c;
    }
};

class HeldScratchTool : public eng::Component {
public:
    using Rubsheet = RubsheetAsset::Rubsheet;
    using Meter = RubsheetAsset::EraseProgress;
    using Mode = Rubsheet::ScratchMode;

    using Choices = HeldScratchChoices;
    static Choices Painting(float threshold, float armDelay) { return Choices::Painting(threshold, armDelay); }
    static Choices Scrubbing(float threshold, float armDelay) { return Choices::Scrubbing(threshold, armDelay); }

    eng::Ref<TouchSpriteRenderer> touch;  // the object's own bridge when not set
    eng::Ref<Rubsheet> rubsheet;
    eng::Ref<Meter> eraseProgress;
    float progress = 0;  // the last fraction the meter reported
    eng::Ref<eng::AudioSource> source;  // looping, heard while held
    TouchList::Touches touchRequirment;
    eng::Vector2 posBegin{0, 0};
    eng::EventList ClickEvent;
    Choices choices;

    explicit HeldScratchTool(const Choices& c = {}) : progress(c.startProgress), choices(c) {}

    void Start() override;
    void OnDestroy() override;

    virtual void OnDown();
    virtual void OnDrag();
    virtual void OnUp();

    bool Held() const { return held_; }
    bool Passed() const { return ScratchSteps::Passed(progress, choices.threshold, choices.doneBelow); }

protected:
    // May this press act? By default: every bridge of touchRequirment is off.
    // A refused press scratches nothing and starts no sound or effect; the
    // tool still follows the finger, and its release calls Refused (by
    // default: the same as a miss).
    virtual bool MayPress() const;
    virtual void Refused() { Missed(); }
    // Short of the threshold on release: back home (GoHome).
    virtual void Missed() { GoHome(); }
    // What shows while the tool is held (called with true on the press, false on the release).
    virtual void Effect(bool /*on*/) {}
    // Whether the tool's own loop may start on this press (by default
    // always); stopping it on release asks nothing.
    virtual bool LoopAllowed() const { return true; }
    // The preparation, `armDelay` after the first frame.
    virtual void Arm();
    // Past the threshold on release: the touch off, then ClickEvent.
    virtual void Finish();

    // Works `sheet` with `meter` from now on: closes its gate and listens to it.
    void Work(Rubsheet* sheet, Meter* meter);
    void StopListening();
    // Back to `rest` (or posBegin) in 0.2 s.
    eng::TweenHandle GoHome();
    void HideSurface() const { ScratchSteps::HideLayer(rubsheet.get()); }

private:
    void Sound(bool held);
    bool held_ = false;
    eng::Ref<Meter> listened_;
    eng::EventToken progressToken_ = 0;
};
