#pragma once
// The orange, in two stages: first it goes whole into the open jug (refused
// with the angry face while the lid is on); from then on it is a slice
// source, and a slice laid on the cup finishes the task. It goes back to its
// spot after every release.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"

class Level10_Lig;

class Level10_FruitOrange : public ItemGame {
public:
    eng::Ref<Level10_Lig> lig;
    eng::Ref<eng::GameObject> trfOrange;           // the whole orange, shown while held
    eng::Ref<eng::GameObject> trfOrangeSlice;      // the slice, shown while held
    eng::Ref<eng::GameObject> trfOrangeInBlender;  // the orange in the jug
    eng::Ref<eng::GameObject> trfOrangeInCup;      // the slice on the cup

    eng::Ref<TouchSpriteRenderer> touch;
    bool IsSlice = false;

    void Start() override;
    void OnDown();
    void OnDrag();
    void OnUp();
};
