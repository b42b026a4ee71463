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

#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/numbered/Level119/Level119_Tool.h"
#include "game/toolkit/HeldScratchTool.h"

class Level119_ScratchTool : public HeldScratchTool {
public:
    bool IsFisrt = true;  // no press yet

    static constexpr float kArmDelay = 1.1f;
    static constexpr eng::Vector3 kLayerPlace{0, 1.16f, 0};  // local, of a laid surface's parent

    // Wiped away: Erase mode, the surface whole; done at `done` gone.
    static Choices Wipes(float done) { return Scrubbing(done, kArmDelay).Resting(Level119_Tool::kRest); }
    // Laid on: the surface's parent placed, Restore mode, nothing shown;
    // done at `done` bare.
    static Choices Lays(float done) { return Painting(done, kArmDelay).Resting(Level119_Tool::kRest).Placed(kLayerPlace); }

    explicit Level119_ScratchTool(const Choices& c) : HeldScratchTool(c) {}
    void OnDown() override;

protected:
    virtual void FirstPress() = 0;
    // The tool's working point: its tip when set, else itself.
    eng::Vector3 Tip(const eng::Ref<eng::Transform>& tip) const {
        return tip ? tip->position() : transform()->position();
    }
    // The laying tools' end: off the screen, then the look fades and the
    // surface goes.
    void FadeOut(const eng::Ref<eng::SpriteRenderer>& render, std::function<void()> then);
};

class Level119_Bong : public Level119_ScratchTool {
public:
    eng::Ref<eng::SpriteRenderer> renderBong;           // the pad getting dirty
    std::vector<eng::Ref<eng::SpriteRenderer>> posDichs;  // fluid spots
    eng::Ref<eng::Transform> trfCenter;
    eng::Color col = eng::Color::white();

    static constexpr eng::Vector2 kReach{1, 1};
    static constexpr float kDone = 0.95f;

    Level119_Bong() : Level119_ScratchTool(Wipes(kDone)) {}
    void OnDrag() override;

protected:
    void FirstPress() override;
    void Finish() override;
};

class Level119_TamBong : public Level119_ScratchTool {
public:
    eng::Ref<eng::SpriteRenderer> renderBong1;  // the swab getting dirty
    eng::Ref<eng::SpriteRenderer> renderTham;   // the dark spot
    eng::Color col1 = eng::Color::white();

    static constexpr float kDone = 0.95f;

    Level119_TamBong() : Level119_ScratchTool(Wipes(kDone)) {}
    void OnDrag() override;

protected:
    void FirstPress() override;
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

    Level119_XitKhoang() : Level119_ScratchTool(Lays(kDone)) {}

protected:
    // The cap pressed down and the mist shown while held.
    void Effect(bool on) override;
    void FirstPress() override;
    void Finish() override;
};

class Level119_Massage : public Level119_ScratchTool {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> posDichs;  // oil drops to spread
    eng::Ref<eng::Transform> trfCenter;
    eng::Ref<eng::SpriteRenderer> render;  // faded out at the end

    static constexpr eng::Vector2 kReach{1.5f, 1.5f};
    static constexpr float kDone = 0.05f;

    Level119_Massage() : Level119_ScratchTool(Lays(kDone)) {}
    void OnDrag() override;

protected:
    void FirstPress() override;
    void Finish() override;
};
