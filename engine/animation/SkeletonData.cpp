/*
 * Holds the description of a skeleton (bones, skins, clips with timed events) and fills it either
 * from code or from JSON. LoadFile reads the text and hands it to Parse, which runs a Parser over
 * the bones, skins and animations in turn; the Parser stores its results mostly through the same
 * Add methods that code uses. Both ways keep parents ahead of their children in the bone list and
 * events in time order. Parsing is all or nothing: the first fault is logged and a null pointer
 * returned.
 */
#include "engine/animation/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace eng {

// ---------------------------------------------------------------------------
// Clips and skins

SkeletonClip& SkeletonClip::AddEvent(std::string eventName, float time, int intValue) {
    SkeletonEvent e;
    e.name = std::move(eventName);
    e.time = time;
    e.intValue = intValue;
    return AddEvent(std::move(e));
}

// Keeps events sorted by time, whatever order they are added in. A negative time is moved to 0.
// upper_bound finds the place after equal times, so events at the same moment stay in the order
// they were added: with events at 0.2 and 0.5, a new one at 0.5 goes last.
SkeletonClip& SkeletonClip::AddEvent(SkeletonEvent e) {
    e.time = std::max(0.0f, e.time);
    auto at = std::upper_bound(events.begin(), events.end(), e.time,
                               [](float t, const SkeletonEvent& ev) { return t < ev.time; });
    events.insert(at, std::move(e));
    return *this;
}

// A slot holds one attachment: setting it again replaces the name in place and keeps the slot's
// position in the list.
void Skin::SetAttachment(std::string slot, std::string attachment) {
    for (auto& a : attachments_)
        if (a.slot == slot) {
            a.name = std::move(attachment);
            return;
        }
    attachments_.push_back({std::move(slot), std::move(attachment)});
}

const SkinAttachment* Skin::FindAttachment(std::string_view slot) const {
    for (const auto& a : attachments_)
        if (a.slot == slot) return &a;
    return nullptr;
}

// Where both skins fill a slot, the other skin's attachment wins, so the order of merges matters.
// The names of the other skin and of the parts merged into it are recorded, which lets Contains
// find nested parts as well.
Skin& Skin::Merge(const Skin& other) {
    for (const auto& a : other.attachments_) SetAttachment(a.slot, a.name);
    if (!other.name_.empty()) parts_.push_back(other.name_);
    for (const auto& p : other.parts_) parts_.push_back(p);
    return *this;
}

bool Skin::Contains(std::string_view part) const {
    return name_ == part || std::find(parts_.begin(), parts_.end(), part) != parts_.end();
}

// ---------------------------------------------------------------------------
// Skeleton data built in code

SkeletonClip& SkeletonData::AddAnimation(std::string animationName, float duration) {
    // Adding an existing name restarts that clip with the new duration and no events, rather than
    // creating a second clip that FindAnimation would not reach.
    for (auto& a : animations)
        if (a.name == animationName) {
            a.duration = std::max(0.0f, duration);
            a.events.clear();
            return a;
        }
    animations.push_back({std::move(animationName), std::max(0.0f, duration), {}});
    return animations.back();
}

Skin& SkeletonData::AddSkin(std::string skinName) {
    // An existing skin of this name is overwritten by an empty one, so its attachments and merged
    // parts are gone.
    for (auto& s : skins)
        if (s.name() == skinName) return s = Skin(std::move(skinName));
    skins.emplace_back(std::move(skinName));
    return skins.back();
}

bool SkeletonData::AddBone(std::string boneName, std::string_view parent, float x, float y, float rotation) {
    BoneData b;
    // The parent must already be in the list. That gives parents lower indices than their
    // children, which Skeleton relies on when it links bones and computes transforms in one pass.
    // With an unknown parent nothing is added.
    if (!parent.empty()) {
        b.parent = FindBoneIndex(parent);
        if (b.parent < 0) return false;
    }
    b.name = std::move(boneName);
    b.x = x;
    b.y = y;
    b.rotation = rotation;
    bones.push_back(std::move(b));
    return true;
}

const SkeletonClip* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& a : animations)
        if (a.name == animationName) return &a;
    return nullptr;
}

const Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    for (const auto& s : skins)
        if (s.name() == skinName) return &s;
    return nullptr;
}

