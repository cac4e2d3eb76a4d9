/*
 * Checks small scene components one at a time: hiding distant characters, putting a body to sleep,
 * moving by pinch, tiling a box, colouring an image, the underwater look and fish that avoid each
 * other. A test builds objects in a TestWorld, sets a component's fields and lets it act, then
 * reads what it did to its neighbours, such as a renderer, an image or the camera. Some components
 * keep state between frames, so the order of the steps in a test can matter.
 */
#include "engine/input/input_state.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/update_manager.h"
#include "game/ui/scene_components/character_distance_checker.h"
#include "game/ui/scene_components/decorative_motion.h"
#include "game/ui/scene_components/master_cube.h"
#include "game/ui/scene_components/physics_tweaks.h"
#include "game/ui/scene_components/touch_manipulation.h"
#include "game/ui/scene_components/ui_widgets.h"
#include "game/ui/scene_components/underwater_switch.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

TEST(CharacterDistanceChecker, HidesBeyondTheFarDistanceOrBehindAndShowsOnlyWellWithin)
{
    TestWorld world;
    NewObject("Camera").Add<Camera>();
    SceneObject& person = NewObject("Person");
    auto& body = person.Add<MeshRenderer>();
    auto& hat = person.AddChild("Hat").Add<MeshRenderer>();
    hat.SetEnabled(false); // Hidden on purpose, and so it stays.
    auto& checker = person.Add<CharacterDistanceChecker>();
    checker.obj = person;

    // The steps build on each other. Going out, 39 still shows and 41 hides; coming back, 37 stays
    // hidden and 34 shows, so a character near the limit does not flicker. At -5 it is behind the
    // camera, which hides it although it is close.
    for (const auto& [z, isShown] : {std::pair{10.0f, true},
                                     {39.0f, true},
                                     {41.0f, false},
                                     {37.0f, false},
                                     {34.0f, true},
                                     {-5.0f, false},
                                     {20.0f, true}}) {
        person.SetPosition({0, 0, z});
        world.RunFrames();
        EXPECT_EQ(body.IsEnabled(), isShown) << "at " << z;
        EXPECT_FALSE(hat.IsEnabled());
    }
    // Here the person is neither in front nor behind. That counts as out of view, though a
    // distance of 10 is well within the limit.
    person.SetPosition({10, 0, 0}); // Exactly at the side.
    world.RunFrames();
    EXPECT_FALSE(body.IsEnabled());
}

TEST(RigidbodySleep, PutsTheBodyToSleepAfterItsTimeAndGoes)
{
    TestWorld world;
    NewObject("Ticks").Add<UpdateManager>();
    SceneObject& crate = NewObject("Crate");
    crate.SetPosition({0, 5, 0});
    crate.Add<BoxCollider>();
    auto& body = crate.Add<Rigidbody>();
    // A Ref and not a plain reference, because the component removes itself: the last check
    // accepts one that is gone already or one that is only marked as removed.
    const Ref<RigidbodySleep> sleep = &crate.Add<RigidbodySleep>();
    // The body is due to sleep at about 5 s: still awake at 4.9, asleep by 5.1.
    world.RunFor(4.9f);
    EXPECT_FALSE(body.IsSleeping());
    world.RunFor(0.2f);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_TRUE(!sleep || sleep->IsRemoved()) << "its work done, it goes";
}

