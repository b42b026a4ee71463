#pragma once
// A second try at a move after a careless one left its item somewhere else
// or under another: the item is taken by the part that shows, as a player
// takes a thing partly covered by another, and let go where it goes.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "support/InputScript.h"
#include "support/Player.h"

namespace levels_test {

// A point of the object that a press takes for it: its usual press point
// when nothing lies over it, else the first point of a grid over its
// collider that no other collider covers (its usual point when none).
inline eng::Vector2 SeenPoint(const eng::GameObject& go) {
    const eng::Vector2 usual = eng::test::InputScript::PointOn(go);
    auto* c = go.GetComponent<eng::Collider2D>();
    if (!c || !c->IsInWorld() || eng::Physics2D::OverlapPoint(usual) == c) return usual;
    const eng::Bounds b = c->bounds();
    const eng::Vector2 lo(b.min()), size(b.size());
    constexpr int kGrid = 8;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            const eng::Vector2 p = lo + eng::Vector2(size.x * (static_cast<float>(i) + 0.5f) / kGrid,
                                                     size.y * (static_cast<float>(j) + 0.5f) / kGrid);
            if (eng::Physics2D::OverlapPoint(p) == c) return p;
        }
    return usual;
}

// The shown item of that name taken by the part that shows and let go at
// `at`, then `settle` seconds.
inline void DropAgain(eng::test::Player& p, const std::string& item, eng::Vector2 at, float settle = 0.3f) {
    eng::GameObject* go = p.rt.Find(item);
    if (!go || !go->activeInHierarchy()) return;
    p.input.DragPath({SeenPoint(*go), at, at}, 6);
    p.PlayInput();
    p.rt.StepSeconds(settle);
}
// A tap on the shown object where it shows, then `settle` seconds.
inline void TapAgain(eng::test::Player& p, const std::string& item, float settle = 0.6f) {
    eng::GameObject* go = p.rt.Find(item);
    if (!go || !go->activeInHierarchy()) return;
    p.input.Tap(SeenPoint(*go));
    p.PlayInput();
    p.rt.StepSeconds(settle);
}

}  // namespace levels_test
