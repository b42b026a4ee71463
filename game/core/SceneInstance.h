#pragma once
// Base of the components that publish themselves in a static Instance for
// as long as they live: the latest one to wake is published, and it is
// withdrawn when it is destroyed or when the runtime is torn down. (The
// boot services that must stay unique use Singleton instead.)
//
//   class EmojiControl : public SceneInstance<EmojiControl> { ... };
//
// Awake and OnDestroy belong to the base, so no subclass can forget to
// publish or withdraw itself; InitAwake and ReleaseDestroy are the
// subclass's own steps. `Base` is the component the class is otherwise: a
// level's controller is also a task of the level (see LevelInstance).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Teardown.h"

template <class T, class Base = eng::Component>
class SceneInstance : public Base {
public:
    static inline eng::Ref<T> Instance;

    void Awake() final {
        (void)teardown_;  // instantiates the reset for this T
        Instance = static_cast<T*>(this);
        InitAwake();
    }

    void OnDestroy() final {
        ReleaseDestroy();
        if (Instance.get() == static_cast<T*>(this)) Instance.Reset();
    }

protected:
    // Runs once published.
    virtual void InitAwake() {}
    // Runs while still published, just before withdrawing.
    virtual void ReleaseDestroy() {}

    SceneInstance() = default;
    SceneInstance(const SceneInstance&) = default;

private:
    static inline int teardown_ = eng::AtTeardown([] { Instance.Reset(); });
};
