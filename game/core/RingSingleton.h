#pragma once
// Base of managers found on demand in the current scene. Instance() finds
// the first active object of type T when none is known yet (a destroyed one
// counts as none) and logs an error on every access that finds none. A
// second object of the type destroys itself when created; with
// _changDestroy set to DontDestroy the published one survives scene loads.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Teardown.h"

enum class ChangeDestroy { DontDestroy = 0, Destroy = 1 };

template <class T>
class RingSingleton : public eng::Component {
public:
    ChangeDestroy _changDestroy = ChangeDestroy::Destroy;

    static T* Instance() {
        if (!_instance) _instance = eng::FindFirstObjectByType<T>();
        if (!_instance)
            eng::Log::Error("An instance of " + eng::detail::TypeName(typeid(T)) +
                            " is needed in the scene, but there is none.");
        return _instance.get();
    }

    void Awake() override {
        (void)teardown_;  // instantiates the reset for this T
        T* self = static_cast<T*>(this);
        if (_instance && _instance.get() != self) {
            eng::Destroy(gameObject());
            return;
        }
        _instance = self;
        if (_changDestroy == ChangeDestroy::DontDestroy) eng::DontDestroyOnLoad(gameObject());
    }

protected:
    static inline eng::Ref<T> _instance;

    RingSingleton() = default;
    RingSingleton(const RingSingleton&) = default;

private:
    static inline int teardown_ = eng::AtTeardown([] { _instance.Reset(); });
};
