/*
 * Hands the shape to the running listeners, each of which weakens its own copy by its distance;
 * one enabled later misses the jolt.
 */
#include "kits/camera_rig/impulse_source.h"

#include "engine/scene/find.h"
#include "kits/camera_rig/impulse_listener.h"

namespace vorrel {

void ImpulseSource::GenerateImpulse() const
{
    for (ImpulseListener* listener : FindAll<ImpulseListener>()) {
        if (listener->IsActiveAndEnabled())
            listener->Receive(shape, Object().Position());
    }
}

void ImpulseSource::OnEnabled()
{
    if (generatesWhenEnabled)
        GenerateImpulse();
}

} // namespace vorrel
