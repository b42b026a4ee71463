// The interface language: the choice from the store or the device, the
// table built over frames, look-ups and the localised texts that follow a
// change of language.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/ContentRecord.h"
#include "game/core/LocalizeManager.h"
#include "game/core/LocalizeModel.h"
#include "game/core/UILoadingLocalize.h"
#include "game/core/UITextLocalize.h"
#include "support/TestRuntime.h"

namespace {

// The language depends on three pieces of static state: the player prefs, the platform's language
// and the registered table. The fixture clears the first two before each test and all three after
// it, since a leftover stored language would override the device's.
class LocalizeTest : public eng::test::RuntimeTest {
protected:
    void SetUp() override {
        eng::PlayerPrefs::DeleteAll();
        eng::Platform::Reset();
    }
    void TearDown() override {
        // The shipped table is read under the same name by a later test, so the small table made
        // here must not stay registered.
        eng::Resources::Unregister<eng::Json>("Localize");
        eng::Platform::Reset();
        eng::PlayerPrefs::DeleteAll();
    }

    // A table of `rows` rows; row i is "Text i" with "KR i", "JP i", "VN i".
    static void UseTable(const eng::Json& table) { eng::Resources::Register<eng::Json>("Localize", table); }
    // The English text is both the key and the English translation, so a look-up in English gives
    // back its own key. Each column holds a different text, which shows at once if the wrong one
    // is read.
    static eng::Json Rows(int rows) {
        eng::Json list = eng::Json::array();
        for (int i = 0; i < rows; ++i) {
            const std::string n = std::to_string(i);
            list.push_back({{"English", "Text " + n}, {"KR", "KR " + n}, {"JP", "JP " + n}, {"VN", "VN " + n}});
        }
        return {{"Localize", list}};
    }

    // The stored value, the device language and the table must be in place before this call,
    // because the manager reads them as it starts.
    LocalizeManager* Boot() {
        rt.BuildScene("Boot", [this](eng::Scene&) {
            manager_ = eng::GameObject::Create("Localize")->AddComponent<LocalizeManager>();
            manager_->fontEN = "Latin";
            manager_->font = "CJK";
        });
        return manager_;
    }
    // The manager writes the key only when the whole table is in, so the key's presence serves as
    // the end signal. This works only if no language was stored beforehand; otherwise it returns
    // at once.
    bool Loaded() {
        return rt.StepUntil([] { return eng::PlayerPrefs::HasKey("Localize"); }, 200);
    }

    LocalizeManager* manager_ = nullptr;
};

// A stored value wins over the device, and 0 counts as stored English, not as "nothing stored".
// Device languages without a column, and stored numbers outside the enum, fall back to English.
TEST_F(LocalizeTest, LanguageComesFromTheStoreElseFromTheDevice) {
    struct Case {
        bool stored;
        int storedValue;
        eng::SystemLanguage system;
        LocalizeType expected;
    };
    const Case cases[] = {
        {false, 0, eng::SystemLanguage::Japanese, LocalizeType::JP},
        {false, 0, eng::SystemLanguage::Korean, LocalizeType::KR},
        {false, 0, eng::SystemLanguage::Vietnamese, LocalizeType::VN},
        {false, 0, eng::SystemLanguage::French, LocalizeType::EN},
        {false, 0, eng::SystemLanguage::Unknown, LocalizeType::EN},
        {true, 0, eng::SystemLanguage::Korean, LocalizeType::EN},  // a stored English wins
        {true, 3, eng::SystemLanguage::Japanese, LocalizeType::VN},
        {true, 9, eng::SystemLanguage::Japanese, LocalizeType::EN},  // no such language
    };
    UseTable(Rows(3));
    LocalizeManager* m = nullptr;
    for (const Case& c : cases) {
        // The manager of the previous case is destroyed first, so that the new one starts alone
        // and the earlier choice cannot carry over.
        if (m) eng::DestroyImmediate(m->gameObject());
        eng::PlayerPrefs::DeleteAll();
        if (c.stored) eng::PlayerPrefs::SetInt("Localize", c.storedValue);
        eng::Platform::SetSystemLanguage(c.system);
        rt.BuildScene("Boot", [&](eng::Scene&) { m = eng::GameObject::Create("L")->AddComponent<LocalizeManager>(); });
        // This waits for the row count and not for the key, because in the stored cases the key
        // exists before loading starts.
        ASSERT_TRUE(rt.StepUntil([&] { return m->Localize && m->Localize->size() == 3; }, 50));
        EXPECT_EQ(m->GetTypeLocalize(), c.expected) << static_cast<int>(c.system) << " stored " << c.storedValue;
        // The choice is stored once loading has finished.
        EXPECT_EQ(eng::PlayerPrefs::GetInt("Localize", -1), static_cast<int>(c.expected));
    }
}

// The frames bring 10, 10 and 5 rows. If the key were written at the start, an interrupted first
// launch would already look like a finished one.
TEST_F(LocalizeTest, FirstLaunchOnAJapaneseDeviceStoresTwoOnlyAfterLoading) {
    UseTable(Rows(25));
    eng::Platform::SetSystemLanguage(eng::SystemLanguage::Japanese);
    LocalizeManager* m = Boot();
    rt.StepFrame();
    // Ten rows a frame: 25 rows take three frames, and the key waits for them.
    ASSERT_TRUE(m->Localize.has_value());
    // One frame may add at most ten rows, so a long table does not hold up a single frame.
    EXPECT_LE(m->Localize->size(), 10u);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("Localize"));
    EXPECT_EQ(m->GetTextByKey("Text 24"), "Text 24");  // not loaded yet: the key
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(m->Localize->size(), 25u);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Localize"), 2);
    EXPECT_EQ(m->GetTextByKey("Text 24"), "JP 24");
}

