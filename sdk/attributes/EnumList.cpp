/*
 * Holds the table of enumerations that can be found by name and builds name and value lists from
 * it. EnumType::All describes them once, Find searches that table, and the EnumList constructors
 * copy a found description through Fill. A name that is not found leaves the list without Names
 * and Values, and the lookups test for that.
 */
#include "sdk/attributes/EnumList.h"

#include <algorithm>

#include "sdk/attributes/BuiltInEnumType.h"
#include "sdk/core/VeltraSdkHelper.h"
#include "sdk/remoteconfig/BaseRemoteConfigDefault.h"
#include "sdk/remoteconfig/RemoteConfigKey.h"

namespace Veltra {

namespace {

// Records every integer from first to last, both included, so it suits enumerations without gaps.
// FullName is built first because name is moved from afterwards.
template <class E, class Names>
EnumType Describe(std::string name, int32_t first, int32_t last, Names&& nameOf) {
    EnumType type;
    type.FullName = "Veltra." + name;
    type.Name = std::move(name);
    for (int32_t v = first; v <= last; ++v) type.Members.emplace_back(nameOf(static_cast<E>(v)), v);
    return type;
}

}  // namespace

const std::vector<EnumType>& EnumType::All() {
    // Built on the first call and never changed afterwards, so pointers into it stay valid while
    // the program runs.
    static const std::vector<EnumType> all = [] {
        std::vector<EnumType> types;
        // The upper bound is the last member by name; members added after it are not described
        // until this bound moves.
        types.push_back(Describe<RemoteConfigKey>("RemoteConfigKey", 0, static_cast<int32_t>(RemoteConfigKey::remote_level_data),
                                                  [](RemoteConfigKey k) { return ToString(k); }));
        types.push_back(Describe<DataType>("DataType", 0, static_cast<int32_t>(DataType::Json),
                                           [](DataType t) { return ToString(t); }));
        // Starts at -3 to include the three negative members.
        types.push_back(Describe<BuiltInEnumType>("BuiltInEnumType", -3, static_cast<int32_t>(BuiltInEnumType::IntroduceEnum),
                                                  [](BuiltInEnumType t) { return ToString(t); }));
        types.push_back(EnumType{"EnumFindBy", "Veltra.EnumFindBy", {{"BuiltInEnumType", 0}, {"Name", 1}}});
        types.push_back(
            EnumType{"BaseBuiltInAction", "Veltra.BaseBuiltInAction", {{"StartGame", 0}, {"FocusUnfinishedBuilder", 1}}});
        return types;
    }();
    return all;
}

const EnumType* EnumType::Find(std::string_view fullName) {
    for (const auto& type : All())
        if (type.FullName == fullName) return &type;
    return nullptr;
}

// The requested text is kept even when nothing matches, so GetName can report it.
EnumList::EnumList(std::string enumTypeName) : typeName_(std::move(enumTypeName)) {
    if (const EnumType* type = EnumType::Find(*typeName_)) Fill(*type);
}

EnumList::EnumList(const EnumType* type) {
    if (!type) return;
    typeName_ = type->Name;
    Fill(*type);
}

// Fills the list without any described type, so TypeName stays empty. A take of 0 or less gives
// empty lists that still count as found.
EnumList::EnumList(const std::string& prefix, int32_t take) : Found(true) {
    Names.emplace();
    Values.emplace();
    for (int32_t i = 0; i < take; ++i) {
        Names->push_back(prefix + std::to_string(i));
        Values->push_back(i);
    }
}

// Replaces the contents but keeps the earlier TypeName.
void EnumList::Reload(const EnumType* type) {
    if (type) Fill(*type);
}

void EnumList::Fill(const EnumType& type) {
    auto members = type.Members;
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
        // Read as unsigned, -3 becomes 4294967293, so BuiltInEnumType lists 0 to 95 first, then
        // -3, -2, -1. The sort works on a copy, leaving the description in declaration order.
        return static_cast<uint32_t>(a.second) < static_cast<uint32_t>(b.second);
    });
    Names.emplace();
    Values.emplace();
    for (const auto& [name, value] : members) {
        Names->push_back(name);
        Values->push_back(value);
    }
    Found = true;
}

std::string EnumList::GetName(int32_t value) const {
    if (!Values) return "ErrNotFound_" + typeName_.value_or("");
    for (size_t i = 0; i < Values->size(); ++i)
        if ((*Values)[i] == value && Names && i < Names->size()) return (*Names)[i];
    return "ErrNotFound";
}

int32_t EnumList::GetIntValue(std::string_view name) const {
    if (!Values || !Names) return -1;
    for (size_t i = 0; i < Names->size() && i < Values->size(); ++i)
        if ((*Names)[i] == name) return (*Values)[i];
    return -1;
}

// An unresolved list has no values to compare and answers false.
bool EnumList::IsNotValid() const {
    if (!Values) return false;
    return VeltraSdkHelper::HasDuplicate(std::vector<int>(Values->begin(), Values->end()));
}

std::string EnumList::GetName(const std::string& enumTypeName, int32_t value) {
    EnumList list(enumTypeName);
    // An unresolved name has no values to search: it answers as a missing
    // label does, rather than failing.
    if (!list.Values) return "ErrNotFound";
    auto it = std::find(list.Values->begin(), list.Values->end(), value);
    if (it == list.Values->end()) return "not found";
    // Fill adds names and values in pairs, so a position found in one is valid in the other.
    return (*list.Names)[static_cast<size_t>(it - list.Values->begin())];
}

}  // namespace Veltra
