/*
 * Lays out the parameters of the currency and shop events. Each method starts from the head its
 * base class builds and appends its own fields in a fixed order, without testing them, so defaults
 * such as 0 and false are sent too.
 */
#include "sdk/analytics/VeltraLogEconomyEvents.h"

namespace Veltra {

std::vector<LogParameter> VeltraLogEarnVirtualCurrency::GetParameters() {
    std::vector<LogParameter> list = BaseLogs();
    list.emplace_back("virtual_currency_name", virtual_currency_name, 0);
    list.emplace_back("virtual_currency_type", virtual_currency_type, 0);
    list.emplace_back("value", value, 0);
    list.emplace_back("source", source, 0);
    list.emplace_back("placement", placement, 0);
    // The key is shorter than the field's name. The spend event uses the same "item_type" and
    // "item_id" keys for its earn_ fields, so only the event name tells which side of the exchange
    // the item was on.
    list.emplace_back("item_type", spend_item_type, 0);
    list.emplace_back("item_id", spend_item_id, 0);
    list.emplace_back("is_first_buy", is_first_buy, 0);
    list.emplace_back("location", location, 0);
    list.emplace_back("screen", screen, 0);
    // Separate from the int "value" above: neither is derived from the other, so the caller fills
    // both.
    list.emplace_back("value_game_currency", valueGameCurrency, 0);
    return list;
}

std::vector<LogParameter> VeltraLogSpendVirtualCurrency::GetParameters() {
    // Close to the earn list, but with no "source" and no "is_first_buy".
    std::vector<LogParameter> list = BaseLogs();
    list.emplace_back("virtual_currency_name", virtual_currency_name, 0);
    list.emplace_back("virtual_currency_type", virtual_currency_type, 0);
    list.emplace_back("value", value, 0);
    list.emplace_back("placement", placement, 0);
    list.emplace_back("item_type", earn_item_type, 0);
    list.emplace_back("item_id", earn_item_id, 0);
    list.emplace_back("location", location, 0);
    list.emplace_back("screen", screen, 0);
    list.emplace_back("value_game_currency", valueGameCurrency, 0);
    return list;
}

std::vector<LogParameter> VeltraLogClickShop::GetParameters() {
    std::vector<LogParameter> list = BaseLogs();
    list.emplace_back("action", action, 0);
    return list;
}

std::vector<LogParameter> VeltraLogOpenShop::GetParameters() {
    std::vector<LogParameter> list = BaseLogs();
    list.emplace_back("placement", placement, 0);
    list.emplace_back("location", location, 0);
    list.emplace_back("screen", screen, 0);
    return list;
}

std::vector<LogParameter> VeltraLogViewShopItem::GetParameters() {
    // This class derives from the level head alone, so no "mode" is sent, unlike the other shop
    // events. At level 7 with no phase the list opens with "level" as "7", then "placement".
    std::vector<LogParameter> list = BaseLogs();
    list.emplace_back("placement", placement, 0);
    list.emplace_back("item_id", item_id, 0);
    list.emplace_back("item_type", item_type, 0);
    list.emplace_back("location", location, 0);
    list.emplace_back("screen", screen, 0);
    return list;
}

}  // namespace Veltra
