/*
 * Builds the parameters of the screen and interface events. VeltraLogScreenView and
 * VeltraLogLastScreenView work as a pair through two PlayerPrefs keys: the first stores the screen
 * while its parameters are built, the second reads it back to send the view again. Both also set
 * the "last_screen" user property. The rate prompt turns its enums into text through tables
 * indexed by enum value.
 */
#include "sdk/analytics/VeltraLogScreenEvents.h"

#include <array>
#include <string_view>

#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/core/EnumNames.h"

namespace Veltra {

using namespace std::string_view_literals;

std::vector<LogParameter> VeltraLogScreenView::GetParameters() {
    // With saveLastScreen off the stored screen stays as it was, so a later repeat reports the
    // earlier screen, while the user property below still changes.
    if (saveLastScreen) {
        eng::PlayerPrefs::SetString(kLastScreenKey, screen_name);
        // Stored even when empty; otherwise the class of an earlier screen would be repeated with
        // this screen's name.
        eng::PlayerPrefs::SetString(kLastScreenClassKey, screen_class);
    }
    VeltraFirebase::analytic.SetUserProperty(ToString(UserPropertyName::last_screen), screen_name);
    std::vector<LogParameter> list = BaseLogs();
    list.emplace_back("screen_name", screen_name, 0);
    if (!screen_class.empty()) list.emplace_back("screen_class", screen_class, 0);
    return list;
}

std::vector<LogParameter> VeltraLogLastScreenView::GetParameters() {
    // Read when the parameters are built, so the repeat reports the screen stored at that moment.
    const std::string screen = eng::PlayerPrefs::GetString(VeltraLogScreenView::kLastScreenKey, "");
    const std::string screenClass = eng::PlayerPrefs::GetString(VeltraLogScreenView::kLastScreenClassKey, "");
    VeltraFirebase::analytic.SetUserProperty(ToString(UserPropertyName::last_screen), screen);
    std::vector<LogParameter> list;
    list.emplace_back("screen_name", screen, 0);
    if (!screenClass.empty()) list.emplace_back("screen_class", screenClass, 0);
    return list;
}

std::vector<LogParameter> VeltraLogShowUi::GetParameters() {
    std::vector<LogParameter> list = BaseLogs();
    list.emplace_back("placement", placement, 0);
    list.emplace_back("action", action, 0);
    list.emplace_back("open_by", open_by, 0);
    list.emplace_back("name", name, 0);
    list.emplace_back("location", location, 0);
    list.emplace_back("screen", screen, 0);
    list.emplace_back("ui_name", ui_name, 0);
    list.emplace_back("ui_type", ui_type, 0);
    list.emplace_back("ui_class", ui_class, 0);
    return list;
}

std::string VeltraLogShowRate::ToString(ShowRateOpenBy openBy) {
    // Indexed by the enum's number, so the order must follow ShowRateOpenBy.
    static constexpr std::array kNames = {"user"sv, "auto"sv};
    return EnumName(kNames, static_cast<int32_t>(openBy));
}

std::string VeltraLogShowRate::ToString(ShowRateAction action) {
    // The order follows the numbers of ShowRateAction, not the stars: star_5 is 4 and gives
    // "5_star", star_4 is 5 and gives "4_star". A new action needs its text at the matching place.
    static constexpr std::array kTexts = {"open"sv,   "0_star"sv, "rate_now"sv, "other_star"sv,
                                          "5_star"sv, "4_star"sv, "close"sv};
    return EnumName(kTexts, static_cast<int32_t>(action));
}

std::vector<LogParameter> VeltraLogShowRate::GetParameters() {
    std::vector<LogParameter> list = BaseLogs();
    // The enum's type picks the overload, so each value is looked up in its own table.
    list.emplace_back("open_by", ToString(open_by), 0);
    list.emplace_back("action", ToString(action), 0);
    return list;
}

std::vector<LogParameter> VeltraLogClickIconShortcut::GetParameters() {
    std::vector<LogParameter> list = BaseLogs();
    list.emplace_back("shortcut", shortcut, 0);
    list.emplace_back("placement", placement, 0);
    list.emplace_back("location", location, 0);
    list.emplace_back("screen", screen, 0);
    return list;
}

}  // namespace Veltra
