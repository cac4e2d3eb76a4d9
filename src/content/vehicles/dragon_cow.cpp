/*
 * Hangs an udder from the dragon's pelvis bone, with a particle jet at each teat, and hands the
 * jets, the teats, the moo and the animator to a CowFly on the root. The locomotion's jump,
 * landing and flight events then switch the animator's "Fly" flag. The creature's bones and
 * animator must exist before the call.
 */
#include "content/vehicles/dragon_cow.h"

#include "content/models/palette.h"
#include "content/sounds/ride_sounds.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/constant_scriptable.h"
#include "game/vehicles/animals/cow_fly.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {
namespace {

constexpr Color udderPink = Lerp(palette::pink, palette::cream, 0.35f);

/// Under the belly, just before the hind legs, in the pelvis bone's space at rest.
constexpr Vec3 udderCentre{0, -0.5f, 0.25f};
// The tips of the teats, in the same space as udderCentre. They shape the mesh and also place the
// jets, so moving one here moves both.
constexpr Vec3 teats[] = {{-0.1f, -0.7f, 0.35f}, {0.1f, -0.7f, 0.35f}, {-0.1f, -0.7f, 0.15f}, {0.1f, -0.7f, 0.15f}};
constexpr float teatLength = 0.12f;

MeshPtr Udder()
{
    static const MeshPtr udder = [] {
        ModelBuilder model;
        model.Use(udderPink).Ellipsoid(udderCentre, {0.22f, 0.15f, 0.22f}, 8);
        // Each rod starts teatLength above its tip, at -0.58 for a tip at -0.7. The udder's
        // surface is at about -0.61 there, so the rod begins inside it and leaves no gap.
        for (const Vec3& teat : teats)
            model.Rod(teat + axis::up * teatLength, teat, 0.04f, 0.025f, 5);
        return model.Finish();
    }();
    return udder;
}

/// A thin jet that falls away behind the dragon as it flies.
ParticleSystem& AddJet(SceneObject& teat)
{
    auto& jet = teat.Add<ParticleSystem>();
    jet.loops = true;
    // The jet stays off when its object is enabled; it waits to be started through the list that
    // CowFly holds.
    jet.playsWhenEnabled = false;
    ParticleSettings& settings = jet.settings;
    settings.rate = 30.0f;
    settings.direction = Normalized(Vec3(0, -1, -0.25f));
    settings.angle = {0.0f, 8.0f};
    settings.speed = {2.5f, 3.5f};
    settings.gravity = 1.0f;
    settings.lifetime = {0.6f, 0.9f};
    settings.size = {0.05f, 0.09f};
    settings.stretch = 0.04f;
    settings.colors = {palette::white, palette::cream};
    return jet;
}

} // namespace

void MakeDragonCow(SceneObject& root, const Creature& dragon, AnimalLocomotion& legs)
{
    SceneObject& udder = dragon.pelvis->AddChild("Udder");
    udder.Add<MeshRenderer>().mesh = Udder();

    auto& cow = root.Add<CowFly>();
    cow.animator_cow = dragon.animator;
    for (const Vec3& teat : teats) {
        SceneObject& tip = udder.AddChild("Teat", teat);
        cow.chikubis.push_back({tip, tip});
        cow.particles.emplace_back(AddJet(tip));
    }
    auto& moo = root.AddChild("Moo", dragon.head->Position()).Add<AudioSource>();
    moo.clip = sounds::Moo();
    moo.isSpatial = true;
    moo.group = ConstantScriptable::Sound_SE;
    cow.moo = moo;

    // Its wings carry it through a leap: that is its flight.
    Animator& animator = *dragon.animator;
    // The lambdas hold a reference to the animator itself, not to the local name, so they stay
    // valid after this function returns for as long as the animator lives.
    legs.jumped.Add(root, [&animator] { animator.SetBool("Fly", true); });
    legs.landed.Add(root, [&animator](float) { animator.SetBool("Fly", false); });
    legs.flightChanged.Add(root, [&animator](bool flies) { animator.SetBool("Fly", flies); });
}

} // namespace vorrel
