/*
 * Forwards typed remote reads to the shared remote object and turns text and enumeration values
 * into the forms analytics and game lists need. The largest part reads integer lists: ParseIntList
 * strips blanks, splits at commas and tries each piece as a number, then a stepped range, then a
 * plain one. FindRange locates the digits, SteppedRange and PlainRange check them, and AppendRange
 * expands them under the two size limits. No state is kept between calls.
 */
#include "sdk/core/VeltraSdkHelper.h"

#include <cctype>
#include <optional>
#include <unordered_set>

#include "engine/core/Log.h"
#include "sdk/core/NumberText.h"
#include "sdk/core/VeltraSdkUtils.h"

namespace Veltra {

namespace {

// Plain ASCII comparison, so the result does not depend on the locale and bytes outside A to Z
// pass through ToLower unchanged.
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// Removes every "\s*\([^)]*\)": a parenthesised group up to its first closing
// parenthesis, with the white space directly before it. An opening
// parenthesis without a closing one stays, with its blanks.
std::string RemoveParenthesisedGroups(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '(') {
            size_t close = text.find(')', i + 1);
            // The blanks before the group are already in the output, so they are taken back from
            // its end: "Ad (A) (B)" becomes "Ad". Groups do not nest, so "A((b)c)" leaves "Ac)".
            if (close != std::string_view::npos) {
                while (!out.empty() && NumberText::IsWhiteSpace(out.back())) out.pop_back();
                i = close + 1;
                continue;
            }
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

// Both ends belong to the range, and from is below to: SteppedRange and PlainRange refuse anything
// else before building one.
struct Range {
    int from = 0;
    int to = 0;
    int step = 0;  // 0 for a plain range
};

// Reads ASCII digits starting at `pos`; advances `pos` past them.
std::string_view Digits(std::string_view text, size_t& pos) {
    // With no digit at pos the result is empty and pos stays put, which FindRange takes as a
    // mismatch.
    size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
    return text.substr(start, pos - start);
}

// The first "[from-to%step]" (stepped) or "[from-to]" (plain) in the piece, as
// digit texts; the numbers are parsed by the caller.
struct RangeText {
    // These are views into the piece, so they must not outlive its text.
    std::string_view from, to, step;
};

// A failed match moves on to the next "[", and text around the match is ignored, so "x[1-3]y"
// still yields 1 and 3. Bounds are bare digits: "[-5-3]" does not match.
std::optional<RangeText> FindRange(std::string_view piece, bool stepped) {
    for (size_t open = piece.find('['); open != std::string_view::npos; open = piece.find('[', open + 1)) {
        size_t pos = open + 1;
        RangeText r;
        r.from = Digits(piece, pos);
        if (r.from.empty() || pos >= piece.size() || piece[pos] != '-') continue;
        ++pos;
        r.to = Digits(piece, pos);
        if (r.to.empty()) continue;
        if (stepped) {
            if (pos >= piece.size() || piece[pos] != '%') continue;
            ++pos;
            r.step = Digits(piece, pos);
            if (r.step.empty()) continue;
        }
        if (pos >= piece.size() || piece[pos] != ']') continue;
        return r;
    }
    return std::nullopt;
}

std::optional<Range> SteppedRange(std::string_view piece) {
    auto text = FindRange(piece, true);
    if (!text) return std::nullopt;
    auto from = NumberText::ParseInt32(text->from);
    auto to = NumberText::ParseInt32(text->to);
    auto step = NumberText::ParseInt32(text->step);
    // Digits alone do not make a valid range: a bound beyond int32_t fails to parse, "[5-5]" is
    // refused because the ends must differ, and a zero step would never advance.
    if (!from || !to || !step || *from >= *to || *step <= 0) return std::nullopt;
    return Range{*from, *to, *step};
}

std::optional<Range> PlainRange(std::string_view piece) {
    auto text = FindRange(piece, false);
    if (!text) return std::nullopt;
    auto from = NumberText::ParseInt32(text->from);
    auto to = NumberText::ParseInt32(text->to);
    if (!from || !to || *from >= *to) return std::nullopt;
    return Range{*from, *to, 0};
}

// Appends the range's numbers, unless there are too many of them; stops at
// the list's cap and then says whether numbers were left out.
bool AppendRange(const Range& r, std::string_view piece, std::vector<int>& out) {
    long long step = r.step > 0 ? r.step : 1;
    // Counted in long long because [0-2147483647] has one number more than an int can hold. For
    // [10-35%10] this gives 25 / 10 + 1 = 3, namely 10, 20 and 30.
    long long count = (static_cast<long long>(r.to) - r.from) / step + 1;
    if (count > VeltraSdkHelper::kMaxRangeEntries) {
        eng::Log::Warning("Int list range " + std::string(piece) + " has " + std::to_string(count) +
                          " entries, more than " + std::to_string(VeltraSdkHelper::kMaxRangeEntries) +
                          "; ignored");
        // A refused range is not a full list, so the caller goes on with the next piece.
        return false;
    }
    // The counter is wider than int so that stepping past an upper bound of 2147483647 ends the
    // loop instead of overflowing.
    for (long long n = r.from; n <= r.to; n += step) {
        // Checked before each append, so true means a number was really left out; a range that
        // exactly fills the list returns false.
        if (out.size() >= VeltraSdkHelper::kMaxListEntries) return true;
        out.push_back(static_cast<int>(n));
    }
    return false;
}

}  // namespace

int VeltraSdkHelper::GetInt(RemoteConfigKey key, int defaultValue) {
    return VeltraFirebase::remote.GetRemoteInt(ToString(key), defaultValue);
}

float VeltraSdkHelper::GetFloat(RemoteConfigKey key, float defaultValue) {
    return VeltraFirebase::remote.GetRemoteFloat(ToString(key), defaultValue);
}

std::string VeltraSdkHelper::GetString(RemoteConfigKey key, std::string_view defaultValue) {
    return VeltraFirebase::remote.GetRemoteString(ToString(key), defaultValue);
}

bool VeltraSdkHelper::GetBool(RemoteConfigKey key, bool defaultValue) {
    return VeltraFirebase::remote.GetRemoteBool(ToString(key), defaultValue);
}

bool VeltraSdkHelper::HasDuplicate(const std::vector<int>& list) {
    std::unordered_set<int> seen;
    // insert reports false for a value already in the set, so the search ends at the first repeat.
    for (int n : list)
        if (!seen.insert(n).second) return true;
    return false;
}

int VeltraSdkHelper::GetEpochDate(const eng::DateTime& date) { return VeltraSdkUtils::GetEpochDate(date); }

int VeltraSdkHelper::GetEpochDate() { return VeltraSdkUtils::GetEpochDate(); }

std::string VeltraSdkHelper::LowercaseFirstLetter(std::string_view text) {
    std::string out(text);
    if (!out.empty()) out[0] = ToLower(out[0]);
    return out;
}

std::string VeltraSdkHelper::RemoveWhiteSpace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!NumberText::IsWhiteSpace(c)) out.push_back(c);
    return out;
}

