#pragma once
// The cleaning tools. Every tool follows the finger and goes home on
// release; one that waits for another part (its requirement, a bridge still
// on) works nothing and its release is met with the angry face.
//
// The first screen's brush wipes the dust away. The box is cleaned in four
// steps, then the lid the same way: the gel dabbed on its spot, the foam
// brush painting foam over it (done, the foam is whole and left for the
// shower), the shower painting water on while it washes the foam off (done,
// the water is whole for the wiper), the wiper taking the water off. The
// controller then turns the box tools over to the lid's surfaces.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/HeldScratchTool.h"
#include "game/toolkit/Rubsheet.h"

namespace Level95 {
using Rubsheet = RubsheetAsset::Rubsheet;
using Meter = RubsheetAsset::EraseProgress;
constexpr float kArm = 1.5f;  // the surfaces are readied this long after the first frame (real time)
constexpr int kHeldOrder = 10;
constexpr int kRestOrder = 1;

// One meter listened to, its reports kept in `*into`.
class Listening {
public:
    void Listen(eng::Component& owner, Meter* meter, float* into);
    void Drop();

private:
    eng::Ref<Meter> meter_;
    eng::EventToken token_ = 0;
};
}  // namespace Level95

class Level95_Brush : public HeldScratchTool {
public:
    eng::Ref<TouchSpriteRenderer> touchRequirment;  // one bridge; none: always free
    eng::Ref<eng::Animator> anim;                   // runs while held (optional)
    eng::EventList EventDone;

    Level95_Brush() : HeldScratchTool(Scrubbing(0.95f, Level95::kArm)) {}
    void OnDown() override;
    void OnUp() override;

protected:
    bool MayPress() const override;
    void Refused() override;
    void Finish() override;
};

class Level95_CleaningGel : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::Transform> trfCenter;
    eng::Ref<eng::Transform> trfGel;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector2 posBegin{0, 0};

    static constexpr eng::Vector2 kReach{0.5f, 0.35f};

    void Start() override;
    void OnReset() {
        if (touch) touch->ActiveTrue();
    }

private:
    void OnUp();
};

// What the box tools share: the bridge, the requirement, the picture, the
// loop sound, the way home.
class Level95_BoxTool : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<TouchSpriteRenderer> touchRequirment;
    eng::Ref<eng::AudioSource> source;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector2 posBegin{0, 0};

    void Start() override;
    void OnDestroy() override { Forget(); }

protected:
    bool Met() const { return !touchRequirment || !touchRequirment->enabled(); }
    virtual void Listen() = 0;
    virtual void Forget() = 0;
    virtual void Ready() = 0;            // the delayed preparation
    virtual void Pressed() {}            // every press, before the gate
    virtual void Begin() = 0;            // a press that passes
    virtual void Dragged() {}            // each drag while free
    virtual void Released() {}           // every release, before the gate
    virtual void Check() = 0;            // a free release
    // The source's volume; only with the sound setting on unless `always`.
    void Volume(bool loud, bool always = false) const;

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

class Level95_Brush2 : public Level95_BoxTool {
public:
    eng::Ref<Level95::Rubsheet> rubsheetFoamBox;
    eng::Ref<Level95::Meter> eraseProgressFoamBox;
    eng::Ref<Level95::Rubsheet> rubsheetFoamLid;
    eng::Ref<Level95::Meter> eraseProgressFoamLid;
    eng::Ref<eng::Transform> trfDirtyBox, trfDirtyLid;
    eng::Ref<eng::Transform> trfGel;
    eng::Ref<eng::Transform> trfEffect;
    std::vector<eng::SpritePtr> sprOnOff;  // 0: held, 1: idle
    eng::Vector2 size{3.4f, 4.56f};        // half extents of the area where it is heard
    float progress = 0;

    static constexpr eng::Vector2 kLidArea{3.42f, 2.42f};

    void OnReset();

protected:
    void Listen() override { listening_.Listen(*this, eraseProgressFoamBox.get(), &progress); }
    void Forget() override { listening_.Drop(); }
    void Ready() override;
    void Pressed() override;
    void Begin() override;
    void Dragged() override;
    void Released() override;
    void Check() override;

private:
    Level95::Listening listening_;
};

class Level95_Wash : public Level95_BoxTool {
public:
    eng::Ref<Level95::Rubsheet> rubsheetWaterBox;
    eng::Ref<Level95::Meter> eraseProgressWaterBox;
    eng::Ref<Level95::Rubsheet> rubsheetWaterLid;
    eng::Ref<Level95::Meter> eraseProgressWaterLid;
    eng::Ref<Level95::Rubsheet> rubsheetFoamBox;
    eng::Ref<Level95::Meter> eraseProgressFoamBox;
    eng::Ref<Level95::Rubsheet> rubsheetFoamLid;
    eng::Ref<Level95::Meter> eraseProgressFoamLid;
    eng::Ref<eng::Transform> trfEffect;
    float progressFoam = 0;
    float progressWater = 0;

    void OnReset();

protected:
    void Listen() override;
    void Forget() override;
    void Ready() override;
    void Begin() override;
    void Released() override;
    void Check() override;

private:
    Level95::Listening water_, foam_;
};

class Level95_Wiper : public Level95_BoxTool {
public:
    eng::Ref<Level95::Rubsheet> rubsheetWaterBox;
    eng::Ref<Level95::Meter> eraseProgressWaterBox;
    eng::Ref<Level95::Rubsheet> rubsheetWaterLid;
    eng::Ref<Level95::Meter> eraseProgressWaterLid;
    eng::Vector2 size{3.4f, 4.56f};
    float progress = 0;

    void OnReset();

protected:
    void Listen() override { listening_.Listen(*this, eraseProgressWaterBox.get(), &progress); }
    void Forget() override { listening_.Drop(); }
    void Ready() override {}
    void Begin() override;
    void Dragged() override;
    void Released() override;
    void Check() override;

private:
    Level95::Listening listening_;
};
