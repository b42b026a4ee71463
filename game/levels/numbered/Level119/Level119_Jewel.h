#pragma once
// The jewellery: taken off the ear into the first box at the start, put
// back from the second box at the end. Both are dropped by their own
// position, not a tip.
#include "engine/render/SpriteRenderer.h"
#include "game/levels/numbered/Level119/Level119_Tool.h"

class Level119_Khuyen : public Level119_Tool {
public:
    eng::Vector3 posDrop{0, 0, 0};  // the box: tested in world terms, reached as a local point
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector3 posBegin{0, 0, 0};  // local, at the first frame

    static constexpr eng::Vector2 kReach{1.25f, 1.25f};
    static constexpr float kLiftZ = -0.03f;
    static constexpr float kInBox = 0.55f;

    void Start() override;
    void OnDown() override;
    void OnDrag() override;
    void OnUp() override;
};

class Level119_Khuyen1 : public Level119_Tool {
public:
    eng::Vector3 posDrop{0, 0, 0};   // world
    eng::Ref<eng::Transform> trf;    // the jewellery in place
    eng::Ref<eng::SpriteRenderer> render;

    static constexpr eng::Vector2 kReach{1.5f, 1.5f};
    static constexpr eng::Vector3 kHome{0, -6.28f, 0};
    static constexpr float kInBox = 0.55f;

    void Start() override;
    void OnDown() override;
    void OnUp() override;
};
