#pragma once
// A simple particle emitter: particles leave the object's position in
// directions spread evenly at random over a circle (or a cone around the
// object's up axis), move at their start speed under gravity, and die
// after their lifetime. Emission runs for `duration` seconds (again and
// again when looping) at `rateOverTime` particles per second plus bursts.
// The simulation advances with scaled time in Update; its random numbers
// come from `randomSeed`, so runs repeat exactly.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

namespace eng {

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
    float time = 0;  // seconds into each emission cycle
    int count = 1;
};

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color = Color::white();
};

class ParticleSystem final : public Renderer {
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    // ---- main ----
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::white();
    float gravityModifier = 0;
    int maxParticles = 1000;
    // Particles live in world space (they stay where they were emitted
    // when the object moves); when false they move with the object.
    bool worldSpace = true;
    // ---- emission ----
    bool emissionEnabled = true;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    // ---- shape ----
    float radius = 0;      // emitted from inside a circle of this radius
    float coneAngle = 180; // half-angle around the object's up axis; 180 = all round
    // ---- over lifetime ----
    bool fadeOut = false;  // alpha falls to 0 over each particle's life
    uint32_t randomSeed = 0;  // 0: a seed from the creation order

    // Starts (or resumes) emitting; a stopped system starts from time 0.
    void Play(bool withChildren = true);
    // Stops emitting; the live particles finish their lives unless cleared.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Advances the simulation by t seconds now.
    void Simulate(float t);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Not playing and no particle alive.
    bool isStopped() const { return state_ == State::Stopped && particles_.empty(); }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current emission cycle.
    float time() const { return time_; }

    void Update() override;

    Bounds localBounds() const override;
    Bounds bounds() const override;
    void Collect(RenderList& list) const override;

protected:
    void OnRendererEnable() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class F>
    void ForSelfAndChildren(bool withChildren, F f);
    void Emit(int count);
    float Random01();

    State state_ = State::Stopped;
    bool emitting_ = false;
    bool autoPlayed_ = false;
    float time_ = 0;
    float emitCarry_ = 0;
    size_t nextBurst_ = 0;
    uint64_t rng_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace eng
