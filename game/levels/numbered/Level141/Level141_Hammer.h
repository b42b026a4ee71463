#pragma once
// The whack-a-mole: three slots each keep one mole up; a mole not hit
// within its slot's time hides, a hit one is stunned and hides, and either
// way its slot takes another free mole when it is down. 40 hits win; every
// hit from the 40th on reports again.
//
// A slot that finds no free mole (a scene with fewer moles than slots)
// stays empty.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/ItemGame.h"

class Level141_Mole;

class Level141_Hammer : public ItemGame {
public:
    eng::Ref<eng::Canvas> canvas;  // the counter's
    eng::Ref<eng::Text> txt;       // "12/40"
    std::vector<eng::Ref<Level141_Mole>> anims;  // every hole of the scene
    eng::Ref<Level141_Mole> mole1, mole2, mole3;  // the mole serving each slot
    float time1 = 0, time2 = 0, time3 = 0;       // seconds before that slot's mole hides
    int Count = 0;

    static constexpr int kHitsToWin = 40;
    static constexpr float kFirstFill = 1;  // real seconds before the slots first fill

    void Start() override;
    void Update() override;

    void OnUp(Level141_Mole* mole);
    Level141_Mole* GetMoleHide() const;

private:
    eng::Ref<Level141_Mole>& Slot(int n);
    float& Timer(int n);
    // Takes a free mole for slot n and brings it up, with `seconds` to live.
    void Fill(int n, int minSeconds, int maxSeconds);
    std::function<void()> Refill(int n);
};
