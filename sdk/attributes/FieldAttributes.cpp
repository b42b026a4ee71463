/*
 * Constructors of the field annotations, which turn enumeration names, prefixes or described types
 * into the lists the annotations hold. Names go to EnumList's lookup, and a name it does not find
 * still produces a list, only an unfilled one. Where an annotation takes several enumerations,
 * position carries meaning, so the code keeps one entry for each input instead of dropping any.
 */
#include "sdk/attributes/FieldAttributes.h"

#include <algorithm>

namespace Veltra {

namespace {

// One list per name in the given order. Unresolved names keep their place, so list i still belongs
// to name i.
std::vector<EnumList> ListsOf(const TextList& names) {
    std::vector<EnumList> lists;
    for (const auto& name : names) lists.emplace_back(name);
    return lists;
}

// Joins the parts into a dotted path: "data" and "id" give "data.id". A single part is unchanged,
// and no parts give an empty text.
std::string Joined(const TextList& names) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i) out += ".";
        out += names[i];
    }
    return out;
}

}  // namespace

// Compare values and lists are stored side by side without comparing their lengths. The last
// integer is accepted but not used.
IndexAsEnumMultipleAttribute::IndexAsEnumMultipleAttribute(std::vector<AttributeValue> compareValue,
                                                           const TextList& correspondEnumTypes,
                                                           std::string propertyToCheck, int32_t) {
    PropertyToCheck = std::move(propertyToCheck);
    CompareValues = std::move(compareValue);
    EnumList = ListsOf(correspondEnumTypes);
}

// Labels are generated from prefixes here, with no enumeration looked up.
IndexAsEnumMultipleNameAttribute::IndexAsEnumMultipleNameAttribute(std::vector<AttributeValue> compareValue,
                                                                   const TextList& prefix,
                                                                   const std::vector<int32_t>& take,
                                                                   std::string propertyToCheck, int32_t) {
    PropertyToCheck = std::move(propertyToCheck);
    CompareValues = std::move(compareValue);
    // Stops at the shorter input, so no prefix is read without its count. Prefixes "A" and "B"
    // with the single count 3 give one list: A0, A1, A2.
    const size_t n = std::min(prefix.size(), take.size());
    for (size_t i = 0; i < n; ++i) EnumList.emplace_back(prefix[i], take[i]);
}

// Takes the property name first, unlike the other conditional annotations here, so arguments
// cannot be copied across unchanged.
IndexAsEnumConditionAttribute::IndexAsEnumConditionAttribute(std::string propertyToCheck,
                                                             std::vector<AttributeValue> compareValue,
                                                             const TextList& enumType, int32_t)
    : PropertyToCheck(std::move(propertyToCheck)), CompareValues(std::move(compareValue)), EnumLists(ListsOf(enumType)) {}

// Same pairing of compare values and lists by position; the trailing integer is ignored here too.
IndexAsEnumFlagConditionAttribute::IndexAsEnumFlagConditionAttribute(std::vector<AttributeValue> compareValue,
                                                                     const TextList& correspondEnumTypes,
                                                                     std::string propertyToCheck, int32_t)
    : PropertyToCheck(std::move(propertyToCheck)),
      CompareValues(std::move(compareValue)),
      EnumList(ListsOf(correspondEnumTypes)) {}

// The type is written Veltra::EnumList because the member of the same name hides it inside the
// class.
SingleEnumAttribute::SingleEnumAttribute(std::string enumTypeName, int32_t color)
    : EnumList(Veltra::EnumList(std::move(enumTypeName))) {
    LabelColor = color;
}

// Converts the value to its name and leaves the lookup to the text constructor, so both forms
// follow the same rules.
SingleEnumAttribute::SingleEnumAttribute(BuiltInEnumType enumTypeName, int32_t color)
    : SingleEnumAttribute(ToString(enumTypeName), color) {}

// Stores a single entry in the same container that the several-enumeration forms fill.
IndexAsEnumAttribute::IndexAsEnumAttribute(const std::string& enumTypeName, int32_t color) {
    LabelColor = color;
    EnumList.emplace_back(Veltra::EnumList(enumTypeName));
}

IndexAsEnumAttribute::IndexAsEnumAttribute(BuiltInEnumType enumTypeName, int32_t color)
    : IndexAsEnumAttribute(ToString(enumTypeName), color) {}

IndexAsEnumAttribute::IndexAsEnumAttribute(const std::vector<BuiltInEnumType>& enumTypeNames, int32_t color) {
    LabelColor = color;
    for (BuiltInEnumType type : enumTypeNames) {
        // NONE holds a place without a list: QuestEnum, NONE, SkillEnum give three entries with
        // the middle one empty. Skipping it would move SkillEnum to position 1.
        if (type == BuiltInEnumType::NONE) EnumList.emplace_back(std::nullopt);
        else EnumList.emplace_back(Veltra::EnumList(ToString(type)));
    }
}

