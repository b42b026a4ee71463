#pragma once
// The drag tools of the pipe scenes, which the soup level borrows too, each
// a step-drag item reporting with the step's drag test:
//
// IremDrag_lv120: a part carried to its place. Let go inside its box (at
// any step) or, in its own step, within `radius` of its target, it glides
// onto the target, which shows, and hides itself. A part finished outside
// its step reports now; the step keeps that report until its turn.
// IremDrag_Nhip: tweezers. Dragged in their step, their tip picks up the
// first loose object within `radius` and lets it go once it is inside its
// box, where it falls away (or vanishes and switches objects). They report
// at a release once every object is delivered.
// ItemDrag_Point_Lv120: a pipe piece whose tip, let go in its step within
// `radius` of a free socket (the first in list order), glides onto the
// socket's pipe, which shows; the socket stays taken.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/levels/step_drag/common/ItemTargetBox.h"
#include "game/toolkit/ItemDrag_Vek.h"

class ItemStep;

// A target box that fires quietly; its IsDone is wired in scenes.
class ItemTarget_Lv120 : public ItemTargetBox {
public:
    void IsDone();
};

// What the three tools share: the start, the lift on the first drag event
// of a gesture and the settle on release.
class Lv120Drag : public ItemDrag_Vek {
public:
    eng::Ref<ItemStep> itemStep;
    float radius = 0;
    float rotateZ = 0;  // the z turn it rests at (read on its first frame)

    void OnStart() override;

protected:
    // On the first drag event: turned to `heldZ` and scaled to 1.1.
    void Lift(float heldZ);
    // On release: back to its resting turn and scale 1.
    void Settle();
    // The report on success, in order: sound, hook, done, collider off,
    // the step, the done lists.
    void Succeed();
    // Glides onto `place` (turn and world position, 0.2 s), then shows the
    // objects and hides its own.
    void GlideOnto(eng::GameObject* place, std::vector<eng::Ref<eng::GameObject>> shown);
    // Home in 0.2 s, touch objects at rest, depth restacked.
    void GoHome();
};

class IremDrag_lv120 : public Lv120Drag {
public:
    eng::Ref<eng::GameObject> Target;
    eng::Ref<ItemTarget_Lv120> itemTarget;

    void OnDrag() override;
    void OnDrop() override;
};

class ItemTransport_Lvl120 : public eng::Component {
public:
    static constexpr float kFall = 20;       // world units it falls when delivered
    static constexpr float kFallTime = 0.75f;

    bool isDone = false;
    eng::Ref<ItemTargetBox> itemTarget;                 // used while itemTargets is empty
    std::vector<eng::Ref<ItemTargetBox>> itemTargets;   // each takes one object
    std::vector<eng::EventList> EventDones;             // run when picked up
    std::vector<eng::Ref<eng::GameObject>> ObjActives, ObjHides;
    bool isLvlSp5 = false;                              // vanishes and switches objects
    std::vector<eng::Ref<eng::GameObject>> ITEMaCTIVEsP5;
    std::vector<eng::Ref<eng::GameObject>> itemHides;

    bool IsTarget();
    void Done();
    void EventRun();
    void OnDisable() override;
};

class IremDrag_Nhip : public Lv120Drag {
public:
    eng::Ref<eng::GameObject> Point;  // the tip
    std::vector<eng::Ref<ItemTransport_Lvl120>> itemTransports;
    eng::Ref<ItemTransport_Lvl120> itemTransport;  // held now
    eng::Vector3 spaceTouch{0, 0, 0};              // from the pointer
    bool isTouch = false;                          // a gesture is running
    float zotate = 0;                              // turn while held

    void OnDrag() override;
    void OnDrop() override;
    void SetTransport();
    void Done();
};

class ItemTarget_Point_Lv120 : public eng::Component {
public:
    bool isActive = false;  // taken
    eng::Ref<eng::GameObject> pipe;
    eng::Ref<eng::GameObject> pipeParent;
};

class ItemDrag_Point_Lv120 : public Lv120Drag {
public:
    eng::Ref<eng::GameObject> Point;  // the tip
    std::vector<eng::Ref<ItemTarget_Point_Lv120>> itemTargets;  // in priority order
    float Rotate_Z = 0;               // turn while held

    void OnDrag() override;
    void OnDrop() override;
};
