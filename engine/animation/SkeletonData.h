#pragma once
// Skeletal-animation data: the named animations of a character with their
// durations and timed events, its skins, and its bones with their setup
// positions. It stands in for an authored skeleton: nothing is deformed or
// drawn from it; it gives the timing, the events and the bone positions the
// game relies on. Built in code or read from a JSON asset:
//
//   {
//     "bones": [ {"name": "root"},
//                {"name": "hand", "parent": "root", "x": 1.2, "y": 0.4, "rotation": 0,
//                 "scaleX": 1, "scaleY": 1} ],
//     "skins": [ {"name": "default"},
//                {"name": "hero-base", "attachments": {"body": "body_base", "hat": "cap"}} ],
//     "animations": {
//       "Idle":   {"duration": 1.0},
//       "Action": {"duration": 0.8, "events": [ {"name": "Hit", "time": 0.4, "int": 1} ]}
//     }
//   }
//
// Bones list parents before children. Skins may also be given as plain
// names. Event entries may carry "int", "float" and "string" values.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct BoneData {
    std::string name;
    int parent = -1;  // index into SkeletonData::bones, -1 for a root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SkeletonEvent {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct SkeletonClip {
    std::string name;
    float duration = 0;
    std::vector<SkeletonEvent> events;  // kept in time order

    // Events are kept in time order; ones at the same time in the order added.
    SkeletonClip& AddEvent(std::string eventName, float time, int intValue = 0);
    SkeletonClip& AddEvent(SkeletonEvent e);
};

struct SkinAttachment {
    std::string slot;
    std::string name;
};

// A named set of attachments. Merging adds another skin's attachments,
// replacing those on the same slot, and records the merged skin's name, so
// a skin combined from parts can be told apart by what it holds.
class Skin {
public:
    Skin() = default;
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    const std::vector<SkinAttachment>& attachments() const { return attachments_; }
    // The names of the skins merged into this one, in merge order.
    const std::vector<std::string>& parts() const { return parts_; }

    void SetAttachment(std::string slot, std::string attachment);
    const SkinAttachment* FindAttachment(std::string_view slot) const;
    Skin& Merge(const Skin& other);
    bool Contains(std::string_view part) const;

private:
    std::string name_;
    std::vector<SkinAttachment> attachments_;
    std::vector<std::string> parts_;
};

class SkeletonData {
public:
    std::string name;
    std::vector<BoneData> bones;
    std::vector<Skin> skins;
    std::vector<SkeletonClip> animations;

    // Building in code. Adding a name that exists replaces that entry.
    SkeletonClip& AddAnimation(std::string animationName, float duration);
    Skin& AddSkin(std::string skinName);
    // A bone under `parent` (empty for a root); false when the parent is unknown.
    bool AddBone(std::string boneName, std::string_view parent, float x, float y, float rotation = 0);

    const SkeletonClip* FindAnimation(std::string_view animationName) const;
    const Skin* FindSkin(std::string_view skinName) const;
    int FindBoneIndex(std::string_view boneName) const;
    // The duration of a named animation; 0 (and a console line) when unknown.
    float Duration(std::string_view animationName) const;

    // Parsing gives null, with a console line naming the fault, for text
    // that is not a skeleton: bad JSON, a bone whose parent comes later or
    // does not exist, a negative or missing duration, an unnamed entry.
    static std::shared_ptr<SkeletonData> Parse(std::string_view json, std::string_view assetName = {});
    static std::shared_ptr<SkeletonData> LoadFile(const std::string& path);
};

}  // namespace eng
