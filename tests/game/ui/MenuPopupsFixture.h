#pragma once
// The menus fixture with the menu popups' own small levels, and taps on UI
// elements by their screen point, as a finger would tap them.
//
// Scenes (test-only, registered here and removed after each test): the
// numbered levels 964 to 966, "SPCLV961" and "Decor961"; each holds a
// camera and a controller with one task "Task".
#include <string>
#include <vector>

#include "MenusFixture.h"
#include "engine/kit/SceneKit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/UIButton.h"
#include "game/ui/UIControl.h"

namespace menus {

inline const std::vector<std::string> kMenuScenes = {"Level964", "Level965", "Level966", "SPCLV961", "Decor961"};
inline constexpr int kMenuLevelCount = 970;

class MenuPopups : public Menus {
protected:
    MenuPopups() {
        for (const std::string& name : kMenuScenes) eng::SceneManager::Register(name, BuildOneTaskLevel);
    }
    ~MenuPopups() override {
        for (const std::string& name : kMenuScenes) eng::SceneManager::Unregister(name);
    }

    // Plays the scene with the HUD shown, as the transition leaves it, and
    // its buttons bound.
    void PlayWithHud(const std::string& scene) {
        Play(scene);
        LevelManager::Instance->CountMaxLevel = kMenuLevelCount;
        LevelManager::Instance->CountMaxLevelSPC = kMenuLevelCount;
        LevelManager::Instance->CountMaxLevelDecor = kMenuLevelCount;
        UIControl::Instance->CallStart();
        rt.StepFrame();
    }

    // Rewarded ads answered by the test (ads[i].answer(earned)), without a
    // level in play.
    void ScriptAds() {
        LevelHold::requester = [this](std::shared_ptr<Veltra::VeltraLogVideoRewarded> log, LevelHold::Answer answer) {
            ads.push_back({std::move(log), std::move(answer)});
        };
    }

    // The screen point at the centre of a UI element.
    static eng::Vector2 ScreenPointOf(const eng::Component* element) {
        eng::RectTransform* rect = eng::kit::RectOf(element);
        if (!rect) return {-1, -1};
        eng::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        return eng::RectTransformUtility::WorldToScreenPoint(*rect, (corners[0] + corners[2]) * 0.5f);
    }
    // Presses and releases the pointer there, then runs a frame more so a
    // popup it opened has bound its buttons.
    void TapUi(const eng::Component* element) {
        ASSERT_NE(element, nullptr);
        ASSERT_TRUE(element->gameObject()->activeInHierarchy()) << element->gameObject()->name << " is hidden";
        input.PressScreen(ScreenPointOf(element)).Release();
        PlayInput();
        rt.StepFrame();
    }
    // The hide animation runs out.
    void LetHide() { rt.StepSeconds(0.4f); }

    static bool Visible(const eng::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
};

}  // namespace menus
