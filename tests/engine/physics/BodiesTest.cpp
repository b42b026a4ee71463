#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, BallFallsOntoGroundAndComesToRest) {
    Box("Ground", {0, -1, 0}, {10, 1});
    GameObject* ball = Ball("Ball", {0, 3, 0}, 0.5f, RigidbodyType2D::Dynamic);
    auto* body = ball->GetComponent<Rigidbody2D>();
    Steps(1);
    EXPECT_LT(ball->transform()->position().y, 3.0f) << "gravity pulls after one step";
    Steps(200);
    // Ground top at -0.5, radius 0.5: the centre rests at 0 (within the contact skin).
    EXPECT_NEAR(ball->transform()->position().y, 0.0f, 0.02f);
    EXPECT_NEAR(ball->transform()->position().x, 0.0f, 1e-4f);
    EXPECT_LT(body->speed(), 0.01f);
    EXPECT_EQ(ball->transform()->position().z, 0.0f);
}

}  // namespace
}  // namespace physics_test