TEST(PinchMove2, MovesOnlyWithExactlyTwoFingers)
{
    TestWorld world;
    SceneObject& viewer = NewObject("Viewer");
    auto& pinch = viewer.Add<PinchMove2>();
    pinch.sensitivityZ = 0.1f;
    for (const auto& [fingers, moves] : {std::pair{1, false}, {3, false}, {2, true}}) {
        // Back to the start for each count, so that the position tells of this case alone.
        viewer.SetLocalPosition({});
        for (int i = 0; i < fingers; ++i)
            Input().FeedFinger(i, {100.0f + 200.0f * float(i), 300}, true);
        world.RunFrames();
        for (int i = 0; i < fingers; ++i) // Together by 20 pixels.
            Input().FeedFinger(i, {110.0f + 180.0f * float(i), 300}, true);
        world.RunFrames(2);
        EXPECT_EQ(viewer.LocalPosition().z != 0.0f, moves) << fingers << " fingers";
        if (moves) {
            // The gap between the two fingers shrinks from 200 to 180 pixels, and 20 * 0.1 gives
            // 2.
            EXPECT_NEAR(viewer.LocalPosition().z, 2.0f, 1e-4f);
        }
        // Lifted again, so that the next count starts with no finger down.
        for (int i = 0; i < fingers; ++i)
            Input().FeedFinger(i, {}, false);
        world.RunFrames(2);
    }
}

TEST(MasterCube, TilesEachFaceByTheBoxsSizeAndLeavesAFaceScaledToNothing)
{
    TestWorld world;
    // Two vertices are enough, one for the front and one for the back. Both start at (1, 1), so a
    // change shows which face was tiled.
    auto box = std::make_shared<Mesh>();
    box->vertices.resize(2);
    box->vertices[0].uv = {1, 1};
    box->vertices[1].uv = {1, 1};
    SceneObject& wall = NewObject("Wall");
    wall.SetLocalScale({2, 1, 1});
    auto& renderer = wall.Add<MeshRenderer>();
    auto& cube = wall.Add<MasterCube>();
    cube.mesh = box;
    cube.front.uvs = {{.index = 0}};
    cube.back.uvs = {{.index = 1}};
    // A scale with a 0 in it leaves the face's coordinates as they were, where multiplying would
    // flatten them to 0. The front, on a wall 2 wide and 1 high, goes from (1, 1) to (2, 1).
    cube.back.scale = {0, 1};
    world.RunFrames();
    EXPECT_EQ(renderer.mesh->vertices[0].uv, Vec2(2, 1));
    EXPECT_EQ(renderer.mesh->vertices[1].uv, Vec2(1, 1));
}

TEST(ImageColorChanger, TakesOnlyAColourThatReads)
{
    TestWorld world;
    SceneObject& swatch = NewObject("Swatch");
    auto& image = swatch.Add<Image>();
    auto& changer = swatch.Add<ImageColorChanger>();
    changer.colorType = ImageColorChanger::ColorType::Green;
    changer.OnChangedColor();
    EXPECT_EQ(image.color, Color::Hex(0x92C751));
    changer.ColorDictionary[ImageColorChanger::ColorType::Green] = "#92C7";
    // White first, so that leaving the image alone can be told from painting it green again.
    image.color = Color::White();
    changer.OnChangedColor();
    EXPECT_EQ(image.color, Color::White());
}

/// A camera with the underwater look on it.
class Underwater : public testing::Test {
protected:
    Underwater() { look._mat = std::make_shared<ScreenMaterial>("underwater"); }

    // Members are built in the order they are declared, and this order is needed: the world must
    // exist before the eye, and the camera before the look. The constructor's body, which sets the
    // material, runs after them.
    TestWorld world;
    SceneObject& eye = NewObject("Camera");
    Camera& camera = eye.Add<Camera>();
    UnderwaterEffect& look = eye.Add<UnderwaterEffect>();
};

