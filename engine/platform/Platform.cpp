/*
 * Holds the state of the device services in one process-wide record: settings, the log of
 * requests, and the process ids of started openers. OpenURL logs an address, then in desktop mode
 * checks it and passes it to Launch, which starts the opener without waiting for it. Reap later
 * collects those children, either in passing at the next launch or by blocking in WaitForOpeners.
 */
#include "engine/platform/Platform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"

extern char** environ;

namespace eng {
namespace {

struct PlatformState {
    PlatformMode mode = PlatformMode::Headless;
    bool vibrationSupported = true;
    std::vector<int> vibrations;
    std::vector<std::string> urls;
    std::string opener = "xdg-open";
    std::vector<pid_t> openers;
    SystemLanguage language = SystemLanguage::English;
    NetworkReachability reachability = NetworkReachability::ViaLAN;
};

PlatformState& PlatformS() {
    static PlatformState s;
    // What a torn-down world asked for is not the next one's record; the
    // settings (mode, language, reachability, opener) stay.
    static const int resetHook = FrameHooks::Add(FramePhase::Reset, [](float) { Platform::ClearRecords(); });
    (void)resetHook;
    return s;
}

// Only the text is folded to lower case, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// For console lines: an address as text without control characters.
std::string Printable(std::string_view text) {
    std::string out;
    // The cast matters where char is signed: bytes of UTF-8 text would be negative and all turn
    // into question marks. At most 200 bytes are kept.
    for (char c : text.substr(0, 200)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    return out;
}

void Reap(bool wait) {
    auto& pids = PlatformS().openers;
    for (auto it = pids.begin(); it != pids.end();) {
        int status = 0;
        // With WNOHANG, waitpid returns 0 for a child that is still running, and its pid stays
        // listed for a later call. With a flag of 0 the call blocks until that child ends.
        pid_t r = ::waitpid(*it, &status, wait ? 0 : WNOHANG);
        if (r == 0) ++it;
        else it = pids.erase(it);  // finished, or not ours any more
    }
}

bool Launch(const std::string& program, const std::string& url) {
    // Collects openers that have finished since the last launch, so they do not pile up as zombie
    // processes.
    Reap(false);
    // posix_spawnp runs the program directly: the address is one argument
    // and is never read by a shell.
    std::string prog = program;
    // argv needs writable char pointers, so the strings are copied into locals that outlive the
    // spawn call.
    std::string arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, which is why rc goes to strerror. Zero means
    // the process was created; how the opener fares afterwards is not checked.
    int rc = ::posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Warning("OpenURL: cannot start " + program + ": " + std::strerror(rc));
        return false;
    }
    PlatformS().openers.push_back(pid);
    return true;
}

}  // namespace

PlatformMode Platform::Mode() { return PlatformS().mode; }

void Platform::SetMode(PlatformMode mode) {
    PlatformS().mode = mode;
    // Overwrites any language set earlier, so SetSystemLanguage has to be called after this to
    // take effect.
    if (mode == PlatformMode::Desktop) PlatformS().language = LanguageFromEnvironment();
}

bool Platform::Vibrate(int milliseconds) {
    // Recorded before support is considered, so requests that return false are listed too.
    PlatformS().vibrations.push_back(milliseconds);
    return PlatformS().vibrationSupported;
}
const std::vector<int>& Platform::Vibrations() { return PlatformS().vibrations; }
void Platform::SetVibrationSupported(bool supported) { PlatformS().vibrationSupported = supported; }

bool Platform::IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://")) rest = url.substr(7);
    else return false;
    if (rest.empty() || rest.front() == '/') return false;  // needs a host
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

bool Platform::OpenURL(std::string_view url) {
    auto& s = PlatformS();
    // Comes before the mode and address checks, so refused addresses also appear in OpenedURLs.
    s.urls.emplace_back(url);
    // Headless mode answers before the address check and returns true for any text.
    if (s.mode == PlatformMode::Headless) return true;
    if (!IsWebAddress(url)) {
        Log::Warning("OpenURL: only http and https addresses are opened, not \"" + Printable(url) + "\"");
        return false;
    }
    return Launch(s.opener, std::string(url));
}

const std::vector<std::string>& Platform::OpenedURLs() { return PlatformS().urls; }
void Platform::SetUrlOpener(std::string program) { PlatformS().opener = std::move(program); }
void Platform::WaitForOpeners() { Reap(true); }

SystemLanguage Platform::GetSystemLanguage() { return PlatformS().language; }
void Platform::SetSystemLanguage(SystemLanguage language) { PlatformS().language = language; }

SystemLanguage Platform::LanguageFromLocale(std::string_view locale) {
    // "ll", "ll_CC", "ll_CC.codeset", "ll@modifier"
    size_t end = locale.find_first_of("_.@-");
    // Without a separator, end is npos and substr takes the whole text. "vi_VN.UTF-8" is cut at 2
    // to "vi"; "C" becomes "c", which the table lacks.
    std::string code(locale.substr(0, end));
    for (auto& c : code)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    struct Entry {
        const char* code;
        SystemLanguage language;
    };
    static const Entry table[] = {
        {"en", SystemLanguage::English},    {"vi", SystemLanguage::Vietnamese}, {"ko", SystemLanguage::Korean},
        {"ja", SystemLanguage::Japanese},   {"zh", SystemLanguage::Chinese},    {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},     {"es", SystemLanguage::Spanish},    {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian},    {"it", SystemLanguage::Italian},    {"th", SystemLanguage::Thai},
        {"id", SystemLanguage::Indonesian},
    };
    for (const auto& e : table)
        if (code == e.code) return e.language;
    return SystemLanguage::Unknown;
}

SystemLanguage Platform::LanguageFromEnvironment() {
    // The first variable that is set and not empty decides, even if its language is unknown:
    // LC_ALL=C with LANG=vi_VN gives Unknown.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && value[0]) return LanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

NetworkReachability Platform::InternetReachability() { return PlatformS().reachability; }
void Platform::SetInternetReachability(NetworkReachability reachability) { PlatformS().reachability = reachability; }

// The opener pids stay, so children still running can be collected later.
void Platform::ClearRecords() {
    PlatformS().vibrations.clear();
    PlatformS().urls.clear();
}

void Platform::Reset() {
    // Must come first: the assignment below empties the pid list, and children still on it could
    // no longer be waited for.
    WaitForOpeners();
    PlatformS() = PlatformState{};
}

}  // namespace eng
