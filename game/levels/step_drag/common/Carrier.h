#pragma once
// A carrying step. The carrier (a spoon, a tray) rides 2 above the finger;
// in its step every empty slot takes the first loose item within reach of
// its pick-up point (several slots may fill on one drag event); a filled
// slot inside the target box lets its item drop: the item goes and the next
// target piece shows at the item's height and falls into its own place in
// 0.35 s. One slot is delivered per drag event, the earlier slot first.
// With every target piece delivered the carrier finishes, on that drag
// event when `isEventMouseDrag` is set, else on the release that follows,
// and goes home. Released in its step short of that, it goes home unless it
// lies over an open drop slot; released outside its step it stays.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/levels/step_drag/common/ItemTargetBox.h"
#include "game/toolkit/ItemDrag_Vek.h"

class ItemStep;

// A loose item: picked up once, for good.
class ItemTransport : public eng::Component {
public:
    bool isDone = false;
};

// A target piece: delivered once.
class ItemTransport_Done : public eng::Component {
public:
    bool isDone = false;
};

class ItemDrag_Transport_Vek : public ItemDrag_Vek {
public:
    struct TypeTransport {
        bool isDone = false;               // holds an item
        eng::Ref<eng::GameObject> Hole;    // the anchor a held item sits on
        eng::Ref<eng::GameObject> Item;    // the item it took last
    };

    static constexpr float kFallTime = 0.35f;
    static constexpr float kHomeTime = 0.35f;

    eng::Ref<ItemStep> itemStep;
    float rotateZBase = 0;
    float Radius = 0.5f;
    eng::Ref<ItemTargetBox> itemTarget;
    std::vector<TypeTransport> typeTransports;
    std::vector<eng::Ref<ItemTransport>> itemTransports;
    std::vector<eng::Ref<ItemTransport_Done>> itemTransport_Dones;  // in delivery order
    eng::Ref<eng::GameObject> Point;  // the pick-up point
    eng::AudioClipPtr soundFall;      // none: the put sound
    eng::Vector2 spaceTouch{0, 2};
    bool isEventMouseDrag = false;

    void OnDrag() override;
    void OnDrop() override;
    void SetTransport();
    void GetItemDone(eng::Vector3 _point);
    void Done();
};
