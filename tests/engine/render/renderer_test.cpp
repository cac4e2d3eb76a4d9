/*
 * Draws small scenes into an off-screen window and checks the pixels read back, along with the
 * renderer's counts of triangles, shadow triangles and draw calls. Most tests share a fixture with
 * a world, a window, a renderer and a camera: a test places objects, calls Draw, then asks for the
 * colour at a pixel or at a point in the world. Those lookups read the last picture taken, so a
 * change to the scene shows only after another Draw. The last two tests take no picture and check
 * the camera's projection and a sign that faces it.
 */
#include "engine/render/renderer.h"

#include "drive/temporary_folder.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/resolution_governor.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/detail_levels.h"
#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/face_camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/shadow_budget.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/storage/user_data.h"
#include "kits/modelling/model_builder.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

// The window, the screen and the row length in Pixel must agree on this size. The middle of the
// picture is at pixel 48.
constexpr int frameSize = 96;
constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};

/// A square two metres wide that faces -Z.
std::shared_ptr<Mesh> Square(const Color& color = {})
{
    auto mesh = std::make_shared<Mesh>();
    // The corners run clockwise from the lower left as seen from -Z, which makes that side the
    // front. The texture starts at the upper left: corner (-1, 1) gets (0, 0) and corner (1, -1)
    // gets (1, 1).
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
        mesh->vertices.push_back({Vec3(corner, 0), axis::back, color, Vec2(corner.x + 1, 1 - corner.y) * 0.5f});
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->Commit();
    return mesh;
}

// Compares red, green and blue as one distance and leaves alpha out. The tolerance is about 15 of
// a byte's 255 steps.
MATCHER_P(Shows, color, "")
{
    return Distance(arg, Vec3(color.r, color.g, color.b)) < 0.06f;
}

/// A camera 10 m before the origin, looking at it, in a small window with a black background.
class Drawing : public testing::Test {
protected:
    Drawing()
    {
        Screen().width = Screen().height = frameSize;
        camera.Object().SetPosition({0, 0, -10});
    }

    // Objects share the one unlit material, so they show their plain colours, and a change to that
    // material reaches all that still use it. Tests about light replace it on the returned
    // component.
    template <class T = MeshRenderer>
    T& Place(MeshPtr mesh, const Vec3& position = {}, const Quat& rotation = {})
    {
        T& placed = NewObject("thing").Add<T>();
        placed.mesh = std::move(mesh);
        placed.material = unlit;
        placed.Object().SetPose(position, rotation);
        return placed;
    }

    // Reads the picture back at once, so the lookups and LastStats describe the same frame. The
    // world does not advance here; a test that needs time to pass runs the frames itself.
    void Draw(const Overlay& overlay = {})
    {
        renderer.Draw(overlay);
        frame = renderer.ReadFrame();
    }

    Vec3 Pixel(int x, int y) const
    {
        // Rows run from the top with four bytes to a pixel: pixel (72, 24) starts at byte (24 * 96
        // + 72) * 4 = 9504.
        const std::uint8_t* bytes = &frame.pixels.at(std::size_t(y * frameSize + x) * 4);
        return Vec3(bytes[0], bytes[1], bytes[2]) / 255.0f;
    }

    // Projects with the camera's present pose, not the one the picture was taken with, so call
    // Draw after moving the camera. The point must lie in view.
    Vec3 At(const Vec3& point) const
    {
        const Vec3 pixel = camera.WorldToScreen(point);
        return Pixel(int(pixel.x), int(pixel.y));
    }

    // Members are built in this order and destroyed in reverse, so the world is there before the
    // camera's object is made and outlives the window and the renderer.
    TestWorld world;
    Window window{{.size = {frameSize, frameSize}, .offscreen = true}};
    Renderer renderer{DrawQuality::Fast};
    Camera& camera = NewObject("camera").Add<Camera>();
    MaterialPtr unlit = std::make_shared<Material>(Material{.isLit = false});
    Texture frame;
};

TEST_F(Drawing, XIsRightYIsUpAndOnlyFrontsShow)
{
    Place(Square(red), {3, 3, 0});
    // Turned by 180 degrees, this square shows the camera its back and must leave black. The blue
    // one below is mirrored by a negative scale, which reverses its winding, and must show all the
    // same.
    Place(Square(green), {-3, 3, 0}, Yaw(180));
    Place(Square(blue), {-3, -3, 0}).Object().SetLocalScale({-1, 1, 1});
    Draw();
    EXPECT_THAT(Pixel(72, 24), Shows(red));
    EXPECT_THAT(Pixel(24, 24), Shows(Color::Black()));
    EXPECT_THAT(Pixel(24, 72), Shows(blue)) << "a mirrored object keeps its front";
}

