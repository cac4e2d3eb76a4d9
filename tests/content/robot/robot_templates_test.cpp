/*
 * Builds the ride robot from its template and compares the foot places and limb lengths stored in
 * its legs with the measures of the robot model.
 */
#include "content/robot/robot_models.h"
#include "content/robot/robot_templates.h"
#include "game/mechanisms/walking/strida_skel.h"
#include "game/mechanisms/walking/strida_stepper5.h"

#include "support/test_world.h"

namespace vorrel {
namespace {

namespace robot = models::robot;

TEST(RobotTemplate, ItsBakeGivesEachLegTheFootPlaceItWasPosedWith)
{
    TestWorld world;
    // Set off the origin and turned, so that foot places kept in world space would not match the
    // relative values below.
    SceneObject& ride = Instantiate(RideRobotTemplate(), {Vec3(5, 0, 5), Yaw(40)});
    auto* walker = ride.GetInChildren<strida::StridaStepper5>();
    ASSERT_NE(walker, nullptr);
    std::vector<Vec3> comforts;
    for (auto* leg : walker->Object().GetAllInChildren<strida::StridaStep2>())
        comforts.push_back(leg->step.comfortPosRel);
    ASSERT_EQ(comforts.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(comforts[i].y, -robot::bodyHeight, 1e-4f) << "the feet rest on the ground";
        EXPECT_NEAR(std::fabs(comforts[i].z), 1.0f, 1e-4f) << "a metre out to each side";
    }
    // Opposite signs give a negative product. Two feet on one side would pass the check in the
    // loop but give about 1 here.
    EXPECT_LT(comforts[0].z * comforts[1].z, 0) << "one leg each side";
    for (auto* limb : ride.GetAllInChildren<strida::StridaSkelLimb1>())
        EXPECT_NEAR(limb->maxLen, robot::thigh + robot::shin, 1e-5f);
}

} // namespace
} // namespace vorrel
