#pragma once
// The conveyor: nine stages, each a set of items riding a belt and a
// container of their places. When the last item of a stage is placed its
// finished picture shows with a sound; 1.2 s (real time) later the picture
// slides away, the next stage's container slides in and the counter reads
// that stage's number "k/9". After the ninth the level's one task reports.
//
// The report goes through the level's usual hold: a popup open at that
// moment delays the win until it closes, it never loses it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/LevelInstance.h"
#include "game/toolkit/LevelScript.h"

class TouchSpriteRenderer;

struct Level161Data {
    std::vector<eng::Ref<TouchSpriteRenderer>> touches;  // the stage's items still to be placed
    eng::Ref<eng::Transform> trfParent;                   // the stage's container (its places)
    eng::Ref<eng::Transform> anim;                        // the finished picture
    eng::AudioClipPtr clip;                               // played when the stage is complete
};

class Level161_AllPhase : public LevelInstance<Level161_AllPhase> {
public:
    std::vector<Level161Data> Datas;  // the stages still to play, current first
    eng::Ref<eng::Canvas> canvas;     // the counter's
    eng::Ref<eng::Text> txt;          // "3/9"

    static constexpr int kStages = 9;
    static constexpr float kShowTime = 1.2f;   // finished picture before the next stage
    // The finished picture leaves to the left, the next container is shown
    // and comes in.
    static constexpr LevelScript::PhaseSlide kSlide{.out = {.to = -14.5f, .space = LevelScript::Space::Local},
                                                   .in = {.to = 0, .space = LevelScript::Space::Local, .show = true}};

    void Start() override;

    // An item of the current stage has been placed: it joins the stage's
    // container (world position kept).
    void EndTouch(TouchSpriteRenderer* touch);
    // The container of the stage the item belongs to, or null.
    eng::Transform* ContainerOf(const TouchSpriteRenderer* touch) const;

private:
    void NextStage();
};
