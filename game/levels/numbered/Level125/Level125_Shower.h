#pragma once
// The showers of the two washing sets. A first shower wets its object: it
// paints the water surface on until at most 5 % is bare, then readies that
// surface for the rinse, goes back and hands over to its set's second
// shower, which has waited untouchable in the same place. The second
// shower, once the brush of its set is done, rinses the set's three
// surfaces away together; at 95 % the set is clean.
#include "engine/core/Transform.h"
#include "game/levels/numbered/Level125/Level125_ScratchTool.h"

class Level125_FirstShower : public Level125_ScratchTool {
public:
    eng::Ref<eng::GameObject> trfEffect;  // the water, shown while held

protected:
    virtual eng::Transform* SecondShower() const = 0;
    virtual eng::Vector3 SurfaceAt() const = 0;
    void SetUp() override;
    void Finish() override;
    void ShowEffect(bool on) override;
};

class Level125_Shower1_1 : public Level125_FirstShower {
public:
    eng::Ref<eng::Transform> trfShower1_2;

protected:
    eng::Transform* SecondShower() const override { return trfShower1_2.get(); }
    eng::Vector3 SurfaceAt() const override { return {0.1f, -0.65f, 0}; }
};

class Level125_Shower2_1 : public Level125_FirstShower {
public:
    eng::Ref<eng::Transform> trfShower2_2;

protected:
    eng::Transform* SecondShower() const override { return trfShower2_2.get(); }
    eng::Vector3 SurfaceAt() const override { return {0.08f, -0.06f, 0}; }
};

class Level125_Shower1_2 : public Level125_ScratchTool {
public:
    eng::Ref<TouchSpriteRenderer> touchRequirment;
    eng::Ref<Rubsheet> rubsheetWater;
    eng::Ref<Rubsheet> rubsheetFoam;
    eng::Ref<eng::GameObject> trfEffect;

protected:
    std::vector<Rubsheet*> Surfaces() const override {
        return {rubsheet.get(), rubsheetWater.get(), rubsheetFoam.get()};
    }
    TouchSpriteRenderer* Requirement() const override { return touchRequirment.get(); }
    bool HasSetUp() const override { return false; }
    bool Passed() const override { return progress >= kRinsed; }
    void Finish() override;
    void ShowEffect(bool on) override;
    // Just before the set reports its rinse.
    virtual void Clean() {}
};

class Level125_Shower2_2 : public Level125_Shower1_2 {
public:
    eng::Ref<eng::GameObject> trfClean;  // the clean look
    static constexpr int kFinishCue = 8;

protected:
    void Clean() override;
};
