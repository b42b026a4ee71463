#include "engine/storage/JsonRecord.h"

#include <charconv>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace eng {

namespace {

// Builds the value from the parser's events. nlohmann's own builder inserts
// each member through the ordered map's linear search and copies the members
// whenever the list grows (a member of `const` key cannot be moved), so an
// object of n members costs n^2 and a deep value is copied recursively. Here
// each open container collects its members in a movable list, with a hash
// index once it is large, and is handed to its parent when it closes.
class Builder {
public:
    using string_t = Json::string_t;

    bool null() { return Value(Json(nullptr)); }
    bool boolean(bool v) { return Value(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return Value(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Value(Json(v)); }
    bool number_float(Json::number_float_t v, const string_t&) { return Value(Json(v)); }
    bool string(string_t& v) { return Value(Json(std::move(v))); }
    bool binary(Json::binary_t& v) { return Value(Json::binary(std::move(v))); }

    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool key(string_t& name) {
        Frame& f = open_[depth_ - 1];
        f.slot = f.Find(name);
        if (f.slot == kNone) {
            f.slot = f.members.size();
            f.members.emplace_back(std::move(name), Json());
            if (f.members.size() > kIndexFrom) f.Index();
        }
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        reason = e.what();
        return false;
    }

    bool tooDeep = false;
    std::string reason;
    Json result;

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);
    static constexpr size_t kIndexFrom = 16;

    struct Frame {
        bool object = false;
        std::vector<Json> items;                              // an array's elements
        std::vector<std::pair<std::string, Json>> members;    // an object's, in text order
        std::unordered_map<std::string, size_t> index;        // name to place, once large
        size_t slot = kNone;

        size_t Find(const std::string& name) const {
            if (!index.empty()) {
                auto it = index.find(name);
                return it == index.end() ? kNone : it->second;
            }
            for (size_t i = 0; i < members.size(); ++i)
                if (members[i].first == name) return i;
            return kNone;
        }
        void Index() {
            for (size_t i = index.size(); i < members.size(); ++i) index.emplace(members[i].first, i);
        }
        Json Take() {
            if (!object) {
                Json j = Json::array();
                j.get_ref<Json::array_t&>() = std::move(items);
                return j;
            }
            Json j = Json::object();
            auto& map = j.get_ref<Json::object_t&>();
            map.reserve(members.size());
            for (auto& [k, v] : members) map.Container::emplace_back(std::move(k), std::move(v));
            return j;
        }
    };

    // A closed frame is kept with its lists' room for the next container at
    // its depth: a long list of small objects then allocates no member list.
    bool Open(bool object) {
        if (depth_ >= static_cast<size_t>(kMaxJsonDepth)) {
            tooDeep = true;
            return false;
        }
        if (depth_ == open_.size()) open_.emplace_back();
        Frame& f = open_[depth_++];
        f.object = object;
        f.slot = kNone;
        return true;
    }
    bool Close() {
        Frame& f = open_[depth_ - 1];
        Json done = f.Take();
        f.items.clear();
        f.members.clear();
        f.index.clear();
        --depth_;
        return Value(std::move(done));
    }
    bool Value(Json&& v) {
        if (depth_ == 0) {
            result = std::move(v);
            return true;
        }
        Frame& f = open_[depth_ - 1];
        if (f.object) f.members[f.slot].second = std::move(v);
        else f.items.push_back(std::move(v));
        return true;
    }

    // Frames move when the stack grows; a copy instead would be a deep one.
    static_assert(std::is_nothrow_move_constructible_v<Frame>);
    std::vector<Frame> open_;
    size_t depth_ = 0;  // frames of open_ in use
};

// None with the reason for text that does not read.
std::optional<Json> ParseText(std::string_view text, std::string& reason, bool& tooDeep) {
    Builder builder;
    bool ok = Json::sax_parse(text.begin(), text.end(), &builder);
    tooDeep = builder.tooDeep;
    if (tooDeep) {
        reason = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    if (!ok) {
        reason = builder.reason.empty() ? "malformed JSON" : builder.reason;
        return std::nullopt;
    }
    return std::move(builder.result);
}

}  // namespace

std::optional<Json> TryParseJson(std::string_view text, std::string* reason) {
    std::string why;
    bool tooDeep = false;
    auto json = ParseText(text, why, tooDeep);
    if (tooDeep) Log::Warning("JSON: " + why + "; not read");
    if (!json && reason) *reason = why;
    return json;
}

std::optional<Json> ParseJson(std::string_view text, std::string_view what) {
    std::string reason;
    bool tooDeep = false;
    auto json = ParseText(text, reason, tooDeep);
    if (!json) {
        std::string line = "JSON: cannot read";
        if (!what.empty()) line += " " + std::string(what);
        Log::Warning(line + ": " + reason);
    }
    return json;
}

namespace {

// Whether a container inside `json` is nested deeper than the parser
// accepts, counting `outer` containers around it; walked without recursion,
// since the value may be deep.
bool NestedTooDeep(const Json& json, int outer = 0) {
    std::vector<std::pair<const Json*, int>> todo{{&json, outer + (json.is_structured() ? 1 : 0)}};
    while (!todo.empty()) {
        auto [value, depth] = todo.back();
        todo.pop_back();
        if (depth > kMaxJsonDepth) return true;
        for (const auto& child : *value)
            if (child.is_structured()) todo.emplace_back(&child, depth + 1);
    }
    return false;
}

}  // namespace

std::string DumpJson(const Json& json) {
    // Writing recurses once per level: a value that could not have been read
    // is not written either.
    if (json.is_structured() && NestedTooDeep(json)) {
        Log::Warning("JSON: a value nested deeper than " + std::to_string(kMaxJsonDepth) + " levels is written as null");
        return "null";
    }
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ReportNotAnObject(std::string_view what) {
    std::string line = "JSON: not an object";
    if (!what.empty()) line += " for " + std::string(what);
    Log::Warning(line);
}

namespace jsonrec {

// nlohmann's own writer, set as DumpJson sets it, so a value reads the same
// written either way.
struct TextWriter::Dumper {
    explicit Dumper(std::string& out)
        : serializer(nlohmann::detail::output_adapter<char, std::string>(out), ' ', Json::error_handler_t::replace) {}
    nlohmann::detail::serializer<Json> serializer;
};

TextWriter::TextWriter(std::string& out) : out_(out), dumper_(std::make_unique<Dumper>(out)) {}
TextWriter::~TextWriter() = default;

void TextWriter::Open(char bracket) {
    out_ += bracket;
    ++depth_;
    first_ = true;
}

void TextWriter::Close(char bracket) {
    out_ += bracket;
    --depth_;
    first_ = false;
}

void TextWriter::Key(const char* name) {
    if (!first_) out_ += ',';
    first_ = false;
    out_ += '"';
    out_ += name;
    out_ += "\":";
}

void TextWriter::Item() {
    if (!first_) out_ += ',';
    first_ = false;
}

void TextWriter::Value(const Json& v) {
    if (v.is_structured() && NestedTooDeep(v, depth_)) {
        tooDeep = true;
        out_ += "null";
        return;
    }
    dumper_->serializer.dump(v, false, false, 0);
}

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

thread_local WrongKinds* gCollecting = nullptr;

}  // namespace

WrongKinds::WrongKinds() : outer_(gCollecting) { gCollecting = this; }
WrongKinds::~WrongKinds() { gCollecting = outer_; }

void WrongKinds::Note(const char* member) {
    if (gCollecting) gCollecting->names_.emplace_back(member);
}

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
namespace {

// An object of float members in this order, allocated once: records can
// hold thousands of these, and growing each member list would copy it.
void PutFloats(Json& j, std::initializer_list<std::pair<const char*, float>> members) {
    j = Json::object();
    auto& map = j.get_ref<Json::object_t&>();
    map.reserve(members.size());
    for (const auto& [name, value] : members) {
        Json v;
        Put(v, value);
        map.Container::emplace_back(name, std::move(v));
    }
}

}  // namespace

void Put(Json& j, const Vector2& v) { PutFloats(j, {{"x", v.x}, {"y", v.y}}); }
void Put(Json& j, const Vector3& v) { PutFloats(j, {{"x", v.x}, {"y", v.y}, {"z", v.z}}); }
void Put(Json& j, const Color& v) { PutFloats(j, {{"r", v.r}, {"g", v.g}, {"b", v.b}, {"a", v.a}}); }
void Put(Json& j, const Json& v) { j = v; }

namespace {

void WriteFloats(TextWriter& w, std::initializer_list<std::pair<const char*, float>> members) {
    w.Open('{');
    for (const auto& [name, value] : members) {
        w.Key(name);
        Write(w, value);
    }
    w.Close('}');
}

}  // namespace

void Write(TextWriter& w, int v) { w.Value(Json(v)); }
void Write(TextWriter& w, int64_t v) { w.Value(Json(v)); }
void Write(TextWriter& w, float v) {
    if (std::isfinite(v)) w.Value(Json(ShortestDouble(v)));
    else w.Literal("null");
}
void Write(TextWriter& w, double v) {
    if (std::isfinite(v)) w.Value(Json(v));
    else w.Literal("null");
}
void Write(TextWriter& w, bool v) { w.Value(Json(v)); }
void Write(TextWriter& w, const std::string& v) {
    if (v.empty()) w.Literal("\"\"");
    else w.Value(Json(v));
}
void Write(TextWriter& w, const std::optional<std::string>& v) {
    if (v) Write(w, *v);
    else w.Literal("null");
}
void Write(TextWriter& w, const Vector2& v) { WriteFloats(w, {{"x", v.x}, {"y", v.y}}); }
void Write(TextWriter& w, const Vector3& v) { WriteFloats(w, {{"x", v.x}, {"y", v.y}, {"z", v.z}}); }
void Write(TextWriter& w, const Color& v) { WriteFloats(w, {{"r", v.r}, {"g", v.g}, {"b", v.b}, {"a", v.a}}); }
void Write(TextWriter& w, const Json& v) { w.Value(v); }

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
