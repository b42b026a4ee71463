#pragma once
// A template and its copy side by side, for tests of what Instantiate makes
// of references: the copy's object at the same place in the hierarchy as a
// template object, and the check that a copied reference points there.
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng::test {

class CopyPair {
public:
    CopyPair(Transform* original, Transform* copy) : original_(original), copy_(copy) {}

    bool InTemplate(const Transform* t) const {
        for (; t; t = t->parent())
            if (t == original_) return true;
        return false;
    }
    Transform* Counterpart(const Transform* t) const {
        std::vector<int> path;
        for (; t && t != original_; t = t->parent()) path.push_back(t->GetSiblingIndex());
        Transform* at = copy_;
        for (auto it = path.rbegin(); it != path.rend() && at; ++it)
            at = *it < at->childCount() ? at->GetChild(*it) : nullptr;
        return at;
    }

    // A reference of a copied component set in the template: where the
    // template's pointed, or its counterpart in the copy. Counts the
    // references that pointed inside.
    template <class T>
    void Expect(const eng::Ref<T>& inTemplate, const eng::Ref<T>& inCopy, const std::string& what) {
        if (!inTemplate) return;  // the copy finds its own on waking, if at all
        const Transform* from = TransformOf(inTemplate.get());
        if (!InTemplate(from)) {
            EXPECT_EQ(inCopy.get(), inTemplate.get()) << what << " points outside and stays";
            return;
        }
        ++inside;
        ASSERT_TRUE(inCopy) << what << " is lost in the copy";
        EXPECT_EQ(TransformOf(inCopy.get()), Counterpart(from)) << what << " points into the copy";
        EXPECT_EQ(inCopy->gameObject()->name, inTemplate->gameObject()->name) << what;
    }

    int inside = 0;

private:
    template <class T>
    static const Transform* TransformOf(const T* o) {
        if constexpr (std::is_base_of_v<Transform, T>)
            return o;
        else
            return o->transform();
    }
    Transform* original_;
    Transform* copy_;
};

// The same component type in the template and in the copy, in hierarchy order.
template <class T>
std::vector<std::pair<T*, T*>> Pairs(GameObject& original, GameObject& copy) {
    const std::vector<T*> a = original.GetComponentsInChildren<T>(true), b = copy.GetComponentsInChildren<T>(true);
    EXPECT_EQ(a.size(), b.size()) << "the copy holds every component of the template";
    std::vector<std::pair<T*, T*>> pairs;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) pairs.emplace_back(a[i], b[i]);
    return pairs;
}

}  // namespace eng::test
