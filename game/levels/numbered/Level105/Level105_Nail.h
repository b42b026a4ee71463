#pragma once
// A new nail from the tray: laid on its spot once the gel dot there is on,
// it takes the bare nail's place; laid there before the gel it is refused
// with the angry face. Anywhere else it goes back to the tray.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"

class Level105_Nail : public eng::Component {
public:
    eng::Ref<eng::Transform> trfNail;     // the placed nail on the hand
    eng::Ref<eng::Transform> trfNailOld;  // the bare nail it replaces
    eng::Ref<eng::Transform> trfGel;      // the gel dot it needs

    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector3 posBegin{0, 0, 0};  // local, at the first frame

    static constexpr eng::Vector2 kReach{0.5f, 0.7f};

    void Start() override;
    void OnDown();
    void OnDrag();
    void OnUp();
};
