#pragma once
// What the level's washing tools share. Each works one scratch surface
// (the second showers three at once): its gate is open only while the tool
// is held and its requirement is met, and the tool keeps the last fraction
// the surface's meter reported. A tool with a set-up arms its surface 1.2 s
// after its first frame (real time). Released with the requirement met, it
// finishes when the fraction passes its test, else goes back to where it
// lay with the surface as scratched so far; released with the requirement
// unmet, the face is angry.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"

class Level125_ScratchTool : public eng::Component {
public:
    using Rubsheet = RubsheetAsset::Rubsheet;

    eng::Ref<Rubsheet> rubsheet;
    eng::Ref<RubsheetAsset::EraseProgress> eraseProgress;
    eng::Ref<eng::AudioSource> source;  // looping, heard while held

    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector3 posBegin{0, 0, 0};  // local, at the first frame
    float progress = 1;              // the last fraction the meter reported

    static constexpr float kSetUpDelay = 1.2f;
    static constexpr float kCovered = 0.05f;  // painted over
    static constexpr float kRinsed = 0.95f;   // washed away
    static constexpr float kSlideOutX = 14.5f;
    static constexpr float kSlideSeconds = 1.0f;

    // How a tool arms a surface: where the surface's parent sits (local),
    // the brush's scale and the scratch point's offset from the finger.
    struct Arming {
        eng::Vector3 parentAt{0, 0, 0};
        eng::Vector2 brush{1, 1};
        eng::Vector3 offset{0, 0, 0};
    };

    void Start() override;
    void OnDestroy() override;

    void OnDown();
    void OnDrag();
    void OnUp();

protected:
    // The surfaces the tool scratches while held.
    virtual std::vector<Rubsheet*> Surfaces() const { return {rubsheet.get()}; }
    // The touch bridge that must be off first; none: always met.
    virtual TouchSpriteRenderer* Requirement() const { return nullptr; }
    virtual bool HasSetUp() const { return true; }
    virtual void SetUp() {}
    virtual bool Passed() const { return progress <= kCovered; }
    virtual void Finish() = 0;
    // The water of a shower while it is held.
    virtual void ShowEffect(bool) {}

    // The surface painted back from nothing: the tools that lay something on.
    void ArmToPaint(const Arming& arming);
    // The surface made whole, ready for the tool that washes it away next.
    void ArmToWash(eng::Vector2 brush, eng::Vector3 offset);
    eng::TweenHandle GoBack();
    void SlideOut();
    static void Love();

private:
    bool RequirementMet() const;
    void SetGates(bool open) const;
    void Sound(bool on) const;
    void Order(int order) const {
        if (render) render->SetSortingOrder(order);
    }
    void OnProgress(float value) { progress = value; }
    eng::EventToken progressToken_ = 0;
};
