#pragma once

#include "engine/render/mesh.h"
#include "game/player/equipment/vequip_type.h"

#include <functional>

namespace vorrel {

class SceneObject;
class VEquip_China;
class VEquipment;
struct Deer;

namespace equipment {

enum class Mount { Head, Back };

/// One thing the deer can wear: where it sits, what it looks like, and how its item is put together.
struct Wearable {
    VEquipType type;
    Mount mount;
    Vec3 at;   ///< On its mount, in metres.
    Vec3 turn; ///< Euler degrees on its mount.
    std::function<MeshPtr()> model;
    /// Adds the item and its working parts to the object, which already shows the model.
    std::function<VEquipment&(SceneObject& item, const Deer& deer)> fit;
    /// What its pick-up shows, for an item whose worn model is made of parts.
    std::function<MeshPtr()> shown = {};

    MeshPtr PickUpModel() const { return shown ? shown() : model(); }
};

const std::vector<Wearable>& Wearables();

/// A ridden dragon's fire, poured along the mouth's +Z while the attack is held: it roasts cows tagged "Beef" and
/// destroys whatever destructible its flames touch.
VEquip_China& AddFireBreath(SceneObject& mouth);
const Wearable* FindWearable(VEquipType type);

} // namespace equipment
} // namespace vorrel
