#pragma once
// The bag-repair level's controller. The tools carry the chain themselves
// (each waits for the tools its requirement names to be switched off); the
// controller fills the patch spots, brings the close-up screen in and
// plays the outro, which reports the level's one task.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/core/LevelInstance.h"

class Level122_AllPhase : public LevelInstance<Level122_AllPhase> {
public:
    eng::Ref<eng::Transform> trfPhase2;                // the close-up screen
    std::vector<eng::Ref<eng::Transform>> trfLeathers;  // patch spots still empty, hidden until filled
    eng::Ref<eng::Transform> trfTape;   // the tape strip pulled away in the outro
    eng::Ref<eng::Transform> trfClean;  // the clean look of the bag
    eng::Ref<eng::Transform> trfBag;    // lowered into view in the outro
    eng::Ref<eng::Transform> trfDecor;  // slid in at the end
    eng::AudioClipPtr clipTape;

    // How near a patch must be released to a spot.
    static constexpr eng::Vector2 kSpotReach{0.72f, 0.745f};
    static constexpr float kTapeGoneY = 25;

    // Local x = 0 in 1 s.
    static void SlideIn(eng::Transform* t);
    // Local x = 14.5 in 1 s.
    static void SlideOut(eng::Transform& t);
    // The level's face, when the scene has one.

    // The first empty spot (list order) within reach of a patch released at
    // `position` (world) shows and leaves the list; the last one brings the
    // love face. False when none is in reach.
    bool CheckLeather(eng::Vector3 position);
    // The front mended: the close-up comes in, and the hint moves on to it.
    void ShowPhase2();
    // The level's only report, then the outro: the tape strip comes off,
    // the clean bag shows, drops into view and its decoration slides in.
    void ShowOutro();

};
