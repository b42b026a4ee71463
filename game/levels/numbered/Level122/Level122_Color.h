#pragma once
// A paint bottle. Released on the gun's mouth while no other bottle pours,
// it pours itself in (moves over the gun, tips, empties) and tells the gun
// its colour; the wrong colour is refused wherever it is released.
#include <vector>

#include "engine/core/Transform.h"
#include "game/levels/numbered/Level122/Level122_Tool.h"

class Level122_Gun;

class Level122_Color : public Level122_Tool {
public:
    int Index = 0;  // the colour number
    // The bottle's sprites, raised together while held; entry 1 (the paint
    // inside) empties after pouring. The list stands in for the one sprite
    // that other tools raise.
    std::vector<eng::Ref<eng::SpriteRenderer>> render;
    eng::Ref<eng::Transform> trfGun;  // the gun's mouth
    eng::Ref<Level122_Gun> gun;
    eng::Vector3 posBegin{0, 0, 0};

    static constexpr eng::Vector2 kReach{0.77f, 0.9f};
    static constexpr eng::Vector3 kPourPlace{3.91f, -0.18f, 0};  // local
    static constexpr float kPourAngle = 100;
    static constexpr float kPourSeconds = 0.5f;

    void Start() override;

protected:
    void OnDown() override;
    void OnUp() override;

private:
    void Raise(bool held) const;
    void Pour();
};
