#pragma once
// A booted game with the step-drag fixtures registered, and the readings
// their play-throughs share.
#include <cstdlib>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "StepDragScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ItemGame.h"
#include "support/LevelFixture.h"
#include "support/Screenshot.h"

namespace step_drag_test {

class StepDragPlay : public eng::test::LevelFixture {
protected:
    StepDragPlay() { RegisterStepDragScenes(); }

    eng::GameObject* Get(std::string_view name) const {
        eng::GameObject* go = rt.Find(name);
        EXPECT_NE(go, nullptr) << "no object named " << name;
        return go;
    }
    template <class T>
    T* Of(std::string_view name) const {
        eng::GameObject* go = Get(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    eng::Vector2 At(std::string_view name) const {
        eng::GameObject* go = Get(name);
        if (!go) return {0, 0};
        const eng::Vector3 p = go->transform()->position();
        return {p.x, p.y};
    }
    eng::Vector2 Local(std::string_view name) const {
        eng::GameObject* go = Get(name);
        if (!go) return {0, 0};
        const eng::Vector3 p = go->transform()->localPosition();
        return {p.x, p.y};
    }
    bool Shown(std::string_view name) const {
        eng::GameObject* go = rt.Find(name);
        return go && go->activeInHierarchy();
    }
    bool IsOpen(std::string_view name) const {
        for (const auto& task : level()->itemGames)
            if (task && task->name() == name) return true;
        return false;
    }
    static float Near(eng::Vector2 a, eng::Vector2 b) { return (a - b).magnitude(); }
    // With VELTRA_SHOT_DIR set, the window goes there as `name`.png for a
    // person to look at.
    static void KeepPicture(const std::string& name) {
        if (const char* dir = std::getenv("VELTRA_SHOT_DIR"))
            EXPECT_TRUE(eng::test::WriteScreenshot(std::string(dir) + "/" + name + ".png"));
    }

    // The first step won by pointer: the sticker onto its spot, the wand's
    // tip through its three boxes (the tip is 1 above the finger).
    void FinishBoxes() {
        input.PressObject("Sticker").MoveTo(At("SpotL")).Wait(2).ReleaseAt(At("SpotL"));
        input.PressObject("Wand");
        for (const char* box : {"BoxA", "BoxB", "BoxC"}) input.MoveTo(At(box) - eng::Vector2{0, 1}).Wait(2);
        input.Release();
        PlayInput();
        rt.StepSeconds(0.3f);  // the finished page slides away
    }
};

}  // namespace step_drag_test
