#pragma once
// Washing in a basin. Dirty items (ItemDrag_Clear_SP5) dragged into the
// basin's box in their step join it and are washed; the basin keeps what it
// holds stacked in depth by joining order (the last in front) and pulls an
// item dropped outside its ring in to the ring's edge. Washed items are
// then dragged out onto their own places, each place taking one item. The
// ring and a place's reach are distances in the plane: circles.
// An item dropped into the basin in another step joins it unwashed.
//
// An item that joined the basin belongs to it: when it misses its place it
// goes back into the basin (where it lay when it joined, re-stacked at the
// front), not to where it started.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/ItemDrag_Vek.h"

class ItemStep;
class ItemDrag_Clear_SP5;

class ItemTarget_LvlSp5 : public eng::Component {
public:
    bool isDone = false;  // the place is taken
    void Undo() { isDone = false; }
};

class Join_LvlSp5 : public eng::Component {
public:
    static constexpr float kPullIn = 0.35f;

    bool isClear = false;  // holds water: a join plays the water sound
    bool isDone = false;
    float radius = 1;
    eng::Vector2 size{1, 1};
    eng::Vector2 offset{0, 0};
    std::vector<eng::Ref<ItemDrag_Clear_SP5>> itemSorts;
    float spaceSort = 0.001f;
    eng::Ref<eng::GameObject> point;
    eng::AudioClipPtr soundWater;
    bool isRotate = false;

    bool IsObjectInBox(const eng::GameObject* obj) const;
    void OnJoin(ItemDrag_Clear_SP5* item);
    void RemoveItem(ItemDrag_Clear_SP5* item);
    void SortItem(ItemDrag_Clear_SP5* item);
    void OnMoveJoinCenter(ItemDrag_Clear_SP5* item);
    // Where the pull-in takes the item (its own world point when inside the ring).
    eng::Vector3 RingPoint(const ItemDrag_Clear_SP5* item) const;
    void OnISClear() { isClear = true; }
    void OnClear();
    bool Holds(const ItemDrag_Clear_SP5* item) const;
};

class ItemDrag_Clear_SP5 : public ItemDrag_Vek {
public:
    static constexpr float kDirtDelay = 0.5f, kDirtFade = 1.0f;

    eng::Ref<eng::GameObject> ObjTarget;
    float radius = 0.5f;
    eng::Ref<ItemStep> itemStep;
    eng::Ref<Join_LvlSp5> join_LvlSp;
    bool isClear = false;
    eng::Ref<eng::SpriteRenderer> Dirty;
    eng::Ref<ItemTarget_LvlSp5> itemTarget;
    bool isEmoji = false;

    void OnStart() override;
    void OnDrag() override;
    void OnDrop() override;
    void Clear();

private:
    void Join();
    void GoHome();
};

// A plain step-drag item of the washing level.
class itemDrag_Clear : public ItemDrag_Vek {
public:
    int indexStep = 0;
};
