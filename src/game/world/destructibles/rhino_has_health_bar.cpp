/*
 * Runs a chain of rhinos in which each one opens to release the next, until the last gives up a
 * prize. Break replaces the base version without calling it: the body opens instead of being cut
 * to pieces, and no thrill or random drop comes with it. Each new rhino gets its generation from
 * the one that released it, and durability and glow follow from that number.
 */
#include "game/world/destructibles/rhino_has_health_bar.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/catalog.h"
#include "game/audio/sound_manager.h"
#include "game/core/table_row.h"
#include "kits/camera_rig/impulse_source.h"

namespace vorrel {
namespace {

constexpr Vec3 lightsaberOffset{0.0f, 0.3f, 0.0f};
constexpr float thudPitchSpread = 10.0f;

void MakeGlow(const Ref<MeshRenderer>& renderer, const Color& color)
{
    if (!renderer)
        return;
    // A material of its own, as the other generations glow in other colours.
    renderer->material = std::make_shared<Material>(renderer->material ? *renderer->material : Material());
    renderer->material->emission = color;
}

} // namespace

void RhinoHasHealthBar::SetGeneration(int generation)
{
    Generation = generation;
    // Doubles each time: generation 0 has durability 1, generation 3 has 8 and generation 5 has
    // 32.
    Durability = std::exp2(float(generation));
    // A generation without a row in Colors keeps the materials it has.
    if (const Color* color = RowOf(Colors, generation)) {
        MakeGlow(skin, *color);
        for (const Ref<MeshRenderer>& part : Skins)
            MakeGlow(part, *color);
    }
}

void RhinoHasHealthBar::Break()
{
    EffectPlay();
    HideHealthBar(Object());
    Open();
    // With lastGeneration at 5, generations 0 to 4 release another rhino and generation 5 the
    // prize.
    if (Generation < lastGeneration)
        ReleaseNextRhino();
    else
        ReleaseLightsaber();
    After(Seconds{impulseWait}, [this] {
        impulseSource_Big->GenerateImpulse();
        SoundManager::PlaySound_PitchRandom(SoundIndex::Impulse, thudPitchSpread);
    });
}

void RhinoHasHealthBar::Open()
{
    animator->SetTrigger("Open");
    SoundManager::PlaySound(SoundIndex::RhinoOpen);
    hitBoxCollider->SetEnabled(false);
    for (const Ref<Collider>& collider : colliders)
        collider->SetEnabled(true);
    heart->SetActive(true);
}

void RhinoHasHealthBar::ReleaseNextRhino()
{
    const Template rhino = Resources().FindTemplate(templatePath);
    if (!rhino)
        return;
    SceneObject& next = Instantiate(rhino, {.parent = spawnParent.Get()});
    next.AttachTo(*spawnParent);
    // The number has to be handed over here, since every generation is made from the same
    // template.
    next.Children().front()->Get<RhinoHasHealthBar>()->SetGeneration(Generation + 1);
}

void RhinoHasHealthBar::ReleaseLightsaber()
{
    // Dividing by the parent's scale cancels it: under a parent at 0.25 the local scale grows four
    // times, and the prize appears at its own size. Only x is read, so the parent must be scaled
    // evenly. A scale of zero cannot be cancelled and gives no prize.
    const float shrinkage = spawnParent->WorldScale().x;
    if (!lightsaber || shrinkage == 0.0f)
        return;
    SceneObject& prize = Instantiate(lightsaber, {.parent = spawnParent.Get()});
    prize.SetLocalPose(lightsaberOffset, Yaw(180.0f));
    prize.SetLocalScale(prize.LocalScale() / shrinkage);
}

} // namespace vorrel
