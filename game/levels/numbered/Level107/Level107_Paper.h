#pragma once
// The sheet of paper on the second screen: wipes its surface (Erase mode)
// while held. Released on a surface wiped to 95 % it hides the dirt and
// raises EventDone; released earlier it goes back and keeps what was wiped.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"

class TouchSpriteRenderer;

class Level107_Paper : public eng::Component {
public:
    eng::Ref<RubsheetAsset::Rubsheet> rubsheet;
    eng::Ref<RubsheetAsset::EraseProgress> eraseProgress;
    eng::Ref<eng::AudioSource> source;  // optional rub sound
    eng::EventList EventDone;
    eng::Ref<TouchSpriteRenderer> touch;
    float progress = 0;
    eng::Vector2 posBegin;  // local, on the first frame

    static constexpr float kArmDelay = 1.1f;
    static constexpr float kDone = 0.95f;
    static constexpr float kHearX = 2.3f;  // the rub is heard within this of the surface
    static constexpr float kHearY = 2.24f;

    void Start() override;
    void OnDestroy() override;
    void OnDown();
    void OnDrag();
    void OnUp();

private:
    void Arm();
    bool Heard() const;
    eng::EventToken progressToken_ = 0;
};
