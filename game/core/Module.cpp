/*
 * Turns raw values into what callers show or test: stored balance, random draws, angles, canvas
 * positions, interface texts and day comparisons. The private helpers carry the shared work: time
 * texts go through Pad2 and Plain, large numbers through FormatFixed, and date checks through
 * ReadDate, which gives an empty optional instead of a date when there is no text. The balance
 * lives in PlayerPrefs, not in a member, so each read goes to the store and each write also
 * notifies listeners.
 */
#include "game/core/Module.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr const char* kStickerKey = "Sticker";
constexpr const char* kNewDayKey = "NewDay";

// At least two digits, a minus sign in front of them for negatives.
std::string Pad2(int v) {
    // The value is widened before it is negated, because the lowest int has no positive
    // counterpart in int. The sign stays outside the padding, so -5 gives "-05".
    const bool negative = v < 0;
    std::string digits = std::to_string(negative ? -static_cast<long long>(v) : static_cast<long long>(v));
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string Plain(int v) { return std::to_string(v); }

// A number as a fixed text with at least `minIntDigits` whole digits and at
// most `maxDecimals` decimals (trailing zeros dropped). The value is taken
// to the seven significant digits a float carries and rounded half away
// from zero on those decimal digits, as interface number formats do.
std::string FormatFixed(float value, int minIntDigits, int maxDecimals) {
    // Infinity and NaN have no digits to cut up below, so they leave here as words.
    if (!std::isfinite(value)) return value != value ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    const bool negative = std::signbit(value);
    char buf[40];
    // Scientific form puts the seven digits at fixed places: buf[0], then buf[2] to buf[7] after
    // the point, with the exponent's sign at buf[9]. The sign of the value is dropped here and put
    // back at the end.
    std::snprintf(buf, sizeof buf, "%.6e", std::fabs(static_cast<double>(value)));
    // buf is "d.dddddde[+-]XX"
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, buf + 8);
    const int exponent = std::atoi(buf + 9);
    // The value is 0.<digits> x 10^(exponent + 1): intLen digits before the point.
    int intLen = exponent + 1;
    std::string whole, frac;
    if (intLen > 0) {
        // All seven digits are whole ones, so zeros fill up to the magnitude and no fraction is
        // left.
        if (intLen >= static_cast<int>(digits.size())) {
            whole = digits + std::string(intLen - digits.size(), '0');
        } else {
            whole = digits.substr(0, intLen);
            frac = digits.substr(intLen);
        }
    } else {
        whole = "0";
        // Values below 1 need the zeros between point and first digit: 0.05 has exponent -2, so
        // intLen is -1 and frac becomes "0" + "5000000".
        frac = std::string(-intLen, '0') + digits;
    }
    if (static_cast<int>(frac.size()) > maxDecimals) {
        const bool up = frac[maxDecimals] >= '5';
        frac.resize(maxDecimals);
        if (up) {
            // Whole and fraction are joined so that a carry can cross the point. For 9.996 with
            // two decimals, "999" turns to "000", gains a leading 1 and splits into "10" and "00",
            // which ends as "10".
            std::string all = whole + frac;
            int i = static_cast<int>(all.size()) - 1;
            for (; i >= 0; --i) {
                if (all[i] == '9') {
                    all[i] = '0';
                } else {
                    ++all[i];
                    break;
                }
            }
            if (i < 0) all.insert(all.begin(), '1');
            whole = all.substr(0, all.size() - frac.size());
            frac = all.substr(all.size() - frac.size());
        }
    }
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    size_t firstNonZero = whole.find_first_not_of('0');
    // Leading zeros go first, so that minIntDigits alone decides the padding: with 2, a 7 becomes
    // "07".
    whole = firstNonZero == std::string::npos ? "" : whole.substr(firstNonZero);
    if (static_cast<int>(whole.size()) < minIntDigits) whole.insert(0, minIntDigits - whole.size(), '0');
    std::string out = whole;
    if (!frac.empty()) out += "." + frac;
    // Tested on the finished text, so a small negative that rounds to zero, such as -0.04 with one
    // decimal, shows no minus sign.
    const bool isZero = out.find_first_not_of("0.") == std::string::npos;
    return negative && !isZero ? "-" + out : out;
}

int ClampToInt(double v) {
    // The limits are tested before the cast, since casting a double outside the int range is
    // undefined.
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);  // truncates toward zero
}

std::optional<eng::DateTime> ReadDate(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return eng::DateTime::Parse(text);
}

// The caller picks the calendar by passing UTC or local time as `today`. A text that gives no date
// counts as another day.
bool OtherDayThan(std::string_view time, const eng::DateTime& today) {
    auto date = ReadDate(time);
    if (!date) return true;
    return !date->SameDay(today);
}

}  // namespace

// ---- sticker balance ----

int Module::DrSticker() { return eng::PlayerPrefs::GetInt(kStickerKey, 0); }

// Stores before raising, so a listener that calls DrSticker gets the new balance.
void Module::SetDrSticker(int value) {
    eng::PlayerPrefs::SetInt(kStickerKey, value);
    Action_NoticeSticker();
}

// ---- random numbers ----

int Module::EasyRandom(int range) { return mRandom().Next(range); }
int Module::EasyRandom(int min, int max) { return mRandom().Next(min, max); }
// Argument types choose the overload: EasyRandom(1, 2) takes the integer one and can only give 1,
// while EasyRandom(1.0f, 2.0f) spans the whole range.
float Module::EasyRandom(float min, float max) { return eng::Random::Range(min, max); }

// ---- vectors ----

eng::Vector3 Module::GetVectorFromAngle(float angle) {
    const float rad = angle * (static_cast<float>(M_PI) / 180.0f);
    return {std::cos(rad), std::sin(rad), 0};
}

