#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"

#include <vector>

namespace vorrel {

struct Effect_Gun;

namespace equipment {

/// A muzzle flash that waits to be played; empty for "None". The flash fires along +Z.
Template MuzzleFlash(std::string_view look);

/// A brass case that is thrown out sideways when it is emitted.
Template ShellCase();

/// The bang of a kind of gun; null for "None".
AudioClipPtr GunSound(std::string_view look);

/// The gun rows, by GunType, from "tables/guns.json".
std::vector<Effect_Gun> GunRows();

} // namespace equipment
} // namespace vorrel
