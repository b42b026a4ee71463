#pragma once
// A key of the phone. Pressed it clicks (its own clip) and lights up;
// released it goes dark and tells the controller its index. Before the
// phone has grown to full size the key does not answer at all, and a
// release counts only after a press the key answered.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace eng {
class SpriteRenderer;
}
class TouchSpriteRenderer;

class Level139_Button : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // found on the first frame
    eng::Ref<eng::SpriteRenderer> render;
    eng::SpritePtr sprOn, sprOff;  // pressed, released
    int Index = 0;                 // compared with the number's keys
    eng::AudioClipPtr clip;

    void Start() override;

private:
    void OnDown();
    void OnUp();
    bool pressed_ = false;  // the current press was answered
};
