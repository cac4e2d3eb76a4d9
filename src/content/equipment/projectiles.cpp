/*
 * Registers the templates of the shots and of the effects they leave where they hit. Looks pairs
 * each pool's name with a function that dresses an empty object, and RegisterProjectiles turns the
 * name into a catalog path. Bullets and energy bolts get a glowing mesh with a trail, while bombs
 * get a mesh, a rigid body and a collider. The impacts are stacks of particle layers that Impact
 * adds to one object. Meshes are built when a look is first needed and then reused.
 */
#include "content/equipment/projectiles.h"

#include "content/effects/layers.h"
#include "content/models/palette.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "kits/modelling/model_builder.h"

#include <fmt/core.h>

namespace vorrel::equipment {
namespace {

using namespace palette;

/// Bullets are modelled lying along Y; the shot turns them to face their flight.
MeshPtr Tracer(const Color& color, float length, float radius)
{
    ModelBuilder model;
    // The widest point lies towards +Y, the front. A length of 0.5 gives a tail that widens from
    // -0.25 to 0.15 and a nose that narrows from there to 0.25.
    model.Use({color, 1.0f}).Rod({0, -length / 2, 0}, {0, length * 0.3f, 0}, radius * 0.4f, radius, 5);
    model.Rod({0, length * 0.3f, 0}, {0, length / 2, 0}, radius, radius * 0.3f, 5);
    return model.Finish();
}

MeshPtr Carrot()
{
    ModelBuilder model;
    model.Use({orange, 0.4f}).Rod({0, 0.16f, 0}, {0, -0.14f, 0}, 0.055f, 0.004f, 6);
    model.Use({leaf, 0.3f});
    // Each leaf is modelled upright and turned about the carrot's top, so the three fan out from
    // one point.
    for (float turn : {-25.0f, 0.0f, 25.0f})
        model.At({0, 0.16f, 0}, Euler(0, 0, turn), [&] { model.Ellipsoid({0, 0.07f, 0}, {0.015f, 0.07f, 0.01f}, 5); });
    return model.Finish();
}

MeshPtr Pineapple()
{
    ModelBuilder model;
    model.Use(leaf).Ellipsoid({}, {0.07f, 0.09f, 0.07f}, 7);
    model.Use(leaf.Shaded(0.7f));
    // The bands are slightly wider than the body's 0.07, or they would vanish inside it.
    for (float y : {-0.04f, 0.0f, 0.04f})
        model.Rod({0, y, 0}, {0, y + 0.012f, 0}, 0.072f, 0.072f, 7);
    model.Use(steel).Rod({0, 0.08f, 0}, {0, 0.12f, 0}, 0.025f, 0.025f, 5);
    model.Use(yellow).Lathe({{0.03f, 0.12f}, {0.035f, 0.13f}, {0.03f, 0.14f}, {0.025f, 0.13f}}, 6);
    return model.Finish();
}

MeshPtr Shell()
{
    ModelBuilder model;
    model.Use(leaf.Shaded(0.6f)).Rod({0, -0.1f, 0}, {0, 0.06f, 0}, 0.05f, 0.05f, 7);
    model.Use(yellow).Rod({0, 0.06f, 0}, {0, 0.14f, 0}, 0.05f, 0.01f, 7);
    // The base is 0.002 wider than the casing, so it shows as a rim.
    model.Use(steel).Rod({0, -0.12f, 0}, {0, -0.1f, 0}, 0.052f, 0.052f, 7);
    return model.Finish();
}

MeshPtr Present()
{
    ModelBuilder model;
    model.Use(red).Box({}, {0.22f, 0.2f, 0.22f}, 0.01f);
    // The ribbons are 0.01 larger than the box in the directions they wrap, so they stand 0.005
    // proud of each face instead of flickering in the same plane.
    model.Use(yellow).Box({}, {0.23f, 0.21f, 0.05f}).Box({}, {0.05f, 0.21f, 0.23f});
    model.Ellipsoid({0.04f, 0.12f, 0}, {0.05f, 0.03f, 0.02f}, 5)
        .Ellipsoid({-0.04f, 0.12f, 0}, {0.05f, 0.03f, 0.02f}, 5);
    return model.Finish();
}

MeshPtr Orb(const Color& core, const Color& rim, float radius)
{
    ModelBuilder model;
    model.Use({core, 1.0f}).Ellipsoid({}, Vec3(radius * 0.6f), 6);
    // The rim is a long drop hanging back from the core. With a radius of 0.1 it reaches from
    // -0.22 to 0.06 along Y, and its front ends level with the core's.
    model.Use({rim, 1.0f}).Ellipsoid({0, -radius * 0.8f, 0}, {radius * 0.45f, radius * 1.4f, radius * 0.45f}, 6);
    return model.Finish();
}

void AddMesh(SceneObject& root, const MeshPtr& mesh)
{
    root.Add<MeshRenderer>().mesh = mesh;
}

/// A trail of light that the shot leaves behind it.
void AddTrail(SceneObject& root, const Color& color, float size)
{
    auto& trail = root.Add<ParticleSystem>();
    trail.loops = true;
    ParticleSettings& settings = trail.settings;
    // At 40 a second, each living 0.18 seconds, about seven glows are alive at once; they shrink
    // to nothing, which tapers the trail.
    settings.rate = 40.0f;
    settings.lifetime = 0.18f;
    settings.size = size;
    settings.sizeOverLife = {1.0f, 0.0f};
    settings.colors = {color};
    settings.sprite = Sprite::Glow;
    settings.blending = Blending::Additive;
    settings.angle = 0.0f;
}

/// Bombs bounce on what they land on; their collider is a child so that it stays with the pooled copy.
void MakeThrown(SceneObject& root, float radius)
{
    auto& body = root.Add<Rigidbody>();
    body.SetMass(1.0f);
    // Continuous collision keeps a fast bomb from passing through a thin wall between two physics
    // steps.
    body.SetContinuous(true);
    SceneObject& hull = root.AddChild("Hull");
    hull.SetLayer(Layer::Debris);
    hull.Add<SphereCollider>().radius = radius;
}

// The pool's name becomes part of the catalog path, so changing it changes where the template is
// found.
struct Look {
    const char* pool;
    std::function<void(SceneObject&)> build;
};

std::vector<Look> Looks()
{
    // Each look's mesh is made for its first shot and shared by the rest of its pool.
    auto tracer = [](Color color, float length, float radius, float glow) {
        // The closure is mutable because it stores its mesh on the first run. Each look has a
        // closure and a mesh of its own, and a copy taken before that first run would build the
        // mesh again.
        return [=, mesh = MeshPtr()](SceneObject& root) mutable {
            // This reads as mesh ? mesh : (mesh = ...), so the assignment happens only while the
            // pointer is null.
            AddMesh(root, mesh ? mesh : mesh = Tracer(color, length, radius));
            AddTrail(root, color, glow);
        };
    };
    auto orb = [](Color core, Color rim, float radius) {
        return [=, mesh = MeshPtr()](SceneObject& root) mutable {
            AddMesh(root, mesh ? mesh : mesh = Orb(core, rim, radius));
            AddTrail(root, rim, radius * 2.0f);
        };
    };
    // Takes the mesh function as a plain pointer, so one helper serves all three bombs; the radius
    // is that of the collider and does not scale the mesh.
    auto thrown = [](MeshPtr (*make)(), float radius) {
        return [=, mesh = MeshPtr()](SceneObject& root) mutable {
            AddMesh(root, mesh ? mesh : mesh = make());
            MakeThrown(root, radius);
        };
    };
    return {
        {"DefaultBullet", tracer(yellow, 0.5f, 0.025f, 0.08f)},
        {"Revolver", tracer(orange, 0.6f, 0.04f, 0.12f)},
        {"SMG02", tracer(yellow, 0.35f, 0.02f, 0.06f)},
        {"DMR01", tracer(white, 0.9f, 0.03f, 0.1f)},
        {"GAT01", tracer(orange, 0.4f, 0.025f, 0.07f)},
        {"RabbitGun", [mesh = MeshPtr()](SceneObject& root) mutable { AddMesh(root, mesh ? mesh : mesh = Carrot()); }},
        {"P01", orb(white, cyan, 0.08f)},
        {"EG01", orb(white, magenta, 0.14f)},
        {"Shot1", orb(white, cyan, 0.12f)},
        {"Shot2", orb(white, magenta, 0.3f)},
        {"Grenade", thrown(Pineapple, 0.08f)},
        {"GLA01", thrown(Shell, 0.06f)},
        {"Santa", thrown(Present, 0.12f)},
    };
}

/// Impacts that wait in their pools and play as they are handed out.
void Impact(SceneObject& effect, std::vector<ParticleSettings> layers)
{
    // Each layer becomes a separate particle system on the same object. The list is taken by
    // value, so its settings can be moved out.
    for (ParticleSettings& layer : layers)
        effect.Add<ParticleSystem>().settings = std::move(layer);
}

} // namespace

void RegisterProjectiles(Catalog& catalog)
{
    // "Grenade", for example, is registered as "Prefabs/Projectiles/Grenade_Prefab".
    for (const Look& look : Looks())
        catalog.AddTemplate(fmt::format("Prefabs/Projectiles/{}_Prefab", look.pool), look.build);

    catalog.AddTemplate("Prefabs/Effects/Ricochet_Prefab", [](SceneObject& effect) {
        Impact(effect,
               {effects::Flash(Sprite::Twinkle, yellow, 0.8f, 0.1f), effects::Sparks(6, {yellow, white}, 1.0f)});
    });
    catalog.AddTemplate("Prefabs/Effects/BloodSplatsLQ_Prefab", [](SceneObject& effect) {
        Impact(effect, {effects::Flash(Sprite::Star, white, 0.9f, 0.15f),
                        effects::Scatter(Sprite::Star, 5, {yellow, pink, white}, 1.0f, 0.25f)});
    });
    catalog.AddTemplate("Prefabs/Effects/VehicleCollision_Prefab", [](SceneObject& effect) {
        Impact(effect,
               {effects::Flash(Sprite::Burst, white, 1.6f, 0.15f), effects::Smoke(4, {paving, steel}, 1.0f, 0.6f),
                effects::Chips(6, {steel, slate}, 1.5f, 0.15f)});
    });
}

} // namespace vorrel::equipment
