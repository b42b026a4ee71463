#pragma once
// One mole hole. A slot of the hammer brings its mole up as that slot's
// character (skin "M<slot>", animations "M<slot>_Appear", "_Idle", "_Hit",
// "_Stun", "_Disappear", "_Idle_Hide"); a press on the hole's collider is a
// hit attempt. The press comes straight from the collider, so it is not
// held back while a popup is open; only a press on a control of the popup
// (a switch of the pause over a hole) is left to the popup.
//
// Free (IsCheck clear, hidden) -> up (IsCheck, CanAttack) -> hit or timed
// out -> down, and 1 s later free again.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/IPointerHandler.h"

class Level141_Hammer;
class MixAndMatchSkin;
class SpineAnim;

class Level141_Mole : public eng::Component, public eng::IPointerHandler {
public:
    bool CanAttack = false;  // can be hit; its slot's timer runs
    bool IsCheck = false;    // taken by a slot
    eng::Ref<SpineAnim> anim;         // on this object, on its first frame
    eng::Ref<MixAndMatchSkin> skin;   // on this object, on its first frame
    eng::Ref<Level141_Hammer> hammer;
    eng::Ref<eng::Transform> trfHammer;  // the hammer drawn over this hole
    eng::AudioClipPtr clipHit, clipAppear, clipDisappear;
    std::vector<eng::AudioClipPtr> clipMoles;  // one voice per character, slot - 1
    int _Index = 1;                            // the slot served, 1 to 3

    static constexpr float kFreeDelay = 1;  // down, then free again after this (real time)

    void Start() override;
    void OnMouseDown() override;

    void OnShow(int Index);
    void OnHide(std::function<void()> eventDone);
    void OnHit(std::function<void()> eventDone);

    // The current slot's animation of that suffix ("_Idle" -> "M2_Idle").
    std::string Animation(const char* suffix) const;

private:
    void Play(const char* suffix, bool loop, std::function<void()> then = nullptr);
    void GoDown(std::function<void()> eventDone);
    void SwingHammer();
};
