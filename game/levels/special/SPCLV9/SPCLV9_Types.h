#pragma once
// The restaurant's menu. A dish type is also the index into every per-dish
// list: its card text, where it sits on its plate (local y) and where it
// is eaten (local to the controller, the dish's parent once picked up).
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng
class SPCLV9_Food;

enum class SPCLV9_OrderType {
    FriedChicken = 0,
    Dumplings = 1,
    Hamburger = 2,
    FriedShrimp = 3,
    Macarons = 4,
    Kimbap = 5,
    CottonCandy = 6,
    PeachJuice = 7,
    Flan = 8,
    None = 9,
};
enum class SPCLV9_EatingType { Eat = 0, Suck = 1 };

namespace SPCLV9_Menu {

constexpr int kDishes = 9;
// The card's text, an English name on every language.
const char* CardText(SPCLV9_OrderType type);
float PlateY(SPCLV9_OrderType type);
eng::Vector2 MouthTarget(SPCLV9_OrderType type);
// Where a sucked dish is held, whatever it is.
inline constexpr eng::Vector2 kSuckTarget{-0.2f, 0.28f};
inline int Index(SPCLV9_OrderType type) { return static_cast<int>(type); }

}  // namespace SPCLV9_Menu

// One order card: the dish it asks for and how that dish is taken.
struct SPCLV9_OrderResource {
    SPCLV9_OrderType Type = SPCLV9_OrderType::None;
    SPCLV9_EatingType Eating = SPCLV9_EatingType::Eat;
    eng::Ref<eng::RectTransform> rectOrder;  // anchored x 100 shown, -350 hidden
    eng::Ref<eng::Text> txtNameOrder;

    static constexpr float kShownX = 100, kHiddenX = -350;

    // A new dish for the card: never rs1, rs2 or the card's own last one.
    void SetTypeRandom(SPCLV9_OrderType rs1, SPCLV9_OrderType rs2);
};

// One copy of the menu: entry i is a dish of type i.
struct SPCLV9_ListFood {
    std::vector<eng::Ref<SPCLV9_Food>> foods;
};
