#pragma once
// The nail file: released on a cut nail it files it (the file settles on
// the nail, the nail takes its filed shape); 1.33 s later it is free again,
// and after the last nail it brings the gel and new nails in. While filing
// it cannot be picked up.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/TouchSpriteRenderer.h"

class Level105_NailFile : public eng::Component {
public:
    std::vector<eng::Ref<eng::Transform>> oldNails;  // unfiled, still to file
    std::vector<eng::Ref<eng::Transform>> newNails;  // the filed nail of each
    eng::Ref<eng::Animator> anim;                    // trigger "Action": one filing stroke

    eng::Ref<TouchSpriteRenderer> touch;

    static constexpr eng::Vector2 kReach{0.5f, 1};
    static constexpr eng::Vector3 kRest{0, -5, 0};
    static constexpr float kFilingSeconds = 1.33f;

    void Start() override;
    void OnDrag();
    void OnUp();

private:
    void SetBox(bool on) const;
    void Filed();
};
