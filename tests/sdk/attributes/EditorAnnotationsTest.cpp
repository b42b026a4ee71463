// The editor annotations: the enumeration lists they resolve by name and the
// values they hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/attributes/BuiltInEnumType.h"
#include "sdk/attributes/EnumList.h"
#include "sdk/attributes/FieldAttributes.h"
#include "sdk/attributes/RemoteConfigFieldAnnotations.h"
#include "sdk/remoteconfig/BaseRemoteConfigDefault.h"

namespace Veltra {
namespace {

TEST(EnumListTest, PrefixListNumbersItsLabelsFromZero) {
    EnumList list("Slot", 3);
    EXPECT_TRUE(list.Found);
    EXPECT_EQ(*list.Names, (std::vector<std::string>{"Slot0", "Slot1", "Slot2"}));
    EXPECT_EQ(*list.Values, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_FALSE(list.TypeName().has_value());
    EXPECT_EQ(list.GetIntValue("Slot1"), 1);
    // Three labels run from Slot0 to Slot2, so Slot3 is one past the end. A miss gives -1 instead
    // of failing.
    EXPECT_EQ(list.GetIntValue("Slot3"), -1);
    EXPECT_EQ(list.GetName(2), "Slot2");
    EXPECT_EQ(list.GetName(7), "ErrNotFound");
    EXPECT_FALSE(list.IsNotValid());

    EnumList empty("Slot", 0);
    // A count of zero still makes a found list, just one without entries. An unresolved list
    // differs: its Names holds no vector at all.
    EXPECT_TRUE(empty.Found);
    EXPECT_TRUE(empty.Names->empty());
}

TEST(EnumListTest, ResolvesOnlyFullNames) {
    EnumList full("Veltra.RemoteConfigKey");
    ASSERT_TRUE(full.Found);
    EXPECT_EQ(full.Names->at(3), "priority_mediation");
    EXPECT_EQ(full.GetIntValue("remote_level_data"), 24);
    EXPECT_EQ(full.GetNameString(4), "time_gap_interstitial");

    EnumList shortName("RemoteConfigKey");
    // Without the namespace the lookup fails and both optionals stay empty, so Found has to be
    // checked before Names or Values is dereferenced.
    EXPECT_FALSE(shortName.Found);
    EXPECT_FALSE(shortName.Names.has_value());
    EXPECT_FALSE(shortName.Values.has_value());
    // The label carries the name that was asked for; a list built from a prefix has no type name
    // and answers with the bare ErrNotFound.
    EXPECT_EQ(shortName.GetName(3), "ErrNotFound_RemoteConfigKey");
    EXPECT_EQ(shortName.GetRawName(3), "ErrNotFound_RemoteConfigKey");
    EXPECT_EQ(shortName.GetIntValue("priority_mediation"), -1);
}

TEST(EnumListTest, NegativeValuesFollowTheOthers) {
    EnumList list("Veltra.BuiltInEnumType");
    ASSERT_TRUE(list.Found);
    ASSERT_EQ(list.Values->size(), 99u);
    EXPECT_EQ(list.Names->front(), "NONE");
    // Of the 99 entries, positions 0 to 95 hold the members that are not negative, and 96 to 98
    // hold the three negative ones. As unsigned 32-bit numbers, -3 is 4294967293 and -1 is
    // 4294967295, which puts them last in that order.
    EXPECT_EQ(list.Names->at(95), "IntroduceEnum");
    // -3, -2, -1 read as unsigned come last, from -3 up.
    EXPECT_EQ((std::vector<std::string>(list.Names->end() - 3, list.Names->end())),
              (std::vector<std::string>{"Quantity", "GameMainEvent", "GameActionEvent"}));
    // Here -1 is a real value, the same number a failed lookup gives, so it cannot by itself prove
    // a miss in this list.
    EXPECT_EQ(list.GetIntValue("GameActionEvent"), -1);
}

TEST(EnumListTest, StaticGetNameAnswersForEveryName) {
    EXPECT_EQ(EnumList::GetName("Veltra.DataType", 4), "Json");
    // The type resolves but has no value 9. This static form then says "not found", a different
    // text from the member function's ErrNotFound.
    EXPECT_EQ(EnumList::GetName("Veltra.DataType", 9), "not found");
    // An unresolved name has no values to search: a label, not a failure.
    EXPECT_EQ(EnumList::GetName("NoSuchEnum", 0), "ErrNotFound");
    EXPECT_EQ(EnumList::GetName("", 0), "ErrNotFound");
}

TEST(EnumListTest, FromATypeAndReload) {
    EnumList list(EnumType::Find("Veltra.EnumFindBy"));
    EXPECT_TRUE(list.Found);
    // A list made from a type takes the short name, although the type was looked up by its full
    // one.
    EXPECT_EQ(list.TypeName(), "EnumFindBy");
    EXPECT_EQ(list.GetName(1), "Name");

    // The cast names the constructor that takes a type pointer. A null type gives an unresolved
    // list, not a crash.
    EnumList none(static_cast<const EnumType*>(nullptr));
    EXPECT_FALSE(none.Found);

    EnumList unresolved("Missing");
    // Names and values are replaced in place and Found turns true, while the stored type name is
    // left alone.
    unresolved.Reload(EnumType::Find("Veltra.BaseBuiltInAction"));
    EXPECT_TRUE(unresolved.Found);
    EXPECT_EQ(unresolved.TypeName(), "Missing") << "the name it was made from stays";
    EXPECT_EQ(unresolved.GetName(1), "FocusUnfinishedBuilder");
}

TEST(EnumListTest, DuplicateValuesMakeAListInvalid) {
    EnumList list("Slot", 3);
    // Names and Values run in parallel, so the values are now 0, 1, 0 and both Slot0 and Slot2
    // claim 0. A search from the front stops at Slot0.
    list.Values->at(2) = 0;
    EXPECT_TRUE(list.IsNotValid());
    EXPECT_EQ(list.GetName(0), "Slot0") << "the first position wins";
}

TEST(BuiltInEnumTypeTest, UniversalKeyAndNames) {
    EXPECT_EQ(static_cast<int>(BuiltInEnumType::RemoteConfigKey), 46);
    // The type number is multiplied by 10000 and the value added: 46 * 10000 + 3 = 460003. Values
    // below 10000 therefore keep clear of the next type's keys.
    EXPECT_EQ(BuiltInEnumTypeHelper::ToUniversalKey(BuiltInEnumType::RemoteConfigKey, 3), 460003);
    // Quantity is -3, so the sum is -30000 + 5 = -29995: the value is added, which moves a
    // negative key towards zero.
    EXPECT_EQ(BuiltInEnumTypeHelper::ToUniversalKey(BuiltInEnumType::Quantity, 5), -29995);
    EXPECT_EQ(ToString(BuiltInEnumType::GameMainEvent), "GameMainEvent");
    EXPECT_EQ(ToString(BuiltInEnumType::IntroduceEnum), "IntroduceEnum");
    // A number without a member is printed as digits.
    EXPECT_EQ(ToString(static_cast<BuiltInEnumType>(200)), "200");
}

TEST(FieldAttributesTest, IndexAsEnumFillsOneSlotPerName) {
    IndexAsEnumAttribute byTypes({BuiltInEnumType::NONE, BuiltInEnumType::RemoteConfigKey}, 5);
    EXPECT_EQ(byTypes.LabelColor, 5);
    ASSERT_EQ(byTypes.EnumList.size(), 2u);
    // NONE has no list but still takes its slot, so positions keep matching the names that were
    // passed in.
    EXPECT_FALSE(byTypes.EnumList[0].has_value());
    ASSERT_TRUE(byTypes.EnumList[1].has_value());
    EXPECT_EQ(byTypes.EnumList[1]->TypeName(), "RemoteConfigKey");
    EXPECT_FALSE(byTypes.EnumList[1]->Found) << "the SDK's key enumeration has a namespace";

    IndexAsEnumVeltraSdkAttribute byNames(TextList{"Veltra.DataType", ""});
    // No colour was passed, and -1 stands for that.
    EXPECT_EQ(byNames.LabelColor, -1);
    ASSERT_EQ(byNames.EnumList.size(), 2u);
    EXPECT_TRUE(byNames.EnumList[0]->Found);
    EXPECT_FALSE(byNames.EnumList[1].has_value());

    IntRxAsEnumAttribute single(BuiltInEnumType::RemoteConfigKey, 3);
    EXPECT_EQ(single.LabelColor, 3);
    // The single form holds one optional list where the forms above hold a vector of them.
    ASSERT_TRUE(single.EnumList.has_value());
    EXPECT_EQ(single.EnumList->TypeName(), "RemoteConfigKey");
    EXPECT_TRUE(IndexAsEnumFlagAttribute("Veltra.DataType").EnumList->Found);

    IndexAsEnumAttribute disabled(std::string("Veltra.DataType"), true, 2);
    EXPECT_TRUE(disabled.Disable);
    EXPECT_FALSE(IndexAsEnumAttribute(BuiltInEnumType::Shortcut).Disable);
}

TEST(FieldAttributesTest, ArrayElementIndexTitleJoinsItsNameLists) {
    // Each list of names is joined with dots into one path, so {"level", "index"} becomes
    // level.index.
    ArrayElementIndexTitleAttribute joined(TextList{"data", "key"}, BuiltInEnumType::RemoteConfigKey,
                                           std::optional<TextList>(TextList{"level", "index"}));
    EXPECT_EQ(joined.KeyVarName, "data.key");
    EXPECT_EQ(joined.IndexVarName, "level.index");
    EXPECT_EQ(joined.EnumList.TypeName(), "RemoteConfigKey");

    ArrayElementIndexTitleAttribute noIndex(TextList{"a"}, std::string("Veltra.DataType"), std::nullopt);
    // Passing no index names leaves the optional empty, which callers can tell apart from an empty
    // path.
    EXPECT_FALSE(noIndex.IndexVarName.has_value());
    EXPECT_TRUE(noIndex.EnumList.Found);
}

TEST(FieldAttributesTest, ButtonFormsFillMethodAndButtonNames) {
    EXPECT_EQ(MyButtonAttribute("Run").ButtonNames(), TextList{"Run"});
    // Three strings mean three methods, not one method with two labels; separate labels need the
    // two-list form below.
    EXPECT_EQ(MyButtonFloatAttribute("A", "B", "C").MethodNames(), (TextList{"A", "B", "C"}));
    MyButtonStringAttribute both(TextList{"DoA", "DoB"}, TextList{"A", "B"});
    EXPECT_EQ(both.MethodNames(), (TextList{"DoA", "DoB"}));
    EXPECT_EQ(both.ButtonNames(), (TextList{"A", "B"}));

    EXPECT_FALSE(MyButtonIntAttribute("Set").enumList.has_value());
    // The trailing enum value is not taken as a third name: it fills enumList, and ButtonNames
    // stays at Set and Other.
    MyButtonIntAttribute withEnum("Set", "Other", BuiltInEnumType::PlayMode);
    ASSERT_TRUE(withEnum.enumList.has_value());
    EXPECT_EQ(withEnum.enumList->TypeName(), "PlayMode");
    EXPECT_EQ(withEnum.ButtonNames(), (TextList{"Set", "Other"}));

    // The result of Find is dereferenced at once, so the full name must resolve here.
    MyButtonIntParameterPresetAttribute preset("Pick", *EnumType::Find("Veltra.DataType"));
    EXPECT_EQ(preset.Prefix, "");
    EXPECT_EQ(preset.Names, (TextList{"String", "Int", "Float", "Boolean", "Json"}));
    // Runs parallel to Names: Json is fifth in both lists and passes 4.
    EXPECT_EQ(preset.Parameter, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    // The short name does not resolve, so the preset ends up with no choices at all.
    EXPECT_TRUE(MyButtonIntParameterPresetAttribute("Pick", std::string("DataType")).Names.empty());

    MyButtonRangeAttribute range(1, 5, "Go", {"x"}, "p", "L");
    EXPECT_FALSE(range.Colors.has_value());
    EXPECT_EQ(MyButtonRangeAttribute({1, 2}, 1, 5, "Go", {"x"}, "p", "L").Colors, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(MyButtonIntPageSelectAttribute("Prev", "Next", "pages").ButtonNames(), (TextList{"Prev", "Next"}));
}

TEST(FieldAttributesTest, MultipleNameListsTakeOnePrefixEach) {
    // Prefixes and counts pair up by position: A with 2 gives A0 and A1, B with 3 gives B0 to B2,
    // so the second list ends in B2.
    IndexAsEnumMultipleNameAttribute a({AttributeValue(1), AttributeValue(2)}, {"A", "B"}, {2, 3}, "mode");
    ASSERT_EQ(a.EnumList.size(), 2u);
    EXPECT_EQ(a.EnumList[1].Names->back(), "B2");
    EXPECT_EQ(a.PropertyToCheck, "mode");
    EXPECT_EQ(a.LabelColor, -1) << "the colour is not stored";
    // A prefix without its count makes no list rather than reading past the end.
    EXPECT_EQ(IndexAsEnumMultipleNameAttribute({}, {"A", "B"}, {2}, "mode").EnumList.size(), 1u);
}

TEST(RemoteConfigFieldAnnotationsTest, EachDefaultFieldBelongsToOneDataType) {
    struct Case {
        const char* record;
        const char* field;
        const char* property;
        AttributeValue value;
    };
    // Each row names a field, the property it depends on and the one value that property must
    // match. Enum members are cast to int32_t because the comparison value is held as a plain
    // number; the two key rows use booleans and are opposites, so one value of customKey never
    // matches both.
    for (const Case& c : {Case{"BaseRemoteConfigDefault", "defaultString", "dataType", int32_t(DataType::String)},
                          Case{"BaseRemoteConfigDefault", "defaultInt", "dataType", int32_t(DataType::Int)},
                          Case{"BaseRemoteConfigDefault", "defaultFloat", "dataType", int32_t(DataType::Float)},
                          Case{"BaseRemoteConfigDefault", "defaultBoolean", "dataType", int32_t(DataType::Boolean)},
                          Case{"BaseRemoteConfigDefault", "jsonTextAsset", "dataType", int32_t(DataType::Json)},
                          Case{"RemoteConfigDefaultByString", "key", "customKey", true},
                          Case{"RemoteConfigDefaultByString", "keyEnum", "customKey", false}}) {
        const ConditionalFieldAttribute* a = RemoteConfigFieldAnnotations::Find(c.record, c.field);
        // Find gives null for a field without an annotation, so the test has to stop here before
        // the pointer is read.
        ASSERT_NE(a, nullptr) << c.field;
        EXPECT_EQ(a->PropertyToCheck, c.property) << c.field;
        EXPECT_EQ(a->CompareValues, std::vector<AttributeValue>{c.value}) << c.field;
        EXPECT_FALSE(a->Reverse);
        EXPECT_FALSE(a->Enable);
    }
    // Equals the number of rows above, so a newly annotated field fails here until it gets a row
    // of its own.
    EXPECT_EQ(RemoteConfigFieldAnnotations::All().size(), 7u);
    // dataType is the property the other fields are compared against and carries no condition
    // itself.
    EXPECT_EQ(RemoteConfigFieldAnnotations::Find("BaseRemoteConfigDefault", "dataType"), nullptr);
}

}  // namespace
}  // namespace Veltra
