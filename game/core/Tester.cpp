/*
 * Holds two separate components: one drives a body towards the held pointer and bounces it off
 * objects tagged "Ball", the other lays out a staggered grid of sprite tiles. In the first, Update
 * sets the velocity and FixedUpdate brings the body to rest once it is slow, with IsActive as the
 * memory between steps.
 */
#include "game/core/Tester.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"

// The normal must have length 1. For v (3, -4) and n (0, 1), d is -4 and the result is (3, 4).
eng::Vector2 Tester::Reflect(eng::Vector2 v, eng::Vector2 n) {
    const float d = v.x * n.x + v.y * n.y;
    return {v.x - 2 * d * n.x, v.y - 2 * d * n.y};
}

void Tester::Update() {
    if (!rid || !cam) return;
    if (!eng::Input::PrimaryHeld()) return;
    const eng::Vector3 world = cam->ScreenToWorldPoint(eng::Input::PointerScreenPos());
    const eng::Vector3 body = rid->transform()->position();
    // The offset is not normalised, so speed grows with distance: 2 units away with a force of 5
    // gives 10.
    rid->SetVelocity(eng::Vector2{world.x - body.x, world.y - body.y} * force);
}

void Tester::FixedUpdate() {
    if (!rid) return;
    if (rid->speed() > limitVelocity) {
        // False marks a fast body. When it slows to the limit it is stopped once, and IsActive
        // then keeps later steps from zeroing slower movement.
        IsActive = false;
    } else if (!IsActive) {
        rid->SetVelocity({0, 0});
        rid->SetAngularVelocity(0);
        IsActive = true;
    }
}

void Tester::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!rid || !collision.gameObject || !collision.gameObject->CompareTag("Ball")) return;
    if (collision.contacts.empty()) return;
    rid->SetVelocity(Reflect(rid->velocity(), collision.contacts.front().normal));
}

void GenerateMapIsomatric::GenerateMap() {
    constexpr float kRowStep = 0.085f, kColStep = 0.33f, kHalf = 0.165f;
    auto tile = [this](int r, int c, float x, float y) {
        eng::GameObject* go = eng::GameObject::Create(std::to_string(r) + "-" + std::to_string(c));
        // z repeats y, so a tile's depth follows its height.
        go->transform()->SetPosition({x, y, y});
        go->AddComponent<eng::SpriteRenderer>()->SetSprite(sprMap);
        if (trfParent) go->transform()->SetParent(trfParent.get());
        go->tag = "MapIsomatric";
    };
    for (int r = 0; r < Row; ++r) {
        // Row 0 has no mirror image; a second pass would put its tiles on top of each other.
        for (int side = 0; side < (r > 0 ? 2 : 1); ++side) {
            const float y = side == 0 ? r * kRowStep : -r * kRowStep;
            for (int c = 0; c < Col; ++c) {
                // Odd rows are shifted by half a column and even rows have one centre tile. With
                // Col 2, an odd row gets x of ±0.165 and ±0.495, an even row 0 and ±0.33.
                if (r % 2 == 1) {
                    tile(r, c, c * kColStep + kHalf, y);
                    tile(r, c, -(c * kColStep + kHalf), y);
                } else if (c == 0) {
                    tile(r, c, 0, y);
                } else {
                    tile(r, c, c * kColStep, y);
                    tile(r, c, -(c * kColStep), y);
                }
            }
        }
    }
}

void GenerateMapIsomatric::RegisterMethods(eng::MethodTable& m) { m.Add("GenerateMap", &GenerateMapIsomatric::GenerateMap); }
