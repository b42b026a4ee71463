#pragma once
// The gel applicator: held it opens its bottle and lifts; dragged with the
// tip over a nail spot it puts a gel dot there (one per drag event, in list
// order). Released it goes back and closes the bottle, or, once every dot
// is on, it leaves.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"

class Level105_Gel : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> gels;  // dots still hidden
    eng::Ref<eng::Transform> trfLid;              // the bottle's lid
    eng::Ref<eng::Transform> trfCenter;           // the tip

    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector3 posBegin{0, 0, 0};  // local, at the first frame

    static constexpr eng::Vector2 kReach{0.25f, 0.25f};

    void Start() override;
    void OnDown();
    void OnDrag();
    void OnUp();
};
