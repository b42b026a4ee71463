#pragma once
// A booted game with the toolkit's test scenes registered, and the few
// readings the toolkit's tests share.
#include <string>
#include <string_view>

#include "ToolkitScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"
#include "support/LevelFixture.h"

namespace toolkit_test {

class ToolkitFixture : public eng::test::LevelFixture {
public:
    ToolkitFixture() {
        RegisterToolkitScenes();
        ResetRecords();
    }

    eng::GameObject* Object(std::string_view name) const {
        eng::GameObject* go = rt.Find(name);
        EXPECT_NE(go, nullptr) << "no object named " << name;
        return go;
    }
    eng::Vector3 Pos(std::string_view name) const {
        eng::GameObject* go = Object(name);
        return go ? go->transform()->position() : eng::Vector3{};
    }
    // Whether the object's touch bridge still takes input.
    bool TouchOn(std::string_view name) const {
        eng::GameObject* go = Object(name);
        auto* touch = go ? go->GetComponent<TouchSpriteRenderer>() : nullptr;
        return touch && touch->enabled();
    }
    // Whether the object is still one of the level's open tasks.
    bool IsOpen(std::string_view name) const {
        for (const auto& task : level()->itemGames)
            if (task && task->name() == name) return true;
        return false;
    }
    bool Visible(std::string_view name) const {
        eng::GameObject* go = rt.Find(name);
        return go && go->activeInHierarchy();
    }
    // Press the object where it stands, move the finger to `to` and hold it
    // still there for `holdFrames` before the release, so the item has
    // caught up with the finger.
    void DragAndSettle(std::string_view object, eng::Vector2 to, int holdFrames = 30) {
        input.PressObject(std::string(object)).MoveTo(to).Wait(holdFrames).ReleaseAt(to);
        PlayInput();
    }
    void Seconds(float s) { rt.StepSeconds(s); }
};

}  // namespace toolkit_test
