#pragma once
// Base of a level's controller: a task of the level that publishes itself
// in a static Instance while it lives, so the level's tool scripts reach it
// (the latest one to wake is published; it is withdrawn when destroyed and
// when the runtime is torn down).
//
//   class Level12_AllPhase : public LevelInstance<Level12_AllPhase> { ... };
//   if (Level12_AllPhase::Instance) Level12_AllPhase::Instance->OnKey();
#include "engine/core/Ref.h"
#include "engine/core/Teardown.h"
#include "game/core/ItemGame.h"

template <class T>
class LevelInstance : public ItemGame {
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

private:
    static inline int teardown_ = eng::AtTeardown([] { Instance.Reset(); });
};
