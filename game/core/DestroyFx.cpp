/*
 * Registers the effect's two methods by name and times its return to the pool.
 */
#include "game/core/DestroyFx.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/SimplePool.h"

void DestroyFx::RegisterMethods(eng::MethodTable& m) {
    m.Add("CallStart", &DestroyFx::CallStart);
    m.Add("Destroy", &DestroyFx::Destroy);
}

void DestroyFx::CallStart() {
    Invoke([this] { Destroy(); }, timer);
    // Optional: an effect without a particle system is still despawned on time.
    if (auto* particles = GetComponent<eng::ParticleSystem>()) particles->Play();
}

void DestroyFx::Destroy() { SimplePool::Despawn(gameObject(), true, 0); }
