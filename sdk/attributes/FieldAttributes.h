/*
 * Builds small value objects in a class tree rooted at EditorAttribute, and the concrete type of
 * an object matters as much as its data. Constructor arguments are moved or copied into members
 * that a reader takes directly, except in the button branch, which keeps its method and button
 * names behind accessors. Conditions name a property by text and hold the values to compare it
 * with. Enumerations arrive as text or as a BuiltInEnumType, and the inline constructors turn the
 * latter into text with ToString before building an EnumList. The static Usage of a class says
 * where it may be attached, and a derived class can hide it with its own.
 */
#pragma once
// The SDK's editor annotations of serialised fields: plain descriptor
// records that an editing tool reads to show a field only under a
// condition, an integer as a choice from an enumeration, list elements with
// titles, coloured labels, or buttons beside a field. Each holds the values
// given to its constructor, some after resolving enumerations by name
// (EnumList). Nothing in the SDK or the game reads them at run time.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "sdk/attributes/BuiltInEnumType.h"
#include "sdk/attributes/EnumList.h"

namespace Veltra {

// A value an annotation compares a field with; an enumeration value is held
// as its number.
using AttributeValue = std::variant<bool, int32_t, float, std::string>;
using TextList = std::vector<std::string>;

// Where an annotation may be attached.
struct AttributeUsage {
    // The constants below fill these three flags by position, so changing their order would
    // silently change what the constants mean.
    bool fields = true;
    bool properties = true;
    bool allowMultiple = false;
};
// Fields yes, properties no, and at most one per field.
inline constexpr AttributeUsage kFieldsOnce{true, false, false};
inline constexpr AttributeUsage kMembersMany{true, true, true};

// The base of every editor annotation.
class EditorAttribute {
public:
    // Makes the tree polymorphic, so a tool can hold annotations by base pointer, find the
    // concrete type with dynamic_cast and delete them through the base.
    virtual ~EditorAttribute() = default;
    // Usage is static, not virtual: a class that declares its own hides this one. Reading it
    // through EditorAttribute gives the defaults (fields and properties, once) even for a derived
    // object, so ask the concrete type.
    static constexpr AttributeUsage Usage{};
};

class ArdisPropertyAttribute : public EditorAttribute {
public:
    // The color parameters of the derived constructors also default to -1, so a colour left out
    // and a class that takes no colour look the same here.
    int32_t LabelColor = -1;

protected:
    // Protected, so this class exists only as the base part of a concrete annotation.
    ArdisPropertyAttribute() = default;
};

class IndexParam : public ArdisPropertyAttribute {
public:
    explicit IndexParam(std::string indexPropertyName) : IndexPropertyName(std::move(indexPropertyName)) {}
    std::string IndexPropertyName;
};

// Shared storage for the two IndexAsEnumMultiple forms, which differ in how they name their
// enumerations. A reader can handle both through this type.
class IndexAsEnumConditionBaseAttribute : public ArdisPropertyAttribute {
public:
    std::string PropertyToCheck;
    // Variants are equal only when they hold the same alternative, so int32_t 1 does not match
    // true or 1.0f. Store the type that the checked property really has.
    std::vector<AttributeValue> CompareValues;
    // The member has the same name as its type, so the type must be written with its namespace
    // here and in the other classes that do this.
    std::vector<Veltra::EnumList> EnumList;
};

class IndexAsEnumMultipleAttribute : public IndexAsEnumConditionBaseAttribute {
public:
    static constexpr AttributeUsage Usage = kFieldsOnce;
    // The property name comes after both lists; IndexAsEnumConditionAttribute takes it first.
    IndexAsEnumMultipleAttribute(std::vector<AttributeValue> compareValue, const TextList& correspondEnumTypes,
                                 std::string propertyToCheck, int32_t color = -1);
};

// Picks enumerations by a text prefix and a number instead of a full name. With prefixes {"A",
// "B"} and takes {2}, the result is the single entry EnumList("A", 2).
class IndexAsEnumMultipleNameAttribute : public IndexAsEnumConditionBaseAttribute {
public:
    static constexpr AttributeUsage Usage = kFieldsOnce;
    // Entry i is EnumList(prefix[i], take[i]); a prefix without a take
    // makes no entry.
    IndexAsEnumMultipleNameAttribute(std::vector<AttributeValue> compareValue, const TextList& prefix,
                                     const std::vector<int32_t>& take, std::string propertyToCheck, int32_t color = -1);
};

// Carries the same kind of data as IndexAsEnumConditionBaseAttribute but does not derive from it,
// so a cast to that base does not find it. Its list member is also spelled differently, EnumLists.
class IndexAsEnumConditionAttribute : public ArdisPropertyAttribute {
public:
    static constexpr AttributeUsage Usage = kFieldsOnce;
    IndexAsEnumConditionAttribute(std::string propertyToCheck, std::vector<AttributeValue> compareValue,
                                  const TextList& enumType, int32_t color = -1);
    std::string PropertyToCheck;
    std::vector<AttributeValue> CompareValues;
    std::vector<Veltra::EnumList> EnumLists;
};

// Repeats the three members of IndexAsEnumConditionBaseAttribute without deriving from it; code
// that handles conditions through that base needs a separate case for this type.
class IndexAsEnumFlagConditionAttribute : public ArdisPropertyAttribute {
public:
    static constexpr AttributeUsage Usage = kFieldsOnce;
    IndexAsEnumFlagConditionAttribute(std::vector<AttributeValue> compareValue, const TextList& correspondEnumTypes,
                                      std::string propertyToCheck, int32_t color = -1);
    std::string PropertyToCheck;
    std::vector<AttributeValue> CompareValues;
    std::vector<Veltra::EnumList> EnumList;
};

// One enumeration by name or by BuiltInEnumType, and a label colour.
class SingleEnumAttribute : public ArdisPropertyAttribute {
public:
    explicit SingleEnumAttribute(std::string enumTypeName, int32_t color = -1);
    explicit SingleEnumAttribute(BuiltInEnumType enumTypeName, int32_t color = -1);
    // May hold no list, so test it before reading.
    std::optional<Veltra::EnumList> EnumList;
};

// Adds no data: the type alone tells a tool how to present the field. The inherited constructors
// keep their explicit mark and the default colour.
class IndexAsEnumFlagAttribute : public SingleEnumAttribute {
public:
    using SingleEnumAttribute::SingleEnumAttribute;
};

// A sibling of IndexAsEnumFlagAttribute with equal contents, so a cast to one does not match the
// other.
class IntRxAsEnumFlagAttribute : public SingleEnumAttribute {
public:
    using SingleEnumAttribute::SingleEnumAttribute;
};

// Differs from the two classes above by type alone; code that needs just the enumeration can take
// all three as SingleEnumAttribute.
class IntRxAsEnumAttribute : public SingleEnumAttribute {
public:
    using SingleEnumAttribute::SingleEnumAttribute;
};

// Stores just the name of a property and resolves no enumeration itself. It takes no colour, so
// LabelColor stays -1.
class IndexAsEnumFromPropertyAttribute : public ArdisPropertyAttribute {
public:
    explicit IndexAsEnumFromPropertyAttribute(std::string propertyToCheck) : PropertyToCheck(std::move(propertyToCheck)) {}
    std::string PropertyToCheck;
};

// An integer shown as a choice from one or more enumerations; a slot is
// empty for an absent name or NONE.
class IndexAsEnumAttribute : public ArdisPropertyAttribute {
public:
    IndexAsEnumAttribute(const std::string& enumTypeName, int32_t color = -1);
    IndexAsEnumAttribute(BuiltInEnumType enumTypeName, int32_t color = -1);
    IndexAsEnumAttribute(const std::vector<BuiltInEnumType>& enumTypeNames, int32_t color = -1);
    IndexAsEnumAttribute(const TextList& enumTypeNames, int32_t color = -1);
    // The type of the second argument chooses between this form and the colour form: ("X", true)
    // sets disable and leaves the colour at -1, while ("X", 1) passes 1 as the colour.
    IndexAsEnumAttribute(const std::string& enumTypeName, bool disable, int32_t color = -1);
    IndexAsEnumAttribute(BuiltInEnumType enumTypeName, bool disable, int32_t color = -1);

