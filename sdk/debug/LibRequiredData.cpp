/*
 * Turns the downloaded JSON text into a tree of LibRequiredData. fromJSONArray parses the text and
 * calls ReadLib for each element, which reads its classes through ReadClass and its dependencies
 * by calling itself. The small helpers leave a default in place when a member is absent and throw
 * ReadError when it is of the wrong kind. That exception ends the whole read, so the caller gets
 * the full list or none of it.
 */
#include "sdk/debug/LibRequiredData.h"

#include <stdexcept>

namespace Veltra {

namespace {

// A type of its own, so that fromJSONArray catches the readers' complaints about the data and lets
// other exceptions pass.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Folds the letters A to Z by hand, so the locale plays no part; other bytes must be equal.
// "classesName" matches "ClassesNAME".
bool SameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The member of that key, matched without regard to case; null when absent.
const eng::Json* Member(const eng::Json& object, std::string_view key) {
    // The first key that matches decides, and an explicit null counts as absent. The pointer leads
    // into `object`, which must outlive its use.
    for (const auto& [k, v] : object.items())
        if (SameKey(k, key)) return v.is_null() ? nullptr : &v;
    return nullptr;
}

// An absent member leaves `out` as it was, so the defaults set in the structs survive.
void TakeText(const eng::Json& object, std::string_view key, std::string& out) {
    if (const eng::Json* v = Member(object, key)) {
        if (!v->is_string()) throw ReadError("\"" + std::string(key) + "\" is not a text");
        out = v->get<std::string>();
    }
}

// Takes JSON booleans alone: a 1 or the text "true" throws.
void TakeFlag(const eng::Json& object, std::string_view key, bool& out) {
    if (const eng::Json* v = Member(object, key)) {
        if (!v->is_boolean()) throw ReadError("\"" + std::string(key) + "\" is not a boolean");
        out = v->get<bool>();
    }
}

const eng::Json* ArrayMember(const eng::Json& object, std::string_view key) {
    const eng::Json* v = Member(object, key);
    if (v && !v->is_array()) throw ReadError("\"" + std::string(key) + "\" is not a list");
    return v;
}

void RequireObject(const eng::Json& v, std::string_view what) {
    if (!v.is_object()) throw ReadError(std::string(what) + " is not an object");
}

// Keeps absent and empty apart: a missing key gives nullopt, while [] gives a present list without
// entries.
std::optional<std::vector<std::string>> Texts(const eng::Json& object, std::string_view key) {
    const eng::Json* list = ArrayMember(object, key);
    if (!list) return std::nullopt;
    std::vector<std::string> out;
    for (const auto& e : *list) {
        if (!e.is_string()) throw ReadError("an entry of \"" + std::string(key) + "\" is not a text");
        out.push_back(e.get<std::string>());
    }
    return out;
}

ClassRequireData ReadClass(const eng::Json& j) {
    RequireObject(j, "a class");
    ClassRequireData c;
    TakeText(j, "name", c.name);
    // Field entries are kept as raw JSON, since they may be texts or objects. Their kind is not
    // checked here, so an odd entry does not reject the list.
    if (const eng::Json* fields = ArrayMember(j, "fields")) c.fields = std::vector<eng::Json>(fields->begin(), fields->end());
    if (const eng::Json* methods = ArrayMember(j, "methods")) {
        // Made before the loop, so that an empty "methods" array still yields a present, empty
        // list.
        c.methods.emplace();
        for (const auto& m : *methods) {
            RequireObject(m, "a method");
            ClassMethodRequireData method;
            TakeText(m, "name", method.name);
            TakeFlag(m, "requireContext", method.requireContext);
            TakeFlag(m, "isBool", method.isBool);
            c.methods->push_back(std::move(method));
        }
    }
    return c;
}

LibRequiredData ReadLib(const eng::Json& j) {
    RequireObject(j, "a library");
    LibRequiredData lib;
    TakeText(j, "name", lib.name);
    lib.classesName = Texts(j, "classesName");
    lib.classesNameXOR = Texts(j, "classesNameXOR");
    if (const eng::Json* classes = ArrayMember(j, "classes")) {
        lib.classes.emplace();
        for (const auto& c : *classes) lib.classes->push_back(ReadClass(c));
    }
    if (const eng::Json* deps = ArrayMember(j, "deps")) {
        lib.deps.emplace();
        // Recursion follows the nesting of the data, so dependencies may have dependencies of
        // their own.
        for (const auto& d : *deps) lib.deps->push_back(ReadLib(d));
    }
    return lib;
}

}  // namespace

std::optional<std::vector<LibRequiredData>> LibRequiredData::fromJSONArray(std::string_view json, std::string* error) {
    std::string reason;
    auto parsed = eng::TryParseJson(json, &reason);
    if (!parsed) {
        // `error` is optional and is written on failure alone; after a success it still holds what
        // the caller had in it.
        if (error) *error = "not JSON: " + reason;
        return std::nullopt;
    }
    if (!parsed->is_array()) {
        if (error) *error = "not a JSON array";
        return std::nullopt;
    }
    // A ReadError from any depth ends up here, and the libraries read so far are dropped with
    // `libs`.
    try {
        std::vector<LibRequiredData> libs;
        for (const auto& e : *parsed) libs.push_back(ReadLib(e));
        return libs;
    } catch (const ReadError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace Veltra
