// The special catalogue: numbers 1 to 18 once each, every registered
// special scene listed there and registered under the special kind, and a
// number outside it refused with a console line.
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/RegisterAllScenes.h"
#include "game/levels/special/common/SpecialCatalogue.h"
#include "support/ConsoleCapture.h"

namespace {

TEST(SpecialCatalogue, NumbersEachSpecialLevelOnceAndRegistersOnlyThose) {
    std::set<int> numbers;
    for (const special::CatalogueEntry& e : special::Catalogue()) {
        EXPECT_TRUE(numbers.insert(e.number).second) << "number " << e.number << " twice";
        EXPECT_NE(std::string(e.family), "");
    }
    ASSERT_EQ(numbers.size(), 18u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 18) << "no gaps";
    EXPECT_STREQ(special::Find(12)->family, "SPCLevel1_") << "the scene's number is not its family's";
    EXPECT_EQ(special::Find(19), nullptr);

    RegisterAllScenes();
    int registered = 0;
    for (const std::string& name : SceneRegistry::Names(SceneKind::Special)) {
        SCOPED_TRACE(name);
        ASSERT_EQ(name.rfind("SPCLV", 0), 0u);
        const int n = std::stoi(name.substr(5));
        if (n >= 900) continue;  // test fixtures of other suites
        EXPECT_NE(special::Find(n), nullptr) << "a special scene outside the catalogue";
        EXPECT_EQ(special::SceneName(n), name);
        registered = n;
    }

    eng::test::ConsoleCapture console;
    EXPECT_FALSE(special::RegisterSpecial(19, [](eng::Scene&) {}));
    EXPECT_TRUE(eng::Log::Contains("Special level SPCLV19 is not in the special catalogue; not registered"));
    EXPECT_FALSE(SceneRegistry::KindOf("SPCLV19").has_value());
    // A number taken already keeps its first scene.
    if (registered == 0) return;
    EXPECT_FALSE(special::RegisterSpecial(registered, [](eng::Scene&) {}));
    EXPECT_EQ(SceneRegistry::KindOf(special::SceneName(registered)), SceneKind::Special);
}

}  // namespace
