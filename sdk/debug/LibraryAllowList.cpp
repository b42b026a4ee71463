/*
 * Decides whether what a library description asks to look up or call is in a fixed table of Java
 * classes, fields and methods. Covers walks the description and puts each name to HasClass,
 * HasField or HasMethod, which search the table through Find. The walk stops at the first name not
 * found and reports it through Fail. Nothing is looked up in Java here; the answer is a plain
 * comparison of strings, exact to the letter case.
 */
#include "sdk/debug/LibraryAllowList.h"

#include <vector>

namespace Veltra {

namespace {

// requireContext is part of the identity: a method is listed with the one way it may be called,
// and asking for the other way does not match.
struct AllowedMethod {
    std::string_view name;
    bool requireContext;
};

// Empty lists still allow the class itself to be looked up, but no field or method of it. The
// views point at string literals, so they stay valid for the whole program.
struct AllowedClass {
    std::string_view name;
    std::vector<std::string_view> fields;
    std::vector<AllowedMethod> methods;
};

// Analytics and remote configuration, the two ad networks and their
// mediation adapters, consent, attribution, social login, review, and the
// app's own native-ad bridges.
const std::vector<AllowedClass>& Classes() {
    // Built once, at the first call, and constant afterwards, so the pointers that Find hands out
    // stay valid. An entry is the class name, its fields, then its methods with their context
    // flag.
    static const std::vector<AllowedClass> classes = {
    {"com.google.firebase.FirebaseApp", {}, {{"getInstance", false}}},
    {"com.google.firebase.FirebaseOptions", {}, {}},
    {"com.google.firebase.analytics.FirebaseAnalytics", {}, {{"getInstance", true}}},
    {"com.google.firebase.remoteconfig.FirebaseRemoteConfig", {}, {{"getInstance", false}}},
    {"com.google.firebase.messaging.FirebaseMessaging", {}, {{"getInstance", false}}},
    {"com.google.firebase.crashlytics.FirebaseCrashlytics", {}, {{"getInstance", false}}},
    {"com.google.firebase.installations.FirebaseInstallations", {}, {{"getInstance", false}}},
    {"com.google.android.gms.common.GoogleApiAvailability", {}, {{"getInstance", false}}},
    {"com.google.android.gms.ads.identifier.AdvertisingIdClient", {}, {}},
    {"com.applovin.sdk.AppLovinSdk", {"VERSION", "VERSION_CODE"}, {{"getInstance", true}}},
    {"com.applovin.mediation.MaxAdFormat", {"BANNER", "MREC", "INTERSTITIAL", "REWARDED", "NATIVE", "APP_OPEN"}, {}},
    {"com.applovin.mediation.ads.MaxInterstitialAd", {}, {}},
    {"com.applovin.mediation.ads.MaxRewardedAd", {}, {}},
    {"com.applovin.mediation.ads.MaxAdView", {}, {}},
    {"com.applovin.mediation.ads.MaxAppOpenAd", {}, {}},
    {"com.applovin.mediation.adapters.GoogleMediationAdapter", {}, {}},
    {"com.applovin.mediation.adapters.GoogleAdManagerMediationAdapter", {}, {}},
    {"com.google.android.gms.ads.MobileAds", {}, {{"getVersion", false}}},
    {"com.google.android.gms.ads.AdView", {}, {}},
    {"com.google.android.gms.ads.interstitial.InterstitialAd", {}, {}},
    {"com.google.android.gms.ads.rewarded.RewardedAd", {}, {}},
    {"com.google.android.gms.ads.appopen.AppOpenAd", {}, {}},
    {"com.google.android.gms.ads.nativead.NativeAd", {}, {}},
    {"com.google.ads.mediation.applovin.AppLovinMediationAdapter", {}, {}},
    {"com.google.android.ump.UserMessagingPlatform", {}, {{"getConsentInformation", true}}},
    {"com.appsflyer.AppsFlyerLib", {}, {{"getInstance", false}}},
    {"com.facebook.FacebookSdk", {}, {{"getSdkVersion", false}, {"isInitialized", false}}},
    {"com.facebook.login.LoginManager", {}, {{"getInstance", false}}},
    {"com.google.android.play.core.review.ReviewManagerFactory", {}, {}},
    {"com.veltra.sdk.ads.NativeAdvancedAdBridge", {}, {}},
    {"com.veltra.sdk.ads.VeltraNativeAdvanceAdBridge", {}, {}},
    };
    return classes;
}

// Compares whole names, so a listed class does not bring in its package, nested classes or
// subclasses. Returns null when nothing matches.
const AllowedClass* Find(std::string_view className) {
    for (const auto& c : Classes())
        if (c.name == className) return &c;
    return nullptr;
}

// Returns false so that a check can record its reason and leave in one statement. Callers that
// want the verdict alone pass null.
bool Fail(std::string* offending, std::string what) {
    if (offending) *offending = std::move(what);
    return false;
}

// An absent or empty list has nothing to object to and counts as covered.
bool CoversNames(const std::optional<std::vector<std::string>>& names, std::string* offending) {
    if (!names) return true;
    for (const auto& n : *names)
        if (!InspectorAllowList::HasClass(n)) return Fail(offending, "class " + n);
    return true;
}

// The name of a field entry, when it has one.
std::optional<std::string> FieldName(const eng::Json& entry) {
    // A field entry is either the name itself or an object with a text under "name". Other kinds,
    // such as a number, give nullopt.
    if (entry.is_string()) return entry.get<std::string>();
    if (entry.is_object())
        if (auto it = entry.find("name"); it != entry.end() && it->is_string()) return it->get<std::string>();
    return std::nullopt;
}

}  // namespace

bool InspectorAllowList::HasClass(std::string_view className) { return Find(className) != nullptr; }

// False both for an unknown class and for a field not listed under a known one. A field is looked
// for under its own class: "VERSION" passes for com.applovin.sdk.AppLovinSdk and fails for
// com.facebook.FacebookSdk.
bool InspectorAllowList::HasField(std::string_view className, std::string_view field) {
    const AllowedClass* c = Find(className);
    if (!c) return false;
    for (auto f : c->fields)
        if (f == field) return true;
    return false;
}

// For com.applovin.sdk.AppLovinSdk, getInstance is listed with a context, so it passes with
// requireContext true and fails with false. A description that leaves the flag out is read as
// false.
bool InspectorAllowList::HasMethod(std::string_view className, std::string_view method, bool requireContext) {
    const AllowedClass* c = Find(className);
    if (!c) return false;
    for (const auto& m : c->methods)
        if (m.name == method && m.requireContext == requireContext) return true;
    return false;
}

bool InspectorAllowList::Covers(const LibRequiredData& lib, std::string* offending) {
    // Detailed classes take precedence: when there are entries here, the two name lists below are
    // not consulted. Dependencies are not visited, so a caller has to put each of them to Covers
    // separately.
    if (lib.classes && !lib.classes->empty()) {
        for (const auto& c : *lib.classes) {
            if (!HasClass(c.name)) return Fail(offending, "class " + c.name);
            if (c.fields)
                for (const auto& f : *c.fields) {
                    // An entry without a name fails the check itself; it
                    // looks nothing up.
                    auto name = FieldName(f);
                    // For a field BUILD of com.facebook.FacebookSdk, `offending` becomes "field
                    // com.facebook.FacebookSdk.BUILD".
                    if (name && !HasField(c.name, *name)) return Fail(offending, "field " + c.name + "." + *name);
                }
            if (c.methods)
                for (const auto& m : *c.methods)
                    if (!HasMethod(c.name, m.name, m.requireContext))
                        return Fail(offending, "method " + c.name + "." + m.name);
        }
        return true;
    }
    // The && stops at the first list that fails, so `offending` keeps the name found there and is
    // not overwritten by the second list.
    if (lib.classesName && !lib.classesName->empty())
        return CoversNames(lib.classesName, offending) &&
               (!lib.classesNameXOR || CoversNames(lib.classesNameXOR, offending));
    return true;
}

}  // namespace Veltra
