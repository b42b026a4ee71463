#include "game/core/DestroyFx.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/SimplePool.h"

DestroyFx::DestroyFx() {
    RegisterMethod("CallStart", &DestroyFx::CallStart);
    RegisterMethod("Destroy", &DestroyFx::Destroy);
}

void DestroyFx::CallStart() {
    Invoke([this] { Destroy(); }, timer);
    if (auto* particles = GetComponent<eng::ParticleSystem>()) particles->Play();
}

void DestroyFx::Destroy() { SimplePool::Despawn(gameObject(), true, 0); }
