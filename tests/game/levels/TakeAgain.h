#pragma once
// A second try at a move after a careless one left its item somewhere else
// or under another: the item is taken by the part that shows, as a player
// takes a thing partly covered by another, and let go where it goes.
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/EventSystem.h"
#include "support/LayoutCheck.h"
#include "support/InputScript.h"
#include "support/Player.h"

namespace levels_test {

// Whether a press at the point reaches the object (and not a thing that
// lies over it there).
inline bool Takes(const eng::GameObject& go, eng::Vector2 at) {
    const eng::Collider2D* c = eng::Physics2D::OverlapPoint(at);
    return c && c->gameObject() == &go;
}
// A point of the object, in reach and off the HUD, that a press takes for
// it: the first of ever finer grids over its colliders; none when another
// thing covers all of it.
inline std::optional<eng::Vector2> Grip(const eng::GameObject& go) {
    for (eng::Collider2D* c : go.GetComponents<eng::Collider2D>()) {
        if (!c->IsInWorld()) continue;
        const eng::Bounds b = c->bounds();
        const eng::Vector2 lo(b.min()), size(b.size());
        for (int n = 2; n <= 16; n *= 2)
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    const eng::Vector2 at = lo + eng::Vector2(size.x * (static_cast<float>(i) + 0.5f) / static_cast<float>(n),
                                                              size.y * (static_cast<float>(j) + 0.5f) / static_cast<float>(n));
                    if (Takes(go, at) && !eng::test::OutOfReach(at) &&
                        !eng::EventSystem::IsPointerOverUI(eng::test::InputScript::ToScreen(at)))
                        return at;
                }
    }
    return std::nullopt;
}
// A point of the object that a press takes for it: its usual press point
// when nothing lies over it, else a point that shows (its usual point when
// none does).
inline eng::Vector2 SeenPoint(const eng::GameObject& go) {
    const eng::Vector2 usual = eng::test::InputScript::PointOn(go);
    if (Takes(go, usual)) return usual;
    return Grip(go).value_or(usual);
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
