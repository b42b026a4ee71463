#pragma once
// The spray and the feather duster, two held tools on one surface. Each is
// gated by its requirement list and punishes a press made too early: its
// release sends it home with a wrong action. A tool hears its meter only
// after a press that passed its gate (Active), so the duster ignores what
// the spray's painting reports.
//
// The spray paints cleaner on (the surface is filled 1 s after its first
// frame and laid over the grime) and mirrors itself by the finger's side of
// the screen, its nozzle 1.01 to that side; with 95 % covered it turns the
// surface over to the duster (Erase, a 3 x 3 brush, no offset), readies it
// and leaves. The duster wipes it away; at 98 % it leaves with its sparkle.
// Neither is a task: each raises Event when it finishes.
#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/toolkit/HeldScratchTool.h"

class Level53_Tool : public HeldScratchTool {
public:
    eng::Ref<eng::Transform> trfScrath;  // the surface's object
    bool Active = false;                 // the last press passed the gate
    eng::EventList Event;

    explicit Level53_Tool(const Choices& c) : HeldScratchTool(c) {}
    void Start() override;
    void OnDestroy() override;
    void OnDown() override;
    void OnUp() override;
    TouchSpriteRenderer* GetTouch() const { return touch.get(); }

protected:
    void Refused() override;

private:
    eng::EventToken heard_ = 0;
};

class Level53_FeatherDuster;

class Level53_Wash : public Level53_Tool {
public:
    eng::Ref<Level53_FeatherDuster> wiper;
    eng::Ref<eng::GameObject> trfSpray;  // the cloud, shown while held
    eng::Ref<eng::GameObject> trfDirty;

    static constexpr float kCovered = 0.05f;
    static constexpr float kArmDelay = 1;
    static constexpr eng::Vector3 kLayerAt{-0.03f, 2.85f, 0};  // under the level's root, at the world origin
    static constexpr eng::Vector3 kNozzle{1.01f, 1.26f, 0};    // to the finger's side, above it
    static constexpr ScratchSteps::Brush kDusting{{3, 3}, {0, 0, 0}};

    Level53_Wash() : Level53_Tool(Painting(kCovered, kArmDelay).Placed(kLayerAt)) {}
    void OnDrag() override;

protected:
    void Effect(bool on) override {
        if (trfSpray) trfSpray->SetActive(on);
    }
    void Finish() override;
};

class Level53_FeatherDuster : public Level53_Tool {
public:
    eng::Ref<eng::GameObject> trfEffect;  // optional
    // Optional: its bool "Action" is on from a press that passed the gate
    // to that press's release (the feathers at work).
    eng::Ref<eng::Animator> anim;

    static constexpr float kClean = 0.98f;
    static constexpr float kResetDelay = 0.1f;

    Level53_FeatherDuster() : Level53_Tool(Scrubbing(kClean, 0)) {}
    // 0.1 s later: the surface whole again and measured, `progress` 0.
    void OnReset();

protected:
    void Effect(bool on) override {
        if (anim) anim->SetBool("Action", on);
    }
    void Finish() override;
};

// Three more scripts of the level that do nothing.
class Level53_Dust : public eng::Component {};
class Level53_Slime : public eng::Component {};
class Level53_Wiper : public eng::Component {};
