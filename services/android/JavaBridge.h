#pragma once
// The phone's Java bridge as the SDK sees it: look a class up by name, read
// a static field, call a static method, call a method of an object the
// bridge handed back. Every read and call may fail with the error the Java
// side raised; the answer carries it.
//
// The stand-in is the default instance. A desktop is not an Android device,
// so without settings no class exists. The settings file "java_bridge.json"
// in the data folder (or SetClasses) says which classes exist and what
// their members answer:
//
//   {"classes": {
//      "com.applovin.sdk.AppLovinSdk": {
//        "fields":  {"VERSION": "12.1.0"},
//        "methods": {"getInstance": {"object": "com.applovin.sdk.AppLovinSdk"}}
//      },
//      "com.google.android.gms.ads.MobileAds": {}
//   }}
//
// A member's value: a text, a bool, an integer, null, {"object": class} (an
// object of that class, whose "methods" answer calls on it and whose
// "fields" answer reads of its fields), {"bytes": hex} (a byte array, two
// hexadecimal digits a byte), a list of values, or {"error": message} (the
// read or call fails with that message). A member the class does not list
// fails as the Java side would (no such field or method); so does any
// member of a class that does not exist. The package the app runs as is
// described the same way: the activity (the engine player's
// "currentActivity"), its package manager, the package info and its
// signatures, each a class of the settings.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace svc {

// A value the bridge hands back. An object is known by its class's name.
// Byte arrays (the native ad's images) and lists (of objects, such as a
// package's signatures) are copied out whole.
struct JavaValue {
    enum class Kind { Null, Bool, Int, Text, Object, Float, Bytes, Long, List };
    Kind kind = Kind::Null;
    bool boolean = false;
    int32_t integer = 0;  // an int's value, or an object's instance number (0: a settings object)
    int64_t wide = 0;     // a long's value
    std::string text;     // a text's value, or an object's class name
    float real = 0;
    std::vector<uint8_t> bytes;  // a byte array's contents
    std::vector<JavaValue> items;  // a list's elements

    bool IsNull() const { return kind == Kind::Null; }

    static JavaValue Of(std::string value);
    static JavaValue Of(int32_t value);
    static JavaValue Of(float value);
    static JavaValue Of(bool value);
    static JavaValue Of(std::vector<uint8_t> value);
    static JavaValue OfLong(int64_t value);
    // How a call's argument is written in the request records.
    std::string Describe() const;
};

// A value, or the error the read or call raised.
struct JavaAnswer {
    JavaValue value;
    std::string error;
    bool Failed() const { return !error.empty(); }
};

class IJavaBridge {
public:
    virtual ~IJavaBridge() = default;
    // Whether a class of that fully qualified name exists.
    virtual bool FindClass(std::string_view className) = 0;
    virtual JavaAnswer GetStatic(std::string_view className, std::string_view field) = 0;
    // With `withActivity` the one argument is the app's current activity.
    virtual JavaAnswer CallStatic(std::string_view className, std::string_view method, bool withActivity) = 0;
    // A static method with arguments (texts, ints, longs, floats, bools).
    virtual JavaAnswer CallStaticWith(std::string_view className, std::string_view method,
                                      const std::vector<JavaValue>& args) = 0;
    // A field of an object the bridge handed back.
    virtual JavaAnswer GetField(const JavaValue& object, std::string_view field) = 0;
    // A method without arguments of an object the bridge handed back.
    virtual JavaAnswer Call(const JavaValue& object, std::string_view method) = 0;
    // A new object of the class, its one constructor argument the activity.
    virtual JavaAnswer NewObject(std::string_view className, const JavaValue& activity) = 0;
    // A method with arguments (texts, ints, floats, bools) of an object.
    virtual JavaAnswer CallWith(const JavaValue& object, std::string_view method,
                                const std::vector<JavaValue>& args) = 0;
};

// A desktop object that stands in for an instance of an app class: it
// answers the calls made on it in code rather than from settings.
class IJavaObject {
public:
    virtual ~IJavaObject() = default;
    virtual JavaAnswer Call(std::string_view method, const std::vector<JavaValue>& args) = 0;
};

// The instance the SDK talks to: the one set here, else the stand-in.
IJavaBridge& JavaBridgeInstance();
// Null goes back to the stand-in.
void SetJavaBridgeInstance(std::shared_ptr<IJavaBridge> instance);

// The stand-in, the default instance; its settings and records are static.
class JavaBridge {
public:
    static bool FindClass(std::string_view className);
    static JavaAnswer GetStatic(std::string_view className, std::string_view field);
    static JavaAnswer CallStatic(std::string_view className, std::string_view method, bool withActivity);
    static JavaAnswer CallStaticWith(std::string_view className, std::string_view method,
                                     const std::vector<JavaValue>& args);
    static JavaAnswer GetField(const JavaValue& object, std::string_view field);
    static JavaAnswer Call(const JavaValue& object, std::string_view method);
    static JavaAnswer NewObject(std::string_view className, const JavaValue& activity);
    static JavaAnswer CallWith(const JavaValue& object, std::string_view method, const std::vector<JavaValue>& args);

    // Classes whose objects answer in code. The desktop's own app classes
    // (the two native-ad classes) are listed from the start; a test
    // may add others or take them away.
    using ObjectMaker = std::function<std::shared_ptr<IJavaObject>()>;
    static void SetObjectClass(const std::string& className, ObjectMaker maker);
    static void RemoveObjectClass(const std::string& className);

    // The classes in code, in the settings file's form (its "classes"
    // object); none goes back to the file.
    static void SetClasses(std::optional<eng::Json> classes);
    // Every lookup, read and call since the last reset, in order:
    // "class X", "field X.f", "static X.m()" (or "static X.m(activity)",
    // "static X.m(args)"), "call X.m()", "get X.f" (an object's field),
    // "new X(activity)", "call X#n.m(args)" for an object answering in code
    // (n its instance number).
    static const std::vector<std::string>& Requests();
    // Settings back to the file's, no requests.
    static void Reset();

    static constexpr const char* kSettingsFileName = "java_bridge.json";
};

}  // namespace svc
