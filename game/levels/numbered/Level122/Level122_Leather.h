#pragma once
// A leather patch: released near an empty spot it fills it and hides;
// anywhere else, or with its requirement unmet (then with the angry face),
// it goes back.
#include "game/levels/numbered/Level122/Level122_Tool.h"

class Level122_Leather : public Level122_Tool {
public:
    eng::Ref<TouchSpriteRenderer> touchRequirment;
    eng::Vector3 posBegin{0, 0, 0};  // local, on the first frame

    void Start() override;

protected:
    void OnDown() override;
    void OnUp() override;
};
