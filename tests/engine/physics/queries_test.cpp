/*
 * Places colliders in a fresh TestWorld and checks what casts, overlaps and bounds queries report
 * about them, along with a collider's own closest point and triangles. Several tests move, rescale
 * or relayer a collider and query with no frame in between, so the query itself has to take the
 * change in. Blocks are unit cubes unless given a size, so one at z = 12 is met at 11.5.
 */
#include "engine/physics/queries.h"

#include "support/physics_props.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

using namespace props;
using testing::ElementsAre;

// Keeps the order of the hits, so ElementsAre on the result checks the sorting by distance as well
// as the set.
std::vector<Collider*> CollidersOf(const std::vector<RaycastHit>& hits)
{
    std::vector<Collider*> colliders;
    for (const RaycastHit& hit : hits)
        colliders.push_back(hit.collider.Get());
    return colliders;
}

TEST(PhysicsQueries, CastsSkipTheirStartAndListNearestFirstByMaskAndPolicy)
{
    TestWorld world;
    Block({});
    Collider& far = Block({0, 0, 9});
    Collider& ground = Block({0, 0, 6}, Vec3(1.0f), Layer::Ground);
    Collider& trigger = Block({0, 0, 3});
    trigger.SetTrigger(true);
    // The direction is 2 long, yet reach counts in metres. With a reach of 8 the ray finds the
    // ground at 5.5 but not the far block at 8.5, which a doubled reach of 16 would add.
    const Ray ray{{}, axis::forward * 2.0f};

    EXPECT_THAT(CollidersOf(physics::RaycastAll(ray, 20)), ElementsAre(&ground, &far));
    EXPECT_THAT(CollidersOf(physics::RaycastAll(ray, 8)), ElementsAre(&ground));
    // The mask drops the ground, and the policy lets in the trigger that the rays above passed
    // through. The sphere starts overlapping the first block and leaves it out as the rays do.
    EXPECT_THAT(CollidersOf(physics::SphereCastAll(ray, 0.8f, 20, {Layer::Default, Triggers::Include})),
                ElementsAre(&trigger, &far));
    EXPECT_FALSE(physics::Raycast({{}, {}}, 20));

    far.Object().SetPosition({0, 0, 2});
    EXPECT_EQ(physics::Raycast(ray, INFINITY)->collider.Get(), &far);
    far.SetEnabled(false);
    EXPECT_EQ(physics::Raycast(ray, INFINITY)->collider.Get(), &ground);
}

// A query on one layer leaves the moves on others to be worked in later; none of them may be lost on the way, nor a
// collider that has gone over to the queried layer.
TEST(PhysicsQueries, AQueryOnOneLayerStillSeesWhatMovedOnOthersWhenItLooksThere)
{
    TestWorld world;
    Collider& wall = Block({0, 0, 9});
    Collider& ground = Block({0, 0, 6}, Vec3(1.0f), Layer::Ground);
    const Ray ray{{}, axis::forward};

    wall.Object().SetPosition({0, 0, 3});
    ground.Object().SetPosition({0, 0, 12});
    EXPECT_NEAR(physics::Raycast(ray, 20, {Layer::Ground})->distance, 11.5f, 1e-3f);
    // The query before this one passed over the wall's move, which must still be waiting: 3 - 0.5
    // = 2.5, against 8.5 if it were lost.
    EXPECT_NEAR(physics::Raycast(ray, 20, {Layer::Default})->distance, 2.5f, 1e-3f);
    wall.Object().SetPosition({0, 0, 5});
    EXPECT_NEAR(physics::Raycast(ray, 20, {Layer::Ground})->distance, 11.5f, 1e-3f);
    // Here steps run between the query that skips the wall's move and the one that looks for it,
    // and they must not drop it either.
    world.RunFrames(3);
    EXPECT_NEAR(physics::Raycast(ray, 20, {Layer::Default})->distance, 4.5f, 1e-3f);

    wall.Object().SetLayer(Layer::Ground);
    wall.Object().SetLocalScale(Vec3(2.0f)); // A new shape takes the object's layer.
    EXPECT_EQ(physics::Raycast(ray, 20, {Layer::Ground})->collider.Get(), &wall);
    EXPECT_FALSE(physics::Raycast(ray, 20, {Layer::Default}));

    // Here the query that skips the moved collider comes before its object goes over to the layer looked at.
    Collider& post = Block({2, 0, 9});
    world.RunFrames(1);
    post.Object().SetPosition({0, 0, 1});
    EXPECT_EQ(physics::Raycast(ray, 20, {Layer::Ground})->collider.Get(), &wall);
    post.Object().SetLayer(Layer::Ground);
    // The scale puts the near face at 1 - 0.75 = 0.25. At 2 it would reach the ray's origin, and a
    // ray skips what it starts in.
    post.Object().SetLocalScale(Vec3(1.5f));
    EXPECT_EQ(physics::Raycast(ray, 20, {Layer::Ground})->collider.Get(), &post);
}

