#include "services/android/JavaBridge.h"

#include <utility>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "services/InjectedInstance.h"

namespace svc {

namespace {

struct State {
    std::optional<eng::Json> classes;
    std::vector<std::string> requests;
};

State& S() {
    static State state;
    // A new runtime is a new life of the app: nothing has been asked yet.
    static const int resetHook = eng::FrameHooks::Add(eng::FramePhase::Reset, [](float) { state.requests.clear(); });
    (void)resetHook;
    return state;
}

// The "classes" object of the settings, or an empty one.
eng::Json Classes() {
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

JavaAnswer AnswerOf(const eng::Json& v) {
    JavaAnswer a;
    if (v.is_string()) {
        a.value.kind = JavaValue::Kind::Text;
        a.value.text = v.get<std::string>();
    } else if (v.is_boolean()) {
        a.value.kind = JavaValue::Kind::Bool;
        a.value.boolean = v.get<bool>();
    } else if (v.is_number_integer()) {
        a.value.kind = JavaValue::Kind::Int;
        a.value.integer = static_cast<int32_t>(v.get<int64_t>());
    } else if (v.is_object() && v.contains("error")) {
        a.error = v["error"].is_string() ? v["error"].get<std::string>() : eng::DumpJson(v["error"]);
    } else if (v.is_object() && v.contains("object") && v["object"].is_string()) {
        a.value.kind = JavaValue::Kind::Object;
        a.value.text = v["object"].get<std::string>();
    }
    return a;
}

// The member of a class in one of its tables ("fields" or "methods").
JavaAnswer Member(std::string_view className, const char* table, std::string_view name, const char* missing) {
    const eng::Json classes = Classes();
    auto cls = classes.find(std::string(className));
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
    return Classes().contains(std::string(className));
}

JavaAnswer JavaBridge::GetStatic(std::string_view className, std::string_view field) {
    S().requests.push_back("field " + std::string(className) + "." + std::string(field));
    return Member(className, "fields", field, "java.lang.NoSuchFieldError");
}

JavaAnswer JavaBridge::CallStatic(std::string_view className, std::string_view method, bool withActivity) {
    S().requests.push_back("static " + std::string(className) + "." + std::string(method) +
                           (withActivity ? "(activity)" : "()"));
    return Member(className, "methods", method, "java.lang.NoSuchMethodError");
}

JavaAnswer JavaBridge::Call(const JavaValue& object, std::string_view method) {
    S().requests.push_back("call " + object.text + "." + std::string(method) + "()");
    if (object.kind != JavaValue::Kind::Object) return Fail("java.lang.NullPointerException");
    return Member(object.text, "methods", method, "java.lang.NoSuchMethodError");
}

void JavaBridge::SetClasses(std::optional<eng::Json> classes) { S().classes = std::move(classes); }

const std::vector<std::string>& JavaBridge::Requests() { return S().requests; }

void JavaBridge::Reset() { S() = State{}; }

namespace {

class StandInJavaBridge final : public IJavaBridge {
public:
    bool FindClass(std::string_view className) override { return JavaBridge::FindClass(className); }
    JavaAnswer GetStatic(std::string_view className, std::string_view field) override {
        return JavaBridge::GetStatic(className, field);
    }
    JavaAnswer CallStatic(std::string_view className, std::string_view method, bool withActivity) override {
        return JavaBridge::CallStatic(className, method, withActivity);
    }
    JavaAnswer Call(const JavaValue& object, std::string_view method) override {
        return JavaBridge::Call(object, method);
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
