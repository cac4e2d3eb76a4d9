#pragma once

#include "game/core/update_from_ex.h"
#include "game/player/vorrel_manager.h"
#include "kits/puppet/puppet.h"

namespace vorrel {

/// Keeps the player's ragdoll out of the simulation for as long as the deer is on its feet.
class VHead : public UpdateFromEx {
protected:
    void OnCreated() override { order = ApplicationUpdateOrder::Vorrel; }
    void OnFirstFrame() override { VorrelManager::Instance()->VorrelPuppet->SetMode(Puppet::Mode::Kinematic); }
};

} // namespace vorrel
