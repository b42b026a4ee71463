/*
 * Emits, moves and draws particles kept in one list. Update feeds scaled frame time to Simulate,
 * which ages and moves the live particles, drops the dead ones and then lets Emit add new ones, so
 * a new particle first moves in the next step. After Stop the remaining particles go on moving,
 * because Update keeps simulating while the list is not empty. Collect hands them over in world
 * space.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderList.h"
#include "engine/render/SortingLayer.h"

namespace eng {

// Copies the settings but not the running state, so a copy starts stopped, with no particles and
// an unseeded generator. A new setting has to be added to this list by hand or copies get its
// default.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Renderer(o),
      duration(o.duration),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      startLifetime(o.startLifetime),
      startSpeed(o.startSpeed),
      startSize(o.startSize),
      startColor(o.startColor),
      gravityModifier(o.gravityModifier),
      maxParticles(o.maxParticles),
      worldSpace(o.worldSpace),
      emissionEnabled(o.emissionEnabled),
      rateOverTime(o.rateOverTime),
      bursts(o.bursts),
      radius(o.radius),
      coneAngle(o.coneAngle),
      fadeOut(o.fadeOut),
      randomSeed(o.randomSeed) {}

// With children, f runs just on the list that is returned, so that list has to include this
// system.
template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

float ParticleSystem::Random01() {
    // Zero marks a generator not yet seeded. It also has to be avoided as a state, since the
    // shifts below would turn zero into zero for ever.
    if (rng_ == 0) {
        uint64_t seed = randomSeed ? randomSeed : creationIndex();
        rng_ = seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull;
        if (rng_ == 0) rng_ = 1;
    }
    // xorshift64*
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    uint64_t r = rng_ * 0x2545F4914F6CDD1Dull;
    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and stays
    // below 1.
    return static_cast<float>(r >> 40) / static_cast<float>(1u << 24);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // Only a stopped system rewinds; a paused one goes on with its clock, carry and next
        // burst.
        if (p.state_ == State::Stopped) {
            p.time_ = 0;
            p.emitCarry_ = 0;
            p.nextBurst_ = 0;
        }
        p.state_ = State::Playing;
        p.emitting_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
        p.state_ = State::Stopped;
        p.emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (p.state_ == State::Playing) p.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    const Transform* t = transform();
    Vector3 origin = worldSpace ? t->position() : Vector3();
    // 90 degrees is straight up. In local space the object's rotation is left out, because
    // TransformPoint applies it later when the particle is placed.
    float baseAngle = 90.0f + (worldSpace ? t->eulerAngles().z : 0.0f);
    // Particles over the limit are dropped, not postponed: the caller has already taken them off
    // its carry or moved past their burst.
    for (int k = 0; k < count && static_cast<int>(particles_.size()) < maxParticles; ++k) {
        Particle p;
        float angle = (baseAngle + (Random01() * 2 - 1) * coneAngle) * Mathf::Deg2Rad;
        Vector3 dir{std::cos(angle), std::sin(angle), 0};
        // The square root spreads the points evenly over the disc's area: a draw of 0.25 gives
        // half the radius, and that inner circle holds a quarter of the area.
        float r = radius * std::sqrt(Random01());
        float a2 = Random01() * 2 * Mathf::PI;
        p.position = origin + Vector3(std::cos(a2) * r, std::sin(a2) * r, 0);
        p.velocity = dir * startSpeed;
        // Keeps the division by the lifetime in the fade away from zero.
        p.lifetime = std::max(startLifetime, 1e-4f);
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // Age and move the live particles.
    const Vector3 gravity{0, -9.81f * gravityModifier * dt, 0};
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity;
        p.position += p.velocity * dt;
        // Worked out from the start alpha each time, so the fade does not compound: at age 1 of 4
        // it is 0.75 of the start.
        if (fadeOut) p.color.a = startColor.a * std::max(0.0f, 1 - p.age / p.lifetime);
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (state_ != State::Playing) return;
    if (emitting_ && emissionEnabled) {
        float remaining = dt;
        // Splits the step at the ends of cycles: with duration 5, time 4.9 and dt 0.3, a looping
        // system runs 0.1, wraps to 0 and runs 0.2.
        while (remaining > 0 && emitting_) {
            float step = std::min(remaining, std::max(duration - time_, 0.0f));
            float end = time_ + step;
            // Bursts have to be sorted by time, since a later one at the front would hold back
            // those behind it.
            while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= end) {
                Emit(bursts[nextBurst_].count);
                ++nextBurst_;
            }
            // The fraction is carried over, so low rates still emit: 10 per second at steps of
            // 0.04 adds 0.4 each, and the third step yields one particle and leaves 0.2.
            emitCarry_ += rateOverTime * step;
            int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
            time_ = end;
            remaining -= step;
            if (time_ >= duration) {
                if (loop && duration > 0) {
                    time_ = 0;
                    nextBurst_ = 0;
                } else {
                    emitting_ = false;
                }
            }
            if (step <= 0 && !(loop && duration > 0)) break;
        }
    } else if (emitting_) {
        time_ = std::min(time_ + dt, duration);
    }
    // A finished system stops once its last particle is gone.
    if (!emitting_ && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::Update() {
    if (state_ == State::Paused) return;
    if (state_ == State::Playing || !particles_.empty()) Simulate(Time::deltaTime());
}

void ParticleSystem::OnRendererEnable() {
    // Starts this system alone, as each child goes by its own playOnAwake. A paused system stays
    // paused.
    if (playOnAwake && state_ == State::Stopped) Play(false);
}

Bounds ParticleSystem::localBounds() const {
    Bounds b;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Vector3 p = worldSpace ? transform()->InverseTransformPoint(particles_[i].position) : particles_[i].position;
        if (i == 0) b.center = p;
        b.Encapsulate(p);
    }
    return b;
}

Bounds ParticleSystem::bounds() const {
    Bounds b(transform()->position(), Vector3());
    for (size_t i = 0; i < particles_.size(); ++i) {
        Vector3 p = worldSpace ? particles_[i].position : transform()->TransformPoint(particles_[i].position);
        // Moves the box onto the first particle; otherwise it would also stretch to the object's
        // position, which serves just when there are no particles.
        if (i == 0) b.center = p;
        b.Encapsulate(p);
    }
    return b;
}

void ParticleSystem::Collect(RenderList& list) const {
    if (particles_.empty()) return;
    const Material& m = *sharedMaterial();
    std::vector<Vector3> pts;
    std::vector<float> sizes;
    std::vector<Color> colors;
    pts.reserve(particles_.size());
    for (const Particle& p : particles_) {
        pts.push_back(worldSpace ? p.position : transform()->TransformPoint(p.position));
        sizes.push_back(p.size);
        colors.push_back(p.color * m.color());
    }
    DrawItem item = NewItem(DrawKind::Particles);
    item.transform = Affine2D{};  // particles are placed in world space
    // The three arrays run in parallel, one entry per particle, and end with this call, so the
    // list cannot keep pointers to them.
    item.firstPoint = list.AddParticles(pts.data(), sizes.data(), colors.data(), pts.size());
    item.pointCount = static_cast<uint32_t>(pts.size());
    if (const Texture* t = m.mainTexture().get()) {
        item.texture = t;
        item.textureVersion = t->version();
    }
    item.color = startColor * m.color();
    list.AddWorld(item);
}

}  // namespace eng
