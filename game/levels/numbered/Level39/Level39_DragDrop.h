#pragma once
// An item of the picture, real or decoy alike. Pressed it grows a little and
// comes to the front; it follows the finger. Released, a decoy (no target)
// is a wrong action and goes back; a real item within half its box of its
// target (inclusive) disappears, its placed look shows there, and it
// reports; a real item anywhere else goes back with no penalty.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class Level39_AllPhase;

class Level39_DragDrop : public ItemGame {
public:
    eng::AudioClipPtr clipPut, clipPick;
    eng::Vector2 sizeDrop{0, 0};                  // widened to at least 1 per axis on the first frame
    int LayerDrag = 0;
    eng::Ref<eng::Transform> localPositionDrop;  // the placed look, hidden until placed; none: a decoy
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<Level39_AllPhase> Level39;
    eng::Vector2 posBegin{0, 0};

    static constexpr float kHeldScale = 1.1f;

    void Start() override;
    // An authoring aid: the item's own sprite and bridge, and the target box
    // from its own collider.
    void UpdateReferences();

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};
