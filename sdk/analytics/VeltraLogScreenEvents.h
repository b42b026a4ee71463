#pragma once
// The SDK's ready-made events of screens and the interface: screen views
// (and the repeat of the last screen after a full-screen ad), shown
// interfaces, the rate prompt and shortcut clicks. Each sends its head, then
// its own parameters in the order below; a text marked "always" goes as the
// empty text when never set. Post adds the rest.
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/analytics/VeltraLogBase.h"

namespace Veltra {

// "screen_view": head B; "screen_name" always; "screen_class" when not
// empty. When sent it sets the user property "last_screen" and, with
// saveLastScreen, stores the screen under "last_screen" and
// "last_screen_class".
class VeltraLogScreenView : public VeltraLogBasic {
public:
    VELTRA_LOG_EVENT(VeltraLogScreenView, "screen_view")
    std::string screen_name;
    std::string screen_class;
    bool saveLastScreen = true;

    static constexpr const char* kLastScreenKey = "last_screen";
    static constexpr const char* kLastScreenClassKey = "last_screen_class";

protected:
    std::vector<LogParameter> GetParameters() override;
};

// "screen_view" again for the stored last screen, no head: "screen_name"
// always (empty when none is stored), "screen_class" when not empty; sets
// the user property "last_screen" to it.
class VeltraLogLastScreenView : public VeltraLogBase {
public:
    VELTRA_LOG_EVENT(VeltraLogLastScreenView, "screen_view")

protected:
    std::vector<LogParameter> GetParameters() override;
};

// "show_ui": head; "placement", "action", "open_by", "name", "location",
// "screen", "ui_name", "ui_type", "ui_class", all always.
class VeltraLogShowUi : public VeltraLogBasicMode {
public:
    VELTRA_LOG_EVENT(VeltraLogShowUi, "show_ui")
    std::string placement;
    std::string action;
    std::string open_by;
    std::string name;
    std::string location;
    std::string screen;
    std::string ui_name;
    std::string ui_type;
    std::string ui_class;

protected:
    std::vector<LogParameter> GetParameters() override;
};

// "show_rate": head; "open_by" ("user" or "auto"); "action" from its table
// ("open", "0_star", "rate_now", "other_star", "5_star", "4_star", "close").
class VeltraLogShowRate : public VeltraLogBasicMode {
public:
    VELTRA_LOG_EVENT(VeltraLogShowRate, "show_rate")

    // `auto_` is sent as "auto" (the word is reserved in C++).
    enum class ShowRateOpenBy : int32_t { user = 0, auto_ = 1 };
    enum class ShowRateAction : int32_t { open = 0, star_0 = 1, rate_now = 2, other_star = 3, star_5 = 4, star_4 = 5, close = 6 };

    ShowRateOpenBy open_by = ShowRateOpenBy::user;
    ShowRateAction action = ShowRateAction::open;

    static std::string ToString(ShowRateOpenBy openBy);
    static std::string ToString(ShowRateAction action);

protected:
    std::vector<LogParameter> GetParameters() override;
};

// "click_icon_shortcut": head; "shortcut", "placement", "location",
// "screen", all always.
class VeltraLogClickIconShortcut : public VeltraLogBasicMode {
public:
    VELTRA_LOG_EVENT(VeltraLogClickIconShortcut, "click_icon_shortcut")
    VeltraLogClickIconShortcut() = default;
    explicit VeltraLogClickIconShortcut(std::string shortcut) : shortcut(std::move(shortcut)) {}

    std::string shortcut;
    std::string placement;
    std::string location;
    std::string screen;

protected:
    std::vector<LogParameter> GetParameters() override;
};

}  // namespace Veltra
