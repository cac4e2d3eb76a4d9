/*
 * Assembles a playable deer on a body: the common creature rig first, then the neck and foot
 * solvers, then two sets of antlers on the head. Skin, animation and antler meshes are shared
 * between deer, while the antler materials are made afresh for each one. The solvers read bones
 * that AddCreature has made, so they must follow it.
 */
#include "content/creatures/deer.h"

#include "content/creatures/deer/antlers.h"
#include "content/creatures/deer/deer_animation.h"
#include "content/creatures/deer/deer_body.h"
#include "content/creatures/rig/blueprint.h"
#include "content/models/palette.h"
#include "kits/ik/foot_ik.h"
#include "kits/ik/stretch_ik.h"

namespace vorrel {
namespace {

// Reads the deer's plain material, so that must exist before the first call.
MeshRenderer& AddAntlers(const Deer& deer, std::string name, const MeshPtr& mesh)
{
    auto& renderer = deer.head->AddChild(std::move(name)).Add<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = deer.plainAntlerMaterial;
    return renderer;
}

void AddStretchingNeck(const Deer& deer)
{
    auto& stretch = deer.neck->Add<StretchIk>();
    stretch.start = deer.neck->FindChild(bone::stretchStart);
    stretch.end = deer.neck->FindChild(bone::stretchEnd);
    stretch.target = deer.head;
    // Taken while the bones are still at rest, when the head's offset from the neck gives the
    // neck's natural direction.
    stretch.restDirection = deer.head->LocalPosition();
}

void AddFootPlacing(SceneObject& body, const Deer& deer)
{
    auto& placing = body.Add<FootIk>();
    placing.animator = deer.animator;
    // Climbs from the foot to the lower and then the upper bone, so a foot must stay exactly two
    // levels below its upper limb bone.
    for (SceneObject* foot : deer.feet)
        placing.legs.push_back({*foot->Parent()->Parent(), *foot->Parent(), *foot});
}

} // namespace

Deer AddDeer(SceneObject& body)
{
    static const CreatureBlueprint blueprint{DeerSkeleton(), DeerSkin(), DeerAnimation(), DeerRagdoll()};
    static const MeshPtr antlers = Antlers();
    static const MeshPtr spaceAntlers = SpaceAntlers();

    Deer deer{AddCreature(body, blueprint)};
    // If this stayed false, "Move" would give way to "Fall" once the vertical speed passed 3 m/s
    // up or down.
    deer.animator->SetBool("Grounded", true);
    deer.animator->fullRateDistance = 0.0f;

    AddStretchingNeck(deer);
    AddFootPlacing(body, deer);

    // Separate for each deer, so that changing one deer's antler material leaves the others as
    // they are.
    deer.plainAntlerMaterial = std::make_shared<Material>();
    deer.flashAntlerMaterial = std::make_shared<Material>(Material{.emission = palette::yellow});
    deer.antlers = &AddAntlers(deer, "Antlers", antlers);
    deer.spaceAntlers = &AddAntlers(deer, "Space Antlers", spaceAntlers);
    deer.spaceAntlers->Object().SetActive(false);
    return deer;
}

} // namespace vorrel