std::string VeltraSdkHelper::ToTrackingName(std::string_view text) {
    std::string rest = RemoveParenthesisedGroups(text);
    std::string out;
    // Room for one underscore per two characters; a name with more capitals simply grows the
    // string.
    out.reserve(rest.size() + rest.size() / 2);
    for (size_t i = 0; i < rest.size(); ++i) {
        char c = rest[i];
        // The index counts in the text left after the groups are removed, so "(X)Ad" gives "ad"
        // with no leading underscore.
        if (i > 0 && IsUpper(c)) out.push_back('_');
        out.push_back(ToLower(c));
    }
    return out;
}

namespace {

std::vector<int> ParseIntList(std::string_view text) {
    std::vector<int> result;
    // Blanks go before splitting, so those inside a number vanish too: "1 2,3" reads as 12 and 3.
    // The views below point into this string, which must stay alive and unchanged during the loop.
    std::string compact = VeltraSdkHelper::RemoveWhiteSpace(text);
    std::string_view rest = compact;
    bool cut = false;
    while (!cut) {
        size_t comma = rest.find(',');
        // Without a comma the length is npos and substr takes everything left, which makes the
        // last piece need no special case.
        std::string_view piece = rest.substr(0, comma);
        if (!piece.empty()) {
            // A signed number such as "-5" is accepted here, although range bounds cannot carry a
            // sign. Numbers keep their written order and repeats are kept.
            if (auto n = NumberText::ParseInt32(piece)) {
                // The cut is noted only when a number arrives at a full list, so exactly
                // kMaxListEntries numbers give no warning.
                if (result.size() < VeltraSdkHelper::kMaxListEntries) result.push_back(*n);
                else cut = true;
            } else if (auto stepped = SteppedRange(piece)) {
                // A stepped piece with bad values, such as "[1-9%0]", does not fall back to a
                // plain range, because that form needs "]" right after the second number.
                cut = AppendRange(*stepped, piece, result);
            } else if (auto plain = PlainRange(piece)) {
                cut = AppendRange(*plain, piece, result);
            }
        }
        // Tested after the piece is handled, so the last one is not lost, and before
        // remove_prefix, which needs a real comma position.
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    if (cut)
        eng::Log::Warning("Int list has more than " + std::to_string(VeltraSdkHelper::kMaxListEntries) +
                          " entries; the rest is ignored");
    return result;
}

}  // namespace

std::vector<int> VeltraSdkHelper::GetIntListFromRegex(std::string_view text) { return ParseIntList(text); }

AdsPlatform VeltraSdkHelper::ToAdsPlatform(AdsModule::MediationType mediation) {
    switch (mediation) {
        case AdsModule::MediationType::Max:
            return AdsPlatform::applovinmax;
        case AdsModule::MediationType::IronSource:
            return AdsPlatform::ironsource;
        default:
            return AdsPlatform::googleadmob;
    }
}

AdTypeLog VeltraSdkHelper::ToAdTypeLog(AdsModule::AdType type) {
    using AdsModule::AdType;
    switch (type) {
        case AdType::Interstitial: return AdTypeLog::interstitial;
        case AdType::Rewarded: return AdTypeLog::rewarded;
        case AdType::Banner: return AdTypeLog::banner;
        case AdType::LargeBanner: return AdTypeLog::native_banner;
        case AdType::NativeAds: return AdTypeLog::native;
        case AdType::AppOpenAd: return AdTypeLog::app_open;
        case AdType::CollapsibleBanner: return AdTypeLog::collapsible_banner;
        case AdType::MREC: return AdTypeLog::mrec;
        case AdType::NativeAdsAdvanced: return AdTypeLog::native_advanced;
        default: return AdTypeLog::undefined;
    }
}

}  // namespace Veltra
