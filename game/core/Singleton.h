#pragma once
// Base of the boot scene's long-lived services: the first object of type T
// to be created publishes itself in Instance and survives scene loads; any
// later one destroys itself, so the boot scene may be loaded again without
// doubling the services.
//
//   class SoundManager : public Singleton<SoundManager> { ... };
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Teardown.h"

template <class T>
class Singleton : public eng::Component {
public:
    static inline eng::Ref<T> Instance;

    void Awake() override {
        (void)teardown_;  // instantiates the reset for this T
        T* self = static_cast<T*>(this);
        if (!Instance) {
            Instance = self;
            eng::DontDestroyOnLoad(gameObject());
            InitAwake();
        } else if (Instance.get() != self) {
            eng::Destroy(gameObject());
        }
    }

    // Hook for subclasses, run once by the published instance.
    virtual void InitAwake() {}

    void OnDestroy() override {
        if (Instance.get() == static_cast<T*>(this)) Instance.Reset();
    }

protected:
    Singleton() = default;
    Singleton(const Singleton&) = default;

private:
    static inline int teardown_ = eng::AtTeardown([] { Instance.Reset(); });
};
