#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/detail/ComponentKind.h"

namespace eng {
namespace {

// Groups in existence: the hit tests and draws of every graphic ask for
// the groups above it, and most screens have none.
int gGroups = 0;

// Visits the enabled groups from `object` up; stops after the object holding
// a group that ignores its parents, or when visit returns false.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
    if (gGroups == 0) return;
    for (Transform* t = object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (Component* c : t->gameObject()->components()) {
            if (!(detail::UiKindOf(*c) & detail::kUiCanvasGroup)) continue;
            auto* g = static_cast<CanvasGroup*>(c);
            if (!g->enabled()) continue;
            if (!visit(*g)) return;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

CanvasGroup::CanvasGroup() { ++gGroups; }

CanvasGroup::CanvasGroup(const CanvasGroup& o)
    : Component(o),
      alpha(o.alpha),
      interactable(o.interactable),
      blocksRaycasts(o.blocksRaycasts),
      ignoreParentGroups(o.ignoreParentGroups) {
    ++gGroups;
}

CanvasGroup::~CanvasGroup() { --gGroups; }

float CanvasGroup::AlphaAt(const GameObject& object) {
    float a = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool ok = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        ok = g.interactable;
        return ok;
    });
    return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool ok = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        ok = g.blocksRaycasts;
        return ok;
    });
    return ok;
}

}  // namespace eng
