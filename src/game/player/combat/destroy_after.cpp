/*
 * Detaches an object and removes it after a delay; the countdown starts on the component's first
 * frame, so Schedule can set the seconds after adding it.
 */
#include "game/player/combat/destroy_after.h"

#include "engine/scene/scene_object.h"

namespace vorrel {

void DestroyAfter::Schedule(SceneObject& object, float seconds)
{
    object.SetParent(nullptr);
    object.GetOrAdd<DestroyAfter>().seconds = seconds;
}

void DestroyAfter::OnFirstFrame()
{
    After(Seconds{seconds}, [this] { Object().DestroyLater(); });
}

} // namespace vorrel
