/*
 * Answers requests for Java classes, fields and methods without a Java runtime. Each request is
 * logged first, then answered from one of two sources: a JSON table of classes, set in code or
 * read from the settings file, or live objects built by registered makers. An object value carries
 * its class name in `text` and its number in `integer`; 0 means the table answers for it, any
 * other number points into the live objects. Failures come back as Java exception names in the
 * answer's error.
 */
#include "services/android/JavaBridge.h"

#include <map>
#include <utility>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "services/InjectedInstance.h"
#include "services/ads/NativeAdvanceAdStandIn.h"
#include "services/ads/NativeAdvancedAdStandIn.h"

namespace svc {

namespace {

// Classes whose objects answer in code. State starts with them, so Reset() brings them back after
// SetObjectClass() or RemoveObjectClass() changed the set.
std::map<std::string, JavaBridge::ObjectMaker> DesktopClasses() {
    return {{NativeAdvanceAdStandIn::kClassName, [] { return std::make_shared<NativeAdvanceAdStandIn>(); }},
            {NativeAdvancedAdStandIn::kClassName, [] { return std::make_shared<NativeAdvancedAdStandIn>(); }}};
}

struct State {
    // None means the settings file is read; a value, even an empty object, hides the file.
    std::optional<eng::Json> classes;
    std::vector<std::string> requests;
    std::map<std::string, JavaBridge::ObjectMaker> objectClasses = DesktopClasses();
    std::map<int32_t, std::shared_ptr<IJavaObject>> objects;
    // Not set back at a runtime reset, so a value kept from before it cannot name a newer object
    // by accident.
    int32_t nextObject = 0;
};

State& S() {
    static State state;
    // A new runtime is a new life of the app: nothing has been asked yet,
    // and no object lives.
    static const int resetHook = eng::FrameHooks::Add(eng::FramePhase::Reset, [](float) {
        state.requests.clear();
        state.objects.clear();
    });
    (void)resetHook;
    return state;
}

// The "classes" object of the settings, or an empty one.
eng::Json Classes() {
    // A value set in code that is not an object counts as a table with no classes. The result is a
    // copy, and without such a value the file is read again at each call, so edits show at the
    // next request.
    if (S().classes) return S().classes->is_object() ? *S().classes : eng::Json::object();
    const std::string path = eng::DataFolder::PathOf(JavaBridge::kSettingsFileName);
    if (!eng::File::Exists(path)) return eng::Json::object();
    auto text = eng::File::ReadAllText(path);
    auto json = text ? eng::ParseJson(*text, path) : std::nullopt;
    if (!json || !json->is_object()) {
        eng::Log::Warning("JavaBridge: " + path + " is not a settings object; no class exists");
        return eng::Json::object();
    }
    auto it = json->find("classes");
    return it != json->end() && it->is_object() ? *it : eng::Json::object();
}

JavaAnswer Fail(std::string error) { return JavaAnswer{{}, std::move(error)}; }

// The bytes of a text of hexadecimal digit pairs; none when it is not one.
std::optional<std::vector<uint8_t>> HexBytes(const std::string& hex) {
    // An odd length cannot be split into pairs. An empty text passes and gives an empty byte
    // array, not none.
    if (hex.size() % 2 != 0) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::vector<uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = digit(hex[i]), lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The first digit is the high half: "1f" gives 1 * 16 + 15 = 31.
        bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    return bytes;
}

// Turns a JSON value into an answer. The order of the cases matters: an object with several of the
// known members is read as "bytes" first, then "error", then "object". What fits no case, such as
// null or a fractional number, leaves the answer at its defaults.
JavaAnswer AnswerOf(const eng::Json& v) {
    JavaAnswer a;
    if (v.is_array()) {
        a.value.kind = JavaValue::Kind::List;
        for (const auto& element : v) {
            JavaAnswer item = AnswerOf(element);
            // One failed element fails the whole list, with that element's error.
            if (item.Failed()) return item;
            a.value.items.push_back(std::move(item.value));
        }
    } else if (v.is_object() && v.contains("bytes")) {
        // A "bytes" member that is not text is treated like bad digits: a warning and a default
        // answer, not an error.
        auto bytes = v["bytes"].is_string() ? HexBytes(v["bytes"].get<std::string>()) : std::nullopt;
        if (!bytes) {
            eng::Log::Warning("JavaBridge: a byte array is not a text of hexadecimal digit pairs: " + eng::DumpJson(v));
            return a;
        }
        a.value.kind = JavaValue::Kind::Bytes;
        a.value.bytes = std::move(*bytes);
    } else if (v.is_string()) {
        a.value.kind = JavaValue::Kind::Text;
        a.value.text = v.get<std::string>();
    } else if (v.is_boolean()) {
        a.value.kind = JavaValue::Kind::Bool;
        a.value.boolean = v.get<bool>();
    } else if (v.is_number_integer()) {
        a.value.kind = JavaValue::Kind::Int;
        // Keeps the low 32 bits, so 4294967297 becomes 1.
        a.value.integer = static_cast<int32_t>(v.get<int64_t>());
    } else if (v.is_object() && v.contains("error")) {
        // An error that is not text is given as its JSON, so a 5 becomes "5".
        a.error = v["error"].is_string() ? v["error"].get<std::string>() : eng::DumpJson(v["error"]);
    } else if (v.is_object() && v.contains("object") && v["object"].is_string()) {
        // Only the class name is filled in and no number is assigned, so later calls on this value
        // are looked up in the table.
        a.value.kind = JavaValue::Kind::Object;
        a.value.text = v["object"].get<std::string>();
    }
    return a;
}

// The member of a class in one of its tables ("fields" or "methods").
JavaAnswer Member(std::string_view className, const char* table, std::string_view name, const char* missing) {
    // Held in a local because the iterators below point into it. With {"a.B": {"fields": {"X":
    // 7}}}, asking for field X of a.B walks class, table and member and answers Int 7.
    const eng::Json classes = Classes();
    auto cls = classes.find(std::string(className));
    // An absent class has its own error; a class without the table or the member gets the
    // `missing` one, followed by class and member name.
    if (cls == classes.end()) return Fail("java.lang.ClassNotFoundException: " + std::string(className));
    if (cls->is_object()) {
        if (auto t = cls->find(table); t != cls->end() && t->is_object())
            if (auto m = t->find(std::string(name)); m != t->end()) return AnswerOf(*m);
    }
    return Fail(std::string(missing) + ": " + std::string(className) + "." + std::string(name));
}

}  // namespace

bool JavaBridge::FindClass(std::string_view className) {
    S().requests.push_back("class " + std::string(className));
    // Either source is enough for a class to exist.
    return Classes().contains(std::string(className)) || S().objectClasses.contains(std::string(className));
}

JavaAnswer JavaBridge::GetStatic(std::string_view className, std::string_view field) {
    S().requests.push_back("field " + std::string(className) + "." + std::string(field));
    // Static members come from the table alone, so a class known just by its maker fails here with
    // ClassNotFoundException.
    return Member(className, "fields", field, "java.lang.NoSuchFieldError");
}

// `withActivity` changes the logged text, not the lookup.
JavaAnswer JavaBridge::CallStatic(std::string_view className, std::string_view method, bool withActivity) {
    S().requests.push_back("static " + std::string(className) + "." + std::string(method) +
                           (withActivity ? "(activity)" : "()"));
    return Member(className, "methods", method, "java.lang.NoSuchMethodError");
}

JavaAnswer JavaBridge::CallStaticWith(std::string_view className, std::string_view method,
                                      const std::vector<JavaValue>& args) {
    std::string described;
    // Arguments appear in the log but do not choose the answer. Text a and Int 3 are logged as
    // ("a", 3).
    for (const auto& arg : args) described += (described.empty() ? "" : ", ") + arg.Describe();
    S().requests.push_back("static " + std::string(className) + "." + std::string(method) + "(" + described + ")");
    return Member(className, "methods", method, "java.lang.NoSuchMethodError");
}

JavaAnswer JavaBridge::GetField(const JavaValue& object, std::string_view field) {
    // Logged before the kind is checked, so a request on a null value is recorded too.
    S().requests.push_back("get " + object.text + "." + std::string(field));
    // Objects answering in code have no fields.
    if (object.kind != JavaValue::Kind::Object || object.integer != 0) return Fail("java.lang.NullPointerException");
    return Member(object.text, "fields", field, "java.lang.NoSuchFieldError");
}

JavaAnswer JavaBridge::Call(const JavaValue& object, std::string_view method) {
    // CallWith() does its own logging, so handing over before the push below keeps the call from
    // being logged twice.
    if (object.kind == JavaValue::Kind::Object && object.integer != 0) return CallWith(object, method, {});
    S().requests.push_back("call " + object.text + "." + std::string(method) + "()");
    if (object.kind != JavaValue::Kind::Object) return Fail("java.lang.NullPointerException");
    return Member(object.text, "methods", method, "java.lang.NoSuchMethodError");
}

// The activity is not used; the log names it all the same.
JavaAnswer JavaBridge::NewObject(std::string_view className, const JavaValue&) {
    State& s = S();
    s.requests.push_back("new " + std::string(className) + "(activity)");
    JavaAnswer answer;
    answer.value.kind = JavaValue::Kind::Object;
    answer.value.text = std::string(className);
    // A maker wins over a table entry of the same class.
    if (auto maker = s.objectClasses.find(answer.value.text); maker != s.objectClasses.end()) {
        // Counted up before use, so the first object is 1 and 0 stays free for table objects.
        answer.value.integer = ++s.nextObject;
        // The bridge shares ownership here, so the object lives on until a runtime reset or
        // Reset(), even when the caller drops its value.
        s.objects[answer.value.integer] = maker->second();
        return answer;
    }
    if (!Classes().contains(answer.value.text)) return Fail("java.lang.ClassNotFoundException: " + answer.value.text);
    return answer;
}

JavaAnswer JavaBridge::CallWith(const JavaValue& object, std::string_view method, const std::vector<JavaValue>& args) {
    State& s = S();
    std::string described;
    for (const auto& arg : args) described += (described.empty() ? "" : ", ") + arg.Describe();
    // No live object stands behind this value: the table answers, and the arguments reach just the
    // log.
    if (object.kind != JavaValue::Kind::Object || object.integer == 0) {
        s.requests.push_back("call " + object.text + "." + std::string(method) + "(" + described + ")");
        if (object.kind != JavaValue::Kind::Object) return Fail("java.lang.NullPointerException");
        return Member(object.text, "methods", method, "java.lang.NoSuchMethodError");
    }
    // The number tells objects of one class apart in the log, as in "call C#2.show()".
    s.requests.push_back("call " + object.text + "#" + std::to_string(object.integer) + "." + std::string(method) +
                         "(" + described + ")");
    auto it = s.objects.find(object.integer);
    // The number may come from before a reset, when the object it named was dropped.
    if (it == s.objects.end()) return Fail("java.lang.NullPointerException");
    // The object may be dropped while it answers.
    std::shared_ptr<IJavaObject> target = it->second;
    return target->Call(method, args);
}

void JavaBridge::SetObjectClass(const std::string& className, ObjectMaker maker) {
    // Replaces an earlier maker for the class; objects already made keep working. The maker
    // survives a runtime reset but not Reset().
    S().objectClasses[className] = std::move(maker);
}

// Afterwards NewObject() looks for the class in the table. Live objects of the class still answer.
void JavaBridge::RemoveObjectClass(const std::string& className) { S().objectClasses.erase(className); }

JavaValue JavaValue::Of(std::string value) {
    JavaValue v;
    v.kind = Kind::Text;
    v.text = std::move(value);
    return v;
}

JavaValue JavaValue::Of(int32_t value) {
    JavaValue v;
    v.kind = Kind::Int;
    v.integer = value;
    return v;
}

JavaValue JavaValue::Of(float value) {
    JavaValue v;
    v.kind = Kind::Float;
    v.real = value;
    return v;
}

JavaValue JavaValue::Of(bool value) {
    JavaValue v;
    v.kind = Kind::Bool;
    v.boolean = value;
    return v;
}

JavaValue JavaValue::Of(std::vector<uint8_t> value) {
    JavaValue v;
    v.kind = Kind::Bytes;
    v.bytes = std::move(value);
    return v;
}

// A long has its own member and kind, which keeps it apart from an Int: Describe() gives "5L" for
// one and "5" for the other.
JavaValue JavaValue::OfLong(int64_t value) {
    JavaValue v;
    v.kind = Kind::Long;
    v.wide = value;
    return v;
}

// The text form used in the request log; a change here changes the logged lines.
std::string JavaValue::Describe() const {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return boolean ? "true" : "false";
        case Kind::Int: return std::to_string(integer);
        // Written as JSON, so quotes and control characters are escaped and the text 5 reads
        // differently from the number 5.
        case Kind::Text: return eng::DumpJson(eng::Json(text));
        case Kind::Object: return text;
        case Kind::Float: return eng::DumpJson(eng::Json(real));
        // Byte arrays and lists show their size, not their content.
        case Kind::Bytes: return "byte[" + std::to_string(bytes.size()) + "]";
        case Kind::Long: return std::to_string(wide) + "L";
        case Kind::List: return "list[" + std::to_string(items.size()) + "]";
    }
    return "null";
}

