/*
 * Turns the districts' layouts into scene objects. The table of parts drives both
 * CityPreparations, which returns the layout functions to be run ahead, and BuildCity, which calls
 * the same functions and passes each result to BuildLayout for an object per placement. BuildCity
 * does not need the preparations to have run; they only bring work forward.
 */
#include "content/city/build_city.h"

#include "content/city/climbing_course.h"
#include "content/city/districts.h"
#include "content/city/shore_fence.h"
#include "content/templates/destructible.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

namespace vorrel::city {
namespace {

struct Part {
    const char* name;
    const Layout& (*layout)();
};

constexpr Part parts[] = {
    {"Seafront", Shared<SeafrontLayout>}, {"Square", Shared<SquareLayout>},
    {"Towers", Shared<TowersLayout>},     {"High Street", Shared<HighStreetLayout>},
    {"Homes", Shared<HomesLayout>},       {"School", Shared<SchoolLayout>},
    {"Park", Shared<ParkLayout>},         {"Farm", Shared<FarmLayout>},
    {"Works", Shared<WorksLayout>},       {"Arena", Shared<ArenaLayout>},
};

// Adds whichever shapes the structure has, so one object may end up with several colliders or with
// none.
void AddColliders(SceneObject& object, const Structure& structure)
{
    for (const Bounds& box : structure.boxes) {
        auto& collider = object.Add<BoxCollider>();
        collider.centre = box.Centre();
        collider.size = box.Size();
    }
    for (const MeshPtr& hull : structure.hulls) {
        auto& collider = object.Add<MeshCollider>();
        collider.mesh = hull;
        collider.isConvex = true;
    }
    if (structure.ballRadius > 0.0f) {
        auto& collider = object.Add<SphereCollider>();
        // Lifted by its own radius, so that the ball rests on the object's origin: with a radius
        // of 0.5 it spans heights 0 to 1.
        collider.centre = axis::up * structure.ballRadius;
        collider.radius = structure.ballRadius;
        collider.material.bounciness = 0.6f;
    }
}

void BuildStructure(SceneObject& parent, const Placement& placement)
{
    const Structure& structure = *placement.structure;
    SceneObject& object = parent.AddChild(structure.name, placement.place.position, placement.place.Rotation());
    object.SetLocalScale(Vec3(placement.scale));
    object.SetLayer(structure.traits.layer);

    // Placements of one structure use the same mesh; tint and scale are the placement's own, so
    // the copies can differ.
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = structure.mesh;
    renderer.tint = placement.tint;
    renderer.castsShadow = structure.traits.castsShadow;
    renderer.drawDistance = structure.traits.drawDistance;

    AddColliders(object, structure);
    // A mass of 0 means no Rigidbody, just as a durability of 0 below leaves the object out of
    // MakeDestructible.
    if (structure.traits.mass > 0.0f) {
        auto& body = object.Add<Rigidbody>();
        body.SetMass(structure.traits.mass);
        body.SetDrag(0.1f, 0.6f); // Or a ball would roll on to the sea.
    }
    if (structure.traits.durability > 0.0f)
        MakeDestructible(object, {.durability = structure.traits.durability});
}

} // namespace

std::vector<std::function<void()>> CityPreparations()
{
    std::vector<std::function<void()>> preparations;
    for (const Part& part : parts)
        preparations.emplace_back(part.layout);
    return preparations;
}

SceneObject& BuildCity(Scene& scene)
{
    SceneObject& root = scene.Add("City");
    for (const Part& part : parts)
        BuildLayout(root.AddChild(part.name), part.layout());
    // Has to follow the loop, which creates this child, and the name must match the district's
    // entry in the table.
    AddMovingLedge(*root.FindChild("Towers"));
    AddShoreFence(root);
    return root;
}

void BuildLayout(SceneObject& parent, const Layout& layout)
{
    for (const Placement& placement : layout.Placements())
        BuildStructure(parent, placement);
}

} // namespace vorrel::city
