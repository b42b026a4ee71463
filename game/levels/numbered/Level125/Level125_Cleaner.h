#pragma once
// The cleaners and brushes of the two washing sets: once the tool before
// them is done, each paints its own layer onto the wet object (the cleaner
// its liquid, the brush its foam) until at most 5 % is bare, readies that
// layer for the rinse and leaves. The brush also scrubs the dirt off.
#include "game/levels/numbered/Level125/Level125_ScratchTool.h"

class Level125_PaintTool : public Level125_ScratchTool {
public:
    eng::Ref<TouchSpriteRenderer> touchRequirment;

protected:
    TouchSpriteRenderer* Requirement() const override { return touchRequirment.get(); }
    void SetUp() override { ArmToPaint(Paint()); }
    void Finish() override;
    virtual Arming Paint() const = 0;
    // How the layer is left for the rinse.
    virtual eng::Vector3 RinseOffset() const { return {0, 0.39f, 0}; }
    virtual void Finished() {}
};

class Level125_Cleaner1 : public Level125_PaintTool {
protected:
    Arming Paint() const override { return {{0.01f, -0.55f, 0}, {1.5127f, 1.5127f}, {0, 1.037f, 0}}; }
    eng::Vector3 RinseOffset() const override { return {0.69f, 0.39f, 0}; }
};

class Level125_Cleaner2 : public Level125_PaintTool {
protected:
    Arming Paint() const override { return {{0.04f, -0.09f, 0}, {1.5127f, 1.5127f}, {0, 1.037f, 0}}; }
};

class Level125_Brush1 : public Level125_PaintTool {
public:
    eng::Ref<eng::GameObject> trfDirty;  // the dirt look

protected:
    Arming Paint() const override { return {{-0.09f, -0.44f, 0}, {1.9281f, 1.9281f}, {0, 0.52f, 0}}; }
    void Finished() override {
        if (trfDirty) trfDirty->SetActive(false);
    }
};

class Level125_Brush2 : public Level125_Brush1 {
protected:
    Arming Paint() const override { return {{0.01f, -0.02f, 0}, {1.9281f, 1.9281f}, {0, 0.52f, 0}}; }
};