// The added third row repeats the key "Text 1", and the first row with a key wins, so "other" must
// never appear. An empty cell is returned as it is, while a key without a row returns the key
// itself.
TEST_F(LocalizeTest, LookUpsByLanguageWithFontsDuplicatesAndMissingRows) {
    eng::Json table = Rows(2);
    table["Localize"].push_back({{"English", "Text 1"}, {"KR", "other"}, {"JP", "other"}, {"VN", "other"}});
    table["Localize"].push_back({{"English", "Empty"}, {"KR", ""}, {"JP", "空"}, {"VN", ""}});
    UseTable(table);
    LocalizeManager* m = Boot();
    ASSERT_TRUE(Loaded());
    struct Case {
        LocalizeType type;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {LocalizeType::EN, "Text 1", "Text 1"}, {LocalizeType::KR, "Text 1", "KR 1"},
        {LocalizeType::JP, "Text 1", "JP 1"},   {LocalizeType::VN, "Text 1", "VN 1"},
        {LocalizeType::KR, "Missing", "Missing"}, {LocalizeType::VN, "Missing", "Missing"},
        {LocalizeType::KR, "Empty", ""},        {LocalizeType::JP, "Empty", "空"},
    };
    for (const Case& c : cases) {
        m->SetLocalizeType(c.type);
        // Declared anew for each case, so a look-up that fails to set the font cannot pass with
        // the previous one. The font is expected for a missing key as well.
        std::string font;
        EXPECT_EQ(m->GetTextByKey(c.key, font), c.text) << c.key << " in " << static_cast<int>(c.type);
        EXPECT_EQ(font, c.type == LocalizeType::EN ? "Latin" : "CJK");
        // Once loading is over, changing the language stores it at once; there is no later save
        // step.
        EXPECT_EQ(eng::PlayerPrefs::GetInt("Localize"), static_cast<int>(c.type));
    }
}

