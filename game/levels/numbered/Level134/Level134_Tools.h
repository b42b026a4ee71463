#pragma once
// The dog-bath tools, each a held scratch tool on one surface (some open
// more beside it while held). Tools with a start set-up prepare their
// surface 1.2 s after their first frame (real time). While held the
// tool's stream or effect shows and its looping sound runs. A tool past
// its mark on release hands its surfaces on to the tools after it, slides
// out and calls the controller's next step (its ClickEvent); any other goes
// back to its rest point, its surfaces keeping what was scratched.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/HeldScratchTool.h"

class Level134_Tool : public HeldScratchTool {
public:
    using Brush = ScratchSteps::Brush;

    static constexpr float kSetUpDelay = 1.2f;
    static constexpr float kWiped = 0.95f;    // Erase tools are done at or above
    static constexpr float kPainted = 0.05f;  // Restore tools are done at or below
    // The brush and tip that the shared surfaces take between tools.
    static constexpr Brush kStream{{2.8f, 2.8f}, {0, 2.9f, 0}};
    static constexpr Brush kFoam{{4.675577f, 4.675577f}, {0, 1.04f, 0}};

    // A tool painting its surface on, or wiping it away, resting at `rest`;
    // with a place and a brush it prepares its surface after the delay.
    static Choices Paints(eng::Vector3 rest) { return Painting(kPainted, 0).Resting(rest); }
    static Choices Wipes(eng::Vector3 rest) { return Scrubbing(kWiped, 0).Resting(rest); }
    static Choices Prepares(Choices c, eng::Vector3 at, Brush brush) {
        c.armDelay = kSetUpDelay;
        return c.Placed(at).Brushed(brush);
    }

    explicit Level134_Tool(const Choices& c) : HeldScratchTool(c) {}

    // A splash that grows in 1 s, waits 0.5 s and fades out in 0.5 s.
    static void Splash(eng::SpriteRenderer* splash);

protected:
    // What the tool leaves its surfaces as for the tools after it.
    virtual void Handover() {}
    void Finish() override;
};

// A shower: its stream shows while held, a splash follows its finish.
class Level134_WaterTool : public Level134_Tool {
public:
    eng::Ref<eng::SpriteRenderer> renderWater;  // the splash
    eng::Ref<eng::Transform> trfWater;          // the stream
    eng::Ref<Rubsheet> rubsheetFoam;            // rinsed off while held (the later showers)

    using Level134_Tool::Level134_Tool;

protected:
    void Effect(bool on) override;
};

// The first water: paints the water on, leaves it to be wiped by the first
// foam and brings the powder in.
class Level134_Water1 : public Level134_WaterTool {
public:
    static constexpr eng::Vector3 kWaterPlace{0, 0.01f, 0};
    Level134_Water1() : Level134_WaterTool(Prepares(Paints({0, -5, 0}), kWaterPlace, kStream)) {}

protected:
    void Handover() override;
};

// The second water: paints the water back on while rinsing the first foam
// off; the foam is filled back for the second foam.
class Level134_Water2 : public Level134_WaterTool {
public:
    eng::Ref<Meter> eraseProgressFoam;
    Level134_Water2() : Level134_WaterTool(Paints({0, -5, 0})) {}

protected:
    void Handover() override;
};

// The last water: paints its own rinse water on while the last foam goes;
// the foam is finished with and the rinse water is left whole for the
// wiper.
class Level134_Water3 : public Level134_WaterTool {
public:
    static constexpr eng::Vector3 kWaterPlace{0, -0.1f, 0};
    static constexpr Brush kWiper{{6.02f, 1.48f}, {0, -0.093f, 0}};
    Level134_Water3() : Level134_WaterTool(Prepares(Paints({0, -5, 0}), kWaterPlace, kStream)) {}

protected:
    void Handover() override;
};

// A powder, sprinkled on and left for the foam to wipe. The first one
// prepares the powder surface; the second works the one the first foam
// filled back.
class Level134_Powder : public Level134_Tool {
public:
    static constexpr eng::Vector3 kPowderPlace{0, 0.09f, 0};
    static constexpr Brush kBrush{{2, 2}, {0, 2.21f, 0}};
    Level134_Powder() : Level134_Tool(Prepares(Paints({0, -6, 0}), kPowderPlace, kBrush)) {}

protected:
    explicit Level134_Powder(const Choices& c) : Level134_Tool(c) {}
    void Handover() override;
};

class Level134_Powder2 : public Level134_Powder {
public:
    Level134_Powder2() : Level134_Powder(Paints({0, -6, 0})) {}
};

// A foam: paints its foam on while wiping the water and powder beneath
// away with the same strokes; its bubbles show while held. The dirt goes
// and the foam is left for the next water to rinse.
class Level134_FoamTool : public Level134_Tool {
public:
    eng::Ref<Rubsheet> rubsheetWater;
    eng::Ref<Rubsheet> rubsheetPowder;
    eng::Ref<eng::Transform> trfDirty;   // the dirt look, gone when done
    eng::Ref<eng::Transform> trfEffect;  // the bubbles

    static constexpr eng::Vector3 kFoamPlace{0, 0.09f, 0};
    Level134_FoamTool() : Level134_Tool(Prepares(Paints({0, -7, 0}), kFoamPlace, kFoam)) {}

protected:
    void Effect(bool on) override;
    void Handover() override;
};

// The first foam also fills the water and powder back for the second pass.
class Level134_Foam1 : public Level134_FoamTool {
public:
    eng::Ref<Meter> eraseProgressWater;
    eng::Ref<Meter> eraseProgressPowder;

protected:
    void Handover() override;
};

// The second foam finishes with the water and powder: their layers hide.
class Level134_Foam2 : public Level134_FoamTool {
protected:
    void Handover() override;
};

// The water wiper: takes the rinse water off, then a last splash shows.
class Level134_GatNuoc : public Level134_Tool {
public:
    eng::Ref<eng::SpriteRenderer> renderWater;  // the splash
    Level134_GatNuoc() : Level134_Tool(Wipes({0, -5, 0})) {}

protected:
    void Handover() override;
};

// The dryer: dries the wet fur away; then the clean dog shows with the
// finishing cue.
class Level134_Dryer : public Level134_Tool {
public:
    std::vector<eng::Ref<eng::Transform>> trfOnOff;  // 0: running look, 1: idle look
    eng::Ref<eng::Transform> trfClean;
    static constexpr eng::Vector3 kWetPlace{0, -0.1f, 0};
    Level134_Dryer() : Level134_Tool(Prepares(Wipes({0, -5.5f, 0}), kWetPlace, kStream)) {}

protected:
    void Effect(bool on) override;
    void Handover() override;
};

// The roller: works its patches one after another, each wiped away. It
// rides 1 unit above the finger. Between patches it goes home with the
// next patch current; after the last it leaves and the water comes in.
class Level134_Roller : public Level134_Tool {
public:
    // All its patches in working order, meters index-aligned.
    std::vector<eng::Ref<Rubsheet>> rubsheets;
    std::vector<eng::Ref<Meter>> eraseProgresss;
    static constexpr eng::Vector3 kPatchPlace{0, -0.1f, 0};
    Level134_Roller() : Level134_Tool(Lifted(Wipes({0, -5.5f, 0}))) {}

protected:
    void Arm() override;
    void Finish() override;

private:
    static Choices Lifted(Choices c) {
        c.armDelay = kSetUpDelay;
        c.lift = {0, 1};
        return c;
    }
    // The front of both lists becomes current and is listened to.
    void TakeNext();
};
