#pragma once
// The beef's cut-scene: three passes of two knives, each a timed move from
// one point to another that places the knife frame by frame. The first
// knife's pass shows the first slices one by one (slice i from a fifth of
// the pass times i + 1) while its cut line `mar` follows the pass's share;
// then the second knife makes two passes, the first showing the second
// slices (from 0.15 of the pass times i + 1) with `mar_0`'s cut line at the
// knife's x, the second moving `mar_1` and `mar_2`'s lines. A pass always
// runs its closing, however long a frame takes. It starts when its object
// first shows and again at every On(); the end runs DoneEvent().
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

class Beef_Knife : public eng::Component {
public:
    using ObjectList = std::vector<eng::Ref<eng::GameObject>>;

    eng::Ref<eng::GameObject> Beef_0, Beef_1;  // before and during the cut
    eng::MaterialPtr mar;
    eng::Ref<eng::GameObject> Knife, point_0, point_1;
    float time = 1;  // seconds per pass
    ObjectList beefs_0;
    eng::Ref<eng::GameObject> Knife_0, point_2, point_3;
    ObjectList beefs_1;
    eng::MaterialPtr mar_0, mar_1, mar_2;
    std::vector<eng::EventList> EventDones;
    ObjectList itemHides, itemShows;

    void Start() override;
    void On();
    void DoneEvent();
    static void RegisterMethods(eng::MethodTable& m) { m.Add("On", &Beef_Knife::On); }

private:
    eng::Routine Cut();
};