int SkeletonData::FindBoneIndex(std::string_view boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

// A result of 0 can mean a missing animation or a clip of zero length; only the warning tells them
// apart.
float SkeletonData::Duration(std::string_view animationName) const {
    if (const SkeletonClip* a = FindAnimation(animationName)) return a->duration;
    Log::Warning("Skeleton " + name + ": no animation named " + std::string(animationName));
    return 0;
}

// ---------------------------------------------------------------------------
// JSON

namespace {

using nlohmann::json;

// Lower bound for durations above zero; a duration of exactly 0 is accepted.
constexpr float kMinClipDuration = 1e-6f;

// Checks the JSON and copies it into SkeletonData. Each method returns false on a fault, and its
// caller stops at once, which can leave the data partly filled; Parse then discards it.
struct Parser {
    std::string fault;

    // Returns false so that a caller can report and leave in one statement. Only the first fault
    // is kept.
    bool Fail(const std::string& what) {
        if (fault.empty()) fault = what;
        return false;
    }

    // A number member that is finite as a float, or `fallback` when absent;
    // a fault when the member is there but is not such a number (1e39 is
    // finite as a double and infinite as a float).
    bool Number(const json& obj, const char* key, float fallback, float& out) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            out = fallback;
            return true;
        }
        // The range test is a negated <= so that a NaN would be refused too.
        if (!it->is_number() || !(std::fabs(it->get<double>()) <= std::numeric_limits<float>::max()))
            return Fail(std::string("\"") + key + "\" is not a number");
        out = static_cast<float>(it->get<double>());
        return true;
    }

    // A number member in int range (a fraction is dropped), or 0 when absent.
    bool Integer(const json& obj, const char* key, int& out) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            out = 0;
            return true;
        }
        // Anything that is not a number becomes NaN, which fails both comparisons below, so one
        // test covers wrong types and range. 2.9 gives 2, -2.9 gives -2, and 3e9 is refused. The
        // check has to come before the cast, because converting an out-of-range double to int is
        // undefined.
        double d = it->is_number() ? it->get<double>() : std::nan("");
        if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()))
            return Fail(std::string("\"") + key + "\" is not a number in int range");
        out = static_cast<int>(d);
        return true;
    }

    // A missing, non-text or empty name is the same fault; `what` only words the message.
    bool Name(const json& obj, const char* what, std::string& out) {
        auto it = obj.find("name");
        if (it == obj.end() || !it->is_string() || it->get<std::string>().empty())
            return Fail(std::string(what) + " without a name");
        out = it->get<std::string>();
        return true;
    }

    bool Bones(const json& list, SkeletonData& data) {
        if (!list.is_array()) return Fail("\"bones\" is not a list");
        for (const auto& b : list) {
            if (!b.is_object()) return Fail("a bone is not an object");
            BoneData bone;
            if (!Name(b, "a bone", bone.name)) return false;
            // Parents are looked up by name, so a repeated name would make them ambiguous.
            if (data.FindBoneIndex(bone.name) >= 0) return Fail("bone " + bone.name + " is listed twice");
            // An absent or null parent makes a root bone. The bone itself is not in the list yet,
            // so naming itself as parent fails like any other name not listed before it.
            if (auto p = b.find("parent"); p != b.end() && !p->is_null()) {
                if (!p->is_string()) return Fail("bone " + bone.name + ": \"parent\" is not a name");
                bone.parent = data.FindBoneIndex(p->get<std::string>());
                if (bone.parent < 0)
                    return Fail("bone " + bone.name + ": parent " + p->get<std::string>() + " is not listed before it");
            }
            // Absent members take the neutral pose: 0 for position and rotation, 1 for scale.
            if (!Number(b, "x", 0, bone.x) || !Number(b, "y", 0, bone.y) || !Number(b, "rotation", 0, bone.rotation) ||
                !Number(b, "scaleX", 1, bone.scaleX) || !Number(b, "scaleY", 1, bone.scaleY))
                return false;
            data.bones.push_back(std::move(bone));
        }
        return true;
    }

    bool Skins(const json& list, SkeletonData& data) {
        if (!list.is_array()) return Fail("\"skins\" is not a list");
        for (const auto& s : list) {
            // A plain string is short for a skin with no attachments.
            if (s.is_string()) {
                if (s.get<std::string>().empty()) return Fail("a skin without a name");
                data.AddSkin(s.get<std::string>());
                continue;
            }
            if (!s.is_object()) return Fail("a skin is neither a name nor an object");
            std::string skinName;
            if (!Name(s, "a skin", skinName)) return false;
            // A name listed twice does not fail here: AddSkin empties the earlier skin and the
            // later entry fills it.
            Skin& skin = data.AddSkin(skinName);
            if (auto a = s.find("attachments"); a != s.end()) {
                if (!a->is_object()) return Fail("skin " + skinName + ": \"attachments\" is not an object");
                for (auto it = a->begin(); it != a->end(); ++it) {
                    if (!it.value().is_string()) return Fail("skin " + skinName + ": attachment is not a name");
                    skin.SetAttachment(it.key(), it.value().get<std::string>());
                }
            }
        }
        return true;
    }

    bool Event(const json& e, const std::string& clip, SkeletonClip& out) {
        if (!e.is_object()) return Fail("animation " + clip + ": an event is not an object");
        SkeletonEvent ev;
        if (!Name(e, "an event", ev.name)) return false;
        if (!Number(e, "time", 0, ev.time) || !Number(e, "float", 0, ev.floatValue) || !Integer(e, "int", ev.intValue))
            return false;
        // Refused here because AddEvent would silently move a negative time to 0.
        if (ev.time < 0) return Fail("animation " + clip + ": event " + ev.name + " before the start");
        if (auto s = e.find("string"); s != e.end()) {
            if (!s->is_string()) return Fail("animation " + clip + ": event " + ev.name + ": \"string\" is not text");
            ev.stringValue = s->get<std::string>();
        }
        // Goes through AddEvent so that the file may list events in any order.
        out.AddEvent(std::move(ev));
        return true;
    }

    bool Animations(const json& map, SkeletonData& data) {
        if (!map.is_object()) return Fail("\"animations\" is not an object");
        // A json object iterates in key order, so clips are stored sorted by name and not as the
        // file lists them.
        for (auto it = map.begin(); it != map.end(); ++it) {
            const std::string& clipName = it.key();
            const json& a = it.value();
            if (clipName.empty()) return Fail("an animation without a name");
            if (!a.is_object()) return Fail("animation " + clipName + " is not an object");
            auto d = a.find("duration");
            // Tested before Number is called, since Number would take an absent duration as 0 and
            // accept it.
            if (d == a.end()) return Fail("animation " + clipName + " has no duration");
            float duration = 0;
            if (!Number(a, "duration", 0, duration)) return false;
            if (duration < 0) return Fail("animation " + clipName + " has a negative duration");
            // Shorter than a microsecond cannot be stepped through: each frame
            // would be more loops than can be counted.
            if (duration > 0 && duration < kMinClipDuration)
                return Fail("animation " + clipName + " has a duration shorter than a microsecond");
            SkeletonClip& clip = data.AddAnimation(clipName, duration);
            if (auto ev = a.find("events"); ev != a.end()) {
                if (!ev->is_array()) return Fail("animation " + clipName + ": \"events\" is not a list");
                for (const auto& e : *ev)
                    if (!Event(e, clipName, clip)) return false;
            }
        }
        return true;
    }
};

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view text, std::string_view assetName) {
    Parser p;
    // The last argument turns exceptions off; malformed text gives a discarded value, tested
    // below.
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    auto data = std::make_shared<SkeletonData>();
    data->name = std::string(assetName);
    bool ok = true;
    if (root.is_discarded()) {
        ok = p.Fail("not valid JSON");
    } else if (!root.is_object()) {
        ok = p.Fail("not a JSON object");
    } else {
        // The name inside the file counts only when the caller passed an empty asset name.
        if (auto s = root.find("skeleton"); s != root.end() && s->is_object() && data->name.empty())
            if (auto n = s->find("name"); n != s->end() && n->is_string()) data->name = n->get<std::string>();
        // Each section is optional, so an empty object parses to an empty skeleton. Once `ok` is
        // false the remaining sections are skipped.
        if (auto b = root.find("bones"); ok && b != root.end()) ok = p.Bones(*b, *data);
        if (auto s = root.find("skins"); ok && s != root.end()) ok = p.Skins(*s, *data);
        if (auto a = root.find("animations"); ok && a != root.end()) ok = p.Animations(*a, *data);
    }
    if (!ok) {
        Log::Error("Skeleton " + std::string(assetName) + ": " + p.fault);
        return nullptr;
    }
    return data;
}

std::shared_ptr<SkeletonData> SkeletonData::LoadFile(const std::string& path) {
    // Binary mode passes the bytes to the parser without line-ending translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Skeleton: cannot read " + path);
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // Without a separator find_last_of returns npos, and adding 1 wraps to 0, so the whole path is
    // kept. Only the last extension is cut: "art/hero.v2.json" gives "hero.v2".
    std::string stem = path.substr(path.find_last_of("/\\") + 1);
    if (auto dot = stem.rfind('.'); dot != std::string::npos) stem.resize(dot);
    return Parse(ss.str(), stem);
}

}  // namespace eng
