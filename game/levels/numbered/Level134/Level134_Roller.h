#pragma once
// The roller: works its patches one after another, each wiped away to 95 %.
// It rides 1 unit above the finger. Between patches it goes home with the
// next patch current; after the last it leaves and the water comes in.
#include <vector>

#include "game/levels/numbered/Level134/Level134_Tool.h"

class Level134_Roller : public Level134_Tool {
public:
    // All its patches in working order, meters index-aligned.
    std::vector<eng::Ref<Rubsheet>> rubsheets;
    std::vector<eng::Ref<Meter>> eraseProgresss;

    static constexpr eng::Vector3 kPatchPlace{0, -0.1f, 0};

    Level134_Roller() { progress = 0; }

protected:
    eng::Vector3 Rest() const override { return {0, -5.5f, 0}; }
    bool ListensAtStart() const override { return false; }
    bool HasSetUp() const override { return true; }
    void SetUpStart() override;
    bool Passed() const override { return progress >= kWiped; }
    void Done() override;
    void NextStep() override;
    eng::Vector3 Lift() const override { return {0, 1, 0}; }

private:
    // The front of both lists becomes current and is listened to.
    void TakeNext();
};
