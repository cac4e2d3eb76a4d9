#pragma once

#include "content/creatures/rig/sculptor.h"

// What marks a creature as an officer. Each piece takes the sculptor's current binding.
namespace vorrel {

/// A peaked cap that sits on `seat`, on a head of that radius.
void AddPoliceCap(Sculptor& model, const Vec3& seat, float radius, float pitch = -6.0f);

/// A golden star whose front faces the rotation's +Z.
void AddPoliceBadge(Sculptor& model, const Vec3& centre, const Quat& facing, float radius);

/// A blue band of that radius around a level body, with a badge on either flank.
void AddPoliceVest(Sculptor& model, const Vec3& centre, const Vec2& radius, float length);

/// A red and a blue lamp, side by side, standing on `seat`. The pair of bones `lampBones`, if named, carries them.
void AddLightBar(Sculptor& model, const Vec3& seat, float width, const std::string& lampBones = {});

} // namespace vorrel
