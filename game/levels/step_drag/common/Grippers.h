#pragma once
// Step-drag grippers and collectors.
//
// ItemDrag_Gap: tongs. In its step the tip grabs the first loose object in
// reach (its jaw closes to 20 degrees) and carries it; each drag event
// tests whether the held object has reached its own destination, which
// then shows while the object goes. A delivery with others left plays the
// tongs' clip; the last one finishes the step and sends the tongs home.
// Released while holding, the tongs go home (the base release) with the
// object still in the jaw.
//
// ItemTargert_Vek: a loose object for the tongs. Dragged by hand it only
// follows the finger and goes back on release (angry face on the press when
// the manager allows it).
//
// itemDrag_Lerp: a handle pulled up a fixed path from point_0 to point_1;
// it only rises. Its frames step with the share of the path left (a frame
// per fifth, the first from 100 % to 90 %); the last frame finishes it, and
// so does coming within 0.1 of the end, which also counts a move. A path of
// no length counts as at its end.
//
// ItemDropAll_Vek: a drop slot that takes each of its items on its own spot
// and reports its step once every item is in.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/render/Camera.h"
#include "game/toolkit/ItemDrag_Vek.h"
#include "game/toolkit/ItemDrop_Vek.h"

class ItemStep;

class ItemTargert_Vek : public eng::Component, public eng::IPointerHandler {
public:
    bool isDone = false;
    eng::Ref<eng::GameObject> ObjTarget;  // the destination, shown on delivery
    float radius = 1.5f;
    eng::Ref<eng::Camera> cam;
    eng::Vector3 point{0, 0, 0};

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    // Within reach of the destination: delivered (true).
    bool IsDone();
};

class ItemDrag_Gap : public ItemDrag_Vek {
public:
    static constexpr float kJawClosed = 20;

    eng::Ref<eng::GameObject> Objpoint;  // the tip
    eng::Ref<ItemTargert_Vek> itemItarget;  // held now
    std::vector<eng::Ref<ItemTargert_Vek>> itemItargets;
    float radius = 0.5f;
    eng::Ref<ItemStep> itemStep;
    float rotateZ = 0;
    eng::Ref<eng::GameObject> gapObj;  // the jaw

    void OnStart() override;
    void OnDrag() override;
    void Update() override;

private:
    void Jaw(float z);
    void Hold();
};

class itemDrag_Lerp : public ItemDrag_Vek {
public:
    static constexpr float kAtEnd = 0.1f;

    eng::Ref<ItemStep> itemStep;
    eng::Ref<eng::GameObject> point_0, point_1;
    float point_y = 0;  // the highest world y reached
    std::vector<eng::Ref<eng::GameObject>> items;  // frames, first to last

    void OnStart() override;
    void OnDrag() override;
    void OnDrop() override {}

    // The frame for the share of the path still left: 0 from 100 % to
    // 90 %, then one per fifth, 5 below 10 %; a path of no length is at its end.
    static int FrameFor(float left, float length);

private:
    void ShowOnly(int frame);
    void Finish(bool countMove);
};

class ItemDropAll_Vek : public ItemDrop_Vek {
public:
    std::vector<eng::Ref<ItemDrag_Vek>> itemDrag_Veks;
    std::vector<eng::Ref<eng::GameObject>> Points;  // one spot per item, same order

    void SetItem(ItemDrag_Vek* item) override;
    void GetItem(ItemDrag_Vek* item) override;
};
