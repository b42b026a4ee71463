/*
 * Rays, circle casts and overlap tests are put to small scenes whose answers can be worked out by
 * hand. Most ray and cast cases share one wall, and the rest build their own objects. No test here
 * steps the simulation: queries must see objects as soon as they are created, moved, masked or
 * switched off. Expected numbers follow from centres and half sizes, so moving an object means
 * working them out again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PickOrder.h"

namespace physics_test {
namespace {

// A wall 1 unit thick whose near face is at x = 4.
class WallQueries : public PhysicsTest {
protected:
    // The wall spans y from -5 to 5, tall enough for the diagonal ray that meets it at y = 4. It
    // stays on layer 0, which the mask cases rely on.
    void SetUp() override { wall = Box("Wall", {4.5f, 0, 0}, {1, 10}); }
    GameObject* wall;
};

TEST_F(WallQueries, RaycastHitsTheNearFaceWithPointNormalAndDistance) {
    RaycastHit2D hit = Physics2D::Raycast({0, 1}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, wall->GetComponent<BoxCollider2D>());
    EXPECT_EQ(hit.gameObject(), wall);
    EXPECT_NEAR(hit.point.x, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    // The fraction is the distance over the length asked for: 4 / 10.
    EXPECT_NEAR(hit.fraction, 0.4f, 1e-5f);
}

TEST_F(WallQueries, RaycastDirectionNeedNotBeUnitLength) {
    // The ray reaches x = 4 at y = 4, about 5.66 units away. Were the direction used without
    // normalising, the distance would come out as 8, since 8 * 0.5 = 4.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {0.5f, 0.5f}, 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 4.0f * std::sqrt(2.0f), 1e-3f);
    EXPECT_NEAR(hit.point.y, 4.0f, 1e-4f);
}

// The face is 4 away, so 3.9 falls short and 4.01 reaches it. Masks hold one bit per layer: 1 << 0
// includes the wall and 1 << 8 does not.
TEST_F(WallQueries, RaycastStopsAtItsDistanceAndItsMask) {
    struct Case {
        const char* name;
        float distance;
        int mask;
        bool hits;
    } cases[] = {
        {"short", 3.9f, LayerMask::kDefaultRaycastLayers, false},
        {"just_enough", 4.01f, LayerMask::kDefaultRaycastLayers, true},
        {"infinite", Mathf::Infinity, LayerMask::kDefaultRaycastLayers, true},
        {"other_layer_only", 10, 1 << 8, false},
        {"wall_layer", 10, 1 << 0, true},
    };
    for (const auto& c : cases) EXPECT_EQ(bool(Physics2D::Raycast({0, 0}, {1, 0}, c.distance, c.mask)), c.hits) << c.name;
    // The layer changes after the collider was made, and the next query must already use the new
    // one.
    wall->layer = LayerMask::kIgnoreRaycastLayer;
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10)) << "the default mask leaves out Ignore Raycast";
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10, LayerMask::kEverything));
}

// The post's near face is at 2 - 0.1 = 1.9, in front of the wall. It is created after the wall, so
// a result in creation order would put the wall first and fail.
TEST_F(WallQueries, RaycastFindsTheNearestOfSeveral) {
    Box("Post", {2, 0, 0}, {0.2f, 0.2f});
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject()->name, "Post");
    EXPECT_NEAR(hit.distance, 1.9f, 1e-4f);
    auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].gameObject(), wall);
}

// No step runs between the move and the ray. The new near face is at 2.5 - 0.5 = 2.
TEST_F(WallQueries, RaycastSeesAWallMovedByItsTransformAtOnce) {
    wall->transform()->SetPosition({2.5f, 0, 0});
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);
}

TEST_F(WallQueries, RayStartingInsideReportsItsStartAtDistanceZero) {
    RaycastHit2D hit = Physics2D::Raycast({4.5f, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject(), wall);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, Vector2(4.5f, 0));
    // There is no surface at the start point, so the normal is the reverse of the ray's direction.
    EXPECT_EQ(hit.normal, Vector2(-1, 0));
    // With this off, the collider around the start is ignored altogether, including its far face
    // at x = 5 on the way out.
    Physics2D::SetQueriesStartInColliders(false);
    EXPECT_FALSE(Physics2D::Raycast({4.5f, 0}, {1, 0}, 10)) << "leaving the wall is no hit";
}

// A zero direction and a zero distance both turn the ray into a point test. A zero direction must
// not be normalised into garbage, and its distance of 10 must not matter: the point at 3.9 misses
// although the wall is only 0.1 away.
TEST_F(WallQueries, ZeroLengthRayTestsThePoint) {
    struct Case {
        Vector2 origin, direction;
        float distance;
        bool hits;
    } cases[] = {
        {{4.5f, 0}, {0, 0}, 10, true},
        {{4.5f, 0}, {1, 0}, 0, true},
        {{3.9f, 0}, {0, 0}, 10, false},
        {{3.9f, 0}, {0, 0}, 0, false},
    };
    for (const auto& c : cases) {
        RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance);
        EXPECT_EQ(bool(hit), c.hits) << c.origin.x << " " << c.distance;
        if (hit) {
            EXPECT_EQ(hit.gameObject(), wall);
            EXPECT_EQ(hit.point, c.origin);
            EXPECT_EQ(hit.distance, 0.0f);
        }
    }
}

TEST_F(WallQueries, CircleCastStopsWhereTheCircleTouchesTheWall) {
    RaycastHit2D hit = Physics2D::CircleCast({0, 1}, 0.32f, {1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject(), wall);
    EXPECT_NEAR(hit.distance, 4.0f - 0.32f, 1e-3f);
    EXPECT_NEAR(hit.centroid.x, 3.68f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_FALSE(Physics2D::CircleCast({0, 1}, 0.32f, {1, 0}, 3.6f)) << "too short";
    EXPECT_FALSE(Physics2D::CircleCast({0, 1}, 0.32f, {-1, 0}, 100)) << "the other way";
}

TEST_F(WallQueries, CircleCastGrazesWhatARayWouldMiss) {
    Box("Post", {2, 0.5f, 0}, {0.2f, 0.2f});  // 0.4 above the cast line at its lowest
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 100).gameObject(), wall);
    // The radius of 0.5 reaches past the post's underside at 0.4. First contact is with the lower
    // left corner (1.9, 0.4), which explains the point's height.
    RaycastHit2D hit = Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject()->name, "Post");
    EXPECT_NEAR(hit.point.y, 0.4f, 1e-3f);
}

TEST_F(WallQueries, CircleCastStartingInsideReportsItsStart) {
    Box("Self", {0, 0, 0}, {1, 1}, 3);
    RaycastHit2D hit = Physics2D::CircleCast({0, 0}, 0.32f, {1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject()->name, "Self");
    EXPECT_EQ(hit.distance, 0.0f);
    // The mask clears bit 3 only, so Self drops out and the wall on layer 0 remains. This is how a
    // caster avoids hitting its own collider.
    hit = Physics2D::CircleCast({0, 0}, 0.32f, {1, 0}, 100, ~(1 << 3));
    ASSERT_TRUE(hit) << "a mask without its own layer looks past it";
    EXPECT_EQ(hit.gameObject(), wall);
}

// The same trigger is found by default and then missed by all three kinds of query once the global
// setting is off.
TEST_F(PhysicsTest, TriggersAreSeenUnlessQueriesLeaveThemOut) {
    GameObject* zone = Box("Zone", {0, 0, 0}, {1, 1});
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), zone->GetComponent<BoxCollider2D>());
    EXPECT_TRUE(Physics2D::Raycast({-3, 0}, {1, 0}, 10));
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_FALSE(Physics2D::Raycast({-3, 0}, {1, 0}, 10));
    EXPECT_FALSE(Physics2D::CircleCast({-3, 0}, 0.2f, {1, 0}, 10));
}

// All four boxes cover the point, and the lower z comes first, so Front at -1 precedes Back at 1.
// Off and Hidden have lower z still; if a disabled collider or inactive object slipped through, it
// would head the list.
TEST_F(PhysicsTest, OverlapPointUsesThePickOrderAndSkipsWhatIsOff) {
    GameObject* back = Box("Back", {0, 0, 1}, {2, 2});
    GameObject* front = Box("Front", {0, 0, -1}, {2, 2});
    GameObject* off = Box("Off", {0, 0, -5}, {2, 2});
    off->GetComponent<BoxCollider2D>()->SetEnabled(false);
    GameObject* hidden = Box("Hidden", {0, 0, -6}, {2, 2});
    hidden->SetActive(false);
    auto all = Physics2D::OverlapPointAll({0.5f, 0.5f});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->gameObject(), front);
    EXPECT_EQ(all[1]->gameObject(), back);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
    Ball("Circle", {3, 0, 0}, 0.5f, RigidbodyType2D::Static);
    // This point is 0.45 from the centre, within the radius of 0.5. The next is about 0.64 away,
    // though still inside the circle's bounding box, so testing bounds alone would wrongly accept
    // it.
    EXPECT_NE(Physics2D::OverlapPoint({3.45f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3.45f, 0.45f}), nullptr) << "outside the circle, inside its box";
}

// C is the nearest, with its edge at 0.55 - 0.3 = 0.25, yet it comes last because it was made
// last. A and B begin 0.4 away, inside the radius of 0.45, and Far begins at 1.9. The
// single-result call returns the first of this order, not the closest.
TEST_F(PhysicsTest, OverlapCircleReturnsEveryColliderInCreationOrder) {
    GameObject* a = Box("A", {0.5f, 0, 0}, {0.2f, 0.2f});
    GameObject* b = Box("B", {-0.5f, 0, 0}, {0.2f, 0.2f});
    Box("Far", {2, 0, 0}, {0.2f, 0.2f});
    GameObject* c = Ball("C", {0, 0.55f, 0}, 0.3f, RigidbodyType2D::Kinematic);
    auto hits = Physics2D::OverlapCircleAll({0, 0}, 0.45f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0]->gameObject(), a);
    EXPECT_EQ(hits[1]->gameObject(), b);
    EXPECT_EQ(hits[2]->gameObject(), c);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.45f)->gameObject(), a);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 0.2f).empty()) << "the nearest edge is 0.25 away";
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.45f, 1 << 7).size(), 0u);
}

TEST_F(PhysicsTest, ShapesOfEveryKindAnswerPointsAndRays) {
    // An L-shaped polygon: the corner square at (1.5, 1.5) is outside it.
    GameObject* l = Make("L", {0, 0, 0});
    l->AddComponent<PolygonCollider2D>(std::vector<Vector2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_NE(Physics2D::OverlapPoint({0.5f, 1.5f}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({1.5f, 0.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
    // A convex hull over the L would stop this ray at y = 1.5, on the line from (2, 1) to (1, 2).
    // Stopping at 1 shows that the concave outline is kept.
    RaycastHit2D hit = Physics2D::Raycast({1.5f, 3}, {0, -1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f) << "down into the notch";

    GameObject* edge = Make("Edge", {0, -3, 0});
    // The points are local, so the peak is at world (0, -2). The tested point lies just below it,
    // between the two slopes. At x = 1 the right slope is halfway down, at -3 + 0.5 = -2.5.
    edge->AddComponent<EdgeCollider2D>(std::vector<Vector2>{{-2, 0}, {0, 1}, {2, 0}});
    EXPECT_EQ(Physics2D::OverlapPoint({0, -2.5f}), nullptr) << "an edge has no inside";
    hit = Physics2D::Raycast({1, -5}, {0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject(), edge);
    EXPECT_NEAR(hit.point.y, -2.5f, 1e-4f);
}

// The parent's scale of 2 applies to the child's position, size and offset alike: x is 1 + 2 * 1,
// the size 2 by 0.5 becomes 4 by 1, and the offset 0.5 becomes 1. The quarter turn then swaps the
// box's axes.
TEST_F(PhysicsTest, ScaledAndRotatedCollidersKeepTheirShapeInTheWorld) {
    GameObject* parent = Make("Parent", {1, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    GameObject* box = GameObject::Create("Box", parent->transform());
    box->transform()->SetLocalPosition({1, 0, 0});  // world x = 3
    box->transform()->SetLocalEulerAngles({0, 0, 90});
    auto* col = box->AddComponent<BoxCollider2D>(Vector2(2, 0.5f));
    col->SetOffset({0.5f, 0});  // along the turned x axis: world +y
    // World size: 4 along y, 1 along x, centred 1 above (3, 0).
    Bounds b = col->bounds();
    EXPECT_NEAR(b.center.x, 3.0f, 1e-4f);
    EXPECT_NEAR(b.center.y, 1.0f, 1e-4f);
    EXPECT_NEAR(b.size().x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.size().y, 4.0f, 1e-4f);
    // The box ends at y = 1 + 2 = 3 and at x = 3 + 0.5 = 3.5, so the first point is just inside
    // and the second just outside.
    EXPECT_TRUE(col->OverlapPoint({3, 2.9f}));
    EXPECT_FALSE(col->OverlapPoint({3.6f, 1}));
    parent->transform()->SetLocalScale({1, 1, 1});  // the world changes with the parent
    EXPECT_NEAR(col->bounds().size().y, 2.0f, 1e-4f);
}

// A disabled collider has no shape to measure, so the bounds shrink to the object's position, z
// included, and points miss even at that exact spot.
TEST_F(PhysicsTest, BoundsOfAColliderOutOfTheWorldAreAPoint) {
    GameObject* go = Box("Box", {1, 2, 3}, {1, 1});
    auto* col = go->GetComponent<BoxCollider2D>();
    col->SetEnabled(false);
    Bounds b = col->bounds();
    EXPECT_EQ(b.center, Vector3(1, 2, 3));
    EXPECT_EQ(b.size(), Vector3::zero());
    EXPECT_FALSE(col->OverlapPoint({1, 2}));
}

// A shape with no area must not be replaced by a default one. The probe at (0.5, 0.5) would fall
// inside a unit box placed at the origin.
TEST_F(PhysicsTest, DegenerateShapesNeverBecomeSomethingElse) {
    GameObject* flat = Make("Flat", {0, 0, 0});
    auto* poly = flat->AddComponent<PolygonCollider2D>(std::vector<Vector2>{{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), nullptr) << "no fallback box";
    // The same component is given new points, so this also covers replacing the outline of an
    // existing collider.
    poly->SetPoints({{0, 0}, {0.001f, 0}, {0, 0.001f}});  // welded together by the library
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), nullptr);
    // Unlike a flat polygon, a zero-sized box can still be found, but only close to its centre: a
    // point 0.1 away misses.
    GameObject* zero = Box("Zero", {5, 0, 0}, {0, 0});
    EXPECT_NE(Physics2D::OverlapPoint({5, 0}), nullptr) << "a zero box is a sliver at its centre";
    EXPECT_EQ(Physics2D::OverlapPoint({5.1f, 0}), nullptr);
    (void)zero;
}

}  // namespace
}  // namespace physics_test
