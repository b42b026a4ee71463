// The content records: the shipped assets read as records, their JSON
// shape, and the merge of remote JSON texts into them.
#include <string>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "game/core/AdBreakModel.h"
#include "game/core/ContentRecord.h"
#include "game/core/HintModel.h"
#include "game/core/LevelModel.h"
#include "game/core/TimeModel.h"
#include "support/ConsoleCapture.h"

namespace {

// Rows are written in the order Level, TimeAndroid, TimeIOS, so {7, 90, 100} is level 7 with 90
// and 100 seconds.
TimeModel Times(std::initializer_list<TimeData> rows) { return TimeModel{std::vector<TimeData>(rows)}; }

// Resources are reset on both sides of a test, so no test depends on what another one loaded or
// registered.
class ContentRecordTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Resources::Reset(); }
    void TearDown() override { eng::Resources::Reset(); }
    eng::test::ConsoleCapture console_;
};

// Reads the real content by asset name, so a renamed field or an emptied file in the shipped data
// fails here. A level without any hint also counts as a fault in the data.
TEST_F(ContentRecordTest, ShippedAssetsReadAsRecords) {
    for (const char* path : {"HintModel", "HintSPCModel", "HintDecorModel"}) {
        auto hints = LoadContentRecord<HintModel>(path);
        ASSERT_TRUE(hints.has_value()) << path;
        ASSERT_FALSE(hints->Hints.empty()) << path;
        for (const HintData& level : hints->Hints) EXPECT_FALSE(level.hints.empty()) << path;
    }
    auto rows = LoadContentRecord<LevelModel>("LevelModel");
    ASSERT_TRUE(rows.has_value());
    // Rows 0 and 1 are read by index below, so a shorter table must stop the test here.
    ASSERT_GE(rows->Datas.size(), 2u);
    EXPECT_TRUE(rows->Datas[0].IsSPC);
    EXPECT_EQ(rows->Datas[0].IndexLevel1, 1);
    EXPECT_FALSE(rows->Datas[1].IsSPC);
    EXPECT_EQ(rows->Datas[1].IndexLevel1, 1);
    EXPECT_EQ(rows->Datas[1].IndexLevel2, 2);
    EXPECT_TRUE(LoadContentRecord<TimeModel>("TimeModel").has_value());
    EXPECT_TRUE(LoadContentRecord<AdBreakModel>("AdBreakModel").has_value());
    // A missing asset gives no record at all, so callers can tell it from an asset that holds an
    // empty list.
    EXPECT_FALSE(LoadContentRecord<TimeModel>("NoSuchModel").has_value());
}

// The text is parsed and written back, and the result must match it character by character. That
// fixes field names, their order and the number format: pos and size are written as "10.0",
// sizeFont as a bare 36.
TEST_F(ContentRecordTest, HintRecordsKeepTheirFieldNamesAndOrder) {
    const char* text =
        R"({"Hints":[{"hints":[{"txtHints":[{"Description":"Cut the rope","pos":{"x":10.0,"y":-20.5},)"
        R"("size":{"x":300.0,"y":80.0},"sizeFont":36}]},{"txtHints":[]}]}]})";
    auto model = eng::FromJson<HintModel>(text);
    ASSERT_TRUE(model.has_value());
    ASSERT_EQ(model->Hints.size(), 1u);
    // The second hint has no captions, and it must survive as an empty entry. Dropping it would
    // shift the hints behind it.
    ASSERT_EQ(model->Hints[0].hints.size(), 2u);  // two hint pictures
    const HintTextData& caption = model->Hints[0].hints[0].txtHints.at(0);
    EXPECT_EQ(caption.Description, "Cut the rope");
    EXPECT_EQ(caption.pos, eng::Vector2(10, -20.5f));
    EXPECT_EQ(caption.size, eng::Vector2(300, 80));
    EXPECT_EQ(caption.sizeFont, 36);
    EXPECT_EQ(eng::ToJson(*model), text);

    HintTextData copy = caption.GetValue();
    copy.Description = "changed";
    EXPECT_EQ(caption.Description, "Cut the rope");  // a copy, not a view
    EXPECT_EQ(copy.sizeFont, 36);
}

