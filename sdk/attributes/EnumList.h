#pragma once
// Enumerations by name for the editor annotations, and the list of names
// and values an annotation resolves from one.
//
// There is no reflection: the enumerations an annotation can name are
// described once here (EnumType), under their full names with the
// namespace, as "Veltra.RemoteConfigKey". A name is looked up exactly as
// given, so a short name finds nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Veltra {

// An enumeration's description: its name, its full name and its members in
// declaration order.
struct EnumType {
    std::string Name;
    std::string FullName;
    std::vector<std::pair<std::string, int32_t>> Members;

    // The enumeration of that full name; none for any other text.
    static const EnumType* Find(std::string_view fullName);
    // Every described enumeration.
    static const std::vector<EnumType>& All();
};

class EnumList {
public:
    // Resolved by full name: names and values in ascending order of the value
    // read as unsigned (negative values after the others).
    explicit EnumList(std::string enumTypeName);
    // From a described type (none leaves the list unfilled).
    explicit EnumList(const EnumType* type);
    // prefix + "0" .. prefix + (take - 1), with the values 0 .. take - 1.
    EnumList(const std::string& prefix, int32_t take);

    // Refills names and values from the type (none: nothing changes).
    void Reload(const EnumType* type);

    // The label of the first position holding `value`: "ErrNotFound" when
    // none does, "ErrNotFound_" + TypeName on an unresolved list.
    std::string GetName(int32_t value) const;
    std::string GetNameString(int32_t value) const { return GetName(value); }
    std::string GetRawName(int32_t value) const { return GetName(value); }
    // The value of the first label equal to `name`; -1 when none is.
    int32_t GetIntValue(std::string_view name) const;
    // Two positions hold the same value.
    bool IsNotValid() const;

    // Resolves a list by name and answers the label of `value`: "not found"
    // when the enumeration lacks it, "ErrNotFound" when the name resolves to
    // no enumeration.
    static std::string GetName(const std::string& enumTypeName, int32_t value);

    const std::optional<std::string>& TypeName() const { return typeName_; }

    std::optional<std::vector<std::string>> Names;
    std::optional<std::vector<int32_t>> Values;
    bool Found = false;

private:
    void Fill(const EnumType& type);
    std::optional<std::string> typeName_;
};

}  // namespace Veltra
