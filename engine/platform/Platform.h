#pragma once
// Small device services with a desktop and a headless behaviour: vibration,
// opening addresses, the system language and network reachability.
// Headless (the default, and what tests use) records what was asked; the
// desktop build hands web addresses to the system's opener.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class PlatformMode { Headless, Desktop };

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLAN };

enum class SystemLanguage {
    Unknown,
    English,
    Vietnamese,
    Korean,
    Japanese,
    Chinese,
    French,
    German,
    Spanish,
    Portuguese,
    Russian,
    Italian,
    Thai,
    Indonesian,
};

class Platform {
public:
    static PlatformMode Mode();
    // The desktop mode also takes the system language from the locale.
    static void SetMode(PlatformMode mode);

    // Vibrates for the given time; false when the device cannot vibrate
    // (the caller reports that). Every request is recorded.
    static bool Vibrate(int milliseconds);
    static const std::vector<int>& Vibrations();
    static void SetVibrationSupported(bool supported);

    // Records the address. On the desktop an http or https address without
    // blanks or control characters is handed to the system's opener as one
    // argument (no shell sees it); anything else is refused and reported.
    // True when the address was recorded (headless) or handed over.
    static bool OpenURL(std::string_view url);
    static const std::vector<std::string>& OpenedURLs();
    static bool IsWebAddress(std::string_view url);
    // The program that opens addresses on the desktop ("xdg-open").
    static void SetUrlOpener(std::string program);
    // Waits for the opener processes started so far (tests).
    static void WaitForOpeners();

    static SystemLanguage GetSystemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    // "vi_VN.UTF-8" -> Vietnamese; "C", "POSIX" and unknown codes -> Unknown.
    static SystemLanguage LanguageFromLocale(std::string_view locale);
    // The language of the user's locale (LC_ALL, LC_MESSAGES, LANG).
    static SystemLanguage LanguageFromEnvironment();

    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Forgets the recorded vibrations and addresses; a runtime's teardown
    // does this too.
    static void ClearRecords();
    // Headless defaults, empty records (tests).
    static void Reset();
};

}  // namespace eng
