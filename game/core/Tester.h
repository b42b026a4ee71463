#pragma once
// Makers' tools for building and trying levels; no screen of the game
// leads to them.
//   Tester               a body dragged by the pointer that bounces off
//                        "Ball" objects and stops dead once it slows below
//                        its speed limit after a fast phase
//   GenerateMapIsomatric lays an isometric floor of tiles
//   ToolTestLevel, PersistentScreenshotToSprite  do nothing
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

class Tester : public eng::Component, public eng::ICollisionHandler {
public:
    eng::Ref<eng::Camera> cam;
    eng::Ref<eng::Rigidbody2D> rid;
    float force = 0;
    float limitVelocity = 0;
    bool IsActive = true;

    // v - 2 (v . n) n
    static eng::Vector2 Reflect(eng::Vector2 v, eng::Vector2 n);

    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

class GenerateMapIsomatric : public eng::Component {
public:
    eng::SpritePtr sprMap;
    int Row = 0;
    int Col = 0;
    eng::Ref<eng::Transform> trfParent;

    void GenerateMap();

    static void RegisterMethods(eng::MethodTable& m);
};

class ToolTestLevel : public eng::Component {
public:
    void DB() {}
    void TK() {}
};

class PersistentScreenshotToSprite : public eng::Component {};
