#pragma once
// The sandwich level: two slices of bread go into the toaster, the lever
// goes down by itself and the toast pops up; the toast goes onto the plate.
// Then the sandwich is stacked one ingredient at a time, each brought on
// its own dish, and packed into a lunch box with vegetables and the lid.
// A tutorial pulse marks the next slice to move. The level reports when
// the outro has arrived.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "game/core/LevelInstance.h"
#include "game/toolkit/TouchList.h"

class TouchSpriteRenderer;

class Level1New_AllPhase : public LevelInstance<Level1New_AllPhase> {
public:
    eng::Ref<eng::Transform> trfPhase1, trfPhase2, trfPhase3, trfOutro;
    TouchList::Touches touchBreadToMachines;  // slices still to toast
    eng::Ref<TouchSpriteRenderer> touchLever;  // moved by the level, not the player
    eng::SpritePtr sprBreadDone;               // the toasted look
    TouchList::Touches touchMachineToBreads;  // toast still to take out
    eng::Ref<eng::Transform> trfDiskSalad, trfDiskMeat, trfDiskCheese, trfDiskTomato, trfMayonnaise, trfDiskBread,
        trfDiskSandwick, trfDiskVegeta, trfLib;
    TouchList::Touches touchVegetas;  // vegetables still to place
    eng::AudioClipPtr ting, happy;

    static constexpr float kToastDrop = 2.75f;

    void Start() override;

    void BreadToMachine(TouchSpriteRenderer* touch);
    void MachineToBread(TouchSpriteRenderer* touch);
    void ShowMeat();
    void ShowCheese();
    void ShowTomato();
    void ShowMayonnaise();
    void ShowBread();
    void ShowPhase3();
    void ShowVegeta();
    void ShowLib(TouchSpriteRenderer* touch);
    void ShowOutro();
    void OnLever();
    void TriggerTutorial();

private:
    // `out` slides to world x 14.5 and `in` to 0, each in 1 s.
    static void Swap(eng::Transform* out, eng::Transform* in);
    void LeverUp();
};