// The two times differ on purpose, 90 and 100, so swapped platform fields would show in the text.
TEST_F(ContentRecordTest, TimeAndAdBreakRecordsWriteTheRemoteShapes) {
    EXPECT_EQ(eng::ToJson(Times({{7, 90, 100}})), R"({"TimeGame":[{"Level":7,"TimeAndroid":90,"TimeIOS":100}]})");
    EXPECT_EQ(eng::ToJson(AdBreakModel{{{12, 45}}}), R"({"data":[{"key":12,"value":45}]})");
}

// One remote text and its expected outcome. When merged is false, levels must equal the starting
// table, 1 and 7.
struct MergeCase {
    const char* name;
    const char* remote;
    bool merged;
    std::vector<int> levels;  // the Level of each row after the merge
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RemoteTimeMergeTest : public ContentRecordTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(RemoteTimeMergeTest, MergesOrLeavesTheShippedTable) {
    TimeModel model = Times({{1, 60, 60}, {7, 90, 90}});
    EXPECT_EQ(MergeRemoteJson(GetParam().remote, model), GetParam().merged);
    std::vector<int> levels;
    for (const TimeData& row : model.TimeGame) levels.push_back(row.Level);
    EXPECT_EQ(levels, GetParam().levels);
    // A bad remote text is an expected event: it may be refused, but it must not be logged as an
    // error.
    EXPECT_EQ(eng::test::ConsoleCapture::Count(eng::LogLevel::Error), 0u);
}

// The merge returns false only for text that does not parse or is not an object. A valid object
// returns true even if TimeGame is missing or no array, and the list then stays. A TimeGame array
// replaces the list whole: a text with only level 7 drops level 1, and an empty array drops both
// rows.
INSTANTIATE_TEST_SUITE_P(
    Texts, RemoteTimeMergeTest,
    ::testing::Values(
        MergeCase{"EmptyText", "", false, {1, 7}}, MergeCase{"NotJson", "time: 90", false, {1, 7}},
        MergeCase{"Truncated", R"({"TimeGame":[{"Level":3,)", false, {1, 7}},
        MergeCase{"NotAnObject", "[1,2]", false, {1, 7}},
        MergeCase{"EmptyArrayRemovesEveryOverride", R"({"TimeGame":[]})", true, {}},
        MergeCase{"ListReplacedWhole", R"({"TimeGame":[{"Level":7,"TimeAndroid":120,"TimeIOS":0}]})", true, {7}},
        MergeCase{"OtherMembersLeaveTheList", R"({"Something":1})", true, {1, 7}},
        MergeCase{"WrongKindLeavesTheList", R"({"TimeGame":5})", true, {1, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two rows for the same level are both kept, in order; the merge does not join them. The row
// without TimeIOS gets 0, not the 60 of the row that it replaced.
TEST_F(ContentRecordTest, RemoteRowsKeepTheirValuesAndMissingMembersDefault) {
    TimeModel model = Times({{1, 60, 60}});
    ASSERT_TRUE(MergeRemoteJson(R"({"TimeGame":[{"Level":7,"TimeAndroid":90},{"Level":7,"TimeAndroid":120}]})",
                                model));
    ASSERT_EQ(model.TimeGame.size(), 2u);
    EXPECT_EQ(model.TimeGame[1].TimeAndroid, 120);
    EXPECT_EQ(model.TimeGame[0].TimeIOS, 0);

    AdBreakModel breaks{{{3, 20}}};
    ASSERT_TRUE(MergeRemoteJson(R"({"data":[{"key":5,"value":40}]})", breaks));
    ASSERT_EQ(breaks.data.size(), 1u);
    EXPECT_EQ(breaks.data[0].key, 5);
    EXPECT_EQ(breaks.data[0].value, 40);
    // The failed merge must leave the result of the earlier one, key 5, and not bring back the
    // original key 3.
    EXPECT_FALSE(MergeRemoteJson("{oops", breaks));
    EXPECT_EQ(breaks.data[0].key, 5);
}

}  // namespace