    // Each slot has to be tested by itself, since a filled slot may stand beside an empty one.
    std::vector<std::optional<Veltra::EnumList>> EnumList;
    bool Disable = false;
};

// Has the same constructors and data as its base, but is also an IndexAsEnumAttribute: a tool that
// treats the two differently must test for this type first.
class IndexAsEnumVeltraSdkAttribute : public IndexAsEnumAttribute {
public:
    using IndexAsEnumAttribute::IndexAsEnumAttribute;
};

class EditEnumPointAttribute : public ArdisPropertyAttribute {
public:
    EditEnumPointAttribute(int32_t valueIndex, std::string pointPropertyName)
        : ValueIndex(valueIndex), PointPropertyName(std::move(pointPropertyName)) {}
    int32_t ValueIndex;
    std::string PointPropertyName;
};

// A marker: beyond the inherited LabelColor it has no data, and its presence on a field is the
// whole message.
class IntStringAsEnumKeyAttribute : public ArdisPropertyAttribute {};

// Records how to look up an enumeration, not the result: there is no EnumList here, so the reader
// does the lookup with EnumFindBy.
class IndexByBuiltInEnumAttribute : public ArdisPropertyAttribute {
public:
    IndexByBuiltInEnumAttribute(std::string propertyToCheck, Veltra::EnumFindBy findBy, int32_t color = -1)
        : PropertyToCheck(std::move(propertyToCheck)), EnumFindBy(findBy) {
        // LabelColor belongs to the base, so it cannot stand in the initialiser list and is
        // assigned here.
        LabelColor = color;
    }
    std::string PropertyToCheck;
    Veltra::EnumFindBy EnumFindBy;
};

// A marker without settings, limited to one per field.
class DisplayStringAsLabelAttribute : public ArdisPropertyAttribute {
public:
    static constexpr AttributeUsage Usage = kFieldsOnce;
};

class DisplayAsDisableAttribute : public ArdisPropertyAttribute {
public:
    static constexpr AttributeUsage Usage = kFieldsOnce;
};

// ---- titles, conditions, labels ----

class ArrayElementTitleAttribute : public EditorAttribute {
public:
    explicit ArrayElementTitleAttribute(std::string elementTitleVar) : varName(std::move(elementTitleVar)) {}
    std::string varName;
};

// Same shape as ArrayElementTitleAttribute but unrelated to it by inheritance, so a tool has to
// look for both types.
class ArrayElementTitleVeltraSdkAttribute : public EditorAttribute {
public:
    explicit ArrayElementTitleVeltraSdkAttribute(std::string elementTitleVar) : varName(std::move(elementTitleVar)) {}
    std::string varName;
};

// Keeps its name in KeyVarName, not varName, and shares no base with the other title classes
// except EditorAttribute.
class ArrayElementTitleByNameAttribute : public EditorAttribute {
public:
    explicit ArrayElementTitleByNameAttribute(std::string elementTitleKeyVar) : KeyVarName(std::move(elementTitleKeyVar)) {}
    std::string KeyVarName;
};

class ArrayElementIndexTitleAttribute2 : public EditorAttribute {
public:
    explicit ArrayElementIndexTitleAttribute2(std::string builtInEnumType) : enumList(std::move(builtInEnumType)) {}
    // Goes through the enumeration's text, so both constructors build the list from a name in the
    // same way.
    explicit ArrayElementIndexTitleAttribute2(BuiltInEnumType builtInEnumType) : enumList(ToString(builtInEnumType)) {}
    Veltra::EnumList enumList;
};

// Titles and index names may be given as one string or as a list, yet each is kept as a single
// string.
class ArrayElementIndexTitleAttribute : public EditorAttribute {
public:
    ArrayElementIndexTitleAttribute(const std::string& elementTitleKeyVar, BuiltInEnumType builtInEnumType,
                                    const std::string& indexName);
    // The index names have no default: a caller without any passes std::nullopt.
    ArrayElementIndexTitleAttribute(const TextList& elementTitleVars, BuiltInEnumType builtInEnumType,
                                    const std::optional<TextList>& indexName);
    ArrayElementIndexTitleAttribute(const std::string& elementTitleKeyVar, const std::string& builtInEnumType,
                                    const std::string& indexName);
    ArrayElementIndexTitleAttribute(const TextList& elementTitleVar, const std::string& builtInEnumType,
                                    const std::optional<TextList>& indexName);
    // Only a textual enumeration allows a title list with one plain index name. With a
    // BuiltInEnumType, the single name must be wrapped in a TextList.
    ArrayElementIndexTitleAttribute(const TextList& elementTitleVars, const std::string& builtInEnumType,
                                    const std::string& indexName);

