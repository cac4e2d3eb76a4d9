/*
 * Ties a component's place in the UpdateManager to its enabled and disabled hooks.
 */
#include "game/core/update_from_ex.h"

#include "game/core/update_manager.h"

namespace vorrel {

void UpdateFromEx::OnEnabled()
{
    UpdateManager::AddUpdatable(this);
}

void UpdateFromEx::OnDisabled()
{
    UpdateManager::RemoveUpdatable(this);
}

} // namespace vorrel
