/*
 * Compares two objects by their sibling indices from the root down, with the scene's position in
 * front.
 */
#include "engine/ui/UIOrder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng::detail {
namespace {

int SceneRank(const Transform& t) {
    const Scene* s = t.gameObject()->scene();
    auto scenes = SceneManager::LoadedScenes();
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == s) return static_cast<int>(i);
    // A scene that is not in the loaded list ranks after all loaded ones.
    return static_cast<int>(scenes.size());
}

std::vector<int> Path(const Transform& t) {
    std::vector<int> path;
    for (const Transform* p = &t; p; p = p->parent()) path.push_back(p->GetSiblingIndex());
    path.push_back(SceneRank(t));
    // Collected leaf to root, then reversed: child 2 of root 1 in scene 0 gives {0, 1, 2}, which
    // sorts before root 2's {0, 2}.
    return {path.rbegin(), path.rend()};
}

}  // namespace

bool HierarchyBefore(const Transform& a, const Transform& b) {
    if (&a == &b) return false;
    // A parent's path is a prefix of its children's: shorter sorts first.
    return Path(a) < Path(b);
}

}  // namespace eng::detail
