#pragma once
// The soup packet. Dropped over the cup it hangs there while the scissors
// fly across and cut it open; 1 s later the soup pours (anim shown) with a
// love face, and 2.5 s after the drop the packet jumps off the screen. Its
// touch is switched off at the drop. No requirement.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"

class Level11_SoupHandler : public eng::Component {
public:
    static constexpr eng::Vector2 kTolerance{2.58f, 1.64f};
    static constexpr int kHeldOrder = 10;
    static constexpr int kRestOrder = -30;

    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> trfDrop;
    eng::Ref<eng::SpriteRenderer> render;
    eng::SpritePtr sprOn;               // the opened packet
    eng::Ref<eng::Transform> anim;      // the pouring soup
    eng::Ref<eng::Transform> trfKeo;    // the scissors
    eng::AudioClipPtr clipPick, clipPut, clipKeo;
    eng::Vector2 posBegin{0, 0};

    void Start() override;

    // The touch's press, drag and release.
    void OnDown();
    void OnDrag();
    void OnUp();

private:
    void SetOrder(int order) const;
};
