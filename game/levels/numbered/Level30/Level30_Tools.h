#pragma once
// The manicure's scratch tools, each working only in its own step. The
// wipe erases the dirt; the buff, the hardener, the polish and the glossy
// coat each paint their coat on (its surface is filled 1 s after their
// first frame, real time). A press in turn scratches and starts the loop;
// out of turn it does nothing but the turn, and its release is a wrong
// action. Every release goes home; in turn it then tests the threshold and,
// past it, ends the step. The hardener, the polish and the coat turn upright
// while held and back on release. Only the coat is a task.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/ItemGame.h"
#include "game/toolkit/HeldScratchTool.h"

class Level30_ScratchTool : public HeldScratchTool {
public:
    float progressClean = 0;
    float rotateBegin = 0;  // degrees, 0 to 360, at the first frame

    static constexpr float kArmDelay = 1;

    Level30_ScratchTool(int step, const Choices& c, bool turns) : HeldScratchTool(c), step_(step), turns_(turns) {}
    void Start() override;
    void OnDown() override;
    void OnUp() override;

protected:
    static Choices Painted(float threshold) { return Painting(threshold, kArmDelay); }
    bool MayPress() const override;
    void Refused() override;
    void Missed() override {}  // home already
    // Index moves on, the tool goes off and its coat shows whole.
    void EndStep(bool clear);

private:
    int step_;
    bool turns_;
};

class Level30_Wipe : public Level30_ScratchTool {
public:
    eng::Ref<eng::GameObject> trfScrath;  // hidden when the nails are clean
    Level30_Wipe() : Level30_ScratchTool(0, Scrubbing(0, 0), false) {}

protected:
    void Finish() override;
};

class Level30_Buff : public Level30_ScratchTool {
public:
    eng::Ref<eng::Transform> trfNextPhase;  // slid in when buffing ends
    Level30_Buff() : Level30_ScratchTool(3, Painted(0), false) {}

protected:
    void Finish() override;
};

class Level30_Hardener : public Level30_ScratchTool {
public:
    Level30_Hardener() : Level30_ScratchTool(4, Painted(0), true) {}

protected:
    void Finish() override { EndStep(true); }
};

class Level30_Nail : public Level30_ScratchTool {
public:
    Level30_Nail() : Level30_ScratchTool(5, Painted(0), true) {}

protected:
    void Finish() override { EndStep(true); }
};

// The last step: it reports the level's task (`task`, on its object) and
// runs the closing show, whose end invokes ClickEvent a second time.
class Level30_Glossy : public Level30_ScratchTool {
public:
    eng::Ref<ItemGame> task;
    eng::Ref<eng::Transform> trfPhase2, trfPhase3;
    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::GameObject> trfEffect;
    eng::AudioClipPtr clip;

    static constexpr float kShowY = 1.5f, kHandOutX = -20, kShowTime = 1, kShowWait = 3, kAwayY = -5, kAwayTime = 0.5f;

    Level30_Glossy() : Level30_ScratchTool(6, Painted(0), true) {}

protected:
    void Finish() override;

private:
    void Show();
};