TEST_F(Underwater, TheEffectPassesItsSettingsEachFrameAndLeavesTheCameraPlainWhenOff)
{
    world.RunFrames();
    ASSERT_EQ(camera.screenEffect, look._mat);

    // Set once the effect is in place, so the values can reach the material only if a later frame
    // passes them on. Six different numbers would show up two names that were swapped.
    look._noiseFrequency = 1;
    look._noiseSpeed = 2;
    look._noiseScale = 3;
    look._pixelOffset = 4;
    look._depthStart = 5;
    look._depthDistance = 6;
    world.RunFrames();
    const std::map<std::string, float> passed{{"_NoiseFrequency", 1}, {"_NoiseSpeed", 2}, {"_NoiseScale", 3},
                                              {"_PixelOffset", 4},    {"_DepthStart", 5}, {"_DepthDistance", 6}};
    EXPECT_EQ(look._mat->Floats(), passed);

    // Switching off and on acts on the camera at once, with no frame run in between.
    look.SetEnabled(false);
    EXPECT_EQ(camera.screenEffect, nullptr);
    look.SetEnabled(true);
    EXPECT_EQ(camera.screenEffect, look._mat);
    const auto other = std::make_shared<ScreenMaterial>("other");
    camera.screenEffect = other;
    look.SetEnabled(false);
    EXPECT_EQ(camera.screenEffect, other) << "another's effect is left alone";
}

TEST_F(Underwater, TheSwitchTurnsTheEffectOnOnlyBelowASurfaceInsideTheWater)
{
    look.SetEnabled(false);
    auto& water = eye.Add<UnderwaterSwitch>();
    water.effect = look;
    water.waters = {{.reach = 100, .surface = -1.5f, .isSquare = true, .isAround = true}, // A sea round an island.
                    {.centre = {50, 50}, .reach = 10, .surface = 0.2f}};                  // A pond on it.
    // Being under water takes both a place in a water's area and a height below its surface. (0,
    // -2, 0) is low enough but on the island, and (120, -1, 0) is out at sea but above -1.5. For
    // the pond, (57, 57) lies about 9.9 from the centre, within the reach of 10, while (58, 58)
    // lies about 11.3 away.
    for (const auto& [at, isUnder] : {std::pair{Vec3(0, -2, 0), false},
                                      {Vec3(120, -2, 0), true},
                                      {Vec3(90, -2, -120), true}, // Beyond one side only.
                                      {Vec3(120, -1, 0), false},
                                      {Vec3(57, 0.1f, 57), true}, // Inside the pond's circle, not its square.
                                      {Vec3(58, 0.1f, 58), false},
                                      {Vec3(50, 0.3f, 50), false},
                                      {Vec3(0, -2, 0), false}}) {
        eye.SetPosition(at);
        world.RunFrames();
        EXPECT_EQ(look.IsEnabled(), isUnder) << at.x << " " << at.y << " " << at.z;
        EXPECT_EQ(camera.screenEffect != nullptr, isUnder);
    }
}

// Two fish that set out for the same one of two points part before they get there, whichever they chose: the one
// behind meets the other and turns for the other point, so that they never come to rest together.
TEST(PolyFishMoving, AFishThatMeetsAnotherBoundForTheSamePointTurnsForAnother)
{
    // Several seeds, so that the result does not hang on one lucky course.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        TestWorld world(seed);
        SceneObject& points = NewObject("Fish Points");
        points.AddChild("Point", Vec3(0, 0, 6));
        points.AddChild("Point", Vec3(6, 0, 0));
        std::vector<SceneObject*> fish;
        // They start 0.6 apart, twice the hitRange. Equal ends of the speed range give both the
        // same speed, so they cannot part merely because one is faster.
        for (float z : {0.6f, 0.0f}) {
            SceneObject& koi = NewObject("Koi");
            koi.SetPosition({0, 0, z});
            auto& swim = koi.Add<PolyFishMoving>();
            swim.target = points;
            swim.fishSpeedRange = {0.8f, 0.8f};
            swim.hitRange = 0.3f;
            fish.push_back(&koi);
        }
        // At a speed of 0.8, twenty seconds allow for 16 units, while either point is only about 6
        // away, so both fish have had time to arrive.
        world.RunFor(20.0f);
        // Fish resting at one point would be almost 0 apart, whereas the two points lie about 8.5
        // from each other.
        EXPECT_GT(Distance(fish[0]->Position(), fish[1]->Position()), 1.0f) << "seed " << seed;
    }
}

} // namespace
} // namespace vorrel