    std::string KeyVarName;
    // No value and an empty string are different states, so test has_value() and not just the
    // text.
    std::optional<std::string> IndexVarName;
    Veltra::EnumList EnumList;
};

class ConditionalFieldAttribute : public EditorAttribute {
public:
    static constexpr AttributeUsage Usage = kFieldsOnce;
    // Two adjacent flags of the same type: reverse comes before enable, the opposite of the member
    // order below, and swapped arguments still compile.
    ConditionalFieldAttribute(std::string propertyToCheck, std::vector<AttributeValue> compareValue, bool reverse = false,
                              bool enable = false)
        : PropertyToCheck(std::move(propertyToCheck)), CompareValues(std::move(compareValue)), Enable(enable),
          Reverse(reverse) {}
    // Wraps the single value in a list of one, so readers handle only the list form. ("customKey",
    // AttributeValue(true)) gives CompareValues {true} with both flags false.
    ConditionalFieldAttribute(std::string propertyToCheck, AttributeValue compareValue, bool reverse = false,
                              bool enable = false)
        : ConditionalFieldAttribute(std::move(propertyToCheck), std::vector<AttributeValue>{std::move(compareValue)},
                                    reverse, enable) {}

    std::string PropertyToCheck;
    std::vector<AttributeValue> CompareValues;
    bool Enable;
    bool Reverse;
};

class ConditionLabelAttribute : public EditorAttribute {
public:
    static constexpr AttributeUsage Usage = kFieldsOnce;
    // The lengths of the two lists are not compared, so code that walks them together must stop at
    // the shorter one.
    ConditionLabelAttribute(std::string propertyToCheck, std::vector<AttributeValue> conditions, TextList labels)
        : PropertyToCheck(std::move(propertyToCheck)), Conditions(std::move(conditions)), Labels(std::move(labels)) {}
    std::string PropertyToCheck;
    std::vector<AttributeValue> Conditions;
    TextList Labels;
};

class InLineAttribute : public EditorAttribute {
public:
    static constexpr AttributeUsage Usage = kMembersMany;
    // The braces make a list with this one name as its element. The longer forms keep argument
    // order: ("a", "b", 80) gives the names {"a", "b"} and a width of 80.
    InLineAttribute(std::string names, float firstElementWidth)
        : FirstElementWidth(firstElementWidth), RelativePropertyNames{std::move(names)} {}
    InLineAttribute(std::string names1, std::string names2, float firstElementWidth)
        : FirstElementWidth(firstElementWidth), RelativePropertyNames{std::move(names1), std::move(names2)} {}
    InLineAttribute(std::string names1, std::string names2, std::string names3, float firstElementWidth)
        : FirstElementWidth(firstElementWidth),
          RelativePropertyNames{std::move(names1), std::move(names2), std::move(names3)} {}
    float FirstElementWidth;
    TextList RelativePropertyNames;
};

// This colour is three floats, separate from the int32_t LabelColor of the ArdisPropertyAttribute
// branch. The values are stored as given, without a range check.
class LabelColorAttribute : public EditorAttribute {
public:
    LabelColorAttribute(float r, float g, float b, bool addName = false) : R(r), G(g), B(b), AddName(addName) {}
    float R, G, B;
    bool AddName;
};

class LabelHeaderAttribute : public EditorAttribute {
public:
    LabelHeaderAttribute(std::string txt, float r, float g, float b) : text(std::move(txt)), R(r), G(g), B(b) {}
    std::string text;
    float R, G, B;
};

// A marker without data; it inherits the default Usage.
class SplitHeaderAttribute : public EditorAttribute {};

// ---- buttons ----

class MyButtonToggleSelfAttribute : public EditorAttribute {
public:
    static constexpr AttributeUsage Usage = kMembersMany;
    // Both texts have the same type, so only their order, on before off, tells them apart.
    MyButtonToggleSelfAttribute(std::string whenOn, std::string whenOff)
        : WhenOn(std::move(whenOn)), WhenOff(std::move(whenOff)) {}
    std::string WhenOn, WhenOff;
};

// Not a BaseButtonAttribute, like the toggle above: it has no method or button names, and a cast
// to that base does not find it.
class MyButtonToggleEnumSelfAttribute : public EditorAttribute {
public:
    static constexpr AttributeUsage Usage = kMembersMany;
    // The members are plain numbers and text, so no reference to the enumeration is kept and it
    // need not outlive the annotation.
    explicit MyButtonToggleEnumSelfAttribute(const EnumType& enumeration);
    std::string Prefix;
    std::vector<int32_t> Parameter;
    TextList Names;
};

// Holds the methods and the captions as two lists. Apart from the form that takes both, the
// constructors end in the one-list form, which makes each caption equal its method name: ("A",
// "B") gives {"A", "B"} twice.
class BaseButtonAttribute : public EditorAttribute {
public:
    static constexpr AttributeUsage Usage = kMembersMany;
    // A reference into this object, valid only while the annotation lives.
    const TextList& MethodNames() const { return methodNames_; }
    const TextList& ButtonNames() const { return buttonNames_; }

