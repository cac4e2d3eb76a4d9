#pragma once

#include "engine/scene/scene_object.h"
#include "game/core/updatable.h"

namespace vorrel {

/// The base of most game components: ticked by the UpdateManager for as long as it is enabled.
/// A subclass that overrides OnEnabled or OnDisabled must call the base.
class UpdateFromEx : public Component, public IUpdatable {
public:
    int order = ApplicationUpdateOrder::Default; ///< Set it in the template or in OnCreated.

    int GetUpdateOrder() const override { return order; }
    void SetUpdateOrder(int bucket) override { order = bucket; }

    void UpdateMe() override {}
    void FixedUpdateMe() override {}
    void LateUpdateMe() override {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// The base of components that hold dictionaries. Templates fill those like any other field, so it needs nothing more.
using UpdateFromExSerialized = UpdateFromEx;

} // namespace vorrel