TEST_F(Drawing, ThingsOutOfViewCastShadowsNearAndFarAndNothingShadesItself)
{
    NewObject("light").Add<Environment>().towardsSun = {1, 1, 0};
    // Both heights see about the same ground: 10 m up with a 60 degree view reaches 5.8 m to each
    // side, 60 m up with 10 degrees reaches 5.2 m. What differs is how far the shadow lies from
    // the camera.
    for (float height : {10.0f, 60.0f}) {
        camera.Object().SetPose({0, height, 0}, Euler(90, 0, 0));
        camera.fieldOfView = 600.0f / height;
        MeshRenderer& ground = Place(Square(), {}, Euler(90, 0, 0));
        ground.Object().SetLocalScale(Vec3(20));
        ground.material = nullptr;
        // The light falls at 45 degrees towards -X, so a roof at (20, 20) shades the ground from x
        // = -1 to 1 while it stands far outside the view itself. The point at x = 3 stays in the
        // sun.
        MeshRenderer& roof = Place(Square(), {20, 20, 0}, Euler(90, 0, 0));
        Draw();
        EXPECT_LT(At({}).r, At({3, 0, 0}).r - 0.2f) << height;
        // Row 10 lies more than 4 m from the middle, clear of the roof's shadow, so an even shade
        // along it means that the ground does not shade itself.
        for (int x = 0; x < frameSize; ++x)
            ASSERT_THAT(Pixel(x, 10), IsNear(At({3, 0, 0}), 0.01f)) << height;

        roof.castsShadow = false;
        Draw();
        EXPECT_THAT(At({}), IsNear(At({3, 0, 0}), 0.01f)) << height;
    }
}

TEST_F(Drawing, InSoftwareTheFarShadowsFollowTheirCasterEveryOtherFrameAndACutAtOnce)
{
    NewObject("light").Add<Environment>().towardsSun = {1, 1, 0};
    camera.Object().SetPose({0, 60, 0}, Euler(90, 0, 0));
    camera.fieldOfView = 10.0f;
    MeshRenderer& ground = Place(Square(), {}, Euler(90, 0, 0));
    ground.Object().SetLocalScale(Vec3(20));
    ground.material = nullptr;
    MeshRenderer& roof = Place(Square(), {20, 20, 0}, Euler(90, 0, 0));
    // Pairs one world frame with one drawn frame. The count it returns tells whether a cascade was
    // redrawn, as a kept one adds no triangles.
    const auto drawNextFrame = [&] {
        world.RunFrames(1);
        Draw();
        return renderer.LastStats().shadowTriangles;
    };
    const int whole = drawNextFrame();
    const float shaded = At({}).r;
    EXPECT_LT(shaded, At({3, 0, 0}).r - 0.2f) << "the roof's shadow falls far from the camera";

    // The shadow moves to z = 100, off the ground, which ends at z = 20. The shade is checked
    // after the second frame because the first still uses the old far cascade.
    roof.Object().SetPosition({20, 20, 100});
    EXPECT_LT(drawNextFrame(), whole) << "the far cascade is kept for a frame";
    EXPECT_GT(drawNextFrame(), 0);
    EXPECT_GT(At({}).r, shaded + 0.2f) << "and then follows the roof away";

    // Roof and camera jump together, so the same view comes back over another spot. The count must
    // be whole again in the very first frame, without the delay seen above.
    roof.Object().SetPosition({20, 20, -12});
    camera.Object().SetPosition({0, 60, -12});
    EXPECT_EQ(drawNextFrame(), whole) << "a cut draws both cascades";
    EXPECT_LT(At({0, 0, -12}).r, At({3, 0, -12}).r - 0.2f);
}

TEST_F(Drawing, ACasterNearTheCameraIsDrawnIntoTheNearCascadeAlone)
{
    NewObject("light").Add<Environment>().towardsSun = {1, 1, 0};
    camera.Object().SetPose({0, 10, 0}, Euler(90, 0, 0));
    camera.fieldOfView = 60.0f;
    MeshRenderer& ground = Place(Square(), {}, Euler(90, 0, 0));
    ground.Object().SetLocalScale(Vec3(200));
    ground.material = nullptr;
    Draw();
    const int groundOnly = renderer.LastStats().shadowTriangles;
    EXPECT_EQ(groundOnly, 2 * ground.mesh->TriangleCount()) << "the ground reaches past the near cascade";

    // The board spans x from -1.5 to 1.5 at 2 m up, so its shadow lies from -3.5 to -0.5. The
    // camera sees x = -2 just past the board's edge, on a line that crosses the board's height at
    // x = -1.6.
    MeshRenderer& board = Place(Square(), {0, 2, 0}, Euler(90, 0, 0));
    board.Object().SetLocalScale(Vec3(1.5f));
    Draw();
    // The ground's 2 triangles go into both cascades and make 4; the board's 2 are added once, for
    // 6.
    EXPECT_EQ(renderer.LastStats().shadowTriangles, groundOnly + board.mesh->TriangleCount());
    EXPECT_LT(At({-2, 0, 0}).r, At({3, 0, 0}).r - 0.2f) << "its shadow shows";
}

