#pragma once
// The grooming tools. Every tool follows the finger whether or not it may
// work yet; each waits for one other part to be finished (its requirement,
// a bridge switched off). A release before that goes home with the angry
// face and the character's sad mouth. None of them is a task: the
// controller reports the level.
//
// Touch tools treat a list of targets: on each drag, the first target whose
// world x and y lie within the tool's box of its working point is treated
// and taken off the list. With the list empty, the next release finishes
// the tool (its bridge off, a love reaction).
//
// Scratch tools work the face's surfaces (see the second half): a spreading
// tool paints its layer on and, when done, leaves the surface whole and in
// erase mode for the removing tool that shares it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/HeldScratchTool.h"
#include "game/toolkit/LevelScript.h"

namespace Level86 {
// The sorting orders of a tool at rest and while held.
constexpr int kRestOrder = 10;
constexpr int kHeldOrder = 12;
constexpr float kTurn = -30;  // degrees about z while held (the tools that turn)
// True once `req` is finished (switched off) or when there is none.
bool Met(const TouchSpriteRenderer* req);
// A wrong release: the angry face and the sad mouth.
void Wrong();
void CloseEyes(bool on);
}  // namespace Level86

// ---- touch tools ----

class Level86_TouchTool : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<TouchSpriteRenderer> touchRequirment;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<eng::Transform> trfCenter;
    eng::Vector2 posBegin{0, 0};

    void Start() override;

protected:
    virtual void OnDown() {}
    virtual void OnUp();
    // Treats the first target within reach on this drag; true when one was.
    virtual bool TreatFirst(eng::Vector2 centre) = 0;
    virtual bool Empty() const = 0;
    virtual eng::Vector2 Box() const = 0;
    // Release steps before the requirement test, and once the tool is done.
    virtual void Releasing() {
        if (render) render->SetSortingOrder(Level86::kRestOrder);
    }
    virtual void Finished() {
        if (touch) touch->ActiveFalse();
        LevelScript::Love();
    }
    void Turn(float degrees);
    eng::Vector2 Centre() const;

private:
    void OnDrag();
};

// Takes the first target of `list` within `box` of `centre` off the list and
// hands it to `treat`; true when one was found.
template <class List, class Treat>
bool TreatFirstOf(List& list, eng::Vector2 centre, eng::Vector2 box, Treat treat) {
    const auto it = LevelScript::FirstWithin(list, centre, {.half = box},
                                             [](const auto& t) { return t ? t->transform()->position() : eng::Vector3{1e9f, 1e9f, 0}; });
    if (it == list.end()) return false;
    auto target = *it;
    list.erase(it);
    treat(target);
    return true;
}

// The scissors: cut one hair at a time, at most one per length of the cut
// sound; the eyes shut while they are held. Done, the first screen ends.
class Level86_Keo : public Level86_TouchTool {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> sprHairs;
    eng::AudioClipPtr clipCut;
    eng::Ref<eng::Transform> trfAnim, trfNonAnim;
    bool IsCutting = false;

    static constexpr eng::Vector2 kBox{1.26f, 0.72f};
    static constexpr float kFallTime = 0.5f;
    static constexpr float kFall = 3;

protected:
    void OnDown() override;
    bool TreatFirst(eng::Vector2 centre) override;
    bool Empty() const override { return sprHairs.empty(); }
    eng::Vector2 Box() const override { return kBox; }
    void Releasing() override;
    void Finished() override;
};

// The extractor: each blackhead lights up as it comes out, then goes.
class Level86_Ktm : public Level86_TouchTool {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> sprKtm;
    static constexpr eng::Vector2 kBox{0.26f, 0.25f};
    static constexpr float kLightTime = 0.25f;

protected:
    void OnDown() override;
    bool TreatFirst(eng::Vector2 centre) override;
    bool Empty() const override { return sprKtm.empty(); }
    eng::Vector2 Box() const override { return kBox; }
    void Releasing() override;
};

// The tweezers: each loose hair fades away.
class Level86_Nhip : public Level86_TouchTool {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> sprMuns;
    static constexpr eng::Vector2 kBox{0.26f, 0.25f};
    static constexpr float kFadeTime = 0.25f;

protected:
    void OnDown() override;
    bool TreatFirst(eng::Vector2 centre) override;
    bool Empty() const override { return sprMuns.empty(); }
    eng::Vector2 Box() const override { return kBox; }
};

// The cleanser: dabs it on each spot (the dab shows).
class Level86_Srm : public Level86_TouchTool {
public:
    std::vector<eng::Ref<eng::Transform>> trfSrms;
    static constexpr eng::Vector2 kBox{0.5f, 0.5f};

protected:
    void OnDown() override;
    bool TreatFirst(eng::Vector2 centre) override;
    bool Empty() const override { return trfSrms.empty(); }
    eng::Vector2 Box() const override { return kBox; }
    void Releasing() override;
};

