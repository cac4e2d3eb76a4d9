/*
 * Assembles the two swords that can be picked up by hand. AddBody gives each its rigid body, a
 * hull to collide with and a trigger tagged as grabbable, and AddShine adds slow sparkles. The
 * builders then attach the models and hand the Katana or Lightsaber component the objects it works
 * with. Each template is made once, on the first request.
 */
#include "content/equipment/swords.h"

#include "content/effects/layers.h"
#include "content/equipment/gear_models.h"
#include "content/models/palette.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/constant_scriptable.h"
#include "game/player/equipment/grabbable.h"
#include "kits/auto_rotate/auto_rotate.h"

namespace vorrel {
namespace {

constexpr float bladeLength = 1.1f;
constexpr float reach = 0.8f; ///< Of the trigger that the hand notices.

SceneObject& AddBody(SceneObject& root, float mass)
{
    auto& body = root.Add<Rigidbody>();
    body.SetMass(mass);
    // The box is centred half a blade up, so it spans from 0 to 1.1 above the given object. The
    // trigger shares that centre.
    SceneObject& hull = root.AddChild("Hull", axis::up * (bladeLength / 2.0f));
    hull.SetLayer(Layer::Debris);
    hull.Add<BoxCollider>().size = {0.08f, bladeLength, 0.08f};

    SceneObject& handle = root.AddChild("Handle", axis::up * (bladeLength / 2.0f));
    handle.tag = ConstantScriptable::Tag_Grabbable;
    handle.SetLayer(Layer::Zone);
    auto& trigger = handle.Add<SphereCollider>();
    trigger.radius = reach;
    trigger.SetTrigger(true);
    return handle;
}

SceneObject& AddShine(SceneObject& root, const Color& color)
{
    SceneObject& shine = root.AddChild("Shine", axis::up * 0.6f);
    auto& sparkle = shine.Add<ParticleSystem>();
    sparkle.loops = true;
    sparkle.settings = effects::Scatter(Sprite::Twinkle, 0, {color, palette::white}, 0.5f, 0.14f);
    sparkle.settings.rate = 4.0f;
    return shine;
}

void BuildKatana(SceneObject& root)
{
    // It lies on its side.
    SceneObject& lying = root.AddChild("Lying", axis::up * 0.05f, Euler(0, 0, 90));
    // Hull, handle and model all hang from the tilted child, so they are laid down together; the
    // shine goes on the root and keeps upright.
    AddBody(lying, 2.0f);
    auto& katana = root.Add<Katana>();
    katana.katana = lying.AddChild("Model");
    katana.katana->Add<MeshRenderer>().mesh = models::Katana();
    katana.effect = AddShine(root, palette::white);
}

void BuildLightsaber(SceneObject& root)
{
    // Must come before the Lightsaber is filled in, as that fetches the Rigidbody added here.
    AddBody(root, 1.0f);
    SceneObject& hilt = root.AddChild("Model");
    hilt.Add<MeshRenderer>().mesh = models::Lightsaber();
    hilt.Add<AutoRotate>().speed = 45.0f;
    auto& saber = root.Add<Lightsaber>();
    saber.rigidbody = root.Get<Rigidbody>();
    // The blade is a child of the hilt and turns with it, and the shine in turn hangs from the
    // blade.
    saber.light = hilt.AddChild("Blade");
    saber.light->Add<MeshRenderer>().mesh = models::LightsaberBlade();
    AddShine(*saber.light, palette::cyan);
}

} // namespace

const Template& KatanaTemplate()
{
    static const Template katana("Katana", BuildKatana);
    return katana;
}

const Template& LightsaberTemplate()
{
    static const Template saber("Lightsaber", BuildLightsaber);
    return saber;
}

} // namespace vorrel
