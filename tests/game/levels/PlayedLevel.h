#pragma once
// A level test's readings of what a player sees: whether an object shows,
// whether a touch still takes input, where an object stands.
#include "engine/core/GameObject.h"
#include "game/core/TouchSpriteRenderer.h"
#include "support/LevelFixture.h"

namespace levels_test {

class PlayedLevel : public eng::test::LevelFixture {
protected:
    bool TouchOn(const char* name) const {
        auto* touch = rt.Get<TouchSpriteRenderer>(name);
        return touch && touch->enabled();
    }
    bool Visible(const char* name) const {
        eng::GameObject* go = rt.Find(name);
        return go && go->activeInHierarchy();
    }
    eng::Vector2 At(const char* name) const {
        const eng::Vector3 p = rt.Find(name)->transform()->position();
        return {p.x, p.y};
    }
    // The local x of the container the level's screens slide on.
    float ScreensX() const { return rt.Find("Phases")->transform()->localPosition().x; }
};

}  // namespace levels_test
