#include "content/city/climbing_course.h"

#include "content/models/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/human/moving_ledge.h"

namespace vorrel::city {
namespace {

using namespace palette;

constexpr StructureTraits ledge{.layer = Layer::Ledge};
constexpr StructureTraits ladder{.layer = Layer::Ladder};

/// The face of the stepped tower's lowest tier, and the height of its first roof.
constexpr float towerFace = 39.1f;
constexpr float firstRoof = 6.85f;

/// A block that can be climbed, whose base has its middle at `foot` in the world. Its object stands on the ground
/// below, so that one held up by others still has its place on the map.
void PutLedge(Layout& layout, std::string name, const Color& color, const Vec3& foot, const Vec3& size)
{
    const float lift = foot.y - kerbHeight;
    StructureBuilder b;
    b.Solid(color, {0, lift, 0}, size, 0.04f);
    b.Use(white).Box({0, lift + size.y - 0.04f, 0}, {size.x + 0.02f, 0.08f, size.z + 0.02f}); // The edge to hold.
    layout.PutOnly(b.Done(std::move(name), ledge), {{foot.x, kerbHeight, foot.z}, north});
}

/// Rails and rungs with their faces to -Z, so that +Z points into what they lean on.
void PutLadder(Layout& layout, const Vec3& foot, float height)
{
    StructureBuilder b;
    for (float rail : {-0.38f, 0.38f})
        b.Slab(yellow, {rail, 0, 0}, {0.07f, height, 0.08f});
    for (float y = 0.35f; y < height; y += 0.35f)
        b.Use(yellow).Box({0, y, -0.01f}, {0.76f, 0.05f, 0.05f});
    b.Collide({}, {0.8f, height, 0.1f});
    layout.PutOnly(b.Done("Ladder", ladder), {foot, north});
}

void PutBar(Layout& layout, const Vec3& foot, float width, float height)
{
    StructureBuilder posts;
    for (float x : {-width * 0.5f - 0.15f, width * 0.5f + 0.15f})
        posts.Solid(slate, {x, 0, 0}, {0.2f, height + 0.3f, 0.2f});
    layout.PutOnly(posts.Done("Bar Posts", traits::fixture), {foot, north});
    PutLedge(layout, "Hanging Bar", steel, foot + axis::up * (height - 0.25f), {width, 0.25f, 0.25f});
}

} // namespace

void PutClimbingCourse(Layout& layout)
{
    const float ground = kerbHeight;
    // Up the ladder onto a landing, with the tower's face behind it.
    PutLedge(layout, "Landing", brick, {44.0f, ground, towerFace - 1.0f}, {4.0f, 3.0f, 2.0f});
    PutLadder(layout, {44.0f, ground, towerFace - 2.05f}, 3.0f);
    // A jump from the landing reaches this sill, and it runs left to a wall.
    PutLedge(layout, "Sill", cream, {40.1f, 5.1f, towerFace - 0.175f}, {9.0f, 0.35f, 0.35f});
    PutLedge(layout, "Corner Wall", sand, {35.5f, ground, towerFace - 1.0f}, {1.0f, 5.3f, 2.0f});
    // Round the corner the wall is covered by a higher block: no room to climb out, so hop up to its edge.
    PutLedge(layout, "Roof Block", teal, {34.35f, 5.45f, towerFace - 1.0f}, {2.7f, firstRoof - 5.45f, 2.0f});

    PutBar(layout, {33.0f, ground, 36.0f}, 2.6f, 2.9f);
    // Round this one's outer corners, hanging from its edge all the way round.
    PutLedge(layout, "Corner Post", slate, {49.0f, ground, 37.6f}, {1.6f, 3.0f, 1.6f});
    PutLedge(layout, "Step", sand, {39.5f, ground, 36.2f}, {1.2f, 0.4f, 0.8f});
    PutLedge(layout, "Low Wall", brick, {41.6f, ground, 36.2f}, {1.4f, 0.9f, 0.8f});
}

void AddMovingLedge(SceneObject& towers)
{
    constexpr float lowest = 2.2f;
    const Vec3 foot = place::movingLedge.position + Vec3(-0.425f, 0.0f, 0.0f);
    SceneObject& object = towers.AddChild("Moving Ledge", foot, Yaw(east));
    object.SetLayer(Layer::Ledge);
    StructureBuilder b;
    b.Solid(orange, {0, lowest, 0}, {3.0f, 0.3f, 0.35f}, 0.03f);
    b.Use(white).Box({0, lowest + 0.27f, 0}, {3.02f, 0.06f, 0.37f});
    object.Add<MeshRenderer>().mesh = b.Done("Moving Ledge", ledge).mesh;
    auto& box = object.Add<BoxCollider>();
    box.size = {3.0f, 0.3f, 0.35f};
    box.centre = axis::up * (lowest + 0.15f);
    auto& mover = object.Add<MovingLedge>();
    mover.travel = axis::up * 3.0f;
    mover.period = 9.0f;
}

} // namespace vorrel::city