    // The five button forms: both lists; one list for both; one, two or
    // three names for both.
    BaseButtonAttribute(TextList methodNames, TextList buttonNames)
        : methodNames_(std::move(methodNames)), buttonNames_(std::move(buttonNames)) {}
    // The target takes both lists by value, so each member gets its own copy; moving the one
    // argument into both would leave one list without the names.
    explicit BaseButtonAttribute(const TextList& methodNames) : BaseButtonAttribute(methodNames, methodNames) {}
    // TextList must be spelled out: a bare braced name would match this std::string overload
    // again, and the constructor would delegate to itself.
    explicit BaseButtonAttribute(const std::string& methodNames) : BaseButtonAttribute(TextList{methodNames}) {}
    BaseButtonAttribute(const std::string& methodNames1, const std::string& methodNames2)
        : BaseButtonAttribute(TextList{methodNames1, methodNames2}) {}
    BaseButtonAttribute(const std::string& methodNames1, const std::string& methodNames2, const std::string& methodNames3)
        : BaseButtonAttribute(TextList{methodNames1, methodNames2, methodNames3}) {}

private:
    // The two-list form does not compare lengths, so a reader must not assume a caption for each
    // method.
    TextList methodNames_;
    TextList buttonNames_;
};

// The expansion already ends in a semicolon, so the uses below have none. The macro is undefined
// after the last use and does not leak into files that include this header.
#define VELTRA_PLAIN_BUTTON(Name)                       \
    class Name : public BaseButtonAttribute {           \
    public:                                             \
        using BaseButtonAttribute::BaseButtonAttribute; \
    };
// These classes have equal constructors and data; a tool tells the kind of argument a button takes
// from the type alone.
VELTRA_PLAIN_BUTTON(MyButtonAttribute)
VELTRA_PLAIN_BUTTON(MyButtonStringAttribute)
VELTRA_PLAIN_BUTTON(MyButtonObjectAttribute)
VELTRA_PLAIN_BUTTON(MyButtonVector3Attribute)
VELTRA_PLAIN_BUTTON(MyButtonToggleAttribute)
VELTRA_PLAIN_BUTTON(MyButtonFloatAttribute)
VELTRA_PLAIN_BUTTON(MyButtonFloatSliderAttribute)
VELTRA_PLAIN_BUTTON(MyButtonVector2IntAttribute)
#undef VELTRA_PLAIN_BUTTON

class MyButtonIntAttribute : public BaseButtonAttribute {
public:
    using BaseButtonAttribute::BaseButtonAttribute;
    // The methods must be a TextList here. Two plain strings select the inherited form instead,
    // which takes both as method names and sets no enumeration.
    MyButtonIntAttribute(const TextList& methodNames, const std::string& enumType)
        : BaseButtonAttribute(methodNames), enumList(Veltra::EnumList(enumType)) {}
    // The one form that sets both separate captions and an enumeration.
    MyButtonIntAttribute(TextList methodNames, TextList buttonNames, BuiltInEnumType type)
        : BaseButtonAttribute(std::move(methodNames), std::move(buttonNames)), enumList(Veltra::EnumList(ToString(type))) {}
    MyButtonIntAttribute(const TextList& methodNames, BuiltInEnumType type)
        : BaseButtonAttribute(methodNames), enumList(Veltra::EnumList(ToString(type))) {}
    MyButtonIntAttribute(const std::string& methodNames, BuiltInEnumType type)
        : BaseButtonAttribute(methodNames), enumList(Veltra::EnumList(ToString(type))) {}
    MyButtonIntAttribute(const std::string& m1, const std::string& m2, BuiltInEnumType type)
        : BaseButtonAttribute(m1, m2), enumList(Veltra::EnumList(ToString(type))) {}
    MyButtonIntAttribute(const std::string& m1, const std::string& m2, const std::string& m3, BuiltInEnumType type)
        : BaseButtonAttribute(m1, m2, m3), enumList(Veltra::EnumList(ToString(type))) {}

