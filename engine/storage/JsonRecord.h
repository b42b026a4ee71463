#pragma once
// JSON records: a record type lists its members once and gets a one-line
// text with the members in declaration order, and an overwrite from text
// that keeps the current value of every member the text does not name, or
// names with a value of the wrong kind, and ignores members it does not know.
// Lists named in the text are replaced whole. Nothing here throws: malformed
// text leaves the record as it was and is reported on the console.
//
//   namespace game {
//   struct HintTextData { std::string Description; eng::Vector2 pos, size; int sizeFont = 0; };
//   VELTRA_JSON_RECORD(HintTextData, Description, pos, size, sizeFont)
//   }
//
// The macro goes in the record's own namespace, after the record and after
// the records it contains.
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace eng {

// Objects keep the order of their members, as read and as built.
using Json = nlohmann::ordered_json;

// Containers nested deeper than this are refused: the text comes from files
// and downloads, and deeper values would exhaust the stack where they are
// copied or written back.
inline constexpr int kMaxJsonDepth = 128;

// Parses text; malformed text gives none and a console warning naming what
// was being read (when `what` is not empty). Time is linear in the text's
// size, also for objects with many members; a member named twice keeps its
// first place and its last value.
std::optional<Json> ParseJson(std::string_view text, std::string_view what = {});
// The same without the console line for malformed text (the caller words its
// own); the reason is stored when asked for. Text nested deeper than
// kMaxJsonDepth is still reported on the console.
std::optional<Json> TryParseJson(std::string_view text, std::string* reason = nullptr);
// One line, no blanks; text that is not valid UTF-8 is replaced, not thrown.
// A value nested deeper than kMaxJsonDepth is written as null, with a console
// line.
std::string DumpJson(const Json& json);
// The warning for JSON that parsed but is not an object where a record was expected.
void ReportNotAnObject(std::string_view what);

template <typename T>
concept JsonRecordType = requires(Json& out, const Json& in, const T& c, T& m) {
    WriteJsonRecord(out, c);
    ReadJsonRecord(in, m);
};

namespace jsonrec {

// While one lives, the record members read from JSON with a value of the
// wrong kind (or out of the member's range) are named in it, in reading
// order, so a reader can say which members kept their defaults. The
// innermost one collects.
class WrongKinds {
public:
    WrongKinds();
    ~WrongKinds();
    WrongKinds(const WrongKinds&) = delete;
    WrongKinds& operator=(const WrongKinds&) = delete;

    const std::vector<std::string>& names() const { return names_; }
    // Called for each such member; nothing happens when none collects.
    static void Note(const char* member);

private:
    std::vector<std::string> names_;
    WrongKinds* outer_;
};

// The number of names in a record's member list as the macro spells it.
constexpr size_t MemberCount(std::string_view names) {
    size_t n = 1;
    for (char c : names) n += c == ',' ? 1 : 0;
    return n;
}

// Put writes a value; Take overwrites a value from JSON and reports whether
// the JSON had the right kind (the value is untouched when it had not).
void Put(Json& j, int v);
void Put(Json& j, int64_t v);
void Put(Json& j, float v);  // written as the shortest text that reads back to the float
void Put(Json& j, double v);
void Put(Json& j, bool v);
void Put(Json& j, const std::string& v);
void Put(Json& j, const std::optional<std::string>& v);  // none is null
void Put(Json& j, const Vector2& v);                     // {"x":..,"y":..}
void Put(Json& j, const Vector3& v);
void Put(Json& j, const Color& v);  // {"r":..,"g":..,"b":..,"a":..}
void Put(Json& j, const Json& v);

bool Take(const Json& j, int& v);  // integral numbers in range
bool Take(const Json& j, int64_t& v);
bool Take(const Json& j, float& v);
bool Take(const Json& j, double& v);
bool Take(const Json& j, bool& v);
bool Take(const Json& j, std::string& v);  // null reads as empty
bool Take(const Json& j, std::optional<std::string>& v);
bool Take(const Json& j, Vector2& v);  // members missing from the object keep their value
bool Take(const Json& j, Vector3& v);
bool Take(const Json& j, Color& v);
bool Take(const Json& j, Json& v);

template <typename E>
    requires std::is_enum_v<E>
void Put(Json& j, E v) {
    Put(j, static_cast<int64_t>(v));
}
template <typename E>
    requires std::is_enum_v<E>
bool Take(const Json& j, E& v) {
    int64_t raw = 0;
    if (!Take(j, raw)) return false;
    v = static_cast<E>(raw);
    return true;
}

// Writes values straight to text, exactly as DumpJson writes the tree Put
// would build: a record of thousands of list elements is written without
// building (and freeing) that tree first.
class TextWriter {
public:
    explicit TextWriter(std::string& out);
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    void Open(char bracket);
    void Close(char bracket);
    // Before each object member: the separator and the quoted name (a
    // member name, so nothing to escape).
    void Key(const char* name);
    // Before each list element: the separator.
    void Item();
    // A number, text, truth value or null, or a whole value; a value nested
    // deeper than the reader takes where it stands sets `tooDeep`.
    void Value(const Json& v);
    void Literal(std::string_view text) { out_ += text; }

    bool tooDeep = false;

private:
    struct Dumper;
    std::string& out_;
    std::unique_ptr<Dumper> dumper_;
    int depth_ = 0;
    bool first_ = true;
};

void Write(TextWriter& w, int v);
void Write(TextWriter& w, int64_t v);
void Write(TextWriter& w, float v);
void Write(TextWriter& w, double v);
void Write(TextWriter& w, bool v);
void Write(TextWriter& w, const std::string& v);
void Write(TextWriter& w, const std::optional<std::string>& v);
void Write(TextWriter& w, const Vector2& v);
void Write(TextWriter& w, const Vector3& v);
void Write(TextWriter& w, const Color& v);
void Write(TextWriter& w, const Json& v);

template <typename E>
    requires std::is_enum_v<E>
void Write(TextWriter& w, E v) {
    Write(w, static_cast<int64_t>(v));
}
template <JsonRecordType T>
void Write(TextWriter& w, const T& record) {
    w.Open('{');
    WriteJsonRecordText(w, record);
    w.Close('}');
}
template <typename T>
void Write(TextWriter& w, const std::vector<T>& list) {
    w.Open('[');
    for (const auto& item : list) {
        w.Item();
        Write(w, item);
    }
    w.Close(']');
}

template <JsonRecordType T>
void Put(Json& j, const T& record) {
    j = Json::object();
    WriteJsonRecord(j, record);
}
template <JsonRecordType T>
bool Take(const Json& j, T& record) {
    if (!j.is_object()) return false;
    ReadJsonRecord(j, record);
    return true;
}

template <typename T>
void Put(Json& j, const std::vector<T>& list) {
    j = Json::array();
    j.get_ref<Json::array_t&>().reserve(list.size());
    for (const auto& item : list) {
        Json e;
        Put(e, item);
        j.push_back(std::move(e));
    }
}
// A list is replaced whole; an element of the wrong kind is a default one.
template <typename T>
bool Take(const Json& j, std::vector<T>& list) {
    if (!j.is_array()) return false;
    std::vector<T> fresh;
    fresh.reserve(j.size());
    for (const auto& e : j) {
        T item{};
        Take(e, item);
        fresh.push_back(std::move(item));
    }
    list = std::move(fresh);
    return true;
}

}  // namespace jsonrec

template <JsonRecordType T>
Json ToJsonValue(const T& record) {
    Json j;
    jsonrec::Put(j, record);
    return j;
}

// The record on one line, members in declaration order.
template <JsonRecordType T>
std::string ToJson(const T& record) {
    std::string text;
    {
        jsonrec::TextWriter w(text);
        jsonrec::Write(w, record);
        if (!w.tooDeep) return text;
    }
    // The tree's own writer says what it cannot write.
    return DumpJson(ToJsonValue(record));
}

// Overwrites the record from a parsed JSON object; false (and the record
// untouched) when it is not an object.
template <JsonRecordType T>
bool OverwriteFromJson(const Json& json, T& record) {
    return jsonrec::Take(json, record);
}

// Overwrites the record from text. Malformed text, or text that is not an
// object, leaves the record as it was, logs a warning and gives false.
template <JsonRecordType T>
bool OverwriteFromJson(std::string_view text, T& record, std::string_view what = {}) {
    auto json = ParseJson(text, what);
    if (!json) return false;
    if (!OverwriteFromJson(*json, record)) {
        ReportNotAnObject(what);
        return false;
    }
    return true;
}

// A fresh record (constructed defaults) overwritten from text; none when the
// text is malformed.
template <JsonRecordType T>
std::optional<T> FromJson(std::string_view text, std::string_view what = {}) {
    T record{};
    if (!OverwriteFromJson(text, record, what)) return std::nullopt;
    return record;
}

}  // namespace eng