float Module::GetAngleFromVectorFloat(eng::Vector3 dir) {
    const eng::Vector3 n = dir.normalized();
    float deg = std::atan2(n.y, n.x) * (180.0f / static_cast<float>(M_PI));
    // atan2 answers from -180 to 180, so the lower half is shifted up: (0, -1) gives -90 and
    // returns 270.
    if (deg < 0) deg += 360;
    return deg;
}

// ---- interface placement ----

void Module::SetRect(eng::RectTransform& rect, float left, float top, float right, float bottom) {
    rect.SetOffsetMin({left, bottom});
    // Right and top are insets, negated because the upper-right offset grows outward; positive
    // arguments pull that corner inward.
    rect.SetOffsetMax({-right, -top});
}

eng::Vector2 Module::ConvertPosToAnchorPos(const eng::Canvas& canvas, const eng::Camera& camera,
                                           eng::Vector3 position) {
    const eng::Vector3 v = camera.WorldToViewportPoint(position);
    const eng::RectTransform* rect = canvas.rectTransform();
    const eng::Vector2 size = rect ? rect->size() : eng::Vector2{};
    const eng::Vector2 pivot = rect ? rect->pivot() : eng::Vector2{0.5f, 0.5f};
    // Viewport coordinates run from 0 to 1 from the lower-left corner, and subtracting the pivot's
    // share moves the origin to the pivot. With width 1000, pivot 0.5 and v.x 0.75, x is 750 - 500
    // = 250.
    return {v.x * size.x - size.x * pivot.x, v.y * size.y - size.y * pivot.y};
}

eng::Vector3 Module::ConvertUIOverlayToPos3DCamera2D(const eng::Camera& camera, eng::Vector3 posUI, float height) {
    const eng::Ray ray = camera.ScreenPointToRay(posUI);
    // The plane y = height, facing up.
    if (std::fabs(ray.direction.y) < 1e-6f) return ray.origin;
    // Steps along the ray until its y equals height: from y 10 with direction y -0.5 down to
    // height 0, the distance is 20. The check above keeps the divisor away from zero.
    const float distance = (height - ray.origin.y) / ray.direction.y;
    return ray.GetPoint(distance);
}

// ---- texts ----

std::string Module::SecondCustomToTime(int s) { return Pad2(s / 60) + ":" + Pad2(s % 60); }

// Each remainder drops the larger unit before dividing: 3725 leaves 125 after the hour, so the
// text is "01 : 02 : 05".
std::string Module::SecondCustomToTime2(int s) {
    return Pad2(s / 3600) + " : " + Pad2(s % 3600 / 60) + " : " + Pad2(s % 60);
}

std::string Module::SecondCustomToTime3(int s) { return Plain(s / 60) + " : " + Pad2(s % 60); }

std::string Module::SecondCustomToTimeMS(int s) { return Plain(s / 60) + "M " + Pad2(s % 60) + "S"; }

std::string Module::SecondCustomToTimeHM(int s) { return Plain(s / 3600) + "H " + Pad2(s % 3600 / 60) + "M"; }

std::string Module::SecondCustomToTimeDH(int s) { return Plain(s / 86400) + "D " + Pad2(s % 86400 / 3600) + "H"; }

// Each branch scales n to its unit before formatting: 7 gives "07", 12345 gives "12.3K" and
// 1500000 gives "1.5M".
std::string Module::NumberCustomToString(float n) {
    if (n < 10000) return FormatFixed(n, 2, 0);
    if (n < 1000000) return FormatFixed(n / 1000.0f, 1, 1) + "K";
    if (n < 1000000000) return FormatFixed(n / 1000000.0f, 1, 2) + "M";
    return FormatFixed(n / 1000000000.0f, 1, 2) + "B";
}

// ---- dates ----

bool Module::CheckNewDay(std::string_view time) { return OtherDayThan(time, eng::Clock::UtcNow()); }

bool Module::CheckNewDayNow(std::string_view time) { return OtherDayThan(time, eng::Clock::LocalNow()); }

bool Module::CheckFirstDay() {
    std::string stored = eng::PlayerPrefs::GetString(kNewDayKey, "");
    if (stored.empty()) stored = NowUtcText();
    return !CheckNewDay(stored);
}

int Module::GetTimeTotalSecond(std::string_view last, std::string_view next) {
    auto a = ReadDate(last);
    auto b = ReadDate(next);
    if (!a || !b) return 0;
    return ClampToInt((*b - *a).TotalSeconds());
}

int Module::GetTimeTotalDay(std::string_view last, std::string_view next) {
    auto a = ReadDate(last);
    auto b = ReadDate(next);
    if (!a || !b) return 0;
    // Counts full 24-hour spans, so 36 hours give 1; the result is negative when `next` is the
    // earlier date.
    return ClampToInt((*b - *a).TotalDays());
}

int Module::GetTimeTotalDay2(std::string_view last, std::string_view next) {
    auto a = ReadDate(last);
    auto b = ReadDate(next);
    if (!a || !b) return 0;
    // Cutting both to their dates first counts midnights passed: 23:00 to 01:00 the next day gives
    // 1 here but 0 in GetTimeTotalDay.
    return ClampToInt((b->Date() - a->Date()).TotalDays());
}

std::string Module::NowUtcText() { return eng::Clock::UtcNow().ToString(); }

// ---- device ----

void Module::Vibrate(int intensity) {
    if (!eng::Platform::Vibrate(intensity)) eng::Log::Info("Devices not supported vibration");
}

bool Module::isNetworking() {
    return eng::Platform::InternetReachability() != eng::NetworkReachability::NotReachable;
}
