#pragma once
// The fruit skewers. One skewer is shown at a time; it takes four fruits,
// stacked from the bottom with a spacing that depends on the kinds of each
// fruit and the fruit below it. The fourth fruit makes the skewer report;
// it slides out to the right while the next slides in from the left, and
// the counter of skewers still to fill goes down by one.
//
// The fruits and the skewers share one parent: a fruit's local position is
// tested against the skewer's. A fruit on a skewer becomes its child and
// leaves with it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Teardown.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

enum class Lv105_TypeItem : int { BERRY = 0, KIWI = 1, TANGERINE = 2 };

// A fruit (not a task): touch input, the lifted drag, the box rule on local
// positions against the current skewer.
class Level105_Item_H : public eng::Component {
public:
    static constexpr float kDropHeight = 6;     // where a put-on fruit starts, above the skewer's middle
    static constexpr float kFirstRest = -1.7f;  // where the bottom fruit rests
    static constexpr float kFirstSlide = 0.4f;
    static constexpr float kStackSlide = 0.2f;

    Lv105_TypeItem typeItem = Lv105_TypeItem::BERRY;
    eng::AudioClipPtr clipPick, clipPut;
    eng::Ref<eng::SpriteRenderer> render;
    int LayerDrop = 3;
    int LayerDrag = 10;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> trfDrop;  // the current skewer, taken at every press
    float distanceX = 0.5f, distanceY = 0.5f;
    // Stored at start.
    int resetLayer = 0;
    eng::Vector3 beginPos{0, 0, 0};
    float beginRotate = 0;  // z of the local rotation, degrees in [0, 360)
    eng::Vector3 beginScale{1, 1, 1};

    // How far a fruit rests above the fruit below it.
    static float Offset(Lv105_TypeItem below, Lv105_TypeItem self);

    void Start() override;
    // Puts the fruit onto the current skewer at that slot (from 0, the bottom).
    void MoveItem(int slotIndex);
    // Fills touch and render from the fruit's own object.
    void UpdateReference();

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

// A skewer: the task that reports when its four slots are filled.
class Level105_Stick_H : public ItemGame {
public:
    eng::Ref<Level105_Item_H> item1, item2, item3, item4;  // from the bottom up
    eng::Ref<Level105_Item_H> currentItem;                 // the fruit put on last
    int slotCount = 0;                                     // as last computed by HasItem

    // True when all four slots are filled; counts the filled ones.
    bool HasItem();
    void SetItem(Level105_Item_H* item);
    void TrackFullStick();
};

class Level105_SticksController_H : public eng::Component {
public:
    static constexpr int kSticks = 5;
    static constexpr float kShownX = 2.8f, kStickY = 1.25f;
    static constexpr float kWaitX = -10, kGoneX = 10;
    static constexpr float kSlideWait = 0.6f, kSlideTime = 0.8f, kThrowWait = 0.3f;
    static inline eng::Ref<Level105_SticksController_H> Instance;

    eng::AudioClipPtr clipThrow;
    std::vector<eng::Ref<Level105_Stick_H>> sticks;  // in play order
    eng::Ref<Level105_Stick_H> currentStick;
    int currentStickCount = 0;
    eng::Ref<eng::TextMesh> txtCount;
    int Count = kSticks;  // skewers still to fill

    void Awake() override { Instance = this; }
    void Start() override;
    void SetTextCount();
    void NextStick(int index);

private:
    static inline const int teardown_ = eng::AtTeardown([] { Instance.Reset(); });
};
