#pragma once

#include "content/creatures/rig/anatomy.h"
#include "engine/render/mesh.h"

namespace vorrel {

/// The two ends of the part of the neck that stretches.
namespace bone {
inline const std::string stretchStart = "Stretch Start";
inline const std::string stretchEnd = "Stretch End";
} // namespace bone

Anatomy DeerAnatomy();
Skeleton DeerSkeleton();
RagdollDescription DeerRagdoll();
MeshPtr DeerSkin();

} // namespace vorrel
