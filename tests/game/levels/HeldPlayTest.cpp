// Every level stands still while its pause popup is open: the game does not
// slow time for a popup, so whatever moves by itself (walkers, spawners,
// belts, swings, bursts, falling items, tweens its scripts start) must ask
// whether play is held. Each level is entered and left to run until its
// opening slides are over and what moves by itself is under way, the pause
// popup is opened with the HUD's button, and for the next seconds no object
// of the level may move, appear or go. Motion of later screens is held in
// the levels' own tests (SPCLV5's walkers, Level121's bubbles).
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HudTaps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/DialogManager.h"
#include "game/core/UIButton.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/RegisterAllScenes.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/UIControl.h"
#include "support/LevelFixture.h"

namespace {

std::vector<std::string> PlayedLevels() {
    RegisterAllScenes();
    std::vector<std::string> names;
    for (const std::string& name : SceneRegistry::LevelNames())
        if (SceneRegistry::KindOf(name) != SceneKind::TestFixture) names.push_back(name);
    return names;
}

// Long enough for every level's opening slides to be over and what moves
// by itself to be under way.
constexpr float kSettle = 6;

// Levels whose motion under the pause is the player's own doing, with the
// test that holds the rest of it.
const std::map<std::string, std::string> kMovedByTheTap = {
    // A press anywhere drops the nail, the one that opens the popup too; it
    // falls and comes back, then stands (Level96Play).
    {"Level96", "the tap on the pause button drops the nail"},
};

// Where each shown object of the level lies, by its path under the level.
using Picture = std::map<std::string, eng::Vector3>;

void Take(const eng::Transform& t, const std::string& path, Picture& into) {
    for (int i = 0; i < t.childCount(); ++i) {
        const eng::Transform* child = t.GetChild(i);
        if (!child || !child->gameObject()->activeInHierarchy()) continue;
        const std::string p = path + "/" + child->gameObject()->name + "#" + std::to_string(i);
        into[p] = child->position();
        Take(*child, p, into);
    }
}

class HeldPlay : public eng::test::LevelFixture, public ::testing::WithParamInterface<std::string> {
protected:
    Picture Now() const {
        Picture p;
        if (LevelControl* lc = level()) Take(*lc->transform(), "", p);
        return p;
    }
    // What moved, came or went between two pictures.
    static std::string Changes(const Picture& before, const Picture& after) {
        std::string out;
        for (const auto& [path, at] : after) {
            auto it = before.find(path);
            if (it == before.end()) out += "\n  shown: " + path;
            else if ((it->second - at).magnitude() > 1e-3f) out += "\n  moved: " + path;
        }
        for (const auto& [path, at] : before)
            if (!after.count(path)) out += "\n  hidden: " + path;
        return out;
    }
};

TEST_P(HeldPlay, NothingMovesWhileThePausePopupIsOpen) {
    if (auto it = kMovedByTheTap.find(GetParam()); it != kMovedByTheTap.end()) GTEST_SKIP() << it->second;
    Boot();
    LoadLevel(GetParam());
    rt.StepSeconds(kSettle);
    ASSERT_NE(UIControl::Instance, nullptr);
    input.PressScreen(levels_test::UiCentre(UIControl::Instance->btnHome.get())).Release();
    PlayInput();
    auto* pause = DialogManager::Instance ? DialogManager::Instance->GetDialog<Popup_Pause>() : nullptr;
    ASSERT_TRUE(pause && pause->gameObject()->activeSelf()) << "the pause popup opens";
    const Picture held = Now();
    rt.StepSeconds(4);
    EXPECT_EQ(Changes(held, Now()), "") << GetParam() << " moved on under the pause";
}

INSTANTIATE_TEST_SUITE_P(Registry, HeldPlay, ::testing::ValuesIn(PlayedLevels()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