TEST_F(Drawing, AShadowsEdgeStandsStillWhileTheCameraMoves)
{
    NewObject("light").Add<Environment>().towardsSun = {1, 1, 0};
    Place(Square(), {}, Euler(90, 0, 0)).material = nullptr;
    // The roof's centre is cast to x = 4 - 3 = 1 and its half width is 1, so the slanted edge
    // crosses the middle row close to x = 0, with light on the left and shade on the right.
    Place(Square(), {4, 3, 0}, Euler(90, 20, 0));
    camera.isOrthographic = true;
    camera.orthographicSize = 0.3f;
    std::vector<Vec3> edge;
    // Seen straight down without perspective, the ground looks the same from each height, so a
    // difference between the rows can come only from the shadow.
    for (float height : {2.0f, 2.017f, 2.41f}) {
        camera.Object().SetPose({0, height, 0}, Euler(90, 0, 0));
        Draw();
        ASSERT_GT(Pixel(0, 48).r, Pixel(frameSize - 1, 48).r + 0.2f);
        for (int x = 0; x < frameSize; ++x) {
            // The first 96 entries are the row from the first height and serve as the measure;
            // later rows are appended behind them and compared with edge[x].
            edge.push_back(Pixel(x, 48));
            ASSERT_THAT(edge.back(), IsNear(edge[x], 0.02f)) << height;
        }
    }
}

TEST_F(Drawing, ASkinStretchesIntoViewAfterALooseBone)
{
    const auto mesh = Square(green);
    mesh->skin = {{{0}}, {{0}}, {{1}}, {{1}}};
    mesh->bindPoses.resize(2);
    mesh->blendShapes = {{"raised", std::vector(4, Vec3(0, 3, 0))}};
    auto& neck = Place<SkinnedMeshRenderer>(mesh, {-40, 0, 0});
    SceneObject& head = neck.Object().AddChild("head");
    neck.bones = {neck.Object(), head};
    Draw();
    EXPECT_EQ(renderer.LastStats().triangles, 0);

    // The bones now stand 80 m apart with the view between them, the left corners on one and the
    // right corners on the other. The skin shows only if its bounds follow the bones and not just
    // its object.
    head.SetParent(nullptr);
    head.SetPosition({40, 0, 0});
    Draw();
    EXPECT_THAT(At({}), Shows(green));

    // The full weight lifts the square from between -1 and 1 to between 2 and 4 m, which empties
    // the origin.
    neck.blendShapeWeights = {1.0f};
    Draw();
    EXPECT_THAT(At({}), Shows(Color::Black()));
    EXPECT_THAT(At({0, 3, 0}), Shows(green));
}

TEST_F(Drawing, ASkinnedVertexFollowsItsTwoBonesByTheirWeights)
{
    const auto mesh = Square(green);
    const BoneWeights root{{0, 1}, {1.0f, 0.0f}};
    // A right corner goes half with the root and half with the tip: 0.5 * 1 + 0.5 * 3 = 2 m.
    // Unblended it would end at 1 or 3 m, which the checks at 1.6 and 2.4 m rule out.
    const BoneWeights between{{0, 1}, {0.5f, 0.5f}};
    mesh->skin = {root, root, between, between};
    mesh->bindPoses.resize(2);
    auto& skin = Place<SkinnedMeshRenderer>(mesh);
    SceneObject& tip = skin.Object().AddChild("tip", {2, 0, 0});
    skin.bones = {skin.Object(), tip};
    Draw();
    EXPECT_THAT(At({1.6f, 0, 0}), Shows(green)); // The right edge has gone half the tip's way, to 2 m.
    EXPECT_THAT(At({2.4f, 0, 0}), Shows(Color::Black()));
}

