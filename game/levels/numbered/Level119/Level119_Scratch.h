#pragma once
// The rubbing tools of the chain. Each works one scratch surface: its gate
// is open only while the tool is held, the tool keeps the last fraction the
// surface's meter reported, and 1.1 s after its first frame (real time) it
// arms the surface. The cotton pad and swab wipe a surface away (done at
// 95 % gone); the mineral spray and the massage tool lay one on from
// nothing (done at 60 % and 5 % bare). A tool released short of its mark
// goes back to its rest point with the surface as rubbed so far.
#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/numbered/Level119/Level119_Tool.h"
#include "game/toolkit/EraseProgress.h"
#include "game/toolkit/Rubsheet.h"

class Level119_ScratchTool : public Level119_Tool {
public:
    eng::Ref<RubsheetAsset::Rubsheet> rubsheet;
    eng::Ref<RubsheetAsset::EraseProgress> eraseProgress;
    eng::Ref<eng::AudioSource> source;
    float progress = 0;  // the last fraction the meter reported
    bool IsFisrt = true;  // no press yet

    static constexpr float kArmDelay = 1.1f;

    void Start() override;
    void OnDestroy() override;
    void OnDown() override;
    void OnUp() override;

protected:
    virtual void Arm() = 0;
    virtual void FirstPress() = 0;
    virtual bool IsDone() const = 0;
    virtual void Finish() = 0;
    // Wiped away: Erase mode, the surface whole.
    void ArmToWipe();
    // Laid on: the surface's parent placed, Restore mode, nothing shown.
    void ArmToLay();
    void HideSurface() const;
    // The laying tools' end: off the screen, then the look fades and the
    // surface goes.
    void FadeOut(const eng::Ref<eng::SpriteRenderer>& render, std::function<void()> then);

private:
    void Measure();
    void OnProgress(float value) { progress = value; }
    eng::EventToken progressToken_ = 0;
};

class Level119_Bong : public Level119_ScratchTool {
public:
    eng::Ref<eng::SpriteRenderer> renderBong;           // the pad getting dirty
    std::vector<eng::Ref<eng::SpriteRenderer>> posDichs;  // fluid spots
    eng::Ref<eng::Transform> trfCenter;
    eng::Color col = eng::Color::white();

    static constexpr eng::Vector2 kReach{1, 1};
    static constexpr float kDone = 0.95f;

    void OnDrag() override;

protected:
    void Arm() override { ArmToWipe(); }
    void FirstPress() override;
    bool IsDone() const override { return progress >= kDone; }
    void Finish() override;
};

class Level119_TamBong : public Level119_ScratchTool {
public:
    eng::Ref<eng::SpriteRenderer> renderBong1;  // the swab getting dirty
    eng::Ref<eng::SpriteRenderer> renderTham;   // the dark spot
    eng::Color col1 = eng::Color::white();

    static constexpr float kDone = 0.95f;

    void OnDrag() override;

protected:
    void Arm() override { ArmToWipe(); }
    void FirstPress() override;
    bool IsDone() const override { return progress >= kDone; }
    void Finish() override;
};

class Level119_XitKhoang : public Level119_ScratchTool {
public:
    eng::Ref<eng::SpriteRenderer> render;  // faded out at the end
    eng::Ref<eng::Transform> trfWater;     // the mist while held
    eng::Ref<eng::Transform> trfNap;       // the cap

    static constexpr float kDone = 0.6f;
    static constexpr eng::Vector3 kCapDown{-0.16f, 3.33f, 0.01f};
    static constexpr eng::Vector3 kCapUp{-0.16f, 3.805f, 0.01f};

    Level119_XitKhoang() { progress = 1; }
    void OnDown() override;
    void OnUp() override;

protected:
    void Arm() override { ArmToLay(); }
    void FirstPress() override;
    bool IsDone() const override { return progress <= kDone; }
    void Finish() override;
};

class Level119_Massage : public Level119_ScratchTool {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> posDichs;  // oil drops to spread
    eng::Ref<eng::Transform> trfCenter;
    eng::Ref<eng::SpriteRenderer> render;  // faded out at the end

    static constexpr eng::Vector2 kReach{1.5f, 1.5f};
    static constexpr float kDone = 0.05f;

    Level119_Massage() { progress = 1; }
    void OnDrag() override;

protected:
    void Arm() override { ArmToLay(); }
    void FirstPress() override;
    bool IsDone() const override { return progress <= kDone; }
    void Finish() override;
};