    // Stays empty when one of the inherited constructors is used.
    std::optional<Veltra::EnumList> enumList;
};

class MyButtonIntParameterPresetAttribute : public BaseButtonAttribute {
public:
    // The base constructors are not inherited, so a preset button always starts from one method
    // name, which is also its caption. Parameters and names are stored without comparing their
    // lengths.
    MyButtonIntParameterPresetAttribute(const std::string& methodNames, std::string prefix,
                                        std::vector<int32_t> parameters, TextList names)
        : BaseButtonAttribute(methodNames), Prefix(std::move(prefix)), Parameter(std::move(parameters)),
          Names(std::move(names)) {}
    // The enumeration's values and names, by full name (none when it does
    // not resolve).
    MyButtonIntParameterPresetAttribute(const std::string& methodNames, const std::string& enumType);
    MyButtonIntParameterPresetAttribute(const std::string& methodNames, const EnumType& enumeration);

    std::string Prefix;
    std::vector<int32_t> Parameter;
    TextList Names;
};

// The last argument is always the property name: ("A", "items") is one method and a property, and
// ("A", "B", "items") is two methods and a property. Two strings mean something else in
// MyButtonIntAttribute.
class MyButtonIntPageSelectAttribute : public BaseButtonAttribute {
public:
    MyButtonIntPageSelectAttribute(const std::string& methodName1, std::string nameOfListOrCountProperty)
        : BaseButtonAttribute(methodName1), NameOfListOrCountProperty(std::move(nameOfListOrCountProperty)) {}
    MyButtonIntPageSelectAttribute(const TextList& methodNames, std::string nameOfListOrCountProperty)
        : BaseButtonAttribute(methodNames), NameOfListOrCountProperty(std::move(nameOfListOrCountProperty)) {}
    MyButtonIntPageSelectAttribute(TextList methodNames, TextList buttonNames, std::string nameOfListOrCountProperty)
        : BaseButtonAttribute(std::move(methodNames), std::move(buttonNames)),
          NameOfListOrCountProperty(std::move(nameOfListOrCountProperty)) {}
    MyButtonIntPageSelectAttribute(const std::string& methodName1, const std::string& methodName2,
                                   std::string nameOfListOrCountProperty)
        : BaseButtonAttribute(methodName1, methodName2),
          NameOfListOrCountProperty(std::move(nameOfListOrCountProperty)) {}
    std::string NameOfListOrCountProperty;
};

class MyButtonRangeAttribute : public BaseButtonAttribute {
public:
    MyButtonRangeAttribute(int32_t from, int32_t to, const std::string& methodNames, TextList names, std::string prefix,
                           std::string label)
        : BaseButtonAttribute(methodNames), From(from), To(to), Prefix(std::move(prefix)), Names(std::move(names)),
          Label(std::move(label)) {}
    // A delegating constructor can initialise nothing else, so the colours are assigned in the
    // body once the shorter form has set the rest.
    MyButtonRangeAttribute(std::vector<int32_t> colors, int32_t from, int32_t to, const std::string& methodNames,
                           TextList names, std::string prefix, std::string label)
        : MyButtonRangeAttribute(from, to, methodNames, std::move(names), std::move(prefix), std::move(label)) {
        Colors = std::move(colors);
    }
    // Stored as given: nothing orders the two bounds or matches the number of names to them.
    int32_t From, To;
    std::string Prefix;
    TextList Names;
    std::string Label;
    // No value means the form without colours was used, which differs from an empty list.
    std::optional<std::vector<int32_t>> Colors;
};

}  // namespace Veltra