TEST_F(Drawing, ASkinOutOfSightTakesNoBonesAndLeavesTheNextOneItsOwn)
{
    const auto mesh = Square(green);
    const BoneWeights root{{0, 1}, {1.0f, 0.0f}};
    const BoneWeights tipped{{0, 1}, {0.0f, 1.0f}};
    mesh->skin = {root, root, tipped, tipped};
    mesh->bindPoses.resize(2);
    for (const Vec3& place : {Vec3(0, 0, -30), Vec3()}) {
        auto& skin = Place<SkinnedMeshRenderer>(mesh, place);
        skin.bones = {skin.Object(), skin.Object().AddChild("tip", {2, 0, 0})};
        skin.castsShadow = false; // Or the sun could see the one behind the camera.
    }
    // Two bones of three rows make 6. With the skin behind the camera included there would be 12.
    EXPECT_EQ(DrawList(View(camera)).BoneRows().size(), 2u * 3u) << "only the skin in view has its bones placed";
    Draw();
    EXPECT_THAT(At({2.6f, 0, 0}), Shows(green)); // The right edge follows its own tip, 2 m further on.
    EXPECT_THAT(At({-1.4f, 0, 0}), Shows(Color::Black()));
}

TEST_F(Drawing, CopiesShareOneCallAndKeepTheirTintsAndTheUnseenAreLeftOut)
{
    const MeshPtr mesh = Square();
    Place(mesh, {-3, 0, 0}).tint = red;
    Place(mesh, {3, 0, 0}).tint = blue;
    // The next four must not count: one behind the camera, one a kilometre off, one 10 m away with
    // a draw distance of 5 m, and one disabled. That leaves two squares of 2 triangles in a single
    // call.
    Place(mesh, {0, 0, -20});
    Place(mesh, {0, 0, 1000});
    Place(mesh).drawDistance = 5.0f;
    Place(mesh).SetEnabled(false);
    Draw();
    EXPECT_EQ(renderer.LastStats().drawCalls, 1);
    EXPECT_EQ(renderer.LastStats().triangles, 4);
    EXPECT_THAT(At({-3, 0, 0}), Shows(red));
    EXPECT_THAT(At({3, 0, 0}), Shows(blue));
}

TEST_F(Drawing, WhatASolidBoxHidesIsLeftOutOfViewYetCastsItsShadowAndWhatPeeksPastItStays)
{
    NewObject("light").Add<Environment>().towardsSun = {1, 1, -1};
    MeshRenderer& wall = Place(ModelBuilder().Use(blue).Box({}, Vec3(6)).Finish());
    // The wall and the peeking square cast nothing, so the shadow triangles counted below must
    // come from the hidden square.
    wall.castsShadow = false;
    MeshRenderer& hidden = Place(Square(red), {0, 0, 8});
    // The wall's near face is 7 m away and reaches 3 m to each side, so at 18 m it hides up to 3 /
    // 7 * 18 = 7.7 m. This square spans 6.5 to 8.5 m and shows its outer strip.
    MeshRenderer& peeking = Place(Square(green), {7.5f, 0, 8});
    peeking.castsShadow = false;
    Draw();
    EXPECT_EQ(renderer.LastStats().triangles, 12 + 2) << "the wall and what peeks past it";
    EXPECT_GE(renderer.LastStats().shadowTriangles, 2);
    EXPECT_THAT(At({8, 0, 8}), Shows(green));
    const Texture withHidden = frame;

    // The materials here are unlit, so the hidden square's shadow leaves no mark and the two
    // pictures must match byte for byte.
    hidden.SetEnabled(false);
    Draw();
    EXPECT_EQ(frame.pixels, withHidden.pixels) << "what was left out showed nothing";

    // Seen over the wall, the same square shows.
    hidden.SetEnabled(true);
    // From here the line to the red square comes down to the wall's height of 3 m at z = 3.5, half
    // a metre behind the wall.
    const Vec3 above(0, 12, -10);
    camera.Object().SetPose(above, LookRotation(Vec3(0, 0, 8) - above));
    Draw();
    EXPECT_THAT(At({0, 0, 8}), Shows(red));
}

TEST_F(Drawing, ACrowdIsCoarsenedToTheBudgetAndRecoversWhenItThins)
{
    camera.fieldOfView = 3.0f;
    const MeshPtr ball = ModelBuilder().Ellipsoid({}, Vec3(1.0f), 32).Finish();
    Place(ball, {0, 0, 20});
    Draw();
    const int alone = renderer.LastStats().triangles;

    std::vector<MeshRenderer*> crowd;
    // Adds balls until the crowd, at the lone ball's detail, would cost one and a half budgets.
    // They stand in one place, so the middle stays white only if some are still drawn.
    while (alone * int(crowd.size()) < DetailLevels::triangleBudget * 3 / 2)
        crowd.push_back(&Place(ball, {0, 0, 20}));
    Draw();
    EXPECT_LE(renderer.LastStats().triangles, DetailLevels::triangleBudget);
    EXPECT_THAT(At({}), Shows(Color::White()));

    for (MeshRenderer* member : crowd)
        member->SetEnabled(false);
    // Detail may come back over several frames, so the count is read after 25 and must then equal
    // the lone ball's exactly.
    for (int i = 0; i < 25; ++i)
        Draw();
    EXPECT_EQ(renderer.LastStats().triangles, alone);
}

