/*
 * Runs delayed or conditional actions as routines on the SDK manager, turns dates into day numbers
 * and converts int lists to and from text. Only the two action helpers depend on the manager, and
 * they drop the request when it does not exist. The other helpers keep no state, and the shorter
 * date overloads end in the one that takes a DateTime.
 */
#include "sdk/core/VeltraSdkUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/platform/Clock.h"
#include "sdk/core/NumberText.h"
#include "sdk/core/VeltraSdkManager.h"

namespace Veltra {

namespace {

// The parameters are taken by value so that they live in the coroutine's frame; references could
// dangle once the caller returns.
eng::Routine ActionDelay(std::function<void()> action, float delay) {
    co_await eng::WaitForSeconds(delay);
    if (action) action();
}

eng::Routine ActionCondition(std::function<bool()> condition, std::function<void()> action) {
    co_await eng::WaitUntil(std::move(condition));
    if (action) action();
}

}  // namespace

void VeltraSdkUtils::DoActionDelay(std::function<void()> action, float delay) {
    if (!VeltraSdkManager::instance) {
        eng::Log::Warning("VeltraSdkUtils.DoActionDelay before the SDK has started: the action is dropped");
        return;
    }
    VeltraSdkManager::instance->StartCoroutine(ActionDelay(std::move(action), delay));
}

void VeltraSdkUtils::WaitActionUntil(std::function<bool()> condition, std::function<void()> action) {
    if (!VeltraSdkManager::instance) {
        eng::Log::Warning("VeltraSdkUtils.WaitActionUntil before the SDK has started: the action is dropped");
        return;
    }
    VeltraSdkManager::instance->StartCoroutine(ActionCondition(std::move(condition), std::move(action)));
}

int VeltraSdkUtils::GetEpochDate(const eng::DateTime& date) {
    // The 64-bit type is needed because a day is 86,400,000,000 microseconds. Noon on 1970-01-02
    // is 129,600,000,000, which divides to 1.
    constexpr int64_t kMicrosecondsPerDay = int64_t{86400} * 1000000;
    return static_cast<int>(date.UnixMicroseconds() / kMicrosecondsPerDay);
}

int VeltraSdkUtils::GetEpochDate() { return GetEpochDate(eng::Clock::LocalNow().Date()); }

int VeltraSdkUtils::GetEpochDate(const std::array<int, 3>& dayMonthYear) {
    // The array runs day, month, year and is passed in reverse: {5, 3, 2024} asks for 5 March
    // 2024. The failure result 0 is also the number of 1970-01-01, so callers cannot tell the two
    // apart by value.
    auto date = eng::DateTime::FromParts(dayMonthYear[2], dayMonthYear[1], dayMonthYear[0]);
    if (!date) {
        eng::Log::Warning("GetEpochDate: no such date " + std::to_string(dayMonthYear[0]) + "/" +
                          std::to_string(dayMonthYear[1]) + "/" + std::to_string(dayMonthYear[2]));
        return 0;
    }
    return GetEpochDate(*date);
}

std::string VeltraSdkUtils::ToLowerAscii(std::string text) {
    // Bytes outside A to Z are kept, so multi-byte UTF-8 characters pass through unchanged.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string VeltraSdkUtils::ToString(std::span<const int> numbers) {
    std::string out;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) out.push_back(',');
        out += std::to_string(numbers[i]);
    }
    return out;
}

std::vector<int> VeltraSdkUtils::ListIntFromString(std::string_view text) {
    std::vector<int> result;
    if (text.empty()) return result;
    // For "4,-7" the first round reads "4" and cuts "4,", and the second finds no comma, reads
    // "-7" and stops. Text after a final comma, even if empty, still goes to the parser as a
    // piece.
    while (true) {
        size_t comma = text.find(',');
        auto n = NumberText::ParseInt32(text.substr(0, comma));
        if (!n) {
            eng::Log::Error("Parse err");
            return {};
        }
        result.push_back(*n);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return result;
}

}  // namespace Veltra
