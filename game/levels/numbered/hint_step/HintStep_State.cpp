/*
 * Gives the level's tools access to the shared singletons that tolerates their absence, and
 * changes the current step. A change goes through StateManager::SetHint, which OnDoneHint reaches
 * after a delay. HintHelper only reads the step, to decide whether a misused tool draws the angry
 * face.
 */
#include "HintStep_State.h"

#include "HintStep_Shared.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/core/EmojiControl.h"
#include "game/core/LevelCtrl.h"

namespace HintStep {

bool Pending() { return LevelCtrl::Instance && LevelCtrl::Instance->PendingAction(); }
StateHint Current() {
    StateManager* s = StateManager::Instance();
    return s ? s->CurrentHint() : StateHint::Hint1;
}
eng::Camera* LevelCamera() { return LevelCtrl::Instance ? LevelCtrl::Instance->cam.get() : nullptr; }
void Play(TypeMusic type) {
    if (MusicManager* m = MusicManager::Instance()) m->PlayAudio(type);
}
void PlayContinuous(TypeMusic type) {
    if (MusicManager* m = MusicManager::Instance()) m->PlayAudioContinuous(type);
}

const char* NameOf(StateHint hint) {
    static const char* const names[] = {"Hint1",  "Hint2",  "Hint3",  "Hint4",  "Hint5",     "Hint6",
                                        "Hint7",  "Hint8",  "Hint9",  "Hint10", "Hint11",    "Hint12",
                                        "Hint13", "Hint14", "Completed", "Stop"};
    // The table follows the enum's order, so a new step must be added at the same place in both; a
    // value outside it gives "?".
    const int i = static_cast<int>(hint);
    return i >= 0 && i < static_cast<int>(std::size(names)) ? names[i] : "?";
}

void StateManager::SetHint(StateHint hint) {
    if (currentHint == StateHint::Stop && hint != StateHint::Stop) return;
    // The step is stored before the event goes out, so listeners that read CurrentHint already see
    // the new one.
    currentHint = hint;
    OnNextHint.Invoke();
    if (EmojiControl::Instance) EmojiControl::Instance->OnLove();
}

namespace HintHelper {

bool HasOtherComponentHandlingCurrentHint(const eng::Component& caller) {
    StateManager* state = eng::FindFirstObjectByType<StateManager>();
    if (!state) return false;
    for (eng::Component* c : caller.gameObject()->GetComponents<eng::Component>()) {
        // The caller is skipped because the question is about its neighbours, and a switched-off
        // neighbour cannot excuse it.
        if (c == &caller || !c->enabled()) continue;
        const auto* step = dynamic_cast<const IRequiredHint*>(c);
        if (step && step->RequiredHint() == state->CurrentHint()) return true;
    }
    return false;
}

void TryCallOnAngry(const eng::Component& caller) {
    if (!caller.enabled()) return;
    if (HasOtherComponentHandlingCurrentHint(caller)) return;
    if (EmojiControl::Instance) EmojiControl::Instance->OnAngry();
}

}  // namespace HintHelper

void OnDoneHint::OnComplete() {
    onMouseUpEvent.Invoke();
    // Read after the listeners have run, so a nextHint they set still counts, while one set during
    // the delay does not.
    const StateHint next = nextHint;
    eng::Tween::DelayedCall(kDelay, [next] {
        eng::Log::Info(std::string("On Complete Hint: ") + NameOf(next));
        if (StateManager* state = StateManager::Instance()) state->SetHint(next);
    }, false).SetLink(*this);
}

}  // namespace HintStep