IndexAsEnumAttribute::IndexAsEnumAttribute(const TextList& enumTypeNames, int32_t color) {
    LabelColor = color;
    for (const auto& name : enumTypeNames) {
        // An empty name plays the part NONE plays above. It differs from an unknown name, which
        // stores a list that is present but unfilled.
        if (name.empty()) EnumList.emplace_back(std::nullopt);
        else EnumList.emplace_back(Veltra::EnumList(name));
    }
}

// Builds the entry through the shorter constructor, then sets the flag; the list is resolved even
// when Disable is true.
IndexAsEnumAttribute::IndexAsEnumAttribute(const std::string& enumTypeName, bool disable, int32_t color)
    : IndexAsEnumAttribute(enumTypeName, color) {
    Disable = disable;
}

IndexAsEnumAttribute::IndexAsEnumAttribute(BuiltInEnumType enumTypeName, bool disable, int32_t color)
    : IndexAsEnumAttribute(enumTypeName, color) {
    Disable = disable;
}

// The index name is stored as given, so IndexVarName holds a value here even for an empty text.
ArrayElementIndexTitleAttribute::ArrayElementIndexTitleAttribute(const std::string& elementTitleKeyVar,
                                                                 BuiltInEnumType builtInEnumType,
                                                                 const std::string& indexName)
    : KeyVarName(elementTitleKeyVar), IndexVarName(indexName), EnumList(ToString(builtInEnumType)) {}

// Path parts are joined with dots. No index path leaves IndexVarName unset, while a present but
// empty one gives an empty text, so the two cases stay distinct.
ArrayElementIndexTitleAttribute::ArrayElementIndexTitleAttribute(const TextList& elementTitleVars,
                                                                 BuiltInEnumType builtInEnumType,
                                                                 const std::optional<TextList>& indexName)
    : KeyVarName(Joined(elementTitleVars)),
      IndexVarName(indexName ? std::optional<std::string>(Joined(*indexName)) : std::nullopt),
      EnumList(ToString(builtInEnumType)) {}

// The enumeration text goes to the lookup unchanged, so it must be the full name, such as
// Veltra.DataType.
ArrayElementIndexTitleAttribute::ArrayElementIndexTitleAttribute(const std::string& elementTitleKeyVar,
                                                                 const std::string& builtInEnumType,
                                                                 const std::string& indexName)
    : KeyVarName(elementTitleKeyVar), IndexVarName(indexName), EnumList(builtInEnumType) {}

ArrayElementIndexTitleAttribute::ArrayElementIndexTitleAttribute(const TextList& elementTitleVar,
                                                                 const std::string& builtInEnumType,
                                                                 const std::optional<TextList>& indexName)
    : KeyVarName(Joined(elementTitleVar)),
      IndexVarName(indexName ? std::optional<std::string>(Joined(*indexName)) : std::nullopt),
      EnumList(builtInEnumType) {}

// Mixes a path for the title with a plain index name, which is stored without joining.
ArrayElementIndexTitleAttribute::ArrayElementIndexTitleAttribute(const TextList& elementTitleVars,
                                                                 const std::string& builtInEnumType,
                                                                 const std::string& indexName)
    : KeyVarName(Joined(elementTitleVars)), IndexVarName(indexName), EnumList(builtInEnumType) {}

// Fills names and values in step, so entry i of both describes one member. The order is the
// declaration order of the description, not the unsigned order an EnumList uses: for
// BuiltInEnumType, -3 comes first.
MyButtonToggleEnumSelfAttribute::MyButtonToggleEnumSelfAttribute(const EnumType& enumeration) {
    for (const auto& [name, value] : enumeration.Members) {
        Names.push_back(name);
        Parameter.push_back(value);
    }
}

// Takes an already resolved description, so unlike the text form below it has no lookup that can
// miss.
MyButtonIntParameterPresetAttribute::MyButtonIntParameterPresetAttribute(const std::string& methodNames,
                                                                         const EnumType& enumeration)
    : BaseButtonAttribute(methodNames) {
    for (const auto& [name, value] : enumeration.Members) {
        Names.push_back(name);
        Parameter.push_back(value);
    }
}

MyButtonIntParameterPresetAttribute::MyButtonIntParameterPresetAttribute(const std::string& methodNames,
                                                                         const std::string& enumType)
    : BaseButtonAttribute(methodNames) {
    // An unknown name leaves Names and Parameter empty, while the method names passed to the base
    // are kept.
    if (const EnumType* type = EnumType::Find(enumType))
        for (const auto& [name, value] : type->Members) {
            Names.push_back(name);
            Parameter.push_back(value);
        }
}

}  // namespace Veltra
