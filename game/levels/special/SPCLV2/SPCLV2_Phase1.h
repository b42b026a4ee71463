#pragma once
// The garden's tools. Each follows the finger while held; a press puts it
// at sorting order 2 and scales it to 1 in 0.2 s; a release that achieves
// nothing puts the orders back to 0 and sends it home (0.2 s to where it
// started, 0.2 s back to its resting scale: jar 0.5, shovel 0.55, sapling
// 0.44). The tests are on world positions against each tool's `posDrop`.
//
//   sapling  within 1 in x and 0.75 in y of the hole: the love face, 0.2 s
//            into the hole, drawn behind the soil (order -6), touch off;
//            it keeps scale 1.
//   shovel   dragged within 1 x 0.75 of the first pile while its blade is
//            empty: the blade fills, that pile goes and the next one shows.
//            Released within 1 x 1 of the hole with soil, once the sapling
//            is planted: the blade empties and the next fill stage replaces
//            the one shown before; after the last stage the shovel leaves
//            to local x 14.5 (1 s), its touch goes off, and the grown tree
//            replaces the sapling. Before the last stage, and on any other
//            release, it goes home (soil on the blade stays on it).
//   jar      dragged to local y -6 or lower while empty: it fills. Released
//            within 1 x 1 of its target while the last fill stage shows: it
//            waters the garden (the controller's WateringPlants) and stays
//            where it was released; whether it was filled is not asked.
//
// The basket and the potato are scenery: no touch and no behaviour.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace eng {
class SpriteRenderer;
}
class TouchSpriteRenderer;

// What the three tools share: the press, the follow and the way home.
class SPCLV2_Tool : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;  // found on the first frame
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector3 posDrop{0, 0, 0};
    eng::Vector3 posBegin{0, 0, 0};  // its local position on the first frame

    static constexpr int kHeldOrder = 2;

    void Start() override;

protected:
    explicit SPCLV2_Tool(float restScale) : restScale_(restScale) {}
    virtual void SetOrders(int order);
    virtual void OnDrag();
    virtual void OnUp() = 0;
    bool Within(eng::Vector2 tolerance) const;
    void GoHome();

private:
    void OnDown();
    float restScale_;
};

class SPCLV2_Phase1_Tree : public SPCLV2_Tool {
public:
    eng::Ref<eng::SpriteRenderer> renderTree;

    static constexpr eng::Vector2 kReach{1, 0.75f};
    static constexpr int kPlantedOrder = -6;

    SPCLV2_Phase1_Tree() : SPCLV2_Tool(0.44f) {}

protected:
    void SetOrders(int order) override;
    void OnUp() override;
};

class SPCLV2_Phase1_Shovel : public SPCLV2_Tool {
public:
    eng::Ref<eng::SpriteRenderer> renderSoil;  // soil on the blade, hidden while empty
    std::vector<eng::Ref<eng::Transform>> trfSoils;   // piles to dig, the first one shown
    std::vector<eng::Ref<eng::Transform>> trfSoils2;  // fill stages of the hole, hidden at start
    eng::Ref<eng::Transform> trfTree;                 // the grown tree
    eng::Ref<TouchSpriteRenderer> trfTreeHide;        // the sapling's touch
    eng::Ref<eng::Transform> trfSoil2;                // the fill stage shown last

    static constexpr eng::Vector2 kDig{1, 0.75f};
    static constexpr eng::Vector2 kUnload{1, 1};
    static constexpr float kOutX = 14.5f;
    static constexpr float kOutTime = 1.0f;

    SPCLV2_Phase1_Shovel() : SPCLV2_Tool(0.55f) {}

protected:
    void SetOrders(int order) override;
    void OnDrag() override;
    void OnUp() override;

private:
    bool Loaded() const;
};

class SPCLV2_Phase1_Jar : public SPCLV2_Tool {
public:
    eng::SpritePtr sprFull, sprEmpty;
    eng::Ref<eng::Transform> trfSoil;  // must show before the jar waters

    static constexpr float kFillY = -6;
    static constexpr eng::Vector2 kPour{1, 1};

    SPCLV2_Phase1_Jar() : SPCLV2_Tool(0.5f) {}

    // Switches the jar off; the scene may wire it.
    void WateringPlants();

protected:
    void OnDrag() override;
    void OnUp() override;
};

class SPCLV2_Phase1_Basket : public eng::Component {};
class SPCLV2_Phase1_Potato : public eng::Component {};