// The manager and the label start in the same scene, so the label exists before the table is
// loaded and must update itself when loading ends.
TEST_F(LocalizeTest, LocalisedTextFollowsTheLanguageAndLeavesWhenDisabled) {
    UseTable(Rows(2));
    eng::Text* text = nullptr;
    eng::Outline* outline = nullptr;
    UITextLocalize* loc = nullptr;
    rt.BuildScene("Boot", [&](eng::Scene&) {
        manager_ = eng::GameObject::Create("Localize")->AddComponent<LocalizeManager>();
        manager_->fontEN = "Latin";
        manager_->font = "CJK";
        auto* go = eng::GameObject::Create("Label");
        text = go->AddComponent<eng::Text>();
        text->SetText("Text 0");
        outline = go->AddComponent<eng::Outline>();
        loc = go->AddComponent<UITextLocalize>();
        loc->outline = outline;
        loc->Bonus = "!";
    });
    // The key has to be taken before the text is first translated. Read later, it could be a
    // translation or already contain the bonus, and no row would match.
    EXPECT_EQ(loc->Key, "Text 0");  // taken from the text
    ASSERT_TRUE(Loaded());
    // The bonus is added after the look-up and is not part of the key: "Text 0" is found and "!"
    // follows it.
    EXPECT_EQ(text->text(), "Text 0!");
    EXPECT_EQ(outline->effectDistance, (eng::Vector2{4, -4}));
    EXPECT_EQ(text->font, "Latin");
    manager_->SetLocalizeType(LocalizeType::VN);
    EXPECT_EQ(text->text(), "VN 0!");
    EXPECT_EQ(text->font, "CJK");
    // The outline is halved for the languages that use the second font, from 4 to 2, and would
    // return to 4 for English.
    EXPECT_EQ(outline->effectDistance, (eng::Vector2{2, -2}));

    loc->SetEnabled(false);
    // The change happens while the component is disabled, so it gets no notice of it. Enabling it
    // must fetch the current language, or the old text would stay until the next change.
    manager_->SetLocalizeType(LocalizeType::KR);
    EXPECT_EQ(text->text(), "VN 0!");  // no longer listening
    loc->SetEnabled(true);
    EXPECT_EQ(text->text(), "KR 0!");  // refreshed when enabled again
}

// The table holds only "Text 0", so the caption cannot come from it. The word is fixed in code,
// which lets it show while the table is still loading.
TEST_F(LocalizeTest, LoadingCaptionShowsTheWordOfTheLanguage) {
    UseTable(Rows(1));
    eng::PlayerPrefs::SetInt("Localize", static_cast<int>(LocalizeType::VN));
    eng::Text* caption = nullptr;
    rt.BuildScene("Boot", [&](eng::Scene&) {
        manager_ = eng::GameObject::Create("Localize")->AddComponent<LocalizeManager>();
        manager_->font = "CJK";
        auto* go = eng::GameObject::Create("Caption");
        caption = go->AddComponent<eng::Text>();
        auto* loading = go->AddComponent<UILoadingLocalize>();
        loading->txt = caption;
        loading->Bonus = "...";
    });
    rt.StepFrames(2);
    EXPECT_EQ(caption->text(), "");  // waits 0.1 s first
    rt.StepSeconds(0.15f);
    EXPECT_EQ(caption->text(), "Đang tải...");
    EXPECT_EQ(caption->font, "CJK");
    // The function returns C strings; EXPECT_STREQ compares their characters, where EXPECT_EQ
    // would compare addresses.
    EXPECT_STREQ(UILoadingLocalize::LoadingWord(LocalizeType::KR), "로딩 중");
    EXPECT_STREQ(UILoadingLocalize::LoadingWord(LocalizeType::JP), "読み込み");
    EXPECT_STREQ(UILoadingLocalize::LoadingWord(LocalizeType::EN), "Loading");
}

// Reads the shipped table without a manager. The English text is the key and the first match wins,
// so a repeated row could never be reached, and an empty cell would show up as a blank text in the
// game.
TEST(LocalizeTable, ShippedTableHasEveryLanguageForEveryRowOnce) {
    auto model = LoadContentRecord<LocalizeModel>("Localize");
    ASSERT_TRUE(model.has_value());
    ASSERT_FALSE(model->Localize.empty());
    std::set<std::string> seen;
    for (const LocalizeData& row : model->Localize) {
        // insert reports false for a value that is already in the set, which is how a repeated key
        // is noticed.
        EXPECT_TRUE(seen.insert(row.English).second) << "twice: " << row.English;
        EXPECT_FALSE(row.KR.empty() || row.JP.empty() || row.VN.empty()) << row.English;
    }
    // These keys are checked by name because a missing row raises no error in the game; it just
    // shows the English key.
    EXPECT_TRUE(seen.contains("Loading"));
    EXPECT_TRUE(seen.contains("Settings"));
}

}  // namespace
