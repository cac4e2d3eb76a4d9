/*
 * Gives the player's human form its proportions and adds that form to a scene object. The
 * skeleton, the clips and the controller rest on the same anatomy, and the blueprint that joins
 * them to the bare torso is built once and reused.
 */
#include "content/creatures/human.h"

#include "content/creatures/human/human_animation.h"
#include "content/creatures/human/human_look_parts.h"
#include "content/creatures/rig/blueprint.h"

namespace vorrel {

const Anatomy& HumanAnatomy()
{
    // Built on the first call, so other files can ask for it even while their own statics are
    // being initialised.
    static const Anatomy anatomy{.isUpright = true,
                                 .pelvis = {0, 0.86f, 0},
                                 .chest = {0, 1.05f, 0},
                                 .neck = {0, 1.35f, 0},
                                 .head = {0, 1.41f, 0},
                                 .face = {0, 1.55f, 0.01f},
                                 .arm = {{0.185f, 1.27f, 0}, {0.25f, 1.04f, -0.03f}, {0.275f, 0.81f, 0.02f}, 0.052f},
                                 .leg = {{0.09f, 0.8f, 0}, {0.095f, 0.44f, 0.025f}, {0.1f, 0.08f, 0}, 0.07f},
                                 .bodyRadius = 0.16f,
                                 .headRadius = 0.17f,
                                 .mass = 55.0f};
    return anatomy;
}

Creature AddHuman(SceneObject& body)
{
    static const CreatureBlueprint blueprint = MakeBlueprint(HumanAnatomy(), MakeHumanBodyParts(false).torso, HumanController());
    Creature human = AddCreature(body, blueprint);
    human.animator->fullRateDistance = 0.0f; // Close to the camera, and the hands must meet the edges.
    return human;
}

} // namespace vorrel
