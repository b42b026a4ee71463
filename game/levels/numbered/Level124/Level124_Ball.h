#pragma once
// An object ball of the pool level: it knocks (another ball or the table),
// and when it rolls into a pocket (a trigger tagged "Hold") it stops, sinks
// into the pocket, slips under the table and reports its task. It reports
// once: its collider is off from the moment it is pocketed.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/physics/Contacts.h"
#include "game/core/ItemGame.h"

namespace eng {
class CircleCollider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

class Level124_Ball : public ItemGame, public eng::ICollisionHandler, public eng::ITriggerHandler {
public:
    eng::AudioClipPtr clipHitBall, clipHitTable, clipHitHole;

    eng::Ref<eng::CircleCollider2D> collider;
    eng::Ref<eng::Rigidbody2D> rid;
    std::vector<eng::Ref<eng::SpriteRenderer>> render;

    static constexpr int kUnderTable = -2;

    void Start() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    // The knock of a ball against what it met: another ball or the table.
    static void PlayHit(const eng::Collision2D& collision, const eng::AudioClipPtr& ball,
                        const eng::AudioClipPtr& table);
};
