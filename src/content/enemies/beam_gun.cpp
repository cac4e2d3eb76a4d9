/*
 * Gives an enemy a beam weapon: a muzzle object whose KoalaBeam holds one template for the shot
 * and one for the wave. AddBeamGun finds the attack's index first, because the shot's template
 * carries it, with the enemy's type, into the volume that hurts. The meshes, the glowing material
 * and the wave's template are made once and shared, while the shot's template is made for each
 * gun.
 */
#include "content/enemies/beam_gun.h"

#include "content/data/data_assets.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/enemies/enemy_hit_collider_special.h"
#include "game/world/enemies/special/beam_effect.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {
namespace {

// Sets both the longest shot and the length of the volume that hurts, so the two stay equal.
constexpr float beamLength = 30.0f;
constexpr float beamWidth = 0.5f; ///< Of what it hurts, which is a little wider than what shows.
/// The solid things that end a beam: buildings, the ground and the player's body and limbs.
constexpr LayerMask stopsBeams = Layer::Default | Layer::Ground | Layer::Scenery | Layer::Ledge | Layer::PlayerBody |
                                 LayerMask(Layer::PlayerRagdoll);

// The beam and the ring use this same material, so a change made through one shows on the other.
MaterialPtr Glowing()
{
    static const auto material = [] {
        auto glow = std::make_shared<Material>();
        glow->blending = Blending::Additive;
        glow->isLit = false;
        return glow;
    }();
    return material;
}

/// A metre long along +Z: a bright core in a wider sheath.
MeshPtr BeamMesh()
{
    // Under additive blending the core adds to the sheath around it, so the middle shows
    // brightest. White and grey bring no hue of their own.
    static const MeshPtr mesh = ModelBuilder()
                                    .Use({Color::White(), 1.0f})
                                    .Rod({}, axis::forward, 0.08f, 0.08f, 6)
                                    .Use({Color(0.6f, 0.6f, 0.6f), 1.0f})
                                    .Rod({}, axis::forward, 0.2f, 0.2f, 6)
                                    .Finish();
    return mesh;
}

MeshPtr RingMesh()
{
    static const MeshPtr mesh =
        ModelBuilder().Use({Color::White(), 1.0f}).Lathe({{0.3f, -0.03f}, {0.45f, 0.0f}, {0.3f, 0.03f}}, 12).Finish();
    return mesh;
}

// The type and index go into the name to keep the templates of different attacks apart: type 7
// with attack 2 gives "Beam 7 2". The builder captures both by value, since it can run after this
// function has returned.
Template BeamShotTemplate(EnemyType type, int attackIndex)
{
    return Template(fmt::format("Beam {} {}", int(type), attackIndex), [type, attackIndex](SceneObject& root) {
        auto& shot = root.Add<BeamShot>();
        shot.maxLength = beamLength;
        shot.stopsAt = stopsBeams;
        root.Add<BeamParam>();
        SceneObject& body = root.AddChild("Beam Body");
        auto& glow = body.Add<MeshRenderer>();
        glow.mesh = BeamMesh();
        glow.material = Glowing();
        glow.castsShadow = false;
        shot.body = body;
        shot.glow = glow;

        // A box is centred on its object, so it is moved forward by half its length: centred at
        // 15, it covers 0 to 30 metres from the muzzle end.
        SceneObject& burn = root.AddChild("Beam Hit", axis::forward * (beamLength * 0.5f));
        burn.SetLayer(Layer::EnemyVolume);
        auto& volume = burn.Add<BoxCollider>();
        volume.size = {beamWidth, beamWidth, beamLength};
        volume.SetTrigger(true);
        auto& hit = burn.Add<EnemyHitColliderSpecial>();
        hit.enemyType = type;
        hit.attackIndex = attackIndex;
        hit.source = root;
    });
}

Template BeamWaveTemplate()
{
    static const Template wave("Beam Wave", [](SceneObject& root) {
        // Tips the ring over by a quarter turn so that its axis lies along the wave's Z instead of
        // Y.
        SceneObject& ring = root.AddChild("Ring", {}, Euler(90, 0, 0));
        auto& renderer = ring.Add<MeshRenderer>();
        renderer.mesh = RingMesh();
        renderer.material = Glowing();
        renderer.castsShadow = false;
        root.Add<BeamWave>().ring = renderer;
    });
    return wave;
}

} // namespace

KoalaBeam& AddBeamGun(EnemyBody& body, SceneObject& mount, std::string_view attackName, const Color& colour, float lag)
{
    const int attackIndex = data::EnemyAttackIndex(body.controller.enemyType, attackName);
    // Added without an offset or a turn, so the mount alone decides where the beam starts.
    SceneObject& muzzle = mount.AddChild("Beam Muzzle");
    auto& beam = muzzle.Add<KoalaBeam>();
    beam.speed = lag;
    beam.Shot2 = BeamShotTemplate(body.controller.enemyType, attackIndex);
    beam.Wave = BeamWaveTemplate();
    muzzle.Add<BeamParam>().BeamColor = colour;
    return beam;
}

} // namespace vorrel
