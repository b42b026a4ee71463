#pragma once
// Reading remote JSON values into typed values, without throwing: each read
// says whether the value was of the type, and leaves the target as it was
// when it was not.
//
//   numbers, bools, texts, records    as eng::jsonrec::Take (an int takes an
//                                     integral number in range)
//   enumerations                      a member name in any letter case, or
//                                     the number of a member
//   lists                             an array whose every element reads
//   maps keyed by text or enumeration an object whose every member reads
//
// An enumeration is read by name when its namespace declares, beside the
// ToString(E) that names each member, EnumMembers(E) giving every member:
//   std::span<const MediationType> EnumMembers(MediationType);
#include <concepts>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace Veltra::RemoteJson {

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { ToString(e) } -> std::convertible_to<std::string>;
    { EnumMembers(e) } -> std::convertible_to<std::span<const E>>;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The text as JSON; none for malformed text, with no console line (the
// callers word their own).
std::optional<eng::Json> Parse(std::string_view text);

// The member whose name is `text`, letters compared ignoring case.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view text) {
    for (E member : std::span<const E>(EnumMembers(E{})))
        if (EqualsIgnoringCase(ToString(member), text)) return member;
    return std::nullopt;
}

template <typename T>
bool Read(const eng::Json& json, T& out);

namespace detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

template <typename K>
bool ReadKey(const std::string& name, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = name;
        return true;
    } else {
        static_assert(NamedEnum<K>, "map keys are texts or enumerations read by name");
        auto member = EnumFromName<K>(name);
        if (member) key = *member;
        return member.has_value();
    }
}

}  // namespace detail

template <typename T>
bool Read(const eng::Json& json, T& out) {
    if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "an enumeration read from remote text needs ToString and EnumMembers");
        if (json.is_string()) {
            auto member = EnumFromName<T>(json.get_ref<const std::string&>());
            if (member) out = *member;
            return member.has_value();
        }
        if (!json.is_number_integer()) return false;
        for (T member : std::span<const T>(EnumMembers(T{})))
            if (static_cast<int64_t>(member) == json.get<int64_t>()) {
                out = member;
                return true;
            }
        return false;
    } else if constexpr (detail::IsVector<T>::value) {
        if (!json.is_array()) return false;
        T fresh;
        fresh.reserve(json.size());
        for (const auto& element : json) {
            typename T::value_type item{};
            if (!Read(element, item)) return false;
            fresh.push_back(std::move(item));
        }
        out = std::move(fresh);
        return true;
    } else if constexpr (detail::IsMap<T>::value) {
        if (!json.is_object()) return false;
        T fresh;
        for (const auto& [name, value] : json.items()) {
            typename T::key_type key{};
            typename T::mapped_type item{};
            if (!detail::ReadKey(name, key) || !Read(value, item)) return false;
            fresh.insert_or_assign(std::move(key), std::move(item));
        }
        out = std::move(fresh);
        return true;
    } else {
        return eng::jsonrec::Take(json, out);
    }
}

// The text as JSON read into `out`; false for malformed text too.
template <typename T>
bool ReadText(std::string_view text, T& out) {
    auto json = Parse(text);
    return json && Read(*json, out);
}

}  // namespace Veltra::RemoteJson
