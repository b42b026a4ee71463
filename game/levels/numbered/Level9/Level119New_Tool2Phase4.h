#pragma once
// Screen 4's opener: released with its tip over the shell it pries it up
// (in, under, then a lift that raises the shell), and both leave the screen,
// baring the organs. Released elsewhere it goes back to its rest point.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {
class SpriteRenderer;
}
class TouchSpriteRenderer;

class Level119New_Tool2Phase4 : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> render;  // the opener's look
    eng::Ref<eng::Transform> trfBody;      // the shell it lifts
    eng::Ref<eng::Transform> trfCenter;    // the tip
    eng::Ref<TouchSpriteRenderer> touch;

    static constexpr float kReachX = 4.02f;
    static constexpr float kReachY = 3.3f;

    void Start() override;
    void OnDown();
    void OnDrag();
    void OnUp();

private:
    void Open();
};