TEST_F(Drawing, FramesFarLateCoarsenACrowdFurtherOnlyWhileTheResolutionIsLeftToTheGame)
{
    camera.fieldOfView = 3.0f;
    const MeshPtr ball = ModelBuilder().Ellipsoid({}, Vec3(1.0f), 32).Finish();
    for (int i = 0; i * ball->TriangleCount() < DetailLevels::triangleBudget * 3 / 2; ++i)
        Place(ball, {0, 0, 20});
    // The lower share is set from the start but must count only once isResolutionFitted is set:
    // the first measurement has to exceed the fitted budget, the second has to keep to it.
    Screen().fittedTriangleShare = ResolutionGovernor::triangleShares.back();
    const int fitted = int(float(DetailLevels::triangleBudget) * Screen().fittedTriangleShare);
    const auto drawn = [&] {
        for (int i = 0; i < 30; ++i)
            Draw();
        return renderer.LastStats().triangles;
    };
    EXPECT_GT(drawn(), fitted) << "the player's own resolution leaves the whole budget";
    Screen().isResolutionFitted = true;
    EXPECT_LE(drawn(), fitted);
    EXPECT_THAT(At({}), Shows(Color::White()));
}

TEST_F(Drawing, TheCoarserCopiesOfALoneFrameAreKeptInTheDataFolderForTheNextRun)
{
    const TemporaryFolder folder;
    World::Make<UserData>(folder.Path());
    Place(ModelBuilder().Ellipsoid({}, Vec3(1.0f), 32).Finish(), {0, 0, 15});
    Draw();
    const DrawStats first = renderer.LastStats();
    const std::filesystem::path kept = folder.Path() / "detail-levels";
    ASSERT_TRUE(std::filesystem::is_directory(kept));
    // Maps files to their times of writing, so the comparison notices a new file as well as one
    // written again.
    const auto written = [&] {
        std::map<std::filesystem::path, std::filesystem::file_time_type> files;
        for (const auto& file : std::filesystem::directory_iterator(kept))
            files[file.path()] = file.last_write_time();
        return files;
    };
    const auto files = written();
    EXPECT_FALSE(files.empty());

    // A second renderer starts without the first one's copies in memory, so it has to take them
    // from the folder.
    Renderer nextRun{DrawQuality::Fast};
    nextRun.Draw({});
    EXPECT_EQ(nextRun.LastStats().triangles, first.triangles);
    EXPECT_EQ(written(), files) << "the copies are taken, not made and written again";
}

TEST_F(Drawing, ACrowdOfCreaturesKeepsToTheBudgetHoweverLargeItGrows)
{
    camera.fieldOfView = 3.0f;
    const auto creature = std::make_shared<Mesh>(*ModelBuilder().Ellipsoid({}, Vec3(1.0f), 32).Finish());
    creature->skin.assign(creature->vertices.size(), BoneWeights{{0, 0}, {1.0f, 0.0f}});
    creature->bindPoses.resize(1);
    // At full detail this crowd would cost sixteen times the budget. The creatures hang wholly on
    // bone 0, which is their own object.
    const int crowd = 16 * DetailLevels::triangleBudget / creature->TriangleCount();
    for (int i = 0; i < crowd; ++i) {
        auto& member = Place<SkinnedMeshRenderer>(creature, {0, 0, 20});
        member.bones = {member.Object()};
    }
    for (int frame = 0; frame < 60; ++frame)
        Draw();
    EXPECT_LE(renderer.LastStats().triangles, DetailLevels::triangleBudget) << crowd << " creatures";
    EXPECT_THAT(At({}), Shows(Color::White()));
}

TEST_F(Drawing, ANearCrowdIsCoarsenedToTheBudgetWhileTheNearestKeepTheirDetail)
{
    const MeshPtr ball = ModelBuilder().Ellipsoid({}, Vec3(0.5f), 32).Finish();
    Place(ball, {0, 0, -7});
    for (int i = 0; i < 2 * DetailLevels::triangleBudget / ball->TriangleCount(); ++i)
        Place(ball, {0, 0, -4});
    Draw();
    EXPECT_LE(renderer.LastStats().triangles, DetailLevels::triangleBudget)
        << "the crowd is within full detail's reach";

    const DrawList list{View(camera)};
    DetailLevels details;
    // Repeats the choice outside the renderer. BeginFrame must come first, as it sees the whole
    // list while Choose is given a single item.
    details.BeginFrame(list);
    const auto nearest = std::ranges::min_element(list.Items(), {}, &DrawItem::distance);
    const auto farthest = std::ranges::max_element(list.Items(), {}, &DrawItem::distance);
    // Full detail is the original mesh itself and not an equal copy, so the pointers are compared.
    EXPECT_EQ(details.Choose(*nearest), ball);
    EXPECT_LT(details.Choose(*farthest)->TriangleCount(), ball->TriangleCount());
}

