#pragma once
// Items into any free slot (levels 71 and 79). An item is carried one unit
// above the finger by the engine's own input on its collider, with no test
// of held play or open popups; let go within reach of a free slot (the
// slots tried in list order, world positions, the first in reach taken) it
// reports, tells the fill tracker and hides, and the slot shows its own
// picture of it; off every free slot it stays where it was let go and turns
// back to its start angle. The fill tracker, itself a task, waits for every
// item, shows its effect and reports a second later.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"

class Level71_TargetDrop_H : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> render;  // its own, taken at start
    bool HasItem = false;

    void Start() override;
    void SetHasItem();
};

class Level71_TrackFill_H : public ItemGame {
public:
    static constexpr float kDoneAfter = 1;

    std::vector<eng::Ref<ItemGame>> itemGames;
    eng::Ref<eng::GameObject> vfx;

    static void RegisterMethods(eng::MethodTable& m);
    void Start() override;
    void TrackFill(ItemGame* item);

private:
    void DoneLevel() { Done(); }
};

class Level71_DragDropOneToManyTarget_H : public ItemGame, public eng::IPointerHandler {
public:
    eng::AudioClipPtr clipPut, clipPick;
    eng::Ref<Level71_TrackFill_H> level71_TrackFill_H;
    std::vector<eng::Ref<Level71_TargetDrop_H>> dropTargets;
    int LayerDrop = 0;
    int LayerDrag = 10;
    eng::Ref<eng::SpriteRenderer> render;
    float distanceX = 0.6f, distanceY = 0.6f;
    float rotateBegin = 0;
    eng::Vector2 posBegin{0, 0};
    int resetLayerDrop = 0;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

protected:
    // Whether Start reads the start values (level 79's clothes have them
    // written by their scene, since they start inside the bag).
    bool storeAtStart = true;
};
