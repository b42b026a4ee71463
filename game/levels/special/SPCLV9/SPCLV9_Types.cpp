/*
 * Holds the menu's fixed data and draws the order cards. The lookups fall back to an empty text or
 * zeros for a type outside the menu.
 */
#include "game/levels/special/SPCLV9/SPCLV9_Types.h"

#include "engine/ui/Text.h"
#include "game/core/Module.h"

namespace SPCLV9_Menu {

namespace {
struct Dish {
    const char* text;
    float plateY;
    eng::Vector2 mouth;
};
// Rows are found by position, so their order must match SPCLV9_OrderType: Kimbap is 5 and sits
// sixth.
constexpr Dish kMenu[kDishes] = {
    {"Fried Chicken", -4.02f, {0.38f, 1.03f}}, {"Dumplings", -2.88f, {0, 0.95f}},
    {"Hamburger", -3.74f, {0, 0.22f}},         {"Fried Shrimp", -3.83f, {0.36f, 1.26f}},
    {"Macarons", -4.08f, {0, 1.19f}},          {"Kimbap", -4.385f, {0, 0.97f}},
    {"Cotton Candy", -2.081f, {1.52f, 0.21f}}, {"Peach Juice", -3.28f, {0, 0}},
    {"Flan", -3.73f, {0, 0.34f}},
};
// None is 9, equal to kDishes, and so fails the upper bound.
bool Known(SPCLV9_OrderType t) { return Index(t) >= 0 && Index(t) < kDishes; }
}  // namespace

const char* CardText(SPCLV9_OrderType t) { return Known(t) ? kMenu[Index(t)].text : ""; }
float PlateY(SPCLV9_OrderType t) { return Known(t) ? kMenu[Index(t)].plateY : 0; }
eng::Vector2 MouthTarget(SPCLV9_OrderType t) { return Known(t) ? kMenu[Index(t)].mouth : eng::Vector2{0, 0}; }

}  // namespace SPCLV9_Menu

void SPCLV9_OrderResource::SetTypeRandom(SPCLV9_OrderType rs1, SPCLV9_OrderType rs2) {
    SPCLV9_OrderType t;
    // Ends because at most three of the nine dishes are barred, leaving at least six. On a first
    // draw Type is None and bars nothing.
    do {
        t = static_cast<SPCLV9_OrderType>(Module::EasyRandom(0, SPCLV9_Menu::kDishes));
    } while (t == rs1 || t == rs2 || t == Type);
    Type = t;
    if (txtNameOrder) txtNameOrder->SetText(SPCLV9_Menu::CardText(t));
    Eating = t == SPCLV9_OrderType::PeachJuice ? SPCLV9_EatingType::Suck : SPCLV9_EatingType::Eat;
}
