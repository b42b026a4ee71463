#pragma once
// Picture sequences and fades the step scenes play between the player's
// actions, started on their first frame or by a wired operation; most run
// their own done list at the end so scenes can chain them. A second call
// while one runs starts a second, independent run. Fades act on the alpha
// of the sprite's material; waits run in the game's scaled time.
//
// FrameByFrameActice_Vek: shows its items one by one, `timeDelay` apart
// (with isStep the earlier ones stay), then its done list.
// Active_Frame_Sp2: after `timeDelay`, one item every `time` (only it
// shown), then 0.5 s later its completion.
// ActiveFrame_Sp5: after `timeDelay`, turns ItemRotate over `time` while
// its items appear evenly, then 0.5 s later its completion.
// Frame_LvlSp5: swaps its sprite's picture every `time`, holds the last
// one for a second period, then its lists. Egg_spc_4: shows its items one
// by one, 0.2 s apart, then fades its sprites out and shows the egg.
// Cheese_LvlSp4: fades its sprites in one after another, then its lists.
// Active_Object_Sp2: each call shows only the next item; past the last,
// a call hides them all.
// Opacity_Item: fades its On sprites in and its Off sprites out.
// Opacity_On/Off_LvlSp4 (after `timeDelay`) and _LvlSp5: fade their own
// sprite in, or out and then hide it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace eng {
class SpriteRenderer;
}

using ObjectList = std::vector<eng::Ref<eng::GameObject>>;
using SpriteList = std::vector<eng::Ref<eng::SpriteRenderer>>;

class FrameByFrameActice_Vek : public eng::Component {
public:
    ObjectList items;
    float timeDelay = 0;
    bool isStart = false;
    bool isStep = false;  // earlier items stay shown
    std::vector<eng::EventList> EventDones;

    void Start() override;
    void OnActive();
    static void RegisterMethods(eng::MethodTable& m) { m.Add("OnActive", &FrameByFrameActice_Vek::OnActive); }

private:
    eng::Routine Run();
};

// The completion Active_Frame_Sp2 and ActiveFrame_Sp5 share.
class FrameCompletion : public eng::Component {
public:
    static constexpr float kAfter = 0.5f;

    float time = 0, timeDelay = 0;
    ObjectList items;
    std::vector<eng::EventList> EventDones;
    ObjectList ObjActives, ObjHides;
    eng::AudioClipPtr soundDone;

protected:
    void Complete();
};

class Active_Frame_Sp2 : public FrameCompletion {
public:
    void OnAction();
    static void RegisterMethods(eng::MethodTable& m) { m.Add("OnAction", &Active_Frame_Sp2::OnAction); }

private:
    eng::Routine Run();
};

class ActiveFrame_Sp5 : public FrameCompletion {
public:
    eng::Ref<eng::GameObject> ItemRotate;
    eng::Vector3 targetRotion{0, 0, 0};  // local Euler angles

    void OnAction();
    static void RegisterMethods(eng::MethodTable& m) { m.Add("OnAction", &ActiveFrame_Sp5::OnAction); }

private:
    eng::Routine Run();
};

class Frame_LvlSp5 : public eng::Component {
public:
    eng::Ref<eng::SpriteRenderer> sprender;
    std::vector<eng::SpritePtr> sprs;
    float time = 0;
    std::vector<eng::EventList> EventDones;
    ObjectList itemHides, itemShows;

    void Start() override;

private:
    eng::Routine Run();
};

class Egg_spc_4 : public eng::Component {
public:
    static constexpr float kFrame = 0.2f, kFade = 1;

    ObjectList items;
    eng::Ref<eng::GameObject> egg;
    SpriteList sprs;

    void Start() override;

private:
    eng::Routine Run();
};

class Cheese_LvlSp4 : public eng::Component {
public:
    float time = 0;
    SpriteList sprs;
    std::vector<eng::EventList> EventDones;
    ObjectList itemHides, itemShows;

    void Start() override;

private:
    eng::Routine Run();
};

class Active_Object_Sp2 : public eng::Component {
public:
    int index = 0;  // the next item to show
    ObjectList items;

    void OnActive();
    static void RegisterMethods(eng::MethodTable& m) { m.Add("OnActive", &Active_Object_Sp2::OnActive); }
};

class Opacity_Item : public eng::Component {
public:
    bool isStart = false;
    float time = 0.35f;
    float time_Delay = 0;
    SpriteList On, Off;

    void Start() override;
    void OnDestroy() override;
    void OnOpacity();
    void OffOpacity();
    static void RegisterMethods(eng::MethodTable& m);
};

// The level fades of their own sprite: in (the renderer off until then),
// or out and then hidden.
class Opacity_On_LvlSp4 : public eng::Component {
public:
    float time = 0, timeDelay = 0;
    void On();
    static void RegisterMethods(eng::MethodTable& m) { m.Add("On", &Opacity_On_LvlSp4::On); }
};
class Opacity_Off_LvlSp4 : public eng::Component {
public:
    float time = 0, timeDelay = 0;
    void On();
    static void RegisterMethods(eng::MethodTable& m) { m.Add("On", &Opacity_Off_LvlSp4::On); }
};
class Opacity_On_LvlSp5 : public eng::Component {
public:
    float time = 0;
    void On();
    static void RegisterMethods(eng::MethodTable& m) { m.Add("On", &Opacity_On_LvlSp5::On); }
};
class Opacity_Off_LvlSp5 : public eng::Component {
public:
    float time = 0;
    void On();
    static void RegisterMethods(eng::MethodTable& m) { m.Add("On", &Opacity_Off_LvlSp5::On); }
};
