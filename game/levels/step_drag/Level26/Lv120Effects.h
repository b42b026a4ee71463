#pragma once
// The scene components of the pipe scenes, started by touches or by the
// scene's event lists; none reports to a step by itself.
//
// Swipe_Pipe_Lv120: an old pipe the player swipes down between its two
// ends (never up); once less than 0.75 above its lower end it fires, once.
// CheckDoneStepSwipe: Done (wired) fires its lists when none of its
// swipes is left, and again at every later call.
// Opacity_Lvl120: Opacity (wired) fades its `On` sprites in from nothing
// or its `Off` sprites out, after `time_Delay`, over `time`.
// Opacity_StepByStep_Lv120: each OnOpacity (wired) raises the sprite's
// alpha by one step: from stepPlus x n to stepPlus x (n + 1) at call n.
// Active_Col_Lv120: shows its object on the first frame and half a second
// later switches each collider on or off as `_isAc` says.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Vector.h"

namespace eng {
class Camera;
class Collider2D;
class SpriteRenderer;
}  // namespace eng

class Swipe_Pipe_Lv120 : public eng::Component, public eng::IPointerHandler {
public:
    static constexpr float kEnd = 0.75f;    // fires this near its lower end
    static constexpr float kSoundStep = 1;  // the drag sound at most once a unit

    eng::Ref<eng::Camera> cam;
    eng::Ref<eng::GameObject> pointFirst, pointLast;  // upper and lower end
    bool Alive = true;
    std::vector<eng::EventList> EventDones;
    std::vector<eng::Ref<eng::GameObject>> ObjActives, ObjHides;
    eng::AudioClipPtr _clipDrag;
    eng::Vector3 _pointStart{0, 0, 0};

    void Start() override;
    void OnMouseDrag() override;
};

class CheckDoneStepSwipe : public eng::Component {
public:
    std::vector<eng::Ref<Swipe_Pipe_Lv120>> swipes;
    std::vector<eng::EventList> EventDones;
    std::vector<eng::Ref<eng::GameObject>> ObjActives, ObjHides;

    void Done();
    static void RegisterMethods(eng::MethodTable& m);
};

class Opacity_Lvl120 : public eng::Component {
public:
    bool isOn = false;
    float time = 0.35f;
    float time_Delay = 0;
    std::vector<eng::Ref<eng::SpriteRenderer>> On, Off;

    void Opacity();
    void OnOpacity();
    void OffOpacity();
    void OnDestroy() override;
    static void RegisterMethods(eng::MethodTable& m);
};

class Opacity_StepByStep_Lv120 : public eng::Component {
public:
    float time = 0;
    eng::Ref<eng::SpriteRenderer> sprMain;
    float stepPlus = 0;  // alpha per call
    int step = 0;        // calls so far

    void OnOpacity();
    static void RegisterMethods(eng::MethodTable& m);
};

class Active_Col_Lv120 : public eng::Component {
public:
    static constexpr float kWait = 0.5f;

    eng::Ref<eng::GameObject> Main;
    std::vector<eng::Ref<eng::Collider2D>> cols;
    std::vector<bool> _isAc;  // one per collider

    void Start() override;

private:
    eng::Routine Switch();
};
