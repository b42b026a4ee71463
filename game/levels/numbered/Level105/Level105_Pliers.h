#pragma once
// The pliers: released with the tip on a marked bit of skin they pluck it
// in three snips (the bit changes to its plucked look and falls away); the
// last bit brings the clippers in. While snipping the pliers cannot be
// picked up.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"

class Level105_Pliers : public eng::Component {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> renders;  // bits still to pluck
    std::vector<eng::SpritePtr> sprs;                    // each bit's plucked look
    eng::Ref<eng::Transform> trfCenter;                  // the tip
    eng::Ref<eng::Animator> anim;                        // snips while enabled

    eng::Ref<TouchSpriteRenderer> touch;

    static constexpr eng::Vector2 kReach{0.5f, 1};
    static constexpr eng::Vector3 kRest{0, -6, 0};
    static constexpr float kSnipMove = 0.15f;
    static constexpr float kSnip = 0.25f;

    void Start() override;
    void OnDrag();
    void OnUp();

private:
    eng::Routine Pluck(eng::Ref<eng::SpriteRenderer> target, eng::SpritePtr plucked);
    void SetBox(bool on) const;
};
