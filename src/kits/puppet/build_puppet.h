#pragma once

#include "kits/puppet/puppet.h"
#include "kits/puppet/ragdoll_description.h"

namespace vorrel {

/// Makes `holder`, an object without children, the physical twin of the bones below `skeleton`, which must be in their
/// rest pose. Each limb becomes a child of the holder named "<bone> Limb", the pelvis first, with a Rigidbody and a
/// collider on `layer`. The holder may sit beside the skeleton or below the same moving object, but not below a bone.
/// Throws when the description names a bone or a parent that is not there.
Puppet& BuildPuppet(SceneObject& holder, SceneObject& skeleton, const RagdollDescription& description, Layer layer);

} // namespace vorrel
