#pragma once
// The level's washing tools, each a held scratch tool on one surface (the
// rinses shower three at once). A tool is raised while held. A painting
// tool prepares its surface 1.2 s after its first frame (real time) and is
// done with at most 5 % bare; it then readies its layer for the rinse. A
// press with the requirement unmet scratches nothing, and its release
// makes the face angry.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/HeldScratchTool.h"

class Level125_ScratchTool : public HeldScratchTool {
public:
    using Brush = ScratchSteps::Brush;

    eng::Ref<eng::SpriteRenderer> render;

    static constexpr float kSetUpDelay = 1.2f;
    static constexpr float kCovered = 0.05f;  // painted over
    static constexpr float kRinsed = 0.95f;   // washed away
    // Every shower readies or rinses with the same spray.
    static constexpr Brush kSpray{{2.2551f, 2.2551f}, {0, 0.39f, 0}};

    explicit Level125_ScratchTool(const Choices& c) : HeldScratchTool(c) {}

    void Start() override;
    void OnDown() override;
    void OnUp() override;

protected:
    // Painting its layer on at `at` (local, of the layer) with `brush`.
    static Choices Paints(eng::Vector3 at, Brush brush) { return Painting(kCovered, kSetUpDelay).Placed(at).Brushed(brush); }
    void Refused() override;
    // The layer made whole with `brush`, ready for the rinse to wash away.
    void ReadyToRinse(const Brush& brush);
    // The face pleased and the touch off.
    void Done();
    void SlideOut();

private:
    void Order(int order) const {
        if (render) render->SetSortingOrder(order);
    }
};

// The cleaners and brushes of the two washing sets: once the tool before
// them is done, each paints its own layer onto the wet object (the cleaner
// its liquid, the brush its foam), readies that layer for the rinse and
// leaves. The brush also scrubs the dirt off.
class Level125_PaintTool : public Level125_ScratchTool {
public:
    Level125_PaintTool(eng::Vector3 at, Brush brush, eng::Vector3 rinseTip = kSpray.tip)
        : Level125_ScratchTool(Paints(at, brush)), rinseTip_(rinseTip) {}

protected:
    void Finish() override;
    virtual void Finished() {}

private:
    eng::Vector3 rinseTip_;
};

class Level125_Cleaner1 : public Level125_PaintTool {
public:
    Level125_Cleaner1() : Level125_PaintTool({0.01f, -0.55f, 0}, {{1.5127f, 1.5127f}, {0, 1.037f, 0}}, {0.69f, 0.39f, 0}) {}
};

class Level125_Cleaner2 : public Level125_PaintTool {
public:
    Level125_Cleaner2() : Level125_PaintTool({0.04f, -0.09f, 0}, {{1.5127f, 1.5127f}, {0, 1.037f, 0}}) {}
};

class Level125_Brush1 : public Level125_PaintTool {
public:
    eng::Ref<eng::GameObject> trfDirty;  // the dirt look

    Level125_Brush1() : Level125_Brush1({-0.09f, -0.44f, 0}) {}

protected:
    explicit Level125_Brush1(eng::Vector3 at) : Level125_PaintTool(at, {{1.9281f, 1.9281f}, {0, 0.52f, 0}}) {}
    void Finished() override {
        if (trfDirty) trfDirty->SetActive(false);
    }
};

class Level125_Brush2 : public Level125_Brush1 {
public:
    Level125_Brush2() : Level125_Brush1(eng::Vector3{0.01f, -0.02f, 0}) {}
};
