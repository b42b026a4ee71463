#pragma once
// The swap-sort row. Each piece slides only sideways along the row; let go
// within 0.9 of another piece's place, the two change places (the nearest
// place wins, a tie goes to the piece listed first; the released piece's own
// place does not compete). After every swap the controller looks at the
// whole row: once each piece stands on its correct place the countdown
// stops at once, 0.2 s later (real time) the still picture gives way to the
// success animation, and the controller reports when that has run its
// length. A row already in order at the start is found only after a swap,
// and nothing locks the pieces once it is sorted.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LevelInstance.h"
#include "game/core/SpineAnim.h"
#include "game/core/TouchSpriteRenderer.h"

class Level83_DragDrop;

class Level83_AllPhase : public LevelInstance<Level83_AllPhase> {
public:
    std::vector<eng::Ref<Level83_DragDrop>> touchs;  // the whole row; the order settles ties
    eng::AudioClipPtr clip;                          // the success
    eng::Ref<SpineAnim> trfAnim;                     // the success animation, hidden at the start
    eng::Ref<eng::GameObject> trfNonAnim;            // the still picture it replaces

    static constexpr float kReach = 0.9f;  // a place this far from the release still takes it
    static constexpr float kShowDelay = 0.2f;

    // The piece other than `cancel` whose place is nearest world x `dX`
    // within kReach, the first listed of equals; none beyond it.
    Level83_DragDrop* GetTouch(float dX, const Level83_DragDrop* cancel) const;
    void CheckDone();
};

class Level83_DragDrop : public eng::Component {
public:
    int CurrentIndex = 0;  // the place the piece stands on now
    int CorrectIndex = 0;  // the place it belongs on
    eng::AudioClipPtr clipPick, clipPut;

    eng::SpriteRenderer* render() const { return render_.get(); }
    float dX() const { return dX_; }  // the world x of its place
    void SetdX(float x) { dX_ = x; }

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
    // The 0.2 s slide to world x of its place, back to order 0 at the end.
    void SlideHome();

    eng::Ref<TouchSpriteRenderer> touch_;
    eng::Ref<eng::SpriteRenderer> render_;
    float dX_ = 0;
};
