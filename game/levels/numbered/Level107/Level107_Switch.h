#pragma once
// The wall switch, worked by a press. Switched on with a lit-able bulb
// screwed in, it lights that bulb; with none, it shows its effect (sparks)
// and turns their loop sound up. Switched off, both go.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

namespace eng {
class SpriteRenderer;
}
class Level107_Light;
class TouchSpriteRenderer;

class Level107_Switch : public eng::Component {
public:
    std::vector<eng::SpritePtr> sprOnOff;  // [0] on, [1] off
    eng::Ref<eng::Transform> trfEffect;
    eng::Ref<eng::AudioSource> source;  // the loop that goes with the effect
    eng::Ref<Level107_Light> light, light2;
    eng::AudioClipPtr clip;
    eng::Ref<TouchSpriteRenderer> touch;  // found on the first frame
    eng::Ref<eng::SpriteRenderer> render;

    void Start() override;

    bool GetActive() const;
    void OnOff();
    TouchSpriteRenderer* GetTouch() const { return touch.get(); }
    void OnDown();

private:
    void Show(size_t index) const;
    void Effect(bool on) const;
    void PlayClip() const;
};
