#pragma once
// The cleaner bottle. Held, it follows the finger; on each drag event the
// first spot of its list under the nozzle (within 0.75 on each axis) shows
// its cleaner and leaves the list, one spot per event. Let go with spots
// left, it goes home; let go with none left, its bridge goes off, ClickEvent
// runs and the bottle puts itself away. It never reports to the level.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/core/ItemGame.h"

class TouchSpriteRenderer;

class Level34_Vim : public ItemGame {
public:
    eng::AudioClipPtr clipPut, clipPick;
    eng::Ref<TouchSpriteRenderer> touch;
    std::vector<eng::Ref<eng::Transform>> trfVimWater;  // still to spray, hidden until sprayed
    eng::Ref<eng::Transform> trfCenter;                 // the nozzle
    eng::Vector2 posBegin{0, 0};
    eng::EventList ClickEvent;

    static constexpr float kReach = 0.75f;

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};