TEST_F(Drawing, ACrowdsShadowsKeepToWhatTheMainPassLeaves)
{
    NewObject("light").Add<Environment>().towardsSun = {1, 1, 0};
    camera.fieldOfView = 3.0f;
    const MeshPtr ball = ModelBuilder().Ellipsoid({}, Vec3(1.0f), 32).Finish();
    for (int i = 0; i < 2 * ShadowBudget::frameBudget / ball->TriangleCount(); ++i)
        Place(ball, {0, 0, 20});
    Draw();
    const DrawStats drawn = renderer.LastStats();
    EXPECT_GT(drawn.shadowTriangles, 0);
    // Shadows get what the main pass leaves of the frame's budget, but leastBudget at the least,
    // so even a view that uses up the frame may cast some.
    EXPECT_LE(drawn.shadowTriangles, std::max(ShadowBudget::frameBudget - drawn.triangles, ShadowBudget::leastBudget));
}

TEST_F(Drawing, SeeThroughThingsBlendFromFarToNear)
{
    const MeshPtr mesh = Square();
    // Placed from near to far, the reverse of the order needed for blending. Blue under half green
    // gives (0, 0.5, 0.5), and half red over that gives (0.5, 0.25, 0.25). The pale square behind
    // the solid blue one must add nothing.
    Place(mesh, {0, 0, -1}).tint = red.WithAlpha(0.5f);
    Place(mesh, {0, 0, 0}).tint = green.WithAlpha(0.5f);
    Place(mesh, {0, 0, 1}).tint = blue;
    Place(mesh, {0, 0, 2}).tint = Color::White().WithAlpha(0.9f);
    Draw();
    EXPECT_THAT(At({}), Shows(Color{0.5f, 0.25f, 0.25f}));
}

TEST_F(Drawing, RewrittenMeshesAndScrolledPicturesShow)
{
    const auto mesh = Square(red);
    Place(mesh).Object().SetLocalScale(Vec3(4));
    Draw();
    // The first Draw has already used the red vertices, so the new white ones show only if the
    // renderer takes up the change. White also lets the picture's own colours through.
    mesh->vertices = Square()->vertices;
    mesh->Commit();
    unlit->texture = std::make_shared<Texture>(Texture{2, 1, {0, 255, 0, 255, 0, 0, 255, 255}, true});
    unlit->uvScroll = {0.5f, 0.0f};
    Draw();
    EXPECT_THAT(At({-2, 0, 0}), Shows(green));
    // The point x = -2 on the 8 m wide square lies a quarter across the picture, in its green
    // half. One second of scrolling moves it by half a picture, into the blue.
    world.RunFor(1.0f);
    Draw();
    EXPECT_THAT(At({-2, 0, 0}), Shows(blue));
}

TEST_F(Drawing, WhatShinesShowsInTheDark)
{
    auto& environment = NewObject("light").Add<Environment>();
    // With these three lights black, what still shows must come from the object's own glow,
    // emission or spot, or from the lamplight in windows at night.
    environment.sunlight = environment.skylight = environment.groundlight = Color::Black();
    environment.lamplight = red;
    MeshRenderer& pane = Place(nullptr);
    struct Case {
        const char* name;
        Color shown;
        Vertex paint;
        Material material;
        float night = 0.0f;
    };
    for (const auto& [name, shown, paint, material, night] : std::vector<Case>{
             {"a window by day", Color::Black(), {.nightGlow = 1.0f}},
             {"a window at night", red, {.nightGlow = 1.0f}, {}, 1.0f},
             {"glow", green, {.glow = 1.0f}},
             {"dimmed glow", green.Shaded(0.5f), {.glow = 1.0f}, {.glowStrength = 0.5f}},
             {"emission", blue, {}, {.emission = blue}},
             {"a spot", red, {}, {.spotRadius = 5.0f, .spotColor = red}},
             {"a spot elsewhere", Color::Black(), {}, {.spotPosition = {9, 0, 0}, .spotRadius = 5.0f}},
         }) {
        const auto mesh = Square(green);
        // Only the two glow values are taken from the case's vertex; positions and the green
        // colour stay those of the square. The spot elsewhere starts at x = 9 - 5 = 4, beyond the
        // square's edge at 1.
        for (Vertex& vertex : mesh->vertices)
            std::tie(vertex.glow, vertex.nightGlow) = std::tie(paint.glow, paint.nightGlow);
        pane.mesh = mesh;
        pane.material = std::make_shared<Material>(material);
        environment.night = night;
        Draw();
        EXPECT_THAT(At({}), Shows(shown)) << name;
    }
}

