#pragma once
// What the two bulbs in the socket share: they do not follow the finger but
// turn in the socket, sinking while the finger moves left and rising while
// it moves right, showing one turning frame per 1.75 / 18 of height. The
// new bulb is a task a scene may list, so the two share the task base; the
// old bulb never reports.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/core/ItemGame.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace eng {
class SpriteRenderer;
}
class Level107_Switch;
class TouchSpriteRenderer;

class Level107_Screwing : public ItemGame {
public:
    std::vector<eng::SpritePtr> sprAnim;  // the turning frames
    eng::Ref<Level107_Switch> switch107;
    eng::Ref<eng::AudioSource> source;    // the screwing loop
    eng::Ref<TouchSpriteRenderer> touch;  // found on the first frame
    eng::Ref<eng::SpriteRenderer> render;
    int IndexAnim = 0;
    eng::Vector2 oldPos;  // the finger at the last event

    static constexpr float kOut = 1.75f;   // loose in the socket
    static constexpr float kIn = 3.5f;     // screwed in
    static constexpr float kSpeed = 2.0f;  // units per second of sideways finger movement
    static constexpr float kFrameStep = 0.0972222f;

    void Start() override;

protected:
    // The end of a release, after the loop has gone quiet.
    virtual void Released() = 0;
    void ShowFrame(int index) const;
    float Height() const;

private:
    bool SwitchOn() const;
    void OnDown();
    void OnDrag();
    void OnUp();
    void SetLoop(float volume) const;
};
