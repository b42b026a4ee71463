#pragma once
// The zebra groomed into a unicorn. These `Level7_` classes belong to the
// special scene "SPCLV16" and live in their own namespace, apart from the
// numbered level 7's.
//
// The controller, the level's one task: its intro (the rope lowers the
// leaf, the zebra walks in, eats it, idles, and gives way to its figure on
// the raised plank) starts with the level. The comb's last tangle brings
// phase 2 a second later; the whitening moves the hint on, lowers the plank
// and brings phase 3; the last item placed plays the unicorn's outro, and
// only once its action has played (or at once, when it cannot play) is the
// task reported.
//
// Every tool but the straw and the items follows these rules: it goes back
// home in 0.2 s on every release; it is drawn at 100 while held; its own
// loop sound plays while held; and while its requirements are not all off
// it can be moved but does nothing, its release showing the angry face.
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LevelInstance.h"
#include "game/core/SpineAnim.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"
#include "game/toolkit/TouchList.h"

namespace zebra {

using Rubsheet = RubsheetAsset::Rubsheet;
using Meter = RubsheetAsset::EraseProgress;

class Level7_AllPhase : public LevelInstance<Level7_AllPhase> {
public:
    eng::Ref<SpineAnim> anim, animRB;
    eng::Ref<eng::Transform> trfRope, trfLeaf, trfPlank, trfZebra;
    std::vector<eng::Ref<eng::Transform>> trfPhase1;
    eng::Ref<eng::Transform> trfPhase2, trfPhase3;
    TouchList::Touches touchEnds;
    eng::AudioClipPtr clipEat, clipAction, clipBling;

    void Start() override { OnIntro(); }
    void OnIntro();
    void ShowPhase2();
    void ShowPhase3();
    void CheckEnd(TouchSpriteRenderer* touch);

private:
    void Outro();
};

// The tool rules above.
class Level7_Tool : public eng::Component {
public:
    static constexpr int kHeldOrder = 100;

    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    TouchList::Touches touchRequirments;
    eng::Ref<eng::AudioSource> source;
    eng::Vector3 posBegin{0, 0, 0};

    void Start() override;
    void OnDestroy() override;
    virtual bool CheckRequirment() const { return TouchList::AllOff(touchRequirments); }

protected:
    virtual void OnDown() = 0;
    virtual void OnDrag();
    virtual void OnUp() = 0;
    // Back home; drawn at `order` (on arrival when asked).
    void GoHome(bool orderOnArrival = false);
    void Held(bool held);  // the order and the own sound
    // Stores what the meter reports in `progress`.
    void Listen(Meter* meter);
    float progress = 1;

private:
    eng::Ref<Meter> listened_;
    eng::EventToken token_ = 0;
};

class Level7_Straw : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

class Level7_Scissors : public Level7_Tool {
public:
    static constexpr float kReach = 0.5f;
    std::vector<eng::Ref<eng::Transform>> trfHairs;
    eng::Ref<eng::GameObject> trfOn, trfOff;
    eng::Ref<eng::Transform> trfCenter;
    eng::AudioClipPtr clip;

protected:
    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;
};

class Level7_Luoc : public Level7_Tool {
public:
    static constexpr eng::Vector2 kReach{0.75f, 0.5f};
    std::vector<eng::Ref<eng::Transform>> trfHair;
    void OffAllGel();

protected:
    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;
};

// Pink paints its surface on (done at 95 %), white erases its own (done at
// 90 %, which brings phase 3).
class Level7_Brush : public Level7_Tool {
public:
    eng::Ref<Rubsheet> rubsheet;
    eng::Ref<Meter> eraseProgress;

    void Start() override;

protected:
    explicit Level7_Brush(bool paints) : paints_(paints) {}
    void OnDown() override;
    void OnUp() override;

private:
    bool paints_;
};
class Level7_Pink : public Level7_Brush {
public:
    Level7_Pink() : Level7_Brush(true) {}
};
class Level7_White : public Level7_Brush {
public:
    Level7_White() : Level7_Brush(false) {}
};

class Level7_DragDrop : public eng::Component {
public:
    eng::Ref<eng::Transform> trfDrop;
    eng::Vector2 sizeDrop{0.5f, 0.5f};
    std::vector<eng::Ref<eng::GameObject>> trfActives;  // two
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Vector3 posBegin{0, 0, 0};

    void Start() override;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

// ---- the washing cycle and the dryer ----

class Level7_Gel : public Level7_Tool {
public:
    static constexpr float kReach = 0.5f;
    static constexpr int kBlobs = 4;
    std::vector<eng::Ref<eng::GameObject>> trfGel;
    eng::Ref<TouchSpriteRenderer> touchMassage;
    eng::Ref<eng::Transform> trfCenter;

    void Start() override;
    void OffAllGel();

protected:
    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;
};

class Level7_Massage : public Level7_Tool {
public:
    static constexpr eng::Vector3 kFoamTip{0, 0.28f, 0};
    static constexpr eng::Vector3 kRinseTip{-1.317f, 0.557f, 0};
    eng::Ref<Rubsheet> rubsheet;
    eng::Ref<Meter> eraseProgress;
    std::vector<eng::Ref<eng::GameObject>> trfDirty;
    eng::Ref<Level7_Gel> gel;
    eng::Ref<TouchSpriteRenderer> touchActive;
    eng::Ref<eng::GameObject> trfOn, trfOff;

    void Start() override;

protected:
    void OnDown() override;
    void OnUp() override;
};

class Level7_Shower : public Level7_Tool {
public:
    eng::Ref<Rubsheet> rubsheet;
    eng::Ref<Meter> eraseProgress;
    eng::Ref<TouchSpriteRenderer> gel;
    eng::Ref<eng::GameObject> trfwater, trfwater2;
    int IsReset = 0;

    void Start() override;

protected:
    void OnDown() override;
    void OnUp() override;
};

class Level7_HairDryer : public Level7_Tool {
public:
    static constexpr eng::Vector2 kHead{2.32f, 1.6f};
    static constexpr float kFullDry = 3;  // the fur's pace and the wet look's scale

    eng::Ref<Level7_Shower> shower;  // the one requirement
    std::vector<eng::Ref<eng::GameObject>> trfHairDry;
    eng::Ref<eng::SpriteRenderer> renderWater;
    eng::Ref<eng::Transform> trfCenter, trfHead;
    eng::Ref<eng::GameObject> trfWild;
    float timeDry = 3;
    float timeShow = 0;
    int CountDry = 0;
    eng::Color currentCol{1, 1, 1, 1};

    void Start() override;
    bool CheckRequirment() const override;

protected:
    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;
};

}  // namespace zebra
