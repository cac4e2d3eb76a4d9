/*
 * Applies five single-axis changes to a turned child and checks that each acts in its own space.
 */
#include "game/core/transform_extension.h"

#include "support/test_world.h"

namespace vorrel {
namespace {

using namespace TransformExtension;

TEST(TransformExtension, ChangesOneAxisInTheRightSpace)
{
    TestWorld world;
    SceneObject& object = Scenes().Active().Add("parent", {10, 0, 0}, Yaw(90)).AddChild("child", {}, Euler(20, 30, 40));
    object.SetLocalScale({1, 2, 3});

    SetEulerAngleZ(object, 0.0f);
    AddLocalEulerAngleY(object, 5.0f);
    AddPositionX(object, 2.0f);
    SetLocalPositionY(object, 4.0f);
    AddLocalScaleX(object, 0.5f);

    // The world yaw starts at 90 + 30 = 120 and gains 5. Under the parent's turn, 2 along world x
    // becomes 2 along local z.
    EXPECT_THAT(object.EulerAngles(), IsNear(Vec3(20, 125, 0), 0.01f));
    EXPECT_THAT(object.LocalPosition(), IsNear(Vec3(0, 4, 2), 1e-4f));
    EXPECT_EQ(object.LocalScale(), Vec3(1.5f, 2, 3));
}

} // namespace
} // namespace vorrel
