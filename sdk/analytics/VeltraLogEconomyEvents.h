#pragma once
// The SDK's ready-made events of the in-game economy and the shop. Each
// sends its head, then its own parameters in the order below, every one of
// them always (a text never set goes as the empty text); Post adds the rest.
#include <string>
#include <vector>

#include "sdk/analytics/VeltraLogBase.h"

namespace Veltra {

// "earn_virtual_currency": head; "virtual_currency_name",
// "virtual_currency_type", "value" (int), "source", "placement",
// "item_type" (from spend_item_type), "item_id" (from spend_item_id),
// "is_first_buy", "location", "screen", "value_game_currency" (float, from
// valueGameCurrency).
class VeltraLogEarnVirtualCurrency : public VeltraLogBasicMode {
public:
    VELTRA_LOG_EVENT(VeltraLogEarnVirtualCurrency, "earn_virtual_currency")

    std::string virtual_currency_name;
    std::string virtual_currency_type;
    int value = 0;
    std::string source;
    std::string placement;
    std::string spend_item_type;
    std::string spend_item_id;
    bool is_first_buy = false;
    std::string location;
    std::string screen;
    float valueGameCurrency = 0;

protected:
    std::vector<LogParameter> GetParameters() override;
};

// "spend_virtual_currency": head; "virtual_currency_name",
// "virtual_currency_type", "value" (int), "placement", "item_type" (from
// earn_item_type), "item_id" (from earn_item_id), "location", "screen",
// "value_game_currency" (float, from valueGameCurrency).
class VeltraLogSpendVirtualCurrency : public VeltraLogBasicMode {
public:
    VELTRA_LOG_EVENT(VeltraLogSpendVirtualCurrency, "spend_virtual_currency")

    std::string virtual_currency_name;
    std::string virtual_currency_type;
    int value = 0;
    std::string placement;
    std::string earn_item_type;
    std::string earn_item_id;
    std::string location;
    std::string screen;
    float valueGameCurrency = 0;

protected:
    std::vector<LogParameter> GetParameters() override;
};

// "cross_pro": the head alone.
class VeltraLogCrossPromotion : public VeltraLogBasicMode {
public:
    VELTRA_LOG_EVENT(VeltraLogCrossPromotion, "cross_pro")

protected:
    std::vector<LogParameter> GetParameters() override { return BaseLogs(); }
};

// "click_shop": head; "action".
class VeltraLogClickShop : public VeltraLogBasicMode {
public:
    VELTRA_LOG_EVENT(VeltraLogClickShop, "click_shop")
    std::string action;

protected:
    std::vector<LogParameter> GetParameters() override;
};

// "open_shop": head; "placement", "location", "screen".
class VeltraLogOpenShop : public VeltraLogBasicMode {
public:
    VELTRA_LOG_EVENT(VeltraLogOpenShop, "open_shop")
    std::string placement;
    std::string location;
    std::string screen;

protected:
    std::vector<LogParameter> GetParameters() override;
};

// "view_shop_item": head B; "placement", "item_id", "item_type",
// "location", "screen".
class VeltraLogViewShopItem : public VeltraLogBasic {
public:
    VELTRA_LOG_EVENT(VeltraLogViewShopItem, "view_shop_item")
    std::string placement;
    std::string item_id;
    std::string item_type;
    std::string location;
    std::string screen;

protected:
    std::vector<LogParameter> GetParameters() override;
};

}  // namespace Veltra
