/*
 * Builds a chain of static, hinged body pairs between neighbouring anchors and draws a line
 * through them. Start makes the objects under their anchors once and sizes the line to match.
 * LateUpdate then copies their positions into it, index for index, so the order of PointOb is the
 * order of the line.
 */
#include "game/levels/step_drag/Level75/Rope.h"

#include "engine/core/Transform.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"

void ShapeCord(eng::LineRenderer& line) {
    line.widthMultiplier = 0.3f;
    line.numCornerVertices = 5;
    line.numCapVertices = 3;
    line.textureScale = {1, 1};
}

void Rope::Start() {
    lineRender = GetComponent<eng::LineRenderer>();
    if (!lineRender) return;
    ShapeCord(*lineRender);
    // Comparing i + 1 lets an empty list end at once instead of wrapping below zero. Three anchors
    // give A0, B0, A1, B1: four line points, two of them on the middle anchor.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        if (!points[i] || !points[i + 1]) continue;
        eng::GameObject* a = eng::GameObject::Create(name() + "A" + std::to_string(i), points[i]->transform());
        a->transform()->SetLocalPosition({0, 0, 0.2f});
        auto* bodyA = a->AddComponent<eng::Rigidbody2D>(eng::RigidbodyType2D::Static);
        rigs.emplace_back(bodyA);
        PointOb.emplace_back(a);

        eng::GameObject* b = eng::GameObject::Create(name() + "B" + std::to_string(i), points[i + 1]->transform());
        b->transform()->SetPosition(a->transform()->position());
        b->transform()->SetLocalPosition({0, 0, 0});
        auto* bodyB = b->AddComponent<eng::Rigidbody2D>(eng::RigidbodyType2D::Static);
        auto* joint = b->AddComponent<eng::HingeJoint2D>();
        joint->SetAutoConfigureConnectedAnchor(false);
        joint->SetConnectedBody(bodyA);
        rigs.emplace_back(bodyB);
        PointOb.emplace_back(b);
    }
    lineRender->SetPositionCount(static_cast<int>(PointOb.size()));
}

void Rope::LateUpdate() {
    // The indexes below are valid only while the line has exactly one point per object.
    if (!lineRender || PointOb.size() != static_cast<size_t>(lineRender->positionCount())) return;
    // The first stretch is kept level in depth: the second object takes the z of the first.
    if (PointOb.size() >= 2 && PointOb[0] && PointOb[1]) {
        eng::Transform* second = PointOb[1]->transform();
        const eng::Vector3 p = second->position();
        second->SetPosition({p.x, p.y, PointOb[0]->transform()->position().z});
    }
    for (size_t k = 0; k < PointOb.size(); ++k)
        if (PointOb[k]) lineRender->SetPosition(static_cast<int>(k), PointOb[k]->transform()->position());
}
