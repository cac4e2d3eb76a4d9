#pragma once

#include "content/creatures/rig/skeleton.h"
#include "engine/render/mesh.h"

/// The dog boss's parts. The dog sits facing +Z with its rump at the origin; it is about 7 m tall.
namespace vorrel::models {

namespace dog_bone {
inline constexpr const char* hips = "Dog Hips";
inline constexpr const char* chest = "Dog Chest";
inline constexpr const char* head = "Dog Head";
inline constexpr const char* tail = "Dog Tail";
inline constexpr const char* footR = "Dog Foot R";
inline constexpr const char* footL = "Dog Foot L";
} // namespace dog_bone

/// Where the arms join the dog, in its model's space.
inline constexpr Vec3 dogShoulder{2.3f, 4.2f, 0.5f};
inline constexpr float dogHeadTop = 6.9f;

const Skeleton& DogBones();

/// The seated dog in its police cap and collar, without its arms.
MeshPtr GiantDog();

/// The round pad of fur where an arm joins the right shoulder; mirror it for the left.
MeshPtr DogShoulderPad();

/// A bear's head that the dog punches with, looking along +Z.
MeshPtr BearFist();

/// The stretched spine behind an extended fist: a unit long, for its object's scale to lengthen.
MeshPtr BearSpineSection();

/// One link of a torn arm, `length` long along +Z.
MeshPtr BearSpineLink(float length);

/// A police badge of light, standing upright.
MeshPtr HoloBadge();

/// The dog at its true size, 1.5 m long, in three pieces for its limp body: head, chest and hips.
MeshPtr SmallDogHead();
MeshPtr SmallDogChest();
MeshPtr SmallDogHips();

} // namespace vorrel::models
