#pragma once
// The level road's popups around a level in play: a booted game with the
// menus suite's levels plus two of its own, remote values the test sets,
// and taps on screen points of the popups' buttons.
//
// Scenes (test-only): "Level961", one task and 60 s; "Level962", built from
// the component kit (its task list is empty by design and its controller
// finishes it with CompletedLevel).
#include <map>
#include <memory>
#include <string>

#include "MenusFixture.h"
#include "engine/kit/SceneKit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/DataConfig.h"
#include "game/core/GameConfig.h"
#include "game/core/UIButton.h"
#include "game/toolkit/components/LevelControllerBase.h"
#include "sdk/remoteconfig/RemoteConfigFixture.h"
#include "sdk/remoteconfig/VeltraFirebaseRemoteConfig.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace menus {

inline void BuildKitLevel(eng::Scene&) {
    using namespace ::kit;
    LevelControl* level = LevelRoot({.TimePlay = kFullTime}, GameCamera());
    Make("Controller", level).Add<LevelControllerBase>();
}

class LevelPopups : public Menus {
protected:
    LevelPopups() {
        eng::SceneManager::Register("Level961", BuildOneTaskLevel);
        eng::SceneManager::Register("Level962", BuildKitLevel);
        svc::SetRemoteConfigInstance(remote);
        GameConfig::Data = DataConfig{};
        GameConfig::Data.CanBuyStickerInShopByRewardInDay = true;
    }
    ~LevelPopups() override {
        eng::SceneManager::Unregister("Level961");
        eng::SceneManager::Unregister("Level962");
        svc::SetRemoteConfigInstance(nullptr);
        GameConfig::Data = DataConfig{};
    }

    // Remote values as a finished fetch gives them.
    void Remote(std::map<std::string, std::string> values) {
        remote->active = std::move(values);
        Veltra::VeltraFirebaseRemoteConfig::FetchStatus = Veltra::ConfigFetchStatus::Fetched;
    }

    // A press and release on the centre of a UI element, as a finger.
    void TapUi(const eng::Component* element) {
        ASSERT_NE(element, nullptr);
        eng::RectTransform* rect = eng::kit::RectOf(element);
        ASSERT_NE(rect, nullptr);
        eng::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        const eng::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        input.PressScreen(eng::RectTransformUtility::WorldToScreenPoint(*rect, centre)).Release();
        PlayInput();
    }
    template <class P>
    void TapUi(const eng::Ref<P>& element) {
        TapUi(static_cast<const eng::Component*>(element.get()));
    }

    // Plays the level, starts its countdown and lets it run out; the
    // out-of-time popup is up and its buttons are bound.
    // Plays one of the scenes; the level road reaches this suite's numbers.
    void PlayHere(const std::string& scene) {
        Play(scene);
        LevelManager::Instance->CountMaxLevel = kHighestLevel;
    }
    static constexpr int kHighestLevel = 970;

    template <class T>
    T* RunOutInto(const std::string& scene = "Level961") {
        PlayHere(scene);
        level()->_TimePlay = 3;
        TapGround();
        EXPECT_TRUE(rt.StepUntil([] { return Shown<T>() != nullptr; }, 60 * 6));
        rt.StepFrame();
        return Shown<T>();
    }

    // Steps past a popup's hide animation.
    void PastHide() { rt.StepSeconds(0.3f); }

    std::shared_ptr<Veltra::Testing::ScriptedRemoteConfig> remote =
        std::make_shared<Veltra::Testing::ScriptedRemoteConfig>();
};

}  // namespace menus
