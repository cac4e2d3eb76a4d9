#include "content/scenes/title_backdrop.h"

#include "content/creatures/deer.h"
#include "content/models/city/plants.h"
#include "content/models/city/shops.h"
#include "content/models/city/street_furniture.h"
#include "content/models/palette.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "game/ui/title/title_head_move.h"

namespace vorrel {
namespace {

constexpr Vec3 cameraAt{-3.0f, 1.5f, 6.4f};
constexpr Vec3 cameraLooksAt{-2.2f, 1.2f, 0.0f};
constexpr float headDepth = 5.0f; ///< Metres in front of the camera: a little before the deer, so the face leads.
constexpr Vec3 deerAt{-0.6f, 0.0f, 0.0f};
/// Turned to look at the camera, so that the player meets its face and not its back.
constexpr float deerHeading = -25.0f;
/// Pixels from the chosen menu button to the head, which so looks out beside the menu rather than from behind it.
constexpr float headBesideMenu = -350.0f;

void Put(SceneObject& parent, const Structure& structure, const Vec3& at, float heading, const Color& tint = {})
{
    SceneObject& object = parent.AddChild(structure.name, at, Yaw(heading));
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = structure.mesh;
    renderer.tint = tint;
    renderer.castsShadow = structure.traits.castsShadow;
}

MeshPtr Street()
{
    StructureBuilder builder;
    builder.Slab(palette::asphalt, {0, -0.2f, 2}, {60, 0.2f, 8})
        .Slab(palette::paving, {0, -0.2f, -6}, {60, 0.32f, 8})
        .Slab(palette::white, {0, -0.002f, 2}, {1.6f, 0.01f, 0.25f});
    for (float x = -24.0f; x <= 24.0f; x += 6.0f)
        builder.Slab(palette::white, {x, 0.0f, 2}, {2.4f, 0.01f, 0.22f});
    return builder.Done("Street", traits::flatGround).mesh;
}

} // namespace

void AddStreetCorner(SceneObject& root)
{
    root.AddChild("Street").Add<MeshRenderer>().mesh = Street();
    const std::vector<Structure>& shops = Shared<models::Shops>();
    for (int i = 0; i < 6; ++i)
        Put(root, shops[std::size_t(i) % shops.size()], {-22.5f + float(i) * models::terraceLot, 0.12f, -11}, 0);
    Put(root, Shared<models::RoundTree>(), {-4.5f, 0.12f, -4}, 20);
    Put(root, Shared<models::BlossomTree>(), {7, 0.12f, -4.5f}, 70);
    Put(root, Shared<models::StreetLamp>(), {3.2f, 0.12f, -3}, 0);
    Put(root, Shared<models::Bench>(), {-1.5f, 0.12f, -3.6f}, 0);
    Put(root, Shared<models::Hydrant>(), {5.2f, 0.12f, -2.6f}, 0);
}

namespace {

void AddTitleDeer(Scene& scene)
{
    SceneObject& body = scene.Add("Deer", deerAt, Yaw(deerHeading));
    const Deer deer = AddDeer(body);
    deer.animator->SetEnabled(false); // It stands still; only its head moves.
    deer.head->SetParent(&body);
    auto& follow = deer.head->Add<TitleHeadMove>();
    follow.z = headDepth;
    follow.x = headBesideMenu;
    follow.m_speed = 3.0f;
}

} // namespace

void AddTitleBackdrop(Scene& scene)
{
    scene.Add("Environment").Add<Environment>();
    SceneObject& eye = scene.Add("Camera", cameraAt);
    eye.LookAt(cameraLooksAt);
    eye.Add<Camera>().fieldOfView = 40.0f;
    AddStreetCorner(scene.Add("Street Corner"));
    AddTitleDeer(scene);
}

} // namespace vorrel
