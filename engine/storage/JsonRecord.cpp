#include "engine/storage/JsonRecord.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace eng {

std::optional<Json> ParseJson(std::string_view text, std::string_view what) {
    Json json = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        // Parse again with exceptions only to get the position of the fault.
        std::string reason = "malformed JSON";
        try {
            Json again = Json::parse(text.begin(), text.end());
            (void)again;
        } catch (const Json::exception& e) {
            reason = e.what();
        }
        std::string line = "JSON: cannot read";
        if (!what.empty()) line += " " + std::string(what);
        Log::Warning(line + ": " + reason);
        return std::nullopt;
    }
    return json;
}

std::string DumpJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

void ReportNotAnObject(std::string_view what) {
    std::string line = "JSON: not an object";
    if (!what.empty()) line += " for " + std::string(what);
    Log::Warning(line);
}

namespace jsonrec {
namespace {

// The double whose shortest text is the float's shortest text, so 0.1f is
// written "0.1" and not "0.10000000149011612".
double ShortestDouble(float v) {
    if (!std::isfinite(v)) return v;
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    double d = v;
    std::from_chars(buf, res.ptr, d);
    return d;
}

template <typename Int>
bool TakeIntegral(const Json& j, Int& v) {
    using Lim = std::numeric_limits<Int>;
    if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(Lim::max())) return false;
        v = static_cast<Int>(u);
        return true;
    }
    if (j.is_number_integer()) {
        auto i = j.get<int64_t>();
        if (i < static_cast<int64_t>(Lim::min()) || i > static_cast<int64_t>(Lim::max())) return false;
        v = static_cast<Int>(i);
        return true;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // Whole numbers written with a fraction or an exponent ("3.0", "1e2").
        if (!std::isfinite(d) || d != std::trunc(d)) return false;
        if (d < static_cast<double>(Lim::min()) || d >= -static_cast<double>(Lim::min())) return false;
        v = static_cast<Int>(d);
        return true;
    }
    return false;
}

bool TakeFloatMember(const Json& j, const char* name, float& out) {
    auto it = j.find(name);
    if (it == j.end()) return false;
    return Take(*it, out);
}

}  // namespace

void Put(Json& j, int v) { j = v; }
void Put(Json& j, int64_t v) { j = v; }
void Put(Json& j, float v) {
    if (std::isfinite(v)) j = ShortestDouble(v);
    else j = nullptr;  // JSON has no infinities or NaN
}
void Put(Json& j, double v) {
    if (std::isfinite(v)) j = v;
    else j = nullptr;
}
void Put(Json& j, bool v) { j = v; }
void Put(Json& j, const std::string& v) { j = v; }
void Put(Json& j, const std::optional<std::string>& v) {
    if (v) j = *v;
    else j = nullptr;
}
void Put(Json& j, const Vector2& v) {
    j = Json::object();
    Put(j["x"], v.x);
    Put(j["y"], v.y);
}
void Put(Json& j, const Vector3& v) {
    j = Json::object();
    Put(j["x"], v.x);
    Put(j["y"], v.y);
    Put(j["z"], v.z);
}
void Put(Json& j, const Color& v) {
    j = Json::object();
    Put(j["r"], v.r);
    Put(j["g"], v.g);
    Put(j["b"], v.b);
    Put(j["a"], v.a);
}
void Put(Json& j, const Json& v) { j = v; }

bool Take(const Json& j, int& v) { return TakeIntegral(j, v); }
bool Take(const Json& j, int64_t& v) { return TakeIntegral(j, v); }
bool Take(const Json& j, float& v) {
    if (!j.is_number()) return false;
    double d = j.get<double>();
    if (std::fabs(d) > std::numeric_limits<float>::max()) {
        // Texts that round to the largest float (its own shortest text does)
        // read as it; anything beyond is not a float.
        constexpr double kRoundsToMax = 3.4028235677973366e38;
        if (std::fabs(d) >= kRoundsToMax) return false;
        d = std::copysign(static_cast<double>(std::numeric_limits<float>::max()), d);
    }
    v = static_cast<float>(d);
    return true;
}
bool Take(const Json& j, double& v) {
    if (!j.is_number()) return false;
    v = j.get<double>();
    return true;
}
bool Take(const Json& j, bool& v) {
    if (!j.is_boolean()) return false;
    v = j.get<bool>();
    return true;
}
bool Take(const Json& j, std::string& v) {
    if (j.is_null()) {
        v.clear();
        return true;
    }
    if (!j.is_string()) return false;
    v = j.get<std::string>();
    return true;
}
bool Take(const Json& j, std::optional<std::string>& v) {
    if (j.is_null()) {
        v.reset();
        return true;
    }
    if (!j.is_string()) return false;
    v = j.get<std::string>();
    return true;
}
bool Take(const Json& j, Vector2& v) {
    if (!j.is_object()) return false;
    TakeFloatMember(j, "x", v.x);
    TakeFloatMember(j, "y", v.y);
    return true;
}
bool Take(const Json& j, Vector3& v) {
    if (!j.is_object()) return false;
    TakeFloatMember(j, "x", v.x);
    TakeFloatMember(j, "y", v.y);
    TakeFloatMember(j, "z", v.z);
    return true;
}
bool Take(const Json& j, Color& v) {
    if (!j.is_object()) return false;
    TakeFloatMember(j, "r", v.r);
    TakeFloatMember(j, "g", v.g);
    TakeFloatMember(j, "b", v.b);
    TakeFloatMember(j, "a", v.a);
    return true;
}
bool Take(const Json& j, Json& v) {
    v = j;
    return true;
}

}  // namespace jsonrec
}  // namespace eng
