#pragma once
// The laundry room's pieces. Everything movable follows the finger; "back"
// is a 0.2 s move to where it lay.
//
// A towel counts over its kind's compartment and takes the next place of
// its kind; any other thing counts over its own place; either only once the
// parts it waits for (its cabinet door) are done. A piece of clothing goes
// into the open machine, and after the wash onto its hook. The bottles pour
// only into the open machine once every piece is in. The button starts the
// wash only with the door shut, every piece in and both bottles poured; the
// washing animation's events fade the dirt over the clip's length and free
// the clothes at its end. The window, with every piece hung, lets the sun in.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"

namespace Level193 {
constexpr eng::Vector2 kDrum{-3.16f, -4.17f};
constexpr float kDrumReach = 1.43f;
constexpr int kHeldOrder = 20;
}  // namespace Level193

class Level193_Washing_Close;

class Level193_DoorTable : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> trfDoorOpen;
    eng::AudioClipPtr clipOpen;

    void Start() override;
    // Shown shut again; its bridge stays off.
    void CloseDoor();
};

class Level193_DragDropPhase1 : public eng::Component {
public:
    bool IsTowel1 = false, IsTowel2 = false;
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Vector3 posBegin{0, 0, 0};
    eng::Vector3 posEnd{0, 0, 0};
    eng::Vector3 boxSize{0.5f, 0.5f, 0};
    std::vector<eng::Ref<eng::SpriteRenderer>> renders;
    int layerDone = 0;
    std::vector<eng::Ref<TouchSpriteRenderer>> requirment;
    eng::SpritePtr sprDone;

    static constexpr eng::Vector2 kTowel1{2, -3.99f}, kTowel2{0.05f, -3.99f};
    static constexpr float kTowelReach = 1;

    void Start() override;

private:
    void OnUp();
    void Orders(int order) const;
    void Back();
    void Place(eng::Vector3 at, int order, bool done);
};

class Level193_DragDropPhase2 : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Vector3 posBegin{0, 0, 0};
    eng::Vector3 posEnd{0, 0, 0};   // in the machine
    eng::Vector3 posEnd2{0, 0, 0};  // its hook
    eng::Ref<eng::Transform> trfEnd2;
    eng::Ref<eng::SpriteRenderer> render, render2;  // the dirt, the piece
    eng::Ref<Level193_Washing_Close> level193_Washing_Close;
    bool newPhase = false;

    static constexpr float kHookReach = 0.75f;

    void Start() override;
    void Clean(float duration);
    void PhoiDo();

private:
    void OnUp();
    void Back(int order);
};

// The powder and the softener.
class Level193_Bottle : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Vector3 posBegin{0, 0, 0};
    eng::Ref<eng::SpriteRenderer> render;
    eng::SpritePtr sprOn, sprOff;
    eng::Ref<Level193_Washing_Close> level193_Washing_Close;
    eng::Ref<eng::SpriteRenderer> render1;  // the stream
    eng::Ref<eng::SpriteRenderer> render2;  // the product in the machine
    eng::AudioClipPtr clip;

    static constexpr int kRestOrder = -5;

    void Start() override;
    void Clean(float duration);

protected:
    virtual eng::Vector3 PourAt() const = 0;

private:
    void OnUp();
    void Back();
};

class Level193_Powder : public Level193_Bottle {
protected:
    eng::Vector3 PourAt() const override { return {-2.17f, -1.68f, 0}; }
};

class Level193_Softener : public Level193_Bottle {
protected:
    eng::Vector3 PourAt() const override { return {-2.002f, -2.188f, 0}; }
};

class Level193_Washing_Close : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> trfWashingOpen;
    eng::AudioClipPtr clipClose;

    void Start() override;
    // The machine is shut while this door shows.
    bool Shut() const { return gameObject()->activeSelf(); }
};

class Level193_Washing_Open : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> trfWashingClose;
    eng::AudioClipPtr clipOpen;

    void Start() override;
};

class Level193_ButtonWashing : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::AudioClipPtr clipOpen;
    eng::Ref<eng::Animator> anim;
    eng::Ref<TouchSpriteRenderer> touchDisable;
    eng::Ref<eng::Transform> trfClose;
    eng::Ref<TouchSpriteRenderer> softener, powder;

    void Start() override;

private:
    void OnDown();
};

class Level193_Washing : public eng::Component {
public:
    std::string clip;  // the washing animation's state; its length is the wash's fade time
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::AudioSource> source;
    eng::AudioClipPtr clipCount, clipEnd;
    std::vector<eng::Ref<Level193_DragDropPhase2>> dragDrop2;
    eng::Ref<Level193_Powder> powder;
    eng::Ref<Level193_Softener> softener;
    eng::Ref<eng::SpriteRenderer> renderButton;
    eng::SpritePtr sprOn, sprOff;
    eng::Ref<TouchSpriteRenderer> buttonWashing;
    eng::Ref<TouchSpriteRenderer> touchEnable;

    // Bound to the washing animation's events.
    void StartSource();
    void PlaySoundCount();
    void EndSource();
};

class Level193_Window : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    eng::SpritePtr sprOpen;
    eng::Ref<eng::SpriteRenderer> renderSun;

    static constexpr float kSunTime = 1;

    void Start() override;

private:
    void OnDown();
};
