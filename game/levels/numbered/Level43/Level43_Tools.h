#pragma once
// The two bathroom tools. The scrubber paints foam over the dirt (its
// surface is readied 1 s after its first frame: Restore, wiped away, laid
// over the tub), but only while the cleaner bottle is gone; with 95 %
// covered it hands the surface to the shower and leaves. The shower rinses
// the foam away with a wide spray, but only once the scrubber has left; at
// 99 % rinsed it reports the level's task. Both grow to 1.1 while held and
// go home on release.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/ItemGame.h"
#include "game/toolkit/HeldScratchTool.h"

class Level43_Shower;

// Grows while held; every release goes home.
class Level43_HeldTool : public HeldScratchTool {
public:
    explicit Level43_HeldTool(const Choices& c) : HeldScratchTool(c) {}
    void OnDown() override;
    void OnUp() override;

protected:
    bool MayPress() const override { return true; }
    void Missed() override {}  // it went home already
    // Whether the surface takes the tool now.
    virtual bool Works() const = 0;
};

class Level43_Scrubbing : public Level43_HeldTool {
public:
    eng::Ref<eng::GameObject> trfVim;  // the cleaner bottle: no scrubbing while it shows
    eng::Ref<Level43_Shower> shower;

    static constexpr float kCovered = 0.05f;
    static constexpr float kArmDelay = 1;
    static constexpr eng::Vector3 kLayerAt{0, -0.19f, 0};
    static constexpr eng::Vector3 kTip{-0.74f, 0.33f, 0};  // left of and above the finger

    Level43_Scrubbing() : Level43_HeldTool(Painting(kCovered, kArmDelay).Placed(kLayerAt)) {}
    void Start() override;

protected:
    bool Works() const override { return !trfVim || !trfVim->activeSelf(); }
    void Finish() override;
};

class Level43_ShowerTool : public Level43_HeldTool {
public:
    eng::Ref<eng::GameObject> trfScrubbing;  // no rinsing while it shows
    eng::Ref<eng::GameObject> trfWater;      // the stream, shown while held
    eng::Ref<Level43_Shower> shower;

    static constexpr float kRinsed = 0.99f;

    Level43_ShowerTool() : Level43_HeldTool(Scrubbing(kRinsed, 0)) {}

protected:
    bool Works() const override { return !trfScrubbing || !trfScrubbing->activeSelf(); }
    void Effect(bool on) override {
        if (trfWater) trfWater->SetActive(on);
    }
    void Finish() override;
};

// The level's task: the shower that rinses the foam away.
class Level43_Shower : public ItemGame {
public:
    eng::Ref<Level43_ShowerTool> tool;
    eng::Ref<eng::GameObject> trfEffect, trfDirty, trfVim;
    eng::EventList ClickEvent;

    static constexpr eng::Vector3 kTip{-0.86f, 0, 0};
    static constexpr eng::Vector2 kSpray{2.4f, 2.4f};

    // The surface made whole and erasable with the wide spray; the dirt and
    // the bottle go. Called by the scrubber when it leaves.
    void OnReset();
    void Rinsed();
};