// The face mask: let go over the face it is laid on (its animation then
// runs); let go elsewhere it goes home to be tried again.
class Level86_Mask : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<TouchSpriteRenderer> touchRequirment;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<eng::Transform> trfDrop;
    eng::Vector2 posBegin{0, 0};

    static constexpr eng::Vector2 kBox{2.14f, 2.16f};
    static constexpr eng::Vector3 kLaid{1.93f, -0.72f, 0};
    static constexpr float kLayTime = 0.5f;

    void Start() override;

private:
    void OnUp();
};

// The glasses: taken off at the first release, wherever it is.
class Level86_Glasses : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::EventList EventDone;
    static constexpr int kHeldOrder = 13;

    void Start() override;

private:
    void OnUp();
};

// ---- scratch tools ----

// What the grooming scratch tools share: one requirement, progress from 1,
// the release always going home first, a wrong release's face.
class Level86_ScratchTool : public HeldScratchTool {
public:
    eng::Ref<TouchSpriteRenderer> touchRequirment;
    eng::Ref<eng::SpriteRenderer> render;

    explicit Level86_ScratchTool(Choices c) : HeldScratchTool(Started(c)) {}

    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;

protected:
    bool MayPress() const override { return Level86::Met(touchRequirment.get()); }
    void Refused() override {
        GoHome();
        Level86::Wrong();
    }
    void Finish() override;
    // Before the press gate, on the release before anything else, on each
    // drag of a press that passed, and what finishing leaves behind.
    virtual void Pressing() {
        if (render) render->SetSortingOrder(Level86::kHeldOrder);
    }
    virtual void Releasing() {
        if (render) render->SetSortingOrder(Level86::kRestOrder);
    }
    virtual void Dragging(eng::Vector2 /*pointer*/, eng::Vector2 /*card*/) {}
    virtual void Treated() {}
    // The source's volume, only with the sound setting on.
    void Volume(bool loud) const;
    // Mode, cleared, measured, and the scratch point set, for the tool
    // that removes the layer this one spread.
    void HandOver(eng::Vector3 tip) const;

private:
    static Choices Started(Choices c) {
        c.startProgress = 1;
        return c;
    }
};

class Level86_Remover : public Level86_ScratchTool {
public:
    eng::Ref<eng::Transform> trfDirty;
    static constexpr float kArm = 1.5f;
    static constexpr eng::Vector2 kHeard{1.88f, 1.34f};
    Level86_Remover() : Level86_ScratchTool(Scrubbing(0.95f, kArm)) {}

protected:
    void Pressing() override;
    void Releasing() override;
    void Effect(bool on) override;
    void Dragging(eng::Vector2 pointer, eng::Vector2 card) override;
    void Treated() override;
};

class Level86_ShavinCream : public Level86_ScratchTool {
public:
    eng::Ref<eng::Transform> trfRau;
    static constexpr eng::Vector3 kLayer{0.048f, 1.724f, 0};
    static constexpr eng::Vector3 kTip{0, 1.51f, 0};
    static constexpr eng::Vector3 kShaverTip{0, 1.35f, 0};
    static constexpr eng::Vector2 kHeard{2.14f, 1.02f};
    Level86_ShavinCream() : Level86_ScratchTool(Painting(0.1f, 1).Placed(kLayer)) {}

protected:
    void Arm() override;
    void Dragging(eng::Vector2 pointer, eng::Vector2 card) override;
    void Treated() override;
};

class Level86_Shaver : public Level86_ScratchTool {
public:
    eng::Ref<eng::Transform> trfFoam, trfEffect;
    static constexpr eng::Vector2 kShown{2.14f, 1.02f};
    static constexpr float kTipY = 1.35f;
    Level86_Shaver() : Level86_ScratchTool(Scrubbing(0.95f, 0)) {}

    void OnDown() override;

protected:
    void Releasing() override;
    void Dragging(eng::Vector2 pointer, eng::Vector2 card) override;
    void Treated() override;
};

class Level86_Mrm : public Level86_ScratchTool {
public:
    eng::Ref<eng::Transform> trfEffect;
    std::vector<eng::SpritePtr> sprOnOff;  // 0: on, 1: off
    std::vector<eng::Ref<eng::Transform>> trfSrms;
    static constexpr eng::Vector3 kLayer{0.048f, 2.99f, 0};
    static constexpr eng::Vector3 kTip{0, 0.74f, 0};
    static constexpr eng::Vector3 kRinseTip{2.19f, 1.75f, 0};
    static constexpr eng::Vector2 kRinseBrush{2, 2};
    static constexpr eng::Vector2 kWorked{2.42f, 2.24f};
    Level86_Mrm() : Level86_ScratchTool(Painting(0.1f, 1).Placed(kLayer)) {}

    void OnUp() override;

protected:
    void Pressing() override;
    void Releasing() override;
    void Effect(bool on) override;
    void Arm() override;
    void Dragging(eng::Vector2 pointer, eng::Vector2 card) override;
    void Treated() override;
};

class Level86_Vhs : public Level86_ScratchTool {
public:
    eng::Ref<eng::Transform> trfFoam, trfEffect;
    Level86_Vhs() : Level86_ScratchTool(Scrubbing(0.95f, 0)) {}

protected:
    void Pressing() override;
    void Releasing() override;
    void Treated() override;
};
