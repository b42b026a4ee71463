#pragma once
// The cabinet level's pieces: the doors (a press swaps the closed and the
// open picture), the trash (into the bin or back), the spray and the towel
// (they work whichever surface the controller hands them; without one a
// release is only a wrong action), and the things put away on the five
// screens (held 1.5 above the finger; let go over their slot they settle,
// elsewhere they stay where they fell, each in front of the one before).
// None of them is a task.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"

class Level191_Door : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    void Start() override;

protected:
    virtual void OnDown() = 0;
};

class Level191_Cabinet_Close : public Level191_Door {
public:
    eng::Ref<eng::Transform> trfOpen;

protected:
    void OnDown() override;
};

class Level191_Cabinet_Open : public Level191_Door {
public:
    eng::Ref<eng::Transform> trfClose;

protected:
    void OnDown() override;
};

class Level191_Rac : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector3 posEnd{0, 0, 0};    // inside the bin (world)
    eng::Vector3 posBegin{0, 0, 0};  // where it flies back to (world)

    static constexpr eng::Vector2 kBin{0, -5.368f};
    static constexpr eng::Vector2 kBinReach{1.229f, 0.791f};
    static constexpr int kHeldOrder = 20;
    static constexpr int kBinnedOrder = -6;

    void Start() override;

private:
    void OnUp();
};

// The family of things put away; N is the screen, and the list and report
// of the controller it belongs to.
class Level191_OrderItem : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector3 posEnd{0, 0, 0};
    eng::Vector3 posCheck{0, 0, 0};
    eng::Vector3 sizeCheck{0.5f, 0.5f, 0};
    int layerDone = 0;
    bool IsGroup = false;
    int IDGroup = 0;
    float rotBegin = 0;

    static constexpr float kHeldAbove = 1.5f;
    static constexpr int kHeldOrder = 20;

    void Start() override;

protected:
    virtual void Report() = 0;
    virtual int RestOrder() const { return layerDone; }

private:
    void OnDown();
    void OnDrag();
    void OnUp();
};

template <int N>
class Level191_Order : public Level191_OrderItem {
protected:
    void Report() override;
    int RestOrder() const override { return N == 1 ? kCabinetOrder : layerDone; }

private:
    static constexpr int kCabinetOrder = -4;
};

// The spray and the towel: the spray paints foam on (done at or below
// 0.05), the towel wipes it off (done at or above 0.95).
class Level191_ScratchTool : public eng::Component {
public:
    using Rubsheet = RubsheetAsset::Rubsheet;
    using Meter = RubsheetAsset::EraseProgress;

    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Ref<Rubsheet> rubsheet;
    eng::Ref<Meter> eraseProgress;
    eng::Ref<eng::AudioSource> source;
    eng::Vector3 posBegin{0, 0, 0};
    float progress = 0;

    static constexpr int kHeldOrder = 10;

    void Start() override;
    void OnDestroy() override { Listen(nullptr); }
    // Takes the surface over (none: drops it).
    void SetData(Rubsheet* sheet, Meter* meter);
    TouchSpriteRenderer* GetTouch() const { return touch.get(); }

protected:
    virtual float StartProgress() const = 0;
    virtual bool Passed() const = 0;
    virtual void Completed() = 0;

private:
    void OnDown();
    void OnUp();
    void Listen(Meter* meter);
    void GoHome(bool restOrder);
    eng::Ref<Meter> listened_;
    eng::EventToken token_ = 0;
};

class Level191_Spray : public Level191_ScratchTool {
protected:
    float StartProgress() const override { return 1; }
    bool Passed() const override { return progress <= 0.05f; }
    void Completed() override;
};

class Level191_Towel : public Level191_ScratchTool {
protected:
    float StartProgress() const override { return 0; }
    bool Passed() const override { return progress >= 0.95f; }
    void Completed() override;
};
