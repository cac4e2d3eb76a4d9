/*
 * Runs the city for three seconds and checks that its moving scenery does move: a wheel turns, a
 * blimp and a helicopter circle the world's origin, and a drone follows the player. Positions are
 * noted first and compared afterwards, so the run between them is what each check measures.
 */
#include "engine/scene/find.h"
#include "game/core/scene_name.h"
#include "game/mechanisms/props/bucket_wheel_rotation.h"
#include "game/mechanisms/props/iron_rod.h"
#include "game/mechanisms/props/random_variation.h"
#include "game/mechanisms/props/simple_forward.h"
#include "game/minigames/cameras/camera_follow.h"
#include "game/minigames/cameras/random_camera_rotation.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

TEST(CityScenery, TheWorksTurnTheSkiesMoveAndTheNewsDroneKeepsOverTheDeer)
{
    PlayerGame game({.scene = SceneName::City});
    game.RunFor(0.5f);
    const BucketWheelRotation* wheel = FindFirst<BucketWheelRotation>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(FindAll<IronRod>().size(), 2u);
    const SceneObject& blimp = FindFirst<SimpleForward>()->Object();
    const SceneObject& helicopter = FindFirst<RandomCameraRotation>()->Object();
    const SceneObject& drone = FindFirst<CameraFollow>()->Object();
    const Vec3 blimpFrom = blimp.Position();
    // The horizontal distance from the origin, with height left out. It stays the same on a round
    // course, however far along it the helicopter has come.
    const float helicopterRadius = Length(Vec2(helicopter.Position().x, helicopter.Position().z));
    const float wheelFrom = wheel->angle;

    const Vec3 offset = drone.Position() - game.Position();
    // The offset is taken before this jump, so the drone must cover the whole distance to be back
    // at the same offset.
    game.Teleport({-60, 0, 50});
    game.RunFor(3.0f);
    EXPECT_LT(wheel->angle, wheelFrom - 100.0f) << "the wheel digs on";
    EXPECT_GT(blimp.Position().x, blimpFrom.x + 3.0f) << "the blimp drifts east";
    EXPECT_NEAR(Length(Vec2(blimp.Position().x, blimp.Position().z)), Length(Vec2(blimpFrom.x, blimpFrom.z)), 0.5f)
        << "and keeps to its round course, so that it comes back";
    // Eastward is +X, so a forward vector with a positive Z part has begun to turn left.
    EXPECT_GT((blimp.Rotation() * axis::forward).z, 0.05f) << "turning to its left";
    EXPECT_NEAR(Length(Vec2(helicopter.Position().x, helicopter.Position().z)), helicopterRadius, 0.1f);
    EXPECT_NEAR(drone.Position().x - game.Position().x, offset.x, 0.5f) << "the drone followed the deer";
    EXPECT_NEAR(drone.Position().z - game.Position().z, offset.z, 0.5f);

    int sellers = 0;
    // Counts the active skins over all choices, so both none and two at once fail the check.
    for (const RandomSkinnedMesh* choice : FindAll<RandomSkinnedMesh>())
        for (const Ref<SkinnedMeshRenderer>& skin : choice->Skins)
            sellers += skin->Object().IsActive() ? 1 : 0;
    EXPECT_EQ(sellers, 1) << "the balloon seller wears one set of clothes";
}

} // namespace
} // namespace vorrel