#define VELTRA_JSON_PUT_MEMBER(m) ::eng::jsonrec::Put(veltra_json_j[#m], veltra_json_r.m);
#define VELTRA_JSON_WRITE_MEMBER(m)                                                  \
    veltra_json_w.Key(#m);                                                           \
    ::eng::jsonrec::Write(veltra_json_w, veltra_json_r.m);
#define VELTRA_JSON_TAKE_MEMBER(m)                                                  \
    if (auto veltra_json_it = veltra_json_j.find(#m); veltra_json_it != veltra_json_j.end()) { \
        if (!::eng::jsonrec::Take(*veltra_json_it, veltra_json_r.m)) ::eng::jsonrec::WrongKinds::Note(#m); \
    }

// The members' room is taken at once: a list of thousands of records would
// otherwise grow, and copy, every record's member list several times.
#define VELTRA_JSON_RECORD(Type, ...)                                                             \
    [[maybe_unused]] inline void WriteJsonRecord(::eng::Json& veltra_json_j, const Type& veltra_json_r) { \
        if (veltra_json_j.is_object())                                                            \
            veltra_json_j.get_ref<::eng::Json::object_t&>().reserve(                              \
                ::eng::jsonrec::MemberCount(#__VA_ARGS__));                                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VELTRA_JSON_PUT_MEMBER, __VA_ARGS__))            \
    }                                                                                             \
    [[maybe_unused]] inline void WriteJsonRecordText(::eng::jsonrec::TextWriter& veltra_json_w,   \
                                                     const Type& veltra_json_r) {                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VELTRA_JSON_WRITE_MEMBER, __VA_ARGS__))          \
    }                                                                                             \
    [[maybe_unused]] inline void ReadJsonRecord(const ::eng::Json& veltra_json_j, Type& veltra_json_r) {  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VELTRA_JSON_TAKE_MEMBER, __VA_ARGS__))           \
    }
