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
    eng::Ref<eng::Transform> trfNext;     // the set's second shower

    explicit Level125_FirstShower(eng::Vector3 surfaceAt) : Level125_ScratchTool(Paints(surfaceAt, kSpray)) {}

protected:
    void Finish() override;
    void Effect(bool on) override;
};

class Level125_Shower1_1 : public Level125_FirstShower {
public:
    Level125_Shower1_1() : Level125_FirstShower({0.1f, -0.65f, 0}) {}
};

class Level125_Shower2_1 : public Level125_FirstShower {
public:
    Level125_Shower2_1() : Level125_FirstShower({0.08f, -0.06f, 0}) {}
};

class Level125_Shower1_2 : public Level125_ScratchTool {
public:
    eng::Ref<Rubsheet> rubsheetWater;
    eng::Ref<Rubsheet> rubsheetFoam;
    eng::Ref<eng::GameObject> trfEffect;

    Level125_Shower1_2() : Level125_ScratchTool(Scrubbing(kRinsed, 0)) {}

protected:
    void Finish() override;
    void Effect(bool on) override;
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
