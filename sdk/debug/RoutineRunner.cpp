/*
 * Hands out one persistent routine host, creating its object afresh whenever the stored reference
 * is found empty.
 */
#include "sdk/debug/RoutineRunner.h"

#include "engine/core/GameObject.h"

namespace Veltra {

RoutineRunner& RoutineRunner::Instance() {
    if (!_instance) {
        eng::GameObject* go = eng::GameObject::Create("RoutineRunner");
        _instance = go->AddComponent<RoutineRunner>();
        eng::DontDestroyOnLoad(go);
    }
    return *_instance;
}

}  // namespace Veltra