// A box query answers by the colliders' boxes: a turned block's box reaches past its corners. It sees what has moved
// since the last step, unless it asks for the world as that step left it.
TEST(PhysicsQueries, ABoundsQueryFindsBoxesThatMeetOnTheLayersAsked)
{
    TestWorld world;
    Collider& turned = Block({});
    turned.Object().SetRotation(Euler(0, 45, 0));
    Collider& ground = Block({0, 0, 3}, Vec3(1.0f), Layer::Ground);
    Collider& far = Block({0, 0, 9});
    // Turned by 45 degrees, the block's box reaches 0.707 along x and z, past the probe's edge at
    // 0.45. The block itself ends where x + z = 0.707, short of the probe's corner at 0.9, so
    // OverlapBox misses it and OverlapBounds does not.
    const Bounds probe{{0.45f, -1, 0.45f},
                       {1, 1, 2.6f}}; // Beside the turned block, inside its box; the ground's corner.

    EXPECT_THAT(physics::OverlapBox(probe.Centre(), probe.Size(), {}), ElementsAre(&ground));
    EXPECT_THAT(physics::OverlapBounds(probe), ElementsAre(&turned, &ground));
    EXPECT_THAT(physics::OverlapBounds(probe, {Layer::Ground}), ElementsAre(&ground));
    far.Object().SetPosition({0, 0, 2});
    turned.Object().SetPosition({0, 0, -5});
    EXPECT_THAT(physics::OverlapBoundsAtLastStep(probe), ElementsAre(&turned, &ground)) << "before the step";
    EXPECT_THAT(physics::OverlapBounds(probe), ElementsAre(&ground, &far));
    far.Object().SetPosition({0, 0, 2.2f});
    world.RunFrames(2);
    EXPECT_THAT(physics::OverlapBoundsAtLastStep(probe), ElementsAre(&ground, &far)) << "after it";
}

TEST(PhysicsQueries, EveryCastMeasuresEveryShapeAtItsScale)
{
    // Each has its top at a height of 1 before it is scaled.
    const std::function<SceneObject&()> makers[] = {
        []() -> SceneObject& {
            return Block({}, {300, 2, 300}).Object();
        },
        []() -> SceneObject& { return NewObject("Pill").Add<CapsuleCollider>().Object(); },
        []() -> SceneObject& {
            auto& ball = NewObject("Ball").Add<SphereCollider>();
            // The radius of 0.5 grows by the largest of the three scales: centre 1.5 plus radius
            // 1.5 puts the top at 3, where a factor of 2 would give 2.5.
            ball.centre.y = 0.5f;
            return ball.Object();
        },
        []() -> SceneObject& {
            auto& sheet = Sheet();
            sheet.centre.y = 1.0f;
            return sheet.Object();
        },
        []() -> SceneObject& {
            auto& hull = Sheet(2.0f);
            hull.centre.y = 1.0f;
            hull.isConvex = true;
            return hull.Object();
        },
    };
    for (const auto& make : makers) {
        SCOPED_TRACE(&make - makers);
        TestWorld world;
        SceneObject& object = make();
        world.RunFrames(2);
        object.SetLocalScale({2, 3, 2});
        const Ray ray{{0, 10, 0}, axis::down};
        // The scaled top is at 3. The ray falls 10 - 3 = 7, the sphere's centre stops its radius
        // higher, after 6.5, and the capsule's lower end goes from 9 to 3.5. The point is where
        // the surfaces touch, so it is the same for the three.
        for (auto [hit, distance] : {std::pair{physics::Raycast(ray, 50), 7.0f},
                                     {physics::SphereCast(ray, 0.5f, 50), 6.5f},
                                     {physics::CapsuleCast({0, 9, 0}, {0, 11, 0}, 0.5f, axis::down, 50), 5.5f}}) {
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->distance, distance, 0.015f);
            EXPECT_THAT(hit->point, IsNear(Vec3(0, 3, 0), 0.015f));
            EXPECT_THAT(hit->normal, IsNear(axis::up, 0.001f));
        }
        const Collider& collider = *object.Get<Collider>();
        EXPECT_THAT(collider.ClosestPoint(ray.origin), IsNear(Vec3(0, 3, 0), 0.015f));
        EXPECT_NEAR(collider.WorldBounds().max.y, 3.0f, 0.03f);
        EXPECT_EQ(physics::OverlapSphere({0, 4, 0}, 1.1f).size(), 1u);
        EXPECT_EQ(physics::OverlapCapsule({-1, 4, 0}, {1, 4, 0}, 0.9f).size(), 0u);
        // Sizes are full lengths: turned upright, the bar reaches 1.1 down from 4, to 2.9. Left
        // lying, it ends at 3.95.
        EXPECT_EQ(physics::OverlapBox({0, 4, 0}, {2.2f, 0.1f, 0.1f}, Euler(0, 0, 90)).size(), 1u);
        EXPECT_EQ(physics::OverlapBox({0, 4, 0}, {2.2f, 0.1f, 0.1f}, {}).size(), 0u);
    }
}