// Takes effect at the next lookup; none returns to the settings file. Live objects and the log
// stay as they are.
void JavaBridge::SetClasses(std::optional<eng::Json> classes) { S().classes = std::move(classes); }

// A reference to the live log: it grows with later requests and is emptied by a reset, so copy it
// to compare before and after.
const std::vector<std::string>& JavaBridge::Requests() { return S().requests; }

// Goes further than a runtime reset: it also drops classes set in code, restores the built-in
// makers and starts object numbers at 1 again.
void JavaBridge::Reset() { S() = State{}; }

namespace {

// Holds no state of its own, so requests made through the interface and through the static methods
// share one log and one set of objects.
class StandInJavaBridge final : public IJavaBridge {
public:
    bool FindClass(std::string_view className) override { return JavaBridge::FindClass(className); }
    JavaAnswer GetStatic(std::string_view className, std::string_view field) override {
        return JavaBridge::GetStatic(className, field);
    }
    JavaAnswer CallStatic(std::string_view className, std::string_view method, bool withActivity) override {
        return JavaBridge::CallStatic(className, method, withActivity);
    }
    JavaAnswer CallStaticWith(std::string_view className, std::string_view method,
                              const std::vector<JavaValue>& args) override {
        return JavaBridge::CallStaticWith(className, method, args);
    }
    JavaAnswer GetField(const JavaValue& object, std::string_view field) override {
        return JavaBridge::GetField(object, field);
    }
    JavaAnswer Call(const JavaValue& object, std::string_view method) override {
        return JavaBridge::Call(object, method);
    }
    JavaAnswer NewObject(std::string_view className, const JavaValue& activity) override {
        return JavaBridge::NewObject(className, activity);
    }
    JavaAnswer CallWith(const JavaValue& object, std::string_view method,
                        const std::vector<JavaValue>& args) override {
        return JavaBridge::CallWith(object, method, args);
    }
};

}  // namespace

IJavaBridge& JavaBridgeInstance() {
    static StandInJavaBridge standIn;
    auto& injected = InjectedInstance<IJavaBridge>();
    return injected ? *injected : standIn;
}

void SetJavaBridgeInstance(std::shared_ptr<IJavaBridge> instance) {
    InjectedInstance<IJavaBridge>() = std::move(instance);
}

}  // namespace svc
