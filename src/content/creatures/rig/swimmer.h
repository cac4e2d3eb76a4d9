#pragma once

#include "content/creatures/rig/blueprint.h"
#include "content/creatures/rig/sculptor.h"

namespace vorrel {

/// A fish that swims through the air along a level spine.
struct Swimmer {
    struct Joint {
        float z;
        float radius;
    };

    float height;             ///< Of the spine, in metres.
    std::vector<Joint> spine; ///< The head, neck, chest and pelvis, then the tail's joints, and last the tail's tip.
    Vec3 jaw;                 ///< The hinge, from the head joint.
    float mass;
    float waves;        ///< How many lie along the body at once.
    float sway;         ///< How far the tail swings out, in metres.
    float heave = 0.0f; ///< How far it rises and falls, as a part of that.

    Skeleton Bones() const;

    /// For the skin at that place along the spine.
    Binding BindingAt(const Sculptor& model, float z) const;

    /// Lofts rings whose heights are measured from the spine.
    void AddBody(Sculptor& model, std::vector<Ring> rings, const LoftOptions& options) const;

    CreatureBlueprint Blueprint(MeshPtr skin) const;
};

} // namespace vorrel