TEST(PhysicsQueries, ARayMeetsATurnedBoxOnTheFaceThatItReachesFirst)
{
    TestWorld world;
    Collider& post = Block({}, {4, 1, 1});
    post.Object().SetRotation(Euler(0, 0, 90)); // Stood on its end, 4 m tall.
    const auto hit = physics::Raycast({{-5, 1.5f, 0}, axis::right}, 10);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(Vec3(-0.5f, 1.5f, 0), 1e-3f));
    EXPECT_THAT(hit->normal, IsNear(axis::left, 1e-3f));
    EXPECT_NEAR(physics::Raycast({{0.2f, 9, 0.3f}, axis::down}, 10)->distance, 7.0f, 1e-3f) << "its top";
    // The turned post spans 0.5 either way in x and z and 2 in y, so 2.5 and 0.6 just clear it.
    // The last ray does not report the face it leaves by.
    const std::pair<Ray, const char*> misses[] = {{{{-5, 2.5f, 0}, axis::right}, "over its top"},
                                                  {{{-5, 1.5f, 0}, axis::left}, "away from it"},
                                                  {{{-5, 0, 0.6f}, axis::right}, "beside it"},
                                                  {{{0, 1, 0}, axis::right}, "from inside it"}};
    for (const auto& [ray, why] : misses)
        EXPECT_FALSE(physics::Raycast(ray, 10)) << why;
    EXPECT_FALSE(physics::Raycast({{-5, 1.5f, 0}, axis::right}, 4)) << "short of it";
}

TEST(PhysicsQueries, SlantedRaysFindTheSamePointOnBoxAndMesh)
{
    for (bool isSheet : {false, true}) {
        TestWorld world;
        isSheet ? void(Sheet()) : void(Floor());
        for (int i = 0; i < 200; ++i) {
            const Vec3 from(Random().Range(-200.0f, 200.0f), Random().Range(0.01f, 30.0f),
                            Random().Range(-200.0f, 200.0f));
            // A point at height 0, up to 19 m to the side of the start, so rays run from straight
            // down to almost level. The longest is about 36 m, well within the reach.
            const Vec3 to = Horizontal(from) + Yaw(Random().Range(0.0f, 360.0f)) * axis::forward * float(i % 20);
            const auto hit = physics::Raycast({from, to - from}, 100);
            ASSERT_TRUE(hit) << i;
            EXPECT_THAT(hit->point, IsNear(to, 0.02f));
            EXPECT_THAT(hit->normal, IsNear(axis::up, 0.001f));
        }
    }
}

TEST(PhysicsQueries, WorldTrianglesEncloseTheShapeFacingOut)
{
    TestWorld world;
    Collider& box = Block({5, 1, 0}, {1, 2, 3});
    box.Object().SetEulerAngles({10, 20, 30});
    for (auto [collider, volume, tolerance] : {std::tuple<Collider*, float, float>{&box, 6.0f, 0.01f},
                                               {&NewObject("Pill").Add<CapsuleCollider>(), 1.31f, 0.25f}}) {
        const std::vector<Vec3> corners = collider->WorldTriangles();
        float enclosed = 0.0f;
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            // The signed volume of the tetrahedron from the origin to this triangle. Over a closed
            // surface facing out these add up to its volume wherever the origin is; a triangle
            // wound the other way counts with the wrong sign.
            enclosed += Dot(corners[i], Cross(corners[i + 1], corners[i + 2])) / 6.0f;
            EXPECT_THAT(collider->ClosestPoint(corners[i]), IsNear(corners[i], 0.02f));
        }
        EXPECT_NEAR(enclosed, volume, tolerance);
    }
    EXPECT_EQ(Sheet().WorldTriangles().size(), 6u);
}

} // namespace
} // namespace vorrel