TEST_F(Drawing, TheViewportAndTheOverlayKeepTheirPlacesAtAnyRenderScale)
{
    camera.viewport = {0.0f, 0.0f, 1.0f, 0.5f};
    camera.background = blue;
    Place(Square(green)).Object().SetLocalScale(Vec3(2));
    // The triangle covers the whole window, whose far corner has 96 + 96 = 192, below the long
    // side's 200. So it is the clip, given in window pixels, that confines the red to the lower
    // left at both scales.
    const Overlay overlay{
        {{.clip = Vec4(0, 80, 10, 96), .corners = {{{0, 0}, {}, red}, {{200, 0}, {}, red}, {{0, 200}, {}, red}}}}};
    // The smaller first, while the window holds nothing of an earlier frame.
    for (float scale : {0.5f, 1.0f}) {
        Screen().renderScale = scale;
        Draw(overlay);
        EXPECT_THAT(Pixel(48, 24), Shows(green));
        EXPECT_THAT(Pixel(5, 5), Shows(blue));
        EXPECT_THAT(Pixel(48, 72), Shows(Color::Black()));
        EXPECT_THAT(Pixel(5, 90), Shows(red));
    }
}

TEST_F(Drawing, AScreenEffectRedrawsThePictureThroughItsShaderOnlyWhileSet)
{
    Place(Square(red)).Object().SetLocalScale(Vec3(2)); // 10 m away, in the middle; the rest is far.
    Renderer fine{DrawQuality::Fine};
    auto water = std::make_shared<ScreenMaterial>("underwater");
    // Changes the one shared material in place, so the values hold for later draws until the next
    // call.
    auto set = [&](float noiseScale, float depthStart, float depthDistance) {
        water->SetFloat("_NoiseFrequency", 3.0f);
        water->SetFloat("_PixelOffset", 8.0f);
        water->SetFloat("_NoiseScale", noiseScale);
        water->SetFloat("_DepthStart", depthStart);
        water->SetFloat("_DepthDistance", depthDistance);
    };
    for (Renderer* drawer : {&renderer, &fine}) {
        for (float scale : {1.0f, 0.5f}) {
            Screen().renderScale = scale;
            auto draw = [&](const ScreenMaterialPtr& effect) {
                camera.screenEffect = effect;
                drawer->Draw({});
                frame = drawer->ReadFrame();
            };
            draw(nullptr);
            ASSERT_THAT(Pixel(48, 48), Shows(red));
            ASSERT_THAT(Pixel(2, 48), Shows(Color::Black()));

            set(0.0f, 100.0f, 50.0f); // Clear water near by: only tinted.
            draw(water);
            EXPECT_THAT(Pixel(48, 48), IsNear(Vec3(0.72f, 0, 0), 0.03f)) << scale;
            // Column 2 lies beside the square, where nothing stands, so this is the colour of
            // water at full depth and the measure for the checks that follow.
            const Vec3 murk = Pixel(2, 48);
            EXPECT_GT(murk.g, 0.2f) << "the empty distance is all water";
            EXPECT_GT(murk.b, murk.r);

            set(0.0f, 0.0f, 5.0f);
            draw(water);
            EXPECT_THAT(Pixel(48, 48), IsNear(murk, 0.02f)) << "10 m lies beyond the murk's depth";

            set(0.0f, 20.0f, 0.0f); // No distance to fade over: a sharp edge.
            draw(water);
            EXPECT_THAT(Pixel(48, 48), IsNear(Vec3(0.72f, 0, 0), 0.03f));
            EXPECT_THAT(Pixel(2, 48), IsNear(murk, 0.02f));

            const Texture still = frame;
            set(1.0f, 20.0f, 0.0f);
            draw(water);
            EXPECT_NE(frame.pixels, still.pixels) << "the noise sways the picture";

            draw(nullptr);
            EXPECT_THAT(Pixel(48, 48), Shows(red));
            EXPECT_THAT(Pixel(2, 48), Shows(Color::Black()));
        }
    }
}

