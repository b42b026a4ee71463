/*
 * Starts a fill tween and a separate timer of the same length, and the timer, not the tween, calls
 * LoadEvent through the name registered in RegisterMethods.
 */
#include "game/ui/Popup_Splash.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace {
constexpr const char* kLoadEvent = "LoadEvent";
}

void Popup_Splash::RegisterMethods(eng::MethodTable& m) { m.Add(kLoadEvent, &Popup_Splash::LoadEvent); }

void Popup_Splash::InitAwake() { gameObject()->SetActive(false); }

void Popup_Splash::RemapRefs(const eng::RefRemap& remap) { remap.Remap(imgProcess); }

float Popup_Splash::progress() const { return imgProcess ? imgProcess->fillAmount() : 1.0f; }

void Popup_Splash::CallStart(float time, std::function<void()> _eventDone) {
    gameObject()->SetActive(true);
    // A LoadEvent still pending from an earlier call would run the new action at the old time.
    CancelInvoke(kLoadEvent);
    if (imgProcess) {
        eng::Tween::KillTarget(imgProcess.get());
        imgProcess->SetFillAmount(0);
        eng::Tween::FillAmountTo(*imgProcess, 1, time).SetEase(eng::Ease::Linear);
    }
    eventDone = std::move(_eventDone);
    Invoke(kLoadEvent, time);
}

void Popup_Splash::CallStart2(float time, std::function<void()> _eventDone) { CallStart(time, std::move(_eventDone)); }

void Popup_Splash::LoadEvent() {
    // The timer may fire before the tween's last update, so the bar is set full here.
    if (imgProcess) imgProcess->SetFillAmount(1);
    // Runs a copy, so the action may assign eventDone, as CallStart does, without destroying the
    // function being run.
    if (auto done = eventDone) done();
    eng::Ref<Popup_Splash> self(this);
    eng::Tween::DelayedCall(kHideAfter, [self] {
        if (Popup_Splash* splash = self.get()) splash->gameObject()->SetActive(false);
    });
}
