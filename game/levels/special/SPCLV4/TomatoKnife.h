#pragma once
// The tomato's cut-scene: three passes of one knife. The first pass shows
// the first slices one by one (slice i from a fifth of the pass times
// i + 1) while `mar`'s cut line follows the pass's share; its closing swaps
// the whole tomato (Tomato_0) for its cut states Tomato_1 and Tomato_2. The
// second and third passes run from point_2 to point_3, moving the cut lines
// of mar_0 and mar_1, then of mar_3 and mar_4, to the knife's x; the second
// swaps Tomato_2 for Tomato_3. The last closing puts the knife away,
// cross-fades the `On` sprites in and the `Off` sprites out over a second,
// leaves Tomato_4 as the only cut state, switches the lists, and a second
// later runs DoneEvent(). It starts when its object first shows.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

namespace eng {
class SpriteRenderer;
}

class TomatoKnife : public eng::Component {
public:
    using ObjectList = std::vector<eng::Ref<eng::GameObject>>;
    using SpriteList = std::vector<eng::Ref<eng::SpriteRenderer>>;
    static constexpr float kFade = 1;  // the closing cross-fade, and the wait before DoneEvent

    eng::Ref<eng::GameObject> tomato_0, tomato_1;  // before and during the cut
    eng::Ref<eng::GameObject> Knife, point_0, point_1, point_2, point_3;
    float time = 1;  // seconds per pass
    ObjectList tomatos;
    eng::MaterialPtr mar;
    eng::Ref<eng::GameObject> Tomato_0, Tomato_1, Tomato_2, Tomato_3, Tomato_4, Tomato_5;
    eng::MaterialPtr mar_0, mar_1, mar_3, mar_4;
    SpriteList On, Off;
    std::vector<eng::EventList> EventDones;
    ObjectList itemHides, itemShows;
    eng::AudioClipPtr clip;  // kept for the scene; the cut plays no sound

    void Start() override;
    void DoneEvent();

private:
    eng::Routine Cut();
    void Finish();
};
