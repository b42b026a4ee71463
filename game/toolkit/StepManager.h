#pragma once
// Runs a level as an ordered list of steps. Only the current step's items
// count: every step-drag item compares the index of its step with `index`
// before a drop is accepted. A finished step reacts, the manager moves on,
// and the step reports itself to the level as one of its tasks.
//
// The statics belong to the loaded scene. All of them go back to their start
// values when a manager is created, so one scene's praise setting never
// carries into the next scene before that scene's manager has started.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Teardown.h"
#include "game/core/SceneInstance.h"

class ItemStep;

class StepManager : public SceneInstance<StepManager> {
    // The start values of the statics below.
    static void ResetStatics();

public:
    static inline int index = 0;                 // the current step
    static inline bool isEmoji = false;          // wrong-step presses make the face angry
    static inline bool isEmojiDone = false;      // a finished step shows praise
    static inline float delayTimeComplete = 0;   // wait before the last step reports
    static inline const int staticsTeardown = eng::AtTeardown([] { ResetStatics(); });

    std::vector<eng::Ref<ItemStep>> itemSteps;  // play order; at least one
    bool isActiveEmoji = false;
    bool isActiveEmojiDone = false;
    eng::AudioClipPtr clip;  // the last step's sound; none: a random finishing clip
    float timeDelayWin = 0;
    std::vector<eng::AudioClipPtr> _clipDones;
    bool isStepByStep = false;  // only the current step shows; finished ones slide left

    void Start() override;
    // Moves to the next step; true when the one just finished was the last.
    bool Next();
    // One random clip of _clipDones on the loop channel as a single sound.
    void OnCipDone();
    void UpdateHint();
    void RemapRefs(const eng::RefRemap& remap) override;

    static void RegisterMethods(eng::MethodTable& m);

protected:
    void InitAwake() override;

};
