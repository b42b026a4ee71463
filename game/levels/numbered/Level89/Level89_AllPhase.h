#pragma once
// Pieces that turn about their own centre to point at the finger. Dragged,
// a piece points its up axis at the finger while the finger is within 40
// degrees of straight up as seen from the piece and not below world y -3;
// elsewhere it keeps its rotation. With the finger on the piece's centre
// there is no direction to point along, and the piece keeps its rotation
// too. Every release runs the controller's test: once each piece points
// within 5 degrees (strictly) of its own direction, all of them lock onto
// their exact directions, the success clip plays, the success object shows
// and the controller reports.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/LevelInstance.h"
#include "game/core/TouchSpriteRenderer.h"

class Level89_DragDrop;

class Level89_AllPhase : public LevelInstance<Level89_AllPhase> {
public:
    std::vector<eng::Ref<Level89_DragDrop>> dragDrops;
    eng::AudioClipPtr clip;
    eng::Ref<eng::GameObject> trfAnim;  // the success object, hidden at the start

    void CheckDone();
};

class Level89_DragDrop : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Vector3 directCorrect{0, 1, 0};  // where its up axis belongs, in world space
    eng::Ref<eng::GameObject> trfPanda;   // shown until the piece locks

    static constexpr float kTolerance = 5;  // degrees, strictly within
    static constexpr float kArc = 40;       // degrees either side of straight up
    static constexpr float kLowest = -3;    // world y of the lowest finger that turns it
    static constexpr float kNoDirection = 0.00001f;

    // Within kTolerance of directCorrect; a zero-length direction always is.
    bool CheckCorrect() const;
    // Bridge off, up axis exactly directCorrect, trfPanda hidden.
    void ActiveFalse();

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};