TEST_F(Drawing, ATrailFollowsItsObjectAndFades)
{
    auto& trail = NewObject("comet").Add<TrailRenderer>();
    trail.startWidth = trail.endWidth = 1.0f;
    trail.startColor = trail.endColor = red;
    // The trail is laid between x = -4 and 4, so the origin is covered though the object was never
    // placed there. Once it rests longer than the lifetime, the stretch is gone.
    for (float x : {-4.0f, 4.0f}) {
        trail.Object().SetPosition({x, 0, 0});
        world.RunFrames();
    }
    Draw();
    EXPECT_THAT(At({}), Shows(red));
    world.RunFor(trail.lifetime + 0.1f);
    Draw();
    EXPECT_THAT(At({}), Shows(Color::Black()));
}

TEST_F(Drawing, LocalLinesAndParticlesMoveWithTheirObjectAndLaterLayersCoverEarlierOnes)
{
    SceneObject& effect = NewObject("effect");
    auto& line = effect.Add<LineRenderer>();
    line.points = {{0, 0, 0}, {0, 4, 0}};
    line.usesWorldSpace = false;
    line.startWidth = line.endWidth = 1.0f;
    effect.Add<ParticleSystem>().settings = {.burst = 1, .isLocal = true, .size = 4.0f, .colors = {red}};
    effect.Add<ParticleSystem>().settings = {.burst = 1, .isLocal = true, .size = 1.0f, .colors = {green}};
    // The particles are born at the origin and the object moves only afterwards, so finding them
    // at x = 3 shows that they follow it. There the green one must cover the larger red one and
    // the line, which were added earlier.
    world.RunFrames();
    effect.SetPosition({3, 0, 0});
    Draw();
    EXPECT_THAT(At({3, 0, 0}), Shows(green));
    EXPECT_THAT(At({4.5f, 0, 0}), Shows(red));
    EXPECT_THAT(At({3, 3, 0}), Shows(Color::White()));
}

TEST_F(Drawing, DebugLinesShowOnlyWhenSwitchedOnAndMayShowThroughWalls)
{
    Place(Square(blue), {0, 0, -1});
    auto& lines = World::Get<DebugLines>();
    for (auto [isOn, testsDepth, color] : {std::tuple{false, false, blue}, {true, false, red}, {true, true, blue}}) {
        // Running frames ends the previous case's line, which has a duration of zero. Otherwise
        // the line drawn through the wall in the second case would show in the third.
        world.RunFrames();
        lines.isOn = isOn;
        lines.Add({-3, 0, 0}, {3, 0, 0}, red, 0.0f, testsDepth);
        Draw();
        EXPECT_THAT(At({}), Shows(color));
    }
}

TEST(Camera, ARayThroughAPointsPixelMeetsThePoint)
{
    TestWorld world;
    auto& camera = NewObject("camera").Add<Camera>();
    camera.Object().SetPose({1, 2, 3}, Euler(20, 40, 10));
    camera.viewport = {0.1f, 0.2f, 0.5f, 0.6f};
    const Vec3 point(5, 1, 12);
    for (bool isOrthographic : {false, true}) {
        camera.isOrthographic = isOrthographic;
        const Ray ray = camera.ScreenToRay(Vec2(camera.WorldToScreen(point)));
        // The ray's point at this distance is the target only if the direction has length one and
        // the ray starts where the projection looks from, with and without perspective.
        EXPECT_THAT(ray.At(Distance(ray.origin, point)), IsNear(point, 0.01f));
    }
}

TEST(Camera, ASignBesideTheLensShrinksToItsShareOfTheViewAndFarOffKeepsItsSize)
{
    TestWorld world;
    auto& camera = NewObject("camera").Add<Camera>();
    camera.Object().SetPose({}, Quat());
    SceneObject& head = NewObject("head");
    head.SetLocalScale(Vec3(2.0f)); // A grown eater's head: its sign is twice the size.
    SceneObject& sign = head.AddChild("sign");
    auto& facing = sign.Add<FaceCamera>();
    facing.maxViewShare = 0.2f;
    facing.height = 0.8f;
    // Near comes first, so the far case also shows that a shrunken sign gets its full size back.
    // Its scale is set while the world runs, so it is measured after the frame.
    for (auto [distance, keepsItsSize] : {std::pair{0.5f, false}, {40.0f, true}}) {
        head.SetPosition(axis::forward * distance);
        world.RunFrames();
        const float top =
            camera.WorldToScreen(sign.Position() + axis::up * 0.5f * facing.height * sign.WorldScale().y).y;
        const float bottom =
            camera.WorldToScreen(sign.Position() - axis::up * 0.5f * facing.height * sign.WorldScale().y).y;
        const float share = std::abs(top - bottom) / Screen().Size().y;
        EXPECT_LE(share, 0.2f + 1e-3f) << distance << " m";
        EXPECT_EQ(sign.LocalScale().y == 1.0f, keepsItsSize) << distance << " m";
    }
}

} // namespace
} // namespace vorrel
